#include "hires_gigascreen.h"

#include <bit>
#include <cstring>

namespace kadris {
namespace {

constexpr int Frame1Left = 0;
constexpr int Frame1Right = BitmapAreaSize;
constexpr int Frame1Control = 2 * BitmapAreaSize;
constexpr int Frame2Left = HiResFrameSize;
constexpr int Frame2Right = HiResFrameSize + BitmapAreaSize;
constexpr int Frame2Control = HiResFrameSize + 2 * BitmapAreaSize;

// For each bitmap byte, four output bytes of two 4-bit pixels each, pixel k of the byte
// (bit 7 - k) in the high half of byte k / 2 when k is even: that frame's bit of each
// pixel value. Frame 2's word, doubled, adds its bit without a carry between pixels.
constexpr std::array<std::uint32_t, 256> FrameBits = [] {
  std::array<std::uint32_t, 256> words{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned k = 0; k < 8; ++k)
      if (b & (0x80u >> k)) words[b] |= std::uint32_t{1} << (8 * (k / 2) + (k % 2 ? 0 : 4));
  return words;
}();

// The 16 pixel values of one column: the left bitmaps' pixels in the first four bytes,
// the right bitmaps' in the last four.
std::uint64_t PixelValues(std::uint8_t left1, std::uint8_t right1, std::uint8_t left2, std::uint8_t right2) {
  const auto frame = [](std::uint8_t left, std::uint8_t right) {
    return FrameBits[left] | std::uint64_t{FrameBits[right]} << 32;
  };
  return frame(left1, right1) + (frame(left2, right2) << 1);
}

unsigned ColorSelector(std::uint8_t control) { return (control >> 3) & 7; }

}  // namespace

void DrawHiResGigascreen(Screen& screen, std::span<const std::uint8_t> buffer) {
  static_assert(std::endian::native == std::endian::little, "a column's eight bytes stored as one word");
  screen.DisplayMode = ShowHiResColorBitmap;
  IndexedBitmap& bitmap = screen.HiResColorBitmap;
  const unsigned s = ColorSelector(buffer[Frame1Control]) + 8 * ColorSelector(buffer[Frame2Control]);
  for (int mix = 0; mix < 4; ++mix)
    bitmap.SetPaletteEntry(HiResMixColumnEntry[mix], HiResMixColor(HiResMixTable[s][mix]));
  SetBorderColor(screen, Black);
  for (int row = 0; row < 24; ++row)
    for (int line = 0; line < 8; ++line) {
      const std::uint8_t* left1 = buffer.data() + Frame1Left + RowBaseOf(row) + LineOffsetOf(line);
      const std::uint8_t* right1 = left1 + (Frame1Right - Frame1Left);
      const std::uint8_t* left2 = left1 + (Frame2Left - Frame1Left);
      const std::uint8_t* right2 = left1 + (Frame2Right - Frame1Left);
      std::uint8_t* target = bitmap.ScanLine(row * 8 + line);
      for (int column = 0; column < 32; ++column) {
        const std::uint64_t pixels = PixelValues(left1[column], right1[column], left2[column], right2[column]);
        std::memcpy(target + 8 * column, &pixels, sizeof pixels);
      }
    }
}

ReadFailure DecodeHiResGigascreenFile(Screen& screen, const std::string& fileName) {
  screen.DisplayMode = ShowHiResColorBitmap;
  std::array<std::uint8_t, HiResGigascreenFileSize> buffer;
  if (ReadFailure failure = ReadImageFile(fileName, buffer, screen.Scratch.FileSize)) return failure;
  DrawHiResGigascreen(screen, buffer);
  return std::nullopt;
}

ReadFailure ReadOtherHrFile(Screen& screen, const std::string& fileName) {
  std::array<std::uint8_t, OtherHrFileCapacity> buffer;
  return ReadImageFile(fileName, buffer, screen.Scratch.FileSize);
}

}  // namespace kadris
