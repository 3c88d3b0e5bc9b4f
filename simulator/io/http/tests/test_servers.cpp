/*
 * Runs a Python script as a child process that serves one test, and supplies the payloads, file
 * access and polling loop for checking a download against it. A test writes its files first,
 * starts the server with their paths, then points a client at the port the child printed. The
 * child lives as long as its server object, so that object must outlast the client's transfer.
 */
#include "simulator/io/http/tests/test_servers.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/linux/os.h"

namespace http_test {

bool server::start(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {HTTP_TEST_PYTHON, HTTP_TEST_SERVER};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_ = OS_start_child(argv, &fd_);
  if (pid_ < 0) return false;
  std::string out;
  const double until = OS_clock_sec() + 10.0;
  // Output may come in pieces, so reading goes on to a newline, a failed read or the deadline.
  // Text without a leading number gives port 0, hence false.
  while (out.find('\n') == std::string::npos && OS_clock_sec() < until)
    if (!OS_read_child(fd_, &out, 0.1)) break;
  port_ = std::atoi(out.c_str());
  return port_ > 0;
}

server::~server() { OS_stop_child(pid_, fd_); }

std::string seeded_bytes(size_t n, unsigned seed) {
  std::string out(n, '\0');
  uint32_t x = seed;
  for (size_t i = 0; i < n; i++) {
    x = x * 1103515245u + 12345u;
    // The low bits of such a generator repeat quickly, so bits 16 to 23 are taken: seed 1 gives x
    // = 1103527590 and first byte 198.
    out[i] = (char)((x >> 16) & 0xff);
  }
  return out;
}

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(bytes.data(), (std::streamsize)bytes.size());
  return (bool)f;
}

bool read_file(const std::string& path, std::string* bytes) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  *bytes = s.str();
  return true;
}

bool file_exists(const std::string& path) { return (bool)std::ifstream(path); }

int run_until_done(HTTPClient& client, double max_sec) {
  const double until = OS_clock_sec() + max_sec;
  int polls = 0;
  while (!client.IsDone() && OS_clock_sec() < until) {
    client.DoProcessing();
    polls++;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return polls;
}

}  // namespace http_test
