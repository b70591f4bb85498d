#pragma once
// The one table of picture formats: every extension the viewer knows, the decoder it
// reaches, and how the folder list, drops and the desktop's file types treat it. The
// folder mask, the drop rule, the fuzz targets, the install files, and the decoder and
// capacity behind each DecoderId are derived from it. Which DecoderId an extension gets is
// not: that is ExtensionDispatch's tree over single letters, kept as the original walks
// it; the Decoder column repeats its answer, and a test checks that every row's extension
// reaches that decoder through the tree.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "attribute_file.h"
#include "decoder.h"
#include "extension_dispatch.h"
#include "gigascreen.h"
#include "hires_gigascreen.h"
#include "image_file.h"
#include "mgs.h"
#include "multiblock.h"
#include "multicolor.h"
#include "scr.h"
#include "screen.h"
#include "sixteen_color.h"
#include "tricolor.h"

namespace kadris {

struct ImageFormat {
  std::string_view Extension;    // upper case, dot first: ".SCR"
  DecoderId Decoder;             // what ExtensionDispatch reaches for it
  std::string_view ListPattern;  // its pattern in the folder mask, "" when not listed
  bool Dropped;                  // accepted when dropped on the window
  std::string_view MimeType;     // the desktop's file type, "" when it has none
  bool MimeGlob;                 // whether the file type claims "*.ext"; not where that
                                 // would take over an established type (.3, .IMG, .RGB)
  int Capacity;                  // the most bytes the decoder reads from the file's start
  kadris::Decoder Decode;        // draws those bytes
};

namespace format_rows {
using D = DecoderId;
using L = MulticolourLayout;
inline constexpr int MltSize = MulticolourCapacity(L::Mlt);
inline constexpr int IflSize = MulticolourCapacity(L::Ifl);
inline constexpr int McSize = MulticolourCapacity(L::Mc);
}  // namespace format_rows

// In the order of the folder mask's patterns; rows sharing a pattern keep it once.
inline constexpr std::array<ImageFormat, 19> ImageFormats = [] {
  using namespace format_rows;
  return std::array<ImageFormat, 19>{{
      {".3", D::Tricolor, "*.3", true, "image/x-spectrum-3", false, TricolorFileSize, DecodeTricolorFile},
      {".ATR", D::Attribute, "*.atr", true, "image/x-spectrum-atr", true, AttributeFileCapacity,
       DecodeAttributeFile},
      {".GSC", D::Gigascreen, "*.gsc", true, "image/x-spectrum-gsc", true, GigascreenCapacity,
       DecodeGigascreenFile},
      {".HRG", D::HiResGigascreen, "*.hrg", true, "image/x-spectrum-hrg", true, HiResGigascreenFileSize,
       DecodeHiResGigascreenFile},
      {".IFL", D::MulticolorIfl, "*.ifl", true, "image/x-spectrum-ifl", true, IflSize,
       DecodeMulticolourFile<L::Ifl>},
      {".IMG", D::Gigascreen, "*.img", true, "image/x-spectrum-img", false, GigascreenCapacity,
       DecodeGigascreenFile},
      {".MC", D::MulticolorMc, "*.mc", true, "image/x-spectrum-mc", true, McSize,
       DecodeMulticolourFile<L::Mc>},
      {".MCX", D::MulticolorPair, "*.mcx", true, "image/x-spectrum-mcx", true, MulticolorPairCapacity,
       DecodeMulticolourPair},
      {".MG1", D::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true, MultiblockFileCapacity,
       DecodeMultiblockFile},
      {".MG2", D::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true, MultiblockFileCapacity,
       DecodeMultiblockFile},
      {".MG4", D::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true, MultiblockFileCapacity,
       DecodeMultiblockFile},
      {".MG8", D::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true, MultiblockFileCapacity,
       DecodeMultiblockFile},
      {".MGS", D::Mgs, "*.mg?", true, "image/x-spectrum-mgs", true, MgsCapacity, DecodeMgsFile},
      {".MLT", D::MulticolorMlt, "*.mlt", true, "image/x-spectrum-mlt", true, MltSize,
       DecodeMulticolourFile<L::Mlt>},
      {".RGB", D::Tricolor, "*.rgb", true, "image/x-spectrum-rgb", false, TricolorFileSize,
       DecodeTricolorFile},
      {".SS4", D::SixteenColor, "*.ss4", true, "image/x-spectrum-ss4", true, SixteenColorFileSize,
       DecodeSixteenColorFile},
      {".SCS4", D::SixteenColor, "*.scs4", true, "image/x-spectrum-scs4", true, SixteenColorFileSize,
       DecodeSixteenColorFile},
      {".SCR", D::Scr, "*.scr", true, "image/x-spectrum-scr", true, ScrCapacity, DecodeScr},
      // What the neighbours of .HRG call a high-resolution file: taken by drops, never
      // listed, and it shows nothing.
      {".HGR", D::OtherHr, "", true, "", false, OtherHrFileCapacity, ReadOtherHrFile},
  }};
}();

// The row of a decoder: the first that reaches it, or none for DecoderId::Nothing.
constexpr const ImageFormat* FormatOfDecoder(DecoderId id) {
  const auto row = std::find_if(ImageFormats.begin(), ImageFormats.end(),
                                [id](const ImageFormat& format) { return format.Decoder == id; });
  return row == ImageFormats.end() ? nullptr : &*row;
}

// The most bytes any decoder reads.
inline constexpr int LargestCapacity =
    std::max_element(ImageFormats.begin(), ImageFormats.end(),
                     [](const ImageFormat& a, const ImageFormat& b) { return a.Capacity < b.Capacity; })
        ->Capacity;

namespace detail {

constexpr bool FirstRowOfPattern(std::size_t i) {
  if (ImageFormats[i].ListPattern.empty()) return false;
  for (std::size_t j = 0; j < i; ++j)
    if (ImageFormats[j].ListPattern == ImageFormats[i].ListPattern) return false;
  return true;
}

constexpr std::size_t ImageFileMaskLength() {
  std::size_t length = 0;
  for (std::size_t i = 0; i < ImageFormats.size(); ++i)
    if (FirstRowOfPattern(i)) length += ImageFormats[i].ListPattern.size() + 1;
  return length;
}

constexpr std::size_t DropExtensionCount() {
  return static_cast<std::size_t>(std::count_if(ImageFormats.begin(), ImageFormats.end(),
                                                [](const ImageFormat& f) { return f.Dropped; }));
}

}  // namespace detail

// The folder list's patterns, each once and followed by ';', as one NUL-ended text.
inline constexpr std::array<char, detail::ImageFileMaskLength() + 1> ImageFileMask = [] {
  std::array<char, detail::ImageFileMaskLength() + 1> text{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < ImageFormats.size(); ++i)
    if (detail::FirstRowOfPattern(i)) {
      for (const char c : ImageFormats[i].ListPattern) text[at++] = c;
      text[at++] = ';';
    }
  return text;
}();

// The upper-cased extensions a dropped file may have. .HGR and .HRG are both taken: the
// first is what the file list's neighbours call it, the second what the mask lists.
inline constexpr std::array<std::string_view, detail::DropExtensionCount()> DropExtensions = [] {
  std::array<std::string_view, detail::DropExtensionCount()> extensions{};
  std::size_t at = 0;
  for (const ImageFormat& format : ImageFormats)
    if (format.Dropped) extensions[at++] = format.Extension;
  return extensions;
}();

}  // namespace kadris
