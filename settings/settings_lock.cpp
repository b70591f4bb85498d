#include "settings_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace kadris {
namespace {

constexpr std::chrono::milliseconds kRetryStep{5};

}  // namespace

SettingsLock::SettingsLock(int folder, std::chrono::milliseconds patience)
    // A lock belongs to an open of the folder, so each holder opens it anew: two opens in one
    // process (two windows, a test's threads) then wait for each other as two processes do.
    : folder_(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.Valid()) {
    reason_ = std::string("the folder cannot be opened: ") + std::strerror(errno);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      reason_ = std::strerror(errno);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      reason_ = "another viewer held it for " + std::to_string(patience.count()) + " ms";
      return;
    }
    std::this_thread::sleep_for(kRetryStep);
  }
}

}  // namespace kadris
