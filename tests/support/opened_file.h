#pragma once
// The frame of a decoder's file tests: a screen, a directory of the test's own, and the
// outcome of opening a file written there as the viewer opens it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "open_image.h"
#include "temp_dir.h"

namespace kadris::testing {

class OpenedFile : public ::testing::Test {
 protected:
  void Open(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    outcome = OpenImageFile(screen, dir.Write(name, bytes));
  }
  void OpenMissing(const std::string& name) { outcome = OpenImageFile(screen, dir / name); }
  std::uint8_t Work(int x, int y) const { return screen.WorkBitmap.IndexAt(x, y); }

  TempDir dir;
  Screen screen;
  OpenOutcome outcome;
};

}  // namespace kadris::testing
