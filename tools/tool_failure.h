#pragma once
// What the command-line tools hand back from a step: nothing, or the reason it failed,
// worded to follow "program: FILE: ".

#include <optional>
#include <string>

namespace kadris {

using ToolFailure = std::optional<std::string>;

}  // namespace kadris
