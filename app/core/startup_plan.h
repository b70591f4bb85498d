#pragma once
// What the start-up opens, decided before the window exists: from the command line and the
// start-up options of the settings. The window follows the plan, and the start-up listing
// reads the plan's directory ahead while the window is being built.

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "window_file_state.h"

namespace kadris {

struct Settings;

enum class StartupOpen {
  Nothing,          // nothing is opened or listed
  NamedFile,        // the command line's file, opened as a drop opens it
  NamedFolder,      // a picture of the command line's folder
  RecentDirectory,  // an entry of the recent directory
  RecentFile,       // the recent file, when it still exists; its directory is listed anyway
};

// Which entry of the directory's listing is opened.
enum class EntryPick {
  First,
  Last,  // a slide show's first step wraps to the first
  Random,
  FirstPicture,  // the first entry that is no subdirectory
};

struct StartupStep {
  StartupOpen open = StartupOpen::Nothing;
  std::string file;                   // NamedFile, RecentFile: the file to open
  std::string directory;              // the directory listed, ending with '/'; empty: none
  EntryPick pick = EntryPick::First;  // NamedFolder, RecentDirectory
  friend bool operator==(const StartupStep&, const StartupStep&) = default;
};

struct StartupPlan {
  StartupStep first;
  // What the settings choose when the first step finds nothing to open: a folder named on
  // the command line that holds no picture.
  StartupStep otherwise;
  // "NAME: reason" of a name given on the command line that is not opened, since it shows
  // no picture (missing, or of an extension the viewer does not open); empty: none.
  std::optional<std::string> unopened;
  friend bool operator==(const StartupPlan&, const StartupPlan&) = default;
};

// A file named on the command line is what the desktop asked to open: an accepted one opens
// in place of the settings' choice; any other existing file only keeps the recent file shut.
// A named folder opens its first picture. Otherwise the recent directory (when both start-up
// options are on, it wins) or the recent file.
StartupPlan PlanStartup(const Settings& settings, const std::string& commandLineFile);

// The position in `list`, the listing of the step's directory, that `pick` opens; nothing
// when the list has no such entry.
std::optional<std::size_t> PickEntry(EntryPick pick, const std::vector<FileEntry>& list,
                                     std::mt19937& random);

}  // namespace kadris
