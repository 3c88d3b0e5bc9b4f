// Stands in for the name service in the HTTP tests (linked over
// OS_tcp_lookup), so that no test asks a server off this machine.
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/linux/os.h"
#include "simulator/io/http/tests/test_servers.h"

namespace http_test {
std::atomic<bool> lookup_held{false};
std::atomic<int> lookup_calls{0};
}  // namespace http_test

extern "C" unsigned __wrap__Z13OS_tcp_lookupPKc(const char* name) {
  ++http_test::lookup_calls;
  if (!name || std::strcmp(name, "slow.test") != 0) return 0;
  while (http_test::lookup_held.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return OS_tcp_address("127.0.0.1");
}
