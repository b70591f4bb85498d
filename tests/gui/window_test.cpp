// The window as built: parts, commands, keys, layout, the About box and geometry.

#include <sys/stat.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <csignal>
#include <functional>
#include <limits>
#include <map>

#include "about_box.h"
#include "image_file_mask.h"
#include "layout.h"
#include "picture_box.h"
#include "picture_image.h"
#include "russian_translation.h"
#include "sample.h"
#include "termination_signals.h"
#include "usable_frame.h"
#include "viewer_fixture.h"

namespace kadris::testing {
namespace {

using WindowTest = ViewerTest;

// Runs "Открыть" with the file dialog itself, handing the dialog to `answer` once it is up.
void OpenWithDialog(MainWindow& w, const std::function<void(QFileDialog&)>& answer) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    answer(*dialog);
  });
  w.CommandAction(Command::Open).trigger();
  EXPECT_TRUE(seen);
}

TEST_F(WindowTest, FirstRunShowsTheBuiltWindowWithAnEmptyPicture) {
  MainWindow& w = Build();
  EXPECT_EQ(Title(), "Кадрис");
  EXPECT_EQ(w.Client().size(), QSize(286, 273));
  EXPECT_EQ(w.Picture().geometry(), QRect(15, 48, 256, 211));
  EXPECT_EQ(w.StatusText(), "Экран: Ширина=256, Высота=211");
  EXPECT_EQ(w.Picture().Picture().pixel(0, 0), qRgb(0, 0, 0));
  // The first run writes the configuration file beside the program.
  EXPECT_NE(ConfigurationText().find("Показ слайдов=0"), std::string::npos);
}

TEST_F(WindowTest, LaysThePictureOutAsTheClientAreaChanges) {
  MainWindow& w = Build();
  w.show();
  const QSize frame = w.size() - w.Client().size();
  w.resize(QSize(578, 500) + frame);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.Client().size() == QSize(578, 500); }));
  EXPECT_EQ(w.Picture().geometry(), QRect(32, 62, 514, 410));
  EXPECT_EQ(w.StatusText(), "Экран: Ширина=514, Высота=410");
}

TEST_F(WindowTest, CommandsCarryTheirCaptionsHintsKeysAndEnabling) {
  MainWindow& w = Build();
  const struct {
    Command command;
    const char* caption;
    const char* tooltip;
    const char* key;
    bool enabled;
  } cases[] = {
      {Command::ScaleOne, "Экран х1", nullptr, "1", true},
      {Command::Open, "Открыть", "Открыть файл(ы)", "O", true},
      {Command::ScaleTwo, "Экран х2", nullptr, "2", true},
      {Command::Centre, "Поцентру ", nullptr, "C", true},
      {Command::Reload, "Обновить из сохранённых настроек", nullptr, "R", true},
      {Command::Previous, "Предыдущее", "Предыдущее изображение", "", false},
      {Command::Next, "Следующее", "Следующее изображение", "", false},
      {Command::FullScreen, "Во весь экран", nullptr, "F11", true},
      {Command::ScaleThree, "Экран х3", nullptr, "3", true},
      {Command::ScaleFour, "Экран х4", nullptr, "4", true},
      {Command::Copy, "Копировать картинку", nullptr, "Ctrl+C", true},
      {Command::First, "Первое", "Первое изображение", "Home", false},
      {Command::Last, "Последнее", "Последнее изображение", "End", false},
      {Command::Pause, "Пауза показа слайдов", nullptr, "P", true},
      {Command::Quit, "Выход", nullptr, "Ctrl+Q", true},
      {Command::NextScreen, "Следующий экран файла", nullptr, "PgDown", true},
      {Command::PreviousScreen, "Предыдущий экран файла", nullptr, "PgUp", true},
      {Command::LeaveFullScreen, "Выйти из полноэкранного режима", nullptr, "Esc", false},
  };
  for (const auto& c : cases) {
    const QAction& action = w.CommandAction(c.command);
    EXPECT_EQ(action.text(), QString::fromUtf8(c.caption));
    if (c.tooltip) {
      EXPECT_EQ(action.toolTip(), QString::fromUtf8(c.tooltip));
    }
    // One shortcut each: two of one command would make Qt refuse the press as ambiguous
    // where both are offered for it (a Russian and a Latin layout together).
    const QList<QKeySequence> keys =
        *c.key ? QList<QKeySequence>{QKeySequence::fromString(c.key)} : QList<QKeySequence>{};
    EXPECT_EQ(action.shortcuts(), keys) << c.caption;
    EXPECT_EQ(action.isEnabled(), c.enabled) << c.caption;
  }

  const QList<QAction*> view = w.ViewMenu().actions();
  const QList<QAction*> items = {&w.CommandAction(Command::ScaleOne),
                                 &w.CommandAction(Command::ScaleTwo),
                                 &w.CommandAction(Command::Centre),
                                 &w.CommandAction(Command::Reload),
                                 nullptr,
                                 &w.CommandAction(Command::FullScreen),
                                 &w.CommandAction(Command::ScaleThree),
                                 &w.CommandAction(Command::ScaleFour),
                                 &w.CommandAction(Command::Copy),
                                 &w.CommandAction(Command::First),
                                 &w.CommandAction(Command::Last),
                                 &w.CommandAction(Command::Pause),
                                 &w.CommandAction(Command::Quit),
                                 &w.CommandAction(Command::NextScreen),
                                 &w.CommandAction(Command::PreviousScreen)};
  ASSERT_EQ(view.size(), items.size());
  for (qsizetype i = 0; i < view.size(); ++i) {
    if (items[i] == nullptr)
      EXPECT_TRUE(view[i]->isSeparator()) << i;
    else
      EXPECT_EQ(view[i], items[i]) << i;
  }
  EXPECT_EQ(w.ViewMenu().title(), "Вид");
  EXPECT_EQ(w.SettingsItem().text(), "Настройки");
  EXPECT_EQ(w.AboutItem().text(), "О программе");
  EXPECT_EQ(w.ToolbarContextMenu().actions(), QList<QAction*>{&w.CommandAction(Command::Open)});

  const QList<QAction*> buttons = w.Toolbar().actions();
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_EQ(buttons[0], &w.CommandAction(Command::Open));
  EXPECT_EQ(buttons[1], &w.CommandAction(Command::Previous));
  EXPECT_EQ(buttons[2], &w.CommandAction(Command::Next));
  for (QAction* button : buttons) EXPECT_FALSE(button->icon().isNull());
  EXPECT_EQ(w.Toolbar().toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

// The keys run their commands on the Latin layout and, by the same keys, on the Russian.
TEST_F(WindowTest, ShortcutKeysRunTheirCommandsOnEitherLayout) {
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const struct {
    int key;
    Command command;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  } cases[] = {{Qt::Key_1, Command::ScaleOne},
               {Qt::Key_2, Command::ScaleTwo},
               {Qt::Key_3, Command::ScaleThree},
               {Qt::Key_4, Command::ScaleFour},
               {Qt::Key_C, Command::Centre},
               {0x0421, Command::Centre},  // С
               {Qt::Key_R, Command::Reload},
               {0x041A, Command::Reload},  // К
               {Qt::Key_O, Command::Open},
               {0x0429, Command::Open},  // Щ
               {Qt::Key_P, Command::Pause},
               {0x0417, Command::Pause},  // З
               {Qt::Key_C, Command::Copy, Qt::ControlModifier},
               {0x0421, Command::Copy, Qt::ControlModifier},
               {Qt::Key_F11, Command::FullScreen},
               {Qt::Key_Escape, Command::LeaveFullScreen}};
  for (const auto& c : cases) {
    QSignalSpy triggered(&w.CommandAction(c.command), &QAction::triggered);
    if (!w.isActiveWindow()) {
      w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Keys beyond the letters (F11, Esc) type no text.
    const QString text = c.key <= 0xffff ? QString(QChar(c.key)) : QString();
    QTest::sendKeyEvent(QTest::Click, &w, static_cast<Qt::Key>(c.key), text, c.modifiers);
    EXPECT_EQ(triggered.count(), 1) << std::hex << c.key;
  }
  // A Cyrillic letter no command's key lies under runs nothing.
  for (QAction* action : w.actions()) QObject::connect(action, &QAction::triggered, [] { ADD_FAILURE(); });
  QTest::sendKeyEvent(QTest::Click, &w, static_cast<Qt::Key>(0x0424), QString(QChar(0x0424)), Qt::NoModifier);
  EXPECT_EQ(dialogInitialNames.size(), 2u);
}

// "Экран х1" and "Экран х2" give the single and the double picture from any size, and
// centre the frame on the primary screen.
TEST_F(WindowTest, ScaleCommandsGiveTheSingleAndTheDoublePictureCentred) {
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const FramePlacement& p = w.Placement();
  const struct {
    void (MainWindow::*command)();
    QSize client;
    QSize picture;
  } cases[] = {
      {&MainWindow::SetScaleTwo, {575, 470}, {512, 384}},
      {&MainWindow::SetScaleOne, {286, 250}, {256, 192}},
      {&MainWindow::SetScaleTwo, {575, 470}, {512, 384}},
  };
  for (const auto& c : cases) {
    (w.*c.command)();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Picture().size() == c.picture; }));
    EXPECT_EQ(w.Client().size(), c.client);
    EXPECT_EQ(w.Picture().size(), c.picture);
    EXPECT_EQ(w.StatusText(), PictureSizeText(c.picture.width(), c.picture.height()));
    EXPECT_EQ(p.Left(), (p.ScreenWidth() - p.Width()) / 2);
    EXPECT_EQ(p.Top(), (p.ScreenHeight() - p.Height()) / 2);
  }
}

// At the start-up size and at "Экран х1" every button shows its icon and caption in full,
// none behind the toolbar's overflow arrow, and a click on "Следующее" steps.
TEST_F(WindowTest, ToolbarShowsEveryButtonAtTheSmallSizes) {
  WriteScr("A.SCR");
  WriteScr("B.SCR");
  WriteConfiguration({{"Запуск недавнего файла", "1"}, {"Недавний файл", Dir() + "A.SCR"}});
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const bool scaled : {false, true}) {
    SCOPED_TRACE(scaled ? "Экран х1" : "start-up");
    if (scaled) w.SetScaleOne();
    QToolBar& toolbar = w.Toolbar();
    for (QAction* action : toolbar.actions()) {
      const auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(action));
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 1000)) << action->text().toStdString();
      EXPECT_TRUE(toolbar.rect().contains(button->geometry())) << action->text().toStdString();
      EXPECT_GE(button->width(), button->sizeHint().width()) << action->text().toStdString();
      EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    for (const QWidget* arrow : toolbar.findChildren<QToolButton*>("qt_toolbar_ext_button"))
      EXPECT_FALSE(arrow->isVisible());
  }
  QTest::mouseClick(w.Toolbar().widgetForAction(&w.CommandAction(Command::Next)), Qt::LeftButton);
  EXPECT_EQ(Title(), "Кадрис : 2/2  B.SCR");
}

TEST_F(WindowTest, AboutBoxHasItsCaptionAndSixLines) {
  const std::unique_ptr<QMessageBox> box = MakeAboutBox(nullptr);
  EXPECT_EQ(box->windowTitle(), "О порграмме");
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  const QStringList lines = box->text().split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_TRUE(lines[0].startsWith("Кадрис от "));
  EXPECT_TRUE(
      QRegularExpression("^дата обновления: \\d\\d\\.\\d\\d\\.\\d{4} год \\.$").match(lines[1]).hasMatch())
      << lines[1].toStdString();
  EXPECT_EQ(lines[2], "Благодарности:");
}

TEST_F(WindowTest, AboutItemShowsAModalBoxThatReturnsWhenClosed) {
  MainWindow& w = Build();
  w.show();
  QString shownCaption;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    shownCaption = box->windowTitle();
    box->close();
  });
  w.AboutItem().trigger();
  EXPECT_EQ(shownCaption, "О порграмме");
}

TEST_F(WindowTest, SettingsItemOpensTheSettingsDialogModally) {
  MainWindow& w = Build();
  w.show();
  QString title;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->close();
  });
  w.SettingsItem().trigger();
  EXPECT_EQ(title, QStringLiteral("Настройки"));
}

TEST_F(WindowTest, PictureShowsTheScreenColorsOnTheBorderColor) {
  // Ink 2 (red) on paper 1 (blue), bitmap bytes 0xF0: four red pixels then four blue.
  WriteScr("PIC.SCR", 0x0A);
  WriteConfiguration({{"Запуск недавнего файла", "1"}, {"Недавний файл", Dir() + "PIC.SCR"}});
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QImage client = w.Client().grab().toImage();
  const QRect box = w.Picture().geometry();
  const Rgb red = MixedPaletteEntry(SolidEntry(ColorIndexOf(2, 0)));
  const Rgb blue = MixedPaletteEntry(SolidEntry(ColorIndexOf(1, 0)));
  EXPECT_EQ(client.pixel(box.left(), box.top()), qRgb(red.Red, red.Green, red.Blue));
  EXPECT_EQ(client.pixel(box.left() + 7, box.bottom()), qRgb(blue.Red, blue.Green, blue.Blue));
  EXPECT_EQ(client.pixel(box.left() - 1, box.top() + 5), qRgb(0, 0, 0));
  EXPECT_EQ(client.pixel(box.right() + 1, box.bottom() + 1), qRgb(0, 0, 0));
}

// Every sample picture of every format: the box's corners show the colours the palette
// gives the decoded bitmap's first and last pixels (of the last two, where 512 columns are squeezed into
// fewer), and the client area around the box shows the decoder's border colour.
TEST_F(WindowTest, EverySamplePictureFillsTheBoxOnItsBorder) {
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const Sample& sample : AllSamples()) {
    w.AcceptDroppedFiles({dir.Write(sample.FileName, sample.Bytes)});
    const QImage client = w.Client().grab().toImage();
    const IndexedBitmap& bitmap = ShownBitmap(w.ShownScreen());
    const QRect box = w.Picture().geometry();
    const Rgb border = w.ShownScreen().Border;
    const auto color = [&](int x, int y) {
      const Rgb rgb = bitmap.ColorAt(x, y);
      return qRgb(rgb.Red, rgb.Green, rgb.Blue);
    };
    EXPECT_EQ(client.pixel(box.topLeft()), color(0, 0)) << sample.FileName;
    const QRgb lastShown = client.pixel(box.bottomRight());
    EXPECT_TRUE(lastShown == color(bitmap.Width() - 1, 191) ||
                (bitmap.Width() > box.width() && lastShown == color(bitmap.Width() - 2, 191)))
        << sample.FileName;
    EXPECT_EQ(client.pixel(box.left() - 1, box.center().y()), qRgb(border.Red, border.Green, border.Blue))
        << sample.FileName;
  }
}

// Closed at outer x, y, w, h with saving on, the window comes back at x, y, w, h, at start
// and after "Обновить из сохранённых настроек" alike.
TEST_F(WindowTest, GeometryComesBackAsItWasClosed) {
  WriteConfiguration({{"Сохранять координаты главного окна", "1"}});
  {
    MainWindow& w = Build();
    w.move(40, 30);
    w.resize(400, 500);
    ASSERT_EQ(w.Placement().Height(), 500);
    w.close();
  }
  EXPECT_NE(ConfigurationText().find("Высота=471"), std::string::npos);
  MainWindow& w = Build();
  const FramePlacement& p = w.Placement();
  EXPECT_EQ(QRect(p.Left(), p.Top(), p.Width(), p.Height()), QRect(40, 30, 400, 500));
  w.ReloadSettings();
  EXPECT_EQ(QRect(p.Left(), p.Top(), p.Width(), p.Height()), QRect(40, 30, 400, 500));
}

// The 29 pixels belong only to a height just taken from the file: reloads keep the window
// where start-up put it, whether the stored geometry was applied or not.
TEST_F(WindowTest, ReloadsKeepTheWindowWhereStartUpPutIt) {
  const struct {
    const char* name;
    std::map<std::string, std::string> keys;
  } cases[] = {
      {"nothing stored", {}},
      {"stored",
       {{"Сохранять координаты главного окна", "1"},
        {"Высота", "471"},
        {"x", "40"},
        {"y", "30"},
        {"Ширина", "400"}}},
      {"too low to apply", {{"Использовать сохранённые координаты", "1"}, {"Высота", "19"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConfiguration(c.keys);
    MainWindow& w = Build();
    const FramePlacement& p = w.Placement();
    const QRect started(p.Left(), p.Top(), p.Width(), p.Height());
    for (int reload = 0; reload < 3; ++reload) {
      w.ReloadSettings();
      EXPECT_EQ(QRect(p.Left(), p.Top(), p.Width(), p.Height()), started);
    }
  }
}

// Absurd stored geometry gives a window of a usable size wholly on the screen; the file
// keeps the stored numbers.
TEST_F(WindowTest, AbsurdStoredGeometryGivesAUsableWindowAndStaysStored) {
  const struct {
    const char* x;
    const char* y;
    const char* width;
    const char* height;
  } cases[] = {
      {"100", "120", "40000", "40000"}, {"100", "120", "0", "471"},
      {"100", "120", "-300", "471"},    {"5000", "5000", "400", "471"},
      {"-5000", "-5000", "400", "471"}, {"-2147483648", "2147483647", "2147483647", "2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "," + c.y + " " + c.width + "x" + c.height);
    WriteConfiguration({{"Использовать сохранённые координаты", "1"},
                        {"x", c.x},
                        {"y", c.y},
                        {"Ширина", c.width},
                        {"Высота", c.height}});
    const std::string stored = ConfigurationText();
    MainWindow& w = Build();
    for (int reload = 0; reload < 2; ++reload) {
      const FramePlacement& p = w.Placement();
      const QRect outer(p.Left(), p.Top(), p.Width(), p.Height());
      EXPECT_TRUE(w.screen()->availableGeometry().contains(outer))
          << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
      EXPECT_GE(outer.width(), MinimumFrameWidth);
      EXPECT_GE(outer.height(), MinimumFrameHeight);
      EXPECT_EQ(ConfigurationText(), stored);
      w.ReloadSettings();
    }
  }
}

// Ending the session closes the window as the user would: the recent file is saved.
TEST_F(WindowTest, TerminationSignalsCloseTheWindowAndSave) {
  WriteScr("A.SCR");
  WriteConfiguration({{"Запуск недавнего файла", "1"}});
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    MainWindow& w = Build();
    w.AcceptDroppedFiles({Dir() + "A.SCR"});
    w.show();
    CloseOnTerminationSignals(&w);
    ::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }));
    EXPECT_NE(ConfigurationText().find("Недавний файл=" + Dir() + "A.SCR"), std::string::npos);
    WriteConfiguration({{"Запуск недавнего файла", "1"}});
  }
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
}

// A save that fails at close is said once on standard error, as one that fails at
// "Применить" is; the close goes ahead.
TEST_F(WindowTest, ASaveThatFailsAtCloseIsReportedInOneLine) {
  WriteScr("A.SCR");
  WriteConfiguration({{"Запуск недавнего файла", "1"}});
  const std::string file = dir / "Кадрис.кфг";
  ::chmod(file.c_str(), 0444);  // the user's "read-only": never replaced
  MainWindow& w = Build();
  w.AcceptDroppedFiles({Dir() + "A.SCR"});
  w.show();
  ::testing::internal::CaptureStderr();
  w.close();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find(file + ": cannot write the settings"), std::string::npos) << errors;
  EXPECT_FALSE(w.isVisible());
}

// "Применить" that cannot write the file says so in a box naming the file; the applied
// choices hold meanwhile, and the close still reports its own failed save in one line.
TEST_F(WindowTest, AnApplyThatCannotSaveShowsABoxNamingTheFile) {
  WriteConfiguration({});
  const std::string file = dir / "Кадрис.кфг";
  ::chmod(file.c_str(), 0444);  // the user's "read-only": never replaced
  MainWindow& w = Build();
  w.show();
  QString boxTitle, boxText;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
      if (box->text().startsWith(QStringLiteral("Показ слайдов"))) box->setChecked(true);
    QTimer::singleShot(0, [&] {
      QWidget* message = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(message)) {
        boxTitle = box->windowTitle();
        boxText = box->text();
        box->close();
      }
    });
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("Применить")) button->click();
    dialog->close();
  });
  w.SettingsItem().trigger();
  EXPECT_EQ(boxTitle, QStringLiteral("Настройки не сохранены"));
  EXPECT_TRUE(boxText.contains(QString::fromStdString(file))) << boxText.toStdString();
  EXPECT_TRUE(boxText.contains(QStringLiteral("Причина"))) << boxText.toStdString();
  EXPECT_TRUE(w.SlideTimer().isActive());
  EXPECT_EQ(w.Session().CurrentSettings().SlideShow, 1);
}

TEST_F(WindowTest, OpenDialogOffersOneExistingImageFromTheRecentFile) {
  WriteScr("A.SCR");
  WriteScr("B.SCR");
  WriteConfiguration({{"Недавний файл", Dir() + "A.SCR"}});
  realOpenDialog = true;
  MainWindow& w = Build();
  w.show();
  OpenWithDialog(w, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(), DialogNameFilters());
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontResolveSymlinks));
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QString::fromStdString(Dir() + "A.SCR")});
    dialog.selectFile(QString::fromStdString(Dir() + "B.SCR"));
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(Title(), "Кадрис : 2/2  B.SCR");
}

// Without a recent file, the first dialog starts in the folder of the picture shown.
TEST_F(WindowTest, OpenDialogStartsInTheFolderOfThePictureShown) {
  WriteScr("A.SCR");
  realOpenDialog = true;
  MainWindow& w = Build(1, Dir() + "A.SCR");
  w.show();
  OpenWithDialog(w, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.directory().absolutePath() + "/", QString::fromStdString(Dir()));
    dialog.reject();
  });
}

// A name in the dialog and Enter open the file; the dialog and its name completions are
// gone, so the next key reaches the viewer; the next "Открыть" is a new dialog with an
// empty name, in the directory the last one ended in.
TEST_F(WindowTest, EachOpenIsAFreshDialogThatLeavesNothingBehind) {
  WriteScr("A.SCR");
  WriteScr("B.SCR");
  WriteConfiguration({{"Недавний файл", Dir() + "A.SCR"}});
  realOpenDialog = true;
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QPointer<QFileDialog> first;
  QTimer::singleShot(0, [&] {
    first = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(first, nullptr);
    auto* name = first->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // The recent file's name shows first; another name is put in its place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == "A.SCR"; }));
    first->selectFile("B.SCR");
    QTest::keyClick(name, Qt::Key_Return);
    // A dialog still open would leave the test waiting: the failure shows below.
    QTimer::singleShot(1000, first, [&] {
      if (first) first->reject();
    });
  });
  w.CommandAction(Command::Open).trigger();
  EXPECT_EQ(Title(), "Кадрис : 2/2  B.SCR");
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  for (const QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top != &w) << top->metaObject()->className();
  QTest::keyClick(&w, Qt::Key_Right);
  EXPECT_EQ(Title(), "Кадрис : 1/2  A.SCR");

  OpenWithDialog(w, [&](QFileDialog& second) {
    EXPECT_EQ(second.findChild<QLineEdit*>("fileNameEdit")->text(), "");
    EXPECT_EQ(second.directory().absolutePath() + "/", QString::fromStdString(Dir()));
    second.reject();
  });
  EXPECT_EQ(Title(), "Кадрис : 1/2  A.SCR");
}

// At its first size the open dialog shows each column whole, the Russian sizes and dates
// included.
TEST_F(WindowTest, OpenDialogShowsItsColumnsWhole) {
  // Qt's dialog keeps its columns in the user's settings; this one starts without them.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(Dir() + "config")));
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  dir.Write("A.SCR", std::vector<std::uint8_t>(19968, 0));  // 19,5 КиБ
  WriteConfiguration({{"Недавний файл", Dir() + "A.SCR"}});
  realOpenDialog = true;
  MainWindow& w = Build();
  w.show();
  OpenWithDialog(w, [&](QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) > 0; }));
    QTest::qWait(100);
    const QHeaderView* header = details->header();
    for (int column = 0; column < header->count(); ++column)
      EXPECT_GE(header->sectionSize(column),
                static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column))
          << column;
    EXPECT_LE(header->length(), details->viewport()->width());
    dialog.reject();
  });
  QLocale::setDefault(QLocale::system());
  qunsetenv("XDG_CONFIG_HOME");
}

// Qt's own words, in the file dialog, message boxes and standard buttons, are Russian.
TEST(RussianTranslation, SpeaksInQtsOwnDialogsAndButtons) {
  ASSERT_TRUE(InstallQtRussian(*QCoreApplication::instance()));
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Отмена");
  QFileDialog dialog;
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "Отмена");
  EXPECT_EQ(dialog.windowTitle(), "Открыть");
}

// Each mode's bitmap becomes the picture with its own palette, pixel for pixel: 8 and 1 bit
// as they are, 4 bit with the high half of a byte the left pixel.
TEST(PictureImage, ShowsTheBitmapOfTheDisplayMode) {
  const struct {
    std::uint8_t mode;
    IndexedBitmap Screen::*bitmap;
    std::uint8_t firstByte;  // the first byte of row 0
    int left, right;         // palette entries of the two leftmost pixels
  } cases[] = {
      {ShowWorkBitmap, &Screen::WorkBitmap, 7, 7, 0},
      {ShowSixteenColorBitmap, &Screen::SixteenColorBitmap, 0x12, 1, 2},
      {ShowHiResBitmap, &Screen::HiResBitmap, 0x80, 1, 0},
      {ShowGrbBitmap, &Screen::GrbBitmap, 9, 9, 0},
      {ShowHiResColorBitmap, &Screen::HiResColorBitmap, 0xF1, 15, 1},
  };
  for (const auto& c : cases) {
    Screen screen;
    IndexedBitmap& bitmap = screen.*c.bitmap;
    screen.DisplayMode = c.mode;
    for (int entry = 0; entry < static_cast<int>(bitmap.Palette().size()); ++entry)
      bitmap.SetPaletteEntry(entry,
                             Rgb{static_cast<std::uint8_t>(entry), 100, static_cast<std::uint8_t>(c.mode)});
    bitmap.ScanLine(0)[0] = c.firstByte;
    const QImage picture = PictureImage(screen);
    EXPECT_EQ(picture.size(), QSize(bitmap.Width(), 192));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(c.left, 100, c.mode)) << int{c.mode};
    EXPECT_EQ(picture.pixel(1, 0), qRgb(c.right, 100, c.mode)) << int{c.mode};
    EXPECT_EQ(picture.pixel(bitmap.Width() - 1, 191), qRgb(0, 100, c.mode)) << int{c.mode};
  }
}

}  // namespace
}  // namespace kadris::testing
