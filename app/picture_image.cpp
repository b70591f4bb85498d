#include "picture_image.h"

#include <vector>

namespace kadris {
namespace {

QList<QRgb> ColourTable(const IndexedBitmap& bitmap) {
  QList<QRgb> table;
  table.reserve(static_cast<qsizetype>(bitmap.Palette().size()));
  for (const Rgb colour : bitmap.Palette()) table << qRgb(colour.Red, colour.Green, colour.Blue);
  return table;
}

// 8 and 1 bits a pixel are laid out as QImage wants them; 4 bits are spread to one byte
// a pixel, the high half of each byte the left pixel.
QImage IndexedImage(const IndexedBitmap& bitmap) {
  switch (bitmap.BitsPerPixel()) {
    case 8:
      return QImage(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                    QImage::Format_Indexed8);
    case 1:
      return QImage(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                    QImage::Format_Mono);
    default: {
      QImage spread(bitmap.Width(), bitmap.Height(), QImage::Format_Indexed8);
      for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* source = bitmap.ScanLine(y);
        uchar* target = spread.scanLine(y);
        for (int x = 0; x < bitmap.Width() / 2; ++x) {
          target[2 * x] = source[x] >> 4;
          target[2 * x + 1] = source[x] & 0x0F;
        }
      }
      return spread;
    }
  }
}

}  // namespace

QImage PictureImage(const Screen& screen) {
  const IndexedBitmap& bitmap = ShownBitmap(screen);
  QImage indexed = IndexedImage(bitmap);
  indexed.setColorTable(ColourTable(bitmap));
  return indexed.convertToFormat(QImage::Format_RGB32);
}

}  // namespace kadris
