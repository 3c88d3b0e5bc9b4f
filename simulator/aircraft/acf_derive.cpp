// The quantities of a design that follow from its other fields, as the
// aircraft editor keeps them and the data tree's designs are written with
// them: which parts exist, the gear's stiffness and the attitude the
// aircraft rests in on the ground, the propeller blades' sweep and pitch,
// the engine speed marks, the airfoils of mirrored parts and where pylons,
// nacelles, gear fairings and the unloaded wheels sit. The resting attitude and the blade sweep
// are iterated to rest within one call, so a design read, derived and
// written unedited comes out as it went in, however long it was open.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_io.h"

namespace {

constexpr int GEAR0 = 67, GEAR_END = 73;

float clampf(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

struct deriving {
  int p;
  veh_struct& v;
  bool exists(int n) const { return have_this_part(p, n, 6) != 0; }
  bool is_skid(int g) const { return v.gear_type[g] == 1; }
  bool four_skids() const {
    return v.gear_type[67] == 1 && v.gear_type[68] == 1 && v.gear_type[69] == 1 && v.gear_type[70] == 1;
  }
  // Where the wheel of gear g sits before its strut gives, across.
  float wheel_x(int g) const {
    return v.Xarm[g] + gear_leg_nodef(v, g) * std::sin(v.gear_latN[g] * con.degtorad) *
                           std::cos(v.gear_lonN[g] * con.degtorad);
  }
};

void part_presence(deriving& d) {
  veh_struct& v = d.v;
  for (int p = 0; p < 8; p++)
    v.part_eq[p] = (v.num_engines > p && (en_is_prop(d.p, p) || v.engn_type[p] == 7)) ? 1 : 0;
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

// One move of the resting height or pitch toward the rest: the correction
// held to a bound of at most 0.05 that halves each time the correction turns
// round and doubles back toward 0.05 while it keeps its way. A fixed bound
// leaves a design whose gear is stiff for its weight and long in its arms
// (the airliner) stepping across its rest for ever; the shrinking bound
// lets it settle.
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

// The rest counts as reached once the wheels carry the weight within two
// parts in a hundred thousand and its moment about the centre of gravity
// is within a ten-thousandth of a foot of the weight: the moves left are
// below what the flight can tell.
constexpr float kRestHeight = 1e-6f, kRestPitch = 5e-6f;
constexpr int kRestMoves = 20000;

void gear(deriving& d) {
  veh_struct& v = d.v;
  // The static deflection at full weight grows with the weight along a line
  // through (1 lb, 0.1 ft) and (100000 lb, 1 ft).
  const float statdef_fullwt = clampf(0.1f + (v.m_max - 1.0f) * (0.9f / 99999.0f), 0.1f, 1.0f);
  int n = 0;
  float rad_sum = 0.0f;
  for (int p = 0; p < 73; p++) {
    if (!d.exists(p)) continue;
    v.gearcon[p] = v.m_max / statdef_fullwt / 3.0f;
    v.geardmp[p] = v.gearcon[p] * 0.1f;
    if (p >= GEAR0) {
      n++;
      rad_sum += v.tire_radius[p];
    }
  }
  const float ave_rad = n ? rad_sum / (float)n : 0.0f;
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!d.exists(g)) continue;
    v.gear_latN[g] = v.gear_latE[g];
    v.gear_lonN[g] = v.gear_lonE[g];
    v.gear_axiN[g] = v.gear_axiE[g];
    v.gear_deploy[g] = 1.0f;
  }
  float zmin = 9.9e9f, zmax = -9.9e9f, ymin = 9.9e9f, ymax = -9.9e9f;
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!d.exists(g)) continue;
    const float z = ret_gear_znodef(d.p, g);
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
    if (!d.exists(g)) continue;
    rad_max = std::max(rad_max, v.tire_radius[g]);
    ave_gear_z += std::fabs(ret_gear_znodef(d.p, g) - v.cgZ);
  }
  if (n) ave_gear_z /= (float)n;
  for (int p = 0; p < GEAR0; p++) {
    if (!d.exists(p)) continue;
    v.gearcon[p] *= 0.2f;
    v.geardmp[p] *= 0.2f;
  }
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!d.exists(g)) continue;
    auto scale = [&](float k) {
      v.gearcon[g] *= k;
      v.geardmp[g] *= k;
    };
    if (!d.is_skid(g) && std::fabs(v.Xarm[g]) > 0.1f && v.tire_radius[g] < 0.99f * ave_rad) scale(0.25f);
    if (!d.is_skid(g) && std::fabs(v.Xarm[g]) < 0.1f && ret_gear_znodef(d.p, g) - v.cgZ > ave_gear_z)
      scale(0.5f);
    if (d.is_skid(g)) scale(0.5f);
  }
  // Without any tire radius the ratio has no value: the stiffness stays.
  if (rad_max > 0.0f)
    for (int g = GEAR0; g < GEAR_END; g++)
      if (d.exists(g) && !d.is_skid(g)) v.gearcon[g] *= clampf(v.tire_radius[g] / rad_max, 0.0f, 1.0f);

  // The rest: the deflections at the present height and pitch, then a move
  // toward where the wheels carry the weight without a moment, until there
  // is nothing left to move. The deflections written are those of the
  // height and pitch written.
  rest_step h_step, the_step;
  for (int move = 0;; move++) {
    const float th = v.the_eqlbm * con.degtorad;
    float F = 0.0f, M = 0.0f;
    for (int g = GEAR0; g < GEAR_END; g++) {
      if (!d.exists(g)) continue;
      const float zg = ret_gear_znodef(d.p, g) - v.cgZ, yg = ret_gear_ynodef(d.p, g) - v.cgY;
      const float y = v.h_eqlbm + yg * std::cos(th) - zg * std::sin(th) - v.tire_radius[g];
      const float z = zg * std::cos(th) + yg * std::sin(th);
      v.gearstatdef[g] = clampf(-y, 0.0f, 9.9e9f);
      F += v.gearstatdef[g] * v.gearcon[g];
      M += v.gearstatdef[g] * v.gearcon[g] * z;
    }
    const float want_h = (F - v.m_max) / v.m_max * 0.05f, want_the = M / v.m_max * 0.05f;
    const bool at_rest = std::fabs(want_h) <= kRestHeight && std::fabs(want_the) <= kRestPitch;
    if (at_rest || !(want_h == want_h) || !(want_the == want_the) || move == kRestMoves) break;
    v.h_eqlbm += h_step.next(want_h);
    v.the_eqlbm -= the_step.next(want_the);
    v.the_eqlbm = clampf(v.the_eqlbm, -30.0f, 30.0f);
    if (std::fabs(v.the_eqlbm) > 29.9f) v.the_eqlbm = 0.0f;
  }
  auto sane = [](float& x) {
    if (!(x >= -100.0f && x <= 100.0f)) x = 0.0f;  // NaN fails both tests
  };
  sane(v.h_eqlbm);
  sane(v.the_eqlbm);
  if (d.four_skids())
    for (int g = 67; g <= 70; g++) v.gearstatdef[g] = 0.0f;
}

// A craft without gear rests on the lowest point of its bodies. The body
// points lie about their part's place: a float hung below the fuselage
// reaches down by its own place as well as by its shape.
void height_without_gear(deriving& d) {
  veh_struct& v = d.v;
  const float th = v.the_eqlbm * con.degtorad, s = std::sin(th), c = std::cos(th);
  float h = 0.0f;
  for (int p = 0; p < 73; p++) {
    if (!d.exists(p)) continue;
    for (int st = 0; st < 20; st++)
      for (int r = 0; r < 18; r++)
        h = std::max(h, (v.body_Z[p][st][r] + v.Zarm[p]) * s - (v.body_Y[p][st][r] + v.Yarm[p]) * c);
  }
  v.h_eqlbm = h + v.cgY * c - v.cgZ * s;
}

// A blade element's sweep moves a tenth of a degree at a time toward where
// the air meets it at the design blade speed, and rests within half a per
// cent of it (a step moves that speed by less than the band at sweeps up
// to 70 degrees).
constexpr float kSweepStep = 0.1f, kSweepBand = 0.005f;
constexpr int kSweepMoves = 900;

void blades(deriving& d) {
  veh_struct& v = d.v;
  for (int e = 0; e < 8; e++) {
    if (!d.exists(e)) continue;
    const bool absolute = v.prop_type[e] == 0 || v.prop_type[e] == 6;
    if (absolute) v.min_pitch[e] = v.max_pitch[e] = 0.0f;
    const float omega = v.des_rpm_prp[e] * con.rpmtorsc;
    const float v_des = v.des_kts_prp[e] * con.ktstomsc, v_ac = v.des_kts_acf[e] * con.ktstomsc;
    for (int move = 0; move <= kSweepMoves; move++) {
      bool moved = false;
      for (int el = 0; el < 10; el++) {
        const float X = get_el_base_loc(d.p, e, (float)el + 0.5f, 'X') * con.fttomtrs;
        const float Z = get_el_base_loc(d.p, e, (float)el + 0.5f, 'Z') * con.fttomtrs;
        float& sweep = v.bladesweep[e][el];
        const float s = sweep * con.degtorad;
        const float v_rot = omega * (X * std::cos(s) + Z * std::sin(s));
        const float v_tot = pythag(v_rot, v_ac);
        // atan2 keeps a blade element that does not turn at 90 degrees (0 when
        // nothing moves) instead of a value that is not a number.
        v.incidence[e][el] = std::atan2(v_ac, v_rot) / con.degtorad;
        if (move == kSweepMoves) continue;
        float next = sweep;
        if (v_tot > v_des * (1.0f + kSweepBand)) next += kSweepStep;
        if (v_tot < v_des * (1.0f - kSweepBand)) next -= kSweepStep;
        next = clampf(next, 0.0f, 90.0f);
        if (next != sweep) moved = true;
        sweep = next;
      }
      if (!moved) break;
    }
    if (!absolute)
      for (int el = 0; el < 10; el++) v.incidence[e][el] -= v.incidence[e][9];
  }
}

// The marks keep their order; a mark the design leaves at 0 (a jet's engine
// has no green arc) is not one it has, and stays 0.
void engine_marks(veh_struct& v) {
  if (v.RSC_maxgreen_ENGN != 0.0f && v.RSC_maxgreen_ENGN < v.RSC_mingreen_ENGN + 1.0f)
    v.RSC_maxgreen_ENGN = v.RSC_mingreen_ENGN + 1.0f;
  if (v.RSC_redline_ENGN != 0.0f && v.RSC_redline_ENGN < v.RSC_maxgreen_ENGN)
    v.RSC_redline_ENGN = v.RSC_maxgreen_ENGN;
  if (v.RSC_redline_ENGN != 0.0f && v.RSC_redline_ENGN < v.RSC_idlespeed_ENGN + 1.0f)
    v.RSC_redline_ENGN = v.RSC_idlespeed_ENGN + 1.0f;
}

bool other_side(const veh_struct& v, int k) { return sign(v.Xarm[k]) != sign(v.Xarm[0]); }

void mirrored_foils(deriving& d) {
  for (int odd = 9; odd <= 17; odd += 2) ACF_copy_foil(d.p, odd, odd - 1, 1);
  for (int k = 1; k < 8; k++) ACF_copy_foil(d.p, 28, 28 + k, other_side(d.v, k));
  for (int k = 1; k < 8; k++) ACF_copy_foil(d.p, 36, 36 + k, other_side(d.v, k));
}

void positions(deriving& d) {
  veh_struct& v = d.v;
  const float dT[3] = {v.Xarm[28] - v.Xarm[0], v.Yarm[28] - v.Yarm[0], v.Zarm[28] - v.Zarm[0]};
  const float dB[3] = {v.Xarm[36] - v.Xarm[0], v.Yarm[36] - v.Yarm[0], v.Zarm[36] - v.Zarm[0]};
  for (int k = 1; k < 8; k++) {
    const float xs = other_side(v, k) ? -1.0f : 1.0f;
    for (int set_first : {28, 36}) {
      const int part = set_first + k;
      if (!d.exists(part)) continue;
      const float* off = set_first == 28 ? dT : dB;
      v.Xarm[part] = v.Xarm[k] + off[0] * xs;
      v.Yarm[part] = v.Yarm[k] + off[1];
      v.Zarm[part] = v.Zarm[k] + off[2];
    }
  }
  for (int k = 0; k < 8; k++) {
    v.Xarm[53 + k] = v.Xarm[k];
    v.Yarm[53 + k] = v.Yarm[k];
    v.Zarm[53 + k] = v.Zarm[k];
  }
  // Only the gear the design has: the slots of gear it does not have keep
  // whatever the designer left in them.
  for (int g = GEAR0; g < GEAR_END; g++) {
    if (!d.exists(g)) continue;
    v.gear_latN[g] = v.gear_latE[g];
    v.gear_lonN[g] = v.gear_lonE[g];
    v.gear_deploy[g] = 1.0f;
    v.Xarm[g - 6] = d.wheel_x(g);
    v.Yarm[g - 6] = ret_gear_ynodef(d.p, g) + v.gearstatdef[g];
    v.Zarm[g - 6] = ret_gear_znodef(d.p, g);
    // The wheel with the strut unloaded, as the editor draws it.
    v.gear_xnodef[g] = d.wheel_x(g);
    v.gear_ynodef[g] = ret_gear_ynodef(d.p, g);
    v.gear_znodef[g] = ret_gear_znodef(d.p, g);
  }
}

// A 40-character name copied whole or up to its end, always terminated: a
// name read from a design file may fill its field without an end.
void copy_name(const char (&from)[40], char (&to)[40]) {
  const size_t n = strnlen(from, sizeof from - 1);
  std::memmove(to, from, n);
  to[n] = 0;
}

}  // namespace

void ACF_copy_foil(int p, int e1, int e2, int opp) {
  if (p < 0 || p >= ACF_COUNT) return;
  if (e1 < 0 || e1 >= 44 || e2 < 0 || e2 >= 44 || e1 == e2) return;
  veh_struct& v = veh[p];
  copy_name(v.Rafl0[e1], v.Rafl0[e2]);
  copy_name(v.Rafl1[e1], v.Rafl1[e2]);
  copy_name(v.Tafl0[e1], v.Tafl0[e2]);
  copy_name(v.Tafl1[e1], v.Tafl1[e2]);
  v.els[e2] = v.els[e1];
  v.Xarm[e2] = opp ? -v.Xarm[e1] : v.Xarm[e1];
  v.Yarm[e2] = v.Yarm[e1];
  v.Zarm[e2] = v.Zarm[e1];
  v.Croot[e2] = v.Croot[e1];
  v.Ctip[e2] = v.Ctip[e1];
  v.vardihed[e2] = v.vardihed[e1];
  v.dihed1[e2] = v.dihed1[e1];
  v.dihed2[e2] = v.dihed2[e1];
  v.varsweep[e2] = v.varsweep[e1];
  v.sweep1[e2] = v.sweep1[e1];
  v.sweep2[e2] = v.sweep2[e1];
  v.semilen_SEG[e2] = v.semilen_SEG[e1];
  v.varinc[e2] = v.varinc[e1];
  v.inc2[e2] = v.inc2[e1];
  v.afl[e2].t_rat[0] = v.afl[e1].t_rat[0];
  v.afl[e2].t_rat[1] = v.afl[e1].t_rat[1];
  // The count comes from the design file: never more elements than a part has.
  const int els = v.els[e1] < 0 ? 0 : (v.els[e1] > 10 ? 10 : v.els[e1]);
  for (int c = 0; c < els; c++) {
    v.incidence[e2][c] = v.incidence[e1][c];
    v.ail1[e2][c] = v.ail1[e1][c];
    v.ail2[e2][c] = v.ail2[e1][c];
    v.spo1[e2][c] = v.spo1[e1][c];
    v.spo2[e2][c] = v.spo2[e1][c];
    v.yawb[e2][c] = v.yawb[e1][c];
    v.elev[e2][c] = v.elev[e1][c];
    v.rudd[e2][c] = v.rudd[e1][c];
    v.flap[e2][c] = v.flap[e1][c];
    v.slat[e2][c] = v.slat[e1][c];
    v.sbrk[e2][c] = v.sbrk[e1][c];
    v.inc_ail1[e2][c] = v.inc_ail1[e1][c];
    v.inc_ail2[e2][c] = v.inc_ail2[e1][c];
    v.inc_elev[e2][c] = v.inc_elev[e1][c];
    v.inc_rudd[e2][c] = v.inc_rudd[e1][c];
    v.inc_vect[e2][c] = v.inc_vect[e1][c];
    v.inc_trim[e2][c] = v.inc_trim[e1][c];
  }
}

void ACF_derive(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  deriving d{p, veh[p]};
  veh_struct& v = d.v;
  part_presence(d);
  // Every blade has ten elements, counted before the automatic settings
  // lay out the elements' lengths and areas.
  for (int e = 0; e < 8; e++)
    if (d.exists(e)) v.els[e] = 10;
  ACF_autoset(p);
  if (v.has_gear) gear(d);
  v.is_skid_gear = d.four_skids() ? 1 : 0;
  if (!v.has_gear) height_without_gear(d);
  blades(d);
  engine_marks(v);
  mirrored_foils(d);
  positions(d);
}
