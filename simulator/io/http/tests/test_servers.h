// The HTTP tests' local servers (http_test_server.py) and the helpers that
// drive a client against them. Everything stays on 127.0.0.1.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "simulator/io/http/http_client.h"

namespace http_test {

// A server process started for one test and stopped when it goes.
class server {
 public:
  // Starts `http_test_server.py` with the arguments and waits (at most 10 s)
  // for the port it announces. False when it did not come up.
  bool start(const std::vector<std::string>& args);
  ~server();
  int port() const { return port_; }

 private:
  int pid_ = -1, fd_ = -1, port_ = 0;
};

// `n` bytes from a seeded generator (the same as the server's "stream").
std::string seeded_bytes(size_t n, unsigned seed = 1);
// Writes a whole file; false on failure.
bool write_file(const std::string& path, const std::string& bytes);
// The whole file, and whether it could be read.
bool read_file(const std::string& path, std::string* bytes);
bool file_exists(const std::string& path);

// Polls the client as its owner does, without the owner's pause between
// polls, until IsDone or `max_sec` has passed: the polls taken.
int run_until_done(HTTPClient& client, double max_sec = 20.0);

// The tests' stand-in for the system's name look-up (lookup_stub.cpp), so
// that no test sends a query off this machine: "slow.test" is 127.0.0.1
// once `lookup_held` is false (the look-up waits while it is true), every
// other name has no address.
extern std::atomic<bool> lookup_held;
// The look-ups asked of it so far.
extern std::atomic<int> lookup_calls;

}  // namespace http_test
