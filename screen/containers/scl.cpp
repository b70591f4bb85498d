// .SCL: "SINCLAIR", the file count, a 14-byte header for each file (the file header and
// its sector count), then each file's sectors in the same order, then a checksum.

#include <cstring>

#include "screen_finders.h"
#include "trdos_files.h"

namespace kadris {
namespace {

using namespace containers;

constexpr std::size_t SignatureSize = 8;
constexpr std::size_t CountAt = 8;
constexpr std::size_t HeadersAt = 9;
constexpr std::size_t HeaderSize = 14;
constexpr std::size_t SectorCountAt = 13;

}  // namespace

std::vector<FoundScreen> FindSclScreens(std::span<const std::uint8_t> file) {
  if (!Holds(file, 0, HeadersAt) || std::memcmp(file.data(), "SINCLAIR", SignatureSize) != 0) return {};
  const std::size_t count = file[CountAt];
  if (!Holds(file, HeadersAt, count * HeaderSize)) return {};
  std::vector<FoundScreen> found;
  std::size_t at = HeadersAt + count * HeaderSize;
  for (std::size_t i = 0; i < count; ++i) {
    const std::span<const std::uint8_t> header = file.subspan(HeadersAt + i * HeaderSize, HeaderSize);
    if (IsScreenFile(header) && Holds(file, at, ScreenBytes))
      found.push_back({file.subspan(at, ScreenBytes), {}, 0});
    at += header[SectorCountAt] * TrdosSectorSize;
  }
  return found;
}

}  // namespace kadris
