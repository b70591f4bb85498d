#pragma once
// Decoding a file for a tool that must say whether a picture came of it: the viewer shows
// black for a file it cannot show, but a converter or thumbnailer that wrote that black
// would report a picture that is not there.

#include <string>

#include "screen.h"
#include "tool_failure.h"

namespace kadris {

// Decodes `fileName` into `screen`. A failure names why there is no picture: the file
// could not be read, its extension names no format, or the format holds no picture at
// this size (a .SCR of a size no layout has, a .HGR).
ToolFailure DecodePicture(Screen& screen, const std::string& fileName);

}  // namespace kadris
