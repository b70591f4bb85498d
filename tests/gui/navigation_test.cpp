// Stepping through the directory: titles, wrap-around, keys, files that vanish.

#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "open_image.h"
#include "picture_image.h"
#include "viewer_fixture.h"
#include "waiting.h"

namespace kadris::testing {
namespace {

class NavigationTest : public ViewerTest {
 protected:
  // Three pictures in the directory; the window has the first one open.
  MainWindow& BuildOnFirstOfThree() {
    WriteScr("A.SCR", 0x01);
    WriteScr("B.SCR", 0x02);
    WriteScr("C.SCR", 0x03);
    MainWindow& w = Build();
    EXPECT_TRUE(w.AcceptDroppedFiles({Dir() + "A.SCR"}));
    return w;
  }
};

TEST_F(NavigationTest, StepsWrapAroundAtEitherEnd) {
  MainWindow& w = BuildOnFirstOfThree();
  EXPECT_EQ(Title(), "Кадрис : 1/3  A.SCR");
  EXPECT_TRUE(w.CommandAction(Command::Next).isEnabled());
  EXPECT_TRUE(w.CommandAction(Command::Previous).isEnabled());
  const struct {
    void (MainWindow::*step)();
    const char* title;
  } steps[] = {{&MainWindow::ShowPrevious, "Кадрис : 3/3  C.SCR"},
               {&MainWindow::ShowNext, "Кадрис : 1/3  A.SCR"},
               {&MainWindow::ShowNext, "Кадрис : 2/3  B.SCR"},
               {&MainWindow::ShowNext, "Кадрис : 3/3  C.SCR"}};
  for (const auto& s : steps) {
    (w.*s.step)();
    EXPECT_EQ(Title(), QString::fromUtf8(s.title));
  }
  EXPECT_EQ(w.State().CurrentFileName, Dir() + "C.SCR");
}

TEST_F(NavigationTest, ASingleEntryReopensItself) {
  WriteScr("ONLY.SCR");
  MainWindow& w = Build();
  w.AcceptDroppedFiles({Dir() + "ONLY.SCR"});
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 1/1  ONLY.SCR");
  w.ShowPrevious();
  EXPECT_EQ(Title(), "Кадрис : 1/1  ONLY.SCR");
}

// Right and Space go on, Left and Backspace back, even with a toolbar button focused.
TEST_F(NavigationTest, KeysStepWhereverTheFocusIs) {
  MainWindow& w = BuildOnFirstOfThree();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  auto* button = qobject_cast<QToolButton*>(w.Toolbar().widgetForAction(&w.CommandAction(Command::Previous)));
  ASSERT_NE(button, nullptr);
  button->setFocus();
  const struct {
    Qt::Key key;
    const char* title;
  } presses[] = {{Qt::Key_Right, "Кадрис : 2/3  B.SCR"},
                 {Qt::Key_Space, "Кадрис : 3/3  C.SCR"},
                 {Qt::Key_Left, "Кадрис : 2/3  B.SCR"},
                 {Qt::Key_Backspace, "Кадрис : 1/3  A.SCR"}};
  for (const auto& p : presses) {
    QTest::keyClick(QApplication::focusWidget(), p.key);
    EXPECT_EQ(Title(), QString::fromUtf8(p.title));
  }
}

TEST_F(NavigationTest, KeysDoNothingBeforeAnythingIsListed) {
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_Right);
  EXPECT_EQ(Title(), "Кадрис");
  EXPECT_FALSE(w.State().FileList.has_value());
}

// A file gone since the listing is passed over at once; the folder's listing, made off the
// window's thread without a refresh timer, then brings the other changes.
TEST_F(NavigationTest, AVanishedNextFileIsPassedOver) {
  MainWindow& w = BuildOnFirstOfThree();
  std::filesystem::remove(dir.Path() / "B.SCR");
  WriteScr("D.SCR");
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 3/3  C.SCR");
  EXPECT_EQ(w.State().CurrentFileName, Dir() + "C.SCR");
  ASSERT_TRUE(TitleBecomes(w, QStringLiteral("Кадрис : 2/3  C.SCR"))) << Title().toStdString();
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 3/3  D.SCR");
}

// A subdirectory named like a picture is listed first and passed over both ways.
TEST_F(NavigationTest, ASubdirectoryEntryIsPassedOver) {
  MainWindow& w = BuildOnFirstOfThree();
  std::filesystem::create_directory(dir.Path() / "GAMES.SCR");
  ASSERT_TRUE(RefreshAndWait(w));
  EXPECT_EQ(Title(), "Кадрис : 2/4  A.SCR");
  w.ShowPrevious();
  EXPECT_EQ(Title(), "Кадрис : 4/4  C.SCR");
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 2/4  A.SCR");
}

TEST_F(NavigationTest, StepsDrawTheNewPicture) {
  MainWindow& w = BuildOnFirstOfThree();
  const QRgb first = w.Picture().Picture().pixel(0, 0);
  w.ShowNext();
  EXPECT_NE(w.Picture().Picture().pixel(0, 0), first);
}

// The shown last file deleted, alone or with the one before it: the position left at or
// past the list's end moves to its last entry, and stepping goes on from there.
TEST_F(NavigationTest, AnIndexPastTheShrunkListMovesToTheLastEntry) {
  const struct {
    std::vector<const char*> removed;
    const char* refreshed;
    const char* previous;
  } cases[] = {{{"D.SCR"}, "Кадрис : 3/3  C.SCR", "Кадрис : 2/3  B.SCR"},
               {{"C.SCR", "D.SCR"}, "Кадрис : 2/2  B.SCR", "Кадрис : 1/2  A.SCR"}};
  for (const auto& c : cases) {
    for (const char* name : {"A.SCR", "B.SCR", "C.SCR", "D.SCR"}) WriteScr(name);
    MainWindow& w = Build();
    w.AcceptDroppedFiles({Dir() + "D.SCR"});
    for (const char* name : c.removed) std::filesystem::remove(dir.Path() / name);
    ASSERT_TRUE(RefreshAndWait(w));
    EXPECT_EQ(Title(), QString::fromUtf8(c.refreshed));
    w.ShowPrevious();
    EXPECT_EQ(Title(), QString::fromUtf8(c.previous));
    w.ShowNext();
    EXPECT_EQ(Title(), QString::fromUtf8(c.refreshed));
  }
}

// A refresh that finds the picture shown gone shows the entry the title now names (or the
// first picture after it), so that title and picture agree; one that finds it still there
// changes nothing; one that empties the list shows the empty list and keeps the picture.
TEST_F(NavigationTest, ARefreshThatLosesThePictureShownShowsWhatTheTitleNames) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, std::uint8_t>> pictures;
    const char* shown;
    std::vector<const char*> removed;
    std::vector<const char*> added;  // each a picture of attribute 0x30
    std::vector<const char*> folders;
    const char* title;
    std::uint8_t attribute;  // of the picture shown afterwards
  } cases[] = {
      {"the next takes its place",
       {{"A.SCR", 0x01}, {"B.SCR", 0x02}, {"C.SCR", 0x03}},
       "B.SCR",
       {"B.SCR"},
       {},
       {},
       "Кадрис : 2/2  C.SCR",
       0x03},
      {"the last gone: the new last",
       {{"A.SCR", 0x01}, {"B.SCR", 0x02}},
       "B.SCR",
       {"B.SCR"},
       {},
       {},
       "Кадрис : 1/1  A.SCR",
       0x01},
      {"the only one replaced",
       {{"A.SCR", 0x01}},
       "A.SCR",
       {"A.SCR"},
       {"new.mlt"},
       {},
       "Кадрис : 1/1  new.mlt",
       0x30},
      {"a subdirectory passed over",
       {{"A.SCR", 0x01}, {"B.SCR", 0x02}, {"D.SCR", 0x04}},
       "A.SCR",
       {"A.SCR"},
       {},
       {"C.SCR"},
       "Кадрис : 2/3  B.SCR",
       0x02},
      {"still there: nothing changes",
       {{"A.SCR", 0x01}, {"B.SCR", 0x02}},
       "B.SCR",
       {"A.SCR"},
       {},
       {},
       "Кадрис : 1/1  B.SCR",
       0x02},
      {"emptied: the empty list", {{"A.SCR", 0x01}}, "A.SCR", {"A.SCR"}, {}, {}, "Кадрис : 0/0  A.SCR", 0x01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, attribute] : c.pictures) WriteScr(name, attribute);
    MainWindow& w = Build();
    w.AcceptDroppedFiles({Dir() + c.shown});
    for (const char* name : c.removed) std::filesystem::remove(dir.Path() / name);
    for (const char* name : c.added) dir.Write(name, std::vector<std::uint8_t>(12288, 0x30));
    for (const char* name : c.folders) std::filesystem::create_directory(dir.Path() / name);
    ASSERT_TRUE(RefreshAndWait(w));
    EXPECT_EQ(Title(), QString::fromUtf8(c.title));
    Screen expected;
    const std::string source = std::string(c.title).substr(std::string(c.title).rfind(' ') + 1);
    if (c.attribute == 0x30)
      (void)OpenImageBytes(expected, std::vector<std::uint8_t>(12288, 0x30), ".mlt");
    else
      (void)OpenImageBytes(expected, ScrBytes(c.attribute), ".scr");
    EXPECT_EQ(w.Picture().Picture(), PictureImage(expected)) << source;
    window.reset();
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directory(dir.Path());
  }
}

// A folder that vanishes shows as an empty list, whichever way that is noticed; nothing
// steps, nothing is reported, until another folder is opened.
TEST_F(NavigationTest, AVanishedFolderShowsAnEmptyListUntilAFolderIsOpened) {
  const std::filesystem::path shown = dir.Path() / "shown";
  std::filesystem::create_directory(shown);
  for (const char* name : {"shown/A.SCR", "shown/B.SCR", "X.SCR"}) WriteScr(name);
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.AcceptDroppedFiles({Dir() + "shown/A.SCR"});
  std::filesystem::remove_all(shown);
  ::testing::internal::CaptureStderr();
  w.ShowNext();
  ASSERT_TRUE(RefreshAndWait(w));
  w.SlideStep();
  w.ShowPrevious();
  QTest::keyClick(&w, Qt::Key_Right);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Title(), "Кадрис : 0/0  A.SCR");
  EXPECT_FALSE(w.CommandAction(Command::Next).isEnabled());
  EXPECT_FALSE(w.CommandAction(Command::Previous).isEnabled());
  w.AcceptDroppedFiles({Dir() + "X.SCR"});
  EXPECT_EQ(Title(), "Кадрис : 1/1  X.SCR");
  EXPECT_TRUE(w.CommandAction(Command::Next).isEnabled());
  EXPECT_TRUE(w.CommandAction(Command::Previous).isEnabled());
}

}  // namespace
}  // namespace kadris::testing
