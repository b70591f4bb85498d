#pragma once
// A write past the file size limit (`ulimit -f`) is a failed write like a full disk, not
// the end of the program.

namespace kadris {

// Ignores SIGXFSZ, whose default action kills the process mid-write and leaves a torn
// file: the write then fails with EFBIG, and the writers report it and clean up. Called
// first by every program.
void LetWritesPastTheSizeLimitFail();

}  // namespace kadris
