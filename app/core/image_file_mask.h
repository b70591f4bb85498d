#pragma once
// The patterns of the image files the viewer lists and offers in its open dialog.

#include <QString>
#include <QStringList>
#include <QStringView>

#include "formats.h"

namespace kadris {

// Whether a name matches one of ImageFileMask's patterns ('*' any run of characters, '?'
// exactly one), letter case aside (each character taken lower-case, Cyrillic letters
// included).
bool MatchesImageFileMask(QStringView name);

// Whether a name belongs to the folder's list: it matches ImageFileMask or ContainerFileMask,
// letter case aside as above.
bool MatchesListedMasks(QStringView name);

// Whether a name matches ContainerFileMask: a tape, snapshot or disk image, which may hold
// several screens or none.
bool MatchesContainerFileMask(QStringView name);

// The open dialog's filters: first the one users know, the mask as its description; then,
// when there are any, the containers' patterns. Each pattern is spelled so that it matches
// whatever the letter case, since the file system tells cases apart.
QStringList DialogNameFilters();

}  // namespace kadris
