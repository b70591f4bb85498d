// The viewer's entry: the command line, the application object, the main window, the
// message loop.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>

#include "configuration.h"
#include "main_window.h"
#include "russian_translation.h"
#include "termination_signals.h"

namespace {

constexpr const char* kUsage =
    "usage: kadris [FILE]\n"
    "Shows the ZX Spectrum picture FILE (or, without one, what the settings choose at\n"
    "start-up); the arrow keys step through the pictures of its folder.\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "Qt's own options (-platform, -style, -display, ...) are accepted too.\n";

// Qt's options that take the next argument as their value, and those that stand alone.
constexpr std::string_view kQtValueOptions[] = {"-platform",        "-platformpluginpath",
                                                "-platformtheme",   "-plugin",
                                                "-style",           "-stylesheet",
                                                "-display",         "-name",
                                                "-title",           "-geometry",
                                                "-qwindowgeometry", "-qwindowtitle",
                                                "-qwindowicon",     "-session"};
constexpr std::string_view kQtFlags[] = {"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount"};

template <std::size_t N>
bool IsOneOf(std::string_view arg, const std::string_view (&options)[N]) {
  for (const std::string_view option : options)
    if (arg == option) return true;
  return false;
}

struct CommandLine {
  int exitStatus = -1;  // set when the program ends without a window
  const char* file = nullptr;
};

// Read before Qt starts, so that --help and a wrong option never need a display.
CommandLine ReadCommandLine(int argc, char* argv[]) {
  CommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--help") {
      std::fputs(kUsage, stdout);
      return {0, nullptr};
    } else if (!optionsEnded && arg == "--version") {
      std::printf("kadris %s\n", KADRIS_VERSION);
      return {0, nullptr};
    } else if (!optionsEnded && IsOneOf(arg, kQtValueOptions)) {
      ++i;
    } else if (!optionsEnded && IsOneOf(arg, kQtFlags)) {
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      std::fputs(kUsage, stderr);
      return {2, nullptr};
    } else if (line.file == nullptr) {
      line.file = argv[i];
    }
  }
  return line;
}

// Placing and centring the window is part of the program, and native Wayland lets no
// client do either; XWayland does.
void PreferXWayland() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

// The installed theme's icon, or the copy built into the program when it runs uninstalled.
QIcon ProgramIcon() {
  QIcon builtIn;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    builtIn.addFile(QStringLiteral(":/icons/%1/kadris.png").arg(size), QSize(size, size));
  return QIcon::fromTheme(QStringLiteral("kadris"), builtIn);
}

}  // namespace

int main(int argc, char* argv[]) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.exitStatus >= 0) return line.exitStatus;

  PreferXWayland();
  QApplication application(argc, argv);
  // The X class hint (instance and class: Qt takes the class from the application's name)
  // and the Wayland app id name the installed desktop entry, so the desktop ties the window
  // to its launcher and icon.
  QApplication::setApplicationName(QStringLiteral("kadris"));
  QGuiApplication::setDesktopFileName(QStringLiteral("kadris"));
  QApplication::setWindowIcon(ProgramIcon());
  kadris::InstallQtRussian(application);

  kadris::MainWindowOptions options;
  options.configurationFile = kadris::ConfigurationFilePath(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), KADRIS_INSTALL_MARKER);
  options.randomSeed =
      std::random_device{}() ^
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  if (line.file != nullptr) {
    std::error_code ignored;
    options.commandLineFile = std::filesystem::absolute(line.file, ignored).string();
  }

  const std::unique_ptr<kadris::MainWindow> window = kadris::BuildMainWindow(options);
  kadris::CloseOnTerminationSignals(window.get());
  window->show();
  return application.exec();
}
