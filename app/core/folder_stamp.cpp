/*
 * Reads a directory's device, inode, modification time and size, and judges whether that time is
 * old enough that a later change must alter it.
 */
#include "folder_stamp.h"

#include <sys/stat.h>

namespace kadris {

std::optional<FolderStamp> StampOf(const std::string& directory) {
  struct stat info {};
  if (directory.empty() || ::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return std::nullopt;
  return FolderStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec),
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec),
                     static_cast<std::int64_t>(info.st_size)};
}

std::timespec WallClockNow() {
  std::timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

bool IsSettled(const FolderStamp& stamp, const std::timespec& now) {
  constexpr std::int64_t CoarsestTick = 2;
  const std::int64_t nowSeconds = now.tv_sec;
  // With now at 100.5 s, a stamp of 98.4 s is settled and 98.6 s is not.
  return stamp.seconds < nowSeconds - CoarsestTick ||
         (stamp.seconds == nowSeconds - CoarsestTick && stamp.nanoseconds < now.tv_nsec);
}

}  // namespace kadris
