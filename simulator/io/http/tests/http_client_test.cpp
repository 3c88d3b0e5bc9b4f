// The HTTP client against local servers: the request it sends, the answers
// it takes whole, and the answers that must leave the last good file alone.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/http/http_client.h"
#include "simulator/io/http/tests/test_servers.h"

namespace {

using fields = std::map<std::string, std::string>;
const char* const kOld = "the last good file\n";

// What one fetch left behind, copied out while the client still exists, so that the tests can
// check it after the client, the server and the socket are gone.
struct outcome {
  HTTPClient_Status status = httpstatus_Connecting;
  int code = 0;
  std::string phrase;
  float percent = 0;
  std::string dest;      // the destination afterwards ("(none)" when missing)
  bool part_left = false;
  double seconds = 0;
};

// Fetches "/wx/METAR.lwf" from a server that answers `reply` and then acts
// as `then` says, into a destination that holds kOld beforehand.
outcome fetch_crafted(const std::string& reply, const std::string& then, double max_sec = 5.0) {
  outcome o;
  const std::string dir = testkit::scratch_folder();
  http_test::server srv;
  // EXPECT rather than ASSERT here and below: gtest's fatal assertions return without a value, so
  // they do not compile in a function that returns an outcome.
  EXPECT_TRUE(http_test::write_file(dir + "reply", reply));
  EXPECT_TRUE(srv.start({"reply", dir + "reply", "--then", then, "--hold", "10"}));
  const std::string dest = dir + "METAR.lwf";
  EXPECT_TRUE(http_test::write_file(dest, kOld));
  // Taken once the server is up, so that the seconds cover the client's construction and polling
  // but not the server's start.
  const double start = OS_clock_sec();
  {
    HTTPClient c("127.0.0.1", (uint16_t)srv.port(), "/wx/METAR.lwf", false, {{"Host", "127.0.0.1"}}, nullptr,
                 0, dest.c_str());
    http_test::run_until_done(c, max_sec);
    o.seconds = OS_clock_sec() - start;
    o.status = c.GetStatus();
    o.code = c.GetResponseNum();
    o.phrase = c.GetResponseName();
    o.percent = c.GetPercentDone();
    // The outcome is settled by the time IsDone answers, before the client goes.
    if (!http_test::read_file(dest, &o.dest)) o.dest = "(none)";
    o.part_left = http_test::file_exists(dest + ".part");
  }
  return o;
}

// What the server received, byte for byte.
TEST(HttpRequest, BytesOnTheWire) {
  const std::string ten = "0123456789";
  // A null content differs from an empty one: with null the client sends no Content-Length field.
  // The ten bytes of the POST row give "Content-Length: 10", which comes after the extra fields.
  // The second row lists its fields out of order on purpose; the map sorts them by byte value, A
  // before H before X.
  struct row {
    const char* what;
    bool post;
    fields extra;
    const std::string* content;
    std::string expected;
  } rows[] = {
      {"the weather download's GET", false, {{"Host", "127.0.0.1"}}, nullptr,
       "GET /wx/METAR.lwf HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
      {"fields in byte order of their names", false, {{"X-b", "2"}, {"Accept", "*/*"}, {"Host", "h"}}, nullptr,
       "GET /wx/METAR.lwf HTTP/1.1\r\nAccept: */*\r\nHost: h\r\nX-b: 2\r\n\r\n"},
      {"a POST with content", true, {{"X-b", "2"}, {"Accept", "*/*"}}, &ten,
       "POST /wx/METAR.lwf HTTP/1.1\r\nAccept: */*\r\nX-b: 2\r\nContent-Length: 10\r\n\r\n0123456789"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string dir = testkit::scratch_folder();
    ASSERT_TRUE(http_test::write_file(dir + "reply", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
    http_test::server srv;
    ASSERT_TRUE(srv.start({"reply", dir + "reply", "--record", dir + "request"}));
    // The null destination keeps the body in memory, as this test looks at the request and not at
    // a file.
    HTTPClient c("127.0.0.1", (uint16_t)srv.port(), "/wx/METAR.lwf", r.post, r.extra,
                 r.content ? r.content->data() : nullptr, r.content ? (int32_t)r.content->size() : 0, nullptr);
    http_test::run_until_done(c);
    EXPECT_EQ(c.GetStatus(), httpstatus_Done);
    EXPECT_EQ(c.GetResponseNum(), 200);
    // Up to 200 tries, 5 ms apart, give the record about a second to appear. If it does not, the
    // comparison below fails rather than the test hanging.
    std::string sent;
    // The server writes the request down as it answers; give it a moment.
    for (int i = 0; i < 200 && !http_test::read_file(dir + "request", &sent); i++) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(sent, r.expected);
  }
}

// The client stops at the announced length while the server still holds the
// connection open.
TEST(HttpResponse, AnnouncedLengthEndsTheDownloadWithoutTheServersClose) {
  const std::string body = http_test::seeded_bytes(5000);
  const outcome o = fetch_crafted("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + body, "hold");
  EXPECT_EQ(o.status, httpstatus_Done);
  EXPECT_EQ(o.code, 200);
  EXPECT_EQ(o.phrase, "OK");
  EXPECT_EQ(o.percent, 100.0f);
  // Compared inside EXPECT_TRUE, so that a mismatch prints the size instead of 5,000 bytes of
  // binary data.
  EXPECT_TRUE(o.dest == body) << o.dest.size() << " bytes";
  EXPECT_FALSE(o.part_left);
  // The same 5 seconds are the polling limit fetch_crafted passes by default, so a client that
  // waited for the server's close would use them up and fail here.
  EXPECT_LT(o.seconds, 5.0);
}

TEST(HttpResponse, PythonServersMegabyteArrivesWhole) {
  const std::string dir = testkit::scratch_folder();
  const std::string body = http_test::seeded_bytes(1000000, 7);
  ASSERT_TRUE(http_test::write_file(dir + "served.bin", body));
  http_test::server srv;
  ASSERT_TRUE(srv.start({"files", dir}));
  const std::string dest = dir + "got.bin";
  HTTPClient c("127.0.0.1", (uint16_t)srv.port(), "/served.bin", false, {{"Host", "127.0.0.1"}}, nullptr, 0,
               dest.c_str());
  // The body needs 1,000,000 / 1,024 = 976.6 full reads. The integer division in the check below
  // rounds this down to 976, a lower bound that leaves room for polls that read less or nothing.
  const int polls = http_test::run_until_done(c, 30.0);
  EXPECT_EQ(c.GetStatus(), httpstatus_Done);
  EXPECT_EQ(c.GetResponseNum(), 200);
  EXPECT_EQ(c.GetPercentDone(), 100.0f);
  // At most 1,024 bytes a poll.
  EXPECT_GE(polls, 1000000 / HTTPClient::kReadChunk);
  std::string got;
  ASSERT_TRUE(http_test::read_file(dest, &got));
  EXPECT_TRUE(got == body) << got.size() << " bytes";
}

// One canned reply and the outcome it must lead to. The percentage is -1 wherever the client
// learns no length, which includes chunked bodies and refused lengths, however much of the body
// arrived.
struct crafted_row {
  const char* what;
  std::string reply;
  const char* then;
  HTTPClient_Status status;
  int code;
  std::string phrase;
  float percent;
  std::string dest;  // kOld: left as it was
};

void check_rows(const std::vector<crafted_row>& rows) {
  for (const crafted_row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row gets its own folder, server and client, so a row cannot pass on a file that an
    // earlier one left.
    const outcome o = fetch_crafted(r.reply, r.then);
    EXPECT_EQ(o.status, r.status);
    EXPECT_EQ(o.code, r.code);
    EXPECT_EQ(o.phrase, r.phrase);
    EXPECT_EQ(o.percent, r.percent);
    EXPECT_TRUE(o.dest == r.dest) << o.dest.substr(0, 80);
    EXPECT_FALSE(o.part_left);
  }
}

// The rows with "hold" show that the client finds the end by itself, from the length or the last
// chunk; those with "close" have no length it accepts, so the close ends the body. With two
// lengths, 5 and 9, the first gives 5 of 5 bytes and 100 percent; taking 9 would leave it waiting
// for four more. The chunks of 5 and 6 bytes join to the 11 of "hello world", without the ";x=y"
// extension. In the last row a length of 0 counts as 100 percent, and the empty body replaces the
// old file.
TEST(HttpResponse, CraftedAnswers) {
  const std::string body = http_test::seeded_bytes(5000, 3);
  check_rows({
      {"no length: the body ends at the close", "HTTP/1.1 200 OK\r\n\r\n" + body, "close", httpstatus_Done, 200,
       "OK", -1, body},
      {"header and a short body in one read", "HTTP/1.0 200 Fine\r\nServer: x\r\n\r\nshort", "close",
       httpstatus_Done, 200, "Fine", -1, "short"},
      {"an interim block first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 All good\r\nContent-Length: 2\r\n\r\nok",
       "hold", httpstatus_Done, 200, "All good", 100, "ok"},
      {"the first length counts", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 9\r\n\r\nhello", "hold",
       httpstatus_Done, 200, "OK", 100, "hello"},
      {"a length in lower case is no length", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nhello", "close",
       httpstatus_Done, 200, "OK", -1, "hello"},
      {"a chunked body is decoded",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;x=y\r\n world\r\n0\r\n\r\n", "hold",
       httpstatus_Done, 200, "OK", -1, "hello world"},
      {"a status line without a phrase", "HTTP/1.1 200\r\nContent-Length: 0\r\n\r\n", "hold", httpstatus_Done, 200,
       "", 100, ""},
  });
}

// Two rows end in Done although nothing was fetched, so the status alone does not tell success.
// The 404 page arrives whole, 9 of 9 bytes and 100 percent, but its code keeps the old file; the
// close before any status line leaves the code at -1. A body cut short shows how far it got, 50 of
// 100 bytes as 50 percent. The length 3000000000 is above 2147483647 and is refused, so the
// percentage stays -1, and 70,000 header bytes exceed the limit of 65,536.
TEST(HttpFailures, CraftedAnswersLeaveTheLastGoodFile) {
  check_rows({
      {"a 404 page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot here!", "hold", httpstatus_Done, 404,
       "Not Found", 100, kOld},
      {"a body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(50, 'x'), "close",
       httpstatus_Error, 200, "OK", 50, kOld},
      {"a body cut by a reset", "HTTP/1.1 200 OK\r\n\r\n" + std::string(50, 'x'), "reset", httpstatus_Error, 200,
       "OK", -1, kOld},
      {"a length past 2^31 - 1", "HTTP/1.1 200 OK\r\nContent-Length: 3000000000\r\n\r\nxx", "hold",
       httpstatus_Error, 200, "OK", -1, kOld},
      {"a header past 64 KiB", "HTTP/1.1 200 OK\r\n" + std::string(70000, 'a') + "\r\n\r\n", "hold",
       httpstatus_Error, 200, "OK", -1, kOld},
      {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n",
       "hold", httpstatus_Error, 200, "OK", -1, kOld},
      {"a chunked body cut before its last chunk",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", "close", httpstatus_Error, 200, "OK",
       -1, kOld},
      {"a close inside the header", "HTTP/1.1 200 OK\r\nContent-Le", "close", httpstatus_Error, 200, "OK", -1,
       kOld},
      {"a close before any status line", "", "close", httpstatus_Done, -1, "", -1, kOld},
  });
}

// On the loopback network the refusal often arrives before the first look,
// so Connecting may already have passed then.
TEST(HttpFailures, ClosedPortPassesConnectingAndEndsDoneWithoutACode) {
  // Port 0 lets the system choose a free port. The socket stays bound until the test ends, which
  // keeps other programs from listening there and accepting the connection.
  NetSocket closed(0, false);  // bound, not listening: connections are refused
  HTTPClient c("127.0.0.1", closed.LocalPort(), "/", false, {}, nullptr, 0, nullptr);
  // A numeric address needs no look-up thread, so the constructor has already started the
  // connection and the code is -1 instead of 0.
  EXPECT_EQ(c.GetResponseNum(), -1);
  const HTTPClient_Status first = c.GetStatus();
  EXPECT_TRUE(first == httpstatus_Connecting || first == httpstatus_Done) << (int)first;
  http_test::run_until_done(c, 5.0);
  EXPECT_EQ(c.GetStatus(), httpstatus_Done);
  EXPECT_EQ(c.GetResponseNum(), -1);
  EXPECT_EQ(c.GetPercentDone(), -1.0f);
}

TEST(HttpFailures, NameWithoutAnAddressIsAnErrorWithoutAConnection) {
  const std::string dest = testkit::scratch_folder() + "METAR.lwf";
  // The top-level domain "invalid" is reserved and has no hosts, so the look-up fails with or
  // without a network. The code then stays 0, which tells this case from a refused connection with
  // its -1. The destination is not written beforehand, so the checks below also show that the
  // client creates neither it nor a part file.
  HTTPClient c("no-such-host.invalid", 80, "/wx/METAR.lwf", false, {{"Host", "no-such-host.invalid"}}, nullptr, 0,
               dest.c_str());
  http_test::run_until_done(c, 5.0);
  EXPECT_TRUE(c.IsDone());
  EXPECT_EQ(c.GetStatus(), httpstatus_Error);
  EXPECT_EQ(c.GetResponseNum(), 0);
  EXPECT_FALSE(http_test::file_exists(dest));
  EXPECT_FALSE(http_test::file_exists(dest + ".part"));
}

// The tool a user runs by hand: a whole download, then a 404 that leaves it be.
TEST(HttpResponse, FetchToolTakesAFileWholeAndKeepsItOnA404) {
  const std::string dir = testkit::scratch_folder();
  const std::string body = http_test::seeded_bytes(5000, 11);
  ASSERT_TRUE(http_test::write_file(dir + "METAR.lwf", body));
  http_test::server srv;
  // Two requests, one for each call of fetch below.
  ASSERT_TRUE(srv.start({"files", dir, "--requests", "2"}));
  const std::string port = std::to_string(srv.port());
  const std::string dest = dir + "fetched.lwf";

  // Runs the tool once, collects its output and gives its exit code. The -100 for a child that did
  // not start matches neither expected code, 0 or 1. The reading stops at the end of the output or
  // after 10 seconds, so a stuck tool cannot hold up the test in this loop.
  auto fetch = [&](const char* target, std::string* out) {
    int fd = -1;
    const int pid = OS_start_child({HTTP_FETCH, "127.0.0.1", port, target, dest}, &fd);
    if (pid < 0) return -100;
    const double until = OS_clock_sec() + 10.0;
    while (OS_clock_sec() < until && OS_read_child(fd, out, 0.1)) {
    }
    return OS_wait_child(pid, fd, 2.0);
  };
  std::string out;
  EXPECT_EQ(fetch("/METAR.lwf", &out), 0) << out;
  // Starting the search at size - 2 skips the newline that ends the output and finds the one
  // before the last line: in "a\nDone 200\n" it starts at 9, finds 1 and cuts from 2. With a
  // single line rfind gives npos, and npos + 1 wraps to 0, which takes the whole text.
  const std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
  EXPECT_NE(last.find("Done"), std::string::npos) << last;
  EXPECT_NE(last.find(" 200"), std::string::npos) << last;
  EXPECT_NE(last.find("100 %"), std::string::npos) << last;
  std::string got;
  ASSERT_TRUE(http_test::read_file(dest, &got));
  EXPECT_TRUE(got == body);

  // Emptied so that text from the first run cannot satisfy the checks on the second. Both runs
  // write to the same destination, so the last comparison shows that the 404 kept the file the
  // first run fetched.
  out.clear();
  EXPECT_EQ(fetch("/missing.lwf", &out), 1) << out;
  EXPECT_NE(out.find(" 404"), std::string::npos) << out;
  ASSERT_TRUE(http_test::read_file(dest, &got));
  EXPECT_TRUE(got == body);
}

}  // namespace
