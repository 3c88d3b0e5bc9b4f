// The designs of the data tree, entered in metres, kilograms, kilowatts and
// kilonewtons and stored in the file's units (feet, pounds, horsepower,
// pounds-force). Positions are in design axes from the nose: X right, Y up,
// Z aft. Chords, spans and masses are those of each aircraft's class.
#include "tools/make_aircraft_designs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace aircraft_designs {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float FT = 1.0f / 0.3048f;      // feet per metre
constexpr float LB = 1.0f / 0.4535925f;   // pounds per kilogram
constexpr float HP = 1.0f / 0.7457f;      // horsepower per kilowatt
constexpr float LBF = 1000.0f / 4.448222f;  // pounds-force per kilonewton
constexpr float LB_PER_FT = 0.3048f / 4.448222f;  // (lb/ft) per (N/m)

float rad(float deg) { return deg * kPi / 180.0f; }

template <std::size_t N>
void text(char (&field)[N], const char* s) {
  std::memset(field, 0, N);
  std::strncpy(field, s, N - 1);
}

void foils(veh_struct& v, int part, const char* root, const char* tip) {
  text(v.Rafl0[part], root);
  text(v.Rafl1[part], root);
  text(v.Tafl0[part], tip);
  text(v.Tafl1[part], tip);
}

void fill(int32_t (&flags)[73][10], int part, int from, int to) {
  for (int el = from; el <= to; el++) flags[part][el] = 1;
}

struct point {
  float x, y, z;  // metres; z of a wing root is its leading edge
};

// One lifting part; root leading edge at p (X of a left part is mirrored by
// the caller). The part's reference line, where its elements' forces act, is
// the quarter chord: a quarter of the root chord behind the leading edge.
void surface(veh_struct& v, int part, point p, float semilen, float croot, float ctip, float dihed,
             float sweep, int els, float inc_root, float inc_tip, const char* foil, float joined) {
  v.part_eq[part] = 1;
  v.els[part] = els;
  v.Xarm[part] = p.x * FT;
  v.Yarm[part] = p.y * FT;
  v.Zarm[part] = (p.z + 0.25f * croot) * FT;
  v.semilen_SEG[part] = semilen * FT;
  v.semilen_JND[part] = joined * FT;
  v.Croot[part] = croot * FT;
  v.Ctip[part] = ctip * FT;
  v.dihed1[part] = v.dihed2[part] = v.dihednow[part] = dihed;
  v.sweep1[part] = v.sweep2[part] = v.sweepnow[part] = sweep;
  for (int el = 0; el < els; el++)
    v.incidence[part][el] = inc_root + (inc_tip - inc_root) * ((float)el + 0.5f) / (float)els;
  foils(v, part, foil, foil);
}

// A left and right pair from the fuselage's centre plane outwards; returns
// the root of the next panel outboard, chained along the quarter-chord line.
point panel_pair(veh_struct& v, int left, point root, float semilen, float croot, float ctip, float dihed,
                 float sweep, int els, float inc_root, float inc_tip, const char* foil, float joined) {
  surface(v, left, {-root.x, root.y, root.z}, semilen, croot, ctip, dihed, sweep, els, inc_root, inc_tip, foil,
          joined);
  surface(v, left + 1, root, semilen, croot, ctip, dihed, sweep, els, inc_root, inc_tip, foil, joined);
  const float along = semilen * std::cos(rad(sweep));
  const float quarter_tip = root.z + 0.25f * croot + semilen * std::sin(rad(sweep));
  return {root.x + along * std::cos(rad(dihed)), root.y + along * std::sin(rad(dihed)), quarter_tip - 0.25f * ctip};
}

struct station {
  float z, half_width, half_height, centre_y;  // metres
};

// A body of elliptic sections through the given stations, its points in
// two half-rings from the top: down the right side, then up the left.
void body(veh_struct& v, int part, point root, std::initializer_list<station> shape) {
  const int sdim = part == 44 ? 20 : part <= 60 ? 12 : 8;
  const int rdim = part <= 60 ? 18 : 10;
  const int rsem = rdim / 2;
  const station* k = shape.begin();
  const int n = (int)shape.size();
  v.part_eq[part] = 1;
  v.Xarm[part] = root.x * FT;
  v.Yarm[part] = root.y * FT;
  v.Zarm[part] = root.z * FT;
  float widest = 0.0f;
  for (int s = 0; s < sdim; s++) {
    const float z = k[0].z + (k[n - 1].z - k[0].z) * (float)s / (float)(sdim - 1);
    int i = 0;
    while (i < n - 2 && z > k[i + 1].z) i++;
    const float t = std::clamp((z - k[i].z) / (k[i + 1].z - k[i].z), 0.0f, 1.0f);
    const float a = k[i].half_width + (k[i + 1].half_width - k[i].half_width) * t;
    const float b = k[i].half_height + (k[i + 1].half_height - k[i].half_height) * t;
    const float yc = k[i].centre_y + (k[i + 1].centre_y - k[i].centre_y) * t;
    widest = std::max({widest, a, b});
    for (int r = 0; r < rsem; r++) {
      const float th = kPi * (float)r / (float)(rsem - 1);
      const float x = a * std::sin(th), y = yc + b * std::cos(th);
      v.body_X[part][s][r] = x * FT;
      v.body_Y[part][s][r] = y * FT;
      v.body_Z[part][s][r] = z * FT;
      v.body_X[part][s][rdim - 1 - r] = -x * FT;
      v.body_Y[part][s][rdim - 1 - r] = y * FT;
      v.body_Z[part][s][rdim - 1 - r] = z * FT;
    }
  }
  v.body_r[part] = widest * FT;
}

// A propeller or rotor of `blades` blades on thrust point en. With a
// helical twist the blade keeps one geometric pitch (pitch75 at 75 % of the
// radius); otherwise it is twisted linearly by `twist` from root to tip.
// The file holds the twist as the aircraft editor derives it: each of ten
// elements meets the air at the angle of a design aircraft speed against
// its own turning speed, absolute on a fixed propeller (type 0) and
// relative to the tip on the others, the pitch range counted from the tip.
// The design speeds are chosen here to give the blade described; the design
// blade speed lies above the tip's, so no element is swept.
void propeller(veh_struct& v, int en, point hub, float blades, float radius, float croot, float ctip,
               float pitch_fine, float pitch_coarse, bool helical, float twist, const char* foil, float gear_ratio,
               int els) {
  // Blades of ordinary construction: the build-up's blade mass and inertia
  // take this factor, and a design that leaves it 0 has weightless blades.
  if (v.rotor_mi_rat == 0.0f) v.rotor_mi_rat = 1.0f;
  v.els[en] = els;
  v.Xarm[en] = hub.x * FT;
  v.Yarm[en] = hub.y * FT;
  v.Zarm[en] = hub.z * FT;
  v.semilen_SEG[en] = radius * FT;
  v.semilen_JND[en] = radius * FT;
  v.Croot[en] = croot * FT;
  v.Ctip[en] = ctip * FT;
  v.num_blades[en] = blades;
  v.prop_gear_rat[en] = gear_ratio;
  v.prop_dir[en] = 1.0f;
  // The editor's blade: element el's angle is atan(k / r) at its middle
  // radius r, k the design speed over the turning rate (metres).
  constexpr int kEls = 10;
  const float r0 = 0.5f * radius / kEls, r_tip = 9.5f * radius / kEls, r75 = 0.75f * radius;
  auto angle = [](float k, float r) { return std::atan2(k, r) * 180.0f / kPi; };
  float k = 0.0f;
  if (helical) {
    k = r75 * std::tan(rad(pitch_fine));
  } else if (twist < 0.0f) {
    // The linear twist's fall from the root element to the tip's, matched.
    const float want = twist * (r0 - r_tip) / radius;
    float lo = 0.0f, hi = std::sqrt(r0 * r_tip);
    for (int i = 0; i < 60; i++) {
      const float mid = 0.5f * (lo + hi);
      (angle(mid, r0) - angle(mid, r_tip) < want ? lo : hi) = mid;
    }
    k = 0.5f * (lo + hi);
  }
  // A fixed blade (one pitch) keeps its angles as given, which the editor
  // makes absolute; an adjustable one has its pitch range, given at 75 % of
  // the radius, counted from the tip element, as the editor's relative
  // blades are. The elements as the build enters them hold the same blade.
  const float at75 = helical ? pitch_fine : angle(k, r75);
  const bool fixed = pitch_fine == pitch_coarse;
  const float shift = fixed ? 0.0f : angle(k, r_tip) - at75;
  v.min_pitch[en] = pitch_fine + shift;
  v.max_pitch[en] = pitch_coarse + shift;
  for (int el = 0; el < els; el++) {
    const float r = radius * ((float)el + 0.5f) / (float)els;
    const float from75 = helical ? angle(k, r) - pitch_fine : twist * (r - r75) / radius;
    v.incidence[en][el] = from75 - shift;
  }
  const float rpm = 2000.0f, omega = rpm * 2.0f * kPi / 60.0f;
  const float kts = 1.0f / (1852.0f / 3600.0f);
  v.des_rpm_prp[en] = rpm;
  v.des_kts_acf[en] = k * omega * kts;
  v.des_kts_prp[en] = std::ceil(std::max(1.2f * std::hypot(omega * radius, k * omega) * kts,
                                         std::max(400.0f, 1.1f * v.des_kts_acf[en])));
  foils(v, en, foil, foil);
}

struct strut {
  float k_N_per_m, c_Ns_per_m, static_deflection_m;
};

void gear(veh_struct& v, int part, point attach, float leglen, float tire_r, float tire_w, int type, bool steers,
          strut s) {
  v.part_eq[part] = 1;
  v.gear_type[part] = type;
  v.Xarm[part] = attach.x * FT;
  v.Yarm[part] = attach.y * FT;
  v.Zarm[part] = attach.z * FT;
  v.gear_leglen[part] = leglen * FT;
  v.tire_radius[part] = tire_r * FT;
  v.tire_swidth[part] = tire_w * FT;
  v.gearcon[part] = s.k_N_per_m * LB_PER_FT;
  v.geardmp[part] = s.c_Ns_per_m * LB_PER_FT;
  v.gearstatdef[part] = s.static_deflection_m * FT;
  v.gear_deploy[part] = 1.0f;
  v.gear_steers[part] = steers ? 1 : 0;
  v.gear_xnodef[part] = attach.x * FT;
  v.gear_ynodef[part] = (attach.y - leglen) * FT;
  v.gear_znodef[part] = attach.z * FT;
}

// The main wing (parts 8 to 15) as one: its mean aerodynamic chord and the
// position of that chord's quarter point, metres aft of the nose. Each
// panel's mean chord lies at its area centre along the span, on the
// quarter-chord line the part's reference line runs along.
struct mean_chord {
  float chord, quarter_z;
};

mean_chord wing_mean_chord(const veh_struct& v) {
  float area = 0.0f, chord = 0.0f, moment = 0.0f;
  for (int part = 8; part <= 15; part++) {
    if (!v.part_eq[part]) continue;
    const float cr = v.Croot[part] / FT, ct = v.Ctip[part] / FT, len = v.semilen_SEG[part] / FT;
    const float s = 0.5f * (cr + ct) * len * std::cos(rad(v.sweep1[part]));
    const float mac = 2.0f / 3.0f * (cr + ct - cr * ct / (cr + ct));
    const float eta = (cr + 2.0f * ct) / (3.0f * (cr + ct));
    area += s;
    chord += s * mac;
    moment += s * (v.Zarm[part] / FT + eta * len * std::sin(rad(v.sweep1[part])));
  }
  if (!(area > 0.0f)) return {0.0f, 0.0f};
  return {chord / area, moment / area};
}

// The centre of gravity at `fraction` of the mean chord behind its leading
// edge; the design's static margin is the distance from there to the
// neutral point, which the tail puts behind the wing's quarter chord.
void cg_at_mean_chord(veh_struct& v, float fraction) {
  const mean_chord m = wing_mean_chord(v);
  v.cgZ = (m.quarter_z + (fraction - 0.25f) * m.chord) * FT;
}

// The height of the centre of gravity above the ground and the ground
// attitude, from the lowest points of the gear (or of `keel_y` for a craft
// that rests on floats), metres in design axes.
void rest_on_ground(veh_struct& v, float cg_y, float keel_y) {
  float lowest = keel_y;
  float front_z = 1e9f, front_y = 0.0f, rear_z = -1e9f, rear_y = 0.0f;
  for (int part = 67; part <= 72; part++) {
    if (!v.part_eq[part]) continue;
    const float y = (v.Yarm[part] - v.gear_leglen[part] - v.tire_radius[part]) / FT;
    const float z = v.Zarm[part] / FT;
    lowest = std::min(lowest, y);
    if (z < front_z) front_z = z, front_y = y;
    if (z > rear_z) rear_z = z, rear_y = y;
  }
  v.cgY = cg_y * FT;
  v.h_eqlbm = (cg_y - lowest) * FT;
  if (rear_z - front_z > 0.5f) v.the_eqlbm = std::atan2(rear_y - front_y, rear_z - front_z) * 180.0f / kPi;
}

void identity(veh_struct& v, const char* tail, const char* icao, const char* descrip) {
  text(v.tailnum, tail);
  text(v.ICAO, icao);
  text(v.author, "Aviora project");
  text(v.descrip, descrip);
  for (int32_t& t : v.ins_type) t = -1;  // an empty panel
  v.asi_is_kts = 1;
  v.steer_gear = 67;
  // Engines drive their propellers directly unless a design gears them.
  v.prop_gear_rat[0] = 1.0f;
}

void speeds(veh_struct& v, float vso, float vs, float vfe, float vle, float vno, float vne, float mmo, float gpos,
            float gneg) {
  v.Vso_kts = vso;
  v.Vs_kts = vs;
  v.Vfe_kts = vfe;
  v.Vle_kts = vle;
  v.Vno_kts = vno;
  v.Vne_kts = vne;
  v.Mmo = mmo;
  v.Gpos = gpos;
  v.Gneg = gneg;
}

void masses(veh_struct& v, float empty_kg, float max_kg, float fuel_kg) {
  v.m_empty = empty_kg * LB;
  v.m_max = max_kg * LB;
  v.m_fuel_tot = fuel_kg * LB;
}

// Springs for the points that touch the ground when something goes wrong
// or the aircraft rests on its hull: wing tips, fuselage, floats and
// nacelles. Two points bear the weight within a few centimetres, damped
// near critical; a body's points take a quarter of its spring each.
void contact_springs(veh_struct& v, float stall_warning_deg) {
  const float kg = v.m_max / LB;
  const float k = 10.0f * kg * 9.81f, c = 0.5f * std::sqrt(k * kg);
  for (int part = 8; part <= 60; part++) {
    if (!v.part_eq[part] || (part > 27 && part < 44)) continue;
    const float share = part >= 44 ? 4.0f : 1.0f;
    v.gearcon[part] = share * k * LB_PER_FT;
    v.geardmp[part] = share * c * LB_PER_FT;
  }
  v.stall_warn_aoa = stall_warning_deg;
}

void tank(veh_struct& v, int t, float ratio, point at) {
  v.num_tanks = std::max(v.num_tanks, t + 1);
  v.tank_rat[t] = ratio;
  v.tank_X[t] = at.x * FT;
  v.tank_Y[t] = at.y * FT;
  v.tank_Z[t] = at.z * FT;
}

void flap_detents(veh_struct& v, std::initializer_list<float> degrees) {
  int i = 0;
  for (float d : degrees) v.flap_dn[i++] = d;
  v.flap_detents = i - 1;
}

void piston_engine(veh_struct& v, int type, float kw, float idle, float redline, float green_lo) {
  v.engn_type[0] = type;
  v.power_max = kw * HP;
  v.MP_max = 29.92f;
  v.RSC_idlespeed_ENGN = idle;
  v.RSC_redline_ENGN = redline;
  v.RSC_mingreen_ENGN = green_lo;
  v.RSC_maxgreen_ENGN = redline;
  v.SFC[0] = 0.45f;
  v.throt_max_FWD = 1.0f;
  v.idle_rat[0] = 0.5f;
  v.idle_rat[1] = 1.0f;
  v.starter_rat = 1.0f;
  v.battery_rat = 1.0f;
  v.trans_loss = 0.02f;
}

// A propeller governor's speeds in propeller rpm: the bottom of the green
// arc and the red line, which is also the top of the arc. The file keeps
// only the engine's speeds, in rpm; the loader derives the propeller's (in
// rad/s) through propeller 0's gear, so the range goes in as engine speeds.
void governed_range(veh_struct& v, float green_lo_rpm, float redline_rpm) {
  const float gear = v.prop_gear_rat[0];
  v.RSC_mingreen_ENGN = green_lo_rpm * gear;
  v.RSC_redline_ENGN = v.RSC_maxgreen_ENGN = redline_rpm * gear;
}

void jet_engines(veh_struct& v, int count, float kn, float fan_diameter_m, float sfc) {
  v.num_engines = v.num_thrustpoints = count;
  for (int en = 0; en < count; en++) {
    v.engn_type[en] = 5;
    v.SFC[en] = sfc;
  }
  v.thrust_max = kn * LBF;
  v.face_jet = kPi * 0.25f * fan_diameter_m * fan_diameter_m * FT * FT;
  v.max_mach_eff = 0.9f;
  v.throt_max_FWD = 1.0f;
  v.spool_time_jet = 5.0f;
  v.idle_rat[0] = 0.5f;
  v.idle_rat[1] = 1.0f;
  v.starter_rat = 1.0f;
  v.battery_rat = 1.0f;
}

void surfaces(veh_struct& v) {
  v.ail1_cratR = v.ail1_cratT = 0.25f;
  v.ail1_up = 20.0f;
  v.ail1_dn = 15.0f;
  v.elev_cratR = v.elev_cratT = 0.4f;
  v.elev_up = 25.0f;
  v.elev_dn = 20.0f;
  v.rudd_cratR = v.rudd_cratT = 0.35f;
  v.rudd_lr = 25.0f;
  v.ail1_vmax = v.ail2_vmax = v.spo1_vmax = v.spo2_vmax = 999.0f;
  v.roll_co = 0.025f;
  v.brake_co = 0.5f;
  v.fuse_cd = 0.1f;
}

}  // namespace

float wing_area_m2(const veh_struct& v) {
  float s = 0.0f;
  for (int part = 8; part <= 15; part++)
    if (v.part_eq[part])
      s += 0.5f * (v.Croot[part] + v.Ctip[part]) * v.semilen_SEG[part] * std::cos(rad(v.sweep1[part]));
  return s / (FT * FT);
}

float wing_span_m(const veh_struct& v) {
  float half = 0.0f;
  for (int part = 8; part <= 15; part++) {
    if (!v.part_eq[part]) continue;
    const float out = std::fabs(v.Xarm[part]) +
                      v.semilen_SEG[part] * std::cos(rad(v.sweep1[part])) * std::cos(rad(v.dihed1[part]));
    half = std::max(half, out);
  }
  return 2.0f * half / FT;
}

float wing_mac_m(const veh_struct& v) { return wing_mean_chord(v).chord; }
float wing_mac_quarter_z_m(const veh_struct& v) { return wing_mean_chord(v).quarter_z; }

// One instrument of a panel: its type, its centre on the 1024 x 768 panel
// (y up from the bottom edge) and its scale.
struct slot_art {
  int type;
  float x, y, size;
};
void lay_out_panel(veh_struct& v, std::initializer_list<slot_art> slots, int first = 0) {
  int k = first;
  for (const slot_art& s : slots) {
    v.ins_type[k] = s.type;
    v.ins_x[k] = s.x;
    v.ins_y[k] = s.y;
    v.ins_size[k] = s.size;
    k++;
  }
}

// The trainer's panel: the basic six in a T, radios and engine gauges to
// the right, switches along the bottom edge, the compass on the glare shield.
void trainer_panel(veh_struct& v) {
  lay_out_panel(v, {
      {80, 290, 247, 1.0f}, {90, 420, 247, 1.0f}, {94, 550, 247, 1.0f}, {101, 290, 117, 1.0f},
      {109, 420, 117, 1.0f}, {122, 550, 117, 1.0f}, {131, 680, 247, 1.0f}, {294, 680, 117, 1.0f},
      {223, 850, 280, 1.0f}, {239, 850, 226, 1.0f}, {349, 800, 150, 1.0f}, {607, 900, 150, 1.0f},
      {328, 985, 145, 1.0f}, {357, 987, 280, 1.0f}, {358, 987, 256, 1.0f}, {361, 987, 232, 1.0f},
      {359, 987, 208, 1.0f}, {368, 995, 92, 1.0f}, {340, 50, 245, 1.0f}, {338, 150, 270, 1.0f},
      {34, 150, 100, 1.0f}, {394, 150, 190, 1.0f}, {48, 20, 120, 0.8f}, {52, 52, 120, 0.8f},
      {54, 84, 120, 0.8f}, {29, 22, 26, 1.0f}, {30, 60, 26, 1.0f}, {31, 98, 26, 1.0f}, {33, 136, 26, 1.0f},
      {387, 174, 26, 1.0f}, {388, 212, 26, 1.0f}, {1, 250, 26, 1.0f}, {456, 288, 26, 1.0f}, {3, 326, 26, 1.0f},
      {62, 770, 50, 0.8f}, {65, 808, 50, 0.8f}, {66, 845, 50, 0.8f}, {67, 880, 50, 0.8f}, {19, 930, 24, 0.8f},
      {106, 512, 350, 1.0f},
                       });
  // Its airspeed dial reads 30 to 180 kt over 330 degrees, the arcs from its V-speeds.
  v.cus_rnd_use[0] = 1;
  v.cus_rnd_lo_val[0] = 30.0f;
  v.cus_rnd_hi_val[0] = 180.0f;
  v.cus_rnd_lo_ang[0] = 0.0f;
  v.cus_rnd_hi_ang[0] = 330.0f;
}

// The airliner's panel: flight instruments to the left, the sixteen engine
// gauges in the middle, radios and the flight-plan computer to the right,
// the autopilot row on the glare shield.
void jumbo_panel(veh_struct& v) {
  lay_out_panel(v, {
      {85, 60, 240, 1.0f}, {93, 174, 240, 1.0f}, {99, 288, 240, 1.0f}, {153, 60, 126, 1.0f},
      {121, 174, 126, 0.7f}, {129, 288, 126, 1.0f}, {134, 60, 50, 1.0f}, {334, 392, 250, 1.0f},
      {355, 20, 20, 0.7f}, {138, 57, 20, 0.7f}, {356, 94, 20, 0.7f}, {609, 131, 20, 0.7f},
      {610, 168, 20, 0.7f}, {360, 205, 20, 0.7f}, {360, 242, 20, 0.7f}, {360, 279, 20, 0.7f},
      {360, 316, 20, 0.7f}, {29, 110, 48, 0.7f}, {30, 138, 48, 0.7f}, {31, 166, 48, 0.7f}, {31, 194, 48, 0.7f},
      {31, 222, 48, 0.7f}, {31, 250, 48, 0.7f}, {295, 476, 260, 1.0f}, {295, 548, 260, 1.0f},
      {295, 620, 260, 1.0f}, {295, 692, 260, 1.0f}, {538, 476, 188, 1.0f}, {538, 548, 188, 1.0f},
      {538, 620, 188, 1.0f}, {538, 692, 188, 1.0f}, {539, 476, 116, 1.0f}, {539, 548, 116, 1.0f},
      {539, 620, 116, 1.0f}, {539, 692, 116, 1.0f}, {299, 476, 44, 1.0f}, {299, 548, 44, 1.0f},
      {299, 620, 44, 1.0f}, {299, 692, 44, 1.0f}, {48, 357, 154, 0.7f}, {48, 379, 154, 0.7f},
      {48, 401, 154, 0.7f}, {48, 423, 154, 0.7f}, {56, 357, 50, 0.7f}, {64, 397, 45, 0.7f},
      {374, 792, 80, 0.7f}, {234, 792, 190, 0.7f}, {231, 800, 262, 0.7f}, {241, 925, 280, 0.7f},
      {212, 932, 250, 0.7f}, {548, 885, 220, 0.7f}, {214, 945, 220, 0.7f}, {342, 993, 180, 0.7f},
      {21, 875, 150, 0.7f}, {23, 908, 180, 0.7f}, {23, 908, 160, 0.7f}, {23, 908, 140, 0.7f},
      {453, 940, 130, 0.7f}, {286, 163, 315, 1.0f}, {494, 213, 315, 1.0f}, {476, 245, 315, 1.0f},
      {244, 279, 315, 1.0f}, {443, 317, 315, 1.0f}, {287, 369, 315, 1.0f}, {495, 419, 315, 1.0f},
      {247, 455, 315, 1.0f}, {253, 493, 315, 1.0f}, {265, 531, 315, 1.0f}, {288, 583, 315, 1.0f},
      {496, 633, 315, 1.0f}, {256, 669, 315, 1.0f}, {262, 707, 315, 1.0f}, {289, 759, 315, 1.0f},
      {497, 809, 315, 1.0f}, {259, 845, 315, 1.0f}, {493, 879, 315, 1.0f},
                       });
}

// A four-seat high-wing trainer: 180 hp, fixed-pitch propeller, fixed
// tricycle gear, plain flaps.
void build_trainer(veh_struct& v) {
  identity(v, "N401TF", "TF40", "Four-seat high-wing trainer, 180 hp, fixed-pitch propeller, fixed tricycle gear.");
  v.cockpit_type = 0;
  speeds(v, 40, 48, 85, 0, 129, 163, 0, 3.8f, 1.52f);
  surfaces(v);
  // The fuselage's coefficient on its frontal area carries the cabin, the
  // cooling air through the cowling and the interference where wing and
  // gear meet the fuselage. The struts, gear legs and wheel fairings hang
  // in the free stream and keep their drag as the fuselage's angle grows
  // and in the propeller's slipstream: the wing's section carries theirs.
  // On the fuselage, whose drag area grows with its angle and whose air the
  // slipstream speeds up, they would cost the climb most at low speed and
  // put the best-climb and best-glide speeds well above the class's.
  v.fuse_cd = 0.12f;

  body(v, 44, {0, 0, 0},
       {{0.10f, 0.20f, 0.22f, 0.00f}, {0.50f, 0.40f, 0.45f, 0.02f}, {1.00f, 0.50f, 0.60f, 0.05f},
        {1.60f, 0.55f, 0.725f, 0.10f}, {2.40f, 0.55f, 0.725f, 0.12f}, {3.40f, 0.50f, 0.62f, 0.12f},
        {4.50f, 0.38f, 0.45f, 0.15f}, {5.50f, 0.28f, 0.35f, 0.20f}, {6.50f, 0.20f, 0.28f, 0.25f},
        {7.40f, 0.14f, 0.24f, 0.30f}, {8.20f, 0.08f, 0.20f, 0.35f}});

  // Wing: an inner panel of constant chord and a tapered outer panel,
  // 5 degrees of washout over the outer panel: the root stalls first and
  // the ailerons' panel, some degrees short of its stall, still damps the
  // roll, so that the stall with the yoke held back drops a wing gently.
  // Set at 3.5 degrees, the fuselage meets the air close to its axis from
  // cruise to the best climb speed, where the drag of its cross flow would
  // otherwise take a tenth of the climb.
  const char* wing = "Strut-braced wing.afl";
  point root{0.0f, 0.85f, 1.75f};
  const float wi = 3.5f;
  root = panel_pair(v, 8, root, 2.5f, 1.63f, 1.63f, 1.7f, 0.0f, 4, wi, wi, wing, 5.5f);
  panel_pair(v, 10, root, 3.0f, 1.63f, 1.05f, 1.7f, 0.0f, 5, wi, wi - 5.0f, wing, 5.5f);
  // Slotted flaps from the fuselage to the ailerons.
  for (int part : {10, 11}) fill(v.ail1, part, 2, 4);
  for (int part : {8, 9}) fill(v.flap, part, 0, 3);
  for (int part : {10, 11}) fill(v.flap, part, 0, 1);
  v.flap_cratR = v.flap_cratT = 0.25f;
  flap_detents(v, {0, 10, 20, 30});
  v.flap_deftime = 6.0f;
  // A single-slotted flap of a quarter of the chord over some 60 % of the
  // span raises the aircraft's maximum lift by about a third at 30 degrees.
  v.flap_cl = 0.7f;
  v.flap_cd = 0.06f;
  v.flap_cm = -0.12f;

  // The tailplane sized for a static margin of some 14 % of the mean
  // chord at the aft centre of gravity. At the forward one the tail carries
  // its largest download at the stall: an elevator of 60 % of the tail's
  // chord with 32 degrees of up travel still brings the wing to its maximum
  // lift there, where a narrower one leaves the least speed the elevator's.
  // The struts' and gear's drag, carried by the high wing well above the
  // centre of gravity, pitches the nose up: the tailplane is set at 3.15
  // degrees so that the elevator still trims neutral near cruise speed.
  panel_pair(v, 16, {0.0f, 0.30f, 6.75f}, 1.3f, 0.92f, 0.68f, 0.0f, 3.0f, 3, 3.15f, 3.15f,
             "NACA 0009 (symmetrical).afl", 1.7f);
  for (int part : {16, 17}) fill(v.elev, part, 0, 2);
  v.elev_cratR = v.elev_cratT = 0.6f;
  v.elev_up = 32.0f;
  v.elev_dn = 23.0f;
  surface(v, 18, {0.0f, 0.55f, 6.90f}, 1.35f, 1.25f, 0.70f, 90.0f, 35.0f, 3, 0.0f, 0.0f, "Symmetric tail.afl", 1.35f);
  fill(v.rudd, 18, 0, 2);
  v.rudd_lr = 20.0f;

  v.num_engines = v.num_thrustpoints = 1;
  piston_engine(v, 0, 134.0f, 650.0f, 2700.0f, 2100.0f);
  // The cruise propeller takes more torque at idle than a climb propeller:
  // a richer idle stop keeps the engine near its 650 rpm at closed throttle.
  v.idle_rat[1] = 1.15f;
  // A fixed-pitch propeller of 1.9 m, 20 degrees at three-quarters of
  // its radius (some 1.6 m of pitch), pitched for a cruise near the red
  // line: it unloads as the airspeed grows, from some 2,400 rpm with the
  // brakes set through 2,450 in the climb to 2,650 level at 8,000 ft on
  // 75 % of the power. At rest its blades run stalled, on a section whose
  // drag climbs steeply once it stalls and stays low below: the engine
  // turns no faster standing than in the climb. The blades, stalled at
  // rest, take more torque to turn at cranking speed than a climb
  // propeller's: a stronger starter.
  propeller(v, 0, {0.0f, 0.0f, 0.0f}, 2.0f, 0.95f, 0.22f, 0.165f, 20.0f, 20.0f, true, 0.0f,
            "Fixed-pitch propeller.afl", 1.0f, 6);
  // The engine sits with 2 degrees of down-thrust, as a high-wing
  // trainer's does: its thrust line, well below the high wing's drag,
  // pitches the nose up as the power comes in, and tilted down it pitches
  // it less, so the full-throttle run lifts off nearer the pilot's rotation.
  v.vert_cant_init[0] = -2.0f;
  v.starter_rat = 1.6f;

  // Nose wheel that steers, two main wheels on spring legs.
  // The nose wheel under the engine carries about a quarter of the weight.
  gear(v, 67, {0.0f, -0.45f, 0.70f}, 0.55f, 0.19f, 0.13f, 2, true, {60000, 3300, 0.045f});
  gear(v, 68, {-1.25f, -0.46f, 2.65f}, 0.52f, 0.21f, 0.15f, 2, false, {60000, 5000, 0.07f});
  gear(v, 69, {1.25f, -0.46f, 2.65f}, 0.52f, 0.21f, 0.15f, 2, false, {60000, 5000, 0.07f});
  v.nw_steerdeg1 = 30.0f;
  v.nw_steerdeg2 = 8.0f;
  v.nw_cutoff_omega = 20.0f;

  masses(v, 760.0f, 1157.0f, 144.0f);
  tank(v, 0, 0.5f, {-1.5f, 0.92f, 2.15f});
  tank(v, 1, 0.5f, {1.5f, 0.92f, 2.15f});
  // At its maximum mass the centre of gravity sits at 34.5 % of the mean
  // chord, near the aft end of the class's envelope (15 % to 36 %).
  cg_at_mean_chord(v, 0.345f);
  const mean_chord m = wing_mean_chord(v);
  v.cgZ_fwd = (m.quarter_z - 0.10f * m.chord) * FT;
  v.cgZ_aft = (m.quarter_z + 0.11f * m.chord) * FT;
  rest_on_ground(v, 0.10f, 0.0f);
  // The horn's angle read off the wing's own lift curve, where its first
  // element to stall reaches 90 % of its greatest lift (the rule the
  // simulator keeps for a design that sets none): some 8 % above the
  // stalling speed; the flaps move it with the stall.
  contact_springs(v, 12.1f);

  v.pe_xyz[0] = -0.3f * FT;
  v.pe_xyz[1] = 0.55f * FT;
  v.pe_xyz[2] = 2.0f * FT;
  v.has_navlites = 1;
  v.has_lanlite1 = 1;
  v.lanlite1_xyz[0] = -2.0f * FT;
  v.lanlite1_xyz[1] = 0.85f * FT;
  v.lanlite1_xyz[2] = 1.75f * FT;
  v.has_fuserb1 = 1;
  v.fuserb1_xyz[1] = 1.90f * FT;
  v.fuserb1_xyz[2] = 7.6f * FT;
  trainer_panel(v);
  // A tug hook under the tail cone, where a towed glider's line is made fast.
  v.win_hook_Y = 0.25f * FT;
  v.win_hook_Z = 8.1f * FT;
}

// A four-engine wide-body airliner.
void build_jumbo(veh_struct& v) {
  identity(v, "AV-400", "J400", "Four-engine wide-body airliner, high-bypass turbofans.");
  v.cockpit_type = 1;
  speeds(v, 125, 150, 180, 270, 340, 365, 0.92f, 2.5f, 1.0f);
  v.Vmca_kts = 110.0f;
  surfaces(v);
  v.fuse_cd = 0.08f;

  body(v, 44, {0, 0, 0},
       {{0.0f, 0.3f, 0.3f, -0.5f}, {1.5f, 1.8f, 1.9f, -0.3f}, {4.0f, 2.8f, 3.2f, 0.3f}, {8.0f, 3.2f, 3.9f, 0.7f},
        {12.0f, 3.25f, 3.9f, 0.7f}, {20.0f, 3.25f, 3.5f, 0.3f}, {40.0f, 3.25f, 3.25f, 0.0f},
        {50.0f, 3.1f, 3.1f, 0.2f}, {58.0f, 2.4f, 2.6f, 0.8f}, {64.0f, 1.5f, 1.8f, 1.5f}, {70.6f, 0.5f, 0.8f, 2.2f}});

  // A supercritical section; the wing set at 4.5 degrees at the root so
  // that at cruise the fuselage meets the air along its axis, where its
  // cross flow costs no drag.
  const char* wing = "Transport wing.afl";
  const float cos_sw = std::cos(rad(37.5f));
  point root{0.0f, -2.4f, 24.0f};
  root = panel_pair(v, 8, root, 10.0f / cos_sw, 14.5f, 9.5f, 7.0f, 37.5f, 5, 4.5f, 3.0f, wing, 32.2f / cos_sw);
  panel_pair(v, 10, root, 22.2f / cos_sw, 9.5f, 3.3f, 7.0f, 37.5f, 8, 3.0f, 1.0f, wing, 32.2f / cos_sw);
  // The inboard flaps start at the side of the body: the root element lies
  // inside the fuselage, where no flap can run, and a flap there would put
  // its lift ahead of the centre of gravity and its downwash on the tail.
  for (int part : {8, 9}) {
    fill(v.flap, part, 1, 4);
    fill(v.spo1, part, 2, 4);
    fill(v.slat, part, 0, 4);
  }
  // Outboard, the all-speed aileron lies between the inboard and outboard
  // flaps, behind the inboard engine, and the outboard flaps run on to
  // three-quarters of the half-span: on the swept wing their lift acts
  // behind the centre of gravity, which trims the full-flap approach nose
  // up.
  for (int part : {10, 11}) {
    fill(v.ail2, part, 0, 0);
    fill(v.flap, part, 1, 4);
    fill(v.ail1, part, 5, 7);
    fill(v.spo1, part, 0, 4);
    fill(v.slat, part, 0, 7);
  }
  v.ail1_vmax = 250.0f;  // the outboard ailerons lock out at speed
  v.ail2_cratR = v.ail2_cratT = 0.25f;
  v.ail2_up = 20.0f;
  v.ail2_dn = 15.0f;
  v.spo1_cratR = v.spo1_cratT = 0.15f;
  v.spo1_up = 45.0f;
  v.roll_to_eng_spo1 = 0.2f;
  // Slats along the whole leading edge, the root's too, put off the
  // sections' stall by some 8 degrees of the aircraft's angle of attack.
  v.slat_inc = 7.0f;
  v.flap_cratR = v.flap_cratT = 0.3f;
  flap_detents(v, {0, 1, 5, 10, 20, 25, 30});
  v.flap_deftime = 40.0f;
  // Slats and double-slotted flaps: at 30 degrees they fly a 3-degree
  // approach at 150 KIAS and 285 t some 4 degrees nose up. The flapped
  // inboard wing lies ahead of the centre of gravity, and the downwash the
  // flaps throw on the tail pitches the nose up too. Running aft as they
  // go down, the flaps carry their lift some two-thirds of the way back
  // along the chord (the swept wing counts about half of a section's
  // moment): with the outboard flaps' lift behind the centre of gravity
  // that trims the approach with the elevator centred and the stabiliser
  // some 0.7 degrees nose up.
  v.flap_cl = 2.0f;
  v.flap_cd = 0.09f;
  v.flap_cm = -1.6f;

  // The tailplane set at 3.2 degrees trims the cruise speed low down with
  // the elevator neutral (4.5 would want some 3.5 degrees of elevator
  // there); at Mach 0.85 and 35,000 ft the stabiliser trims some 1.7
  // degrees nose down. The stabiliser trims as its class's does, mostly
  // nose up (leading edge down): 13 degrees nose up for the slow, heavy
  // and forward-loaded end of the envelope, 4 nose down.
  const float cos_ht = std::cos(rad(34.0f));
  panel_pair(v, 16, {0.0f, 0.9f, 61.0f}, 11.1f / cos_ht, 8.0f, 2.6f, 8.0f, 34.0f, 5, 3.2f, 3.2f,
             "NACA 0009 (symmetrical).afl", 11.1f / cos_ht);
  for (int part : {16, 17}) {
    fill(v.elev, part, 0, 4);
    fill(v.inc_trim, part, 0, 4);
  }
  v.elev_cratR = v.elev_cratT = 0.3f;
  v.hstb_trim_up = 13.0f;
  v.hstb_trim_dn = 4.0f;
  const float fin_len = 10.5f / std::cos(rad(45.0f));
  surface(v, 18, {0.0f, 3.5f, 57.0f}, fin_len, 12.0f, 4.5f, 90.0f, 45.0f, 5, 0.0f, 0.0f, "Symmetric tail.afl", fin_len);
  fill(v.rudd, 18, 0, 4);
  v.rudd_cratR = v.rudd_cratT = 0.3f;

  jet_engines(v, 4, 250.0f, 2.6f, 0.55f);
  v.rev_thrust_EQ = 1;
  v.throt_max_REV = 0.7f;
  // Each engine slung on its pylon some 2.5 m below the wing, its nacelle
  // well clear of the ground.
  const point engines[4] = {{-21.0f, -2.6f, 33.0f}, {-12.0f, -3.4f, 27.0f}, {12.0f, -3.4f, 27.0f}, {21.0f, -2.6f, 33.0f}};
  for (int en = 0; en < 4; en++) {
    const point e = engines[en];
    v.Xarm[en] = e.x * FT;
    v.Yarm[en] = e.y * FT;
    v.Zarm[en] = e.z * FT;
    body(v, 53 + en, e, {{0.0f, 1.45f, 1.45f, 0.0f}, {1.0f, 1.55f, 1.55f, 0.0f}, {4.5f, 1.45f, 1.45f, 0.0f},
                         {7.0f, 0.7f, 0.7f, 0.0f}});
  }

  // Twin nose wheels that steer; four four-wheel bogies, retracting.
  gear(v, 67, {0.0f, -3.8f, 9.1f}, 1.8f, 0.62f, 0.4f, 3, true, {780000, 136000, 0.30f});
  // The wing bogies behind the rear spar and the body bogies behind them,
  // both behind the aft-most centre of gravity.
  const point mains[4] = {{-5.5f, -3.6f, 40.4f}, {5.5f, -3.6f, 40.4f}, {-1.9f, -3.6f, 42.9f}, {1.9f, -3.6f, 42.9f}};
  for (int g = 0; g < 4; g++) gear(v, 68 + g, mains[g], 2.0f, 0.62f, 0.45f, 5, false, {3050000, 532000, 0.30f});
  v.gear_retract = 1;
  for (int part = 67; part <= 71; part++) v.gear_cyctim[part] = 10.0f;
  v.nw_steerdeg1 = 70.0f;
  v.nw_steerdeg2 = 7.0f;
  v.nw_cutoff_omega = 30.0f;
  v.fbrk_on_td_EQ = 1;
  v.sbrk_on_td_EQ = 1;
  v.anti_ice_EQ = 1;
  v.warn_gear_EQ = 1;
  v.max_press_diff = 8.9f;

  masses(v, 180000.0f, 397000.0f, 174000.0f);
  // Loaded, the centre of gravity sits at 30 % of the mean chord, in the
  // aft part of the class's envelope (about 11 % to 33 %); the swept wing
  // and a tailplane of the class's size put the neutral point near 53 %.
  cg_at_mean_chord(v, 0.30f);
  // The fuel in the wing box: the centre tank between the wing roots ahead
  // of the centre of gravity, the wing tanks along the swept spars behind
  // it, so that their common centre lies within a metre of it and fuel
  // moves the centre of gravity by a few percent of the mean chord.
  const float cg_z = v.cgZ / FT;
  tank(v, 0, 0.35f, {-10.0f, -2.6f, cg_z + 1.6f});
  tank(v, 1, 0.30f, {0.0f, -3.0f, cg_z - 2.6f});
  tank(v, 2, 0.35f, {10.0f, -2.6f, cg_z + 1.6f});
  rest_on_ground(v, -0.5f, 0.0f);
  // The stick shaker at 10 degrees clean, some 6 % above the stall at its
  // maximum mass; the flaps and slats move it with the stall.
  contact_springs(v, 10.0f);

  v.pe_xyz[0] = -0.55f * FT;
  v.pe_xyz[1] = 2.2f * FT;
  v.pe_xyz[2] = 6.0f * FT;
  v.has_navlites = 1;
  v.has_lanlite1 = v.has_lanlite2 = v.has_taxilite = 1;
  v.has_fuserb1 = v.has_fuserb2 = v.has_taillite = 1;
  jumbo_panel(v);
}

// A standard-class sailplane: 15 m span, water ballast, spoilers.
void build_glider(veh_struct& v) {
  identity(v, "AV1GL", "SP15", "Single-seat sailplane, 15 m span, airbrakes, water ballast.");
  v.cockpit_type = 3;
  speeds(v, 38, 40, 0, 0, 108, 146, 0, 5.3f, 2.65f);
  surfaces(v);
  v.fuse_cd = 0.06f;

  body(v, 44, {0, 0, 0},
       {{0.0f, 0.05f, 0.05f, 0.0f}, {0.6f, 0.25f, 0.30f, 0.0f}, {1.5f, 0.32f, 0.45f, 0.05f},
        {2.6f, 0.30f, 0.40f, 0.05f}, {3.6f, 0.16f, 0.20f, 0.10f}, {5.2f, 0.09f, 0.12f, 0.15f},
        {6.7f, 0.05f, 0.10f, 0.20f}});

  // A laminar section, set at 4.5 degrees at the root so that the fuselage
  // meets the air within a degree of its axis at best glide: the body's drag
  // climbs steeply with its angle. Two and a half degrees of washout keep
  // the stall at the root. The outer panels' 6 degrees of dihedral slow the
  // spiral: left alone, a bank from a gust takes some half a minute to
  // double.
  const char* wing = "Laminar sailplane wing.afl";
  point root{0.0f, 0.25f, 2.55f};
  root = panel_pair(v, 8, root, 3.5f, 0.95f, 0.75f, 3.0f, 0.0f, 4, 4.5f, 4.0f, wing, 7.5f);
  panel_pair(v, 10, root, 4.0f, 0.75f, 0.40f, 6.0f, 0.0f, 5, 4.0f, 2.0f, wing, 7.5f);
  for (int part : {10, 11}) fill(v.ail1, part, 2, 4);
  for (int part : {8, 9}) fill(v.spo1, part, 2, 3);
  v.spo1_cratR = v.spo1_cratT = 0.2f;
  v.spo1_up = 60.0f;

  surface(v, 18, {0.0f, 0.30f, 5.70f}, 1.2f, 1.0f, 0.6f, 90.0f, 20.0f, 3, 0.0f, 0.0f, "Symmetric tail.afl", 1.2f);
  fill(v.rudd, 18, 0, 2);
  // With the centre of gravity well aft the tailplane carries a little of
  // the weight at best glide, in the wing's downwash: it is set close to the
  // wing's root angle.
  panel_pair(v, 16, {0.0f, 1.45f, 6.25f}, 1.3f, 0.55f, 0.35f, 0.0f, 3.0f, 3, 4.6f, 4.6f,
             "NACA 0009 (symmetrical).afl", 1.3f);
  for (int part : {16, 17}) fill(v.elev, part, 0, 2);

  // One main wheel that retracts, a little ahead of the centre of gravity
  // so that the tail wheel stays down, and a small tail wheel.
  gear(v, 67, {0.0f, -0.35f, 2.82f}, 0.15f, 0.19f, 0.10f, 2, false, {60000, 3500, 0.05f});
  gear(v, 68, {0.0f, -0.30f, 6.45f}, 0.15f, 0.10f, 0.05f, 2, false, {8000, 600, 0.03f});
  v.gear_retract = 1;
  v.gear_cyctim[67] = v.gear_cyctim[68] = 3.0f;
  v.tow_hook_Y = -0.25f * FT;
  v.tow_hook_Z = 0.30f * FT;
  v.win_hook_Y = -0.35f * FT;
  v.win_hook_Z = 2.95f * FT;

  masses(v, 250.0f, 525.0f, 0.0f);
  v.m_jettison = 150.0f * LB;  // water ballast
  // The centre of gravity some 14 % of the mean chord ahead of the neutral
  // point, with the pilot aboard.
  cg_at_mean_chord(v, 0.50f);
  rest_on_ground(v, 0.05f, 0.0f);
  // The horn's angle read off the wing's own lift curve, where its first
  // element to stall reaches 90 % of its greatest lift (the rule the
  // simulator keeps for a design that sets none): the laminar section's
  // lift curve tops out flat, and a fixed angle near the stall reached it
  // only a knot before the stall.
  contact_springs(v, 5.3f);
  // Radii of gyration entered, not estimated. The estimate spreads the empty
  // mass over the wetted area, which loads the long slender fuselage and tail
  // boom, and gives the pilot and the water ballast, who sit within about a
  // metre of the centre of gravity, the airframe's radius: 1.6 m in pitch,
  // where a loaded sailplane has about 1.0 m. With that much inertia the
  // short period (3 s at best glide) runs too close to the phugoid, the
  // attitude lags the flight path, and the little drag a sailplane has no
  // longer damps the phugoid: it grows by about a tenth every half cycle.
  // Roll and yaw keep the estimate's figures.
  v.manual_rad_gyr = 1;
  v.Jxx_unitmass = 1.0f * FT;
  v.Jyy_unitmass = 2.8f * FT;
  v.Jzz_unitmass = 2.4f * FT;
  v.pe_xyz[1] = 0.35f * FT;
  v.pe_xyz[2] = 1.3f * FT;
}

namespace {

// A nacelle on thrust point en at e, with its body part.
void nacelle(veh_struct& v, int en, int part, point e, float r) {
  v.Xarm[en] = e.x * FT;
  v.Yarm[en] = e.y * FT;
  v.Zarm[en] = e.z * FT;
  body(v, part, e, {{0.0f, r, r, 0.0f}, {1.0f, 1.07f * r, 1.07f * r, 0.0f}, {4.5f, r, r, 0.0f},
                    {7.0f, 0.5f * r, 0.5f * r, 0.0f}});
}

// The airliner's airframe with its engines taken off: thrust points,
// nacelle bodies and engine kinds cleared.
void airframe_without_engines(veh_struct& v) {
  build_jumbo(v);
  for (int en = 0; en < 8; en++) {
    v.engn_type[en] = 0;
    v.Xarm[en] = v.Yarm[en] = v.Zarm[en] = 0.0f;
    v.SFC[en] = 0.0f;
  }
  for (int part = 53; part <= 60; part++) {
    v.part_eq[part] = 0;
    std::memset(v.body_X[part], 0, sizeof v.body_X[part]);
    std::memset(v.body_Y[part], 0, sizeof v.body_Y[part]);
    std::memset(v.body_Z[part], 0, sizeof v.body_Z[part]);
    v.body_r[part] = 0.0f;
    v.Xarm[part] = v.Yarm[part] = v.Zarm[part] = 0.0f;
  }
  v.num_engines = v.num_thrustpoints = 0;
}

}  // namespace

// A wide-body tri-jet tanker: two engines under the wing, the third in the
// fin's root, and a refuelling boom under the tail.
void build_tanker(veh_struct& v) {
  airframe_without_engines(v);
  identity(v, "AV-T10", "T10", "Wide-body tri-jet tanker, refuelling boom under the tail.");
  jet_engines(v, 3, 280.0f, 2.5f, 0.55f);
  nacelle(v, 0, 53, {-12.0f, -3.4f, 27.0f}, 1.35f);
  nacelle(v, 1, 54, {12.0f, -3.4f, 27.0f}, 1.35f);
  nacelle(v, 2, 55, {0.0f, 4.6f, 55.0f}, 1.35f);
  masses(v, 110000.0f, 268000.0f, 160000.0f);
  v.has_refuel = 1;
  v.refuel_xyz[1] = -2.0f * FT;
  v.refuel_xyz[2] = 66.0f * FT;
}

// A large eight-jet carrier aircraft: four pods of two engines under the
// wing, and a pylon under the right wing, inboard of the engines, from
// which it carries and drops another aircraft.
void build_launch_carrier(veh_struct& v) {
  airframe_without_engines(v);
  identity(v, "AV-LC8", "LC8", "Eight-jet carrier aircraft, a launch pylon under the right wing.");
  jet_engines(v, 8, 90.0f, 1.4f, 0.6f);
  const point pods[4] = {{-21.0f, -2.6f, 33.0f}, {-13.0f, -3.2f, 28.0f}, {13.0f, -3.2f, 28.0f}, {21.0f, -2.6f, 33.0f}};
  for (int k = 0; k < 4; k++)
    for (int side = 0; side < 2; side++) {
      const float dx = side == 0 ? -0.8f : 0.8f;
      nacelle(v, 2 * k + side, 53 + 2 * k + side, {pods[k].x + dx, pods[k].y, pods[k].z}, 0.75f);
    }
  v.jett_is_acf = 1;
  v.jett_xyz[0] = 7.0f * FT;
  v.jett_xyz[1] = -4.5f * FT;
  v.jett_xyz[2] = 26.0f * FT;
}

// A delta-wing orbiter of 100 t that glides home: no engines that thrust,
// elevons on the wing, a body flap at the tail, a fin, tricycle gear.
void build_orbiter(veh_struct& v) {
  identity(v, "AV-WO1", "WO1", "Delta-wing orbiter, 100 t, unpowered glide home.");
  v.cockpit_type = 1;
  speeds(v, 180, 195, 0, 300, 400, 500, 25.0f, 3.0f, 1.0f);
  surfaces(v);
  v.fuse_cd = 0.12f;

  body(v, 44, {0, 0, 0},
       {{0.0f, 0.3f, 0.3f, 0.0f}, {2.0f, 1.8f, 1.8f, 0.2f}, {6.0f, 2.6f, 2.8f, 0.4f}, {12.0f, 2.7f, 3.0f, 0.5f},
        {30.0f, 2.7f, 3.0f, 0.5f}, {35.0f, 2.4f, 2.6f, 0.6f}, {37.0f, 1.8f, 2.0f, 0.7f}});

  // The delta: a leading edge swept some 57 degrees from a root chord of
  // 18 m at the fuselage's side to a tip chord of 2 m, 11 m out.
  const float sweep = 49.6f;  // at the quarter chord
  const float semilen = 11.0f / std::cos(rad(sweep));
  panel_pair(v, 8, {2.6f, -2.0f, 14.0f}, semilen, 18.0f, 2.0f, 3.0f, sweep, 6, 2.0f, 0.0f, "Symmetric tail.afl",
             semilen);
  for (int part : {8, 9}) {
    fill(v.ail1, part, 3, 5);
    fill(v.elev, part, 2, 5);
  }
  v.ail1_cratR = v.ail1_cratT = 0.2f;
  v.elev_cratR = v.elev_cratT = 0.2f;
  // The body flap under the tail.
  panel_pair(v, 16, {0.5f, -2.2f, 34.5f}, 2.0f, 2.5f, 2.5f, 0.0f, 0.0f, 2, 0.0f, 0.0f, "NACA 0009 (symmetrical).afl",
             2.0f);
  for (int part : {16, 17}) fill(v.elev, part, 0, 1);
  const float fin_len = 8.0f / std::cos(rad(45.0f));
  surface(v, 18, {0.0f, 2.8f, 27.0f}, fin_len, 8.0f, 3.0f, 90.0f, 45.0f, 4, 0.0f, 0.0f, "Symmetric tail.afl", fin_len);
  fill(v.rudd, 18, 0, 3);

  masses(v, 100000.0f, 100000.0f, 0.0f);
  cg_at_mean_chord(v, 0.20f);
  const float cg_z = v.cgZ / FT;
  gear(v, 67, {0.0f, -2.4f, 6.0f}, 1.4f, 0.55f, 0.3f, 3, true, {600000, 120000, 0.20f});
  gear(v, 68, {-3.5f, -2.4f, cg_z + 2.5f}, 1.5f, 0.6f, 0.35f, 3, false, {1900000, 380000, 0.20f});
  gear(v, 69, {3.5f, -2.4f, cg_z + 2.5f}, 1.5f, 0.6f, 0.35f, 3, false, {1900000, 380000, 0.20f});
  v.gear_retract = 1;
  for (int part = 67; part <= 69; part++) v.gear_cyctim[part] = 6.0f;
  v.nw_steerdeg1 = 40.0f;
  v.nw_steerdeg2 = 5.0f;
  v.nw_cutoff_omega = 30.0f;
  rest_on_ground(v, 0.0f, 0.0f);
  contact_springs(v, 20.0f);
  v.pe_xyz[0] = -0.5f * FT;
  v.pe_xyz[1] = 1.6f * FT;
  v.pe_xyz[2] = 5.0f * FT;
  v.has_navlites = 1;
  // The entry displays side by side under the hood: the primary flight
  // display on the left, the horizontal situation in the middle and the
  // vertical situation on the right.
  lay_out_panel(v, {{188, 240, 156, 1.0f}, {189, 512, 156, 1.0f}, {190, 784, 156, 1.0f}});
}

// The twin jet's glass panel: the primary flight display (speed tape with
// its trend, attitude, altitude tape, vertical speed and half rose), the
// small glass windows to its right, the battery and avionics switches and
// the two bearing selectors along the bottom.
void twin_jet_panel(veh_struct& v) {
  lay_out_panel(v, {
      {170, 190, 220, 1.0f}, {445, 209, 220, 1.0f}, {166, 300, 220, 1.0f}, {171, 422, 220, 1.0f},
      {172, 500, 220, 1.0f}, {181, 500, 134, 1.0f}, {168, 300, 75, 1.0f}, {180, 110, 280, 1.0f},
      {175, 600, 270, 1.0f}, {178, 600, 215, 1.0f}, {176, 600, 160, 1.0f}, {177, 600, 105, 1.0f},
      {183, 680, 246, 1.0f}, {184, 680, 180, 1.0f}, {451, 690, 150, 1.0f}, {586, 690, 120, 1.0f},
      {182, 690, 90, 1.0f}, {29, 40, 40, 1.0f}, {30, 80, 40, 1.0f}, {369, 560, 40, 1.0f}, {370, 620, 40, 1.0f},
                       });
}

// The twin jet's systems display at the panel's left edge, in the first
// free slots: the display with its page buttons, and on its screen the
// engine page's gauges, an N1 (top) and an EGT gauge for each engine (left
// and right), which show only while the engine page is selected.
void twin_jet_ecam(veh_struct& v) {
  int used = 0;
  while (v.ins_type[used] >= 0) used++;
  lay_out_panel(v, {{194, 74, 165, 0.9f}, {198, 42, 218, 0.6f}, {198, 106, 218, 0.6f},
                    {205, 42, 158, 0.6f}, {205, 106, 158, 0.6f}}, used);
}

// The twin jet's head-up display: a glass in the windscreen above the glare
// shield, centred where the forward view is centred (the middle of a
// 1024 x 768 window) so that its horizon lies on the outside horizon. The
// glare shield stands some 45 units below that centre in the forward view
// with the panel, so the glass hangs above it and every box sits on the
// glass above it: the tapes a little high, the read-outs in rows over
// them, the heading tape on top between them; the HUD switch on the face beside the avionics switch and the
// terrain inset right of the glass windows.
void twin_jet_hud(veh_struct& v) {
  v.has_HOOPS_HUD = 1;
  v.HUD_ctr_x = 512.0f;
  v.HUD_ctr_y[0] = 384.0f;
  v.HUD_del_x = 150.0f;
  v.HUD_del_y = 100.0f;
  int used = 0;
  while (v.ins_type[used] >= 0) used++;
  lay_out_panel(v, {
      {2, 120, 40, 1.0f}, {191, 787, 200, 0.6f},
      {553, 512, 446, 1.0f}, {554, 512, 384, 1.0f}, {555, 400, 404, 0.75f}, {556, 625, 404, 0.75f},
      {558, 512, 466, 1.0f}, {559, 512, 356, 0.8f}, {560, 578, 394, 0.8f},
      {561, 432, 404, 1.0f}, {562, 410, 504, 0.8f}, {563, 410, 486, 0.8f}, {564, 615, 486, 0.8f},
      {565, 615, 522, 0.8f}, {566, 615, 504, 0.8f}, {567, 470, 504, 0.6f}, {568, 410, 522, 0.8f},
      {569, 455, 440, 0.8f}, {570, 455, 426, 0.8f}, {571, 455, 412, 0.8f}, {572, 548, 430, 0.8f},
                       }, used);
}

// The twin jet's moving map at the panel's right edge, the map's layer
// buttons under it and its range and mode knobs below them; slots of their
// own from 60 on.
void twin_jet_map_slots(veh_struct& v) {
  lay_out_panel(v, {{186, 934, 195, 1.0f}, {192, 934, 75, 1.0f}, {28, 890, 30, 1.0f}, {415, 978, 30, 1.0f}}, 60);
}

// A light business jet: two rear-mounted turbofans, T-tail.
void build_twin_jet(veh_struct& v) {
  identity(v, "AV2TJ", "TJ9", "Light business jet, two rear-mounted turbofans, T-tail.");
  v.cockpit_type = 1;
  speeds(v, 95, 105, 200, 200, 300, 305, 0.78f, 3.0f, 1.0f);
  v.Vmca_kts = 90.0f;
  surfaces(v);

  body(v, 44, {0, 0, 0},
       {{0.0f, 0.10f, 0.10f, -0.1f}, {1.2f, 0.55f, 0.60f, 0.0f}, {3.0f, 0.85f, 0.95f, 0.1f},
        {8.0f, 0.85f, 0.95f, 0.1f}, {11.0f, 0.65f, 0.75f, 0.25f}, {13.5f, 0.35f, 0.45f, 0.45f},
        {15.0f, 0.12f, 0.20f, 0.6f}});

  // A business jet's wing carries an aft-loaded, flat-topped section whose
  // drag diverges near Mach 0.8 across its 20 degrees of sweep: a light
  // aircraft's cambered section, diverging at 0.72 at zero lift and some
  // 0.63 at its cruise lift, held it below Mach 0.73 at full thrust at
  // 35,000 ft, short of its own maximum operating Mach number.
  const char* wing = "Transport wing.afl";
  const float cos_sw = std::cos(rad(20.0f));
  point root{0.0f, -0.65f, 5.6f};
  root = panel_pair(v, 8, root, 2.4f / cos_sw, 2.6f, 2.0f, 4.0f, 20.0f, 3, 2.0f, 1.5f, wing, 7.9f / cos_sw);
  panel_pair(v, 10, root, 5.5f / cos_sw, 2.0f, 1.1f, 4.0f, 20.0f, 6, 1.5f, -1.0f, wing, 7.9f / cos_sw);
  for (int part : {8, 9}) fill(v.flap, part, 0, 2);
  for (int part : {10, 11}) {
    fill(v.flap, part, 0, 1);
    fill(v.spo1, part, 0, 2);
    fill(v.ail1, part, 3, 5);
  }
  v.spo1_cratR = v.spo1_cratT = 0.15f;
  v.spo1_up = 40.0f;
  v.flap_cratR = v.flap_cratT = 0.28f;
  flap_detents(v, {0, 15, 35});
  v.flap_deftime = 12.0f;
  v.flap_cl = 0.9f;
  v.flap_cd = 0.07f;
  v.flap_cm = -0.15f;

  const float fin_len = 2.3f / std::cos(rad(40.0f));
  surface(v, 18, {0.0f, 0.9f, 12.0f}, fin_len, 2.9f, 1.6f, 90.0f, 40.0f, 3, 0.0f, 0.0f, "Symmetric tail.afl", fin_len);
  fill(v.rudd, 18, 0, 2);
  const float fin_top_z = 12.0f + 0.25f * 2.9f + fin_len * std::sin(rad(40.0f)) - 0.25f * 1.5f;
  // The tailplane set at 2.6 degrees, against the aft-loaded section's
  // nose-down moment, trims the cruise with the elevator neutral.
  panel_pair(v, 16, {0.0f, 3.2f, fin_top_z}, 2.5f / std::cos(rad(25.0f)), 1.4f, 0.7f, 0.0f, 25.0f, 3, 2.6f, 2.6f,
             "NACA 0009 (symmetrical).afl", 2.5f / std::cos(rad(25.0f)));
  for (int part : {16, 17}) fill(v.elev, part, 0, 2);

  jet_engines(v, 2, 15.0f, 0.72f, 0.5f);
  const point engines[2] = {{-1.35f, 0.6f, 10.2f}, {1.35f, 0.6f, 10.2f}};
  for (int en = 0; en < 2; en++) {
    v.Xarm[en] = engines[en].x * FT;
    v.Yarm[en] = engines[en].y * FT;
    v.Zarm[en] = engines[en].z * FT;
    body(v, 53 + en, engines[en], {{0.0f, 0.42f, 0.42f, 0.0f}, {0.6f, 0.48f, 0.48f, 0.0f}, {2.2f, 0.44f, 0.44f, 0.0f},
                                   {2.8f, 0.28f, 0.28f, 0.0f}});
  }

  gear(v, 67, {0.0f, -0.75f, 3.0f}, 0.75f, 0.28f, 0.18f, 3, true, {150000, 20000, 0.10f});
  gear(v, 68, {-1.4f, -0.85f, 8.2f}, 0.70f, 0.33f, 0.20f, 2, false, {420000, 50000, 0.12f});
  gear(v, 69, {1.4f, -0.85f, 8.2f}, 0.70f, 0.33f, 0.20f, 2, false, {420000, 50000, 0.12f});
  v.gear_retract = 1;
  for (int part = 67; part <= 69; part++) v.gear_cyctim[part] = 6.0f;
  v.nw_steerdeg1 = 60.0f;
  v.nw_steerdeg2 = 6.0f;
  v.nw_cutoff_omega = 25.0f;

  masses(v, 5200.0f, 9000.0f, 2700.0f);
  tank(v, 0, 0.4f, {-2.5f, -0.6f, 6.8f});
  tank(v, 1, 0.2f, {0.0f, -0.4f, 8.5f});
  tank(v, 2, 0.4f, {2.5f, -0.6f, 6.8f});
  // The T-tail, clear of the wing's downwash, puts the neutral point far
  // aft; the centre of gravity some 12 % of the mean chord ahead of it.
  cg_at_mean_chord(v, 0.56f);
  rest_on_ground(v, 0.0f, 0.0f);
  contact_springs(v, 12.0f);
  v.pe_xyz[0] = -0.4f * FT;
  v.pe_xyz[1] = 0.55f * FT;
  v.pe_xyz[2] = 2.3f * FT;
  v.has_navlites = v.has_lanlite1 = v.has_fuserb1 = 1;
  twin_jet_panel(v);
  twin_jet_ecam(v);
  twin_jet_hud(v);
  twin_jet_map_slots(v);
}

// The attack trainer's panel: the light jets' glass panel, and in the
// free space at its lower right the stores' controls: the master arming
// switch (off or every store armed), the air-to-ground release mode
// (single, pair, timed, salvo) and the timed release's rate.
void attack_trainer_panel(veh_struct& v) {
  twin_jet_panel(v);
  int used = 0;
  while (v.ins_type[used] >= 0) used++;
  lay_out_panel(v, {{422, 760, 60, 1.0f}, {438, 840, 60, 1.0f}, {439, 920, 60, 1.0f}}, used);
}

// A light jet attack trainer: tandem seats, one turbofan in the fuselage,
// a straight tapered wing, a conventional tail, retractable tricycle gear,
// and stores on eight stations: a gun pod on the centreline under the
// nose, a drop tank behind it, and mirrored pairs of bombs, rocket pods and
// air-to-air missiles under the wing, the missiles at its tips.
void build_attack_trainer(veh_struct& v) {
  identity(v, "AV2AT", "AT2", "Light jet attack trainer, one turbofan, tandem seats, eight stations for stores.");
  v.cockpit_type = 1;
  // Stalling speeds of the loaded aircraft: some 6,000 kg on 19 square
  // metres wants 100 kt with full flap, so it comes in at about 130 kt.
  speeds(v, 100, 110, 170, 170, 380, 420, 0.80f, 7.0f, 3.5f);
  surfaces(v);

  body(v, 44, {0, 0, 0},
       {{0.0f, 0.08f, 0.08f, -0.05f}, {1.0f, 0.40f, 0.45f, 0.0f}, {2.5f, 0.55f, 0.75f, 0.15f},
        {4.5f, 0.62f, 0.70f, 0.10f}, {7.0f, 0.55f, 0.60f, 0.10f}, {9.5f, 0.40f, 0.45f, 0.15f},
        {10.8f, 0.30f, 0.32f, 0.15f}});

  const char* wing = "Light aircraft wing.afl";
  point root{0.0f, -0.35f, 3.9f};
  root = panel_pair(v, 8, root, 1.0f, 2.4f, 2.2f, 5.0f, 3.0f, 2, 2.0f, 2.0f, wing, 5.3f);
  panel_pair(v, 10, root, 4.3f, 2.2f, 1.2f, 5.0f, 3.0f, 5, 2.0f, 0.0f, wing, 5.3f);
  for (int part : {8, 9}) fill(v.flap, part, 0, 1);
  for (int part : {10, 11}) {
    fill(v.flap, part, 0, 1);
    fill(v.ail1, part, 3, 4);
  }
  v.flap_cratR = v.flap_cratT = 0.25f;
  flap_detents(v, {0, 20, 40});
  v.flap_deftime = 6.0f;
  v.flap_cl = 0.8f;
  v.flap_cd = 0.06f;
  v.flap_cm = -0.12f;

  const float fin_len = 1.9f / std::cos(rad(35.0f));
  surface(v, 18, {0.0f, 0.45f, 8.6f}, fin_len, 1.9f, 0.9f, 90.0f, 35.0f, 3, 0.0f, 0.0f, "Symmetric tail.afl", fin_len);
  fill(v.rudd, 18, 0, 2);
  panel_pair(v, 16, {0.0f, 0.35f, 8.9f}, 1.9f / std::cos(rad(15.0f)), 1.4f, 0.7f, 0.0f, 15.0f, 3, 0.0f, 0.0f,
             "NACA 0009 (symmetrical).afl", 1.9f / std::cos(rad(15.0f)));
  for (int part : {16, 17}) fill(v.elev, part, 0, 2);

  jet_engines(v, 1, 17.8f, 0.6f, 0.6f);
  v.Xarm[0] = 0.0f;
  v.Yarm[0] = 0.1f * FT;
  v.Zarm[0] = 10.6f * FT;

  gear(v, 67, {0.0f, -0.55f, 1.9f}, 0.75f, 0.24f, 0.15f, 3, true, {90000, 12000, 0.10f});
  gear(v, 68, {-1.5f, -0.55f, 5.0f}, 0.75f, 0.30f, 0.18f, 2, false, {240000, 30000, 0.12f});
  gear(v, 69, {1.5f, -0.55f, 5.0f}, 0.75f, 0.30f, 0.18f, 2, false, {240000, 30000, 0.12f});
  v.gear_retract = 1;
  for (int part = 67; part <= 69; part++) v.gear_cyctim[part] = 5.0f;
  v.nw_steerdeg1 = 60.0f;
  v.nw_steerdeg2 = 6.0f;
  v.nw_cutoff_omega = 25.0f;

  // A store load of 1,800 kg on top of full internal fuel.
  masses(v, 3200.0f, 6300.0f, 1300.0f);
  tank(v, 0, 0.35f, {-1.6f, -0.35f, 4.8f});
  tank(v, 1, 0.3f, {0.0f, 0.0f, 5.5f});
  tank(v, 2, 0.35f, {1.6f, -0.35f, 4.8f});

  // The stores: station, file, position (m, design axes).
  const struct {
    const char* name;
    point at;
  } stations[] = {
      {"Gun Pod.wpn", {0.0f, -0.72f, 2.2f}},       {"Drop Tank.wpn", {0.0f, -0.85f, 5.2f}},
      {"Bomb.wpn", {-2.1f, -0.55f, 4.6f}},         {"Bomb.wpn", {2.1f, -0.55f, 4.6f}},
      {"Rocket Pod.wpn", {-3.5f, -0.45f, 4.6f}},    {"Rocket Pod.wpn", {3.5f, -0.45f, 4.6f}},
      {"Air Missile.wpn", {-5.3f, -0.20f, 4.7f}},   {"Air Missile.wpn", {5.3f, -0.20f, 4.7f}},
  };
  int w = 0;
  for (const auto& s : stations) {
    text(v.wpn_name[w], s.name);
    v.x_wpn_att[w] = s.at.x * FT;
    v.y_wpn_att[w] = s.at.y * FT;
    v.z_wpn_att[w] = s.at.z * FT;
    w++;
  }

  cg_at_mean_chord(v, 0.28f);
  rest_on_ground(v, 0.0f, 0.0f);
  contact_springs(v, 14.0f);
  v.pe_xyz[0] = 0.0f;
  v.pe_xyz[1] = 0.75f * FT;
  v.pe_xyz[2] = 2.6f * FT;
  v.has_navlites = v.has_lanlite1 = v.has_fuserb1 = 1;
  attack_trainer_panel(v);
}

// A light single-turbine helicopter: a three-blade main rotor with
// collective, a two-blade tail rotor, skids.
void build_helicopter(veh_struct& v) {
  identity(v, "AV3HE", "RU5", "Light utility helicopter, single turboshaft, skids.");
  v.cockpit_type = 4;
  speeds(v, 0, 0, 0, 0, 130, 155, 0, 3.5f, 0.5f);
  surfaces(v);

  body(v, 44, {0, 0, 0},
       {{0.0f, 0.2f, 0.3f, 0.0f}, {0.8f, 0.70f, 0.75f, 0.1f}, {2.0f, 0.80f, 0.85f, 0.2f}, {3.6f, 0.75f, 0.80f, 0.25f},
        {4.6f, 0.35f, 0.40f, 0.45f}, {6.0f, 0.18f, 0.20f, 0.55f}, {9.5f, 0.10f, 0.12f, 0.65f}});

  v.num_engines = 1;
  v.num_thrustpoints = 2;
  v.engn_type[0] = v.engn_type[1] = 2;  // a free turbine drives both rotors
  v.power_max = 470.0f * HP;
  v.RSC_idlespeed_ENGN = 3000.0f;
  v.RSC_redline_ENGN = 6180.0f;
  v.RSC_mingreen_ENGN = 5900.0f;
  v.RSC_maxgreen_ENGN = 6180.0f;
  v.SFC[0] = 0.6f;
  v.throt_max_FWD = 1.0f;
  v.idle_rat[0] = 0.6f;
  v.idle_rat[1] = 0.7f;
  v.starter_rat = v.battery_rat = 1.0f;
  v.trans_loss = 0.03f;

  const char* blade = "NACA 0009 (symmetrical).afl";
  propeller(v, 0, {0.0f, 1.6f, 2.9f}, 3.0f, 5.35f, 0.30f, 0.30f, 1.0f, 15.0f, false, -8.0f, blade, 6000.0f / 395.0f, 8);
  v.prop_type[0] = 3;
  v.vert_cant_init[0] = 90.0f;
  propeller(v, 1, {0.15f, 1.1f, 9.3f}, 2.0f, 0.93f, 0.18f, 0.18f, -8.0f, 20.0f, false, 0.0f, blade, 6000.0f / 2100.0f, 4);
  v.prop_type[1] = 5;
  v.side_cant_init[1] = 90.0f;
  v.cyclic_def_elev = 12.0f;
  v.cyclic_def_ailn = 8.0f;
  v.tail_with_coll = 0.3f;
  v.rotor_mi_rat = 1.0f;
  v.tip_mach_des_100 = 0.65f;
  v.tip_mach_des_50 = 0.33f;
  v.warn_lorot_EQ = 1;

  panel_pair(v, 16, {0.0f, 0.55f, 7.2f}, 1.0f, 0.45f, 0.40f, 0.0f, 0.0f, 2, -2.0f, -2.0f, "Symmetric tail.afl", 1.0f);
  surface(v, 18, {0.0f, 0.6f, 8.9f}, 1.0f, 0.70f, 0.45f, 90.0f, 40.0f, 2, 0.0f, 0.0f, "Symmetric tail.afl", 1.0f);

  // Four skid contact points.
  const point skids[4] = {{-1.1f, -0.9f, 1.8f}, {1.1f, -0.9f, 1.8f}, {-1.1f, -0.9f, 4.0f}, {1.1f, -0.9f, 4.0f}};
  for (int g = 0; g < 4; g++) gear(v, 67 + g, skids[g], 0.5f, 0.05f, 0.08f, 1, false, {90000, 9000, 0.05f});
  v.is_skid_gear = 1;

  masses(v, 1200.0f, 2250.0f, 430.0f);
  tank(v, 0, 1.0f, {0.0f, 0.1f, 3.3f});
  v.cgZ = 2.9f * FT;
  rest_on_ground(v, 0.6f, 0.0f);
  contact_springs(v, 12.0f);  // the stabilisers' stall
  v.pe_xyz[0] = 0.4f * FT;
  v.pe_xyz[1] = 0.6f * FT;
  v.pe_xyz[2] = 1.2f * FT;
  v.has_navlites = v.has_fuserb1 = 1;
}

// A six-seat utility float plane: high wing, 300 hp, constant-speed
// propeller, twin floats with water rudders.
void build_float_plane(veh_struct& v) {
  identity(v, "AV4FP", "FU6", "Six-seat utility float plane, 300 hp, constant-speed propeller.");
  v.cockpit_type = 0;
  speeds(v, 52, 58, 100, 0, 140, 178, 0, 3.8f, 1.52f);
  surfaces(v);
  // The bodies' coefficient on their frontal areas carries what the
  // design gives no part of its own: the four float struts and the
  // spreader bars between the floats, the steps and water rudders, the
  // wing struts, the cooling air and the interference where they meet.
  // Their drag area, some 0.2 square metres beyond that of clean bodies,
  // takes the 12 % of a landplane's cruise that floats cost its class.
  v.fuse_cd = 0.18f;

  body(v, 44, {0, 0, 0},
       {{0.10f, 0.25f, 0.25f, 0.00f}, {0.60f, 0.50f, 0.55f, 0.02f}, {1.30f, 0.62f, 0.70f, 0.08f},
        {2.00f, 0.65f, 0.78f, 0.12f}, {3.80f, 0.62f, 0.72f, 0.12f}, {5.20f, 0.42f, 0.50f, 0.18f},
        {7.00f, 0.25f, 0.32f, 0.28f}, {9.30f, 0.10f, 0.22f, 0.40f}});
  for (int side = 0; side < 2; side++) {
    const float x = side ? 1.35f : -1.35f;
    // Each float's centre of buoyancy ahead of the centre of gravity, its
    // flat keel running from under the cowling to the step some 0.6 m
    // behind the centre of gravity, about 12 degrees aft of the vertical
    // from it to the keel, as floats of the class are rigged: further aft
    // the bottom's planing lift pulled the trim on the step down to 1 to 2
    // degrees, and the float plane ran to 63 KCAS before the wing lifted it.
    body(v, 45 + side, {x, -2.2f, -0.85f},
         {{0.0f, 0.10f, 0.15f, 0.10f}, {0.8f, 0.38f, 0.40f, -0.02f}, {2.5f, 0.42f, 0.42f, 0.0f},
          {4.2f, 0.40f, 0.42f, 0.0f}, {6.0f, 0.25f, 0.25f, 0.08f}, {7.6f, 0.06f, 0.08f, 0.15f}});
  }

  const char* wing = "Cambered wing.afl";
  point root{0.0f, 0.95f, 1.9f};
  root = panel_pair(v, 8, root, 3.0f, 1.8f, 1.8f, 1.5f, 0.0f, 4, 1.5f, 1.5f, wing, 7.3f);
  panel_pair(v, 10, root, 4.3f, 1.8f, 1.2f, 1.5f, 0.0f, 5, 1.5f, -1.5f, wing, 7.3f);
  for (int part : {10, 11}) fill(v.ail1, part, 2, 4);
  for (int part : {8, 9}) fill(v.flap, part, 0, 3);
  v.flap_cratR = v.flap_cratT = 0.28f;
  flap_detents(v, {0, 10, 20, 30, 40});
  v.flap_deftime = 8.0f;
  v.flap_cl = 0.9f;
  v.flap_cd = 0.07f;
  v.flap_cm = -0.14f;

  panel_pair(v, 16, {0.0f, 0.35f, 7.8f}, 2.0f, 1.2f, 0.9f, 0.0f, 3.0f, 3, 1.6f, 1.6f,
             "NACA 0009 (symmetrical).afl", 2.0f);
  for (int part : {16, 17}) fill(v.elev, part, 0, 2);
  // A taller fin, for the floats' side area ahead of the centre of gravity.
  surface(v, 18, {0.0f, 0.6f, 7.9f}, 1.7f, 1.45f, 0.80f, 90.0f, 35.0f, 3, 0.0f, 0.0f, "Symmetric tail.afl", 1.7f);
  fill(v.rudd, 18, 0, 2);

  v.num_engines = v.num_thrustpoints = 1;
  piston_engine(v, 1, 224.0f, 600.0f, 2700.0f, 2200.0f);
  propeller(v, 0, {0.0f, 0.0f, 0.0f}, 3.0f, 1.07f, 0.20f, 0.10f, 12.0f, 32.0f, true, 0.0f, "Thin propeller.afl", 1.0f, 6);
  v.prop_type[0] = 1;
  // The governor's range: the lever from 2,200 to 2,700 rpm.
  governed_range(v, 2200.0f, 2700.0f);

  v.water_rud_longarm = 4.8f * FT;
  v.water_rud_area = 0.09f * FT * FT;
  v.water_rud_maxdef = 30.0f;

  masses(v, 1300.0f, 1750.0f, 250.0f);
  tank(v, 0, 0.5f, {-1.6f, 1.0f, 2.3f});
  tank(v, 1, 0.5f, {1.6f, 1.0f, 2.3f});
  // The centre of gravity some 13 % of the mean chord ahead of the neutral
  // point.
  cg_at_mean_chord(v, 0.49f);
  rest_on_ground(v, 0.10f, -2.2f - 0.42f);
  contact_springs(v, 12.0f);
  v.pe_xyz[0] = -0.35f * FT;
  v.pe_xyz[1] = 0.6f * FT;
  v.pe_xyz[2] = 2.1f * FT;
  v.has_navlites = v.has_lanlite1 = v.has_fuserb1 = 1;
}

// A light twin turboprop on the trainer's airframe, for the engine tests:
// two turbines without their own idle control, each turning a governed
// three-blade propeller on the wing, with FADEC switches, feathering by the
// lever, auto-feather and synchronisation.
void build_twin_turboprop(veh_struct& v) {
  build_trainer(v);
  identity(v, "AV5TP", "TP2", "Light twin turboprop, governed propellers, auto-feather (test design).");
  v.num_engines = v.num_thrustpoints = 2;
  for (int en = 0; en < 2; en++) {
    v.engn_type[en] = 2;
    v.SFC[en] = 0.6f;
    const float x = en == 0 ? -2.6f : 2.6f;
    propeller(v, en, {x, 0.6f, 0.4f}, 3.0f, 0.95f, 0.17f, 0.10f, 12.0f, 40.0f, true, 0.0f, "Thin propeller.afl", 1.0f,
              6);
    v.prop_type[en] = 1;
    v.prop_dir[en] = en == 0 ? 1.0f : -1.0f;
  }
  governed_range(v, 1800.0f, 2200.0f);
  v.feathered_pitch = 85.0f;
  v.reversed_pitch = -15.0f;
  v.feather_with_prop_EQ = v.auto_feather_EQ = 1;
  // The FADEC switches and the auto-feather arming switch on the panel.
  v.ins_type[290] = 9;
  v.ins_type[291] = 6;
}

// The business jet with afterburners, for the engine tests.
void build_afterburning_twin_jet(veh_struct& v) {
  build_twin_jet(v);
  identity(v, "AV6AB", "AB9", "Light twin jet with afterburners (test design).");
  // The lit burner adds thrust, in lbf as the file keeps it: 60 % of the
  // dry thrust, so full throttle with the burner gives 1.6 times it.
  v.burner_inc = 0.6f * v.thrust_max;
}


// The legacy layouts: the faces are the current instrument images the
// panel composes under each slot; the legacy panel draws its needles, ball,
// lamps, text and numbers over them. Slots sit inside the panel and apart,
// in the groups a pilot looks for: the flight instruments in a T (the
// trainer's six, the airliner's captain's group), radios stacked, engine
// gauges side by side, switches in rows, the autopilot on the glare shield.
// Heads with read-outs stay at 0.8 or more, for legacy digits and text keep
// their size at any scale while their spacing shrinks with it. The
// airliner's glass takes the top of its face as a glass airliner's panel
// has it: the flight display's tapes and horizon in front of the captain
// with a small HSI under them (the map's HSI mode does its job), the
// navigation display beside them, the engine and systems display at full
// size beside that with its page keys under it, the engine dials small
// over the systems group at its right (the engine page shows the same),
// the flight-plan unit at the right edge. The round flight instruments
// shrink to a standby group at the left edge; radios, read-outs, clocks,
// switches and levers fill the lower half.
namespace {
void clear_panel(veh_struct& v) {
  for (int k = 0; k < 300; k++) {
    v.ins_type[k] = -1;
    v.ins_x[k] = v.ins_y[k] = 0.0f;
    v.ins_size[k] = 1.0f;
  }
}
}  // namespace

namespace {
// The gauges with scales that follow the aircraft, after the slots above.
void legacy_gauges_trainer(veh_struct& v, int first) {
  lay_out_panel(v, {{80, 290, 247, 1.0f}, {294, 680, 100, 1.0f}}, first);
}
void legacy_gauges_jumbo(veh_struct& v, int first) {
  // The airspeed in the standby group, the Mach and vertical-speed dials
  // small under it; the four N1 dials over the four fuel flows right of the
  // engine and systems display, the N1 tape small among the systems gauges
  // under them and its number under the unit's keys.
  lay_out_panel(v, {
      {85, 32, 268, 0.5f}, {86, 27, 152, 0.42f}, {440, 81, 152, 0.42f},
      {295, 742, 318, 0.5f}, {295, 780, 318, 0.5f}, {295, 818, 318, 0.5f}, {295, 856, 318, 0.5f},
      {299, 742, 280, 0.5f}, {299, 780, 280, 0.5f}, {299, 818, 280, 0.5f}, {299, 856, 280, 0.5f},
      {309, 870, 162.5f, 0.35f}, {316, 888, 26, 1.0f},
                       }, first);
}
// The switches, levers, lamps and systems gauges, from slot 40 on. The
// trainer's sit where its current panel has them, over the same faces, but
// the landing, taxi and pitot-heat switches, moved clear of the ball, and
// the systems dials, made room for in a column left of the six.
void legacy_controls_trainer(veh_struct& v, int first) {
  lay_out_panel(v, {
      {29, 22, 26, 1.0f}, {30, 60, 26, 1.0f}, {31, 98, 26, 1.0f}, {33, 136, 26, 1.0f}, {387, 174, 26, 1.0f},
      {388, 212, 26, 1.0f}, {1, 364, 26, 1.0f}, {456, 402, 26, 1.0f}, {3, 440, 26, 1.0f},
      {34, 130, 180, 0.8f}, {394, 193, 183, 0.8f}, {19, 930, 24, 0.8f},
      {48, 20, 120, 0.8f}, {52, 52, 120, 0.8f}, {54, 84, 120, 0.8f},
      {62, 770, 50, 0.8f}, {65, 808, 50, 0.8f}, {66, 845, 50, 0.8f}, {67, 880, 50, 0.8f},
      {357, 987, 280, 1.0f}, {358, 987, 256, 1.0f}, {361, 987, 232, 1.0f}, {359, 987, 208, 1.0f},
      {368, 995, 92, 1.0f}, {349, 786, 183, 1.0f}, {328, 985, 145, 1.0f}, {352, 870, 175, 1.0f},
                       }, first);
}
// The airliner's: the switch and lamp rows at the lower left with the
// gear handle and its lamps beside them, the throttle quadrant under the
// engine and systems display with the systems dials and read-outs beside
// it, the fuel pressure lamps stacked beside the engine dials' rows over
// the flight-plan unit (the systems gauges under the dials need the room).
void legacy_controls_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {
      {21, 140, 69, 0.6f}, {23, 168, 90, 0.7f}, {23, 168, 70, 0.7f}, {23, 168, 50, 0.7f},
      {48, 576, 40, 0.6f}, {48, 596, 40, 0.6f}, {48, 616, 40, 0.6f}, {48, 636, 40, 0.6f},
      {56, 656, 40, 0.6f}, {64, 682, 34, 0.6f}, {453, 819, 34, 0.5f},
      {355, 20, 52, 0.7f}, {376, 57, 52, 0.7f},
      {360, 889.5f, 328.5f, 0.45f}, {360, 889.5f, 318.5f, 0.45f}, {360, 889.5f, 308.5f, 0.45f}, {360, 889.5f, 298.5f, 0.45f},
      {29, 15, 20, 0.7f}, {30, 43, 20, 0.7f}, {31, 71, 20, 0.7f}, {31, 99, 20, 0.7f}, {31, 127, 20, 0.7f},
      {31, 155, 20, 0.7f}, {324, 717, 34, 0.5f}, {326, 751, 34, 0.5f}, {327, 785, 34, 0.5f},
      {350, 820, 66, 0.8f}, {351, 740, 66, 0.8f},
                       }, first);
}
// The VOR and ADF heads and the RMIs: the trainer's beside its six, the
// airliner's first RMI small under the standby group, the second by the
// clocks.
void legacy_nav_heads_trainer(veh_struct& v, int first) {
  lay_out_panel(v, {{131, 680, 200, 0.8f}, {133, 917, 257, 0.8f}}, first);
}
void legacy_nav_heads_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {{153, 27, 98, 0.45f}, {156, 364, 83, 0.5f}}, first);
}
}  // namespace

namespace {
// The attitude indicators where the current panels have them.
void legacy_horizon_trainer(veh_struct& v, int first) { lay_out_panel(v, {{90, 420, 247, 1.0f}}, first); }
void legacy_horizon_jumbo(veh_struct& v, int first) { lay_out_panel(v, {{93, 92, 268, 0.5f}}, first); }
// The directional gyro where the trainer's current panel has it; the
// airliner's HSI small under the glass horizon and its airspeed tape small
// among the systems gauges, from slot `first` on.
void legacy_heading_trainer(veh_struct& v, int first) { lay_out_panel(v, {{109, 420, 117, 1.0f}}, first); }
void legacy_heading_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {{121, 241, 168, 0.6f}, {87, 782, 176, 0.35f}}, first);
}
// The radios, the transponder, the DME heads, the GPS, the flight-plan unit
// and the autopilot: the trainer's radios stacked right of its six and its
// GPS at the upper left, the airliner's radio head under the systems
// gauges, the transponder under the engine and systems display, the DME
// and audio panel under the navigation display, its flight-plan unit over
// its GPS at the right edge; the autopilot rows, the airliner's with its
// speed-select display, on the glare shield. The audio panel, which shows
// only lit buttons, is smaller.
void legacy_avionics_trainer(veh_struct& v, int first) {
  lay_out_panel(v, {
      {223, 549, 26, 1.0f}, {239, 804, 252, 0.8f}, {227, 681, 26, 1.0f}, {211, 160, 64, 0.6f},
      {232, 152, 259, 0.8f}, {235, 804, 291, 0.8f},
      {291, 612, 345, 1.0f}, {283, 676, 345, 1.0f}, {273, 722, 345, 1.0f}, {245, 770, 345, 1.0f},
      {275, 818, 345, 1.0f}, {251, 866, 345, 1.0f}, {276, 914, 345, 1.0f}, {254, 962, 345, 1.0f},
                       }, first);
}
void legacy_avionics_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {
      {231, 800, 112, 0.8f}, {236, 442, 29, 0.81f}, {241, 651, 105, 0.8f}, {212, 449, 68, 0.6f},
      {290, 252, 391, 0.8f}, {234, 951, 80, 0.8f}, {374, 951, 207, 0.8f},
      {286, 163, 391, 0.9f}, {244, 304, 391, 0.9f}, {443, 338, 391, 0.9f}, {287, 384, 391, 0.9f},
      {247, 455, 391, 0.9f}, {253, 493, 391, 0.9f}, {265, 531, 391, 0.9f}, {288, 583, 391, 0.9f},
      {256, 669, 391, 0.9f}, {262, 707, 391, 0.9f}, {289, 759, 391, 0.9f}, {259, 845, 391, 0.9f},
                       }, first);
}
// The altimeters and vertical-speed indicators: the trainer's at its current
// panel's places, the airliner's in its standby group, its altitude
// read-out at full size under the navigation display.
void legacy_altimeters_trainer(veh_struct& v, int first) {
  lay_out_panel(v, {{94, 550, 247, 1.0f}, {122, 550, 117, 1.0f}}, first);
}
void legacy_altimeters_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {{99, 32, 210, 0.5f}, {129, 92, 210, 0.5f}, {100, 528, 127, 1.0f}}, first);
}
// The engine and systems display and its five page buttons: the display
// at full size beside the flight display (its pages take 160 x 180 about
// the slot, and its text keeps its size at any scale), the buttons in a
// row under it.
void legacy_ecam_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {
      {199, 640, 248, 1.0f},
      {206, 576, 146, 1.0f}, {207, 608, 146, 1.0f}, {208, 640, 146, 1.0f}, {209, 672, 146, 1.0f},
      {210, 704, 146, 1.0f},
                       }, first);
}
}  // namespace

namespace {
// The trainer's stopwatch, angle-of-attack dial and variometer, from slot
// `first` on: the variometer over the turn coordinator by the stall lamp,
// the dial under the outside-air gauge, the stopwatch under the clock.
void legacy_special_trainer(veh_struct& v, int first) {
  lay_out_panel(v, {{343, 40, 200, 0.8f}, {378, 872, 115, 0.7f}, {337, 640, 290, 0.6f}}, first);
}
}  // namespace

void build_trainer_legacy(veh_struct& v) {
  build_trainer(v);
  clear_panel(v);
  // The magnetic compass at twice its size on top of the glare shield,
  // clear of the autopilot row: its card's numbers read through the window.
  lay_out_panel(v, {
      {101, 290, 117, 1.0f}, {103, 290, 30, 1.0f}, {340, 40, 262, 0.75f}, {338, 160, 110, 0.8f},
      {106, 512, 420, 2.0f}, {213, 700, 300, 1.0f}, {339, 700, 262, 1.0f}, {354, 925, 185, 1.0f},
      {377, 925, 145, 1.0f}, {379, 925, 118, 1.0f}, {0, 985, 40, 1.0f},
                       });
  legacy_gauges_trainer(v, 11);
  legacy_controls_trainer(v, 40);
  legacy_nav_heads_trainer(v, 78);
  legacy_horizon_trainer(v, 72);
  legacy_heading_trainer(v, 70);
  legacy_avionics_trainer(v, 82);
  legacy_altimeters_trainer(v, 74);
  legacy_special_trainer(v, 96);
}

namespace {
// The glass flight-display elements, from slot `first` on: the speed tape,
// horizon, altitude tape and vertical speed in a row along the top edge in
// front of the captain, the bearing and waypoint read-outs in a column left
// of the HSI, the speed and wind read-out among the systems gauges, the
// smaller number read-outs under the navigation display, the flaps' by the
// throttles and the gear's at the right edge by the flight-plan unit. Read-
// outs stay near full size, since legacy text does not shrink with its slot.
void legacy_efis_elements_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {
      {166, 241, 276, 0.8f}, {170, 156, 276, 0.8f}, {171, 336, 276, 0.8f}, {172, 398, 276, 0.8f},
      {175, 756, 238, 0.9f}, {176, 158, 123, 0.8f}, {177, 158, 161, 0.8f}, {178, 158, 199, 0.8f},
      {179, 458, 96, 1.0f}, {180, 458, 117, 1.0f}, {182, 530, 96, 1.0f}, {183, 578, 108, 0.5f},
      {184, 1000, 34, 1.0f}, {451, 534, 70, 0.8f}, {452, 460, 135, 0.8f},
                       }, first);
}
// The legacy airliner's moving map, from slot `first` on: the tall map as
// the navigation display beside the flight display, as tall as its tapes
// and HSI, the layer buttons under it, the radar display at half size under
// the standby group, and the three-layout map among the systems gauges,
// right of the speed read-out: its layout buttons shrink with it while
// their labels keep their size, so it is drawn large enough for "DP", "EN"
// and "AR" to stand apart.
void legacy_map_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {{185, 490, 246, 0.7f}, {192, 490, 156, 0.8f}, {331, 837, 223, 0.78f}, {333, 84, 98, 0.55f}}, first);
}
}  // namespace

namespace {
// The airliner's radar altimeter, stopwatch, cabin-pressure controls and
// gauges, knots/Mach button, cue lamps and lightning detector, from slot
// `first` on: the cabin group right of the HSI, its setter and cabin
// altimeter at read-out size over the two rate dials; among the systems
// gauges, the radar altimeter under the speed read-out, and the lightning
// detector and the cue lamps under the map box beside the N1 tape; the
// stopwatch by the clock at read-out size; the knots/Mach button on the
// glare shield beside the speed hold.
void legacy_special_jumbo(veh_struct& v, int first) {
  lay_out_panel(v, {
      {334, 744, 186, 0.5f}, {346, 364, 28, 0.8f},
      {418, 318, 182, 0.8f}, {419, 318, 131, 0.5f}, {420, 375, 185, 0.8f}, {421, 375, 135, 0.5f},
      {476, 205, 391, 0.9f}, {437, 850, 162, 0.7f}, {332, 816, 162, 0.37f},
                       }, first);
}
}  // namespace

void build_jumbo_legacy(veh_struct& v) {
  build_jumbo(v);
  clear_panel(v);
  // The magnetic compass at twice its size above the autopilot row.
  lay_out_panel(v, {
      {102, 218, 84, 0.5f}, {105, 218, 42, 0.5f}, {108, 512, 462, 2.0f}, {214, 290, 98, 1.0f},
      {329, 106, 55, 0.4f}, {330, 410, 105, 0.3f}, {342, 290, 42, 1.0f}, {36, 502, 42, 1.0f},
      {36, 530, 42, 1.0f}, {36, 502, 16, 1.0f}, {36, 530, 16, 1.0f}, {445, 184, 276, 1.0f},
      {0, 951, 22, 1.0f},
                       });
  legacy_gauges_jumbo(v, 13);
  legacy_controls_jumbo(v, 40);
  legacy_nav_heads_jumbo(v, 78);
  legacy_horizon_jumbo(v, 72);
  legacy_heading_jumbo(v, 70);
  legacy_avionics_jumbo(v, 82);
  legacy_altimeters_jumbo(v, 74);
  legacy_ecam_jumbo(v, 110);
  legacy_efis_elements_jumbo(v, 135);
  legacy_map_jumbo(v, 120);
  legacy_special_jumbo(v, 150);
}

namespace {
// The orbiter's entry displays, from slot `first` on. The horizontal-
// situation, entry and synthetic-vision displays draw at fixed offsets that
// reach past their images (their words and tapes do not scale), so each is
// placed by what it draws: the horizontal-situation display at the left
// where the face is low, the primary display at full size beside it (the
// elements its loading adds sit at fixed offsets from it), the entry
// display next, the synthetic-vision display at full size with its HSI and
// mode handles below the picture, and the globe small under the entry
// display.
void legacy_displays_orbiter(veh_struct& v, int first) {
  lay_out_panel(v, {
      {188, 361, 156, 1.0f}, {189, 112, 150, 0.8f}, {190, 610, 194, 0.8f},
      {191, 838, 161, 1.0f}, {477, 545, 35, 0.5f},
                       }, first);
}
// The six thruster buttons in pairs, one above the other, under the entry
// display beside the globe; the g-meter above the angle-of-attack tape at
// the right edge, from slot `first` on.
void legacy_controls_orbiter(veh_struct& v, int first) {
  lay_out_panel(v, {
      {380, 615, 52, 1.0f}, {381, 615, 20, 1.0f}, {382, 650, 52, 1.0f}, {383, 650, 20, 1.0f},
      {384, 685, 52, 1.0f}, {385, 685, 20, 1.0f},
      {330, 990, 224, 0.8f}, {89, 990, 76, 0.8f},
                       }, first);
}
}  // namespace

void build_orbiter_legacy(veh_struct& v) {
  build_orbiter(v);
  clear_panel(v);
  legacy_displays_orbiter(v, 0);
  legacy_controls_orbiter(v, 5);
}

}  // namespace aircraft_designs
