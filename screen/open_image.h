#pragma once
// The one way a picture is shown: clear the screen, pick the decoder, run it.

#include <string>
#include <string_view>

#include "extension_dispatch.h"
#include "image_file.h"
#include "screen.h"

namespace kadris {

struct OpenOutcome {
  DecoderId Decoder = DecoderId::Nothing;  // the decoder the extension reached
  ReadFailure Failure;                     // why the file could not be read, if it could not
};

// Shows `fileName` in `screen`: ResetScreen, DisplayMode 0, then the decoder that
// `extension` (as the file system spells it, dot first) reaches. An extension that reaches
// no decoder leaves the picture black. A file that cannot be read leaves it black too, in
// DisplayMode 0 with a black border, and the reason comes back for the caller to report.
OpenOutcome OpenImage(Screen& screen, const std::string& fileName, std::string_view extension);

// OpenImage with the extension taken from the name itself.
OpenOutcome OpenImageFile(Screen& screen, const std::string& fileName);

}  // namespace kadris
