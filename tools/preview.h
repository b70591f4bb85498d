#pragma once
// The preview a file manager shows of a picture file, whichever way it asks for one
// (kadris-thumbnailer, the KDE plugin): one decode-and-scale path for all of them.
// Previews are made only of pictures: a .SCR file only at one of its layouts' sizes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "png_writer.h"
#include "status.h"

namespace kadris {

// Decodes `fileName` and scales its picture to a 4:3 thumbnail `width` pixels wide into
// `preview`. A failure names why the file gets no preview; `preview` is then untouched.
Status MakePreview(const std::string& fileName, int width, RgbImage& preview);

// The same of a file already in memory: `fileBytes` is the whole file, `extension` the one
// its name has, dot first.
Status MakePreviewOfBytes(std::span<const std::uint8_t> fileBytes, std::string_view extension, int width,
                          RgbImage& preview);

}  // namespace kadris
