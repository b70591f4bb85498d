#pragma once
// High-resolution gigascreen files (.HRG): two frames of a 512x192 two-colour picture,
// shown as their mix in four colours chosen by the frames' colour selectors.

#include <array>
#include <cstdint>
#include <span>

#include "decoder.h"

namespace kadris {

// Each frame: left bitmap (the first 8 pixels of every 16-pixel column), right bitmap,
// then a control byte whose bits 3..5 select the frame's ink s and paper 7 - s.
inline constexpr int HiResFrameSize = 2 * BitmapAreaSize + 1;
inline constexpr int HiResGigascreenFileSize = 2 * HiResFrameSize;
// The files of the other high-resolution extensions are read this far and not drawn.
inline constexpr int OtherHrFileCapacity = 1628;

// The MixedPalette entries of the four pixel values for each selector pair
// s = s1 + 8 * s2, in the order: ink over ink, ink over paper, paper over ink, paper over
// paper (frame 1 first). The entries are stored with red and blue exchanged (see
// HiResMixColor), and the rows follow no single mixing rule (some mixes take a normal
// colour's level where others take a bright one's), so the table is data, not built. What
// every entry keeps is the hue: a channel is lit where either colour has it. Magenta over
// cyan is 73 in all four of its places; rows 43 and 44 once held 72 there, a colour
// without red.
inline constexpr std::array<std::array<std::uint8_t, 4>, 64> HiResMixTable = {{
    {0, 195, 195, 224},  {60, 73, 135, 164},  {15, 43, 165, 194},  {75, 103, 105, 133}, {105, 133, 75, 103},
    {165, 194, 15, 43},  {135, 164, 60, 73},  {195, 224, 0, 195},  {60, 135, 73, 164},  {63, 13, 13, 160},
    {46, 39, 71, 133},   {78, 43, 165, 130},  {165, 130, 78, 43},  {71, 133, 46, 39},   {13, 160, 63, 13},
    {73, 164, 60, 135},  {15, 52, 43, 193},   {62, 72, 40, 162},   {32, 195, 195, 192}, {36, 73, 135, 131},
    {135, 131, 36, 73},  {195, 192, 32, 195}, {40, 162, 62, 72},   {43, 193, 15, 52},   {46, 105, 103, 133},
    {78, 165, 43, 130},  {36, 135, 58, 131},  {96, 195, 195, 128}, {195, 128, 96, 195}, {58, 131, 36, 135},
    {43, 130, 78, 165},  {103, 133, 46, 105}, {120, 34, 134, 104}, {165, 50, 130, 43},  {135, 92, 131, 73},
    {195, 96, 128, 195}, {128, 195, 195, 96}, {131, 73, 135, 92},  {130, 43, 165, 50},  {134, 104, 120, 34},
    {52, 15, 194, 43},   {72, 62, 162, 40},   {195, 32, 192, 195}, {73, 92, 131, 135},  {131, 135, 73, 92},
    {192, 195, 195, 32}, {162, 40, 72, 62},   {194, 43, 52, 15},   {135, 60, 164, 73},  {195, 64, 160, 195},
    {39, 46, 133, 71},   {43, 78, 130, 165},  {130, 165, 43, 78},  {133, 71, 39, 46},   {160, 195, 195, 64},
    {164, 73, 135, 60},  {195, 0, 224, 195},  {73, 60, 164, 135},  {44, 30, 194, 12},   {104, 33, 134, 7},
    {134, 7, 104, 33},   {194, 12, 44, 30},   {164, 135, 73, 60},  {224, 195, 195, 0},
}};

// HiResColorBitmap entry filled by each column of a HiResMixTable row. An entry is the
// pixel value f1 + 2 * f2, f1 and f2 the pixel's bits (1 ink) in frames 1 and 2.
inline constexpr std::array<int, 4> HiResMixColumnEntry = {3, 1, 2, 0};

// The colour shown for a MixedPalette entry of HiResMixTable: its red and blue exchanged.
constexpr Rgb HiResMixColor(std::uint8_t mixedEntry) {
  const Rgb c = MixedColorTable[mixedEntry];
  return {c.Blue, c.Green, c.Red};
}

// Draws `bytes` (HiResGigascreenFileSize of them) into HiResColorBitmap, sets its entries
// 0..3 and the black border, and shows it (DisplayMode 4).
Status DecodeHiResGigascreenFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

// Draws nothing: the picture stays as the loader cleared it. The file is still read, so a
// file that cannot be read is reported.
Status ReadOtherHrFile(Screen& screen, std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace kadris
