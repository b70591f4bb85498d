#include "attribute_file.h"

#include <array>

#include "screen_walk.h"

namespace kadris {
namespace {

// Stands in for the missing bitmap: even pixel lines 01010101, odd lines 10101010.
constexpr std::array<std::uint8_t, 2> CheckerPattern = {0x55, 0xAA};

}  // namespace

Status DecodeAttributeFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t) {
  // Both layers of a cell would carry the same pattern and the same colours, which mix to
  // the colours' SolidEntry: so one layer of SolidEntry values draws the same picture.
  WalkScreen(screen.WorkBitmap, [bytes](const DecoderScratch& s) {
    StorePixels(EightPixelTarget(s),
                EightPixels(SolidWords[bytes[s.AttrRowOffset + s.Column]], CheckerPattern[s.LineInChar % 2]));
  });
  return Status::Success();
}

}  // namespace kadris
