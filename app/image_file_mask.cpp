#include "image_file_mask.h"

#include <QStringList>

namespace kadris {
namespace {

bool MatchesPattern(QStringView name, QStringView pattern) {
  if (pattern.isEmpty()) return name.isEmpty();
  if (pattern.front() == u'*') {
    for (qsizetype skip = 0; skip <= name.size(); ++skip)
      if (MatchesPattern(name.mid(skip), pattern.mid(1))) return true;
    return false;
  }
  if (name.isEmpty()) return false;
  if (pattern.front() != u'?' && pattern.front() != name.front()) return false;
  return MatchesPattern(name.mid(1), pattern.mid(1));
}

const QStringList& MaskPatterns() {
  static const QStringList patterns =
      QString::fromLatin1(ImageFileMask).split(u';', Qt::SkipEmptyParts);
  return patterns;
}

}  // namespace

bool MatchesImageFileMask(QStringView lowerCaseName) {
  for (const QString& pattern : MaskPatterns())
    if (MatchesPattern(lowerCaseName, pattern)) return true;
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
