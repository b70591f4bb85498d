// The five .SCR variants in the decoder table.

#include <span>

#include "decode_table.h"
#include "sample.h"
#include "scr.h"

namespace kadris::bench {
namespace {

// 256 * 192 = 49,152 bytes, one per pixel, for every variant but the 512-pixel one.
constexpr std::size_t Work8Bit = 256 * 192;
constexpr std::size_t HiRes1Bit = 512 * 192 / 8;

template <ScrVariant variant>
void Draw(Screen& screen, std::span<const std::uint8_t> file) {
  DecodeScrVariant(screen, variant, file);
}

// Picks the sample by its exact length, the size each benchmark's label names.
std::vector<std::uint8_t> SampleOfSize(std::size_t size) {
  for (const Sample& sample : ScrSamples())
    if (sample.Bytes.size() == size) return sample.Bytes;
  // With no sample of that length, it gives `size` bytes of 0x5A, so 6976 yields 6976 bytes.
  return std::vector<std::uint8_t>(size, 0x5A);
}

// Registers the five variants during static initialisation, before main runs.
const bool registered = [] {
  RegisterDecodeBenchmark("scr/6912 standard", SampleOfSize(6912), Draw<ScrVariant::Standard>, Work8Bit);
  RegisterDecodeBenchmark("scr/6144 bitmap only", SampleOfSize(6144), Draw<ScrVariant::BitmapOnly>, Work8Bit);
  RegisterDecodeBenchmark("scr/6976 palette", SampleOfSize(6976), Draw<ScrVariant::Palette>, Work8Bit);
  RegisterDecodeBenchmark("scr/12288 8x1", SampleOfSize(12288), Draw<ScrVariant::EightByOne>, Work8Bit);
  // The 512-pixel variant writes a 1-bit bitmap: 12,288 bytes.
  RegisterDecodeBenchmark("scr/12289 512 pixels", SampleOfSize(12289), Draw<ScrVariant::HiRes>, HiRes1Bit);
  return true;
}();

}  // namespace
}  // namespace kadris::bench
