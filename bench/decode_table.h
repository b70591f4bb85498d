#pragma once
// The decoders' speed table: each decoder, from bytes already in memory, timed in CPU time
// beside a memcpy of the bitmap bytes it writes, the two alternating in the same run.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screen.h"

namespace kadris::bench {

using DrawFromBytes = void (*)(Screen& screen, std::span<const std::uint8_t> file);

// Registers one row of the table. `file` is the decoder's buffer as it would be read;
// `outputBytes` the bytes of bitmap the decode writes (49,152 for 256x192 at 8 bits).
// Call it from a static initialiser in the family's bench file.
bool RegisterDecodeBenchmark(const std::string& name, std::vector<std::uint8_t> file, DrawFromBytes draw,
                             std::size_t outputBytes);

}  // namespace kadris::bench
