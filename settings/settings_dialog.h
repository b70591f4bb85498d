#pragma once
// The settings dialog: the one window in which the user changes the preferences.

#include <filesystem>

class QTimer;
class QWidget;

namespace kadris {

struct Settings;
class WindowPlacement;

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

}  // namespace kadris
