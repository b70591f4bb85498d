#include "navigation.h"

#include <QFile>
#include <algorithm>

#include "file_list.h"

namespace kadris {
namespace {

// Whether the list exists and holds an entry at CurrentIndex.
bool HasCurrentEntry(const WindowFileState& state) {
  return state.FileList && state.CurrentIndex >= 0 &&
         static_cast<std::size_t>(state.CurrentIndex) < state.FileList->size();
}

}  // namespace

bool HasEntries(const WindowFileState& state) { return state.FileList && !state.FileList->empty(); }

void RefreshFileList(WindowFileState& state, const DirectoryLister& list, ListedAfter after) {
  state.FileList = list ? list(state.CurrentDirectory) : ListImageFiles(state.CurrentDirectory);
  PlaceCurrentInList(state, after);
}

void PlaceCurrentInList(WindowFileState& state, ListedAfter after) {
  if (!state.FileList) return;
  const std::vector<FileEntry>& list = *state.FileList;
  const std::string name = NamePartOf(state.CurrentFileName);
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const FileEntry& entry) { return entry.Name == name; });
  const auto count = static_cast<std::int32_t>(list.size());
  if (found != list.end())
    state.CurrentIndex = static_cast<std::int32_t>(found - list.begin());
  else if (after == ListedAfter::Open)
    state.CurrentIndex = NotInList;
  else if (count > 0 && state.CurrentIndex >= count)
    state.CurrentIndex = count - 1;
  state.FileCountText = std::to_string(list.size());
  if (HasCurrentEntry(state))
    state.CurrentFileName = JoinPath(state.CurrentDirectory, list[state.CurrentIndex].Name);
}

std::optional<QString> WindowTitle(const WindowFileState& state) {
  if (!state.FileList) return std::nullopt;
  const QString count = QString::fromStdString(state.FileCountText);
  if (HasCurrentEntry(state))
    return QStringLiteral("Кадрис : %1/%2  %3")
        .arg(state.CurrentIndex + 1)
        .arg(count, QFile::decodeName((*state.FileList)[state.CurrentIndex].Name.c_str()));
  const std::string shown = NamePartOf(state.CurrentFileName);
  QString title = QStringLiteral("Кадрис : 0/") + count;
  if (!shown.empty()) title += QStringLiteral("  ") + QFile::decodeName(shown.c_str());
  return title;
}

StepOutcome StepBy(WindowFileState& state, int direction) {
  StepOutcome outcome;
  if (!HasEntries(state)) return outcome;
  const std::int32_t from = state.CurrentIndex;
  if (from != NotInList && !HasCurrentEntry(state)) return outcome;
  const std::vector<FileEntry>& list = *state.FileList;
  const auto count = static_cast<std::int32_t>(list.size());
  std::int32_t index = from;
  for (std::int32_t tried = 0; tried < count; ++tried) {
    if (index == NotInList)
      index = direction > 0 ? 0 : count - 1;
    else
      index = (index + direction + count) % count;
    if (index == from) break;  // round the list, back at the image shown
    const std::string path = JoinPath(state.CurrentDirectory, list[index].Name);
    if (IsExistingFile(path)) {
      state.CurrentIndex = index;
      state.CurrentFileName = path;
      outcome.openFile = true;
      return outcome;
    }
    if (!IsListedEntry(path)) outcome.passedGone = true;
  }
  return outcome;
}

}  // namespace kadris
