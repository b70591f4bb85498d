// libFuzzer target: the preview path as the thumbnailer runs it on every file a user
// browses past. The first input byte picks the extension (as for open_image), the next two
// the width (1 to 1024), the rest is the file. The preview is decoded, scaled and encoded
// as a PNG in memory; nothing is written.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_extension.h"
#include "png_writer.h"
#include "preview.h"
#include "thumbnail.h"

namespace {

constexpr int kWidestPreview = 1024;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string extension = kadris::fuzzing::ExtensionFor(data[0]);
  const int width = 1 + (data[1] << 8 | data[2]) % kWidestPreview;
  kadris::RgbImage preview;
  const std::span<const std::uint8_t> file(data + 3, size - 3);
  if (!kadris::MakePreviewOfBytes(file, extension, width, preview).Ok()) return 0;
  if (preview.Width != width || preview.Height != kadris::ThumbnailHeight(width) ||
      preview.Bytes.size() != static_cast<std::size_t>(width) * preview.Height * 3)
    std::abort();
  std::string png;
  if (!kadris::EncodeRgbPng(preview, png).Ok() || !png.starts_with(kPngSignature)) std::abort();
  return 0;
}
