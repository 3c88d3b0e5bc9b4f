// The legacy orbiter's entry displays: the primary flight display (188)
// with its glass horizon and HSI and five tapes, the horizontal situation
// display (189) that lays the approach round the heading-alignment circle
// out on a heading-up map and steers the heading hold along it, and the
// entry display (190) that plots speed, energy or altitude against the
// nominal profile over the range still to fly. None takes the mouse.
//
// The profile's scales are the glass entry displays' (glass/entry.h); the
// state between passes is the legacy panel's own, so a panel of either kind
// keeps its own trail, latches and range.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/legacy/legacy.h"

entry_state OLD_orb;

namespace {

constexpr int WHITE = 45, BRIGHT_GREEN = 46, LIGHT_BLUE = 49, LIGHT_GREY = 51, GREEN = 52, DARK_GREY = 63,
              DARK_GREEN = 64, MAGENTA = 67, BLACK = 68, DEEP_GREEN = 69;
constexpr int GLYPHS = 110;
constexpr float ONE_LINE = 9999;
// The sprites of the linear sheet these displays use.
constexpr int PREDICTOR = 40, DOT = 41, OWNSHIP = 42, ORBITER = 43;

void text(int colour, float x, float y, const std::string& s) {
  OLD_OGL_string(colour, x, y, s.c_str(), ONE_LINE, GLYPHS);
}
void number(int colour, float x, float y, float v, int dig, int dec, int sign) {
  OLD_OGL_number(colour, x, y, legacy_finite(v), dig, dec, sign, GLYPHS);
}
float lim(float v, float lo, float hi) { return entry_lim(v, lo, hi); }
// A sprite at unscaled slot offsets, where the lines and text it belongs
// with are drawn: the needle routine scales the position it is given, and
// on a slot of another size than 1 the symbols would leave the map and
// the plot.
void sprite(float x, float y, float angle, int kind) {
  const float k = legacy_scale();
  OLD_plot_INS_needle(x / k, y / k, angle, kind);
}

// The slot origin put back on every way out.
struct origin_kept {
  float x = mnw.win_x, y = mnw.win_y;
  void at(float dx, float dy) const {
    mnw.win_x = x + dx;
    mnw.win_y = y + dy;
  }
  ~origin_kept() { at(0, 0); }
};

// The destination airport both map displays serve: an airport (kind 1)
// inside the list with at least one runway, else nullptr. A navaid's index
// would count into the wrong list, and a runway cursor of -1 into nothing.
const vec_apt_struct* destination() {
  if (nav.gps_type != 1 || nav.gps_use_index < 0 || (size_t)nav.gps_use_index >= vec_apt.size()) return nullptr;
  const vec_apt_struct& a = vec_apt[(size_t)nav.gps_use_index];
  return a.rwy.empty() ? nullptr : &a;
}

// ---- primary display ---------------------------------------------------------------------

struct tape {
  float x, y;
  float step;
  int modnum;
  float pix_per_unit;
  int dir, scale_colour, background;
  const char* label;
  float label_x, label_y;
  const char* unit;
  float unit_x, unit_y;
  float number_x, number_y;
  int dec;
};

constexpr float top_row_y = 70, bot_row_y = -75;
constexpr float tape_x_label = 70, tape_x_number = 56, tape_x_units = -65;

// The label, unit and read-out of the top row's tapes stand at heights
// tape_x_label, tape_x_units and tape_x_number; the deceleration tape's
// beside it.
constexpr float L = tape_x_label, U = tape_x_units, N = tape_x_number;
constexpr tape tapes[5] = {
    {-100, top_row_y, 1, 5, 10, 2, WHITE, DARK_GREY, "ALPH", -12, L, "deg", -9, U, -9, N, 1},
    {-70, top_row_y, 5, 10, 2, 1, WHITE, DARK_GREY, "KIAS", -12, L, "kt", -6, U, -9, N, 0},
    {70, top_row_y, 1, 5, 10, 2, WHITE, DARK_GREY, "VERT", -12, L, "ft/s", -12, U, -6, N, 0},
    {100, top_row_y, 1, 5, 10, 1, WHITE, DARK_GREY, "ALT", -9, L, "ft", -6, U, -12, N, 0},
    {-100, bot_row_y, 0.5f, 1, 20, 2, BLACK, LIGHT_GREY, "DEC", 14, 6, "f/s", 14, -12, 14, -3, 1},
};

// ---- horizontal display ---------------------------------------------------------------------

struct point {
  float x = 0, z = 0;  // metres east and south of the aircraft
};
float nm_between(point a, point b) { return std::hypot(a.x - b.x, a.z - b.z) / con.nmtomtrs; }

// p <- (1 - k) p + k (v + a t / 2) t: the distance flown in t seconds at
// the present acceleration, followed over about a second. A velocity that
// is no finite number would stay in the filter for good: it is skipped.
void predict(float t, float v, float a, float& p) {
  const float k = mnw.prd_FM;
  const float next = (1 - k) * p + k * (v + a * t * 0.5f) * t;
  if (std::isfinite(next)) p = next;
}

// The heading-up map: the aircraft at (0, -100), s display units a metre,
// the whole plan scaled by the slot's size k (its words keep theirs).
struct map_frame {
  float s, k = 1;
  float right(point p) const { return p.x * flt[0].cos_psi + p.z * flt[0].sin_psi; }
  float back(point p) const { return p.z * flt[0].cos_psi - p.x * flt[0].sin_psi; }
  // Held within a million units, so a wild position from a peer stays a
  // number the drawing kit can take.
  float X(point p) const { return lim(right(p) * s * k, -1.0e6f, 1.0e6f); }
  float Y(point p) const { return lim((-back(p) * s - 100) * k, -1.0e6f, 1.0e6f); }
};

void approach_point(const map_frame& m, point p, bool passed, const char* name) {
  const float x = m.X(p), y = m.Y(p);
  text(DARK_GREEN, x - 2, y - 3, passed ? "x" : "o");
  text(DARK_GREEN, x - 2, y - 12, passed ? " " : name);
}

// ---- entry display ------------------------------------------------------------------------------

constexpr float frame_x1 = -67, frame_x2 = 111, frame_y1 = -98, frame_y2 = 98;
float in_x(float x) { return lim(x, frame_x1, frame_x2); }
float in_y(float y) { return lim(y, frame_y1, frame_y2); }

std::string whole(float v) { return std::to_string(legacy_int(v)); }
// The quantity of row i on page p with its unit.
std::string quantity_label(int p, int i) {
  if (p <= 2) return whole(con.fpstokts * OLD_nomin_vel[i]) + "kt";
  if (p <= 4) return whole(0.001f * OLD_nomin_enr[i]) + "kft";
  return whole(OLD_nomin_alt[i]) + "ft";
}
float width(const std::string& s) { return (float)s.size(); }

void tabs_and_frame(int p) {
  text(GREEN, -110, 130, entry_page_titles[p]);
  for (int i = 0; i < 7; i++) {
    const bool current = i == p;
    OGL_fillrect(current ? GREEN : DEEP_GREEN, 1.0f, -100.0f + 30.0f * (float)i, -112, 21, 9);
    text(current ? BRIGHT_GREEN : GREEN, -98.0f + 30.0f * (float)i, -111, entry_page_tabs[i]);
  }
  OGL_framerect(DARK_GREEN, 1.0f, frame_x1, frame_y1, frame_x2 - frame_x1, frame_y2 - frame_y1);

  const std::string dislo = whole(OLD_nomin_dis[p + 1]) + "nm", dishi = whole(OLD_nomin_dis[p]) + "nm";
  const std::string enrlo = quantity_label(p, p + 1), enrhi = quantity_label(p, p);
  text(DARK_GREEN, -65, -3, dislo);
  text(DARK_GREEN, 111 - 6 * width(dishi), -3, dishi);
  text(DARK_GREEN, 22 - 3 * width(enrlo), -95, enrlo);
  text(DARK_GREEN, 22 - 3 * width(enrhi), 89, enrhi);
}

// The six trail points, rebuilt at the orbiter when the page changes and
// taken every 30 s (15 s on the energy pages).
void trail(int p, float x_orb, float y_orb) {
  entry_state& o = OLD_orb;
  if (o.old_mode != p) {
    o.old_mode = p;
    o.last_time = -999;
    for (int k = 0; k < 6; k++) o.orb_path_x[k] = x_orb, o.orb_path_y[k] = y_orb;
  }
  const float time_step = p <= 2 ? 30.0f : 15.0f;
  if (o.last_time + time_step < mnw.totl_time) {
    o.last_time = mnw.totl_time;
    const int k = o.orb_index >= 0 && o.orb_index <= 5 ? o.orb_index : 0;
    o.orb_path_x[k] = x_orb;
    o.orb_path_y[k] = y_orb;
    o.orb_index = k == 5 ? 0 : k + 1;
  }
  for (int k = 0; k < 6; k++) sprite(in_x(o.orb_path_x[k]), in_y(o.orb_path_y[k]), 0, DOT);
}

// Where the orbiter's offset from the nominal line is heading over the
// next interval, followed with a lag of about two seconds.
void predictor(int p, float x_orb, float y_orb, float energy_ref_pix) {
  entry_state& o = OLD_orb;
  const float del_time = p <= 2 ? 30.0f : 15.0f;
  const float e = y_orb - energy_ref_pix;
  if (mnw.prd_FM > 0) {
    const float k = mnw.prd_FM * 0.5f;
    o.x_predictor = (1 - k) * o.x_predictor + k * del_time * (e - o.o_energy_offset) / mnw.prd_FM;
  }
  o.x_predictor = lim(o.x_predictor, -178, 178);
  o.o_energy_offset = legacy_finite(e);
  sprite(in_x(x_orb - o.x_predictor), in_y(y_orb), 0, DOT);
}

void roll_guidance(float energy_rat) {
  entry_state& o = OLD_orb;
  const float roll_amp = lim((energy_rat - 0.97f) * 1000, 0, 80);
  const float c = legacy_finite(nav.gps_crnt_course_true);
  if (o.roll_dir == 0 && c > 92) o.roll_dir = 2;
  if (o.roll_dir == 2 && c < 88) o.roll_dir = 0;

  OGL_line(GREEN, 1.0f, -60, 80, 20, 80);
  for (float x : {-62.0f, -22.0f, 18.0f}) text(GREEN, x, 73, "|");
  text(GREEN, -48, 65, "delta roll");
  text(GREEN, -48, 55, "Q:");
  number(BRIGHT_GREEN, -36, 55, flt[0].Qstatic * con.meptoenp, 5, 1, 1);
  text(GREEN, -48, 45, "dest:");
  number(BRIGHT_GREEN, -18, 45, std::fmin(std::fabs(c - 90), 90), 2, 0, 1);
  text(GREEN, 0, 45, std::fabs(c) <= 90 ? "left" : "right");

  const float roll_ang = o.roll_dir == 2 ? roll_amp : -roll_amp;
  const float del_roll = lim(roll_ang - flt[0].phi, -60, 60);
  text(LIGHT_BLUE, del_roll * 40 / 60 - 20 - 3, 82, "v");
}

void energy_pointer(float energy_ref) {
  OGL_line(GREEN, 1.0f, 80, -90, 80, -10);
  text(GREEN, 80, -13, "-hi");
  text(GREEN, 38, -53, "energy -nom");
  text(GREEN, 80, -93, "-lo");
  // 4,000 ft short and 8,000 ft over both reach 40 units.
  float d = lim(OLD_orb.enr_ft - energy_ref, -4000, 8000);
  d *= d < 0 ? 0.01f : 0.005f;
  text(BRIGHT_GREEN, 74, d - 50 - 3, ">");
}

// One scale, 3.5 units a degree of angle of attack (left) or a ft/s^2 of
// deceleration (right), 0 at y -95.
float schedule_y(float v) { return 3.5f * lim(v, 0, 50) - 95 - 3; }

void alpha_decel_guidance() {
  text(GREEN, -112, 87, "alp dec");
  OGL_line(GREEN, 1.0f, -92, -95, -92, 80);
  for (int c = 0; c <= 50; c += 5) {
    const std::string label = std::to_string(c);
    text(GREEN, -112.0f + (c < 10 ? 6.0f : 0.0f), 3.5f * (float)c - 98, label + " - " + label);
  }
  const float v = OLD_orb.vel_fs;
  text(LIGHT_BLUE, -99, schedule_y(entry_alpha_des(v)), ">");
  text(BRIGHT_GREEN, -99, schedule_y(flt[0].alpha), ">");
  text(LIGHT_BLUE, -89, schedule_y(entry_decel_des(v)), "<");
  text(BRIGHT_GREEN, -89, schedule_y(-flt[0].g_axil * con.g * con.mtrstoft), "<");
}

}  // namespace

float OLD_TAEM_disX(float dis) { return entry_disX_on(OLD_orb.EFIS_mode, dis); }

void OLD_update_orb_prim() {
  const origin_kept origin;
  // The glass horizon and HSI keep their own gates (power, EFIS 1 failed);
  // the tapes and read-outs below draw whatever the avionics.
  origin.at(0, top_row_y);
  OLD_update_arthoriz();
  origin.at(0, bot_row_y);
  OLD_update_DG_HSI();

  const flt_struct& f = flt[0];
  // The angle of attack fades out below 1 m/s, where it means nothing.
  const float values[5] = {
      legacy_finite(f.alpha) * lim(f.V_msc, 0, 1),
      legacy_finite(f.v_ind_kts),
      legacy_finite(f.vvi_ind_fpm) / 60,
      legacy_finite(f.h_ind_ft) * 0.001f,
      -legacy_finite(f.g_axil) * con.g * con.mtrstoft,
  };
  for (int k = 0; k < 5; k++) {
    const tape& t = tapes[k];
    origin.at(t.x, t.y);
    OGL_fillrect(t.background, 1.0f, -12, -50, 24, 100);
    OLD_plot_clear_tape(t.scale_colour, MAGENTA, -11, 10, 0, 50, -999, values[k], t.step, t.modnum,
                        t.pix_per_unit, t.dir, 0, GLYPHS);
    text(WHITE, t.label_x, t.label_y, t.label);
    if (k == 3) text(WHITE, 6, tape_x_number, "k");
    text(WHITE, t.unit_x, t.unit_y, t.unit);
    number(WHITE, t.number_x, t.number_y, values[k], 3, t.dec, 1);
  }
  origin.at(0, 0);
  number(WHITE, -82, -20, f.Mach, 4, 2, 0);
  text(WHITE, -82, -29, "MACH");
}

void OLD_update_orb_horz() {
  text(GREEN, -64, 130 * legacy_scale(), "Horizontal Situation 1");
  const vec_apt_struct* apt = destination();
  if (!apt) return;
  rwy_wrl = (int)std::min<size_t>(6, apt->rwy.size() - 1);
  const vec_rwy_struct& rwy = apt->rwy[(size_t)rwy_wrl];
  const float psi = rwy.psi_true * con.degtorad, h = rwy.len * 0.5f;
  const float sp = std::sin(psi), cp = std::cos(psi);
  double xr, yr, zr;
  xdob_xyz_with_latlonel(&xr, &yr, &zr, rwy.lat, rwy.lon, apt->h);

  entry_state& o = OLD_orb;
  const flt_struct& f = flt[0];
  predict(20, f.vx, f.ax, o.x3_in20sec);
  predict(20, f.vz, f.az, o.z3_in20sec);
  predict(40, f.vx, f.ax, o.x3_in40sec);
  predict(40, f.vz, f.az, o.z3_in40sec);
  predict(60, f.vx, f.ax, o.x3_in60sec);
  predict(60, f.vz, f.az, o.z3_in60sec);

  // The approach, landing toward psi: touchdown at the runway's start, the
  // final-approach point 7 nm out on the centre line, the circle 2.3 nm to
  // its left, fix 1 opposite the final-approach point, fix 2 farthest back.
  const float n = con.nmtomtrs, R = 2.3f * n;
  point td, fa, cn, f1, f2;
  td.x = (float)(xr - (double)(h * sp) - f.dob_x);
  td.z = (float)(zr + (double)(h * cp) - f.dob_z);
  fa = {td.x - 7 * n * sp, td.z + 7 * n * cp};
  cn = {fa.x - R * cp, fa.z - R * sp};
  f1 = {cn.x - R * cp, cn.z - R * sp};
  f2 = {cn.x - R * sp, cn.z + R * cp};

  // A later point reached passes the earlier ones too; only a new flight
  // clears them.
  if (mnw.first_miss_cycle) o.has_HACfix1 = o.has_HACfix2 = o.has_finalapp = 0;
  const point here;
  if (nm_between(here, fa) < 1) o.has_HACfix1 = o.has_HACfix2 = o.has_finalapp = 1;
  if (nm_between(here, f2) < 1) o.has_HACfix1 = o.has_HACfix2 = 1;
  if (nm_between(here, f1) < 1) o.has_HACfix1 = 1;

  const point next = !o.has_HACfix1 ? f1 : !o.has_HACfix2 ? f2 : !o.has_finalapp ? fa : td;
  float legs = 0;
  if (!o.has_finalapp) legs += nm_between(fa, td);
  if (!o.has_HACfix2) legs += nm_between(f2, fa);
  if (!o.has_HACfix1) legs += nm_between(f1, f2);
  const float to_go = nm_between(here, next) + legs;
  const float hold = std::atan2(next.x, -next.z) * con.radtodeg + env.mag_var;
  // A position that is no number leaves the range and the hold as they were.
  if (std::isfinite(to_go)) o.dis_nm = to_go;
  if (std::isfinite(hold)) nav.hdg_hold_mag = legacy_wrap360(hold);

  // The scale fits touchdown, the final-approach point and the circle
  // beside and ahead; never more than 20 units a nautical mile.
  map_frame m{0};
  const float xhi = fltlim(fltmax3(m.right(td), m.right(fa), m.right(cn) + R), 1, 9.9e9f);
  const float xlo = fltlim(fltmin3(m.right(td), m.right(fa), m.right(cn) - R), -9.9e9f, -1);
  const float zlo = fltlim(fltmin3(m.back(td), m.back(fa), m.back(cn) - R), -9.9e9f, -1);
  m.s = fltmin4(110 / xhi, -110 / xlo, -200 / zlo, 200 / (10 * n));
  if (!std::isfinite(m.s)) m.s = 200 / (10 * n);
  // The plan, its clip and its symbols shrink with a smaller slot, so the
  // circle stays inside the display's frame.
  const float k = legacy_scale();
  m.k = k;

  OGL_scissors(-115 * k, -115 * k, 230 * k, 230 * k);
  OGL_framecircle(DARK_GREEN, m.X(cn), m.Y(cn), R * m.s * k);
  OGL_line(DARK_GREEN, 1.0f, m.X(fa), m.Y(fa), m.X(td), m.Y(td));
  approach_point(m, f1, o.has_HACfix1, "1");
  approach_point(m, f2, o.has_HACfix2, "2");
  approach_point(m, fa, o.has_finalapp, "3");
  text(DARK_GREEN, m.X(td) - 2, m.Y(td) - 3, "o");
  const std::string id(nav.nav_id[4], strnlen(nav.nav_id[4], sizeof nav.nav_id[4]));
  text(DARK_GREEN, m.X(td) - 11, m.Y(td) - 12, id);
  for (point p : {point{o.x3_in20sec, o.z3_in20sec}, point{o.x3_in40sec, o.z3_in40sec},
                  point{o.x3_in60sec, o.z3_in60sec}})
    sprite(m.X(p), m.Y(p), 0, PREDICTOR);
  sprite(0, -100 * k, 0, OWNSHIP);
  text(BRIGHT_GREEN, -66, -103 * k, "G-Load:");
  number(BRIGHT_GREEN, -24, -103 * k, f.g_nrml, 2, 1, 1);
  OGL_scissors_end();
}

void OLD_update_orb_vert() {
  const vec_apt_struct* apt = destination();
  if (!apt) return;
  entry_state& o = OLD_orb;
  const flt_struct& f = flt[0];
  o.alt_ft = (legacy_finite((float)f.dob_y) - apt->h) * con.mtrstoft;
  o.vel_fs = legacy_finite(f.V_msc) * con.mtrstoft;
  o.enr_ft = o.alt_ft + o.vel_fs * o.vel_fs / 64.34f;
  const int p = o.EFIS_mode = entry_page(o.dis_nm);

  tabs_and_frame(p);

  const float* plot = p <= 2 ? OLD_nomin_vel : p <= 4 ? OLD_nomin_enr : OLD_nomin_alt;
  const float own = p <= 2 ? o.vel_fs : p <= 4 ? o.enr_ft : o.alt_ft;
  const float x_lo = OLD_TAEM_disX(OLD_nomin_dis[p + 1]), x_hi = OLD_TAEM_disX(OLD_nomin_dis[p]);
  const float y_lo = -78, y_hi = 78;
  const float x_orb = OLD_TAEM_disX(o.dis_nm), y_orb = legacy_finite(entry_value_y_on(p, plot, own));
  OGL_line(DARK_GREEN, 1.0f, x_lo - 20, y_lo, x_hi - 20, y_hi);
  OGL_line(GREEN, 1.0f, x_lo, y_lo, x_hi, y_hi);
  OGL_line(DARK_GREEN, 1.0f, x_lo + 20, y_lo, x_hi + 20, y_hi);

  const entry_reference ref = entry_reference_on(p, x_orb, o.vel_fs, o.enr_ft);
  if (p <= 4) trail(p, x_orb, y_orb);

  // Outside the frame the orbiter sits on its edge and blinks: shown on
  // the even half-seconds.
  const bool inside = fltrange(x_orb, frame_x1, frame_x2) && fltrange(y_orb, frame_y1, frame_y2);
  if (inside || legacy_int(2 * mnw.totl_time) % 2 == 0)
    sprite(in_x(x_orb), in_y(y_orb), legacy_finite(f.the), ORBITER);

  if (p <= 4) {
    predictor(p, x_orb, y_orb, ref.energy_ref_pix);
    roll_guidance(ref.energy_rat);
    alpha_decel_guidance();
  } else {
    energy_pointer(ref.energy_ref);
  }
}
