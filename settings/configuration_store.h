#pragma once
// The configuration file on disk: read at start-up (and made when it is missing), and
// changed by the savers. Several viewers share one file: each save reads the file as it is
// now, under a lock that makes saves take turns (see SettingsLock), changes only the keys
// that are this viewer's to change, and replaces the file whole, keeping every line it
// does not own. Plain C++: no Qt.

#include <filesystem>
#include <functional>
#include <string>

#include "file_writer.h"
#include "ini_profile.h"
#include "settings_record.h"

namespace kadris {

// Reads the file into `settings`: the twelve keys that are not geometry, then the
// geometry when saving or freezing it is on ("Высота" first: below 20 the other three are
// left unread). A missing file is created holding the values in memory. A file that cannot
// be read leaves every field as it was. Needs no window.
//
// The file is Windows-1251 text; one that holds its section in UTF-8 and not in Windows-1251
// (as a Linux editor saves it) is read and written in UTF-8, said in one line on standard
// error. A file larger than 1 MiB is read up to its last whole line within that size and
// never written, also said in one line; so is a missing file that cannot be made.
void ReadConfiguration(Settings& settings, const std::filesystem::path& file);

// Puts this viewer's keys into the file's text; `missing` when there is no file yet, so
// that the change can make it whole.
using ProfileChange = std::function<void(IniProfile& profile, bool missing)>;

// One save: resolves the file's links once, takes the lock on the folder they lead to,
// reads the file as it is now, applies `change` and replaces the file whole. A change that
// leaves the text as it was writes nothing. A file that exists but cannot be read, or was
// read only in part, is never replaced, since its lines would be lost.
//
// No save loses another's change: the file is replaced only if it is still the one that was
// read, the same file with the same bytes. When another program replaced or changed it
// meanwhile (a viewer that gave up waiting for a stopped holder of the lock, or the holder
// itself, going on), the save reads it again and applies `change` anew. A save that has to
// go on without the lock says so in one line on standard error.
Status ChangeConfigurationFile(const std::filesystem::path& file, const ProfileChange& change);

// The savers below return why the file could not be written; the file and `settings` are
// then as they were. A string with no Windows-1251 form is not written: its key keeps its
// old value.

// Writes the twelve keys that are not geometry, every one of them, from `settings`.
Status SaveConfiguration(const Settings& settings, const std::filesystem::path& file);

// "Применить": writes those of the twelve keys whose value in `settings` differs from
// `before`, what this viewer held until the user changed it, so that what another viewer
// applied meanwhile stays. Switching the recent directory on writes the recent file's
// option (off) with it. When anything changed, a missing file is made anew holding all
// twelve.
Status SaveConfiguration(const Settings& settings, const Settings& before, const std::filesystem::path& file);

// Writes those of "x", "y", "Высота" (outer height less 29) and "Ширина" whose window value
// differs from the file's. Once written, `settings` holds the window's values.
Status SaveWindowGeometry(Settings& settings, const std::filesystem::path& file, const WindowFrame& window);

// On close: records the current file and directory in `settings`, writes each of them when
// its start-up option is on and the stored one differs, and writes the geometry when it is
// to be saved and not frozen (as SaveWindowGeometry does). The geometry is compared with the
// file, so the viewer closed last leaves its geometry, even one that never moved.
Status SaveRecentOnClose(Settings& settings, const std::filesystem::path& file,
                         const std::string& currentFileName, const std::string& currentDirectory,
                         const WindowFrame& window);

// The one line on standard error of a save that failed, with its reason.
void ReportSettingsNotWritten(const std::filesystem::path& file, const std::string& reason);

}  // namespace kadris
