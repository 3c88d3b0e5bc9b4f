// The vertical speed indicators: round dials with a needle and the
// autopilot's vertical-speed bug (some with the knob that sets it), the
// linear tape, and the glass element whose needle swings from a pivot at
// the display's edge.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"

namespace {

// The round dials' law: a linear inner band up to vvi_max1 (none when it
// is 0), then a power curve up to vvi_max2 at ang_max2.
struct vsi_law {
  int type;
  float vvi_max1, ang_max1, vvi_max2, ang_max2, pow2;
  bool can_set;
};
constexpr vsi_law LAWS[] = {
    {122, 0, 0, 2000, 160, 1, false},       {123, 1000, 70, 3000, 150, 1, false},
    {124, 0, 0, 2000, 160, 1, true},        {125, 0, 0, 5000, 160, 1, true},
    {126, 1000, 60, 6000, 170, 0.65f, true}, {127, 0, 0, 2000, 160, 1, false},
    {128, 0, 0, 5000, 160, 1, false},       {129, 1000, 60, 6000, 170, 0.65f, false},
    {529, 1000, 60, 6000, 170, 0.65f, false},
};

const vsi_law* law_of(int type) {
  for (const vsi_law& l : LAWS)
    if (l.type == type) return &l;
  return nullptr;
}

float round_angle(const vsi_law& L, float v) {
  const float a = std::fabs(v);
  float mag;
  if (a < L.vvi_max1) {
    mag = a / L.vvi_max1 * L.ang_max1;
  } else {
    const float t = (a - L.vvi_max1) / (L.vvi_max2 - L.vvi_max1);
    mag = L.ang_max1 + (L.ang_max2 - L.ang_max1) * (t == 0.0f ? 0.0f : std::pow(t, L.pow2));
  }
  return fltlim(v < 0.0f ? -mag : mag, -L.ang_max2, L.ang_max2);
}

// The glass element's sweep.
constexpr float ELEMENT_ANG_MAX = 63.0f;

float element_angle(float v) {
  const veh_struct& a = veh[0];
  if (a.cus_rnd_use[2])
    return val_to_ang(2, a.cus_rnd_lo_val[2], a.cus_rnd_lo_ang[2], a.cus_rnd_hi_val[2], a.cus_rnd_hi_ang[2], 0, v);
  // 0.1 degree per ft/min near zero, easing to 63 degrees at 3,000 ft/min.
  const float p = std::pow(std::fabs(v) / 3000.0f, 0.25f);
  const float k = fltlim(0.1f + (ELEMENT_ANG_MAX / 3000.0f - 0.1f) * p, 0.021f, 0.1f);
  return fltlim(v * k, -ELEMENT_ANG_MAX, ELEMENT_ANG_MAX);
}

void vvi_element() {
  const float ang_real = element_angle(finite_or_zero(flt[0].vvi_ind_fpm));
  const float ang_otto = element_angle(finite_or_zero(nav.vvi_hold_fpm));
  const float x_need = cus_dat_1[172], y_need = cus_dat_2[172];
  const float x_auto = cus_dat_3[172], y_auto = cus_dat_4[172];
  const bool lin_bug = std::fabs(x_need - x_auto) > 0.5f || std::fabs(y_need - y_auto) > 0.5f;
  const int cover = layer_tex(3);
  const float s = ins_size;
  if (lin_bug && tex_loaded(cover)) {
    const float w = ren.tex_dx_vis[cover] * s, h = ren.tex_dy_vis[cover] * s;
    OGL_scissors(-0.5f * w, -0.5f * h, w, h);
  }
  plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
  plot_ins_overlay(x_need, y_need, ang_real - 90.0f, 0, 2, 1, 1, 2);
  if (lin_bug) {
    // The bug slides along the line x = x_auto where the needle's line at
    // its angle would cross it; held short of the vertical, where the
    // crossing runs away.
    const float a = fltlim(ang_otto, -85.0f, 85.0f) * con.degtorad;
    plot_ins_overlay(x_auto, y_auto + (x_need - x_auto) * std::tan(a), 0, 1, 2, 1, 1, 2);
  } else {
    plot_ins_overlay(x_auto, y_auto, ang_otto - 90.0f, 1, 2, 1, 1, 2);
  }
  plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
  if (lin_bug && tex_loaded(cover)) OGL_scissors_end();
}

}  // namespace

void update_VVI() {
  if (ins_type == 130) {
    plot_solid_tape_vert(0, 0, finite_or_zero(flt[0].vvi_ind_fpm), 0, 1);
    return;
  }
  if (ins_type == 172) {
    vvi_element();
    return;
  }
  const vsi_law* L = law_of(ins_type);
  if (!L) {
    __MACIBM_alert(0, "Bad VVI type!", "", "", "", ALERT_FATAL, "p_vvi", __LINE__);
    return;
  }
  const float needle = round_angle(*L, finite_or_zero(flt[0].vvi_ind_fpm));
  const float bug = round_angle(*L, finite_or_zero(nav.vvi_hold_fpm));
  plot_ins_overlay(0, 0, needle - 90.0f, 0, 3, 0, 1, 2);
  plot_ins_overlay(0, 0, bug - 90.0f, 2, 3, 0, 1, 2);
  plot_ins_overlay(0, 0, -90.0f, 1, 3, 0, 1, 2);
  if (L->can_set) {
    nav.vvi_hold_fpm += but_scroll(0, 50, -53, 15, 100, 1000, 1);
    nav.vvi_hold_fpm = fltlim(nav.vvi_hold_fpm, -9999.0f, 9900.0f);
  }
}
