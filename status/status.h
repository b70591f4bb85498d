#pragma once
// Whether a step worked, and if not, why: what reading, decoding, writing and every tool's
// step hand back. The reason is worded to follow "FILE: ", so that the one place that
// handles a failure can report it as "program: FILE: reason".

#include <string>
#include <utility>

namespace kadris {

class [[nodiscard]] Status {
 public:
  Status() = default;  // a success
  static Status Success() { return Status(); }
  static Status Failed(std::string reason) { return Status(std::move(reason)); }

  bool Ok() const { return !failed_; }
  // Why the step failed; empty when it worked.
  const std::string& Reason() const { return reason_; }

 private:
  explicit Status(std::string reason) : failed_(true), reason_(std::move(reason)) {}

  bool failed_ = false;
  std::string reason_;
};

}  // namespace kadris
