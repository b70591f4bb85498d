// .PZX: blocks, each a 4-byte tag, a 4-byte size and that many bytes, the first a "PZXT"
// header. A DATA block's bits are the bytes of a ROM-style tape block; every other block
// is passed over by its size.

#include <cstring>

#include "byte_fields.h"
#include "screen_finders.h"
#include "tape_blocks.h"

namespace kadris {
namespace {

constexpr std::size_t TagAndSize = 8;

bool TagIs(std::span<const std::uint8_t> file, std::size_t at, const char (&tag)[5]) {
  return std::memcmp(file.data() + at, tag, 4) == 0;
}

// A DATA block's body: the bit count (bit 31 the initial level), the tail pulse, the pulse
// counts p0 and p1 of a 0 and a 1 bit, their 2-byte pulses, then the bits' bytes.
void ReadData(std::span<const std::uint8_t> body, containers::TapeScreens& tape) {
  using containers::Holds;
  constexpr std::size_t PulseCountsAt = 6;
  if (!Holds(body, 0, PulseCountsAt + 2)) return;
  const std::size_t bits = containers::LittleEndian(body, 0, 4) & 0x7FFFFFFFu;
  const std::size_t bytesAt =
      PulseCountsAt + 2 + 2 * (std::size_t{body[PulseCountsAt]} + body[PulseCountsAt + 1]);
  const std::size_t byteCount = (bits + 7) / 8;
  if (!Holds(body, bytesAt, byteCount)) return;
  tape.Block(body.subspan(bytesAt, byteCount));
}

}  // namespace

std::vector<FoundScreen> FindPzxScreens(std::span<const std::uint8_t> file) {
  using containers::Holds;
  if (!Holds(file, 0, TagAndSize) || !TagIs(file, 0, "PZXT")) return {};
  containers::TapeScreens tape;
  std::size_t at = 0;
  // Every turn moves on by at least the tag and size; a block cut by the file's end ends
  // the walk.
  while (Holds(file, at, TagAndSize)) {
    const std::size_t size = containers::LittleEndian(file, at + 4, 4);
    if (!Holds(file, at + TagAndSize, size)) break;
    if (TagIs(file, at, "DATA")) ReadData(file.subspan(at + TagAndSize, size), tape);
    at += TagAndSize + size;
  }
  return std::move(tape.Found);
}

}  // namespace kadris
