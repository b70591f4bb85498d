#pragma once
// The preview a file manager shows of a picture file, whichever way it asks for one
// (kadris-thumbnailer, the KDE plugin): one decode-and-scale path for all of them.

#include <string>

#include "png_writer.h"
#include "tool_failure.h"

namespace kadris {

// Decodes `fileName` and scales its picture to a 4:3 thumbnail `width` pixels wide into
// `preview`. A failure names why the file gets no preview; `preview` is then untouched.
ToolFailure MakePreview(const std::string& fileName, int width, RgbImage& preview);

}  // namespace kadris
