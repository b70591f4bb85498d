#pragma once
// What both file writers share: the rule for a file already under the name, and all of the
// bytes through a descriptor.

#include <sys/types.h>

#include <string_view>

#include "status.h"

namespace kadris {

// Why an existing file of mode `mode` (st_mode) is not written: a directory, FIFO, device
// or socket, or a file marked read-only for everyone (no write permission bit at all),
// refused even for a user whom the system would let write (root), since writing it would
// undo the user's choice. Ok for a regular file someone may write.
Status ExistingFileRefusal(mode_t mode);

// Writes every byte of `bytes` at the descriptor's position, going on after an
// interruption or a short write. False, with errno telling why, when the system refuses.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace kadris
