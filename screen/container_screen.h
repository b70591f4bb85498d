#pragma once
// Showing a screen found in a tape, snapshot or disk image.

#include <cstdint>
#include <span>

#include "found_screen.h"
#include "image_file.h"
#include "screen.h"

namespace kadris {

static_assert(ScreenBytes == StandardScreenSize);

// Draws the found screen as the standard .SCR drawing does, then its border.
void DrawFoundScreen(Screen& screen, const FoundScreen& found);

// Draws screen `index` of the container `file` as `find` reads it, and says how many
// screens the file holds in `screenCount`. A file larger than ContainerCapacity holds none.
// A failure when the file holds no screen, or no screen `index`.
Status ShowContainerScreen(Screen& screen, ScreenFinder find, std::span<const std::uint8_t> file, int index,
                           int& screenCount);

// Why a container of `fileSize` bytes is not read at all, if it is not: larger than
// ContainerCapacity.
Status ContainerSizeFailure(std::uint64_t fileSize);

}  // namespace kadris
