#include "decode_picture.h"

#include "open_image.h"
#include "scr.h"

namespace kadris {

ToolFailure DecodePicture(Screen& screen, const std::string& fileName) {
  const OpenOutcome outcome = OpenImageFile(screen, fileName);
  if (outcome.Failure) return outcome.Failure;
  switch (outcome.Decoder) {
    case DecoderId::Nothing:
      return "no picture: no picture format has this extension";
    case DecoderId::OtherHr:
      return "no picture: a .HGR file holds no picture that can be shown";
    case DecoderId::Scr:
      if (!ScrVariantOfSize(outcome.FileSize))
        return "no picture: no .SCR layout is " + std::to_string(outcome.FileSize) + " bytes long";
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace kadris
