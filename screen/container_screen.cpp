/*
 * Draws one screen of a tape, snapshot or disk image: ShowContainerScreen rejects oversized files,
 * lets the format's finder list its screens and checks the index, then DrawFoundScreen paints that
 * screen through the standard .SCR decoder and sets its saved border.
 */
#include "container_screen.h"

#include <string>
#include <vector>

#include "palette.h"
#include "scr.h"

namespace kadris {

void DrawFoundScreen(Screen& screen, const FoundScreen& found) {
  // The standard layout's size picks the standard drawing, which always succeeds.
  (void)DecodeScr(screen, found.Bytes(), StandardScreenSize);
  const unsigned border = found.Border & 7;
  // The index is nine times the border number, so border 3 reads entry 27.
  SetBorderColor(screen, BorderColorTable[border + 8 * border]);
}

Status ContainerSizeFailure(std::uint64_t fileSize) {
  if (fileSize <= ContainerCapacity) return Status::Success();
  return Status::Failed("larger than the " + std::to_string(ContainerCapacity >> 20) +
                        " MiB a tape, snapshot or disk image may have");
}

Status ShowContainerScreen(Screen& screen, ScreenFinder find, std::span<const std::uint8_t> file, int index,
                           int& screenCount) {
  // Cleared first so that every early failure reports zero screens.
  screenCount = 0;
  if (Status size = ContainerSizeFailure(file.size()); !size.Ok()) return size;
  const std::vector<FoundScreen> screens = find(file);
  screenCount = static_cast<int>(screens.size());
  if (screens.empty()) return Status::Failed("holds no screen");
  // The index counts from zero but the message counts from one: index 2 of two screens reads
  // "holds no screen 3, only 2".
  if (index < 0 || index >= screenCount)
    return Status::Failed("holds no screen " + std::to_string(index + 1) + ", only " +
                          std::to_string(screenCount));
  DrawFoundScreen(screen, screens[static_cast<std::size_t>(index)]);
  return Status::Success();
}

}  // namespace kadris
