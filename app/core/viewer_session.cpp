#include "viewer_session.h"

#include "file_list.h"
#include "opening.h"

namespace kadris {

ViewerSession::ViewerSession(std::filesystem::path configurationFile, DirectoryLister list,
                             std::uint32_t randomSeed, ScreenCounter countScreens)
    : configurationFile_(std::move(configurationFile)),
      list_(std::move(list)),
      countScreens_(std::move(countScreens)),
      random_(randomSeed) {}

PictureTest ViewerSession::Judge(int& screens) const {
  return [this, &screens](const std::string& path) {
    if (!IsExistingFile(path)) return false;
    // A tape, snapshot or disk image without a screen is a file without a picture.
    screens = countScreens_(path);
    return screens > 0;
  };
}

void ViewerSession::ShowScreensOf(const std::string& fileName) {
  state_.ScreenCount = countScreens_(fileName);
  state_.ScreenIndex = 0;
}

SessionView ViewerSession::View() const {
  SessionView view;
  view.title = WindowTitle(state_);
  // The stepping commands offer what the list holds: nothing to step to in an empty or
  // vanished folder.
  view.steppingEnabled = HasEntries(state_);
  return view;
}

TimerSwitch ViewerSession::SlideTimer() const { return paused_ ? TimerSwitch{} : slide_; }

void ViewerSession::Place(ListedAfter after) {
  if (!state_.FileList) return;
  const std::vector<FileEntry>& list = *state_.FileList;
  state_.CurrentIndex = PlaceInList(list, NamePartOf(state_.CurrentFileName), state_.CurrentIndex, after);
  state_.FileCountText = std::to_string(list.size());
  if (HasCurrentEntry(state_))
    state_.CurrentFileName = JoinPath(state_.CurrentDirectory, list[state_.CurrentIndex].Name);
}

void ViewerSession::List(ListedAfter after) {
  state_.FileList = list_(state_.CurrentDirectory);
  Place(after);
}

SessionView ViewerSession::Start(const Settings& settings, const StartupPlan& plan) {
  settings_ = settings;
  dialogFileName_ = settings_.RecentFile;
  state_.CurrentDirectory = settings_.RecentDirectory;
  state_.CurrentFileName = settings_.RecentFile;
  std::optional<std::string> opened;
  std::optional<std::string> notShown = plan.unopened;
  if (!RunStartupStep(plan.first, opened)) {
    if (plan.first.open == StartupOpen::NamedFolder)
      notShown = plan.first.directory + ": no picture: the folder holds none";
    RunStartupStep(plan.otherwise, opened);
  }
  if (settings_.SlideShow == 1) ClampSlideInterval(settings_);
  if (settings_.AutoRefresh == 1) ClampRefreshInterval(settings_);
  const TimerPlan timers = TimersOf(settings_);
  slide_ = timers.Slide;
  refresh_ = timers.Refresh;
  if (opened) ShowScreensOf(*opened);
  SessionView view = View();
  view.open = std::move(opened);
  view.openNamed = true;
  view.notShown = std::move(notShown);
  view.slideTimer = SlideTimer();
  view.refreshTimer = refresh_;
  return view;
}

bool ViewerSession::RunStartupStep(const StartupStep& step, std::optional<std::string>& opened) {
  switch (step.open) {
    case StartupOpen::Nothing:
      return false;
    case StartupOpen::NamedFile:
      // The plan has judged the name already: an accepted picture, and its folder.
      opened = OpenAndList(step.file, step.directory).open;
      return true;
    case StartupOpen::RecentFile: {
      state_.CurrentFileName = step.file;
      const bool exists = IsExistingFile(step.file);
      if (exists) opened = step.file;
      state_.CurrentDirectory = step.directory;
      List(exists ? ListedAfter::Open : ListedAfter::Refresh);
      return true;
    }
    case StartupOpen::NamedFolder:
    case StartupOpen::RecentDirectory:
      break;
  }
  std::vector<FileEntry> list = list_(step.directory);
  const std::optional<std::size_t> pick = PickEntry(step.pick, list, random_);
  // A folder without pictures leaves the start-up to the settings.
  if (!pick && step.open == StartupOpen::NamedFolder) return false;
  state_.CurrentDirectory = step.directory;
  if (pick) state_.CurrentFileName = JoinPath(step.directory, list[*pick].Name);
  const bool exists = IsExistingFile(state_.CurrentFileName);
  if (exists) opened = state_.CurrentFileName;
  // The directory was read just now; placing the pick in that list is the refresh.
  state_.FileList = std::move(list);
  Place(exists ? ListedAfter::Open : ListedAfter::Refresh);
  return true;
}

SessionView ViewerSession::OpenAndList(const std::string& fileName, const std::string& directory) {
  state_.CurrentFileName = fileName;
  state_.CurrentDirectory = directory;
  ShowScreensOf(fileName);
  List(ListedAfter::Open);
  SessionView view = View();
  view.open = fileName;
  view.openNamed = true;
  return view;
}

SessionView ViewerSession::OpenChosen(const std::string& fileName) {
  SessionView view = OpenAndList(fileName, PathPartOf(fileName));
  dialogFileName_.clear();
  return view;
}

std::optional<SessionView> ViewerSession::Drop(const std::vector<std::string>& fileNames) {
  const std::optional<std::string> accepted = FirstAcceptedDrop(fileNames);
  if (!accepted) return std::nullopt;
  return OpenAndList(*accepted, PathPartOf(*accepted));
}

SessionView ViewerSession::Land(const StepOutcome& outcome, int screens) {
  if (outcome.landed) {
    state_.CurrentIndex = *outcome.landed;
    state_.CurrentFileName = JoinPath(state_.CurrentDirectory, (*state_.FileList)[*outcome.landed].Name);
    state_.ScreenCount = screens;
    state_.ScreenIndex = 0;
  }
  SessionView view = View();
  if (outcome.landed) view.open = state_.CurrentFileName;
  // A file gone since the listing was passed over: the folder is listed off the window's
  // thread, as a refresh tick lists it, so a big folder never holds the key up.
  if (outcome.passedGone) view.listAgain = state_.CurrentDirectory;
  return view;
}

SessionView ViewerSession::Step(int direction) {
  if (!state_.FileList) return View();
  int screens = 1;
  const StepOutcome outcome =
      StepFrom(*state_.FileList, state_.CurrentDirectory, state_.CurrentIndex, direction, Judge(screens));
  return Land(outcome, screens);
}

SessionView ViewerSession::GoTo(ListEnd end) {
  if (!state_.FileList) return View();
  int screens = 1;
  const StepOutcome outcome = FindListEnd(*state_.FileList, state_.CurrentDirectory, end, Judge(screens));
  return Land(outcome, screens);
}

SessionView ViewerSession::StepScreen(int direction) {
  const int count = state_.ScreenCount;
  if (count <= 1) return View();
  state_.ScreenIndex = ((state_.ScreenIndex + direction) % count + count) % count;
  SessionView view = View();
  view.open = state_.CurrentFileName;
  view.openScreen = state_.ScreenIndex;
  return view;
}

SessionView ViewerSession::SlideTick() {
  // An empty or vanished folder: the show waits for pictures to step to.
  if (!HasEntries(state_)) return View();
  if (settings_.RandomSlides == 1) state_.CurrentIndex = RandomChoice(state_.FileList->size(), random_);
  return Step(+1);
}

std::optional<std::string> ViewerSession::FolderToRefresh() const {
  // Before anything has been listed there is no folder the user is looking at.
  if (!state_.FileList) return std::nullopt;
  return state_.CurrentDirectory;
}

SessionView ViewerSession::TakeListing(const std::string& directory, std::vector<FileEntry> entries) {
  if (!state_.FileList || directory != state_.CurrentDirectory) return View();
  // The title named the picture shown: the refresh must leave them agreeing.
  const std::optional<std::string> shown =
      HasCurrentEntry(state_) ? std::optional((*state_.FileList)[state_.CurrentIndex].Name) : std::nullopt;
  state_.FileList = std::move(entries);
  Place(ListedAfter::Refresh);
  if (!shown || !HasCurrentEntry(state_)) return View();
  const std::int32_t named = state_.CurrentIndex;
  if ((*state_.FileList)[named].Name == *shown) return View();
  // The picture shown has gone: the entry the title names now is shown, or the first
  // picture after it.
  int screens = 1;
  const PictureTest holdsPicture = Judge(screens);
  const FileEntry& entry = (*state_.FileList)[named];
  StepOutcome outcome;
  if (!entry.IsDirectory && !entry.NoTarget && holdsPicture(JoinPath(state_.CurrentDirectory, entry.Name)))
    outcome.landed = named;
  else
    outcome = StepFrom(*state_.FileList, state_.CurrentDirectory, named, +1, holdsPicture);
  return Land(outcome, screens);
}

Settings ViewerSession::SettingsForDialog() {
  ClampSlideInterval(settings_);
  return settings_;
}

ViewerSession::Applied ViewerSession::ApplySettings(const DialogChoices& choices, const WindowFrame& window) {
  // Only what the user changed here is written: another viewer's choices in the file stay.
  const Settings before = settings_;
  CopyChoicesIntoSettings(choices, settings_);
  const TimerPlan timers = TimersOf(settings_);
  slide_ = timers.Slide;
  refresh_ = timers.Refresh;
  // The show was started afresh or switched off: no longer paused.
  paused_ = false;
  Applied applied;
  applied.saved = SaveConfiguration(settings_, before, configurationFile_);
  if (choices.FreezeGeometry) {
    Status geometry = SaveWindowGeometry(settings_, configurationFile_, window);
    if (applied.saved.Ok()) applied.saved = std::move(geometry);
  }
  applied.view = View();
  applied.view.slideTimer = SlideTimer();
  applied.view.refreshTimer = refresh_;
  return applied;
}

void ViewerSession::ReloadSettings(WindowPlacement& window) {
  LoadConfiguration(settings_, configurationFile_, window);
}

SessionView ViewerSession::TogglePause() {
  SessionView view = View();
  if (!paused_ && !slide_.Running) return view;
  paused_ = !paused_;
  view.slideTimer = SlideTimer();
  return view;
}

Status ViewerSession::Close(const WindowFrame& window) {
  state_.FileList.reset();
  return SaveRecentOnClose(settings_, configurationFile_, state_.CurrentFileName, state_.CurrentDirectory,
                           window);
}

}  // namespace kadris
