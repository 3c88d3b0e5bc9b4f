#include "simulator/shell/peer_messages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"

namespace {

// Menu command numbers are those the menu files can hold.
constexpr int MENU_CODE_MAX = 9999;

int refuse(const char* label, const std::string& why) {
  if (xer) {
    std::fprintf(xer, "Peer message %.4s ignored: %s\n", label, why.c_str());
    std::fflush(xer);
  }
  return 0;
}

}  // namespace

int SHELL_peer_message(const char* label, const char* payload, int len) {
  if (len < 0) len = 0;
  // The text of the payload, up to its first zero byte.
  const std::string text(payload, strnlen(payload, (size_t)len));
  if (std::strncmp(label, "CHAR", 4) == 0) {
    if (len < 1) return refuse(label, "no character");
    APPLICATION_handlekey(0, (unsigned char)payload[0]);
    return 1;
  }
  if (std::strncmp(label, "MENU", 4) == 0) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
      return refuse(label, "not a command number");
    const int code = std::stoi(text);
    if (code < 1 || code > MENU_CODE_MAX) return refuse(label, "command number out of range");
    APPLICATION_handlemenu(code);
    return 1;
  }
  if (std::strncmp(label, "LSIT", 4) == 0) {
    if (text.size() >= 500 || !prf_is_plain_name(text.c_str()))
      return refuse(label, "not a plain file name");
    handle_prefs(2, PRF_READ, sit_path + text);
    return 1;
  }
  return refuse(label, "not a message of the shell");
}
