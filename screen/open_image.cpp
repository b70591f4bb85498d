#include "open_image.h"

#include <algorithm>
#include <array>
#include <span>

#include "formats.h"

namespace kadris {
namespace {

void ClearForDecode(Screen& screen) {
  ResetScreen(screen);
  screen.DisplayMode = ShowWorkBitmap;
}

// Runs the format's decoder on `bytes` (its capacity of them); a failure leaves the
// picture as it was cleared.
Status Decode(Screen& screen, const ImageFormat& format, std::span<const std::uint8_t> bytes,
              std::uint64_t fileSize) {
  Status failure = format.Decode(screen, bytes, fileSize);
  if (!failure.Ok()) ClearForDecode(screen);
  return failure;
}

}  // namespace

OpenOutcome OpenImage(Screen& screen, const std::string& fileName, std::string_view extension) {
  ClearForDecode(screen);
  OpenOutcome outcome;
  outcome.Decoder = DecoderForExtension(extension);
  const ImageFormat* format = FormatOfDecoder(outcome.Decoder);
  if (!format) return outcome;
  // On the stack: a step through a folder opens one picture after another, and none needs
  // the heap for its few kilobytes.
  std::array<std::uint8_t, LargestCapacity> buffer;
  const std::span<std::uint8_t> bytes = std::span(buffer).first(static_cast<std::size_t>(format->Capacity));
  std::uint64_t fileSize = 0;
  outcome.Failure = ReadFileStart(fileName, bytes, fileSize);
  if (!outcome.Failure.Ok()) return outcome;
  outcome.FileSize = fileSize;
  outcome.Failure = Decode(screen, *format, bytes, fileSize);
  return outcome;
}

OpenOutcome OpenImageFile(Screen& screen, const std::string& fileName) {
  return OpenImage(screen, fileName, ExtensionOf(fileName));
}

OpenOutcome OpenImageBytes(Screen& screen, std::span<const std::uint8_t> fileBytes,
                           std::string_view extension) {
  ClearForDecode(screen);
  OpenOutcome outcome;
  outcome.Decoder = DecoderForExtension(extension);
  const ImageFormat* format = FormatOfDecoder(outcome.Decoder);
  if (!format) return outcome;
  const auto capacity = static_cast<std::size_t>(format->Capacity);
  outcome.FileSize = fileBytes.size();
  if (fileBytes.size() >= capacity) {
    outcome.Failure = Decode(screen, *format, fileBytes.first(capacity), fileBytes.size());
  } else {
    std::array<std::uint8_t, LargestCapacity> buffer{};
    std::copy(fileBytes.begin(), fileBytes.end(), buffer.begin());
    outcome.Failure = Decode(screen, *format, std::span(buffer).first(capacity), fileBytes.size());
  }
  return outcome;
}

}  // namespace kadris
