#pragma once
// A file name, or a message holding one, fit for one line of a program's output.

#include <string>
#include <string_view>

namespace kadris {

// `text` with every control character written as its C escape (\n, \t, \r, or \xHH), so
// that a name holding a newline cannot split one line into two, or pass for a second one.
// Everything else, non-UTF-8 bytes included, stays as it is.
std::string OneLine(std::string_view text);

}  // namespace kadris
