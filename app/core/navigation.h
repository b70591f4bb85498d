#pragma once
// Stepping through the file list, and the caption that shows where the viewer stands.
// Plain functions over the state, which they only read: the session writes what they give.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window_file_state.h"

namespace kadris {

// CurrentIndex of an image the list does not hold (one opened from elsewhere, or a
// name the folder spells otherwise): stepping starts at either end of the list.
inline constexpr std::int32_t NotInList = -1;

// Whether the list exists and holds anything to step to.
bool HasEntries(const WindowFileState& state);

// Whether the list exists and holds an entry at CurrentIndex.
bool HasCurrentEntry(const WindowFileState& state);

// Where the current image goes in a list just read, and what the state then names.
enum class ListedAfter {
  Refresh,  // a name the list lacks keeps the position (the last entry at most)
  Open,     // the image just opened: a name the list lacks is NotInList
};

// The position of the image named `name` in a list just read, found by its exact name. A
// name the list lacks keeps `index` after a refresh, moved back to the last entry when the
// list shrank below it; after an open it is NotInList.
std::int32_t PlaceInList(const std::vector<FileEntry>& list, std::string_view name, std::int32_t index,
                         ListedAfter after);

// "Кадрис : <position>/<count>  <name>" for the entry at CurrentIndex. Without one (an
// image the list does not hold, an empty or vanished folder) the position is 0 and the
// name that of the image shown, if any. Nothing before the first listing. Control
// characters in a name are shown as U+FFFD. A file of several screens says which is shown
// after its name: "game.tzx (2/3)".
std::optional<QString> WindowTitle(const WindowFileState& state);

struct StepOutcome {
  std::optional<std::int32_t> landed;  // the entry to open, an existing file; none: stay
  bool passedGone = false;             // a file gone since the listing was passed: list again
};

// The entry a step by `direction` (+1 or -1) from `from` lands on, wrapping at either end;
// from NotInList, +1 starts at the first entry and -1 at the last. Entries that hold no
// picture to show are passed over, so that neither the keys nor a slide show stop before
// one for good: those the listing found to be subdirectories or links to nothing cost
// nothing here, and only an entry the step would land on is looked at again on the disk
// (a file gone since the listing is passed over too). With no such entry in the whole
// round, nothing is landed on. An index outside the list lands nowhere. `holdsPicture`
// judges the entry a step would land on (by its path); IsExistingFile when empty.
using PictureTest = std::function<bool(const std::string& path)>;
StepOutcome StepFrom(const std::vector<FileEntry>& list, const std::string& directory, std::int32_t from,
                     int direction, const PictureTest& holdsPicture = {});

enum class ListEnd { First, Last };

// The first (or last) entry that is an existing file, passing over entries that hold no
// picture as a step does.
StepOutcome FindListEnd(const std::vector<FileEntry>& list, const std::string& directory, ListEnd end,
                        const PictureTest& holdsPicture = {});

}  // namespace kadris
