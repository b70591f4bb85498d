#pragma once
// Choosing a decoder by a file's extension: a small decision tree over single characters.

#include <string>
#include <string_view>

namespace kadris {

// The decoder an extension reaches. The multicolour decoder serves three layouts, told
// apart here so that the tree alone decides.
enum class DecoderId {
  Nothing,
  Scr,
  Attribute,
  MulticolorMlt,
  MulticolorIfl,
  MulticolorMc,
  MulticolorPair,
  Gigascreen,
  Multiblock,
  Mgs,
  Tricolor,
  SixteenColor,
  HiResGigascreen,
  OtherHr,
  // The containers, last: tapes, snapshots and disk images, found by the table of formats.
  Tap,
  FirstContainer = Tap,
  Tzx,
  Pzx,
  Sna,
  Z80,
  Szx,
  Trd,
  Scl,
  Hobeta,
};

// `extension` is upper-cased Windows-1251 bytes, dot first. Each node reduces one
// character (or the length) to a slot; a slot outside the node's slots, or a position
// past the end of the extension, reaches nothing.
DecoderId ExtensionDispatch(std::string_view extension);

// The extension of a file name: from the last '.' of the whole name to its end, dot
// included; empty without a dot.
std::string ExtensionOf(std::string_view fileName);

// Upper-cases the ASCII letters only; every other byte stays as it is.
std::string UpperCaseAscii(std::string_view text);

// The decoder for an extension as the file system spells it (UTF-8): converted to
// Windows-1251 and upper-cased first. A container's extension (the table of formats) gives
// its reader; every other one walks ExtensionDispatch. An extension with no Windows-1251
// form reaches nothing.
DecoderId DecoderForExtension(std::string_view utf8Extension);

}  // namespace kadris
