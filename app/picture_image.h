#pragma once
// The shown bitmap as an image ready to be stretched over the picture box.

#include <QImage>

#include "screen.h"

namespace kadris {

// The bitmap of the screen's DisplayMode with its palette, made once per decode so that
// each paint is only a stretched copy.
QImage PictureImage(const Screen& screen);

}  // namespace kadris
