// The attribute file in the decoder table.

#include "attribute_file.h"
#include "decode_table.h"
#include "sample.h"

namespace kadris::bench {
namespace {

const bool registered = RegisterDecodeBenchmark("atr", AttributeSamples().front().Bytes, DrawAttributeFile,
                                                std::size_t{256 * 192});

}  // namespace
}  // namespace kadris::bench
