#include "simulator/shell/peer_messages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "frame/hl_menu.h"
#include "platform/hl_log_limit.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "simulator/shell/menu_commands.h"

namespace {

// The most characters of a menu command number.
constexpr size_t MENU_DIGITS = 9;
// "MOUS": x in characters 0-3, y in 4-7.
constexpr int MOUS_LEN = 8;

// A peer repeating a refused message gets one line a second for it, with
// the count held back.
int refuse(const char* label, const char* why) {
  int held = 0;
  if (!xer || !LOG_once_a_second(std::string("peer ") + std::string(label, strnlen(label, 4)) + " " + why,
                                 mnw.real_time, &held))
    return 0;
  std::fprintf(xer, "Peer message %.4s ignored: %s", label, why);
  if (held > 0) std::fprintf(xer, " (%d more like it since)", held);
  std::fprintf(xer, "\n");
  std::fflush(xer);
  return 0;
}

// The menu commands that open a file dialog: a design, a situation or
// replay to open or save, a text or checklist to show.
bool opens_file_dialog(int item) {
  for (int d : {300, 302, 303, 305, 306, 1809, 1812})
    if (item == d) return true;
  return false;
}

bool is(const char* label, const char* name) { return std::strncmp(label, name, 4) == 0; }

// A situation from the situation folder, taken over as one opened from the
// menu: its aircraft, its place and its view. It is not passed on.
int load_situation(const std::string& name) {
  if (!prf_is_plain_name(name.c_str())) return refuse("LSIT", "not a plain file name");
  // The whole path is what the file is opened by.
  if (sit_path.size() + name.size() >= (size_t)C_STR_LEN)
    return refuse("LSIT", "the name is too long with the situation folder before it");
  char kept[sizeof veh[0].path];
  std::memcpy(kept, veh[0].path, sizeof kept);
  if (!handle_prefs(2, PRF_READ, sit_path + name)) return 0;
  if (!SHELL_take_situation(2, kept)) return refuse("LSIT", "the aircraft's path is too long");
  return 1;
}

}  // namespace

int SHELL_peer_message(const char* label, const char* payload, int len) {
  if (len < 0) len = 0;
  // The text of the payload, up to its first zero byte.
  const std::string text(payload, strnlen(payload, (size_t)len));
  if (is(label, "CHAR")) {
    // The low-order byte of the number; an empty payload reads as 0.
    APPLICATION_handlekey(0, len > 0 ? (unsigned char)payload[0] : 0);
    return 1;
  }
  if (is(label, "MENU")) {
    // Not a number of 1 to 9 characters: item -1, which matches nothing.
    const int item = text.size() > MENU_DIGITS ? -1 : str_to_int(text);
    if (item < 0) return refuse(label, "not a command number");
    if (!SHELL_menu_is_held(item)) return refuse(label, "no such item in the local menus");
    // The file dialog would hold the whole program, the network too, until
    // someone at the screen answers it.
    if (opens_file_dialog(item))
      return refuse(label, "its command opens a file dialog, which only the user at the screen can answer");
    APPLICATION_handlemenu(item);
    return 1;
  }
  if (is(label, "MOUS")) {
    if (len < MOUS_LEN) return refuse(label, "shorter than 8 characters");
    mnw.mx = (float)str_to_int(std::string(payload, strnlen(payload, 4)));
    mnw.my = (float)str_to_int(std::string(payload + 4, strnlen(payload + 4, 4)));
    MACIBM_handleclick(0);
    return 1;
  }
  if (is(label, "LSIT")) return load_situation(text);
  return refuse(label, "not a message of the shell");
}
