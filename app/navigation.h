#pragma once
// Stepping through the file list, and the caption that shows where the viewer stands.

#include <QString>
#include <optional>

#include "file_state.h"

namespace kadris {

// Whether the list exists and holds an entry at CurrentIndex.
bool HasCurrentEntry(const FileState& state);

// Finds the current image in a list just read by its exact name (CurrentIndex stays when
// it is gone) and counts the entries. CurrentFileName follows the entry at CurrentIndex
// when there is one; with none (an empty list, or an index past a list that shrank) it
// stays as it was.
void PlaceCurrentInList(FileState& state);

// Re-reads CurrentDirectory, then places the current image in it.
void RefreshFileList(FileState& state);

// "Кадрис : <position>/<count>  <name>", or nothing while there is no current entry (the
// caption then stays as it was).
std::optional<QString> WindowTitle(const FileState& state);

enum class StepOutcome {
  Nothing,   // no current entry to step from: nothing changed
  OpenFile,  // CurrentFileName names the next file, which exists: open it
  FileGone,  // the entry stepped to is gone or a subdirectory: refresh the list
};

// Moves CurrentIndex by `direction` (+1 or -1), wrapping at either end.
StepOutcome StepBy(FileState& state, int direction);

}  // namespace kadris
