#pragma once
// The one fixture of the decoder tests: a screen, the bytes of a file opened as the viewer
// opens them, and the picture that shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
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
  // Opens `bytes` as a file called `name`; its extension picks the decoder.
  OpenOutcome Open(const Bytes& bytes, const std::string& name) {
    outcome = OpenImageBytes(screen, bytes, ExtensionOf(name));
    return outcome;
  }
  // Opens a file that does not exist.
  OpenOutcome OpenMissing(const std::string& name) {
    outcome = OpenImageFile(screen, dir / name);
    return outcome;
  }
  std::uint8_t Work(int x, int y) const { return screen.WorkBitmap.IndexAt(x, y); }

  testing::TempDir dir;
  Screen screen;
  OpenOutcome outcome;
};

}  // namespace kadris
