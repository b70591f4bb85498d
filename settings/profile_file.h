#pragma once
// Reading the configuration file. It is written by the whole-or-nothing writer of files/,
// so that a crash or a full disk leaves the old file or the new one, never a part of either.

#include <cstddef>
#include <filesystem>
#include <string>

namespace kadris {

enum class FileState {
  Missing,     // nothing of that name (or a path through something that is no directory)
  Directory,   // a directory of that name: no file, and none can be written there
  Read,        // a regular file, read whole or, when `partial`, its start
  Unreadable,  // anything else: no permission, a FIFO or device, a read error
};

struct FileText {
  FileState state = FileState::Missing;
  std::string bytes;     // the content when `state` is Read, empty otherwise
  bool partial = false;  // larger than the limit: `bytes` ends at its last whole line within it
  std::string reason;    // why, when `state` is Directory or Unreadable
  friend bool operator==(const FileText&, const FileText&) = default;
};

// Sixteen keys take a few kilobytes; a larger file is not one the viewer wrote, and reading
// all of it would only cost memory and time.
inline constexpr std::size_t kLargestProfile = std::size_t{1} << 20;

// Opens read-only and never blocks: a FIFO or device is not read but reported Unreadable.
// Reads at most `limit` bytes.
FileText ReadFileText(const std::filesystem::path& file, std::size_t limit = kLargestProfile);
// The same for the file `name` in the open folder `folder`.
FileText ReadFileText(int folder, const std::string& name, std::size_t limit = kLargestProfile);

}  // namespace kadris
