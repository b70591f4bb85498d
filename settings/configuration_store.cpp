#include "configuration_store.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>

#include "configuration.h"
#include "configuration_keys.h"
#include "profile_file.h"
#include "settings_lock.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;

// How often a save reads the file again when it was changed behind it. Only a save that
// went on without the lock, or another program, can change it meanwhile, and each time one
// does, its change is in: a few turns are plenty, and nothing can keep a save going round
// for ever.
constexpr int kAttempts = 5;

// Why a file as it was found must not be replaced: its lines would be lost.
Status Unchangeable(const FileText& found) {
  if (found.state == FileState::Missing || (found.state == FileState::Read && !found.partial))
    return Status::Success();
  if (found.state == FileState::Read)
    return Status::Failed("larger than " + std::to_string(kLargestProfile / 1024) + " KiB");
  return Status::Failed(found.reason);
}

std::optional<FileIdentity> IdentityAt(const LinkTarget& target) {
  struct stat status {};
  if (::fstatat(target.Folder().Fd(), target.Name().c_str(), &status, 0) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

// The file as a save read it: its text, and which file it was. The identity is taken after
// the text, so a file swapped in between shows as other text when the two are checked again.
struct Found {
  FileText text;
  std::optional<FileIdentity> identity;
  friend bool operator==(const Found&, const Found&) = default;
};

Found Read(const LinkTarget& target) {
  Found found{ReadFileText(target.Folder().Fd(), target.Name()), std::nullopt};
  found.identity = IdentityAt(target);
  return found;
}

// Whether a save replaces the file when it finds every value already there.
enum class Unchanged { Written, Skipped };

Status ChangeFile(const fs::path& file, Unchanged unchanged, const ProfileChange& change) {
  const LinkTarget target(file);
  if (!target.Error().Ok()) return target.Error();
  const SettingsLock lock(target.Folder().Fd());
  bool saidWithoutLock = false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const Found found = Read(target);
    if (Status refusal = Unchangeable(found.text); !refusal.Ok()) return refusal;
    const bool missing = found.text.state == FileState::Missing;
    IniProfile profile = missing ? IniProfile() : ParseProfile(found.text.bytes);
    const std::string before = profile.Text();
    change(profile, missing);
    if (unchanged == Unchanged::Skipped && !missing && profile.Text() == before) return Status::Success();
    if (!lock.Held() && !saidWithoutLock) {
      std::fprintf(stderr, "kadris: %s: saving the settings without the lock: %s\n", file.c_str(),
                   lock.Reason().c_str());
      saidWithoutLock = true;
    }
    bool replacedMeanwhile = false;
    Status written = target.Folder().WriteWhole(target.Name(), profile.Text(), [&] {
      replacedMeanwhile = Read(target) != found;
      return !replacedMeanwhile;
    });
    if (!replacedMeanwhile) return written;
  }
  return Status::Failed(std::string(ReplacedMeanwhile) + " at every attempt");
}

StoredGeometry StoredForm(const WindowFrame& window) {
  return StoredFormOf(window.Left, window.Top, window.Width, window.Height);
}

// Once saved, memory holds what the file holds.
void Remember(Settings& settings, const WindowFrame& window) {
  const StoredGeometry stored = StoredForm(window);
  settings.WindowX = stored.x;
  settings.WindowY = stored.y;
  settings.WindowHeight = stored.height;
  settings.WindowWidth = stored.width;
}

}  // namespace

void ReadConfiguration(Settings& settings, const fs::path& file) {
  const FileText text = ReadFileText(file);
  if (text.partial) {
    std::fprintf(stderr,
                 "kadris: %s: larger than %zu KiB, not a file the viewer wrote: only its first part is "
                 "read, and it is never written\n",
                 file.c_str(), kLargestProfile / 1024);
  }
  const IniProfile profile = ParseProfile(text.bytes);
  if (profile.Encoding() == TextEncoding::Utf8)
    std::fprintf(stderr, "kadris: %s: the settings are in UTF-8, so they are read and written in UTF-8\n",
                 file.c_str());
  ReadKeys(profile, settings);
  // A directory of that name counts as no file, and none is made in its place.
  if (text.state != FileState::Missing) return;
  // Viewers started together may all find no file: the first one made is kept.
  const Status made = ChangeFile(file, Unchanged::Skipped, [&](IniProfile& profile, bool missing) {
    if (missing) WriteKeys(profile, settings);
  });
  if (!made.Ok()) ReportSettingsNotWritten(file, made.Reason());
}

Status ChangeConfigurationFile(const fs::path& file, const ProfileChange& change) {
  return ChangeFile(file, Unchanged::Skipped, change);
}

Status SaveConfiguration(const Settings& settings, const fs::path& file) {
  return ChangeFile(file, Unchanged::Written,
                    [&](IniProfile& profile, bool) { WriteOptionKeys(profile, settings); });
}

Status SaveConfiguration(const Settings& settings, const Settings& before, const fs::path& file) {
  const OptionKeys changed = ChangedOptionKeys(settings, before);
  if (changed.none()) return Status::Success();
  return ChangeFile(file, Unchanged::Written, [&](IniProfile& profile, bool missing) {
    // A file gone since the start is made anew, whole.
    WriteOptionKeys(profile, settings, missing ? EveryOptionKey : changed);
  });
}

Status SaveWindowGeometry(Settings& settings, const fs::path& file, const WindowFrame& window) {
  Status saved = ChangeFile(file, Unchanged::Skipped, [&](IniProfile& profile, bool missing) {
    // A file gone since the start is made anew with the options the geometry needs to count.
    if (missing) WriteOptionKeys(profile, settings);
    WriteGeometry(profile, StoredForm(window));
  });
  if (saved.Ok()) Remember(settings, window);
  return saved;
}

Status SaveRecentOnClose(Settings& settings, const fs::path& file, const std::string& currentFileName,
                         const std::string& currentDirectory, const WindowFrame& window) {
  settings.RecentFile = currentFileName;
  settings.RecentDirectory = currentDirectory;
  const bool recentFile = settings.OpenRecentFile == 1;
  const bool recentDirectory = settings.OpenFromRecentDirectory == 1;
  // Frozen geometry is the user's choice for every start: closing never overwrites it.
  const bool geometry = settings.SaveGeometryOnClose == 1 && settings.UseFrozenGeometry == 0;
  if (!recentFile && !recentDirectory && !geometry) return Status::Success();

  Status saved = ChangeFile(file, Unchanged::Skipped, [&](IniProfile& profile, bool missing) {
    // A file gone since the start is made anew with the options these keys need to count.
    if (missing) WriteOptionKeys(profile, settings);
    if (recentFile) WriteRecent(profile, RecentKey::File, settings.RecentFile);
    if (recentDirectory) WriteRecent(profile, RecentKey::Directory, settings.RecentDirectory);
    if (geometry) WriteGeometry(profile, StoredForm(window));
  });
  if (saved.Ok() && geometry) Remember(settings, window);
  return saved;
}

void ReportSettingsNotWritten(const fs::path& file, const std::string& reason) {
  std::fprintf(stderr, "kadris: %s: cannot write the settings: %s\n", file.c_str(), reason.c_str());
}

}  // namespace kadris
