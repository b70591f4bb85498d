#include "settings_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <thread>

namespace kadris {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kRetryStep{5};

// The folder every viewer reaches the file through: the one of its target, when it is a
// link, so that viewers reaching one file by different links share one lock.
fs::path FolderOf(const fs::path& file) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(file, error);
  if (error) resolved = file;
  return resolved.has_parent_path() ? resolved.parent_path() : fs::path(".");
}

}  // namespace

SettingsLock::SettingsLock(const fs::path& file, std::chrono::milliseconds patience)
    : folder_(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.Valid()) return;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(kRetryStep);
  }
}

}  // namespace kadris
