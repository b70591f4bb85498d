// Files reaching the viewer: the open dialog, drops, the command line and the start-up.

#include <sys/stat.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <array>
#include <filesystem>
#include <functional>

#include "opening.h"
#include "startup_listing.h"
#include "viewer_fixture.h"
#include "waiting.h"

namespace kadris::testing {
namespace {

using OpeningTest = ViewerTest;

// Three dialog calls are answered in order by dialogAnswers; the first returns nothing, so the
// title stays bare, and the second opens B.SCR, listing the folder's two pictures.
TEST_F(OpeningTest, DialogStartsAtTheRecentFileAndIsEmptiedAfterAnOpen) {
  WriteScr("A.SCR");
  WriteScr("B.SCR");
  WriteConfiguration({{"Недавний файл", Dir() + "A.SCR"}});
  MainWindow& w = Build();
  dialogAnswers = {std::nullopt, Dir() + "B.SCR", std::nullopt};
  w.OpenFromDialog();
  EXPECT_EQ(Title(), "Кадрис");
  w.OpenFromDialog();
  EXPECT_EQ(Title(), "Кадрис : 2/2  B.SCR");
  // Dir() is joined directly to file names everywhere, so it ends in a separator, and
  // CurrentDirectory is expected to have the same form.
  EXPECT_EQ(w.State().CurrentDirectory, Dir());
  w.OpenFromDialog();
  // The first two dialogs start at the configured recent file even though B.SCR was opened between
  // them; after that open, the third starts with an empty name.
  EXPECT_EQ(dialogInitialNames, (std::vector<std::string>{Dir() + "A.SCR", Dir() + "A.SCR", std::string()}));
}

// A name the folder spells otherwise is an image the list does not hold: the title names
// what was opened, and Right starts at the list's first entry.
TEST_F(OpeningTest, ANameInAnotherLetterCaseIsNamedAsOpened) {
  WriteScr("A.SCR");
  WriteScr("B.SCR");
  MainWindow& w = Build();
  w.AcceptDroppedFiles({Dir() + "B.SCR"});
  // Dropping B.SCR first builds the list A.SCR, B.SCR, so the later a.scr is opened against a list
  // that holds no entry spelled that way.
  dialogAnswers = {Dir() + "a.scr"};
  w.OpenFromDialog();
  // The position shown is 0, below every real entry, so ShowNext from there lands on index 0,
  // which is A.SCR and shown as 1/2.
  EXPECT_EQ(Title(), "Кадрис : 0/2  a.scr");
  EXPECT_EQ(w.State().CurrentFileName, Dir() + "a.scr");
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 1/2  A.SCR");
}

// A dropped .HGR is opened but not listed: the title names it, refreshes keep it, and
// stepping starts at either end of its folder's list, past an entry that has gone.
TEST_F(OpeningTest, AnImageTheListDoesNotHoldStepsFromTheListsEnds) {
  // WIDE.HGR gets .SCR-sized bytes, yet it is left out of the list: the folder is counted as four
  // entries, namely A, B, C and OTHER.
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR", "WIDE.HGR"}) WriteScr(name);
  WriteScr("OTHER.SCR");
  const struct {
    void (MainWindow::*step)();
    const char* title;
  } cases[] = {{&MainWindow::ShowNext, "Кадрис : 1/4  A.SCR"},
               {&MainWindow::ShowPrevious, "Кадрис : 4/4  OTHER.SCR"}};
  for (const auto& c : cases) {
    MainWindow& w = Build();
    // OTHER.SCR is dropped first so the folder is already listed when the unlisted .HGR replaces
    // it as the open image.
    w.AcceptDroppedFiles({Dir() + "OTHER.SCR"});
    w.AcceptDroppedFiles({Dir() + "WIDE.HGR"});
    EXPECT_EQ(Title(), "Кадрис : 0/4  WIDE.HGR");
    ASSERT_TRUE(RefreshAndWait(w));
    // A refresh must not drop the unlisted image from the title or give it a position.
    EXPECT_EQ(Title(), "Кадрис : 0/4  WIDE.HGR");
    (w.*c.step)();
    EXPECT_EQ(Title(), QString::fromUtf8(c.title));
  }
  // A fresh window that drops only WIDE.HGR lists the folder from that drop alone.
  MainWindow& w = Build();
  w.AcceptDroppedFiles({Dir() + "WIDE.HGR"});
  std::filesystem::remove(dir.Path() / "A.SCR");
  // A.SCR is gone but is still in the old list, so ShowNext passes over it to B.SCR at once. The
  // count stays 4 until the listing in the background brings the count of 3.
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 2/4  B.SCR");
  ASSERT_TRUE(TitleBecomes(w, QStringLiteral("Кадрис : 1/3  B.SCR"))) << Title().toStdString();
}

// The helper sends a drag-enter and then a drop through QApplication::sendEvent, as a real drag
// would. If the enter is refused, the failed ASSERT returns from this helper only, and the drop is
// never sent.
void Drop(MainWindow& w, const std::vector<std::string>& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drop);
}

// Of the four files, only the three picture extensions are listed, so NOTE.TXT never gets a
// position. In the mixed drop it is passed over, and PIC.scr, the first accepted path, is opened.
TEST_F(OpeningTest, DropsOpenTheFirstAcceptedFile) {
  const struct {
    std::vector<std::string> dropped;
    const char* title;
  } cases[] = {
      {{"PIC.scr"}, "Кадрис : 2/3  PIC.scr"},
      {{"NOTE.TXT"}, "Кадрис"},
      {{"WIDE.HRG"}, "Кадрис : 3/3  WIDE.HRG"},
      {{"NOTE.TXT", "PIC.scr", "WIDE.HRG"}, "Кадрис : 2/3  PIC.scr"},
  };
  WriteScr("PIC.scr");
  WriteScr("WIDE.HRG");
  WriteScr("GIGA.GSC");
  dir.WriteText("NOTE.TXT", "text");
  for (const auto& c : cases) {
    MainWindow& w = Build();
    std::vector<std::string> paths;
    for (const std::string& name : c.dropped) paths.push_back(Dir() + name);
    Drop(w, paths);
    EXPECT_EQ(Title(), QString::fromUtf8(c.title));
  }
}

TEST_F(OpeningTest, AFileThatCannotBeReadShowsBlackAndIsReportedOnce) {
  WriteScr("A.SCR", 0x3F);
  // A FIFO has a picture-like name but is not a regular file, so reading it fails; it must not
  // block the test.
  ASSERT_EQ(::mkfifo((dir / "PIPE.SCR").c_str(), 0600), 0);
  MainWindow& w = Build();
  w.AcceptDroppedFiles({Dir() + "A.SCR"});
  ::testing::internal::CaptureStderr();
  w.AcceptDroppedFiles({Dir() + "PIPE.SCR"});
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // Counting newlines checks that the failure is reported in exactly one line, not once per
  // attempt or stage.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
  EXPECT_NE(errors.find(Dir() + "PIPE.SCR"), std::string::npos);
  EXPECT_EQ(w.Picture().Picture().pixel(0, 0), qRgb(0, 0, 0));
  // The unreadable file is still listed and named, so the title and position follow it while the
  // picture is black.
  EXPECT_EQ(Title(), "Кадрис : 2/2  PIPE.SCR");
}

// Every way a file is named by the user, or chosen at start-up, says in one line on
// standard error, in the converter's words, why it shows no picture; stepping onto such a
// file in the list says nothing of the kind.
TEST_F(OpeningTest, ANamedFileWithoutAPictureIsSaidInOneLine) {
  WriteScr("A.SCR");
  dir.WriteText("SHORT.SCR", std::string(100, '\0'));
  dir.WriteText("NOTE.TXT", "text");
  std::filesystem::create_directory(dir.Path() / "GAMES.SCR");
  ASSERT_EQ(::mkfifo((dir / "PIPE.SCR").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.Path() / "empty");
  // The size message is shared by every case that reaches SHORT.SCR, whichever way it was named.
  const std::string shortSaid = "no picture: no .SCR layout is 100 bytes long";
  const struct {
    const char* how;
    std::string commandLine;
    std::map<std::string, std::string> keys;
    std::function<void(MainWindow&)> act;
    std::string said;  // the line, "DIR/" for the test's folder; empty: none
  } cases[] = {
      {"command line, missing", "GONE.SCR", {}, {}, "DIR/GONE.SCR: No such file or directory"},
      {"command line, no format",
       "NOTE.TXT",
       {},
       {},
       "DIR/NOTE.TXT: no picture: no picture format has this extension"},
      {"command line, too short", "SHORT.SCR", {}, {}, "DIR/SHORT.SCR: " + shortSaid},
      {"command line, folder without pictures",
       "empty",
       {},
       {},
       "DIR/empty/: no picture: the folder holds none"},
      {"start-up, recent file",
       "",
       {{"Запуск недавнего файла", "1"}, {"Недавний файл", "DIR/SHORT.SCR"}},
       {},
       "DIR/SHORT.SCR: " + shortSaid},
      {"dropped folder",
       "",
       {},
       [this](MainWindow& w) { w.AcceptDroppedFiles({Dir() + "GAMES.SCR"}); },
       "DIR/GAMES.SCR: is a directory"},
      {"dropped, unreadable",
       "",
       {},
       [this](MainWindow& w) { w.AcceptDroppedFiles({Dir() + "PIPE.SCR"}); },
       "DIR/PIPE.SCR: not a regular file"},
      {"opened in the dialog",
       "",
       {},
       [this](MainWindow& w) {
         dialogAnswers = {Dir() + "SHORT.SCR"};
         w.OpenFromDialog();
       },
       "DIR/SHORT.SCR: " + shortSaid},
      {"stepped onto",
       "",
       {{"Запуск недавнего файла", "1"}, {"Недавний файл", "DIR/A.SCR"}},
       [](MainWindow& w) { w.ShowPrevious(); },
       ""},
  };
  // Each case writes its own settings, with any "DIR/" value expanded to the test folder, then
  // captures stderr before Build, so messages from start-up itself are caught.
  for (const auto& c : cases) {
    std::map<std::string, std::string> keys;
    for (const auto& [key, value] : c.keys)
      keys[key] = value.starts_with("DIR/") ? Dir() + value.substr(4) : value;
    WriteConfiguration(keys);
    ::testing::internal::CaptureStderr();
    // Build's first argument is the random seed, as the parametrised start-up test below shows; an
    // empty command line passes no path at all rather than the bare folder.
    MainWindow& w = Build(1, c.commandLine.empty() ? "" : Dir() + c.commandLine);
    if (c.act) c.act(w);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The expected line is "kadris: ", then the full path with "DIR/" replaced, then a single
    // newline. An empty said means stderr must stay completely empty.
    const std::string said = c.said.empty() ? "" : "kadris: " + Dir() + c.said.substr(4) + "\n";
    EXPECT_EQ(errors, said) << c.how;
    // The window is destroyed before the next case, so each Build starts from its own settings and
    // command line.
    window.reset();
  }
}

// What the command line names, beside the start-up's own choice: an accepted file opens
// in its place; any other existing file only keeps the recent file shut; a folder opens its
// first picture, and one without pictures leaves the start-up as it was.
TEST_F(OpeningTest, CommandLineFileOrFolderAtStartUp) {
  // pics holds a subdirectory named GAMES.SCR beside Z.SCR and M.SCR. It counts as a list entry,
  // so M.SCR, the first picture, is 2/3.
  WriteScr("A.SCR");
  WriteScr("B.SCR");
  dir.WriteText("NOTE.TXT", "text");
  std::filesystem::create_directories(dir.Path() / "pics" / "GAMES.SCR");
  std::filesystem::create_directory(dir.Path() / "empty");
  WriteScr("pics/Z.SCR");
  WriteScr("pics/M.SCR");
  const std::map<std::string, std::string> recentFile = {{"Запуск недавнего файла", "1"},
                                                         {"Недавний файл", Dir() + "A.SCR"}};
  const std::map<std::string, std::string> recentDirectory = {{"Файлы из недавней директории", "1"},
                                                              {"Недавняя директория", Dir()}};
  const struct {
    std::map<std::string, std::string> keys;
    std::string commandLine;
    const char* title;
    std::string directory;
  } cases[] = {
      {recentFile, "B.SCR", "Кадрис : 2/2  B.SCR", Dir()},
      {recentFile, "NOTE.TXT", "Кадрис", Dir()},
      {recentDirectory, "NOTE.TXT", "Кадрис : 1/2  A.SCR", Dir()},
      {recentFile, "GONE.SCR", "Кадрис : 1/2  A.SCR", Dir()},
      {recentFile, "pics", "Кадрис : 2/3  M.SCR", Dir() + "pics/"},
      {recentDirectory, "pics/.", "Кадрис : 2/3  M.SCR", Dir() + "pics/"},
      {recentFile, "empty", "Кадрис : 1/2  A.SCR", Dir()},
  };
  for (const auto& c : cases) {
    WriteConfiguration(c.keys);
    MainWindow& w = Build(1, Dir() + c.commandLine);
    EXPECT_EQ(Title(), QString::fromUtf8(c.title)) << c.commandLine;
    // CurrentDirectory is only checked when a list exists, because the bare-title case never set
    // one.
    if (w.State().FileList) {
      EXPECT_EQ(w.State().CurrentDirectory, c.directory) << c.commandLine;
    }
    // The picture is black exactly when nothing was listed, so each listed case must have drawn a
    // real picture.
    EXPECT_EQ(w.Picture().Picture().pixel(0, 0) == qRgb(0, 0, 0), !w.State().FileList) << c.commandLine;
  }
}

TEST_F(OpeningTest, RecentFileOpensAtStartUp) {
  WriteScr("A.SCR", 0x38);
  WriteScr("B.SCR");
  WriteConfiguration({{"Запуск недавнего файла", "1"}, {"Недавний файл", Dir() + "B.SCR"}});
  MainWindow& w = Build();
  EXPECT_EQ(Title(), "Кадрис : 2/2  B.SCR");
  EXPECT_EQ(w.State().CurrentDirectory, Dir());
  EXPECT_NE(w.Picture().Picture().pixel(0, 0), qRgb(0, 0, 0));
}

// The recent file no longer exists, so its folder is listed and the title moves to A.SCR, but
// nothing is drawn: the first pixel stays black.
TEST_F(OpeningTest, AGoneRecentFileListsItsDirectoryAndShowsBlack) {
  WriteScr("A.SCR", 0x38);
  WriteConfiguration({{"Запуск недавнего файла", "1"}, {"Недавний файл", Dir() + "GONE.SCR"}});
  MainWindow& w = Build();
  EXPECT_EQ(Title(), "Кадрис : 1/1  A.SCR");
  EXPECT_EQ(w.State().CurrentFileName, Dir() + "A.SCR");
  EXPECT_EQ(w.Picture().Picture().pixel(0, 0), qRgb(0, 0, 0));
}

// The random source seeded 1 to 5 picks these of four entries.
constexpr std::array<std::int32_t, 5> kRandomPicks = {1, 1, 2, 3, 0};

// Holds the three setting values written as text. When random is set, the expected index comes
// from kRandomPicks for each seed; otherwise fixedPick is used for every seed.
struct RecentDirectoryCase {
  const char* slideShow;
  const char* randomSlides;
  const char* randomFromDirectory;
  bool random;
  std::int32_t fixedPick;
};

// GoogleTest calls this to print a case's settings in failure messages instead of its raw bytes.
void PrintTo(const RecentDirectoryCase& c, std::ostream* out) {
  *out << "slides " << c.slideShow << ", random slides " << c.randomSlides << ", random pick "
       << c.randomFromDirectory;
}

class StartUpFromRecentDirectory : public ViewerTest,
                                   public ::testing::WithParamInterface<RecentDirectoryCase> {};

TEST_P(StartUpFromRecentDirectory, PicksTheEntryItsSettingsAskFor) {
  const RecentDirectoryCase& c = GetParam();
  const std::vector<std::string> names = {"A.SCR", "B.SCR", "C.SCR", "D.SCR"};
  for (const std::string& name : names) WriteScr(name);
  WriteConfiguration({{"Файлы из недавней директории", "1"},
                      {"Запуск недавнего файла", "1"},
                      {"Недавняя директория", Dir()},
                      {"Показ слайдов", c.slideShow},
                      {"Случайные слайды", c.randomSlides},
                      {"Случайное открытие из недавней директории", c.randomFromDirectory}});
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    // Seeds 1 to 5 index kRandomPicks from 0. For example, seed 3 in a random case expects index
    // 2, shown as "3/4  C.SCR".
    const std::int32_t pick = c.random ? kRandomPicks[seed - 1] : c.fixedPick;
    MainWindow& w = Build(seed);
    EXPECT_EQ(w.State().CurrentIndex, pick);
    EXPECT_EQ(Title(), QStringLiteral("Кадрис : %1/4  %2")
                           .arg(pick + 1)
                           .arg(QString::fromStdString(names[static_cast<std::size_t>(pick)])));
    // The slide timer is stopped so that a running slide show cannot step away from the checked
    // entry before the next Build.
    w.SlideTimer().stop();
  }
}

// The second case turns on slides and the random pick but not random slides, and expects the last
// entry, index 3, for every seed.
INSTANTIATE_TEST_SUITE_P(Settings, StartUpFromRecentDirectory,
                         ::testing::Values(RecentDirectoryCase{"0", "0", "0", false, 0},
                                           RecentDirectoryCase{"1", "0", "1", false, 3},
                                           RecentDirectoryCase{"0", "1", "1", true, 0},
                                           RecentDirectoryCase{"1", "1", "0", true, 0}),
                         [](const auto& info) {
                           // The generated names are NoSlidesFixed, SlidesFixed, NoSlidesRandom
                           // and SlidesRandom. GoogleTest needs them to be distinct.
                           return std::string(info.param.slideShow[0] == '1' ? "Slides" : "NoSlides") +
                                  (info.param.random ? "Random" : "Fixed");
                         });

// A missing recent directory still yields a list that is present but empty. Slide steps, refreshes
// and ShowNext must all leave "0/0" in place, with Next disabled.
TEST_F(OpeningTest, AMissingRecentDirectoryStartsWithAnEmptyList) {
  WriteConfiguration({{"Файлы из недавней директории", "1"},
                      {"Недавняя директория", Dir() + "gone/"},
                      {"Показ слайдов", "1"}});
  MainWindow& w = Build();
  EXPECT_EQ(Title(), "Кадрис : 0/0");
  EXPECT_TRUE(w.State().FileList->empty());
  w.SlideStep();
  ASSERT_TRUE(RefreshAndWait(w));
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 0/0");
  EXPECT_FALSE(w.CommandAction(Command::Next).isEnabled());
}

// The start-up's directory is read ahead on a second thread, and handed over once, to the
// listing of that directory only.
TEST_F(OpeningTest, StartUpListingHandsOverTheDirectoryItWasGiven) {
  WriteScr("A.SCR");
  // An empty directory starts no listing in advance.
  EXPECT_EQ(StartUpListing::Begin(""), nullptr);
  const std::unique_ptr<StartUpListing> early = StartUpListing::Begin(Dir());
  ASSERT_NE(early, nullptr);
  // Asking for another directory returns nothing and does not use up the listing, so the correct
  // directory can still take it.
  EXPECT_EQ(early->Take(Dir() + "other/"), std::nullopt);
  const std::optional<std::vector<FileEntry>> listing = early->Take(Dir());
  ASSERT_TRUE(listing.has_value());
  EXPECT_EQ(*listing, (std::vector<FileEntry>{{"A.SCR", false}}));
  // A second Take of the same directory returns nothing, so the listing is handed over only once.
  EXPECT_EQ(early->Take(Dir()), std::nullopt);
}

// The settings are read once at start-up: a file in UTF-8 says so once, not once more for
// the listing read ahead.
TEST_F(OpeningTest, AUtf8ConfigurationIsReportedOnceAtStartUp) {
  WriteScr("A.SCR");
  // The settings file is written as UTF-8 and must still be read: the recent file opens. The
  // single stderr line about UTF-8 shows the file was read once, not again for the listing read
  // ahead.
  dir.WriteText("Кадрис.кфг", "[Настройки]\nЗапуск недавнего файла=1\nНедавний файл=" + Dir() + "A.SCR\n");
  ::testing::internal::CaptureStderr();
  Build();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("UTF-8"), std::string::npos) << errors;
  EXPECT_EQ(Title(), "Кадрис : 1/1  A.SCR");
}

}  // namespace
}  // namespace kadris::testing
