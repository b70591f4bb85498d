// libFuzzer target: the configuration's INI text. Any bytes read back unchanged; keys
// changed and the text written and read again give the values set, every other key keeps
// its value, and every line the changes did not touch is kept byte for byte.
//
// The text comes from the front of the input, the changes from its end, so that a real
// configuration file is a seed as it stands.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cp1251.h"
#include "ini_profile.h"

namespace {

std::string InCodePage(const char* utf8) {
  const std::optional<std::string> bytes = kadris::Utf8ToCp1251(utf8);
  if (!bytes) std::abort();
  return *bytes;
}

// Names whose spellings differ even with letter case ignored, so that a map of exact
// spellings tells which values must come back.
const std::vector<std::string>& Sections() {
  static const std::vector<std::string> names = {InCodePage("Настройки"), "other", "x y"};
  return names;
}

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> names = {
      InCodePage("Высота"),           InCodePage("Ширина"),       "x", "y", InCodePage("Недавний файл"),
      InCodePage("Интервал слайдов"), InCodePage("Показ слайдов")};
  return names;
}

// Each line with its end, as bytes.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

// A line that had no end (the last one) may gain one when a line is added after it.
bool SameLine(std::string_view before, std::string_view after) {
  if (before == after) return true;
  if (before.ends_with('\n') || !after.starts_with(before)) return false;
  const std::string_view added = after.substr(before.size());
  return added == "\n" || added == "\r\n";
}

// One successful change either rewrote exactly one line (the key's), or added up to three
// lines (a blank one, a section header, the key) at one place and left every old line.
bool OnlyTheChangedLinesDiffer(std::string_view beforeText, std::string_view afterText) {
  const std::vector<std::string> before = SplitLines(beforeText);
  const std::vector<std::string> after = SplitLines(afterText);
  if (before.size() == after.size()) {
    int differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
      if (!SameLine(before[i], after[i])) ++differing;
    return differing == 1 || beforeText == afterText;
  }
  if (after.size() < before.size() || after.size() > before.size() + 3) return false;
  std::size_t j = 0;
  for (const std::string& line : before) {
    while (j < after.size() && !SameLine(line, after[j])) ++j;
    if (j == after.size()) return false;
    ++j;
  }
  return true;
}

std::string WithoutLeadingBlanks(std::string value) {
  const std::size_t first = value.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : value.substr(first);
}

std::string MadeKey(FuzzedDataProvider& input) {
  // Lower-case ASCII and Windows-1251 letters after a 'k' no fixed key starts with.
  std::string key = "k";
  const int length = input.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < length; ++i) {
    const std::uint8_t byte = input.ConsumeIntegral<std::uint8_t>();
    key += static_cast<char>(byte < 0x80 ? 'a' + byte % 26 : 0xE0 + byte % 32);
  }
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  struct Change {
    std::string section, key, value;
  };
  std::vector<Change> changes(input.ConsumeIntegralInRange(0, 4));
  for (Change& change : changes) {
    change.section = Sections()[input.ConsumeIntegralInRange<std::size_t>(0, Sections().size() - 1)];
    change.key = input.ConsumeBool()
                     ? MadeKey(input)
                     : Keys()[input.ConsumeIntegralInRange<std::size_t>(0, Keys().size() - 1)];
    const int length = input.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < length; ++i) change.value += static_cast<char>(input.ConsumeIntegral<std::uint8_t>());
  }
  const std::string text = input.ConsumeRemainingBytesAsString();

  kadris::IniProfile profile(text);
  if (profile.Text() != text) std::abort();

  std::map<std::pair<std::string, std::string>, std::optional<std::string>> untouched;
  for (const std::string& section : Sections())
    for (const std::string& key : Keys()) untouched[{section, key}] = profile.Value(section, key);

  std::map<std::pair<std::string, std::string>, std::string> set;
  for (const Change& change : changes) {
    const std::string before = profile.Text();
    const bool refusable = change.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    const bool written = profile.Set(change.section, change.key, change.value);
    if (written == refusable) std::abort();
    if (!written) {
      if (profile.Text() != before) std::abort();
      continue;
    }
    if (!OnlyTheChangedLinesDiffer(before, profile.Text())) std::abort();
    set[{change.section, change.key}] = WithoutLeadingBlanks(change.value);
    untouched.erase({change.section, change.key});
  }

  const kadris::IniProfile reread(profile.Text());
  if (reread.Text() != profile.Text()) std::abort();
  for (const auto& [name, value] : set)
    if (reread.Value(name.first, name.second) != value) std::abort();
  for (const auto& [name, value] : untouched)
    if (reread.Value(name.first, name.second) != value) std::abort();
  return 0;
}
