// The four multi-block layouts in the decoder table.

#include "decode_table.h"
#include "multiblock.h"
#include "sample.h"

namespace kadris::bench {
namespace {

// Turns the layout into a template argument, so each layout gets its own plain function with the
// signature RegisterDecodeBenchmark takes.
template <MultiblockLayout layout>
void Draw(Screen& screen, std::span<const std::uint8_t> file) {
  DrawMultiblock(screen, layout, file);
}

std::vector<std::uint8_t> SampleOf(MultiblockLayout layout) {
  // Takes the first multiblock sample whose byte at index 4 maps to this layout through
  // MultiblockLayoutOfCode.
  for (const Sample& sample : MultiblockSamples())
    if (MultiblockLayoutOfCode(sample.Bytes[4]) == layout) return sample.Bytes;
  // With no such sample, the benchmark still runs, on MultiblockCapacity(layout) bytes all set to
  // 0x5A.
  return std::vector<std::uint8_t>(static_cast<std::size_t>(MultiblockCapacity(layout)), 0x5A);
}

// The work counted per decode: 256 * 192 = 49,152 bytes, one per pixel of the 8-bit screen.
constexpr std::size_t Work8Bit = 256 * 192;

// The immediately invoked lambda registers all four benchmarks during static initialisation,
// before main runs.
const bool registered = [] {
  RegisterDecodeBenchmark("mg/mixed 8x1 and 8x8", SampleOf(MultiblockLayout::Mixed),
                          Draw<MultiblockLayout::Mixed>, Work8Bit);
  RegisterDecodeBenchmark("mg/8x2", SampleOf(MultiblockLayout::Height2), Draw<MultiblockLayout::Height2>,
                          Work8Bit);
  RegisterDecodeBenchmark("mg/8x4", SampleOf(MultiblockLayout::Height4), Draw<MultiblockLayout::Height4>,
                          Work8Bit);
  RegisterDecodeBenchmark("mg/8x8", SampleOf(MultiblockLayout::Height8), Draw<MultiblockLayout::Height8>,
                          Work8Bit);
  return true;
}();

}  // namespace
}  // namespace kadris::bench
