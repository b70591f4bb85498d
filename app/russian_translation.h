#pragma once
// Qt's own texts (the file dialog, message boxes, standard buttons) in Russian, the
// language of every other word of the program, whatever the user's locale.

#include <QCoreApplication>

namespace kadris {

// Installs Qt's Russian translation in `application`; returns whether it was found.
bool InstallQtRussian(QCoreApplication& application);

}  // namespace kadris
