/*
 * Both entry points run one template that decodes into a Screen, takes ShownPictureRows and scales
 * them with ScaleToThumbnail; they differ only in decoding from a file name or from bytes with an
 * extension.
 */
#include "preview.h"

#include "decode_picture.h"
#include "picture_rows.h"
#include "screen.h"
#include "thumbnail.h"

namespace kadris {
namespace {

// The one path after the file's bytes are read: decode, picture rule, scale.
template <typename Decode>
Status Preview(const Decode& decode, int width, RgbImage& preview) {
  Screen screen;
  // A decode failure returns before `preview` is assigned, so the caller's image is left as it
  // was.
  if (Status decoded = decode(screen); !decoded.Ok()) return decoded;
  preview = ScaleToThumbnail(ShownPictureRows(screen), width);
  return Status::Success();
}

}  // namespace

Status MakePreview(const std::string& fileName, int width, RgbImage& preview) {
  return Preview([&](Screen& screen) { return DecodePicture(screen, fileName, ScrSizes::LayoutsOnly); },
                 width, preview);
}

Status MakePreviewOfBytes(std::span<const std::uint8_t> fileBytes, std::string_view extension, int width,
                          RgbImage& preview) {
  return Preview(
      [&](Screen& screen) { return DecodePictureBytes(screen, fileBytes, extension, ScrSizes::LayoutsOnly); },
      width, preview);
}

}  // namespace kadris
