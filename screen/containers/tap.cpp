// .TAP: blocks one after another, each a 2-byte length and that many bytes.

#include "byte_fields.h"
#include "screen_finders.h"
#include "tape_blocks.h"

namespace kadris {

std::vector<FoundScreen> FindTapScreens(std::span<const std::uint8_t> file) {
  containers::TapeScreens tape;
  std::size_t at = 0;
  // Every turn moves on by at least the length's two bytes; a block cut by the file's end
  // ends the walk.
  while (containers::Holds(file, at, 2)) {
    const std::size_t length = containers::LittleEndian(file, at, 2);
    at += 2;
    if (!containers::Holds(file, at, length)) break;
    tape.Block(file.subspan(at, length));
    at += length;
  }
  return std::move(tape.Found);
}

}  // namespace kadris
