#include "open_image.h"

#include "hires_gigascreen.h"
#include "mgs.h"
#include "scr.h"
#include "sixteen_color.h"
#include "tricolor.h"

namespace kadris {
namespace {

using Decoder = ReadFailure (*)(Screen&, const std::string& fileName);

// The decoder behind each id; an id whose family has no decoder yet shows nothing.
Decoder DecoderOf(DecoderId id) {
  switch (id) {
    case DecoderId::Scr: return DecodeScr;
    case DecoderId::Tricolor: return DecodeTricolorFile;
    case DecoderId::SixteenColor: return DecodeSixteenColorFile;
    case DecoderId::HiResGigascreen: return DecodeHiResGigascreenFile;
    case DecoderId::OtherHr: return ReadOtherHrFile;
    case DecoderId::Mgs: return DecodeMgsFile;
    default: return nullptr;
  }
}

}  // namespace

OpenOutcome OpenImage(Screen& screen, const std::string& fileName, std::string_view extension) {
  ResetScreen(screen);
  screen.DisplayMode = ShowWorkBitmap;
  OpenOutcome outcome;
  outcome.Decoder = DecoderForExtension(extension);
  if (const Decoder decode = DecoderOf(outcome.Decoder)) {
    outcome.Failure = decode(screen, fileName);
    if (outcome.Failure) {
      ResetScreen(screen);
      screen.DisplayMode = ShowWorkBitmap;
    }
  }
  return outcome;
}

OpenOutcome OpenImageFile(Screen& screen, const std::string& fileName) {
  return OpenImage(screen, fileName, ExtensionOf(fileName));
}

}  // namespace kadris
