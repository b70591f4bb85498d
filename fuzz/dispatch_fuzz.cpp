// libFuzzer target: the extension dispatch on any bytes. It never faults and answers one
// of the decoders; every extension of the formats table, in any letter case and behind
// any name, reaches its row's decoder.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "extension_dispatch.h"
#include "formats.h"

namespace {

bool IsDecoder(kadris::DecoderId id) {
  return id >= kadris::DecoderId::Nothing && id <= kadris::DecoderId::Hobeta;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!IsDecoder(kadris::ExtensionDispatch(bytes))) std::abort();
  if (!IsDecoder(kadris::DecoderForExtension(bytes))) std::abort();
  if (!IsDecoder(kadris::DecoderForExtension(kadris::ExtensionOf(bytes)))) std::abort();

  // The first byte picks a row, the next ones the case of its letters, the rest a name.
  if (size < 2) return 0;
  const kadris::ImageFormat& row = kadris::ImageFormats[data[0] % kadris::ImageFormats.size()];
  std::string extension(row.Extension);
  for (std::size_t i = 0; i < extension.size(); ++i)
    if ((data[1] >> (i % 8)) & 1) extension[i] = static_cast<char>(std::tolower(extension[i]));
  const std::string name = std::string(bytes.substr(2)) + extension;
  if (kadris::DecoderForExtension(kadris::ExtensionOf(name)) != row.Decoder) std::abort();
  return 0;
}
