#include "attribute_file.h"

#include <array>
#include <cstring>

#include "layer_words.h"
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
    const std::uint64_t eight =
        OneLayerPixels(SolidWords[buffer[s.AttrRowOffset + s.Column]], CheckerPattern[s.LineInChar % 2]);
    std::memcpy(s.RowPtr + s.Column * 8, &eight, sizeof eight);
  });
}

}  // namespace kadris
