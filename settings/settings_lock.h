#pragma once
// Several viewers share one configuration file: each save reads the file, changes its own
// keys and replaces the file whole, and this lock makes those saves take turns, so that no
// save writes back text that another changed in between.
//
// The lock is an advisory flock on the folder that holds the file (after its links): the
// file itself is replaced by a rename at every save, so a lock on it would be on a file
// already gone. A lock on the folder leaves nothing behind, and the kernel lets it go when
// its holder dies, however it dies.

#include <chrono>
#include <filesystem>

#include "descriptor.h"

namespace kadris {

// A save holds the lock for a read and a write of a few kilobytes. A holder that keeps it
// longer than this is hung or stopped: the save then goes ahead without it, since a file
// replaced whole can at worst lose another viewer's change of that moment, while waiting on
// would lose this one's for certain.
inline constexpr std::chrono::milliseconds SettingsLockPatience{2000};

class SettingsLock {
 public:
  // Takes the lock for `file`, waiting at most `patience`.
  explicit SettingsLock(const std::filesystem::path& file,
                        std::chrono::milliseconds patience = SettingsLockPatience);
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  // Whether the lock was taken: not when the folder cannot be opened or locked (a file
  // system without locks), nor when the patience ran out.
  bool Held() const { return held_; }

 private:
  Descriptor folder_;  // closing it lets the lock go
  bool held_ = false;
};

}  // namespace kadris
