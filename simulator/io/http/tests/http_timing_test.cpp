// The client never holds up the frame loop: not while a name is looked up,
// not while the body streams in; and a server that falls silent ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/http/http_client.h"
#include "simulator/io/http/tests/test_servers.h"

namespace {

// The share of `work` (seconds) under a millisecond.
double share_under_1ms(const std::vector<double>& work) {
  if (work.empty()) return 0;
  return (double)std::count_if(work.begin(), work.end(), [](double w) { return w < 0.001; }) / (double)work.size();
}

// The name takes two seconds to look up; the constructor and the
// DoProcessing calls still do under a millisecond of work and never wait,
// and the download then runs to the end. Work is the thread's processor
// time. On a machine shared with other jobs the kernel now and then takes a
// few milliseconds over a file write, so a small share of the calls may go
// over; a call that waited on the look-up or the network would show as a
// long wait on the wall clock.
TEST(HttpTiming, NoCallWaitsOnALookUpOrTheNetwork) {
  const std::string dir = testkit::scratch_folder();
  const std::string body = http_test::seeded_bytes(100000, 5);
  ASSERT_TRUE(http_test::write_file(dir + "METAR.lwf", body));
  http_test::server srv;
  ASSERT_TRUE(srv.start({"files", dir}));
  http_test::lookup_pause_sec = 2.0;
  ASSERT_TRUE(NetSocket::StartupNetworking(true));  // once in the program, as the simulator does
  const std::string dest = dir + "got.lwf";

  // The constructor's work: the best of a few, since the first calls of a
  // process also pay for loading and mapping what they touch.
  double constructor_work = 1.0;
  for (int i = 0; i < 4; i++) {
    const double cpu = OS_thread_cpu_sec();
    HTTPClient other("unknown.test", 80, "/METAR.lwf", false, {{"Host", "unknown.test"}}, nullptr, 0,
                     dest.c_str());
    constructor_work = std::min(constructor_work, OS_thread_cpu_sec() - cpu);
  }
  double t = OS_clock_sec(), cpu = OS_thread_cpu_sec();
  HTTPClient c("slow.test", (uint16_t)srv.port(), "/METAR.lwf", false, {{"Host", "slow.test"}}, nullptr, 0,
               dest.c_str());
  constructor_work = std::min(constructor_work, OS_thread_cpu_sec() - cpu);
  double longest_wait = OS_clock_sec() - t;
  EXPECT_EQ(c.GetStatus(), httpstatus_Connecting);
  EXPECT_EQ(c.GetResponseNum(), 0);

  std::vector<double> looking_up, downloading;
  const double until = OS_clock_sec() + 20.0;
  while (!c.IsDone() && OS_clock_sec() < until) {
    const bool connecting = c.GetStatus() == httpstatus_Connecting;
    t = OS_clock_sec();
    cpu = OS_thread_cpu_sec();
    c.DoProcessing();
    (connecting ? looking_up : downloading).push_back(OS_thread_cpu_sec() - cpu);
    longest_wait = std::max(longest_wait, OS_clock_sec() - t);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  EXPECT_LT(constructor_work, 0.001);
  EXPECT_LT(longest_wait, 0.05);
  EXPECT_GT(looking_up.size(), 100u);  // the look-up's two seconds went by in polls
  EXPECT_GE(share_under_1ms(looking_up), 0.99);
  EXPECT_GE(downloading.size(), body.size() / HTTPClient::kReadChunk);
  EXPECT_GE(share_under_1ms(downloading), 0.9);
  EXPECT_EQ(c.GetStatus(), httpstatus_Done);
  EXPECT_EQ(c.GetResponseNum(), 200);
  std::string got;
  ASSERT_TRUE(http_test::read_file(dest, &got));
  EXPECT_TRUE(got == body);
}

TEST(HttpTiming, SilentServerEndsInErrorAfterTheNoProgressLimit) {
  const std::string dir = testkit::scratch_folder();
  ASSERT_TRUE(http_test::write_file(dir + "reply", ""));
  http_test::server srv;
  ASSERT_TRUE(srv.start({"reply", dir + "reply", "--then", "silent", "--hold", "10"}));
  const double start = OS_clock_sec();
  HTTPClient c("127.0.0.1", (uint16_t)srv.port(), "/wx/METAR.lwf", false, {{"Host", "127.0.0.1"}}, nullptr, 0,
               nullptr);
  c.SetNoProgressLimit(0.3);
  http_test::run_until_done(c, 5.0);
  const double took = OS_clock_sec() - start;
  EXPECT_EQ(c.GetStatus(), httpstatus_Error);
  EXPECT_EQ(c.GetResponseNum(), -1);
  EXPECT_GE(took, 0.3);
  EXPECT_LT(took, 3.0);
}

}  // namespace
