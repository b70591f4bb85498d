#include "layout.h"

#include <algorithm>

namespace kadris {
namespace {

// The band at the top of the client area that the toolbar takes.
constexpr int ToolbarBand = 32;
// The border above and below the picture, and on its left, is about this share of the
// client area; on its right it is a little narrower.
constexpr int BorderShare = 16;
constexpr int RightBorderShare = 19;
// The left border narrows by two pixels for every full picture width the box spans.
constexpr int PictureColumns = 256;
constexpr int LeftNarrowing = 2;

}  // namespace

Bounds PictureBoxBounds(int clientWidth, int clientHeight) {
  const int verticalBorder = (clientHeight - ToolbarBand) / BorderShare;
  const int leftBorder = clientWidth / BorderShare;
  Bounds bounds;
  bounds.Height = std::max(0, clientHeight - ToolbarBand - 2 * verticalBorder);
  bounds.Top = ToolbarBand + 1 + verticalBorder;
  bounds.Width = std::max(0, clientWidth - leftBorder - (clientWidth - ToolbarBand) / RightBorderShare);
  bounds.Left = leftBorder - LeftNarrowing * (bounds.Width / PictureColumns);
  return bounds;
}

QSize ClientSizeForPicture(QSize picture) {
  // Each formula grows by at most one pixel a client pixel, so every size is met on the way.
  int width = picture.width();
  while (PictureBoxBounds(width, 0).Width < picture.width()) ++width;
  int height = picture.height();
  while (PictureBoxBounds(0, height).Height < picture.height()) ++height;
  return {width, height};
}

QString PictureSizeText(int width, int height) {
  return QStringLiteral("Экран: Ширина=%1, Высота=%2").arg(width).arg(height);
}

}  // namespace kadris
