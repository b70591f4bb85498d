#pragma once
// The one table of formats: every extension the viewer knows, the decoder or container
// reader it reaches, and how the folder list, drops and the desktop's file types treat it.
// The folder masks, the drop rule, the fuzz targets, the install files, the decoder and
// capacity behind each DecoderId, and the container an extension names are derived from it.
// Which DecoderId a picture's extension gets is not: that is ExtensionDispatch's tree over
// single letters, kept as the original walks it; the Decoder column of a picture row repeats
// its answer, and a test checks that every picture row's extension reaches that decoder
// through the tree. Container extensions are looked up here first, which is what makes
// .SCL the disk image rather than the garbage the tree's shared letters drew.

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
#include "screen_finders.h"
#include "sixteen_color.h"
#include "tricolor.h"

namespace kadris {

struct ImageFormat {
  std::string_view Extension;          // upper case, dot first: ".SCR"
  DecoderId Decoder;                   // what DecoderForExtension reaches for it
  std::string_view ListPattern;        // its pattern in the folder mask (ImageFileMask for a
                                       // picture, ContainerFileMask for a container), "" when
                                       // not listed
  bool Dropped;                        // accepted when dropped on the window
  std::string_view MimeType;           // the desktop's file type, "" when it has none
  bool MimeGlob;                       // whether the file type claims "*.ext"; not where that
                                       // would take over an established type (.3, .IMG, .RGB)
  int Capacity;                        // the most bytes the decoder reads from the file's start;
                                       // a container is read whole up to this
  kadris::Decoder Decode;              // draws those bytes; none for a container
  ScreenFinder FindScreens = nullptr;  // a container's reader; none for a picture
  std::string_view Magic = {};         // the bytes a file of the type starts with, if any

  // By the decoder, not the reader: a function's address is no constant a sanitized build
  // can compare at compile time.
  constexpr bool IsContainer() const { return Decoder >= DecoderId::FirstContainer; }
};

namespace format_rows {
using D = DecoderId;
using L = MulticolourLayout;
inline constexpr int MltSize = MulticolourCapacity(L::Mlt);
inline constexpr int IflSize = MulticolourCapacity(L::Ifl);
inline constexpr int McSize = MulticolourCapacity(L::Mc);
inline constexpr int Whole = static_cast<int>(ContainerCapacity);
}  // namespace format_rows

// In the order of the folder masks' patterns; rows sharing a pattern keep it once.
inline constexpr std::array<ImageFormat, 31> ImageFormats = [] {
  using namespace format_rows;
  return std::array<ImageFormat, 31>{{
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
      // Tapes, snapshots and disk images, read whole: the screens inside them.
      {".TAP", D::Tap, "*.tap", true, "image/x-spectrum-tap", true, Whole, nullptr, FindTapScreens},
      {".TZX", D::Tzx, "*.tzx", true, "image/x-spectrum-tzx", true, Whole, nullptr, FindTzxScreens,
       "ZXTape!"},
      {".PZX", D::Pzx, "*.pzx", true, "image/x-spectrum-pzx", true, Whole, nullptr, FindPzxScreens, "PZXT"},
      {".SNA", D::Sna, "*.sna", true, "image/x-spectrum-sna", true, Whole, nullptr, FindSnaScreens},
      {".Z80", D::Z80, "*.z80", true, "image/x-spectrum-z80", true, Whole, nullptr, FindZ80Screens},
      {".SZX", D::Szx, "*.szx", true, "image/x-spectrum-szx", true, Whole, nullptr, FindSzxScreens, "ZXST"},
      {".TRD", D::Trd, "*.trd", true, "image/x-spectrum-trd", true, Whole, nullptr, FindTrdScreens},
      {".SCL", D::Scl, "*.scl", true, "image/x-spectrum-scl", true, Whole, nullptr, FindSclScreens,
       "SINCLAIR"},
      // Hobeta files carry the TR-DOS file type in the extension's second letter: code,
      // BASIC, data and sequential files. A screen is a code file, so only .$C is listed;
      // the others are taken by drops and shown when their header says code all the same.
      {".$C", D::Hobeta, "*.$c", true, "image/x-spectrum-hobeta", true, Whole, nullptr, FindHobetaScreens},
      {".$B", D::Hobeta, "", true, "image/x-spectrum-hobeta", true, Whole, nullptr, FindHobetaScreens},
      {".$D", D::Hobeta, "", true, "image/x-spectrum-hobeta", true, Whole, nullptr, FindHobetaScreens},
      {".$#", D::Hobeta, "", true, "image/x-spectrum-hobeta", true, Whole, nullptr, FindHobetaScreens},
  }};
}();

// The row of a decoder: the first that reaches it, or none for DecoderId::Nothing.
constexpr const ImageFormat* FormatOfDecoder(DecoderId id) {
  const auto row = std::find_if(ImageFormats.begin(), ImageFormats.end(),
                                [id](const ImageFormat& format) { return format.Decoder == id; });
  return row == ImageFormats.end() ? nullptr : &*row;
}

// The row of a container's upper-cased extension, or none.
constexpr const ImageFormat* ContainerOfExtension(std::string_view extension) {
  const auto row =
      std::find_if(ImageFormats.begin(), ImageFormats.end(), [extension](const ImageFormat& format) {
        return format.IsContainer() && format.Extension == extension;
      });
  return row == ImageFormats.end() ? nullptr : &*row;
}

// The most bytes any picture decoder reads: what a picture is read into. Containers are
// read whole, up to ContainerCapacity.
inline constexpr int LargestCapacity = [] {
  int largest = 0;
  for (const ImageFormat& format : ImageFormats)
    if (!format.IsContainer()) largest = std::max(largest, format.Capacity);
  return largest;
}();

namespace detail {

constexpr bool FirstRowOfPattern(std::size_t i, bool containers) {
  if (ImageFormats[i].ListPattern.empty() || ImageFormats[i].IsContainer() != containers) return false;
  for (std::size_t j = 0; j < i; ++j)
    if (ImageFormats[j].ListPattern == ImageFormats[i].ListPattern) return false;
  return true;
}

constexpr std::size_t FileMaskLength(bool containers) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < ImageFormats.size(); ++i)
    if (FirstRowOfPattern(i, containers)) length += ImageFormats[i].ListPattern.size() + 1;
  return length;
}

// The patterns of the picture rows or of the container rows, each once and followed by
// ';', as one NUL-ended text.
template <bool Containers>
constexpr std::array<char, FileMaskLength(Containers) + 1> FileMask() {
  std::array<char, FileMaskLength(Containers) + 1> text{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < ImageFormats.size(); ++i)
    if (FirstRowOfPattern(i, Containers)) {
      for (const char c : ImageFormats[i].ListPattern) text[at++] = c;
      text[at++] = ';';
    }
  return text;
}

constexpr std::size_t DropExtensionCount() {
  return static_cast<std::size_t>(std::count_if(ImageFormats.begin(), ImageFormats.end(),
                                                [](const ImageFormat& f) { return f.Dropped; }));
}

}  // namespace detail

// The folder list's patterns of pictures, each once and followed by ';', as one NUL-ended
// text.
inline constexpr auto ImageFileMask = detail::FileMask<false>();

// The same of the tapes, snapshots and disk images.
inline constexpr auto ContainerFileMask = detail::FileMask<true>();

// The upper-cased extensions a dropped file may have, containers' too. .HGR and .HRG are
// both taken: the first is what the file list's neighbours call it, the second what the
// mask lists.
inline constexpr std::array<std::string_view, detail::DropExtensionCount()> DropExtensions = [] {
  std::array<std::string_view, detail::DropExtensionCount()> extensions{};
  std::size_t at = 0;
  for (const ImageFormat& format : ImageFormats)
    if (format.Dropped) extensions[at++] = format.Extension;
  return extensions;
}();

}  // namespace kadris
