#pragma once
// The settings dialog: the one window in which the user changes the preferences.

#include <QDialog>
#include <QMargins>
#include <QTimer>

#include <filesystem>

class QCheckBox;
class QPushButton;

namespace kadris {

struct Settings;
class WindowPlacement;
class NumberField;

// What the dialog works on, all owned by the main window.
struct SettingsDialogContext {
  Settings& settings;
  std::filesystem::path configurationFile;
  const WindowPlacement& mainWindowPlacement;  // for freezing the current geometry
  QTimer& slideTimer;
  QTimer& refreshTimer;
};

// Builds a new dialog filled from the settings, shows it modally over `mainWindow` (which
// is disabled meanwhile and brought to the front afterwards), and returns when it closes.
void OpenSettingsDialog(QWidget* mainWindow, SettingsDialogContext& context);

// The dialog's window: a fixed-size form of check boxes, two number fields and two buttons.
// Changes reach the settings, the timers and the configuration file only through
// "Применить"; closing the window discards whatever was not applied.
class SettingsDialog : public QDialog {
 public:
  // Builds the controls, centres the window on the monitor under the mouse pointer and
  // fills it from the settings.
  SettingsDialog(QWidget* mainWindow, SettingsDialogContext& context);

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
  SettingsDialogContext& context_;
  QCheckBox* saveGeometryOnClose_;
  QPushButton* reset_;
  QPushButton* apply_;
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
