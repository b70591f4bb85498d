#pragma once
// Where the picture sits in the window, and the window sizes of the view commands.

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

// Outer window sizes of "Экран х1" and "Экран х2".
inline constexpr int ScaleOneWidth = 304;
inline constexpr int ScaleOneHeight = 349;
inline constexpr int ScaleTwoWidth = 594;
inline constexpr int ScaleTwoHeight = 569;

// The left or top edge that centres `extent` in `available` (negative when it is larger).
constexpr int CentredEdge(int available, int extent) { return (available - extent) / 2; }

}  // namespace kadris
