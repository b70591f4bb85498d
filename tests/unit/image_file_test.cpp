#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>


#include "image_file.h"
#include "open_image.h"
#include "temp_dir.h"

namespace kadris {
namespace {

TEST(ReadImageFile, ReadsAtMostTheCapacityAndZeroesTheRest) {
  testing::TempDir dir;
  std::vector<std::uint8_t> buffer(8, 0xEE);
  std::uint32_t read = 99;
  EXPECT_FALSE(ReadImageFile(dir.Write("short", {1, 2, 3}), buffer, read));
  EXPECT_EQ(read, 3u);
  EXPECT_EQ(buffer, (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0}));

  EXPECT_FALSE(ReadImageFile(dir.Write("long", std::vector<std::uint8_t>(20, 7)), buffer, read));
  EXPECT_EQ(read, 8u);

  EXPECT_FALSE(ReadImageFile(dir.Write("empty", {}), buffer, read));
  EXPECT_EQ(read, 0u);
}

TEST(ReadImageFile, ReadsAFileItMayNotWrite) {
  testing::TempDir dir;
  const std::string file = dir.Write("ro.scr", {5});
  ::chmod(file.c_str(), 0444);
  std::vector<std::uint8_t> buffer(1);
  std::uint32_t read = 0;
  EXPECT_FALSE(ReadImageFile(file, buffer, read));
  EXPECT_EQ(buffer[0], 5);
}

// A picture that cannot be read is a black picture in mode 0 and a reason, never an exit,
// and never a wait: a FIFO without a writer would block a plain open for ever.
TEST(OpenImage, UnreadableFilesGiveABlackPictureAndAReason) {
  testing::TempDir dir;
  const std::string fifo = dir / "pipe.scr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string directory = dir / "folder.scr";
  ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
  for (const std::string& name : {fifo, directory, dir / "missing.scr", std::string("/dev/zero.scr")}) {
    Screen screen;
    screen.WorkBitmap.Fill(9);
    screen.DisplayMode = ShowGrbBitmap;
    const OpenOutcome outcome = OpenImageFile(screen, name);
    ASSERT_TRUE(outcome.Failure.has_value()) << name;
    EXPECT_FALSE(outcome.Failure->empty());
    EXPECT_EQ(screen.DisplayMode, 0);
    EXPECT_EQ(screen.Border, Black);
    EXPECT_EQ(screen.WorkBitmap.IndexAt(0, 0), 0);
  }
}

TEST(OpenImage, AnUnknownExtensionClearsThePictureAndShowsModeZero) {
  testing::TempDir dir;
  Screen screen;
  std::vector<std::uint8_t> hires(12289, 0xFF);
  OpenImageFile(screen, dir.Write("a.scr", hires));
  ASSERT_EQ(screen.DisplayMode, 2);
  const OpenOutcome outcome = OpenImageFile(screen, dir.Write("b.txt", {1}));
  EXPECT_EQ(outcome.Decoder, DecoderId::Nothing);
  EXPECT_FALSE(outcome.Failure);
  EXPECT_EQ(screen.DisplayMode, 0);
  EXPECT_EQ(screen.WorkBitmap.IndexAt(0, 0), 0);
  EXPECT_EQ(screen.HiResBitmap.IndexAt(0, 0), 1);  // kept, but not shown
}

}  // namespace
}  // namespace kadris
