#include "image_file_mask.h"

#include <QStringList>
#include <string_view>
#include <vector>

namespace kadris {
namespace {

// The text users and the open dialog know; a change of the table of formats that alters
// it must be meant.
static_assert(std::string_view(ImageFileMask.data()) ==
              "*.3;*.atr;*.gsc;*.hrg;*.ifl;*.img;*.mc;*.mcx;*.mg?;*.mlt;*.rgb;*.ss4;*.scs4;*.scr;");

// Lower case by the Unicode tables, with the ASCII letters of most names done at once.
QChar LowerCase(QChar c) {
  const char16_t code = c.unicode();
  if (code < 0x80) return (code >= u'A' && code <= u'Z') ? QChar(code + (u'a' - u'A')) : c;
  return c.toLower();
}

bool SameCharacter(QChar patternCharacter, QChar nameCharacter) {
  return patternCharacter == u'?' || patternCharacter == LowerCase(nameCharacter);
}

// The general rule, for a pattern with '*' anywhere.
bool MatchesPattern(QStringView name, QStringView pattern) {
  if (pattern.isEmpty()) return name.isEmpty();
  if (pattern.front() == u'*') {
    for (qsizetype skip = 0; skip <= name.size(); ++skip)
      if (MatchesPattern(name.mid(skip), pattern.mid(1))) return true;
    return false;
  }
  return !name.isEmpty() && SameCharacter(pattern.front(), name.front()) &&
         MatchesPattern(name.mid(1), pattern.mid(1));
}

// Every pattern of the mask is '*' and a tail: only the name's last characters are looked
// at, which keeps a listing of many thousand names quick.
bool MatchesTail(QStringView name, QStringView tail) {
  if (name.size() < tail.size()) return false;
  const QStringView end = name.last(tail.size());
  for (qsizetype i = 0; i < tail.size(); ++i)
    if (!SameCharacter(tail[i], end[i])) return false;
  return true;
}

QStringList PatternsOf(const char* mask) { return QString::fromLatin1(mask).split(u';', Qt::SkipEmptyParts); }

const QStringList& MaskPatterns() {
  static const QStringList patterns = PatternsOf(ImageFileMask.data());
  return patterns;
}

// A pattern as the listing tries it, taken apart once rather than for every name.
struct ListingPattern {
  QString whole;
  QString tail;   // after a leading '*'
  bool tailOnly;  // '*' and a tail without another '*'
};

std::vector<ListingPattern> ListingPatternsOf(const QStringList& mask) {
  std::vector<ListingPattern> built;
  for (const QString& pattern : mask) {
    const QString tail = pattern.mid(1);
    built.push_back({pattern, tail, pattern.startsWith(u'*') && !tail.contains(u'*')});
  }
  return built;
}

const std::vector<ListingPattern>& ImagePatterns() {
  static const std::vector<ListingPattern> patterns = ListingPatternsOf(MaskPatterns());
  return patterns;
}

const std::vector<ListingPattern>& ContainerPatterns() {
  static const std::vector<ListingPattern> patterns = ListingPatternsOf(PatternsOf(ContainerFileMask.data()));
  return patterns;
}

bool MatchesAny(QStringView name, const std::vector<ListingPattern>& patterns) {
  for (const ListingPattern& pattern : patterns) {
    const bool matched =
        pattern.tailOnly ? MatchesTail(name, pattern.tail) : MatchesPattern(name, pattern.whole);
    if (matched) return true;
  }
  return false;
}

// A mask as a dialog filter: the mask as its description, each pattern caseless.
QString FilterOf(const char* mask) {
  QStringList caseless;
  for (const QString& pattern : PatternsOf(mask)) {
    QString spelled;
    for (QChar c : pattern) {
      if (c.isLetter())
        spelled += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
      else
        spelled += c;
    }
    caseless << spelled;
  }
  return QString::fromLatin1(mask) + QStringLiteral(" (") + caseless.join(u' ') + u')';
}

}  // namespace

bool MatchesImageFileMask(QStringView name) { return MatchesAny(name, ImagePatterns()); }

bool MatchesContainerFileMask(QStringView name) { return MatchesAny(name, ContainerPatterns()); }

bool MatchesListedMasks(QStringView name) {
  return MatchesImageFileMask(name) || MatchesContainerFileMask(name);
}

QStringList DialogNameFilters() {
  QStringList filters{FilterOf(ImageFileMask.data())};
  if (!PatternsOf(ContainerFileMask.data()).isEmpty()) filters << FilterOf(ContainerFileMask.data());
  return filters;
}

}  // namespace kadris
