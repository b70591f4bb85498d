#include "preview.h"

#include "decode_picture.h"
#include "picture_rows.h"
#include "screen.h"
#include "thumbnail.h"

namespace kadris {
namespace {

// The one path after the file's bytes are read: decode, picture rule, scale.
template <typename Decode>
ToolFailure Preview(const Decode& decode, int width, RgbImage& preview) {
  Screen screen;
  if (ToolFailure failure = decode(screen)) return failure;
  preview = ScaleToThumbnail(ShownPictureRows(screen), width);
  return std::nullopt;
}

}  // namespace

ToolFailure MakePreview(const std::string& fileName, int width, RgbImage& preview) {
  return Preview([&](Screen& screen) { return DecodePicture(screen, fileName, ScrSizes::LayoutsOnly); },
                 width, preview);
}

ToolFailure MakePreviewOfBytes(std::span<const std::uint8_t> fileBytes, std::string_view extension, int width,
                               RgbImage& preview) {
  return Preview(
      [&](Screen& screen) { return DecodePictureBytes(screen, fileBytes, extension, ScrSizes::LayoutsOnly); },
      width, preview);
}

}  // namespace kadris
