// The refresh's own machinery: a folder's stamp, and listings made off the window's thread.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "file_list.h"
#include "folder_refresher.h"
#include "folder_stamp.h"
#include "temp_dir.h"

namespace kadris {
namespace {

using testing::TempDir;

// Sets the folder's modification time `secondsAgo` seconds back from now.
void AgeFolder(const std::filesystem::path& folder, int secondsAgo) {
  // Element 0 of the utimensat pair is the access time and element 1 the modification time, so
  // only the modification time moves back. With secondsAgo 10 it becomes now.tv_sec - 10 and keeps
  // now's nanoseconds.
  const std::timespec now = WallClockNow();
  const std::timespec times[2] = {now, {now.tv_sec - secondsAgo, now.tv_nsec}};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

TEST(FolderStamp, ChangesWithTheFolderAndSettlesAfterTwoSeconds) {
  TempDir dir;
  // Ageing first means the write below moves the modification time by about ten seconds, so the
  // stamp changes even where the clock is coarse.
  AgeFolder(dir.Path(), 10);
  const std::optional<FolderStamp> before = StampOf(dir.Path().string());
  ASSERT_TRUE(before.has_value());
  EXPECT_EQ(StampOf(dir.Path().string()), before);
  dir.WriteText("A.SCR", "");
  EXPECT_NE(StampOf(dir.Path().string()), before);
  // A plain file and a missing path both give no stamp, so StampOf stamps only an existing folder.
  EXPECT_EQ(StampOf(dir / "A.SCR"), std::nullopt);
  EXPECT_EQ(StampOf(dir / "gone"), std::nullopt);

  // The cases read this stamp as a change at 100 s 500 ns. At 102.500, exactly two seconds later,
  // it is not yet settled; at 102.501, one nanosecond past, it is. At 90.0 the clock is behind the
  // stamp, which also counts as not settled.
  const FolderStamp at{0, 0, 100, 500, 0};
  const struct {
    std::timespec now;
    bool settled;
  } cases[] = {
      {{100, 500}, false}, {{102, 500}, false}, {{102, 501}, true}, {{103, 0}, true}, {{90, 0}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsSettled(at, c.now), c.settled) << c.now.tv_sec << "." << c.now.tv_nsec;
}

// Counts listings and where they ran; a listing can be held until released.
class CountingLister {
 public:
  // The call is counted before the wait, so a test can see that a held listing has already begun.
  // While the listing is held, the wait gives up the mutex so that Count and Hold can still run.
  std::vector<FileEntry> operator()(const std::string& directory) {
    std::unique_lock lock(mutex_);
    ++count_;
    // This is overwritten on every call, so it reports only the latest listing.
    offWindowThread_ = std::this_thread::get_id() != windowThread_;
    changed_.wait(lock, [this] { return !held_; });
    return ListImageFiles(directory);
  }
  int Count() {
    std::lock_guard lock(mutex_);
    return count_;
  }
  bool RanOffWindowThread() {
    std::lock_guard lock(mutex_);
    return offWindowThread_;
  }
  void Hold(bool held) {
    {
      std::lock_guard lock(mutex_);
      held_ = held;
    }
    // Notifying after the lock is dropped is enough, because the wait's predicate rereads held_
    // under the mutex.
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  // This is captured when the fixture is built on the test's thread, which is also the thread that
  // runs the Qt event loop in the waits below.
  const std::thread::id windowThread_ = std::this_thread::get_id();
  int count_ = 0;
  bool offWindowThread_ = false;
  bool held_ = false;
};

class FolderRefresherTest : public ::testing::Test {
 protected:
  // The refresher's lister forwards to the counting lister. Only listings handed back through the
  // second callback reach received; ListNow results do not.
  FolderRefresherTest()
      : refresher([this](const std::string& d) { return lister(d); },
                  [this](const std::string& d, std::vector<FileEntry> entries) {
                    received.emplace_back(d, std::move(entries));
                  }) {}

  bool WaitIdle() {
    // qWaitFor runs the event loop, so results queued back to this thread are delivered while it
    // waits. It returns false after 5000 ms.
    return QTest::qWaitFor([this] { return !refresher.Busy(); }, 5000);
  }

  TempDir dir;
  // The trailing slash matters, because received keys are compared to this exact string.
  const std::string folder = dir.Path().string() + "/";
  CountingLister lister;
  std::vector<std::pair<std::string, std::vector<FileEntry>>> received;
  // The refresher is declared last, so it is built after everything its callbacks touch and
  // destroyed before them.
  FolderRefresher refresher;
};

TEST_F(FolderRefresherTest, AnUnchangedFolderIsNotListedAgain) {
  dir.WriteText("A.SCR", "");
  AgeFolder(dir.Path(), 10);
  // ListNow lists on the calling thread and returns the entries directly. This sets the stamp that
  // the ticks then compare against.
  EXPECT_EQ(refresher.ListNow(folder).size(), 1u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(refresher.Tick(folder), FolderRefresher::TickOutcome::Unchanged);
  EXPECT_EQ(lister.Count(), 1);
  EXPECT_TRUE(received.empty());
  // Another folder is listed, whatever the last one's stamp.
  TempDir other;
  AgeFolder(other.Path(), 10);
  EXPECT_EQ(refresher.Tick(other.Path().string() + "/"), FolderRefresher::TickOutcome::Started);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(lister.Count(), 2);
}

TEST_F(FolderRefresherTest, AChangedFolderIsListedOffTheWindowThreadAndHandedBackOnIt) {
  dir.WriteText("A.SCR", "");
  AgeFolder(dir.Path(), 10);
  refresher.ListNow(folder);
  dir.WriteText("B.SCR", "");
  EXPECT_EQ(refresher.Tick(folder), FolderRefresher::TickOutcome::Started);
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(lister.RanOffWindowThread());
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].first, folder);
  EXPECT_EQ(received[0].second.size(), 2u);
}

// A folder changed within the clock's tick may change again without a new stamp: it is
// listed at every tick until it has settled.
TEST_F(FolderRefresherTest, ARecentlyChangedFolderIsListedAgain) {
  // The folder is left unaged here, so its stamp stays within the settle window: one ListNow plus
  // two started ticks give a count of 3.
  dir.WriteText("A.SCR", "");
  refresher.ListNow(folder);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(refresher.Tick(folder), FolderRefresher::TickOutcome::Started);
    ASSERT_TRUE(WaitIdle());
  }
  EXPECT_EQ(lister.Count(), 3);
}

TEST_F(FolderRefresherTest, TicksAreSkippedWhileAListingRunsAndAnOlderResultIsDropped) {
  // The hold keeps the first listing running, so the second tick finds the refresher busy and
  // starts nothing.
  lister.Hold(true);
  EXPECT_EQ(refresher.Tick(folder), FolderRefresher::TickOutcome::Started);
  EXPECT_EQ(refresher.Tick(folder), FolderRefresher::TickOutcome::Busy);
  // This waits until the held listing has actually entered the lister before ListNow is called.
  EXPECT_TRUE(QTest::qWaitFor([this] { return lister.Count() == 1; }, 5000));
  // An open lists at once; the listing still running is older than that one.
  lister.Hold(false);
  refresher.ListNow(folder);
  ASSERT_TRUE(WaitIdle());
  // Any result still queued is delivered here, so the check on received shows that the older
  // listing's result was dropped.
  QCoreApplication::processEvents();
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(lister.Count(), 2);
}

// A listing owed while another runs begins when that one is done, whatever the stamp.
TEST_F(FolderRefresherTest, AnOwedListingFollowsTheRunningOne) {
  // The folder is aged so its stamp does not change. The second listing and second delivery
  // therefore come from ListSoon alone.
  AgeFolder(dir.Path(), 10);
  lister.Hold(true);
  EXPECT_EQ(refresher.Tick(folder), FolderRefresher::TickOutcome::Started);
  refresher.ListSoon(folder);
  lister.Hold(false);
  EXPECT_TRUE(QTest::qWaitFor([this] { return received.size() == 2; }, 5000));
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(lister.Count(), 2);
}

TEST_F(FolderRefresherTest, AMissingFolderStaysUnlistedUntilItReturns) {
  const std::string gone = folder + "gone/";
  // A missing folder lists as empty and leaves no stamp. Each tick then reports Unchanged until
  // the folder exists again.
  EXPECT_TRUE(refresher.ListNow(gone).empty());
  EXPECT_EQ(refresher.Tick(gone), FolderRefresher::TickOutcome::Unchanged);
  std::filesystem::create_directory(dir.Path() / "gone");
  EXPECT_EQ(refresher.Tick(gone), FolderRefresher::TickOutcome::Started);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(received.size(), 1u);
}

}  // namespace
}  // namespace kadris
