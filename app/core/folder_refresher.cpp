/*
 * Tick compares the folder's stamp with the last settled listing; on a difference it lists on a
 * worker thread and posts the result through receiverContext_ to the owner's thread. Generation
 * numbers let ListNow or a newer start make older results stale, and owed_ holds one ListSoon
 * request while a listing runs.
 */
#include "folder_refresher.h"

#include <QMetaObject>
#include <memory>

namespace kadris {

FolderRefresher::FolderRefresher(Lister list, Receiver receive)
    : list_(std::move(list)), receive_(std::move(receive)) {}

FolderRefresher::~FolderRefresher() {
  if (worker_.joinable()) worker_.join();
}

void FolderRefresher::Remember(const std::string& directory, const std::optional<FolderStamp>& stamp,
                               const std::timespec& began) {
  // A stamp too close to the change cannot vouch for the folder, so nothing is kept and the next
  // tick lists again; a missing folder is kept as missing.
  if (!stamp || IsSettled(*stamp, began))
    settled_ = Listed{directory, stamp};
  else
    settled_.reset();
}

std::vector<FileEntry> FolderRefresher::ListNow(const std::string& directory) {
  ++generation_;
  // The stamp is taken before the folder is read: a change during the reading then shows
  // as a changed stamp at the next tick.
  const std::timespec began = WallClockNow();
  const std::optional<FolderStamp> stamp = StampOf(directory);
  std::vector<FileEntry> entries = list_(directory);
  Remember(directory, stamp, began);
  return entries;
}

FolderRefresher::TickOutcome FolderRefresher::Tick(const std::string& directory) {
  if (busy_) return TickOutcome::Busy;
  const std::timespec began = WallClockNow();
  const std::optional<FolderStamp> stamp = StampOf(directory);
  if (settled_ && settled_->directory == directory && settled_->stamp == stamp) return TickOutcome::Unchanged;
  // Only one worker exists at a time; the previous one has already posted its result, since busy_
  // was false.
  if (worker_.joinable()) worker_.join();
  busy_ = true;
  const std::uint64_t generation = ++generation_;
  worker_ = std::thread([this, directory, stamp, began, generation] {
    auto entries = std::make_shared<std::vector<FileEntry>>(list_(directory));
    QMetaObject::invokeMethod(
        &receiverContext_,
        [this, directory, stamp, began, generation, entries] {
          busy_ = false;
          // A result overtaken by ListNow or a later start is dropped.
          if (generation == generation_) {
            Remember(directory, stamp, began);
            receive_(directory, std::move(*entries));
          }
          if (owed_) {
            const std::string owed = std::move(*owed_);
            owed_.reset();
            ListSoon(owed);
          }
        },
        Qt::QueuedConnection);
  });
  return TickOutcome::Started;
}

void FolderRefresher::ListSoon(const std::string& directory) {
  if (busy_) {
    owed_ = directory;
    return;
  }
  // Dropping the settled listing sends the tick past its unchanged check.
  settled_.reset();
  Tick(directory);
}

}  // namespace kadris
