// kadris-convert: decodes picture files without a display, to PNG or to a line of facts.

#include <cstdio>
#include <string>
#include <vector>

#include "convert.h"

namespace {

constexpr const char* kUsage =
    "usage: kadris-convert [-o DIR] FILE...\n"
    "       kadris-convert --info FILE...\n"
    "Writes DIR/NAME.png for each FILE (DIR defaults to the current directory and is\n"
    "created when missing), or with --info prints its display mode, border colour and size.\n"
    "A file that holds no picture is named on standard error with the reason (exit 1).\n"
    "  -o DIR     where the PNG files go\n"
    "  --info     print facts, write nothing\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

int Usage(std::FILE* stream, int status) {
  std::fputs(kUsage, stream);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  kadris::ConvertRequest request;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--help") {
      return Usage(stdout, 0);
    } else if (!optionsEnded && arg == "--version") {
      std::printf("kadris-convert %s\n", KADRIS_VERSION);
      return 0;
    } else if (!optionsEnded && arg == "--info") {
      request.InfoOnly = true;
    } else if (!optionsEnded && arg == "-o") {
      if (++i == argc) return Usage(stderr, 2);
      request.OutputDirectory = argv[i];
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      return Usage(stderr, 2);
    } else {
      request.Files.push_back(arg);
    }
  }
  if (request.Files.empty()) return Usage(stderr, 2);
  return kadris::RunConvert(request, stdout, stderr);
}
