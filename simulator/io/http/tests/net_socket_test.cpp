// The TCP socket against local peers: connection states, reads at each kind
// of close, and writes to a peer that has gone.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/http/net_socket.h"
#include "simulator/io/http/tests/test_servers.h"

namespace {

const uint32_t kLoopback = OS_tcp_address("127.0.0.1");

// Calls `step` until it answers true or two seconds have passed.
bool within_2s(const std::function<bool()>& step) {
  const double until = OS_clock_sec() + 2.0;
  while (OS_clock_sec() < until) {
    if (step()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A socket connected to a server answering with `reply` (no request read).
struct connected {
  http_test::server srv;
  NetSocket sock{0, false};
  // The server waits a little before it acts, so that the connection is
  // seen established first.
  bool open(const std::string& reply, const std::string& then) {
    const std::string file = testkit::scratch_folder() + "reply";
    if (!http_test::write_file(file, reply) ||
        !srv.start({"reply", file, "--no-read", "--wait", "0.3", "--then", then}))
      return false;
    sock.Connect(kLoopback, (uint16_t)srv.port());
    return within_2s([&] { return sock.GetStatus() != pcsbstatus_Connecting; }) &&
           sock.GetStatus() == pcsbstatus_Connected;
  }
};

TEST(NetSocket, NumericAddressesNeedNoLookUpAndUnknownNamesGiveZero) {
  EXPECT_TRUE(NetSocket::StartupNetworking(true));
  const int before = http_test::lookup_calls;
  EXPECT_EQ(NetSocket::LookupAddress("127.0.0.1"), kLoopback);
  EXPECT_EQ(NetSocket::LookupAddress("127.1"), kLoopback);
  EXPECT_EQ(NetSocket::LookupAddress("0x7f.0.0.1"), kLoopback);
  EXPECT_EQ(http_test::lookup_calls, before);
  EXPECT_EQ(NetSocket::LookupAddress("no-such-host.invalid"), 0u);
  EXPECT_EQ(http_test::lookup_calls, before + 1);
  EXPECT_EQ(NetSocket::LookupAddress(""), 0u);
}

// A port that is bound but not listening refuses: Connecting while the attempt
// lasts (on the loopback network the refusal is often there by the first
// look), then Disconnected rather than Error.
TEST(NetSocket, RefusedConnectionEndsDisconnected) {
  NetSocket closed(0, false);
  ASSERT_EQ(closed.GetStatus(), pcsbstatus_Ready);
  ASSERT_NE(closed.LocalPort(), 0);
  NetSocket sock(0, false);
  sock.Connect(kLoopback, closed.LocalPort());
  const NetSock_Status first = sock.GetStatus();
  EXPECT_TRUE(first == pcsbstatus_Connecting || first == pcsbstatus_Disconnected) << (int)first;
  ASSERT_TRUE(within_2s([&] { return sock.GetStatus() != pcsbstatus_Connecting; }));
  EXPECT_EQ(sock.GetStatus(), pcsbstatus_Disconnected);
}

TEST(NetSocket, ListeningSocketSeesAPendingConnectionAndABusyPortIsAnError) {
  NetSocket listening(0, true);
  ASSERT_EQ(listening.GetStatus(), pcsbstatus_Ready);
  NetSocket busy(listening.LocalPort(), false);
  EXPECT_EQ(busy.GetStatus(), pcsbstatus_Error);

  NetSocket client(0, false);
  client.Connect(kLoopback, listening.LocalPort());
  EXPECT_TRUE(within_2s([&] { return listening.GetStatus() == pcsbstatus_Connecting; }));
}

TEST(NetSocket, NothingWaitingReadsZeroAndDisconnectIsFinal) {
  connected c;
  ASSERT_TRUE(c.open("", "silent"));
  char buf[64];
  EXPECT_EQ(c.sock.ReadData(buf, sizeof buf), 0);
  EXPECT_EQ(c.sock.GetStatus(), pcsbstatus_Connected);
  EXPECT_EQ(c.sock.WriteData("abc", 3), 3);
  c.sock.Disconnect();
  for (int i = 0; i < 3; i++) EXPECT_EQ(c.sock.GetStatus(), pcsbstatus_Disconnected);
}

// The peer's close is only a close of the connection once this side has
// released its sending side too.
TEST(NetSocket, PeerCloseBeforeReleaseReadsZeroThenMinusOneAfterRelease) {
  connected c;
  ASSERT_TRUE(c.open("hi", "close"));
  std::string got;
  char buf[64];
  ASSERT_TRUE(within_2s([&] {
    const int32_t n = c.sock.ReadData(buf, sizeof buf);
    EXPECT_GE(n, 0);
    if (n > 0) got.append(buf, (size_t)n);
    return c.sock.ReceivedRelease();
  }));
  EXPECT_EQ(got, "hi");
  EXPECT_EQ(c.sock.ReadData(buf, sizeof buf), 0);
  EXPECT_EQ(c.sock.GetStatus(), pcsbstatus_Connected);
  c.sock.Release();
  EXPECT_EQ(c.sock.GetStatus(), pcsbstatus_Connected);
  EXPECT_EQ(c.sock.ReadData(buf, sizeof buf), -1);
  EXPECT_EQ(c.sock.GetStatus(), pcsbstatus_Disconnected);
}

// A reset ends the connection; writing afterwards gives -1 instead of a
// signal that would end the test program.
TEST(NetSocket, ResetGivesMinusOneAndALaterWriteRaisesNoSignal) {
  connected c;
  ASSERT_TRUE(c.open("", "reset"));
  char buf[64];
  int32_t n = 0;
  ASSERT_TRUE(within_2s([&] { return (n = c.sock.ReadData(buf, sizeof buf)) != 0; }));
  EXPECT_EQ(n, -1);
  EXPECT_EQ(c.sock.GetStatus(), pcsbstatus_Disconnected);
  for (int i = 0; i < 3; i++) EXPECT_EQ(c.sock.WriteData("abc", 3), -1);
  EXPECT_EQ(c.sock.GetStatus(), pcsbstatus_Disconnected);
}

}  // namespace
