#include "configuration.h"

#include <cstdint>

#include "configuration_keys.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;

constexpr int kCentreLift = 15;  // a centred window sits this much above centre

void Centre(WindowPlacement& window) {
  // In 64 bits, so that no window size can overflow; division truncates toward zero.
  const std::int64_t top = (std::int64_t{window.ScreenHeight()} - window.Height()) / 2 - kCentreLift;
  const std::int64_t left = (std::int64_t{window.ScreenWidth()} - window.Width()) / 2;
  window.SetTop(static_cast<int>(top));
  window.SetLeft(static_cast<int>(left));
}

}  // namespace

bool PlaceWindow(const Settings& settings, WindowPlacement& window) {
  if (!StoresGeometry(settings)) {
    Centre(window);
    return false;
  }
  if (settings.WindowHeight < kShortestHeight) return false;
  window.SetLeft(settings.WindowX);
  window.SetTop(settings.WindowY);
  window.SetHeight(Saturated(std::int64_t{settings.WindowHeight} + HeightAllowance));
  window.SetWidth(settings.WindowWidth);
  return true;
}

bool LoadConfiguration(Settings& settings, const fs::path& file, WindowPlacement& window) {
  ReadConfiguration(settings, file);
  return PlaceWindow(settings, window);
}

}  // namespace kadris
