#include <cerrno>
#include <system_error>

#include "file_writer.h"

namespace kadris {

Status CreateFolders(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return Status::Success();
  // The system's "File exists" would send the user looking for a file; a link to nowhere
  // stands there, and following it to create its target is not this program's call.
  std::error_code ignored;
  if (error.value() == EEXIST && fs::is_symlink(fs::symlink_status(folder, ignored)) &&
      !fs::exists(fs::status(folder, ignored)))
    return Status::Failed("is a dangling symbolic link");
  return Status::Failed(error.message());
}

}  // namespace kadris
