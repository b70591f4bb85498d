/*
 * Unit tests for reading and writing the viewer's configuration file, an INI file stored in
 * Windows-1251 whose keys live under one section. Each test writes a file through the fixture's
 * helpers or starts with none. It then calls LoadConfiguration, ReadConfiguration,
 * SaveConfiguration, SaveRecentOnClose or SaveWindowGeometry against a FakeWindowPlacement, and
 * checks both the Settings in memory and the bytes or decoded keys on disk. The tests compare
 * inodes to tell whether a save replaced the file or left it alone. Separate tests cover where
 * ConfigurationFilePath puts the file and how the two intervals are clamped.
 */
#include "configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "configuration_text.h"
#include "cp1251.h"
#include "fake_window_placement.h"
#include "ini_profile.h"
#include "intervals.h"
#include "temp_dir.h"
#include "worked.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;
using testing::FakeWindowPlacement;
using testing::ReadText;
using testing::TempDir;

using testing::Cp;

// Every default that a first run writes: twelve keys, all zero or empty, in this order. The apply
// test also starts from this text.
const std::string kFirstRunText =
    "[Настройки]\n"
    "Сохранять координаты главного окна=0\n"
    "Использовать сохранённые координаты=0\n"
    "Файлы из недавней директории=0\n"
    "Случайное открытие из недавней директории=0\n"
    "Недавняя директория=\n"
    "Запуск недавнего файла=0\n"
    "Недавний файл=\n"
    "Показ слайдов=0\n"
    "Интервал слайдов=0\n"
    "Случайные слайды=0\n"
    "Автообновление пути файлов=0\n"
    "Интервал автообновления пути файлов=0\n";

using testing::Inode;

// The fixture owns a fresh temporary directory per test. The file path is built from it, so a test
// never touches a real configuration. The fake window and the settings start in their default
// state.
class ConfigurationTest : public ::testing::Test {
 protected:
  // Takes UTF-8 text for readability and stores it through Cp. Use WriteBytes instead when a test
  // needs exact, possibly undecodable bytes on disk.
  void WriteUtf8(std::string_view text) const { WriteBytes(Cp(text)); }
  void WriteBytes(std::string_view bytes) const { dir_.WriteText(file_.filename().string(), bytes); }
  // A file that cannot be decoded yields a sentinel string instead of throwing, so the comparison
  // fails and prints what was found.
  std::string ReadUtf8() const { return Cp1251ToUtf8(ReadText(file_)).value_or("<not Windows-1251>"); }
  // Parses the file as a whole with IniProfile and looks only in the settings section. It gives
  // nullopt when the key is absent, which lets tests tell a missing key from an empty value.
  std::optional<std::string> Stored(std::string_view key) const {
    const IniProfile profile(ReadText(file_));
    const auto value = profile.Value(Cp("Настройки"), Cp(key));
    if (!value) return std::nullopt;
    return Cp1251ToUtf8(*value);
  }

  TempDir dir_;
  fs::path file_ = dir_.Path() / "Кадрис.кфг";
  FakeWindowPlacement window_;
  Settings settings_;
};

// Loading with no file on disk writes the defaults and leaves the settings at their default
// values. It also centres the default 300 by 301 window 15 pixels above the middle: left is
// (1920-300)/2 = 810 and top is (1080-301)/2-15 = 389-15 = 374.
TEST_F(ConfigurationTest, FirstRunCreatesTheTwelveKeysAndCentresAboveCentre) {
  LoadConfiguration(settings_, file_, window_);
  EXPECT_EQ(ReadUtf8(), kFirstRunText);
  // Checks the header's raw bytes directly rather than through the decoder, so the on-disk form of
  // the section name does not rest on the test's own conversion helpers.
  EXPECT_EQ(ReadText(file_).substr(0, 12), "[\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8]\n");
  EXPECT_EQ(settings_, Settings{});
  EXPECT_EQ(window_.left, (1920 - 300) / 2);
  EXPECT_EQ(window_.top, (1080 - 301) / 2 - 15);
  EXPECT_EQ(window_.width, 300);
  EXPECT_EQ(window_.height, 301);
}

// Centring uses C++ integer division, which truncates toward zero. In the second case the window
// is wider than the screen: (200-301)/2 = -50, where flooring would give -51. The top is
// (100-301)/2-15 = -100-15 = -115, where flooring would give -116. The first case gives
// (1920-301)/2 = 809 and (1080-300)/2-15 = 375.
TEST_F(ConfigurationTest, CentringTruncatesTowardZero) {
  struct Case {
    int screenWidth, screenHeight, width, height, left, top;
  };
  for (const Case c : {Case{1920, 1080, 301, 300, 809, 375}, Case{200, 100, 301, 301, -50, -115}}) {
    window_.screenWidth = c.screenWidth;
    window_.screenHeight = c.screenHeight;
    window_.width = c.width;
    window_.height = c.height;
    LoadConfiguration(settings_, file_, window_);
    EXPECT_EQ(window_.left, c.left);
    EXPECT_EQ(window_.top, c.top);
  }
}

// One parametrised read. change applies to a copy of ReadBaseline what the single key is expected
// to alter, so every field the case should leave alone is checked against the baseline too.
struct ReadCase {
  const char* name;
  std::string key;       // UTF-8
  std::string rawValue;  // the bytes on disk
  std::function<void(Settings&)> change;
};

// Non-default values, so a case that wrongly resets a field to zero or empty shows up as a
// difference.
Settings ReadBaseline() {
  Settings settings;
  settings.SlideInterval = 3;
  settings.RefreshInterval = 7;
  settings.RandomSlides = 1;
  settings.RecentFile = "/old/a.scr";
  settings.RecentDirectory = "/old/";
  return settings;
}

// Makes gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadLimitTest : public ConfigurationTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLimitTest, ReadsTheValueWithinItsLimits) {
  const ReadCase& c = GetParam();
  // Only the section and key pass through Cp. rawValue is appended untouched, so each case
  // controls the exact bytes on disk, including ones outside Windows-1251.
  const std::string text = Cp("[Настройки]\n" + c.key + "=") + c.rawValue + "\n";
  WriteBytes(text);
  settings_ = ReadBaseline();
  Settings expected = ReadBaseline();
  c.change(expected);
  LoadConfiguration(settings_, file_, window_);
  EXPECT_EQ(settings_, expected);
  EXPECT_EQ(ReadText(file_), text) << "reading never writes";
}

// Worked limits. 260 keeps only its low byte: 260-256 = 4. -1 wraps to 255. A nonzero or negative
// flag reads as 1, and text reads as 0. Leading digits are taken before trailing text. An overlong
// integer saturates at int32 max. A 5001-byte path is cut to its first 4095 bytes. A value with a
// byte undefined in Windows-1251 leaves the old string, and an unknown key changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLimitTest,
    ::testing::Values(
        ReadCase{"SlideIntervalKeepsItsLowByte", "Интервал слайдов", "260",
                 [](Settings& s) { s.SlideInterval = 4; }},
        ReadCase{"NegativeSlideInterval", "Интервал слайдов", "-1",
                 [](Settings& s) { s.SlideInterval = 255; }},
        ReadCase{"NonZeroFlagReadsOne", "Показ слайдов", "2", [](Settings& s) { s.SlideShow = 1; }},
        ReadCase{"NegativeFlagReadsOne", "Показ слайдов", "-3", [](Settings& s) { s.SlideShow = 1; }},
        ReadCase{"NonNumericFlagReadsZero", "Случайные слайды", "yes",
                 [](Settings& s) { s.RandomSlides = 0; }},
        ReadCase{"NumberBeforeText", "Интервал автообновления пути файлов", " 45sec",
                 [](Settings& s) { s.RefreshInterval = 45; }},
        ReadCase{"EmptyIntegerReadsZero", "Интервал автообновления пути файлов", "",
                 [](Settings& s) { s.RefreshInterval = 0; }},
        ReadCase{"HugeIntegerSaturates", "Интервал автообновления пути файлов", "99999999999",
                 [](Settings& s) { s.RefreshInterval = std::numeric_limits<std::int32_t>::max(); }},
        ReadCase{"LongStringIsCut", "Недавний файл", "/" + std::string(5000, 'a'),
                 [](Settings& s) { s.RecentFile = "/" + std::string(4094, 'a'); }},
        ReadCase{"StringInWindows1251", "Недавняя директория", Cp("/home/пётр/"),
                 [](Settings& s) { s.RecentDirectory = "/home/пётр/"; }},
        ReadCase{"UndefinedByteKeepsTheString", "Недавний файл", "/a\x98.scr", [](Settings&) {}},
        ReadCase{"UnknownKeyChangesNothing", "Чужой ключ", "1", [](Settings&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file missing at a reload (deleted while the viewer ran) is made from memory: the keys a
// read would have read, so that reading it back gives what memory holds.
TEST_F(ConfigurationTest, AMissingFileIsMadeOfTheKeysAReadWouldRead) {
  // For each height, the geometry keys the rebuilt file is expected to hold. At 19 only the height
  // is written, because a read ignores the rest below 20.
  struct Case {
    int height;
    std::vector<const char*> geometry;  // the geometry keys the file then holds
  };
  for (const Case& c : {Case{300, {"Высота", "x", "y", "Ширина"}}, Case{19, {"Высота"}}}) {
    SCOPED_TRACE(c.height);
    // Removing the file first means ReadConfiguration must rebuild it from the settings passed in,
    // rather than read it.
    fs::remove(file_);
    Settings memory = ReadBaseline();
    memory.SaveGeometryOnClose = 1;
    memory.WindowHeight = c.height;
    memory.WindowX = 10;
    memory.WindowY = -20;
    memory.WindowWidth = 400;
    Settings read = memory;
    ReadConfiguration(read, file_);
    EXPECT_EQ(read, memory);
    // Checks every geometry key both ways: each listed key is present and each unlisted one is
    // absent.
    for (const char* key : {"Высота", "x", "y", "Ширина"}) {
      const bool held =
          std::find(c.geometry.begin(), c.geometry.end(), std::string_view(key)) != c.geometry.end();
      EXPECT_EQ(Stored(key).has_value(), held) << key;
    }
    // A second read from defaults checks that the rebuilt file round-trips. Only the saving flag
    // is preset, since that is what makes the geometry keys count.
    Settings fresh;
    fresh.SaveGeometryOnClose = 1;
    ReadConfiguration(fresh, file_);
    fresh.WindowX = memory.WindowX;  // left unread below a height of 20
    fresh.WindowY = memory.WindowY;
    fresh.WindowWidth = memory.WindowWidth;
    EXPECT_EQ(fresh, memory);
  }
}

// Geometry is applied only when one of the two flags is on and the stored height is at least 20.
// The boundary is between 19 and 20. Below it the fake window keeps its preset position and
// default 300 by 301 size, and WindowX stays 0.
TEST_F(ConfigurationTest, StoredGeometryIsAppliedFromAHeightOfTwenty) {
  struct Case {
    const char* flag;
    int height;
    bool restored;
  };
  for (const Case c : {Case{"Сохранять координаты главного окна", 19, false},
                       Case{"Сохранять координаты главного окна", 20, true},
                       Case{"Использовать сохранённые координаты", 471, true}}) {
    SCOPED_TRACE(c.height);
    WriteUtf8(std::string("[Настройки]\n") + c.flag + "=1\nВысота=" + std::to_string(c.height) +
              "\nx=10\ny=20\nШирина=400\n");
    // Each iteration resets both the settings and the window, so a restore from the previous case
    // cannot leak into the next.
    settings_ = Settings{};
    window_ = FakeWindowPlacement{};
    window_.left = 1;
    window_.top = 2;
    LoadConfiguration(settings_, file_, window_);
    EXPECT_EQ(settings_.WindowHeight, c.height);
    if (c.restored) {
      // The window is as large as when it was stored: the allowance is given back.
      EXPECT_EQ(std::vector({window_.left, window_.top, window_.width, window_.height}),
                std::vector({10, 20, 400, c.height + HeightAllowance}));
      EXPECT_EQ(std::vector({settings_.WindowX, settings_.WindowY, settings_.WindowWidth}),
                std::vector({10, 20, 400}));
    } else {
      EXPECT_EQ(std::vector({window_.left, window_.top, window_.width, window_.height}),
                std::vector({1, 2, 300, 301}));
      EXPECT_EQ(settings_.WindowX, 0);
    }
  }
}

// Builds the file as it stands before a close: the recent file and directory, a height and a fixed
// position and width. The expected results compare against this same text with one value changed.
std::string StoredOnClose(std::string_view file, std::string_view directory, int height) {
  return "[Настройки]\nНедавний файл=" + std::string(file) +
         "\nНедавняя директория=" + std::string(directory) + "\nВысота=" + std::to_string(height) +
         "\nx=10\ny=20\nШирина=286\n";
}

// openRecentFile, openFromRecentDirectory, saveGeometry and frozen map onto the Settings flags of
// the same meaning. rewritten says whether the file must be replaced, detected through a new
// inode.
struct CloseCase {
  const char* name;
  std::uint8_t openRecentFile, openFromRecentDirectory, saveGeometry, frozen;
  std::string currentFile;
  std::string expected;
  bool rewritten;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class CloseTest : public ConfigurationTest, public ::testing::WithParamInterface<CloseCase> {};

// Whatever the options, memory always takes the current file and directory. The file changes only
// for an option that asks for it, and only when the stored value differs.
TEST_P(CloseTest, WritesWhatTheOptionsAskForAndOnlyWhenItChanged) {
  const CloseCase& c = GetParam();
  WriteUtf8(StoredOnClose("/old/a.scr", "/old/", 271));
  const ino_t before = Inode(file_);
  settings_.OpenRecentFile = c.openRecentFile;
  settings_.OpenFromRecentDirectory = c.openFromRecentDirectory;
  settings_.SaveGeometryOnClose = c.saveGeometry;
  settings_.UseFrozenGeometry = c.frozen;
  settings_.WindowX = 10;
  settings_.WindowY = 20;
  settings_.WindowHeight = 271;
  settings_.WindowWidth = 286;
  window_ = FakeWindowPlacement{};
  window_.left = 10;
  window_.top = 20;
  window_.width = 286;
  // The window is 500 tall, so a geometry save stores 500-29 = 471. This differs from the stored
  // 271, which is what makes that case rewrite.
  window_.height = 500;  // resized since the start
  EXPECT_TRUE(Worked(SaveRecentOnClose(settings_, file_, c.currentFile, "/new/", window_.Frame())));
  EXPECT_EQ(settings_.RecentFile, c.currentFile);
  EXPECT_EQ(settings_.RecentDirectory, "/new/");
  EXPECT_EQ(Stored("Высота"), std::to_string(settings_.WindowHeight)) << "memory holds the file's value";
  EXPECT_EQ(ReadUtf8(), c.expected);
  EXPECT_EQ(Inode(file_) != before, c.rewritten);
}

// The file's text when a close must leave it byte for byte as it was.
const std::string kUnchanged = StoredOnClose("/old/a.scr", "/old/", 271);

// A name that has no Windows-1251 form, or one that contains a line break, is not written, and the
// file stays as it was. Frozen geometry is never overwritten at close, even with saving on.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseTest,
    ::testing::Values(CloseCase{"StartupOptionsOff", 0, 0, 0, 0, "/new/b.scr", kUnchanged, false},
                      CloseCase{"RecentFileOn", 1, 0, 0, 0, "/new/b.scr",
                                StoredOnClose("/new/b.scr", "/old/", 271), true},
                      CloseCase{"RecentDirectoryOn", 0, 1, 0, 0, "/new/b.scr",
                                StoredOnClose("/old/a.scr", "/new/", 271), true},
                      CloseCase{"RecentFileUnchanged", 1, 0, 0, 0, "/old/a.scr", kUnchanged, false},
                      CloseCase{"GeometryStoresOuterHeightLess29", 0, 0, 1, 0, "/new/b.scr",
                                StoredOnClose("/old/a.scr", "/old/", 471), true},
                      CloseCase{"FrozenGeometryIsKept", 0, 0, 1, 1, "/new/b.scr", kUnchanged, false},
                      CloseCase{"FrozenWithoutSaving", 0, 0, 0, 1, "/new/b.scr", kUnchanged, false},
                      CloseCase{"FileWithoutWindows1251Form", 1, 0, 0, 0, "/new/画.scr", kUnchanged, false},
                      CloseCase{"FileWithLineBreak", 1, 0, 0, 0, "/new/b\n[x].scr", kUnchanged, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal values in memory and on disk are not enough: a key missing from the file is still written
// when its option is on.
TEST_F(ConfigurationTest, RecentKeyMissingFromTheFileIsWrittenOnClose) {
  WriteUtf8("[Настройки]\n");
  settings_.OpenRecentFile = 1;
  settings_.RecentFile = "/a.scr";  // as a first run left it, never stored
  EXPECT_TRUE(Worked(SaveRecentOnClose(settings_, file_, "/a.scr", "/", window_.Frame())));
  EXPECT_EQ(Stored("Недавний файл"), "/a.scr");
}

// A file deleted while the viewer ran comes back at close with the options that make its
// recent file and geometry count at the next start, not with those keys alone.
TEST_F(ConfigurationTest, AFileGoneSinceTheStartComesBackWithItsOptions) {
  // The window is 329 tall, so the stored height read back is 329-29 = 300. SlideInterval checks
  // that options other than the recent file and geometry are also written back.
  settings_.OpenRecentFile = 1;
  settings_.SaveGeometryOnClose = 1;
  settings_.SlideInterval = 3;
  window_.left = 10;
  window_.top = 20;
  window_.width = 400;
  window_.height = 329;
  ASSERT_FALSE(fs::exists(file_));
  ASSERT_TRUE(Worked(SaveRecentOnClose(settings_, file_, "/a.scr", "/", window_.Frame())));
  Settings read;
  ReadConfiguration(read, file_);
  EXPECT_EQ(read.OpenRecentFile, 1);
  EXPECT_EQ(read.SaveGeometryOnClose, 1);
  EXPECT_EQ(read.SlideInterval, 3);
  EXPECT_EQ(read.RecentFile, "/a.scr");
  EXPECT_EQ(read.WindowHeight, 300);
}

// Another viewer closed last and left its geometry: what differs from the file is written,
// whatever this viewer read at its start, and a window the file already holds writes nothing.
TEST_F(ConfigurationTest, SaveWindowGeometryWritesWhatDiffersFromTheFileAndRemembersIt) {
  // The file disagrees with both memory and the window. The window is compared with the file, not
  // with what this viewer read at start: x changes from 5 to 10 even though memory already had 10.
  WriteUtf8("[Настройки]\nx=5\ny=30\nВысота=7\nШирина=8\n");
  settings_.WindowX = 10;  // as read at this viewer's start
  settings_.WindowY = 20;
  settings_.WindowHeight = 300;
  settings_.WindowWidth = 400;
  window_.left = 10;
  window_.top = 30;
  window_.height = 329;
  window_.width = 500;
  EXPECT_TRUE(Worked(SaveWindowGeometry(settings_, file_, window_.Frame())));
  EXPECT_EQ(ReadUtf8(), "[Настройки]\nx=10\ny=30\nВысота=300\nШирина=500\n");
  EXPECT_EQ(
      std::vector({settings_.WindowX, settings_.WindowY, settings_.WindowHeight, settings_.WindowWidth}),
      std::vector({10, 30, 300, 500}));
  // Later saves that change nothing must keep this inode.
  const ino_t written = Inode(file_);
  EXPECT_TRUE(Worked(SaveWindowGeometry(settings_, file_, window_.Frame())));
  EXPECT_EQ(Inode(file_), written) << "nothing to change: the file is left as it is";
  // An outer height equal to the stored number is still a change: it is stored less 29.
  window_.height = 300;
  // Window height 300 becomes 300-29 = 271. Memory follows the file, so the next comparison starts
  // from what was stored.
  EXPECT_TRUE(Worked(SaveWindowGeometry(settings_, file_, window_.Frame())));
  EXPECT_EQ(Stored("Высота"), "271");
  EXPECT_EQ(settings_.WindowHeight, 271);
}

// The geometry in the file after starting at g0, freezing g1 through the dialog, going back
// to g0 and closing with saving on: the window the user closed, not a mix of the two.
TEST_F(ConfigurationTest, GeometryFrozenThenClosedElsewhereStoresTheClosedWindow) {
  struct Geometry {
    int x, y, width, height;
  };
  // g0 matches the stored geometry: 471+29 = 500 tall. g1 is the frozen one: 480-29 = 451 is
  // stored.
  const Geometry g0{100, 120, 400, 500}, g1{300, 200, 640, 480};
  WriteUtf8("[Настройки]\nСохранять координаты главного окна=1\nВысота=471\nx=100\ny=120\nШирина=400\n");
  ASSERT_TRUE(LoadConfiguration(settings_, file_, window_));
  const auto moveTo = [&](const Geometry& g) {
    window_.left = g.x;
    window_.top = g.y;
    window_.width = g.width;
    window_.height = g.height;
  };
  EXPECT_EQ(std::vector({window_.left, window_.top, window_.width, window_.height}),
            std::vector({g0.x, g0.y, g0.width, g0.height}));
  moveTo(g1);
  // The dialog order: options first, then the window geometry that is being frozen.
  ASSERT_TRUE(Worked(SaveConfiguration(settings_, file_)));
  ASSERT_TRUE(Worked(SaveWindowGeometry(settings_, file_, window_.Frame())));
  EXPECT_EQ(Stored("x"), "300");
  EXPECT_EQ(Stored("Высота"), "451");
  moveTo(g0);
  // Closing at g0 replaces every geometry key of g1 rather than only the ones that differ from
  // memory.
  ASSERT_TRUE(Worked(SaveRecentOnClose(settings_, file_, "", "", window_.Frame())));
  EXPECT_EQ(std::vector({Stored("x"), Stored("y"), Stored("Ширина"), Stored("Высота")}),
            (std::vector<std::optional<std::string>>{"100", "120", "400", "471"}));

  // The next start shows the window where it was closed.
  Settings next;
  // A fresh Settings with the same fake window shows that the next start places the window at g0
  // again.
  LoadConfiguration(next, file_, window_);
  EXPECT_EQ(std::vector({window_.left, window_.top, window_.width, window_.height}),
            std::vector({g0.x, g0.y, g0.width, g0.height}));
}

// Lines outside the settings section, unknown keys, CRLF endings, the spacing around an existing
// key's equals sign and a final line without a newline all survive. Missing keys are added after
// the section's last key line, before its trailing blank line, using the file's own line ending.
TEST_F(ConfigurationTest, SaveConfigurationKeepsEveryLineItDoesNotOwn) {
  WriteUtf8(
      "; заметка\r\n[Другое]\r\nНедавний файл=не наше\r\n\r\n"
      "[Настройки]\r\nПоказ слайдов = 1\r\nНеизвестный ключ=оставить\r\n\r\n[Ещё]\r\na=b");
  settings_.RecentFile = "/картинки/a.scr";
  settings_.SlideInterval = 3;
  EXPECT_TRUE(Worked(SaveConfiguration(settings_, file_)));
  EXPECT_EQ(ReadUtf8(),
            "; заметка\r\n[Другое]\r\nНедавний файл=не наше\r\n\r\n"
            "[Настройки]\r\nПоказ слайдов = 0\r\nНеизвестный ключ=оставить\r\n"
            "Сохранять координаты главного окна=0\r\n"
            "Использовать сохранённые координаты=0\r\n"
            "Файлы из недавней директории=0\r\n"
            "Случайное открытие из недавней директории=0\r\n"
            "Недавняя директория=\r\n"
            "Запуск недавнего файла=0\r\n"
            "Недавний файл=/картинки/a.scr\r\n"
            "Интервал слайдов=3\r\n"
            "Случайные слайды=0\r\n"
            "Автообновление пути файлов=0\r\n"
            "Интервал автообновления пути файлов=0\r\n"
            "\r\n[Ещё]\r\na=b");
}

// "Применить" in one viewer after another applied: only what this one's user changed is
// written, over the file as the other left it.
TEST_F(ConfigurationTest, ApplyWritesWhatTheUserChangedOverWhatAnotherApplied) {
  // Simulates another viewer that switched on the slide show and starting from the recent file.
  std::string others = kFirstRunText;
  for (const char* key : {"Показ слайдов=", "Запуск недавнего файла="})
    others.replace(others.find(key) + std::string(key).size(), 1, "1");
  WriteUtf8(others);
  const Settings before;  // as this viewer read the file at its start
  const ino_t untouched = Inode(file_);
  // The two-argument form writes only the fields where the first Settings differs from the second,
  // so equal ones leave the file untouched, same inode.
  EXPECT_TRUE(Worked(SaveConfiguration(before, before, file_)));
  EXPECT_EQ(Inode(file_), untouched) << "nothing changed, nothing written";

  // Turning on files from the recent directory also clears the other viewer's recent-file choice
  // on disk. The file never holds both start-up choices set.
  Settings after = before;
  after.AutoRefresh = 1;
  after.OpenFromRecentDirectory = 1;
  EXPECT_TRUE(Worked(SaveConfiguration(after, before, file_)));
  std::string expected = others;
  for (const auto& [key, value] :
       {std::pair{"Автообновление пути файлов=", '1'}, std::pair{"Файлы из недавней директории=", '1'},
        std::pair{"Запуск недавнего файла=", '0'}})  // never both start-up choices
    expected[expected.find(key) + std::string(key).size()] = value;
  EXPECT_EQ(ReadUtf8(), expected);

  // A file gone since the start is made anew, with every key.
  fs::remove(file_);
  // With no file left, every key is written, so a full load gives back exactly after.
  EXPECT_TRUE(Worked(SaveConfiguration(after, before, file_)));
  Settings read;
  LoadConfiguration(read, file_, window_);
  EXPECT_EQ(read, after);
}

// A path with a character outside Windows-1251 keeps the stored old value on disk. Other keys are
// still saved, and memory keeps the new path.
TEST_F(ConfigurationTest, StringWithoutWindows1251FormKeepsTheOldValue) {
  WriteUtf8("[Настройки]\nНедавний файл=/old/a.scr\n");
  settings_.RecentFile = "/картинки/画.scr";
  settings_.SlideShow = 1;
  EXPECT_TRUE(Worked(SaveConfiguration(settings_, file_)));
  EXPECT_EQ(Stored("Недавний файл"), "/old/a.scr");
  EXPECT_EQ(Stored("Показ слайдов"), "1");
  EXPECT_EQ(settings_.RecentFile, "/картинки/画.scr");
}

// Sets an environment variable for one scope and, when destroyed, restores the earlier value or
// unsets a variable that was absent. name_ is kept as the pointer that was passed in.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvironmentVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The file goes beside the program when that directory is usable. Otherwise it goes under
// XDG_CONFIG_HOME if that is absolute, else under HOME/.config. The kadris subdirectory is created
// with owner-only permissions.
TEST_F(ConfigurationTest, FileLivesBesideTheProgramOrInTheUsersConfiguration) {
  EXPECT_EQ(ConfigurationFilePath(dir_.Path()), dir_.Path() / "Кадрис.кфг");
  const fs::path noProgramDirectory = dir_.Path() / "absent";
  {
    // Every missing level is the user's own, whatever the umask lets others have.
    const fs::perms before = fs::status(dir_.Path()).permissions();
    // Each directory level created on the way is checked for exactly 0700, and the parent's
    // permissions must not change.
    const EnvironmentVariable xdg("XDG_CONFIG_HOME", dir_ / "xdg/deep");
    EXPECT_EQ(ConfigurationFilePath(noProgramDirectory), dir_.Path() / "xdg/deep/kadris/Кадрис.кфг");
    for (const char* made : {"xdg", "xdg/deep", "xdg/deep/kadris"})
      EXPECT_EQ(fs::status(dir_.Path() / made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(dir_.Path()).permissions(), before);
  }
  const EnvironmentVariable home("HOME", dir_ / "home");
  // A relative XDG_CONFIG_HOME is ignored in favour of HOME.
  const EnvironmentVariable relative("XDG_CONFIG_HOME", "relative");
  EXPECT_EQ(ConfigurationFilePath(noProgramDirectory), dir_.Path() / "home/.config/kadris/Кадрис.кфг");
  // A portable copy in a folder marked read-only: the writer refuses that folder even to root,
  // whom the system would let write there, so the settings go where a save can reach them.
  const fs::path readOnly = dir_.Path() / "portable";
  fs::create_directories(readOnly);
  // The read-only mode is restored right after the call so the temporary directory can still be
  // cleaned up. The path was already chosen.
  fs::permissions(readOnly, fs::perms(0555));
  const fs::path chosen = ConfigurationFilePath(readOnly);
  fs::permissions(readOnly, fs::perms(0755));
  EXPECT_EQ(chosen, dir_.Path() / "home/.config/kadris/Кадрис.кфг");
  // The chosen location is not just named but reachable: a save there succeeds.
  EXPECT_TRUE(Worked(SaveConfiguration(Settings{}, chosen)));
  // An installed program's folder is writable for root, yet its settings go to the user's:
  // the desktop entry that an install puts at ../share/applications tells, not permissions.
  const fs::path bin = dir_.Path() / "prefix/bin";
  fs::create_directories(bin);
  fs::create_directories(dir_.Path() / "prefix/share/applications");
  // The marker path is resolved against the program directory. The program directory is used until
  // the marker file exists, and with no marker argument it is always used.
  const fs::path marker = "../share/applications/kadris.desktop";
  EXPECT_EQ(ConfigurationFilePath(bin, marker), bin / "Кадрис.кфг");
  dir_.WriteText("prefix/share/applications/kadris.desktop", "[Desktop Entry]\n");
  EXPECT_EQ(ConfigurationFilePath(bin, marker), dir_.Path() / "home/.config/kadris/Кадрис.кфг");
  EXPECT_EQ(ConfigurationFilePath(bin), bin / "Кадрис.кфг");
}

// Slide intervals are clamped to 1 through 4 and refresh intervals to 1 through 50. -5 stored in
// the one-byte slide field becomes 251 and so clamps to 4. As a refresh value it stays negative
// and clamps up to 1.
TEST(ClampTest, IntervalsAreKeptWithinTheirRanges) {
  struct Case {
    int stored, slide, refresh;
  };
  for (const Case c :
       {Case{0, 1, 1}, Case{3, 3, 3}, Case{9, 4, 9}, Case{45, 4, 45}, Case{70, 4, 50}, Case{-5, 4, 1}}) {
    SCOPED_TRACE(c.stored);
    Settings settings;
    settings.SlideInterval = static_cast<std::uint8_t>(c.stored);
    settings.RefreshInterval = c.stored;
    ClampSlideInterval(settings);
    ClampRefreshInterval(settings);
    EXPECT_EQ(settings.SlideInterval, c.slide);
    EXPECT_EQ(settings.RefreshInterval, c.refresh);
  }
}

}  // namespace
}  // namespace kadris
