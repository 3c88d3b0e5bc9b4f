// The legacy panel's altimeters and vertical-speed indicators: hand and
// drum altimeters with their baro-setting knobs, the altitude tapes, the
// needle indicators on their linear, two-segment or power-law scales, the
// vertical-speed tape and the digital read-out. Both drawers read
// flt[0].h_ind_ft and flt[0].vvi_ind_fpm during the call, so the cabin
// gauges can swap their own values in around it.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"

namespace {

// The altitude and the three hand angles (one turn per 1,000, 10,000 and
// 100,000 ft on the standard scale) of the current hand or drum altimeter.
float n_alt = 0.0f;
float n_ang[3] = {0.0f, 0.0f, 0.0f};

// The setting a knob falls back to when it holds no number.
constexpr float STANDARD_SETTING_HG = 29.92f;

void hand_angles(float h) {
  n_alt = h;
  const float lo_val = veh[0].cus_rnd_lo_val[3], hi_val = veh[0].cus_rnd_hi_val[3];
  const float span = hi_val - lo_val;
  // A design scale whose ends are equal (or no numbers) would divide by
  // nothing: the standard scale stands in.
  if (veh[0].cus_rnd_use[3] != 0 && span != 0.0f && std::isfinite(span)) {
    const float lo_ang = veh[0].cus_rnd_lo_ang[3], hi_ang = veh[0].cus_rnd_hi_ang[3];
    float scale = 1.0f;
    for (float& a : n_ang) {
      a = lo_ang + (hi_ang - lo_ang) * (h * scale) / span;
      scale *= 0.1f;
    }
    return;
  }
  n_ang[0] = 0.36f * h;
  n_ang[1] = 0.036f * h;
  n_ang[2] = 0.0036f * h;
}

// A baro-setting knob centred on (cx, cy): 0.01 inch a click, 0.1 inch a
// second once held; the upper-right half raises the setting.
void baro_knob(float cx, float cy) {
  nav.baro_setting_HG += OLD_but_scroll(0, cx, cy, 10.0f, 0.01f, 0.1f, 1);
}

void hand_altimeter(float h) {
  hand_angles(h);
  const int t = ins_type;
  const float setting = nav.baro_setting_HG;
  if (t >= 97 && t <= 99) {
    OLD_plot_solid_tape_group(-17, 19, h / 10.0f, 4);
    OLD_plot_solid_tape_group(11, 19, 0, 1);
    OLD_plot_solid_tape_group(-36, -24, setting * con.hg_tomil, 4);
    OLD_plot_solid_tape_group(5, -24, setting * 100.0f, 4);
  } else {
    OLD_plot_solid_tape_group(-12, -26, setting * (con.metric_press != 0 ? con.hg_tomil : 100.0f), 4);
  }
  if (t == 95 || t == 96) OLD_plot_INS_needle(0, 0, n_ang[2], 5);
  if (t <= 96 || t == 420) OLD_plot_INS_needle(0, 0, n_ang[1], 4);
  if (t <= 96) OLD_plot_INS_needle(0, 0, n_ang[0], 3);
  if (t >= 97 && t <= 99) OLD_plot_INS_needle(0, 0, n_ang[0], t == 97 ? 6 : t == 98 ? 8 : 7);
  if (t == 420) return;

  if (t == 98 || t == 99) baro_knob(50, -55);
  baro_knob(-47, -55);
  // A setting that is no number (peers and situation files write it)
  // restarts at the standard one rather than stay lost for the run.
  if (nav.baro_setting_HG != nav.baro_setting_HG) nav.baro_setting_HG = STANDARD_SETTING_HG;
  nav.baro_setting_HG = fltlim(nav.baro_setting_HG, 0.0f, 35.0f);
}

void tape_altimeter(float h) {
  const bool efis = ins_type == 171;
  if (efis && !legacy_glass_live()) return;
  if (!efis) {
    // The linear altimeter's box is a counter of hundreds of feet: its tape
    // rolls one figure per 100 ft through the box's 14-unit window, between
    // the box's legends, so it keeps to its box; the figure in the window is
    // the reading, so no index crosses it. The ground shows as a mark in the
    // tick column while it is in the window.
    OLD_plot_clear_tape(0, -1, -10, -14, 0, 7, -999, h / 100.0f, 1, 1, 14, 1, 0, 110);
    const float g = -(flt[0].y_agl_mtr * con.mtrstoft) * 0.14f;
    if (g >= -4.0f && g <= 4.0f) OGL_fillrect(1, 1, -18, g - 3, 4, 5);
    return;
  }
  OLD_plot_clear_tape(45, -1, -11, -18, 0, 62, 10, h / 100.0f, 1, 5, 10, 1, 0, 110);

  // The ground's place on the tape, 10 units per 100 ft below the pointer.
  const float g = -(flt[0].y_agl_mtr * con.mtrstoft) / 10.0f;
  if (g >= -60.0f && g <= 60.0f) OGL_fillrect(53, 1, -21, g - 3, 4, 5);

  // The altitude to the nearest 10 ft, halves away from zero, with a sign
  // cell so that the ground below sea level reads negative.
  const float tens = h / 10.0f;
  const float shown = 10.0f * (float)legacy_int(tens >= 0.0f ? tens + 0.5f : tens - 0.5f);
  const float k = legacy_scale();
  OLD_OGL_number(46, -11 * k, -4 * k, shown, 5, 0, 1, 110);
  OLD_OGL_number(55, -11 * k, -72 * k, nav.baro_setting_HG, 4, 2, 0, 110);
}

// A needle indicator's scale: the linear segment to vvi_max1 at ang_max1,
// then to full scale vvi_max2 at ang_max2 by the power pow2.
struct vsi_scale {
  int type;
  float vvi_max1, ang_max1, vvi_max2, ang_max2, pow2;
  int needle;
  float x;
};
constexpr vsi_scale VSI_SCALES[] = {
    {122, 0, 0, 2000, 160, 1, 11, 0},       {123, 1000, 70, 3000, 150, 1, 11, 0},
    {124, 0, 0, 2000, 160, 1, 13, 0},       {125, 0, 0, 5000, 160, 1, 13, 0},
    {126, 1000, 60, 6000, 170, 0.65f, 13, 0}, {127, 0, 0, 2000, 160, 1, 14, 0},
    {128, 0, 0, 5000, 160, 1, 14, 0},       {129, 1000, 60, 6000, 170, 0.65f, 14, 0},
    {172, 1000, 30, 6000, 70, 0.65f, 15, 17}, {421, 0, 0, 2000, 160, 1, 13, 0},
};

void vsi_needle(const vsi_scale& sc, float v) {
  const float s = v < 0.0f ? -1.0f : 1.0f, m = std::fabs(v);
  float a;
  if (m < sc.vvi_max1) {
    a = s * sc.ang_max1 * m / sc.vvi_max1;
  } else {
    const float r = (m - sc.vvi_max1) / (sc.vvi_max2 - sc.vvi_max1);
    const float rp = r == 0.0f ? 0.0f : std::pow(r, sc.pow2);
    a = s * (sc.ang_max1 + (sc.ang_max2 - sc.ang_max1) * rp);
  }
  a = fltlim(a, -sc.ang_max2, sc.ang_max2);
  OLD_plot_INS_needle(sc.x, 0, a - 90.0f, sc.needle);
}

}  // namespace

void OLD_update_altitude() {
  const float h = legacy_finite(flt[0].h_ind_ft);
  if ((ins_type >= 94 && ins_type <= 99) || ins_type == 420)
    hand_altimeter(h);
  else if (ins_type == 100 || ins_type == 171)
    tape_altimeter(h);
}

void OLD_update_VVI() {
  const float v = legacy_finite(flt[0].vvi_ind_fpm);
  if (ins_type == 440) {
    OLD_update_eng_asi(440, 0, 0, 0, 0);
    return;
  }
  if (ins_type == 130) {
    OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, v / 100.0f, 1, 10, 5, 2, 0, 110);
    return;
  }
  if (ins_type == 172 || ins_type == 181) {
    if (!legacy_glass_live()) return;
    if (ins_type == 181) {
      OLD_OGL_number(45, -12, -4, v, 4, 0, 1, 110);
      return;
    }
  }
  for (const vsi_scale& sc : VSI_SCALES)
    if (sc.type == ins_type) return vsi_needle(sc, v);
}
