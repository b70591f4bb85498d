#include "main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDrag>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <iostream>

#include "about_box.h"
#include "client_area.h"
#include "compact_toolbar.h"
#include "file_list.h"
#include "folder_refresher.h"
#include "layout.h"
#include "navigation.h"
#include "open_image.h"
#include "opening.h"
#include "picture_box.h"
#include "picture_drag.h"
#include "picture_fit.h"
#include "picture_image.h"
#include "russian_layout.h"
#include "settings_dialog.h"
#include "settings_not_saved.h"
#include "shown_picture.h"
#include "startup_listing.h"
#include "window_placement.h"

namespace kadris {
namespace {

// Every command in one place: menu items, toolbar buttons and the context menu show these.
// A command has at most one shortcut, the key its menu item shows: two of one command would
// make Qt refuse the press as ambiguous where a Russian and a Latin layout offer it both. A
// letter key reaches its command on the Russian layout too, by the same physical key (see
// eventFilter). "Предыдущее" and "Следующее" have no shortcut, as users know them; their keys are
// the window's own (`windowKeys`), taken wherever the window's focus is, and only while the
// command is enabled.
struct CommandEntry {
  Command id;
  const char* caption;
  const char* hint;  // the tooltip; none when null
  int key;           // the shortcut, modifiers included; 0 none
  std::array<int, 2> windowKeys;
  bool enabledAtStart;
  void (MainWindow::*handler)();
};

constexpr int CtrlC = QKeyCombination(Qt::ControlModifier, Qt::Key_C).toCombined();
constexpr int CtrlQ = QKeyCombination(Qt::ControlModifier, Qt::Key_Q).toCombined();

// clang-format off
constexpr std::array<int, 2> NoKeys{};
constexpr std::array<CommandEntry, CommandCount> CommandTable = {{
    {Command::ScaleOne, "Экран х1", nullptr, Qt::Key_1, NoKeys, true, &MainWindow::SetScaleOne},
    {Command::Open, "Открыть", "Открыть файл(ы)", Qt::Key_O, NoKeys, true, &MainWindow::OpenFromDialog},
    {Command::ScaleTwo, "Экран х2", nullptr, Qt::Key_2, NoKeys, true, &MainWindow::SetScaleTwo},
    // The trailing blank is kept as users know it.
    {Command::Centre, "Поцентру ", nullptr, Qt::Key_C, NoKeys, true, &MainWindow::CentreWindow},
    {Command::Reload, "Обновить из сохранённых настроек", nullptr, Qt::Key_R, NoKeys, true,
     &MainWindow::ReloadSettings},
    {Command::Previous, "Предыдущее", "Предыдущее изображение", 0, {Qt::Key_Left, Qt::Key_Backspace}, false,
     &MainWindow::ShowPrevious},
    {Command::Next, "Следующее", "Следующее изображение", 0, {Qt::Key_Right, Qt::Key_Space}, false,
     &MainWindow::ShowNext},
    {Command::FullScreen, "Во весь экран", nullptr, Qt::Key_F11, NoKeys, true, &MainWindow::ToggleFullScreen},
    {Command::ScaleThree, "Экран х3", nullptr, Qt::Key_3, NoKeys, true, &MainWindow::SetScaleThree},
    {Command::ScaleFour, "Экран х4", nullptr, Qt::Key_4, NoKeys, true, &MainWindow::SetScaleFour},
    {Command::Copy, "Копировать картинку", nullptr, CtrlC, NoKeys, true, &MainWindow::CopyPicture},
    {Command::First, "Первое", "Первое изображение", Qt::Key_Home, NoKeys, false, &MainWindow::ShowFirst},
    {Command::Last, "Последнее", "Последнее изображение", Qt::Key_End, NoKeys, false, &MainWindow::ShowLast},
    {Command::Pause, "Пауза показа слайдов", nullptr, Qt::Key_P, NoKeys, true, &MainWindow::TogglePause},
    {Command::Quit, "Выход", nullptr, CtrlQ, NoKeys, true, &MainWindow::Quit},
    {Command::NextScreen, "Следующий экран файла", nullptr, Qt::Key_PageDown, NoKeys, true,
     &MainWindow::ShowNextScreen},
    {Command::PreviousScreen, "Предыдущий экран файла", nullptr, Qt::Key_PageUp, NoKeys, true,
     &MainWindow::ShowPreviousScreen},
    {Command::LeaveFullScreen, "Выйти из полноэкранного режима", nullptr, Qt::Key_Escape, NoKeys, false,
     &MainWindow::LeaveFullScreen},
}};
// clang-format on

// The commands the "Вид" menu shows after the viewer's own four, past a separator.
constexpr std::array AppendedViewCommands = {Command::FullScreen,    Command::ScaleThree, Command::ScaleFour,
                                             Command::Copy,          Command::First,      Command::Last,
                                             Command::Pause,         Command::Quit,       Command::NextScreen,
                                             Command::PreviousScreen};

// The client area the window is built with.
constexpr QSize InitialClientSize(286, 273);

// The desktop theme's icon; the style's own only where the theme has none (made only
// then, as making it costs start-up time).
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
  const QString themeName = QString::fromLatin1(name);
  return QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : style->standardIcon(fallback);
}

// Starts a timer afresh with its interval, or stops it.
void Switch(QTimer& timer, const TimerSwitch& state) {
  if (state.Running)
    timer.start(state.IntervalMs);
  else
    timer.stop();
}

}  // namespace

MainWindow::MainWindow(const MainWindowOptions& options)
    : chooseFile_(options.chooseFile),
      session_(
          options.configurationFile,
          [this](const std::string& directory) { return ListDirectory(directory); }, options.randomSeed) {
  setWindowTitle(QStringLiteral("Кадрис"));
  setAcceptDrops(true);
  qApp->installEventFilter(this);
  if (!chooseFile_) chooseFile_ = MakeOpenDialog(this);

  client_ = new ClientArea(
      screen_, [this] { LayoutPictureBox(); }, this);
  setCentralWidget(client_);
  BuildCommands();
  BuildMenu();
  contextMenu_ = new QMenu(this);
  contextMenu_->addAction(&CommandAction(Command::Open));

  refresher_ = std::make_unique<FolderRefresher>(
      ListImageFiles, [this](const std::string& directory, std::vector<FileEntry> entries) {
        ReceiveListing(directory, std::move(entries));
      });
  for (QTimer* timer : {&refreshTimer_, &slideTimer_}) timer->setInterval(1000);
  connect(&refreshTimer_, &QTimer::timeout, this, &MainWindow::RefreshStep);
  connect(&slideTimer_, &QTimer::timeout, this, &MainWindow::SlideStep);

  pictureBox_ = new PictureBox(client_);
  pictureBox_->SetDragStart([this] { StartPictureDrag(); });
  pictureBox_->SetWheelStep(
      [this](int direction) { RunCommand(direction > 0 ? Command::Next : Command::Previous); });
  pictureBox_->SetDoubleClick([this] { RunCommand(Command::FullScreen); });
  BuildPictureMenu();
  pictureBox_->SetPicture(PictureImage(screen_));
  BuildToolbar();
  toolbar_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(toolbar_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { contextMenu_->popup(toolbar_->mapToGlobal(at)); });

  statusLabel_ = new QLabel(this);
  statusBar()->addWidget(statusLabel_, 1);

  resize(InitialClientSize);
  ResizeClientArea(InitialClientSize);
  // A hidden window hears of no resize; the first layout is made here.
  LayoutPictureBox();
  // Placing by the outer frame needs the frame the window manager will draw.
  placement_.LearnFrame();
  CentreOnPointerMonitor();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildCommands() {
  for (const CommandEntry& entry : CommandTable) {
    auto* action = new QAction(QString::fromUtf8(entry.caption), this);
    if (entry.hint) action->setToolTip(QString::fromUtf8(entry.hint));
    if (entry.key != 0) action->setShortcut(QKeySequence(entry.key));
    action->setEnabled(entry.enabledAtStart);
    connect(action, &QAction::triggered, this, entry.handler);
    addAction(action);
    commands_[static_cast<int>(entry.id)] = action;
  }
  // The menu item shows whether the show is paused.
  CommandAction(Command::Pause).setCheckable(true);
}

void MainWindow::BuildMenu() {
  viewMenu_ = menuBar()->addMenu(QStringLiteral("Вид"));
  for (const Command command : {Command::ScaleOne, Command::ScaleTwo, Command::Centre, Command::Reload})
    viewMenu_->addAction(&CommandAction(command));
  viewMenu_->addSeparator();
  for (const Command command : AppendedViewCommands) viewMenu_->addAction(&CommandAction(command));
  settingsItem_ = menuBar()->addAction(QStringLiteral("Настройки"));
  connect(settingsItem_, &QAction::triggered, this, &MainWindow::OpenSettings);
  aboutItem_ = menuBar()->addAction(QStringLiteral("О программе"));
  connect(aboutItem_, &QAction::triggered, this, &MainWindow::ShowAbout);
}

// The picture's own menu: "Открыть" and everything "Вид" offers, as a viewer's picture menu
// does.
void MainWindow::BuildPictureMenu() {
  pictureMenu_ = new QMenu(this);
  pictureMenu_->addAction(&CommandAction(Command::Open));
  pictureMenu_->addSeparator();
  pictureMenu_->addActions(viewMenu_->actions());
  pictureBox_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pictureBox_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pictureMenu_->popup(pictureBox_->mapToGlobal(at)); });
}

void MainWindow::RunCommand(Command command) {
  QAction& action = CommandAction(command);
  if (action.isEnabled()) action.trigger();
}

void MainWindow::BuildToolbar() {
  toolbar_ = new QToolBar(client_);
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setAutoFillBackground(true);
  toolbar_->setIconSize(QSize(16, 16));
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  const QStyle* look = style();
  CommandAction(Command::Open).setIcon(ThemeIcon("document-open", QStyle::SP_DirOpenIcon, look));
  CommandAction(Command::Previous).setIcon(ThemeIcon("go-previous", QStyle::SP_ArrowBack, look));
  CommandAction(Command::Next).setIcon(ThemeIcon("go-next", QStyle::SP_ArrowForward, look));
  for (const Command command : {Command::Open, Command::Previous, Command::Next})
    toolbar_->addAction(&CommandAction(command));
  // The start-up size and "Экран х1" share this width.
  MakeCompact(*toolbar_, InitialClientSize.width());
}

void MainWindow::CentreOnPointerMonitor() {
  const QScreen* monitor = QGuiApplication::screenAt(QCursor::pos());
  if (monitor == nullptr) monitor = QGuiApplication::primaryScreen();
  if (monitor == nullptr) return;
  const QRect area = monitor->geometry();
  WindowFrame frame = placement_.Frame();
  frame.Left = area.left() + CentredEdge(area.width(), frame.Width);
  frame.Top = area.top() + CentredEdge(area.height(), frame.Height);
  placement_.Place(frame);
}

QWidget& MainWindow::Client() const { return *client_; }

QString MainWindow::StatusText() const { return statusLabel_->text(); }

void MainWindow::StartMainWindow(const Settings& settings, const StartupPlan& plan) {
  PlaceWindow(settings, placement_);
  Show(session_.Start(settings, plan));
}

void MainWindow::Show(const SessionView& view) {
  if (view.notShown) std::cerr << "kadris: " << *view.notShown << std::endl;
  if (view.listAgain) refresher_->ListSoon(*view.listAgain);
  if (view.open) {
    OpenFile(*view.open, view.openScreen, view.openNamed);
    DrawPicture();
  }
  if (view.title) setWindowTitle(*view.title);
  for (const Command command : {Command::Previous, Command::Next, Command::First, Command::Last})
    CommandAction(command).setEnabled(view.steppingEnabled);
  if (view.slideTimer) Switch(slideTimer_, *view.slideTimer);
  if (view.refreshTimer) Switch(refreshTimer_, *view.refreshTimer);
  CommandAction(Command::Pause).setChecked(session_.Paused());
}

void MainWindow::OpenFile(const std::string& fileName, int screenIndex, bool named) {
  const OpenOutcome outcome = OpenImageFile(screen_, fileName, screenIndex);
  // A file that cannot be read is said wherever it was met; one that was read but holds no
  // picture is said when the user asked for it by name, in the converter's words.
  const Status why = !outcome.Failure.Ok() ? outcome.Failure
                     : named               ? WhyNoPicture(outcome)
                                           : Status::Success();
  if (!why.Ok()) std::cerr << "kadris: " << fileName << ": " << why.Reason() << std::endl;
  pictureShown_ = outcome.Failure.Ok();
  pictureBox_->SetPicture(PictureImage(screen_));
  // A picture of the other width takes another place on a full screen.
  if (heldFrame_) LayoutPictureBox();
}

void MainWindow::DrawPicture() { client_->update(); }

std::vector<FileEntry> MainWindow::ListDirectory(const std::string& directory) {
  if (startUpListing_) {
    std::optional<std::vector<FileEntry>> early = startUpListing_->Take(directory);
    startUpListing_.reset();
    if (early) return std::move(*early);
  }
  return refresher_->ListNow(directory);
}

void MainWindow::ReceiveListing(const std::string& directory, std::vector<FileEntry> entries) {
  Show(session_.TakeListing(directory, std::move(entries)));
}

bool MainWindow::RefreshRunning() const { return refresher_->Busy(); }

void MainWindow::ShowNext() { Show(session_.Step(+1)); }
void MainWindow::ShowPrevious() { Show(session_.Step(-1)); }
void MainWindow::ShowFirst() { Show(session_.GoTo(ListEnd::First)); }
void MainWindow::ShowLast() { Show(session_.GoTo(ListEnd::Last)); }
void MainWindow::ShowNextScreen() { Show(session_.StepScreen(+1)); }
void MainWindow::ShowPreviousScreen() { Show(session_.StepScreen(-1)); }

bool MainWindow::HandleKeyDown(int key) {
  // 0 fills the table's rows without window keys, and some input methods send it.
  if (key == 0) return false;
  for (const CommandEntry& entry : CommandTable) {
    if (std::find(entry.windowKeys.begin(), entry.windowKeys.end(), key) == entry.windowKeys.end()) continue;
    QAction& action = CommandAction(entry.id);
    if (!action.isEnabled()) return false;
    action.trigger();
    return true;
  }
  return false;
}

void MainWindow::OpenFromDialog() {
  const std::string shownFolder = pictureShown_ ? PathPartOf(State().CurrentFileName) : std::string();
  const std::optional<std::string> chosen = chooseFile_(session_.DialogFileName(), shownFolder);
  if (!chosen) return;
  Show(session_.OpenChosen(*chosen));
}

bool MainWindow::AcceptDroppedFiles(const std::vector<std::string>& fileNames) {
  const std::optional<SessionView> view = session_.Drop(fileNames);
  if (!view) return false;
  Show(*view);
  return true;
}

void MainWindow::SlideStep() { Show(session_.SlideTick()); }

void MainWindow::RefreshStep() {
  if (const std::optional<std::string> folder = session_.FolderToRefresh()) refresher_->Tick(*folder);
}

void MainWindow::ReloadSettings() { session_.ReloadSettings(Geometry()); }

WindowPlacement& MainWindow::Geometry() {
  if (heldFrame_) return *heldFrame_;
  return placement_;
}

void MainWindow::ResizeClientArea(QSize client) {
  // The menu bar may fold into more lines as the width changes, so the bars are measured
  // again after the first step. A hidden window lays itself out only when asked to.
  for (int pass = 0; pass < 2; ++pass) {
    LayOutNow();
    const QSize outer = placement_.Outer().size() + client - client_->size();
    WindowFrame frame = placement_.Frame();
    frame.Width = outer.width();
    frame.Height = outer.height();
    placement_.Place(frame);
  }
  LayOutNow();
}

void MainWindow::LayOutNow() {
  layout()->invalidate();
  layout()->activate();
}

void MainWindow::SetScaleOne() {
  LeaveFullScreen();
  ResizeClientArea(ScaleOneClientSize);
  CentreWindow();
}

void MainWindow::SetScaleTwo() { ScaleTo(ScaleTwoClientSize); }
void MainWindow::SetScaleThree() { ScaleToMultiple(3); }
void MainWindow::SetScaleFour() { ScaleToMultiple(4); }

// "Экран х2" hides the window while it resizes and shows it again, as it always has, and the
// larger "Экран х3" and "Экран х4" follow it; "Экран х1" has always resized the window where
// it stands, without hiding it, and users know it so.
void MainWindow::ScaleTo(QSize client) {
  LeaveFullScreen();
  const bool shown = isVisible();
  const bool active = isActiveWindow();
  if (shown) hide();
  ResizeClientArea(client);
  CentreWindow();
  if (shown) show();
  // Hidden, the window lost the keyboard; without a window manager nothing gives it back.
  if (active) activateWindow();
}

void MainWindow::ScaleToMultiple(int wanted) {
  LeaveFullScreen();
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return;
  const QRect area = primary->availableGeometry();
  const QSize bars = placement_.Outer().size() - client_->size();
  const auto clientFor = [](int multiple) {
    return ClientSizeForPicture(QSize(SinglePicture.Width * multiple, SinglePicture.Height * multiple));
  };
  const int multiple = LargestFittingMultiple(wanted, {area.width(), area.height()}, [&](int candidate) {
    const QSize outer = clientFor(candidate) + bars;
    return PixelSize{outer.width(), outer.height()};
  });
  ScaleTo(clientFor(multiple));
}

void MainWindow::CentreWindow() {
  // On a full screen the frame to come back to is centred.
  WindowPlacement& geometry = Geometry();
  WindowFrame frame = geometry.Frame();
  frame.Top = CentredEdge(geometry.ScreenHeight(), frame.Height);
  frame.Left = CentredEdge(geometry.ScreenWidth(), frame.Width);
  geometry.Place(frame);
}

void MainWindow::ToggleFullScreen() {
  if (heldFrame_)
    LeaveFullScreen();
  else
    EnterFullScreen();
}

void MainWindow::EnterFullScreen() {
  heldFrame_.emplace(placement_.Frame(), placement_.ScreenWidth(), placement_.ScreenHeight());
  heldMargins_ = placement_.Margins();
  CommandAction(Command::LeaveFullScreen).setEnabled(true);
  SetBarsShown(false);
  showFullScreen();
  LayOutNow();
}

void MainWindow::LeaveFullScreen() {
  if (!heldFrame_) return;
  const WindowFrame frame = heldFrame_->Frame();
  heldFrame_.reset();
  CommandAction(Command::LeaveFullScreen).setEnabled(false);
  SetBarsShown(true);
  showNormal();
  placement_.PlaceOuter(frame, heldMargins_);
  LayOutNow();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The window manager may end full screen itself (its own key or window menu): the viewer
  // follows, showing its bars again where the window manager put the window.
  if (event->type() == QEvent::WindowStateChange && heldFrame_ && !(windowState() & Qt::WindowFullScreen)) {
    heldFrame_.reset();
    CommandAction(Command::LeaveFullScreen).setEnabled(false);
    SetBarsShown(true);
    LayOutNow();
  }
}

void MainWindow::SetBarsShown(bool shown) {
  menuBar()->setVisible(shown);
  statusBar()->setVisible(shown);
  toolbar_->setVisible(shown);
}

void MainWindow::CopyPicture() {
  if (!pictureShown_) return;
  QGuiApplication::clipboard()->setImage(pictureBox_->Picture());
}

std::unique_ptr<QMimeData> MainWindow::PictureDrag() const {
  if (!pictureShown_) return nullptr;
  return PictureDragData(QFile::decodeName(State().CurrentFileName.c_str()), pictureBox_->Picture());
}

void MainWindow::StartPictureDrag() {
  std::unique_ptr<QMimeData> data = PictureDrag();
  if (!data) return;
  auto* drag = new QDrag(pictureBox_);
  drag->setMimeData(data.release());
  drag->exec(Qt::CopyAction);
}

void MainWindow::TogglePause() { Show(session_.TogglePause()); }

void MainWindow::OpenSettings() {
  OpenSettingsDialog(this, session_.SettingsForDialog(), [this](const DialogChoices& choices) {
    const ViewerSession::Applied applied = session_.ApplySettings(choices, Geometry().Frame());
    Show(applied.view);
    // The settings in memory and the timers hold; only the next start would not see them.
    if (!applied.saved.Ok()) SayNotSaved(applied.saved.Reason());
  });
}

void MainWindow::SayNotSaved(const std::string& reason) {
  QWidget* over = QApplication::activeModalWidget();
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Настройки не сохранены"),
                  SettingsNotSavedText(QFile::decodeName(session_.ConfigurationFile().c_str()),
                                       QString::fromStdString(reason)),
                  QMessageBox::Ok, over != nullptr ? over : this);
  box.exec();
}

void MainWindow::Quit() { close(); }

void MainWindow::ShowAbout() { MakeAboutBox(this)->exec(); }

void MainWindow::LayoutPictureBox() {
  const QSize client = client_->size();
  if (heldFrame_) {
    const FittedPicture fitted =
        FitOnScreen({client.width(), client.height()}, pictureBox_->Picture().width());
    pictureBox_->setGeometry(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
    return;
  }
  toolbar_->setGeometry(0, 0, client.width(), toolbar_->sizeHint().height());
  const Bounds bounds = PictureBoxBounds(client.width(), client.height());
  pictureBox_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  statusLabel_->setText(PictureSizeText(pictureBox_->width(), pictureBox_->height()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    slideTimer_.stop();
    refreshTimer_.stop();
    const Status saved = session_.Close(Geometry().Frame());
    if (!saved.Ok()) ReportSettingsNotWritten(session_.ConfigurationFile(), saved.Reason());
  }
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The stepping keys belong to the window wherever its focus is, a toolbar button
  // included (which would otherwise take Space as a click); only the menu bar, while the
  // keyboard walks it, keeps its arrows.
  if (event->type() == QEvent::KeyPress) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (widget != nullptr && widget->window() == this && qobject_cast<const QMenuBar*>(widget) == nullptr &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && HandleKeyDown(key->key()))
      return true;
    // With the Russian layout alone no Latin letter is typed, and Qt matches no shortcut: the
    // letter's key is looked up here. Where a Latin layout is there too, Qt itself matches
    // the Latin letter and this press never arrives.
    if (widget != nullptr && widget->window() == this)
      if (const int latin = LatinKeyUnderRussianLetter(key->key())) {
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(latin)));
        for (QAction* action : commands_)
          if (action->shortcut() == pressed) {
            if (action->isEnabled()) action->trigger();
            return true;
          }
      }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // The viewer's own picture, dragged back onto it, is no file to open.
  if (event->source() != nullptr) return;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  std::vector<std::string> names;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  event->acceptProposedAction();
  AcceptDroppedFiles(names);
}

std::unique_ptr<MainWindow> BuildMainWindow(const MainWindowOptions& options) {
  // The settings are read once, before the window exists, so that the directory the
  // start-up lists is read ahead while the window is being built.
  Settings settings;
  ReadConfiguration(settings, options.configurationFile);
  const StartupPlan plan = PlanStartup(settings, options.commandLineFile);
  std::unique_ptr<StartUpListing> early = StartUpListing::Begin(plan.first.directory);
  auto window = std::make_unique<MainWindow>(options);
  window->startUpListing_ = std::move(early);
  window->StartMainWindow(settings, plan);
  return window;
}

}  // namespace kadris
