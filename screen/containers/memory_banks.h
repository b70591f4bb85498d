#pragma once
// Facts of the Spectrum's memory the snapshot readers share.

#include <cstddef>
#include <cstdint>

namespace kadris::containers {

inline constexpr std::size_t PageSize = 16384;
// The screen's own bank, and the shadow screen bank 7 that bit 3 of port 0x7FFD shows.
inline constexpr int ScreenBank = 5;
inline constexpr int ShadowScreenBank = 7;
inline constexpr std::uint8_t ShadowScreenBit = 0x08;

// The bank a 128K machine shows the screen from, by the last byte written to port 0x7FFD.
constexpr int ShownScreenBank(std::uint8_t port7ffd) {
  return (port7ffd & ShadowScreenBit) ? ShadowScreenBank : ScreenBank;
}

}  // namespace kadris::containers
