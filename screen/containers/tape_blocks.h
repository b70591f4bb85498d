#pragma once
// The rule that finds screens among a tape's data blocks, shared by .TAP, .TZX and .PZX:
// each block is a flag byte, data and a checksum, as the ROM saves them. Flag and checksum
// values are not checked, since custom loaders use their own.

#include <cstdint>
#include <span>
#include <vector>

#include "found_screen.h"

namespace kadris::containers {

class TapeScreens {
 public:
  // Takes the next block (flag, data, checksum) of the tape: a screen when its data is
  // exactly ScreenBytes, or when it follows a code header for 16384 of at least
  // ScreenBytes and holds that many; one screen at most.
  void Block(std::span<const std::uint8_t> block);

  std::vector<FoundScreen> Found;

 private:
  bool afterScreenHeader_ = false;
};

}  // namespace kadris::containers
