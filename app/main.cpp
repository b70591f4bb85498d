// The viewer's entry: the application object, the main window, the message loop.

#include <QApplication>
#include <QFile>
#include <chrono>
#include <filesystem>
#include <random>

#include "configuration.h"
#include "main_window.h"
#include "russian_translation.h"
#include "termination_signals.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Project1"));
  kadris::InstallQtRussian(application);

  kadris::MainWindowOptions options;
  options.configurationFile =
      kadris::ConfigurationFilePath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  options.randomSeed =
      std::random_device{}() ^
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // QApplication has taken its own options out of argv by now.
  if (argc > 1) {
    std::error_code ignored;
    options.commandLineFile = std::filesystem::absolute(argv[1], ignored).string();
  }

  const std::unique_ptr<kadris::MainWindow> window = kadris::BuildMainWindow(options);
  kadris::CloseOnTerminationSignals(window.get());
  window->show();
  return application.exec();
}
