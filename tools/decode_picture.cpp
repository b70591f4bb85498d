#include "decode_picture.h"

#include "open_image.h"

namespace kadris {

Status DecodePicture(Screen& screen, const std::string& fileName, ScrSizes sizes) {
  return WhyNoPicture(OpenImageFile(screen, fileName), sizes);
}

Status DecodePictureBytes(Screen& screen, std::span<const std::uint8_t> fileBytes, std::string_view extension,
                          ScrSizes sizes) {
  return WhyNoPicture(OpenImageBytes(screen, fileBytes, extension), sizes);
}

}  // namespace kadris
