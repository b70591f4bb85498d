// libFuzzer target: the image-file mask on any name (the input as UTF-16 code units),
// against a plain matcher of the mask's own patterns: '*' any run, '?' one character,
// every other character equal to the name's taken lower-case.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image_file_mask.h"

namespace {

bool Matches(QStringView name, QStringView pattern) {
  // reachable[j]: the pattern so far matches the name's first j characters.
  std::vector<bool> reachable(name.size() + 1, false);
  reachable[0] = true;
  for (const QChar p : pattern) {
    std::vector<bool> next(name.size() + 1, false);
    for (qsizetype j = 0; j <= name.size(); ++j) {
      if (p == u'*') {
        next[j] = reachable[j] || (j > 0 && next[j - 1]);
      } else if (j > 0 && reachable[j - 1]) {
        next[j] = p == u'?' || p == name[j - 1].toLower();
      }
    }
    reachable = std::move(next);
  }
  return reachable[name.size()];
}

bool MatchesAnyPattern(QStringView name) {
  for (const QString& pattern :
       QString::fromLatin1(kadris::ImageFileMask.data()).split(u';', Qt::SkipEmptyParts))
    if (Matches(name, pattern)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  // Copied, not cast: the input need not be aligned for 16-bit units.
  QString name(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
  std::memcpy(name.data(), data, size / 2 * sizeof(QChar));
  if (kadris::MatchesImageFileMask(name) != MatchesAnyPattern(name)) std::abort();
  const QString asUtf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (kadris::MatchesImageFileMask(asUtf8) != MatchesAnyPattern(asUtf8)) std::abort();
  return 0;
}
