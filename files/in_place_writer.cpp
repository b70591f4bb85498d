#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_writer.h"
#include "regular_file.h"
#include "write_all.h"

namespace kadris {
namespace {

Status Reason(int code) { return Status::Failed(std::strerror(code)); }

Status RefusalOf(const struct stat& status) {
  if (const std::optional<FileError> problem = TypeProblem(status.st_mode))
    return Status::Failed(problem->Message());
  return Status::Success();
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
    if (Status refusal = RefusalOf(status); !refusal.Ok()) return refusal;
  } else if (errno != ENOENT) {
    return Reason(errno);
  }
  // Without O_TRUNC: nothing changes until the open file is known to be the right one.
  // O_NONBLOCK keeps a FIFO swapped in meanwhile from holding the open.
  Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666));
  if (!fd.Valid()) return Reason(errno);
  if (::fstat(fd.Get(), &status) != 0) return Reason(errno);
  if (Status refusal = RefusalOf(status); !refusal.Ok()) return refusal;
  if (notInto && *notInto == FileIdentity{status.st_dev, status.st_ino})
    return Status::Failed("is the input file");
  if (::ftruncate(fd.Get(), 0) != 0) return Reason(errno);
  if (!WriteAll(fd.Get(), bytes)) {
    const int code = errno;
    // An empty file, not a torn one that a reader might take for the whole.
    [[maybe_unused]] const int emptied = ::ftruncate(fd.Get(), 0);
    return Reason(code);
  }
  if (!fd.Close()) return Reason(errno);
  return Status::Success();
}

}  // namespace kadris
