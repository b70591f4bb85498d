/*
 * Reads a configuration file's bytes through RegularFile and reports the outcome as a FileState. A
 * file larger than the limit is cut back to its last whole line.
 */
#include "profile_file.h"

#include <fcntl.h>

#include "regular_file.h"

namespace kadris {

FileText ReadFileText(const std::filesystem::path& file, std::size_t limit) {
  // AT_FDCWD resolves a relative path from the current directory.
  return ReadFileText(AT_FDCWD, file, limit);
}

FileText ReadFileText(int folder, const std::string& name, std::size_t limit) {
  const RegularFile opened(folder, name);
  if (const auto& error = opened.Error()) {
    // A missing file is not an error: the default FileText is Missing with no bytes.
    if (error->problem == FileProblem::Missing) return FileText{};
    if (error->problem == FileProblem::Directory) return {FileState::Directory, {}, false, error->Message()};
    return {FileState::Unreadable, {}, false, error->Message()};
  }
  FileText text;
  text.state = FileState::Read;
  text.partial = opened.Size() > limit;
  text.bytes.resize(text.partial ? limit : static_cast<std::size_t>(opened.Size()));
  const RegularFile::Read read = opened.ReadStart(std::span<char>(text.bytes));
  // On a read error the bytes are dropped and partial is false.
  if (read.error) return {FileState::Unreadable, {}, false, read.error->Message()};
  // A line cut at the limit would read as a value it never had.
  if (text.partial) text.bytes.resize(text.bytes.rfind('\n') + 1);
  return text;
}

}  // namespace kadris
