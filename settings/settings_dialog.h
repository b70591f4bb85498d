#pragma once
// The settings dialog: the one window in which the user changes the preferences.

#include <QDialog>
#include <QMargins>
#include <QTimer>

#include <functional>

#include "configuration.h"

class QCheckBox;
class QPushButton;

namespace kadris {

class NumberField;
struct DialogChoices;

// What "Применить" hands over: everything the dialog shows. The caller makes it the
// settings, switches the timers and writes the file.
using ApplyChoices = std::function<void(const DialogChoices&)>;

// Builds a new dialog filled from `settings`, shows it modally over `mainWindow` (which is
// disabled meanwhile and brought to the front afterwards), hands each "Применить" to
// `apply`, and returns when the dialog closes.
void OpenSettingsDialog(QWidget* mainWindow, const Settings& settings, const ApplyChoices& apply);

// The dialog's window: a fixed-size form of check boxes, two number fields and two buttons.
// It shows values and hands values back: changes leave it only through "Применить";
// closing the window discards whatever was not applied.
class SettingsDialog : public QDialog {
 public:
  // Builds the controls, centres the window on the monitor under the mouse pointer and
  // fills it from `settings`.
  SettingsDialog(QWidget* mainWindow, const Settings& settings, ApplyChoices apply);

  void LoadSettingsIntoDialog();
  void ResetSettingsChecks();   // "Сброс"
  void ApplySettings();         // "Применить"
  void ValidateRefreshField();  // keeps the refresh field within "1".."30"

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The enabling handlers: each follows the tick of the check box it is named after.
  void FrozenGeometryChanged();
  void RecentDirectoryChanged();
  void SlideShowChanged();

  void PlaceOnMonitorUnderPointer();
  void FitWidth();

  QWidget* mainWindow_;
  Settings settings_;  // what the dialog was filled from
  ApplyChoices apply_;
  QCheckBox* saveGeometryOnClose_;
  QPushButton* reset_;
  QPushButton* applyButton_;
  QCheckBox* useFrozenGeometry_;
  QCheckBox* openRecentFile_;
  QCheckBox* slideShow_;
  NumberField* slideInterval_;
  QCheckBox* randomSlides_;
  QCheckBox* autoRefresh_;
  NumberField* refreshInterval_;
  QCheckBox* openFromRecentDirectory_;
  QCheckBox* randomFromRecentDirectory_;
  QCheckBox* freezeGeometry_;
  QTimer validationTimer_;
  QMargins frame_;  // the window manager's frame around the dialog
};

}  // namespace kadris
