/*
 * Loads Qt's Russian catalogue from Qt's translations directory and installs it; a catalogue that
 * fails to load is deleted at once.
 */
#include "russian_translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kadris {

bool InstallQtRussian(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace kadris
