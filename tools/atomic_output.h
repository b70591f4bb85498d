#pragma once
// Writing a file whole or not at all.

#include <cstdio>
#include <functional>
#include <string>

#include "tool_failure.h"

namespace kadris {

// Has `write` fill a temporary file in `path`'s folder, then renames it over `path`:
// a reader never sees half a file, and a failed write leaves no trace and `path` as it was.
// The file gets the mode a newly created file gets under the umask.
ToolFailure WriteFileAtomically(const std::string& path, const std::function<ToolFailure(std::FILE*)>& write);

}  // namespace kadris
