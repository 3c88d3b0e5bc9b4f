// The simulator's menu commands (APPLICATION_handlemenu, frame/hl_app.h): the
// one place where a numbered command is carried out, whether the menu bar,
// a key, a joystick button, the serial console, a plug-in, a window or a
// peer issued it. Every command's test runs in turn; two commands call back
// in for a view.
#include <cstring>
#include <fstream>
#include <string>

#include "frame/hl_app.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "frame/hl_movie.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/flight/snap.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/render/terrain.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/logbook.h"
#include "simulator/shell/menu_commands.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/nav_load.h"
#include "simulator/world/region.h"

namespace {


// Both ends count as inside, and a range whose hi lies below lo holds nothing: with apt_lcl_max at
// -1 the test from 2100 to 2099 takes no item.
bool in(int item, int lo, int hi) { return item >= lo && item <= hi; }

void open_window(int win) { MACIBM_startwind(win, "from APPLICATION_handlemenu"); }

// ---- situations and replays -----------------------------------------------------

void save_situation(int prf, const char* default_name) {
  // The dialog opens in the folder of its kind; a fresh or copied program
  // folder may not have it yet.
  IO_make_folder(prf == 2 ? sit_path : mov_path);
  std::string file = default_name, path = default_name;
  // A cancelled dialog ends here, before the aircraft's path is touched or a file is written.
  if (!dialog_opensave(DIALOG_SAVE, prf == 2 ? 6 : 7, &file, &path)) return;
  // The aircraft is stored relative to the program folder, so the file
  // moves with the program; a path outside it is stored as it is.
  char kept[sizeof veh[0].path];
  // The live path is shortened only while the file is written, so the whole buffer is kept here
  // and put back after handle_prefs.
  std::memcpy(kept, veh[0].path, sizeof kept);
  const size_t n = app_path.size();
  // The path must begin with the program folder, and that folder must be shorter than the buffer,
  // or the lengths of the move below would run below zero.
  if (n > 0 && n < sizeof kept && std::strncmp(veh[0].path, app_path.c_str(), n) == 0) {
    // With a program folder of 10 characters and the 500-byte buffer, 490 bytes move to the front
    // and the last 10 are zeroed. The two areas overlap, hence memmove and not memcpy.
    std::memmove(veh[0].path, veh[0].path + n, sizeof kept - n);
    std::memset(veh[0].path + sizeof kept - n, 0, n);
  }
  handle_prefs(prf, PRF_WRITE, path);
  // This has to follow the write: until then veh[0].path lacks the program folder.
  std::memcpy(veh[0].path, kept, sizeof kept);
}

void wrong_format() {
  APP_alert("This movie or situation is the wrong file format for this version of Aviora!",
            "The file format of Aviora changes from time to time as new features are added, and "
            "this movie or situation was probably created with an older format.",
            "I cannot open this movie or situation.", "", ALERT_MESSAGE);
}

// Reads the file over the present state, then lets SHELL_take_situation load the aircraft and
// place it. The path from before the read is handed on, so that a refused situation can put it
// back.
void open_situation(int prf, const char* default_name) {
  std::string file = default_name, path = default_name;
  if (!dialog_opensave(DIALOG_OPEN, prf == 2 ? 6 : 7, &file, &path)) return;
  char kept[sizeof veh[0].path];
  std::memcpy(kept, veh[0].path, sizeof kept);
  if (!handle_prefs(prf, PRF_READ, path)) {
    wrong_format();
    return;
  }
  // Only the file's name is sent, not its path: the receiver's LSIT branch accepts nothing but a
  // plain name and puts its own situation folder before it.
  if (net.use_ip[17]) NET_send("LSIT", file.data(), (int)file.size(), 17);
  // The full path is put together before the takeover, because a refusal overwrites veh[0].path
  // with the kept one and the alert must still name the refused one. strnlen bounds the read
  // should the stored path fill its buffer without a zero byte.
  const std::string named = app_path + std::string(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  if (!SHELL_take_situation(prf, kept)) {
    APP_alert("The aircraft named in this movie or situation has too long a path:", named.substr(0, 400),
              "I cannot open this movie or situation.", "", ALERT_MESSAGE);
    return;
  }
}

// ---- peers ---------------------------------------------------------------------------

void forward_to_peers(int item) {
  // The number travels as decimal text, 4200 as the four characters "4200", and the MENU branch of
  // SHELL_peer_message turns it back into a number.
  const std::string digits = std::to_string(item);
  const int slots[] = {17, 9, 10, 11, 12, 13};
  // A peer's own start is not sent back to it: two copies in each other's
  // slot 17 would pass it on forever.
  for (int s : slots)
    if (net.use_ip[s] && !NET_slot_is_sender(s)) NET_send("MENU", digits.data(), (int)digits.size(), s);
}

// ---- airport, navaid and random starts -----------------------------------------------

void airport_start(int item) {
  // Item 96301 is traced as range 1 (take-off), airport 96301 / 300 - 320 = 1 and k = 1, which is
  // the other end of runway 0.
  const SHELL_airport_item d = SHELL_decode_airport_item(item);
  const int a = d.lcl, k = d.k;
  if (a < 0 || a > apt_lcl_max) APP_alert("apt sel out of local range!", "", "", "", ALERT_FATAL);
  // Each start kind has 90,000 items at 300 an airport, so a local index above 299 cannot come
  // from a valid item.
  if (a < 0 || a > 299) APP_alert("apt sel out of item range!", "", "", "", ALERT_FATAL);
  if (a < 0 || a > 299) return;  // only when the fatal alert returned at once
  msc.loc_apt_wrl = apt_lcl_to_wrl[a];
  // The local list gives an index into vec_apt, which is tested here before it is used as a
  // subscript.
  if (msc.loc_apt_wrl < 0 || msc.loc_apt_wrl >= (int)vec_apt.size()) {
    APP_alert("loc_apt_wrl out of range!", "", "", "", ALERT_FATAL);
    return;
  }
  const vec_apt_struct& apt = vec_apt[(size_t)msc.loc_apt_wrl];
  // A ramp start uses k as the start location itself. The other kinds pack runway and direction
  // into it: k = 5 is runway 2 with backwards 1.
  if (d.kind == START_RAMP) {
    msc.lcl_rwy_ram = k;
  } else {
    msc.lcl_rwy_ram = k / 2;
    msc.backwards = k % 2;
  }
  if (!SHELL_airport_has_entry(apt, d)) {
    APP_alert("lcl_rwy_ram out of range!", "", "", "", ALERT_FATAL);
    return;
  }
  // Comes last, when the airport, the entry and the direction are all in msc and have passed their
  // tests.
  init_flt_0(START_AIRPORT, d.kind);
}

// Commands that write files: a screenshot, a movie, the two saves, the
// data dump and the two stability tests.
bool writes_files(int item) {
  // A new command that writes a file belongs in this list, or a peer could issue it without the
  // limit of one a second.
  for (int w : {1805, 1806, 302, 305, 1803, 1818, 1819})
    if (item == w) return true;
  return false;
}

// A navaid of the local lists: menus built for an earlier region may name
// an index the current lists no longer hold; such a command does nothing.
void navaid_start(int item) {
  // Items 3600 to 3899 index the VOR list and 3900 to 4199 the NDB list, so 3905 is entry 5 of the
  // second.
  const bool vor = item < 3900;
  const int l = vor ? item - 3600 : item - 3900;
  if (l < 0 || l > (vor ? vor_lcl_max : ndb_lcl_max) || l > 299) return;
  const int w = vor ? vor_lcl_to_wrl[l] : ndb_lcl_to_wrl[l];
  if (w < 0 || w >= (int)vec_nav.size()) return;
  nav_wrl = w;
  const vec_nav_struct& n = vec_nav[(size_t)w];
  set.cus_lat = n.lat;
  set.cus_lon = n.lon;
  // The flight starts over the navaid, 1000 above its stored height, heading 0, at 1.5 times the
  // aircraft's est_Vs_msc.
  set.cus_alt = n.h + 1000.0f;
  set.cus_psi = 0.0f;
  set.cus_v = 1.5f * veh[0].est_Vs_msc;
  init_flt_0(START_CUSTOM, 0);
}

// Each draw is scaled by HL_RAND_MAX to a share from 0 to 1. The place falls within 2 degrees
// north and 3 degrees east of the region's south-west corner, the altitude between 2000 and 4000;
// a middle draw for latitude gives lat_sou + 1.
void random_start() {
  const float r1 = (float)HL_rand(), r2 = (float)HL_rand(), r3 = (float)HL_rand(),
              r4 = (float)HL_rand();
  const float m = (float)HL_RAND_MAX;
  set.cus_lat = env.lat_sou + 2.0f * r1 / m;
  set.cus_lon = env.lon_wes + 3.0f * r2 / m;
  set.cus_alt = 2000.0f + 2000.0f * r3 / m;
  set.cus_psi = 360.0f * r4 / m;
  set.cus_v = 2.5f * veh[0].est_Vs_msc;
  init_flt_0(START_CUSTOM, 0);
}

// ---- the planet ------------------------------------------------------------------------

void switch_planet(int planet) {
  if (env.planet == planet) {
    if (planet == 0)
      APP_alert("You are already flying on Earth!", "I cannot switch to Earth since you are already here!",
                "", "", ALERT_MESSAGE);
    else
      APP_alert("You are already flying on Mars!", "I cannot switch to Mars since you are already here!",
                "", "", ALERT_MESSAGE);
    return;
  }
  // Any of slots 14 to 16 in use suppresses only the explanation; the switch below goes ahead
  // either way.
  if (!net.use_ip[14] && !net.use_ip[15] && !net.use_ip[16]) {
    if (planet == 0)
      APP_alert("I shall now return you to flying in the standard Earth atmosphere and gravity.",
                "You should switch to an Earth plane for flight on Earth, since the excessive lift "
                "and thrust needed on Mars could tear any Mars plane apart in Earth's thick atmosphere!",
                "You can still TRY flying a Mars plane back here on Earth, but expect the ride to be "
                "really 'iffy' below 80,000 feet in the thick air and high gravity!",
                "Remember, you are moving to air that is almost 100 times denser, and gravity almost 3 "
                "times higher than back on Mars!",
                ALERT_MESSAGE);
    else
      APP_alert("I shall now switch to the Martian standard atmosphere, temperature, density, "
                "pressure, and gravity profiles, accurate from the surface up to orbit.",
                "This data is accurate and obtained from planetary probes, and will give air density "
                "that is just over ONE PERCENT that of Earth's, and gravity that is just over ONE "
                "THIRD Earth's!!!",
                "The elevation data covers only part of Mars so far; elsewhere the ground you fly "
                "over is flat.",
                "NO EARTH PLANE HAS MUCH OF A CHANCE OF FLYING IN THIS THIN AIR, SO SWITCH TO A PLANE "
                "IN THE 'MARS PLANES' FOLDER and select a LONG runway! Get ready to fly in some "
                "really thin air!",
                ALERT_MESSAGE);
  }
  // The four characters are copied without a closing zero, so the whole field is cleared first;
  // otherwise the end of a longer identifier would stay behind them.
  std::memset(msc.apt_id_str, 0, sizeof msc.apt_id_str);
  std::memcpy(msc.apt_id_str, planet == 0 ? "KSBD" : "MAR1", 4);
  set_planet_specs(planet);
  read_planet_nav();
  // The start follows set_planet_specs and read_planet_nav, so that the flight begins on the new
  // planet and not on the one being left.
  init_flt_0(START_AIRPORT, START_TAKEOFF);
  // Holds the subscript of max_vis_ter_mtrs to 0 or 1 whatever number is passed.
  const int P = planet == 1 ? 1 : 0;
  if (planet == 0) {
    atm.vis_rep = 0.5f * max_vis_ter_mtrs[P];
  } else {
    // Mars gets the full visibility limit and no clouds, rain or storms, where Earth gets half its
    // limit and keeps its other weather settings. Without multiplayer the number of aircraft also
    // drops to one.
    atm.cld_type[0] = atm.cld_type[1] = 0;
    atm.vis_rep = max_vis_ter_mtrs[P];
    atm.rain_set = 0.0f;
    atm.tstm_set = 0.0f;
    atm.use_lwf = atm.download_lwf = 0;
    if (!has_multiplayer()) set.numacf = 1;
  }
}

// ---- text display and checklist ---------------------------------------------------------

void read_text(bool checklist) {
  // Text display and checklist share this reset, so loading either one drops the other's contents.
  msc.checklist_now = msc.checklist_max = 0;
  stl.buff_text_disp.clear();
  for (std::string& line : stl.buff_checklist) line.clear();
  std::string file, path;
  if (!dialog_opensave(DIALOG_OPEN, 0, &file, &path)) return;
  set_dir_chars(path);
  // Binary mode leaves the line ends as they stand in the file, since the checklist loop below
  // handles CR and LF itself.
  std::ifstream in(path, std::ios::binary);
  if (!checklist) {
    char c;
    while (in.get(c)) stl.buff_text_disp += c;
    stl.has_checklist = 0;
    stl.show_text_disp = 1;
    stl.has_text_disp = 1;
    return;
  }
  // One entry a line, whichever of CR, LF or both ends it; leading blanks
  // dropped; an empty line is overwritten by the next, and every line past
  // the 200th lands in the last entry.
  std::string all;
  char c;
  while (in.get(c)) all += c;
  // n is the entry being filled and moves on only after a line with text. "GEAR", CR, LF, "
  // FLAPS" gives GEAR in entry 0, an empty line between CR and LF in entry 1, then FLAPS over it
  // in entry 1.
  int n = 0;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find_first_of("\r\n", start);
    if (end == std::string::npos) end = all.size();
    std::string text = all.substr(start, end - start);
    // A line of blanks alone has no first character to keep; it becomes empty and so is
    // overwritten like any empty line.
    const size_t lead = text.find_first_not_of(" \t");
    text = lead == std::string::npos ? std::string() : text.substr(lead);
    // A longer line loses its end; the rest is not carried into the next entry.
    if (text.size() > 498) text.resize(498);
    stl.buff_checklist[n] = text;
    if (!text.empty()) n = intmin2(n + 1, 199);
    start = end + 1;
  }
  msc.checklist_max = n;
  stl.has_text_disp = 0;
  stl.show_checklist = 1;
  stl.has_checklist = 1;
}

}  // namespace

// The tests do not exclude one another, so one item may act in several places, and a new number
// must be checked against every range here. Opening a situation or replay re-enters through
// SHELL_take_situation with 1500, and for a replay 1533 as well; the outer call then goes on with
// its own item unchanged.
void APPLICATION_handlemenu(int item) {
  // A peer that floods the commands writing files gets one a second.
  if (writes_files(item) && !NET_peer_may_write_files()) return;
  if (item == 0) APP_alert("", "", "", "", ALERT_ABOUT);
  // The dialog fills aircraft 0's name and path directly, and the && keeps it from opening for any
  // other item.
  if (item == 300 && dialog_opensave(DIALOG_OPEN, 4, veh[0].name, veh[0].path)) {
    load_plane(0);
    init_flt_0(START_AIRPORT, set.start_ramp ? START_RAMP : START_TAKEOFF);
  }
  if (item == 302) save_situation(2, "Untitled.sit");
  if (item == 305) save_situation(3, "Untitled.smo");
  if (item == 303) open_situation(2, "Untitled.sit");
  if (item == 306) open_situation(3, "Untitled.smo");
  // Quitting writes the logbook first and then only sets g_done; this call still runs through to
  // its end.
  if (item == 308) {
    logbook_write();
    g_done = 1;
  }
  // This range differs from the start range below: 4206 and 4207 start a flight here without being
  // passed on, while 4806 is passed on but starts none here.
  if (in(item, 4200, 4205) || in(item, 4500, 4503) || in(item, 4800, 4810)) forward_to_peers(item);
  if (in(item, MENU_AIRPORT_FIRST, MENU_AIRPORT_LAST)) airport_start(item);
  if (in(item, 3600, 4199)) navaid_start(item);
  if (item == 608) open_window(2);
  // The menu number itself is handed over as the start kind, so these numbers cannot be changed in
  // the menus alone.
  if (in(item, 4200, 4207) || in(item, 4500, 4503) || in(item, 4800, 4805) || in(item, 4807, 4810))
    init_flt_0(item, 0);
  if (item == 614) random_start();
  if (item == 616) switch_planet(0);
  if (item == 617) switch_planet(1);

  struct window_item {
    int item, win;
  };
  // Pairs of menu item and window number; a further plain window needs only a row. Windows 2 and
  // 23 are opened by tests of their own.
  static constexpr window_item windows[] = {
      {900, 3},   {902, 4},   {903, 5},   {905, 6},   {906, 7},   {908, 8},   {909, 9},
      {911, 10},  {912, 11},  {913, 12},  {914, 13},  {916, 14},  {917, 15},  {1200, 16},
      {1201, 17}, {1202, 18}, {1203, 19}, {1205, 20}, {1800, 21}, {1821, 22},
  };
  for (const window_item& w : windows)
    if (item == w.item) open_window(w.win);
  // The range grows with the local airport list: with apt_lcl_max at 40, items 2100 to 2140 count.
  // It stops at 2399 however long the list is.
  if (in(item, 2100, 2100 + intmin2(apt_lcl_max, 299))) {
    msc.plt_apt_wrl = apt_lcl_to_wrl[item - 2100];
    open_window(23);
  }
  // Actions and view types go to separate fields, so the 1533 that follows 1500 when a replay
  // opens does not replace the view type just chosen.
  if (in(item, 1500, 1538)) {
    if (in(item, 1501, 1503) || in(item, 1527, 1536))
      ren.view_menu_ACTION = item;
    else
      ren.view_menu_TYPE = item;
    AVPEventHook(1, mnw.real_time, 0.0f, 0, 0);
  }
  if (item == 1803) {
    APP_alert("I will dump all the data for the next cycle of Aviora to the file 'Aviora.out'.",
              "This will include all the angles of attack, forces, velocities, etc. for this "
              "instant in time.",
              "Quit Aviora and open the file Aviora.out' with a word processor to read the "
              "resultant file.",
              "Be sure to turn off text-wrapping in your word processor or allow very wide text "
              "area for the file to look right.",
              ALERT_MESSAGE);
    // Nothing is dumped here; the flag is raised once the message has been shown.
    mnw.cyc_out = 1;
  }
  // Steps through 0 to 5 and returns from 5 to 0.
  if (item == 1802) scn.vis_math_level = (scn.vis_math_level + 1) % 6;
  if (item == 1809) read_text(false);
  if (item == 1812) read_text(true);
  if (item == 1810) stl.show_text_disp = stl.show_text_disp ? 0 : 1;
  if (item == 1813) stl.show_checklist = stl.show_checklist ? 0 : 1;
  if (item == 1807) msc.show_hotspots = msc.show_hotspots ? 0 : 1;
  if (item == 1805) OGL_screenshot();
  if (item == 1806) MOV_toggle();
  if (item == 1815) {
    msc.ai_flys = msc.ai_flys ? 0 : 1;
    // Only switching the AI off sets the five modes to 9; switching it on leaves them alone.
    if (!msc.ai_flys)
      nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
  }
  if (item == 1816) msc.ai_views = msc.ai_views ? 0 : 1;
  // Only the request is stored here, as a 2 in the field of the chosen axis; the message is common
  // to both tests.
  if (item == 1818 || item == 1819) {
    if (item == 1818) msc.stab_ptch_test = 2;
    if (item == 1819) msc.stab_hdng_test = 2;
    APP_alert("The aircraft must now be in trimmed, level flight. It must be in trimmed, level, "
              "un-accelerated flight BEFORE you select this menu-option.",
              "The controls should be centered, with the exception of any trim needed to hold "
              "level, un-accelerated flight. The autopilot MAY be on, since it will not have time "
              "to affect the test results.",
              "I shall now instantly displace the nose exactly 1 degree, and look at the "
              "instantaneous acceleration back to trim of the craft, before the autopilot can "
              "respond.",
              "By looking at that acceleration, I will know the stability derivative. I will "
              "output my findings to the end of the text file 'Aviora.out' for you to see.",
              ALERT_MESSAGE);
  }
}
