// libFuzzer target: every decoder through the in-memory open. The first input byte picks
// the extension (a row of the formats table, or one that reaches nothing; its high bit
// spells it in lower case), the rest is the file. No file is written.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "extension_dispatch.h"
#include "fuzz_extension.h"
#include "open_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const auto screen = std::make_unique<kadris::Screen>();
  const std::string extension = kadris::fuzzing::ExtensionFor(data[0]);
  const kadris::OpenOutcome outcome =
      kadris::OpenImageBytes(*screen, std::span<const std::uint8_t>(data + 1, size - 1), extension);
  if (outcome.Decoder != kadris::DecoderForExtension(extension)) std::abort();
  return 0;
}
