/*
 * Starts the listing on its own thread at construction and hands it over once, to a caller naming
 * the same directory.
 */
#include "startup_listing.h"

#include "file_list.h"

namespace kadris {

std::unique_ptr<StartUpListing> StartUpListing::Begin(const std::string& directory) {
  if (directory.empty()) return nullptr;
  return std::unique_ptr<StartUpListing>(new StartUpListing(directory));
}

StartUpListing::StartUpListing(std::string directory)
    : directory_(std::move(directory)),
      listing_(std::async(std::launch::async, ListImageFiles, directory_)) {}

std::optional<std::vector<FileEntry>> StartUpListing::Take(const std::string& directory) {
  if (directory != directory_ || !listing_.valid()) return std::nullopt;
  // get() blocks until the listing ends and leaves the future invalid, so a second Take gives
  // nothing.
  return listing_.get();
}

}  // namespace kadris
