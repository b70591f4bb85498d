#pragma once
// Conversion between the file system's UTF-8 and the Windows-1251 code page.

#include <optional>
#include <string>
#include <string_view>

namespace kadris {

// The Windows-1251 bytes of `utf8`, or nothing when `utf8` is not valid UTF-8 or holds a
// character that Windows-1251 has no byte for.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

// The UTF-8 text of Windows-1251 bytes; nothing for the one byte (0x98) the code page
// leaves undefined.
std::optional<std::string> Cp1251ToUtf8(std::string_view cp1251);

}  // namespace kadris
