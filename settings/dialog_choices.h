#pragma once
// What the settings dialog decides, apart from its window: how its number fields read and
// correct themselves, and what "Применить" makes of the ticks and numbers it shows. Plain
// C++, so that every rule is reachable without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "intervals.h"

namespace kadris {

struct Settings;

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
  bool FreezeGeometry = false;  // the one-shot request to store the window's geometry now
};

// Copies `choices` into `settings`. The refresh text is corrected as the field itself would
// be, so no interval outside 1..30 seconds (a busy zero or an overflowing product) reaches
// the settings or the timer. Both start-up choices on stores only the directory one.
void CopyChoicesIntoSettings(const DialogChoices& choices, Settings& settings);

}  // namespace kadris
