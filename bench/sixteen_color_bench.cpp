// Sixteen-colour files in the decoder table.

#include "decode_table.h"
#include "sample.h"
#include "sixteen_color.h"

namespace kadris::bench {
namespace {

// SixteenColorBitmap is 256x192 at 4 bits: 24,576 bytes.
const bool registered = RegisterDecodeBenchmark("sixteen colour/24617", SixteenColorSamples().front().Bytes,
                                                DrawSixteenColor, std::size_t{256} * 192 / 2);

}  // namespace
}  // namespace kadris::bench
