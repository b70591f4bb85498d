/*
 * A single std::signal call that sets SIGXFSZ to SIG_IGN.
 */
#include "file_size_signal.h"

#include <csignal>

namespace kadris {

void LetWritesPastTheSizeLimitFail() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kadris
