#pragma once
// Reading a picture file: only regular files, read-only, never more than a decoder holds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kadris {

// Why a file could not be read; no value when it was. A decoder hands it back to
// OpenImage, which shows a black picture and lets its caller report the reason.
using ReadFailure = std::optional<std::string>;

// A picture file opened for reading. The size comes from the file system, unwrapped.
class ImageFile {
 public:
  // Opens `fileName` read-only without waiting on it: a FIFO, a device or a directory
  // is refused, since it holds no picture and reading it could block the window.
  explicit ImageFile(const std::string& fileName);
  ~ImageFile();
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  const ReadFailure& Failure() const { return failure_; }
  std::uint64_t Size() const { return size_; }

  // Reads min(Size(), buffer.size()) bytes from the start into `buffer` and zeroes the
  // rest of it. The number read is left in `bytesRead`.
  ReadFailure ReadInto(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::string fileName_;
  ReadFailure failure_;
};

// The common frame of the decoders: reads the start of `fileName` into `buffer`, whose
// size is the decoder's capacity; bytes past the file's end are 0. `bytesRead` gets the
// number of bytes the file filled.
ReadFailure ReadImageFile(const std::string& fileName, std::span<std::uint8_t> buffer,
                          std::uint32_t& bytesRead);

}  // namespace kadris
