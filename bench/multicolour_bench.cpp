// The three multicolour layouts and the mixed pair in the decoder table.

#include "decode_table.h"
#include "multicolour.h"
#include "sample.h"

namespace kadris::bench {
namespace {

template <MulticolourLayout layout>
void Draw(Screen& screen, std::span<const std::uint8_t> file) {
  DrawMulticolour(screen, layout, file);
}

// Finds a sample by its exact file name; an unknown name gives an empty vector, which is then
// registered as the file.
std::vector<std::uint8_t> SampleNamed(const std::string& name) {
  for (const Sample& sample : MulticolourSamples())
    if (sample.FileName == name) return sample.Bytes;
  return {};
}

// Each decode counts 49,152 bytes, one per pixel of the 256x192 screen.
constexpr std::size_t Work8Bit = 256 * 192;

const bool registered = [] {
  RegisterDecodeBenchmark("mlt", SampleNamed("rainbow.mlt"), Draw<MulticolourLayout::Mlt>, Work8Bit);
  RegisterDecodeBenchmark("ifl", SampleNamed("rainbow.ifl"), Draw<MulticolourLayout::Ifl>, Work8Bit);
  RegisterDecodeBenchmark("mc", SampleNamed("rainbow.mc"), Draw<MulticolourLayout::Mc>, Work8Bit);
  // The mixed pair has no layout of its own, so DrawMulticolourPair is registered directly.
  RegisterDecodeBenchmark("mcx", SampleNamed("mix-chart.mcx"), DrawMulticolourPair, Work8Bit);
  return true;
}();

}  // namespace
}  // namespace kadris::bench
