#include "simulator/flight/fm_ground_effect.h"

#include <array>
#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_phases.h"

namespace {
}  // namespace

float ret_ge_hgt_mtrs(int en) {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  float x, y, z;
  if (en >= 0 && en <= 7) {
    if (!(f.vert_disc_cant_cyclic[en] > 45.0f && std::fabs(f.side_disc_cant_cyclic[en]) < 45.0f)) return 0.0f;
    x = v.Xarm[en];
    y = v.Yarm[en];
    z = v.Zarm[en];
  } else if (en >= 8 && en <= 43) {
    if (!(std::fabs(v.dihednow[en]) < 45.0f)) return 0.0f;
    const float s = (float)v.els[en] * 0.5f * v.element_len[en];
    x = s * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en] + v.Xarm[en];
    y = s * f.cos_act_sweep[en] * f.sin_act_dihed[en] + v.Yarm[en];
    z = s * f.sin_act_sweep[en] + v.Zarm[en];
  } else {
    return 0.0f;
  }
  const float b = y * f.cos_phi - x * f.sin_phi;
  const float yw = b * f.cos_the - z * f.sin_the;
  const float h = (float)f.dob_y + yw - f.terrain_y_cg;
  if (mnw.cyc_out) {
    cyc_txt("\n");
    cyc_txt(acf_part_name(en));
    cyc_txt(" height above ground in meters=");
    cyc_num(h, 7, 2);
    cyc_txt(".\n");
  }
  return h;
}

// Both factors are 1 once the height reaches the length they scale it by
// (the root of a ratio of at least 1): no power to work out at altitude.
float ground_effect_cl(float h, float mac) {
  if (!(h > 0.0f) || h >= mac) return 1.0f;
  const float d = mac > 0.1f * h ? mac : 0.1f * h;
  return fltlim(2.0f - std::pow(h / d, 0.25f), 1.0f, 2.0f);
}

float ground_effect_cd(float h, float semilen) {
  if (!(h > 0.0f) || h >= 2.0f * semilen) return 1.0f;
  const float d = 2.0f * semilen > 0.1f * h ? 2.0f * semilen : 0.1f * h;
  return fltlim(std::pow(h / d, 0.25f), 0.0f, 1.0f);
}

void ground_effect_factors() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  // Every part starts out of ground effect: a row of ones copied over each
  // table costs a fraction of storing the two tables' ones one by one.
  static constexpr std::array<float, 73> kNone = [] {
    std::array<float, 73> a{};
    a.fill(1.0f);
    return a;
  }();
  static_assert(sizeof f.CL_grndeffect == sizeof kNone && sizeof f.CD_grndeffect == sizeof kNone);
  std::memcpy(f.CL_grndeffect, kNone.data(), sizeof kNone);
  std::memcpy(f.CD_grndeffect, kNone.data(), sizeof kNone);
  for (int p = 0; p <= 27; p++) {
    if (!have_this_part(0, p, 6)) continue;
    const float h = ret_ge_hgt_mtrs(p);
    f.CL_grndeffect[p] = ground_effect_cl(h, v.average_MAC[p]);
    f.CD_grndeffect[p] = ground_effect_cd(h, v.semilen_JND[p]);
  }
}
