/*
 * Maps the twelve option keys onto fields of Settings through a table of member pointers tagged by
 * kind, and reads and writes them, the four geometry keys and the recent strings in an IniProfile
 * held in memory. Every access looks up the key's spelling for the profile's encoding, built once
 * for each of Windows-1251 and UTF-8 and then cached. Values pass between the UTF-8 of Settings
 * and the file's encoding; a string with no form in the target encoding leaves the field, or the
 * key, as it was. The geometry keys are touched only when StoresGeometry holds, and "Высота"
 * decides whether the other three are.
 */
#include "configuration_keys.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

#include "cp1251.h"

namespace kadris {
namespace {

constexpr std::size_t kLongestString = 4095;  // characters of a string value that are read

// How each of the twelve keys that are not geometry maps onto its field.
struct FlagField {
  std::uint8_t Settings::*member;
};
struct ByteField {  // an integer of which the low 8 bits are kept
  std::uint8_t Settings::*member;
};
struct IntField {
  std::int32_t Settings::*member;
};
struct TextField {
  std::string Settings::*member;
};
// The key is spelt in UTF-8; BuildNames converts it for a Windows-1251 file.
struct KeyField {
  std::string_view key;
  std::variant<FlagField, ByteField, IntField, TextField> field;
};

// In the order they are read and written.
constexpr std::array<KeyField, OptionKeys().size()> kKeyFields{{
    {"Сохранять координаты главного окна", FlagField{&Settings::SaveGeometryOnClose}},
    {"Использовать сохранённые координаты", FlagField{&Settings::UseFrozenGeometry}},
    {"Файлы из недавней директории", FlagField{&Settings::OpenFromRecentDirectory}},
    {"Случайное открытие из недавней директории", FlagField{&Settings::RandomFromRecentDirectory}},
    {"Недавняя директория", TextField{&Settings::RecentDirectory}},
    {"Запуск недавнего файла", FlagField{&Settings::OpenRecentFile}},
    {"Недавний файл", TextField{&Settings::RecentFile}},
    {"Показ слайдов", FlagField{&Settings::SlideShow}},
    {"Интервал слайдов", ByteField{&Settings::SlideInterval}},
    {"Случайные слайды", FlagField{&Settings::RandomSlides}},
    {"Автообновление пути файлов", FlagField{&Settings::AutoRefresh}},
    {"Интервал автообновления пути файлов", IntField{&Settings::RefreshInterval}},
}};

// The index of a key of that kind in kKeyFields, found when the program is compiled: a key
// that is not in the table, or of another kind, does not compile.
template <typename Field>
consteval std::size_t KeyIndex(std::string_view key) {
  for (std::size_t i = 0; i < kKeyFields.size(); ++i)
    if (kKeyFields[i].key == key && std::holds_alternative<Field>(kKeyFields[i].field)) return i;
  // A throw cannot be evaluated in a constant expression, so reaching it makes the consteval call
  // fail to compile.
  throw "no such key of that kind";
}
// These indices let WriteRecent and ChangedOptionKeys name single entries without searching at run
// time.
constexpr std::size_t kRecentDirectoryKey = KeyIndex<TextField>("Недавняя директория");
constexpr std::size_t kRecentFileKey = KeyIndex<TextField>("Недавний файл");
constexpr std::size_t kRecentDirectoryOptionKey = KeyIndex<FlagField>("Файлы из недавней директории");
constexpr std::size_t kRecentFileOptionKey = KeyIndex<FlagField>("Запуск недавнего файла");

// The names as a file spells them: in Windows-1251, or in UTF-8 for a file a Linux editor
// wrote in that encoding. Values are converted the same way.
struct StoredNames {
  std::string section;
  std::array<std::string, kKeyFields.size()> keys;
  std::string height, x, y, width;
};

// A name with no Windows-1251 form would be stored as an empty string; "x" and "y" are the same
// bytes in both encodings, so they are taken as they are.
StoredNames BuildNames(TextEncoding encoding) {
  const auto stored = [encoding](std::string_view utf8) {
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToCp1251(utf8).value_or(std::string());
  };
  StoredNames built{stored("Настройки"), {}, stored("Высота"), "x", "y", stored("Ширина")};
  for (std::size_t i = 0; i < kKeyFields.size(); ++i) built.keys[i] = stored(kKeyFields[i].key);
  return built;
}

// Both sets are built on the first call and live until exit, so the returned reference stays valid
// for any caller.
const StoredNames& Names(TextEncoding encoding) {
  static const StoredNames windows1251 = BuildNames(TextEncoding::Windows1251);
  static const StoredNames utf8 = BuildNames(TextEncoding::Utf8);
  return encoding == TextEncoding::Utf8 ? utf8 : windows1251;
}

// A string of the settings (UTF-8) as the file stores it; nothing when it has no form there.
std::optional<std::string> ToStored(TextEncoding encoding, std::string_view utf8) {
  if (encoding == TextEncoding::Utf8) return std::string(utf8);
  return Utf8ToCp1251(utf8);
}

// Nothing when the bytes have no UTF-8 form; ReadField then keeps the field's old value.
std::optional<std::string> FromStored(TextEncoding encoding, std::string_view stored) {
  if (encoding == TextEncoding::Utf8) return std::string(stored);
  return Cp1251ToUtf8(stored);
}

// The byte where a string's `characters`-th character starts (or its size): one byte is one
// character in Windows-1251, a UTF-8 character is its lead byte and the bytes after it.
std::size_t CharacterEnd(TextEncoding encoding, std::string_view text, std::size_t characters) {
  if (encoding == TextEncoding::Windows1251) return std::min(characters, text.size());
  std::size_t count = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted. For "añb" (bytes 'a', C3,
  // B1, 'b') and characters = 2, the count reaches 2 at byte 3, which is returned.
  for (std::size_t at = 0; at < text.size(); ++at)
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && count++ == characters) return at;
  return text.size();
}

// A string value as it is read: up to a NUL, which ends a C string, and at most 4095
// characters.
std::optional<std::string> StoredText(const IniProfile& profile, const std::string& key) {
  auto value = profile.Value(Names(profile.Encoding()).section, key);
  if (value) {
    // find gives npos when there is no NUL, and the min then keeps the whole value.
    value->resize(std::min(value->find('\0'), value->size()));
    value->resize(CharacterEnd(profile.Encoding(), *value, kLongestString));
  }
  return value;
}

std::optional<std::int32_t> StoredInteger(const IniProfile& profile, const std::string& key) {
  const auto value = profile.Value(Names(profile.Encoding()).section, key);
  if (!value) return std::nullopt;
  // A key that is present always yields a number: text that is not a number reads as 0, not as
  // missing.
  return ParseLeadingInteger(*value);
}

void Put(IniProfile& profile, const std::string& key, std::string_view value) {
  profile.Set(Names(profile.Encoding()).section, key, value);
}

void ReadInteger(const IniProfile& profile, const std::string& key, std::int32_t& field) {
  if (const auto value = StoredInteger(profile, key)) field = *value;
}

// One of the twelve into its field; a missing key leaves the field as it is.
void ReadField(const IniProfile& profile, std::size_t index, Settings& settings) {
  const std::string& key = Names(profile.Encoding()).keys[index];
  std::visit(
      [&](auto field) {
        auto& member = settings.*field.member;
        using Field = decltype(field);
        if constexpr (std::is_same_v<Field, TextField>) {
          const auto value = StoredText(profile, key);
          // value_or(member) keeps the old string when conversion fails.
          if (value) member = FromStored(profile.Encoding(), *value).value_or(member);
        } else if (const auto value = StoredInteger(profile, key)) {
          // Any non-zero number becomes 1, so a flag always holds 0 or 1 after reading.
          if constexpr (std::is_same_v<Field, FlagField>) member = static_cast<std::uint8_t>(*value != 0);
          // The cast keeps the low 8 bits: 300 becomes 44, and -1 becomes 255.
          if constexpr (std::is_same_v<Field, ByteField>) member = static_cast<std::uint8_t>(*value);
          if constexpr (std::is_same_v<Field, IntField>) member = *value;
        }
      },
      kKeyFields[index].field);
}

// One of the twelve from its field.
void WriteField(IniProfile& profile, std::size_t index, const Settings& settings) {
  const std::string& key = Names(profile.Encoding()).keys[index];
  std::visit(
      [&](auto field) {
        const auto& member = settings.*field.member;
        using Field = decltype(field);
        // Any value other than 1 is written as "0", which matches the == 1 tests elsewhere.
        if constexpr (std::is_same_v<Field, FlagField>) Put(profile, key, member == 1 ? "1" : "0");
        // A uint8_t promotes to int here, so it is written as a decimal number rather than as a
        // character.
        if constexpr (std::is_same_v<Field, ByteField> || std::is_same_v<Field, IntField>)
          Put(profile, key, std::to_string(member));
        if constexpr (std::is_same_v<Field, TextField>) {
          // With no stored form the key is left untouched and keeps its old value.
          if (const auto stored = ToStored(profile.Encoding(), member)) Put(profile, key, *stored);
        }
      },
      kKeyFields[index].field);
}

}  // namespace

bool StoresGeometry(const Settings& settings) {
  return settings.UseFrozenGeometry == 1 || settings.SaveGeometryOnClose == 1;
}

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ParseLeadingInteger(std::string_view text) {
  std::size_t at = 0;
  // Leading whitespace is not skipped: " 5" reads as 0, and a lone "-" reads as 0.
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
  std::int64_t value = 0;
  // Accumulation stops once value reaches 2^31, so value can never overflow 64 bits, and
  // "-2147483648" still comes out exact. For "99999999999" growth stops after ten digits, and
  // Saturated returns 2147483647.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    if (value < kLimit) value = value * 10 + (text[at] - '0');
  return Saturated(negative ? -value : value);
}

// Windows-1251 is tried first, so a file holding both spellings of the section is read as
// Windows-1251, and one holding neither, or an empty text, is too.
IniProfile ParseProfile(std::string_view bytes) {
  IniProfile windows1251(bytes);
  if (windows1251.HasSection(Names(TextEncoding::Windows1251).section)) return windows1251;
  IniProfile utf8(bytes, TextEncoding::Utf8);
  if (utf8.HasSection(Names(TextEncoding::Utf8).section)) return utf8;
  return windows1251;
}

void ReadKeys(const IniProfile& profile, Settings& settings) {
  // The option keys come first because StoresGeometry tests the flags they have just set.
  for (std::size_t i = 0; i < kKeyFields.size(); ++i) ReadField(profile, i, settings);
  if (!StoresGeometry(settings)) return;
  const StoredNames& names = Names(profile.Encoding());
  ReadInteger(profile, names.height, settings.WindowHeight);
  // Below kShortestHeight the stored "Высота" is kept in the field, but x, y and width keep their
  // earlier values.
  if (settings.WindowHeight < kShortestHeight) return;
  ReadInteger(profile, names.x, settings.WindowX);
  ReadInteger(profile, names.y, settings.WindowY);
  ReadInteger(profile, names.width, settings.WindowWidth);
}

void WriteKeys(IniProfile& profile, const Settings& settings) {
  WriteOptionKeys(profile, settings);
  if (!StoresGeometry(settings)) return;
  const StoredNames& names = Names(profile.Encoding());
  Put(profile, names.height, std::to_string(settings.WindowHeight));
  // The same gates as in ReadKeys, so that reading the text back yields the same fields.
  if (settings.WindowHeight < kShortestHeight) return;
  Put(profile, names.x, std::to_string(settings.WindowX));
  Put(profile, names.y, std::to_string(settings.WindowY));
  Put(profile, names.width, std::to_string(settings.WindowWidth));
}

OptionKeys ChangedOptionKeys(const Settings& settings, const Settings& before) {
  OptionKeys changed;
  for (std::size_t i = 0; i < kKeyFields.size(); ++i)
    changed[i] = std::visit([&](auto field) { return settings.*field.member != before.*field.member; },
                            kKeyFields[i].field);
  // The recent-file option is then written from this viewer's value rather than left as another
  // viewer set it.
  if (changed[kRecentDirectoryOptionKey] && settings.OpenFromRecentDirectory == 1)
    changed[kRecentFileOptionKey] = true;
  return changed;
}

void WriteOptionKeys(IniProfile& profile, const Settings& settings, const OptionKeys& which) {
  for (std::size_t i = 0; i < kKeyFields.size(); ++i)
    if (which[i]) WriteField(profile, i, settings);
}

void WriteRecent(IniProfile& profile, RecentKey key, const std::string& value) {
  // A value with no form in the file's encoding leaves the key as it is.
  const auto stored = ToStored(profile.Encoding(), value);
  if (!stored) return;
  const std::string& name =
      Names(profile.Encoding()).keys[key == RecentKey::File ? kRecentFileKey : kRecentDirectoryKey];
  const auto current = StoredText(profile, name);
  // The stored value is cut just as it is on reading, so equal text writes nothing and the profile
  // text stays unchanged.
  if (current && *current == *stored) return;
  Put(profile, name, *stored);
}

StoredGeometry StoredFormOf(int left, int top, int width, int height) {
  // Saturated keeps a height near the int32 minimum from overflowing when HeightAllowance is
  // subtracted; PlaceWindow adds the allowance back on reading.
  return {left, top, Saturated(std::int64_t{height} - HeightAllowance), width};
}

void WriteGeometry(IniProfile& profile, const StoredGeometry& geometry) {
  const StoredNames& names = Names(profile.Encoding());
  const auto put = [&](const std::string& key, std::int32_t value) {
    // A missing key gives nullopt, which differs from every value, so the key is written.
    if (StoredInteger(profile, key) != value) Put(profile, key, std::to_string(value));
  };
  put(names.x, geometry.x);
  put(names.y, geometry.y);
  put(names.height, geometry.height);
  put(names.width, geometry.width);
}

}  // namespace kadris
