// Hobeta (.$C, .$B, ...): one TR-DOS file behind a 17-byte header, the file header, a
// zero, its sector count and a checksum.

#include "screen_finders.h"
#include "trdos_files.h"

namespace kadris {
namespace {

constexpr std::size_t HeaderSize = 17;

}  // namespace

std::vector<FoundScreen> FindHobetaScreens(std::span<const std::uint8_t> file) {
  using namespace containers;
  if (!Holds(file, 0, HeaderSize + ScreenBytes) || !IsScreenFile(file.first(HeaderSize))) return {};
  std::vector<FoundScreen> found;
  found.push_back({file.subspan(HeaderSize, ScreenBytes), {}, 0});
  return found;
}

}  // namespace kadris
