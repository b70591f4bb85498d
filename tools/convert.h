#pragma once
// What kadris-convert does, apart from reading its command line.

#include <cstdio>
#include <string>
#include <vector>

#include "screen.h"

class QImage;

namespace kadris {

struct ConvertRequest {
  bool InfoOnly = false;
  std::string OutputDirectory = ".";
  std::vector<std::string> Files;
};

// The shown bitmap at its own size, each pixel the RGB of its palette entry.
QImage ShownImage(const Screen& screen);

// "FILE: mode M, border R,G,B, WxH".
std::string InfoLine(const std::string& fileName, const Screen& screen);

// Converts every file; a file that fails is reported in one line on `errors` and the rest
// go on. Returns the exit status: 0, or 1 when any file failed.
int RunConvert(const ConvertRequest& request, std::FILE* output, std::FILE* errors);

}  // namespace kadris
