#pragma once
// The start-up's listing of its directory, read on a second thread while the window is
// being built: with many thousand files it is most of the start-up's work.

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window_file_state.h"

namespace kadris {

class StartUpListing {
 public:
  // Begins listing the directory the start-up will list: that of a file, or the folder,
  // named on the command line, else the one the configuration's start-up options name. Nothing when
  // there is none. The configuration is only read here, never written.
  static std::unique_ptr<StartUpListing> Begin(const std::filesystem::path& configurationFile,
                                               const std::string& commandLineFile);

  // The listing of `directory` when it is the one begun, else nothing. Waits for it.
  std::optional<std::vector<FileEntry>> Take(const std::string& directory);

 private:
  StartUpListing(std::string directory);

  std::string directory_;
  std::future<std::vector<FileEntry>> listing_;
};

}  // namespace kadris
