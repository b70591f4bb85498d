// Stepping through the directory: titles, wrap-around, keys, files that vanish.

#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "viewer_fixture.h"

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
  auto* button =
      qobject_cast<QToolButton*>(w.Toolbar().widgetForAction(&w.CommandAction(Command::Previous)));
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

TEST_F(NavigationTest, AVanishedNextFileRefreshesAndStays) {
  MainWindow& w = BuildOnFirstOfThree();
  std::filesystem::remove(dir.Path() / "B.SCR");
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 1/2  A.SCR");
  EXPECT_EQ(w.State().CurrentFileName, Dir() + "A.SCR");
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 2/2  C.SCR");
}

TEST_F(NavigationTest, ASubdirectoryEntryCannotBeSteppedOnto) {
  MainWindow& w = BuildOnFirstOfThree();
  std::filesystem::create_directory(dir.Path() / "GAMES.SCR");
  w.RefreshStep();
  EXPECT_EQ(Title(), "Кадрис : 2/4  A.SCR");
  w.ShowPrevious();
  EXPECT_EQ(Title(), "Кадрис : 2/4  A.SCR");
  w.ShowNext();
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 4/4  C.SCR");
  w.ShowNext();
  EXPECT_EQ(Title(), "Кадрис : 4/4  C.SCR");
}

TEST_F(NavigationTest, StepsDrawTheNewPicture) {
  MainWindow& w = BuildOnFirstOfThree();
  const QRgb first = w.Picture().Picture().pixel(0, 0);
  w.ShowNext();
  EXPECT_NE(w.Picture().Picture().pixel(0, 0), first);
}

// An emptied directory, or one that lost the current file and the entries up to it, leaves
// no entry at the current position: steps, slides and refreshes change nothing.
TEST_F(NavigationTest, NoEntryAtTheCurrentPositionStopsNothingAndBreaksNothing) {
  MainWindow& w = BuildOnFirstOfThree();
  w.ShowNext();
  w.ShowNext();
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR"}) std::filesystem::remove(dir.Path() / name);
  WriteScr("Z.SCR");
  w.RefreshStep();
  EXPECT_EQ(w.State().FileCountText, "1");
  EXPECT_EQ(w.State().CurrentIndex, 2);
  for (void (MainWindow::*handler)() : {&MainWindow::ShowNext, &MainWindow::ShowPrevious,
                                        &MainWindow::SlideStep, &MainWindow::RefreshStep}) {
    (w.*handler)();
    EXPECT_EQ(Title(), "Кадрис : 3/3  C.SCR");
    EXPECT_EQ(w.State().CurrentIndex, 2);
  }
  std::filesystem::remove(dir.Path() / "Z.SCR");
  w.RefreshStep();
  w.SlideStep();
  w.ShowNext();
  EXPECT_EQ(w.State().FileCountText, "0");
  EXPECT_EQ(Title(), "Кадрис : 3/3  C.SCR");
}

}  // namespace
}  // namespace kadris::testing
