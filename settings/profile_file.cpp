#include "profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kadris {
namespace {

namespace fs = std::filesystem;

// Sixteen keys take a few kilobytes; anything past this is not a configuration file, and
// reading it whole would only cost memory.
constexpr std::size_t kLargestFile = 16u << 20;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

fs::path FollowLinks(fs::path path) {
  std::error_code error;
  for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// Created exclusively under a name of its own, so that two writers never share one.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += target.filename().string();
    name += ".new-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    temporary = target.parent_path() / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncDirectory(const fs::path& directory) {
  const Descriptor fd(::open(directory.empty() ? "." : directory.c_str(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

FileText ReadFileText(const fs::path& file) {
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {FileState::Missing, {}};
    return {FileState::Unreadable, {}};
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return {FileState::Unreadable, {}};
  if (S_ISDIR(status.st_mode)) return {FileState::Directory, {}};
  if (!S_ISREG(status.st_mode)) return {FileState::Unreadable, {}};
  FileText text{FileState::Read, {}};
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {FileState::Unreadable, {}};
    if (got == 0) return text;
    text.bytes.append(buffer, static_cast<std::size_t>(got));
    if (text.bytes.size() > kLargestFile) return {FileState::Unreadable, {}};
  }
}

bool ReplaceFileAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path target = FollowLinks(file);
  fs::path temporary;
  Descriptor fd(CreateTemporaryBeside(target, temporary));
  if (fd.Get() < 0) return false;
  struct stat existing {};
  const bool replaces = ::stat(target.c_str(), &existing) == 0;
  const bool written = WriteAll(fd.Get(), bytes) &&
                       (!replaces || ::fchmod(fd.Get(), existing.st_mode & 07777) == 0) &&
                       ::fsync(fd.Get()) == 0 && fd.Close() &&
                       ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(target.parent_path());
  return true;
}

}  // namespace kadris
