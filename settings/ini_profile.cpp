#include "ini_profile.h"

#include <array>
#include <cstdint>

namespace kadris {
namespace {

// Lower case of every Windows-1251 byte: the ASCII letters, the run А..Я that sits 0x20
// below а..я, and the letters of the other Cyrillic alphabets scattered over 0x80..0xBF.
constexpr std::array<std::uint8_t, 256> MakeLowerCase() {
  std::array<std::uint8_t, 256> lower{};
  for (int byte = 0; byte < 256; ++byte) lower[byte] = static_cast<std::uint8_t>(byte);
  for (int byte = 'A'; byte <= 'Z'; ++byte) lower[byte] = static_cast<std::uint8_t>(byte + 0x20);
  for (int byte = 0xC0; byte <= 0xDF; ++byte) lower[byte] = static_cast<std::uint8_t>(byte + 0x20);
  constexpr std::uint8_t kScattered[][2] = {
      {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
      {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
      {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
  for (const auto& pair : kScattered) lower[pair[0]] = pair[1];
  return lower;
}
constexpr std::array<std::uint8_t, 256> kLowerCase = MakeLowerCase();

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kLowerCase[static_cast<std::uint8_t>(a[i])] != kLowerCase[static_cast<std::uint8_t>(b[i])])
      return false;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view text, std::size_t from) {
  while (from < text.size() && IsBlank(text[from])) ++from;
  return from;
}

std::string_view Trim(std::string_view text) {
  text.remove_prefix(SkipBlanks(text, 0));
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsBlankLine(std::string_view body) {
  for (const char c : body)
    if (!IsBlank(c) && c != '\r') return false;
  return true;
}

// "[name]" with blanks allowed around the brackets and the name; text after ']' is ignored.
std::optional<std::string_view> SectionName(std::string_view body) {
  const std::size_t open = SkipBlanks(body, 0);
  if (open == body.size() || body[open] != '[') return std::nullopt;
  const std::size_t close = body.find(']', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(body.substr(open + 1, close - open - 1));
}

struct KeyLine {
  std::string_view key;
  std::size_t valueAt;  // where the value starts in the line
};

std::optional<KeyLine> ParseKeyLine(std::string_view body) {
  if (SectionName(body)) return std::nullopt;
  const std::size_t equals = body.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(body.substr(0, equals)), SkipBlanks(body, equals + 1)};
}

}  // namespace

IniProfile::IniProfile(std::string_view text) {
  bool newlineKnown = false;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
      lines_.push_back(Line{std::string(text), Ending::None});
      break;
    }
    std::string_view body = text.substr(0, lf);
    Ending ending = Ending::Lf;
    if (!body.empty() && body.back() == '\r') {
      body.remove_suffix(1);
      ending = Ending::CrLf;
    }
    lines_.push_back(Line{std::string(body), ending});
    text.remove_prefix(lf + 1);
    if (!newlineKnown) newline_ = ending;
    newlineKnown = true;
  }
}

std::optional<IniProfile::Range> IniProfile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i].body);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end].body)) ++end;
    return Range{i + 1, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniProfile::FindKey(Range range, std::string_view key) const {
  for (std::size_t i = range.begin; i < range.end; ++i) {
    const auto line = ParseKeyLine(lines_[i].body);
    if (line && SameName(line->key, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniProfile::Value(std::string_view section,
                                             std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto index = FindKey(*range, key);
  if (!index) return std::nullopt;
  const std::string_view body = lines_[*index].body;
  return std::string(body.substr(ParseKeyLine(body)->valueAt));
}

void IniProfile::Insert(std::size_t at, std::string body) {
  if (at > 0 && lines_[at - 1].ending == Ending::None) lines_[at - 1].ending = newline_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(body), newline_});
}

bool IniProfile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
  std::string keyLine;
  keyLine.reserve(key.size() + 1 + value.size());
  keyLine.append(key).append(1, '=').append(value);
  const auto range = FindSection(section);
  if (!range) {
    // A blank line parts the new section from what comes before, as in files kept by hand.
    if (!lines_.empty() && !IsBlankLine(lines_.back().body)) Insert(lines_.size(), "");
    std::string header;
    header.reserve(section.size() + 2);
    header.append(1, '[').append(section).append(1, ']');
    Insert(lines_.size(), std::move(header));
    Insert(lines_.size(), std::move(keyLine));
    return true;
  }
  if (const auto index = FindKey(*range, key)) {
    std::string& body = lines_[*index].body;
    body.resize(ParseKeyLine(body)->valueAt);
    body += value;
    return true;
  }
  // After the section's last line that is not blank, so the blank lines that part it from
  // the next section stay where they are.
  std::size_t at = range->begin;
  for (std::size_t i = range->begin; i < range->end; ++i)
    if (!IsBlankLine(lines_[i].body)) at = i + 1;
  Insert(at, std::move(keyLine));
  return true;
}

std::string IniProfile::Text() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.body.size() + 2;
  std::string text;
  text.reserve(size);
  for (const Line& line : lines_) {
    text += line.body;
    if (line.ending == Ending::CrLf) text += '\r';
    if (line.ending != Ending::None) text += '\n';
  }
  return text;
}

}  // namespace kadris
