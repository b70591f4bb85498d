#pragma once
// The start-up's listing of its directory, read on a second thread while the window is
// being built: with many thousand files it is most of the start-up's work.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window_file_state.h"

namespace kadris {

class StartUpListing {
 public:
  // Begins listing `directory`, the one the start-up plan lists first; nothing when the
  // plan lists none.
  static std::unique_ptr<StartUpListing> Begin(const std::string& directory);

  // The listing of `directory` when it is the one begun, else nothing. Waits for it.
  std::optional<std::vector<FileEntry>> Take(const std::string& directory);

 private:
  explicit StartUpListing(std::string directory);

  std::string directory_;
  std::future<std::vector<FileEntry>> listing_;
};

}  // namespace kadris
