// A peer talking to the user and ending the program: "MESS" shows (and
// speaks) a text, "QUIT" passes the quit on to every peer and quits once
// the rest of the ring was applied.
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "simulator/io/net/net_internal.h"
#include "simulator/io/speech.h"

namespace {

// The speech line holds fewer than 500 characters.
constexpr size_t MESS_MAX = 499;
int g_quit_asked = 0;

}  // namespace

void handle_MESS(const unsigned char* payload, int len) {
  if (len < 0) len = 0;
  const size_t n = strnlen((const char*)payload, (size_t)len);
  SPEECH_speakstring(std::string((const char*)payload, n < MESS_MAX ? n : MESS_MAX), 1);
}

void handle_QUIT() {
  for (int s = 0; s < 40; s++)
    if (net.use_ip[s] && net.got_ip[s]) NET_send("QUIT", "", 0, s);
  g_quit_asked = 1;
}

void net_quit_if_asked() {
  if (!g_quit_asked) return;
  g_quit_asked = 0;
  APPLICATION_handlemenu(308);
}
