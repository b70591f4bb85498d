/*
 * Turns the command-line name and the start-up settings into a plan of up to two steps, and picks
 * the entry a step opens from its listing. PlanStartup tries an existing accepted file, then a
 * named folder, and otherwise falls back to SettingsStep. SettingsStep chooses between the recent
 * directory and the recent file. PickEntry maps a step's pick onto the directory's listing.
 */
#include "startup_plan.h"

#include <algorithm>

#include "configuration.h"
#include "file_list.h"
#include "opening.h"

namespace kadris {
namespace {

// What the settings ask for, with or without the recent file.
StartupStep SettingsStep(const Settings& settings, bool mayReopenRecentFile) {
  if (settings.OpenFromRecentDirectory == 1) {
    // A slide show starts where its first step, to the next entry, reaches the first.
    const bool random =
        settings.SlideShow == 1 ? settings.RandomSlides == 1 : settings.RandomFromRecentDirectory == 1;
    // With a slide show, RandomSlides decides and a non-random show starts at Last; without one,
    // RandomFromRecentDirectory decides and the pick is First.
    const EntryPick pick = random                    ? EntryPick::Random
                           : settings.SlideShow == 1 ? EntryPick::Last
                                                     : EntryPick::First;
    return {StartupOpen::RecentDirectory, {}, settings.RecentDirectory, pick};
  }
  if (settings.OpenRecentFile == 1 && mayReopenRecentFile)
    return {StartupOpen::RecentFile, settings.RecentFile, PathPartOf(settings.RecentFile), EntryPick::First};
  return {};
}

}  // namespace

StartupPlan PlanStartup(const Settings& settings, const std::string& commandLineFile) {
  if (IsExistingFile(commandLineFile)) {
    if (AcceptsDrop(commandLineFile))
      return {
          {StartupOpen::NamedFile, commandLineFile, PathPartOf(commandLineFile), EntryPick::First}, {}, {}};
    // Passing false makes a RecentFile choice an empty step, while the recent-directory option
    // still applies; the file's reason goes into unopened.
    return {SettingsStep(settings, false), {}, commandLineFile + ": " + WhyNotOpened(commandLineFile)};
  }
  if (const std::optional<std::string> folder = FolderNamed(commandLineFile))
    return {
        {StartupOpen::NamedFolder, {}, *folder, EntryPick::FirstPicture}, SettingsStep(settings, true), {}};
  std::optional<std::string> unopened;
  // An empty name means none was given; any other name that is neither a file nor a folder is
  // reported with its reason.
  if (!commandLineFile.empty()) unopened = commandLineFile + ": " + WhyNotOpened(commandLineFile);
  return {SettingsStep(settings, true), {}, unopened};
}

std::optional<std::size_t> PickEntry(EntryPick pick, const std::vector<FileEntry>& list,
                                     std::mt19937& random) {
  if (list.empty()) return std::nullopt;
  switch (pick) {
    case EntryPick::First:
      return 0;
    case EntryPick::Last:
      return list.size() - 1;
    case EntryPick::Random:
      return static_cast<std::size_t>(RandomChoice(list.size(), random));
    case EntryPick::FirstPicture: {
      // Only IsDirectory is tested; a listing of subdirectories alone gives nothing, and the
      // session then turns a NamedFolder step over to the settings.
      const auto found =
          std::find_if(list.begin(), list.end(), [](const FileEntry& entry) { return !entry.IsDirectory; });
      if (found == list.end()) return std::nullopt;
      return static_cast<std::size_t>(found - list.begin());
    }
  }
  // Reached only with a value outside the enumerators.
  return std::nullopt;
}

}  // namespace kadris
