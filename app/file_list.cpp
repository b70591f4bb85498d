#include "file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QCollator>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "image_file_mask.h"

namespace kadris {
namespace {

struct Candidate {
  std::string name;
  QString text;
  bool isDirectory = false;
};

bool EntryIsDirectory(const std::string& directory, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat info {};
  return ::stat(JoinPath(directory, entry.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<Candidate> ReadMatchingEntries(const std::string& directory) {
  std::vector<Candidate> found;
  if (directory.empty()) return found;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    QString text = QFile::decodeName(entry->d_name);
    if (!MatchesImageFileMask(text.toLower())) continue;
    found.push_back({std::string(name), std::move(text), EntryIsDirectory(directory, *entry)});
  }
  ::closedir(dir);
  return found;
}

// Size and creation time, the last two keys: read only for names the collation cannot
// tell apart. The birth time where the file system keeps one, else the status change.
struct FileTimes {
  std::int64_t size = 0;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  auto operator<=>(const FileTimes&) const = default;
};

FileTimes TimesOf(const std::string& path) {
  struct statx info {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_SIZE | STATX_BTIME | STATX_CTIME, &info) != 0)
    return {};
  const statx_timestamp stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
  return {static_cast<std::int64_t>(info.stx_size), stamp.tv_sec, stamp.tv_nsec};
}

// Orders a run of entries whose names are equal letter case aside: by the name with its
// letter case, then by size and creation time, which only such a run needs read.
void SortTiedRun(const std::string& directory, const std::vector<Candidate>& candidates,
                 std::vector<std::size_t>::iterator first,
                 std::vector<std::size_t>::iterator last, const QCollator& withCase) {
  struct Keyed {
    std::size_t index;
    QCollatorSortKey key;
    FileTimes times;
  };
  std::vector<Keyed> run;
  for (auto it = first; it != last; ++it)
    run.push_back({*it, withCase.sortKey(candidates[*it].text),
                   TimesOf(JoinPath(directory, candidates[*it].name))});
  std::stable_sort(run.begin(), run.end(), [](const Keyed& a, const Keyed& b) {
    if (const int order = a.key.compare(b.key); order != 0) return order < 0;
    return a.times < b.times;
  });
  for (const Keyed& keyed : run) *first++ = keyed.index;
}

}  // namespace

std::vector<FileEntry> ListImageFiles(const std::string& directory) {
  std::vector<Candidate> candidates = ReadMatchingEntries(directory);

  QCollator caseless;
  caseless.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<QCollatorSortKey> keys;
  keys.reserve(candidates.size());
  for (const Candidate& c : candidates) keys.push_back(caseless.sortKey(c.text));

  std::vector<std::size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto caselessLess = [&](std::size_t a, std::size_t b) {
    if (candidates[a].isDirectory != candidates[b].isDirectory) return candidates[a].isDirectory;
    return keys[a].compare(keys[b]) < 0;
  };
  std::sort(order.begin(), order.end(), caselessLess);

  QCollator withCase;
  withCase.setCaseSensitivity(Qt::CaseSensitive);
  for (auto first = order.begin(); first != order.end();) {
    auto last = first + 1;
    while (last != order.end() && !caselessLess(*first, *last)) ++last;
    if (last - first > 1) SortTiedRun(directory, candidates, first, last, withCase);
    first = last;
  }

  std::vector<FileEntry> entries;
  entries.reserve(order.size());
  for (std::size_t i : order)
    entries.push_back({std::move(candidates[i].name), candidates[i].isDirectory});
  return entries;
}

bool IsExistingFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string PathPartOf(std::string_view fileName) {
  const auto slash = fileName.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(fileName.substr(0, slash + 1));
}

std::string NamePartOf(std::string_view fileName) {
  const auto slash = fileName.rfind('/');
  return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace kadris
