#pragma once
// The viewer's session: what it shows and why, apart from any window. It owns the file
// state (the current image, its folder, the folder's sorted list and the position in it),
// the settings, the random source (seeded once) and the slide show's pause. Each operation
// answers with what the window is to show; the window draws it and turns events into these
// calls.

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "configuration.h"
#include "dialog_choices.h"
#include "intervals.h"
#include "navigation.h"
#include "open_image.h"
#include "opening.h"
#include "startup_plan.h"
#include "window_file_state.h"
#include "window_placement.h"

namespace kadris {

// What the window is to show after an operation.
struct SessionView {
  std::optional<std::string> open;  // a file to open, decode and draw; none: the picture stays
  int openScreen = 0;               // the screen of `open` to draw, 0-based
  // `open` was named by the user (command line, drop, open dialog) or chosen at start-up:
  // when it shows no picture, one line on standard error says why.
  bool openNamed = false;
  // A line for standard error, "NAME: reason", of a name given on the command line that is
  // not opened because it shows no picture.
  std::optional<std::string> notShown;
  std::optional<QString> title;  // the caption; none before the first listing ("Кадрис")
  bool steppingEnabled = false;  // "Предыдущее", "Следующее", "Первое", "Последнее"
  // A timer to start afresh with its interval, or to stop; none: the timer runs on as it is.
  std::optional<TimerSwitch> slideTimer;
  std::optional<TimerSwitch> refreshTimer;
  std::optional<std::string> listAgain;  // a folder to list again, off the window's thread
};

// Reads a directory's image files, sorted.
using DirectoryLister = std::function<std::vector<FileEntry>(const std::string& directory)>;
// How many screens a file holds (ScreenCountOf).
using ScreenCounter = std::function<int(const std::string& fileName)>;

class ViewerSession {
 public:
  ViewerSession(std::filesystem::path configurationFile, DirectoryLister list, std::uint32_t randomSeed,
                ScreenCounter countScreens = ScreenCountOf);

  // The start-up, with the settings read from the file and the plan made of them: opens
  // what the plan asks for and starts the timers whose settings are on.
  SessionView Start(const Settings& settings, const StartupPlan& plan);

  // A file chosen in the open dialog: opened, its folder listed; the dialog's file name is
  // emptied.
  SessionView OpenChosen(const std::string& fileName);
  // Files dropped at once: the first accepted opens; nothing when none is.
  std::optional<SessionView> Drop(const std::vector<std::string>& fileNames);

  SessionView Step(int direction);  // +1 "Следующее", -1 "Предыдущее"
  // The next (+1) or previous (-1) screen of the file shown, round its screens; nothing
  // when it holds one screen (or none).
  SessionView StepScreen(int direction);
  SessionView GoTo(ListEnd end);  // "Первое", "Последнее"
  SessionView SlideTick();        // the slide timer's tick

  // The folder a refresh tick lists: the one shown, once anything has been listed.
  std::optional<std::string> FolderToRefresh() const;
  // A listing of `directory` made off the window's thread; dropped when the viewer has
  // moved to another folder since. When the picture shown has gone from it, the entry the
  // title now names is opened (passing over entries without a picture, as a step does), so
  // that title and picture agree; a list left empty shows the empty list's title.
  SessionView TakeListing(const std::string& directory, std::vector<FileEntry> entries);

  // The settings the dialog is filled from. Opening the dialog clamps the slide interval in
  // the settings themselves, as it always has, whether or not the dialog is applied.
  Settings SettingsForDialog();
  struct Applied {
    SessionView view;
    Status saved;  // why the file could not be written, if it could not (the settings hold)
  };
  // "Применить": the dialog's choices become the settings, the timers switch, and the file
  // is written (with `window`'s geometry when the freeze box is ticked).
  Applied ApplySettings(const DialogChoices& choices, const WindowFrame& window);
  // "Обновить из сохранённых настроек": the file read again, the window placed by it; the
  // timers keep running as they are.
  void ReloadSettings(WindowPlacement& window);

  // P: a running show pauses, a paused one resumes; with no show running and none
  // paused, nothing changes. Nothing of the pause is stored.
  SessionView TogglePause();
  bool Paused() const { return paused_; }

  // The close: the list is let go and what is due is written; why not, if it could not be.
  Status Close(const WindowFrame& window);

  const WindowFileState& State() const { return state_; }
  const Settings& CurrentSettings() const { return settings_; }
  const std::filesystem::path& ConfigurationFile() const { return configurationFile_; }
  // The name the open dialog offers: the recent file until a file is opened through it.
  const std::string& DialogFileName() const { return dialogFileName_; }

 private:
  SessionView View() const;
  SessionView OpenAndList(const std::string& fileName, const std::string& directory);
  // Whether the step found something to open or list; `opened` gets the file to open.
  bool RunStartupStep(const StartupStep& step, std::optional<std::string>& opened);
  // The judge of an entry a step lands on: an existing file that holds a screen; the
  // screens it holds are left in `screens`.
  PictureTest Judge(int& screens) const;
  void ShowScreensOf(const std::string& fileName);
  void List(ListedAfter after);
  void Place(ListedAfter after);
  SessionView Land(const StepOutcome& outcome, int screens);
  TimerSwitch SlideTimer() const;

  std::filesystem::path configurationFile_;
  DirectoryLister list_;
  ScreenCounter countScreens_;
  std::mt19937 random_;
  Settings settings_;
  WindowFileState state_;
  std::string dialogFileName_;
  TimerSwitch slide_;    // the show as the settings last set it
  TimerSwitch refresh_;  // the refresh likewise
  bool paused_ = false;
};

}  // namespace kadris
