// The two file writers: what lies under the name decides whether it is written, a new
// file's mode comes from the umask, and nothing is left behind.

#include "file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_system.h"
#include "temp_dir.h"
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

// Something under the target's name that no writer may replace, and why.
struct Occupant {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;
  bool wholeOnly;  // refused by the whole-or-nothing writer only: a write in place may go on
};

void PrintTo(const Occupant& o, std::ostream* out) { *out << o.name; }

std::vector<Occupant> Occupants() {
  return {
      {"Directory", [](const fs::path& f) { fs::create_directory(f); }, "is a directory", false},
      {"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "not a regular file",
       false},
      {"Device", [](const fs::path& f) { ASSERT_TRUE(MakeDevice(f)); }, "not a regular file", false},
      {"LinkToADirectory",
       [](const fs::path& f) {
         fs::create_directory(f.parent_path() / "elsewhere");
         fs::create_symlink("elsewhere", f);
       },
       "is a directory", false},
      {"ReadOnlyFile",
       [](const fs::path& f) {
         std::ofstream(f) << "old";
         ::chmod(f.c_str(), 0444);
       },
       "read-only", true},
      {"LinkLoop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, "Too many levels", false},
  };
}

class RefusalTest : public ::testing::TestWithParam<Occupant> {
 protected:
  // Makes the occupant, runs `write` and checks that the name holds what it held.
  void Check(const std::function<Status(const fs::path&)>& write) {
    const Occupant& o = GetParam();
    const fs::path file = dir_.Path() / "out.png";
    o.make(file);
    const std::vector<std::string> names = NamesIn(dir_.Path());
    const mode_t mode = ModeOf(file);
    const std::string content = ContentOf(file);
    const Status failure = write(file);
    ASSERT_FALSE(failure.Ok());
    EXPECT_NE(failure.Reason().find(o.reason), std::string::npos) << failure.Reason();
    EXPECT_EQ(ModeOf(file), mode);
    EXPECT_EQ(ContentOf(file), content);
    EXPECT_EQ(NamesIn(dir_.Path()), names) << "nothing added or removed";
  }

  TempDir dir_;
};

class WholeWriterRefusalTest : public RefusalTest {};
class InPlaceWriterRefusalTest : public RefusalTest {};

TEST_P(WholeWriterRefusalTest, LeavesIt) {
  Check([](const fs::path& file) { return WriteFileWhole(file, "new"); });
}

TEST_P(InPlaceWriterRefusalTest, LeavesIt) {
  Check([](const fs::path& file) { return WriteFileInPlace(file, "new"); });
}

std::vector<Occupant> InPlaceOccupants() {
  std::vector<Occupant> occupants = Occupants();
  std::erase_if(occupants, [](const Occupant& o) { return o.wholeOnly; });
  return occupants;
}

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Occupants, WholeWriterRefusalTest, ::testing::ValuesIn(Occupants()), kCaseName);
INSTANTIATE_TEST_SUITE_P(Occupants, InPlaceWriterRefusalTest, ::testing::ValuesIn(InPlaceOccupants()),
                         kCaseName);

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

// A write the system cuts short (a full disk, here a file size limit) is reported, and the
// file is left empty rather than holding a torn PNG.
TEST(InPlaceWriter, AFailedWriteIsReportedAndLeavesTheFileEmpty) {
  const TempDir dir;
  const fs::path file = dir.WriteText("thumb.png", "");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4, 4};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    const Status failure = WriteFileInPlace(file, "more than four bytes");
    ::_exit(failure.Reason() == "File too large" ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(fs::file_size(file), 0u);
}

}  // namespace
}  // namespace kadris
