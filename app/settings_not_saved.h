#pragma once
// What the user is told when "Применить" could not write the settings file.

#include <QString>

namespace kadris {

// The message naming the file and why (`reason`, as the save gave it): the settings still
// hold until the viewer closes.
QString SettingsNotSavedText(const QString& file, const QString& reason);

}  // namespace kadris
