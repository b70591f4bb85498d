#include "cp1251.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace kadris {
namespace {

// One conversion through glibc's iconv; without //TRANSLIT so that a character with no
// form in the target code page fails the whole conversion instead of being replaced.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Every Windows-1251 byte becomes at most three UTF-8 bytes, and never the other way.
  std::vector<char> out(text.size() * 3 + 1);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  return std::string(out.data(), static_cast<std::size_t>(outPtr - out.data()));
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert("CP1251", "UTF-8", utf8);
}

std::optional<std::string> Cp1251ToUtf8(std::string_view cp1251) {
  if (IsAscii(cp1251)) return std::string(cp1251);
  return Convert("UTF-8", "CP1251", cp1251);
}

}  // namespace kadris
