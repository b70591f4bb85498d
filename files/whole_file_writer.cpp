#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "file_writer.h"
#include "regular_file.h"
#include "temporary_name.h"
#include "write_all.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel itself follows before it calls a chain a loop.
constexpr int kMostLinks = 40;

Status Reason(int code) { return Status::Failed(std::strerror(code)); }

// With read access where there is, so that the folder can be listed and synced; a folder
// the user may only enter and write into still takes files.
Descriptor OpenFolder(int at, const char* path) {
  Descriptor fd(::openat(at, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid() && errno == EACCES) fd = Descriptor(::openat(at, path, O_PATH | O_DIRECTORY | O_CLOEXEC));
  return fd;
}

bool NamesNoFile(const std::string& name) { return name.empty() || name == "." || name == ".."; }

// Where a chain of links ends: a name in a folder, which the chain may have left for another.
struct Target {
  Descriptor held;  // the other folder, when the chain went to one
  int folder = -1;
  std::string name;
};

Status FollowLinks(int start, std::string name, Target& target) {
  target.folder = start;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    if (NamesNoFile(name)) return Status::Failed(FileError{FileProblem::Directory}.Message());
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(target.folder, name.c_str(), link.data(), link.size());
    if (length < 0 && (errno == EINVAL || errno == ENOENT)) {
      target.name = std::move(name);
      return Status::Success();
    }
    if (length < 0) return Reason(errno);
    if (static_cast<std::size_t>(length) >= link.size()) return Reason(ENAMETOOLONG);
    link.resize(static_cast<std::size_t>(length));
    const std::size_t slash = link.rfind('/');
    if (slash != std::string::npos) {
      // A relative target is relative to the link's own folder, which `target.folder` is.
      Descriptor next = OpenFolder(target.folder, slash == 0 ? "/" : link.substr(0, slash).c_str());
      if (!next.Valid()) return Reason(errno);
      target.held = std::move(next);
      target.folder = target.held.Get();
    }
    name = slash == std::string::npos ? link : link.substr(slash + 1);
  }
  return Reason(ELOOP);
}

Status RefusalOf(const Target& target, const struct stat& existing) {
  if (Status refusal = ExistingFileRefusal(existing.st_mode); !refusal.Ok()) return refusal;
  if (::faccessat(target.folder, target.name.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);
  return Status::Success();
}

// A link left where a file is written: whether it leads anywhere tells the user what to
// look for.
Status LinkRefusal(const Target& target) {
  struct stat linked {};
  if (::fstatat(target.folder, target.name.c_str(), &linked, 0) != 0 && errno == ENOENT)
    return Status::Failed("is a dangling symbolic link");
  return Status::Failed("is a symbolic link");
}

Status FolderRefusal(int folder) {
  struct stat status {};
  if (::fstat(folder, &status) != 0) return Reason(errno);
  if ((status.st_mode & 0222) == 0) return Status::Failed("read-only folder");
  if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) return Reason(errno);
  return Status::Success();
}

std::string NextTemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  return TemporaryName(target, ::getpid(), counter++);
}

// Removes what writers killed between naming their temporary file and renaming it left
// behind. A live writer's file is kept: it is about to be renamed. So is every file whose
// writer cannot be looked up from here (another machine's, another boot's, a sandbox's).
void RemoveStaleTemporaries(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* const listing = ::fdopendir(fd);
  if (listing == nullptr) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::optional<pid_t> pid = WriterOfTemporary(entry->d_name);
    if (!pid || *pid == ::getpid()) continue;
    if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(listing);
}

// The permissions a temporary file gets: those of the file it replaces, or those of its
// creation (the umask's) for a new file.
constexpr int kCreationMode = -1;

// The bytes, the permissions and the disk.
bool Fill(int fd, std::string_view bytes, int mode) {
  return WriteAll(fd, bytes) && (mode == kCreationMode || ::fchmod(fd, static_cast<mode_t>(mode)) == 0) &&
         ::fsync(fd) == 0;
}

// A complete temporary file by its name in the folder, or why none could be written.
struct Temporary {
  std::optional<std::string> name;
  Status failure;
};

// An unnamed file gets its name only once it is complete, so a writer killed while
// writing leaves nothing. Neither name nor failure when the kernel or the file system
// cannot make or name one: a named temporary file does then.
Temporary WriteUnnamedThenLink(int folder, const std::string& target, std::string_view bytes, int mode) {
  Descriptor fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!fd.Valid()) return {};
  if (!Fill(fd.Get(), bytes, mode)) return {std::nullopt, Reason(errno)};
  // Linking an open descriptor by itself needs a privilege; through /proc it does not.
  const std::string descriptorPath = "/proc/self/fd/" + std::to_string(fd.Get());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = NextTemporaryName(target);
    if (::linkat(fd.Get(), "", folder, name.c_str(), AT_EMPTY_PATH) == 0 ||
        ::linkat(AT_FDCWD, descriptorPath.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return {std::move(name), Status::Success()};
    if (errno != EEXIST) return {};
  }
  return {};
}

Temporary WriteNamed(int folder, const std::string& target, std::string_view bytes, int mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = NextTemporaryName(target);
    Descriptor fd(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.Valid() && errno == EEXIST) continue;
    if (!fd.Valid()) return {std::nullopt, Reason(errno)};
    if (Fill(fd.Get(), bytes, mode) && fd.Close()) return {std::move(name), Status::Success()};
    const int code = errno;
    ::unlinkat(folder, name.c_str(), 0);
    return {std::nullopt, Reason(code)};
  }
  return {std::nullopt, Reason(EEXIST)};
}

}  // namespace

OutputFolder::OutputFolder(const fs::path& folder, Temporaries temporaries)
    : OutputFolder(OpenFolder(AT_FDCWD, folder.c_str()), temporaries) {}

OutputFolder::OutputFolder(Descriptor folder, Temporaries temporaries)
    : fd_(std::move(folder)), temporaries_(temporaries) {
  if (!fd_.Valid()) error_ = Reason(errno);
}

Status OutputFolder::Refusal() const {
  if (!error_.Ok()) return error_;
  return FolderRefusal(fd_.Get());
}

Status OutputFolder::WriteWhole(const std::string& name, std::string_view bytes,
                                const StillCurrent& stillCurrent, std::optional<FileIdentity> notInto) const {
  if (!error_.Ok()) return error_;
  if (NamesNoFile(name)) return Status::Failed(FileError{FileProblem::Directory}.Message());
  Target target;
  target.folder = fd_.Get();
  target.name = name;
  struct stat existing {};
  const bool replaces = ::fstatat(target.folder, target.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
  if (!replaces && errno != ENOENT) return Reason(errno);
  if (replaces) {
    if (S_ISLNK(existing.st_mode)) return LinkRefusal(target);
    if (notInto && *notInto == FileIdentity{existing.st_dev, existing.st_ino})
      return Status::Failed(InputFileRefusal);
    if (Status refusal = RefusalOf(target, existing); !refusal.Ok()) return refusal;
  }
  if (Status refusal = FolderRefusal(target.folder); !refusal.Ok()) return refusal;

  // Once per folder: a run that writes thousands of files lists it once, not per file.
  if (!cleaned_) RemoveStaleTemporaries(target.folder);
  cleaned_ = true;
  const int mode = replaces ? static_cast<int>(existing.st_mode & 07777) : kCreationMode;
  Temporary temporary;
  if (temporaries_ == Temporaries::UnnamedWherePossible)
    temporary = WriteUnnamedThenLink(target.folder, target.name, bytes, mode);
  if (!temporary.name && temporary.failure.Ok())
    temporary = WriteNamed(target.folder, target.name, bytes, mode);
  if (!temporary.failure.Ok()) return temporary.failure;
  if (stillCurrent && !stillCurrent()) {
    ::unlinkat(target.folder, temporary.name->c_str(), 0);
    return Status::Failed(ReplacedMeanwhile);
  }
  if (::renameat(target.folder, temporary.name->c_str(), target.folder, target.name.c_str()) != 0) {
    const int code = errno;
    ::unlinkat(target.folder, temporary.name->c_str(), 0);
    return Reason(code);
  }
  // The new name on the disk too. A folder open without read access (EBADF), or on a file
  // system that syncs no folders (EINVAL), cannot be synced; any other failure means the
  // rename may not survive a crash, which the caller is told.
  if (::fsync(target.folder) != 0 && errno != EBADF && errno != EINVAL) return Reason(errno);
  return Status::Success();
}

namespace {

OutputFolder FolderOf(const fs::path& file) {
  return OutputFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

}  // namespace

Status WriteFileWhole(const fs::path& file, std::string_view bytes) {
  return FolderOf(file).WriteWhole(file.filename().string(), bytes);
}

// The target holds the folder the chain ends in: the one the chain went to, or the
// starting folder when it stayed there.
LinkTarget::LinkTarget(const fs::path& file)
    : folder_(OpenFolder(AT_FDCWD, (file.has_parent_path() ? file.parent_path() : fs::path(".")).c_str())) {
  if (!folder_.Error().Ok()) {
    error_ = folder_.Error();
    return;
  }
  Target target;
  error_ = FollowLinks(folder_.Fd(), file.filename().string(), target);
  if (!error_.Ok()) return;
  if (target.held.Valid()) folder_ = OutputFolder(std::move(target.held));
  name_ = std::move(target.name);
}

}  // namespace kadris
