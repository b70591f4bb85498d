#pragma once
// Where the open dialog starts.

#include <string>

namespace kadris {

struct DialogStart {
  std::string File;       // a file to select, whose folder the dialog shows; or empty
  std::string Directory;  // else a folder to show; both empty: the dialog's own choice
};

// The recent file when there is one; else the folder the dialog was last left in; else the
// folder of the picture shown (empty when none is).
DialogStart ChooseDialogStart(const std::string& initialName, const std::string& lastDirectory,
                              const std::string& shownFolder);

}  // namespace kadris
