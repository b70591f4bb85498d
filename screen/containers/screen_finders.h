#pragma once
// The readers of every container: plain functions over the whole file's bytes, each one
// reading its format as the format's public description gives it. None reads past the end,
// and none follows a length, offset or count of the file into a loop.

#include <cstdint>
#include <span>
#include <vector>

#include "found_screen.h"

namespace kadris {

// Tapes: every block whose data between the flag and the checksum is exactly 6912 bytes,
// and the first 6912 data bytes of a block after a code header for 16384 of at least 6912.
std::vector<FoundScreen> FindTapScreens(std::span<const std::uint8_t> file);
std::vector<FoundScreen> FindTzxScreens(std::span<const std::uint8_t> file);
std::vector<FoundScreen> FindPzxScreens(std::span<const std::uint8_t> file);

// Snapshots: the screen the machine showed, with its saved border; one screen at most.
std::vector<FoundScreen> FindSnaScreens(std::span<const std::uint8_t> file);
std::vector<FoundScreen> FindZ80Screens(std::span<const std::uint8_t> file);
std::vector<FoundScreen> FindSzxScreens(std::span<const std::uint8_t> file);

// TR-DOS disks and Hobeta files: every code file of exactly 6912 bytes, in catalogue order.
std::vector<FoundScreen> FindTrdScreens(std::span<const std::uint8_t> file);
std::vector<FoundScreen> FindSclScreens(std::span<const std::uint8_t> file);
std::vector<FoundScreen> FindHobetaScreens(std::span<const std::uint8_t> file);

}  // namespace kadris
