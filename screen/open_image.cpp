#include "open_image.h"

#include "attribute_file.h"
#include "gigascreen.h"
#include "hires_gigascreen.h"
#include "mgs.h"
#include "multiblock.h"
#include "multicolour.h"
#include "scr.h"
#include "sixteen_color.h"
#include "tricolor.h"

namespace kadris {
namespace {

using Decoder = ReadFailure (*)(Screen&, const std::string& fileName);

// The decoder behind each id. The switch names every id, so a new one cannot be missed.
Decoder DecoderOf(DecoderId id) {
  switch (id) {
    case DecoderId::Scr: return DecodeScr;
    case DecoderId::Attribute: return DecodeAttributeFile;
    case DecoderId::Gigascreen: return DecodeGigascreenFile;
    case DecoderId::Multiblock: return DecodeMultiblockFile;
    case DecoderId::MulticolourMlt: return DecodeMulticolourAs<MulticolourLayout::Mlt>;
    case DecoderId::MulticolourIfl: return DecodeMulticolourAs<MulticolourLayout::Ifl>;
    case DecoderId::MulticolourMc: return DecodeMulticolourAs<MulticolourLayout::Mc>;
    case DecoderId::MulticolourPair: return DecodeMulticolourPair;
    case DecoderId::Tricolor: return DecodeTricolorFile;
    case DecoderId::SixteenColor: return DecodeSixteenColorFile;
    case DecoderId::HiResGigascreen: return DecodeHiResGigascreenFile;
    case DecoderId::OtherHr: return ReadOtherHrFile;
    case DecoderId::Mgs: return DecodeMgsFile;
    case DecoderId::Nothing: return nullptr;
  }
  return nullptr;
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
