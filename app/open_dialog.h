#pragma once
// The open dialog: one existing image file.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace kadris {

// Asks for one existing file, starting from `initialName` (nothing when empty), else as
// ChooseDialogStart says with `shownFolder` the folder of the picture shown; the chosen
// file's full name, or nothing when the user cancelled.
using FileChooser =
    std::function<std::optional<std::string>(const std::string& initialName, const std::string& shownFolder)>;

// A chooser over a file dialog owned by `parent`, built anew for each choice (nothing of
// the last one, its typed name or its completions, is left over); each starts in the
// directory the last one ended in, the first in the folder of the picture shown.
FileChooser MakeOpenDialog(QWidget* parent);

}  // namespace kadris
