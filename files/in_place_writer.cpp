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

std::string Reason(int code) { return std::strerror(code); }

WriteFailure RefusalOf(const struct stat& status) {
  if (const std::optional<FileError> problem = TypeProblem(status.st_mode)) return problem->Message();
  return std::nullopt;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

WriteFailure WriteFileInPlace(const std::filesystem::path& file, std::string_view bytes,
                              std::optional<FileIdentity> notInto) {
  // Looked at before the open, since opening a device for writing may already act on it.
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) {
    if (WriteFailure refusal = RefusalOf(status)) return refusal;
  } else if (errno != ENOENT) {
    return Reason(errno);
  }
  // Without O_TRUNC: nothing changes until the open file is known to be the right one.
  // O_NONBLOCK keeps a FIFO swapped in meanwhile from holding the open.
  Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666));
  if (!fd.Valid()) return Reason(errno);
  if (::fstat(fd.Get(), &status) != 0) return Reason(errno);
  if (WriteFailure refusal = RefusalOf(status)) return refusal;
  if (notInto && *notInto == FileIdentity{status.st_dev, status.st_ino}) return InputFileRefusal;
  if (::ftruncate(fd.Get(), 0) != 0) return Reason(errno);
  if (!WriteAll(fd.Get(), bytes)) {
    const int code = errno;
    // An empty file, not a torn one that a reader might take for the whole.
    [[maybe_unused]] const int emptied = ::ftruncate(fd.Get(), 0);
    return Reason(code);
  }
  if (!fd.Close()) return Reason(errno);
  return std::nullopt;
}

}  // namespace kadris
