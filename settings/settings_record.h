#pragma once
// The preferences record that "Кадрис.кфг" keeps, and the window's frame it stores.
// Plain C++: no Qt.

#include <cstdint>
#include <string>

namespace kadris {

// Flags hold exactly 0 or 1. Strings are held as the file system spells them (UTF-8) and
// stored in Windows-1251. Everything starts at zero: a first run knows no other defaults.
struct Settings {
  std::int32_t RefreshInterval = 0;  // seconds between re-reads of the file list
  std::int32_t WindowX = 0;          // outer frame, screen pixels
  std::int32_t WindowY = 0;
  std::int32_t WindowHeight = 0;  // "Высота" as last read: outer height minus 29
  std::int32_t WindowWidth = 0;
  std::uint8_t SlideInterval = 0;  // seconds between slides
  std::uint8_t OpenFromRecentDirectory = 0;
  std::uint8_t OpenRecentFile = 0;
  std::uint8_t RandomFromRecentDirectory = 0;
  std::uint8_t RandomSlides = 0;
  std::uint8_t SaveGeometryOnClose = 0;
  std::uint8_t SlideShow = 0;
  std::uint8_t AutoRefresh = 0;
  std::uint8_t UseFrozenGeometry = 0;
  std::string RecentDirectory;  // ends with '/'
  std::string RecentFile;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// "Высота" is stored as the outer height less this allowance.
inline constexpr int HeightAllowance = 29;

// The main window's outer frame, as the geometry keys store it (placing the window is the
// viewer's: see app/core/window_placement.h).
struct WindowFrame {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

}  // namespace kadris
