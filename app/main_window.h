#pragma once
// The viewer's one window: menu, toolbar, picture, status bar, the commands and the two
// timers. It turns events into calls of its session and shows what the session answers.

#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "configuration.h"
#include "frame_placement.h"
#include "held_frame.h"
#include "navigation.h"
#include "open_dialog.h"
#include "screen.h"
#include "startup_plan.h"
#include "viewer_session.h"
#include "window_file_state.h"

class QLabel;
class QMimeData;
class QMenu;
class QToolBar;

namespace kadris {

class ClientArea;
class FolderRefresher;
class PictureBox;

// The commands in the order they are made: the seven the viewer began with, then those the
// "Вид" menu shows after them, then leaving full screen, which has a key only.
enum class Command {
  ScaleOne,
  Open,
  ScaleTwo,
  Centre,
  Reload,
  Previous,
  Next,
  FullScreen,
  ScaleThree,
  ScaleFour,
  Copy,
  First,
  Last,
  Pause,
  Quit,
  NextScreen,
  PreviousScreen,
  LeaveFullScreen
};
inline constexpr int CommandCount = 18;

class StartUpListing;

struct MainWindowOptions {
  std::filesystem::path configurationFile;  // "Кадрис.кфг" where this run keeps it
  std::uint32_t randomSeed = 0;             // the random source, seeded once
  FileChooser chooseFile;                   // empty: the open dialog
  std::string commandLineFile;              // the first argument, if any
};

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(const MainWindowOptions& options);
  ~MainWindow() override;

  // The start-up sequence with the settings read from the file and the plan made of them;
  // runs once, before the window is first shown.
  void StartMainWindow(const Settings& settings, const StartupPlan& plan);

  // Handlers.
  void ShowNext();
  void ShowPrevious();
  bool HandleKeyDown(int key);  // the window's own keys; whether the key was used
  void OpenFromDialog();
  bool AcceptDroppedFiles(const std::vector<std::string>& fileNames);  // whether one opened
  void SlideStep();
  void RefreshStep();
  void ReloadSettings();
  void SetScaleOne();
  void SetScaleTwo();
  void SetScaleThree();
  void SetScaleFour();
  void CentreWindow();
  void ToggleFullScreen();
  void LeaveFullScreen();
  void CopyPicture();
  void ShowFirst();
  void ShowLast();
  void ShowNextScreen();
  void ShowPreviousScreen();
  void TogglePause();
  void OpenSettings();
  void ShowAbout();
  void Quit();  // closes the window, saving as any close does

  // What the handlers work on, for the program's tests.
  QAction& CommandAction(Command command) { return *commands_[static_cast<int>(command)]; }
  const WindowFileState& State() const { return session_.State(); }
  const ViewerSession& Session() const { return session_; }
  const Screen& ShownScreen() const { return screen_; }
  const FramePlacement& Placement() const { return placement_; }
  const PictureBox& Picture() const { return *pictureBox_; }
  QWidget& Client() const;
  QString StatusText() const;
  QMenu& ToolbarContextMenu() const { return *contextMenu_; }
  QMenu& PictureContextMenu() const { return *pictureMenu_; }
  QToolBar& Toolbar() const { return *toolbar_; }
  QMenu& ViewMenu() const { return *viewMenu_; }
  QAction& SettingsItem() const { return *settingsItem_; }
  QAction& AboutItem() const { return *aboutItem_; }
  QTimer& SlideTimer() { return slideTimer_; }
  QTimer& RefreshTimer() { return refreshTimer_; }
  bool IsFullScreen() const { return heldFrame_.has_value(); }
  bool SlidesPaused() const { return session_.Paused(); }
  // The drag a press and move on the picture starts: what it carries (nothing without a
  // picture).
  std::unique_ptr<QMimeData> PictureDrag() const;
  // Whether a refresh's listing is still running off the window's thread.
  bool RefreshRunning() const;

 protected:
  friend std::unique_ptr<MainWindow> BuildMainWindow(const MainWindowOptions& options);

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenu();
  void BuildToolbar();
  void BuildCommands();
  void CentreOnPointerMonitor();
  // Sizes the window so that its client area, between menu bar and status bar, is `client`.
  void ResizeClientArea(QSize client);
  void LayOutNow();
  void LayoutPictureBox();
  void DrawPicture();
  // Shows what the session answered: opens and draws the file it names, sets the caption,
  // the stepping commands and the timers, and lists a folder again when it asks.
  void Show(const SessionView& view);
  // Opens and decodes `fileName`. A file that cannot be read is said on standard error; one
  // that shows no picture too, when the user named it (`named`).
  void OpenFile(const std::string& fileName, int screenIndex, bool named);
  // Runs a command as its key would: only while it is enabled.
  void RunCommand(Command command);
  void BuildPictureMenu();
  void SayNotSaved(const std::string& reason);
  void ReceiveListing(const std::string& directory, std::vector<FileEntry> entries);
  void ScaleTo(QSize client);
  void ScaleToMultiple(int wanted);
  void EnterFullScreen();
  void SetBarsShown(bool shown);
  void StartPictureDrag();
  // The frame the geometry is saved from and reloaded into: the window's own, or while it
  // fills the screen the one it will go back to.
  WindowPlacement& Geometry();
  std::vector<FileEntry> ListDirectory(const std::string& directory);

  FileChooser chooseFile_;
  std::unique_ptr<StartUpListing> startUpListing_;
  std::unique_ptr<FolderRefresher> refresher_;

  ViewerSession session_;
  Screen screen_;
  FramePlacement placement_{*this};
  std::optional<HeldFrame> heldFrame_;  // while full screen
  QMargins heldMargins_;                // the frame around it then
  bool pictureShown_ = false;           // an image file has been opened and read

  QMenu* viewMenu_ = nullptr;
  QAction* settingsItem_ = nullptr;
  QAction* aboutItem_ = nullptr;
  QMenu* contextMenu_ = nullptr;
  QMenu* pictureMenu_ = nullptr;
  std::array<QAction*, CommandCount> commands_{};
  QTimer refreshTimer_;
  QTimer slideTimer_;
  ClientArea* client_ = nullptr;
  PictureBox* pictureBox_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  bool closed_ = false;
};

// Builds the window and runs its start-up: the program's whole construction.
std::unique_ptr<MainWindow> BuildMainWindow(const MainWindowOptions& options);

}  // namespace kadris
