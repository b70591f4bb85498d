/*
 * Tests the settings dialog in two parts: first the pure text rules its number fields follow, then
 * the dialog itself built over a real ViewerSession. The fixture opens the dialog the way the
 * viewer does. The session starts from `settings`, and the dialog is filled from what the session
 * shows. Each "Применить" goes through HandOver, which gives the choices to the session, starts or
 * stops the two timers from its answer and copies the session's settings back. Controls are
 * reached by creation index through the Control enum, so every test depends on the dialog creating
 * its direct children in that order. Stored() reads the CP1251 settings file back the way the
 * configuration does.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "configuration.h"
#include "configuration_text.h"
#include "cp1251.h"
#include "dialog_choices.h"
#include "fake_window_placement.h"
#include "ini_profile.h"
#include "number_field.h"
#include "settings_dialog.h"
#include "temp_dir.h"
#include "viewer_session.h"

namespace kadris {
namespace {

// ---- the plain rules ----

TEST(ParseLeadingInteger, ReadsSignAndDigitsUpToTheFirstOtherCharacter) {
  // Parsing stops at the first character that is neither a leading sign nor a digit, so a leading
  // space gives 0 and a lone sign gives 0. Numbers beyond 32 bits saturate at INT32_MAX or
  // INT32_MIN instead of wrapping.
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"12x", 12},
      {"007", 7},
      {"+7", 7},
      {"-5", -5},
      {" 5", 0},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const auto& [text, expected] : cases) {
    // The text is streamed into the failure message, so a failing case is named even when it is
    // the empty string.
    EXPECT_EQ(ParseLeadingInteger(text), expected) << '"' << text << '"';
  }
}

TEST(CorrectedRefreshText, HoldsTheFieldWithinOneToThirty) {
  // nullopt means the text is already a valid interval and is left as it is; otherwise the
  // expected value is the replacement text. "07" passes despite its zero, empty text counts as
  // below range and becomes "1", and the overflowing number saturates first and is then clamped to
  // "30".
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"1", std::nullopt}, {"30", std::nullopt},  {"07", std::nullopt},
      {"31", "30"},        {"45", "30"},          {"0", "1"},
      {"", "1"},           {"99999999999", "30"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(CorrectedRefreshText(text), expected) << '"' << text << '"';
  }
}

TEST(SteppedSpinText, StartsFromTheFieldAndStaysInRange) {
  struct Case {
    std::string text;
    int delta;
    std::string expected;
  };
  // With the range 1 to 4, the value is clamped both before and after the step. "9" with -1 is
  // first held to 4 and then stepped to 3, "17" with +1 goes to 4, then 5, then back to 4, and ""
  // parses as 0, is raised to 1 and steps to 2.
  const std::vector<Case> cases = {
      {"2", +1, "3"}, {"4", +1, "4"}, {"1", -1, "1"},  {"9", -1, "3"},
      {"", +1, "2"},  {"0", -1, "1"}, {"17", +1, "4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SteppedSpinText(c.text, c.delta, 1, 4), c.expected) << '"' << c.text << '"';
  }
}

// ---- the dialog ----

// The controls in the order the dialog creates them.
enum Control {
  SaveGeometry,
  Reset,
  Apply,
  FrozenGeometry,
  RecentFile,
  SlideShow,
  SlideField,
  RandomSlides,
  AutoRefresh,
  RefreshField,
  RecentDirectory,
  RandomFromDirectory,
  Freeze,
  // The number of controls. It must equal the count of the dialog's direct children, and it bounds
  // the loop that checks every box after a reset.
  ControlCount
};

// The fixture holds a temporary settings file, the settings to start from, a fake main-window
// frame and the two timers the viewer would drive. Tests set `settings` and `placement` before
// calling Open(), which reads them.
class SettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both intervals are set while the timers stay stopped, so a test can tell whether Apply
    // started a timer and with which interval.
    slideTimer.setInterval(1000);
    refreshTimer.setInterval(1000);
    PlaceMainWindow();
  }

  void PlaceMainWindow() {
    // The frame 100,80 at 640×480 is what Apply hands to the session. The freeze test calls
    // PlaceMainWindow again for each case to undo the previous case's shifts.
    placement.left = 100;
    placement.top = 80;
    placement.width = 640;
    placement.height = 480;
  }

  // Opens the dialog as the viewer does: filled from its session, each "Применить" handed
  // to the session and what it answers shown on the two timers. `settings` follows the
  // session's.
  SettingsDialog& Open() {
    // Re-emplacing replaces any earlier session, so a test can change `settings` and open the
    // dialog again. The file lister given to the session finds no files.
    session.emplace(
        file, [](const std::string&) { return std::vector<FileEntry>{}; }, 1);
    session->Start(settings, {});
    // What the dialog shows can differ from what the session keeps. On opening, a clamped slide
    // interval already shows in CurrentSettings, while a clamped refresh interval shows only in
    // its field until Apply.
    const Settings shown = session->SettingsForDialog();
    settings = session->CurrentSettings();
    // The callback runs on each Apply click and routes the choices through HandOver. The dialog's
    // parent is the plain `mainWindow` widget, not a real viewer.
    dialog = std::make_unique<SettingsDialog>(&mainWindow, shown,
                                              [this](const DialogChoices& choices) { HandOver(choices); });
    return *dialog;
  }

  void HandOver(const DialogChoices& choices) {
    // The session receives the choices together with the fake frame, which a freeze stores as the
    // window's geometry.
    const ViewerSession::Applied applied = session->ApplySettings(choices, placement.Frame());
    for (auto [timer, state] : {std::pair{&slideTimer, applied.view.slideTimer},
                                std::pair{&refreshTimer, applied.view.refreshTimer}}) {
      // An empty state leaves that timer as it was. A state either restarts the timer with its
      // interval in milliseconds or stops it.
      if (!state) continue;
      if (state->Running)
        timer->start(state->IntervalMs);
      else
        timer->stop();
    }
    // A failed save is reported, and the unwritable-file test expects one stderr line containing
    // "cannot write". It undoes neither the applied settings nor the timers.
    if (!applied.saved.Ok()) ReportSettingsNotWritten(file, applied.saved.Reason());
    // The settings are copied back after each Apply, so tests can compare `settings` with what the
    // session now holds.
    settings = session->CurrentSettings();
  }

  std::vector<QWidget*> Controls() const {
    // Only direct children are taken, in creation order, so index c of the Control enum picks that
    // control. Widgets nested inside a control, such as a field's arrows, are not counted.
    const auto children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
  }
  // The cast gives null if the control at that index is of another kind, and the test then fails
  // on the dereference.
  QCheckBox* Box(Control c) const { return qobject_cast<QCheckBox*>(Controls().at(c)); }
  QLineEdit* Field(Control c) const { return qobject_cast<QLineEdit*>(Controls().at(c)); }
  // This is a left click at the widget's centre. A disabled box ignores it, as it would ignore a
  // user's click.
  void Click(Control c) const { QTest::mouseClick(Controls().at(c), Qt::LeftButton); }

  // The file's keys and values, read as the configuration reads them.
  std::map<std::string, std::string> Stored() const {
    std::map<std::string, std::string> keys;
    // A missing file gives an empty map. Tests use the missing file itself to show that nothing
    // was written.
    if (!std::filesystem::exists(file)) return keys;
    const IniProfile profile(testing::ReadText(file));
    // Section and key names are stored in CP1251, so each is converted before the lookup and the
    // value is converted back. A value that fails conversion reads as an empty string.
    const std::string section = Utf8ToCp1251("Настройки").value();
    // Only these sixteen keys are read. A key absent from the file is left out of the map instead
    // of being stored empty, so `at` on it throws and the test fails.
    for (const char* key : {"Сохранять координаты главного окна", "Использовать сохранённые координаты",
                            "Файлы из недавней директории", "Случайное открытие из недавней директории",
                            "Недавняя директория", "Запуск недавнего файла", "Недавний файл", "Показ слайдов",
                            "Интервал слайдов", "Случайные слайды", "Автообновление пути файлов",
                            "Интервал автообновления пути файлов", "Высота", "x", "y", "Ширина"}) {
      if (const auto value = profile.Value(section, Utf8ToCp1251(key).value()))
        keys[key] = Cp1251ToUtf8(*value).value_or("");
    }
    return keys;
  }

  testing::TempDir dir;
  // Each fixture gets its own temporary directory, so the file starts absent in every test. The
  // unwritable-file test replaces this path before it opens the dialog.
  std::string file = dir / "Кадрис.кфг";
  Settings settings;
  testing::FakeWindowPlacement placement;
  QTimer slideTimer;
  QTimer refreshTimer;
  QWidget mainWindow;
  // This is optional so that each Open can construct a fresh session in place.
  std::optional<ViewerSession> session;
  // Tests reset this pointer to destroy the dialog before checking what closing left behind.
  std::unique_ptr<SettingsDialog> dialog;
};

// Describes one control's expected kind, caption and top-left corner. A zero width or height means
// it is checked against the size hint instead.
struct ControlCase {
  Control control;
  const char* kind;  // "box", "button" or "field"
  const char* caption;
  int left, top;
  int width, height;  // 0: fitted to the caption
};

TEST_F(SettingsDialogTest, CreatesItsControlsInOrderWithCaptionsAndPlaces) {
  // Cases are listed in screen order, while `control` gives the creation index, and the two
  // differ. Freeze is created last but sits at y 80, between FrozenGeometry and RecentFile.
  // Captions are compared exactly, doubled spaces included.
  const ControlCase cases[] = {
      {SaveGeometry, "box", "Сохранять координаты и размер окна просмотрщика на закрытии программы", 16, 16,
       0, 0},
      {Reset, "button", "Сброс", 24, 240, 0, 22},
      {Apply, "button", "Применить", 352, 240, 0, 22},
      {FrozenGeometry, "box", "Применять замороженные координаты для следующей загрузки", 16, 48, 0, 0},
      {RecentFile, "box", "После старта открывать недавний  файл", 16, 112, 0, 0},
      {SlideShow, "box", "Показ слайдов  -  Интервал в секундах (максимум 4)", 16, 176, 0, 0},
      {SlideField, "field", "", 480, 178, 36, 22},
      {RandomSlides, "box", "Случайный выбор слайдов", 544, 176, 0, 0},
      {AutoRefresh, "box", "Автообновление пути файлов  -  Интервал в секундах (максимум 30)", 16, 208, 0, 0},
      {RefreshField, "field", "", 616, 208, 49, 22},
      {RecentDirectory, "box", "После старта открывать файлы из недавней директории - ", 16, 144, 0, 0},
      {RandomFromDirectory, "box", "В случайном порядке", 544, 144, 0, 0},
      {Freeze, "box", "Заморозить текущий  размер и координаты просмотрщика для следующей загрузки", 16, 80,
       0, 0},
  };
  Open();
  const auto controls = Controls();
  // Exactly thirteen direct children are expected, since one extra widget would shift every index
  // after it.
  ASSERT_EQ(controls.size(), std::size(cases));
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.caption);
    QWidget* w = controls.at(c.control);
    EXPECT_EQ(w->pos(), QPoint(c.left, c.top));
    const std::string kind = c.kind;
    if (kind == "field") {
      ASSERT_NE(qobject_cast<QLineEdit*>(w), nullptr);
      // The stated size, or wider when the font needs room for two digits beside the arrows.
      EXPECT_GE(w->width(), c.width);
      EXPECT_EQ(w->height(), c.height);
      // Only the two fields take keyboard focus; buttons and boxes never do.
      EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);
      continue;
    }
    auto* button = qobject_cast<QAbstractButton*>(w);
    ASSERT_NE(button, nullptr);
    // Entries marked as boxes must be QCheckBox, and entries marked as buttons must not be.
    EXPECT_EQ(kind == "box", qobject_cast<QCheckBox*>(w) != nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
    // Fitted: the whole caption shows.
    EXPECT_EQ(w->width(), w->sizeHint().width());
    // A button may be taller than the stated 22 pixels or than its size hint, but never shorter.
    EXPECT_GE(w->height(), c.height != 0 ? c.height : w->sizeHint().height());
  }
}

TEST_F(SettingsDialogTest, NoControlIsCutOffOrCovered) {
  Open();
  const auto controls = Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QRect r = controls[i]->geometry();
    // Every control lies wholly inside the dialog and no two overlap. The indices in the messages
    // name the failing controls by creation order.
    EXPECT_TRUE(dialog->rect().contains(r)) << i;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(r.intersects(controls[j]->geometry())) << i << " and " << j;
    }
  }
}

TEST_F(SettingsDialogTest, IsAFixedWindowCaptionedAndColoredWithoutMinimiseOrMaximise) {
  Open();
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Настройки"));
  // The height is a fixed 274 pixels, and equal minimum and maximum sizes make the whole window
  // unresizable.
  EXPECT_EQ(dialog->height(), 274);
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_EQ(dialog->size(), dialog->maximumSize());
  // The width follows the font instead of a fixed pixel count. It must leave at least 180 pixels
  // beyond the save-geometry box's fitted width.
  EXPECT_GE(dialog->width(), Controls().at(SaveGeometry)->width() + 180);
  const Qt::WindowFlags flags = dialog->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(dialog->autoFillBackground());
  EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 251, 240));
  // The fields keep the application's base colour instead of taking the dialog's cream background.
  for (Control field : {SlideField, RefreshField}) {
    EXPECT_EQ(Controls().at(field)->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
  }
}

TEST_F(SettingsDialogTest, AttachesSpinArrowsInsideEachFieldsRightEdge) {
  Open();
  dialog->show();
  // The dialog is shown and exposed first, so the fields have their final size when the arrows are
  // measured.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  // The slide arrows are 13 pixels wide and the refresh arrows 32. Each set sits flush with its
  // field's right edge at full height, and the same width is reserved as the right text margin so
  // that digits never run under the arrows.
  for (auto [field, arrowsWidth] : {std::pair{SlideField, 13}, std::pair{RefreshField, 32}}) {
    auto* number = dynamic_cast<NumberField*>(Controls().at(field));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Arrows()->geometry(),
              QRect(number->width() - arrowsWidth, 0, arrowsWidth, number->height()));
    EXPECT_EQ(number->textMargins().right(), arrowsWidth);
  }
}

TEST_F(SettingsDialogTest, OpeningClampsTheShownIntervals) {
  struct Case {
    std::uint8_t slide;
    std::int32_t refresh;
    const char* slideShown;
    const char* refreshShown;
    std::uint8_t slideKept;
  };
  // Slide 9 shows and keeps 4, and zero intervals both show 1. A refresh of -5 shows 1, but the
  // stored -5 stays until Apply.
  const Case cases[] = {
      {9, 45, "4", "30", 4},
      {0, 0, "1", "1", 1},
      {3, -5, "3", "1", 3},
      {2, 12, "2", "12", 2},
  };
  for (const Case& c : cases) {
    settings.SlideInterval = c.slide;
    settings.RefreshInterval = c.refresh;
    Open();
    EXPECT_EQ(Field(SlideField)->text(), c.slideShown);
    EXPECT_EQ(Field(RefreshField)->text(), c.refreshShown);
    // The slide clamp reaches the settings at once; the refresh interval waits for "Применить".
    dialog.reset();
    EXPECT_EQ(settings.SlideInterval, c.slideKept);
    EXPECT_EQ(settings.RefreshInterval, c.refresh);
    // Opening and closing without Apply writes no file, even when the slide clamp changed the
    // settings.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST_F(SettingsDialogTest, FillsTicksAndGreysWhatTheyExclude) {
  settings.SaveGeometryOnClose = 1;
  settings.UseFrozenGeometry = 1;
  settings.OpenRecentFile = 1;
  settings.OpenFromRecentDirectory = 1;
  settings.RandomSlides = 1;
  Open();
  // Only the five flags set above show ticks. RandomFromDirectory stays unticked because its flag
  // was not set.
  for (Control c : {SaveGeometry, FrozenGeometry, RecentFile, RecentDirectory, RandomSlides}) {
    EXPECT_TRUE(Box(c)->isChecked()) << c;
  }
  for (Control c : {RandomFromDirectory, SlideShow, AutoRefresh, Freeze}) {
    EXPECT_FALSE(Box(c)->isChecked()) << c;
  }
  // Greyed boxes keep their ticks.
  EXPECT_FALSE(Box(SaveGeometry)->isEnabled());
  EXPECT_FALSE(Box(RecentFile)->isEnabled());
  EXPECT_FALSE(Box(RandomSlides)->isEnabled());
  // RandomFromDirectory is enabled because RecentDirectory is ticked.
  EXPECT_TRUE(Box(RandomFromDirectory)->isEnabled());

  // Each click flips one tick that greys another control. Unfreezing frees SaveGeometry, unticking
  // RecentDirectory frees RecentFile and greys RandomFromDirectory, and ticking SlideShow frees
  // RandomSlides.
  Click(FrozenGeometry);
  Click(RecentDirectory);
  Click(SlideShow);
  EXPECT_TRUE(Box(SaveGeometry)->isEnabled());
  EXPECT_TRUE(Box(RecentFile)->isEnabled());
  EXPECT_FALSE(Box(RandomFromDirectory)->isEnabled());
  EXPECT_TRUE(Box(RandomSlides)->isEnabled());
}

TEST_F(SettingsDialogTest, ApplyNeverStoresBothStartUpChoices) {
  settings.OpenRecentFile = 1;
  Open();
  // Ticking RecentDirectory greys RecentFile but keeps its tick on screen. Apply then stores 0 for
  // the greyed choice, so the file never holds 1 for both start-up choices.
  Click(RecentDirectory);
  EXPECT_FALSE(Box(RecentFile)->isEnabled());
  Click(Apply);
  EXPECT_EQ(settings.OpenRecentFile, 0);
  EXPECT_EQ(settings.OpenFromRecentDirectory, 1);
  const auto stored = Stored();
  EXPECT_EQ(stored.at("Запуск недавнего файла"), "0");
  EXPECT_EQ(stored.at("Файлы из недавней директории"), "1");
  // The box still shows its tick; the dialog stays open.
  EXPECT_TRUE(Box(RecentFile)->isChecked());
}

TEST_F(SettingsDialogTest, UntickedSlideShowKeepsTheRandomTickItStores) {
  settings.SlideShow = 1;
  settings.RandomSlides = 1;
  Open();
  // Here a greyed box keeps what it stores: with SlideShow off, RandomSlides is greyed yet still
  // stored as 1.
  Click(SlideShow);
  EXPECT_FALSE(Box(RandomSlides)->isEnabled());
  Click(Apply);
  EXPECT_EQ(settings.SlideShow, 0);
  EXPECT_EQ(settings.RandomSlides, 1);
}

// Every one of the eight flags is on, the intervals are 3 and 7 seconds, and both timers run at
// those intervals, as a viewer would while showing slides and refreshing.
class AllOnSettingsDialogTest : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    for (std::uint8_t* flag :
         {&settings.SaveGeometryOnClose, &settings.UseFrozenGeometry, &settings.OpenRecentFile,
          &settings.OpenFromRecentDirectory, &settings.RandomFromRecentDirectory, &settings.SlideShow,
          &settings.RandomSlides, &settings.AutoRefresh}) {
      *flag = 1;
    }
    settings.SlideInterval = 3;
    settings.RefreshInterval = 7;
    slideTimer.start(3000);
    refreshTimer.start(7000);
  }
};

TEST_F(AllOnSettingsDialogTest, ResetThenCloseChangesNothing) {
  const Settings before = settings;
  Open();
  Click(Reset);
  // The loop walks every control by index and skips those that are not check boxes.
  for (int c = 0; c < ControlCount; ++c) {
    if (auto* box = qobject_cast<QCheckBox*>(Controls().at(c))) {
      EXPECT_FALSE(box->isChecked()) << c;
    }
  }
  // The enabling follows the cleared ticks: nothing greyed is left that the user could not
  // tick any more, and the two random choices are greyed with what they belong to.
  for (Control c : {SaveGeometry, RecentFile}) {
    EXPECT_TRUE(Box(c)->isEnabled()) << c;
  }
  for (Control c : {RandomFromDirectory, RandomSlides}) {
    EXPECT_FALSE(Box(c)->isEnabled()) << c;
  }
  // Closing without Apply leaves the settings, the file and the timers as they were, because Reset
  // changed only what the dialog shows.
  dialog->close();
  dialog.reset();
  EXPECT_EQ(settings, before);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(slideTimer.isActive());
  EXPECT_TRUE(refreshTimer.isActive());
}

TEST_F(AllOnSettingsDialogTest, ResetThenApplyStoresEightZerosStopsTimersKeepsIntervals) {
  Open();
  // Reset clears the eight ticks but not the interval fields. Apply therefore stores 3 and 7
  // unchanged and, with both flags off, stops both timers.
  Click(Reset);
  Click(Apply);
  for (std::uint8_t flag : {settings.SaveGeometryOnClose, settings.UseFrozenGeometry, settings.OpenRecentFile,
                            settings.OpenFromRecentDirectory, settings.RandomFromRecentDirectory,
                            settings.SlideShow, settings.RandomSlides, settings.AutoRefresh}) {
    EXPECT_EQ(flag, 0);
  }
  EXPECT_EQ(settings.SlideInterval, 3);
  EXPECT_EQ(settings.RefreshInterval, 7);
  EXPECT_FALSE(slideTimer.isActive());
  EXPECT_FALSE(refreshTimer.isActive());
  const auto stored = Stored();
  for (const char* key :
       {"Сохранять координаты главного окна", "Использовать сохранённые координаты",
        "Файлы из недавней директории", "Случайное открытие из недавней директории", "Запуск недавнего файла",
        "Показ слайдов", "Случайные слайды", "Автообновление пути файлов"}) {
    EXPECT_EQ(stored.at(key), "0") << key;
  }
  EXPECT_EQ(stored.at("Интервал слайдов"), "3");
  EXPECT_EQ(stored.at("Интервал автообновления пути файлов"), "7");
}

TEST_F(SettingsDialogTest, ApplySwitchesTimersWithTheFieldsIntervals) {
  struct Case {
    bool slideShow, autoRefresh;
  };
  // Each case starts with the slide timer stopped and the refresh timer running. A true flag must
  // therefore start its timer, and a false one must stop it.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    settings.SlideShow = c.slideShow;
    settings.AutoRefresh = c.autoRefresh;
    settings.SlideInterval = 2;
    settings.RefreshInterval = 15;
    slideTimer.stop();
    refreshTimer.start(1000);
    Open();
    Click(Apply);
    EXPECT_EQ(slideTimer.isActive(), c.slideShow);
    EXPECT_EQ(refreshTimer.isActive(), c.autoRefresh);
    if (c.slideShow) {
      // Intervals are seconds in the settings and milliseconds on the timers, so 2 becomes 2000
      // and 15 becomes 15000.
      EXPECT_EQ(slideTimer.interval(), 2000);
    }
    if (c.autoRefresh) {
      EXPECT_EQ(refreshTimer.interval(), 15000);
    }
  }
}

TEST_F(SettingsDialogTest, ApplyStoresThirtyForARefreshOfFortyFive) {
  settings.RefreshInterval = 45;
  Open();
  // The field shows 30 from opening, and Apply stores what the field shows instead of the
  // session's 45.
  Click(Apply);
  EXPECT_EQ(settings.RefreshInterval, 30);
  EXPECT_EQ(Stored().at("Интервал автообновления пути файлов"), "30");
}

TEST_F(SettingsDialogTest, PastedRefreshTextIsCorrectedBeforeItIsStored) {
  // Text set without a key press has not been validated; a zero interval would refresh
  // without pause.
  settings.AutoRefresh = 1;
  // setText skips the key-press correction, so Apply must clamp on its own. "0" becomes 1, and the
  // overflowing text saturates and then drops to 30. The field is rewritten with the stored value
  // and the timer gets that value in milliseconds.
  for (auto [pasted, stored] : {std::pair{"0", 1}, std::pair{"99999999999", 30}}) {
    Open();
    Field(RefreshField)->setText(pasted);
    Click(Apply);
    EXPECT_EQ(settings.RefreshInterval, stored);
    EXPECT_EQ(refreshTimer.interval(), stored * 1000);
    EXPECT_EQ(Field(RefreshField)->text(), QString::number(stored));
  }
}

TEST_F(SettingsDialogTest, TypingInTheRefreshFieldIsCorrectedOnTheFly) {
  struct Case {
    const char* start;
    std::vector<Qt::Key> keys;
    const char* expected;
  };
  // Each case types at the end of the field. "4" followed by 5 gives 45, which is clamped to 30.
  // Backspace on "7" leaves the field empty, which shows as 1. Letters and signs are rejected. Up
  // and Down step within 1 to 30, so two Ups from 29 stop at 30.
  const std::vector<Case> cases = {
      {"4", {Qt::Key_5}, "30"},
      {"2", {Qt::Key_9}, "29"},
      {"7", {Qt::Key_Backspace}, "1"},
      {"12", {Qt::Key_A, Qt::Key_Minus, Qt::Key_Plus}, "12"},
      {"29", {Qt::Key_Up, Qt::Key_Up}, "30"},
      {"2", {Qt::Key_Down, Qt::Key_Down}, "1"},
  };
  Open();
  QLineEdit* field = Field(RefreshField);
  for (const Case& c : cases) {
    field->setText(c.start);
    // This moves the cursor to the end without selecting, so the typed keys append to the text
    // instead of replacing a selection.
    field->end(false);
    for (Qt::Key key : c.keys) QTest::keyClick(field, key);
    EXPECT_EQ(field->text(), c.expected) << c.start;
  }
}

TEST_F(SettingsDialogTest, AHeldKeyIsCorrectedByTheValidationTimer) {
  Open();
  QLineEdit* field = Field(RefreshField);
  field->setText("4");
  field->end(false);
  // A press without a release leaves "45" in the field for a moment. The clamp comes later from
  // the validation timer, within one second.
  QTest::keyPress(field, Qt::Key_5);
  EXPECT_EQ(field->text(), "45");
  EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == "30"; }, 1000));
}

TEST_F(SettingsDialogTest, SlidesFieldChangesOnlyThroughItsSpinControl) {
  settings.SlideInterval = 2;
  Open();
  QLineEdit* field = Field(SlideField);
  // The field is read-only, so typed digits are ignored while Up still steps from 2 to 3.
  EXPECT_TRUE(field->isReadOnly());
  QTest::keyClicks(field, "9");
  EXPECT_EQ(field->text(), "2");
  QTest::keyClick(field, Qt::Key_Up);
  EXPECT_EQ(field->text(), "3");
  auto* number = dynamic_cast<NumberField*>(field);
  const auto arrows = number->Arrows()->findChildren<QAbstractButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // The first of the two arrow buttons steps up and the second steps down. Three up clicks from 3
  // would reach 6 but stop at the maximum of 4.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(arrows[0], Qt::LeftButton);
  EXPECT_EQ(field->text(), "4");
  QTest::mouseClick(arrows[1], Qt::LeftButton);
  EXPECT_EQ(field->text(), "3");
}

TEST_F(SettingsDialogTest, RefreshFieldKeepsItsSelectionWhenTheFocusLeaves) {
  settings.RefreshInterval = 25;
  Open();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  QLineEdit* refresh = Field(RefreshField);
  refresh->setFocus();
  refresh->selectAll();
  // After a Tab moves the focus to the slide field, the refresh field still reports its whole text
  // as selected.
  Field(SlideField)->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(refresh->hasFocus());
  EXPECT_EQ(refresh->selectedText(), "25");
}

// Freezing stores the window as it is now; a window the file already holds leaves the
// file untouched.
TEST_F(SettingsDialogTest, FreezeStoresTheWindowAndWritesOnlyWhatChanged) {
  struct Case {
    const char* name;
    int dx, dy, dw, dh;
    std::map<std::string, std::string> stored;
  };
  // This is the file's content before each case, matching the unmoved frame: a height of 480 less
  // 29 gives 451.
  const std::map<std::string, std::string> unmoved = {
      {"x", "100"}, {"y", "80"}, {"Высота", "451"}, {"Ширина", "640"}};
  const std::vector<Case> cases = {
      {"unmoved", 0, 0, 0, 0, unmoved},
      {"moved left", -20, 0, 0, 0, {{"x", "80"}, {"y", "80"}, {"Высота", "451"}, {"Ширина", "640"}}},
      {"taller and wider", 0, 0, 10, 20, {{"x", "100"}, {"y", "80"}, {"Высота", "471"}, {"Ширина", "650"}}},
  };
  settings.RefreshInterval = 5;  // as the field shows it: "Применить" has no other key to write
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceMainWindow();
    // The file is rewritten in CP1251 for each case and holds only the four geometry keys.
    std::string text = "[Настройки]\n";
    for (const auto& [key, value] : unmoved) text += key + "=" + value + "\n";
    dir.WriteText("Кадрис.кфг", Utf8ToCp1251(text).value());
    // The inode taken before Open shows whether Apply rewrote the file. It should be unchanged
    // only when the stored geometry equals the unmoved one.
    const ino_t before = testing::Inode(file);
    // With dx -20 the stored x becomes 80. With dw 10 and dh 20 the width becomes 650, and the
    // height becomes 500 less 29, which is 471.
    placement.left += c.dx;
    placement.top += c.dy;
    placement.width += c.dw;
    placement.height += c.dh;
    Open();
    Click(Freeze);
    Click(Apply);
    std::map<std::string, std::string> geometry;
    for (const auto& [key, value] : Stored()) {
      // Apply also writes the other settings keys, so only the four geometry keys are compared.
      if (key == "x" || key == "y" || key == "Высота" || key == "Ширина") geometry[key] = value;
    }
    EXPECT_EQ(geometry, c.stored);
    EXPECT_EQ(testing::Inode(file) == before, c.stored == unmoved);
  }
}

TEST_F(SettingsDialogTest, AnUnwritableFileIsReportedOnceAndTheChoicesStillHold) {
  // A regular file where a directory should be: no one, not even root, can write there.
  file = dir.WriteText("plain", "") + "/Кадрис.кфг";
  settings.SlideInterval = 2;
  Open();
  Click(SlideShow);
  Click(Freeze);
  ::testing::internal::CaptureStderr();
  Click(Apply);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("cannot write"), std::string::npos) << errors;
  // The failed save does not undo the choice: SlideShow stays on and its timer runs.
  EXPECT_EQ(settings.SlideShow, 1);
  EXPECT_TRUE(slideTimer.isActive());
}

TEST_F(SettingsDialogTest, WithoutFreezeApplyWritesNoGeometry) {
  // The frame is moved, yet without Freeze no x is written. Twelve keys are written, which is the
  // sixteen that Stored reads less the four geometry keys.
  placement.left = 5;
  Open();
  Click(Apply);
  const auto stored = Stored();
  EXPECT_EQ(stored.count("x"), 0u);
  EXPECT_EQ(stored.size(), 12u);
}

// Enter presses no button; Escape closes the dialog as its close button does, applying
// nothing and giving the main window back.
TEST_F(AllOnSettingsDialogTest, EnterPressesNoButtonAndEscapeClosesWithoutApplying) {
  // The main window starts disabled, and closing the dialog with Escape must enable it again.
  mainWindow.setEnabled(false);
  Open();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  Click(SlideShow);
  // Neither key presses any button, so the dialog stays open and the unticked SlideShow is neither
  // reset nor applied.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(Field(RefreshField), key);
    EXPECT_TRUE(dialog->isVisible()) << key;
    EXPECT_FALSE(Box(SlideShow)->isChecked()) << key;
  }
  QTest::keyClick(Field(RefreshField), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  // Escape applied nothing: the session still has SlideShow on and no file exists.
  EXPECT_EQ(settings.SlideShow, 1);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SettingsDialogTest, OpensModallyOverADisabledMainWindow) {
  mainWindow.show();
  bool sawModal = false;
  bool mainEnabledWhileOpen = true;
  bool dialogEnabledWhileOpen = false;
  // OpenSettingsDialog does not return until the dialog closes, so the checks run from a
  // zero-delay timer inside its event loop. The timer records what is modal and enabled, then
  // closes the dialog so the call can return.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    sawModal = modal != nullptr && modal->windowTitle() == QString::fromUtf8("Настройки");
    mainEnabledWhileOpen = mainWindow.isEnabled();
    if (modal != nullptr) {
      dialogEnabledWhileOpen = modal->isEnabled();
      modal->close();
    }
  });
  OpenSettingsDialog(&mainWindow, settings, {});
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(mainEnabledWhileOpen);
  EXPECT_TRUE(dialogEnabledWhileOpen);
  // After the call returns, the main window is enabled again, no modal widget remains and no file
  // was written.
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace kadris
