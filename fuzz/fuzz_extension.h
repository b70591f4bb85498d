#pragma once
// How a fuzz target spells a file's extension from one input byte: a row of the formats
// table, or one that reaches nothing; the byte's high bit spells it in lower case.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats.h"

namespace kadris::fuzzing {

inline constexpr std::array<std::string_view, 7> UnknownExtensions = {"",      ".",   ".BIN",     ".SC",
                                                                      ".SCRR", ".MG", ".\xD0\x94"};

inline std::string ExtensionFor(std::uint8_t choice) {
  const std::size_t index = (choice & 0x7F) % (ImageFormats.size() + UnknownExtensions.size());
  std::string extension(index < ImageFormats.size() ? ImageFormats[index].Extension
                                                    : UnknownExtensions[index - ImageFormats.size()]);
  if (choice & 0x80)
    for (char& c : extension)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

}  // namespace kadris::fuzzing
