#include "attribute_file.h"

#include <array>

#include "attribute_colours.h"
#include "screen_walk.h"

namespace kadris {
namespace {

// Stands in for the missing bitmap: even pixel lines 01010101, odd lines 10101010.
constexpr std::array<std::uint8_t, 2> CheckerPattern = {0x55, 0xAA};

}  // namespace

void DrawAttributeFile(Screen& screen, std::span<const std::uint8_t> buffer) {
  // Both layers of a cell would carry the same pattern and the same colours, which mix to
  // the colours' SolidEntry: so one layer of SolidEntry values draws the same picture.
  WalkScreen(screen, screen.WorkBitmap, [buffer](DecoderScratch& s) {
    SetOneLayerColours(s, ReversedAttributeSolid[buffer[s.AttrRowOffset + s.Column]]);
    s.PixelByte1 = CheckerPattern[s.LineInChar % 2];
    PlotEightPixels(s);
  });
}

ReadFailure DecodeAttributeFile(Screen& screen, const std::string& fileName) {
  std::array<std::uint8_t, AttributeFileCapacity> buffer;
  if (ReadFailure failure = ReadImageFile(fileName, buffer, screen.Scratch.FileSize)) return failure;
  DrawAttributeFile(screen, buffer);
  return std::nullopt;
}

}  // namespace kadris
