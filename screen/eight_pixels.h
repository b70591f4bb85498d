#pragma once
// How a bitmap byte becomes pixels, and the only place that does it fast. PlotEightPixels
// is the rule as the formats state it, pixel by pixel. The decoders use its fast form: the
// eight pixels of a byte as one 64-bit word chosen with masks (ink where the bit is set,
// paper elsewhere); sixteen such groups side by side in vector lanes where every group
// carries colours of its own; and for the 4-bit bitmaps the pixel values of a byte as
// nibbles. Tests hold each of them to the rule.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "palette.h"

namespace kadris {

// The inputs of one plot: a layer-1 and a layer-2 bitmap byte, and each layer's ink (where
// the byte's bit is 1) and paper (where it is 0). Layer 1 carries ColorIndex values, layer
// 2 fifteen times them; a single layer carries SolidEntry values in layer 1 and zeros in
// layer 2.
struct EightPixelInputs {
  std::uint8_t PixelByte1 = 0;
  std::uint8_t PixelByte2 = 0;
  std::uint8_t Ink1 = 0;
  std::uint8_t Ink2 = 0;
  std::uint8_t Paper1 = 0;
  std::uint8_t Paper2 = 0;
};

// Writes eight pixels at `target`: pixel k (bit 7 - k of each byte) is (Ink1 or Paper1) +
// (Ink2 or Paper2), modulo 256, which is the MixedPalette entry of the two colours.
inline void PlotEightPixels(std::uint8_t* target, const EightPixelInputs& in) {
  for (int k = 0; k < 8; ++k) {
    const int b1 = (in.PixelByte1 >> (7 - k)) & 1;
    const int b2 = (in.PixelByte2 >> (7 - k)) & 1;
    target[k] =
        static_cast<std::uint8_t>(b1 * in.Ink1 + (1 - b1) * in.Paper1 + b2 * in.Ink2 + (1 - b2) * in.Paper2);
  }
}

static_assert(std::endian::native == std::endian::little, "a pixel word's byte k is the pixel at address k");

namespace detail {

// For each bitmap byte, a word whose byte k is FF where bit 7 - k is set.
inline constexpr std::array<std::uint64_t, 256> PixelMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned k = 0; k < 8; ++k)
      if (b & (0x80u >> k)) masks[b] |= std::uint64_t{0xFF} << (8 * k);
  return masks;
}();

constexpr std::uint64_t Broadcast(std::uint8_t value) { return value * 0x0101010101010101ull; }

// Every value in all eight bytes: a load costs less than the multiply where colours change
// from byte to byte.
inline constexpr std::array<std::uint64_t, 256> Filled = [] {
  std::array<std::uint64_t, 256> words{};
  for (unsigned v = 0; v < 256; ++v) words[v] = Broadcast(static_cast<std::uint8_t>(v));
  return words;
}();

}  // namespace detail

// One layer's colours spread over eight pixels: its paper in every byte, and ink xor paper,
// which turns paper into ink where a pixel's mask byte is FF.
struct ColorWords {
  std::uint64_t Paper = 0;
  std::uint64_t InkXorPaper = 0;
};

constexpr ColorWords ColorWordsOf(std::uint8_t ink, std::uint8_t paper) {
  return {detail::Filled[paper], detail::Filled[ink] ^ detail::Filled[paper]};
}

// The eight pixels of bitmap byte b in one layer: ink where its bit is 1, else paper.
constexpr std::uint64_t EightPixels(const ColorWords& layer, std::uint8_t b) {
  return layer.Paper ^ (layer.InkXorPaper & detail::PixelMasks[b]);
}

// Two layers' pixel words added pixel by pixel. Attribute colours never carry from one
// pixel into the next: the largest sum is 14 + 15 * 14.
constexpr std::uint64_t AddLayers(std::uint64_t layer1, std::uint64_t layer2) { return layer1 + layer2; }
static_assert(14 + 15 * 14 < 256);

inline void StorePixels(std::uint8_t* target, std::uint64_t pixels) {
  std::memcpy(target, &pixels, sizeof pixels);
}

// The colours of a standard attribute byte: ink in bits 0..2, paper in bits 3..5, bright in
// bit 6 (ColorIndexTable's selector); the flash bit 7 takes no part.
struct InkPaper {
  std::uint8_t Ink = 0;
  std::uint8_t Paper = 0;
};

namespace detail {

constexpr InkPaper AttributeColorIndex(unsigned a) {
  const unsigned selector = ((a >> 6) & 1) * 8;
  return {ColorIndexTable[(a & 7) + selector], ColorIndexTable[((a >> 3) & 7) + selector]};
}

constexpr std::array<ColorWords, 256> AttributeWords(unsigned weight) {
  std::array<ColorWords, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    const InkPaper c = AttributeColorIndex(a);
    table[a] =
        ColorWordsOf(static_cast<std::uint8_t>(weight * c.Ink), static_cast<std::uint8_t>(weight * c.Paper));
  }
  return table;
}

}  // namespace detail

// The colour words of every attribute byte: layer 1 carries ColorIndex values, layer 2
// fifteen times them, and a single layer SolidEntry values, sixteen times them.
inline constexpr std::array<ColorWords, 256> Layer1Words = detail::AttributeWords(1);
inline constexpr std::array<ColorWords, 256> Layer2Words = detail::AttributeWords(15);
inline constexpr std::array<ColorWords, 256> SolidWords = detail::AttributeWords(16);

// The same words for sixteen groups at once, lane j holding group j: for the formats whose
// every group carries colours of its own, so that no table can hold them spread and the
// colours must be chosen group by group. Plain compiler vector extensions (GCC and Clang).
using GroupLanes = std::uint8_t __attribute__((vector_size(16)));

inline GroupLanes LoadLanes(const std::uint8_t* bytes) {
  GroupLanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// The even bytes (0, 2, .. 30) and the odd ones of 32 bytes: the first and second of
// sixteen pairs.
inline void SplitPairs(const std::uint8_t* pairs, GroupLanes& first, GroupLanes& second) {
  const GroupLanes low = LoadLanes(pairs), high = LoadLanes(pairs + 16);
  first = __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  second = __builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
}

struct SixteenGroups {
  GroupLanes PixelBytes1, PixelBytes2, Inks1, Inks2, Papers1, Papers2;
};

namespace detail {

// All ones in the lanes whose byte has `bit` set.
inline GroupLanes Where(GroupLanes bytes, std::uint8_t bit) {
  const GroupLanes mask = GroupLanes{} + bit;
  return reinterpret_cast<GroupLanes>((bytes & mask) == mask);
}

inline GroupLanes Interleave(GroupLanes a, GroupLanes b, bool high, int unit) {
  switch (unit + (high ? 8 : 0)) {
    case 1:
      return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    case 9:
      return __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    case 2:
      return __builtin_shufflevector(a, b, 0, 1, 16, 17, 2, 3, 18, 19, 4, 5, 20, 21, 6, 7, 22, 23);
    case 10:
      return __builtin_shufflevector(a, b, 8, 9, 24, 25, 10, 11, 26, 27, 12, 13, 28, 29, 14, 15, 30, 31);
    case 4:
      return __builtin_shufflevector(a, b, 0, 1, 2, 3, 16, 17, 18, 19, 4, 5, 6, 7, 20, 21, 22, 23);
    default:
      return __builtin_shufflevector(a, b, 8, 9, 10, 11, 24, 25, 26, 27, 12, 13, 14, 15, 28, 29, 30, 31);
  }
}

}  // namespace detail

// PlotEightPixels for sixteen groups side by side, 128 bytes from `target`. Pixel k of
// every group is chosen in one step; interleaving by 1-, 2- and 4-byte units then turns
// "pixel k of each group" into "each group's eight pixels".
inline void PlotSixteenGroups(std::uint8_t* target, const SixteenGroups& in) {
  using detail::Interleave;
  const GroupLanes change1 = in.Inks1 ^ in.Papers1, change2 = in.Inks2 ^ in.Papers2;
  GroupLanes part[8];
  for (int k = 0; k < 8; ++k) {
    const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> k);
    part[k] = (in.Papers1 ^ (change1 & detail::Where(in.PixelBytes1, bit))) +
              (in.Papers2 ^ (change2 & detail::Where(in.PixelBytes2, bit)));
  }
  for (int half = 0; half < 2; ++half) {  // groups 0..7, then 8..15
    const GroupLanes p01 = Interleave(part[0], part[1], half, 1), p23 = Interleave(part[2], part[3], half, 1);
    const GroupLanes p45 = Interleave(part[4], part[5], half, 1), p67 = Interleave(part[6], part[7], half, 1);
    for (int quarter = 0; quarter < 2; ++quarter) {  // four groups each
      const GroupLanes p0123 = Interleave(p01, p23, quarter, 2), p4567 = Interleave(p45, p67, quarter, 2);
      const GroupLanes groups[2] = {Interleave(p0123, p4567, false, 4), Interleave(p0123, p4567, true, 4)};
      std::memcpy(target + 64 * half + 32 * quarter, groups, sizeof groups);
    }
  }
}

// For the 4-bit bitmaps, two pixels a byte, the left in the high half: the bits of byte b
// as four bytes of two pixel values 0 or 1, pixel k from bit 7 - k, byte j at address j.
// A pixel's value from several planes is the sum of each plane's nibbles times its weight.
inline constexpr std::array<std::uint32_t, 256> PixelNibbles = [] {
  std::array<std::uint32_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned j = 0; j < 4; ++j) {
      const unsigned left = (b >> (7 - 2 * j)) & 1, right = (b >> (6 - 2 * j)) & 1;
      table[b] |= (left << 4 | right) << (8 * j);
    }
  return table;
}();

inline void StoreNibbles(std::uint8_t* target, std::uint32_t nibbles) {
  std::memcpy(target, &nibbles, sizeof nibbles);
}

}  // namespace kadris
