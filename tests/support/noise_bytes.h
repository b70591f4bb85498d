#pragma once
// Reproducible bytes of every value, for checking a decoder on all its inputs at once.

#include <cstdint>
#include <vector>

namespace kadris::testing {

inline std::vector<std::uint8_t> NoiseBytes(std::size_t size, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes)
    byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  return bytes;
}

}  // namespace kadris::testing
