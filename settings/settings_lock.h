#pragma once
// Several viewers share one configuration file: each save reads the file, changes its own
// keys and replaces the file whole, and this lock makes those saves take turns, so that no
// save writes back text that another changed in between.
//
// The lock is an advisory flock on the folder that holds the file, the one its links lead
// to (see LinkTarget): the file itself is replaced by a rename at every save, so a lock on
// it would be on a file already gone. A lock on the folder leaves nothing behind, and the
// kernel lets it go when its holder dies, however it dies.

#include <chrono>
#include <string>

#include "descriptor.h"

namespace kadris {

// A save holds the lock for a read and a write of a few kilobytes. A holder that keeps it
// longer than this is hung or stopped: the save then goes ahead without it rather than
// freeze the window, and replaces the file only if it is still the one it read (see
// ChangeConfigurationFile), so that the stopped holder, once it goes on, loses nothing
// either.
inline constexpr std::chrono::milliseconds SettingsLockPatience{2000};

class SettingsLock {
 public:
  // Takes the lock on the open folder `folder`, waiting at most `patience`.
  explicit SettingsLock(int folder, std::chrono::milliseconds patience = SettingsLockPatience);
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  // Whether the lock was taken: not when the folder cannot be opened for reading or locked
  // (a file system without locks), nor when the patience ran out.
  bool Held() const { return held_; }
  // Why it was not taken, worded to follow "without the lock: "; empty when it was.
  const std::string& Reason() const { return reason_; }

 private:
  Descriptor folder_;  // an open of its own, closed to let the lock go
  bool held_ = false;
  std::string reason_;
};

}  // namespace kadris
