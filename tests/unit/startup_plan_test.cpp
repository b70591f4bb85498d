// What the start-up opens, decided without a window.

#include "startup_plan.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "configuration.h"
#include "temp_dir.h"

namespace kadris {
namespace {

// The case's settings, command line and expected plan use the DIR/ prefix, and Resolved turns it
// into the real temporary folder before comparing.
struct PlanCase {
  const char* name;
  Settings settings;
  std::string commandLine;  // in the test's folder; empty: none
  StartupPlan expected;     // with "DIR/" for the test's folder
};

// Every case has a recent file and a recent directory under DIR, so only the five flags decide
// what the plan uses.
Settings With(std::uint8_t recentFile, std::uint8_t recentDirectory, std::uint8_t slideShow = 0,
              std::uint8_t randomSlides = 0, std::uint8_t randomFromDirectory = 0) {
  Settings settings;
  settings.OpenRecentFile = recentFile;
  settings.OpenFromRecentDirectory = recentDirectory;
  settings.SlideShow = slideShow;
  settings.RandomSlides = randomSlides;
  settings.RandomFromRecentDirectory = randomFromDirectory;
  settings.RecentFile = "DIR/old/A.SCR";
  settings.RecentDirectory = "DIR/recent/";
  return settings;
}

// A recent-file step carries the file and its own folder as the directory to list.
const StartupStep kRecentFile{StartupOpen::RecentFile, "DIR/old/A.SCR", "DIR/old/", EntryPick::First};
// A recent-directory step has no file. Its pick depends on the slide show flags.
StartupStep RecentDirectory(EntryPick pick) {
  return {StartupOpen::RecentDirectory, {}, "DIR/recent/", pick};
}

// Replaces only a leading "DIR/", for example "DIR/old/A.SCR" becomes folder + "old/A.SCR". Empty
// or other text comes back unchanged.
std::string Resolved(std::string text, const std::string& dir) {
  if (text.starts_with("DIR/")) text.replace(0, 4, dir);
  return text;
}

// From the cases: when both recent options are on, the directory wins. A slide show with
// random-from-directory but not random slides picks the last entry. Random slides, or
// random-from-directory together with random slides, pick at random. A named picture replaces the
// settings. A named non-picture blocks the recent file but not the recent directory. A missing
// named file falls back to the recent file while reporting the system error.
TEST(StartupPlan, FollowsTheCommandLineThenTheStartUpOptions) {
  const testing::TempDir dir;
  dir.WriteText("B.SCR", "");
  dir.WriteText("NOTE.TXT", "");
  std::filesystem::create_directory(dir.Path() / "pics");
  // A named file's directory is its own folder.
  const StartupStep namedFile{StartupOpen::NamedFile, "DIR/B.SCR", "DIR/", EntryPick::First};
  // A named folder skips to its first picture, and the settings still supply the fallback step.
  const StartupStep namedFolder{StartupOpen::NamedFolder, {}, "DIR/pics/", EntryPick::FirstPicture};
  const PlanCase cases[] = {
      {"nothing asked", With(0, 0), "", {}},
      {"recent file", With(1, 0), "", {kRecentFile, {}, {}}},
      {"recent directory: the first", With(0, 1), "", {RecentDirectory(EntryPick::First), {}, {}}},
      {"both on: the directory", With(1, 1), "", {RecentDirectory(EntryPick::First), {}, {}}},
      {"slide show: the last", With(0, 1, 1, 0, 1), "", {RecentDirectory(EntryPick::Last), {}, {}}},
      {"random slides", With(0, 1, 1, 1, 0), "", {RecentDirectory(EntryPick::Random), {}, {}}},
      {"random pick", With(0, 1, 0, 1, 1), "", {RecentDirectory(EntryPick::Random), {}, {}}},
      {"no random pick", With(0, 1, 0, 1, 0), "", {RecentDirectory(EntryPick::First), {}, {}}},
      {"named picture", With(1, 1), "B.SCR", {namedFile, {}, {}}},
      {"named other file keeps the recent file shut",
       With(1, 0),
       "NOTE.TXT",
       {{}, {}, "DIR/NOTE.TXT: no picture: no picture format has this extension"}},
      {"named other file and the recent directory",
       With(0, 1),
       "NOTE.TXT",
       {RecentDirectory(EntryPick::First),
        {},
        "DIR/NOTE.TXT: no picture: no picture format has this extension"}},
      {"named missing file",
       With(1, 0),
       "GONE.SCR",
       {kRecentFile, {}, "DIR/GONE.SCR: No such file or directory"}},
      {"named folder, else the settings", With(1, 0), "pics", {namedFolder, kRecentFile, {}}},
  };
  // The trailing slash lets "DIR/" map straight onto the folder.
  const std::string folder = dir.Path().string() + "/";
  for (const PlanCase& c : cases) {
    StartupPlan expected = c.expected;
    // Both steps are resolved, but empty ones stay empty because they have no prefix.
    for (StartupStep* step : {&expected.first, &expected.otherwise}) {
      step->file = Resolved(step->file, folder);
      step->directory = Resolved(step->directory, folder);
    }
    if (expected.unopened) expected.unopened = Resolved(*expected.unopened, folder);
    Settings settings = c.settings;
    settings.RecentFile = Resolved(settings.RecentFile, folder);
    settings.RecentDirectory = Resolved(settings.RecentDirectory, folder);
    // An empty command line stays empty, so the case asks for nothing rather than for the test's
    // folder itself.
    const std::string commandLine = c.commandLine.empty() ? "" : folder + c.commandLine;
    EXPECT_EQ(PlanStartup(settings, commandLine), expected) << c.name;
  }
}

// FirstPicture passes over an entry whose second field is true. Last is the size minus one. An
// empty list gives no entry for every pick, as does a list holding only a flagged entry.
TEST(StartupPlan, PicksTheEntryOfTheListing) {
  const std::vector<FileEntry> list = {
      {"GAMES.SCR", true}, {"A.SCR", false}, {"B.SCR", false}, {"C.SCR", false}};
  std::mt19937 random(1);
  EXPECT_EQ(PickEntry(EntryPick::First, list, random), 0u);
  EXPECT_EQ(PickEntry(EntryPick::Last, list, random), 3u);
  EXPECT_EQ(PickEntry(EntryPick::FirstPicture, list, random), 1u);
  EXPECT_EQ(PickEntry(EntryPick::FirstPicture, {{"GAMES.SCR", true}}, random), std::nullopt);
  for (const EntryPick pick : {EntryPick::First, EntryPick::Last, EntryPick::Random, EntryPick::FirstPicture})
    EXPECT_EQ(PickEntry(pick, {}, random), std::nullopt);
  // With a single entry, Random can only give 0.
  EXPECT_EQ(PickEntry(EntryPick::Random, {{"A.SCR", false}}, random), 0u);
  // Seeded 1 to 5, the random source picks each of the four entries, the last one too.
  const std::size_t expected[] = {1, 1, 2, 3, 0};
  // This pins the exact pick for each seed, so any change in how PickEntry draws from the
  // generator fails here.
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    std::mt19937 seeded(seed);
    EXPECT_EQ(PickEntry(EntryPick::Random, list, seeded), expected[seed - 1]) << "seed " << seed;
  }
}

}  // namespace
}  // namespace kadris
