#pragma once
// The About box.

#include <QMessageBox>
#include <QString>
#include <memory>

namespace kadris {

// Six lines: the program and its credit, the build date, and the thanks.
QString AboutText();

// The box, ready to show; ShowAbout runs it modally.
std::unique_ptr<QMessageBox> MakeAboutBox(QWidget* parent);

}  // namespace kadris
