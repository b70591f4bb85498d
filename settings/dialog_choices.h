#pragma once
// What the settings dialog decides, apart from its window: how its number fields read and
// correct themselves, and what "Применить" makes of the ticks and numbers it shows. Plain
// C++, so that every rule is reachable without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kadris {

struct Settings;

// The refresh interval the dialog lets through, in seconds.
inline constexpr int MinRefreshFieldValue = 1;
inline constexpr int MaxRefreshFieldValue = 30;

// The text that must replace the refresh field's `text` to keep it within "1".."30", or
// nothing when it may stay as it is.
std::optional<std::string> CorrectedRefreshText(std::string_view text);

// The text a spin control writes into its field for one step of `delta` (+1 up, -1 down):
// it starts from the number standing in the field, held within `minimum`..`maximum`.
std::string SteppedSpinText(std::string_view fieldText, int delta, int minimum, int maximum);

// Everything the dialog shows that "Применить" takes over. A greyed check box counts like
// any other.
struct DialogChoices {
  bool SaveGeometryOnClose = false;
  bool UseFrozenGeometry = false;
  bool OpenRecentFile = false;
  bool OpenFromRecentDirectory = false;
  bool RandomFromRecentDirectory = false;
  bool SlideShow = false;
  bool RandomSlides = false;
  bool AutoRefresh = false;
  std::string SlideIntervalText;
  std::string RefreshIntervalText;
};

// A timer's new state: running with an interval in milliseconds, or stopped.
struct TimerSwitch {
  bool Running = false;
  int IntervalMs = 0;
  friend bool operator==(const TimerSwitch&, const TimerSwitch&) = default;
};

struct TimerPlan {
  TimerSwitch Slide;
  TimerSwitch Refresh;
};

// Copies `choices` into `settings` and says how the two timers are to run. The refresh text
// is corrected as the field itself would be, so no interval outside 1..30 seconds (a busy
// zero or an overflowing product) reaches the settings or the timer. Both start-up choices
// on stores only the directory one.
TimerPlan CopyChoicesIntoSettings(const DialogChoices& choices, Settings& settings);

}  // namespace kadris
