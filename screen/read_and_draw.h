#pragma once
// The file-level frame of a decoder that reads one fixed buffer and draws from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "image_file.h"
#include "screen.h"

namespace kadris {

using DrawFromBuffer = void (*)(Screen& screen, std::span<const std::uint8_t> buffer);

// Reads at most `Capacity` bytes of `fileName` (the rest of the buffer 0) and draws them;
// a file that cannot be read draws nothing and its failure comes back.
template <std::size_t Capacity>
ReadFailure ReadAndDraw(Screen& screen, const std::string& fileName, DrawFromBuffer draw) {
  std::array<std::uint8_t, Capacity> buffer;
  if (ReadFailure failure = ReadImageFile(fileName, buffer, screen.Scratch.FileSize)) return failure;
  draw(screen, buffer);
  return std::nullopt;
}

}  // namespace kadris
