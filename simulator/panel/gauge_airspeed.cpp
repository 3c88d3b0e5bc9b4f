// The airspeed and Mach dials: the preset dials' fixed non-linear law, the
// barber pole of the highest permitted speed, the airspeed drum and the
// needles.
#include <cmath>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/gauges.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

// Four break speeds, an exponent and a factor for each of the three
// segments between them, and the angle at zero.
struct dial_law {
  float p[4];
  float e[3], f[3];
  float a0;
};
const dial_law LAW_74 = {{0, 40, 120, 200}, {1.2f, 1.0f, 0.85f}, {0.75f, 2.2f, 1.425f}, 0};
const dial_law LAW_75 = {{0, 60, 140, 300}, {2.0f, 0.95f, 0.95f}, {0.7f, 1.625f, 1.025f}, 0};
const dial_law LAW_76 = {{0, 60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0};
const dial_law LAW_78 = {{0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8};

const dial_law* law_of(int type) {
  switch (type) {
    case 74: return &LAW_74;
    case 75: return &LAW_75;
    case 76: case 77: return &LAW_76;
    case 78: case 79: case 527: return &LAW_78;
    default: return nullptr;
  }
}

// The drum's height on the dials that have one.
bool drum_height(int type, float* y) {
  switch (type) {
    case 77: *y = -22; return true;
    case 79: *y = -20; return true;
    case 81: *y = -20; return true;
    case 83: *y = -23; return true;
    case 85: *y = -10; return true;
    default: return false;
  }
}

}  // namespace

float asi_to_ang(int type, float v) {
  const dial_law* L = law_of(type);
  if (!L) {
    __MACIBM_alert(0, "Bad asi_to_ang ins_type!", "", "", slot_path(), ALERT_FATAL, "p_gauges", __LINE__);
    return 0.0f;
  }
  // A speed that is no finite number reads the bottom of the dial.
  if (!std::isfinite(v)) v = L->p[0];
  float a = L->a0;
  for (int k = 1; k <= 3; k++) {
    if (!(v >= L->p[k - 1])) continue;
    const float span = L->p[k] - L->p[k - 1];
    float t = (v - L->p[k - 1]) / span;
    // The last segment runs on past its break speed.
    if (k < 3) t = fltlim(t, 0.0f, 1.0f);
    const float tp = t == 0.0f ? 0.0f : std::pow(t, L->e[k - 1]);
    a += span * tp * L->f[k - 1];
  }
  return fltlim(a, 0.0f, 360.0f);
}

float asi_barber_kts() {
  const float k = veh[0].Mmo * con.lcl_a * std::sqrt(std::fmax(con.lcl_sig, 0.0f)) * con.msctokts;
  if (!std::isfinite(k)) return 0.0f;
  return fltlim(k, 0.0f, veh[0].Vne_kts);
}

void gauge_airspeed(const gauge_params& g) {
  const float u = veh[0].asi_is_kts ? 1.0f : con.nm_to_sm;
  const float v = flt[0].v_ind_kts * u;
  const float bar = asi_barber_kts() * u;
  float n_ang_asi, n_ang_bar;
  if (ins_type == 86) {
    n_ang_asi = gauge_angle(g, flt[0].Mach);
    n_ang_bar = gauge_angle(g, veh[0].Mmo);
  } else if (ins_type >= 80 && ins_type <= 85) {
    n_ang_asi = gauge_angle(g, v);
    n_ang_bar = gauge_angle(g, bar);
  } else {
    n_ang_asi = asi_to_ang(ins_type, v);
    n_ang_bar = asi_to_ang(ins_type, bar);
  }
  float y;
  if (drum_height(ins_type, &y) && std::isfinite(v)) plot_solid_0_10_vert(0, y, v, 3, 0, 1, 0);
  if (veh[0].Mmo > 0.0f) plot_ins_overlay(g.xc, g.yc, n_ang_bar, 1, 3, g.lit_all, 1, 2);
  plot_ins_overlay(g.xc, g.yc, n_ang_asi, 0, 3, g.lit_all, 1, 2);
}
