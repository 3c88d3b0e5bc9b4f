/*
 * Runs small jobs through the thread pool and collects them on the main thread: THREAD_RunAsync
 * gives a call number, THREAD_IsDone waits for it, THREAD_DoneValue reads the result and
 * THREAD_Cleanup with the number forgets it. What a job throws comes out of THREAD_IsDone. A
 * shared gate holds workers in place, so a test can look at a job that has started but cannot
 * finish. The Pool tests share one running pool; the suites after them need it stopped again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

namespace {

// A gate that jobs can wait at until the test opens it.
std::mutex gate_lock;
std::condition_variable gate_cv;
bool gate_open = false;
// Atomic because jobs raise it before they take gate_lock and the test polls it without the lock.
std::atomic<int> at_gate{0};

void close_gate() {
  std::lock_guard<std::mutex> hold(gate_lock);
  gate_open = false;
  at_gate = 0;
}
void open_gate() {
  {
    // The flag changes under the lock so that a job cannot find the gate shut, miss the notify and
    // then sleep for good.
    std::lock_guard<std::mutex> hold(gate_lock);
    gate_open = true;
  }
  gate_cv.notify_all();
}
int wait_at_gate(int value) {
  at_gate++;
  std::unique_lock<std::mutex> hold(gate_lock);
  gate_cv.wait(hold, [] { return gate_open; });
  return value;
}
// Gives up after 5000 naps of a millisecond, at least five seconds. A failed ASSERT here leaves
// only this helper, and the calling test goes on.
void wait_until_at_gate(int n) {
  for (int i = 0; i < 5000 && at_gate.load() < n; i++) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(at_gate.load(), n);
}

int square_on_worker(int v) {
  // Later calls finish first.
  std::this_thread::sleep_for(std::chrono::milliseconds(5 * (10 - v)));
  // No square is negative, so -1 shows without doubt that the job ran on the main thread.
  return THREAD_IsMainThread() ? -1 : v * v;
}
int raise_message_alert(int) {
  APP_alert("Could not read the navaid file.", "line two", "", "", ALERT_MESSAGE);
  return 5;
}
int throw_foreign(int) { throw std::runtime_error("disk gone"); }
int throw_xexception(int v) { throw XException("own", "", "", "", "here", v); }
// Reads the flag before touching it, so the result is what the worker started with. The writes
// then disturb it: with a shared flag the main thread would find 0 afterwards instead of its 1.
int byte_order_seen(int) {
  const int seen = rev_inf_bin;
  rev_inf_bin = 7;
  rev_inf_bin = 0;
  return seen;
}
std::thread::id ran_on;
int record_thread(int v) {
  ran_on = std::this_thread::get_id();
  return v;
}
std::atomic<int> counter{0};
int count_up(int) { return ++counter; }
int sleep_200ms(int) {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return 0;
}

class Pool : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { THREAD_Init(); }
  static void TearDownTestSuite() { THREAD_Cleanup(); }
  void SetUp() override { close_gate(); }
  // Opens the gate even when a test stopped early on a failed ASSERT. A job left waiting there
  // would keep its worker from ending when the pool is stopped.
  void TearDown() override { open_gate(); }
};

TEST_F(Pool, JobsOnWorkersCollectedInOrder) {
  ASSERT_EQ(THREAD_IsInited(), 1);
  EXPECT_EQ(THREAD_IsMainThread(), 1);
  std::vector<int> calls;
  for (int v = 0; v < 10; v++) calls.push_back(THREAD_RunAsync(square_on_worker, v, 1));
  for (int v = 0; v < 10; v++) {
    ASSERT_EQ(THREAD_IsDone(calls[v], 10.0f), 1) << v;
    EXPECT_EQ(THREAD_DoneValue(calls[v]), v * v) << v;
    THREAD_Cleanup(calls[v]);
    EXPECT_EQ(THREAD_DoneValue(calls[v]), 0);  // forgotten
  }
  for (int v = 1; v < 10; v++) EXPECT_EQ(calls[v], calls[v - 1] + 1);  // numbers never reused
}

TEST_F(Pool, AlertInAJobIsThrownOnTheMainThread) {
  const int call = THREAD_RunAsync(raise_message_alert, 0, 1);
  try {
    THREAD_IsDone(call, 10.0f);
    FAIL() << "no exception";
  } catch (const XException& e) {
    EXPECT_EQ(e.c1_, "Could not read the navaid file.");
    EXPECT_EQ(e.c2_, "line two");
    EXPECT_NE(e.file_.find("thread_test"), std::string::npos);
    EXPECT_GT(e.line_, 0);
  }
  EXPECT_EQ(testkit::alerts().size(), 0u);  // nothing shown on the worker
  THREAD_Cleanup(call);
}

TEST_F(Pool, ForeignExceptionBecomesAnXException) {
  const int call = THREAD_RunAsync(throw_foreign, 0, 1);
  try {
    THREAD_IsDone(call, 10.0f);
    FAIL() << "no exception";
  } catch (const XException& e) {
    // The text of the standard exception arrives in the second line, c2_.
    EXPECT_EQ(e.c2_, "disk gone");
  }
  THREAD_Cleanup(call);
}

TEST_F(Pool, WaitTimesOutWithoutBusyWaiting) {
  const int call = THREAD_RunAsync(wait_at_gate, 42, 1);
  // The job must have started, so that the wait below times out on a running job and not on a
  // queued one.
  wait_until_at_gate(1);
  const double cpu0 = OS_thread_cpu_sec();
  const float t0 = time_sec();
  EXPECT_EQ(THREAD_IsDone(call, 0.4f), 0);
  const float waited = time_sec() - t0;
  const double cpu = OS_thread_cpu_sec() - cpu0;
  EXPECT_GE(waited, 0.39f);
  EXPECT_LT(waited, 3.0f);
  EXPECT_LT(cpu, 0.04) << "the main thread spun while it waited";
  // An unfinished call reads as 0, just like a job that returned 0, so only THREAD_IsDone tells
  // them apart.
  EXPECT_EQ(THREAD_DoneValue(call), 0);

  open_gate();
  EXPECT_EQ(THREAD_IsDone(call, 10.0f), 1);
  EXPECT_EQ(THREAD_DoneValue(call), 42);
  EXPECT_EQ(THREAD_IsDone(call, 0.0f), 0);  // no wait: no look
  THREAD_Cleanup(call);
}

TEST_F(Pool, UnknownCallIsNeverFinished) {
  EXPECT_EQ(THREAD_IsDone(1 << 30, 0.05f), 0);
  EXPECT_EQ(THREAD_DoneValue(1 << 30), 0);
}

TEST_F(Pool, ByteOrderFlagIsPerThread) {
  rev_inf_bin = 1;
  const int call = THREAD_RunAsync(byte_order_seen, 0, 1);
  ASSERT_EQ(THREAD_IsDone(call, 10.0f), 1);
  EXPECT_EQ(THREAD_DoneValue(call), 0);
  EXPECT_EQ(rev_inf_bin, 1);
  rev_inf_bin = 0;
  THREAD_Cleanup(call);
}

TEST_F(Pool, FullQueueRefusesTheNextJob) {
  const int workers = OS_processor_count();
  std::vector<int> calls;
  for (int n = 0; n < workers; n++) calls.push_back(THREAD_RunAsync(wait_at_gate, n, 1));
  wait_until_at_gate(workers);  // every worker busy, the queue empty
  counter = 0;
  // With every worker held at the gate nothing leaves the queue, so exactly 100000 jobs fit and
  // the next one is refused.
  for (int n = 0; n < 100000; n++) calls.push_back(THREAD_RunAsync(count_up, 0, 1));
  EXPECT_THROW(THREAD_RunAsync(count_up, 0, 1), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  EXPECT_EQ(testkit::alerts()[0].line[0], "enqueue failed for async dispatch.");
  // Must come before the collecting loop, whose first calls are the jobs held at the gate.
  open_gate();
  for (int call : calls) {
    ASSERT_EQ(THREAD_IsDone(call, 30.0f), 1);
    THREAD_Cleanup(call);
  }
  EXPECT_EQ(counter.load(), 100000);
}

TEST(PoolStop, QueuedJobsRunBeforeTheWorkersStop) {
  THREAD_Init();
  const int workers = OS_processor_count();
  counter = 0;
  // One sleeper for each processor keeps the workers busy, so the counting jobs are still queued
  // when THREAD_Cleanup begins. It has to let them run for the counter to reach 50.
  for (int n = 0; n < workers; n++) THREAD_RunAsync(sleep_200ms, 0, 1);
  for (int n = 0; n < 50; n++) THREAD_RunAsync(count_up, 0, 1);
  THREAD_Cleanup();
  EXPECT_EQ(THREAD_IsInited(), 0);
  EXPECT_EQ(counter.load(), 50);
}

// Without a running pool every job runs at once on the caller's thread.
TEST(PoolNotStarted, JobsRunAtOnceOnTheCaller) {
  ASSERT_EQ(THREAD_IsInited(), 0);
  const int call = THREAD_RunAsync(record_thread, 9, 1);
  EXPECT_EQ(ran_on, std::this_thread::get_id());
  EXPECT_EQ(THREAD_IsDone(call, 1.0f), 1);
  EXPECT_EQ(THREAD_DoneValue(call), 9);
  THREAD_Cleanup(call);

  // The job throws at once on this thread, yet the exception is kept until THREAD_IsDone asks;
  // thrown from here it would miss the try block. The 77 passed in comes back as the line number.
  const int bad = THREAD_RunAsync(throw_xexception, 77, 0);
  try {
    THREAD_IsDone(bad, 1.0f);
    FAIL() << "no exception";
  } catch (const XException& e) {
    EXPECT_EQ(e.c1_, "own");
    EXPECT_EQ(e.line_, 77);
  }
  THREAD_Cleanup(bad);
}

}  // namespace
