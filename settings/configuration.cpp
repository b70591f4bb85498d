#include "configuration.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "cp1251.h"
#include "file_writer.h"
#include "ini_profile.h"
#include "profile_file.h"
#include "settings_lock.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestString = 4095;  // characters of a string value that are read
constexpr int kShortestHeight = 20;           // a stored height below it is no geometry
constexpr int kCentreLift = 15;               // a centred window sits this much above centre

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
struct KeyField {
  std::string_view key;
  std::variant<FlagField, ByteField, IntField, TextField> field;
};

// In the order they are read and written.
constexpr std::array<KeyField, 12> kKeyFields{{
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
  throw "no such key of that kind";
}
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

StoredNames BuildNames(TextEncoding encoding) {
  const auto stored = [encoding](std::string_view utf8) {
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : Utf8ToCp1251(utf8).value_or(std::string());
  };
  StoredNames built{stored("Настройки"), {}, stored("Высота"), "x", "y", stored("Ширина")};
  for (std::size_t i = 0; i < kKeyFields.size(); ++i) built.keys[i] = stored(kKeyFields[i].key);
  return built;
}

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

std::optional<std::string> FromStored(TextEncoding encoding, std::string_view stored) {
  if (encoding == TextEncoding::Utf8) return std::string(stored);
  return Cp1251ToUtf8(stored);
}

// The byte where a string's `characters`-th character starts (or its size): one byte is one
// character in Windows-1251, a UTF-8 character is its lead byte and the bytes after it.
std::size_t CharacterEnd(TextEncoding encoding, std::string_view text, std::size_t characters) {
  if (encoding == TextEncoding::Windows1251) return std::min(characters, text.size());
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++at)
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && count++ == characters) return at;
  return text.size();
}

// A string value as it is read: up to a NUL, which ends a C string, and at most 4095
// characters.
std::optional<std::string> StoredText(const IniProfile& profile, const std::string& key) {
  const StoredNames& names = Names(profile.Encoding());
  auto value = profile.Value(names.section, key);
  if (value) {
    value->resize(std::min(value->find('\0'), value->size()));
    value->resize(CharacterEnd(profile.Encoding(), *value, kLongestString));
  }
  return value;
}

// The file's text with the encoding of its names: UTF-8 when it holds the section in UTF-8
// and not in Windows-1251, as a file saved by a Linux editor does; Windows-1251 otherwise.
IniProfile ParseProfile(std::string_view bytes) {
  IniProfile windows1251(bytes);
  if (windows1251.HasSection(Names(TextEncoding::Windows1251).section)) return windows1251;
  IniProfile utf8(bytes, TextEncoding::Utf8);
  if (utf8.HasSection(Names(TextEncoding::Utf8).section)) return utf8;
  return windows1251;
}

// One pass over the keys in either direction: in read mode a key's stored value replaces
// the current one (a missing key leaves it), in write mode the current value is stored.
class KeyAccess {
 public:
  KeyAccess(IniProfile& profile, bool writing)
      : profile_(profile), names_(Names(profile.Encoding())), writing_(writing) {}

  std::int32_t Int(const std::string& key, std::int32_t current) {
    if (writing_) {
      Put(key, std::to_string(current));
      return current;
    }
    const auto value = profile_.Value(names_.section, key);
    return value ? ParseLeadingInteger(*value) : current;
  }

  std::uint8_t Flag(const std::string& key, std::uint8_t current) {
    if (writing_) {
      Put(key, current == 1 ? "1" : "0");
      return current;
    }
    const auto value = profile_.Value(names_.section, key);
    return value ? static_cast<std::uint8_t>(ParseLeadingInteger(*value) != 0) : current;
  }

  std::string Text(const std::string& key, const std::string& current) {
    if (writing_) {
      // A string with no form in the file's encoding (a path outside Windows-1251) is not
      // written at all: a mangled path is worse than the old one.
      if (const auto stored = ToStored(profile_.Encoding(), current)) Put(key, *stored);
      return current;
    }
    const auto value = StoredText(profile_, key);
    if (!value) return current;
    return FromStored(profile_.Encoding(), *value).value_or(current);
  }

  void Exchange(Settings& settings, std::size_t index) {
    const std::string& key = names_.keys[index];
    std::visit(
        [&](auto field) {
          auto& member = settings.*field.member;
          using Field = decltype(field);
          if constexpr (std::is_same_v<Field, FlagField>) member = Flag(key, member);
          if constexpr (std::is_same_v<Field, ByteField>)
            member = static_cast<std::uint8_t>(Int(key, member));
          if constexpr (std::is_same_v<Field, IntField>) member = Int(key, member);
          if constexpr (std::is_same_v<Field, TextField>) member = Text(key, member);
        },
        kKeyFields[index].field);
  }

 private:
  void Put(const std::string& key, std::string_view value) { profile_.Set(names_.section, key, value); }

  IniProfile& profile_;
  const StoredNames& names_;
  bool writing_;
};

// The file as a save finds it: its text, or none yet.
struct FoundProfile {
  IniProfile profile;
  bool missing = false;
};

// A file that exists but cannot be read, or was read only in part, is never replaced, since
// its lines would be lost: nothing then.
std::optional<FoundProfile> ProfileToChange(const fs::path& file) {
  const FileText text = ReadFileText(file);
  if (text.state == FileState::Missing) return FoundProfile{IniProfile(), true};
  if (text.state == FileState::Read && !text.partial) return FoundProfile{ParseProfile(text.bytes), false};
  return std::nullopt;
}

// The twelve keys that are not geometry, from `settings`.
void PutEveryKey(IniProfile& profile, const Settings& settings) {
  Settings written = settings;
  KeyAccess access(profile, true);
  for (std::size_t i = 0; i < kKeyFields.size(); ++i) access.Exchange(written, i);
}

// Whether a save replaces the file when it finds every value already there.
enum class Unchanged { Written, Skipped };

// One save: under the lock, reads the file as it is now, lets `change` put this viewer's
// keys into it, and replaces the file whole. Another viewer's keys are written back as that
// viewer left them.
template <typename Change>
bool ChangeFile(const fs::path& file, Unchanged unchanged, Change&& change) {
  const SettingsLock lock(file);
  auto found = ProfileToChange(file);
  if (!found) return false;
  const std::string before = found->profile.Text();
  change(found->profile, found->missing);
  if (unchanged == Unchanged::Skipped && !found->missing && found->profile.Text() == before) return true;
  return WriteFileWholeThroughLinks(file, found->profile.Text()).Ok();
}

struct GeometryChange {
  std::optional<std::int32_t> x, y, height, width;
  bool Any() const { return x || y || height || width; }
};

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The window's geometry as it is stored: the outer height less the allowance.
GeometryChange StoredForm(const WindowPlacement& window) {
  return {window.Left(), window.Top(), Saturated(std::int64_t{window.Height()} - HeightAllowance),
          window.Width()};
}

// The keys whose stored value differs from the window's, compared with the file as it is
// now, not with what this viewer once read: the last save wins, whether or not its window
// moved. A key that is missing or no number differs from every value.
GeometryChange ChangedGeometry(const IniProfile& profile, const WindowPlacement& window) {
  const StoredNames& names = Names(profile.Encoding());
  const auto differs = [&](const std::string& key, const std::optional<std::int32_t>& value) {
    const auto stored = profile.Value(names.section, key);
    return stored ? ParseLeadingInteger(*stored) != value : true;
  };
  GeometryChange change = StoredForm(window);
  if (!differs(names.x, change.x)) change.x.reset();
  if (!differs(names.y, change.y)) change.y.reset();
  if (!differs(names.height, change.height)) change.height.reset();
  if (!differs(names.width, change.width)) change.width.reset();
  return change;
}

void PutGeometry(IniProfile& profile, const GeometryChange& change) {
  const StoredNames& names = Names(profile.Encoding());
  const auto put = [&](const std::string& key, const std::optional<std::int32_t>& value) {
    if (value) profile.Set(names.section, key, std::to_string(*value));
  };
  put(names.x, change.x);
  put(names.y, change.y);
  put(names.height, change.height);
  put(names.width, change.width);
}

// Once saved, memory holds what the file holds.
void Remember(Settings& settings, const WindowPlacement& window) {
  const GeometryChange stored = StoredForm(window);
  settings.WindowX = *stored.x;
  settings.WindowY = *stored.y;
  settings.WindowHeight = *stored.height;
  settings.WindowWidth = *stored.width;
}

// Writes the stored string under `index` when it differs from the file's. A missing key
// differs from every value, so that the option being on always leaves the key behind.
void PutRecent(IniProfile& profile, std::size_t index, const std::string& value) {
  const auto stored = ToStored(profile.Encoding(), value);
  if (!stored) return;
  const StoredNames& names = Names(profile.Encoding());
  const std::string& key = names.keys[index];
  const auto current = StoredText(profile, key);
  if (current && *current == *stored) return;
  profile.Set(names.section, key, *stored);
}

// Whether the file's geometry is the window's: saved on close, or frozen.
bool StoresGeometry(const Settings& settings) {
  return settings.UseFrozenGeometry == 1 || settings.SaveGeometryOnClose == 1;
}

void Centre(WindowPlacement& window) {
  // In 64 bits, so that no window size can overflow; division truncates toward zero.
  const std::int64_t top = (std::int64_t{window.ScreenHeight()} - window.Height()) / 2 - kCentreLift;
  const std::int64_t left = (std::int64_t{window.ScreenWidth()} - window.Width()) / 2;
  window.SetTop(static_cast<int>(top));
  window.SetLeft(static_cast<int>(left));
}

}  // namespace

std::int32_t ParseLeadingInteger(std::string_view text) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    if (value < kLimit) value = value * 10 + (text[at] - '0');
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

void ReadConfiguration(Settings& settings, const fs::path& file) {
  const FileText text = ReadFileText(file);
  if (text.partial) {
    std::fprintf(stderr,
                 "kadris: %s: larger than %zu KiB, not a file the viewer wrote: only its first part is "
                 "read, and it is never written\n",
                 file.c_str(), kLargestProfile / 1024);
  }
  // A directory of that name counts as no file: the writes then fail, as writes may.
  const bool writing = text.state == FileState::Missing || text.state == FileState::Directory;
  IniProfile profile = ParseProfile(text.bytes);
  if (profile.Encoding() == TextEncoding::Utf8)
    std::fprintf(stderr, "kadris: %s: the settings are in UTF-8, so they are read and written in UTF-8\n",
                 file.c_str());
  KeyAccess access(profile, writing);
  for (std::size_t i = 0; i < kKeyFields.size(); ++i) access.Exchange(settings, i);

  if (StoresGeometry(settings)) {
    const StoredNames& names = Names(profile.Encoding());
    settings.WindowHeight = access.Int(names.height, settings.WindowHeight);
    if (settings.WindowHeight >= kShortestHeight) {
      settings.WindowX = access.Int(names.x, settings.WindowX);
      settings.WindowY = access.Int(names.y, settings.WindowY);
      settings.WindowWidth = access.Int(names.width, settings.WindowWidth);
    }
  }
  if (text.state == FileState::Missing) {
    // Viewers started together may all find no file: the first one made is kept.
    const SettingsLock lock(file);
    if (ReadFileText(file).state == FileState::Missing &&
        !WriteFileWholeThroughLinks(file, profile.Text()).Ok())
      ReportSettingsNotWritten(file);
  }
}

bool PlaceWindow(const Settings& settings, WindowPlacement& window) {
  if (!StoresGeometry(settings)) {
    Centre(window);
    return false;
  }
  if (settings.WindowHeight < kShortestHeight) return false;
  window.SetLeft(settings.WindowX);
  window.SetTop(settings.WindowY);
  window.SetHeight(Saturated(std::int64_t{settings.WindowHeight} + HeightAllowance));
  window.SetWidth(settings.WindowWidth);
  return true;
}

bool LoadConfiguration(Settings& settings, const fs::path& file, WindowPlacement& window) {
  ReadConfiguration(settings, file);
  return PlaceWindow(settings, window);
}

bool SaveConfiguration(const Settings& settings, const fs::path& file) {
  return ChangeFile(file, Unchanged::Written,
                    [&](IniProfile& profile, bool) { PutEveryKey(profile, settings); });
}

bool SaveConfiguration(const Settings& settings, const Settings& before, const fs::path& file) {
  std::array<bool, kKeyFields.size()> changed{};
  for (std::size_t i = 0; i < kKeyFields.size(); ++i)
    changed[i] = std::visit([&](auto field) { return settings.*field.member != before.*field.member; },
                            kKeyFields[i].field);
  // Both start-up choices on is a state "Применить" never stores: the directory one,
  // switched on, switches the other off in the file too, whatever another viewer put there.
  if (changed[kRecentDirectoryOptionKey] && settings.OpenFromRecentDirectory == 1)
    changed[kRecentFileOptionKey] = true;
  if (std::find(changed.begin(), changed.end(), true) == changed.end()) return true;
  return ChangeFile(file, Unchanged::Written, [&](IniProfile& profile, bool missing) {
    // A file gone since the start is made anew, whole.
    if (missing) return PutEveryKey(profile, settings);
    Settings written = settings;
    KeyAccess access(profile, true);
    for (std::size_t i = 0; i < kKeyFields.size(); ++i)
      if (changed[i]) access.Exchange(written, i);
  });
}

bool SaveWindowGeometry(Settings& settings, const fs::path& file, const WindowPlacement& window) {
  const bool saved = ChangeFile(file, Unchanged::Skipped, [&](IniProfile& profile, bool missing) {
    // A file gone since the start is made anew with the options the geometry needs to count.
    if (missing) PutEveryKey(profile, settings);
    PutGeometry(profile, ChangedGeometry(profile, window));
  });
  if (saved) Remember(settings, window);
  return saved;
}

bool SaveRecentOnClose(Settings& settings, const fs::path& file, const std::string& currentFileName,
                       const std::string& currentDirectory, const WindowPlacement& window) {
  settings.RecentFile = currentFileName;
  settings.RecentDirectory = currentDirectory;
  const bool recentFile = settings.OpenRecentFile == 1;
  const bool recentDirectory = settings.OpenFromRecentDirectory == 1;
  // Frozen geometry is the user's choice for every start: closing never overwrites it.
  const bool geometry = settings.SaveGeometryOnClose == 1 && settings.UseFrozenGeometry == 0;
  if (!recentFile && !recentDirectory && !geometry) return true;

  const bool saved = ChangeFile(file, Unchanged::Skipped, [&](IniProfile& profile, bool missing) {
    // A file gone since the start is made anew with the options these keys need to count.
    if (missing) PutEveryKey(profile, settings);
    if (recentFile) PutRecent(profile, kRecentFileKey, settings.RecentFile);
    if (recentDirectory) PutRecent(profile, kRecentDirectoryKey, settings.RecentDirectory);
    if (geometry) PutGeometry(profile, ChangedGeometry(profile, window));
  });
  if (saved && geometry) Remember(settings, window);
  return saved;
}

void ReportSettingsNotWritten(const fs::path& file) {
  std::fprintf(stderr, "kadris: %s: cannot write the settings\n", file.c_str());
}

void ClampSlideInterval(Settings& settings) {
  if (settings.SlideInterval > 4) settings.SlideInterval = 4;
  if (settings.SlideInterval < 1) settings.SlideInterval = 1;
}

void ClampRefreshInterval(Settings& settings) {
  if (settings.RefreshInterval > 50) settings.RefreshInterval = 50;
  if (settings.RefreshInterval < 1) settings.RefreshInterval = 1;
}

}  // namespace kadris
