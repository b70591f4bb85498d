#pragma once
// Decoding a file for a tool that must say whether a picture came of it: the viewer shows
// black for a file it cannot show, but a converter or thumbnailer that wrote that black
// would report a picture that is not there.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen.h"
#include "shown_picture.h"
#include "status.h"

namespace kadris {

// Decodes `fileName` into `screen`. A failure names why there is no picture: the file
// could not be read, its extension names no format, or the format holds no picture at
// this size (a .SCR of a size `sizes` refuses, a .HGR).
Status DecodePicture(Screen& screen, const std::string& fileName, ScrSizes sizes = ScrSizes::LayoutRule);

// How many screens a file holds, as a tool that writes them one by one needs to know.
struct ScreensOfFile {
  int Count = 1;           // 1 for a picture file; a tape, snapshot or disk image's own count
  bool Container = false;  // whether the file is a tape, snapshot or disk image
  // A container's bytes, read once for all its screens: a tape of thousands of screens is
  // then read once, not once a screen.
  std::vector<std::uint8_t> Bytes;
  bool Read = false;
};

// DecodePicture of screen `screenIndex` (0-based; a picture file holds only screen 0), by
// the layout rule. `screens` gets what the file holds, also when that screen is missing:
// the failure then names the count. Pass the same `screens` for each screen of one file.
Status DecodeScreen(Screen& screen, const std::string& fileName, int screenIndex, ScreensOfFile& screens);

// The same of a file already in memory: `fileBytes` is the whole file, `extension` the
// one its name has, dot first.
Status DecodePictureBytes(Screen& screen, std::span<const std::uint8_t> fileBytes, std::string_view extension,
                          ScrSizes sizes);

}  // namespace kadris
