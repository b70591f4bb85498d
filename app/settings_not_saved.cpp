#include "settings_not_saved.h"

namespace kadris {

QString SettingsNotSavedText(const QString& file) {
  // The save says only that it failed: the folder or the file refused the write (no right
  // to write, a read-only file system, a full disk, another user's file).
  return QStringLiteral(
             "Не удалось записать настройки в файл\n%1\n\nПричина: папка или файл не принимают запись "
             "(нет прав на запись, диск только для чтения или заполнен, файл другого пользователя).\n\n"
             "Новые значения действуют до закрытия программы.")
      .arg(file);
}

}  // namespace kadris
