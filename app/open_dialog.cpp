#include "open_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>
#include <memory>

#include "dialog_start.h"
#include "image_file_mask.h"

namespace kadris {
namespace {

// Qt sizes the detail columns for short English sizes and dates; the Russian ones ("19,5 КиБ",
// "13.12.2026 07:54") would be cut. Each column but the name's takes the width of what it
// shows, the name's the rest, and the dialog starts wide enough for them and a long name.
void GiveColumnsRoom(QFileDialog& dialog) {
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  const QFontMetrics metrics = dialog.fontMetrics();
  constexpr int ColumnsOfText = 110;
  constexpr int LinesOfText = 30;
  dialog.resize(dialog.sizeHint().expandedTo(
      QSize(metrics.averageCharWidth() * ColumnsOfText, metrics.lineSpacing() * LinesOfText)));
}

std::unique_ptr<QFileDialog> BuildDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setNameFilters(DialogNameFilters());
  // A link is returned as itself; the viewer only reads, so the dialog offers no renaming
  // or deleting either.
  dialog->setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::HideNameFilterDetails |
                     QFileDialog::ReadOnly);
  GiveColumnsRoom(*dialog);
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
  return [owner, lastDirectory](const std::string& initialName,
                                const std::string& shownFolder) -> std::optional<std::string> {
    const std::unique_ptr<QFileDialog> dialog = BuildDialog(owner.data());
    const DialogStart start =
        ChooseDialogStart(initialName, QFile::encodeName(*lastDirectory).toStdString(), shownFolder);
    if (!start.File.empty())
      dialog->selectFile(QFile::decodeName(start.File.c_str()));
    else if (!start.Directory.empty())
      dialog->setDirectory(QFile::decodeName(start.Directory.c_str()));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    CloseCompletions(*dialog);
    *lastDirectory = dialog->directory().absolutePath();
    if (!accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog->selectedFiles().constFirst()).toStdString();
  };
}

}  // namespace kadris
