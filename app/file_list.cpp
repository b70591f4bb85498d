#include "file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QCollator>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "image_file_mask.h"

namespace kadris {
namespace {

QString TextOf(const std::string& name) { return QFile::decodeName(name.c_str()); }

bool EntryIsDirectory(const std::string& directory, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat info {};
  return ::stat(JoinPath(directory, entry.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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

// An entry and its key letter case aside: the collation is done once per name, and the
// sort only compares keys.
template <typename Key>
struct Keyed {
  Key key;
  FileEntry entry;
};

// Orders a run of entries whose names are equal letter case aside: by the name with its
// letter case, then by size and creation time, which only such a run needs read.
template <typename Key>
void SortTiedRun(const std::string& directory, typename std::vector<Keyed<Key>>::iterator first,
                 typename std::vector<Keyed<Key>>::iterator last) {
  QCollator withCase;
  withCase.setCaseSensitivity(Qt::CaseSensitive);
  struct Tied {
    QCollatorSortKey key;
    FileTimes times;
    Keyed<Key> keyed;
  };
  std::vector<Tied> run;
  for (auto it = first; it != last; ++it)
    run.push_back({withCase.sortKey(TextOf(it->entry.Name)),
                   TimesOf(JoinPath(directory, it->entry.Name)), std::move(*it)});
  std::stable_sort(run.begin(), run.end(), [](const Tied& a, const Tied& b) {
    if (const int order = a.key.compare(b.key); order != 0) return order < 0;
    return a.times < b.times;
  });
  for (Tied& tied : run) *first++ = std::move(tied.keyed);
}

// Reads the directory once, keeps the entries that match the mask with their keys, and
// sorts them: subdirectories first, then by key, ties by the rest of the sort rule.
template <typename Key, typename MakeKey>
std::vector<FileEntry> SortedEntries(const std::string& directory, MakeKey makeKey) {
  std::vector<Keyed<Key>> keyed;
  if (DIR* dir = directory.empty() ? nullptr : ::opendir(directory.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      QString text = QFile::decodeName(entry->d_name);
      if (!MatchesImageFileMask(text)) continue;
      keyed.push_back({makeKey(std::move(text)),
                       FileEntry{std::string(name), EntryIsDirectory(directory, *entry)}});
    }
    ::closedir(dir);
  }
  const auto less = [](const Keyed<Key>& a, const Keyed<Key>& b) {
    if (a.entry.IsDirectory != b.entry.IsDirectory) return a.entry.IsDirectory;
    return a.key.compare(b.key) < 0;
  };
  std::sort(keyed.begin(), keyed.end(), less);
  for (auto first = keyed.begin(); first != keyed.end();) {
    auto last = first + 1;
    while (last != keyed.end() && !less(*first, *last)) ++last;
    if (last - first > 1) SortTiedRun<Key>(directory, first, last);
    first = last;
  }
  std::vector<FileEntry> entries;
  entries.reserve(keyed.size());
  for (Keyed<Key>& k : keyed) entries.push_back(std::move(k.entry));
  return entries;
}

}  // namespace

std::vector<FileEntry> ListImageFiles(const std::string& directory) {
  QCollator caseless;
  caseless.setCaseSensitivity(Qt::CaseInsensitive);
  // The C locale orders by code point, which the UTF-8 bytes of the case-folded name
  // give directly; Qt's own keys there would ignore the letter case setting.
  if (caseless.locale().language() == QLocale::C) {
    return SortedEntries<std::string>(
        directory, [](QString&& text) { return std::move(text).toCaseFolded().toStdString(); });
  }
  return SortedEntries<QCollatorSortKey>(
      directory, [&caseless](QString&& text) { return caseless.sortKey(text); });
}

bool IsExistingFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string PathPartOf(std::string_view fileName) {
  const auto slash = fileName.rfind('/');
  return slash == std::string_view::npos ? std::string()
                                         : std::string(fileName.substr(0, slash + 1));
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
