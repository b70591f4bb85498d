/*
 * Turns what the settings dialog shows into corrected field texts and stored settings. The same
 * refresh correction serves both the live field and the copy into the settings, so both end on the
 * same number. Ticks are stored as 1 or 0.
 */
#include "dialog_choices.h"

#include <algorithm>
#include <cstdint>

#include "configuration_keys.h"

namespace kadris {

std::optional<std::string> CorrectedRefreshText(std::string_view text) {
  const std::int32_t value = ParseLeadingInteger(text);
  // A number above the dialog's limit is replaced by the limit's text, e.g. "45" gives "30"; a
  // number in range returns nothing, so the field keeps the text as typed.
  if (value > MaxRefreshIntervalInDialog) return std::to_string(MaxRefreshIntervalInDialog);
  // Below the minimum, e.g. "0", the text becomes "1".
  if (value < MinRefreshInterval) return std::to_string(MinRefreshInterval);
  return std::nullopt;
}

std::string SteppedSpinText(std::string_view fieldText, int delta, int minimum, int maximum) {
  // The starting number is held in range before stepping, so with 1..4 the text "9" steps down to
  // 3 rather than 8.
  const int start = std::clamp<std::int32_t>(ParseLeadingInteger(fieldText), minimum, maximum);
  // Clamped again after the step, so "4" stepped up stays "4".
  return std::to_string(std::clamp(start + delta, minimum, maximum));
}

namespace {

std::uint8_t Flag(bool ticked) { return ticked ? 1 : 0; }

}  // namespace

void CopyChoicesIntoSettings(const DialogChoices& choices, Settings& settings) {
  settings.RandomFromRecentDirectory = Flag(choices.RandomFromRecentDirectory);
  settings.SaveGeometryOnClose = Flag(choices.SaveGeometryOnClose);
  settings.UseFrozenGeometry = Flag(choices.UseFrozenGeometry);
  settings.OpenFromRecentDirectory = Flag(choices.OpenFromRecentDirectory);
  settings.OpenRecentFile = Flag(choices.OpenRecentFile);
  settings.SlideShow = Flag(choices.SlideShow);
  settings.SlideInterval = static_cast<std::uint8_t>(ParseLeadingInteger(choices.SlideIntervalText));
  settings.RandomSlides = Flag(choices.RandomSlides);
  settings.AutoRefresh = Flag(choices.AutoRefresh);
  // Text in range is parsed as it stands; text out of range is first replaced by its bound, e.g.
  // "99" becomes "30" and stores 30.
  const std::string refreshText =
      CorrectedRefreshText(choices.RefreshIntervalText).value_or(choices.RefreshIntervalText);
  settings.RefreshInterval = ParseLeadingInteger(refreshText);
  // Runs after both flags are copied, so the directory choice always clears the stored file
  // choice, whatever its box showed.
  if (settings.OpenFromRecentDirectory == 1) settings.OpenRecentFile = 0;
}

}  // namespace kadris
