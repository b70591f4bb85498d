#pragma once
// Sixteen bytes at once, one lane per 8-pixel group: for the decoders whose every group
// has its own colours or planes, so that no table can stand in for the per-byte work.
// Plain compiler vector extensions (GCC and Clang), no instruction set of its own.

#include <cstdint>
#include <cstring>

namespace kadris::lanes {

using Lanes = std::uint8_t __attribute__((vector_size(16)));

inline Lanes Load(const std::uint8_t* bytes) {
  Lanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

inline Lanes Broadcast(std::uint8_t value) { return Lanes{} + value; }

// All ones in the lanes whose byte has the bit of `mask` set, zero elsewhere.
inline Lanes Where(Lanes bytes, std::uint8_t mask) {
  const Lanes bit = Broadcast(mask);
  return reinterpret_cast<Lanes>((bytes & bit) == bit);
}

namespace detail {

inline Lanes Low8(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
inline Lanes High8(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
}
inline Lanes Low16(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 0, 1, 16, 17, 2, 3, 18, 19, 4, 5, 20, 21, 6, 7, 22, 23);
}
inline Lanes High16(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 8, 9, 24, 25, 10, 11, 26, 27, 12, 13, 28, 29, 14, 15, 30, 31);
}
inline Lanes Low32(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 0, 1, 2, 3, 16, 17, 18, 19, 4, 5, 6, 7, 20, 21, 22, 23);
}
inline Lanes High32(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, 8, 9, 10, 11, 24, 25, 26, 27, 12, 13, 14, 15, 28, 29, 30, 31);
}

}  // namespace detail

// part[k] holds byte k of each of sixteen groups; stores the groups' eight bytes side by
// side, 128 bytes from `target`. Interleaving by 1-, 2- and 4-byte units transposes them.
inline void StoreGroups(std::uint8_t* target, const Lanes (&part)[8]) {
  using namespace detail;
  const Lanes p01[2] = {Low8(part[0], part[1]), High8(part[0], part[1])};
  const Lanes p23[2] = {Low8(part[2], part[3]), High8(part[2], part[3])};
  const Lanes p45[2] = {Low8(part[4], part[5]), High8(part[4], part[5])};
  const Lanes p67[2] = {Low8(part[6], part[7]), High8(part[6], part[7])};
  for (int half = 0; half < 2; ++half) {  // groups 0..7, then 8..15
    const Lanes p0123[2] = {Low16(p01[half], p23[half]), High16(p01[half], p23[half])};
    const Lanes p4567[2] = {Low16(p45[half], p67[half]), High16(p45[half], p67[half])};
    for (int quarter = 0; quarter < 2; ++quarter) {  // four groups each
      const Lanes groups[2] = {Low32(p0123[quarter], p4567[quarter]), High32(p0123[quarter], p4567[quarter])};
      std::memcpy(target + 64 * half + 32 * quarter, groups, sizeof groups);
    }
  }
}

}  // namespace kadris::lanes
