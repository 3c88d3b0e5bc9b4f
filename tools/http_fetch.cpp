// http_fetch HOST PORT TARGET FILE
//
// Fetches TARGET from the HTTP server at HOST:PORT into FILE with the
// simulator's download client, polling it 20 times a second as the
// simulator does, and prints on every poll its state, the response code, the
// reason phrase and the percentage received. Exits with 0 after a whole
// download with a code from 200 to 299, with 1 otherwise; FILE is replaced
// only in the first case.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "simulator/io/http/http_client.h"

namespace {

const char* state_name(HTTPClient_Status s) {
  switch (s) {
    case httpstatus_Connecting: return "Connecting";
    case httpstatus_Requesting: return "Requesting";
    case httpstatus_ReceivingHeaders: return "Receiving headers";
    case httpstatus_ReceivingPayload: return "Receiving payload";
    case httpstatus_Done: return "Done";
    default: return "Error";
  }
}

// The server's phrase with anything that could steer the terminal replaced.
std::string printable(std::string text) {
  if (text.size() > 200) text.resize(200);
  for (char& ch : text)
    if ((unsigned char)ch < 32 || (unsigned char)ch == 127) ch = '?';
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: http_fetch HOST PORT TARGET FILE\n");
    return 1;
  }
  char* end = nullptr;
  const long port = std::strtol(argv[2], &end, 10);
  if (!*argv[2] || *end || port < 1 || port > 65535) {
    std::fprintf(stderr, "http_fetch: the port must be a number from 1 to 65535\n");
    return 1;
  }
  NetSocket::StartupNetworking(true);
  std::string host = argv[1];
  if (port != 80) host += ":" + std::to_string(port);
  HTTPClient* client = new HTTPClient(argv[1], (uint16_t)port, argv[3], false, {{"Host", host}}, nullptr, 0, argv[4]);
  for (;;) {
    if (!client->IsDone()) client->DoProcessing();
    const float percent = client->GetPercentDone();
    std::printf("%s, %d, \"%s\", ", state_name(client->GetStatus()), (int)client->GetResponseNum(),
                printable(client->GetResponseName()).c_str());
    if (percent < 0) std::printf("-- %%\n");
    else std::printf("%.0f %%\n", percent);
    std::fflush(stdout);
    if (client->IsDone()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const bool whole = client->GetStatus() == httpstatus_Done && client->GetResponseNum() >= 200 &&
                     client->GetResponseNum() <= 299;
  delete client;
  return whole ? 0 : 1;
}
