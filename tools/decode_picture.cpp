#include "decode_picture.h"

#include "formats.h"
#include "open_image.h"
#include "scr.h"

namespace kadris {
namespace {

Status PictureOf(const OpenOutcome& outcome, ScrSizes sizes) {
  if (!outcome.Failure.Ok()) return outcome.Failure;
  switch (outcome.Decoder) {
    case DecoderId::Nothing:
      return Status::Failed("no picture: no picture format has this extension");
    case DecoderId::OtherHr:
      return Status::Failed("no picture: a .HGR file holds no picture that can be shown");
    case DecoderId::Scr:
      if (sizes == ScrSizes::LayoutsOnly ? !IsScrLayoutSize(outcome.FileSize)
                                         : !ScrVariantOfSize(outcome.FileSize))
        return Status::Failed("no picture: no .SCR layout is " + std::to_string(outcome.FileSize) +
                              " bytes long");
      return Status::Success();
    default:
      return Status::Success();
  }
}

}  // namespace

Status DecodePicture(Screen& screen, const std::string& fileName, ScrSizes sizes) {
  return PictureOf(OpenImageFile(screen, fileName), sizes);
}

Status DecodeScreen(Screen& screen, const std::string& fileName, int screenIndex, ScreensOfFile& screens) {
  const OpenOutcome outcome = OpenImageFile(screen, fileName, screenIndex);
  const ImageFormat* format = FormatOfDecoder(outcome.Decoder);
  screens.Container = format && format->IsContainer();
  screens.Count = outcome.ScreenCount;
  return PictureOf(outcome, ScrSizes::LayoutRule);
}

Status DecodePictureBytes(Screen& screen, std::span<const std::uint8_t> fileBytes, std::string_view extension,
                          ScrSizes sizes) {
  return PictureOf(OpenImageBytes(screen, fileBytes, extension), sizes);
}

}  // namespace kadris
