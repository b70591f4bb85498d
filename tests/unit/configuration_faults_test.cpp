// Hostile and unlucky configuration files: whatever lies under the file's name, the viewer
// reads what it can, never loses a line it cannot write back, and never leaves debris.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "configuration.h"
#include "configuration_store.h"
#include "configuration_text.h"
#include "cp1251.h"
#include "fake_window_placement.h"
#include "file_writer.h"
#include "ini_profile.h"
#include "profile_file.h"
#include "settings_lock.h"
#include "temp_dir.h"
#include "temporary_name.h"
#include "worked.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;
using testing::FakeWindowPlacement;
using testing::ReadText;
using testing::TempDir;

using testing::Cp;

using testing::Inode;
using testing::NamesIn;

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

Settings Baseline() {
  Settings settings;
  settings.SlideInterval = 3;
  settings.RefreshInterval = 7;
  settings.RecentFile = "/old/a.scr";
  settings.RecentDirectory = "/old/";
  return settings;
}

struct FaultCase {
  const char* name;
  std::function<void(const fs::path& file)> make;  // puts the hostile thing at `file`
  std::function<void(Settings&)> read;             // how loading changes the baseline
  const char* failure;  // part of the reason every save fails with, or nullptr when saves succeed
  std::function<void(const std::string& before, const std::string& after)> check;
  const char* message;  // part of the one line on standard error, or "" for none
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Junk() {
  std::string junk;
  std::mt19937 random(7);
  for (int i = 0; i < 70000; ++i) junk += static_cast<char>(random() & 0xFF);
  return junk;
}

// Compared whole without printing them: the files run to megabytes.
void Unchanged(const std::string& before, const std::string& after) {
  EXPECT_TRUE(after == before) << "sizes " << before.size() << " and " << after.size();
}

// What was there is still there, in front of what the saves added.
void Kept(const std::string& before, const std::string& after) {
  EXPECT_TRUE(after.starts_with(before)) << "sizes " << before.size() << " and " << after.size();
  EXPECT_EQ(IniProfile(after).Value(Cp("Настройки"), Cp("Интервал слайдов")), "3");
}

void Nothing(const std::string&, const std::string&) {}

const std::string kTenMegabytes = Cp("[Настройки]\nПоказ слайдов=1\n") + std::string(10 << 20, '\n');

// Every name under `folder`, its subfolders' too, relative to it and sorted.
std::vector<std::string> NamesUnder(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

class FaultMatrixTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  TempDir dir_;
  fs::path file_ = dir_.Path() / "program" / "Кадрис.кфг";
  FakeWindowPlacement window_;
};

// Loading reads what it can; then each saver either succeeds or fails with its reason,
// leaving memory and the file as they were; and no save leaves debris.
TEST_P(FaultMatrixTest, ReadsWhatItCanAndLosesNothing) {
  const FaultCase& c = GetParam();
  fs::create_directory(file_.parent_path());
  c.make(file_);
  const std::string before = fs::is_regular_file(file_) ? ReadText(file_) : "";
  const std::vector<std::string> names = NamesUnder(dir_.Path());
  Settings settings = Baseline();
  Settings expected = Baseline();
  c.read(expected);
  ::testing::internal::CaptureStderr();
  LoadConfiguration(settings, file_, window_);
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(settings, expected);
  if (*c.message == '\0') {
    EXPECT_EQ(message, "");
  } else {
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(Count(message, "\n"), 1u) << message;
  }

  settings.OpenRecentFile = 1;
  settings.SaveGeometryOnClose = 1;
  window_.height = 329;
  const Settings held = settings;
  const std::vector<Status> saves{SaveConfiguration(settings, file_),
                                  SaveWindowGeometry(settings, file_, window_.Frame()),
                                  SaveRecentOnClose(settings, file_, "/new/b.scr", "/new/", window_.Frame())};
  for (const Status& saved : saves) {
    if (c.failure == nullptr) {
      EXPECT_TRUE(Worked(saved));
    } else {
      ASSERT_FALSE(saved.Ok());
      EXPECT_NE(saved.Reason().find(c.failure), std::string::npos) << saved.Reason();
    }
  }
  if (c.failure != nullptr) {
    settings.RecentFile = held.RecentFile;
    settings.RecentDirectory = held.RecentDirectory;
    EXPECT_EQ(settings, held) << "a failed save leaves memory as it was";
  }
  c.check(before, fs::is_regular_file(file_) ? ReadText(file_) : "");
  EXPECT_EQ(NamesUnder(dir_.Path()), names) << "no temporary file stays";
}

void Utf8Kept(const std::string& before, const std::string& after) {
  EXPECT_EQ(after.find("[НАСТРОЙКИ]\nпоказ слайдов=1\n"), 0u) << before;
  EXPECT_EQ(Count(after, "["), 1u) << "no second section";
  EXPECT_EQ(after.find(Cp("Интервал")), std::string::npos) << "no key in Windows-1251";
  const IniProfile profile(after, TextEncoding::Utf8);
  EXPECT_EQ(profile.Value("Настройки", "Показ слайдов"), "1");
  EXPECT_EQ(profile.Value("Настройки", "Интервал слайдов"), "3");
  EXPECT_EQ(profile.Value("Настройки", "Недавний файл"), "/new/b.scr");
  EXPECT_EQ(profile.Value("Настройки", "Высота"), "300");
}

void LongValueCut(const std::string&, const std::string& after) {
  EXPECT_EQ(IniProfile(after).Value(Cp("Настройки"), Cp("Недавний файл")), "/new/b.scr");
  EXPECT_EQ(IniProfile(after).Value(Cp("Настройки"), Cp("Недавняя директория")),
            "/" + std::string(4094, 'b'));
}

void FirstOfRepeatedChanged(const std::string&, const std::string& after) {
  EXPECT_EQ(after.find(Cp("[Настройки]\nПоказ слайдов=1\nПоказ слайдов=0\n")), 0u);
  EXPECT_NE(after.find(Cp("[Настройки]\nСлучайные слайды=1\n")), std::string::npos);
}

std::vector<FaultCase> FaultCases() {
  const auto noChange = [](Settings&) {};
  const auto writeText = [](std::string bytes) { return [bytes](const fs::path& f) { Write(f, bytes); }; };
  return {
      {"Empty", writeText(""), noChange, nullptr, Kept, ""},
      {"Binary", writeText(Junk()), noChange, nullptr, Kept, ""},
      {"NoSection", writeText(Cp("Показ слайдов=1\nИнтервал слайдов=2")), noChange, nullptr, Kept, ""},
      {"HugeLine", writeText(std::string((1 << 20) - 2048, '[') + "=1"), noChange, nullptr, Kept, ""},
      // Read up to the limit, never written: a save would drop the rest of it.
      {"TenMegabytes", writeText(kTenMegabytes), [](Settings& s) { s.SlideShow = 1; }, "larger than 1024 KiB",
       Unchanged, "larger than 1024 KiB"},
      {"Utf8",
       writeText("[НАСТРОЙКИ]\nпоказ слайдов=1\nЗапуск недавнего файла=1\nНедавний файл=/дом/画.scr\n"),
       [](Settings& s) {
         s.SlideShow = 1;
         s.OpenRecentFile = 1;
         s.RecentFile = "/дом/画.scr";
       },
       nullptr, Utf8Kept, "UTF-8"},
      {"Directory", [](const fs::path& f) { fs::create_directory(f); }, noChange, "is a directory", Nothing,
       ""},
      {"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, noChange,
       "not a regular file", Nothing, ""},
      // Found as no file, so the start-up tries to make one, and says why it could not.
      {"UnderAFile",
       [](const fs::path& f) {
         fs::remove(f.parent_path());
         Write(f.parent_path(), "x");
       },
       noChange, "Not a directory", Nothing, "cannot write the settings: Not a directory"},
      {"ReadOnly",
       [](const fs::path& f) {
         Write(f, Cp("[Настройки]\nПоказ слайдов=1\n"));
         ::chmod(f.c_str(), 0444);
       },
       [](Settings& s) { s.SlideShow = 1; }, "read-only", Unchanged, ""},
      {"LongValues",
       writeText(Cp("[Настройки]\nЗапуск недавнего файла=1\nНедавний файл=/" + std::string(4095, 'a') +
                    "\nНедавняя директория=/" + std::string(4095, 'b') +
                    "\nИнтервал слайдов=" + std::string(4096, '9') + "\n")),
       [](Settings& s) {
         s.OpenRecentFile = 1;
         s.RecentFile = "/" + std::string(4094, 'a');
         s.RecentDirectory = "/" + std::string(4094, 'b');
         s.SlideInterval = 0xFF;
       },
       nullptr, LongValueCut, ""},
      {"RepeatedKeysAndSections",
       writeText(Cp("[Настройки]\nПоказ слайдов=2\nПоказ слайдов=0\n[Настройки]\nСлучайные слайды=1\n")),
       [](Settings& s) { s.SlideShow = 1; }, nullptr, FirstOfRepeatedChanged, ""},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultMatrixTest, ::testing::ValuesIn(FaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder marked read-only is refused even by a user whom the system would let write
// (root), and nothing is left in it.
TEST(ConfigurationFaultTest, ReadOnlyFolderIsNeverWrittenInto) {
  const TempDir dir;
  const std::string text = Cp("[Настройки]\nПоказ слайдов=0\n");
  fs::create_directories(dir.Path() / "locked");
  const fs::path file = dir.Path() / "locked" / "Кадрис.кфг";
  Write(file, text);
  ::chmod((dir.Path() / "locked").c_str(), 0555);
  const ino_t inode = Inode(file);
  Settings settings;
  settings.SlideShow = 1;
  const Status saved = SaveConfiguration(settings, file);
  ASSERT_FALSE(saved.Ok());
  EXPECT_EQ(saved.Reason(), "read-only folder");
  EXPECT_EQ(ReadText(file), text);
  EXPECT_EQ(Inode(file), inode);
  EXPECT_EQ(NamesIn(dir.Path() / "locked"), (std::vector<std::string>{"Кадрис.кфг"}));
  ::chmod((dir.Path() / "locked").c_str(), 0755);
}

// A settings file kept elsewhere (a dotfiles folder) and reached by links: the links stay,
// the file they lead to is replaced whole and keeps its permissions; a read-only one is
// never replaced.
struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // where, and the link's text
  std::string real;                                        // the file they lead to
  fs::perms mode;
  const char* failure;  // nullptr when the save succeeds
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class LinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTest, TheLinksStayAndTheFileTheyLeadToIsWritten) {
  const LinkCase& c = GetParam();
  const TempDir dir;
  for (const char* folder : {"program", "dotfiles"}) fs::create_directories(dir.Path() / folder);
  const std::string old = Cp("; mine\n[Настройки]\nПоказ слайдов=0\n");
  Write(dir.Path() / c.real, old);
  fs::permissions(dir.Path() / c.real, c.mode);
  for (const auto& [where, text] : c.links) fs::create_symlink(text, dir.Path() / where);
  const std::vector<std::string> names = NamesUnder(dir.Path());
  const ino_t inode = Inode(dir.Path() / c.real);
  Settings settings;
  settings.SlideShow = 1;

  const Status saved = SaveConfiguration(settings, dir.Path() / c.links.front().first);
  const std::string written = ReadText(dir.Path() / c.real);
  if (c.failure == nullptr) {
    EXPECT_TRUE(Worked(saved));
    EXPECT_TRUE(written.starts_with(old.substr(0, 7)));
    EXPECT_EQ(IniProfile(written).Value(Cp("Настройки"), Cp("Показ слайдов")), "1");
    EXPECT_NE(Inode(dir.Path() / c.real), inode) << "a new file is renamed over the old one";
  } else {
    ASSERT_FALSE(saved.Ok());
    EXPECT_EQ(saved.Reason(), c.failure);
    EXPECT_EQ(written, old);
    EXPECT_EQ(Inode(dir.Path() / c.real), inode);
  }
  EXPECT_EQ(fs::status(dir.Path() / c.real).permissions(), c.mode);
  for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(dir.Path() / link.first)) << link.first;
  EXPECT_EQ(NamesUnder(dir.Path()), names) << "no temporary file stays";
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkTest,
                         ::testing::Values(LinkCase{"Beside",
                                                    {{"program/Кадрис.кфг", "real.kfg"}},
                                                    "program/real.kfg",
                                                    fs::perms(0640),
                                                    nullptr},
                                           LinkCase{"ChainIntoAnotherFolder",
                                                    {{"program/Кадрис.кфг", "../dotfiles/hop.kfg"},
                                                     {"dotfiles/hop.kfg", "../dotfiles/real.kfg"}},
                                                    "dotfiles/real.kfg",
                                                    fs::perms(0600),
                                                    nullptr},
                                           LinkCase{"ReadOnly",
                                                    {{"program/Кадрис.кфг", "../dotfiles/real.kfg"}},
                                                    "dotfiles/real.kfg",
                                                    fs::perms(0444),
                                                    "read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

pid_t DeadProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(ConfigurationFaultTest, SaveRemovesTemporaryFilesOfKilledWritersOnly) {
  const TempDir dir;
  const fs::path file = dir.Path() / "Кадрис.кфг";
  const std::string dead = TemporaryName("Кадрис.кфг", DeadProcess(), 0);
  const std::string alive = TemporaryName("Кадрис.кфг", 1, 3);  // process 1 outlives every test
  const std::string other = TemporaryName("other.kfg", DeadProcess(), 0);
  const std::string notOurs = ".Кадрис.кфг.new-backup";
  for (const std::string& name : {dead, alive, other, notOurs}) Write(dir.Path() / name, "old");
  ASSERT_TRUE(Worked(SaveConfiguration(Settings{}, file)));
  std::vector<std::string> kept{alive, notOurs, "Кадрис.кфг"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(NamesIn(dir.Path()), kept);
}

// A child saves two versions in turn and is killed at random moments: the file is always
// one of the two whole, and the next save leaves no temporary file behind.
TEST(ConfigurationFaultTest, KillDuringSaveLeavesTheOldOrTheNewFile) {
  const TempDir dir;
  const fs::path file = dir.Path() / "Кадрис.кфг";
  const std::string foreign = Cp("; заметка\n[Другое]\nключ=значение\n") + std::string(64 << 10, ';') + "\n";
  Settings first, second;
  first.RecentFile = "/картинки/первая.scr";
  second.RecentFile = "/картинки/вторая.scr";
  second.SlideShow = 1;
  std::string texts[2];
  for (int i = 0; i < 2; ++i) {
    Write(file, foreign);
    ASSERT_TRUE(Worked(SaveConfiguration(i == 0 ? first : second, file)));
    texts[i] = ReadText(file);
  }
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      for (unsigned i = 0;; ++i) {
        if (!SaveConfiguration(i % 2 == 0 ? second : first, file).Ok()) ::_exit(1);
        if (i == 0) {
          const char byte = 1;
          if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string now = ReadText(file);
    ASSERT_TRUE(now == texts[0] || now == texts[1]) << "round " << round;
    ASSERT_TRUE(Worked(SaveConfiguration(round % 2 == 0 ? first : second, file)));
    ASSERT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"Кадрис.кфг"})) << "round " << round;
  }
}

// Another viewer's save in progress, stopped (as a debugger or SIGSTOP stops it) after it
// took the lock and read the file, until Finish(); then it sets `key` to 1 in what it read.
class SaveInProgress {
 public:
  SaveInProgress(const fs::path& file, std::string_view key) {
    other_ = std::thread([this, file, key = Cp(key)] {
      saved_ = ChangeConfigurationFile(file, [&](IniProfile& profile, bool) {
        if (changes_++ == 0) {
          read_.set_value();
          std::unique_lock<std::mutex> hold(mutex_);
          released_.wait(hold, [this] { return release_; });
        }
        profile.Set(Cp("Настройки"), key, "1");
      });
    });
    read_.get_future().wait();
  }
  // Its result is the test's to check; here it is only let go on.
  ~SaveInProgress() { static_cast<void>(Finish()); }

  // Lets it go on and waits for its end: how it ended.
  Status Finish() {
    {
      const std::lock_guard<std::mutex> hold(mutex_);
      release_ = true;
    }
    released_.notify_one();
    if (other_.joinable()) other_.join();
    return saved_;
  }
  // How often it applied its change, once Finish() returned.
  int Changes() const { return changes_; }

 private:
  std::promise<void> read_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  int changes_ = 0;
  Status saved_;
  std::thread other_;
};

std::optional<std::string> StoredValue(const fs::path& file, std::string_view key) {
  return IniProfile(ReadText(file)).Value(Cp("Настройки"), Cp(key));
}

TEST(SeveralViewersFaultTest, ASaveWaitsForOneInProgressAndKeepsWhatItWrote) {
  const TempDir dir;
  const fs::path file = dir.Path() / "Кадрис.кфг";
  Write(file, Cp("[Настройки]\nПоказ слайдов=0\nАвтообновление пути файлов=0\n"));
  Settings before;
  Settings after;
  after.AutoRefresh = 1;
  std::future<Status> saved;
  {
    SaveInProgress other(file, "Показ слайдов");
    saved = std::async(std::launch::async, [&] { return SaveConfiguration(after, before, file); });
    EXPECT_EQ(saved.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the save went ahead while another was in progress";
    EXPECT_TRUE(Worked(other.Finish()));
    EXPECT_EQ(other.Changes(), 1) << "with the lock, nothing changed behind it";
  }
  EXPECT_TRUE(Worked(saved.get()));
  EXPECT_EQ(StoredValue(file, "Показ слайдов"), "1");
  EXPECT_EQ(StoredValue(file, "Автообновление пути файлов"), "1");
}

// A viewer stalled while holding the lock costs a closing viewer a short wait, not its save;
// and once the stalled one goes on, it writes its change over the file as it is then, not
// over what it read before the other saved: both changes survive.
TEST(SeveralViewersFaultTest, AStalledHolderDelaysASaveAndBothChangesSurvive) {
  const TempDir dir;
  const fs::path file = dir.Path() / "Кадрис.кфг";
  Write(file, Cp("[Настройки]\nЗапуск недавнего файла=1\n"));
  SaveInProgress stalled(file, "Показ слайдов");
  Settings settings;
  settings.OpenRecentFile = 1;
  FakeWindowPlacement window;
  const auto start = std::chrono::steady_clock::now();
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(Worked(SaveRecentOnClose(settings, file, "/new/b.scr", "/new/", window.Frame())));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_GE(std::chrono::steady_clock::now() - start, SettingsLockPatience);
  EXPECT_EQ(Count(said, "\n"), 1u) << said;
  EXPECT_NE(said.find(file.string() + ": saving the settings without the lock: another viewer held it"),
            std::string::npos)
      << said;
  EXPECT_EQ(StoredValue(file, "Недавний файл"), "/new/b.scr");

  EXPECT_TRUE(Worked(stalled.Finish()));
  EXPECT_EQ(stalled.Changes(), 2) << "read again and applied anew";
  EXPECT_EQ(StoredValue(file, "Показ слайдов"), "1");
  EXPECT_EQ(StoredValue(file, "Недавний файл"), "/new/b.scr") << "the closing viewer's change was lost";
  EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"Кадрис.кфг"}));
}

// The lock some other viewer holds on the folder a file's links lead to.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~FolderLock() { Release(); }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Viewers reaching one settings file by different links, from folders of their own, take
// turns on one lock: the one on the folder the links lead to, where the file is written,
// whether or not the file exists yet.
TEST(SeveralViewersFaultTest, TwoLinksToOneSettingsFileShareOneLock) {
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "the file exists" : "the links dangle");
    const TempDir dir;
    for (const char* folder : {"a", "b", "shared"}) fs::create_directories(dir.Path() / folder);
    if (exists) Write(dir.Path() / "shared" / "real.kfg", Cp("[Настройки]\n"));
    fs::create_symlink("../shared/real.kfg", dir.Path() / "a" / "Кадрис.кфг");
    fs::create_symlink("../shared/hop.kfg", dir.Path() / "b" / "Кадрис.кфг");
    fs::create_symlink("real.kfg", dir.Path() / "shared" / "hop.kfg");
    FolderLock held(dir.Path() / "shared");
    Settings settings;
    settings.SlideShow = 1;
    std::vector<std::future<Status>> saves;
    for (const char* viewer : {"a", "b"})
      saves.push_back(std::async(std::launch::async, [&, viewer] {
        return SaveConfiguration(settings, dir.Path() / viewer / "Кадрис.кфг");
      }));
    for (auto& save : saves)
      EXPECT_EQ(save.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
          << "a save went ahead while the file's lock was held";
    held.Release();
    for (auto& save : saves) EXPECT_TRUE(Worked(save.get()));
    EXPECT_EQ(StoredValue(dir.Path() / "shared" / "real.kfg", "Показ слайдов"), "1");
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define KADRIS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KADRIS_UNDER_ASAN 1
#endif
#endif

#ifndef KADRIS_UNDER_ASAN
// The address space the process holds now, from the kernel's own account.
std::size_t AddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
  return 0;
}
#endif

// In a child with its address space capped a few times the file's size above what it holds:
// a reader that kept one object per line would run out of memory here and die.
TEST(ConfigurationFaultTest, TenMegabytesOfBlankLinesFitInAFewTimesTheirSize) {
#ifdef KADRIS_UNDER_ASAN
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space cap";
#else
  const TempDir dir;
  const fs::path file = dir.Path() / "Кадрис.кфг";
  Write(file, kTenMegabytes);
  ASSERT_GT(AddressSpace(), 0u);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit cap{AddressSpace() + (80u << 20), AddressSpace() + (80u << 20)};
    if (::setrlimit(RLIMIT_AS, &cap) != 0) ::_exit(2);
    ::fclose(stderr);
    Settings settings;
    FakeWindowPlacement window;
    LoadConfiguration(settings, file, window);
    if (settings.SlideShow != 1) ::_exit(3);
    // The parser on its own, as a fuzzer or a future caller would use it on the whole text.
    IniProfile profile(kTenMegabytes);
    profile.Set("S", "k", "v");
    if (profile.Value("S", "k") != "v" || profile.Text().size() != kTenMegabytes.size() + 8) ::_exit(4);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
#endif
}

// A line cut at the limit would read as a value it never had ("Высота=4" of "Высота=471").
TEST(ConfigurationFaultTest, OversizedFileIsReadUpToItsLastWholeLine) {
  const TempDir dir;
  const std::string file = dir.WriteText("a.kfg", "a=1\nb=22\n");
  struct Case {
    std::size_t limit;
    std::string bytes;
    bool partial;
  };
  for (const Case& c : {Case{3, "", true}, Case{7, "a=1\n", true}, Case{8, "a=1\n", true},
                        Case{9, "a=1\nb=22\n", false}, Case{100, "a=1\nb=22\n", false}}) {
    SCOPED_TRACE(c.limit);
    const FileText text = ReadFileText(file, c.limit);
    EXPECT_EQ(text.state, FileState::Read);
    EXPECT_EQ(text.bytes, c.bytes);
    EXPECT_EQ(text.partial, c.partial);
  }
}

TEST(ConfigurationFaultTest, Utf8StringIsCutAtItsCharactersNotItsBytes) {
  const TempDir dir;
  std::string letters;
  for (int i = 0; i < 4095; ++i) letters += "я";
  const std::string file = dir.WriteText("Кадрис.кфг", "[Настройки]\nНедавний файл=/" + letters + "\n");
  Settings settings;
  FakeWindowPlacement window;
  ::testing::internal::CaptureStderr();
  LoadConfiguration(settings, file, window);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(settings.RecentFile, "/" + letters.substr(0, 2 * 4094));
}

TEST(ConfigurationFaultTest, FileWithBothSpellingsIsReadInWindows1251) {
  const TempDir dir;
  const fs::path file = dir.Path() / "Кадрис.кфг";
  Write(file, "[Настройки]\nПоказ слайдов=1\n" + Cp("[Настройки]\nПоказ слайдов=0\nСлучайные слайды=1\n"));
  Settings settings;
  FakeWindowPlacement window;
  ::testing::internal::CaptureStderr();
  LoadConfiguration(settings, file, window);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(settings.SlideShow, 0);
  EXPECT_EQ(settings.RandomSlides, 1);
}

}  // namespace
}  // namespace kadris
