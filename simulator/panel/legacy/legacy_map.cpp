// The legacy moving map: the tall and short maps, the small three-layout
// map box (331), the weather-radar display (333) and the HITS display's map
// page (191), with the row of layer buttons (192). One call draws the slot's
// map: radar picture, compass overlay, route, the navigation symbols with
// their labels, the destination runway, ships, traffic with its alert,
// the track read-out and the aircraft's own symbol.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/io/sound.h"
#include "simulator/panel/glass/moving_map.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

long legacy_map_projections_x = 0;
long legacy_map_projections_y = 0;

namespace {

constexpr int MAP_BOX = 331;
constexpr int RADAR = 333;
constexpr int HITS_MAP = 191;
constexpr int TCAS_SOUND = 69;
constexpr float SHEET = 512.0f;

bool is_map_type(int t) { return (t >= 185 && t <= 187) || (t >= 371 && t <= 373); }

// The traffic alert's memory: whether the last finished frame had an alert
// condition on any map, and whether this frame has one so far.
int o_tcas_alert = 0;
int frame_alert = 0;

// The map of one pass, in slot units (already scaled by ins_size).
struct map_geo {
  float sitx1, sity1, sitx2, sity2;
  int mode;
  float map_range, pix_offset_x, pix_offset_y1, pix_offset_y2, pix_per_meter;
  float plane_screen_x, plane_screen_y, psi_map, psi_acf, psi_rotation;
  int color;
  float height() const { return sity2 - sity1; }
  // The x of a point dx east and dz south of the aircraft; y only on
  // request, so a point whose x lies off the map costs half a turn.
  float x_of(float dx, float dz) const {
    legacy_map_projections_x++;
    return plane_screen_x + pix_per_meter * rx3d(dx, dz, psi_rotation);
  }
  float y_of(float dx, float dz) const {
    legacy_map_projections_y++;
    return plane_screen_y - pix_per_meter * rz3d(dx, dz, psi_rotation);
  }
};

bool frame_of(int type, float& left, float& bottom, float& width, float& height, int& mode) {
  mode = 6;
  switch (type) {
    case 185: left = -95, bottom = -115, width = 190, height = 230; break;
    case 186: left = -95, bottom = -120, width = 190, height = 230; break;
    case 187: left = -95, bottom = -135, width = 190, height = 230; break;
    case 371: left = -95, bottom = -75, width = 190, height = 160; break;
    case 372: left = -95, bottom = -80, width = 190, height = 160; break;
    case 373: left = -95, bottom = -95, width = 190, height = 160; break;
    case HITS_MAP: left = -111, bottom = -118, width = 222, height = 256; break;
    case MAP_BOX:
      left = -40, bottom = -40, width = 63, height = 80;
      // A layout a peer or situation file left outside the three reads "EN".
      mode = (nav.arg_mode >= 7 && nav.arg_mode <= 9) ? nav.arg_mode : 8;
      break;
    case RADAR: left = -43, bottom = -45, width = 86, height = 89; break;
    default: return false;
  }
  return true;
}

map_geo geometry(int type) {
  map_geo g{};
  float left = 0, bottom = 0, width = 0, height = 0;
  frame_of(type, left, bottom, width, height, g.mode);
  const float s = legacy_scale();
  g.sitx1 = left * s, g.sity1 = bottom * s, g.sitx2 = (left + width) * s, g.sity2 = (bottom + height) * s;
  g.map_range = map_range_nm(nav.map_range_sel);
  const float h = g.height();
  g.pix_offset_x = (g.sitx2 - g.sitx1) * 0.5f;
  const float psi = legacy_finite(flt[0].psi);
  switch (g.mode) {
    case 7: g.pix_offset_y1 = 0.5f * h, g.pix_offset_y2 = 0.5f * h, g.psi_map = psi, g.psi_acf = 0; break;
    case 8: g.pix_offset_y1 = 0.25f * h, g.pix_offset_y2 = 0.75f * h, g.psi_map = psi, g.psi_acf = 0; break;
    case 9: g.pix_offset_y1 = 0.5f * h, g.pix_offset_y2 = 0.5f * h, g.psi_map = 0, g.psi_acf = psi; break;
    default: g.pix_offset_y1 = 0.15f * h, g.pix_offset_y2 = 0.85f * h, g.psi_map = psi, g.psi_acf = 0; break;
  }
  g.pix_per_meter = g.pix_offset_y2 / (g.map_range * con.nmtomtrs);
  g.plane_screen_x = g.sitx1 + g.pix_offset_x;
  g.plane_screen_y = g.sity1 + g.pix_offset_y1;
  g.psi_rotation = 360.0f - g.psi_map;
  g.color = type == MAP_BOX ? 46 : 45;
  return g;
}

// ---- buttons ---------------------------------------------------------------------------

void map_box_controls() {
  if (OLD_but_mouse_region(31, 22, 45, 36, 0)) nav.arg_mode = 7;
  if (OLD_but_mouse_region(31, 7, 45, 21, 0)) nav.arg_mode = 8;
  if (OLD_but_mouse_region(31, -8, 45, 6, 0)) nav.arg_mode = 9;
  if (OLD_but_mouse_region(31, -25, 45, -11, 0)) nav.map_range_sel = intlim(nav.map_range_sel - 1, 0, 6);
  if (OLD_but_mouse_region(31, -39, 45, -25, 0)) nav.map_range_sel = intlim(nav.map_range_sel + 1, 0, 6);
  const float s = legacy_scale();
  static const char* const labels[3] = {"DP", "EN", "AR"};
  static const float bottoms[3] = {23, 8, -7};
  for (int k = 0; k < 3; k++) {
    const bool on = nav.arg_mode == 7 + k;
    OGL_fillrect(on ? 58 : 69, 1.0f, 32 * s, bottoms[k] * s, 13 * s, 12 * s);
    OLD_OGL_string(on ? 46 : 58, 34 * s, bottoms[k] * s + 2, labels[k], 9999, 110);
  }
}

// ---- radar, compass and route ------------------------------------------------------------

// The weather picture, centred and turned about the aircraft symbol: the
// slot origin is moved there for the call.
void radar_picture(const map_geo& g) {
  const float p = g.pix_per_meter;
  const float X = (float)(flt[0].dob_x - ren.cld_buc00_origin_x), Z = (float)(flt[0].dob_z - ren.cld_buc00_origin_z);
  const float ox = mnw.win_x, oy = mnw.win_y;
  mnw.win_x = ox + g.plane_screen_x;
  mnw.win_y = oy + g.plane_screen_y;
  radar_tex_plot(g.sitx1 - g.plane_screen_x, g.sity1 - g.plane_screen_y, g.sitx2 - g.plane_screen_x,
                 g.sity2 - g.plane_screen_y, -X * p, Z * p, (ren.all_bucs_dx - X) * p, (Z + ren.all_bucs_dz) * p, 44,
                 1.0f, -g.psi_map);
  mnw.win_x = ox;
  mnw.win_y = oy;
}

void compass_overlay(const map_geo& g) {
  const float R = g.pix_offset_y2, ax = g.plane_screen_x, ay = g.plane_screen_y;
  const float s = legacy_scale();
  if (mnw.tex_res >= 3) {
    // The rose turns about the slot origin: move the origin to the aircraft.
    const float ox = mnw.win_x, oy = mnw.win_y;
    mnw.win_x = ox + ax;
    mnw.win_y = oy + ay;
    OLD_plot_DG(g.psi_map + legacy_finite(env.mag_var), 3, 1);
    mnw.win_x = ox;
    mnw.win_y = oy;
  }
  OGL_line(45, 1.0f, ax, ay, ax, ay + R);
  OLD_OGL_string(g.color, ax - 2, ay + 0.75f * R - 3, "-", 9999, 110);
  OLD_OGL_string(g.color, ax - 2, ay + 0.25f * R - 3, "-", 9999, 110);
  OLD_OGL_string(g.color, ax - 2, ay + 0.5f * R - 3, "-   nm", 9999, 110);
  OLD_OGL_number(g.color, ax + 4, ay + 0.5f * R - 3, g.map_range * 0.5f, 3, 0, 0, 110);
  const float c = (legacy_finite(nav.hdg_hold_mag) - legacy_finite(flt[0].psi_ind_mag[1])) * con.degtorad;
  OGL_line(47, 0.75f, ax, ay, ax + R * std::sin(c), ay + R * std::cos(c));
  // NAV 1, NAV 2, ADF 1, ADF 2: the selector, the value that picks the
  // pointer, the receiver and the head and tail kinds.
  const struct {
    int sel, wanted, receiver, head, tail;
  } pointers[4] = {{nav.EFIS_1_sel, 2, 0, 61, 62},
                   {nav.EFIS_2_sel, 2, 1, 63, 64},
                   {nav.EFIS_1_sel, 0, 2, 65, 66},
                   {nav.EFIS_2_sel, 0, 3, 67, 68}};
  for (const auto& p : pointers) {
    if (p.sel != p.wanted || nav.type[p.receiver] == 0) continue;
    const float b_deg = (float)(std::atan2(nav.X_nav[p.receiver] - flt[0].dob_x, flt[0].dob_z - nav.Z_nav[p.receiver]) /
                                con.degtorad) -
                        legacy_finite(flt[0].psi);
    const float b = b_deg * con.degtorad;
    // The needle drawer scales what it is given.
    OLD_plot_INS_needle((ax + R * std::sin(b)) / s, (ay + R * std::cos(b)) / s, b_deg, p.head);
    OLD_plot_INS_needle((ax - R * std::sin(b)) / s, (ay - R * std::cos(b)) / s, b_deg, p.tail);
  }
}

bool fms_entry_used(int i) { return std::fabs(nav.fms_lat[i]) > 0.01f || std::fabs(nav.fms_lon[i]) > 0.01f; }

void project_latlon(const map_geo& g, double lat, double lon, float& x, float& y) {
  double wx, wy, wz;
  xdob_xyz_with_latlonel(&wx, &wy, &wz, lat, lon, flt[0].dob_ele);
  const float dx = (float)(wx - flt[0].dob_x), dz = (float)(wz - flt[0].dob_z);
  x = g.x_of(dx, dz);
  y = g.y_of(dx, dz);
}

// Each leg starts at the last entry before it that holds a position, or at
// the aircraft when there is none: an empty entry is no place at 0 N 0 E.
void route(const map_geo& g) {
  float x1, y1;
  project_latlon(g, flt[0].dob_lat, flt[0].dob_lon, x1, y1);
  const int first = intlim(nav.fms_next_index, 0, 99);
  for (int i = first - 1; i >= 0; i--)
    if (fms_entry_used(i)) {
      project_latlon(g, nav.fms_lat[i], nav.fms_lon[i], x1, y1);
      break;
    }
  for (int i = first; i <= 99; i++) {
    if (!fms_entry_used(i)) continue;
    float x2, y2;
    project_latlon(g, nav.fms_lat[i], nav.fms_lon[i], x2, y2);
    OGL_line(53, 1.0f, x1, y1, x2, y2);
    x1 = x2, y1 = y2;
  }
}

// ---- the symbol pass -----------------------------------------------------------------------

using legacy_atlas::texel_rect;
const texel_rect& NDB_CELL = legacy_atlas::MAP_NDB;
const texel_rect& VOR_CELL = legacy_atlas::MAP_VOR;
const texel_rect& FIX_CELL = legacy_atlas::MAP_FIX;
const texel_rect& APT_CELL = legacy_atlas::MAP_AIRPORT;
const texel_rect& SHIP_CELL = legacy_atlas::MAP_SHIP;

// One symbol and its label into the open batch, at slot point (x, y).
void symbol_quad(float x, float y, const texel_rect& c, const char* label, size_t label_max) {
  const float X = (float)intround(x + mnw.win_x), Y = (float)intround(y + mnw.win_y);
  const float s1 = c.s1 / SHEET, t1 = c.t1 / SHEET, s2 = c.s2 / SHEET, t2 = c.t2 / SHEET;
  glTexCoord2f(s1, t1);
  glVertex2f(X - 7, Y - 7);
  glTexCoord2f(s1, t2);
  glVertex2f(X - 7, Y + 7);
  glTexCoord2f(s2, t2);
  glVertex2f(X + 7, Y + 7);
  glTexCoord2f(s2, t1);
  glVertex2f(X + 7, Y - 7);
  if (!label) return;
  // Identifiers fill their field without a terminator when full.
  const size_t n = strnlen(label, label_max);
  float px = X - 3.0f * (float)n;
  for (size_t k = 0; k < n; k++) px += (float)OLD_OGL_char(px, Y - 15, (unsigned char)label[k], 110);
}

struct symbol_pass {
  const map_geo& g;
  // A point at latitude and longitude: its slot position when it is shown.
  bool place(double lat, double lon, float& x, float& y) const {
    float dx, dz;
    map_flat_offset(lat, lon, &dx, &dz);
    x = g.x_of(dx, dz);
    if (!fltrange(x, g.sitx1, g.sitx2)) return false;
    y = g.y_of(dx, dz);
    return OLD_in_efis(g.sitx1, g.sity1, g.sitx2, g.sity2, x, y) != 0;
  }
  void navaid(int n, const texel_rect& c, bool labelled) const {
    if (n < 0 || (size_t)n >= vec_nav.size()) return;
    const vec_nav_struct& v = vec_nav[(size_t)n];
    float x, y;
    if (place(v.lat, v.lon, x, y)) symbol_quad(x, y, c, labelled ? v.nav_id : nullptr, sizeof v.nav_id - 1);
  }
  void fix(int n) const {
    if (n < 0 || (size_t)n >= vec_fix.size()) return;
    const vec_fix_struct& v = vec_fix[(size_t)n];
    float x, y;
    if (place(v.lat, v.lon, x, y))
      symbol_quad(x, y, FIX_CELL, g.map_range < 40.0f ? v.fix_name : nullptr, sizeof v.fix_name - 1);
  }
  void airport(int n) const {
    if (n < 0 || (size_t)n >= vec_apt.size() || vec_apt[(size_t)n].rwy.empty()) return;
    const vec_apt_struct& a = vec_apt[(size_t)n];
    float x, y;
    if (place(a.rwy[0].lat, a.rwy[0].lon, x, y)) symbol_quad(x, y, APT_CELL, a.apt_id, sizeof a.apt_id);
  }
  void navaids(const int* list, int last, const texel_rect& c) const {
    const bool labelled = g.map_range < 80.0f;
    for (nav_lcl = 0; nav_lcl <= std::min(last, 299); nav_lcl++) {
      nav_wrl = list[nav_lcl];
      navaid(nav_wrl, c, labelled);
    }
  }
  void fixes() const {
    for (nav_lcl = 0; nav_lcl <= std::min(fix_lcl_max, 1199); nav_lcl++) {
      nav_wrl = fix_lcl_to_wrl[nav_lcl];
      fix(nav_wrl);
    }
  }
  void gps_target() const {
    const int use = nav.gps_use_index;
    const bool labelled = g.map_range < 80.0f;
    const bool nav_use = use >= 0 && (size_t)use < vec_nav.size();
    if (nav.gps_type == 2 && nav_use) navaid(nav.gps_ndb_index, NDB_CELL, labelled);
    if (nav.gps_type == 3 && nav_use) navaid(nav.gps_vor_index, VOR_CELL, labelled);
    if (nav.gps_type == 11 && use >= 0 && (size_t)use < vec_fix.size()) fix(nav.gps_fix_index);
  }
  void batch(int destination) const {
    OGL_setstate(1, 1, 3, 5, 9, 11);
    OGL_bind(near_tex(), 0);
    OGL_setcolorINDEX(g.color, 1.0f);
    glBegin(GL_QUADS);
    gps_target();
    if (nav.EFIS_ndb) navaids(ndb_lcl_to_wrl, ndb_lcl_max, NDB_CELL);
    if (nav.EFIS_vor) navaids(vor_lcl_to_wrl, vor_lcl_max, VOR_CELL);
    if (nav.EFIS_fix) fixes();
    if (nav.EFIS_apt)
      for (apt_lcl = 0; apt_lcl <= std::min(apt_lcl_max, 299); apt_lcl++) {
        apt_wrl = apt_lcl_to_wrl[apt_lcl];
        if (apt_wrl != destination) airport(apt_wrl);
      }
    glEnd();
  }
  // The destination's runway 0 with its extended centreline and name; not
  // clip-tested, the scissor box bounds it.
  void destination_runway(int n) const {
    if (n < 0 || (size_t)n >= vec_apt.size() || vec_apt[(size_t)n].rwy.empty()) return;
    const vec_apt_struct& a = vec_apt[(size_t)n];
    const vec_rwy_struct& r = a.rwy[0];
    double wx, wy, wz;
    xdob_xyz_with_latlonel(&wx, &wy, &wz, r.lat, r.lon, flt[0].dob_ele);
    const float dx = (float)(wx - flt[0].dob_x), dz = (float)(wz - flt[0].dob_z);
    const float x = g.x_of(dx, dz), y = g.y_of(dx, dz);
    const float h = legacy_finite(r.psi_true) + 180.0f * (float)atc.plan_rwy_dir;
    const float s = legacy_scale();
    OLD_plot_INS_needle(x / s, y / s, h - g.psi_map, 47);
    const float bx = dx - 20000.0f * std::sin(h * con.degtorad), bz = dz + 20000.0f * std::cos(h * con.degtorad);
    OGL_line(45, 0.5f, x, y, g.x_of(bx, bz), g.y_of(bx, bz));
    char id[sizeof a.apt_id + 1] = {};
    std::memcpy(id, a.apt_id, sizeof a.apt_id);
    OLD_OGL_string(45, x - 11, y - 15, id, 9999, 110);
  }
  void ships() const {
    static const char* const names[2] = {"CARRIER", "FRIGATE"};
    for (int i = 0; i < 2; i++) {
      const float dx = (float)(env.boat_x[i] - flt[0].dob_x), dz = (float)(env.boat_z[i] - flt[0].dob_z);
      const float x = (float)intround(g.x_of(dx, dz)), y = (float)intround(g.y_of(dx, dz));
      if (!OLD_in_efis(g.sitx1, g.sity1, g.sitx2, g.sity2, x, y)) continue;
      OLD_OGL_string(58, x - 21, y - 13, names[i], 9999, 110);
      const float s1 = SHIP_CELL.s1 / SHEET, t1 = SHIP_CELL.t1 / SHEET;
      const float s2 = SHIP_CELL.s2 / SHEET, t2 = SHIP_CELL.t2 / SHEET;
      OGL_2dquad(lin_tex(), 45, 1.0f, x - 7, y - 7, s1, t1, x - 7, y + 7, s1, t2, x + 7, y + 7, s2, t2, x + 7, y - 7,
                 s2, t1, 1, 5);
    }
  }
  // The traffic on the map; whether any of it raises the alert.
  bool traffic() const {
    // The plug-in manager's count indexes the aircraft records.
    const int planes = intlim(AVPGetNumberPlanesToHandle(set.numacf, 0), 1, ACF_COUNT);
    bool alert = false;
    for (int i = 1; i < planes; i++) {
      const float dx = (float)(flt[i].dob_x - flt[0].dob_x), dz = (float)(flt[i].dob_z - flt[0].dob_z);
      const float x = g.x_of(dx, dz), y = g.y_of(dx, dz);
      if (!OLD_in_efis(g.sitx1, g.sity1, g.sitx2, g.sity2, x, y)) continue;
      const float dA = (float)((flt[i].dob_y - flt[0].dob_y) * con.mtrstoft);
      const float D = con.mtrstonm * std::sqrt(dx * dx + dz * dz);
      int colour = 45;
      if (std::fabs(dA) < 1000.0f && D < 8.0f) {
        colour = 54;
        if (std::fabs(dA) < 500.0f && D < 4.0f) colour = 53;
      }
      if (std::fabs(dA) < 100.0f && D < 1.0f && flt[0].onground_any == 0) alert = true;
      OLD_OGL_string(colour, x - 2, y - 2, "o", 9999, 110);
      OLD_OGL_number(colour, x - 8, y - 10, dA * 0.01f, 3, 0, 1, 110);
    }
    return alert;
  }
};

// The alert sounds on the frame's first alert after a frame without one,
// whichever of the panel's maps sees the traffic.
void traffic_alert(bool alert) {
  if (!alert) return;
  if (!o_tcas_alert && !frame_alert) SOUND_play_buffer(TCAS_SOUND, 1.0f, 1.0f);
  frame_alert = 1;
}

void symbols(const map_geo& g, int type) {
  const symbol_pass pass{g};
  const int destination = nav.gps_type == 1 ? nav.gps_apt_index : -1;
  pass.batch(destination);
  if (nav.EFIS_apt) {
    pass.destination_runway(destination);
    if (set.drawboats) pass.ships();
  }
  if (type != MAP_BOX && nav.EFIS_tcas) traffic_alert(pass.traffic());
}

// The track: heading at rest, the flight path from 10 m/s up, blended
// along the shorter way round between.
float track(float psi, float path, float v) {
  const float k = fltlim(legacy_finite(v) / 10.0f, 0.0f, 1.0f);
  const float turn = fltwrap(path - psi, -180.0f, 180.0f);
  float T = psi + k * turn + legacy_finite(env.mag_var);
  while (T < 0.0f) T += 360.0f;
  while (T > 360.0f) T -= 360.0f;
  return T;
}

}  // namespace

int OLD_in_efis(float x1, float y1, float x2, float y2, float x, float y) {
  if (!(x1 <= x && x <= x2 && y1 <= y && y <= y2)) return 0;
  if (ins_type == MAP_BOX) return 1;
  return (y - y1 > x && y - y1 > -x) ? 1 : 0;
}

void legacy_map_frame_done() {
  o_tcas_alert = frame_alert;
  frame_alert = 0;
}

void OLD_update_EFIS_mode() {
  if (!gauge_bus_live()) return;
  int* const layers[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
  const float s = legacy_scale();
  for (int k = 0; k < 6; k++) {
    if (OLD_but_mouse_region(-58.0f + 20 * k, -9, -44.0f + 20 * k, 5, 0)) *layers[k] = *layers[k] ? 0 : 1;
    if (*layers[k]) OLD_plot_INS_handle((-51.0f + 20 * k) * s, -2 * s, 0);
  }
}

void OLD_update_EFIS_map() {
  const int type = ins_type;
  const bool map = is_map_type(type);
  if (map && nav.map_mode_is_HSI) {
    OLD_update_DG_HSI();
    return;
  }
  if (!map && type != HITS_MAP && type != MAP_BOX && type != RADAR) return;
  if (!gauge_bus_live()) return;
  if (map && flt[0].fail_stat[8] == 6) return;
  if (type == MAP_BOX) map_box_controls();
  const map_geo g = geometry(type);
  if (type == RADAR || (type != MAP_BOX && nav.EFIS_wxr)) radar_picture(g);
  if (type != RADAR) {
    OGL_scissors(g.sitx1, g.sity1, g.sitx2 - g.sitx1, g.sity2 - g.sity1);
    if (g.mode == 6 && type != MAP_BOX) {
      compass_overlay(g);
      route(g);
    }
    symbols(g, type);
    OGL_scissors_end();
    if (type != MAP_BOX) {
      OLD_plot_INS_handle(1, g.sity2 + 6, 1);
      const float T = track(legacy_finite(flt[0].psi), legacy_finite(flt[0].h_path), flt[0].V_msc);
      OLD_OGL_number(g.color, -8, g.sity2 + 4, T, 3, 0, 0, 110);
    }
  }
  const float s = legacy_scale();
  OLD_plot_INS_needle(g.plane_screen_x / s, g.plane_screen_y / s, g.psi_acf, type == MAP_BOX ? 44 : 45);
}
