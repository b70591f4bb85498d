/*
 * Builds the Russian warning that the settings file could not be written, with the file and the
 * reason filled in.
 */
#include "settings_not_saved.h"

namespace kadris {

QString SettingsNotSavedText(const QString& file, const QString& reason) {
  return QStringLiteral(
             "Не удалось записать настройки в файл\n%1\n\nПричина: %2.\n\n"
             "Новые значения действуют до закрытия программы.")
      .arg(file, reason);
}

}  // namespace kadris
