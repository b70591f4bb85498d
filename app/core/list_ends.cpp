#include "list_ends.h"

namespace kadris {

StepOutcome GoToListEnd(WindowFileState& state, ListEnd end) {
  // A step from outside the list starts at the end it heads for.
  const std::int32_t shown = state.CurrentIndex;
  state.CurrentIndex = NotInList;
  const StepOutcome outcome = StepBy(state, end == ListEnd::First ? +1 : -1);
  if (!outcome.openFile) state.CurrentIndex = shown;
  return outcome;
}

}  // namespace kadris
