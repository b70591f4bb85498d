/*
 * Packs a dragged picture as MIME data that carries both the file's local URL and the image.
 */
#include "picture_drag.h"

#include <QUrl>

namespace kadris {

std::unique_ptr<QMimeData> PictureDragData(const QString& fileName, const QImage& picture) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls({QUrl::fromLocalFile(fileName)});
  data->setImageData(picture);
  return data;
}

}  // namespace kadris
