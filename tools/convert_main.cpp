// kadris-convert: decodes picture files without a display, to PNG or to a line of facts.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "convert.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: kadris-convert [-o DIR] FILE...\n"
               "       kadris-convert --info FILE...\n"
               "Writes DIR/NAME.png for each FILE (DIR defaults to the current directory),\n"
               "or with --info prints its display mode, border colour and size.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  kadris::ConvertRequest request;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--info") {
      request.InfoOnly = true;
    } else if (!optionsEnded && arg == "-o") {
      if (++i == argc) return Usage();
      request.OutputDirectory = argv[i];
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      return Usage();
    } else {
      request.Files.push_back(arg);
    }
  }
  if (request.Files.empty()) return Usage();
  return kadris::RunConvert(request, stdout, stderr);
}
