/*
 * Holds the stored slide and refresh intervals to their start-up ranges and turns the settings
 * into the two timers they ask for.
 */
#include "intervals.h"

#include <algorithm>

#include "settings_record.h"

namespace kadris {
namespace {

TimerSwitch Switch(std::uint8_t on, std::int32_t seconds) {
  // Only a flag of exactly 1 starts a timer; any other byte gives a stopped timer with interval 0.
  if (on != 1) return {};
  // For example, 3 seconds runs at 3000 ms.
  return {true, TimerMilliseconds(seconds)};
}

}  // namespace

void ClampSlideInterval(Settings& settings) {
  settings.SlideInterval =
      static_cast<std::uint8_t>(std::clamp<int>(settings.SlideInterval, MinSlideInterval, MaxSlideInterval));
}

void ClampRefreshInterval(Settings& settings) {
  settings.RefreshInterval =
      std::clamp<std::int32_t>(settings.RefreshInterval, MinRefreshInterval, MaxRefreshIntervalAtStart);
}

TimerPlan TimersOf(const Settings& settings) {
  return {Switch(settings.SlideShow, settings.SlideInterval),
          Switch(settings.AutoRefresh, settings.RefreshInterval)};
}

}  // namespace kadris
