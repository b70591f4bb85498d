#include "navigation.h"

#include <QFile>
#include <algorithm>

#include "file_list.h"

namespace kadris {

namespace {

// A name as the title shows it: a control character (a newline, a tab, an escape) would
// reach the window manager raw and could break or forge the caption, so each is shown as
// U+FFFD.
QString VisibleName(const std::string& name) {
  QString text = QFile::decodeName(name.c_str());
  for (QChar& c : text)
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  return text;
}

}  // namespace

bool HasEntries(const WindowFileState& state) { return state.FileList && !state.FileList->empty(); }

bool HasCurrentEntry(const WindowFileState& state) {
  return state.FileList && state.CurrentIndex >= 0 &&
         static_cast<std::size_t>(state.CurrentIndex) < state.FileList->size();
}

std::int32_t PlaceInList(const std::vector<FileEntry>& list, std::string_view name, std::int32_t index,
                         ListedAfter after) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const FileEntry& entry) { return entry.Name == name; });
  const auto count = static_cast<std::int32_t>(list.size());
  if (found != list.end()) return static_cast<std::int32_t>(found - list.begin());
  if (after == ListedAfter::Open) return NotInList;
  if (count > 0 && index >= count) return count - 1;
  return index;
}

std::optional<QString> WindowTitle(const WindowFileState& state) {
  if (!state.FileList) return std::nullopt;
  const QString count = QString::fromStdString(state.FileCountText);
  // Which of several screens of one file is shown, after its name.
  const QString screen = state.ScreenCount > 1
                             ? QStringLiteral(" (%1/%2)").arg(state.ScreenIndex + 1).arg(state.ScreenCount)
                             : QString();
  if (HasCurrentEntry(state))
    return QStringLiteral("Кадрис : %1/%2  %3")
               .arg(state.CurrentIndex + 1)
               .arg(count, VisibleName((*state.FileList)[state.CurrentIndex].Name)) +
           screen;
  const std::string shown = NamePartOf(state.CurrentFileName);
  QString title = QStringLiteral("Кадрис : 0/") + count;
  if (!shown.empty()) title += QStringLiteral("  ") + VisibleName(shown) + screen;
  return title;
}

StepOutcome StepFrom(const std::vector<FileEntry>& list, const std::string& directory, std::int32_t from,
                     int direction, const PictureTest& holdsPicture) {
  StepOutcome outcome;
  const auto count = static_cast<std::int32_t>(list.size());
  if (count == 0 || (from != NotInList && (from < 0 || from >= count))) return outcome;
  std::int32_t index = from;
  for (std::int32_t tried = 0; tried < count; ++tried) {
    if (index == NotInList)
      index = direction > 0 ? 0 : count - 1;
    else
      index = (index + direction + count) % count;
    if (index == from) break;  // round the list, back at the image shown
    const FileEntry& entry = list[index];
    if (entry.IsDirectory || entry.NoTarget) continue;
    const std::string path = JoinPath(directory, entry.Name);
    if (holdsPicture ? holdsPicture(path) : IsExistingFile(path)) {
      outcome.landed = index;
      return outcome;
    }
    if (!IsListedEntry(path)) outcome.passedGone = true;
  }
  return outcome;
}

StepOutcome FindListEnd(const std::vector<FileEntry>& list, const std::string& directory, ListEnd end,
                        const PictureTest& holdsPicture) {
  // A step from outside the list starts at the end it heads for.
  return StepFrom(list, directory, NotInList, end == ListEnd::First ? +1 : -1, holdsPicture);
}

}  // namespace kadris
