#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "formats.h"
#include "image_file.h"
#include "open_image.h"
#include "temp_dir.h"

namespace kadris {
namespace {

TEST(ReadFileStart, ReadsAtMostTheCapacityZeroesTheRestAndGivesTheWholeSize) {
  testing::TempDir dir;
  std::vector<std::uint8_t> buffer(8, 0xEE);
  std::uint64_t size = 99;
  EXPECT_TRUE(ReadFileStart(dir.Write("short", {1, 2, 3}), buffer, size).Ok());
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(buffer, (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0}));

  EXPECT_TRUE(ReadFileStart(dir.Write("long", std::vector<std::uint8_t>(70000, 7)), buffer, size).Ok());
  EXPECT_EQ(size, 70000u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(8, 7));

  EXPECT_TRUE(ReadFileStart(dir.Write("empty", {}), buffer, size).Ok());
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(8, 0));
}

TEST(ReadFileStart, ReadsAFileItMayNotWrite) {
  testing::TempDir dir;
  const std::string file = dir.Write("ro.scr", {5});
  ::chmod(file.c_str(), 0444);
  std::vector<std::uint8_t> buffer(1);
  std::uint64_t size = 0;
  EXPECT_TRUE(ReadFileStart(file, buffer, size).Ok());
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
  // A device behind a name like a picture's: reading it would never end.
  const std::string device = dir / "device.scr";
  ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
  for (const std::string& name : {fifo, directory, device, dir / "missing.scr"}) {
    Screen screen;
    screen.WorkBitmap.Fill(9);
    screen.DisplayMode = ShowGrbBitmap;
    const OpenOutcome outcome = OpenImageFile(screen, name);
    ASSERT_FALSE(outcome.Failure.Ok()) << name;
    EXPECT_FALSE(outcome.Failure.Reason().empty());
    EXPECT_EQ(screen.DisplayMode, 0);
    EXPECT_EQ(screen.Border, Black);
    EXPECT_EQ(screen.WorkBitmap.IndexAt(0, 0), 0);
  }
}

// A link to a picture is the picture.
TEST(OpenImage, ReadsAPictureThroughALink) {
  testing::TempDir dir;
  const std::string file = dir.Write("white.scr", std::vector<std::uint8_t>(6144, 0xFF));
  const std::string link = dir / "link.scr";
  ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
  Screen screen;
  const OpenOutcome outcome = OpenImageFile(screen, link);
  EXPECT_TRUE(outcome.Failure.Ok());
  EXPECT_EQ(screen.WorkBitmap.IndexAt(255, 191), SolidEntry(ColorIndexOf(7, 0)));
}

TEST(OpenImage, AnUnknownExtensionClearsThePictureAndShowsModeZero) {
  testing::TempDir dir;
  Screen screen;
  std::vector<std::uint8_t> hires(12289, 0xFF);
  OpenImageFile(screen, dir.Write("a.scr", hires));
  ASSERT_EQ(screen.DisplayMode, 2);
  const OpenOutcome outcome = OpenImageFile(screen, dir.Write("b.txt", {1}));
  EXPECT_EQ(outcome.Decoder, DecoderId::Nothing);
  EXPECT_TRUE(outcome.Failure.Ok());
  EXPECT_EQ(screen.DisplayMode, 0);
  EXPECT_EQ(screen.WorkBitmap.IndexAt(0, 0), 0);
  EXPECT_EQ(screen.HiResBitmap.IndexAt(0, 0), 1);  // kept, but not shown
}

// Every format read from a file on disk: the last byte its layout uses decides a pixel, so a
// capacity short of the layout shows (the decoders' own tests hand them whole buffers). The
// pixel must show another colour than with that byte 0. Offsets are the formats' own.
TEST(OpenImage, TheLastByteOfEveryLayoutReachesItsPixel) {
  struct Byte {
    std::size_t offset;
    std::uint8_t value;
  };
  struct Case {
    const char* extension;
    std::size_t size;
    Byte deciding;
    Byte setup;  // what makes that byte show where zeros do not ({0, 0}: nothing)
    int x;       // of the bottom line's last pixel
  };
  const Case cases[] = {
      {".SCR", 6144, {6143, 0xFF}, {0, 0}, 255},        // the bottom-right bitmap byte
      {".SCR", 6912, {6911, 0x3F}, {0, 0}, 255},        // the bottom-right attribute
      {".SCR", 6976, {6975, 0xFF}, {6911, 0xF8}, 255},  // palette 3's last paper, for that cell
      {".SCR", 12288, {12287, 0x3F}, {0, 0}, 255},      // the bottom line's last 8x1 attribute
      {".SCR", 12289, {12288, 0x08}, {0, 0}, 511},      // the mode byte's colour pair
      {".ATR", 768, {767, 0x3F}, {0, 0}, 255},
      {".GSC", 13824, {13823, 0x3F}, {0, 0}, 255},  // the second screen's last attribute
      {".IMG", 13824, {13823, 0x3F}, {0, 0}, 255},
      {".HRG", 24578, {24577, 0x08}, {0, 0}, 511},  // the second frame's control byte
      {".MLT", 12288, {12287, 0x3F}, {0, 0}, 255},
      {".MC", 12288, {12287, 0x3F}, {0, 0}, 255},
      {".IFL", 9216, {9215, 0x3F}, {0, 0}, 255},
      {".MCX", 24576, {24575, 0x3F}, {0, 0}, 255},  // the second picture's last attribute
      {".MG1", 19456, {19455, 0x3F}, {0, 0}, 255},  // code 0, mixed: the second screen's last side
      {".MG2", 19456, {19455, 0x3F}, {0, 0}, 255},
      {".MG4", 19456, {19455, 0x3F}, {0, 0}, 255},
      {".MG8", 19456, {19455, 0x3F}, {0, 0}, 255},
      {".MGS", 36871, {36870, 7}, {4, 2}, 255},   // every line its own colours: the last paper
      {".3", 18432, {18431, 0xFF}, {0, 0}, 255},  // the blue plane's last byte
      {".RGB", 18432, {18431, 0xFF}, {0, 0}, 255},
      {".SS4", 24617, {24611, 0x7F}, {24575, 0xFF}, 255},  // palette B's entry 15; 5 bytes unread
      {".SCS4", 24617, {24611, 0x7F}, {24575, 0xFF}, 255},
  };
  testing::TempDir dir;
  const auto colorOf = [&](const Case& c, std::uint8_t decidingValue) {
    std::vector<std::uint8_t> bytes(c.size);
    bytes[c.setup.offset] = c.setup.value;
    bytes[c.deciding.offset] = decidingValue;
    Screen screen;
    const OpenOutcome outcome = OpenImageFile(screen, dir.Write(std::string("picture") + c.extension, bytes));
    EXPECT_TRUE(outcome.Failure.Ok()) << c.extension;
    return ShownBitmap(screen).ColorAt(c.x, 191);
  };
  for (const Case& c : cases) {
    const Rgb blank = colorOf(c, 0);
    EXPECT_NE(colorOf(c, c.deciding.value), blank) << c.extension << ' ' << c.size;
  }
  // Every picture format but the one that shows nothing has its case; the containers have
  // theirs in the readers' fixtures.
  for (const ImageFormat& format : ImageFormats) {
    const bool covered =
        std::ranges::any_of(cases, [&](const Case& c) { return c.extension == format.Extension; });
    EXPECT_TRUE(covered || format.Decoder == DecoderId::OtherHr || format.IsContainer()) << format.Extension;
  }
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
    EXPECT_EQ(onDisk.Failure.Reason(), inMemory.Failure.Reason()) << c.name << ' ' << c.size;
    EXPECT_EQ(onDisk.Failure.Ok(), inMemory.Failure.Ok()) << c.name;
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
