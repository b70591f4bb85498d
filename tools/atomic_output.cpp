#include "atomic_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kadris {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// mkstemp makes the file 0600; a finished file gets what open(2) would have given it.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string Reason() { return std::strerror(errno); }

}  // namespace

ToolFailure WriteFileAtomically(const std::string& path,
                                const std::function<ToolFailure(std::FILE*)>& write) {
  // A short name, so that an output name near the length limit fails on its own account.
  std::string temporary = FolderOf(path) + "/.kadris-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Reason();
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    const std::string reason = Reason();
    ::close(fd);
    ::unlink(temporary.c_str());
    return reason;
  }
  ToolFailure failure = write(file);
  if (!failure && std::fflush(file) != 0) failure = Reason();
  if (!failure && ::fchmod(fd, CreationMode()) != 0) failure = Reason();
  if (std::fclose(file) != 0 && !failure) failure = Reason();
  if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = Reason();
  if (failure) ::unlink(temporary.c_str());
  return failure;
}

}  // namespace kadris
