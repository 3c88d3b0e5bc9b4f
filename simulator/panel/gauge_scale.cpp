// The scale that the program draws on the blank dials of adaptive gauges:
// a tick and number spacing chosen from the value range and the dial's
// size, the coloured limit marks of airspeed and RPM gauges, then ticks and
// numbers from the slot's digit font, all placed by the needle law.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

// Tick step, number spacing and number divisor for ranges of at least the bound.
struct spacing {
  float bound, step, modnum, units;
};
const spacing SPACINGS[] = {
    {40000000, 2000000, 10000000, 100000}, {20000000, 1000000, 5000000, 100000},
    {8000000, 500000, 2000000, 100000},    {4000000, 200000, 1000000, 10000},
    {2000000, 100000, 500000, 10000},      {800000, 50000, 200000, 10000},
    {400000, 20000, 100000, 1000},         {200000, 10000, 50000, 1000},
    {80000, 5000, 20000, 1000},            {40000, 2000, 10000, 1000},
    {20000, 1000, 5000, 1000},             {8000, 500, 2000, 100},
    {4000, 200, 1000, 100},                {2000, 100, 500, 100},
    {800, 50, 200, 100},                   {400, 20, 100, 10},
    {200, 10, 50, 10},                     {80, 5, 20, 10},
    {40, 2, 10, 10},                       {20, 1, 5, 1},
    {8, 0.5f, 2, 1},                       {4, 0.2f, 1, 1},
    {2, 0.1f, 0.5f, 0.1f},                 {0.8f, 0.05f, 0.2f, 0.1f},
    {-INFINITY, 0.02f, 0.1f, 0.1f},
};

// At most this many ticks: a huge custom range is drawn coarse, not for ever.
constexpr int MAX_TICKS = 1000;
// A band's angular step, radians.
constexpr float BAND_STEP = 0.1f;

bool own_unit_kind(int cus_sel) { return cus_sel >= 5 && cus_sel <= 9; }  // N1, N2, MP, EPR, torque

struct dial {
  float xc, yc;  // centre on screen
  float tic_rad, num_rad, s;
};

dial dial_of(const gauge_params& g) {
  const float s = ins_size;
  dial d;
  d.s = s;
  d.xc = g.xc * s + mnw.win_x;
  d.yc = g.yc * s + mnw.win_y;
  const int t = intlim(ins_type, 0, 610);
  d.tic_rad = s * cus_dat_3[t];
  d.num_rad = s * cus_dat_4[t];
  return d;
}

// The quad strip between radii r1 and r2 from angle a1 to a2 (radians,
// clockwise from the top), one point pair every 0.1 rad while a <= a2.
// A band that ends before it starts draws nothing; no band covers more
// than a full turn.
void band(const dial& d, int colour, float a1, float a2, float r1, float r2) {
  if (!std::isfinite(a1) || !std::isfinite(a2) || a2 < a1) return;
  const int pairs = (int)std::fmin(std::floor((a2 - a1) / BAND_STEP), 2.0f * (float)M_PI / BAND_STEP) + 1;
  OGL_setcolorINDEX(colour, 0.6f);
  glBegin(GL_QUAD_STRIP);
  for (int k = 0; k < pairs; k++) {
    const float a = a1 + BAND_STEP * (float)k;
    const float sa = std::sin(a), ca = std::cos(a);
    glVertex2f(d.xc + r1 * sa, d.yc + r1 * ca);
    glVertex2f(d.xc + r2 * sa, d.yc + r2 * ca);
  }
  glEnd();
}

// The arc between the angles of two values, v1 below v2: on a reversed or
// mirrored sweep the arc runs from the higher value's angle.
void arc(const gauge_params& g, const dial& d, int colour, float v1, float v2, float r1, float r2) {
  if (!(v2 >= v1)) return;
  const float a1 = gauge_angle(g, v1) * con.degtorad, a2 = gauge_angle(g, v2) * con.degtorad;
  band(d, colour, std::fmin(a1, a2), std::fmax(a1, a2), r1, r2);
}

void line(const gauge_params& g, const dial& d, int colour, float v, float h, float r1, float r2) {
  const float c = gauge_angle(g, v) * con.degtorad;
  band(d, colour, c - h, c + h, r1, r2);
}

void airspeed_marks(const gauge_params& g, const dial& d) {
  const veh_struct& v = veh[0];
  const float u = v.asi_is_kts ? 1.0f : con.nm_to_sm;
  const float vso = v.Vso_kts * u, vs = v.Vs_kts * u, vfe = v.Vfe_kts * u, vno = v.Vno_kts * u,
              vne = v.Vne_kts * u, vmca = v.Vmca_kts * u, vyse = v.Vyse_kts * u;
  const float r1 = d.tic_rad - 3.0f * d.s, r2 = d.tic_rad, r3 = d.tic_rad + 3.0f * d.s;
  if (vno > 0 && vne > 0) arc(g, d, 2, vno, vne, r1, r2);
  if (vs > 0 && vno > 0) arc(g, d, 13, vs, vno, r1, r2);
  if (vso > 0 && vfe > 0) arc(g, d, 0, vso, vfe, r2, r3);
  if (vne > 0) line(g, d, 1, vne, 0.06f, r1, r3);
  if (vmca > 0) line(g, d, 1, vmca, 0.06f, r1, r3);
  if (vyse > 0) line(g, d, 16, vyse, 0.06f, r1, r3);
}

bool has_rpm_marks(int type) {
  switch (type) {
    case 294: case 301: case 196: case 461: case 462: case 197: case 322: case 323: return true;
    default: return false;
  }
}

void rpm_marks(const gauge_params& g, const dial& d) {
  const veh_struct& v = veh[0];
  float lo, hi, red;
  switch (ins_type) {
    case 294: case 301: case 196:
      lo = v.RSC_mingreen_PROP, hi = v.RSC_maxgreen_PROP, red = v.RSC_redline_PROP;
      break;
    case 461: case 462: case 197: case 322: case 323:
      lo = v.RSC_mingreen_ENGN, hi = v.RSC_maxgreen_ENGN, red = v.RSC_redline_ENGN;
      break;
    default:
      return;
  }
  arc(g, d, 13, lo * con.rsctorpm, hi * con.rsctorpm, d.tic_rad - 2.0f * d.s, d.tic_rad);
  line(g, d, 1, red * con.rsctorpm, 0.1f, d.tic_rad - 8.0f * d.s, d.tic_rad);
}

// Glyph (col, row) of texture tex with its left edge on the anchor (x, y)
// and its middle at the anchor's height, turned clockwise by ang degrees
// about the anchor; inside an open quad batch.
void turned_glyph(float x, float y, int col, int row, int tex, float ang) {
  const float s = ins_size;
  const float w = ren.tex_dx_vis[tex] / (float)NUM_DIM * s, h = 12.0f * s;
  const float ds = (ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex]) / (float)NUM_DIM;
  const float dt = 12.0f / ren.tex_dy_tot[tex];
  const float s1 = (float)col * ds, t1 = (float)row * dt;
  const float r = -ang * con.degtorad;
  const float ca = std::cos(r), sa = std::sin(r);
  const float px[4] = {0, 0, w, w}, py[4] = {-h * 0.5f, h * 0.5f, h * 0.5f, -h * 0.5f};
  const float st[4][2] = {{s1, t1}, {s1, t1 + dt}, {s1 + ds, t1 + dt}, {s1 + ds, t1}};
  for (int k = 0; k < 4; k++) {
    glTexCoord2f(st[k][0], st[k][1]);
    glVertex2f(x + px[k] * ca - py[k] * sa, y + px[k] * sa + py[k] * ca);
  }
}

// The printed magnitude of a numbered tick's value and its places (one to three).
int scale_digits(const scale_layout& L, float val, int* places) {
  float n = val / L.units;
  if (L.hi_val_lab < 10.0f) n *= 100.0f;
  const int i = int_abs(intround(std::fabs(n)));
  *places = i < 10 ? 1 : (i < 100 ? 2 : 3);
  return i;
}

// On a round dial, the centre of the number of a value at angle a (degrees).
void number_centre(const dial& d, float a, float* x, float* y) {
  const float r = a * con.degtorad;
  *x = d.xc + d.num_rad * std::sin(r);
  *y = d.yc + d.num_rad * std::cos(r);
}

// Whether the numbers of a round dial, every `modnum` from the first label,
// stand clear of each other: between neighbours a quarter of a digit's
// width across, or three quarters of a digit's cell up or down (the
// figures fill some two thirds of it).
bool numbers_clear(const gauge_params& g, const dial& d, const scale_layout& L, float modnum, float w) {
  const float h = 12.0f * d.s;
  float px = 0.0f, py = 0.0f, pw = 0.0f;
  bool first = true;
  const float start = std::ceil(L.lo_val_lab / modnum - 0.00001f) * modnum;
  for (int k = 0; k < MAX_TICKS; k++) {
    const float val = start + modnum * (float)k;
    if (!(val < L.hi_val_lab + L.step * 0.5f)) break;
    int places;
    scale_digits(L, val, &places);
    float x, y;
    number_centre(d, gauge_angle(g, val), &x, &y);
    const float half = 0.5f * (float)places * w;
    if (!first && std::fabs(x - px) < half + pw + 0.25f * w && std::fabs(y - py) < 0.75f * h) return false;
    first = false;
    px = x, py = y, pw = half;
  }
  return true;
}

// The spacing of the numbers on a round dial: the layout's own, or where
// neighbours would run into each other at the dial's size on the screen,
// the next coarser spacing of the table that keeps the ticks' step.
float legible_modnum(const gauge_params& g, const dial& d, const scale_layout& L, float w) {
  if (!g.is_round || L.one_tick || numbers_clear(g, d, L, L.modnum, w)) return L.modnum;
  for (int r = (int)(sizeof SPACINGS / sizeof SPACINGS[0]) - 1; r >= 0; r--) {
    const float m = SPACINGS[r].modnum;
    if (m <= L.modnum) continue;
    const float ratio = m / L.step;
    if (std::fabs(ratio - std::round(ratio)) > 0.001f) continue;  // the numbers on ticks
    if (numbers_clear(g, d, L, m, w)) return m;
  }
  return L.modnum;
}

// A numbered tick's number, without sign, in at most three places, centred
// on its place on a round dial.
void scale_number(const gauge_params& g, const dial& d, const scale_layout& L, float val, float a, int tex) {
  const float w = ren.tex_dx_vis[tex] / (float)NUM_DIM * d.s;
  const bool point = L.hi_val_lab < 10.0f;
  int digits;
  const int i = scale_digits(L, val, &digits);
  float x, y;
  if (g.is_round) {
    number_centre(d, a, &x, &y);
    x = (float)intround(x - 0.5f * (float)digits * w);
    y = (float)intround(y);
  } else {
    x = (float)intround(d.xc + 6.0f * d.s);
    y = (float)intround(d.yc + a * d.s);
  }
  float pen = x;
  if (digits >= 3) {
    NUM_plot_dig_INLOOP(pen, y, (i / 100) % 10, 2, tex);
    pen += w;
  }
  if (digits >= 2) {
    NUM_plot_dig_INLOOP(pen, y, (i / 10) % 10, 1, tex);
    pen += w;
  }
  NUM_plot_dig_INLOOP(pen, y, i % 10, 0, tex);
  pen += w;
  if (point) NUM_plot_dig_INLOOP(pen - 2.5f * w, y - 2.0f, NUM_period, 0, tex);
}

}  // namespace

scale_layout gauge_scale_layout(const gauge_params& g) {
  scale_layout L;
  const float lv = g.lo_val_ned, hv = g.hi_val_ned, la = g.lo_ang_ned, ha = g.hi_ang_ned;
  if (!std::isfinite(lv) || !std::isfinite(hv) || !std::isfinite(la) || !std::isfinite(ha)) return L;

  // The labels cover at most one turn of the sweep, to a whole degree.
  const float A = fltlim(std::trunc(ha), std::trunc(la - 360.0f), std::trunc(la + 360.0f));
  L.lo_val_lab = lv;
  L.hi_val_lab = interp(la, lv, ha, hv, A, 0);
  L.range = L.hi_val_lab - L.lo_val_lab;
  bool coarsest = false;
  if (g.is_round) {
    // Bigger dials get denser labels: a 330-degree sweep with numbers on a
    // radius of 30 units keeps the range as it is.
    // A lies within a turn of the low angle, so one step brings the sweep
    // into 0..360.
    float d = A - la;
    if (d < 0.0f) d += 360.0f;
    if (d > 360.0f) d -= 360.0f;
    const float k = (d / 330.0f) * (ins_size * cus_dat_4[intlim(ins_type, 0, 610)]) / 30.0f;
    if (k > 0.0f) L.range /= std::sqrt(k);
    else coarsest = true;  // a sweep of no size: the range counts as endless
  }
  // A sweep of no size has room for its first tick only.
  L.one_tick = coarsest;
  const spacing* row = &SPACINGS[0];
  if (!coarsest)
    for (const spacing& sp : SPACINGS)
      if (L.range >= sp.bound) {
        row = &sp;
        break;
      }
  L.step = row->step;
  L.modnum = row->modnum;
  L.units = row->units;
  if (g.is_asi || own_unit_kind(g.cus_sel)) L.units = 1.0f;
  if (!g.is_vvi) L.lo_val_lab = (float)intround(lv / L.modnum) * L.modnum;
  L.ticks = true;
  return L;
}

void gauge_scale(const gauge_params& g) {
  const scale_layout L = gauge_scale_layout(g);
  if (!L.ticks) return;
  const dial d = dial_of(g);

  if (g.is_round && ((g.is_asi && !g.is_mach) || has_rpm_marks(ins_type))) {
    // The marks are untextured; a scale without them keeps the texture on.
    OGL_setstate(1, 0, 3, 5, 9, 11);
    if (g.is_asi && !g.is_mach) airspeed_marks(g, d);
    rpm_marks(g, d);
  }

  const int tex = layer_tex(4);
  if (!tex_loaded(tex)) return;
  const float modnum = legible_modnum(g, d, L, ren.tex_dx_vis[tex] / (float)NUM_DIM * d.s);
  slot_draw_state(tex);
  slot_colour(g.lit_scale);
  glBegin(GL_QUADS);
  for (int k = 0; k < MAX_TICKS; k++) {
    const float val = L.lo_val_lab + L.step * (float)k;
    if (!(val < L.hi_val_lab + L.step)) break;
    const float q = val / modnum;
    const float kq = std::trunc(val < 0.0f ? q - 0.00001f : q + 0.00001f);
    const bool numbered = std::fabs(kq - q) < 0.00002f;
    const float a = gauge_angle(g, val);
    if (g.is_round) {
      const float r = a * con.degtorad;
      const float x = (float)intround(d.xc + d.tic_rad * std::sin(r));
      const float y = (float)intround(d.yc + d.tic_rad * std::cos(r));
      turned_glyph(x, y, NUM_tick, numbered ? 0 : 1, tex, a);
    }
    if (numbered) scale_number(g, d, L, val, a, tex);
    if (L.one_tick) break;
  }
  glEnd();
}
