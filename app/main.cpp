// The viewer's entry: the command line, the application object, the main window, the
// message loop.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "command_line.h"
#include "configuration.h"
#include "file_size_signal.h"
#include "main_window.h"
#include "russian_translation.h"
#include "termination_signals.h"

namespace {

constexpr kadris::ProgramText kProgram = {
    "kadris",
    "usage: kadris [FILE]\n"
    "Shows the ZX Spectrum picture FILE (or, without one, what the settings choose at\n"
    "start-up); the arrow keys step through the pictures of its folder.\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "Qt's own options (-platform, -style, -display, ...) are accepted too.\n"};

// Qt's own options, which QApplication takes from the same command line: those whose value
// is the next argument, those that stand alone, and those that carry it after '='.
constexpr std::string_view kQtValueOptions[] = {"-platform",        "-platformpluginpath",
                                                "-platformtheme",   "-plugin",
                                                "-style",           "-stylesheet",
                                                "-display",         "-name",
                                                "-title",           "-geometry",
                                                "-qwindowgeometry", "-qwindowtitle",
                                                "-qwindowicon",     "-session"};
constexpr std::string_view kQtFlags[] = {"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount"};
constexpr std::string_view kQtAssignedOptions[] = {"-style", "-stylesheet", "-qmljsdebugger"};

template <std::size_t N>
bool IsOneOf(std::string_view arg, const std::string_view (&options)[N]) {
  for (const std::string_view option : options)
    if (arg == option) return true;
  return false;
}

// Leaves Qt's options (and their values) to QApplication; refuses every other option.
// Notes whether one of them chose the platform or the display.
bool IsQtOption(std::string_view option, const kadris::NextArgument& next, bool& displayChosen) {
  if (const std::size_t equals = option.find('='); equals != std::string_view::npos)
    return IsOneOf(option.substr(0, equals), kQtAssignedOptions);
  if (IsOneOf(option, kQtValueOptions)) {
    if (option == "-platform" || option == "-display") displayChosen = true;
    next();
    return true;
  }
  return IsOneOf(option, kQtFlags);
}

// Whether Qt would find no display to open, where it aborts (exit 134) with the advice to
// reinstall it: neither an X display nor a Wayland one is named, and no platform other
// than X11's is chosen.
bool NoDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return false;
  return qEnvironmentVariableIsEmpty("DISPLAY") &&
         (!platform.isEmpty() || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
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
  // First of all: a desktop that ends the session in the program's first moments still
  // gets the close a user would make.
  kadris::CatchTerminationSignals();
  kadris::LetWritesPastTheSizeLimitFail();
  // Read before Qt starts, so that --help and a wrong option never need a display. The
  // first operand is the file to show; QApplication gets the whole line.
  std::optional<std::string> file;
  bool displayChosen = false;
  const kadris::ArgumentReaders readers{[&](std::string_view option, const kadris::NextArgument& next) {
                                          return IsQtOption(option, next, displayChosen);
                                        },
                                        [&](std::string_view operand) {
                                          if (!file) file = operand;
                                          return true;
                                        }};
  if (const std::optional<int> status = kadris::ReadCommandLine(argc, argv, kProgram, readers))
    return *status;
  if (!displayChosen && NoDisplay()) {
    std::fputs(
        "kadris: no display to show pictures on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "kadris-convert writes them as PNG files without one\n",
        stderr);
    return 1;
  }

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
  if (file) {
    std::error_code ignored;
    options.commandLineFile = std::filesystem::absolute(*file, ignored).string();
  }

  const std::unique_ptr<kadris::MainWindow> window = kadris::BuildMainWindow(options);
  kadris::CloseOnTerminationSignals(window.get());
  window->show();
  return application.exec();
}
