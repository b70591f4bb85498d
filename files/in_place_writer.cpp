#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_writer.h"
#include "write_all.h"

namespace kadris {
namespace {

Status Reason(int code) { return Status::Failed(std::strerror(code)); }

constexpr int kWriteFlags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

// The file open for writing, and whether this call created it.
struct Opened {
  Descriptor fd;
  bool created = false;
};

// Opens what is there, and creates the file only when nothing is: a file this call made
// and could not fill is removed again, one that was there is never removed. O_NONBLOCK
// keeps a FIFO swapped in meanwhile from holding the open.
Opened Open(const std::filesystem::path& file) {
  Opened opened{Descriptor(::open(file.c_str(), kWriteFlags))};
  if (opened.fd.Valid() || errno != ENOENT) return opened;
  opened.fd = Descriptor(::open(file.c_str(), kWriteFlags | O_CREAT | O_EXCL, 0666));
  opened.created = opened.fd.Valid();
  // EEXIST: a dangling link (which O_EXCL does not follow) or a file made meanwhile. Opened
  // as before this writer knew of either, and never removed.
  if (!opened.fd.Valid() && errno == EEXIST)
    opened.fd = Descriptor(::open(file.c_str(), kWriteFlags | O_CREAT, 0666));
  return opened;
}

// Whether the file system can promise the space first. A full disk or a quota says no
// before a byte changes; a file system that cannot reserve at all (or a kernel without
// fallocate) leaves the write to find out.
bool SpaceReserved(int fd, std::size_t length, int& code) {
  if (length == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) == 0) return true;
  code = errno;
  return code != ENOSPC && code != EDQUOT && code != EFBIG;
}

bool PastTheSizeLimit(std::size_t length) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

Status WriteFileInPlace(const std::filesystem::path& file, std::string_view bytes,
                        std::optional<FileIdentity> notInto) {
  // Looked at before the open, since opening a device for writing may already act on it.
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) {
    if (Status refusal = ExistingFileRefusal(status.st_mode); !refusal.Ok()) return refusal;
  } else if (errno != ENOENT) {
    return Reason(errno);
  }
  Opened opened = Open(file);
  if (!opened.fd.Valid()) return Reason(errno);
  const int fd = opened.fd.Get();
  // Nothing changes until the open file is known to be the right one.
  if (::fstat(fd, &status) != 0) return Reason(errno);
  const FileIdentity written{status.st_dev, status.st_ino};
  if (!opened.created) {
    if (Status refusal = ExistingFileRefusal(status.st_mode); !refusal.Ok()) return refusal;
  }
  if (notInto && *notInto == written) return Status::Failed(InputFileRefusal);
  // Removes a file this call created, as long as the name still leads to it.
  const auto failed = [&](int code) -> Status {
    if (opened.created && IdentityOf(file) == written) ::unlink(file.c_str());
    return Reason(code);
  };

  // The content changes only once the whole write can succeed: within the size limit and,
  // where the file system can reserve, into space already held.
  if (PastTheSizeLimit(bytes.size())) return failed(EFBIG);
  int code = 0;
  if (!SpaceReserved(fd, bytes.size(), code)) return failed(code);
  // Written over from the start and then cut to length: truncating first would give the
  // reserved space back.
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    code = errno;
    // An empty file, not a torn one that a reader might take for the whole.
    [[maybe_unused]] const int emptied = ::ftruncate(fd, 0);
    return failed(code);
  }
  if (!opened.fd.Close()) return failed(errno);
  return Status::Success();
}

}  // namespace kadris
