// kadris-samples DIR: writes one small picture of every supported format into DIR.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sample.h"

namespace {

constexpr const char* kUsage =
    "usage: kadris-samples DIR\n"
    "Writes one small picture of every supported format into DIR, creating it when missing.\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

int Usage(std::FILE* stream, int status) {
  std::fputs(kUsage, stream);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dirName;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--help") {
      return Usage(stdout, 0);
    } else if (!optionsEnded && arg == "--version") {
      std::printf("kadris-samples %s\n", KADRIS_VERSION);
      return 0;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      return Usage(stderr, 2);
    } else if (dirName.empty()) {
      dirName = arg;
    } else {
      return Usage(stderr, 2);
    }
  }
  if (dirName.empty()) return Usage(stderr, 2);
  const std::filesystem::path dir = dirName;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "kadris-samples: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  for (const kadris::Sample& sample : kadris::AllSamples()) {
    const std::filesystem::path file = dir / sample.FileName;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(sample.Bytes.data()),
              static_cast<std::streamsize>(sample.Bytes.size()));
    if (!out) {
      std::fprintf(stderr, "kadris-samples: %s: cannot write\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
