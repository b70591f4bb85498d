#include "file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <unicode/ucol.h>

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringEncoder>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "image_file_mask.h"

namespace kadris {
namespace {

// A name's text: file names are UTF-8, as Qt takes them on Linux too; decoding them
// directly spares QFile::decodeName's cost per name in a listing of many thousands.
QString TextOf(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// An entry with what the step needs to know of it: a subdirectory, or a link to nothing.
// Only links (and entries of file systems that do not tell the type) cost a stat.
FileEntry EntryOf(const std::string& directory, const dirent& entry) {
  FileEntry listed{entry.d_name};
  if (entry.d_type == DT_DIR) {
    listed.IsDirectory = true;
  } else if (entry.d_type == DT_UNKNOWN || entry.d_type == DT_LNK) {
    struct stat info {};
    if (::stat(JoinPath(directory, entry.d_name).c_str(), &info) == 0)
      listed.IsDirectory = S_ISDIR(info.st_mode);
    else
      listed.NoTarget = true;
  }
  return listed;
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
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_SIZE | STATX_BTIME | STATX_CTIME, &info) != 0) return {};
  const statx_timestamp stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
  return {static_cast<std::int64_t>(info.stx_size), stamp.tv_sec, stamp.tv_nsec};
}

// Keys letter case aside in the C locale: the UTF-8 bytes of the case-folded names, which
// order as their code points do, kept one after another in one buffer. Qt's own keys there
// would ignore the letter case setting, and one buffer spares an allocation per name.
class CodePointKeys {
 public:
  void Add(QString&& text) {
    const QString folded = std::move(text).toCaseFolded();
    const std::size_t start = bytes_.size();
    bytes_.resize(start + static_cast<std::size_t>(folded.size()) * 3);
    char* const end = encoder_.appendToBuffer(bytes_.data() + start, folded);
    bytes_.resize(static_cast<std::size_t>(end - bytes_.data()));
    ends_.push_back(bytes_.size());
  }
  void Finish() {}
  int Compare(std::size_t a, std::size_t b) const { return View(a).compare(View(b)); }

 private:
  std::string_view View(std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(start, ends_[i] - start);
  }
  std::string bytes_;
  std::vector<std::size_t> ends_;
  QStringEncoder encoder_{QStringEncoder::Utf8};
};

// Keys letter case aside in the user's locale collation: ICU's sort keys at secondary
// strength (letters and accents, not case), the collator QCollator would open. Each key is
// made once, one after another into one buffer, and keys compare as bytes; a big folder's
// keys are made on two threads, one half each.
class CollationKeys {
 public:
  void Add(QString&& text) { texts_.push_back(std::move(text)); }

  void Finish() {
    views_.resize(texts_.size());
    constexpr std::size_t ParallelFrom = 8192;
    if (texts_.size() < ParallelFrom || std::thread::hardware_concurrency() < 2) {
      MakeKeys(0, texts_.size(), front_);
    } else {
      const std::size_t half = texts_.size() / 2;
      std::thread second([this, half] { MakeKeys(half, texts_.size(), back_); });
      MakeKeys(0, half, front_);
      second.join();
    }
    texts_.clear();
    texts_.shrink_to_fit();
  }

  int Compare(std::size_t a, std::size_t b) const { return views_[a].compare(views_[b]); }

 private:
  // Keys of texts_[first, last) into `bytes`, then their views.
  void MakeKeys(std::size_t first, std::size_t last, std::string& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray locale = QLocale().collation().bcp47Name().replace('-', '_').toLatin1();
    UCollator* collator = ucol_open(locale.constData(), &status);
    if (U_FAILURE(status)) {
      status = U_ZERO_ERROR;
      collator = ucol_open("", &status);
    }
    if (collator != nullptr) ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    std::vector<std::size_t> ends;
    ends.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) {
      // Without a collator every key is empty: all names tie, and the ties' own sort
      // orders them all.
      if (collator == nullptr) {
        ends.push_back(bytes.size());
        continue;
      }
      const QString& text = texts_[i];
      const auto* units = reinterpret_cast<const UChar*>(text.utf16());
      const auto length = static_cast<std::int32_t>(text.size());
      const std::size_t start = bytes.size();
      std::size_t room = 16 + static_cast<std::size_t>(length) * 3;
      for (;;) {
        bytes.resize(start + room);
        const std::int32_t made =
            ucol_getSortKey(collator, units, length, reinterpret_cast<std::uint8_t*>(bytes.data() + start),
                            static_cast<std::int32_t>(room));
        if (static_cast<std::size_t>(made) <= room) {
          // The key's closing zero byte is left out: keys then order as bytes.
          bytes.resize(start + static_cast<std::size_t>(made > 0 ? made - 1 : 0));
          break;
        }
        room = static_cast<std::size_t>(made);
      }
      ends.push_back(bytes.size());
    }
    if (collator != nullptr) ucol_close(collator);
    std::size_t start = 0;
    for (std::size_t i = first; i < last; ++i) {
      views_[i] = std::string_view(bytes).substr(start, ends[i - first] - start);
      start = ends[i - first];
    }
  }

  std::vector<QString> texts_;
  std::string front_, back_;  // the keys of the first and the second half
  std::vector<std::string_view> views_;
};

// Orders a run of entries whose names are equal letter case aside: by the name with its
// letter case, then by size and creation time, which only such a run needs read.
void SortTiedRun(const std::string& directory, const std::vector<FileEntry>& entries,
                 std::vector<std::size_t>::iterator first, std::vector<std::size_t>::iterator last) {
  QCollator withCase;
  withCase.setCaseSensitivity(Qt::CaseSensitive);
  struct Tied {
    QCollatorSortKey key;
    FileTimes times;
    std::size_t index;
  };
  std::vector<Tied> run;
  for (auto it = first; it != last; ++it)
    run.push_back(
        {withCase.sortKey(TextOf(entries[*it].Name)), TimesOf(JoinPath(directory, entries[*it].Name)), *it});
  std::stable_sort(run.begin(), run.end(), [](const Tied& a, const Tied& b) {
    if (const int order = a.key.compare(b.key); order != 0) return order < 0;
    return a.times < b.times;
  });
  for (const Tied& tied : run) *first++ = tied.index;
}

// Reads the directory once, keeps the entries that match the mask with a key for each
// (made once per name, so the sort only compares keys), and sorts them: subdirectories
// first, then by key, ties by the rest of the sort rule.
template <typename Keys>
std::vector<FileEntry> SortedEntries(const std::string& directory) {
  std::vector<FileEntry> entries;
  Keys keys;
  if (DIR* dir = directory.empty() ? nullptr : ::opendir(directory.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      QString text = TextOf(name);
      if (!MatchesListedMasks(text)) continue;
      keys.Add(std::move(text));
      entries.push_back(EntryOf(directory, *entry));
    }
    ::closedir(dir);
  }
  keys.Finish();
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto less = [&](std::size_t a, std::size_t b) {
    if (entries[a].IsDirectory != entries[b].IsDirectory) return entries[a].IsDirectory;
    return keys.Compare(a, b) < 0;
  };
  std::sort(order.begin(), order.end(), less);
  for (auto first = order.begin(); first != order.end();) {
    auto last = first + 1;
    while (last != order.end() && !less(*first, *last)) ++last;
    if (last - first > 1) SortTiedRun(directory, entries, first, last);
    first = last;
  }
  std::vector<FileEntry> sorted;
  sorted.reserve(order.size());
  for (const std::size_t i : order) sorted.push_back(std::move(entries[i]));
  return sorted;
}

}  // namespace

std::vector<FileEntry> ListImageFiles(const std::string& directory) {
  if (QCollator().locale().language() == QLocale::C) return SortedEntries<CodePointKeys>(directory);
  return SortedEntries<CollationKeys>(directory);
}

bool IsExistingFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsListedEntry(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::string> FolderNamed(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  std::string folder = std::filesystem::path(path).lexically_normal().string();
  if (folder.back() != '/') folder += '/';
  return folder;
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
