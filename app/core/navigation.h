#pragma once
// Stepping through the file list, and the caption that shows where the viewer stands.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window_file_state.h"

namespace kadris {

// CurrentIndex of an image the list does not hold (one opened from elsewhere, or a
// name the folder spells otherwise): stepping starts at either end of the list.
inline constexpr std::int32_t NotInList = -1;

// Whether the list exists and holds anything to step to.
bool HasEntries(const WindowFileState& state);

// Where the current image goes in a list just read, and what the state then names.
enum class ListedAfter {
  Refresh,  // a name the list lacks keeps the position (the last entry at most)
  Open,     // the image just opened: a name the list lacks is NotInList
};

// Finds the current image in a list just read by its exact name and counts the entries.
// A name the list lacks keeps CurrentIndex after a refresh, moved back to the last entry
// when the list shrank below it; after an open it is NotInList. CurrentFileName follows
// the entry at CurrentIndex when there is one, else stays the image shown.
void PlaceCurrentInList(WindowFileState& state, ListedAfter after = ListedAfter::Refresh);

// Reads a directory's image files, sorted.
using DirectoryLister = std::function<std::vector<FileEntry>(const std::string& directory)>;

// Re-reads CurrentDirectory (with `list`, ListImageFiles when empty), then places the
// current image in it.
void RefreshFileList(WindowFileState& state, const DirectoryLister& list = {},
                     ListedAfter after = ListedAfter::Refresh);

// "Кадрис : <position>/<count>  <name>" for the entry at CurrentIndex. Without one (an
// image the list does not hold, an empty or vanished folder) the position is 0 and the
// name that of the image shown, if any. Nothing before the first listing.
std::optional<QString> WindowTitle(const WindowFileState& state);

struct StepOutcome {
  bool openFile = false;    // CurrentFileName names the next file, which exists: open it
  bool passedGone = false;  // a file gone since the listing was passed: list the folder again
};

// Moves CurrentIndex by `direction` (+1 or -1), wrapping at either end, to the next entry
// that is an existing file; from an image the list does not hold, +1 starts at the first
// entry and -1 at the last. Entries that hold no picture to show (a subdirectory, a link to
// nothing, a file gone since the listing) are passed over, so that neither the keys nor a
// slide show stop before one for good. With no such entry in the whole round, nothing
// changes.
StepOutcome StepBy(WindowFileState& state, int direction);

}  // namespace kadris
