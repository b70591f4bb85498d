/*
 * Builds each test's inputs inside its temporary directory: screen files, a CP1251 configuration
 * file with one section and CRLF lines, and the main window that reads it. Unless the real dialog
 * is wanted, Build swaps the open dialog for a stub that logs each call and hands out queued
 * answers.
 */
#include "viewer_fixture.h"

#include "cp1251.h"

namespace kadris::testing {

std::vector<std::uint8_t> ScrBytes(std::uint8_t attribute, std::uint8_t pixels) {
  // The first 6144 bytes are the bitmap; the 768 after them are attributes.
  std::vector<std::uint8_t> bytes(6912, pixels);
  std::fill(bytes.begin() + 6144, bytes.end(), attribute);
  return bytes;
}

std::string ViewerTest::WriteScr(const std::string& name, std::uint8_t attribute) {
  return dir.Write(name, ScrBytes(attribute));
}

void ViewerTest::WriteConfiguration(const std::map<std::string, std::string>& keys) {
  std::string text = "[Настройки]\r\n";
  // The map yields keys in sorted order, whatever order the call listed them in.
  for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
  dir.WriteText("Кадрис.кфг", *Utf8ToCp1251(text));
}

std::string ViewerTest::ConfigurationText() const {
  return Cp1251ToUtf8(ReadText(dir / "Кадрис.кфг")).value_or("");
}

MainWindow& ViewerTest::Build(std::uint32_t seed, const std::string& commandLineFile) {
  MainWindowOptions options;
  options.configurationFile = dir.Path() / "Кадрис.кфг";
  options.randomSeed = seed;
  options.commandLineFile = commandLineFile;
  if (!realOpenDialog)
    options.chooseFile = [this](const std::string& initialName,
                                const std::string& shownFolder) -> std::optional<std::string> {
      // Both arguments are logged before the answer is chosen, so calls that get no answer are
      // logged too.
      dialogInitialNames.push_back(initialName);
      dialogShownFolders.push_back(shownFolder);
      // Answers are taken from the front; once none remain, the stub returns nullopt.
      if (dialogAnswers.empty()) return std::nullopt;
      std::optional<std::string> answer = dialogAnswers.front();
      dialogAnswers.erase(dialogAnswers.begin());
      return answer;
    };
  // Reassigning the pointer destroys any window built before.
  window = BuildMainWindow(options);
  return *window;
}

}  // namespace kadris::testing
