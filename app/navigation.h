#pragma once
// Stepping through the file list, and the caption that shows where the viewer stands.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window_file_state.h"

namespace kadris {

// Whether the list exists and holds an entry at CurrentIndex.
bool HasCurrentEntry(const WindowFileState& state);

// Finds the current image in a list just read by its exact name (CurrentIndex stays when
// it is gone) and counts the entries. CurrentFileName follows the entry at CurrentIndex
// when there is one; with none (an empty list, or an index past a list that shrank) it
// stays as it was.
void PlaceCurrentInList(WindowFileState& state);

// Reads a directory's image files, sorted.
using DirectoryLister = std::function<std::vector<FileEntry>(const std::string& directory)>;

// Re-reads CurrentDirectory (with `list`, ListImageFiles when empty), then places the
// current image in it.
void RefreshFileList(WindowFileState& state, const DirectoryLister& list = {});

// "Кадрис : <position>/<count>  <name>", or nothing while there is no current entry (the
// caption then stays as it was).
std::optional<QString> WindowTitle(const WindowFileState& state);

enum class StepOutcome {
  Nothing,   // no current entry to step from: nothing changed
  OpenFile,  // CurrentFileName names the next file, which exists: open it
  FileGone,  // the entry stepped to is gone or a subdirectory: refresh the list
};

// Moves CurrentIndex by `direction` (+1 or -1), wrapping at either end.
StepOutcome StepBy(WindowFileState& state, int direction);

}  // namespace kadris
