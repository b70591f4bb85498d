#include "image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kadris {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string LastError() { return std::strerror(errno); }

}  // namespace

ReadFailure ReadFileStart(const std::string& fileName, std::span<std::uint8_t> buffer,
                          std::uint64_t& fileSize) {
  fileSize = 0;
  std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting; the file type is
  // then checked on the open descriptor, so a swap after a stat cannot slip through.
  const Descriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return LastError();
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return LastError();
  if (S_ISDIR(info.st_mode)) return std::string("is a directory");
  if (!S_ISREG(info.st_mode)) return std::string("not a regular file");
  const auto size = static_cast<std::uint64_t>(info.st_size);
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, buffer.size()));
  std::size_t done = 0;
  while (done < wanted) {
    const ssize_t n = ::pread(file.get(), buffer.data() + done, wanted - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return std::string("file shrank while it was read");
    done += static_cast<std::size_t>(n);
  }
  fileSize = size;
  return std::nullopt;
}

}  // namespace kadris
