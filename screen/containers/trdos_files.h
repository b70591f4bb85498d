#pragma once
// The file header TR-DOS keeps in a disk's catalogue, and in .SCL and Hobeta files: an
// 8-byte name, the type letter, the start (or a BASIC parameter) and the length in bytes.

#include <cstdint>
#include <span>

#include "byte_fields.h"
#include "found_screen.h"

namespace kadris::containers {

inline constexpr std::size_t TrdosNameSize = 8;
inline constexpr std::size_t TrdosTypeAt = 8;
inline constexpr std::size_t TrdosLengthAt = 11;
inline constexpr std::size_t TrdosSectorSize = 256;
// A name starting with this byte marks a deleted file.
inline constexpr std::uint8_t TrdosDeleted = 1;

// Whether a file header (at least 13 bytes) names a screen: a code file ('C') of exactly
// ScreenBytes bytes that is not deleted.
constexpr bool IsScreenFile(std::span<const std::uint8_t> header) {
  return header[0] != TrdosDeleted && header[TrdosTypeAt] == 'C' &&
         LittleEndian(header, TrdosLengthAt, 2) == ScreenBytes;
}

}  // namespace kadris::containers
