/*
 * Works out the picture box from the client area's size and spells the picture's size as text.
 */
#include "layout.h"

#include <algorithm>

namespace kadris {

Bounds PictureBoxBounds(int clientWidth, int clientHeight) {
  // Client 640x480: a=28, b=40, so Height 392, Top 61, Width 568, Left 36.
  const int a = (clientHeight - 32) / 16;
  const int b = clientWidth / 16;
  Bounds bounds;
  bounds.Height = std::max(0, clientHeight - 32 - 2 * a);
  bounds.Top = a + 33;
  bounds.Width = std::max(0, clientWidth - b - (clientWidth - 32) / 19);
  bounds.Left = b - 2 * (bounds.Width / 256);
  return bounds;
}

QString PictureSizeText(int width, int height) {
  return QStringLiteral("Экран: Ширина=%1, Высота=%2").arg(width).arg(height);
}

}  // namespace kadris
