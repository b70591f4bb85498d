// Where the configuration file lives: beside the program for a portable copy or a build
// tree, in the user's configuration directory for an installed program.

#include "configuration_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "file_writer.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "Кадрис.кфг";

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool IsWritableDirectory(const fs::path& directory) {
  std::error_code error;
  return !directory.empty() && fs::is_directory(directory, error) && OutputFolder(directory).Refusal().Ok();
}

fs::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
    return user->pw_dir;
  return {};
}

// $XDG_CONFIG_HOME counts only when it is an absolute path, as the XDG base directory rules say.
fs::path ConfigurationHome() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
    return xdg;
  const fs::path home = HomeDirectory();
  return home.empty() ? fs::path() : home / ".config";
}

// The XDG base directory rules ask for folders only the user may enter: each level made
// here is 0700. Levels that exist are left as they are.
void MakePrivateFolders(const fs::path& directory) {
  fs::path made;
  for (const fs::path& part : directory) {
    made /= part;
    ::mkdir(made.c_str(), 0700);
  }
}

}  // namespace

fs::path ConfigurationFilePath(const fs::path& programDirectory, const fs::path& installMarker) {
  const bool installed = !installMarker.empty() && Exists(programDirectory / installMarker);
  if (!installed && IsWritableDirectory(programDirectory)) return programDirectory / kFileName;
  const fs::path home = ConfigurationHome();
  // Without a home there is nowhere better: the file is sought beside the program, where
  // writing it will fail quietly.
  if (home.empty()) return programDirectory / kFileName;
  const fs::path directory = home / "kadris";
  MakePrivateFolders(directory);
  return directory / kFileName;
}

}  // namespace kadris
