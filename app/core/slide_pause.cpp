/*
 * A pause flag: Toggle flips it, and settings keep it only while the show is on but stopped.
 */
#include "slide_pause.h"

namespace kadris {

bool SlidePause::Toggle(bool showRunning) {
  if (paused_) {
    paused_ = false;
    return true;
  }
  paused_ = showRunning;
  return false;
}

void SlidePause::AfterSettings(bool showOn, bool showRunning) { paused_ = paused_ && showOn && !showRunning; }

}  // namespace kadris
