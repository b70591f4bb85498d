#include "sample.h"
#include "screen_bytes.h"

namespace kadris {

// Every ink on every paper: ink by column, paper by row, the middle third bright.
std::vector<Sample> AttributeSamples() {
  std::vector<std::uint8_t> file(AttributeAreaSize);
  for (int row = 0; row < 24; ++row)
    for (int column = 0; column < 32; ++column)
      file[row * 32 + column] = Attribute(column / 4, row % 8, row / 8 == 1 ? 1 : 0);
  return {{"ink-on-paper.atr", file}};
}

}  // namespace kadris
