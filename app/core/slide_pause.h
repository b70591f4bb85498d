#pragma once
// Pausing the slide show by key, kept apart from the settings: nothing of it is stored.

namespace kadris {

class SlidePause {
 public:
  // P: a running show pauses, a paused one resumes; with no show running and none
  // paused, nothing happens. Returns whether the show should now run.
  bool Toggle(bool showRunning);
  bool Paused() const { return paused_; }
  // After the settings dialog: a show the dialog started again (or switched off) is no
  // longer paused; a cancelled dialog leaves the pause as it was.
  void AfterSettings(bool showOn, bool showRunning);

 private:
  bool paused_ = false;
};

}  // namespace kadris
