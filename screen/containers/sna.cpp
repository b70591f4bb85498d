// .SNA: a 27-byte register header (the border at byte 26), then the 48K from 16384. A 128K
// snapshot goes on with the program counter, port 0x7FFD and the TR-DOS flag, then the
// banks not yet stored, ascending, without 2, 5 and the one paged at 0xC000.

#include "byte_fields.h"
#include "memory_banks.h"
#include "screen_finders.h"

namespace kadris {
namespace {

using containers::PageSize;

constexpr std::size_t HeaderSize = 27;
constexpr std::size_t BorderAt = 26;
constexpr std::size_t Size48 = HeaderSize + 3 * PageSize;
// The 128K part: program counter (2), port 0x7FFD (1), TR-DOS ROM paged (1).
constexpr std::size_t Port7ffdAt = Size48 + 2;
constexpr std::size_t BanksAt = Size48 + 4;
constexpr std::size_t Size128 = BanksAt + 5 * PageSize;
// The paged bank is 2 or 5 and so stored twice.
constexpr std::size_t Size128Repeated = BanksAt + 6 * PageSize;

// Where bank `bank` of a 128K snapshot lies: 5, 2 and the paged bank in the first 48K,
// the others after the 128K part in ascending order.
std::size_t OffsetOfBank(int bank, int paged) {
  if (bank == 5) return HeaderSize;
  if (bank == 2) return HeaderSize + PageSize;
  if (bank == paged) return HeaderSize + 2 * PageSize;
  std::size_t at = BanksAt;
  for (int earlier = 0; earlier < bank; ++earlier)
    if (earlier != 2 && earlier != 5 && earlier != paged) at += PageSize;
  return at;
}

}  // namespace

std::vector<FoundScreen> FindSnaScreens(std::span<const std::uint8_t> file) {
  const std::uint8_t border = file.size() > BorderAt ? file[BorderAt] & 7 : 0;
  std::size_t screenAt = 0;
  if (file.size() == Size48) {
    screenAt = HeaderSize;
  } else if (file.size() == Size128 || file.size() == Size128Repeated) {
    const std::uint8_t port = file[Port7ffdAt];
    screenAt = OffsetOfBank(containers::ShownScreenBank(port), port & 7);
  } else {
    return {};
  }
  // A 131103-byte file that names bank 2 or 5 as paged has no room for the repeat.
  if (!containers::Holds(file, screenAt, ScreenBytes)) return {};
  std::vector<FoundScreen> found;
  found.push_back({file.subspan(screenAt, ScreenBytes), {}, border});
  return found;
}

}  // namespace kadris
