#pragma once
// The patterns of the image files the viewer lists and offers in its open dialog.

#include <QString>
#include <QStringView>

namespace kadris {

// Fourteen patterns, each followed by ';'. '*' stands for any run of characters, '?' for
// exactly one.
inline constexpr char ImageFileMask[] =
    "*.3;*.atr;*.gsc;*.hrg;*.ifl;*.img;*.mc;*.mcx;*.mg?;*.mlt;*.rgb;*.ss4;*.scs4;*.scr;";

// Whether a name matches one of the mask's patterns, letter case aside (each character
// taken lower-case, Cyrillic letters included).
bool MatchesImageFileMask(QStringView name);

// The open dialog's filter: the mask as its description; each pattern spelled so that it
// matches whatever the letter case, since the file system tells cases apart.
QString DialogNameFilter();

}  // namespace kadris
