/*
 * Reads a file's start into the caller's buffer through RegularFile; on any failure fileSize stays
 * 0.
 */
#include "image_file.h"

#include <algorithm>

#include "regular_file.h"

namespace kadris {

Status ReadFileStart(const std::string& fileName, std::span<std::uint8_t> buffer, std::uint64_t& fileSize) {
  fileSize = 0;
  std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
  const RegularFile file(fileName);
  if (file.Error()) return Status::Failed(file.Error()->Message());
  if (const RegularFile::Read read = file.ReadStart(buffer); read.error) {
    // A failed read may have filled part of the buffer, so it is zeroed again.
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    return Status::Failed(read.error->Message());
  }
  fileSize = file.Size();
  return Status::Success();
}

}  // namespace kadris
