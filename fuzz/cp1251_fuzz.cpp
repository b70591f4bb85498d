// libFuzzer target: the Windows-1251 conversion. Any bytes taken as Windows-1251 convert
// unless they hold the one undefined byte, and come back unchanged; any bytes taken as
// UTF-8 that convert come back unchanged too.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::optional<std::string> utf8 = kadris::Cp1251ToUtf8(bytes);
  if (utf8.has_value() == (bytes.find('\x98') != std::string_view::npos)) std::abort();
  if (utf8 && kadris::Utf8ToCp1251(*utf8) != std::string(bytes)) std::abort();

  const std::optional<std::string> cp1251 = kadris::Utf8ToCp1251(bytes);
  if (cp1251 && cp1251->size() > bytes.size()) std::abort();
  if (cp1251 && kadris::Cp1251ToUtf8(*cp1251) != std::string(bytes)) std::abort();
  return 0;
}
