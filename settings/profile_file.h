#pragma once
// Reading the configuration file, and putting a new one in its place so that a crash or a
// full disk leaves the old file or the new one, never a part of either.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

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
};

// Sixteen keys take a few kilobytes; a larger file is not one the viewer wrote, and reading
// all of it would only cost memory and time.
inline constexpr std::size_t kLargestProfile = std::size_t{1} << 20;

// Opens read-only and never blocks: a FIFO or device is not read but reported Unreadable.
// Reads at most `limit` bytes.
FileText ReadFileText(const std::filesystem::path& file, std::size_t limit = kLargestProfile);

// Writes `bytes` to a new file beside `file`, flushes it to the disk and renames it over
// `file`. A symbolic link is followed, so the link stays and its target gets the new text;
// an existing file's permissions carry over. A file or folder the user cannot write, or
// marked read-only for everyone (no write permission bit at all), is left alone: false.
// On failure the old file is untouched and no temporary file stays. Temporary files that a
// killed writer left beside the file are removed first.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kadris
