#pragma once
// The patterns of the image files the viewer lists and offers in its open dialog.

#include <QString>
#include <QStringView>

#include "formats.h"

namespace kadris {

// The patterns of the table of formats, each followed by ';'. '*' stands for any run of
// characters, '?' for exactly one.
inline constexpr const char* ImageFileMask = FolderMask.data();

// Whether a name matches one of the mask's patterns, letter case aside (each character
// taken lower-case, Cyrillic letters included).
bool MatchesImageFileMask(QStringView name);

// The open dialog's filter: the mask as its description; each pattern spelled so that it
// matches whatever the letter case, since the file system tells cases apart.
QString DialogNameFilter();

}  // namespace kadris
