#pragma once
// Pictures, configuration files and windows made for a test in a directory of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "main_window.h"
#include "picture_box.h"
#include "temp_dir.h"

// Failures show the text, not its UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kadris::testing {

// A standard 6912-byte screen: every bitmap byte `pixels`, every attribute `attribute`.
std::vector<std::uint8_t> ScrBytes(std::uint8_t attribute, std::uint8_t pixels = 0xF0);

class ViewerTest : public ::testing::Test {
 protected:
  // Writes a standard screen (a different attribute for each name) and returns its path.
  std::string WriteScr(const std::string& name, std::uint8_t attribute = 0x0A);
  // Writes the configuration file with these keys.
  void WriteConfiguration(const std::map<std::string, std::string>& keys);
  std::string ConfigurationText() const;

  // Builds the window as the program does, with the configuration in the test directory;
  // the open dialog answers from `dialogAnswers`, in turn, nothing once they run out.
  MainWindow& Build(std::uint32_t seed = 1, const std::string& commandLineFile = {});

  std::string Dir() const { return dir.Path().string() + "/"; }
  QString Title() const { return window->windowTitle(); }

  TempDir dir;
  std::unique_ptr<MainWindow> window;
  std::vector<std::optional<std::string>> dialogAnswers;
  std::vector<std::string> dialogInitialNames;  // what each opening of the dialog showed
  std::vector<std::string> dialogShownFolders;  // the folder of the picture shown at each
  bool realOpenDialog = false;                  // the file dialog itself, not the answers
};

}  // namespace kadris::testing
