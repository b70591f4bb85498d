/*
 * Exercises RegularFile, which records an error instead of opening anything but a regular file,
 * and whose ReadStart fills a buffer from the file's start. The tests check the FileProblem and
 * message each bad path gives, and that a failed open reads nothing and leaves the buffer as it
 * was. They also check that a read stops at the buffer's end or the file's end, whichever comes
 * first, and that a file shorter at read than at open is reported as Shrank.
 */
#include "regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "temp_dir.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(RegularFileTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
  const TempDir dir;
  const fs::path fifo = dir.Path() / "a.scr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: a blocking open would never return
  fs::create_directory(dir.Path() / "folder.scr");
  const std::string plain = dir.WriteText("plain", "x");
  // The link's target, /dev/null, is a device, so the link is judged by what it points to and
  // refused as NotRegular.
  fs::create_symlink("/dev/null", dir.Path() / "device.scr");
  struct Case {
    fs::path path;
    FileProblem problem;
    std::string message;
  };
  for (const Case& c : {Case{fifo, FileProblem::NotRegular, "not a regular file"},
                        Case{dir.Path() / "device.scr", FileProblem::NotRegular, "not a regular file"},
                        Case{dir.Path() / "folder.scr", FileProblem::Directory, "is a directory"},
                        Case{dir.Path() / "absent", FileProblem::Missing, "No such file or directory"},
                        Case{fs::path(plain) / "under", FileProblem::Missing, "Not a directory"}}) {
    SCOPED_TRACE(c.path);
    const RegularFile file(c.path);
    ASSERT_TRUE(file.Error());
    EXPECT_EQ(file.Error()->problem, c.problem);
    EXPECT_EQ(file.Error()->Message(), c.message);
    // The 'k' fill shows that a read after a failed open writes nothing into the buffer.
    char buffer[4] = {'k', 'k', 'k', 'k'};
    const RegularFile::Read read = file.ReadStart(std::span<char>(buffer));
    EXPECT_EQ(read.bytes, 0u);
    EXPECT_TRUE(read.error);
    EXPECT_EQ(std::string(buffer, 4), "kkkk");
  }
}

TEST(RegularFileTest, ReadsAtMostTheBufferAndNoMoreThanTheFile) {
  const TempDir dir;
  const std::string path = dir.WriteText("a.scr", "abcdef");
  // A relative link resolves against its own directory, so it reads the same six bytes as the file
  // itself.
  fs::create_symlink("a.scr", dir.Path() / "link.scr");
  struct Case {
    std::size_t capacity;
    std::size_t bytes;
    std::string buffer;  // what the buffer, first filled with '-', holds afterwards
  };
  for (const fs::path& name : {fs::path(path), dir.Path() / "link.scr"}) {
    for (const Case& c :
         {Case{0, 0, ""}, Case{4, 4, "abcd"}, Case{6, 6, "abcdef"}, Case{9, 6, "abcdef---"}}) {
      SCOPED_TRACE(c.capacity);
      const RegularFile file(name);
      ASSERT_FALSE(file.Error());
      EXPECT_EQ(file.Size(), 6u);
      std::string buffer(c.capacity, '-');
      const RegularFile::Read read = file.ReadStart(std::span<char>(buffer));
      EXPECT_FALSE(read.error);
      EXPECT_EQ(read.bytes, c.bytes);
      EXPECT_EQ(buffer, c.buffer);
    }
  }
}

TEST(RegularFileTest, FileThatShrankAfterTheOpenIsAnError) {
  const TempDir dir;
  const std::string path = dir.WriteText("a.scr", "abcdef");
  const RegularFile file(path);
  // The file shrinks between construction and read. The read gets 2 of the 6 bytes the open saw,
  // returns those 2, and reports Shrank.
  fs::resize_file(path, 2);
  std::uint8_t buffer[6] = {};
  const RegularFile::Read read = file.ReadStart(std::span<std::uint8_t>(buffer));
  ASSERT_TRUE(read.error);
  EXPECT_EQ(read.error->problem, FileProblem::Shrank);
  EXPECT_EQ(read.bytes, 2u);
}

}  // namespace
}  // namespace kadris
