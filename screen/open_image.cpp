/*
 * Opens a picture by its extension. A container is read whole into a vector and handed to
 * ShowContainerScreen; a single picture is read into a stack buffer of its format's capacity and
 * passed to that format's decoder. Each entry point clears the screen first and fills an
 * OpenOutcome with the decoder, file size, screen index and failure. A decode or container failure
 * clears the screen again, so a half-drawn picture is not left shown. OpenImageBytes works the
 * same way on bytes already in memory instead of a file.
 */
#include "open_image.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "container_screen.h"
#include "formats.h"
#include "regular_file.h"

namespace kadris {
namespace {

// DisplayMode is set back to the work bitmap because a decoder may switch it, as the
// high-resolution one does.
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

// Shows screen `screenIndex` of a container held whole in `file`; a failure leaves the
// picture as it was cleared.
void ShowContainer(Screen& screen, const ImageFormat& format, std::span<const std::uint8_t> file,
                   OpenOutcome& outcome) {
  outcome.Failure =
      ShowContainerScreen(screen, format.FindScreens, file, outcome.ScreenIndex, outcome.ScreenCount);
  if (!outcome.Failure.Ok()) ClearForDecode(screen);
}

// A picture file holds the one screen 0.
Status PictureScreenFailure(int screenIndex) {
  if (screenIndex == 0) return Status::Success();
  // Index 1 gives "holds no screen 2, only 1": the message counts screens from one.
  return Status::Failed("holds no screen " + std::to_string(screenIndex + 1) + ", only 1");
}

}  // namespace

Status ReadWholeContainer(const std::string& fileName, std::vector<std::uint8_t>& bytes,
                          std::uint64_t& fileSize) {
  const RegularFile file(fileName);
  if (file.Error()) return Status::Failed(file.Error()->Message());
  fileSize = file.Size();
  // The size is checked before the resize, so the vector is only sized once that check passes.
  if (Status size = ContainerSizeFailure(fileSize); !size.Ok()) return size;
  bytes.resize(static_cast<std::size_t>(fileSize));
  if (const RegularFile::Read read = file.ReadStart(std::span(bytes)); read.error)
    return Status::Failed(read.error->Message());
  return Status::Success();
}

OpenOutcome OpenImage(Screen& screen, const std::string& fileName, std::string_view extension,
                      int screenIndex) {
  ClearForDecode(screen);
  OpenOutcome outcome;
  outcome.ScreenIndex = screenIndex;
  outcome.Decoder = DecoderForExtension(extension);
  const ImageFormat* format = FormatOfDecoder(outcome.Decoder);
  if (format && format->IsContainer()) {
    // ScreenCount starts at 0, so a read failure reports no screens.
    outcome.ScreenCount = 0;
    std::vector<std::uint8_t> bytes;
    std::uint64_t fileSize = 0;
    outcome.Failure = ReadWholeContainer(fileName, bytes, fileSize);
    if (!outcome.Failure.Ok()) return outcome;
    outcome.FileSize = fileSize;
    ShowContainer(screen, *format, bytes, outcome);
    return outcome;
  }
  outcome.Failure = PictureScreenFailure(screenIndex);
  if (!outcome.Failure.Ok()) return outcome;
  // An unknown extension is no failure: the screen stays cleared and nothing is read.
  if (!format) return outcome;
  // On the stack: a step through a folder opens one picture after another, and none needs
  // the heap for its few kilobytes.
  std::array<std::uint8_t, LargestCapacity> buffer;
  // Only the format's capacity is read; ReadFileStart zeroes whatever part the file does not fill.
  const std::span<std::uint8_t> bytes = std::span(buffer).first(static_cast<std::size_t>(format->Capacity));
  std::uint64_t fileSize = 0;
  outcome.Failure = ReadFileStart(fileName, bytes, fileSize);
  if (!outcome.Failure.Ok()) return outcome;
  outcome.FileSize = fileSize;
  outcome.Failure = Decode(screen, *format, bytes, fileSize);
  return outcome;
}

int ScreenCountOf(const std::string& fileName) {
  const ImageFormat* format = FormatOfDecoder(DecoderForExtension(ExtensionOf(fileName)));
  // An unknown or non-container extension counts as one screen, and an unreadable container as 0.
  if (!format || !format->IsContainer()) return 1;
  std::vector<std::uint8_t> bytes;
  std::uint64_t fileSize = 0;
  if (!ReadWholeContainer(fileName, bytes, fileSize).Ok()) return 0;
  return static_cast<int>(format->FindScreens(bytes).size());
}

OpenOutcome OpenImageFile(Screen& screen, const std::string& fileName, int screenIndex) {
  return OpenImage(screen, fileName, ExtensionOf(fileName), screenIndex);
}

OpenOutcome OpenImageBytes(Screen& screen, std::span<const std::uint8_t> fileBytes,
                           std::string_view extension, int screenIndex) {
  ClearForDecode(screen);
  OpenOutcome outcome;
  outcome.ScreenIndex = screenIndex;
  outcome.Decoder = DecoderForExtension(extension);
  const ImageFormat* format = FormatOfDecoder(outcome.Decoder);
  // FileSize stays 0 when the extension names no format.
  outcome.FileSize = format ? fileBytes.size() : 0;
  if (format && format->IsContainer()) {
    ShowContainer(screen, *format, fileBytes, outcome);
    return outcome;
  }
  outcome.Failure = PictureScreenFailure(screenIndex);
  if (!outcome.Failure.Ok()) return outcome;
  if (!format) return outcome;
  const auto capacity = static_cast<std::size_t>(format->Capacity);
  // Input at least as long as the capacity is decoded in place, trimmed to capacity, while
  // fileSize keeps the full length.
  if (fileBytes.size() >= capacity) {
    outcome.Failure = Decode(screen, *format, fileBytes.first(capacity), fileBytes.size());
  } else {
    // Short input is copied into a zeroed buffer so the decoder can still read its full capacity;
    // for example, 100 bytes against the 13825-byte gigascreen capacity leave 13725 zeros.
    std::array<std::uint8_t, LargestCapacity> buffer{};
    std::copy(fileBytes.begin(), fileBytes.end(), buffer.begin());
    outcome.Failure = Decode(screen, *format, std::span(buffer).first(capacity), fileBytes.size());
  }
  return outcome;
}

}  // namespace kadris
