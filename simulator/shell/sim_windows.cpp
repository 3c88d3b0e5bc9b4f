// What leaving or entering some of the simulator's windows means, the title
// of its airport map, and the image behind its main view.
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/io/sound.h"
#include "simulator/io/speech.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atc.h"
#include "simulator/world/region.h"

namespace {

bool valid_airport(int index) { return index >= 0 && index < (int)vec_apt.size(); }

std::string field_text(const char* field, size_t size) {
  return std::string(field, strnlen(field, size));
}

// Window 23 shows the map around one airport: its name, identifier and elevation.
std::string airport_map_title() {
  if (!valid_airport(msc.plt_apt_wrl)) return std::string();
  const vec_apt_struct& a = vec_apt[(size_t)msc.plt_apt_wrl];
  std::string elev;
  int_to_str((int)(a.h * con.mtrstoft), elev, 0);
  return a.apt_name + " (" + field_text(a.apt_id, sizeof a.apt_id) + ")" + " elev " + elev + " ft.";
}

// The 20 bytes of the "PAPT" message, field by field: the identifier in 5
// bytes and 3 of padding, then the start type, the ramp or runway and the
// direction, each 4 bytes, most significant byte first as every integer on
// the wire travels (the receiving copy turns them back into host order).
void send_papt() {
  unsigned char image[20] = {};
  std::memcpy(image, net_papt.apt_ID, sizeof net_papt.apt_ID);
  const int values[3] = {net_papt.type_start, net_papt.lcl_rwy_ram, net_papt.backwards};
  for (int k = 0; k < 3; k++)
    for (int b = 0; b < 4; b++) image[8 + 4 * k + b] = (unsigned char)((unsigned)values[k] >> (24 - 8 * b));
  NET_send("PAPT", (const char*)image, 20, 17);
}

// The world map's airport choice starts a flight there, from the ramp or on
// the runway as the user set it. An instructor station tells its
// simulator which airport first.
void start_at_chosen_airport() {
  if (!valid_airport(msc.loc_apt_wrl)) return;
  const vec_apt_struct& a = vec_apt[(size_t)msc.loc_apt_wrl];
  if (net.use_ip[17]) {
    const size_t n = strnlen(a.apt_id, sizeof a.apt_id - 1);
    std::memset(net_papt.apt_ID, 0, sizeof net_papt.apt_ID);
    std::memcpy(net_papt.apt_ID, a.apt_id, n);
    net_papt.type_start = 601;
    net_papt.lcl_rwy_ram = 0;
    net_papt.backwards = 0;
    send_papt();
  }
  if (!a.rwy.empty()) check_for_shift(a.rwy[0].lat, a.rwy[0].lon);
  init_flt_0(608, set.start_ramp ? 600 : 601);
}

void controller_says(const std::string& sentence) {
  std::string phrase;
  start_command_string(&phrase, 1);
  SPEECH_speakstring(phrase + sentence, 1);
}

}  // namespace

// Leaving the flight-plan window files the plan with the controllers.
void SHELL_file_flight_plan() {
  float lat = 0.0f, lon = 0.0f, ele = 0.0f;
  latlonel_with_xyz(&lat, &lon, &ele, flt[0].dob_x, flt[0].dob_y, flt[0].dob_z);
  if (!get_index_from_id(fpl.arr_id_str, 1, &atc.plan_apt_wrl, lat, lon)) {
    controller_says("I am unable to find an airport with that identifier. You will need to file "
                    "to an airport that I have in my computer.");
    return;
  }
  atc.vectors_in_progress = 0;
  if (fpl.activated) {
    controller_says("flight plan amended as requested.");
  } else {
    fpl.onfile = 1;
    fpl.activated = 0;
  }
}

// The map window's runway starts tell the instructor's peer the same way.
void SHELL_send_papt() { send_papt(); }

// Window 23 shows the map around one airport: its name, identifier and elevation.
bool APP_window_title(int win, std::string* title) {
  if (win != 23) return false;
  *title = airport_map_title();
  return true;
}

void APP_window_switching(int old_win, int new_win, const std::string& from_str) {
  SOUND_start_stop(new_win == 0 ? 1 : 0);
  if (new_win == 996) return;
  const bool leaving_3 = old_win == 3 && new_win != 3;
  const bool leaving_14 = old_win == 14 && new_win != 14;
  const bool entering_14 = new_win == 14 && old_win != 14;
  const bool leaving_24 = old_win == 24 && new_win != 24;

  if (leaving_3 && set.datW_tab == 0) set_dataoutput_params();
  if (from_str == "select airport") start_at_chosen_airport();
  if (new_win == 0 && old_win == 18 && from_str == "planet region") {
    check_for_shift(set.cus_lat, set.cus_lon);
    init_flt_0(1200, 0);
  }
  // Empty traffic slots get an aircraft; the count comes from the
  // preferences, so it is kept to the slots there are. Slot 0 is the user's
  // aircraft, never traffic: an empty one stays for the aircraft load to fill.
  int planes = AVPGetNumberPlanesToHandle(set.numacf, 1);
  if (planes > ACF_COUNT) planes = ACF_COUNT;
  for (int p = 1; p < planes; p++) {
    if (veh[p].name[0] != 0) continue;
    get_random_plane(p);
    init_flt_p_other_ai(p);
  }
  if (entering_14 && set.joyW_tab == 1) {
    for (int k = 0; k < 9; k++) {
      mnw.console_cal_min[k] = 9999.9f;
      mnw.console_cal_max[k] = -9999.9f;
    }
  }
  if (leaving_24) SHELL_file_flight_plan();
  if (leaving_14) {
    for (int use : mnw.joy_AXIS_use)
      if (use == 3) set.auto_coord_helos = 0;
  }
}

// A new language starts over with the default aircraft (its name and path
// cleared, the loader falls back to it), then the region and the flight.
void APP_language_reset(int after) {
  if (after == 0) {
    veh[0].path[0] = 0;
    veh[0].name[0] = 0;
    load_plane(0);
    return;
  }
  load_region(1);
  init_flt_0(608, 601);
}

unsigned char* APP_background_image() {
  const int k = background_slot();
  mnw.look_up_mode = 1;
  mnw.look_up = mnw.look_up_CTR[k];
  return mnw.top_win == 0 ? cockpit_array[k] : scratch_array;
}

