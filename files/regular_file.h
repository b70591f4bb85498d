#pragma once
// Opening a file the user named, for reading only and without ever waiting on it: a FIFO,
// a device, a socket or a directory is refused, since none holds a file's bytes and reading
// one could block the caller for good.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "descriptor.h"

namespace kadris {

enum class FileProblem {
  Missing,     // nothing of that name, or a path through something that is no directory
  Directory,   // a directory of that name
  NotRegular,  // a FIFO, device or socket
  Shrank,      // the file ended before the size it had when it was opened
  System,      // any other refusal of the system: no permission, an I/O error
};

struct FileError {
  FileProblem problem;
  int code = 0;  // the system's error number, for Missing and System
  // A short reason for a message: the system's text, or what the file is.
  std::string Message() const;
};

// Why a file of type `mode` (st_mode) holds no file's bytes: a directory, or a FIFO, device
// or socket; nothing for a regular file.
std::optional<FileError> TypeProblem(mode_t mode);

// An open regular file, closed when this goes out of scope.
class RegularFile {
 public:
  // Opens read-only with O_NONBLOCK (so a FIFO without a writer cannot hold the open),
  // O_CLOEXEC and O_NOCTTY, then checks the type on the open descriptor, so that a swap
  // of the name after a check cannot slip a device through.
  explicit RegularFile(const std::filesystem::path& path);
  // The same, for `path` taken from the open folder `folder` as openat takes it.
  RegularFile(int folder, const std::filesystem::path& path);

  // Why the file is not open; nothing when it is.
  const std::optional<FileError>& Error() const { return error_; }
  // The size the file system gave when the file was opened.
  std::uint64_t Size() const { return size_; }

  struct Read {
    std::size_t bytes = 0;  // how many bytes of the buffer were filled
    std::optional<FileError> error;
  };
  // Reads the file's first min(Size(), buffer.size()) bytes into the buffer; what lies past
  // the file's end is left as it was. Never reads more than the size known at the open.
  Read ReadStart(std::span<char> buffer) const;
  Read ReadStart(std::span<std::uint8_t> buffer) const;

 private:
  Read ReadStart(void* buffer, std::size_t capacity) const;

  Descriptor fd_;
  std::uint64_t size_ = 0;
  std::optional<FileError> error_;
};

}  // namespace kadris
