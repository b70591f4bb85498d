// The plain functions behind the window: listing, sorting, stepping, layout, drops.

#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <filesystem>

#include "file_list.h"
#include "image_file_mask.h"
#include "layout.h"
#include "navigation.h"
#include "opening.h"
#include "temp_dir.h"

namespace kadris {
namespace {

using testing::TempDir;

std::vector<std::string> Names(const std::vector<FileEntry>& entries) {
  std::vector<std::string> names;
  for (const FileEntry& entry : entries) names.push_back(entry.Name);
  return names;
}

TEST(ImageFileMask, MatchesItsPatternsWhateverTheLetterCase) {
  const struct {
    const char* name;
    bool listed;
  } cases[] = {
      {"PIC.SCR", true},      {"pic.scr", true}, {"Пейзаж.Scr", true}, {"X.MG1", true},   {"X.MG3", true},
      {"X.MGS", true},        {"X.MGX", true},   {"X.MG", false},      {"X.MG12", false}, {"X.MC", true},
      {"X.MCX", true},        {"X.SCS4", true},  {"X.3", true},        {"X.HRG", true},   {"X.HGR", false},
      {"PIC.SCR.BAK", false}, {"SCR", false},    {".scr", true},       {"X.TXT", false},  {"X.ss4", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesImageFileMask(QString::fromUtf8(c.name)), c.listed) << c.name;
}

// The filter users know comes first, whole; the containers' patterns follow in an entry of
// their own when there are any.
TEST(ImageFileMask, DialogFiltersShowTheMasksAndMatchEitherCase) {
  const QStringList filters = DialogNameFilters();
  ASSERT_FALSE(filters.isEmpty());
  const QString filter = filters.front();
  EXPECT_TRUE(filter.startsWith(QString::fromLatin1(ImageFileMask.data()) + " ("));
  EXPECT_TRUE(filter.contains("*.[sS][cC][rR]"));
  EXPECT_TRUE(filter.contains("*.[mM][gG]?"));
  EXPECT_TRUE(filter.contains("*.3"));
  const QString containers = QString::fromLatin1(ContainerFileMask.data());
  EXPECT_EQ(filters.size(), containers.isEmpty() ? 1 : 2);
  if (!containers.isEmpty()) {
    EXPECT_TRUE(filters.back().startsWith(containers + " ("));
    for (const QString& pattern : containers.split(u';', Qt::SkipEmptyParts))
      EXPECT_TRUE(MatchesListedMasks(pattern.mid(2).prepend(u"Game.").toUpper())) << pattern.toStdString();
  }
}

TEST(ListImageFiles, ListsMatchingEntriesSubdirectoriesFirstInLocaleOrder) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TempDir dir;
  for (const char* name : {"b.scr", "A.SCR", "_c.scr", "1.scr", "a.scr", "note.txt", "x.scr.bak"})
    dir.WriteText(name, "");
  std::filesystem::create_directory(dir.Path() / "GAMES.SCR");
  std::filesystem::create_directory(dir.Path() / "plain");
  const std::vector<FileEntry> entries = ListImageFiles(dir.Path().string() + "/");
  // Punctuation and digits sort where the collation puts them, not by byte value; names
  // equal letter case aside are ordered with their case, lower case first.
  EXPECT_EQ(Names(entries),
            (std::vector<std::string>{"GAMES.SCR", "_c.scr", "1.scr", "a.scr", "A.SCR", "b.scr"}));
  EXPECT_TRUE(entries[0].IsDirectory);
  EXPECT_FALSE(entries[1].IsDirectory);
  QLocale::setDefault(QLocale::system());
}

// The C locale orders by code point, letter case aside first: by bytes alone upper-case
// names would all come before "_" and lower-case ones after it.
TEST(ListImageFiles, InTheCLocaleLetterCaseIsAsideFirst) {
  QLocale::setDefault(QLocale::c());
  TempDir dir;
  for (const char* name : {"b.scr", "a.scr", "B.SCR", "A.SCR", "_.scr"}) dir.WriteText(name, "");
  EXPECT_EQ(Names(ListImageFiles(dir.Path().string())),
            (std::vector<std::string>{"_.scr", "A.SCR", "a.scr", "B.SCR", "b.scr"}));
  QLocale::setDefault(QLocale::system());
}

// A folder big enough for its keys to be made in two halves, in the Russian order (where
// Cyrillic comes before Latin), matches QCollator's own comparison name by name.
TEST(ListImageFiles, ABigFolderSortsAsTheCollatorCompares) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  QLocale::setDefault(russian);
  TempDir dir;
  static constexpr const char* Parts[] = {"ёж", "Еж", "ель", "Zx", "art", "Дом", "_", "9", "ЯК", "b-"};
  std::vector<std::string> names;
  for (std::size_t i = 0; i < 9000; ++i) {
    names.push_back(std::string(Parts[i % 10]) + Parts[(i / 10) % 10] + std::to_string(i) +
                    (i % 3 == 0 ? ".SCR" : ".scr"));
    dir.WriteText(names.back(), "");
  }
  QCollator collator(russian);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
  });
  EXPECT_EQ(Names(ListImageFiles(dir.Path().string())), names);
  QLocale::setDefault(QLocale::system());
}

TEST(ListImageFiles, AMissingOrUnnamedDirectoryGivesAnEmptyList) {
  EXPECT_TRUE(ListImageFiles("/nonexistent-kadris-dir/").empty());
  EXPECT_TRUE(ListImageFiles("").empty());
}

TEST(Paths, SplitAtTheLastSlashOnly) {
  EXPECT_EQ(PathPartOf("/a/b\\c:d.scr"), "/a/");
  EXPECT_EQ(NamePartOf("/a/b\\c:d.scr"), "b\\c:d.scr");
  EXPECT_EQ(PathPartOf("plain.scr"), "");
  EXPECT_EQ(NamePartOf("plain.scr"), "plain.scr");
  EXPECT_EQ(JoinPath("/a", "x"), "/a/x");
  EXPECT_EQ(JoinPath("/a/", "x"), "/a/x");
}

WindowFileState StateOf(std::vector<std::string> names, std::int32_t index) {
  WindowFileState state;
  state.CurrentDirectory = "/pictures/";
  state.FileList.emplace();
  for (std::string& name : names) state.FileList->push_back({std::move(name)});
  state.CurrentIndex = index;
  state.FileCountText = std::to_string(state.FileList->size());
  return state;
}

// Without an entry at the current position the title still tells the list's count and
// the picture shown: an image from outside the list, an empty or vanished folder.
TEST(WindowTitle, ShowsPositionCountAndName) {
  std::vector<std::string> names(17, "X.SCR");
  names[2] = "PIC.SCR";
  const struct {
    WindowFileState state;
    std::string shown;
    std::optional<QString> title;
  } cases[] = {
      {StateOf(names, 2), "", QStringLiteral("Кадрис : 3/17  PIC.SCR")},
      {StateOf(names, NotInList), "/other/WIDE.HGR", QStringLiteral("Кадрис : 0/17  WIDE.HGR")},
      {StateOf({}, 0), "/pictures/Дом.scr", QStringLiteral("Кадрис : 0/0  Дом.scr")},
      {StateOf({}, 0), "", QStringLiteral("Кадрис : 0/0")},
      {StateOf({"x\ny.scr"}, 0), "", QStringLiteral("Кадрис : 1/1  x\uFFFDy.scr")},
      {StateOf({}, 0), "/pictures/a\nb\x1b[2J\x7f\tc.scr",
       QStringLiteral("Кадрис : 0/0  a\uFFFDb\uFFFD[2J\uFFFD\uFFFDc.scr")},
      {WindowFileState{}, "/pictures/PIC.SCR", std::nullopt},
  };
  for (auto c : cases) {
    if (!c.shown.empty()) c.state.CurrentFileName = c.shown;
    EXPECT_EQ(WindowTitle(c.state), c.title) << c.shown;
  }
}

std::vector<FileEntry> EntriesOf(const std::vector<std::string>& names) {
  std::vector<FileEntry> entries;
  for (const std::string& name : names) entries.push_back({name});
  return entries;
}

// With nothing to step to (an empty list, an index past its end) a step lands nowhere and
// reads nothing out of range.
TEST(StepFrom, WithoutEntriesLandsNowhere) {
  const struct {
    std::vector<std::string> names;
    std::int32_t index;
  } cases[] = {{{}, 0}, {{}, NotInList}, {{"A.SCR", "B.SCR"}, 2}, {{"A.SCR"}, 7}, {{"A.SCR"}, -2}};
  for (const auto& c : cases)
    for (const int direction : {+1, -1})
      EXPECT_EQ(StepFrom(EntriesOf(c.names), "/pictures/", c.index, direction).landed, std::nullopt);
}

// From an image the list does not hold, Right starts at the first entry and Left at the last.
TEST(StepFrom, FromOutsideTheListStartsAtEitherEnd) {
  TempDir dir;
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR"}) dir.WriteText(name, "");
  const std::vector<FileEntry> list = EntriesOf({"A.SCR", "B.SCR", "C.SCR"});
  const std::string folder = dir.Path().string() + "/";
  EXPECT_EQ(StepFrom(list, folder, NotInList, +1).landed, 0);
  EXPECT_EQ(StepFrom(list, folder, NotInList, -1).landed, 2);
  EXPECT_EQ(FindListEnd(list, folder, ListEnd::First).landed, 0);
  EXPECT_EQ(FindListEnd(list, folder, ListEnd::Last).landed, 2);
}

// Entries that hold no picture are passed over in the step's direction, so a folder with
// several of them keeps every picture reachable and a slide show never stops at one; a
// file gone since the listing asks for a new one. Here the listing knew nothing of them
// (all listed as plain files): the disk tells.
TEST(StepFrom, PassesOverEntriesThatHoldNoPicture) {
  TempDir dir;
  for (const char* name : {"A.SCR", "C.SCR", "F.SCR"}) dir.WriteText(name, "");
  std::filesystem::create_directory(dir.Path() / "B.SCR");
  std::filesystem::create_symlink(dir.Path() / "nowhere", dir.Path() / "D.SCR");
  const std::vector<FileEntry> list = EntriesOf({"A.SCR", "B.SCR", "C.SCR", "D.SCR", "E.SCR", "F.SCR"});
  const std::string folder = dir.Path().string() + "/";
  const struct {
    std::int32_t from;
    int direction;
    std::int32_t to;
    bool passedGone;  // E.SCR is listed but gone
  } cases[] = {
      {0, +1, 2, false}, {2, +1, 5, true}, {5, +1, 0, false},
      {0, -1, 5, false}, {5, -1, 2, true}, {2, -1, 0, false},
  };
  for (const auto& c : cases) {
    const StepOutcome outcome = StepFrom(list, folder, c.from, c.direction);
    EXPECT_EQ(outcome.landed, c.to) << c.from << " by " << c.direction;
    EXPECT_EQ(outcome.passedGone, c.passedGone) << c.from << " by " << c.direction;
  }
  // The only picture of the list: a whole round finds no other.
  EXPECT_EQ(StepFrom(EntriesOf({"A.SCR", "B.SCR", "D.SCR"}), folder, 0, +1).landed, std::nullopt);
}

// What the listing knows is believed: an entry it found to be a subdirectory or a link to
// nothing is passed over without a look at the disk, even if a picture stands there now.
TEST(StepFrom, BelievesTheListingAboutSubdirectoriesAndDanglingLinks) {
  TempDir dir;
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR", "D.SCR"}) dir.WriteText(name, "");
  std::vector<FileEntry> list = EntriesOf({"A.SCR", "B.SCR", "C.SCR", "D.SCR"});
  list[1].IsDirectory = true;
  list[2].NoTarget = true;
  const std::string folder = dir.Path().string() + "/";
  EXPECT_EQ(StepFrom(list, folder, 0, +1).landed, 3);
  EXPECT_EQ(StepFrom(list, folder, 3, -1).landed, 0);
}

// The listing tells subdirectories and links to nothing apart from pictures.
TEST(ListImageFiles, MarksSubdirectoriesAndLinksToNothing) {
  TempDir dir;
  dir.WriteText("A.SCR", "");
  std::filesystem::create_directory(dir.Path() / "B.SCR");
  std::filesystem::create_symlink(dir.Path() / "nowhere", dir.Path() / "C.SCR");
  std::filesystem::create_symlink(dir.Path() / "A.SCR", dir.Path() / "D.SCR");
  std::filesystem::create_symlink(dir.Path() / "B.SCR", dir.Path() / "E.SCR");
  const std::vector<FileEntry> list = ListImageFiles(dir.Path().string());
  const std::vector<FileEntry> expected = {{"B.SCR", true, false},
                                           {"E.SCR", true, false},
                                           {"A.SCR", false, false},
                                           {"C.SCR", false, true},
                                           {"D.SCR", false, false}};
  EXPECT_EQ(list, expected);
}

// Where the current image goes in a list just read, by what led to the listing.
TEST(PlaceInList, FindsTheImageOrKeepsAPositionInsideTheList) {
  const struct {
    std::vector<std::string> names;
    std::int32_t index;
    ListedAfter after;
    std::int32_t placed;
  } cases[] = {
      {{"A.SCR", "C.SCR"}, 0, ListedAfter::Refresh, 1},           // found by name
      {{"A.SCR", "B.SCR", "D.SCR"}, 1, ListedAfter::Refresh, 1},  // gone: keeps position
      {{"A.SCR"}, 2, ListedAfter::Refresh, 0},                    // shrunk: the last entry
      {{"A.SCR", "B.SCR"}, 2, ListedAfter::Refresh, 1},           // shrunk to its count: too
      {{"A.SCR", "B.SCR"}, 1, ListedAfter::Open, NotInList},      // opened from elsewhere
      {{"A.SCR", "B.SCR"}, NotInList, ListedAfter::Refresh, NotInList},
      {{}, 2, ListedAfter::Refresh, 2},  // vanished folder: nothing to name
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceInList(EntriesOf(c.names), "C.SCR", c.index, c.after), c.placed)
        << ::testing::PrintToString(c.names);
}

TEST(FolderNamed, GivesExistingDirectoriesWithOneTrailingSlash) {
  TempDir dir;
  const std::string root = dir.Path().string();
  std::filesystem::create_directory(dir.Path() / "sub");
  dir.WriteText("A.SCR", "");
  EXPECT_EQ(FolderNamed(root), root + "/");
  EXPECT_EQ(FolderNamed(root + "/sub/."), root + "/sub/");
  EXPECT_EQ(FolderNamed(root + "/sub/../sub/"), root + "/sub/");
  EXPECT_EQ(FolderNamed(root + "/A.SCR"), std::nullopt);
  EXPECT_EQ(FolderNamed(root + "/gone"), std::nullopt);
  EXPECT_EQ(FolderNamed(""), std::nullopt);
}

struct LayoutCase {
  int clientWidth, clientHeight;
  Bounds expected;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.clientWidth << "x" << c.clientHeight; }

class PictureBoxLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PictureBoxLayout, FollowsTheClientArea) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(PictureBoxBounds(c.clientWidth, c.clientHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureBoxLayout,
    ::testing::Values(LayoutCase{286, 273, {15, 48, 256, 211}}, LayoutCase{288, 272, {16, 48, 257, 210}},
                      LayoutCase{578, 500, {32, 62, 514, 410}}, LayoutCase{2, 20, {0, 33, 3, 0}}),
    [](const auto& info) {
      return std::to_string(info.param.clientWidth) + "x" + std::to_string(info.param.clientHeight);
    });

TEST(PictureSizeText, NamesWidthAndHeight) {
  EXPECT_EQ(PictureSizeText(256, 211), QStringLiteral("Экран: Ширина=256, Высота=211"));
}

TEST(Drops, AcceptTheWholeExtensionWhateverItsCase) {
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {{"/d/PIC.scr", true}, {"/d/PIC.TXT", false}, {"/d/PIC.SCS4", true}, {"/d/PIC.SCRX", false},
               {"/d/PIC.HGR", true}, {"/d/PIC.HRG", true},  {"/d/PIC", false},     {"/d/x.scr/PIC", false}};
  for (const auto& c : cases) EXPECT_EQ(AcceptsDrop(c.name), c.accepted) << c.name;
}

TEST(Drops, SeveralFilesOpenTheFirstAccepted) {
  EXPECT_EQ(FirstAcceptedDrop({"/d/a.txt", "/d/b.scr", "/d/c.atr"}), "/d/b.scr");
  EXPECT_EQ(FirstAcceptedDrop({"/d/a.txt", "/d/b.doc"}), std::nullopt);
  EXPECT_EQ(FirstAcceptedDrop({}), std::nullopt);
}

TEST(RandomChoice, CoversEveryEntryIncludingTheLast) {
  std::mt19937 random(7);
  for (const std::size_t count : {std::size_t{2}, std::size_t{10}}) {
    std::vector<int> seen(count, 0);
    for (int i = 0; i < 2000; ++i) {
      const std::int32_t k = RandomChoice(count, random);
      ASSERT_GE(k, 0);
      ASSERT_LT(static_cast<std::size_t>(k), count);
      ++seen[static_cast<std::size_t>(k)];
    }
    for (const int hits : seen) EXPECT_GT(hits, 2000 / static_cast<int>(count) / 2);
  }
  EXPECT_EQ(RandomChoice(1, random), 0);
  EXPECT_EQ(RandomChoice(0, random), 0);
}

}  // namespace
}  // namespace kadris
