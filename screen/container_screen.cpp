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
  SetBorderColor(screen, BorderColorTable[border + 8 * border]);
}

ReadFailure ContainerSizeFailure(std::uint64_t fileSize) {
  if (fileSize <= ContainerCapacity) return std::nullopt;
  return "larger than the " + std::to_string(ContainerCapacity >> 20) +
         " MiB a tape, snapshot or disk image may have";
}

ReadFailure ShowContainerScreen(Screen& screen, ScreenFinder find, std::span<const std::uint8_t> file,
                                int index, int& screenCount) {
  screenCount = 0;
  if (ReadFailure tooLarge = ContainerSizeFailure(file.size())) return tooLarge;
  const std::vector<FoundScreen> screens = find(file);
  screenCount = static_cast<int>(screens.size());
  if (screens.empty()) return std::string("holds no screen");
  if (index < 0 || index >= screenCount)
    return "holds no screen " + std::to_string(index + 1) + ", only " + std::to_string(screenCount);
  DrawFoundScreen(screen, screens[static_cast<std::size_t>(index)]);
  return std::nullopt;
}

}  // namespace kadris
