#include "image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kadris {

ImageFile::ImageFile(const std::string& fileName) : fileName_(fileName) {
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting; the file type is
  // then checked on the open descriptor, so a swap after a stat cannot slip through.
  fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    failure_ = std::strerror(errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    failure_ = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    failure_ = "is a directory";
  } else if (!S_ISREG(info.st_mode)) {
    failure_ = "not a regular file";
  } else {
    size_ = static_cast<std::uint64_t>(info.st_size);
  }
}

ImageFile::~ImageFile() {
  if (fd_ >= 0) ::close(fd_);
}

ReadFailure ImageFile::ReadInto(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) {
  bytesRead = 0;
  if (failure_) return failure_;
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size_, buffer.size()));
  std::size_t done = 0;
  while (done < wanted) {
    const ssize_t n = ::pread(fd_, buffer.data() + done, wanted - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::string(std::strerror(errno));
    if (n == 0) return std::string("file shrank while it was read");
    done += static_cast<std::size_t>(n);
  }
  std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(done), buffer.end(), std::uint8_t{0});
  bytesRead = static_cast<std::uint32_t>(done);
  return std::nullopt;
}

ReadFailure ReadImageFile(const std::string& fileName, std::span<std::uint8_t> buffer,
                          std::uint32_t& bytesRead) {
  ImageFile file(fileName);
  return file.ReadInto(buffer, bytesRead);
}

}  // namespace kadris
