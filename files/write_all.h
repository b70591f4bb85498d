#pragma once
// The step both file writers share: all of the bytes through a descriptor.

#include <string_view>

namespace kadris {

// Writes every byte of `bytes` at the descriptor's position, going on after an
// interruption or a short write. False, with errno telling why, when the system refuses.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace kadris
