#pragma once
// The preferences record and the configuration file "Кадрис.кфг" that keeps it: INI text
// in Windows-1251, one section "Настройки", sixteen keys. Plain C++: no Qt.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kadris {

// Flags hold exactly 0 or 1. Strings are held as the file system spells them (UTF-8) and
// stored in Windows-1251. Everything starts at zero: a first run knows no other defaults.
struct Settings {
  std::int32_t RefreshInterval = 0;  // seconds between re-reads of the file list
  std::int32_t WindowX = 0;          // outer frame, screen pixels
  std::int32_t WindowY = 0;
  std::int32_t WindowHeight = 0;  // "Высота" as last read: outer height minus 29
  std::int32_t WindowWidth = 0;
  std::uint8_t SlideInterval = 0;  // seconds between slides
  std::uint8_t OpenFromRecentDirectory = 0;
  std::uint8_t OpenRecentFile = 0;
  std::uint8_t RandomFromRecentDirectory = 0;
  std::uint8_t RandomSlides = 0;
  std::uint8_t SaveGeometryOnClose = 0;
  std::uint8_t SlideShow = 0;
  std::uint8_t AutoRefresh = 0;
  std::uint8_t UseFrozenGeometry = 0;
  std::string RecentDirectory;  // ends with '/'
  std::string RecentFile;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// "Высота" is stored as the outer height less this allowance.
inline constexpr int HeightAllowance = 29;

// The main window's outer frame, as the geometry keys store it (placing the window is the
// viewer's: see window_placement.h).
struct WindowFrame {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

// A stored "Высота" below this is no geometry: the other three keys are neither read nor
// applied.
inline constexpr int ShortestStoredHeight = 20;

// Whether the file's geometry is the window's: saved on close, or frozen.
bool StoresGeometry(const Settings& settings);

// Where "Кадрис.кфг" lives: beside the program when its directory is writable (a portable
// copy, a build tree), otherwise in $XDG_CONFIG_HOME/kadris/ (by default ~/.config/kadris/),
// created when missing. An installed program always keeps its file in the user's directory:
// even root must not write beside it. It is known by `installMarker`, a path relative to the
// program's directory where only an install puts a file (the desktop entry): so a program
// knows itself installed under any prefix, a package's /usr or `cmake --install --prefix`.
std::filesystem::path ConfigurationFilePath(const std::filesystem::path& programDirectory,
                                            const std::filesystem::path& installMarker = {});

// Reads the file into `settings`: the twelve keys that are not geometry, then the
// geometry when saving or freezing it is on ("Высота" first: below 20 the other three are
// left unread). A missing file is created holding the values in memory. A file that cannot
// be read leaves every field as it was. Needs no window.
//
// The file is Windows-1251 text; one that holds its section in UTF-8 and not in Windows-1251
// (as a Linux editor saves it) is read and written in UTF-8, said in one line on standard
// error. A file larger than 1 MiB is read up to its last whole line within that size and
// never written, also said in one line.
void ReadConfiguration(Settings& settings, const std::filesystem::path& file);

// The writers below are what several viewers sharing one file need: each reads the file as
// it is now, under a lock that makes saves take turns (see SettingsLock), changes only the
// keys that are this viewer's to change, and replaces the file whole once, keeping every
// line it does not own. A save that changes nothing writes nothing. They return false when
// the file could not be written; the file and `settings` are then as they were. A string
// with no Windows-1251 form is not written: its key keeps its old value.

// Writes the twelve keys that are not geometry, every one of them, from `settings`.
bool SaveConfiguration(const Settings& settings, const std::filesystem::path& file);

// "Применить": writes those of the twelve keys whose value in `settings` differs from
// `before`, what this viewer held until the user changed it, so that what another viewer
// applied meanwhile stays. Switching the recent directory on writes the recent file's
// option (off) with it. When anything changed, a missing file is made anew holding all
// twelve.
bool SaveConfiguration(const Settings& settings, const Settings& before, const std::filesystem::path& file);

// Writes those of "x", "y", "Высота" (outer height less 29) and "Ширина" whose window value
// differs from the file's. Once written, `settings` holds the window's values.
bool SaveWindowGeometry(Settings& settings, const std::filesystem::path& file, const WindowFrame& window);

// On close: records the current file and directory in `settings`, writes each of them when
// its start-up option is on and the stored one differs, and writes the geometry when it is
// to be saved and not frozen (as SaveWindowGeometry does). The geometry is compared with the
// file, so the viewer closed last leaves its geometry, even one that never moved.
bool SaveRecentOnClose(Settings& settings, const std::filesystem::path& file,
                       const std::string& currentFileName, const std::string& currentDirectory,
                       const WindowFrame& window);

// The one line on standard error of a save that failed.
void ReportSettingsNotWritten(const std::filesystem::path& file);

// The number a text starts with, as integer values are read: an optional sign, then
// decimal digits up to the first other character; no digits read as 0. Saturates at the
// limits of 32 bits, so no stored or pasted number can overflow.
std::int32_t ParseLeadingInteger(std::string_view text);

}  // namespace kadris
