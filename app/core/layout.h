#pragma once
// Where the picture sits in the window, and the window sizes of the view commands.

#include <QSize>
#include <QString>

namespace kadris {

struct Bounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The picture box within a client area of clientWidth x clientHeight (the status bar
// excluded, the toolbar included): about a sixteenth of the client on each side is left
// to the border. A size that comes out negative is 0.
Bounds PictureBoxBounds(int clientWidth, int clientHeight);

// "Экран: Ширина=<width>, Высота=<height>".
QString PictureSizeText(int width, int height);

// The client areas of "Экран х1" and "Экран х2": the layout turns them into a picture box
// of exactly 256x192 and 512x384 screen pixels, the single and the double picture.
inline constexpr QSize ScaleOneClientSize(286, 250);
inline constexpr QSize ScaleTwoClientSize(575, 470);

// The smallest client area whose picture box is exactly `picture`: the window size of a
// view scale.
QSize ClientSizeForPicture(QSize picture);

// The left or top edge that centres `extent` in `available` (negative when it is larger).
constexpr int CentredEdge(int available, int extent) { return (available - extent) / 2; }

}  // namespace kadris
