/*
 * Runs the editor around its five modes. LW_start takes the defaults, then the preferences, then
 * loads the databases and a scenery file. Each pass of APPLICATION_update draws the map, lets
 * move_to_right_file follow the position fields in modes 0 to 2 and hands over to the handler of
 * the mode in set.mainW_tab. Menu items and keys act on the same `set` and `env` state. Moving to
 * another file, switching planet and quitting go through handle_save first, which depends on each
 * edit having raised its dirty flag.
 */
#include "apps/landwright/lw_shell.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "apps/common/hl_editor.h"
#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_btn.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_prf.h"
#include "simulator/render/world_rendering.h"
#include "simulator/world/nav_db.h"

namespace {

// The position and planet last given to move_to_right_file. The value -999 is far from real
// coordinates and matches no planet, so the next move loads a file.
float o_lat = -999.0f, o_lon = -999.0f;
int o_pla = -999;

// The texture slot shared by the load button in APPLICATION_update and draw_overlay.
constexpr int kOverlayTex = 495;

int P() { return env.planet == 1 ? 1 : 0; }

float round_away(float v) { return v >= 0.0f ? std::floor(v + 0.5f) : -std::floor(-v + 0.5f); }

// Has to run before handle_prefs, so that values read from the preferences replace these and not
// the other way round.
void set_defaults() {
  env.planet = 0;
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
  set.mainW_tab = 0;
  set.map_mode = 1;
  set.vec_mode = 7;
  set.obj_mode = 0;
  set.units = 625;
  set.show_polynum = 1;
  set.show_texname = 1;
  set.show_tex = 1;
  set.tex_list_os = -97;
}

// Loads the custom terrain texture of a slot as the frame loads images.
bool load_custom_texture(int slot, const std::string& path) {
  return OGL_texbmp(-100, slot, -111, path) != 0;
}

int nav_job(int) { return IO_nav(0); }

// The airports of every package, the one whose name sorts first read last so
// that its airports replace those read before them.
void merge_package_airports() {
  wrk_path = cus_path;
  const int n = opensave_getitems(OPENSAVE_FOLDER);
  std::vector<std::string> packages;
  // The paths are copied out of the shared listing arrays before IO_apt runs, so the loop below
  // does not depend on those arrays staying as they are.
  for (int k = 0; k < n; k++)
    if (g_file_type[k] == OPENSAVE_FOLDER) packages.push_back(g_path[k]);
  const std::string db = env.planet == 1 ? "Mars nav data:apt.dat" : "Earth nav data:apt.dat";
  for (int p = (int)packages.size() - 1; p >= 0; p--) {
    // Entries from `old` on came from this package. With 3 airports before and 2 read, k runs over
    // 3 and 4 and j over 0 to 2. A match is copied into the older entry's place, and the new entry
    // is marked XXXX for removal.
    const std::size_t old = vec_apt.size();
    if (!IO_apt(2, packages[p] + db)) continue;
    for (std::size_t k = old; k < vec_apt.size(); k++)
      for (std::size_t j = 0; j < old; j++)
        if (std::strncmp(vec_apt[j].apt_id, vec_apt[k].apt_id, 5) == 0) {
          vec_apt[j] = vec_apt[k];
          std::memcpy(vec_apt[k].apt_id, "XXXX\0", 5);
          break;
        }
  }
  // Marked entries go only after the last package, so the indices used in the loops above stay
  // valid.
  vec_apt.erase(std::remove_if(vec_apt.begin(), vec_apt.end(),
                               [](const vec_apt_struct& a) { return std::strncmp(a.apt_id, "XXXX", 5) == 0; }),
                vec_apt.end());
}

// Shows latitude, then longitude, as degrees, minutes, seconds and decimal degrees. 33.5125 gives
// 33, then 30 from 30.75, then 45. Truncation is toward zero, so a negative position has its minus
// sign in each part that is not zero.
void draw_mouse_position() {
  const float v[2] = {ret_lat(mnw.my), ret_lon(mnw.mx, mnw.my)};
  for (int r = 0; r < 2; r++) {
    const float y = r == 0 ? 100.0f : 90.0f;
    const float deg = std::trunc(v[r]);
    const float min = std::trunc((v[r] - deg) * 60.0f);
    const float sec = round_away(((v[r] - deg) - min / 60.0f) * 3600.0f);
    OGL_number(42, mnw.map_x1_pix + 45.0f, y, deg, 3, 0, 101);
    OGL_number(42, mnw.map_x1_pix + 75.0f, y, min, 2, 0, 101);
    OGL_number(42, mnw.map_x1_pix + 99.0f, y, sec, 2, 0, 101);
    OGL_number(42, mnw.map_x1_pix + 135.0f, y, v[r], 8, 5, 101);
  }
}

void draw_overlay() {
  const int k = kOverlayTex;
  const float vis_w = ren.tex_dx_vis[k], vis_h = ren.tex_dy_vis[k];
  float x1, y1, x2, y2;
  if (set.mainW_tab == 3) {
    x1 = mnw.map_x1_pix;
    y1 = mnw.map_y1_pix;
    y2 = mnw.map_y2_pix;
    // In the airport mode the picture fills the map's height and keeps its proportions: 800 x 400
    // on a map 470 high becomes 940 wide. The other modes stretch it over the file's one-degree
    // square. The lower limit of 1 avoids a division by zero.
    x2 = x1 + (y2 - y1) * vis_w / fltmax2(vis_h, 1.0f);
  } else {
    x1 = ret_x_pix(env.lon_wes, env.lat_sou);
    x2 = ret_x_pix(env.lon_wes + 1.0f, env.lat_sou);
    y1 = ret_y_pix(env.lat_sou);
    y2 = ret_y_pix(env.lat_sou + 1.0f);
  }
  // The picture may fill only part of its texture, so the coordinates stop at the visible share:
  // 600 of 1024 gives about 0.586.
  const float s = ren.tex_dx_tot[k] > 0.0f ? vis_w / ren.tex_dx_tot[k] : 1.0f;
  const float t = ren.tex_dy_tot[k] > 0.0f ? vis_h / ren.tex_dy_tot[k] : 1.0f;
  OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix,
               mnw.map_y2_pix - mnw.map_y1_pix);
  OGL_setstate(0, 1, 0, 1, 0, 0);
  OGL_bind(kOverlayTex, 0);
  glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(x1, y1);
  glTexCoord2f(0, t), glVertex2f(x1, y2);
  glTexCoord2f(s, t), glVertex2f(x2, y2);
  glTexCoord2f(s, 0), glVertex2f(x2, y1);
  glEnd();
  OGL_scissors_end();
}

// Steps through tools 1 to 6 and from 6 back to 1. Tool 0 is not part of the round, and from it
// the next is 1.
void next_tool() { set.map_mode = set.map_mode >= 6 || set.map_mode < 1 ? 1 : set.map_mode + 1; }

// A cancelled question returns before anything is switched. The planet is set before the databases
// are read because merge_package_airports chooses its path by env.planet.
void switch_planet(int planet) {
  if (!handle_save(0, set.env_dirty, 1)) return;
  // The databases are read again: their changes are asked about too.
  if (!handle_save(3, set.apt_dirty, 1)) return;
  if (!handle_save(4, set.nav_dirty, 1)) return;
  apt_wrl = rwy_wrl = nav_wrl = 0;
  set_planet_specs(planet);
  read_planet_nav();
}

}  // namespace

void LW_forget_position() {
  o_lat = o_lon = -999.0f;
  o_pla = -999;
}

void setup_for_mode(int mode) {
  set.mainW_tab = intlim(mode, 0, 4);
  // The layout is made for at most 1024 x 768, which also stands in for a resolution not yet
  // known. At that size the map of mode 0 spans 256 to 1009 across and 25 to 701 up; mode 3 starts
  // at 336 and 231 to leave room for its fields.
  const float xr = mnw.x_res_now > 0 ? (float)std::min(mnw.x_res_now, 1024) : 1024.0f;
  const float yr = mnw.y_res_now > 0 ? (float)std::min(mnw.y_res_now, 768) : 768.0f;
  mnw.map_x1_pix = (set.mainW_tab == 3 || set.mainW_tab == 4) ? 336.0f : 256.0f;
  mnw.map_y1_pix = set.mainW_tab == 3 ? 231.0f : 25.0f;
  mnw.map_x2_pix = xr - 15.0f;
  mnw.map_y2_pix = yr - 67.0f;
  // Holds pixels per degree, whatever its name says, and is set again wherever the zoom changes in
  // move_to_right_file.
  mnw.map_pix_per_meter = map_pix_per_degree();
}

int handle_save(int type, int dirty, int can_cancel) {
  if (!dirty) return 1;
  const char* name = type == 0 ? "Terrain file" : type == 3 ? "Airport file" : "Navaid file";
  const int answer = MACIBM_nuke_alert(name, can_cancel);
  // Answer 1 saves, 2 goes on without saving and anything else cancels. A dirty flag falls only
  // when the write reports success.
  if (answer == 2) return 1;
  if (answer != 1) return 0;
  if (type == 0) {
    set.env_dirty = IO_env(1) ? 0 : 1;
  } else if (type == 3) {
    set.apt_dirty = IO_apt(1, "") ? 0 : 1;
  } else {
    set.nav_dirty = IO_nav(1) ? 0 : 1;
  }
  return 1;
}

void move_to_right_file(float lat, float lon) {
  // APPLICATION_update calls this in each pass of the map modes, and handle_apt does so too, so
  // this test is what keeps the file from being read again every time.
  const bool same = std::fabs(lat - o_lat) <= 0.02f && std::fabs(lon - o_lon) <= 0.02f && o_pla == env.planet;
  if (!same && handle_save(0, set.env_dirty, 0)) {
    // The corner has to be set before IO_env reads, and the mesh is rebuilt after it, so that the
    // map does not draw the old file's mesh.
    env.lat_sou = round_away(lat - 0.5f);
    env.lon_wes = round_away(lon - 0.5f);
    set.tex_list_os = -97;
    IO_env(0);
    init_world_rendering(4);
    if (set.mainW_tab == 3 || set.mainW_tab == 4) {
      // The airport or navaid in the middle of the map, at the scale of the
      // new zoom (the old one's would put the view a zoom's ratio away).
      mnw.map_zoom = 20.0f;
      const float ppd = map_pix_per_degree();
      // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it has half
      // the pixels. The lower limit keeps the division finite at the poles.
      const float ppd_x = ppd * fltmax2(std::cos(lat * 0.017453292f), 1e-3f);
      mnw.map_os_x = lon - 0.5f * (mnw.map_x2_pix - mnw.map_x1_pix) / ppd_x;
      mnw.map_os_z = lat - 0.5f * (mnw.map_y2_pix - mnw.map_y1_pix) / ppd;
    } else {
      mnw.map_zoom = 1.0f;
      mnw.map_os_x = env.lon_wes;
      mnw.map_os_z = env.lat_sou;
    }
    mnw.map_pix_per_meter = map_pix_per_degree();
  }
  // Remembered also when nothing was loaded, so a refused question does not come back in the next
  // pass.
  o_lat = lat;
  o_lon = lon;
  o_pla = env.planet;
}

void flatten_water() {
  const int imax = file_imax[P()], jmax = file_jmax[P()];
  bool changed = false;
  // The passes start at (0,0), (0,1), (1,0) and (1,1) and step by two, so no two quads of one pass
  // share a corner and their order within it does not matter.
  for (int k = 0; k < 4; k++)
    for (int i = k / 2; i < imax; i += 2)
      for (int j = k % 2; j < jmax; j += 2) {
        if (!poly_is_wet(i, j)) continue;
        float* e[4] = {&planexyz[i][j][1], &planexyz[i][j + 1][1], &planexyz[i + 1][j + 1][1],
                       &planexyz[i + 1][j][1]};
        const float lo = fltmin4(*e[0], *e[1], *e[2], *e[3]);
        for (float* c : e)
          if (*c > lo) {
            *c = lo;
            changed = true;
          }
      }
  // Lowered corners are a change like any other edit: saving is asked about.
  if (changed) set.env_dirty = 1;
}

void read_planet_nav() {
  // Navaids are read on a second thread while this one reads the airports, so the two readers must
  // not write the same data. The packages are merged only after both are done.
  const int call = THREAD_RunAsync(nav_job, 0, 1);
  IO_apt(0, "");
  const bool done = THREAD_IsDone(call, 60.0f) != 0;
  THREAD_Cleanup(call);
  if (!done) {
    APP_alert("Timed out IO_nav thread after 60 seconds.", "", "", "", ALERT_FATAL);
    return;
  }
  merge_package_airports();
  LW_forget_position();
  // The middle of the present square leads back to the same corner: 33.5 less 0.5 is 33.
  // Forgetting the position first makes the move load even so.
  move_to_right_file(env.lat_sou + 0.5f, env.lon_wes + 0.5f);
}

void LW_start() {
  // Closing the window is Quit, with its questions about unsaved changes.
  MNW_set_close_hook([] { APPLICATION_handlemenu(LW_QUIT); });
  MACIBM_showinit_steps("", 201);
  ENV_load_texture = load_custom_texture;
  set_defaults();
  handle_prefs(1, PRF_READ, gen_path);
  // Cleared after the preferences, so a session starts with no unsaved changes and no overlay.
  set.apt_dirty = set.nav_dirty = set.env_dirty = set.has_overlay = 0;
  set.map_i_elev = file_imax[P()] / 2;
  set.map_j_elev = file_jmax[P()] / 2;
  set_planet_specs(env.planet);
  // The map rectangle has to exist before read_planet_nav, whose move centres the view from it in
  // modes 3 and 4.
  setup_for_mode(set.mainW_tab);
  read_planet_nav();
  init_world_rendering(2);
  setup_for_mode(set.mainW_tab);
}

void APPLICATION_update() {
  if (mnw.top_win > 0) return;
  OGL_plot_background();
  BTN_fillwin(0, 19);
  BTN_frame2(15, mnw.map_x1_pix - 5.0f, mnw.map_y1_pix - 5.0f, mnw.map_x2_pix - mnw.map_x1_pix + 10.0f,
             mnw.map_y2_pix - mnw.map_y1_pix + 10.0f, "");
  for (int k = 0; k < 5; k++) {
    // The tab works on a copy, so the mode changes only through setup_for_mode, together with its
    // map rectangle.
    int tab = set.mainW_tab;
    if (BTN_tab(k, 0, &tab, stl.text[100 + k])) setup_for_mode(k);
  }
  // The two overlay buttons side by side at the window's right edge, each
  // as wide as its label.
  const auto button_w = [](const std::string& label) { return str_dx(label.substr(0, label.find('{'))) + 21.0f; };
  // Buttons are placed by their centres. In a window 1024 wide with widths 100 and 120, these come
  // to 964 and 848, which leaves 6 between the two.
  const float load_x = mnw.win_dx - 10.0f - button_w(stl.text[340]) * 0.5f;
  const float remove_x = load_x - button_w(stl.text[340]) * 0.5f - 6.0f - button_w(stl.text[339]) * 0.5f;
  if (BTN_action(std::round(remove_x), 10.0f, 0, 0, stl.text[339])) set.has_overlay = 0;
  if (BTN_action(std::round(load_x), 10.0f, 0, 0, stl.text[340])) {
    std::string file, path;
    if (dialog_opensave(DIALOG_OPEN, 16, &file, &path))
      set.has_overlay = OGL_texbmp(-100, kOverlayTex, -111, path);
  }
  const bool map_modes = set.mainW_tab <= 2;
  // The edits of these modes change the mesh: its slots and layers follow.
  if (map_modes) init_world_rendering(4);
  plot_2d_map(1);
  if (map_modes) {
    float lat = env.lat_sou, lon = env.lon_wes;
    // Far enough in that their labels, to the left, stay whole.
    BTN_flt_range(kLatLonX, 679.0f, &lat, 2, 0, -90.0f, 89.0f, stl.text[70]);
    BTN_flt_range(kLatLonX, 629.0f, &lon, 3, 0, -180.0f, 179.0f, stl.text[71]);
    // The fields hold the file's corner, and the added half degree makes it the middle of the
    // square that move_to_right_file expects.
    move_to_right_file(lat + 0.5f, lon + 0.5f);
    BTN_pan_zoom(190.0f, 671.0f);
    draw_mouse_position();
  }
  switch (set.mainW_tab) {
    case 0: handle_env(); break;
    case 1: handle_obs(); break;
    case 2: handle_vec(); break;
    case 3: handle_apt(); break;
    default: handle_nav(); break;
  }
  if (set.has_overlay) draw_overlay();
}

void APPLICATION_handlemenu(int item) {
  const int mode = set.mainW_tab;
  switch (item) {
    case LW_ABOUT:
      __MACIBM_alert(0, "", "", "", "", ALERT_ABOUT, __FILE__, __LINE__);
      break;
    case LW_EARTH:
    case LW_MARS:
      switch_planet(item == LW_MARS ? 1 : 0);
      break;
    case LW_SAVE_ENV:
      set.env_dirty = IO_env(1) ? 0 : 1;
      break;
    case LW_SAVE_APT:
      set.apt_dirty = IO_apt(1, "") ? 0 : 1;
      break;
    case LW_SAVE_NAV:
      set.nav_dirty = IO_nav(1) ? 0 : 1;
      break;
    case LW_QUIT:
      // The questions stop at the first Cancel, and then the program keeps running.
      if (handle_save(0, set.env_dirty, 1) && handle_save(3, set.apt_dirty, 1) &&
          handle_save(4, set.nav_dirty, 1))
        g_done = 1;
      break;
    case 600: handle_pan_zoom(32256); break;
    case 601: handle_pan_zoom(32000); break;
    case 602: handle_pan_zoom(31488); break;
    case 603: handle_pan_zoom(31744); break;
    case 605: handle_pan_zoom(50000); break;
    case 606: handle_pan_zoom(50002); break;
    case 607: handle_pan_zoom(50001); break;
    case 608: handle_pan_zoom(50003); break;
    case 610: handle_pan_zoom(31745); break;
    case 611: handle_pan_zoom(31746); break;
    case 613: handle_pan_zoom(50004); break;
    case 614: handle_pan_zoom(50005); break;
    case 616: set.show_tex = !set.show_tex; break;
    case 617: set.show_polynum = !set.show_polynum; break;
    case 618: set.show_texname = !set.show_texname; break;
    case LW_PICK_LANDUSE:
      if (mode == 0) pick_landuse();
      break;
    case LW_NEXT_TOOL:
      if (mode == 0) next_tool();
      break;
    case LW_FLATTEN:
      if (mode <= 1) flatten_water();
      break;
    case 625:
    case 626:
      // The unit setting is the menu item's own number; mode 0 takes 626 as metres.
      set.units = item;
      break;
    default:
      break;
  }
}

void APPLICATION_handlekey(int use_code, int key) {
  if (use_code == 1) {
    switch (key) {
      case 32256: case 32000: case 31488: case 31744:
      case 50000: case 50002: case 50001: case 50003:
        handle_pan_zoom(key);
        break;
      default:
        break;
    }
    return;
  }
  if (use_code != 0) return;
  switch (key) {
    case '=': handle_pan_zoom(31745); return;
    case '+': handle_pan_zoom(50004); return;
    case '-': handle_pan_zoom(31746); return;
    case '_': handle_pan_zoom(50005); return;
    default: break;
  }
  // The letter commands work in modes 0 to 2 only. They go through the menu handler, so its own
  // mode tests hold for them too.
  if (set.mainW_tab >= 3) return;
  switch (key) {
    case 't': case 'T': APPLICATION_handlemenu(616); break;
    case 'p': case 'P': APPLICATION_handlemenu(617); break;
    case 'c': case 'C': APPLICATION_handlemenu(618); break;
    case 'l': case 'L': APPLICATION_handlemenu(620); break;
    case 'e': case 'E': APPLICATION_handlemenu(621); break;
    case 'f': case 'F': APPLICATION_handlemenu(623); break;
    default: break;
  }
}
