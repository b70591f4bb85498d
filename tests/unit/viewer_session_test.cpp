// The viewer's session without a window: what each operation answers.

#include "viewer_session.h"

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <random>

#include "file_list.h"
#include "opening.h"
#include "temp_dir.h"

namespace kadris {
namespace {

using testing::TempDir;

class SessionTest : public ::testing::Test {
 protected:
  // A session over the test's folder, its settings file beside the pictures.
  ViewerSession& Make(std::uint32_t seed = 1) {
    session.emplace(dir.Path() / "Кадрис.кфг", ListImageFiles, seed);
    return *session;
  }
  std::string Folder() const { return dir.Path().string() + "/"; }
  void Write(std::initializer_list<const char*> names) const {
    for (const char* name : names) dir.WriteText(name, "");
  }
  // The start-up as a drop of `file` opens it.
  SessionView StartWith(const std::string& file, const Settings& settings = {}) {
    return session->Start(settings,
                          {{StartupOpen::NamedFile, file, PathPartOf(file), EntryPick::First}, {}, {}});
  }

  TempDir dir;
  std::optional<ViewerSession> session;
};

TEST_F(SessionTest, OpensStepsAndWrapsWithTitleAndCommands) {
  Write({"A.SCR", "B.SCR", "C.SCR"});
  ViewerSession& s = Make();
  const SessionView before = s.Start({}, {});
  EXPECT_EQ(before.title, std::nullopt);
  EXPECT_FALSE(before.steppingEnabled);
  EXPECT_EQ(s.Step(+1).open, std::nullopt) << "nothing listed: nothing to step to";

  SessionView view = s.OpenChosen(Folder() + "B.SCR");
  EXPECT_EQ(view.open, Folder() + "B.SCR");
  EXPECT_EQ(view.title, QStringLiteral("Кадрис : 2/3  B.SCR"));
  EXPECT_TRUE(view.steppingEnabled);
  EXPECT_EQ(s.DialogFileName(), "");
  const struct {
    int direction;
    const char* name;
    const char* title;
  } steps[] = {{+1, "C.SCR", "Кадрис : 3/3  C.SCR"},
               {+1, "A.SCR", "Кадрис : 1/3  A.SCR"},
               {-1, "C.SCR", "Кадрис : 3/3  C.SCR"}};
  for (const auto& step : steps) {
    view = s.Step(step.direction);
    EXPECT_EQ(view.open, Folder() + step.name);
    EXPECT_EQ(view.title, QString::fromUtf8(step.title));
    EXPECT_EQ(s.State().CurrentFileName, Folder() + step.name);
  }
  view = s.GoTo(ListEnd::First);
  EXPECT_EQ(view.open, Folder() + "A.SCR");
  EXPECT_FALSE(view.slideTimer || view.refreshTimer) << "stepping leaves the timers alone";
}

// A random slide is the seeded random source's choice of an entry, then a step on from
// it: the session's picks follow the sequence a source of the same seed gives.
TEST_F(SessionTest, RandomSlidesFollowTheSeededSequence) {
  Write({"A.SCR", "B.SCR", "C.SCR", "D.SCR", "E.SCR"});
  Settings settings;
  settings.SlideShow = 1;
  settings.RandomSlides = 1;
  for (const std::uint32_t seed : {1u, 7u, 12345u}) {
    ViewerSession& s = Make(seed);
    StartWith(Folder() + "A.SCR", settings);
    std::mt19937 same(seed);
    for (int slide = 0; slide < 40; ++slide) {
      const std::int32_t expected = (RandomChoice(5, same) + 1) % 5;
      const SessionView view = s.SlideTick();
      ASSERT_EQ(s.State().CurrentIndex, expected) << "seed " << seed << ", slide " << slide;
      EXPECT_EQ(view.open, s.State().CurrentFileName);
    }
  }
}

TEST_F(SessionTest, SlidesInOrderWithoutRandomChoice) {
  Write({"A.SCR", "B.SCR", "C.SCR"});
  Settings settings;
  settings.SlideShow = 1;
  ViewerSession& s = Make();
  StartWith(Folder() + "B.SCR", settings);
  for (const std::int32_t expected : {2, 0, 1, 2}) {
    s.SlideTick();
    EXPECT_EQ(s.State().CurrentIndex, expected);
  }
}

// The timers at start-up: each runs while its setting is on, its interval clamped to the
// start-up's range and counted in milliseconds.
TEST_F(SessionTest, StartPlansTheTimersWithClampedIntervals) {
  const struct {
    std::uint8_t slideShow, autoRefresh;
    std::uint8_t slideInterval;
    std::int32_t refreshInterval;
    TimerSwitch slide, refresh;
  } cases[] = {
      {1, 1, 9, 70, {true, 4000}, {true, 50000}},
      {1, 1, 0, 0, {true, 1000}, {true, 1000}},
      {1, 1, 3, 45, {true, 3000}, {true, 45000}},
      {0, 0, 3, 45, {}, {}},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.SlideShow = c.slideShow;
    settings.AutoRefresh = c.autoRefresh;
    settings.SlideInterval = c.slideInterval;
    settings.RefreshInterval = c.refreshInterval;
    const SessionView view = Make().Start(settings, {});
    EXPECT_EQ(view.slideTimer, c.slide) << int{c.slideInterval};
    EXPECT_EQ(view.refreshTimer, c.refresh) << c.refreshInterval;
  }
}

// Opening the dialog clamps the slide interval in the settings themselves (as it always
// has, kept even when the dialog is not applied); the refresh interval waits for "Применить".
TEST_F(SessionTest, TheDialogIsFilledFromClampedSettingsAndApplyingSwitchesTheTimers) {
  Settings settings;
  settings.SlideInterval = 9;
  settings.RefreshInterval = 45;
  ViewerSession& s = Make();
  s.Start(settings, {});
  EXPECT_EQ(s.SettingsForDialog().SlideInterval, 4);
  EXPECT_EQ(s.CurrentSettings().SlideInterval, 4);
  EXPECT_EQ(s.CurrentSettings().RefreshInterval, 45);

  DialogChoices choices;
  choices.SlideShow = true;
  choices.AutoRefresh = true;
  choices.SlideIntervalText = "2";
  choices.RefreshIntervalText = "45";
  const ViewerSession::Applied applied = s.ApplySettings(choices, {});
  EXPECT_TRUE(applied.saved.Ok()) << applied.saved.Reason();
  EXPECT_EQ(applied.view.slideTimer, (TimerSwitch{true, 2000}));
  EXPECT_EQ(applied.view.refreshTimer, (TimerSwitch{true, 30000}));
  EXPECT_EQ(s.CurrentSettings().RefreshInterval, 30);

  choices.SlideShow = false;
  choices.AutoRefresh = false;
  const ViewerSession::Applied off = s.ApplySettings(choices, {});
  EXPECT_EQ(off.view.slideTimer, TimerSwitch{});
  EXPECT_EQ(off.view.refreshTimer, TimerSwitch{});
}

// P pauses only a running show, resumes it with its interval, and "Применить" ends a pause
// (the show starts afresh or is switched off); without "Применить" the pause stays.
TEST_F(SessionTest, PauseHoldsOnlyARunningShowUntilResumedOrApplied) {
  ViewerSession& quiet = Make();
  quiet.Start({}, {});
  EXPECT_EQ(quiet.TogglePause().slideTimer, std::nullopt) << "no show: nothing to pause";
  EXPECT_FALSE(quiet.Paused());

  Settings settings;
  settings.SlideShow = 1;
  settings.SlideInterval = 3;
  ViewerSession& s = Make();
  s.Start(settings, {});
  EXPECT_EQ(s.TogglePause().slideTimer, TimerSwitch{});
  EXPECT_TRUE(s.Paused());
  s.SettingsForDialog();  // opened and closed without "Применить"
  EXPECT_TRUE(s.Paused());
  EXPECT_EQ(s.TogglePause().slideTimer, (TimerSwitch{true, 3000}));
  EXPECT_FALSE(s.Paused());

  DialogChoices choices;
  choices.SlideShow = true;
  choices.SlideIntervalText = "3";
  choices.RefreshIntervalText = "1";
  s.TogglePause();
  EXPECT_EQ(s.ApplySettings(choices, {}).view.slideTimer, (TimerSwitch{true, 3000}));
  EXPECT_FALSE(s.Paused());
}

// A listing handed back late counts only for the folder still shown.
TEST_F(SessionTest, ALateListingOfAnotherFolderIsDropped) {
  Write({"A.SCR", "B.SCR"});
  ViewerSession& s = Make();
  StartWith(Folder() + "A.SCR");
  EXPECT_EQ(s.TakeListing("/elsewhere/", {{"X.SCR"}, {"Y.SCR"}, {"Z.SCR"}}).title,
            QStringLiteral("Кадрис : 1/2  A.SCR"));
  EXPECT_EQ(s.TakeListing(Folder(), {{"0.SCR"}, {"A.SCR"}, {"B.SCR"}}).title,
            QStringLiteral("Кадрис : 2/3  A.SCR"));
  EXPECT_EQ(s.FolderToRefresh(), Folder());
}

// Drops open the first accepted file; a folder named at start-up opens its first picture.
TEST_F(SessionTest, DropsAndAStartUpFolderOpenWhatTheyName) {
  Write({"A.SCR", "B.SCR"});
  std::filesystem::create_directory(dir.Path() / "0.SCR");
  ViewerSession& s = Make();
  const SessionView started =
      s.Start({}, {{StartupOpen::NamedFolder, {}, Folder(), EntryPick::FirstPicture}, {}, {}});
  EXPECT_EQ(started.open, Folder() + "A.SCR");
  EXPECT_EQ(started.title, QStringLiteral("Кадрис : 2/3  A.SCR"));
  EXPECT_EQ(s.Drop({Folder() + "notes.txt"}), std::nullopt);
  const std::optional<SessionView> dropped = s.Drop({Folder() + "notes.txt", Folder() + "B.SCR"});
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->open, Folder() + "B.SCR");
}

// Screens inside one file, with a stand-in for the container readers: GAME.TAP holds three,
// EMPTY.TAP none, every other file one. Page Down and Page Up go round the screens of the
// file shown; the steps by file pass over a file without a screen and start each file at
// its first.
TEST_F(SessionTest, ScreensOfOneFileAreSteppedApartFromTheFiles) {
  Write({"A.SCR", "EMPTY.TAP", "GAME.TAP", "Z.SCR"});
  const auto screens = [](const std::string& path) {
    const std::string name = NamePartOf(path);
    return name == "GAME.TAP" ? 3 : name == "EMPTY.TAP" ? 0 : 1;
  };
  const auto list = [](const std::string&) {
    return std::vector<FileEntry>{{"A.SCR"}, {"EMPTY.TAP"}, {"GAME.TAP"}, {"Z.SCR"}};
  };
  session.emplace(dir.Path() / "Кадрис.кфг", list, 1, screens);
  ViewerSession& s = *session;
  s.OpenChosen(Folder() + "A.SCR");
  EXPECT_EQ(s.StepScreen(+1).open, std::nullopt) << "one screen: nothing to step to";

  SessionView view = s.Step(+1);
  EXPECT_EQ(view.open, Folder() + "GAME.TAP") << "a file without a screen is passed over";
  EXPECT_EQ(view.openScreen, 0);
  EXPECT_EQ(view.title, QStringLiteral("Кадрис : 3/4  GAME.TAP (1/3)"));
  const struct {
    int direction;
    int screen;
  } presses[] = {{+1, 1}, {+1, 2}, {+1, 0}, {-1, 2}, {-1, 1}};
  for (const auto& press : presses) {
    view = s.StepScreen(press.direction);
    EXPECT_EQ(view.open, Folder() + "GAME.TAP");
    EXPECT_EQ(view.openScreen, press.screen);
    EXPECT_EQ(view.title, QStringLiteral("Кадрис : 3/4  GAME.TAP (%1/3)").arg(press.screen + 1));
  }
  view = s.Step(+1);
  EXPECT_EQ(view.title, QStringLiteral("Кадрис : 4/4  Z.SCR"));
  view = s.Step(-1);
  EXPECT_EQ(view.title, QStringLiteral("Кадрис : 3/4  GAME.TAP (1/3)"))
      << "a file starts at its first screen";
  EXPECT_EQ(view.openScreen, 0);
  EXPECT_EQ(s.Step(-1).title, QStringLiteral("Кадрис : 1/4  A.SCR"));
  EXPECT_EQ(s.GoTo(ListEnd::Last).title, QStringLiteral("Кадрис : 4/4  Z.SCR"));
  EXPECT_EQ(s.OpenChosen(Folder() + "GAME.TAP").title, QStringLiteral("Кадрис : 3/4  GAME.TAP (1/3)"));
}

}  // namespace
}  // namespace kadris
