// Inputs the configuration fuzzer found, kept as tests.

#include <gtest/gtest.h>

#include <string_view>

#include "ini_profile.h"

namespace kadris {
namespace {

// A last line that ends in a carriage return without a line feed: writing another key
// adds a line after it, and the value read before must be the value read after.
TEST(IniProfileFindings, AKeyOnALastLineEndingInCarriageReturnsKeepsItsValue) {
  for (const std::string_view text : {"[s]\r\nx=v\r", "[s]\nx=v\r\r\r", "[s]\rx=v\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    IniProfile profile(text);
    const auto before = profile.Value("s", "x");
    ASSERT_TRUE(profile.Set("s", "k", "1"));
    EXPECT_EQ(IniProfile(profile.Text()).Value("s", "x"), before);
    ASSERT_TRUE(profile.Set("other", "k", "1"));
    EXPECT_EQ(IniProfile(profile.Text()).Value("s", "x"), before);
  }
}

}  // namespace
}  // namespace kadris
