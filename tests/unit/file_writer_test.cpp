// The two file writers: what lies under the name decides whether it is written, a new
// file's mode comes from the umask, and nothing is left behind.

#include "file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_system.h"
#include "temp_dir.h"
#include "temporary_name.h"
#include "worked.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;
using testing::MakeDevice;
using testing::ModeOf;
using testing::NamesIn;
using testing::ReadText;
using testing::TempDir;
using testing::Umask;

// The content of a regular file under the name; empty for anything else.
std::string ContentOf(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) ? ReadText(file) : "";
}

// Something under the target's name, and why each writer refuses it (nullptr: it writes).
struct Occupant {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* whole;         // WriteFileWhole: a program's output
  const char* throughLinks;  // WriteWhole at a LinkTarget: the settings file
  const char* inPlace;       // WriteFileInPlace: a thumbnail
};

const std::vector<Occupant>& Occupants() {
  static const std::vector<Occupant> occupants = {
      {"Directory", [](const fs::path& f) { fs::create_directory(f); }, "is a directory", "is a directory",
       "is a directory"},
      {"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "not a regular file",
       "not a regular file", "not a regular file"},
      // Made by anyone but root as a link to /dev/null, which the program's writer refuses first.
      {"Device", [](const fs::path& f) { ASSERT_TRUE(MakeDevice(f)); },
       ::geteuid() == 0 ? "not a regular file" : "is a symbolic link", "not a regular file",
       "not a regular file"},
      {"ReadOnlyFile",
       [](const fs::path& f) {
         std::ofstream(f) << "old";
         ::chmod(f.c_str(), 0444);
       },
       "read-only", "read-only", "read-only"},
      {"LinkToAFile",
       [](const fs::path& f) {
         std::ofstream(f.parent_path() / "someone's") << "theirs";
         fs::create_symlink("someone's", f);
       },
       "is a symbolic link", nullptr, nullptr},
      {"DanglingLink", [](const fs::path& f) { fs::create_symlink("nowhere", f); },
       "is a dangling symbolic link", nullptr, nullptr},
      {"LinkToADirectory",
       [](const fs::path& f) {
         fs::create_directory(f.parent_path() / "elsewhere");
         fs::create_symlink("elsewhere", f);
       },
       "is a symbolic link", "is a directory", "is a directory"},
      {"LinkLoop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, "is a symbolic link",
       "Too many levels", "Too many levels"},
  };
  return occupants;
}

using Writer = std::function<Status(const fs::path&)>;

// The settings file's way: its links followed once, then the file they lead to replaced.
Status WriteThroughLinks(const fs::path& file, std::string_view bytes) {
  const LinkTarget target(file);
  if (!target.Error().Ok()) return target.Error();
  return target.Folder().WriteWhole(target.Name(), bytes);
}

struct WriterCase {
  const char* name;
  Writer write;
  const char* Occupant::*reason;
};

const WriterCase kWriters[] = {
    {"Whole", [](const fs::path& f) { return WriteFileWhole(f, "new"); }, &Occupant::whole},
    {"ThroughLinks", [](const fs::path& f) { return WriteThroughLinks(f, "new"); }, &Occupant::throughLinks},
    {"InPlace", [](const fs::path& f) { return WriteFileInPlace(f, "new"); }, &Occupant::inPlace},
};

// Each writer against each occupant: a refusal gives its reason and leaves the name, the
// file behind a link, and the folder as they were.
TEST(Writers, RefuseWhatIsNotTheirsToReplace) {
  for (const WriterCase& writer : kWriters) {
    for (const Occupant& o : Occupants()) {
      const char* const reason = o.*writer.reason;
      if (reason == nullptr) continue;
      SCOPED_TRACE(std::string(writer.name) + " " + o.name);
      const TempDir dir;
      const fs::path file = dir.Path() / "out.png";
      o.make(file);
      const std::vector<std::string> names = NamesIn(dir.Path());
      const mode_t mode = ModeOf(file);
      const std::string content = ContentOf(file);
      const Status failure = writer.write(file);
      ASSERT_FALSE(failure.Ok());
      EXPECT_NE(failure.Reason().find(reason), std::string::npos) << failure.Reason();
      EXPECT_EQ(ModeOf(file), mode);
      EXPECT_EQ(ContentOf(file), content);
      EXPECT_EQ(NamesIn(dir.Path()), names) << "nothing added or removed";
    }
  }
}

// The settings file's link is kept and its target gets the bytes, also a target that does
// not exist yet.
TEST(Writers, TheSettingsWriterWritesThroughALink) {
  for (const bool targetExists : {true, false}) {
    SCOPED_TRACE(targetExists);
    const TempDir dir;
    if (targetExists) dir.WriteText("real.kfg", "old");
    fs::create_symlink("real.kfg", dir.Path() / "link.kfg");
    ASSERT_TRUE(Worked(WriteThroughLinks(dir.Path() / "link.kfg", "new")));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.kfg"));
    EXPECT_EQ(ReadText(dir.Path() / "real.kfg"), "new");
  }
}

// A new file is created as open(2) would create it: 0666 less the umask.
TEST(WholeWriter, NewFileTakesItsModeFromTheUmask) {
  struct Case {
    mode_t mask, mode;
  };
  for (const Case c : {Case{022, 0644}, Case{077, 0600}, Case{002, 0664}}) {
    SCOPED_TRACE(c.mask);
    const TempDir dir;
    const Umask mask(c.mask);
    ASSERT_TRUE(Worked(WriteFileWhole(dir.Path() / "new", "bytes")));
    EXPECT_EQ(ModeOf(dir.Path() / "new") & 07777, c.mode);
    ASSERT_TRUE(Worked(WriteFileInPlace(dir.Path() / "thumb", "bytes")));
    EXPECT_EQ(ModeOf(dir.Path() / "thumb") & 07777, c.mode);
  }
}

// The folder is held open: moved in the middle of a run, it still takes every file, and
// nothing stays behind in it or appears at its old path.
TEST(WholeWriter, AFolderMovedMeanwhileGetsTheFileAndNoDebris) {
  const TempDir dir;
  fs::create_directory(dir.Path() / "out");
  const OutputFolder folder(dir.Path() / "out");
  ASSERT_TRUE(Worked(folder.Error()));
  ASSERT_TRUE(Worked(folder.WriteWhole("a.png", "first")));
  fs::rename(dir.Path() / "out", dir.Path() / "moved");
  ASSERT_TRUE(Worked(folder.WriteWhole("b.png", "second")));
  EXPECT_EQ(NamesIn(dir.Path() / "moved"), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(ReadText(dir.Path() / "moved/b.png"), "second");
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"moved"});
}

// The temporary file's name is kept short, so the longest name a folder takes is written.
TEST(WholeWriter, TheLongestNameIsWrittenAndALongerOneFailsOnItsOwn) {
  const TempDir dir;
  const std::string longest(255, 'n');
  ASSERT_TRUE(Worked(WriteFileWhole(dir.Path() / longest, "bytes")));
  EXPECT_EQ(ReadText(dir.Path() / longest), "bytes");
  const Status tooLong = WriteFileWhole(dir.Path() / (longest + "n"), "bytes");
  ASSERT_FALSE(tooLong.Ok());
  EXPECT_EQ(tooLong.Reason(), "File name too long");
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{longest});
}

// Runs `body` in a child process (whose limits and signals stay its own) and expects it
// to return true.
void InAChild(const std::function<bool()>& body) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(body() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

pid_t GoneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Temporary files that killed writers left are removed at a folder's first write, not at
// every write (a run of thousands of files would list the folder thousands of times), and
// only those whose writer this machine can tell is gone: a live writer's, another
// machine's or boot's (a different tag), and names that only look alike stay.
TEST(WholeWriter, RemovesTheTemporariesOfGoneWritersOnceAFolder) {
  const TempDir dir;
  const pid_t gone = GoneProcess();
  const std::string stale = TemporaryName("a.png", gone, 0);
  const std::string live = TemporaryName("a.png", 1, 3);  // process 1 outlives every test
  std::string elsewhere = stale;
  elsewhere.replace(elsewhere.find(".new-") + 5, 12, "000000000000");
  const std::string alike = ".a.png.new-backup";
  for (const std::string& name : {stale, live, elsewhere, alike}) dir.WriteText(name, "old");

  const OutputFolder folder(dir.Path());
  ASSERT_TRUE(Worked(folder.WriteWhole("b.png", "b")));
  std::vector<std::string> kept{live, elsewhere, alike, "b.png"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(NamesIn(dir.Path()), kept);

  const std::string later = TemporaryName("c.png", gone, 1);
  dir.WriteText(later, "old");
  ASSERT_TRUE(Worked(folder.WriteWhole("c.png", "c")));
  EXPECT_TRUE(fs::exists(dir.Path() / later)) << "the folder was listed again";
  ASSERT_TRUE(Worked(OutputFolder(dir.Path()).WriteWhole("c.png", "c")));
  EXPECT_FALSE(fs::exists(dir.Path() / later));
}

// Both kinds of temporary file, the named one as on a file system without O_TMPFILE: a
// write replaces the file with its mode, and one the system cuts short (here past the file
// size limit, with SIGXFSZ ignored as every program does) leaves the old file and no
// temporary.
TEST(WholeWriter, EitherTemporaryReplacesWholeOrLeavesTheOldFile) {
  for (const auto kind :
       {OutputFolder::Temporaries::UnnamedWherePossible, OutputFolder::Temporaries::Named}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const TempDir dir;
    const fs::path file = dir.WriteText("a.png", "old");
    ::chmod(file.c_str(), 0640);
    const OutputFolder folder(dir.Path(), kind);
    InAChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{16, 16};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
      const Status failure = folder.WriteWhole("a.png", std::string(17, 'x'));
      return failure.Reason() == "File too large";
    });
    EXPECT_EQ(ReadText(file), "old");
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"a.png"});
    ASSERT_TRUE(Worked(folder.WriteWhole("a.png", "new")));
    EXPECT_EQ(ReadText(file), "new");
    EXPECT_EQ(ModeOf(file) & 07777, 0640u);
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"a.png"});
  }
}

// A caller that holds the file open reads the new bytes through its own descriptor, from
// the start, with nothing of the old, longer content after them.
TEST(InPlaceWriter, AHeldDescriptorReadsTheNewBytes) {
  const TempDir dir;
  const fs::path file = dir.Path() / "thumb.png";
  std::ofstream(file) << "an older and longer content";
  const int held = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  const auto before = IdentityOf(file);
  ASSERT_TRUE(Worked(WriteFileInPlace(file, "new")));
  char bytes[64] = {};
  EXPECT_EQ(::read(held, bytes, sizeof bytes), 3);
  EXPECT_EQ(std::string(bytes), "new");
  ::close(held);
  EXPECT_EQ(IdentityOf(file), before);
}

// Its own input under any name is never written: the same name, a hard link, a symbolic link.
TEST(InPlaceWriter, TheInputFileIsRefusedUnderEveryName) {
  const TempDir dir;
  const fs::path input = dir.WriteText("a.scr", "picture");
  fs::create_hard_link(input, dir.Path() / "hard.png");
  fs::create_symlink("a.scr", dir.Path() / "soft.png");
  for (const fs::path& output : {input, dir.Path() / "hard.png", dir.Path() / "soft.png"}) {
    SCOPED_TRACE(output);
    const Status failure = WriteFileInPlace(output, "thumbnail", IdentityOf(input));
    ASSERT_FALSE(failure.Ok());
    EXPECT_EQ(failure.Reason(), "is the input file");
    EXPECT_EQ(ReadText(input), "picture");
  }
}

// What a write the system cannot take (a file size limit, a full disk) leaves: an existing
// thumbnail as it was, a missing one still missing.
void ExpectRefusedWriteLeavesOutputs(const fs::path& folder, const std::string& bytes, const char* reason) {
  const fs::path existing = folder / "existing.png";
  const fs::path missing = folder / "missing.png";
  for (const fs::path& file : {existing, missing}) {
    SCOPED_TRACE(file);
    const Status failure = WriteFileInPlace(file, bytes);
    ASSERT_FALSE(failure.Ok());
    EXPECT_EQ(failure.Reason(), reason);
  }
  EXPECT_EQ(ReadText(existing), "an old PNG");
  EXPECT_FALSE(fs::exists(missing));
}

// Past `ulimit -f`, with SIGXFSZ ignored as every program does: the write fails with
// EFBIG before anything changes, and within the limit it goes on.
TEST(InPlaceWriter, AWritePastTheSizeLimitChangesNothing) {
  const TempDir dir;
  dir.WriteText("existing.png", "an old PNG");
  InAChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    ExpectRefusedWriteLeavesOutputs(dir.Path(), std::string(17, 'x'), "File too large");
    return !::testing::Test::HasFailure() &&
           WriteFileInPlace(dir.Path() / "existing.png", std::string(16, 'y')).Ok();
  });
  EXPECT_EQ(ReadText(dir.Path() / "existing.png"), std::string(16, 'y'));
}

// A full file system, made as a small tmpfs (which only root may mount): the new bytes'
// space is reserved before the old ones are touched.
TEST(InPlaceWriter, AFullDiskChangesNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const TempDir dir;
  if (::mount("kadris-test", dir.Path().c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
  struct Unmount {
    const TempDir& dir;
    ~Unmount() { ::umount2(dir.Path().c_str(), MNT_DETACH); }
  } unmount{dir};
  std::ofstream(dir.Path() / "existing.png") << "an old PNG";
  {
    // Every free block taken.
    std::ofstream filler(dir.Path() / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  ExpectRefusedWriteLeavesOutputs(dir.Path(), std::string(64 * 1024, 'x'), "No space left on device");
}

}  // namespace
}  // namespace kadris
