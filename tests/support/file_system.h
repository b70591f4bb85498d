#pragma once
// Shaping the file system for a test: the umask, modes, and special files under a name.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

namespace kadris::testing {

// Sets the umask for a scope.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

// The type and permission bits of what lies under the name, links not followed; 0 for nothing.
inline mode_t ModeOf(const std::filesystem::path& file) {
  struct stat status {};
  return ::lstat(file.c_str(), &status) == 0 ? status.st_mode : 0;
}

// A character device under the name. Root makes a node of its own in the test's folder;
// anyone else links to /dev/null, which no writer of theirs could replace if it tried.
inline bool MakeDevice(const std::filesystem::path& file) {
  if (::geteuid() == 0) return ::mknod(file.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  std::error_code error;
  std::filesystem::create_symlink("/dev/null", file, error);
  return !error;
}

}  // namespace kadris::testing
