// libFuzzer target: every decoder through the in-memory open. The first input byte picks
// the extension (a row of the formats table, or one that reaches nothing; its high bit
// spells it in lower case), the rest is the file. No file is written.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "extension_dispatch.h"
#include "formats.h"
#include "open_image.h"

namespace {

constexpr std::array<std::string_view, 7> UnknownExtensions = {"",      ".",   ".BIN",     ".SC",
                                                               ".SCRR", ".MG", ".\xD0\x94"};

std::string ExtensionFor(std::uint8_t choice) {
  const std::size_t index = (choice & 0x7F) % (kadris::ImageFormats.size() + UnknownExtensions.size());
  std::string extension(index < kadris::ImageFormats.size()
                            ? kadris::ImageFormats[index].Extension
                            : UnknownExtensions[index - kadris::ImageFormats.size()]);
  if (choice & 0x80)
    for (char& c : extension)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const auto screen = std::make_unique<kadris::Screen>();
  const std::string extension = ExtensionFor(data[0]);
  const kadris::OpenOutcome outcome =
      kadris::OpenImageBytes(*screen, std::span<const std::uint8_t>(data + 1, size - 1), extension);
  if (outcome.Decoder != kadris::DecoderForExtension(extension)) std::abort();
  return 0;
}
