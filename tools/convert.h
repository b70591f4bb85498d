#pragma once
// What kadris-convert does, apart from reading its command line.

#include <cstdio>
#include <string>
#include <vector>

#include "screen.h"

namespace kadris {

struct ConvertRequest {
  bool InfoOnly = false;
  std::string OutputDirectory = ".";
  std::vector<std::string> Files;
};

// Converts every file; a file that fails is reported in one line on `errors` with its
// cause and the rest go on. A file whose PNG another file of the same run has written
// fails rather than overwrite it. The output folder is created when missing. Returns the
// exit status: 0, or 1 when any file failed.
int RunConvert(const ConvertRequest& request, std::FILE* output, std::FILE* errors);

}  // namespace kadris
