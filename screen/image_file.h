#pragma once
// Reading a picture file: only regular files, read-only, never more than a decoder holds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "status.h"

namespace kadris {

// Reads the start of `fileName` into `buffer`: min(file size, buffer size) bytes, the rest
// of the buffer 0. The size comes from the file system, unwrapped, into `fileSize`. The file
// is opened read-only without waiting on it; a FIFO, a device or a directory is refused,
// since it holds no picture and reading it could block the window.
Status ReadFileStart(const std::string& fileName, std::span<std::uint8_t> buffer, std::uint64_t& fileSize);

}  // namespace kadris
