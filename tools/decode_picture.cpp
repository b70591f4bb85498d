#include "decode_picture.h"

#include "open_image.h"

namespace kadris {

ToolFailure DecodePicture(Screen& screen, const std::string& fileName, ScrSizes sizes) {
  return WhyNoPicture(OpenImageFile(screen, fileName), sizes);
}

ToolFailure DecodePictureBytes(Screen& screen, std::span<const std::uint8_t> fileBytes,
                               std::string_view extension, ScrSizes sizes) {
  return WhyNoPicture(OpenImageBytes(screen, fileBytes, extension), sizes);
}

}  // namespace kadris
