#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "image_file.h"
#include "open_image.h"
#include "temp_dir.h"

namespace kadris {
namespace {

TEST(ReadFileStart, ReadsAtMostTheCapacityZeroesTheRestAndGivesTheWholeSize) {
  testing::TempDir dir;
  std::vector<std::uint8_t> buffer(8, 0xEE);
  std::uint64_t size = 99;
  EXPECT_FALSE(ReadFileStart(dir.Write("short", {1, 2, 3}), buffer, size));
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(buffer, (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0}));

  EXPECT_FALSE(ReadFileStart(dir.Write("long", std::vector<std::uint8_t>(70000, 7)), buffer, size));
  EXPECT_EQ(size, 70000u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(8, 7));

  EXPECT_FALSE(ReadFileStart(dir.Write("empty", {}), buffer, size));
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(8, 0));
}

TEST(ReadFileStart, ReadsAFileItMayNotWrite) {
  testing::TempDir dir;
  const std::string file = dir.Write("ro.scr", {5});
  ::chmod(file.c_str(), 0444);
  std::vector<std::uint8_t> buffer(1);
  std::uint64_t size = 0;
  EXPECT_FALSE(ReadFileStart(file, buffer, size));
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

// The file read from disk and the same bytes handed over in memory show the same picture,
// whether the file is shorter than the decoder's capacity, longer, or picks a layout by its
// size; a .MG header too short to hold its code fails both ways.
TEST(OpenImageBytes, ShowsWhatTheFileShows) {
  struct Case {
    const char* name;
    std::size_t size;
  };
  const Case cases[] = {{"a.scr", 6912}, {"a.scr", 12289}, {"a.scr", 100}, {"a.mgs", 40000},
                        {"a.mg1", 300},  {"a.mg1", 4},     {"a.3", 9000},  {"a.txt", 50}};
  testing::TempDir dir;
  std::mt19937 random(7);
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes(c.size);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    if (c.size > 4) bytes[4] = 2;  // a .MG layout code
    Screen fromFile, fromMemory;
    const OpenOutcome onDisk = OpenImageFile(fromFile, dir.Write(c.name, bytes));
    const OpenOutcome inMemory = OpenImageBytes(fromMemory, bytes, ExtensionOf(c.name));
    EXPECT_EQ(onDisk.Decoder, inMemory.Decoder) << c.name << ' ' << c.size;
    EXPECT_EQ(onDisk.Failure, inMemory.Failure) << c.name << ' ' << c.size;
    EXPECT_EQ(fromFile.DisplayMode, fromMemory.DisplayMode) << c.name << ' ' << c.size;
    EXPECT_EQ(fromFile.Border, fromMemory.Border) << c.name << ' ' << c.size;
    const IndexedBitmap& shown = ShownBitmap(fromFile);
    const IndexedBitmap& shownInMemory = ShownBitmap(fromMemory);
    EXPECT_TRUE(std::ranges::equal(shown.Bytes(), shownInMemory.Bytes())) << c.name << ' ' << c.size;
    EXPECT_TRUE(std::ranges::equal(shown.Palette(), shownInMemory.Palette())) << c.name << ' ' << c.size;
  }
}

}  // namespace
}  // namespace kadris
