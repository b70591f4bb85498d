// Tricolour files in the decoder table.

#include "decode_table.h"
#include "sample.h"
#include "tricolor.h"

namespace kadris::bench {
namespace {

const bool registered = RegisterDecodeBenchmark("tricolor/18432", TricolorSamples().front().Bytes,
                                                DrawTricolor, std::size_t{256} * 192);

}  // namespace
}  // namespace kadris::bench
