#include "picture_image.h"

#include "picture_rows.h"

namespace kadris {

QImage PictureImage(const Screen& screen) {
  const PictureRows rows = ShownPictureRows(screen);
  QImage indexed(rows.Pixels.data(), rows.Width, rows.Height, rows.Width, QImage::Format_Indexed8);
  QList<QRgb> table;
  table.reserve(static_cast<qsizetype>(rows.Palette.size()));
  for (const Rgb color : rows.Palette) table << qRgb(color.Red, color.Green, color.Blue);
  indexed.setColorTable(table);
  // The conversion copies, so the image outlives the rows it was made from.
  return indexed.convertToFormat(QImage::Format_RGB32);
}

}  // namespace kadris
