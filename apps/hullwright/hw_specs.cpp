// The quantities of the design that follow from its other fields, brought in
// line after every editing pass and menu command: which parts exist, the
// gear's stiffness and the attitude the aircraft rests in on the ground, the
// propeller blades' sweep and pitch, the engine speed marks, the airfoils of
// mirrored parts and where pylons, nacelles and gear fairings sit. The
// resting attitude and the blade sweep move one bounded step a call, so they
// settle over the passes while a window is open.
#include <algorithm>
#include <cmath>

#include "apps/hullwright/hullwright.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_io.h"

namespace {

constexpr int GEAR0 = 67, GEAR_END = 73;

bool exists(int n) { return have_this_part(0, n, 6) != 0; }
bool is_skid(const veh_struct& v, int g) { return v.gear_type[g] == 1; }
bool four_skids(const veh_struct& v) {
  return v.gear_type[67] == 1 && v.gear_type[68] == 1 && v.gear_type[69] == 1 && v.gear_type[70] == 1;
}

void part_presence(veh_struct& v) {
  for (int p = 0; p < 8; p++)
    v.part_eq[p] = (v.num_engines > p && (en_is_prop(0, p) || v.engn_type[p] == 7)) ? 1 : 0;
  for (int p = 8; p <= 27; p++) v.part_eq[p] = v.semilen_SEG[p] > 0.05f ? 1 : 0;
  // Pylons and nacelles only ever lose their presence here: it is set again
  // where they are edited.
  for (int p = 28; p <= 35; p++)
    v.part_eq[p] = (v.part_eq[p] && v.num_thrustpoints >= p - 27 && v.semilen_SEG[p] > 0.05f) ? 1 : 0;
  for (int p = 36; p <= 43; p++)
    v.part_eq[p] = (v.part_eq[p] && v.num_thrustpoints >= p - 35 && v.semilen_SEG[p] > 0.05f) ? 1 : 0;
  for (int p = 53; p <= 60; p++) v.part_eq[p] = (v.part_eq[p] && v.num_thrustpoints >= p - 52) ? 1 : 0;
  for (int p = GEAR0; p < GEAR_END; p++) v.part_eq[p] = v.gear_type[p] != 0 ? 1 : 0;
}

float clampf(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

// One pass's move of the resting height or pitch toward the rest: the
// correction held to a bound of at most 0.05 that halves each time the
// correction turns round and doubles back toward 0.05 while it keeps its way.
// A fixed bound of 0.05 leaves a design whose gear is stiff for its weight
// and long in its arms (the airliner) stepping across its rest for ever; the
// shrinking bound lets it settle, and a change to the design still moves it
// at full pace within a few passes.
struct rest_step {
  float bound = 0.05f, last = 0.0f;
  float next(float want) {
    if (!(want == want)) return want;  // NaN: the reset after the step catches it
    if ((want > 0.0f && last < 0.0f) || (want < 0.0f && last > 0.0f))
      bound = std::max(bound * 0.5f, 1e-6f);
    else if (want != 0.0f)
      bound = std::min(bound * 2.0f, 0.05f);
    last = want;
    return clampf(want, -bound, bound);
  }
};

void gear(veh_struct& v) {
  // The static deflection at full weight grows with the weight along a line
  // through (1 lb, 0.1 ft) and (100000 lb, 1 ft).
  const float statdef_fullwt = clampf(0.1f + (v.m_max - 1.0f) * (0.9f / 99999.0f), 0.1f, 1.0f);
  int n = 0;
  float rad_sum = 0.0f;
  for (int p = 0; p < 73; p++) {
    if (!exists(p)) continue;
    v.gearcon[p] = v.m_max / statdef_fullwt / 3.0f;
    v.geardmp[p] = v.gearcon[p] * 0.1f;
    if (p >= GEAR0) {
      n++;
      rad_sum += v.tire_radius[p];
    }
  }
  const float ave_rad = n ? rad_sum / (float)n : 0.0f;
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!exists(g)) continue;
    v.gear_latN[g] = v.gear_latE[g];
    v.gear_lonN[g] = v.gear_lonE[g];
    v.gear_axiN[g] = v.gear_axiE[g];
    v.gear_deploy[g] = 1.0f;
  }
  float zmin = 9.9e9f, zmax = -9.9e9f, ymin = 9.9e9f, ymax = -9.9e9f;
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!exists(g)) continue;
    const float z = ret_gear_znodef(0, g);
    zmin = std::min(zmin, z);
    zmax = std::max(zmax, z);
    ymin = std::min(ymin, v.Yarm[g]);
    ymax = std::max(ymax, v.Yarm[g]);
  }
  // A tail-sitter stands on its tail.
  if (ymax - ymin > zmax - zmin) {
    v.h_eqlbm = zmax - v.cgZ;
    v.the_eqlbm = 90.0f;
    return;
  }
  float rad_max = 0.0f, ave_gear_z = 0.0f;
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!exists(g)) continue;
    rad_max = std::max(rad_max, v.tire_radius[g]);
    ave_gear_z += std::fabs(ret_gear_znodef(0, g) - v.cgZ);
  }
  if (n) ave_gear_z /= (float)n;
  for (int p = 0; p < GEAR0; p++) {
    if (!exists(p)) continue;
    v.gearcon[p] *= 0.2f;
    v.geardmp[p] *= 0.2f;
  }
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!exists(g)) continue;
    auto scale = [&](float k) {
      v.gearcon[g] *= k;
      v.geardmp[g] *= k;
    };
    if (!is_skid(v, g) && std::fabs(v.Xarm[g]) > 0.1f && v.tire_radius[g] < 0.99f * ave_rad) scale(0.25f);
    if (!is_skid(v, g) && std::fabs(v.Xarm[g]) < 0.1f && ret_gear_znodef(0, g) - v.cgZ > ave_gear_z)
      scale(0.5f);
    if (is_skid(v, g)) scale(0.5f);
  }
  // Without any tire radius the ratio has no value: the stiffness stays.
  if (rad_max > 0.0f)
    for (int g = GEAR0; g < GEAR_END; g++)
      if (exists(g) && !is_skid(v, g)) v.gearcon[g] *= clampf(v.tire_radius[g] / rad_max, 0.0f, 1.0f);

  const float th = v.the_eqlbm * con.degtorad;
  float F = 0.0f, M = 0.0f;
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!exists(g)) continue;
    const float zg = ret_gear_znodef(0, g) - v.cgZ, yg = ret_gear_ynodef(0, g) - v.cgY;
    const float y = v.h_eqlbm + yg * std::cos(th) - zg * std::sin(th) - v.tire_radius[g];
    const float z = zg * std::cos(th) + yg * std::sin(th);
    v.gearstatdef[g] = clampf(-y, 0.0f, 9.9e9f);
    F += v.gearstatdef[g] * v.gearcon[g];
    M += v.gearstatdef[g] * v.gearcon[g] * z;
  }
  static rest_step h_step, the_step;
  v.h_eqlbm += h_step.next((F - v.m_max) / v.m_max * 0.05f);
  v.the_eqlbm -= the_step.next(M / v.m_max * 0.05f);
  v.the_eqlbm = clampf(v.the_eqlbm, -30.0f, 30.0f);
  if (std::fabs(v.the_eqlbm) > 29.9f) v.the_eqlbm = 0.0f;
  auto sane = [](float& x) {
    if (!(x >= -100.0f && x <= 100.0f)) x = 0.0f;  // NaN fails both tests
  };
  sane(v.h_eqlbm);
  sane(v.the_eqlbm);
  if (four_skids(v))
    for (int g = 67; g <= 70; g++) v.gearstatdef[g] = 0.0f;
}

void height_without_gear(veh_struct& v) {
  const float th = v.the_eqlbm * con.degtorad, s = std::sin(th), c = std::cos(th);
  float h = 0.0f;
  for (int p = 0; p < 73; p++) {
    if (!exists(p)) continue;
    for (int st = 0; st < 20; st++)
      for (int r = 0; r < 18; r++) h = std::max(h, v.body_Z[p][st][r] * s - v.body_Y[p][st][r] * c);
  }
  v.h_eqlbm = h + v.cgY * c - v.cgZ * s;
}

void blades(veh_struct& v) {
  for (int e = 0; e < 8; e++) {
    if (!exists(e)) continue;
    const bool absolute = v.prop_type[e] == 0 || v.prop_type[e] == 6;
    if (absolute) v.min_pitch[e] = v.max_pitch[e] = 0.0f;
    const float omega = v.des_rpm_prp[e] * con.rpmtorsc;
    const float v_des = v.des_kts_prp[e] * con.ktstomsc, v_ac = v.des_kts_acf[e] * con.ktstomsc;
    v.els[e] = 10;
    for (int el = 0; el < 10; el++) {
      const float X = get_el_base_loc(0, e, (float)el + 0.5f, 'X') * con.fttomtrs;
      const float Z = get_el_base_loc(0, e, (float)el + 0.5f, 'Z') * con.fttomtrs;
      float& sweep = v.bladesweep[e][el];
      const float s = sweep * con.degtorad;
      const float v_rot = omega * (X * std::cos(s) + Z * std::sin(s));
      const float v_tot = pythag(v_rot, v_ac);
      if (v_tot > v_des) sweep += 5.0f * mnw.prd_FM;
      if (v_tot < v_des) sweep -= 5.0f * mnw.prd_FM;
      sweep = clampf(sweep, 0.0f, 90.0f);
      // atan2 keeps a blade element that does not turn at 90 degrees (0 when
      // nothing moves) instead of a value that is not a number.
      v.incidence[e][el] = std::atan2(v_ac, v_rot) / con.degtorad;
    }
    if (!absolute)
      for (int el = 0; el < 10; el++) v.incidence[e][el] -= v.incidence[e][9];
  }
}

void engine_marks(veh_struct& v) {
  if (v.RSC_maxgreen_ENGN < v.RSC_mingreen_ENGN + 1.0f) v.RSC_maxgreen_ENGN = v.RSC_mingreen_ENGN + 1.0f;
  if (v.RSC_redline_ENGN < v.RSC_maxgreen_ENGN) v.RSC_redline_ENGN = v.RSC_maxgreen_ENGN;
  if (v.RSC_redline_ENGN < v.RSC_idlespeed_ENGN + 1.0f) v.RSC_redline_ENGN = v.RSC_idlespeed_ENGN + 1.0f;
}

bool other_side(const veh_struct& v, int k) { return sign(v.Xarm[k]) != sign(v.Xarm[0]); }

void mirrored_foils(const veh_struct& v) {
  for (int odd = 9; odd <= 17; odd += 2) copy_foil(odd, odd - 1, 1);
  for (int k = 1; k < 8; k++) copy_foil(28, 28 + k, other_side(v, k));
  for (int k = 1; k < 8; k++) copy_foil(36, 36 + k, other_side(v, k));
}

void positions(veh_struct& v) {
  const float dT[3] = {v.Xarm[28] - v.Xarm[0], v.Yarm[28] - v.Yarm[0], v.Zarm[28] - v.Zarm[0]};
  const float dB[3] = {v.Xarm[36] - v.Xarm[0], v.Yarm[36] - v.Yarm[0], v.Zarm[36] - v.Zarm[0]};
  for (int k = 1; k < 8; k++) {
    const float xs = other_side(v, k) ? -1.0f : 1.0f;
    for (int set_first : {28, 36}) {
      const int part = set_first + k;
      if (!exists(part)) continue;
      const float* d = set_first == 28 ? dT : dB;
      v.Xarm[part] = v.Xarm[k] + d[0] * xs;
      v.Yarm[part] = v.Yarm[k] + d[1];
      v.Zarm[part] = v.Zarm[k] + d[2];
    }
  }
  for (int k = 0; k < 8; k++) {
    v.Xarm[53 + k] = v.Xarm[k];
    v.Yarm[53 + k] = v.Yarm[k];
    v.Zarm[53 + k] = v.Zarm[k];
  }
  for (int g = GEAR0; g < GEAR_END; g++) {
    v.gear_latN[g] = v.gear_latE[g];
    v.gear_lonN[g] = v.gear_lonE[g];
    v.gear_deploy[g] = 1.0f;
    v.Xarm[g - 6] = ret_gear_xnodef(0, g);
    v.Yarm[g - 6] = ret_gear_ynodef(0, g) + v.gearstatdef[g];
    v.Zarm[g - 6] = ret_gear_znodef(0, g);
  }
}

}  // namespace

void update_plane_specs() {
  veh_struct& v = veh[0];
  part_presence(v);
  ACF_autoset(0);
  if (v.has_gear) gear(v);
  v.is_skid_gear = four_skids(v) ? 1 : 0;
  if (!v.has_gear) height_without_gear(v);
  blades(v);
  engine_marks(v);
  mirrored_foils(v);
  positions(v);
}
