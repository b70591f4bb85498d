#include "decode_picture.h"

#include <sys/stat.h>

#include "formats.h"
#include "open_image.h"
#include "regular_file.h"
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

// PictureOf a file opened by its name.
Status PictureOfFile(const OpenOutcome& outcome, const std::string& fileName, ScrSizes sizes) {
  // The extension is judged before the file is opened; a folder is named as one whatever
  // its name, rather than as a file of no picture format.
  struct stat status {};
  if (outcome.Decoder == DecoderId::Nothing && ::stat(fileName.c_str(), &status) == 0 &&
      S_ISDIR(status.st_mode))
    return Status::Failed(TypeProblem(status.st_mode)->Message());
  return PictureOf(outcome, sizes);
}

}  // namespace

Status DecodePicture(Screen& screen, const std::string& fileName, ScrSizes sizes) {
  return PictureOfFile(OpenImageFile(screen, fileName), fileName, sizes);
}

Status DecodeScreen(Screen& screen, const std::string& fileName, int screenIndex, ScreensOfFile& screens) {
  const OpenOutcome outcome = OpenImageFile(screen, fileName, screenIndex);
  const ImageFormat* format = FormatOfDecoder(outcome.Decoder);
  screens.Container = format && format->IsContainer();
  screens.Count = outcome.ScreenCount;
  return PictureOfFile(outcome, fileName, ScrSizes::LayoutRule);
}

Status DecodePictureBytes(Screen& screen, std::span<const std::uint8_t> fileBytes, std::string_view extension,
                          ScrSizes sizes) {
  return PictureOf(OpenImageBytes(screen, fileBytes, extension), sizes);
}

}  // namespace kadris
