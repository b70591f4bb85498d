#include "profile_file.h"

#include "regular_file.h"

namespace kadris {

FileText ReadFileText(const std::filesystem::path& file, std::size_t limit) {
  const RegularFile opened(file);
  if (const auto& error = opened.Error()) {
    if (error->problem == FileProblem::Missing) return {FileState::Missing, {}};
    if (error->problem == FileProblem::Directory) return {FileState::Directory, {}};
    return {FileState::Unreadable, {}};
  }
  FileText text{FileState::Read, {}};
  text.partial = opened.Size() > limit;
  text.bytes.resize(text.partial ? limit : static_cast<std::size_t>(opened.Size()));
  const RegularFile::Read read = opened.ReadStart(std::span<char>(text.bytes));
  if (read.error) return {FileState::Unreadable, {}};
  // A line cut at the limit would read as a value it never had.
  if (text.partial) text.bytes.resize(text.bytes.rfind('\n') + 1);
  return text;
}

}  // namespace kadris
