#pragma once
// Checks a step's Status in a test, with the reason in the message when it failed.

#include <gtest/gtest.h>

#include "status.h"

namespace kadris {

inline ::testing::AssertionResult Worked(const Status& status) {
  if (status.Ok()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "failed: " << status.Reason();
}

}  // namespace kadris
