#pragma once
// What kadris-convert does, apart from reading its command line.

#include <cstdio>
#include <string>
#include <vector>

#include "screen.h"

namespace kadris {

// Which screens of a tape, snapshot or disk image are written or listed. A picture file
// holds one screen, which every choice takes.
enum class ScreenChoice {
  First,  // the first, to NAME.png; --info lists every screen
  All,    // each screen K (from 1) to NAME.K.png
  One,    // screen ConvertRequest::Screen to NAME.N.png
};

struct ConvertRequest {
  bool InfoOnly = false;
  ScreenChoice Screens = ScreenChoice::First;
  int Screen = 1;  // the screen ScreenChoice::One takes, counted from 1
  std::string OutputDirectory = ".";
  std::vector<std::string> Files;
};

// Converts every file; a file that fails is reported in one line on `errors` with its
// cause and the rest go on (a missing screen N too, naming the file's count). A file whose PNG another file
// of the same run has written fails rather than overwrite it. The output folder is created when missing.
// Returns the exit status: 0, or 1 when any file failed.
int RunConvert(const ConvertRequest& request, std::FILE* output, std::FILE* errors);

}  // namespace kadris
