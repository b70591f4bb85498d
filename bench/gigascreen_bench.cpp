// The gigascreen file in the decoder table.

#include "decode_table.h"
#include "gigascreen.h"
#include "sample.h"

namespace kadris::bench {
namespace {

std::vector<std::uint8_t> Buffer() {
  std::vector<std::uint8_t> file = GigascreenSamples().front().Bytes;
  file.resize(GigascreenCapacity);
  return file;
}

const bool registered = RegisterDecodeBenchmark("img/gsc", Buffer(), DrawGigascreen, std::size_t{256 * 192});

}  // namespace
}  // namespace kadris::bench
