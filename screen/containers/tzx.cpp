// .TZX (block list of version 1.20): a 10-byte header, then blocks, each an ID byte and a
// body whose length its definition gives. Only the standard-speed, turbo and pure-data
// blocks carry ROM-style bytes; the others are passed over by their length, pulse blocks
// (direct recording, CSW, generalized data) included. Jumps, loops and calls are never
// followed, so the walk only moves forward.

#include <array>
#include <cstring>
#include <optional>

#include "byte_fields.h"
#include "screen_finders.h"
#include "tape_blocks.h"

namespace kadris {
namespace {

constexpr std::array<std::uint8_t, 8> Signature = {'Z', 'X', 'T', 'a', 'p', 'e', '!', 0x1A};
constexpr std::size_t HeaderSize = 10;

// A block's body: `fixed` bytes, then `unit` bytes for each of the count held in
// `countWidth` bytes at `countAt` of the fixed part (no count when the width is 0). For the
// data blocks the counted bytes are the tape block.
struct BlockShape {
  std::uint8_t Id;
  std::size_t Fixed;
  std::size_t CountAt = 0;
  int CountWidth = 0;
  std::size_t Unit = 1;
  bool Data = false;
};

constexpr std::array<BlockShape, 30> Shapes = {{
    {0x10, 4, 2, 2, 1, true},        // standard speed data
    {0x11, 0x12, 0x0F, 3, 1, true},  // turbo speed data
    {0x12, 4},                       // pure tone
    {0x13, 1, 0, 1, 2},              // pulse sequence
    {0x14, 10, 7, 3, 1, true},       // pure data
    {0x15, 8, 5, 3},                 // direct recording
    {0x16, 4, 0, 4},                 // C64 ROM type data (deprecated)
    {0x17, 4, 0, 4},                 // C64 turbo data (deprecated)
    {0x18, 4, 0, 4},                 // CSW recording
    {0x19, 4, 0, 4},                 // generalized data
    {0x20, 2},                       // pause or stop the tape
    {0x21, 1, 0, 1},                 // group start
    {0x22, 0},                       // group end
    {0x23, 2},                       // jump to block
    {0x24, 2},                       // loop start
    {0x25, 0},                       // loop end
    {0x26, 2, 0, 2, 2},              // call sequence
    {0x27, 0},                       // return from sequence
    {0x28, 2, 0, 2},                 // select block
    {0x2A, 4, 0, 4},                 // stop the tape if in 48K mode
    {0x2B, 4, 0, 4},                 // set signal level
    {0x30, 1, 0, 1},                 // text description
    {0x31, 2, 1, 1},                 // message
    {0x32, 2, 0, 2},                 // archive info
    {0x33, 1, 0, 1, 3},              // hardware type
    {0x34, 8},                       // emulation info (deprecated)
    {0x35, 0x14, 0x10, 4},           // custom info
    {0x40, 4, 1, 3},                 // snapshot (deprecated)
    {0x4B, 4, 0, 4},                 // Kansas City standard data
    {0x5A, 9},                       // glue
}};

const BlockShape* ShapeOf(std::uint8_t id) {
  for (const BlockShape& shape : Shapes)
    if (shape.Id == id) return &shape;
  return nullptr;
}

}  // namespace

std::vector<FoundScreen> FindTzxScreens(std::span<const std::uint8_t> file) {
  using containers::Holds;
  if (!Holds(file, 0, HeaderSize) || std::memcmp(file.data(), Signature.data(), Signature.size()) != 0)
    return {};
  containers::TapeScreens tape;
  std::size_t at = HeaderSize;
  // Every turn moves on by at least the ID byte; an unknown ID or a body cut by the file's
  // end ends the walk, keeping the screens found before it.
  while (at < file.size()) {
    const BlockShape* shape = ShapeOf(file[at]);
    if (!shape) break;
    const std::size_t body = at + 1;
    if (!Holds(file, body, shape->Fixed)) break;
    const std::size_t count =
        shape->CountWidth ? containers::LittleEndian(file, body + shape->CountAt, shape->CountWidth) : 0;
    const std::size_t counted = count * shape->Unit;
    if (!Holds(file, body + shape->Fixed, counted)) break;
    if (shape->Data) tape.Block(file.subspan(body + shape->Fixed, counted));
    at = body + shape->Fixed + counted;
  }
  return std::move(tape.Found);
}

}  // namespace kadris
