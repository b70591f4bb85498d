// The slide show and the automatic refresh, with intervals short enough for a test.

#include <QTest>
#include <filesystem>
#include <random>

#include "opening.h"

#include "viewer_fixture.h"
#include "waiting.h"

namespace kadris::testing {
namespace {

using TimersTest = ViewerTest;

TEST_F(TimersTest, StartedBySettingsWithClampedIntervals) {
  WriteConfiguration({{"Показ слайдов", "1"},
                      {"Интервал слайдов", "9"},
                      {"Автообновление пути файлов", "1"},
                      {"Интервал автообновления пути файлов", "70"}});
  MainWindow& w = Build();
  EXPECT_TRUE(w.SlideTimer().isActive());
  EXPECT_EQ(w.SlideTimer().interval(), 4000);
  EXPECT_TRUE(w.RefreshTimer().isActive());
  EXPECT_EQ(w.RefreshTimer().interval(), 50000);
}

TEST_F(TimersTest, StoppedWhenTheirSettingsAreOff) {
  MainWindow& w = Build();
  EXPECT_FALSE(w.SlideTimer().isActive());
  EXPECT_FALSE(w.RefreshTimer().isActive());
  EXPECT_EQ(w.SlideTimer().interval(), 1000);
  EXPECT_EQ(w.RefreshTimer().interval(), 1000);
}

// The show starts on the last file, so that its first slide is the first file.
TEST_F(TimersTest, SlideShowRunsThroughTheListAndWraps) {
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR"}) WriteScr(name);
  WriteConfiguration(
      {{"Файлы из недавней директории", "1"}, {"Недавняя директория", Dir()}, {"Показ слайдов", "1"}});
  MainWindow& w = Build();
  EXPECT_EQ(Title(), "Кадрис : 3/3  C.SCR");
  w.SlideTimer().setInterval(10);
  ASSERT_TRUE(TitleBecomes(w, QStringLiteral("Кадрис : 1/3  A.SCR"))) << Title().toStdString();
  ASSERT_TRUE(TitleBecomes(w, QStringLiteral("Кадрис : 2/3  B.SCR"))) << Title().toStdString();
  ASSERT_TRUE(TitleBecomes(w, QStringLiteral("Кадрис : 3/3  C.SCR"))) << Title().toStdString();
}

// The window's random source is the one seeded at start: its start-up pick and every
// random slide (an entry chosen, then a step on from it) follow the sequence of a source
// seeded alike, slide by slide.
TEST_F(TimersTest, RandomSlidesFollowTheSeededSequence) {
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR", "D.SCR"}) WriteScr(name);
  WriteConfiguration({{"Файлы из недавней директории", "1"},
                      {"Недавняя директория", Dir()},
                      {"Показ слайдов", "1"},
                      {"Случайные слайды", "1"}});
  constexpr std::uint32_t Seed = 11;
  MainWindow& w = Build(Seed);
  w.SlideTimer().stop();
  std::mt19937 same(Seed);
  EXPECT_EQ(w.State().CurrentIndex, RandomChoice(4, same)) << "the start-up's pick";
  for (int slide = 0; slide < 30; ++slide) {
    const std::int32_t expected = (RandomChoice(4, same) + 1) % 4;
    w.SlideStep();
    ASSERT_EQ(w.State().CurrentIndex, expected) << "slide " << slide;
    EXPECT_EQ(Title(), QStringLiteral("Кадрис : %1/4  %2.SCR").arg(expected + 1).arg(QChar(u'A' + expected)));
  }
}

TEST_F(TimersTest, RefreshNoticesNewFilesAndKeepsThePicture) {
  WriteScr("A.SCR", 0x0A);
  WriteConfiguration({{"Запуск недавнего файла", "1"},
                      {"Недавний файл", Dir() + "A.SCR"},
                      {"Автообновление пути файлов", "1"}});
  MainWindow& w = Build();
  EXPECT_EQ(Title(), "Кадрис : 1/1  A.SCR");
  const QImage picture = w.Picture().Picture();
  w.RefreshTimer().setInterval(10);
  WriteScr("B.SCR", 0x11);
  ASSERT_TRUE(TitleBecomes(w, QStringLiteral("Кадрис : 1/2  A.SCR"))) << Title().toStdString();
  EXPECT_EQ(w.Picture().Picture(), picture);
}

// The show's folder vanishes: the title shows an empty list, the show waits without a
// word, and goes on in the next folder opened.
TEST_F(TimersTest, SlideShowWaitsWhileItsFolderIsGone) {
  const std::filesystem::path shown = dir.Path() / "shown";
  std::filesystem::create_directory(shown);
  for (const char* name : {"shown/A.SCR", "shown/B.SCR", "X.SCR", "Y.SCR"}) WriteScr(name);
  WriteConfiguration({{"Файлы из недавней директории", "1"},
                      {"Недавняя директория", Dir() + "shown/"},
                      {"Показ слайдов", "1"},
                      {"Автообновление пути файлов", "1"}});
  MainWindow& w = Build();
  w.SlideTimer().setInterval(10);
  w.RefreshTimer().setInterval(10);
  std::filesystem::remove_all(shown);
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(Eventually([&] { return Title().startsWith(QStringLiteral("Кадрис : 0/0  ")); }))
      << Title().toStdString();
  const QString waiting = Title();
  QTest::qWait(100);
  EXPECT_EQ(Title(), waiting);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  w.AcceptDroppedFiles({Dir() + "X.SCR"});
  ASSERT_TRUE(TitleBecomes(w, QStringLiteral("Кадрис : 2/2  Y.SCR"))) << Title().toStdString();
}

// The window closes, and is destroyed, while a refresh still lists a big folder on its own
// thread: the close saves as any close does, and the late listing reaches nothing.
TEST_F(TimersTest, ClosingWhileARefreshListsTheFolderSavesAndDropsTheListing) {
  WriteScr("A.SCR");
  WriteConfiguration({{"Запуск недавнего файла", "1"},
                      {"Недавний файл", Dir() + "A.SCR"},
                      {"Сохранять координаты главного окна", "1"}});
  MainWindow& w = Build();
  for (int i = 0; i < 20000; ++i) {
    std::string name = "B";
    name.append(std::to_string(i)).append(".scr");
    dir.WriteText(name, "");
  }
  w.RefreshStep();
  ASSERT_TRUE(w.RefreshRunning());
  WriteScr("C.SCR");
  w.close();
  EXPECT_EQ(w.State().FileList, std::nullopt);
  window.reset();
  QTest::qWait(50);
  EXPECT_NE(ConfigurationText().find("Высота="), std::string::npos) << ConfigurationText();
}

}  // namespace
}  // namespace kadris::testing
