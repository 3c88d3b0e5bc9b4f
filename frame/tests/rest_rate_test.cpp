// How often the loop runs while nothing happens: a companion left alone rests
// at five passes a second and wakes at the first input; the simulator never
// passes faster than the display's refresh. The passes run on the test's
// clock, which the pacing's waits and sleeps move on; input comes through the
// real event queue.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/hl_mnw.h"
#include "frame/tests/frame_support.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

using frame_support::now;
using frame_support::start_frame;

namespace {

double g_hz = 0.0;
double test_now() { return now; }
// Input already queued ends the wait at once; otherwise the time runs out.
bool test_wait(double sec) {
  if (OS_wait_events(0.0)) return true;
  now += (float)sec;
  return false;
}
void test_sleep(double sec) { now += (float)sec; }
double test_hz() { return g_hz; }
const mnw_pace_io kTestIo = {test_now, test_wait, test_sleep, test_hz};

class RestRate : public ::testing::Test {
 protected:
  void SetUp() override {
    start_frame();
    MNW_set_pace_io(&kTestIo);
    g_hz = 0.0;
  }
  void TearDown() override {
    MNW_set_pace_io(nullptr);
    MNW_reset_pass_state();
    OS_pump_events();
  }
  // One pass of the program's loop that takes `work` seconds of its own.
  static void pass(float work) {
    now += work;
    MACIBM_run_pass();
  }
  // Passes of `work` seconds each until the clock reaches `from`, then the
  // rate of the next `count` passes, in passes a second.
  static double passes_per_second(float work, float from, int count = 20,
                                  const std::function<void()>& each = {}) {
    auto one = [&] {
      if (each) each();
      pass(work);
    };
    while (now < from) one();
    const float t0 = now;
    for (int n = 0; n < count; n++) one();
    return count / (double)(now - t0);
  }
};

TEST_F(RestRate, ACompanionLeftAloneRunsFivePassesASecondUnlessSomethingMoves) {
  struct row {
    const char* name;
    std::function<void()> setup, each;
    double rate;  // passes a second from the third second on, at 10 ms of work a pass
  };
  const row rows[] = {
      {"left alone", [] {}, {}, 5},
      {"scripted", [] { MNW_set_scripted(true); }, {}, 100},
      {"run that ends after its passes", [] { setenv("AVIORA_TEST_PASSES", "100000", 1); }, {}, 100},
      {"animating", [] {}, [] { MNW_keep_awake(); }, 100},
      {"button held (a drag)", [] { OS_post_mouse_button(false, true, 100, 100); }, {}, 100},
  };
  for (const row& r : rows) {
    SetUp();
    MNW_set_pacing(MNW_PACE_REST);
    r.setup();
    EXPECT_NEAR(passes_per_second(0.01f, 2.0f, 20, r.each), r.rate, r.rate * 0.01) << r.name;
    unsetenv("AVIORA_TEST_PASSES");
    TearDown();
  }
}

// A text cursor blinks at the full rate for a while after the last input,
// then at the rest rate: a field that is always being edited still rests.
TEST_F(RestRate, ABlinkingTextCursorKeepsTheFullRateForAWhileAfterInput) {
  MNW_set_pacing(MNW_PACE_REST);
  const auto blink = [] { MNW_caret_blinks(); };
  EXPECT_NEAR(passes_per_second(0.01f, 2.0f, 20, blink), 100.0, 1.0);
  EXPECT_NEAR(passes_per_second(0.01f, (float)CARET_BLINK_SEC + 1.0f, 10, blink), 5.0, 0.05);
  OS_post_key(0x41, true, false, false);
  OS_post_key(0x41, false, false, false);
  pass(0.01f);
  EXPECT_EQ(mnw.key_hit, 1);
  EXPECT_NEAR(passes_per_second(0.01f, now + 2.0f, 20, blink), 100.0, 1.0);
}

TEST_F(RestRate, AClickEndsTheRestAndIsAnsweredInThatPass) {
  MNW_set_pacing(MNW_PACE_REST);
  ASSERT_NEAR(passes_per_second(0.01f, 2.0f, 5), 5.0, 0.05);
  // The last pass began within the rest period: the next would wait.
  OS_post_mouse_button(false, true, 200, 300);
  const float before = now;
  pass(0.01f);
  EXPECT_EQ(mnw.mouse_clicked, 1);
  EXPECT_NEAR(now - before, 0.01f, 1e-4f);  // no wait
  OS_post_mouse_button(false, false, 200, 300);
  pass(0.01f);
  EXPECT_EQ(mnw.mouse_lifted, 1);
  // The full rate for a second, then the rest again.
  EXPECT_NEAR(passes_per_second(0.01f, now, 50), 100.0, 1.0);
  EXPECT_NEAR(passes_per_second(0.01f, now + 1.0f, 5), 5.0, 0.05);
}

TEST_F(RestRate, TheSimulatorNeverPassesFasterThanTheDisplay) {
  struct row {
    const char* name;
    double hz;
    float work;
    bool scripted;
    double rate;  // passes a second
  };
  const row rows[] = {
      {"display that does not say: 60 Hz", 0.0, 0.001f, false, 60.0},
      {"50 Hz display", 50.0, 0.001f, false, 50.0},
      {"passes slower than the display are not slowed", 60.0, 0.03f, false, 1.0 / 0.03},
      {"scripted: unthrottled", 60.0, 0.001f, true, 1000.0},
  };
  for (const row& r : rows) {
    SetUp();
    MNW_set_pacing(MNW_PACE_DISPLAY);
    MNW_set_scripted(r.scripted);
    g_hz = r.hz;
    EXPECT_NEAR(passes_per_second(r.work, 1.0f, 60), r.rate, r.rate * 0.01) << r.name;
    TearDown();
  }
}

}  // namespace
