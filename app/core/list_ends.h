#pragma once
// The first and the last picture of the folder's list.

#include "navigation.h"

namespace kadris {

enum class ListEnd { First, Last };

// Moves to the first (or last) entry that is an existing file, passing over entries that
// hold no picture as a step does. With none in the list, nothing changes.
StepOutcome GoToListEnd(WindowFileState& state, ListEnd end);

}  // namespace kadris
