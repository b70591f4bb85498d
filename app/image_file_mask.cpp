/*
 * Matches file names against the mask's patterns, split once and shared with the open dialog's
 * filter. A pattern of '*' and a tail free of '*' takes the quick tail test; any other, the
 * recursive match.
 */
#include "image_file_mask.h"

#include <QStringList>

namespace kadris {
namespace {

bool SameCharacter(QChar patternCharacter, QChar nameCharacter) {
  // Only the name's character is lowered, so a pattern letter matches only when it is written
  // lower-case, as the mask's are.
  return patternCharacter == u'?' || patternCharacter == nameCharacter.toLower();
}

// The general rule, for a pattern with '*' anywhere.
bool MatchesPattern(QStringView name, QStringView pattern) {
  if (pattern.isEmpty()) return name.isEmpty();
  if (pattern.front() == u'*') {
    // skip runs up to the name's full size, so '*' may also take no characters or all that are
    // left.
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
  // For "pic.SCR" and the tail ".scr", the last four characters ".SCR" are compared, each lowered.
  const QStringView end = name.last(tail.size());
  for (qsizetype i = 0; i < tail.size(); ++i)
    if (!SameCharacter(tail[i], end[i])) return false;
  return true;
}

const QStringList& MaskPatterns() {
  static const QStringList patterns =
      QString::fromLatin1(ImageFileMask).split(u';', Qt::SkipEmptyParts);
  return patterns;
}

}  // namespace

bool MatchesImageFileMask(QStringView name) {
  for (const QString& pattern : MaskPatterns()) {
    const QStringView tail = QStringView(pattern).mid(1);
    const bool matched = pattern.startsWith(u'*') && !tail.contains(u'*')
                             ? MatchesTail(name, tail)
                             : MatchesPattern(name, pattern);
    if (matched) return true;
  }
  return false;
}

QString DialogNameFilter() {
  QStringList caseless;
  for (const QString& pattern : MaskPatterns()) {
    QString spelled;
    for (QChar c : pattern) {
      if (c.isLetter())
        spelled += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
      else
        spelled += c;
    }
    caseless << spelled;
  }
  return QString::fromLatin1(ImageFileMask) + QStringLiteral(" (") + caseless.join(u' ') + u')';
}

}  // namespace kadris
