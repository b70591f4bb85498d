#pragma once
// The one table of picture formats: every extension the viewer knows, the decoder it
// reaches, and how the folder list, drops and the desktop's file types treat it. The
// folder mask, the drop rule, the fuzz targets and the install files are derived from it.

#include <array>
#include <string_view>

#include "extension_dispatch.h"

namespace kadris {

struct ImageFormat {
  std::string_view Extension;    // upper case, dot first: ".SCR"
  DecoderId Decoder;             // what ExtensionDispatch reaches for it
  std::string_view ListPattern;  // its pattern in the folder mask, "" when not listed
  bool Dropped;                  // accepted when dropped on the window
  std::string_view MimeType;     // the desktop's file type, "" when it has none
  bool MimeGlob;                 // whether the file type claims "*.ext"; not where that
                                 // would take over an established type (.3, .IMG, .RGB)
};

// In the order of the folder mask's patterns; rows sharing a pattern keep it once.
inline constexpr std::array<ImageFormat, 19> ImageFormats = {{
    {".3", DecoderId::Tricolor, "*.3", true, "image/x-spectrum-3", false},
    {".ATR", DecoderId::Attribute, "*.atr", true, "image/x-spectrum-atr", true},
    {".GSC", DecoderId::Gigascreen, "*.gsc", true, "image/x-spectrum-gsc", true},
    {".HRG", DecoderId::HiResGigascreen, "*.hrg", true, "image/x-spectrum-hrg", true},
    {".IFL", DecoderId::MulticolourIfl, "*.ifl", true, "image/x-spectrum-ifl", true},
    {".IMG", DecoderId::Gigascreen, "*.img", true, "image/x-spectrum-img", false},
    {".MC", DecoderId::MulticolourMc, "*.mc", true, "image/x-spectrum-mc", true},
    {".MCX", DecoderId::MulticolourPair, "*.mcx", true, "image/x-spectrum-mcx", true},
    {".MG1", DecoderId::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true},
    {".MG2", DecoderId::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true},
    {".MG4", DecoderId::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true},
    {".MG8", DecoderId::Multiblock, "*.mg?", true, "image/x-spectrum-mg", true},
    {".MGS", DecoderId::Mgs, "*.mg?", true, "image/x-spectrum-mgs", true},
    {".MLT", DecoderId::MulticolourMlt, "*.mlt", true, "image/x-spectrum-mlt", true},
    {".RGB", DecoderId::Tricolor, "*.rgb", true, "image/x-spectrum-rgb", false},
    {".SS4", DecoderId::SixteenColor, "*.ss4", true, "image/x-spectrum-ss4", true},
    {".SCS4", DecoderId::SixteenColor, "*.scs4", true, "image/x-spectrum-scs4", true},
    {".SCR", DecoderId::Scr, "*.scr", true, "image/x-spectrum-scr", true},
    // What the neighbours of .HRG call a high-resolution file: taken by drops, never
    // listed, and it shows nothing.
    {".HGR", DecoderId::OtherHr, "", true, "", false},
}};

}  // namespace kadris
