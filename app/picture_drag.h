#pragma once
// What a picture dragged out of the viewer carries.

#include <QImage>
#include <QMimeData>
#include <QString>
#include <memory>

namespace kadris {

// The file's URL (`text/uri-list`), so that a file manager copies the file, and the
// picture as an image, for a program that takes pictures.
std::unique_ptr<QMimeData> PictureDragData(const QString& fileName, const QImage& picture);

}  // namespace kadris
