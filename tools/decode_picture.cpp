#include "decode_picture.h"

#include <sys/stat.h>

#include "formats.h"
#include "open_image.h"
#include "regular_file.h"

namespace kadris {
namespace {

// WhyNoPicture of a file opened by its name.
Status WhyNoPictureInFile(const OpenOutcome& outcome, const std::string& fileName, ScrSizes sizes) {
  // The extension is judged before the file is opened; a folder is named as one whatever
  // its name, rather than as a file of no picture format.
  struct stat status {};
  if (outcome.Decoder == DecoderId::Nothing && ::stat(fileName.c_str(), &status) == 0 &&
      S_ISDIR(status.st_mode))
    return Status::Failed(TypeProblem(status.st_mode)->Message());
  return WhyNoPicture(outcome, sizes);
}

}  // namespace

Status DecodePicture(Screen& screen, const std::string& fileName, ScrSizes sizes) {
  return WhyNoPictureInFile(OpenImageFile(screen, fileName), fileName, sizes);
}

Status DecodeScreen(Screen& screen, const std::string& fileName, int screenIndex, ScreensOfFile& screens) {
  const std::string extension = ExtensionOf(fileName);
  const ImageFormat* format = FormatOfDecoder(DecoderForExtension(extension));
  screens.Container = format && format->IsContainer();
  if (screens.Container && !screens.Read) {
    std::uint64_t fileSize = 0;
    if (Status read = ReadWholeContainer(fileName, screens.Bytes, fileSize); !read.Ok()) return read;
    screens.Read = true;
  }
  const OpenOutcome outcome = screens.Container
                                  ? OpenImageBytes(screen, screens.Bytes, extension, screenIndex)
                                  : OpenImageFile(screen, fileName, screenIndex);
  screens.Count = outcome.ScreenCount;
  return WhyNoPictureInFile(outcome, fileName, ScrSizes::LayoutRule);
}

Status DecodePictureBytes(Screen& screen, std::span<const std::uint8_t> fileBytes, std::string_view extension,
                          ScrSizes sizes) {
  return WhyNoPicture(OpenImageBytes(screen, fileBytes, extension), sizes);
}

}  // namespace kadris
