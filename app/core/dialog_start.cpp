/*
 * A recent name wins alone; else the last folder, or the shown folder when that is empty.
 */
#include "dialog_start.h"

namespace kadris {

DialogStart ChooseDialogStart(const std::string& initialName, const std::string& lastDirectory,
                              const std::string& shownFolder) {
  if (!initialName.empty()) return {initialName, {}};
  return {{}, lastDirectory.empty() ? shownFolder : lastDirectory};
}

}  // namespace kadris
