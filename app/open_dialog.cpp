#include "open_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <memory>

#include "image_file_mask.h"

namespace kadris {
namespace {

std::unique_ptr<QFileDialog> BuildDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setNameFilter(DialogNameFilter());
  // A link is returned as itself; the viewer only reads, so the dialog offers no renaming
  // or deleting either.
  dialog->setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::HideNameFilterDetails |
                     QFileDialog::ReadOnly);
  return dialog;
}

// The name completer's list is a window of its own; left up after the dialog closes it
// would sit over the viewer and take its keys and first click.
void CloseCompletions(QFileDialog& dialog) {
  for (QCompleter* completer : dialog.findChildren<QCompleter*>())
    if (completer->popup() != nullptr) completer->popup()->hide();
}

}  // namespace

FileChooser MakeOpenDialog(QWidget* parent) {
  auto lastDirectory = std::make_shared<QString>();
  QPointer<QWidget> owner(parent);
  return [owner, lastDirectory](const std::string& initialName) -> std::optional<std::string> {
    const std::unique_ptr<QFileDialog> dialog = BuildDialog(owner.data());
    if (!initialName.empty())
      dialog->selectFile(QFile::decodeName(initialName.c_str()));
    else if (!lastDirectory->isEmpty())
      dialog->setDirectory(*lastDirectory);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    CloseCompletions(*dialog);
    *lastDirectory = dialog->directory().absolutePath();
    if (!accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog->selectedFiles().constFirst()).toStdString();
  };
}

}  // namespace kadris
