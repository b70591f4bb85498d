// kadris-samples DIR: writes one small picture of every supported format into DIR.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sample.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kadris-samples DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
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
