/*
 * Builds ZX Spectrum tape, snapshot and TR-DOS disk files as byte vectors in memory, with no file
 * I/O of its own. Small helpers (Join, Le, Padded, Text, Copy) let each builder list its fields in
 * file order, little-endian. Tape builders stack: RomBlock makes a flagged, checksummed block that
 * TapFile, TzxStandard, TzxTurbo, TzxPureData or PzxData then wrap. Snapshot builders lay screens
 * over Filler patterns through Memory48 or Page before adding registers, and the TR-DOS builders
 * share TrdosHeader and the rounding to 256-byte sectors. No state is kept between calls.
 */
#include "container_builders.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "screen_bytes.h"

namespace kadris::build {
namespace {

// One 16K bank or page; Memory48 spans three of them, 49152 bytes.
constexpr std::size_t PageBytes = 16384;

Bytes Copy(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// Starts from `width` spaces and copies at most `width` characters over them: "AB" in 4 gives "AB
// ", a longer name is cut.
Bytes Padded(const std::string& text, std::size_t width) {
  Bytes bytes(width, ' ');
  std::copy_n(text.begin(), std::min(text.size(), width), bytes.begin());
  return bytes;
}

// Takes exactly `size` bytes, so a literal's terminating NUL stays out of signatures and tags.
Bytes Text(const char* text, std::size_t size) { return Bytes(text, text + size); }

// What lies in memory around the screens: a pattern no run-length coder shortens much.
Bytes Filler(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<std::uint8_t>((i * 7 + seed * 13 + i / 256) & 0xFF);
  return bytes;
}

}  // namespace

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// Lowest byte first, and whatever does not fit in `width` is dropped: Le(0x12345, 2) gives 45 23,
// Le(5, 3) gives 05 00 00.
Bytes Le(std::uint32_t value, int width) {
  Bytes bytes(static_cast<std::size_t>(width));
  for (std::uint8_t& b : bytes) {
    b = static_cast<std::uint8_t>(value & 0xFF);
    value >>= 8;
  }
  return bytes;
}

Bytes ExampleScreen(int variant) {
  Bytes screen(StandardScreenSize);
  // For variant 0, row 0 column 0 gives 0 < 8, so 0xF0, and column 1 gives 8, so 0x0F; a variant
  // shifts the stripes by three rows per step and the 0xF0 right by variant % 4 bits.
  FillBitmapArea(screen.data(), [variant](int y, int column) {
    return static_cast<std::uint8_t>(((y + column * 8 + variant * 3) % 16) < 8 ? 0xF0 >> (variant % 4)
                                                                               : 0x0F);
  });
  // One attribute per 8-row cell: the first argument changes every four columns, the second every
  // three character rows (y / 24), the third at y = 96; the variant offsets all three.
  for (int y = 0; y < ScreenHeight; y += 8)
    for (int column = 0; column < 32; ++column)
      screen[BitmapAreaSize + AttributeOffsetOf(y, column)] =
          Attribute((column / 4 + variant) % 8, (y / 24 + 2 * variant) % 8, (y / 96 + variant) % 2);
  return screen;
}

// ---- tapes ----

Bytes RomBlock(std::uint8_t flag, std::span<const std::uint8_t> data) {
  Bytes block(data.size() + 1);
  block[0] = flag;
  std::copy(data.begin(), data.end(), block.begin() + 1);
  // The last byte XORs the flag with every data byte: flag 0xFF with data 01 02 gives 0xFC, so the
  // block is two bytes longer than the data.
  std::uint8_t checksum = 0;
  for (const std::uint8_t b : block) checksum ^= b;
  block.push_back(checksum);
  return block;
}

Bytes RomHeader(std::uint8_t type, const std::string& name, std::uint16_t length, std::uint16_t start) {
  // The header's data is 17 bytes: the type, the name padded or cut to 10, then three 2-byte
  // fields, making a 19-byte block.
  return RomBlock(0, Join({{type}, Padded(name, 10), Le(length, 2), Le(start, 2), Le(32768, 2)}));
}

std::vector<Bytes> SavedScreen(std::span<const std::uint8_t> screen, const std::string& name) {
  return {RomHeader(3, name, static_cast<std::uint16_t>(screen.size()), 16384), RomBlock(0xFF, screen)};
}

Bytes TapFile(const std::vector<Bytes>& blocks) {
  Bytes file;
  for (const Bytes& block : blocks) {
    // Each block is preceded by its size in two bytes: a 19-byte header block is preceded by 13
    // 00.
    const Bytes length = Le(static_cast<std::uint32_t>(block.size()), 2);
    file.insert(file.end(), length.begin(), length.end());
    file.insert(file.end(), block.begin(), block.end());
  }
  return file;
}

Bytes TzxFile(const std::vector<Bytes>& blocks) {
  // An 8-byte signature and the version as the bytes 1 and 20; the blocks follow as given, each
  // already carrying its ID.
  Bytes file = Join({Text("ZXTape!\x1A", 8), {1, 20}});
  for (const Bytes& block : blocks) file.insert(file.end(), block.begin(), block.end());
  return file;
}

Bytes TzxStandard(std::span<const std::uint8_t> romBlock, std::uint16_t pause) {
  return Join({{0x10}, Le(pause, 2), Le(static_cast<std::uint32_t>(romBlock.size()), 2), Copy(romBlock)});
}

Bytes TzxTurbo(std::span<const std::uint8_t> romBlock) {
  return Join({{0x11},
               Le(2168, 2),
               Le(667, 2),
               Le(735, 2),
               Le(855, 2),
               Le(1710, 2),
               Le(3223, 2),
               {8},
               Le(1000, 2),
               Le(static_cast<std::uint32_t>(romBlock.size()), 3),
               Copy(romBlock)});
}

Bytes TzxPureData(std::span<const std::uint8_t> romBlock) {
  return Join({{0x14},
               Le(855, 2),
               Le(1710, 2),
               {8},
               Le(1000, 2),
               Le(static_cast<std::uint32_t>(romBlock.size()), 3),
               Copy(romBlock)});
}

Bytes TzxDirectRecording(std::span<const std::uint8_t> payload) {
  return Join(
      {{0x15}, Le(79, 2), Le(0, 2), {8}, Le(static_cast<std::uint32_t>(payload.size()), 3), Copy(payload)});
}

Bytes TzxCsw(std::span<const std::uint8_t> payload) {
  // Pause, sample rate, RLE compression, pulse count, then the pulses.
  const Bytes head = Join({Le(0, 2), Le(44100, 3), {1}, Le(static_cast<std::uint32_t>(payload.size()), 4)});
  // The 4-byte length counts the 10-byte head and the payload but not the ID or itself: a 100-byte
  // payload gives 110.
  return Join({{0x18}, Le(static_cast<std::uint32_t>(head.size() + payload.size()), 4), head, Copy(payload)});
}

Bytes TzxGeneralized(std::span<const std::uint8_t> payload) {
  // No pilot; data of one bit a symbol, two symbols of two pulses each.
  const Bytes head = Join({Le(0, 2),
                           Le(0, 4),
                           {0},
                           {0},
                           Le(static_cast<std::uint32_t>(payload.size() * 8), 4),
                           {2},
                           {2},
                           {0},
                           Le(855, 2),
                           Le(855, 2),
                           {0},
                           Le(1710, 2),
                           Le(1710, 2)});
  // The head is 24 bytes, its symbol count is payload bytes times eight (one bit a symbol), so a
  // 3-byte payload gives 24 symbols and a length of 27.
  return Join({{0x19}, Le(static_cast<std::uint32_t>(head.size() + payload.size()), 4), head, Copy(payload)});
}

Bytes TzxText(const std::string& text) {
  return Join({{0x30, static_cast<std::uint8_t>(text.size())}, Bytes(text.begin(), text.end())});
}

// A negative jump is stored in two's complement: -1 gives FF FF.
Bytes TzxJump(std::int16_t relative) { return Join({{0x23}, Le(static_cast<std::uint16_t>(relative), 2)}); }

Bytes PzxBlock(const char (&tag)[5], std::span<const std::uint8_t> body) {
  // The 4-byte tag without the array's NUL, the body's size in four bytes, then the body.
  return Join({Text(tag, 4), Le(static_cast<std::uint32_t>(body.size()), 4), Copy(body)});
}

Bytes PzxFile(const std::vector<Bytes>& blocks) {
  Bytes file = PzxBlock("PZXT", Bytes{1, 0});
  for (const Bytes& block : blocks) file.insert(file.end(), block.begin(), block.end());
  return file;
}

Bytes PzxData(std::span<const std::uint8_t> romBlock) {
  // The first field counts bits, the ROM block's size times eight: a 19-byte header gives 152.
  const Bytes body = Join({Le(static_cast<std::uint32_t>(romBlock.size() * 8), 4),
                           Le(945, 2),
                           {2, 2},
                           Le(855, 2),
                           Le(855, 2),
                           Le(1710, 2),
                           Le(1710, 2),
                           Copy(romBlock)});
  return PzxBlock("DATA", body);
}

// ---- snapshots ----

Bytes Memory48(std::span<const std::uint8_t> screen) {
  Bytes memory = Filler(3 * PageBytes, 1);
  std::copy(screen.begin(), screen.end(), memory.begin());
  return memory;
}

Bytes Page(std::span<const std::uint8_t> screen) {
  // The first screen byte seeds the filler, 0 for an empty screen, so the pattern after the screen
  // varies with it.
  Bytes page = Filler(PageBytes, static_cast<unsigned>(screen.empty() ? 0 : screen[0]));
  std::copy(screen.begin(), screen.end(), page.begin());
  return page;
}

namespace {

// The 27 bytes of registers: SP at 0x8000, interrupt mode 1, the border last.
Bytes SnaHeader(std::uint8_t border) {
  Bytes header(27, 0);
  header[19] = 0x04;  // interrupts enabled
  // Bytes 23 and 24 hold SP little-endian, 00 80, which is 0x8000.
  header[23] = 0x00;
  header[24] = 0x80;
  header[25] = 1;
  header[26] = border;
  return header;
}

}  // namespace

Bytes Sna48(std::span<const std::uint8_t> screen, std::uint8_t border) {
  return Join({SnaHeader(border), Memory48(screen)});
}

Bytes Sna128(std::span<const std::uint8_t> bank5, std::span<const std::uint8_t> bank7, std::uint8_t port7ffd,
             std::uint8_t border) {
  std::array<Bytes, 8> banks;
  // Each bank starts as filler seeded b + 2, so all differ; banks 5 and 7 are then replaced by the
  // screens.
  for (unsigned b = 0; b < 8; ++b) banks[b] = Filler(PageBytes, b + 2);
  banks[5] = Page(bank5);
  banks[7] = Page(bank7);
  // The low three bits of port7ffd pick the bank written third: 0x17 pages bank 7.
  const unsigned paged = port7ffd & 7;
  Bytes file = Join({SnaHeader(border), banks[5], banks[2], banks[paged], Le(0x8000, 2), {port7ffd}, {0}});
  // The rest follow in ascending order, skipping 2, 5 and the paged bank: five banks when the
  // paged one is neither 2 nor 5, six when it is, since it then went out twice above.
  for (unsigned b = 0; b < 8; ++b)
    if (b != 2 && b != 5 && b != paged) file.insert(file.end(), banks[b].begin(), banks[b].end());
  return file;
}

Bytes Z80Compress(std::span<const std::uint8_t> bytes) {
  Bytes packed;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::uint8_t b = bytes[i];
    std::size_t run = 1;
    while (i + run < bytes.size() && bytes[i + run] == b && run < 255) ++run;
    // Runs of five or more are packed, and ED from two: four zeros stay 00 00 00 00, while ED ED
    // becomes ED ED 02 ED.
    if (run >= 5 || (b == 0xED && run >= 2)) {
      packed.insert(packed.end(), {0xED, 0xED, static_cast<std::uint8_t>(run), b});
      i += run;
    } else if (b == 0xED) {
      // A lone ED: the byte after it is never the start of a run.
      packed.push_back(b);
      if (i + 1 < bytes.size()) packed.push_back(bytes[i + 1]);
      i += 2;
    } else {
      packed.push_back(b);
      ++i;
    }
  }
  return packed;
}

namespace {

// The 30 bytes every version starts with; a program counter of 0 means version 2 or 3.
Bytes Z80Header(std::uint16_t programCounter, std::uint8_t border, bool compressed) {
  Bytes header(30, 0);
  // PC goes little-endian into bytes 6 and 7; Z80Version3 passes 0 and puts the real PC in its
  // extra header.
  header[6] = static_cast<std::uint8_t>(programCounter & 0xFF);
  header[7] = static_cast<std::uint8_t>(programCounter >> 8);
  header[9] = 0x80;  // SP 0x8000
  // The border goes in bits 1 to 3, with 0x20 added when compressed: border 2, compressed, gives
  // 0x24.
  header[12] = static_cast<std::uint8_t>((border & 7) << 1 | (compressed ? 0x20 : 0));
  header[27] = header[28] = 1;
  header[29] = 1;  // interrupt mode 1
  return header;
}

}  // namespace

Bytes Z80Version1(std::span<const std::uint8_t> screen, std::uint8_t border, bool compressed) {
  const Bytes memory = Memory48(screen);
  if (!compressed) return Join({Z80Header(0x8000, border, false), memory});
  return Join({Z80Header(0x8000, border, true), Z80Compress(memory), {0x00, 0xED, 0xED, 0x00}});
}

Bytes Z80Version3(std::uint8_t hardware, std::uint8_t port7ffd, std::uint8_t border,
                  const std::vector<Z80Page>& pages, bool compressed) {
  Bytes extra(54, 0);
  extra[0] = 0x00;
  extra[1] = 0x80;  // PC 0x8000
  extra[2] = hardware;
  extra[3] = port7ffd;
  // The header with PC 0, the extra header's length 54 in two bytes, then those 54 bytes.
  Bytes file = Join({Z80Header(0, border, false), Le(54, 2), extra});
  for (const Z80Page& page : pages) {
    const Bytes stored = compressed ? Z80Compress(page.Bytes16K) : page.Bytes16K;
    // Each page gets a 3-byte header: its stored length, or 0xFFFF when stored as it is, then its
    // number.
    const Bytes header =
        Join({Le(compressed ? static_cast<std::uint32_t>(stored.size()) : 0xFFFF, 2), {page.Number}});
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), stored.begin(), stored.end());
  }
  return file;
}

Bytes Z80Version3Of48K(std::span<const std::uint8_t> screen, std::uint8_t border, bool compressed) {
  return Z80Version3(0, 0, border, {{4, Filler(PageBytes, 4)}, {5, Filler(PageBytes, 5)}, {8, Page(screen)}},
                     compressed);
}

Bytes SzxChunk(const char (&id)[5], std::span<const std::uint8_t> body) {
  return Join({Text(id, 4), Le(static_cast<std::uint32_t>(body.size()), 4), Copy(body)});
}

Bytes SzxFile(std::uint8_t machine, const std::vector<Bytes>& chunks) {
  Bytes file = Join({Text("ZXST", 4), {1, 4, machine, 0}});
  for (const Bytes& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
  return file;
}

Bytes SzxSpcr(std::uint8_t border, std::uint8_t port7ffd) {
  return SzxChunk("SPCR", Join({{border, port7ffd, 0, border}, Le(0, 4)}));
}

Bytes SzxRamp(std::uint8_t page, std::span<const std::uint8_t> bytes16K, bool compressed) {
  Bytes stored = Copy(bytes16K);
  if (compressed) {
    // The buffer starts at zlib's worst-case size and is cut to what compress2 wrote; level 9 asks
    // for the smallest output.
    uLongf size = compressBound(static_cast<uLong>(bytes16K.size()));
    stored.resize(size);
    if (compress2(stored.data(), &size, bytes16K.data(), static_cast<uLong>(bytes16K.size()), 9) != Z_OK)
      throw std::runtime_error("zlib could not compress a page");
    stored.resize(size);
  }
  // A 2-byte flag, 1 compressed or 0 stored, then the page number and the page's bytes.
  return SzxChunk("RAMP", Join({Le(compressed ? 1 : 0, 2), {page}, stored}));
}

Bytes SzxZ80Regs() {
  Bytes body(37, 0);
  body[21] = 0x80;  // SP 0x8000
  body[23] = 0x80;  // PC 0x8000
  body[28] = 1;     // interrupt mode 1
  return SzxChunk("Z80R", body);
}

// ---- TR-DOS ----

namespace {

constexpr std::size_t SectorBytes = 256;
constexpr std::size_t SectorsPerTrack = 16;

std::uint8_t SectorsOf(const TrdosFile& file) {
  // Rounds up to whole 256-byte sectors: 6912 bytes take 27, 6913 take 28, an empty file 0.
  return static_cast<std::uint8_t>((file.Data.size() + SectorBytes - 1) / SectorBytes);
}

Bytes SectorPadded(const Bytes& data) {
  Bytes padded = data;
  padded.resize((data.size() + SectorBytes - 1) / SectorBytes * SectorBytes, 0);
  return padded;
}

}  // namespace

Bytes TrdosHeader(const TrdosFile& file) {
  Bytes header = Join({Padded(file.Name, 8),
                       {static_cast<std::uint8_t>(file.Type)},
                       Le(file.Start, 2),
                       Le(static_cast<std::uint32_t>(file.Data.size()), 2)});
  // A deleted file is marked by its name's first byte becoming 1.
  if (file.Deleted) header[0] = 1;
  return header;
}

Bytes TrdImage(const std::vector<TrdosFile>& files) {
  constexpr std::size_t Tracks = 160;
  Bytes image(Tracks * SectorsPerTrack * SectorBytes, 0);
  std::size_t sector = SectorsPerTrack;  // the files start on track 1
  std::size_t deleted = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const TrdosFile& file = files[i];
    // Each 16-byte catalogue entry is the 13-byte header, the sector count, then the data's first
    // sector and track.
    const Bytes entry = Join({TrdosHeader(file),
                              {SectorsOf(file)},
                              {static_cast<std::uint8_t>(sector % SectorsPerTrack)},
                              {static_cast<std::uint8_t>(sector / SectorsPerTrack)}});
    std::copy(entry.begin(), entry.end(), image.begin() + static_cast<std::ptrdiff_t>(16 * i));
    std::copy(file.Data.begin(), file.Data.end(),
              image.begin() + static_cast<std::ptrdiff_t>(sector * SectorBytes));
    // The next file starts right after this one: a 27-sector file at sector 16 puts the next at
    // 43, sector 11 of track 2.
    sector += SectorsOf(file);
    deleted += file.Deleted ? 1 : 0;
  }
  // The disk's own sector 8: first free sector and track, an 80-track double-sided disk,
  // the file count, the free sectors, TR-DOS's mark, the deleted files and the label.
  constexpr std::size_t Info = 8 * SectorBytes;
  // With that one 27-sector file, 2560 - 43 = 2517 sectors are free, stored as D5 09.
  const std::size_t free = Tracks * SectorsPerTrack - sector;
  image[Info + 0xE1] = static_cast<std::uint8_t>(sector % SectorsPerTrack);
  image[Info + 0xE2] = static_cast<std::uint8_t>(sector / SectorsPerTrack);
  image[Info + 0xE3] = 0x16;
  image[Info + 0xE4] = static_cast<std::uint8_t>(files.size());
  image[Info + 0xE5] = static_cast<std::uint8_t>(free & 0xFF);
  image[Info + 0xE6] = static_cast<std::uint8_t>(free >> 8);
  image[Info + 0xE7] = 0x10;
  image[Info + 0xF4] = static_cast<std::uint8_t>(deleted);
  const Bytes label = Padded("KADRIS", 8);
  std::copy(label.begin(), label.end(), image.begin() + Info + 0xF5);
  return image;
}

Bytes SclFile(const std::vector<TrdosFile>& files) {
  Bytes file = Join({Text("SINCLAIR", 8), {static_cast<std::uint8_t>(files.size())}});
  // All 14-byte entries, header and sector count, come before any data.
  for (const TrdosFile& entry : files) file = Join({file, TrdosHeader(entry), {SectorsOf(entry)}});
  for (const TrdosFile& entry : files) file = Join({file, SectorPadded(entry.Data)});
  std::uint32_t sum = 0;
  // The last four bytes hold the plain sum of every byte before them.
  for (const std::uint8_t b : file) sum += b;
  return Join({file, Le(sum, 4)});
}

Bytes HobetaFile(const TrdosFile& file) {
  Bytes header = Join({TrdosHeader(file), {0, SectorsOf(file)}});
  unsigned sum = 0;
  // Each byte counts 257 times itself plus its index, kept to 16 bits: an all-zero header sums to
  // 0 + 1 + … + 14 = 105, stored as 69 00.
  for (std::size_t i = 0; i < header.size(); ++i) sum += header[i] * 257u + static_cast<unsigned>(i);
  return Join({header, Le(sum & 0xFFFF, 2), SectorPadded(file.Data)});
}

}  // namespace kadris::build
