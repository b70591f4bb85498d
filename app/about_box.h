#pragma once
// The About box.

#include <QMessageBox>
#include <QString>
#include <memory>

namespace kadris {

// The box, ready to show; ShowAbout runs it modally.
std::unique_ptr<QMessageBox> MakeAboutBox(QWidget* parent);

}  // namespace kadris
