/*
 * Places the main window through WindowPlacement: centred from the screen and frame sizes, or at
 * the stored geometry, which LoadConfiguration reads from the file just before.
 */
#include "window_placement.h"

#include <cstdint>

namespace kadris {
void Centre(WindowPlacement& window) {
  WindowFrame frame = window.Frame();
  // In 64 bits, so that no window size can overflow; division truncates toward zero.
  frame.Top = Saturated((std::int64_t{window.ScreenHeight()} - frame.Height) / 2 - CentreLift);
  frame.Left = Saturated((std::int64_t{window.ScreenWidth()} - frame.Width) / 2);
  window.Place(frame);
}

bool PlaceWindow(const Settings& settings, WindowPlacement& window) {
  if (!StoresGeometry(settings)) {
    Centre(window);
    return false;
  }
  // Too short a stored height leaves the window where it is.
  if (settings.WindowHeight < kShortestHeight) return false;
  window.Place({settings.WindowX, settings.WindowY, settings.WindowWidth,
                Saturated(std::int64_t{settings.WindowHeight} + HeightAllowance)});
  return true;
}

bool LoadConfiguration(Settings& settings, const std::filesystem::path& file, WindowPlacement& window) {
  ReadConfiguration(settings, file);
  return PlaceWindow(settings, window);
}

}  // namespace kadris
