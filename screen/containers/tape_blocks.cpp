#include "tape_blocks.h"

#include "byte_fields.h"

namespace kadris::containers {
namespace {

// A ROM header block: flag, type, ten name bytes, length, start, a parameter, checksum.
constexpr std::size_t HeaderBlockSize = 19;
constexpr std::size_t TypeAt = 1;
constexpr std::size_t LengthAt = 12;
constexpr std::size_t StartAt = 14;
constexpr std::uint8_t CodeType = 3;
constexpr std::uint32_t ScreenAddress = 16384;

// The bytes between the flag and the checksum.
constexpr std::size_t FlagAndChecksum = 2;

bool IsScreenHeader(std::span<const std::uint8_t> block) {
  return block.size() == HeaderBlockSize && block[TypeAt] == CodeType &&
         LittleEndian(block, StartAt, 2) == ScreenAddress && LittleEndian(block, LengthAt, 2) >= ScreenBytes;
}

}  // namespace

void TapeScreens::Block(std::span<const std::uint8_t> block) {
  const bool headed = afterScreenHeader_;
  afterScreenHeader_ = IsScreenHeader(block);
  const std::size_t dataSize = block.size() >= FlagAndChecksum ? block.size() - FlagAndChecksum : 0;
  if (dataSize == ScreenBytes || (headed && dataSize >= ScreenBytes))
    Found.push_back({block.subspan(1, ScreenBytes), {}, 0});
}

}  // namespace kadris::containers
