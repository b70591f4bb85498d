/*
 * Keeps a window's place in the sorted list of image files. A refresh re-reads the directory and
 * finds the current file again by its name. The title shows the position and the count, and a step
 * moves the index with wrap-around. Each access to the entry at CurrentIndex is guarded by
 * HasCurrentEntry, so a missing list or an index out of range never reaches the vector.
 */
#include "navigation.h"

#include <QFile>
#include <algorithm>

#include "file_list.h"

namespace kadris {

bool HasCurrentEntry(const WindowFileState& state) {
  // CurrentIndex is signed, so the test for >= 0 comes first; without it the cast would turn -1
  // into a huge size_t.
  return state.FileList && state.CurrentIndex >= 0 &&
         static_cast<std::size_t>(state.CurrentIndex) < state.FileList->size();
}

void RefreshFileList(WindowFileState& state, const DirectoryLister& list) {
  state.FileList = list ? list(state.CurrentDirectory) : ListImageFiles(state.CurrentDirectory);
  PlaceCurrentInList(state);
}

void PlaceCurrentInList(WindowFileState& state) {
  if (!state.FileList) return;
  const std::vector<FileEntry>& list = *state.FileList;
  // Only the name part is compared, because entries hold bare names and are joined with
  // CurrentDirectory to make full paths.
  const std::string name = NamePartOf(state.CurrentFileName);
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const FileEntry& entry) { return entry.Name == name; });
  if (found != list.end()) state.CurrentIndex = static_cast<std::int32_t>(found - list.begin());
  state.FileCountText = std::to_string(list.size());
  if (HasCurrentEntry(state))
    state.CurrentFileName = JoinPath(state.CurrentDirectory, list[state.CurrentIndex].Name);
}

std::optional<QString> WindowTitle(const WindowFileState& state) {
  if (!HasCurrentEntry(state)) return std::nullopt;
  return QStringLiteral("Кадрис : %1/%2  %3")
      .arg(state.CurrentIndex + 1)
      .arg(QString::fromStdString(state.FileCountText),
           QFile::decodeName((*state.FileList)[state.CurrentIndex].Name.c_str()));
}

StepOutcome StepBy(WindowFileState& state, int direction) {
  if (!HasCurrentEntry(state)) return StepOutcome::Nothing;
  const auto count = static_cast<std::int32_t>(state.FileList->size());
  std::int32_t index = state.CurrentIndex + direction;
  // One wrap at each end is enough for a direction of +1 or -1. With 10 entries, 9+1=10 becomes 0
  // and 0-1=-1 becomes 9.
  if (index > count - 1) index -= count;
  if (index < 0) index += count;
  state.CurrentIndex = index;
  const std::string path = JoinPath(state.CurrentDirectory, (*state.FileList)[index].Name);
  if (!IsExistingFile(path)) return StepOutcome::FileGone;
  state.CurrentFileName = path;
  return StepOutcome::OpenFile;
}

}  // namespace kadris
