#pragma once
// How a bitmap byte becomes pixels. PlotEightPixels is the rule as the formats state it,
// pixel by pixel; the pixel words below are the one fast form of it the decoders use: the
// eight pixels of a byte as one 64-bit word, and for the 4-bit bitmaps the pixel values
// of a byte as nibbles. Tests hold the fast form to the rule.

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

}  // namespace detail

// One layer's colours spread over eight pixels: its paper in every byte, and ink xor paper,
// which turns paper into ink where a pixel's mask byte is FF.
struct ColourWords {
  std::uint64_t Paper = 0;
  std::uint64_t InkXorPaper = 0;
};

constexpr ColourWords ColourWordsOf(std::uint8_t ink, std::uint8_t paper) {
  return {detail::Broadcast(paper), detail::Broadcast(ink) ^ detail::Broadcast(paper)};
}

// The eight pixels of bitmap byte b in one layer: ink where its bit is 1, else paper.
constexpr std::uint64_t EightPixels(const ColourWords& layer, std::uint8_t b) {
  return layer.Paper ^ (layer.InkXorPaper & detail::PixelMasks[b]);
}

// Two layers' pixel words added pixel by pixel, each modulo 256: no pixel carries into the
// next.
constexpr std::uint64_t AddPixels(std::uint64_t layer1, std::uint64_t layer2) {
  constexpr std::uint64_t high = 0x8080808080808080ull;
  return ((layer1 & ~high) + (layer2 & ~high)) ^ ((layer1 ^ layer2) & high);
}

inline void StorePixels(std::uint8_t* target, std::uint64_t pixels) {
  std::memcpy(target, &pixels, sizeof pixels);
}

// The colours of a standard attribute byte: ink in bits 0..2, paper in bits 3..5, bright in
// bit 6 (ColorIndexTable's selector); the flash bit 7 takes no part.
struct InkPaper {
  std::uint8_t Ink = 0;
  std::uint8_t Paper = 0;
};
constexpr InkPaper AttributeColorIndex(unsigned a) {
  const unsigned selector = ((a >> 6) & 1) * 8;
  return {ColorIndexTable[(a & 7) + selector], ColorIndexTable[((a >> 3) & 7) + selector]};
}

namespace detail {

constexpr std::array<ColourWords, 256> AttributeWords(unsigned weight) {
  std::array<ColourWords, 256> table{};
  for (unsigned a = 0; a < 256; ++a) {
    const InkPaper c = AttributeColorIndex(a);
    table[a] =
        ColourWordsOf(static_cast<std::uint8_t>(weight * c.Ink), static_cast<std::uint8_t>(weight * c.Paper));
  }
  return table;
}

}  // namespace detail

// The colour words of every attribute byte: layer 1 carries ColorIndex values, layer 2
// fifteen times them, and a single layer SolidEntry values, sixteen times them.
inline constexpr std::array<ColourWords, 256> Layer1Words = detail::AttributeWords(1);
inline constexpr std::array<ColourWords, 256> Layer2Words = detail::AttributeWords(15);
inline constexpr std::array<ColourWords, 256> SolidWords = detail::AttributeWords(16);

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
