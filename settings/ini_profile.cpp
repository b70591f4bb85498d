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
  constexpr std::uint8_t kScattered[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C},
                                            {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2},
                                            {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA},
                                            {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
  for (const auto& pair : kScattered) lower[pair[0]] = pair[1];
  return lower;
}
constexpr std::array<std::uint8_t, 256> kLowerCase = MakeLowerCase();

bool SameWindows1251Name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kLowerCase[static_cast<std::uint8_t>(a[i])] != kLowerCase[static_cast<std::uint8_t>(b[i])])
      return false;
  return true;
}

// The next character of a UTF-8 name in lower case: the letters Windows-1251 has (ASCII
// and Cyrillic, all two bytes long in UTF-8) are folded, every other byte stands for itself.
std::uint32_t NextUtf8Folded(std::string_view name, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(name[at]);
  if (lead >= 0xD0 && lead <= 0xD2 && at + 1 < name.size() &&
      (static_cast<std::uint8_t>(name[at + 1]) & 0xC0) == 0x80) {
    std::uint32_t code = ((lead & 0x1Fu) << 6) | (static_cast<std::uint8_t>(name[at + 1]) & 0x3Fu);
    at += 2;
    if (code >= 0x410 && code <= 0x42F)
      code += 0x20;  // А..Я
    else if (code >= 0x400 && code <= 0x40F)
      code += 0x50;  // Ѐ..Џ
    else if (code == 0x490)
      code = 0x491;          // Ґ
    return code | 0x10000u;  // apart from the single bytes
  }
  ++at;
  return lead >= 'A' && lead <= 'Z' ? lead + 0x20u : lead;
}

bool SameUtf8Name(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (NextUtf8Folded(a, i) != NextUtf8Folded(b, j)) return false;
  return i == a.size() && j == b.size();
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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

IniProfile::IniProfile(std::string_view text, TextEncoding encoding) : text_(text), encoding_(encoding) {
  if (encoding == TextEncoding::Utf8 && text_.starts_with(kByteOrderMark)) start_ = kByteOrderMark.size();
  const std::size_t lf = text_.find('\n');
  if (lf != std::string::npos && lf > 0 && text_[lf - 1] == '\r') newline_ = "\r\n";
}

std::optional<IniProfile::Line> IniProfile::LineAt(std::size_t at) const {
  if (at >= text_.size()) return std::nullopt;
  const std::size_t lf = text_.find('\n', at);
  if (lf == std::string::npos) return Line{at, text_.size(), text_.size()};
  const std::size_t bodyEnd = lf > at && text_[lf - 1] == '\r' ? lf - 1 : lf;
  return Line{at, bodyEnd, lf + 1};
}

std::size_t IniProfile::LineStart(std::size_t at) const {
  const std::size_t lf = at == 0 ? std::string::npos : text_.rfind('\n', at - 1);
  return lf == std::string::npos || lf + 1 < start_ ? start_ : lf + 1;
}

std::string_view IniProfile::Body(const Line& line) const {
  return std::string_view(text_).substr(line.begin, line.bodyEnd - line.begin);
}

// Lines are found through the one character they must hold, so runs of blank or foreign
// lines are passed at the speed of a byte search rather than line by line.
std::optional<IniProfile::Line> IniProfile::NextHeader(std::size_t from) const {
  while (from < text_.size()) {
    const std::size_t bracket = text_.find('[', from);
    if (bracket == std::string::npos) return std::nullopt;
    const auto line = LineAt(LineStart(bracket));
    if (SectionName(Body(*line))) return line;
    from = line->end;
  }
  return std::nullopt;
}

std::optional<IniProfile::Line> IniProfile::NextKeyLine(std::size_t from, std::size_t end) const {
  while (from < end) {
    const std::size_t equals = text_.find('=', from);
    if (equals == std::string::npos || equals >= end) return std::nullopt;
    const auto line = LineAt(LineStart(equals));
    if (ParseKeyLine(Body(*line))) return line;
    from = line->end;
  }
  return std::nullopt;
}

// The end of the last line in [begin, end) that holds more than blanks, or `begin`.
std::size_t IniProfile::AfterLastFilledLine(std::size_t begin, std::size_t end) const {
  std::size_t at = end;
  while (at > begin && (IsBlank(text_[at - 1]) || text_[at - 1] == '\r' || text_[at - 1] == '\n')) --at;
  return at == begin ? begin : LineAt(at - 1)->end;
}

bool IniProfile::SameName(std::string_view a, std::string_view b) const {
  return encoding_ == TextEncoding::Utf8 ? SameUtf8Name(a, b) : SameWindows1251Name(a, b);
}

std::optional<IniProfile::Range> IniProfile::FindSection(std::string_view section) const {
  for (auto line = NextHeader(start_); line; line = NextHeader(line->end)) {
    if (!SameName(*SectionName(Body(*line)), section)) continue;
    const auto next = NextHeader(line->end);
    return Range{line->end, next ? next->begin : text_.size()};
  }
  return std::nullopt;
}

std::optional<IniProfile::Line> IniProfile::FindKey(Range range, std::string_view key) const {
  for (auto line = NextKeyLine(range.begin, range.end); line; line = NextKeyLine(line->end, range.end))
    if (SameName(ParseKeyLine(Body(*line))->key, key)) return line;
  return std::nullopt;
}

bool IniProfile::HasSection(std::string_view section) const { return FindSection(section).has_value(); }

std::optional<std::string> IniProfile::Value(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  const std::string_view body = Body(*line);
  return std::string(body.substr(ParseKeyLine(body)->valueAt));
}

void IniProfile::Insert(std::size_t at, std::string_view body) {
  // Only the text's last line can lack a line end; a line added after it needs one. When
  // that line ends in a carriage return, a bare line feed would join it into a CR LF pair
  // and take it from the value, so the end added is a whole CR LF.
  if (at > start_ && text_[at - 1] != '\n') {
    const std::string_view end =
        text_[at - 1] == '\r' ? std::string_view("\r\n") : std::string_view(newline_);
    text_.insert(at, end);
    at += end.size();
  }
  std::string line;
  line.reserve(body.size() + newline_.size());
  line.append(body).append(newline_);
  text_.insert(at, line);
}

bool IniProfile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
  std::string keyLine;
  keyLine.reserve(key.size() + 1 + value.size());
  keyLine.append(key).append(1, '=').append(value);
  const auto range = FindSection(section);
  if (!range) {
    // A blank line parts the new section from what comes before, as in files kept by hand.
    if (AfterLastFilledLine(start_, text_.size()) == text_.size() && text_.size() > start_)
      Insert(text_.size(), "");
    std::string header;
    header.reserve(section.size() + 2);
    header.append(1, '[').append(section).append(1, ']');
    Insert(text_.size(), header);
    Insert(text_.size(), keyLine);
    return true;
  }
  if (const auto line = FindKey(*range, key)) {
    const std::size_t valueAt = line->begin + ParseKeyLine(Body(*line))->valueAt;
    text_.replace(valueAt, line->bodyEnd - valueAt, value);
    return true;
  }
  // After the section's last line that is not blank, so the blank lines that part it from
  // the next section stay where they are.
  const std::size_t at = AfterLastFilledLine(range->begin, range->end);
  Insert(at, keyLine);
  return true;
}

}  // namespace kadris
