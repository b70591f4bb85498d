#pragma once
// The one shape of every decoder.

#include <cstdint>
#include <span>

#include "image_file.h"
#include "screen.h"

namespace kadris {

// Draws a file from its first bytes (the decoder's capacity of them, zeros past the file's
// end) into `screen`; the file's size comes beside them, for the formats it tells apart.
// A failure is a reason; the caller clears the picture.
using Decoder = Status (*)(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
