#pragma once
// Whether an open showed a picture, and if not why: the one wording the viewer and the
// tools give for a file without a picture.

#include <string>

#include "open_image.h"
#include "status.h"

namespace kadris {

// Which .SCR files hold a picture.
enum class ScrSizes {
  // Every size the layout rule picks a layout for, as the viewer shows it.
  LayoutRule,
  // Only the five layouts' own sizes. File managers ask for a preview of every file named
  // .scr, Windows screensavers too, and the rule would pick a layout for many of those.
  LayoutsOnly,
};

// Success when `outcome` drew a picture; otherwise why not, worded to follow "FILE: ": the
// file could not be read, its extension names no format, or the format holds no picture at
// this size (a .SCR of a size `sizes` refuses, a .HGR).
Status WhyNoPicture(const OpenOutcome& outcome, ScrSizes sizes = ScrSizes::LayoutRule);

}  // namespace kadris
