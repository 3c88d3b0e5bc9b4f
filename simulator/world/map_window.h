// The map windows and the traffic-control menu.
#pragma once

#include <string>

// The map window (windows 16, 19 and 23, told apart by the window number).
void manage_map();
// The radio request menu: 0 follows the mouse and draws the current list,
// 1 carries out the call or facility at atc.sel_i, atc.sel_j.
void plot_atc_options(int is_clicked);
// Whether airport apt_wrl_use belongs to the facility list of the menu's
// current level: a local airport, towered for the information broadcast
// and landing lists, untowered for the weather station list, any for
// vectors; none at other levels.
bool use_apt(int apt_wrl_use);

// What the map window needs from the layers above it: the drawing of the map
// and of the approach profile, and the flight starts. The
// program supplies them at start; a missing one does nothing.
struct map_window_hooks {
  void (*draw_map)(int do_borders);
  void (*draw_profile)();
  void (*start_user)(int type_start1, int type_start2);
  void (*place_aircraft)(int p, float the, float psi, float phi, float x, float y, float z, float v_msc,
                         int mode);
  void (*send_papt)();  // net_papt to the instructor's peer
};
void MAP_set_hooks(const map_window_hooks& h);

// The label of another aircraft's radio button: text 626 with its first
// '%' conversion replaced by the number n; everything else shown as it is.
std::string map_aircraft_label(const std::string& text, int n);
// The 30-character text a map click sends to the peer: longitude and
// latitude codes, heading, altitude, speed and aircraft, each clamped to
// its field; a negative altitude is '-' and five digits.
std::string map_pmap_text(float lon, float lat, float psi, float alt, float v, int acf);
