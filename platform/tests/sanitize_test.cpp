// In the sanitizer build a report stops the program, so a fault a test runs
// into fails that test even when nobody reads its output.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

volatile int g_sum;

void overflow() {
  volatile int big = INT_MAX;
  g_sum = big + 1;
}

TEST(SanitizerDeathTest, AnUndefinedOperationStopsTheProgram) {
  EXPECT_DEATH(overflow(), "signed integer overflow");
}

// Static data as large as the records, untouched but for one page in its
// middle: the leak check at exit scans only the pages a process touched.
constexpr std::size_t kStatic = 64u << 20;
char g_static[kStatic];
void* volatile g_sink;

__attribute__((noinline)) void hold_from_the_middle() {
  void* block = std::malloc(77);
  std::memcpy(&g_static[kStatic / 2 + 8], &block, sizeof block);
}

__attribute__((noinline)) void drop_a_block() {
  g_sink = std::malloc(1234);
  g_sink = nullptr;
}

TEST(SanitizerDeathTest, TheLeakCheckAtExitFindsABlockHeldNowhere) {
  EXPECT_EXIT(
      {
        drop_a_block();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "detected memory leaks");
}

// A static object's destructor, which runs at exit before the leak check,
// keeps a new block in static data no page of which was touched before.
alignas(4096) void* g_late[4096 / sizeof(void*)];
struct keeps_a_block_at_exit {
  bool armed = false;
  ~keeps_a_block_at_exit() {
    if (armed) g_late[7] = std::malloc(55);
  }
} g_keeper;

TEST(SanitizerDeathTest, ABlockAnExitHandlerKeepsInStaticDataIsNoLeak) {
  EXPECT_EXIT(
      {
        g_keeper.armed = true;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(SanitizerDeathTest, ABlockHeldFromATouchedPageOfLargeStaticDataIsNoLeak) {
  EXPECT_EXIT(
      {
        hold_from_the_middle();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
