// The commands beyond the seven the viewer began with: full screen, the larger scales,
// copy, drag out, Home and End, pause, Ctrl+Q; the picture's wheel, double click and menu.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWheelEvent>
#include <filesystem>

#include "dialog_start.h"
#include "layout.h"
#include "open_image.h"
#include "picture_box.h"
#include "picture_fit.h"
#include "picture_image.h"
#include "picture_rows.h"
#include "sample.h"
#include "viewer_fixture.h"

namespace kadris::testing {
namespace {

using CommandsTest = ViewerTest;

// Shortcuts reach only the active window.
void ShowActive(MainWindow& w) {
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

QRect Outer(const MainWindow& w) {
  const FramePlacement& p = w.Placement();
  return {p.Left(), p.Top(), p.Width(), p.Height()};
}

// The picture's own pixels, as the converter writes them.
void ExpectConverterPixels(const QImage& image, const Screen& screen) {
  const PictureRows rows = ShownPictureRows(screen);
  ASSERT_EQ(image.size(), QSize(rows.Width, rows.Height));
  for (int y = 0; y < rows.Height; ++y)
    for (int x = 0; x < rows.Width; ++x) {
      const Rgb colour = rows.Palette[rows.Row(y)[x]];
      ASSERT_EQ(image.pixel(x, y), qRgb(colour.Red, colour.Green, colour.Blue)) << x << "," << y;
    }
}

// ---- full screen ----

// F11 hides the bars and shows the picture at a whole multiple on the border colour; Esc
// (and F11 again) bring back the bars and the frame exactly; keys step as usual meanwhile.
TEST_F(CommandsTest, FullScreenShowsAWholeMultipleAndComesBackExactly) {
  WriteScr("A.SCR");
  dir.Write("B.SCR", std::vector<std::uint8_t>(12289, 0x55));  // 512 pixels wide
  MainWindow& w = Build(1, Dir() + "A.SCR");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const QRect before = Outer(w);
  const QSize screen = w.screen()->geometry().size();
  for (const int leave : {Qt::Key_Escape, Qt::Key_F11}) {
    QTest::keyClick(&w, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Client().size() == screen; }));
    EXPECT_TRUE(w.IsFullScreen());
    EXPECT_FALSE(w.Toolbar().isVisible());
    EXPECT_FALSE(w.menuBar()->isVisible());
    EXPECT_FALSE(w.statusBar()->isVisible());
    for (const int bitmapWidth : {256, 512}) {
      const FittedPicture fitted = FitOnScreen({screen.width(), screen.height()}, bitmapWidth);
      EXPECT_EQ(w.Picture().geometry(), QRect(fitted.Left, fitted.Top, fitted.Width, fitted.Height));
      EXPECT_EQ(w.Picture().Picture().width(), bitmapWidth);
      QTest::keyClick(&w, Qt::Key_Right);
    }
    QTest::keyClick(&w, static_cast<Qt::Key>(leave));
    EXPECT_FALSE(w.IsFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Outer(w) == before; })) << leave;
    EXPECT_TRUE(w.Toolbar().isVisible());
    EXPECT_TRUE(w.statusBar()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Picture().geometry() == QRect(15, 48, 256, 211); }));
  }
}

// The window manager ends full screen by itself: the viewer shows its bars and lays the
// picture out for a window again, and Esc has nothing left to do.
TEST_F(CommandsTest, FullScreenEndedByTheWindowManagerShowsTheBarsAgain) {
  WriteScr("A.SCR");
  MainWindow& w = Build(1, Dir() + "A.SCR");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.IsFullScreen() && !w.Toolbar().isVisible(); }));
  w.setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.IsFullScreen(); }));
  EXPECT_TRUE(w.Toolbar().isVisible());
  EXPECT_TRUE(w.menuBar()->isVisible());
  EXPECT_TRUE(w.statusBar()->isVisible());
  EXPECT_FALSE(w.CommandAction(Command::LeaveFullScreen).isEnabled());
}

// While the screen is full, a reload places the frame the window comes back to, and a close
// stores that frame, never the full screen.
TEST_F(CommandsTest, FullScreenStoresNoGeometryOfItsOwn) {
  WriteConfiguration({{"Сохранять координаты главного окна", "1"},
                      {"x", "100"},
                      {"y", "120"},
                      {"Ширина", "400"},
                      {"Высота", "471"}});
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QRect stored(100, 120, 400, 500);
  w.move(40, 30);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Outer(w).topLeft() == QPoint(40, 30); }));
  const QSize screen = w.screen()->geometry().size();
  w.ToggleFullScreen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.Client().size() == screen; }));
  w.ReloadSettings();
  EXPECT_EQ(w.Client().size(), screen);
  w.LeaveFullScreen();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Outer(w) == stored; })) << Outer(w).x();

  w.move(40, 30);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Outer(w).topLeft() == QPoint(40, 30); }));
  w.ToggleFullScreen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.Client().size() == screen; }));
  w.close();
  const std::string text = ConfigurationText();
  for (const std::string line : {"x=40", "y=30", "Ширина=400", "Высота=471"})
    EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line << " in " << text;
}

// ---- x3 and x4 ----

// On the test's 800x600 screen neither 768x576 nor 1024x768 fits with the bars: both keys
// give the largest picture that does, centred as x1 and x2 are.
TEST_F(CommandsTest, ScaleKeysGiveTheLargestWholePictureThatFits) {
  MainWindow& w = Build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const QRect available = w.screen()->availableGeometry();
  for (const Qt::Key key : {Qt::Key_3, Qt::Key_4}) {
    w.SetScaleOne();
    if (!w.isActiveWindow()) w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Picture().size() == QSize(512, 384); }))
        << w.Picture().size().width();
    EXPECT_TRUE(available.contains(Outer(w))) << key;
    const FramePlacement& p = w.Placement();
    EXPECT_EQ(p.Left(), (p.ScreenWidth() - p.Width()) / 2);
    EXPECT_EQ(p.Top(), (p.ScreenHeight() - p.Height()) / 2);
  }
}

// ---- copy ----

// Ctrl+C puts the converter's bitmap on the clipboard at its own size: 512x192 for a wide
// picture. With no picture shown the clipboard keeps what it held.
TEST_F(CommandsTest, CopyPutsTheConvertersBitmapOnTheClipboard) {
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  MainWindow& w = Build();
  ShowActive(w);
  w.CopyPicture();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());

  for (const Sample& sample : AllSamples()) {
    w.AcceptDroppedFiles({dir.Write(sample.FileName, sample.Bytes)});
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage()) << sample.FileName;
    ExpectConverterPixels(QGuiApplication::clipboard()->image(), w.ShownScreen());
  }
  const std::string wide = dir.Write("WIDE.SCR", std::vector<std::uint8_t>(12289, 0x0F));
  w.AcceptDroppedFiles({wide});
  w.CopyPicture();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(512, 192));
}

// ---- drag out ----

TEST_F(CommandsTest, DragCarriesTheFilesUrlAndThePicture) {
  MainWindow& w = Build();
  EXPECT_EQ(w.PictureDrag(), nullptr);
  const std::string file = dir.Write("Картинка.SCR", ScrBytes(0x0A));
  w.AcceptDroppedFiles({file});
  const std::unique_ptr<QMimeData> data = w.PictureDrag();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat("text/uri-list"));
  EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(file))});
  ASSERT_TRUE(data->hasImage());
  ExpectConverterPixels(qvariant_cast<QImage>(data->imageData()), w.ShownScreen());
}

// ---- Home and End ----

// The list: a subdirectory named like a picture (listed first), three pictures, and a link
// to nothing named like one (listed last).
TEST_F(CommandsTest, HomeAndEndPassOverEntriesWithoutAPicture) {
  std::filesystem::create_directory(dir.Path() / "AAA.SCR");
  for (const char* name : {"B.SCR", "C.SCR", "D.SCR"}) WriteScr(name);
  std::filesystem::create_symlink(dir.Path() / "gone", dir.Path() / "E.SCR");
  MainWindow& w = Build(1, Dir() + "C.SCR");
  ShowActive(w);
  ASSERT_EQ(Title(), "Кадрис : 3/5  C.SCR");
  const struct {
    Qt::Key key;
    const char* title;
  } cases[] = {{Qt::Key_Home, "Кадрис : 2/5  B.SCR"},
               {Qt::Key_End, "Кадрис : 4/5  D.SCR"},
               {Qt::Key_End, "Кадрис : 4/5  D.SCR"},
               {Qt::Key_Home, "Кадрис : 2/5  B.SCR"}};
  for (const auto& c : cases) {
    QTest::keyClick(&w, c.key);
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(w.State().CurrentFileName, Dir() + Title().section(' ', 4).toStdString());
  }
}

TEST_F(CommandsTest, HomeAndEndChangeNothingWithoutAPictureToGoTo) {
  MainWindow& w = Build();
  EXPECT_FALSE(w.CommandAction(Command::First).isEnabled());
  EXPECT_FALSE(w.CommandAction(Command::Last).isEnabled());
  std::filesystem::create_directory(dir.Path() / "AAA.SCR");
  std::filesystem::create_symlink(dir.Path() / "gone", dir.Path() / "B.SCR");
  std::filesystem::create_directory(dir.Path() / "other");
  const std::string shown = dir.Write("other/C.SCR", ScrBytes(0x0A));
  w.AcceptDroppedFiles({shown});
  w.AcceptDroppedFiles({Dir() + "B.SCR"});  // a link to nothing: the folder is listed
  const WindowFileState before = w.State();
  ASSERT_TRUE(before.FileList.has_value());
  ASSERT_EQ(before.FileList->size(), 2u);
  for (void (MainWindow::*command)() : {&MainWindow::ShowFirst, &MainWindow::ShowLast}) {
    (w.*command)();
    EXPECT_EQ(w.State().CurrentIndex, before.CurrentIndex);
    EXPECT_EQ(w.State().CurrentFileName, before.CurrentFileName);
  }
}

// ---- pause ----

// P stops the running show and starts it again; a step by key keeps it paused; "Применить"
// in the settings dialog runs it as configured. Nothing reaches the configuration file.
TEST_F(CommandsTest, PauseHoldsTheShowUntilPressedAgainOrTheSettingsApply) {
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR"}) WriteScr(name);
  WriteConfiguration(
      {{"Файлы из недавней директории", "1"}, {"Недавняя директория", Dir()}, {"Показ слайдов", "1"}});
  MainWindow& w = Build();
  ShowActive(w);
  const std::string stored = ConfigurationText();
  ASSERT_TRUE(w.SlideTimer().isActive());
  QTest::keyClick(&w, Qt::Key_P);
  EXPECT_FALSE(w.SlideTimer().isActive());
  EXPECT_TRUE(w.SlidesPaused());
  EXPECT_TRUE(w.CommandAction(Command::Pause).isChecked());
  QTest::keyClick(&w, Qt::Key_Right);
  EXPECT_EQ(Title(), "Кадрис : 1/3  A.SCR");
  EXPECT_FALSE(w.SlideTimer().isActive());
  QTest::keyClick(&w, Qt::Key_P);
  EXPECT_TRUE(w.SlideTimer().isActive());
  EXPECT_FALSE(w.CommandAction(Command::Pause).isChecked());
  EXPECT_EQ(w.SlideTimer().interval(), 1000);
  EXPECT_EQ(ConfigurationText(), stored);

  QTest::keyClick(&w, Qt::Key_P);
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "Применить") button->click();
    dialog->close();
  });
  w.OpenSettings();
  EXPECT_TRUE(w.SlideTimer().isActive());
  EXPECT_FALSE(w.SlidesPaused());
  EXPECT_FALSE(w.CommandAction(Command::Pause).isChecked());
}

TEST_F(CommandsTest, PauseDoesNothingWithoutASlideShow) {
  MainWindow& w = Build();
  ShowActive(w);
  QTest::keyClick(&w, Qt::Key_P);
  EXPECT_FALSE(w.SlideTimer().isActive());
  EXPECT_FALSE(w.SlidesPaused());
}

// ---- the open dialog's start ----

// The wheel over the picture steps (down the next, up the previous, a fine wheel's parts
// adding up to a notch); a double click toggles full screen; nothing steps before anything
// is listed.
TEST_F(CommandsTest, WheelStepsAndDoubleClickTogglesFullScreenOnThePicture) {
  MainWindow& w = Build();
  ShowActive(w);
  QWidget& box = const_cast<PictureBox&>(w.Picture());
  const auto turn = [&](int delta) {
    QWheelEvent wheel(QPointF(10, 10), box.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
  };
  turn(-120);
  EXPECT_EQ(Title(), "Кадрис");
  for (const char* name : {"A.SCR", "B.SCR", "C.SCR"}) WriteScr(name);
  w.AcceptDroppedFiles({Dir() + "A.SCR"});
  const struct {
    int delta;
    const char* title;
  } turns[] = {{-120, "Кадрис : 2/3  B.SCR"}, {-120, "Кадрис : 3/3  C.SCR"}, {120, "Кадрис : 2/3  B.SCR"},
               {60, "Кадрис : 2/3  B.SCR"},   {60, "Кадрис : 1/3  A.SCR"},   {-240, "Кадрис : 3/3  C.SCR"}};
  for (const auto& t : turns) {
    turn(t.delta);
    EXPECT_EQ(Title(), QString::fromUtf8(t.title)) << t.delta;
  }
  QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(w.IsFullScreen());
  QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(w.IsFullScreen());
}

// The picture's menu offers "Открыть" and every item of "Вид", in its order.
TEST_F(CommandsTest, PictureMenuOffersOpenAndTheViewItems) {
  MainWindow& w = Build();
  QList<QAction*> expected = {&w.CommandAction(Command::Open), nullptr};
  expected += w.ViewMenu().actions();
  const QList<QAction*> offered = w.PictureContextMenu().actions();
  ASSERT_EQ(offered.size(), expected.size());
  for (qsizetype i = 0; i < offered.size(); ++i) {
    if (expected[i] == nullptr || expected[i]->isSeparator())
      EXPECT_TRUE(offered[i]->isSeparator()) << i;
    else
      EXPECT_EQ(offered[i], expected[i]) << i;
  }
  EXPECT_EQ(w.Picture().contextMenuPolicy(), Qt::CustomContextMenu);
}

// Ctrl+Q closes the viewer, saving what a close saves.
TEST_F(CommandsTest, CtrlQClosesAndSaves) {
  WriteScr("A.SCR");
  WriteConfiguration({{"Запуск недавнего файла", "1"}, {"Сохранять координаты главного окна", "1"}});
  MainWindow& w = Build();
  w.AcceptDroppedFiles({Dir() + "A.SCR"});
  ShowActive(w);
  QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w.isVisible());
  const std::string saved = ConfigurationText();
  EXPECT_NE(saved.find("Недавний файл=" + Dir() + "A.SCR"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Высота="), std::string::npos) << saved;
}

// The sample tape's two screens through the real readers: Page Down and Page Up go round
// them with the title, the picture is the screen's own, and copying and dragging carry it;
// a tape without a screen in the folder is passed over by the steps.
TEST_F(CommandsTest, PageKeysGoRoundTheScreensOfATape) {
  std::vector<std::uint8_t> tape;
  for (const Sample& sample : ContainerSamples())
    if (sample.FileName == "game.tap") tape = sample.Bytes;
  ASSERT_FALSE(tape.empty());
  dir.Write("game.tap", tape);
  dir.Write("blank.tap", std::vector<std::uint8_t>(100, 0));  // blocks that are no screen
  WriteScr("A.SCR");
  MainWindow& w = Build();
  ShowActive(w);
  w.AcceptDroppedFiles({Dir() + "game.tap"});
  EXPECT_EQ(Title(), "Кадрис : 3/3  game.tap (1/2)");
  const auto screenOf = [&](int index) {
    Screen expected;
    EXPECT_TRUE(OpenImageFile(expected, Dir() + "game.tap", index).Failure.Ok());
    return PictureImage(expected);
  };
  EXPECT_EQ(w.Picture().Picture(), screenOf(0));
  const struct {
    Qt::Key key;
    int screen;
  } presses[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 0}, {Qt::Key_PageUp, 1}};
  for (const auto& press : presses) {
    QTest::keyClick(&w, press.key);
    EXPECT_EQ(Title(), QStringLiteral("Кадрис : 3/3  game.tap (%1/2)").arg(press.screen + 1));
    EXPECT_EQ(w.Picture().Picture(), screenOf(press.screen));
  }
  EXPECT_NE(screenOf(0), screenOf(1));
  w.CopyPicture();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            screenOf(1).convertToFormat(QImage::Format_RGB32));
  const std::unique_ptr<QMimeData> dragged = w.PictureDrag();
  ASSERT_NE(dragged, nullptr);
  EXPECT_EQ(qvariant_cast<QImage>(dragged->imageData()).convertToFormat(QImage::Format_RGB32),
            screenOf(1).convertToFormat(QImage::Format_RGB32));

  // Left passes over blank.tap, which holds no screen, to A.SCR; Right passes it again.
  QTest::keyClick(&w, Qt::Key_Left);
  EXPECT_EQ(Title(), "Кадрис : 1/3  A.SCR");
  QTest::keyClick(&w, Qt::Key_PageDown);
  EXPECT_EQ(Title(), "Кадрис : 1/3  A.SCR") << "one screen: Page Down does nothing";
  QTest::keyClick(&w, Qt::Key_Right);
  EXPECT_EQ(Title(), "Кадрис : 3/3  game.tap (1/2)") << "back over blank.tap, at the first screen";
}

}  // namespace
}  // namespace kadris::testing
