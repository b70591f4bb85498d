/*
 * Builds one sample of each container from two example screens: each screen becomes two saved
 * blocks shared by the tapes, and the raw screens fill snapshot pages and disk files.
 */
#include "container_builders.h"
#include "sample.h"

namespace kadris {

// One file of each container around the example screens: the tapes and disks hold two,
// a game's loading screen and a second picture; the snapshots show their saved border.
std::vector<Sample> ContainerSamples() {
  using namespace build;
  const Bytes first = ExampleScreen(0);
  const Bytes second = ExampleScreen(1);
  // Each call yields two blocks, placed in order as entries 0 then 1 on every tape below.
  const std::vector<Bytes> loading = SavedScreen(first, "loading");
  const std::vector<Bytes> picture = SavedScreen(second, "picture");
  // Sits between the two screens on the .tap and is the .tzx's only turbo block; the .pzx leaves
  // it out.
  const Bytes program = RomBlock(0xFF, Bytes(2000, 0xC9));
  // Both disk images take this one list, so .trd and .scl hold the same three files; entry 1 also
  // becomes the Hobeta file.
  const std::vector<TrdosFile> files = {
      {"boot", 'B', 10, Bytes(300, 0x20)}, {"loading", 'C', 16384, first}, {"picture", 'C', 16384, second}};
  // Border colours: magenta for the .sna and .szx, blue for the .z80.
  constexpr std::uint8_t Magenta = 3;
  constexpr std::uint8_t Blue = 1;
  constexpr std::uint8_t ShadowScreenShown = 0x08 | 0x07;
  return {
      {"game.tap", TapFile({loading[0], loading[1], program, picture[0], picture[1]})},
      {"game.tzx", TzxFile({TzxText("Kadris"), TzxStandard(loading[0]), TzxStandard(loading[1]),
                            TzxTurbo(program), TzxStandard(picture[0]), TzxPureData(picture[1])})},
      {"game.pzx",
       PzxFile({PzxData(loading[0]), PzxData(loading[1]), PzxData(picture[0]), PzxData(picture[1])})},
      {"game.sna", Sna48(first, Magenta)},
      {"game.z80", Z80Version3(4, ShadowScreenShown, Blue,
                               {{8, Page(first)}, {10, Page(second)}, {5, Page({})}, {3, Page({})}}, true)},
      {"game.szx", SzxFile(1, {SzxZ80Regs(), SzxSpcr(Magenta, 0), SzxRamp(5, Page(second), true),
                               SzxRamp(0, Page({}), true), SzxRamp(2, Page({}), true)})},
      {"disk.trd", TrdImage(files)},
      {"disk.scl", SclFile(files)},
      {"loading.$c", HobetaFile(files[1])},
  };
}

}  // namespace kadris
