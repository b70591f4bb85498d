// .Z80, versions 1, 2 and 3. Version 1 (a program counter other than 0 at byte 6) is a
// 48K snapshot whose memory from 16384 follows the 30-byte header, compressed when bit 5
// of byte 12 is set. Versions 2 and 3 go on with a header of their own (its length at
// byte 30: 23, or 54 or 55) and then pages, each a 2-byte length (0xFFFF: 16384 bytes
// stored as they are), a page number and the bytes. The screen is the page at 0x4000
// (page 8), or on a 128K machine the bank port 0x7FFD shows (page 3 + bank).

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "byte_fields.h"
#include "memory_banks.h"
#include "screen_finders.h"

namespace kadris {
namespace {

using containers::Holds;
using containers::LittleEndian;

constexpr std::size_t HeaderSize = 30;
constexpr std::size_t ProgramCounterAt = 6;
constexpr std::size_t FlagsAt = 12;
constexpr std::uint8_t CompressedFlag = 0x20;
constexpr std::size_t ExtraLengthAt = 30;
constexpr std::size_t HardwareAt = 34;
constexpr std::size_t Port7ffdAt = 35;
constexpr std::size_t PageHeaderSize = 3;
constexpr std::uint32_t StoredAsIs = 0xFFFF;
constexpr int PageAt4000 = 8;
constexpr int FirstBankPage = 3;

// The hardware codes of 128K machines: version 2's, and version 3's, which numbered the
// machines anew.
constexpr std::array<std::uint8_t, 2> Version2Machines128 = {3, 4};
constexpr std::array<std::uint8_t, 9> Version3Machines128 = {4, 5, 6, 7, 8, 9, 10, 12, 13};
constexpr std::size_t Version2ExtraLength = 23;

// The border is bits 1..3 of byte 12; a byte 12 of 255 stands for 1, as old snapshots
// wrote it.
std::uint8_t BorderOf(std::uint8_t flags) { return flags == 255 ? 0 : (flags >> 1) & 7; }

// Unpacks the start of a compressed stream, where ED ED n b stands for n bytes b, into a
// screen's bytes: writing stops when the screen is full, reading at the end of `packed`.
// Nothing when the stream ends before the screen is full.
std::optional<std::vector<std::uint8_t>> UnpackScreen(std::span<const std::uint8_t> packed) {
  std::vector<std::uint8_t> screen(ScreenBytes);
  std::size_t in = 0;
  std::size_t out = 0;
  while (out < screen.size() && in < packed.size()) {
    if (Holds(packed, in, 4) && packed[in] == 0xED && packed[in + 1] == 0xED) {
      const std::size_t run = std::min<std::size_t>(packed[in + 2], screen.size() - out);
      std::fill_n(screen.begin() + static_cast<std::ptrdiff_t>(out), run, packed[in + 3]);
      out += run;
      in += 4;
    } else {
      // Bytes up to the next ED are themselves, and are copied at once; an ED that starts
      // no run is one byte of them.
      const auto* from = packed.data() + in;
      const auto* ed = static_cast<const std::uint8_t*>(std::memchr(from + 1, 0xED, packed.size() - in - 1));
      const std::size_t literal = std::min<std::size_t>(
          ed ? static_cast<std::size_t>(ed - from) : packed.size() - in, screen.size() - out);
      std::memcpy(screen.data() + out, from, literal);
      out += literal;
      in += literal;
    }
  }
  if (out < screen.size()) return std::nullopt;
  return screen;
}

// The screen from a block holding a page's (or version 1's memory's) start.
std::vector<FoundScreen> ScreenOf(std::span<const std::uint8_t> block, bool compressed, std::uint8_t border) {
  std::vector<FoundScreen> found;
  if (!compressed) {
    if (Holds(block, 0, ScreenBytes)) found.push_back({block.first(ScreenBytes), {}, border});
  } else if (std::optional<std::vector<std::uint8_t>> screen = UnpackScreen(block)) {
    found.push_back({{}, std::move(*screen), border});
  }
  return found;
}

bool Is128K(std::size_t extraLength, std::uint8_t hardware) {
  const auto has = [hardware](const auto& machines) {
    return std::find(machines.begin(), machines.end(), hardware) != machines.end();
  };
  return extraLength == Version2ExtraLength ? has(Version2Machines128) : has(Version3Machines128);
}

}  // namespace

std::vector<FoundScreen> FindZ80Screens(std::span<const std::uint8_t> file) {
  if (!Holds(file, 0, HeaderSize)) return {};
  const std::uint8_t border = BorderOf(file[FlagsAt]);
  if (LittleEndian(file, ProgramCounterAt, 2) != 0)
    return ScreenOf(file.subspan(HeaderSize), file[FlagsAt] != 255 && (file[FlagsAt] & CompressedFlag),
                    border);

  if (!Holds(file, ExtraLengthAt, 2)) return {};
  const std::size_t extraLength = LittleEndian(file, ExtraLengthAt, 2);
  const std::size_t pagesAt = ExtraLengthAt + 2 + extraLength;
  if (!Holds(file, 0, pagesAt) || !Holds(file, Port7ffdAt, 1)) return {};
  const int wanted = Is128K(extraLength, file[HardwareAt])
                         ? FirstBankPage + containers::ShownScreenBank(file[Port7ffdAt])
                         : PageAt4000;
  // Every turn moves on by at least the page's 3-byte header; a page cut by the file's end
  // ends the walk.
  for (std::size_t at = pagesAt; Holds(file, at, PageHeaderSize);) {
    const std::uint32_t length = LittleEndian(file, at, 2);
    const std::size_t stored = length == StoredAsIs ? containers::PageSize : length;
    const std::size_t bytesAt = at + PageHeaderSize;
    if (!Holds(file, bytesAt, stored)) break;
    if (file[at + 2] == wanted) return ScreenOf(file.subspan(bytesAt, stored), length != StoredAsIs, border);
    at = bytesAt + stored;
  }
  return {};
}

}  // namespace kadris
