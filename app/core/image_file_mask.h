#pragma once
// The patterns of the image files the viewer lists and offers in its open dialog.

#include <QString>
#include <QStringView>

#include "formats.h"

namespace kadris {

// Whether a name matches one of ImageFileMask's patterns ('*' any run of characters, '?'
// exactly one), letter case aside (each character taken lower-case, Cyrillic letters
// included).
bool MatchesImageFileMask(QStringView name);

// The open dialog's filter: the mask as its description; each pattern spelled so that it
// matches whatever the letter case, since the file system tells cases apart.
QString DialogNameFilter();

}  // namespace kadris
