// The readers of tapes, snapshots and disk images, on small files built here: which blocks,
// pages and catalogue entries are screens, in what order, with which border; and the decoys
// that look like screens but are not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "container_builders.h"
#include "formats.h"

namespace kadris {
namespace {

using namespace build;

const Bytes A = ExampleScreen(0);
const Bytes B = ExampleScreen(1);
const Bytes C = ExampleScreen(2);
// A screen of long runs, short runs and lone ED bytes, as the Z80 compression meets them.
const Bytes Runs = [] {
  Bytes screen(ScreenBytes, 0);
  for (std::size_t i = 0; i < screen.size(); ++i)
    screen[i] = i < 2000 ? 0 : i < 3000 ? 0xED : i % 7 == 0 ? 0xED : static_cast<std::uint8_t>(i / 40);
  return screen;
}();

struct Expected {
  const Bytes* Screen;
  std::uint8_t Border;
};

struct Case {
  std::string Name;  // what the fixture shows; its extension picks the reader
  Bytes File;
  std::vector<Expected> Screens;
};

// The bytes of `bytes` from `from` up to `size` of them.
Bytes Part(const Bytes& bytes, std::size_t from, std::size_t size) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
               bytes.begin() + static_cast<std::ptrdiff_t>(from + size));
}

Bytes Ascii(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes With(Bytes bytes, std::size_t extra, std::uint8_t value = 0x55) {
  bytes.insert(bytes.end(), extra, value);
  return bytes;
}

std::vector<Bytes> Concat(std::vector<std::vector<Bytes>> groups) {
  std::vector<Bytes> all;
  for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    const std::vector<Bytes> savedA = SavedScreen(A, "a");
    const std::vector<Bytes> savedB = SavedScreen(B, "b");
    const Bytes headerA = savedA[0];
    const Bytes blockA = savedA[1];
    // A screen block with a byte more or less between flag and checksum.
    const Bytes long6913 = RomBlock(0xFF, With(A, 1));
    const Bytes long6915 = RomBlock(0xFF, With(A, 3));
    const Bytes elsewhere = RomHeader(3, "code", 7000, 32768);
    const Bytes shortHeader = RomHeader(3, "code", 6000, 16384);
    const Bytes memoryDump = RomBlock(0xFF, Memory48(B));
    const Bytes dumpHeader = RomHeader(3, "memory", 49152, 16384);
    // A block of 6914 bytes that a ROM loader would take for a screen, as pulses.
    const Bytes pulses = blockA;

    std::vector<Case> c = {
        // ---- TAP ----
        {"saved screens in order.tap", TapFile(Concat({savedA, savedB})), {{&A, 0}, {&B, 0}}},
        {"a headerless 6912-byte block.tap", TapFile({RomBlock(0x42, A)}), {{&A, 0}}},
        {"6913 and 6915 bytes are no screen.tap", TapFile({long6913, long6915}), {}},
        {"a longer block after a screen header.tap", TapFile({headerA, long6913}), {{&A, 0}}},
        {"a whole memory dump from 16384.tap", TapFile({dumpHeader, memoryDump}), {{&B, 0}}},
        {"a code header loaded elsewhere.tap", TapFile({elsewhere, RomBlock(0xFF, With(A, 88))}), {}},
        {"a header for fewer than 6912 bytes.tap", TapFile({shortHeader, RomBlock(0xFF, With(A, 88))}), {}},
        {"a header followed by a short block.tap", TapFile({headerA, RomBlock(0xFF, Bytes(A.begin(), A.end() - 1))}),
         {}},
        {"only the block right after the header.tap", TapFile({headerA, RomBlock(0xFF, Bytes(10)), long6913}), {}},
        {"a block cut by the end.tap", Part(TapFile({blockA}), 0, blockA.size() + 1), {}},
        // ---- TZX ----
        {"standard, turbo and pure data.tzx",
         TzxFile({TzxText("x"), TzxStandard(headerA), TzxStandard(blockA), TzxTurbo(RomBlock(0, B)),
                  TzxPureData(RomBlock(1, C))}),
         {{&A, 0}, {&B, 0}, {&C, 0}}},
        {"pulse blocks hold no bytes.tzx",
         TzxFile({TzxDirectRecording(pulses), TzxCsw(pulses), TzxGeneralized(pulses), TzxStandard(RomBlock(0, B))}),
         {{&B, 0}}},
        // Pulse blocks whose whole bodies are 6914 bytes, and a recording longer than a
        // 2-byte length holds.
        {"pulse blocks of 6914 bytes.tzx",
         TzxFile({TzxCsw(Bytes(6904, 0xFF)), TzxGeneralized(Bytes(6890, 0xFF)), TzxDirectRecording(Bytes(6914 + 65536)),
                  TzxStandard(RomBlock(0, C))}),
         {{&C, 0}}},
        {"a jump is not followed.tzx", TzxFile({TzxJump(0), TzxStandard(blockA), TzxJump(-1)}), {{&A, 0}}},
        {"an unknown block ends the walk.tzx",
         TzxFile({TzxStandard(blockA), Bytes{0x7F, 0, 0}, TzxStandard(RomBlock(0, B))}),
         {{&A, 0}}},
        {"a header across a text block.tzx", TzxFile({TzxStandard(headerA), TzxText("y"), TzxStandard(long6913)}),
         {{&A, 0}}},
        {"no signature.tzx", Part(TzxFile({TzxStandard(blockA)}), 1, 10 + 5 + blockA.size() - 1),
         {}},
        // ---- PZX ----
        {"data blocks.pzx", PzxFile({PzxBlock("PULS", Bytes{1, 0}), PzxData(headerA), PzxData(long6913), PzxData(B)}),
         {{&A, 0}}},
        {"other blocks pass.pzx", PzxFile({PzxBlock("BRWS", pulses), PzxData(RomBlock(0, C))}), {{&C, 0}}},
        // ---- SNA ----
        {"48K with its border.sna", Sna48(A, 2), {{&A, 2}}},
        {"128K shows bank 5.sna", Sna128(A, B, 0x00, 4), {{&A, 4}}},
        {"128K with the shadow screen paged.sna", Sna128(A, B, 0x0F, 6), {{&B, 6}}},
        {"128K with the shadow screen behind bank 3.sna", Sna128(A, B, 0x0B, 1), {{&B, 1}}},
        {"128K with bank 5 paged stores it twice.sna", Sna128(A, B, 0x0D, 5), {{&B, 5}}},
        {"a byte short.sna", Part(Sna48(A, 2), 0, 49178), {}},
        // ---- Z80 ----
        {"version 1 stored.z80", Z80Version1(A, 3, false), {{&A, 3}}},
        {"version 1 compressed.z80", Z80Version1(B, 7, true), {{&B, 7}}},
        {"version 1 compressed runs.z80", Z80Version1(Runs, 7, true), {{&Runs, 7}}},
        {"version 3 compressed runs.z80", Z80Version3(4, 0x08, 0, {{10, Page(Runs)}}, true), {{&Runs, 0}}},
        {"version 3 48K compressed.z80", Z80Version3Of48K(C, 1, true), {{&C, 1}}},
        {"version 3 48K stored.z80", Z80Version3Of48K(A, 0, false), {{&A, 0}}},
        {"version 3 128K bank 5.z80", Z80Version3(4, 0x00, 2, {{8, Page(A)}, {10, Page(B)}}, true), {{&A, 2}}},
        {"version 3 128K bank 7.z80", Z80Version3(4, 0x08, 2, {{8, Page(A)}, {10, Page(B)}}, true), {{&B, 2}}},
        {"version 3 Pentagon bank 7.z80", Z80Version3(9, 0x08, 2, {{8, Page(A)}, {10, Page(B)}}, false), {{&B, 2}}},
        // Code 3 is a 128K machine in version 2 but a 48K one with an MGT disk in version 3.
        {"version 3 hardware 3 is 48K.z80", Z80Version3(3, 0x08, 2, {{8, Page(A)}, {10, Page(B)}}, true), {{&A, 2}}},
        {"a byte 12 of 255 is 1.z80",
         [] {
           Bytes file = Z80Version1(A, 7, false);
           file[12] = 255;
           return file;
         }(),
         {{&A, 0}}},
        {"no page at 0x4000.z80", Z80Version3(0, 0, 2, {{4, Page(A)}, {5, Page(B)}}, true), {}},
        // ---- SZX ----
        {"48K page 5.szx", SzxFile(1, {SzxZ80Regs(), SzxSpcr(3, 0), SzxRamp(5, Page(A), false)}), {{&A, 3}}},
        {"compressed page 5.szx", SzxFile(2, {SzxSpcr(4, 0), SzxRamp(7, Page(B), true), SzxRamp(5, Page(A), true)}),
         {{&A, 4}}},
        {"the shadow screen.szx", SzxFile(2, {SzxRamp(5, Page(A), true), SzxRamp(7, Page(B), true), SzxSpcr(6, 0x18)}),
         {{&B, 6}}},
        {"unknown chunks pass.szx", SzxFile(1, {SzxChunk("XXXX", A), SzxRamp(5, Page(C), false)}), {{&C, 0}}},
        {"no page 5.szx", SzxFile(1, {SzxRamp(0, Page(A), false)}), {}},
        // ---- TR-DOS ----
        {"code files of 6912 in catalogue order.trd",
         TrdImage({{"b", 'C', 16384, B}, {"prog", 'B', 10, Bytes(500, 1)}, {"a", 'C', 16384, A}}),
         {{&B, 0}, {&A, 0}}},
        {"deleted, BASIC and other lengths pass.trd",
         TrdImage({{"gone", 'C', 16384, A, true}, {"basic", 'B', 16384, A}, {"long", 'C', 16384, With(A, 1)},
                   {"c", 'C', 32768, C}}),
         {{&C, 0}}},
        {"an entry outside the image.trd",
         [] {
           Bytes image = TrdImage({{"a", 'C', 16384, A}, {"b", 'C', 16384, B}});
           image[15] = 200;  // the first file's track, past 160
           return image;
         }(),
         {{&B, 0}}},
        {"an empty catalogue ends.trd",
         [] {
           Bytes image = TrdImage({{"a", 'C', 16384, A}, {"b", 'C', 16384, B}, {"c", 'C', 16384, C}});
           image[16] = 0;  // the second entry ends the catalogue, before the third
           return image;
         }(),
         {{&A, 0}}},
        {"in order.scl", SclFile({{"prog", 'B', 10, Bytes(700, 1)}, {"a", 'C', 16384, A}, {"b", 'C', 0, B}}),
         {{&A, 0}, {&B, 0}}},
        {"deleted pass.scl", SclFile({{"a", 'C', 16384, A, true}, {"c", 'C', 16384, C}}), {{&C, 0}}},
        {"a cut file.scl",
         [] {
           Bytes file = SclFile({{"a", 'C', 16384, A}, {"b", 'C', 16384, B}});
           // The checksum and all but 100 bytes of the second screen's 27 sectors cut off.
           file.erase(file.end() - (4 + 27 * 256 - 100), file.end());
           return file;
         }(),
         {{&A, 0}}},
        {"a screen.$c", HobetaFile({"a", 'C', 16384, A}), {{&A, 0}}},
        {"a BASIC file.$b", HobetaFile({"a", 'B', 16384, A}), {}},
        {"a screen named BASIC.$b", HobetaFile({"a", 'C', 16384, B}), {{&B, 0}}},
    };
    return c;
  }();
  return cases;
}

std::vector<FoundScreen> Find(const std::string& name, std::span<const std::uint8_t> file) {
  const ImageFormat* format = ContainerOfExtension(UpperCaseAscii(ExtensionOf(name)));
  if (!format) ADD_FAILURE() << name << " names no container";
  return format ? format->FindScreens(file) : std::vector<FoundScreen>{};
}

TEST(ContainerReaders, FindTheScreensInOrderWithTheirBorders) {
  // Every reader has its fixtures.
  for (const ImageFormat& format : ImageFormats) {
    if (!format.IsContainer()) continue;
    EXPECT_TRUE(std::ranges::any_of(Cases(), [&](const Case& c) {
      return ContainerOfExtension(UpperCaseAscii(ExtensionOf(c.Name)))->FindScreens == format.FindScreens;
    })) << format.Extension;
  }
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const std::vector<FoundScreen> found = Find(c.Name, c.File);
    ASSERT_EQ(found.size(), c.Screens.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_TRUE(std::ranges::equal(found[i].Bytes(), *c.Screens[i].Screen)) << "screen " << i;
      EXPECT_EQ(found[i].Border, c.Screens[i].Border) << "screen " << i;
    }
  }
}

// Every fixture cut short at many places: the readers find no more screens than in the
// whole file, and every screen they find lies in what is left (under the sanitizers, a
// read past the cut faults).
TEST(ContainerReaders, CutFilesNeverReadPastTheirEnd) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const std::size_t step = std::max<std::size_t>(1, c.File.size() / 97);
    for (std::size_t size = 0; size < c.File.size(); size += step) {
      const Bytes cut(c.File.begin(), c.File.begin() + static_cast<std::ptrdiff_t>(size));
      const std::vector<FoundScreen> found = Find(c.Name, cut);
      EXPECT_LE(found.size(), c.Screens.size()) << size;
      for (const FoundScreen& screen : found) {
        EXPECT_EQ(screen.Bytes().size(), ScreenBytes);
        if (!screen.InFile.empty()) {
          EXPECT_TRUE(screen.InFile.data() >= cut.data() &&
                      screen.InFile.data() + ScreenBytes <= cut.data() + size);
        }
      }
    }
  }
}

// Lengths, sizes and counts that point far past the end, and a compressed page whose runs
// spill over: each reader stops at once, keeps what it found before, and writes no more
// than a screen.
TEST(ContainerReaders, HostileLengthsEndTheWalk) {
  const Bytes screenBlock = RomBlock(0xFF, A);
  // A generalized-data block claiming 16 MiB in a 3 KB file, after a screen.
  Bytes hugeTzx = TzxFile({TzxStandard(screenBlock), Join({{0x19}, Le(16u << 20, 4)}), Bytes(3000, 0x19)});
  // Runs of 255 bytes far past the page's 16384 bytes, the last run across the screen's end.
  Bytes overflow;
  for (int i = 0; i < 26; ++i) overflow.insert(overflow.end(), {0xED, 0xED, 0xFF, 0x3C});
  for (int i = 0; i < 200; ++i) overflow.insert(overflow.end(), {0xED, 0xED, 0xFF, 0x3C});
  const Bytes overflowing = Join(
      {Z80Version3(0, 0, 0, {}, false), Le(static_cast<std::uint32_t>(overflow.size()), 2), {8}, overflow});
  const Bytes expectedFill(ScreenBytes, 0x3C);
  struct Hostile {
    std::string Name;
    Bytes File;
    std::size_t Screens;
  };
  const std::vector<Hostile> cases = {
      {"a block length past the end.tap", Join({TapFile({screenBlock}), Le(0xFFFF, 2), Bytes(100)}), 1},
      {"16 MiB in 3 KB.tzx", hugeTzx, 1},
      {"a turbo block of 16 MiB.tzx", TzxFile({Join({{0x11}, Bytes(0x0F), Le(0xFFFFFF, 3), Bytes(100)})}), 0},
      {"a jump to itself.tzx", TzxFile({TzxStandard(screenBlock), TzxJump(0), TzxJump(0)}), 1},
      {"a block size of 4 GiB.pzx", Join({PzxFile({PzxData(screenBlock)}), Ascii("DATA"), Le(0xFFFFFFFF, 4)}),
       1},
      {"a pulse count past the block.pzx",
       PzxFile({PzxBlock("DATA", Join({Le(6914 * 8, 4), Le(0, 2), {255, 255}}))}), 0},
      {"a chunk of 4 GiB.szx",
       SzxFile(1, {SzxChunk("SPCR", Bytes(8)), Join({Ascii("RAMP"), Le(0xFFFFFFFF, 4)})}), 0},
      {"a broken zlib stream.szx", SzxFile(1, {SzxChunk("RAMP", Join({Le(1, 2), {5}, Bytes(200, 0xAB)}))}),
       0},
      {"a 128K size without room for the repeated bank.sna", Part(Sna128(A, B, 0x0D, 0), 0, 131103), 0},
      {"a page length past the end.z80",
       Join({Z80Version3(0, 0, 0, {}, false), Le(0xFFF0, 2), {8}, Bytes(50)}), 0},
      {"an extra header past the end.z80", Join({Bytes(30), Le(0xFFFF, 2), Bytes(100)}), 0},
      {"255 files in a short file.scl", Join({Ascii("SINCLAIR"), {255}, Bytes(100, 'C')}), 0},
      {"a cut header.$c", Part(HobetaFile({"a", 'C', 16384, A}), 0, 16), 0},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Find(c.Name, c.File).size(), c.Screens);
  }
  const std::vector<FoundScreen> spilled = FindZ80Screens(overflowing);
  ASSERT_EQ(spilled.size(), 1u);
  EXPECT_TRUE(std::ranges::equal(spilled[0].Bytes(), expectedFill));
}

}  // namespace
}  // namespace kadris
