/*
 * Checks whether an existing file may be written over, refusing wrong file types and files with no
 * write bit, and writes a byte string to a descriptor until every byte is taken.
 */
#include "write_all.h"

#include <unistd.h>

#include <cerrno>

#include "regular_file.h"

namespace kadris {

Status ExistingFileRefusal(mode_t mode) {
  if (const std::optional<FileError> problem = TypeProblem(mode)) return Status::Failed(problem->Message());
  // 0222 is the owner, group and other write bits together, so mode 0444 masks to 0 and is
  // refused.
  if ((mode & 0222) == 0) return Status::Failed("read-only");
  return Status::Success();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // If nothing is written while bytes remain, the loop would never end, so it fails and sets
    // errno to EIO.
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace kadris
