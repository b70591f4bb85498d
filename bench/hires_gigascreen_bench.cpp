// High-resolution gigascreen files in the decoder table.

#include "decode_table.h"
#include "hires_gigascreen.h"
#include "sample.h"

namespace kadris::bench {
namespace {

// HiResColorBitmap is 512x192 at 4 bits: 49,152 bytes.
const bool registered = RegisterDecodeBenchmark("hrg/24578", HiResGigascreenSamples().front().Bytes,
                                                DrawHiResGigascreen, std::size_t{512} * 192 / 2);

}  // namespace
}  // namespace kadris::bench
