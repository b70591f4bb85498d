// Containers through OpenImage and the table of formats: the screen asked for drawn as a
// .SCR file draws it, the count of screens, the failures of a file without a picture, and
// the table's rows, masks and lookups.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <string>
#include <vector>

#include "container_builders.h"
#include "formats.h"
#include "open_image.h"
#include "temp_dir.h"

namespace kadris {
namespace {

using namespace build;

// The picture a .SCR file of `screen` shows, in `border`.
Screen AsScrFile(const Bytes& screen, std::uint8_t border) {
  Screen shown;
  EXPECT_TRUE(OpenImageBytes(shown, screen, ".scr").Failure.Ok());
  SetBorderColor(shown, BorderColorTable[border * 9u]);
  return shown;
}

void ExpectSameScreen(const Screen& actual, const Screen& expected) {
  EXPECT_EQ(actual.DisplayMode, ShowWorkBitmap);
  EXPECT_TRUE(std::ranges::equal(actual.WorkBitmap.Bytes(), expected.WorkBitmap.Bytes()));
  EXPECT_EQ(actual.Border, expected.Border);
}

void ExpectBlack(const Screen& screen) {
  EXPECT_EQ(screen.DisplayMode, ShowWorkBitmap);
  EXPECT_TRUE(std::ranges::all_of(screen.WorkBitmap.Bytes(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(screen.Border, Black);
}

TEST(OpenContainer, DrawsTheScreenAskedForFromFileAndBytesAlike) {
  const Bytes a = ExampleScreen(3);
  const Bytes b = ExampleScreen(4);
  struct Case {
    std::string Name;
    Bytes File;
    std::vector<std::pair<const Bytes*, std::uint8_t>> Screens;
  };
  const std::vector<Case> cases = {
      {"two.tap", TapFile({RomBlock(0xFF, a), RomBlock(0xFF, b)}), {{&a, 0}, {&b, 0}}},
      {"GAME.TZX", TzxFile({TzxStandard(RomBlock(0xFF, b))}), {{&b, 0}}},
      {"snap.z80", Z80Version1(a, 5, true), {{&a, 5}}},
      {"snap.SZX", SzxFile(1, {SzxSpcr(2, 0), SzxRamp(5, Page(b), true)}), {{&b, 2}}},
      {"disk.scl", SclFile({{"a", 'C', 16384, a}, {"b", 'C', 16384, b}}), {{&a, 0}, {&b, 0}}},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.Write(c.Name, c.File);
    for (std::size_t i = 0; i < c.Screens.size(); ++i) {
      SCOPED_TRACE(c.Name + " screen " + std::to_string(i));
      const Screen expected = AsScrFile(*c.Screens[i].first, c.Screens[i].second);
      Screen fromFile, fromBytes;
      const OpenOutcome onDisk = OpenImageFile(fromFile, path, static_cast<int>(i));
      const OpenOutcome inMemory =
          OpenImageBytes(fromBytes, c.File, ExtensionOf(c.Name), static_cast<int>(i));
      for (const OpenOutcome& outcome : {onDisk, inMemory}) {
        EXPECT_TRUE(outcome.Failure.Ok()) << outcome.Failure.Reason();
        EXPECT_EQ(outcome.ScreenCount, static_cast<int>(c.Screens.size()));
        EXPECT_EQ(outcome.ScreenIndex, static_cast<int>(i));
        EXPECT_EQ(outcome.FileSize, c.File.size());
      }
      ExpectSameScreen(fromFile, expected);
      ExpectSameScreen(fromBytes, expected);
    }
  }
}

// A container without a screen, a screen index past the last or before the first, and a
// picture file asked for a second screen: black, with a reason, as a file without a picture.
TEST(OpenContainer, NoScreenOrNoSuchScreenFails) {
  const Bytes screen = ExampleScreen(5);
  const Bytes tape = TapFile({RomBlock(0xFF, screen), RomBlock(0xFF, screen)});
  struct Case {
    std::string Name;
    Bytes File;
    int Index;
    int Count;
    std::string Reason;
  };
  const std::vector<Case> cases = {
      {"empty.tap", {}, 0, 0, "holds no screen"},
      {"program.tap", TapFile({RomBlock(0xFF, Bytes(100, 1))}), 0, 0, "holds no screen"},
      {"two.tap", tape, 2, 2, "holds no screen 3, only 2"},
      {"two.tap", tape, -1, 2, "holds no screen 0, only 2"},
      {"basic.$b", HobetaFile({"a", 'B', 10, screen}), 0, 0, "holds no screen"},
      {"picture.scr", screen, 1, 1, "holds no screen 2, only 1"},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name + " " + std::to_string(c.Index));
    Screen shown;
    OpenImageBytes(shown, tape, ".tap");  // a picture first, which the failure must clear
    const OpenOutcome inMemory = OpenImageBytes(shown, c.File, ExtensionOf(c.Name), c.Index);
    ExpectBlack(shown);
    OpenImageBytes(shown, tape, ".tap");
    const OpenOutcome onDisk = OpenImageFile(shown, dir.Write(c.Name, c.File), c.Index);
    ExpectBlack(shown);
    for (const OpenOutcome& outcome : {inMemory, onDisk}) {
      EXPECT_FALSE(outcome.Failure.Ok());
      EXPECT_EQ(outcome.Failure.Reason(), c.Reason);
      EXPECT_EQ(outcome.ScreenCount, c.Count);
    }
  }
}

// A container past the cap is refused by its size, before a byte is read: a sparse file of
// 64 MiB and one byte.
TEST(OpenContainer, AFileLargerThanTheCapIsNoPicture) {
  testing::TempDir dir;
  const std::string atCap = dir.Write("at-cap.tap", TapFile({RomBlock(0xFF, ExampleScreen(0))}));
  std::filesystem::resize_file(atCap, ContainerCapacity);
  const std::string pastCap = dir.Write("past-cap.tap", TapFile({RomBlock(0xFF, ExampleScreen(0))}));
  std::filesystem::resize_file(pastCap, ContainerCapacity + 1);
  Screen screen;
  EXPECT_TRUE(OpenImageFile(screen, atCap).Failure.Ok());
  const OpenOutcome outcome = OpenImageFile(screen, pastCap);
  EXPECT_EQ(outcome.Failure.Reason(), "larger than the 64 MiB a tape, snapshot or disk image may have");
  EXPECT_EQ(outcome.ScreenCount, 0);
  ExpectBlack(screen);
}

TEST(ContainerFormats, MaskDropsAndLookups) {
  EXPECT_EQ(std::string_view(ContainerFileMask.data()),
            "*.tap;*.tzx;*.pzx;*.sna;*.z80;*.szx;*.trd;*.scl;*.$c;");
  EXPECT_EQ(ContainerFileMask.back(), '\0');
  for (const std::string_view extension :
       {".TAP", ".TZX", ".PZX", ".SNA", ".Z80", ".SZX", ".TRD", ".SCL", ".$C", ".$B", ".$D", ".$#"})
    EXPECT_NE(std::ranges::find(DropExtensions, extension), DropExtensions.end()) << extension;
  // .SCL is the disk image; the tree alone still sends it where it always did, and every
  // other extension keeps the tree's answer.
  EXPECT_EQ(DecoderForExtension(".scl"), DecoderId::Scl);
  EXPECT_EQ(ExtensionDispatch(".SCL"), DecoderId::SixteenColor);
  EXPECT_EQ(DecoderForExtension(".SCZ"), DecoderId::Scr);
  EXPECT_EQ(DecoderForExtension(".SC"), DecoderId::Nothing);
  EXPECT_EQ(DecoderForExtension(".$X"), DecoderId::Nothing);
  EXPECT_EQ(DecoderForExtension(".TAPE"), DecoderId::Nothing);
  // Pictures are read into a buffer of the largest picture decoder, never the cap.
  EXPECT_EQ(LargestCapacity, std::ranges::max(ImageFormats | std::views::filter([](const ImageFormat& f) {
                                                return !f.IsContainer();
                                              }) |
                                              std::views::transform(&ImageFormat::Capacity)));
  for (const ImageFormat& format : ImageFormats) {
    EXPECT_EQ(format.IsContainer(), format.FindScreens != nullptr) << format.Extension;
    if (format.IsContainer()) {
      EXPECT_EQ(format.Decode, nullptr) << format.Extension;
      EXPECT_EQ(format.Capacity, static_cast<int>(ContainerCapacity)) << format.Extension;
      EXPECT_TRUE(format.MimeType.starts_with("image/x-spectrum-")) << format.Extension;
    }
  }
}

// The signatures the desktop's file types carry are what the builders write.
TEST(ContainerFormats, SignaturesStartTheirFiles) {
  const Bytes screen = ExampleScreen(0);
  const std::vector<std::pair<std::string_view, Bytes>> files = {
      {".TZX", TzxFile({})}, {".PZX", PzxFile({})}, {".SZX", SzxFile(1, {})}, {".SCL", SclFile({})}};
  for (const auto& [extension, file] : files) {
    const ImageFormat* format = ContainerOfExtension(extension);
    ASSERT_NE(format, nullptr);
    ASSERT_FALSE(format->Magic.empty()) << extension;
    EXPECT_TRUE(std::equal(format->Magic.begin(), format->Magic.end(), file.begin())) << extension;
  }
}

}  // namespace
}  // namespace kadris
