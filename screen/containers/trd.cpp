// .TRD: the tracks of a TR-DOS disk one after another, 16 sectors of 256 bytes each. The
// catalogue fills the first eight sectors: up to 128 entries of 16 bytes, the file header,
// its sector count, first sector and first track; a name starting with 0 ends it.

#include "screen_finders.h"
#include "trdos_files.h"

namespace kadris {
namespace {

using namespace containers;

constexpr std::size_t EntrySize = 16;
constexpr std::size_t EntryCount = 128;
constexpr std::size_t FirstSectorAt = 14;
constexpr std::size_t FirstTrackAt = 15;
constexpr std::size_t SectorsPerTrack = 16;
constexpr std::uint8_t EndOfCatalogue = 0;

}  // namespace

std::vector<FoundScreen> FindTrdScreens(std::span<const std::uint8_t> file) {
  std::vector<FoundScreen> found;
  for (std::size_t entry = 0; entry < EntryCount && Holds(file, entry * EntrySize, EntrySize); ++entry) {
    const std::span<const std::uint8_t> header = file.subspan(entry * EntrySize, EntrySize);
    if (header[0] == EndOfCatalogue) break;
    if (!IsScreenFile(header)) continue;
    const std::size_t at = (header[FirstTrackAt] * SectorsPerTrack + header[FirstSectorAt]) * TrdosSectorSize;
    if (Holds(file, at, ScreenBytes)) found.push_back({file.subspan(at, ScreenBytes), {}, 0});
  }
  return found;
}

}  // namespace kadris
