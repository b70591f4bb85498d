#include "main_window.h"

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
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <iostream>

#include "about_box.h"
#include "client_area.h"
#include "compact_toolbar.h"
#include "file_list.h"
#include "folder_refresher.h"
#include "layout.h"
#include "list_ends.h"
#include "navigation.h"
#include "open_image.h"
#include "opening.h"
#include "picture_box.h"
#include "picture_drag.h"
#include "picture_fit.h"
#include "picture_image.h"
#include "russian_layout.h"
#include "settings_dialog.h"
#include "startup_listing.h"

namespace kadris {
namespace {

// Every command in one place: menu items, toolbar buttons and the context menu show these.
// Each has one key: a letter key reaches its command on the Russian layout too, by the same
// physical key (see eventFilter).
struct CommandEntry {
  Command id;
  const char* caption;
  const char* hint;  // the tooltip; none when null
  int key;           // the shortcut, modifiers included; 0 none
  bool enabledAtStart;
  void (MainWindow::*handler)();
};

constexpr int CtrlC = QKeyCombination(Qt::ControlModifier, Qt::Key_C).toCombined();

// clang-format off
constexpr std::array<CommandEntry, CommandCount> CommandTable = {{
    {Command::ScaleOne, "Экран х1", nullptr, Qt::Key_1, true, &MainWindow::SetScaleOne},
    {Command::Open, "Открыть", "Открыть файл(ы)", Qt::Key_O, true, &MainWindow::OpenFromDialog},
    {Command::ScaleTwo, "Экран х2", nullptr, Qt::Key_2, true, &MainWindow::SetScaleTwo},
    {Command::Centre, "Поцентру ", nullptr, Qt::Key_C, true, &MainWindow::CentreWindow},
    {Command::Reload, "Обновить из сохранённых настроек", nullptr, Qt::Key_R, true,
     &MainWindow::ReloadSettings},
    {Command::Previous, "Предыдущее", "Предыдущее изображение", 0, false, &MainWindow::ShowPrevious},
    {Command::Next, "Следующее", "Следующее изображение", 0, false, &MainWindow::ShowNext},
    {Command::FullScreen, "Во весь экран", nullptr, Qt::Key_F11, true, &MainWindow::ToggleFullScreen},
    {Command::ScaleThree, "Экран х3", nullptr, Qt::Key_3, true, &MainWindow::SetScaleThree},
    {Command::ScaleFour, "Экран х4", nullptr, Qt::Key_4, true, &MainWindow::SetScaleFour},
    {Command::Copy, "Копировать картинку", nullptr, CtrlC, true, &MainWindow::CopyPicture},
    {Command::First, "Первое", "Первое изображение", Qt::Key_Home, false, &MainWindow::ShowFirst},
    {Command::Last, "Последнее", "Последнее изображение", Qt::Key_End, false, &MainWindow::ShowLast},
    {Command::Pause, "Пауза показа слайдов", nullptr, Qt::Key_P, true, &MainWindow::TogglePause},
    {Command::LeaveFullScreen, "Выйти из полноэкранного режима", nullptr, Qt::Key_Escape, false,
     &MainWindow::LeaveFullScreen},
}};
// clang-format on

// The commands the "Вид" menu shows after the viewer's own four, past a separator.
constexpr std::array AppendedViewCommands = {Command::FullScreen, Command::ScaleThree, Command::ScaleFour,
                                             Command::Copy,       Command::First,      Command::Last,
                                             Command::Pause};

// The client area the window is built with.
constexpr QSize InitialClientSize(286, 273);

// The desktop theme's icon; the style's own only where the theme has none (made only
// then, as making it costs start-up time).
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
  const QString themeName = QString::fromLatin1(name);
  return QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : style->standardIcon(fallback);
}

}  // namespace

MainWindow::MainWindow(const MainWindowOptions& options)
    : configurationFile_(options.configurationFile),
      random_(options.randomSeed),
      chooseFile_(options.chooseFile) {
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
  placement_.SetLeft(area.left() + CentredEdge(area.width(), placement_.Width()));
  placement_.SetTop(area.top() + CentredEdge(area.height(), placement_.Height()));
}

QWidget& MainWindow::Client() const { return *client_; }

QString MainWindow::StatusText() const { return statusLabel_->text(); }

void MainWindow::StartMainWindow(const Settings& settings, const StartupPlan& plan) {
  settings_ = settings;
  PlaceWindow(settings_, placement_);
  dialogFileName_ = settings_.RecentFile;
  state_.CurrentDirectory = settings_.RecentDirectory;
  state_.CurrentFileName = settings_.RecentFile;
  if (!RunStartupStep(plan.first)) RunStartupStep(plan.otherwise);
  StartTimers();
}

// Whether the step found something to open or list.
bool MainWindow::RunStartupStep(const StartupStep& step) {
  switch (step.open) {
    case StartupOpen::Nothing:
      return false;
    case StartupOpen::NamedFile:
      return AcceptDroppedFiles({step.file});
    case StartupOpen::RecentFile: {
      state_.CurrentFileName = step.file;
      const bool opened = IsExistingFile(step.file);
      if (opened) OpenCurrentFile();
      state_.CurrentDirectory = step.directory;
      RefreshAndShowPosition(opened ? ListedAfter::Open : ListedAfter::Refresh);
      return true;
    }
    case StartupOpen::NamedFolder:
    case StartupOpen::RecentDirectory:
      break;
  }
  std::vector<FileEntry> list = ListDirectory(step.directory);
  const std::optional<std::size_t> pick = PickEntry(step.pick, list, random_);
  // A folder without pictures leaves the start-up to the settings.
  if (!pick && step.open == StartupOpen::NamedFolder) return false;
  state_.CurrentDirectory = step.directory;
  if (pick) state_.CurrentFileName = JoinPath(step.directory, list[*pick].Name);
  const bool opened = IsExistingFile(state_.CurrentFileName);
  if (opened) OpenCurrentFile();
  // The directory was read just now; placing the pick in that list is the refresh.
  state_.FileList = std::move(list);
  PlaceCurrentInList(state_, opened ? ListedAfter::Open : ListedAfter::Refresh);
  ShowListState();
  return true;
}

void MainWindow::StartTimers() {
  if (settings_.SlideShow == 1) {
    ClampSlideInterval(settings_);
    slideTimer_.setInterval(settings_.SlideInterval * 1000);
    slideTimer_.start();
  }
  if (settings_.AutoRefresh == 1) {
    ClampRefreshInterval(settings_);
    refreshTimer_.setInterval(settings_.RefreshInterval * 1000);
    refreshTimer_.start();
  }
}

void MainWindow::OpenCurrentFile() {
  const OpenOutcome outcome = OpenImageFile(screen_, state_.CurrentFileName);
  if (!outcome.Failure.Ok())
    std::cerr << "kadris: " << state_.CurrentFileName << ": " << outcome.Failure.Reason() << std::endl;
  pictureShown_ = outcome.Failure.Ok();
  pictureBox_->SetPicture(PictureImage(screen_));
  // A picture of the other width takes another place on a full screen.
  if (heldFrame_) LayoutPictureBox();
}

void MainWindow::DrawPicture() { client_->update(); }

void MainWindow::ShowPositionInTitle() {
  if (const std::optional<QString> title = WindowTitle(state_)) setWindowTitle(*title);
}

std::vector<FileEntry> MainWindow::ListDirectory(const std::string& directory) {
  if (startUpListing_) {
    std::optional<std::vector<FileEntry>> early = startUpListing_->Take(directory);
    startUpListing_.reset();
    if (early) return std::move(*early);
  }
  return refresher_->ListNow(directory);
}

void MainWindow::RefreshAndShowPosition(ListedAfter after) {
  RefreshFileList(
      state_, [this](const std::string& directory) { return ListDirectory(directory); }, after);
  ShowListState();
}

// The stepping commands offer what the list holds: nothing to step to in an empty or
// vanished folder.
void MainWindow::ShowListState() {
  const bool entries = HasEntries(state_);
  for (const Command command : {Command::Previous, Command::Next, Command::First, Command::Last})
    CommandAction(command).setEnabled(entries);
  ShowPositionInTitle();
}

void MainWindow::ReceiveListing(const std::string& directory, std::vector<FileEntry> entries) {
  if (!state_.FileList || directory != state_.CurrentDirectory) return;
  state_.FileList = std::move(entries);
  PlaceCurrentInList(state_);
  ShowListState();
}

bool MainWindow::RefreshRunning() const { return refresher_->Busy(); }

void MainWindow::Step(int direction) { ShowStepOutcome(StepBy(state_, direction)); }

void MainWindow::ShowStepOutcome(const StepOutcome& outcome) {
  // A file gone since the listing was passed over: the folder is listed off the window's
  // thread, as a refresh tick lists it, so a big folder never holds the key up.
  if (outcome.passedGone) refresher_->ListSoon(state_.CurrentDirectory);
  if (!outcome.openFile) return;
  OpenCurrentFile();
  ShowPositionInTitle();
  DrawPicture();
}

void MainWindow::ShowNext() { Step(+1); }
void MainWindow::ShowPrevious() { Step(-1); }
void MainWindow::ShowFirst() { ShowListEnd(ListEnd::First); }
void MainWindow::ShowLast() { ShowListEnd(ListEnd::Last); }
void MainWindow::ShowListEnd(ListEnd end) { ShowStepOutcome(GoToListEnd(state_, end)); }

bool MainWindow::HandleKeyDown(int key) {
  if (!CommandAction(Command::Next).isEnabled()) return false;
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Space:
      ShowNext();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
      ShowPrevious();
      return true;
    default:
      return false;
  }
}

void MainWindow::OpenAndList(const std::string& fileName) {
  state_.CurrentFileName = fileName;
  OpenCurrentFile();
  state_.CurrentDirectory = PathPartOf(fileName);
  RefreshAndShowPosition(ListedAfter::Open);
  DrawPicture();
}

void MainWindow::OpenFromDialog() {
  const std::string shownFolder = pictureShown_ ? PathPartOf(state_.CurrentFileName) : std::string();
  const std::optional<std::string> chosen = chooseFile_(dialogFileName_, shownFolder);
  if (!chosen) return;
  OpenAndList(*chosen);
  dialogFileName_.clear();
}

bool MainWindow::AcceptDroppedFiles(const std::vector<std::string>& fileNames) {
  const std::optional<std::string> accepted = FirstAcceptedDrop(fileNames);
  if (!accepted) return false;
  OpenAndList(*accepted);
  return true;
}

void MainWindow::SlideStep() {
  // An empty or vanished folder: the show waits for pictures to step to.
  if (!HasEntries(state_)) return;
  if (settings_.RandomSlides == 1) state_.CurrentIndex = RandomChoice(state_.FileList->size(), random_);
  ShowNext();
}

void MainWindow::RefreshStep() {
  // Before anything has been listed there is no directory the user is looking at.
  if (!state_.FileList) return;
  refresher_->Tick(state_.CurrentDirectory);
}

void MainWindow::ReloadSettings() { LoadConfiguration(settings_, configurationFile_, Geometry()); }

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
    placement_.SetWidth(outer.width());
    placement_.SetHeight(outer.height());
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
  geometry.SetTop(CentredEdge(geometry.ScreenHeight(), geometry.Height()));
  geometry.SetLeft(CentredEdge(geometry.ScreenWidth(), geometry.Width()));
}

void MainWindow::ToggleFullScreen() {
  if (heldFrame_)
    LeaveFullScreen();
  else
    EnterFullScreen();
}

void MainWindow::EnterFullScreen() {
  const QRect outer = placement_.Outer();
  heldFrame_.emplace(outer.x(), outer.y(), outer.width(), outer.height(), placement_.ScreenWidth(),
                     placement_.ScreenHeight());
  heldMargins_ = placement_.Frame();
  CommandAction(Command::LeaveFullScreen).setEnabled(true);
  SetBarsShown(false);
  showFullScreen();
  LayOutNow();
}

void MainWindow::LeaveFullScreen() {
  if (!heldFrame_) return;
  const HeldFrame frame = *heldFrame_;
  heldFrame_.reset();
  CommandAction(Command::LeaveFullScreen).setEnabled(false);
  SetBarsShown(true);
  showNormal();
  placement_.PlaceOuter(QRect(frame.Left(), frame.Top(), frame.Width(), frame.Height()), heldMargins_);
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
  return PictureDragData(QFile::decodeName(state_.CurrentFileName.c_str()), pictureBox_->Picture());
}

void MainWindow::StartPictureDrag() {
  std::unique_ptr<QMimeData> data = PictureDrag();
  if (!data) return;
  auto* drag = new QDrag(pictureBox_);
  drag->setMimeData(data.release());
  drag->exec(Qt::CopyAction);
}

void MainWindow::TogglePause() {
  if (pause_.Toggle(slideTimer_.isActive()))
    slideTimer_.start();
  else
    slideTimer_.stop();
  CommandAction(Command::Pause).setChecked(pause_.Paused());
}

void MainWindow::OpenSettings() {
  SettingsDialogContext context{settings_, configurationFile_, Geometry(), slideTimer_, refreshTimer_};
  OpenSettingsDialog(this, context);
  pause_.AfterSettings(settings_.SlideShow == 1, slideTimer_.isActive());
  CommandAction(Command::Pause).setChecked(pause_.Paused());
}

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
    state_.FileList.reset();
    const Status saved = SaveRecentOnClose(settings_, configurationFile_, state_.CurrentFileName,
                                           state_.CurrentDirectory, Geometry());
    if (!saved.Ok()) ReportSettingsNotWritten(configurationFile_, saved.Reason());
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
