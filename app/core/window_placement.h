#pragma once
// Placing the main window as the settings ask: at the stored geometry, or centred on the
// primary screen a little above centre.

#include <filesystem>

#include "configuration.h"

namespace kadris {

// A centred window sits this much above the screen's centre.
inline constexpr int CentreLift = 15;

// The main window as placing sees it: its outer frame and the primary screen.
class WindowPlacement {
 public:
  virtual ~WindowPlacement() = default;
  virtual WindowFrame Frame() const = 0;
  // Puts the outer frame at `frame`, position and size at once.
  virtual void Place(const WindowFrame& frame) = 0;
  virtual int ScreenWidth() const = 0;  // the primary screen
  virtual int ScreenHeight() const = 0;
};

// Centres the window on the primary screen, CentreLift pixels above centre; its size kept.
void Centre(WindowPlacement& window);

// Places the window as `settings` ask: when saving or freezing the geometry is on and the
// stored "Высота" is kShortestHeight or more, at the stored place and size, the outer
// height being "Высота" plus HeightAllowance, so the window is as large as it was when it
// was stored; with both off, centred; otherwise where it is. Returns whether the stored
// geometry was applied.
bool PlaceWindow(const Settings& settings, WindowPlacement& window);

// Both steps: reads the file, then places the window.
bool LoadConfiguration(Settings& settings, const std::filesystem::path& file, WindowPlacement& window);

}  // namespace kadris
