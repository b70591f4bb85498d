// The fixtures read back by the field's own tools (fuse-emulator-utils): tzxlist lists the
// tapes, snapconv converts the snapshots between formats, scl2trd turns the .SCL into a
// disk. What they make of a fixture must agree with our readers, so a fixture cannot be
// wrong the same way as the reader that reads it.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "container_builders.h"
#include "formats.h"
#include "temp_dir.h"

namespace kadris {
namespace {

using namespace build;

struct ToolRun {
  int Status = -1;
  std::string Output;
};

ToolRun Command(const std::string& command) {
  ToolRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.Output.append(buffer, n);
  run.Status = pclose(pipe);
  return run;
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::vector<FoundScreen> Find(std::string_view extension, std::span<const std::uint8_t> file) {
  return ContainerOfExtension(extension)->FindScreens(file);
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++count;
  return count;
}

// tzxlist sees every ROM block we take for a screen as a 6914-byte block: the header
// blocks it decodes as SCREEN$ and the data blocks it counts, pulse blocks included.
TEST(FuseTools, TzxlistSeesTheTapesScreenBlocks) {
  const Bytes a = ExampleScreen(0);
  const Bytes b = ExampleScreen(1);
  const std::vector<Bytes> saved = SavedScreen(a, "loading");
  const Bytes pulses = RomBlock(0xFF, b);
  struct Case {
    std::string Name;
    Bytes File;
    std::size_t ScreenHeaders;  // code headers for 16384 of 6912 bytes
    std::size_t DataBlocks;     // ROM blocks of 6914 bytes, pulses not counted
  };
  const std::vector<Case> cases = {
      {"game.tap", TapFile({saved[0], saved[1], RomBlock(0xFF, Bytes(300)), RomBlock(0x00, b)}), 1, 2},
      {"game.tzx", TzxFile({TzxStandard(saved[0]), TzxTurbo(saved[1]), TzxPureData(pulses), TzxText("x")}), 1,
       2},
      {"pulses.tzx", TzxFile({TzxDirectRecording(pulses), TzxGeneralized(pulses), TzxStandard(saved[1])}), 0,
       1},
      {"game.pzx", PzxFile({PzxData(saved[0]), PzxData(saved[1]), PzxData(pulses)}), 1, 2},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ToolRun run = Command("tzxlist " + Quoted(dir.Write(c.Name, c.File)));
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(Count(run.Output, "SCREEN$  16384, 6912"), c.ScreenHeaders) << run.Output;
    EXPECT_EQ(Count(run.Output, "Block length: 6914 bytes") + Count(run.Output, "Data length: 6914 bytes"),
              c.DataBlocks)
        << run.Output;
    EXPECT_EQ(Count(run.Output, "Length: 6914 bytes"),
              c.Name == "pulses.tzx" ? 1u : 0u);  // the raw recording
    EXPECT_EQ(Find(ExtensionOf(c.Name) == ".tap"   ? ".TAP"
                   : ExtensionOf(c.Name) == ".tzx" ? ".TZX"
                                                   : ".PZX",
                   c.File)
                  .size(),
              c.DataBlocks);
  }
}

// snapconv reads each snapshot fixture and writes it as the other formats; our readers find
// the same screen and border in every one.
TEST(FuseTools, SnapconvCarriesTheScreenAndBorderAcross) {
  const Bytes a = ExampleScreen(2);
  const Bytes b = ExampleScreen(3);
  struct Case {
    std::string Name;
    Bytes File;
    const Bytes* Screen;
    std::uint8_t Border;
  };
  const std::vector<Case> cases = {
      {"48k.sna", Sna48(a, 2), &a, 2},
      {"shadow.sna", Sna128(a, b, 0x0B, 5), &b, 5},
      {"v1.z80", Z80Version1(b, 6, true), &b, 6},
      {"v3-48k.z80", Z80Version3Of48K(a, 1, true), &a, 1},
      {"v3-128k.z80",
       Z80Version3(4, 0x08, 3,
                   {{3, Page({})},
                    {4, Page({})},
                    {5, Page({})},
                    {6, Page({})},
                    {7, Page({})},
                    {8, Page(a)},
                    {9, Page({})},
                    {10, Page(b)}},
                   true),
       &b, 3},
      {"48k.szx",
       SzxFile(1, {SzxZ80Regs(), SzxSpcr(4, 0), SzxRamp(0, Page({}), true), SzxRamp(2, Page({}), true),
                   SzxRamp(5, Page(a), true)}),
       &a, 4},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    const std::string input = dir.Write(c.Name, c.File);
    for (const std::string extension : {".sna", ".z80", ".szx"}) {
      SCOPED_TRACE(c.Name + " as " + extension);
      if (c.Name.ends_with(extension)) continue;
      const std::string output = dir / (c.Name + extension);
      const ToolRun run = Command("snapconv " + Quoted(input) + " " + Quoted(output));
      ASSERT_EQ(run.Status, 0) << run.Output;
      const Bytes converted = ReadBytes(output);
      const std::vector<FoundScreen> found = Find(UpperCaseAscii(extension), converted);
      ASSERT_EQ(found.size(), 1u);
      EXPECT_TRUE(std::ranges::equal(found[0].Bytes(), *c.Screen));
      EXPECT_EQ(found[0].Border, c.Border);
    }
  }
}

// scl2trd lays the .SCL's files on a disk: the disk reader finds the .SCL reader's screens.
TEST(FuseTools, Scl2trdMakesADiskWithTheSameScreens) {
  const std::vector<TrdosFile> files = {{"boot", 'B', 10, Bytes(300, 0x20)},
                                        {"a", 'C', 16384, ExampleScreen(4)},
                                        {"gone", 'C', 16384, ExampleScreen(6), true},
                                        {"long", 'C', 16384, Bytes(7000, 1)},
                                        {"b", 'C', 16384, ExampleScreen(5)}};
  const Bytes scl = SclFile(files);
  testing::TempDir dir;
  const std::string input = dir.Write("disk.scl", scl);
  const ToolRun run = Command("cd " + Quoted(dir.Path().string()) + " && scl2trd disk.scl disk.trd");
  ASSERT_EQ(run.Status, 0) << run.Output;
  const Bytes trd = ReadBytes(dir / "disk.trd");
  const std::vector<FoundScreen> fromScl = Find(".SCL", scl);
  const std::vector<FoundScreen> fromTrd = Find(".TRD", trd);
  ASSERT_EQ(fromScl.size(), 2u);
  ASSERT_EQ(fromTrd.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(std::ranges::equal(fromScl[i].Bytes(), fromTrd[i].Bytes()));
  EXPECT_TRUE(std::ranges::equal(fromTrd[0].Bytes(), files[1].Data));
  // Our own disk of the same files agrees with scl2trd's in its catalogue and data.
  const Bytes ourDisk = TrdImage(files);
  const std::vector<FoundScreen> ours = Find(".TRD", ourDisk);
  ASSERT_EQ(ours.size(), 2u);
  EXPECT_TRUE(std::ranges::equal(ours[1].Bytes(), fromTrd[1].Bytes()));
}

}  // namespace
}  // namespace kadris
