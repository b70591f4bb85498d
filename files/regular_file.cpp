/*
 * Opens a path read-only through openat and then checks the type with fstat on the open
 * descriptor, keeping the size it reports. Any failure is stored as a FileError in the
 * RegularFile, and each later ReadStart returns it at once. ReadStart fills the buffer with
 * positional reads starting at offset zero, bounded by the stored size. FileError::Message turns a
 * problem into short text.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kadris {

std::string FileError::Message() const {
  switch (problem) {
    case FileProblem::Directory:
      return "is a directory";
    case FileProblem::NotRegular:
      return "not a regular file";
    case FileProblem::Shrank:
      return "file shrank while it was read";
    case FileProblem::Missing:
    case FileProblem::System:
      break;
  }
  // Missing and System fall through to the system's text for the stored error number.
  return std::strerror(code);
}

std::optional<FileError> TypeProblem(mode_t mode) {
  if (S_ISDIR(mode)) return FileError{FileProblem::Directory};
  if (!S_ISREG(mode)) return FileError{FileProblem::NotRegular};
  return std::nullopt;
}

RegularFile::RegularFile(const std::filesystem::path& path) : RegularFile(AT_FDCWD, path) {}

RegularFile::RegularFile(int folder, const std::filesystem::path& path)
    : fd_(::openat(folder, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
  if (!fd_.Valid()) {
    const int code = errno;
    error_ = FileError{code == ENOENT || code == ENOTDIR ? FileProblem::Missing : FileProblem::System, code};
    return;
  }
  struct stat status {};
  if (::fstat(fd_.Get(), &status) != 0) {
    error_ = FileError{FileProblem::System, errno};
  } else if (std::optional<FileError> problem = TypeProblem(status.st_mode)) {
    error_ = problem;
  } else {
    size_ = static_cast<std::uint64_t>(status.st_size);
  }
}

RegularFile::Read RegularFile::ReadStart(std::span<char> buffer) const {
  return ReadStart(buffer.data(), buffer.size());
}

RegularFile::Read RegularFile::ReadStart(std::span<std::uint8_t> buffer) const {
  return ReadStart(buffer.data(), buffer.size());
}

RegularFile::Read RegularFile::ReadStart(void* buffer, std::size_t capacity) const {
  if (error_) return {0, error_};
  // A 6912-byte file read into an 8192-byte buffer gives 6912; a 10000-byte file read into 6912
  // bytes gives 6912.
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size_, capacity));
  char* const bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < wanted) {
    // pread at offset `done` leaves the descriptor's offset alone, so every ReadStart starts again
    // at byte 0.
    const ssize_t n = ::pread(fd_.Get(), bytes + done, wanted - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {done, FileError{FileProblem::System, errno}};
    // The end came before the opened size. The bytes filled so far are returned along with Shrank.
    if (n == 0) return {done, FileError{FileProblem::Shrank}};
    done += static_cast<std::size_t>(n);
  }
  return {done, std::nullopt};
}

}  // namespace kadris
