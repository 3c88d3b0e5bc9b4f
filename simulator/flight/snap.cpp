// Packing and restoring situation snapshots.
#include "simulator/flight/snap.h"

#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"

namespace {

// Byte indices of chr_dat.
enum : int {
  // These positions are also the network layout, since chr_dat is copied to the wire unchanged.
  // Gaps hold arrays: B_ENGN has 14 groups of four bytes, so 60 + 56 = 116 gives B_FAIL. Moving an
  // index breaks exchange with a peer that uses the old one.
  B_VALID = 0, B_ACF = 1, B_CTRL = 2, B_FLAP_RQST = 5, B_FLAP = 6, B_SLAT = 7, B_SBRK = 8,
  B_VECT = 9, B_SWDI = 10, B_TRIM = 11, B_ICE = 12, B_GEAR = 13, B_TIRE = 18, B_CYC = 23,
  B_COMPASS = 27, B_MACH = 28, B_VVI = 29, B_ALPHA = 30, B_G = 31, B_TURN = 32, B_SLIP = 34,
  B_STEER = 35, B_FDIR = 36, B_FD = 37, B_MODES = 39, B_OBS = 44, B_DME = 46, B_HDEF = 48,
  B_VDEF = 50, B_NTF = 52, B_TYPE = 54, B_HDG = 56, B_VVI_HOLD = 57, B_BARO = 58, B_TEMP = 59,
  B_ENGN = 60, B_FAIL = 116, B_BOAT = 120
};

constexpr int FIRST_GEAR = 67;

// Whole-number conversions that never convert an out-of-range or NaN value.
long long sat_trunc(double x, long long lo, long long hi) {
  // NaN is the value that differs from itself; it has to be caught here because it would fail both
  // range tests below and reach the cast.
  if (!(x == x)) return 0;
  // The limits are tested before the cast because converting a double that does not fit the
  // integer type is undefined in C++.
  if (x <= (double)lo) return lo;
  if (x >= (double)hi) return hi;
  return (long long)x;
}
long long sat_round(double x, long long lo, long long hi) {
  if (!(x == x)) return 0;
  // Halves go away from zero: 2.5 becomes 3.0 and -2.5 becomes -3.0 before the fraction is cut.
  return sat_trunc(x >= 0.0 ? x + 0.5 : x - 0.5, lo, hi);
}

// Infinity and NaN become 0 here, so a bad angle in a snapshot does not spread into the attitude.
float w180(float a) { return std::isfinite(a) ? fltwrap(a, -180.0f, 180.0f) : 0.0f; }
float w360(float a) { return std::isfinite(a) ? fltwrap(a, 0.0f, 360.0f) : 0.0f; }

// Plain char may be signed, in which case a stored 200 would read as -56 without this cast.
unsigned char byte_of(const snap_struct& s, int en) { return (unsigned char)s.chr_dat[en]; }

void put(snap_struct* s, int en, int q) { s->chr_dat[en] = (char)(unsigned char)q; }
// Maps 0..scale onto 0..255 and pins anything outside. A heading of 90 on a scale of 360 gives
// 63.75, stored as 64, which reads back as about 90.4.
void put_u(snap_struct* s, int en, float x, float scale) { put(s, en, snap_quantise(x / scale)); }
// Maps -scale..scale onto 0..255, so zero sits at 127.5 and is stored as 128. Reading must use the
// signed form of reco_data with the same scale.
void put_s(snap_struct* s, int en, float x, float scale) {
  put(s, en, snap_quantise((x / scale + 1.0f) * 0.5f));
}
// For codes and indices, which must come back exactly: the low eight bits are kept, so 0 to 255
// survive.
void put_raw(snap_struct* s, int en, int x) { put(s, en, x & 0xff); }

int steer_index(int p) { return (int)intlim(veh[p].steer_gear, 0, 72); }

// The fuel-flow scale of engine e, always from the user's design.
float ff_scale(int e) {
  // Saving and recalling both call this function, so the flow byte is packed and unpacked by the
  // same rule.
  const veh_struct& v = veh[0];
  const int t = v.engn_type[e];
  if (t == 6 || t == 7) return v.SFC[e] * v.rock_max_opt;
  // A burner_inc above 1 triples the full scale: three times the flow fits in the byte, at three
  // times the step size.
  if (t == 4 || t == 5) return v.SFC[e] * v.thrust_max * (v.burner_inc > 1.0f ? 3.0f : 1.0f);
  if ((t >= 0 && t <= 3) || t == 8) return v.SFC[e] * v.power_max;
  return 0.001f;
}

// The int_sit flags, bit 29 first, each a reference to its live field.
template <typename F>
void for_each_flag(int p, F f) {
  flt_struct& a = flt[p];
  // The array index is the bit number, so ann_code[1] is bit 0 and has_dme[0] is bit 29. The order
  // is part of the snapshot format. Entry 21 is null because gear_handle is a float, so a callback
  // must handle bit 21 before it follows the pointer.
  int* flags[30] = {&set.ann_code[1], &set.ann_code[0], &set.BB_pullup, &nav.loc_is_back,
                    &nav.km_is_mach, &nav.ovr_IM, &nav.ovr_MM, &nav.ovr_OM, &a.tax_lite,
                    &a.lan_lite, &a.str_lite, &a.bea_lite, &a.nav_lite, &a.ENGN_burner_on[3],
                    &a.ENGN_burner_on[2], &a.ENGN_burner_on[1], &a.ENGN_burner_on[0],
                    &a.ENGN_burning_fuel[3], &a.ENGN_burning_fuel[2], &a.ENGN_burning_fuel[1],
                    &a.ENGN_burning_fuel[0], nullptr, &a.stall_warning, &a.is_dumping_water,
                    &a.smoking, &a.onground_all, &a.onground_any, &ren.night_vision_on,
                    &nav.has_dme[1], &nav.has_dme[0]};
  for (int bit = 0; bit < 30; bit++) f(bit, flags[bit]);
}

// Writes the highest byte first and moves the caller's pointer on by n, so successive calls lay
// fields end to end. The 32-bit value 0x01020304 goes out as 01 02 03 04.
void put_be(unsigned char*& o, const void* v, int n) {
  const unsigned char* b = static_cast<const unsigned char*>(v);
  for (int i = n - 1; i >= 0; i--) *o++ = b[i];  // the host is little-endian
}
// The mirror of put_be: the first byte read lands in the highest position, and the caller's
// pointer moves on by n.
void get_be(const unsigned char*& in, void* v, int n) {
  unsigned char* b = static_cast<unsigned char*>(v);
  for (int i = n - 1; i >= 0; i--) b[i] = *in++;
}

}  // namespace

int snap_quantise(float v) {
  const float w = 255.0f * v;
  if (!(w > 0.0f)) return 0;  // negatives and NaN
  // Tested before the cast, so huge values and infinity end at 255. In between, adding 0.5 rounds
  // to the nearest step: 0.5 gives 127.5 and is stored as 128.
  if (w >= 255.0f) return 255;
  return (int)(w + 0.5f);
}

int snap_pack_radio(int nav_freq, int adf_freq) {
  // The low four decimal digits hold the second frequency, hence its limit of 9999. For example,
  // 11030 and 345 pack to 110300345. The product is formed in double because an int could overflow
  // before the limit is applied.
  return (int)sat_trunc((double)nav_freq * 10000.0 + (double)intlim(adf_freq, 0, 9999), 0,
                        2147483647LL);
}

void snap_unpack_radio(long long packed, int* nav_freq, int* adf_freq) {
  // A negative value would give negative quotients and remainders, so it is read as zero for both
  // frequencies.
  if (packed < 0) packed = 0;
  *nav_freq = (int)(packed / 10000);
  *adf_freq = (int)(packed % 10000);
}

void snap_save(snap_struct* snap, int p) {
  // The index is used directly on flt and veh, so p must be a valid aircraft number. Besides that
  // aircraft, the snapshot takes in the shared nav, env, mnw and con state.
  const flt_struct& a = flt[p];
  const veh_struct& v = veh[p];
  snap->lcl_tot_time[0] = mnw.locl_time;
  snap->lcl_tot_time[1] = mnw.totl_time;
  snap->lat_lon_ele[0] = a.dob_lat;
  snap->lat_lon_ele[1] = a.dob_lon;
  snap->lat_lon_ele[2] = a.dob_ele;
  // snap_recall reads this array by position: 0 to 2 velocity, 3 to 5 rates, 6 to 8 the, psi and
  // phi. Reordering it here means reordering it there.
  const float vel[9] = {a.vx, a.vy, a.vz, a.P, a.Q, a.R, a.the, a.psi, a.phi};
  std::memcpy(snap->pln_vel_angs, vel, sizeof vel);
  // The order is matched by index in snap_recall: masses in 0 to 4, then speed, height and the
  // three hold settings.
  const float hi[10] = {a.m_jettison, a.m_fixed, a.m_fuel[0], a.m_fuel[1],
                        a.m_fuel[2], a.v_ind_kts, a.y_agl_mtr, nav.asi_hold_kts_mac,
                        nav.radalt_bug_ft, nav.alt_hold_ft_dial};
  std::memcpy(snap->hi_defs, hi, sizeof hi);
  // Frequencies pair up as 0 with 2 and 1 with 3, and are unpacked in the same pairs.
  snap->radio_frqs[0] = snap_pack_radio(nav.Nfreq[0], nav.Nfreq[2]);
  snap->radio_frqs[1] = snap_pack_radio(nav.Nfreq[1], nav.Nfreq[3]);

  uint32_t sit = 0;
  for_each_flag(p, [&](int bit, int* f) {
    // Bit 21 has no pointer to follow, so the gear handle is tested directly; any position other
    // than zero counts as on.
    const int on = bit == 21 ? (a.gear_handle != 0.0f) : (*f != 0);
    if (on) sit |= 1u << bit;
  });
  snap->int_sit = sit;
  snap->boat_loc[0] = env.boat_x[0];
  snap->boat_loc[1] = env.boat_z[0];
  snap->boat_loc[2] = env.boat_x[1];
  snap->boat_loc[3] = env.boat_z[1];

  // This is the byte that replay_record clears and playback tests, so setting it makes the slot
  // count as filled.
  put(snap, B_VALID, 1);
  put_raw(snap, B_ACF, p);
  put_s(snap, B_CTRL + 0, a.FC_ptch, 1);
  put_s(snap, B_CTRL + 1, a.FC_roll, 1);
  put_s(snap, B_CTRL + 2, a.FC_hdng, 1);
  put_u(snap, B_FLAP_RQST, a.flap_rqst, 1);
  put_u(snap, B_FLAP, a.flap_rat, 1);
  put_u(snap, B_SLAT, a.slat_rat, 1);
  put_u(snap, B_SBRK, a.sbrk_rat, 1);
  put_u(snap, B_VECT, a.vect_rat, 1);
  put_u(snap, B_SWDI, a.swdi_rat, 1);
  put_s(snap, B_TRIM, a.elev_trim, 1);
  put_u(snap, B_ICE, a.frame_ice, 1);
  // Gear extension lives in the veh record while tyre deflection lives in flt; both use elements
  // 67 to 71.
  for (int g = 0; g < 5; g++) put_u(snap, B_GEAR + g, v.gear_deploy[FIRST_GEAR + g], 1);
  for (int g = 0; g < 5; g++) put_u(snap, B_TIRE + g, a.tire_vrt_def_veh[FIRST_GEAR + g], 1);
  for (int r = 0; r < 2; r++) {
    // The two angles of each r alternate: bytes 23 and 24 for r = 0, then 25 and 26 for r = 1.
    put_s(snap, B_CYC + 2 * r, a.cyclic_elev_disc_tilt[r], 30);
    put_s(snap, B_CYC + 2 * r + 1, a.cyclic_ailn_disc_tilt[r], 30);
  }
  put_u(snap, B_COMPASS, a.com_ind_mag, 360);
  put_u(snap, B_MACH, a.Mach, 2);
  // A span of 10000 over 255 steps gives a resolution of about 39 fpm; readings beyond 5000 either
  // way are pinned.
  put_s(snap, B_VVI, a.vvi_ind_fpm, 5000);
  put_s(snap, B_ALPHA, a.alpha, 20);
  put_s(snap, B_G, a.g_nrml, 10);
  put_s(snap, B_TURN, a.TR_roll_ind_deg, 60);
  put_s(snap, B_TURN + 1, a.TR_hdng_ind_deg, 60);
  put_s(snap, B_SLIP, a.slip_ind_deg, 8);
  put_s(snap, B_STEER, a.tire_steer[steer_index(p)], 90);
  // Mode codes are stored raw, since a scaled or blended code could come back as a different mode.
  put_raw(snap, B_FDIR, nav.mode_fdir);
  put_s(snap, B_FD, nav.fd_ptch, 30);
  put_s(snap, B_FD + 1, nav.fd_roll, 30);
  const int modes[5] = {nav.mode_thro, nav.mode_hdng, nav.mode_alt_, nav.mode_hnav,
                        nav.mode_vnav};
  for (int k = 0; k < 5; k++) put_raw(snap, B_MODES + k, modes[k]);
  for (int r = 0; r < 2; r++) {
    put_u(snap, B_OBS + r, nav.OBS_mag[r], 360);
    put_u(snap, B_DME + r, nav.dme_dist_nm[r], 100);
    put_s(snap, B_HDEF + r, nav.hdef_dot[r], 2.5f);
    put_s(snap, B_VDEF + r, nav.vdef_dot[r], 2.5f);
    put_raw(snap, B_NTF + r, nav.ntf[r]);
    put_raw(snap, B_TYPE + r, nav.type[r]);
  }
  put_u(snap, B_HDG, nav.hdg_hold_mag, 360);
  put_s(snap, B_VVI_HOLD, nav.vvi_hold_fpm, 2500);
  // Storing the offset from 30 spends the whole byte on 29 to 31. A setting of 29.92 becomes byte
  // 117 and reads back as about 29.918.
  put_s(snap, B_BARO, nav.baro_setting_HG - 30.0f, 1);
  put_s(snap, B_TEMP, con.lcl_T_cel, 100);
  for (int e = 0; e < 4; e++) {
    // The added 1 keeps the divisor above zero for a design whose limit is 0. The scales are not
    // stored in the snapshot, so snap_recall must find the same limits in veh[p] to get the same
    // values back.
    put_u(snap, B_ENGN + e, a.CONT_thro_ref[e], v.throt_max_FWD + 1.0f);
    put_u(snap, B_ENGN + 4 + e, a.CONT_prop_rsc[e], v.RSC_redline_PROP + 1.0f);
    put_u(snap, B_ENGN + 8 + e, a.CONT_mixt[e], 1);
    put_u(snap, B_ENGN + 12 + e, a.ENGN_N1_[e], 110);
    put_u(snap, B_ENGN + 16 + e, a.ENGN_N2_[e], 110);
    put_u(snap, B_ENGN + 20 + e, a.ENGN_MPR[e], v.MP_max + 1.0f);
    put_u(snap, B_ENGN + 24 + e, a.ENGN_EPR[e], v.EPR_max + 1.0f);
    put_u(snap, B_ENGN + 28 + e, a.ENGN_TRQ_nm[e], v.trq_max_eng + 1.0f);
    put_u(snap, B_ENGN + 32 + e, a.ENGN_FF_kgs[e], ff_scale(e) + 1.0f);
    put_u(snap, B_ENGN + 36 + e, a.ENGN_ITT[e], v.max_ITT + 1.0f);
    put_u(snap, B_ENGN + 40 + e, a.ENGN_EGT[e], v.max_EGT + 1.0f);
    put_u(snap, B_ENGN + 44 + e, a.POINT_pitch_deg_ref[e], v.max_pitch[e] + 1.0f);
    put_u(snap, B_ENGN + 48 + e, a.POINT_tac_rad[e], v.RSC_redline_PROP + 1.0f);
    put_u(snap, B_ENGN + 52 + e, a.POINT_DVinc[e], 350);
    // Each state is about two byte steps from the next, so rounding on recall restores it: state 3
    // is stored as 6, which reads as 2.99 and rounds to 3.
    put_u(snap, B_FAIL + e, (float)a.fail_stat[e], 127);
  }
  put_u(snap, B_BOAT, env.boat_psi[0], 360);
  put_u(snap, B_BOAT + 1, env.boat_psi[1], 360);
}

float reco_data(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en,
                int both_signs) {
  // Both bytes become fractions of full scale; the caller multiplies by the scale. A rat2 of 0
  // gives snap1 and 1 gives snap2.
  float r1 = byte_of(snap1, en) / 255.0f;
  float r2 = byte_of(snap2, en) / 255.0f;
  if (both_signs) {
    // Undoes the mapping of put_s: fraction 0 becomes -1 and fraction 1 becomes 1.
    r1 = 2.0f * r1 - 1.0f;
    r2 = 2.0f * r2 - 1.0f;
  }
  return r1 + rat2 * (r2 - r1);
}

float reco_data_360(const snap_struct& snap1, const snap_struct& snap2, float rat2, int en) {
  const float r1 = w180(byte_of(snap1, en) / 255.0f * 360.0f);
  const float r2 = w180(byte_of(snap2, en) / 255.0f * 360.0f);
  // Wrapping the difference blends the short way round. Headings stored for 350 and 10 read as
  // about -9.9 and 9.9, so halfway is north rather than south.
  return w360(r1 + rat2 * w180(r2 - r1));
}

void snap_recall(snap_struct snap_1, snap_struct snap_2, float part_2) {
  // These tests come before the writes to the aircraft, so a rejected pair leaves its state as it
  // was.
  if (snap_1.chr_dat[B_VALID] == 0 || snap_2.chr_dat[B_VALID] == 0) return;
  // The aircraft is taken from the first snapshot alone, so the caller must pair two snapshots of
  // the same aircraft.
  const int p = byte_of(snap_1, B_ACF);
  if (p >= ACF_COUNT) return;
  // A part that is not finite would spoil each blended value, so the midpoint stands in. Finite
  // parts are not limited: 1.2 carries the blend past the second snapshot.
  if (!std::isfinite(part_2)) part_2 = 0.5f;
  const float t = part_2;
  auto mixf = [t](float a, float b) { return a + t * (b - a); };
  auto mixd = [t](double a, double b) { return a + (double)t * (b - a); };

  const float lcl_time_term = mixf(snap_1.lcl_tot_time[0], snap_2.lcl_tot_time[0]);
  const float tot_time_term = mixf(snap_1.lcl_tot_time[1], snap_2.lcl_tot_time[1]);
  double lle[3];
  for (int k = 0; k < 3; k++) lle[k] = mixd(snap_1.lat_lon_ele[k], snap_2.lat_lon_ele[k]);
  float pva[9], hi[10], boat[4];
  for (int k = 0; k < 9; k++) pva[k] = mixf(snap_1.pln_vel_angs[k], snap_2.pln_vel_angs[k]);
  for (int k = 0; k < 10; k++) hi[k] = mixf(snap_1.hi_defs[k], snap_2.hi_defs[k]);
  for (int k = 0; k < 4; k++) boat[k] = mixf(snap_1.boat_loc[k], snap_2.boat_loc[k]);
  // In double: the packed frequencies are too large for a float to hold exactly.
  long long radio[2];
  for (int k = 0; k < 2; k++)
    radio[k] = sat_trunc(mixd(snap_1.radio_frqs[k], snap_2.radio_frqs[k]), 0, 2147483647LL);

  // A position that is not a real place is dropped before anything moves.
  if (!std::isfinite(lle[0]) || !std::isfinite(lle[1]) || !std::isfinite(lle[2]) ||
      lle[0] < -90.0 || lle[0] > 90.0 || lle[1] < -180.0 || lle[1] > 180.0)
    return;
  // For the user's aircraft a refusal here drops the snapshot before its position or controls are
  // written. Other aircraft skip this check.
  if (p == 0 && !check_for_shift_checked(lle[0], lle[1])) return;

  double x_term, y_term, z_term;
  xdob_xyz_with_latlonel(&x_term, &y_term, &z_term, lle[0], lle[1], lle[2]);
  const float the_term =
      w180(snap_1.pln_vel_angs[6] + t * w180(snap_2.pln_vel_angs[6] - snap_1.pln_vel_angs[6]));
  // The angle difference is wrapped before scaling: from 350 to 10 is +20, not -340, so a quarter
  // of the way is 355.
  const float psi_term =
      w360(snap_1.pln_vel_angs[7] + t * w180(snap_2.pln_vel_angs[7] - snap_1.pln_vel_angs[7]));
  const float phi_term =
      w180(snap_1.pln_vel_angs[8] + t * w180(snap_2.pln_vel_angs[8] - snap_1.pln_vel_angs[8]));

  flt_struct& a = flt[p];
  veh_struct& v = veh[p];
  // Type 0 is placed exactly at the blended state and takes both clocks with it. Type 2 is steered
  // toward it, and other types keep their own position and motion.
  if (a.update_type == 0) {
    mnw.locl_time = lcl_time_term;
    mnw.totl_time = tot_time_term;
    a.dob_lat = lle[0];
    a.dob_lon = lle[1];
    a.dob_ele = lle[2];
    a.dob_x = x_term;
    a.dob_y = y_term;
    a.dob_z = z_term;
    a.vx = pva[0];
    a.vy = pva[1];
    a.vz = pva[2];
    a.P = pva[3];
    a.Q = pva[4];
    a.R = pva[5];
    a.the = the_term;
    a.psi = psi_term;
    a.phi = phi_term;
  } else if (a.update_type == 2) {
    const float locl_error = lcl_time_term - mnw.locl_time;
    const double x_error = x_term - a.dob_x, y_error = y_term - a.dob_y, z_error = z_term - a.dob_z;
    const float the_error = w180(the_term - a.the), psi_error = w180(psi_term - a.psi),
                phi_error = w180(phi_term - a.phi);
    // The local clock closes one hundredth of its gap at each call, so a 10 s difference moves it
    // by 0.1 s rather than making it jump.
    mnw.locl_time += 0.01f * locl_error;
    // Half the position error is added to the reported speed: a gap of 20 adds 10. update_with_net
    // then integrates this velocity, which closes the gap gradually.
    a.vx = pva[0] + 0.5f * (float)x_error;
    a.vy = pva[1] + 0.5f * (float)y_error;
    a.vz = pva[2] + 0.5f * (float)z_error;
    a.P = pva[3] + 0.5f * phi_error;
    // Pitch and heading errors are turned by the bank angle onto Q and R. With wings level the
    // pitch error goes wholly to Q; at 90 degrees of bank the heading error does.
    a.Q = pva[4] + 0.5f * (the_error * a.cos_phi + psi_error * a.sin_phi);
    a.R = pva[5] + 0.5f * (psi_error * a.cos_phi - the_error * a.sin_phi);
    // update_with_net turns the aircraft by these radian rates, so without this step the
    // corrections above would not reach its attitude.
    a.Prad = con.degtorad * a.P;
    a.Qrad = con.degtorad * a.Q;
    a.Rrad = con.degtorad * a.R;
    // Too far to steer: the aircraft jumps to the reported place and flies
    // on at the reported speed. Steering toward a gap of kilometres would
    // fling it across the map at the next pass.
    if (std::sqrt(x_error * x_error + y_error * y_error + z_error * z_error) > 1000.0) {
      a.dob_x = x_term;
      a.dob_y = y_term;
      a.dob_z = z_term;
      // The correction added above has to come out again: a gap of 3000 would otherwise leave 1500
      // of extra speed after the jump.
      a.vx = pva[0];
      a.vy = pva[1];
      a.vz = pva[2];
    }
  }
  // Worked out after the branches so that it matches the final velocity, whether steered, reset by
  // a jump or copied.
  a.V_msc = std::sqrt(a.vx * a.vx + a.vy * a.vy + a.vz * a.vz);
  {
    double lat, lon, ele;
    // A steered aircraft is not at the snapshot's place, so its latitude and longitude are derived
    // from its own x, y and z.
    xdob_latlonel_with_xyz(&lat, &lon, &ele, a.dob_x, a.dob_y, a.dob_z);
    a.dob_lat = lat;
    a.dob_lon = dobwrap(lon, -180.0, 180.0);
    a.dob_ele = ele;
  }

  // Masses, unless the pilot has the weight and fuel window open.
  if (mnw.top_win != 6) {
    a.m_jettison = hi[0];
    a.m_fixed = hi[1];
    for (int k = 0; k < 3; k++) a.m_fuel[k] = hi[2 + k];
  }
  a.v_ind_kts = hi[5];
  a.y_agl_mtr = hi[6];
  nav.asi_hold_kts_mac = hi[7];
  nav.radalt_bug_ft = hi[8];
  nav.alt_hold_ft_dial = hi[9];

  if (p == 0) {
    snap_unpack_radio(radio[0], &nav.Nfreq[0], &nav.Nfreq[2]);
    snap_unpack_radio(radio[1], &nav.Nfreq[1], &nav.Nfreq[3]);
  }

  // Flags by bit test: bits 30 and 31 carry nothing.
  for_each_flag(p, [&](int bit, int* f) {
    // Flags cannot be blended, so they come from the first snapshot and change when playback
    // reaches the next pair.
    const int on = (snap_1.int_sit >> bit) & 1u;
    if (bit == 21)
      a.gear_handle = (float)on;
    else
      *f = on;
  });

  // U and S reverse put_u and put_s. The byte index and scale in each call must equal those in
  // snap_save, or the value comes back wrongly sized.
  auto U = [&](int en, float scale) { return reco_data(snap_1, snap_2, t, en, 0) * scale; };
  auto S = [&](int en, float scale) { return reco_data(snap_1, snap_2, t, en, 1) * scale; };
  a.FC_ptch = S(B_CTRL, 1);
  a.FC_roll = S(B_CTRL + 1, 1);
  a.FC_hdng = S(B_CTRL + 2, 1);
  a.flap_rqst = U(B_FLAP_RQST, 1);
  a.flap_rat = U(B_FLAP, 1);
  a.slat_rat = U(B_SLAT, 1);
  a.sbrk_rat = U(B_SBRK, 1);
  a.vect_rat = U(B_VECT, 1);
  a.swdi_rat = U(B_SWDI, 1);
  a.elev_trim = S(B_TRIM, 1);
  // One stored ice value fills all five ice fields.
  a.frame_ice = a.window_ice = a.inlet_ice = a.prop_ice = a.pitot_ice = U(B_ICE, 1);
  for (int g = 0; g < 5; g++) v.gear_deploy[FIRST_GEAR + g] = U(B_GEAR + g, 1);
  for (int g = 0; g < 5; g++) a.tire_vrt_def_veh[FIRST_GEAR + g] = U(B_TIRE + g, 1);
  for (int r = 0; r < 2; r++) {
    a.cyclic_elev_disc_tilt[r] = S(B_CYC + 2 * r, 30);
    a.cyclic_ailn_disc_tilt[r] = S(B_CYC + 2 * r + 1, 30);
  }
  a.com_ind_mag = U(B_COMPASS, 360);
  a.Mach = U(B_MACH, 2);
  a.vvi_ind_fpm = S(B_VVI, 5000);
  a.alpha = S(B_ALPHA, 20);
  a.g_nrml = S(B_G, 10);
  a.TR_roll_ind_deg = S(B_TURN, 60);
  a.TR_hdng_ind_deg = S(B_TURN + 1, 60);
  a.slip_ind_deg = S(B_SLIP, 8);
  a.tire_steer[steer_index(p)] = S(B_STEER, 90);

  // The nav panel and outside temperature restored here belong to the user, so a peer's snapshot
  // must not overwrite them.
  if (p == 0) {
    nav.mode_fdir = byte_of(snap_1, B_FDIR);
    nav.fd_ptch = S(B_FD, 30);
    nav.fd_roll = S(B_FD + 1, 30);
    int* modes[5] = {&nav.mode_thro, &nav.mode_hdng, &nav.mode_alt_, &nav.mode_hnav,
                     &nav.mode_vnav};
    for (int k = 0; k < 5; k++) *modes[k] = byte_of(snap_1, B_MODES + k);
    for (int r = 0; r < 2; r++) {
      nav.OBS_mag[r] = reco_data_360(snap_1, snap_2, t, B_OBS + r);
      nav.dme_dist_nm[r] = U(B_DME + r, 100);
      nav.hdef_dot[r] = S(B_HDEF + r, 2.5f);
      nav.vdef_dot[r] = S(B_VDEF + r, 2.5f);
      nav.ntf[r] = byte_of(snap_1, B_NTF + r);
      nav.type[r] = byte_of(snap_1, B_TYPE + r);
    }
    const float d1 = byte_of(snap_1, B_HDG) / 255.0f * 360.0f;
    const float d2 = byte_of(snap_2, B_HDG) / 255.0f * 360.0f;
    // Takes the short way round: stored headings near 350 and 10 differ by about +20 after
    // wrapping, so three quarters of the way is near 5.
    nav.hdg_hold_mag = w360(d1 + t * w180(d2 - d1));
    nav.vvi_hold_fpm = S(B_VVI_HOLD, 2500);
    nav.baro_setting_HG = 30.0f + S(B_BARO, 1);
    con.lcl_T_cel = S(B_TEMP, 100);
  }

  for (int e = 0; e < 4; e++) {
    // Each scale repeats the one in snap_save, including the added 1; change them in pairs.
    a.CONT_thro_ref[e] = U(B_ENGN + e, v.throt_max_FWD + 1.0f);
    a.CONT_prop_rsc[e] = U(B_ENGN + 4 + e, v.RSC_redline_PROP + 1.0f);
    a.CONT_mixt[e] = U(B_ENGN + 8 + e, 1);
    a.ENGN_N1_[e] = U(B_ENGN + 12 + e, 110);
    a.ENGN_N2_[e] = U(B_ENGN + 16 + e, 110);
    a.ENGN_MPR[e] = U(B_ENGN + 20 + e, v.MP_max + 1.0f);
    a.ENGN_EPR[e] = U(B_ENGN + 24 + e, v.EPR_max + 1.0f);
    a.ENGN_TRQ_nm[e] = U(B_ENGN + 28 + e, v.trq_max_eng + 1.0f);
    a.ENGN_FF_kgs[e] = U(B_ENGN + 32 + e, ff_scale(e) + 1.0f);
    a.ENGN_ITT[e] = U(B_ENGN + 36 + e, v.max_ITT + 1.0f);
    a.ENGN_EGT[e] = U(B_ENGN + 40 + e, v.max_EGT + 1.0f);
    a.POINT_pitch_deg_ref[e] = U(B_ENGN + 44 + e, v.max_pitch[e] + 1.0f);
    a.POINT_tac_rad[e] = U(B_ENGN + 48 + e, v.RSC_redline_PROP + 1.0f);
    a.POINT_DVinc[e] = U(B_ENGN + 52 + e, 350);
    // Rounded to the nearest whole state, so every packed state comes back.
    a.fail_stat[e] = (signed char)sat_round(U(B_FAIL + e, 127), 0, 6);
  }

  env.boat_psi[0] = U(B_BOAT, 360);
  env.boat_psi[1] = U(B_BOAT + 1, 360);
  // boat_loc alternates x and z for each boat, so entries 0 and 1 belong to boat 0 and entries 2
  // and 3 to boat 1.
  env.boat_x[0] = boat[0];
  env.boat_z[0] = boat[1];
  env.boat_x[1] = boat[2];
  env.boat_z[1] = boat[3];

  // Replaces the elevation derived from x, y and z with the blended one, and must precede the
  // altimeter line that reads it.
  a.dob_ele = lle[2];
  // The altimeter shifts by 1000 ft per inch of mercury: a setting 0.10 above sea-level pressure
  // reads 100 ft higher.
  a.h_ind_ft = con.mtrstoft * (float)a.dob_ele +
               (nav.baro_setting_HG - con.sl_P_pas * con.pasto_hg) * 1000.0f;
  a.the_ind[0] = a.the_ind[1] = a.the;
  a.phi_ind[0] = a.phi_ind[1] = a.phi;
  a.psi_ind_mag[0] = a.psi_ind_mag[1] = env.mag_var + a.psi;
  // The request is set equal to the restored position so that the two agree.
  a.sbrk_rqst = a.sbrk_rat;
  a.h_path = a.psi;
}

void snap_to_wire(const snap_struct& s, unsigned char* out) {
  unsigned char* o = out;
  // Fields are written one at a time, which keeps struct padding off the wire. snap_from_wire
  // reads them in this same order, so the two must change together.
  for (float f : s.lcl_tot_time) put_be(o, &f, 4);
  for (double d : s.lat_lon_ele) put_be(o, &d, 8);
  for (float f : s.pln_vel_angs) put_be(o, &f, 4);
  for (float f : s.hi_defs) put_be(o, &f, 4);
  for (int32_t i : s.radio_frqs) put_be(o, &i, 4);
  put_be(o, &s.int_sit, 4);
  for (float f : s.boat_loc) put_be(o, &f, 4);
  // Single bytes have no byte order, so this block is copied as it stands.
  std::memcpy(o, s.chr_dat, sizeof s.chr_dat);
  o += sizeof s.chr_dat;
  // The two closing bytes are set to zero so that they do not carry whatever the buffer held
  // before.
  o[0] = o[1] = 0;
}

int snap_from_wire(const unsigned char* in, int len, snap_struct* snap) {
  if (in == nullptr || len != SNAP_WIRE_BYTES) return 0;
  // Decoding goes into a local copy, so a rejected message leaves the caller's snapshot unchanged.
  snap_struct s{};
  for (float& f : s.lcl_tot_time) get_be(in, &f, 4);
  for (double& d : s.lat_lon_ele) get_be(in, &d, 8);
  for (float& f : s.pln_vel_angs) get_be(in, &f, 4);
  for (float& f : s.hi_defs) get_be(in, &f, 4);
  for (int32_t& i : s.radio_frqs) get_be(in, &i, 4);
  get_be(in, &s.int_sit, 4);
  for (float& f : s.boat_loc) get_be(in, &f, 4);
  std::memcpy(s.chr_dat, in, sizeof s.chr_dat);
  // A filled snapshot must name an aircraft that exists here. One marked empty is accepted
  // whatever its index, and snap_recall ignores it.
  if (s.chr_dat[B_VALID] != 0 && byte_of(s, B_ACF) >= ACF_COUNT) return 0;
  *snap = s;
  return 1;
}
