/*
 * Forces the two stored intervals into their allowed ranges: slides 1 to 4 seconds, refresh 1 to
 * 50.
 */
#include "settings_record.h"

namespace kadris {

void ClampSlideInterval(Settings& settings) {
  if (settings.SlideInterval > 4) settings.SlideInterval = 4;
  // The field is unsigned, so only a zero, as a first run starts with, is raised to 1.
  if (settings.SlideInterval < 1) settings.SlideInterval = 1;
}

void ClampRefreshInterval(Settings& settings) {
  if (settings.RefreshInterval > 50) settings.RefreshInterval = 50;
  if (settings.RefreshInterval < 1) settings.RefreshInterval = 1;
}

}  // namespace kadris
