#pragma once
// A screen and a directory for decoder tests: write a file, open it as the viewer would,
// look at the pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "open_image.h"
#include "temp_dir.h"

namespace kadris {

using Bytes = std::vector<std::uint8_t>;

// A file made of runs of one byte each: {count, value}, ...
struct Run {
  std::size_t Count;
  std::uint8_t Value;
};
inline Bytes Runs(std::initializer_list<Run> runs) {
  Bytes file;
  for (const Run& run : runs) file.insert(file.end(), run.Count, run.Value);
  return file;
}

class DecodedPicture : public ::testing::Test {
 protected:
  OpenOutcome Open(const Bytes& bytes, const char* name) {
    return OpenImageFile(screen, dir.Write(name, bytes));
  }
  std::uint8_t Work(int x, int y) const { return screen.WorkBitmap.IndexAt(x, y); }

  testing::TempDir dir;
  Screen screen;
};

}  // namespace kadris
