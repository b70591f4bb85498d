#include "preview.h"

#include "decode_picture.h"
#include "picture_rows.h"
#include "screen.h"
#include "thumbnail.h"

namespace kadris {

ToolFailure MakePreview(const std::string& fileName, int width, RgbImage& preview) {
  Screen screen;
  if (ToolFailure failure = DecodePicture(screen, fileName)) return failure;
  preview = ScaleToThumbnail(ShownPictureRows(screen), width);
  return std::nullopt;
}

}  // namespace kadris
