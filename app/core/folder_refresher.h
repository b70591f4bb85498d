#pragma once
// The refresh of the shown folder without freezing the window: a tick costs one stat when
// the folder is as it was listed; a changed folder is listed and sorted on a thread of its
// own and the result handed back on the window's thread.

#include <QObject>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "folder_stamp.h"
#include "window_file_state.h"

namespace kadris {

class FolderRefresher {
 public:
  using Lister = std::function<std::vector<FileEntry>(const std::string& directory)>;
  // Runs on the thread that made the refresher, with a listing begun by Tick.
  using Receiver = std::function<void(const std::string& directory, std::vector<FileEntry>)>;

  FolderRefresher(Lister list, Receiver receive);
  // Waits for a listing still running; its result is dropped.
  ~FolderRefresher();
  FolderRefresher(const FolderRefresher&) = delete;
  FolderRefresher& operator=(const FolderRefresher&) = delete;

  // Lists `directory` on this thread. A background listing still running is stale then:
  // its result is dropped.
  std::vector<FileEntry> ListNow(const std::string& directory);

  enum class TickOutcome {
    Busy,       // a listing is still running: this tick is skipped
    Unchanged,  // the folder is as last listed
    Started,    // a listing began; the receiver gets it
  };
  TickOutcome Tick(const std::string& directory);

  // A listing that is owed, not skipped: the folder is known to have changed. While one
  // runs, another begins once it is done.
  void ListSoon(const std::string& directory);

  bool Busy() const { return busy_; }

 private:
  struct Listed {
    std::string directory;
    std::optional<FolderStamp> stamp;
  };
  void Remember(const std::string& directory, const std::optional<FolderStamp>& stamp,
                const std::timespec& began);

  Lister list_;
  Receiver receive_;
  std::optional<Listed> settled_;  // the last listing, when any change since would show
  std::uint64_t generation_ = 0;   // of the newest listing; older results are dropped
  bool busy_ = false;
  std::optional<std::string> owed_;  // a folder to list once the running listing is done
  std::thread worker_;
  QObject receiverContext_;  // results reach the receiver through its thread's events
};

}  // namespace kadris
