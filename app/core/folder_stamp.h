#pragma once
// What a folder's own status says about its entries: a listing need not be repeated while
// the folder's stamp stays as it was when the listing began.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace kadris {

struct FolderStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t seconds = 0;  // modification time
  std::int64_t nanoseconds = 0;
  std::int64_t size = 0;
  friend bool operator==(const FolderStamp&, const FolderStamp&) = default;
};

// The stamp of `directory`; nothing when it is missing or no directory.
std::optional<FolderStamp> StampOf(const std::string& directory);

// The wall clock now, as the file system's times count it.
std::timespec WallClockNow();

// Whether a change after `now` is sure to give another stamp. A folder changed within the
// last two seconds is not: the file system's clock may tick coarsely (a jiffy, or the two
// seconds of FAT), so a second change in the same tick keeps time and often size.
bool IsSettled(const FolderStamp& stamp, const std::timespec& now);

}  // namespace kadris
