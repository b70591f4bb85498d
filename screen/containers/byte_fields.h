#pragma once
// Little-endian fields of a container, read only where the caller has checked they lie.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kadris::containers {

// Whether `length` bytes from `offset` lie within `bytes`, without overflow.
constexpr bool Holds(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length) {
  return offset <= bytes.size() && length <= bytes.size() - offset;
}

// An unsigned little-endian number of `width` bytes (1..4) at `at`; the caller has checked
// Holds(bytes, at, width).
constexpr std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace kadris::containers
