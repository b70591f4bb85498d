#pragma once
// The one way a picture is shown: clear the screen, pick the decoder, run it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "extension_dispatch.h"
#include "image_file.h"
#include "screen.h"

namespace kadris {

struct OpenOutcome {
  DecoderId Decoder = DecoderId::Nothing;  // the decoder or container reader the extension reached
  Status Failure;                          // why the file could not be shown, if it could not
  std::uint64_t FileSize = 0;              // the size the decoder was given, once it was read
  int ScreenCount = 1;                     // screens the file holds: 1 for a picture file,
                                           // 0..n for a tape, snapshot or disk image
  int ScreenIndex = 0;                     // the screen drawn (0-based)
};

// Shows `fileName` in `screen`: ResetScreen, DisplayMode 0, then the decoder that
// `extension` (as the file system spells it, dot first) reaches, given the file's start
// (at most the decoder's capacity, zeros past its end) and its size. An extension that
// reaches no decoder leaves the picture black and the file unread. A file that cannot be
// read leaves it black too, in DisplayMode 0 with a black border, and the reason comes back
// for the caller to report.
//
// A tape, snapshot or disk image is read whole (up to ContainerCapacity) and its screen
// `screenIndex` drawn as a .SCR file of 6912 bytes is, with the border a snapshot saved
// (black for the others). One without a screen, or without that screen, fails as a file
// without a picture. A picture file holds the one screen 0.
OpenOutcome OpenImage(Screen& screen, const std::string& fileName, std::string_view extension,
                      int screenIndex = 0);

// Reads a tape, snapshot or disk image whole into `bytes`: its size first, so that one
// past the cap is never read.
Status ReadWholeContainer(const std::string& fileName, std::vector<std::uint8_t>& bytes,
                          std::uint64_t& fileSize);

// How many screens `fileName` holds, found but not drawn: 1 for a picture file (not read
// for it), 0..n for a tape, snapshot or disk image (0 too when it cannot be read).
int ScreenCountOf(const std::string& fileName);

// OpenImage with the extension taken from the name itself.
OpenOutcome OpenImageFile(Screen& screen, const std::string& fileName, int screenIndex = 0);

// OpenImage of a file already in memory: `fileBytes` is the whole file, its size the
// file's size.
OpenOutcome OpenImageBytes(Screen& screen, std::span<const std::uint8_t> fileBytes,
                           std::string_view extension, int screenIndex = 0);

}  // namespace kadris
