#pragma once
// Where the configuration file lives. Plain C++: no Qt.

#include <filesystem>

namespace kadris {

// Where "Кадрис.кфг" lives: beside the program when the settings can be written there (a
// portable copy, a build tree), otherwise in $XDG_CONFIG_HOME/kadris/ (by default
// ~/.config/kadris/), created when missing. "Can be written" is the writer's own test of a
// folder, so that a folder it refuses (one marked read-only, which root too may not write
// into) never holds settings that no save could change. An installed program always keeps
// its file in the user's directory: even root must not write beside it. It is known by
// `installMarker`, a path relative to the program's directory where only an install puts a
// file (the desktop entry): so a program knows itself installed under any prefix, a
// package's /usr or `cmake --install --prefix`.
std::filesystem::path ConfigurationFilePath(const std::filesystem::path& programDirectory,
                                            const std::filesystem::path& installMarker = {});

}  // namespace kadris
