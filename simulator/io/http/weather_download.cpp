// The lower rooms' downloads (the weather report) run by the HTTP client.
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/hl_types.h"
#include "simulator/io/http/http_client.h"
#include "simulator/io/http/net_socket.h"
#include "simulator/ui/sim_hooks.h"

// Returns a client the caller holds as an opaque handle, to be polled until the result is nonzero
// or else dropped. Networking is started by the first call that finds it not yet up.
void* SIM_download_start(const std::string& host, uint16_t port, const char* request,
                         const std::string& host_field, const std::string& dest, size_t max_bytes,
                         double deadline_sec) {
  if (!g_SOC_inited) {
    NetSocket::StartupNetworking(g_OT_inited == 0);
    g_OT_inited = g_SOC_inited = 1;
  }
  const std::map<std::string, std::string> fields{{"Host", host_field}};
  HTTPClient* c = new HTTPClient(host.c_str(), port, request, false, fields, nullptr, 0, dest.c_str());
  c->SetEmptyBodyFails(true);
  c->SetBodyLimit(max_bytes);
  c->SetTransferLimit(deadline_sec);
  return c;
}

int SIM_download_poll(void* transfer, float* percent, std::string* why, std::string* server_text) {
  HTTPClient* c = static_cast<HTTPClient*>(transfer);
  // The state is tested again after this step, so a transfer that ends in it is reported by the
  // same call.
  if (!c->IsDone()) c->DoProcessing();
  *percent = c->GetPercentDone();
  if (!c->IsDone()) return 0;
  const HTTPClient_Status st = c->GetStatus();
  const int code = c->GetResponseNum();
  // A completed transfer is not enough: a 404 also ends as Done, but gives -1 and "the weather
  // server answered 404".
  if (st == httpstatus_Done && code >= 200 && code <= 299) {
    // The handle is dead after 1 or -1 and must be neither polled nor dropped again; the texts are
    // set only for -1.
    delete c;
    return 1;
  }
  char what[120];
  if (st == httpstatus_Error && !c->GetFailure().empty())
    std::snprintf(what, sizeof what, "the download failed: %s", c->GetFailure().c_str());
  else if (st == httpstatus_Error)
    std::snprintf(what, sizeof what, "the download failed");
  else if (code > 0)
    std::snprintf(what, sizeof what, "the weather server answered %d", code);
  else
    std::snprintf(what, sizeof what, "the weather server could not be reached");
  *why = what;
  *server_text = code > 0 ? " " + c->GetResponseName() : std::string();
  // Deleted last, since both texts are built from the client's own strings.
  delete c;
  return -1;
}

// For abandoning a transfer whose last poll gave 0; null does nothing.
void SIM_download_drop(void* transfer) { delete static_cast<HTTPClient*>(transfer); }
