#pragma once
// Reading the configuration file whole, and putting a new one in its place so that a crash
// or a full disk leaves the old file or the new one, never a part of either.

#include <filesystem>
#include <string>
#include <string_view>

namespace kadris {

enum class FileState {
  Missing,     // nothing of that name (or a path through something that is no directory)
  Directory,   // a directory of that name: no file, and none can be written there
  Read,        // a regular file, read whole
  Unreadable,  // anything else: no permission, a FIFO or device, too large, a read error
};

struct FileText {
  FileState state = FileState::Missing;
  std::string bytes;  // the content when `state` is Read, empty otherwise
};

// Opens read-only and never blocks: a FIFO or device is not read but reported Unreadable.
FileText ReadFileText(const std::filesystem::path& file);

// Writes `bytes` to a new file beside `file`, flushes it to the disk and renames it over
// `file`. A symbolic link is followed, so the link stays and its target gets the new text;
// an existing file's permissions carry over. On failure the old file is untouched and the
// temporary one removed.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kadris
