#pragma once
// The configuration file "Кадрис.кфг" and the main window's placement by it: INI text in
// Windows-1251, one section "Настройки", sixteen keys. The record is in settings_record.h,
// the keys in configuration_keys.h, the file in configuration_store.h; this header places
// the window. Plain C++: no Qt.

#include <filesystem>

#include "configuration_keys.h"
#include "configuration_location.h"
#include "configuration_store.h"
#include "settings_record.h"

namespace kadris {

// The main window as the configuration sees it: its outer frame and the primary screen.
class WindowPlacement {
 public:
  virtual ~WindowPlacement() = default;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetLeft(int left) = 0;  // keeps the width
  virtual void SetTop(int top) = 0;    // keeps the height
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
  virtual int ScreenWidth() const = 0;  // the primary screen
  virtual int ScreenHeight() const = 0;
};

// Places the window as `settings` ask: when saving or freezing the geometry is on and the
// stored "Высота" is 20 or more, at the stored place and size, the outer height being
// "Высота" plus HeightAllowance, so the window is as large as it was when it was stored;
// with both off, centred on the primary screen, 15 pixels above centre; otherwise where it
// is. Returns whether the stored geometry was applied.
bool PlaceWindow(const Settings& settings, WindowPlacement& window);

// Both steps: reads the file, then places the window.
bool LoadConfiguration(Settings& settings, const std::filesystem::path& file, WindowPlacement& window);

}  // namespace kadris
