// Every decoder against a plain reference written here from the formats' descriptions, pixel
// by pixel and palette entry by palette entry, on random files of every layout and size.
// The reference shares no code with the decoders: its offsets, colours and palettes are
// spelled out again below.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "decoded_picture.h"

namespace kadris {
namespace {

// What a picture shows: the mode, the border, the shown bitmap's pixel values and palette.
struct Expected {
  int mode = 0;
  Rgb border = Black;
  int width = 256;
  std::vector<int> pixels = std::vector<int>(256 * 192, 0);
  std::vector<Rgb> palette;     // the shown bitmap's whole palette
  bool paletteBySteps = false;  // channels compared as dark, lit by one colour or by both
  bool failure = false;
  int& at(int x, int y) { return pixels[y * width + x]; }
};

// The file as a decoder sees it: bytes past its end are 0.
struct File {
  const Bytes& bytes;
  int operator[](std::size_t i) const { return i < bytes.size() ? bytes[i] : 0; }
  std::size_t size() const { return bytes.size(); }
};

int Bit(int byte, int x) { return (byte >> (7 - x % 8)) & 1; }

// The offset of pixel line y, column c in the standard screen's bitmap: thirds of 2048
// bytes, then 256 bytes for each line of a character cell, then 32 for each row.
int ScreenOffset(int y, int c) { return (y / 64) * 2048 + (y % 8) * 256 + ((y / 8) % 8) * 32 + c; }

// ColorIndex: black 0, otherwise 2n - 1 for a normal colour and 2n for a bright one.
int ColorIndex(int n, int bright) { return n == 0 ? 0 : 2 * n - 1 + bright; }
int InkOf(int a) { return ColorIndex(a & 7, (a >> 6) & 1); }
int PaperOf(int a) { return ColorIndex((a >> 3) & 7, (a >> 6) & 1); }
int ColorOf(int a, int bit) { return bit ? InkOf(a) : PaperOf(a); }

// WorkBitmap's palette: entry c1 + 15 * c2 mixes two ColorIndex colours by the measured
// blend of their channel levels (0, 202 normal, 254 bright); 225 black, 226.. dark blue.
std::vector<Rgb> MixedPalette() {
  const int blend[3][3] = {{0, 115, 157}, {115, 202, 230}, {157, 230, 254}};
  const auto rank = [](int c, int channelBit) {
    return c == 0 || !(((c + 1) / 2) & channelBit) ? 0 : 2 - c % 2;
  };
  std::vector<Rgb> palette(256, Rgb{0, 0, 19});
  for (int e = 0; e < 225; ++e) {
    const int c1 = e % 15, c2 = e / 15;
    const auto mix = [&](int bit) { return static_cast<std::uint8_t>(blend[rank(c1, bit)][rank(c2, bit)]); };
    palette[e] = {mix(2), mix(4), mix(1)};
  }
  palette[225] = Black;
  return palette;
}
Rgb BorderOf(int b1, int b2) { return MixedPalette()[ColorIndex(b1 & 7, 0) + 15 * ColorIndex(b2 & 7, 0)]; }

// A mix's channels as steps: 0 dark, 1 lit by one of the two colours (115 or 157), 2 lit by
// both (202, 230 or 254).
std::array<int, 3> Steps(Rgb c) {
  const auto step = [](int level) { return level == 0 ? 0 : level < 200 ? 1 : 2; };
  return {step(c.Red), step(c.Green), step(c.Blue)};
}

Expected OneLayer(const std::function<int(int x, int y)>& entry) {
  Expected e;
  e.palette = MixedPalette();
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 256; ++x) e.at(x, y) = entry(x, y);
  return e;
}

// --- .SCR: the layout is chosen by the size alone ---

std::optional<int> ScrIndex(std::size_t s) {
  if (s >= 65536) return std::nullopt;
  const int index = static_cast<int>(((s & 3) + ((s >> 12) & 3) + ((s >> 9) & 3) - ((s >> 5) & 3)) & 255);
  return index <= 4 ? std::optional<int>(index) : std::nullopt;
}

Expected Scr(const File& f) {
  const std::optional<int> index = ScrIndex(f.size());
  if (!index) return OneLayer([](int, int) { return 0; });
  switch (*index) {
    case 2:  // 6912: bitmap, then one attribute a cell
      return OneLayer([&](int x, int y) {
        return 16 * ColorOf(f[6144 + (y / 8) * 32 + x / 8], Bit(f[ScreenOffset(y, x / 8)], x));
      });
    case 1:  // 6144: white on black
      return OneLayer([&](int x, int y) { return Bit(f[ScreenOffset(y, x / 8)], x) ? 16 * 13 : 0; });
    case 3:  // 12288: the attribute of each bitmap byte 6144 bytes after it
      return OneLayer([&](int x, int y) {
        const int p = ScreenOffset(y, x / 8);
        return 16 * ColorOf(f[6144 + p], Bit(f[p], x));
      });
    case 0: {  // 6976: colour bytes GGGRRRBB from palette p = bits 7..6 of the attribute
      Expected e;
      e.mode = 3;
      for (int i = 0; i < 256; ++i)
        e.palette.push_back({static_cast<std::uint8_t>(((i >> 2) & 7) * 32),
                             static_cast<std::uint8_t>((i >> 5) * 32),
                             static_cast<std::uint8_t>((i & 3) * 64)});
      for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
          const int a = f[6144 + (y / 8) * 32 + x / 8], p = 6912 + 16 * (a >> 6);
          e.at(x, y) = Bit(f[ScreenOffset(y, x / 8)], x) ? f[p + (a & 7)] : f[p + 8 + ((a >> 3) & 7)];
        }
      return e;
    }
    default: {  // 12289: 512 pixels, each 16-pixel column's left byte first, then its right one
      Expected e;
      e.mode = 2;
      e.width = 512;
      e.pixels.assign(512 * 192, 0);
      const int k = (f[12288] >> 3) & 7;
      const auto bright = [](int n) {
        return Rgb{static_cast<std::uint8_t>(n & 2 ? 254 : 0), static_cast<std::uint8_t>(n & 4 ? 254 : 0),
                   static_cast<std::uint8_t>(n & 1 ? 254 : 0)};
      };
      e.palette = {bright(7 - k), bright(k)};
      for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 512; ++x) e.at(x, y) = Bit(f[((x / 8) % 2) * 6144 + ScreenOffset(y, x / 16)], x);
      return e;
    }
  }
}

// --- one-layer formats with attributes of their own ---

Expected Attributes(const File& f) {  // a checkerboard: ink where x + y is odd
  return OneLayer([&](int x, int y) { return 16 * ColorOf(f[(y / 8) * 32 + x / 8], (x + y) % 2); });
}

Expected Multicolor(const File& f, bool linear, int linesPerAttribute) {
  return OneLayer([&, linear, linesPerAttribute](int x, int y) {
    const int bitmap = linear ? y * 32 + x / 8 : ScreenOffset(y, x / 8);
    return 16 * ColorOf(f[6144 + (y / linesPerAttribute) * 32 + x / 8], Bit(f[bitmap], x));
  });
}

// --- two layers: entry c1 + 15 * c2 ---

Expected TwoLayers(const std::function<int(int x, int y, int layer)>& bitmapByte,
                   const std::function<int(int x, int y, int layer)>& attribute) {
  return OneLayer([&](int x, int y) {
    return ColorOf(attribute(x, y, 0), Bit(bitmapByte(x, y, 0), x)) +
           15 * ColorOf(attribute(x, y, 1), Bit(bitmapByte(x, y, 1), x));
  });
}

Expected Gigascreen(const File& f) {
  return TwoLayers([&](int x, int y, int layer) { return f[6912 * layer + ScreenOffset(y, x / 8)]; },
                   [&](int x, int y, int layer) { return f[6912 * layer + 6144 + (y / 8) * 32 + x / 8]; });
}

Expected MulticolorPair(const File& f) {
  return TwoLayers([&](int x, int y, int layer) { return f[12288 * layer + y * 32 + x / 8]; },
                   [&](int x, int y, int layer) { return f[12288 * layer + 6144 + y * 32 + x / 8]; });
}

Expected Multiblock(const File& f) {
  Expected none = OneLayer([](int, int) { return 0; });
  if (f.size() < 5) {
    none.failure = true;
    return none;
  }
  const int half = f[4] >> 1;
  if (half == 3 || half > 4) return none;
  const int height = std::array{0, 2, 4, 0, 8}[half];  // 0: the mixed layout
  // Attributes follow both bitmaps: screen 1's areas, then screen 2's. The mixed layout
  // keeps the centre columns' lines first (3072 bytes a screen), then the sides' cells
  // (384 bytes a screen, the left eight columns of a row before the right eight).
  Expected e =
      TwoLayers([&](int x, int y, int layer) { return f[256 + 6144 * layer + ScreenOffset(y, x / 8)]; },
                [&](int x, int y, int layer) {
                  const int r = y / 8, l = y % 8, c = x / 8;
                  if (height > 0)
                    return f[12544 + layer * (6144 / height) + r * 32 * (8 / height) + (l / height) * 32 + c];
                  if (c >= 8 && c < 24) return f[12544 + layer * 3072 + r * 128 + l * 16 + (c - 8)];
                  return f[12544 + 2 * 3072 + layer * 384 + r * 16 + (c < 8 ? c : c - 16)];
                });
  e.border = BorderOf(f[5], f[6]);
  return e;
}

Expected Mgs(const File& f) {
  const int ownLines[9][3] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1},
                              {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  const int mode = f[4] < 9 ? f[4] : 0;
  Expected e = OneLayer([&](int x, int y) {
    const int colorLine = ownLines[mode][y / 64] ? y : y / 8 * 8;
    int entry = 0;
    for (int layer = 0; layer < 2; ++layer) {
      const int bit = Bit(f[7 + 6144 * layer + y * 32 + x / 8], x);
      entry += (layer ? 15 : 1) * f[12295 + 12288 * layer + colorLine * 64 + (x / 8) * 2 + (bit ? 0 : 1)];
    }
    return entry % 256;
  });
  e.border = BorderOf(f[5], f[6]);
  return e;
}

// --- planes and other bitmaps ---

Expected Tricolor(const File& f) {
  return OneLayer([&](int x, int y) {
    const int p = ScreenOffset(y, x / 8);
    const int red = Bit(f[p], x), green = Bit(f[6144 + p], x), blue = Bit(f[12288 + p], x);
    return 16 * ColorIndex(blue + 2 * red + 4 * green, 1);
  });
}

Expected SixteenColor(const File& f) {
  Expected e;
  e.mode = 1;
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 256; ++x) e.at(x, y) = (f[y * 128 + x / 2] >> (x % 2 ? 0 : 4)) & 15;
  const auto half = [](int n, int low, int high) {
    return 36 * ((n >> low) & 1) + 72 * ((n >> high) & 1) + 18 * ((n >> 3) & 1);
  };
  for (int i = 0; i < 16; ++i) {
    const int a = f[24576 + i], b = f[24596 + i];
    e.palette.push_back({static_cast<std::uint8_t>(half(a, 1, 5) + half(b, 1, 5)),
                         static_cast<std::uint8_t>(half(a, 2, 6) + half(b, 2, 6)),
                         static_cast<std::uint8_t>(half(a, 0, 4) + half(b, 0, 4))});
  }
  return e;
}

// The four colours of a selector pair: ink s and paper 7 - s in each frame, mixed. The
// format's table picks a normal or a bright level for each mix by hand, so the reference
// holds what the rule fixes: which channels are dark, lit by one colour or by both. It
// draws them at the normal levels (0, 115, 202) and Check compares by those three steps.
Expected HiResGigascreen(const File& f) {
  Expected e;
  e.mode = 4;
  e.width = 512;
  e.pixels.assign(512 * 192, 0);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 512; ++x) {
      const int p = ((x / 8) % 2) * 6144 + ScreenOffset(y, x / 16);  // left or right bitmap
      e.at(x, y) = Bit(f[p], x) + 2 * Bit(f[12289 + p], x);
    }
  const int s1 = (f[12288] >> 3) & 7, s2 = (f[24577] >> 3) & 7;
  e.palette.assign(16, Black);
  e.palette[0] = BorderOf(7 - s1, 7 - s2);  // paper over paper
  e.palette[1] = BorderOf(s1, 7 - s2);      // ink over paper
  e.palette[2] = BorderOf(7 - s1, s2);      // paper over ink
  e.palette[3] = BorderOf(s1, s2);          // ink over ink
  e.paletteBySteps = true;
  return e;
}

Expected Nothing(const File&) {
  return OneLayer([](int, int) { return 0; });
}

struct Format {
  const char* extension;
  Expected (*reference)(const File&);
  std::vector<std::size_t> sizes;  // besides 0, 1 and a few random ones
  int layoutCode = -1;             // header byte 4 of the multi-block files, set when 0 or more
};

const std::vector<Format>& Formats() {
  static const std::vector<Format> formats = {
      {".scr", Scr, {6912, 6144, 6976, 12288, 12289, 8192, 6000, 13824, 65536 + 6912}},
      {".atr", Attributes, {768, 700, 900}},
      {".mlt", [](const File& f) { return Multicolor(f, false, 1); }, {12288, 9000, 13000}},
      {".ifl", [](const File& f) { return Multicolor(f, false, 2); }, {9216, 9215, 12288}},
      {".mc", [](const File& f) { return Multicolor(f, true, 1); }, {12288, 9000, 13000}},
      {".mcx", MulticolorPair, {24576, 20000, 25000}},
      {".img", Gigascreen, {13824, 13825, 10000}},
      {".gsc", Gigascreen, {13824, 7000}},
      {".mg1", Multiblock, {19456, 19455, 4, 5, 300, 20000}, 0},
      {".mg2", Multiblock, {18688, 18687, 12000, 20000}, 3},
      {".mg4", Multiblock, {15616, 15615, 9000}, 4},
      {".mg8", Multiblock, {14080, 14079, 10000}, 9},
      {".mgs", Mgs, {36871, 36872, 30000, 40000}},
      {".3", Tricolor, {18432, 12000, 20000}},
      {".rgb", Tricolor, {18432}},
      {".ss4", SixteenColor, {24617, 24600, 30000}},
      {".scs4", SixteenColor, {24617}},
      {".hrg", HiResGigascreen, {24578, 24577, 20000, 30000}},
      {".hgr", Nothing, {1628, 30000}},
  };
  return formats;
}

const Format& FormatOf(const std::string& extension) {
  for (const Format& format : Formats())
    if (format.extension == extension) return format;
  throw std::invalid_argument(extension);
}

class DecoderReference : public DecodedPicture {
 protected:
  // Opens `bytes` and compares the picture with the reference; the first few differences
  // are reported.
  void Check(const Format& format, const Bytes& bytes, const std::string& what) {
    Open(bytes, std::string("pic") + format.extension);
    const Expected e = format.reference(File{bytes});
    ASSERT_EQ(!outcome.Failure.Ok(), e.failure) << what;
    ASSERT_EQ(screen.DisplayMode, e.mode) << what;
    EXPECT_EQ(screen.Border, e.border) << what;
    const IndexedBitmap& shown = ShownBitmap(screen);
    ASSERT_EQ(shown.Width(), e.width) << what;
    int reported = 0;
    for (int y = 0; y < 192 && reported < 3; ++y)
      for (int x = 0; x < e.width && reported < 3; ++x)
        if (shown.IndexAt(x, y) != e.pixels[y * e.width + x]) {
          ADD_FAILURE() << what << ": pixel " << x << ", " << y << " is " << int(shown.IndexAt(x, y))
                        << ", the format says " << e.pixels[y * e.width + x];
          ++reported;
        }
    ASSERT_EQ(shown.Palette().size(), e.palette.size()) << what;
    for (std::size_t i = 0; i < e.palette.size() && reported < 6; ++i)
      if (e.paletteBySteps ? Steps(shown.Palette()[i]) != Steps(e.palette[i])
                           : shown.Palette()[i] != e.palette[i]) {
        ADD_FAILURE() << what << ": palette entry " << i << " differs";
        ++reported;
      }
  }
};

TEST_F(DecoderReference, EveryFormatOnRandomFilesOfEverySize) {
  std::mt19937 random(2024);
  for (const Format& format : Formats()) {
    std::vector<std::size_t> sizes = format.sizes;
    sizes.insert(sizes.end(), {0, 1, random() % 40000, random() % 40000});
    for (const std::size_t size : sizes)
      for (int round = 0; round < 2; ++round) {
        Bytes bytes(size);
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
        if (format.layoutCode >= 0 && size > 4) bytes[4] = static_cast<std::uint8_t>(format.layoutCode);
        Check(format, bytes, std::string(format.extension) + " of " + std::to_string(size) + " bytes");
      }
  }
}

// Header bytes that choose a layout or a colour rule: every value of each.
TEST_F(DecoderReference, EveryHeaderByteOfTheMultiblockAndMgsFiles) {
  std::mt19937 random(77);
  for (const std::string extension : {".mg1", ".mgs"}) {
    const Format& format = FormatOf(extension);
    for (int code = 0; code < 256; ++code) {
      Bytes bytes(extension == ".mgs" ? 36872 : 19456);
      for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
      bytes[4] = static_cast<std::uint8_t>(code);
      Check(format, bytes, extension + " with header byte " + std::to_string(code));
    }
  }
}

// The colour selectors of the 512-pixel formats: every pair.
TEST_F(DecoderReference, EveryColorSelector) {
  std::mt19937 random(5);
  for (int k = 0; k < 64; ++k) {
    Bytes hrg(24578), scr(12289);
    for (std::uint8_t& b : hrg) b = static_cast<std::uint8_t>(random());
    for (std::uint8_t& b : scr) b = static_cast<std::uint8_t>(random());
    hrg[12288] = static_cast<std::uint8_t>((k % 8) << 3 | (random() & 0xC7));
    hrg[24577] = static_cast<std::uint8_t>((k / 8) << 3 | (random() & 0xC7));
    scr[12288] = static_cast<std::uint8_t>((k % 8) << 3 | (random() & 0xC7));
    Check(FormatOf(".hrg"), hrg, "selectors " + std::to_string(k));
    Check(FormatOf(".scr"), scr, "colour pair " + std::to_string(k % 8));
  }
}

}  // namespace
}  // namespace kadris
