#include "open_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <memory>

#include "image_file_mask.h"

namespace kadris {
namespace {

QFileDialog* BuildDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setNameFilter(DialogNameFilter());
  // A link is returned as itself; the viewer only reads, so the dialog offers no renaming
  // or deleting either.
  dialog->setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::HideNameFilterDetails |
                     QFileDialog::ReadOnly);
  return dialog;
}

}  // namespace

FileChooser MakeOpenDialog(QWidget* parent) {
  auto dialog = std::make_shared<QPointer<QFileDialog>>();
  return [parent, dialog](const std::string& initialName) -> std::optional<std::string> {
    if (!*dialog) *dialog = BuildDialog(parent);
    QFileDialog& shown = **dialog;
    if (!initialName.empty()) shown.selectFile(QFile::decodeName(initialName.c_str()));
    if (shown.exec() != QDialog::Accepted || shown.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(shown.selectedFiles().constFirst()).toStdString();
  };
}

}  // namespace kadris
