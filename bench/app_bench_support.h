#pragma once
// What the viewer's benchmarks share: big directories, timing of other programs, and the
// child processes that measure a whole start-up.

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace kadris::bench {

// A directory (under /tmp, removed afterwards) of `count` empty files whose names match
// the image mask, in mixed letter case and with digits, so the sort has work to do.
const testing::TempDir& DirectoryOfImages(std::size_t count);

// The same of long Cyrillic names (about 60 letters each), in mixed letter case.
const testing::TempDir& DirectoryOfCyrillicNames(std::size_t count);

// Milliseconds a shell command takes, the median of `runs` runs.
double CommandMilliseconds(const std::string& command, int runs);

// Runs this program again as `arguments`; the child prints one line when its window has
// first painted. Gives the milliseconds to that line and the line.
struct ChildRun {
  double milliseconds = 0;
  std::string line;
};
ChildRun RunChild(const std::vector<std::string>& arguments);

double Median(std::vector<double> values);

// While it lives, what the benchmark's own viewer windows say on std::cerr (every empty
// .mg1 file of a big folder stepped over is "too short for its header") is dropped, so
// that the figures stay readable.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  std::streambuf* kept_;
};

// The child side: when argv asks for a child run, runs it and gives its exit status.
bool IsChildRun(int argc, char* argv[]);
int RunAsChild(int argc, char* argv[]);

}  // namespace kadris::bench
