/*
 * Escapes each byte below 0x20, and 0x7f, so a name stays on one line: \n, \t and \r by name, the
 * rest as \x and two lowercase hex digits.
 */
#include "one_line.h"

namespace kadris {

std::string OneLine(std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The cast to unsigned makes bytes from 0x80 up compare above 0x20, so they pass unchanged.
    if (byte >= 0x20 && byte != 0x7f) {
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += "\\x";
      line += kDigits[byte >> 4];
      line += kDigits[byte & 15];
    }
  }
  return line;
}

}  // namespace kadris
