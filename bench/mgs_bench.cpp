// MGS files in the decoder table.

#include "decode_table.h"
#include "mgs.h"
#include "sample.h"

namespace kadris::bench {
namespace {

// The first MGS sample, padded with zeros to MgsCapacity as the decoder reads it, with only its
// mode byte replaced.
std::vector<std::uint8_t> FileOfMode(std::uint8_t mode) {
  std::vector<std::uint8_t> file = MgsSamples().front().Bytes;
  file.resize(MgsCapacity);
  file[MgsModeOffset] = mode;
  return file;
}

// Registers two rows at static initialisation that differ only in that mode byte, each writing 256
// * 192 bitmap bytes.
const bool registered = [] {
  RegisterDecodeBenchmark("mgs/36871 colours per line", FileOfMode(2), DrawMgs, std::size_t{256} * 192);
  RegisterDecodeBenchmark("mgs/36871 colours per row", FileOfMode(0), DrawMgs, std::size_t{256} * 192);
  return true;
}();

}  // namespace
}  // namespace kadris::bench
