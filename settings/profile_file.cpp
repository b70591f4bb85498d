#include "profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

#include "regular_file.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;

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

// The file a chain of links ends at (which need not exist yet); nothing for a loop.
std::optional<fs::path> FollowLinks(fs::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return std::nullopt;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Permission bits all cleared are the user's "read-only", kept even by a user whom the
// system would let write (root): replacing such a file would undo the user's choice.
bool UserMayWrite(const fs::path& path, mode_t mode, int access) {
  return (mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) == 0;
}

// Temporary files are named ".NAME.new-PID-N", so that a later writer can tell whose one
// is left over.
std::string TemporaryPrefix(const fs::path& target) {
  std::string prefix(1, '.');
  prefix += target.filename().string();
  prefix += ".new-";
  return prefix;
}

std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return std::nullopt;
  for (const char c : name.substr(dash + 1))
    if (c < '0' || c > '9') return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
  if (error != std::errc() || end != name.data() + dash || pid <= 0) return std::nullopt;
  return pid;
}

// Removes what a writer killed between creating its temporary file and renaming it left
// behind. A live writer's file is kept: it is about to be renamed.
void RemoveStaleTemporaries(const fs::path& folder, const fs::path& target) {
  DIR* const listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const std::string prefix = TemporaryPrefix(target);
  while (const dirent* entry = ::readdir(listing)) {
    const auto pid = WriterOf(entry->d_name, prefix);
    if (!pid || *pid == ::getpid()) continue;
    if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

std::string TemporaryName(const fs::path& target) {
  static unsigned counter = 0;
  return TemporaryPrefix(target) + std::to_string(::getpid()) + '-' + std::to_string(counter++);
}

bool FillAndFlush(int fd, std::string_view bytes, int mode) {
  return WriteAll(fd, bytes) && (mode < 0 || ::fchmod(fd, static_cast<mode_t>(mode)) == 0) &&
         ::fsync(fd) == 0;
}

// An unnamed file in the folder gets its name only once it is complete, so a writer killed
// while writing leaves nothing. Empty when the file system or the kernel cannot do it.
std::optional<fs::path> WriteUnnamedThenLink(const fs::path& folder, const fs::path& target,
                                             std::string_view bytes, int mode) {
  Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (fd.Get() < 0 || !FillAndFlush(fd.Get(), bytes, mode)) return std::nullopt;
  const std::string descriptorPath = "/proc/self/fd/" + std::to_string(fd.Get());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temporary = folder / TemporaryName(target);
    if (::linkat(fd.Get(), "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0 ||
        ::linkat(AT_FDCWD, descriptorPath.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return temporary;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<fs::path> WriteNamed(const fs::path& folder, const fs::path& target, std::string_view bytes,
                                   int mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temporary = folder / TemporaryName(target);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0 && errno == EEXIST) continue;
    if (fd.Get() < 0) return std::nullopt;
    if (FillAndFlush(fd.Get(), bytes, mode) && fd.Close()) return temporary;
    ::unlink(temporary.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

void SyncFolder(const fs::path& folder) {
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

FileText ReadFileText(const fs::path& file, std::size_t limit) {
  const RegularFile opened(file);
  if (const auto& error = opened.Error()) {
    if (error->problem == FileProblem::Missing) return {FileState::Missing, {}};
    if (error->problem == FileProblem::Directory) return {FileState::Directory, {}};
    return {FileState::Unreadable, {}};
  }
  FileText text{FileState::Read, {}};
  text.partial = opened.Size() > limit;
  text.bytes.resize(text.partial ? limit : static_cast<std::size_t>(opened.Size()));
  const RegularFile::Read read = opened.ReadStart(std::span<char>(text.bytes));
  if (read.error) return {FileState::Unreadable, {}};
  // A line cut at the limit would read as a value it never had.
  if (text.partial) text.bytes.resize(text.bytes.rfind('\n') + 1);
  return text;
}

bool ReplaceFileAtomically(const fs::path& file, std::string_view bytes) {
  const auto target = FollowLinks(file);
  if (!target) return false;
  const fs::path folder = FolderOf(*target);
  struct stat existing {};
  const bool replaces = ::lstat(target->c_str(), &existing) == 0;
  if (replaces && (!S_ISREG(existing.st_mode) || !UserMayWrite(*target, existing.st_mode, W_OK)))
    return false;
  struct stat folderStatus {};
  if (::stat(folder.c_str(), &folderStatus) != 0 || !UserMayWrite(folder, folderStatus.st_mode, W_OK | X_OK))
    return false;
  RemoveStaleTemporaries(folder, *target);

  // An existing file's permissions carry over (-1: none); a new file gets the usual ones
  // less the umask, as any created file does.
  const int mode = replaces ? static_cast<int>(existing.st_mode & 07777) : -1;
  auto temporary = WriteUnnamedThenLink(folder, *target, bytes, mode);
  if (!temporary) temporary = WriteNamed(folder, *target, bytes, mode);
  if (!temporary) return false;
  if (::rename(temporary->c_str(), target->c_str()) != 0) {
    ::unlink(temporary->c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace kadris
