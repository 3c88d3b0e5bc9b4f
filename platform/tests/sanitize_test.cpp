// In the sanitizer build a report stops the program, so a fault a test runs
// into fails that test even when nobody reads its output.
#include <gtest/gtest.h>

#include <climits>

namespace {

volatile int g_sum;

void overflow() {
  volatile int big = INT_MAX;
  g_sum = big + 1;
}

TEST(SanitizerDeathTest, AnUndefinedOperationStopsTheProgram) {
  EXPECT_DEATH(overflow(), "signed integer overflow");
}

}  // namespace
