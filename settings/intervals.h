#pragma once
// The slide and refresh intervals: the seconds they may hold and the timers they make.
// Plain C++.

#include <cstdint>

namespace kadris {

struct Settings;

// Seconds between slides: 1..4, at start-up and in the dialog alike.
inline constexpr int MinSlideInterval = 1;
inline constexpr int MaxSlideInterval = 4;

// Seconds between refreshes. Start-up takes up to 50 from the file, while the dialog lets
// no more than 30 through (its caption says "максимум 30"). The difference is intended and
// kept: a 45 stored by hand runs at 45 until the user applies the dialog, which stores 30.
inline constexpr int MinRefreshInterval = 1;
inline constexpr int MaxRefreshIntervalAtStart = 50;
inline constexpr int MaxRefreshIntervalInDialog = 30;

// Intervals are held in seconds; a timer counts milliseconds.
constexpr int TimerMilliseconds(std::int32_t seconds) { return seconds * 1000; }

void ClampSlideInterval(Settings& settings);    // to 1..4
void ClampRefreshInterval(Settings& settings);  // to 1..50, the start-up's range

// A timer's state: running with an interval in milliseconds, or stopped.
struct TimerSwitch {
  bool Running = false;
  int IntervalMs = 0;
  friend bool operator==(const TimerSwitch&, const TimerSwitch&) = default;
};

struct TimerPlan {
  TimerSwitch Slide;
  TimerSwitch Refresh;
  friend bool operator==(const TimerPlan&, const TimerPlan&) = default;
};

// The timers as the settings ask for them: each runs while its flag is on, every interval
// seconds. The intervals are taken as they stand (clamped before, where a clamp is due).
TimerPlan TimersOf(const Settings& settings);

}  // namespace kadris
