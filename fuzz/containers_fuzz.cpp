// libFuzzer target: the readers of tapes, snapshots and disk images, reached through the
// table of formats. The first input byte picks a container row, the second a screen
// index, the rest is the file. Every screen found is 6912 bytes and, where it lies in the
// file, lies inside it; the open through the row's extension counts the same screens and
// fails exactly when the index names none.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "formats.h"
#include "open_image.h"

namespace {

std::vector<const kadris::ImageFormat*> ContainerRows() {
  std::vector<const kadris::ImageFormat*> rows;
  for (const kadris::ImageFormat& format : kadris::ImageFormats)
    if (format.IsContainer()) rows.push_back(&format);
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const std::vector<const kadris::ImageFormat*> rows = ContainerRows();
  static const auto screen = std::make_unique<kadris::Screen>();
  const kadris::ImageFormat& row = *rows[data[0] % rows.size()];
  const int index = data[1];
  const std::span<const std::uint8_t> file(data + 2, size - 2);

  const std::vector<kadris::FoundScreen> found = row.FindScreens(file);
  for (const kadris::FoundScreen& screenFound : found) {
    if (screenFound.Bytes().size() != kadris::ScreenBytes) std::abort();
    const std::span<const std::uint8_t> inFile = screenFound.InFile;
    if (!inFile.empty() &&
        (inFile.data() < file.data() || inFile.data() + inFile.size() > file.data() + file.size()))
      std::abort();
    if (screenFound.Border > 7) std::abort();
  }
  const kadris::OpenOutcome outcome = kadris::OpenImageBytes(*screen, file, row.Extension, index);
  if (outcome.Decoder != row.Decoder || outcome.ScreenCount != static_cast<int>(found.size())) std::abort();
  if (outcome.Failure.Ok() == (index >= outcome.ScreenCount)) std::abort();
  return 0;
}
