// DoProcessing during a 1 MB download from a local server, beside the
// reference: one plain non-blocking receive of 1,024 bytes on a socket
// streaming the same amount. Both run here, in the same process; the client's
// line carries its time per call as a ratio of the reference's
// ("vs_plain_recv"), and the polls one download takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/linux/os.h"
#include "simulator/io/http/http_client.h"
#include "simulator/io/http/tests/test_servers.h"

namespace {

constexpr size_t kBytes = 1000000;
double g_recv_ns = 0;  // the reference's time per call, once measured

using clock_type = std::chrono::steady_clock;

int connect_stream(int port) {
  const int fd = OS_tcp_open();
  if (fd < 0 || !OS_tcp_non_blocking(fd)) return -1;
  OS_tcp_connect(fd, OS_tcp_address("127.0.0.1"), port);
  for (int i = 0; i < 2000 && OS_tcp_connect_state(fd) == OS_TCP_AGAIN; i++)
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  // Let the stream fill the receive buffer before the timed reads.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return fd;
}

void BM_PlainRecv(benchmark::State& state) {
  http_test::server srv;
  if (!srv.start({"--lifetime", "120", "stream", std::to_string(kBytes), "--connections", "100000"})) {
    state.SkipWithError("no local server");
    return;
  }
  int fd = connect_stream(srv.port());
  char buf[HTTPClient::kReadChunk];
  clock_type::duration spent{};
  for (auto _ : state) {
    const auto t = clock_type::now();
    const int n = OS_tcp_recv(fd, buf, sizeof buf);
    spent += clock_type::now() - t;
    benchmark::DoNotOptimize(n);
    if (n == 0 || n == OS_TCP_CLOSED || n == OS_TCP_FAILED) {
      state.PauseTiming();
      OS_tcp_close(fd);
      fd = connect_stream(srv.port());
      state.ResumeTiming();
    }
  }
  OS_tcp_close(fd);
  g_recv_ns = std::chrono::duration<double, std::nano>(spent).count() / (double)state.iterations();
  state.counters["ns_per_call"] = g_recv_ns;
}
BENCHMARK(BM_PlainRecv);

void BM_DoProcessing(benchmark::State& state) {
  const std::string dir = OS_make_temp_dir() + "/";
  http_test::server srv;
  if (!http_test::write_file(dir + "served.bin", http_test::seeded_bytes(kBytes)) ||
      !srv.start({"--lifetime", "120", "files", dir, "--requests", "100000"})) {
    state.SkipWithError("no local server");
    return;
  }
  const std::string dest = dir + "got.bin";
  auto start = [&] {
    return std::make_unique<HTTPClient>("127.0.0.1", (uint16_t)srv.port(), "/served.bin", false,
                                        std::map<std::string, std::string>{{"Host", "127.0.0.1"}}, nullptr, 0,
                                        dest.c_str());
  };
  auto client = start();
  clock_type::duration spent{};
  int64_t polls = 0, downloads = 0, polls_in_download = 0;
  for (auto _ : state) {
    const auto t = clock_type::now();
    client->DoProcessing();
    spent += clock_type::now() - t;
    polls_in_download++;
    if (client->IsDone()) {
      state.PauseTiming();
      if (client->GetStatus() == httpstatus_Done && client->GetResponseNum() == 200) {
        downloads++;
        polls += polls_in_download;
      }
      polls_in_download = 0;
      client = start();
      state.ResumeTiming();
    }
  }
  client.reset();
  const double ns = std::chrono::duration<double, std::nano>(spent).count() / (double)state.iterations();
  state.counters["ns_per_call"] = ns;
  if (g_recv_ns > 0) state.counters["vs_plain_recv"] = ns / g_recv_ns;
  if (downloads > 0) state.counters["polls_per_MB"] = (double)polls / (double)downloads;
  // At 20 polls a second, the rate the caller gets.
  state.counters["bytes_per_s_at_20_polls"] = 20.0 * HTTPClient::kReadChunk;
  OS_remove_tree(dir);
}
BENCHMARK(BM_DoProcessing);

}  // namespace
