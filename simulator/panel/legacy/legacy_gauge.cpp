// The legacy panel's needle gauges whose scale follows the aircraft: the
// airspeed and Mach dials, the adaptive vertical speed, the engine dials,
// tapes and numbers, the rotor tachometers and the ECAM engine gauges. Each
// call works out the range from the aircraft's limits and custom settings,
// draws the scale with its limit arcs over the face, then the needles.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"

using namespace legacy_atlas;

float n_vel_ind = 0.0f, n_mach_no = 0.0f, n_ang_asi = 0.0f, n_ang_bar = 0.0f;

namespace {

// No scale draws more marks, and no arc more steps, than these.
constexpr int MAX_MARKS = 400;
constexpr int MAX_ARC_STEPS = 200;
// Scale ends beyond this are no readable scale: none is drawn.
constexpr float MAX_SCALE_VALUE = 1.0e7f;

enum family { PROP_RPM, N1, MP, EPR, TRQ, FF, ITT, ENGINE_RPM, NO_FAMILY };
enum form { DIAL, DIAL_COUNTER, TAPE, NUMBER, OTHER };

struct family_info {
  int cus_sel, digits, decimals;
  float factor;
  const char* caption;
};
constexpr family_info FAMILIES[] = {
    {4, 4, 0, 1, "RPM"}, {5, 3, 0, 1, "N1"}, {7, 3, 1, 10, "MPR"}, {8, 3, 2, 10, "EPR"},
    {9, 3, 0, 1, "TRQ"}, {10, 4, 0, 1, "FF"}, {11, 4, 0, 1, nullptr}, {4, 4, 0, 1, "RPM"},
};

struct gauge {
  int type = 0, en = 0, ec_type = 0;
  float dx = 0, dy = 0, s = 1;
  family fam = NO_FAMILY;
  form shape = OTHER;
  bool is_asi = false, is_vvi = false, is_tac = false, is_mach = false, is_round = false, is_ecam = false;
  bool draw_scale = false;
  int color = 0, font = 116, cus_sel = -1;
  float lo_val = 0, hi_val = 1, lo_ang = 0, hi_ang = 0;
  float cx = 0, cy = 0;  // the reference point on screen
};

// The family and form of an engine type; false for a type of no family.
bool engine_kind(int t, family& f, form& k) {
  if (t >= 461 && t <= 464) {
    f = ENGINE_RPM, k = (form)(t - 461);
    return true;
  }
  if (t < 294 || t > 321 || t == 310) return false;
  k = (form)((t - 294) / 7);
  f = (family)((t - 294) % 7);
  return true;
}

bool finite_end(float v) { return std::isfinite(v) && std::fabs(v) <= MAX_SCALE_VALUE; }

// A design value used as a divisor: one that is no usable number counts as 1.
float divisor(float v) { return (std::isfinite(v) && v != 0.0f) ? v : 1.0f; }

int engine_index(int en) { return (en >= 0 && en < 8) ? en : 0; }

// Full-power fuel flow, mass per second, of engine en.
float full_flow(int en) {
  const int t = veh[0].engn_type[en];
  if (t == 6 || t == 7) return veh[0].SFC[en] * veh[0].rock_max_opt;
  if (t == 4 || t == 5) return veh[0].SFC[en] * veh[0].thrust_max * (veh[0].burner_inc > 1.0f ? 3.0f : 1.0f);
  if (t == 0 || t == 1 || t == 2 || t == 3 || t == 8) return veh[0].SFC[en] * veh[0].power_max;
  return 0.001f;
}

// The high end of a family's range, the low end being 0 (1 for EPR).
float family_high(family f, int en) {
  switch (f) {
    case PROP_RPM: {
      float hi = 1.2f * veh[0].RSC_redline_PROP * con.rsctorpm;
      if (veh[0].prop_type[en] == 5) hi *= gear_ratio(veh[0].prop_gear_rat[0]) / gear_ratio(veh[0].prop_gear_rat[en]);
      return hi;
    }
    case ENGINE_RPM: return 1.2f * veh[0].RSC_redline_ENGN * con.rsctorpm;
    case N1: return 100.0f;
    case MP: return veh[0].MP_max;
    case EPR: return veh[0].thrust_max / divisor(veh[0].face_jet) / divisor(con.sl_P_pas) + 1.0f;
    case TRQ: return 100.0f;
    case FF: return con.kgstolbs * 3600.0f * full_flow(en);
    case ITT: return veh[0].max_ITT;
    default: return 1.0f;
  }
}

float family_value(family f, int en, int type) {
  switch (f) {
    case PROP_RPM: return flt[0].POINT_tac_rad[en] * con.rsctorpm;
    case ENGINE_RPM:
      return (type == 322 ? flt[0].POINT_tac_rad[en] : flt[0].ENGN_tacrad[en]) * con.rsctorpm;
    case N1: return flt[0].ENGN_N1_[en];
    case MP: return flt[0].ENGN_MPR[en];
    case EPR: return flt[0].ENGN_EPR[en];
    case TRQ: {
      const float T = veh[0].trq_max_eng > 1.0f ? veh[0].trq_max_eng : 1.0f;
      return flt[0].ENGN_TRQ_nm[en] / T * 100.0f;
    }
    case FF: return flt[0].ENGN_FF_kgs[en] * con.kgstolbs * 3600.0f;
    case ITT: return flt[0].ENGN_ITT[en];
    default: return 0.0f;
  }
}

// The needle angle of value v (degrees; a vertical offset on a tape), with
// the mirroring of engine `en`.
float angle_of(const gauge& g, float v, int en) {
  float a;
  const int c = g.cus_sel;
  bool two_rate = c >= 0 && veh[0].cus_rnd_use[c] && veh[0].cus_non_lin[c];
  float k = 0.0f;
  const float L = c >= 0 ? veh[0].cus_rnd_lo_val[c] : 0.0f, H = c >= 0 ? veh[0].cus_rnd_hi_val[c] : 0.0f;
  const float D = c >= 0 ? veh[0].cus_doub_val[c] : 0.0f;
  if (two_rate) {
    const float den = (H - D) * 0.5f + (D - L);
    k = (g.hi_ang - g.lo_ang) / den;
    // A rate of no size or no number: the straight rule.
    if (den == 0.0f || !std::isfinite(k)) two_rate = false;
  }
  if (two_rate) {
    a = v < D ? g.lo_ang + (v - L) * k : g.lo_ang + (D - L) * k + (v - D) * k * 0.5f;
    a = fltlim(a, g.lo_ang, g.hi_ang);
  } else {
    a = interp(g.lo_val, g.lo_ang, g.hi_val, g.hi_ang, v, 0);
  }
  // A value that is no number reads the low end.
  if (a != a) a = g.lo_ang;
  if (c >= 0 && veh[0].cus_rnd_mirror[c] && (en & 1)) a = 360.0f - a;
  return a;
}

// Set-up, range and custom range of one call; false for a type not served.
bool set_up(gauge& g) {
  const int t = g.type;
  g.s = legacy_scale();
  g.is_asi = t >= 74 && t <= 86;
  g.is_vvi = t == 440;
  g.is_mach = t == 86;
  const bool engine = engine_kind(t, g.fam, g.shape);
  if (!g.is_asi && !g.is_vvi && !engine && t != 322 && t != 323) return false;
  if (t == 322 || t == 323) g.fam = ENGINE_RPM, g.shape = DIAL;
  g.is_tac = t == 294 || t == 301 || t == 308 || t == 315 || t == 322 || t == 323 || (t >= 461 && t <= 464);
  g.is_round = g.is_asi || g.is_vvi || (t >= 294 && t <= 307) || t == 322 || t == 323 || t == 461 || t == 462;
  g.is_ecam = g.ec_type != 0;
  g.draw_scale = (t >= 80 && t <= 86) || (t >= 294 && t <= 307) || t == 322 || t == 323 || t == 440 || t == 461 ||
                 t == 462;
  if (g.is_ecam)
    g.draw_scale = g.ec_type == 1;
  else if (ren.view_bmp_avail[0])
    g.draw_scale = false;
  g.color = g.is_ecam ? 45 : 0;
  g.font = (g.is_asi || g.is_vvi) ? 116 : 117;

  const float s = g.s;
  if (g.is_asi) {
    g.lo_ang = 0.0f, g.hi_ang = 330.0f;
    if (t <= 79) {
      g.cus_sel = -1, g.lo_val = 0.0f, g.hi_val = 1.0f;
    } else if (t <= 85) {
      g.cus_sel = 0;
      g.lo_val = veh[0].vect_EQ ? 0.0f : (float)std::clamp(intround((veh[0].Vso_kts - 20.0f) / 10.0f) * 10, 0, 9999);
      g.hi_val = (float)std::clamp(intround((veh[0].Vne_kts + 20.0f) / 10.0f) * 10, 0, 9999);
    } else {
      g.cus_sel = 1, g.lo_val = 0.0f;
      g.hi_val = (float)intround((veh[0].Mmo + 0.1f) / 0.1f) * 0.1f;
    }
  } else if (g.is_vvi) {
    g.cus_sel = 2, g.lo_val = -1000.0f, g.hi_val = 1000.0f, g.lo_ang = 110.0f, g.hi_ang = 440.0f;
  } else {
    g.en = engine_index(g.en);
    g.cus_sel = FAMILIES[g.fam].cus_sel;
    g.lo_val = g.fam == EPR ? 1.0f : 0.0f;
    g.hi_val = family_high(g.fam, g.en);
    if (g.is_round)
      g.lo_ang = -135.0f, g.hi_ang = 135.0f;
    else if (g.is_ecam)
      g.lo_ang = -40.0f * s, g.hi_ang = 60.0f * s;
    else
      g.lo_ang = -48.0f * s, g.hi_ang = 33.0f * s;
  }
  const int c = g.cus_sel;
  if (c >= 0 && veh[0].cus_rnd_use[c]) {
    // Custom ends that are no numbers leave the family's own.
    if (std::isfinite(veh[0].cus_rnd_lo_val[c])) g.lo_val = veh[0].cus_rnd_lo_val[c];
    if (std::isfinite(veh[0].cus_rnd_hi_val[c])) g.hi_val = veh[0].cus_rnd_hi_val[c];
    const float k = g.is_round ? 1.0f : s;
    if (std::isfinite(veh[0].cus_rnd_lo_ang[c]) && std::isfinite(veh[0].cus_rnd_hi_ang[c]))
      g.lo_ang = veh[0].cus_rnd_lo_ang[c] * k, g.hi_ang = veh[0].cus_rnd_hi_ang[c] * k;
  }
  if (!std::isfinite(g.lo_val)) g.lo_val = 0.0f;
  if (!(g.hi_val >= g.lo_val + 1.0f)) g.hi_val = g.lo_val + 1.0f;
  g.cx = mnw.win_x + g.dx * s, g.cy = mnw.win_y + g.dy * s;
  return true;
}

// ---- the scale pass ---------------------------------------------------------------------

struct ladder_row {
  float at_least, step, modnum, units;
};
constexpr ladder_row LADDER[] = {
    {40000000, 2000000, 10000000, 100000}, {20000000, 1000000, 5000000, 100000}, {8000000, 500000, 2000000, 100000},
    {4000000, 200000, 1000000, 10000},     {2000000, 100000, 500000, 10000},     {800000, 50000, 200000, 10000},
    {400000, 20000, 100000, 1000},         {200000, 10000, 50000, 1000},         {80000, 5000, 20000, 1000},
    {40000, 2000, 10000, 1000},            {20000, 1000, 5000, 1000},            {8000, 500, 2000, 100},
    {4000, 200, 1000, 100},                {2000, 100, 500, 100},                {800, 50, 200, 100},
    {400, 20, 100, 10},                    {200, 10, 50, 10},                    {80, 5, 20, 10},
    {40, 2, 10, 10},                       {20, 1, 5, 1},                        {8, 0.5f, 2, 1},
    {4, 0.2f, 1, 1},                       {2, 0.1f, 0.5f, 0.1f},                {-1.0e30f, 0.05f, 0.2f, 0.1f},
};

// One quad strip between radii r1 and r2 from angle a1 to a2 (degrees), in
// steps of 0.1 rad while they fit.
void arc(const gauge& g, int colour, float a1, float a2, float r1, float r2) {
  a1 *= con.degtorad, a2 *= con.degtorad;
  if (a2 < a1) std::swap(a1, a2);
  if (!std::isfinite(a1) || !std::isfinite(a2)) return;
  const int steps = std::min(legacy_int((a2 - a1) / 0.1f + 1.0e-4f) + 1, MAX_ARC_STEPS);
  OGL_setcolorINDEX(colour, 1.0f);
  glBegin(GL_QUAD_STRIP);
  for (int i = 0; i < steps; i++) {
    const float a = a1 + 0.1f * (float)i, sa = std::sin(a), ca = std::cos(a);
    glVertex2f(g.cx + r1 * sa, g.cy + r1 * ca);
    glVertex2f(g.cx + r2 * sa, g.cy + r2 * ca);
  }
  glEnd();
}
void band(const gauge& g, int colour, float from, float to, float r1, float r2) {
  arc(g, colour, angle_of(g, from, g.en), angle_of(g, to, g.en), r1, r2);
}
// A radial mark at value v, half-width w radians.
void radial(const gauge& g, int colour, float v, float w, float r1, float r2) {
  const float a = angle_of(g, v, g.en), wd = w * con.radtodeg;
  arc(g, colour, a - wd, a + wd, r1, r2);
}

void limit_arcs(const gauge& g) {
  const float s = g.s;
  const auto& v = veh[0];
  if (g.type >= 80 && g.type <= 85) {
    if (v.Vno_kts > 0 && v.Vne_kts > 0) band(g, 2, v.Vno_kts, v.Vne_kts, 49 * s, 52 * s);
    if (v.Vs_kts > 0 && v.Vno_kts > 0) band(g, 13, v.Vs_kts, v.Vno_kts, 49 * s, 52 * s);
    if (v.Vso_kts > 0 && v.Vfe_kts > 0) band(g, 0, v.Vso_kts, v.Vfe_kts, 51 * s, 54 * s);
    // Two vertex pairs: 0.06 rad before the speed to 0.04 after it.
    if (v.Vne_kts > 0) radial(g, 1, v.Vne_kts, 0.06f, 49 * s, 54 * s);
    if (v.Vmca_kts > 0) radial(g, 1, v.Vmca_kts, 0.06f, 49 * s, 54 * s);
    if (v.Vyse_kts > 0) radial(g, 16, v.Vyse_kts, 0.06f, 49 * s, 54 * s);
  } else if (g.is_tac && g.is_round) {
    const bool prop = g.type == 294 || g.type == 301;
    const float k = con.rsctorpm;
    const float lo = (prop ? v.RSC_mingreen_PROP : v.RSC_mingreen_ENGN) * k;
    const float hi = (prop ? v.RSC_maxgreen_PROP : v.RSC_maxgreen_ENGN) * k;
    const float red = (prop ? v.RSC_redline_PROP : v.RSC_redline_ENGN) * k;
    band(g, 13, lo, hi, 19 * s, 22 * s);
    radial(g, 1, red, 0.1f, 16 * s, 22 * s);
  }
}

// One mark sprite into the open batch, its corners and texels.
void mark_quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, bool numbered) {
  const texel_rect& m = numbered ? MARK_NUMBERED : MARK_PLAIN;
  const float s0 = m.s1 / TEXELS, s1 = m.s2 / TEXELS, t0 = m.t1 / TEXELS, t1 = m.t2 / TEXELS;
  glTexCoord2f(s0, t0);
  glVertex2f(x1, y1);
  glTexCoord2f(s0, t1);
  glVertex2f(x2, y2);
  glTexCoord2f(s1, t1);
  glVertex2f(x3, y3);
  glTexCoord2f(s1, t0);
  glVertex2f(x4, y4);
}

// The figure a scale number of value v prints, and its digits.
float scale_figure(float v, float units, bool hundredths) {
  float N = v / units;
  if (hundredths) N *= 100.0f;
  return std::fabs(N);
}
int figure_digits(float N) { return N >= 100.0f ? 3 : N >= 10.0f ? 2 : 1; }

void scale_number(const gauge& g, float v, float ax, float ay, float units, bool hundredths) {
  int x = intround(ax);
  const int y = intround(ay) - 5;
  const float N = scale_figure(v, units, hundredths);
  const int digits = figure_digits(N);
  x -= digits == 3 ? 8 : digits == 2 ? 5 : 2;
  if (hundredths) OLD_OGL_char((float)(x + 2), (float)(y - 2), '.', g.font);
  const int h = digits == 3 ? legacy_int((N + 0.0001f) / 100.0f) : 0;
  const int t = digits >= 2 ? legacy_int((N + 0.0001f - 100.0f * (float)h) / 10.0f) : 0;
  const int u = legacy_int(N + 0.0001f - 100.0f * (float)h - 10.0f * (float)t);
  float px = (float)x;
  if (digits == 3) OLD_OGL_char(px, (float)y, int_to_chr(h), g.font), px += 5.0f;
  if (digits >= 2) OLD_OGL_char(px, (float)y, int_to_chr(t), g.font), px += 5.0f;
  OLD_OGL_char(px, (float)y, int_to_chr(u), g.font);
}

bool units_are_ones(const gauge& g) {
  return g.is_asi || (g.fam == N1 || g.fam == MP || g.fam == EPR || g.fam == TRQ);
}

// Where the number of a mark at angle a stands: radius rn on a dial, right
// of the marks on a tape.
void number_anchor(const gauge& g, float a, float rn, float& ax, float& ay) {
  if (g.is_round) {
    const float r = a * con.degtorad;
    ax = g.cx + rn * std::sin(r), ay = g.cy + rn * std::cos(r);
  } else {
    ax = g.cx + 16.0f * g.s, ay = g.cy + a;
  }
}

// Whether the numbers every `modnum` from `first` up to `end` run into one
// another. The digits keep their size on a shrunk gauge (smaller ones could
// not be read) while the radius they stand at shrinks with it, so a small
// dial numbered as a full-size one prints "4060". Two numbers are clear
// with a space between them side by side or a gap between them one above
// the other. (The two ends of a dial that goes nearly round may still
// meet: no spacing of the numbers parts them.)
bool numbers_collide(const gauge& g, float first, float end, float modnum, float rn, float units, bool hundredths) {
  constexpr float PITCH = 5.0f, HEIGHT = 8.0f, SPACE = 3.0f, GAP = 2.0f;
  gauge t = g;
  t.lo_val = (float)intround(g.lo_val / modnum) * modnum;
  float px = 0, py = 0, pw = 0;
  for (int i = 0; i < MAX_MARKS; i++) {
    const float v = first + (float)i * modnum;
    if (!(v < end)) break;
    float x, y;
    number_anchor(t, angle_of(t, v, t.en), rn, x, y);
    const float w = PITCH * (float)figure_digits(scale_figure(v, units, hundredths));
    if (i > 0 && std::fabs(x - px) - (w + pw) * 0.5f < SPACE && std::fabs(y - py) - HEIGHT < GAP) return true;
    px = x, py = y, pw = w;
  }
  return false;
}

void scale_pass(gauge& g) {
  if (!finite_end(g.lo_val) || !finite_end(g.hi_val) || !finite_end(g.lo_ang) || !finite_end(g.hi_ang)) return;
  const float s = g.s;
  // Span: at most one turn.
  const int lo_ang_lab = legacy_int(g.lo_ang);
  const int hi_t = legacy_int(g.hi_ang);
  const int hi_ang_lab = hi_t < lo_ang_lab ? lo_ang_lab : std::min(hi_t, legacy_int(g.lo_ang + 360.0f));
  const float vmin = std::min(g.lo_val, g.hi_val), vmax = std::max(g.lo_val, g.hi_val);
  auto value_at = [&](float a) {
    if (g.lo_ang == g.hi_ang) return (g.lo_val + g.hi_val) * 0.5f;
    return fltlim(g.lo_val + (a - g.lo_ang) * (g.hi_val - g.lo_val) / (g.hi_ang - g.lo_ang), vmin, vmax);
  };
  int lo_val_lab = legacy_int(value_at((float)lo_ang_lab));
  const int hi_val_lab = legacy_int(value_at((float)hi_ang_lab));
  float range = (float)(hi_val_lab - lo_val_lab);
  if (g.is_round) range *= (float)(hi_ang_lab - lo_ang_lab) / 330.0f;
  range /= s;
  int row = 0;
  while (row + 1 < (int)(sizeof LADDER / sizeof LADDER[0]) && !(range >= LADDER[row].at_least)) row++;
  const float step = LADDER[row].step;
  const float units = units_are_ones(g) ? 1.0f : LADDER[row].units;
  const bool airspeed = g.is_asi || g.is_vvi;
  const float r1 = (airspeed ? 42.0f : 15.0f) * s, r2 = r1 + (airspeed ? 15.0f : 10.0f) * s;
  const float w = (airspeed ? 1.5f : 1.0f) * s, rn = (airspeed ? 35.0f : 27.0f) * s;
  const bool hundredths = hi_val_lab < 10;
  // A shrunk gauge keeps its marks but numbers them as sparsely as a
  // coarser row of the ladder does, until its numbers stand apart.
  float modnum = LADDER[row].modnum;
  if (s < 1.0f)
    while (row > 0 && numbers_collide(g, (float)legacy_int((float)intround((float)lo_val_lab / modnum) * modnum),
                                      (float)hi_val_lab + step, modnum, rn, units, hundredths))
      modnum = LADDER[--row].modnum;

  // The low end moves to a numbered value; every later angle uses it.
  g.lo_val = (float)intround(g.lo_val / modnum) * modnum;
  lo_val_lab = legacy_int((float)intround((float)lo_val_lab / modnum) * modnum);

  OGL_setstate(1, 0, 3, 4, 9, 11);
  limit_arcs(g);

  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_bind(lin_tex(), 0);
  OGL_setcolorINDEX(g.color, 1.0f);
  const float spans = ((float)hi_val_lab - (float)lo_val_lab) / step + 1.0f;
  const int marks = std::clamp((int)std::ceil(std::min(spans, (float)MAX_MARKS) - 1.0e-3f), 0, MAX_MARKS);
  glBegin(GL_QUADS);
  for (int i = 0; i < marks; i++) {
    const float v = (float)lo_val_lab + (float)i * step;
    const float q = v / modnum;
    const float n = std::trunc(v < 0.0f ? q - 0.00001f : q + 0.00001f);
    const bool numbered = std::fabs(n - q) < 0.00002f;
    const float a = angle_of(g, v, g.en);
    if (g.is_round) {
      const float r = a * con.degtorad, ux = std::sin(r), uy = std::cos(r), nx = uy, ny = -ux;
      mark_quad(g.cx + r1 * ux - w * nx, g.cy + r1 * uy - w * ny, g.cx + r2 * ux - w * nx, g.cy + r2 * uy - w * ny,
                g.cx + r2 * ux + w * nx, g.cy + r2 * uy + w * ny, g.cx + r1 * ux + w * nx, g.cy + r1 * uy + w * ny,
                numbered);
    } else {
      const float y = g.cy + a;
      mark_quad(g.cx + s, y - w, g.cx + s, y + w, g.cx + 11.0f * s, y + w, g.cx + 11.0f * s, y - w, numbered);
    }
    if (numbered) {
      float ax, ay;
      number_anchor(g, a, rn, ax, ay);
      scale_number(g, v, ax, ay, units, hundredths);
    }
  }
  glEnd();
}

// ---- the groups ---------------------------------------------------------------------------

void needle(const gauge& g, float angle, int kind) { OLD_plot_INS_needle(g.dx, g.dy, angle, kind); }

void airspeed_group(const gauge& g) {
  const float b = asi_barber_kts();
  n_mach_no = flt[0].Mach;
  n_vel_ind = flt[0].v_ind_kts;
  if (g.type >= 80 && g.type <= 85) {
    n_ang_asi = angle_of(g, flt[0].v_ind_kts, g.en);
    n_ang_bar = angle_of(g, b, g.en);
  } else if (g.is_mach) {
    n_ang_asi = angle_of(g, flt[0].Mach, g.en);
    n_ang_bar = angle_of(g, veh[0].Mmo, g.en);
  } else {
    // The law reads the slot's type; a caller may draw another one.
    const int slot_type = ins_type;
    ins_type = g.type;
    n_ang_asi = OLD_a_of_v(flt[0].v_ind_kts);
    n_ang_bar = OLD_a_of_v(b);
    ins_type = slot_type;
  }
  const int t = g.type;
  if (t == 77 || t == 79 || t == 81 || t == 83 || t == 85)
    OLD_plot_solid_tape_group(g.dx - 10.0f, g.dy - 21.0f, n_vel_ind, 3);
  if (veh[0].Mmo > 0.0f) needle(g, n_ang_bar, 2);
  const bool narrow = t == 74 || t == 75 || t == 80 || t == 81 || t == 86;
  needle(g, n_ang_asi, narrow ? 0 : 1);
}

void engine_group(const gauge& g) {
  const family_info& f = FAMILIES[g.fam];
  const float value = family_value(g.fam, g.en, g.type);
  const float a = angle_of(g, value, g.en);
  const float s = g.s;
  switch (g.shape) {
    case TAPE: {
      if (!g.is_ecam) OLD_plot_solid_tape_group(g.dx - 3.0f * f.digits, g.dy + 43.0f, value * f.factor, f.digits);
      const float x1 = (g.dx - 2.0f) * s, x2 = (g.dx + 2.0f) * s, y0 = g.dy * s + g.lo_ang, y1 = g.dy * s + a;
      const float ts = BAR_TEXEL_S / TEXELS, tt = BAR_TEXEL_T / TEXELS;
      OGL_2dquad(near_tex(), 45, 1.0f, x1, y0, ts, tt, x1, y1, ts, tt, x2, y1, ts, tt, x2, y0, ts, tt, 1, 5);
      break;
    }
    case DIAL_COUNTER:
      OLD_plot_solid_tape_group(g.dx - 3.0f * f.digits, g.dy - 22.0f, value * f.factor, f.digits);
      needle(g, a, 54);
      break;
    case NUMBER:
      if (tot_volt_avail() > 0.1f)
        OLD_OGL_number(g.color, g.dx - 3.0f * f.digits * s + 3.0f, g.dy - 4.0f * s, value, f.digits, f.decimals, 1,
                       115);
      break;
    default:
      if (g.type == 322) {
        needle(g, a, 53);
        const float ratio = gear_ratio(veh[0].prop_gear_rat[g.en]);
        const int engines = std::clamp((int)veh[0].num_engines, 0, 8);
        for (int i = 0; i < engines; i++)
          needle(g, angle_of(g, flt[0].ENGN_tacrad[i] * con.rsctorpm / ratio, g.en), 53);
      } else if (g.type == 323) {
        needle(g, a, 54);
        const int points = std::clamp((int)veh[0].num_thrustpoints, 0, 8);
        for (int p = 0; p < points; p++) {
          if (!have_this_part(0, p, 6)) continue;
          if (veh[0].prop_type[p] != 3 && veh[0].prop_type[p] != 7) continue;
          needle(g, angle_of(g, flt[0].POINT_tac_rad[p] * con.rsctorpm * 10.0f, p), 53);
        }
      } else {
        needle(g, a, g.is_ecam ? 39 : 53);
      }
      break;
  }
}

void ecam_caption(const gauge& g) {
  const int t = g.type;
  const bool dial = (t >= 294 && t <= 299) || t == 461;
  const bool tape = t == 308 || t == 309 || t == 311 || t == 312 || t == 313 || t == 463;
  if (!dial && !tape) return;
  const char* caption = FAMILIES[g.fam].caption;
  if (!caption) return;
  const float c = (g.fam == N1 || g.fam == FF) ? -6.0f : -9.0f;
  OLD_OGL_string(45, g.dx + c, g.dy - (dial ? 20.0f : 49.0f) * g.s, caption, 9999, 110);
}

}  // namespace

void OLD_update_eng_asi(int type, float dx, float dy, int en, int ec_type) {
  gauge g;
  g.type = type, g.dx = dx, g.dy = dy, g.en = en, g.ec_type = ec_type;
  if (!set_up(g)) {
    APP_alert("Bad OLD_update_eng_asi argument!", "", "", "", ALERT_FATAL);
    return;
  }
  if (g.is_ecam && g.draw_scale) ecam_caption(g);
  if (g.is_asi && !g.is_mach) {
    const texel_rect& k = ASI_CAPTION;
    const float s1 = k.s1 / TEXELS, s2 = k.s2 / TEXELS, t1 = k.t1 / TEXELS, t2 = k.t2 / TEXELS;
    OGL_2dquad(lin_tex(), 0, 1.0f, -10, 21, s1, t1, -10, 29, s1, t2, 10, 29, s2, t2, 10, 21, s2, t1, 1, 5);
  }
  if (g.draw_scale) scale_pass(g);
  if (g.is_asi)
    airspeed_group(g);
  else if (g.is_vvi)
    needle(g, angle_of(g, flt[0].vvi_ind_fpm, g.en), 11);
  else
    engine_group(g);
}
