#pragma once
// The names of the whole-file writer's temporary files: ".TARGET.new-TAG-PID-N". TAG tells
// the machine, its boot and its process namespace apart, so that a writer judges only the
// temporaries whose PID it can look up: a network home is shared by other machines, and a
// sandbox or container on this one counts its processes from 1 again.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace kadris {

// The temporary file that the writer `writer` (a process of this machine, boot and process
// namespace) names the `n`th time it writes `target`.
std::string TemporaryName(std::string_view target, pid_t writer, unsigned n);

// The writer whose temporary file `entry` is, when it is one of this machine, boot and
// process namespace; nothing for every other name.
std::optional<pid_t> WriterOfTemporary(std::string_view entry);

}  // namespace kadris
