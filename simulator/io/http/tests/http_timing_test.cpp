// The client never holds up the frame loop: not while a name is looked up,
// not while the body streams in; and a server that falls silent ends it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/http/http_client.h"
#include "simulator/io/http/tests/test_servers.h"

namespace {

// While the look-up of the name is held, every DoProcessing call returns
// with the client still connecting: none waits on it. Released, the
// look-up gives the address and the download runs to the end, one read of
// at most a chunk a call. What each call costs is measured by
// http_client_bench, not here: a test must not depend on the machine's
// speed.
TEST(HttpTiming, NoCallWaitsOnALookUpOrTheNetwork) {
  const std::string dir = testkit::scratch_folder();
  const std::string body = http_test::seeded_bytes(100000, 5);
  ASSERT_TRUE(http_test::write_file(dir + "METAR.lwf", body));
  http_test::server srv;
  ASSERT_TRUE(srv.start({"files", dir}));
  ASSERT_TRUE(NetSocket::StartupNetworking(true));  // once in the program, as the simulator does
  const std::string dest = dir + "got.lwf";

  http_test::lookup_held = true;
  HTTPClient c("slow.test", (uint16_t)srv.port(), "/METAR.lwf", false, {{"Host", "slow.test"}}, nullptr, 0,
               dest.c_str());
  EXPECT_EQ(c.GetStatus(), httpstatus_Connecting);
  EXPECT_EQ(c.GetResponseNum(), 0);
  for (int k = 0; k < 200; k++) {
    c.DoProcessing();
    ASSERT_EQ(c.GetStatus(), httpstatus_Connecting) << "poll " << k;
  }
  http_test::lookup_held = false;

  int downloading = 0;
  const double until = OS_clock_sec() + 20.0;
  while (!c.IsDone() && OS_clock_sec() < until) {
    const bool connecting = c.GetStatus() == httpstatus_Connecting;
    c.DoProcessing();
    if (!connecting) downloading++;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  EXPECT_GE((size_t)downloading, body.size() / HTTPClient::kReadChunk);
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
  http_test::run_until_done(c, 8.0);
  EXPECT_EQ(c.GetStatus(), httpstatus_Error);
  EXPECT_EQ(c.GetResponseNum(), -1);
  EXPECT_EQ(c.GetFailure(), "no byte arrived within the time allowed");
  EXPECT_GE(OS_clock_sec() - start, 0.3);  // not before the limit, however fast the machine
}

}  // namespace
