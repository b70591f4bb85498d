#pragma once
// What a reader finds in a tape, snapshot or disk image: standard screens, each 6912 bytes
// in the layout a .SCR file has, with the border colour to show around it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kadris {

// The standard screen: 6144 bitmap bytes, then 768 attribute bytes.
inline constexpr std::size_t ScreenBytes = 6912;

// The largest container read: a tape, snapshot or disk image is read whole, and no real
// one comes near this size.
inline constexpr std::size_t ContainerCapacity = std::size_t{64} << 20;

struct FoundScreen {
  // The screen's bytes where they lie whole in the file (which must outlive them); empty
  // when they had to be unpacked.
  std::span<const std::uint8_t> InFile;
  // The screen's bytes unpacked from a compressed page; empty when they lie in the file.
  std::vector<std::uint8_t> Unpacked;
  // The border's colour number 0..7: the one a snapshot saved, black for the others.
  std::uint8_t Border = 0;

  // The ScreenBytes bytes of the screen.
  std::span<const std::uint8_t> Bytes() const { return Unpacked.empty() ? InFile : std::span(Unpacked); }
};

// A reader: every screen of a container's whole file, in the file's order.
using ScreenFinder = std::vector<FoundScreen> (*)(std::span<const std::uint8_t> file);

}  // namespace kadris
