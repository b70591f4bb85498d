#include "startup_listing.h"

#include "configuration.h"
#include "file_list.h"
#include "opening.h"

namespace kadris {
namespace {

// Where the configuration would place the window: nowhere, this is only a look ahead.
class NoPlacement : public WindowPlacement {
 public:
  int Left() const override { return 0; }
  int Top() const override { return 0; }
  int Width() const override { return 0; }
  int Height() const override { return 0; }
  void SetLeft(int) override {}
  void SetTop(int) override {}
  void SetWidth(int) override {}
  void SetHeight(int) override {}
  int ScreenWidth() const override { return 0; }
  int ScreenHeight() const override { return 0; }
};

std::string StartUpDirectory(const std::filesystem::path& configurationFile,
                             const std::string& commandLineFile) {
  const bool namedFile = IsExistingFile(commandLineFile);
  if (namedFile && AcceptsDrop(commandLineFile)) return PathPartOf(commandLineFile);
  if (const std::optional<std::string> folder = FolderNamed(commandLineFile)) return *folder;
  // A missing file would be created by reading it; it names no directory anyway.
  std::error_code error;
  if (!std::filesystem::is_regular_file(configurationFile, error)) return {};
  Settings settings;
  NoPlacement nowhere;
  LoadConfiguration(settings, configurationFile, nowhere);
  if (settings.OpenFromRecentDirectory == 1) return settings.RecentDirectory;
  if (settings.OpenRecentFile == 1 && !namedFile) return PathPartOf(settings.RecentFile);
  return {};
}

}  // namespace

std::unique_ptr<StartUpListing> StartUpListing::Begin(const std::filesystem::path& configurationFile,
                                                      const std::string& commandLineFile) {
  std::string directory = StartUpDirectory(configurationFile, commandLineFile);
  if (directory.empty()) return nullptr;
  return std::unique_ptr<StartUpListing>(new StartUpListing(std::move(directory)));
}

StartUpListing::StartUpListing(std::string directory)
    : directory_(std::move(directory)),
      listing_(std::async(std::launch::async, ListImageFiles, directory_)) {}

std::optional<std::vector<FileEntry>> StartUpListing::Take(const std::string& directory) {
  if (directory != directory_ || !listing_.valid()) return std::nullopt;
  return listing_.get();
}

}  // namespace kadris
