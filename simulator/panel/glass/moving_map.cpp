// The moving map: the map frame (mode, range, where the aircraft stands and
// which heading points up), the masks, rose, pointers and heading box drawn
// as panel sprites, and the layers from the world: the weather picture, the
// navigation symbols, traffic with its alert sound, the ships and the route.
#include "simulator/panel/glass/moving_map.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/io/sound.h"
#include "simulator/panel/glass/glass.h"
#include "simulator/panel/nav_instruments.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

// Both types go through update_EFIS_map on paths of their own. Type 331 has its own symbol sheet,
// window and modes; type 333 shows the weather and one sprite, then stops.
constexpr int PLAN_MAP = 331;
constexpr int RADAR = 333;
constexpr int TCAS_SOUND = 69;
// Peer and plug-in heights beyond this many feet are no traffic worth a label.
constexpr float LABEL_LIMIT = 1.0e8f;

bool is_map_type(int t) { return (t >= 185 && t <= 187) || (t >= 371 && t <= 373); }

// 1 while the last call that drew traffic had a conflict.
int o_tcas_alert = 0;

// The sheet's character cells by byte; every byte the table lacks is the
// space's cell.
struct char_cells {
  // Digits take cells 1 to 10, capitals 11 to 36 and the listed signs 37 to 49. Lower-case letters
  // are not in the table, so they come out as blanks.
  unsigned char cell[256] = {};
  char_cells() {
    for (int c = '0'; c <= '9'; c++) cell[c] = (unsigned char)(1 + c - '0');
    for (int c = 'A'; c <= 'Z'; c++) cell[c] = (unsigned char)(11 + c - 'A');
    const char* rest = "%()-_+=|:<.>,";
    for (int k = 0; rest[k]; k++) cell[(unsigned char)rest[k]] = (unsigned char)(37 + k);
    cell['`'] = 51;
    cell['*'] = 52;
  }
};
const char_cells CHAR_CELLS;

bool strip_sheet() { return ins_type == PLAN_MAP; }

// The height is a divisor for texture coordinates, so a sheet without one gets 64 instead of zero.
float strip_height() {
  const float h = ren.tex_dy_tot[layer_tex(3)];
  return h > 0.0f ? h : 64.0f;
}

// Emits four corners only; the caller must have the sheet bound and a GL_QUADS batch open.
void quad(float x1, float y1, float x2, float y2, float s_x1, float s_x2, float t_y1, float t_y2) {
  glTexCoord2f(s_x1, t_y1);
  glVertex2f(x1, y1);
  glTexCoord2f(s_x1, t_y2);
  glVertex2f(x1, y2);
  glTexCoord2f(s_x2, t_y2);
  glVertex2f(x2, y2);
  glTexCoord2f(s_x2, t_y1);
  glVertex2f(x2, y1);
}

// A symbol's label, built without the heap: an identifier read within its
// field (a full field has no terminator) or a whole number.
struct label_text {
  char text[16] = {};
  size_t len = 0;
  void ident(const char* field, size_t max) {
    // The terminator goes in at text[len], so a field passed here may be at most 15 bytes long.
    len = strnlen(field, max);
    std::memcpy(text, field, len);
    text[len] = 0;
  }
  void number(int v) {
    char digits[12];
    size_t k = 0;
    // Negating as unsigned keeps the lowest int valid: -2147483648 gives 2147483648, whose ten
    // digits and sign still fit.
    unsigned u = v < 0 ? 0u - (unsigned)v : (unsigned)v;
    // The digits come out lowest first and are reversed below. Testing after the first digit makes
    // zero print as "0".
    do digits[k++] = (char)('0' + u % 10); while (u /= 10);
    len = 0;
    if (v < 0) text[len++] = '-';
    while (k) text[len++] = digits[--k];
    text[len] = 0;
  }
};

}  // namespace

// ---- symbols and labels ----------------------------------------------------------

void HS_plot_str(float x, float y, const char* input, float row) {
  if (!input) return;
  const bool strip = strip_sheet();
  // On a sheet 512 texels wide, row 0 covers texels 456 to 462 and each further row the next 6.
  // The strip sheet has a single row and ignores this.
  const float s_lo = 0.890625f + 0.01171875f * row, s_hi = s_lo + 0.01171875f;
  for (const char* p = input; *p; p++, x += 4.0f) {
    // A cell is 1/128 of the sheet: 'A', cell 11, spans 11/128 to 12/128. The cast keeps bytes
    // above 127 from indexing below the table.
    const float c = CHAR_CELLS.cell[(unsigned char)*p];
    const float t1 = c / 128.0f, t2 = (c + 1.0f) / 128.0f;
    if (strip) {
      glTexCoord2f(t1, 0.0f);
      glVertex2f(x, y);
      glTexCoord2f(t1, 0.375f);
      glVertex2f(x, y + 12.0f);
      glTexCoord2f(t2, 0.375f);
      glVertex2f(x + 4.0f, y + 12.0f);
      glTexCoord2f(t2, 0.0f);
      glVertex2f(x + 4.0f, y);
    } else {
      // The glyphs lie on their side: the sheet's s runs down the glyph.
      glTexCoord2f(s_hi, t1);
      glVertex2f(x, y);
      glTexCoord2f(s_lo, t1);
      glVertex2f(x, y + 6.0f);
      glTexCoord2f(s_lo, t2);
      glVertex2f(x + 4.0f, y + 6.0f);
      glTexCoord2f(s_hi, t2);
      glVertex2f(x + 4.0f, y);
    }
  }
}

void HS_plot_ico(int ico_typ, int n, float dx_mtr, float dz_mtr, float mapx1, float mapy1, float mapx2,
                 float mapy2, float map_ran, float pix_per_meter, float psi_map) {
  // A record index from the world lists or the GPS must name a record.
  auto in = [n](size_t size) { return n >= 0 && (size_t)n < size; };
  // For these types n indexes a world list. For traffic it is a height in feet and may be
  // negative, so it is not checked.
  if ((ico_typ == 1 && !in(vec_apt.size())) || ((ico_typ == 2 || ico_typ == 3) && !in(vec_nav.size())) ||
      (ico_typ == 11 && !in(vec_fix.size())))
    return;
  // Every symbol of a pass shares the map's heading: turn it once.
  static float last_psi = 0.0f, ca = 1.0f, sa = 0.0f;
  // The starting values already fit heading 0, so the first call is right even when no turn is
  // computed.
  if (psi_map != last_psi) {
    const float a = psi_map * con.degtorad;
    last_psi = psi_map, ca = std::cos(a), sa = std::sin(a);
  }
  // Inputs are metres east and south; results are right and up on the map. With heading 90, a
  // point 100 m east gives x = 0 and y = 100 m times the scale, straight up.
  float x = pix_per_meter * (dx_mtr * ca + dz_mtr * sa);
  float y = pix_per_meter * (dx_mtr * sa - dz_mtr * ca);
  // The window is measured from the rose centre, so this test must come before win_x and win_y are
  // added. Written this way it also drops a NaN position.
  if (!(x >= mapx1 && x <= mapx2)) return;
  if (!(y >= mapy1 && y <= mapy2)) return;
  x = (float)intround(x + mnw.win_x);
  y = (float)intround(y + mnw.win_y);

  const bool strip = strip_sheet();
  // A column still at -1 after the switch marks a type the current sheet has no symbol for, which
  // raises the alert below.
  int col = -1, row = 0;
  label_text label;
  switch (ico_typ) {
    case 1:
      col = strip ? 2 : 1, row = 8;
      label.ident(vec_apt[(size_t)n].apt_id, sizeof vec_apt[0].apt_id);
      break;
    case 2:
    case 3:
      col = strip ? (ico_typ == 2 ? 4 : 3) : (ico_typ == 2 ? 0 : 1), row = ico_typ == 2 ? 5 : 6;
      // On the sheet maps, station names show at 10, 20 and 40 nm and vanish from 80 nm up, where
      // they would crowd the picture.
      if (strip || map_ran < 80.0f) label.ident(vec_nav[(size_t)n].nav_id, sizeof vec_nav[0].nav_id);
      break;
    case 11:
      col = strip ? 9 : 3, row = 5;
      if (strip || map_ran < 40.0f) label.ident(vec_fix[(size_t)n].fix_name, sizeof vec_fix[0].fix_name);
      break;
    case 21:
      // Type 21 serves twice: the aircraft's own mark on the plan map, and traffic above without
      // conflict on the other maps.
      col = 0, row = 2;
      // Heights are labelled in hundreds of feet, cut toward zero: 1250 gives 12 and -1250 gives
      // -12.
      if (!strip) label.number(n / 100);
      break;
    case 22:
    case 23:
    case 24:
      // The plan map never sends these types, because plot_tcas stays false for it.
      if (!strip) col = ico_typ - 21, row = 2, label.number(n / 100);
      break;
    case 25:
      if (!strip) col = 0, row = 7;
      break;
  }
  if (col < 0) {
    APP_alert("Bad nav type for map!", "", "", slot_path(), ALERT_FATAL);
    return;
  }
  if (strip) {
    // Strip symbols are 12 by 24 texels, starting at texel 212, so column 2 spans 236 to 248.
    const float s1 = (212.0f + 12.0f * col) / 512.0f, s2 = s1 + 12.0f / 512.0f, t2 = 24.0f / strip_height();
    quad(x - 6.0f, y - 12.0f, x + 6.0f, y + 12.0f, s1, s2, 0.0f, t2);
  } else {
    const float s1 = (392.0f + 16.0f * col) / 512.0f, t1 = (144.0f + 16.0f * row) / 512.0f;
    quad(x - 8.0f, y - 8.0f, x + 8.0f, y + 8.0f, s1, s1 + 1.0f / 32.0f, t1, t1 + 1.0f / 32.0f);
  }
  // Characters are 4 wide, so stepping back 2 per character centres the label: a four-letter name
  // starts 8 left of the symbol.
  if (label.len) HS_plot_str(x - 2.0f * (float)label.len, y - 11.0f, label.text, 0.0f);
}

// ---- the map frame -------------------------------------------------------------

float map_range_nm(int sel) {
  static const float ranges[7] = {10, 20, 40, 80, 160, 320, 640};
  return (sel >= 0 && sel <= 6) ? ranges[sel] : 10.0f;
}

float map_blended_track(float psi, float path, float v_msc) {
  // Below 1 m/s the path direction means little, so the heading stands alone; from 2 m/s the path
  // takes over fully.
  const float k = fltlim(finite_or_zero(v_msc) - 1.0f, 0.0f, 1.0f);
  // The difference is wrapped first so the blend takes the short way round. Heading 350, path 10
  // and 1.5 m/s give 350 + 0.5 * 20 = 360, which becomes 0.
  const float t = fltwrap(psi + k * fltwrap(path - psi, -180.0f, 180.0f), 0.0f, 360.0f);
  return t >= 360.0f ? 0.0f : t;
}

map_frame efis_map_frame() {
  map_frame f;
  // The frame is worked out from the current slot's type and scale and the shared navigation
  // settings. Every layer then reads it, so all of them agree on centre, scale and heading.
  const int t = ins_type;
  const bool map = is_map_type(t);
  const float S = ins_size;
  if (map) {
    f.lcl_mode = nav.map_mode;
    const float w = glass_vis_w(1), h = glass_vis_h(1);
    // The layer-1 image is drawn as a strip of three masks, so the window is a third of its width.
    f.sitx1 = -w / 6.0f, f.sitx2 = w / 6.0f, f.sity1 = -h / 2.0f, f.sity2 = h / 2.0f;
    f.range = map_range_nm(nav.map_range_sel);
    // Modes 2 and 4 have no HSI form, so the HSI setting is ignored in them.
    f.is_HSI = nav.map_mode_is_HSI != 0 && nav.map_mode != 2 && nav.map_mode != 4;
  } else if (t == PLAN_MAP) {
    // A mode a plug-in or peer set outside the plan map's three reads as
    // its middle one, so the plan map never borrows the other maps' masks.
    f.lcl_mode = (nav.arg_mode >= 7 && nav.arg_mode <= 9) ? nav.arg_mode : 8;
    f.sitx1 = -45, f.sitx2 = 20, f.sity1 = -43, f.sity2 = 43;
  } else {
    f.lcl_mode = 10;
    f.sitx1 = -41, f.sitx2 = 41, f.sity1 = -43, f.sity2 = 43;
    f.range = 40;
  }
  // The type indexes the calibration tables, so one outside them reads as zero.
  const bool cal = t >= 0 && t < INS_TYPES;
  auto cus = [&](const float* v) { return cal ? finite_or_zero(v[t]) : 0.0f; };
  const int m = f.lcl_mode;
  if (f.is_HSI) {
    f.x_rose_ctr = cus(cus_dat_3), f.y_rose_ctr = cus(cus_dat_4), f.slot_back = 1, f.slot_rose = 1;
  } else if (m >= 0 && m <= 3) {
    f.x_rose_ctr = cus(cus_dat_1), f.y_rose_ctr = cus(cus_dat_2), f.slot_back = 0, f.slot_rose = 0;
  } else if (m == 4) {
    f.x_rose_ctr = cus(cus_dat_3), f.y_rose_ctr = cus(cus_dat_4), f.slot_back = 2;
  } else if (m == 7 || m == 9) {
    f.x_rose_ctr = -13, f.y_rose_ctr = -5;
  } else if (m == 8) {
    f.x_rose_ctr = -13, f.y_rose_ctr = -30;
  } else if (m == 10) {
    f.y_rose_ctr = -30;
  }
  // Edges are measured from the rose centre, not the slot's middle. In mode 10 the centre sits 30
  // below the middle, so the window reaches 73 units up and 13 down, times the scale.
  f.X1 = (f.sitx1 - f.x_rose_ctr) * S, f.X2 = (f.sitx2 - f.x_rose_ctr) * S;
  f.Y1 = (f.sity1 - f.y_rose_ctr) * S, f.Y2 = (f.sity2 - f.y_rose_ctr) * S;
  // The range is the distance from the rose centre to the top edge. Moving the centre therefore
  // changes the scale as well.
  f.pix_per_meter = f.Y2 / (f.range * con.nmtomtrs);
  f.track_up = m == 2 || m == 3;
  f.north_up = m == 4;
  const float psi = finite_or_zero(flt[0].psi);
  f.psi_map = psi;
  if (f.north_up) f.psi_map = 0;
  if (f.track_up) f.psi_map = map_blended_track(psi, finite_or_zero(flt[0].h_path), flt[0].V_msc);
  // The aircraft's heading against the map's up direction: zero when heading is up, the full
  // heading when north is up.
  f.psi_acf = psi - f.psi_map;
  f.psi_map_mag = fltwrap(finite_or_zero(env.mag_var) + f.psi_map, 0.0f, 360.0f);

  const bool layers = map && !f.is_HSI;
  const bool symbols = t == PLAN_MAP || (map && (!f.is_HSI || m == 2));
  f.plot_wxr = t == RADAR || (layers && nav.EFIS_wxr);
  f.plot_tcas = layers && nav.EFIS_tcas;
  f.plot_apt = symbols && (t == PLAN_MAP || nav.EFIS_apt);
  f.plot_fix = symbols && (t == PLAN_MAP || nav.EFIS_fix);
  f.plot_vor = symbols && (t == PLAN_MAP || nav.EFIS_vor);
  f.plot_ndb = symbols && (t == PLAN_MAP || nav.EFIS_ndb);
  f.plot_psi = map && !f.north_up;
  f.plot_CDI = m == 0 || m == 1;
  f.plot_brg = m >= 0 && m <= 3;
  f.plot_FMS = !f.is_HSI || m == 0;
  return f;
}

// Each degree of longitude is shortened by the cosine of the latitude, and dz is positive to the
// south. The sums stay in double until the aircraft's position is taken off, so nearby symbols
// keep their precision.
void map_flat_offset(double lat, double lon, float* dx, float* dz) {
  const double k = con.planet_deg_mtrs;
  *dx = (float)((lon - hl_ref_lon()) * k * std::cos(lat * con.degtorad) - flt[0].dob_x);
  *dz = (float)((hl_ref_lat() - lat) * k - flt[0].dob_z);
}

// After this call a conflict still in progress counts as new and sounds again at the next traffic
// pass.
void map_forget_traffic_alert() { o_tcas_alert = 0; }

// ---- the layers ------------------------------------------------------------------

namespace {

void weather_picture(const map_frame& f) {
  const float k = f.pix_per_meter;
  const double x = flt[0].dob_x, z = flt[0].dob_z;
  // Local z grows southward while the map's y grows upward, hence z minus the origin here but the
  // origin minus x in the other axis.
  const float tx1 = (float)((ren.cld_buc00_origin_x - x) * k), ty1 = (float)((z - ren.cld_buc00_origin_z) * k);
  const float tx2 = (float)((ren.cld_buc00_origin_x + ren.all_bucs_dx - x) * k);
  const float ty2 = (float)((z - ren.cld_buc00_origin_z + ren.all_bucs_dz) * k);
  radar_tex_plot(f.X1, f.Y1, f.X2, f.Y2, tx1, ty1, tx2, ty2, 44, 1.0f, -f.psi_map);
}

// Everything here runs inside one open GL_QUADS batch, so its methods may emit vertices but must
// not bind a texture or change drawing state.
struct symbol_pass {
  const map_frame& f;
  void ico(int typ, int n, float dx, float dz) const {
    HS_plot_ico(typ, n, dx, dz, f.X1, f.Y1, f.X2, f.Y2, f.range, f.pix_per_meter, f.psi_map);
  }
  template <typename V>
  void at(int typ, int n, const V& v) const {
    if (n < 0 || (size_t)n >= v.size()) return;
    float dx, dz;
    map_flat_offset(v[(size_t)n].lat, v[(size_t)n].lon, &dx, &dz);
    ico(typ, n, dx, dz);
  }
  void airport(int n) const {
    // An airport is placed at its first runway, so one without runways has no position and is left
    // out.
    if (n < 0 || (size_t)n >= vec_apt.size() || vec_apt[(size_t)n].rwy.empty()) return;
    float dx, dz;
    const vec_rwy_struct& r = vec_apt[(size_t)n].rwy[0];
    map_flat_offset(r.lat, r.lon, &dx, &dz);
    ico(1, n, dx, dz);
  }
  void local(int typ, const int* list, int last, int cap) const {
    // The last index comes from outside and is held to the list's capacity: with a capacity of 300
    // the walk ends at entry 299. It moves the shared nav_lcl and nav_wrl.
    for (nav_lcl = 0; nav_lcl <= std::min(last, cap - 1); nav_lcl++) {
      nav_wrl = list[nav_lcl];
      if (typ == 11)
        at(typ, nav_wrl, vec_fix);
      else
        at(typ, nav_wrl, vec_nav);
    }
  }
  void traffic() const {
    int alert = 0;
    // Aircraft 0 is the user's own. The smallest of the three counts keeps p within the flt array.
    for (int p = 1; p < std::min({AVPGetNumberPlanesToHandle(set.numacf, 0), set.numacf, ACF_COUNT}); p++) {
      const double dx = flt[p].dob_x - flt[0].dob_x, dz = flt[p].dob_z - flt[0].dob_z;
      const float delz = (float)((flt[p].dob_y - flt[0].dob_y) * con.mtrstoft);
      const float delxy = (float)(std::sqrt(dx * dx + dz * dz) * con.mtrstonm);
      const int level = (std::fabs(delz) < 500.0f && delxy < 4.0f) ? 2 : 1;
      // Types 21 and 22 are traffic above, 23 and 24 level or below, the second of each pair being
      // the closer level. Traffic 300 ft above at 3 nm is type 22; 800 ft below is type 23.
      const int typ = delz > 0.0f ? 20 + level : 22 + level;
      if (std::fabs(delz) < 100.0f && delxy < 1.0f && flt[0].onground_any == 0) alert = 1;
      ico(typ, clamp_to_int(delz, LABEL_LIMIT), (float)dx, (float)dz);
    }
    // The sound plays only when a conflict begins, not on each pass while it lasts.
    if (alert == 1 && o_tcas_alert == 0) SOUND_play_buffer(TCAS_SOUND, 1.0f, 1.0f);
    o_tcas_alert = alert;
    for (int e = 0; e < 2; e++)
      ico(25, 0, (float)(env.boat_x[e] - flt[0].dob_x), (float)(env.boat_z[e] - flt[0].dob_z));
  }
  void run() const {
    // The airport chosen in the GPS is skipped in the local walk and drawn on its own later. It
    // thus appears once, even if it is not in the local list or not of type 1.
    const int detail_apt_wrl = nav.gps_type == 1 ? nav.gps_apt_index : -1;
    if (f.plot_apt)
      for (apt_lcl = 0; apt_lcl <= std::min(apt_lcl_max, 299); apt_lcl++) {
        apt_wrl = apt_lcl_to_wrl[apt_lcl];
        if (apt_wrl >= 0 && (size_t)apt_wrl < vec_apt.size() && vec_apt[(size_t)apt_wrl].apt_type == 1 &&
            apt_wrl != detail_apt_wrl)
          airport(apt_wrl);
      }
    if (ins_type == PLAN_MAP) {
      float dx, dz;
      map_flat_offset(flt[0].dob_lat, flt[0].dob_lon, &dx, &dz);
      ico(21, 0, dx, dz);
    }
    const int use = nav.gps_use_index;
    const bool nav_sel = use >= 0 && (size_t)use < vec_nav.size();
    // The chosen station or fix is drawn from the world list, so it shows even when the local
    // lists below do not hold it.
    if (f.plot_ndb && nav.gps_type == 2 && nav_sel) at(2, nav.gps_ndb_index, vec_nav);
    if (f.plot_vor && nav.gps_type == 3 && nav_sel) at(3, nav.gps_vor_index, vec_nav);
    if (f.plot_fix && nav.gps_type == 11 && use >= 0 && (size_t)use < vec_fix.size())
      at(11, nav.gps_fix_index, vec_fix);
    if (f.plot_apt && detail_apt_wrl >= 0) airport(detail_apt_wrl);
    if (f.plot_ndb) local(2, ndb_lcl_to_wrl, ndb_lcl_max, 300);
    if (f.plot_vor) local(3, vor_lcl_to_wrl, vor_lcl_max, 300);
    if (f.plot_fix) local(11, fix_lcl_to_wrl, fix_lcl_max, 1200);
    if (f.plot_tcas) traffic();
  }
};

void symbols_and_traffic(const map_frame& f) {
  slot_draw_state(layer_tex(3));
  OGL_setcolorINDEX(45, 1.0f);
  glBegin(GL_QUADS);
  symbol_pass{f}.run();
  glEnd();
}

void route(const map_frame& f) {
  const float a = f.psi_map * con.degtorad, ca = std::cos(a), sa = std::sin(a);
  auto screen = [&](double lat, double lon, float* sx, float* sy) {
    double x, y, z;
    // Points are converted at the aircraft's own elevation, and only their level offset is used.
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, flt[0].dob_ele);
    const float dx = (float)(x - flt[0].dob_x), dz = (float)(z - flt[0].dob_z);
    *sx = f.pix_per_meter * (dx * ca + dz * sa);
    *sy = f.pix_per_meter * (dx * sa - dz * ca);
  };
  // Drawing starts with the leg that leads to the next waypoint, so legs already flown are left
  // out.
  for (int i = intlim(nav.fms_next_index, 0, 99); i <= 99; i++) {
    // An entry with both coordinates within 0.01 degree of zero counts as unset.
    if (!(std::fabs(nav.fms_lat[i]) > 0.01f || std::fabs(nav.fms_lon[i]) > 0.01f)) continue;
    float x1, y1, x2, y2;
    // The first entry has no predecessor, so its leg starts at the aircraft.
    if (i == 0)
      screen(flt[0].dob_lat, flt[0].dob_lon, &x1, &y1);
    else
      screen(nav.fms_lat[i - 1], nav.fms_lon[i - 1], &x1, &y1);
    screen(nav.fms_lat[i], nav.fms_lon[i], &x2, &y2);
    OGL_line(53, 1.0f, x1, y1, x2, y2);
  }
}

// ---- the sprites -----------------------------------------------------------------

void pointer(int frame, float ang, float x = 0.0f, float y = 0.0f) {
  // Layer 3 is a strip of 36 pointer frames. A value that is not finite becomes zero, so a bad
  // reading leaves the pointer upright or centred.
  plot_ins_overlay(finite_or_zero(x), finite_or_zero(y), finite_or_zero(ang), frame, 36.0f, 1, 1, 3);
}

void plan_map_buttons() {
  static const float ys[3] = {24, 7, -10};
  for (int k = 0; k < 3; k++) {
    const float x = 42, y = ys[k];
    // The press is tested before the button is drawn, so the pressed one lights up in the same
    // call.
    if (but_mouse_region(x - 7, y - 7, x + 7, y + 7, 0)) nav.arg_mode = 7 + k;
    plot_ins_overlay(x, y, 0, nav.arg_mode == 7 + k, 2.0f, 1, 0, 1);
  }
}

void plan_map_readouts(const map_frame& f) {
  // Y2 carries the slot's scale while the number drawer takes unscaled units, so it is divided
  // out: 73 in mode 8, 48 in modes 7 and 9.
  const float T = f.Y2 / ins_size;
  NUM_plot_number(-35, T - 4, finite_or_zero(nav.dme_dist_nm[4]), 4, 1, 0);
  NUM_plot_number(-6, T - 4, fltwrap(finite_or_zero(nav.gps_crnt_course_true + env.mag_var), 0.0f, 360.0f), 3, 0, 0);
  NUM_plot_number(12, T - 4, finite_or_zero(flt[0].V_msc * con.msctokts), 3, 0, 0);
}

void course_deviation(const map_frame& f, int os) {
  const int w = glass_hsi_receiver();
  // Pointers turn by the negative of this. With the map at 030 and the selected course 090, psi is
  // -60 and the pointer stands 60 degrees clockwise from up.
  const float psi = f.psi_map_mag - finite_or_zero(nav.OBS_mag[w]);
  const float hdef = finite_or_zero(nav.hdef_dot[w]) * 14.0f;
  const float a = psi * con.degtorad;
  pointer(os + 2, 90.0f - psi);
  if (nav.ntf[w] == 1) pointer(os + 3, -psi);
  if (nav.ntf[w] == 2) pointer(os + 4, -psi);
  pointer(os + 0, -psi);
  // The bar slides at right angles to the course pointer, 14 units per dot. With the course
  // pointing right, a positive deviation moves it down.
  if (glass_hsi_sel() == 2 || nav.type[glass_hsi_sel()] != 0)
    pointer(os + 1, -psi, std::cos(a) * hdef, std::sin(a) * hdef);
}

void bearing_pointers(const map_frame& f, int os) {
  struct sel {
    bool on;
    int r;
  };
  // A selector at 2 shows receiver 0 or 1, and at 0 receiver 2 or 3; other values show no pointer
  // for that side.
  const sel sels[4] = {{nav.EFIS_1_sel == 2, 0}, {nav.EFIS_2_sel == 2, 1}, {nav.EFIS_1_sel == 0, 2},
                       {nav.EFIS_2_sel == 0, 3}};
  for (int k = 0; k < 4; k++) {
    const int r = sels[k].r;
    if (!sels[k].on || nav.type[r] == 0) continue;
    // East offset over north offset gives a true bearing: a station due east reads 90.
    const float beta =
        (float)(std::atan2(nav.X_nav[r] - flt[0].dob_x, flt[0].dob_z - nav.Z_nav[r]) * con.radtodeg);
    // Against the map's up direction, so in the track-up modes the pointer
    // still points at the station drawn on the map.
    pointer(os + 5 + k, beta - f.psi_map);
  }
  // The held heading is magnetic, so it is set against the magnetic map heading, unlike the true
  // bearings above.
  pointer(os + 9, finite_or_zero(nav.hdg_hold_mag) - f.psi_map_mag);
  pointer(os + 10, finite_or_zero(nav.hdg_hold_mag) - f.psi_map_mag);
  const float psi = finite_or_zero(flt[0].psi);
  // When the map is not turned to the heading, the pointer shows the heading; when it is, the
  // pointer shows the track instead.
  if (f.north_up || f.track_up)
    pointer(os + 11, psi - f.psi_map);
  else
    pointer(os + 12, map_blended_track(psi, finite_or_zero(flt[0].h_path), flt[0].V_msc) - f.psi_map);
}

void heading_box(const map_frame& f) {
  // Each rose has a pair of boxes, track first and heading second: rose 0 uses frames 0 and 1,
  // rose 1 frames 2 and 3.
  const int box = f.slot_rose < 0 ? -1 : 2 * f.slot_rose + (f.track_up ? 0 : 1);
  plot_ins_overlay(0, 0, 0, box, 4.0f, 1, 0, 4);
  // The fraction is dropped, so 7.9 shows as 007.
  const int v = (int)f.psi_map_mag;
  const int digits[3] = {v / 100 % 10, v / 10 % 10, v % 10};
  const float S = ins_size;
  const float y0 = (float)intround(mnw.win_y + f.Y2 - 4.0f);
  float x = (float)intround(mnw.win_x - 9.0f);
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(layer_tex(3), 0);
  glBegin(GL_QUADS);
  for (int i = 0; i < 3; i++, x += 6.0f * S) {
    // These digits lie on their side too. Each place has its own 12-texel column and each digit a
    // 6-texel row, so a 7 in the middle place is at s 470 to 482 and t 268 to 274.
    const float s1 = (458.0f + 12.0f * i) / 512.0f, s2 = s1 + 12.0f / 512.0f;
    const float t1 = (226.0f + 6.0f * digits[i]) / 512.0f, t2 = t1 + 6.0f / 512.0f;
    glTexCoord2f(s2, t1);
    glVertex2f(x, y0);
    glTexCoord2f(s1, t1);
    glVertex2f(x, y0 + 12.0f * S);
    glTexCoord2f(s1, t2);
    glVertex2f(x + 6.0f * S, y0 + 12.0f * S);
    glTexCoord2f(s2, t2);
    glVertex2f(x + 6.0f * S, y0);
  }
  glEnd();
}

}  // namespace

void update_EFIS_map() {
  if (!gauge_bus_live()) return;
  if (flt[0].fail_stat[8] == 6) return;
  const int t = ins_type;
  // The buttons come before the frame is built, so a new mode takes effect at once, and before the
  // origin moves, since they are placed from the slot's own centre.
  if (t == PLAN_MAP) plan_map_buttons();
  const map_frame f = efis_map_frame();
  const float S = ins_size;
  // From here on the origin is the rose centre, which every later layer relies on.
  mnw.win_x += f.x_rose_ctr * S;
  mnw.win_y += f.y_rose_ctr * S;
  if (f.plot_wxr) weather_picture(f);
  OGL_scissors(f.X1, f.Y1, f.X2 - f.X1, f.Y2 - f.Y1);
  if (t == RADAR) {
    // The radar has no other layers, but it must close the scissor region before leaving or later
    // slots would be clipped too.
    plot_ins_overlay(0, 0, f.psi_acf, 0, 1.0f, 1, 1, 2);
    OGL_scissors_end();
    return;
  }
  symbols_and_traffic(f);
  if (t == PLAN_MAP) plot_ins_overlay(0, f.Y2 / S - 5.0f, 0, 0, 1.0f, 1, 0, 2);
  // The mask belongs to the slot, not the rose, so the vertical shift of the origin is taken back.
  if (f.slot_back >= 0) plot_ins_overlay(0, -f.y_rose_ctr, 0, f.slot_back, 3.0f, 1, 0, 1);
  if (f.slot_rose >= 0) plot_ins_overlay(0, 0, -f.psi_map_mag, f.slot_rose, 2.0f, 1, 1, 2);
  if (t == PLAN_MAP) plan_map_readouts(f);
  // The pointer strip holds two sets, 14 frames apart: the first goes with mask 0, the second with
  // the other masks.
  const int os = f.slot_back == 0 ? 0 : 14;
  if (f.plot_CDI) course_deviation(f, os);
  if (f.plot_brg) bearing_pointers(f, os);
  if (f.plot_FMS) route(f);
  OGL_scissors_end();
  // The heading digits reach above the window's top edge, so the box is drawn after the scissor
  // region ends.
  if (f.plot_psi) heading_box(f);
}

// ---- the layer buttons -----------------------------------------------------------

void update_EFIS_mode() {
  if (!gauge_bus_live()) return;
  // The order is that of the buttons from left to right, at x = -50 to 50 in steps of 20.
  int* const options[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt,
                           &nav.EFIS_fix, &nav.EFIS_vor,  &nav.EFIS_ndb};
  for (int k = 0; k < 6; k++) {
    const float x = -50.0f + 20.0f * (float)k;
    // The switch flips before its button is drawn, so the picture matches the new state; any
    // non-zero value turns to 0.
    if (but_bool(x, -1.0f, 7.0f, 0)) *options[k] = *options[k] == 0 ? 1 : 0;
    plot_ins_overlay(x, -1.0f, 0, *options[k], 2.0f, 1, 0, 1);
  }
}
