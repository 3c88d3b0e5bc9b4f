// The HTTP client's response parser. The first byte sets the size of the
// pieces the rest arrives in (1 to 64 bytes), as reads would hand them over;
// the body is kept in memory, so nothing is written to a file.
#include <string>

#include "fuzz/fuzz_support.h"
#include "simulator/io/http/http_client.h"

struct HTTPClientProbe {
  static void feed(HTTPClient& c, const char* data, size_t n) {
    c.mInBuf.append(data, n);
    c.ParseMore();
  }
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = (size_t)(data[0] % 64) + 1;
  // No server name: the client makes no connection and only parses.
  HTTPClient client("", 0, "/", false, {}, nullptr, 0, nullptr);
  for (size_t at = 1; at < size; at += piece) {
    const size_t n = size - at < piece ? size - at : piece;
    HTTPClientProbe::feed(client, (const char*)data + at, n);
  }
  client.GetPercentDone();
  client.GetResponseName();
  return 0;
}
