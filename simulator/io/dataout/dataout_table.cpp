// The 112 data channels. Channel numbers and value positions are what peers
// address, so a row never moves; each value slot also says what a received
// value may be (its field's own range, or a bound its owner names), since
// whatever arrives from the network is untrusted.
#include "simulator/io/dataout/dataout_table.h"

#include <initializer_list>
#include <type_traits>

#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

// Ties each channel number to eight slots that say where a value lives, how it is converted and
// what may be received for it. The builders S, W, steer, dme and weapon make single slots, and
// row8, row4 and ch gather them into rows. table() builds the rows once, and DATA_channel hands
// them out by number. Slots and factors keep addresses, not copies, so a later read sees the field
// and the conversion constant as they are then. A factor turns the stored unit into the sent one;
// for received values dataout.cpp divides by it.
float data_factor::value() const {
  // The dividing form serves ratios: a speed of 170 over a stored 340 is sent as 0.5. Without a
  // divisor the constant stands alone.
  if (divide) return a ? c / *a : c;
  // Starts from the constant and multiplies in whichever pointers are set: constant 1 with factors
  // 2 and 3 gives 6, and constant -1 with 2 gives -2.
  float k = c;
  if (a) k *= *a;
  if (b) k *= *b;
  return k;
}

namespace {

// Both ends are inclusive and in the unit sent, not the unit stored. They restrict received values
// only: outgoing ones are held to DATA_CLAMP and nothing narrower.
struct lim {
  float lo, hi;
};
// The same limit that outgoing values are clamped to, so a value that was cut off at the clamp on
// its way out is still accepted by a receiver.
constexpr lim kAny{-DATA_CLAMP, DATA_CLAMP};
// Wide enough for headings counted from 0 to 360 and for angles from -180 to 180. Nothing is
// wrapped on receipt: -1 and 359 are stored as they come.
constexpr lim kAng{-360.0f, 360.0f};            // angles, deg
constexpr lim kLat{-90.0f, 90.0f};
constexpr lim kLon{-180.0f, 180.0f};
// The default range of int slots. Since those are truncated, a received 0.7 becomes 0 and it takes
// a full 1 to switch something on.
constexpr lim kSwitch{0.0f, 1.0f};               // off or on
// Also used for the components of the terrain normal, which lie in the same range.
constexpr lim kAxis{-1.0f, 1.0f};                // yoke, stick and pedal travel, trims
// The same numbers as kSwitch, but mostly given to float fields, where a received 0.7 stays 0.7.
constexpr lim kRatio{0.0f, 1.0f};                // levers and ratios
// Zero is allowed, so an empty tank or a stopped flow can be received.
constexpr lim kPositive{0.0f, DATA_CLAMP};       // masses, flows, times
// 1e6 / 86400 is about 11.6 days. Neighbouring floats near 1e6 lie 1/16 s apart, and the gap
// doubles above 1,048,576, so a larger bound would make what is added to a clock in one pass count
// ever more coarsely.
constexpr lim kClock{0.0f, 1.0e6f};              // the flight's clocks: eleven days, still in steps of a pass
// -1,000 m is about -3,281 ft and 9,999,999 m about 32.8 million ft; both bounds are rounded
// outwards so that the ends themselves are accepted.
constexpr lim kElevationFt{-3300.0f, 3.3e7f};    // -1,000 m to 9,999,999 m in feet
// In steps of 10 kHz, 118.50 MHz is the number 11850.
constexpr lim kFreq{0.0f, 99999.0f};             // radio frequencies, 10 kHz steps
constexpr lim kDots{-2.5f, 2.5f};                // needle deflection
// Meant for three-digit readouts. The GPS distance can be longer, so its slot in channel 94's row
// names a bound of its own.
constexpr lim kNm{0.0f, 999.0f};                 // distance, speed and time of the DME
constexpr lim kFail{0.0f, 6.0f};                 // failure states
// A common upper end for selectors. Rows whose field takes fewer positions name a tighter range
// instead, such as 0 to 2 for nav.DME_mode.
constexpr lim kMode{0.0f, 9.0f};                 // selector positions

// Keeps the addresses of the constants. Passing a value instead would freeze it at the moment the
// table is built, which matters for those that change in flight.
data_factor times(const float* a, const float* b = nullptr) { return {1.0f, a, b, false}; }
// For a divisor that varies, such as con.lcl_a, the quotient is worked out anew at each
// evaluation.
data_factor over(const float* a) { return {1.0f, a, nullptr, true}; }
// With both pointers null, value() returns c itself: 1/3600 turns 43200 s into 12 h.
data_factor constant(float c) { return {c, nullptr, nullptr, false}; }
// For a force stored with the opposite sign to the one sent: with a constant of 0.225, a stored
// 100 goes out as -22.5, and a received -22.5 is stored as 100 again.
data_factor negative(const float* a) { return {-1.0f, a, nullptr, false}; }

// The slot keeps the field's address, so the field must last as long as the table; pass globals or
// their elements, never a local. With range {25, 35} and a factor of 0.000295, a received 30 is
// accepted and stored as about 101,700.
data_slot S(float& field, lim r = kAny, data_factor k = {}) {
  data_slot s;
  s.where = DW_FIELD;
  s.f = &field;
  s.factor = k;
  s.lo = r.lo;
  s.hi = r.hi;
  return s;
}
// Lets a row give a factor and leave the range at kAny. A pair of floats in braces as second
// argument still picks the range form, because a data_factor's second member is a pointer.
data_slot S(float& field, data_factor k, lim r = kAny) { return S(field, r, k); }
// Chosen by the field's type alone. Note the default: an int slot without a range takes 0 to 1,
// where a float slot takes anything up to the clamp, so a selector or counter must name its range.
data_slot S(int& field, lim r = kSwitch) {
  data_slot s;
  s.where = DW_FIELD;
  s.i = &field;
  // A marker, not a number to calculate with: raw_value returns an int field before it looks at
  // the factor, and apply stores it without dividing.
  s.factor = constant(DATA_IS_INT);
  s.whole = true;
  s.lo = r.lo;
  s.hi = r.hi;
  return s;
}
// A float field that holds a whole number (the gear handle, the region's
// corner, which the scenery files are named by): sent as it is,
// taken whole.
data_slot W(float& field, lim r) {
  // Truncation is toward zero, so a received latitude of -33.7 is stored as -33, and a gear handle
  // of 0.9 as 0. The range is tested on the number before truncation.
  data_slot s = S(field, r);
  s.whole = true;
  return s;
}
// Holds a place so that later values keep their position: in channel 1 three of these follow the
// four clocks, which puts mnw.paused at value 7. It is sent as no value, and whatever arrives for
// it is ignored.
const data_slot E{};
// Has no field behind it: raw_value works the rate out from mnw.prd_FM, and a received value is
// ignored.
data_slot rate() {
  data_slot s;
  s.where = DW_RATE;
  return s;
}
// Starts at element 0 because the table is built once, while the steered gear is looked up at each
// evaluation: field_of adds veh[0].steer_gear to this address. Bounds and factor are those of the
// plain slot.
data_slot steer() {
  data_slot s = S(flt[0].tire_steer[0], kAng);
  s.where = DW_STEER;
  return s;
}
// A template because the fields that follow the chosen DME are float and int arrays; S picks the
// matching form. Pass element 0 of an array of at least six, since field_of adds an index of 0 to
// 5.
template <class T>
data_slot dme(T& first, lim r) {
  data_slot s = S(first, r);
  s.where = DW_DME;
  return s;
}
// k is the position in the list of eight in raw_value, so the two must be changed together. The
// weapon itself is looked up at each evaluation, and received values are ignored.
data_slot weapon(int k) {
  data_slot s;
  s.where = DW_WEAPON;
  s.weapon_value = k;
  return s;
}

// Eight consecutive elements of one array from `first`.
template <class T>
data_channel row8(int text, int use, int* flag, const char* mask, T* first, lim r, data_factor k = {}) {
  // Value n stands for element n from first, so at least eight elements must follow it. Rows for
  // wing parts start at element 8, which agrees with exists: under rule 9, value 3 is part 11 and
  // element 11.
  data_channel c{text, use, flag, mask, {}};
  for (int n = 0; n < 8; n++) {
    // The int form of S takes no factor, so the float branch would not compile for an int array;
    // if constexpr drops it. A factor given with an int array has no effect.
    if constexpr (std::is_same_v<T, int>)
      c.v[n] = S(first[n], r);
    else
      c.v[n] = S(first[n], r, k);
  }
  return c;
}
// For arrays where four parts are of interest, elements 16 to 19 in the rows below. Values 4 to 7
// stay empty, which is why rule 10 in exists lets them pass. With no flag and no 'x', received
// values are stored but signal nothing.
data_channel row4(int text, int use, float* first, data_factor k = {}) {
  data_channel c{text, use, nullptr, "........", {}};
  for (int n = 0; n < 4; n++) c.v[n] = S(first[n], kAny, k);
  return c;
}

// The mask needs eight characters, because apply_record looks at one for each value: an 'x' means
// that an accepted value there raises the channel's flag.
data_channel ch(int text, int use, int* flag, const char* mask, std::initializer_list<data_slot> v) {
  data_channel c{text, use, flag, mask, {}};
  int n = 0;
  // There is no bounds check, so a list must not exceed eight slots. A shorter one leaves the
  // remaining values empty: channel 0 gives two.
  for (const data_slot& s : v) c.v[n++] = s;
  return c;
}

// Shorthand for the rows below. It is bound to element 0 for good, so the addresses taken through
// it are those of the user's aircraft.
flt_struct& a = flt[0];
veh_struct& ve = veh[0];

// The rows are built on the first call and kept until the program ends, so pointers to them stay
// valid.
const data_channel* table() {
  // A row's place in this list is its channel number; the text number does not tell it: text 417
  // labels channel 7, but 413 labels channel 17. Several slots may share a field: channel 2 has
  // a.AV_msc as value 0 and as value 2 in another unit, so when a record fills both, the later one
  // stands.
  static const data_channel t[DATA_CHANNELS] = {
      // 0-19: the user's flight state
      ch(409, 8, nullptr, "........", {rate(), S(mnw.rt_rat_FM)}),
      ch(410, 8, nullptr, "........",
         {S(mnw.totl_time, kClock), S(mnw.timr_time, kClock),
          S(mnw.locl_time, constant(1.0f / 3600.0f), {0.0f, 24.0f}),
          S(mnw.zulu_time, constant(1.0f / 3600.0f), {0.0f, 24.0f}), E, E, E, S(mnw.paused)}),
      ch(411, 8, nullptr, "........",
         {S(a.AV_msc, times(&con.msctokts)), S(a.v_ind_kts), S(a.AV_msc, times(&con.msctokts, &con.nm_to_sm)),
          S(a.v_ind_kts, times(&con.nm_to_sm)), S(a.vvi_ind_fpm), E, S(a.V_msc, times(&con.msctokts)),
          S(a.V_msc, times(&con.msctokts, &con.nm_to_sm))}),
      ch(412, 8, nullptr, "........",
         {S(a.AV_msc, over(&con.lcl_a)), S(a.g_nrml), S(a.g_axil, constant(-1.0f)), S(a.g_side)}),
      ch(414, 8, nullptr, "........",
         {S(con.sl_P_pas, times(&con.pasto_hg), {25.0f, 35.0f}), S(con.sl_T_cel, {-90.0f, 60.0f}),
          S(atm.wind_spd_msc, times(&con.msctokts), {0.0f, 500.0f}), S(atm.wind_dir_true, kAng)}),
      ch(415, 8, nullptr, "........",
         {S(con.lcl_P_pas, times(&con.pasto_hg), {0.0f, 35.0f}), S(con.lcl_T_cel, {-273.15f, 100.0f}),
          S(con.lcl_T_cel_total, {-273.15f, 2000.0f}), S(con.lcl_g, times(&con.mtrstoft), {0.0f, 100.0f}),
          S(con.lcl_sig, {0.0f, 2.0f}), S(a.Qstatic, times(&con.meptoenp), kPositive),
          S(con.lcl_a, times(&con.msctokts), kPositive), S(atm.level_rat_amb, kRatio)}),
      ch(416, 8, nullptr, "........",
         {S(nav.baro_setting_HG, {25.0f, 35.0f}), S(a.ENGN_sigma[0], {0.0f, 2.0f}), E,
          S(a.gyro_force[0], kRatio), S(a.gyro_force[1], kRatio), E, S(a.gyro_spin[0], kRatio),
          S(a.gyro_spin[1], kRatio)}),
      ch(417, 8, &net.getting_rawjoy, "xxxxx...",
         {S(mnw.YK_ptch, kAxis), S(mnw.YK_roll, kAxis), S(mnw.YK_hdng, kAxis), S(a.swdi_rqst, kRatio),
          S(a.vect_rqst, kRatio)}),
      ch(418, 8, &net.getting_astab, "xxx.....",
         {S(mnw.AS_ptch, kAxis), S(mnw.AS_roll, kAxis), S(mnw.AS_hdng, kAxis)}),
      ch(419, 8, &net.getting_flightcons, "xxxx....",
         {S(a.FC_ptch, kAxis), S(a.FC_roll, kAxis), S(a.FC_hdng, kAxis), steer()}),
      ch(420, 8, nullptr, "........",
         {S(a.swdi_rat, kRatio), S(ve.sweepnow[8], kAng), S(ve.sweepnow[10], kAng), S(ve.sweepnow[12], kAng),
          S(ve.sweepnow[16], kAng), S(a.vect_rat, kRatio)}),
      ch(421, 8, nullptr, "........",
         {S(a.elev_trim, kAxis), S(a.ailn_trim, kAxis), S(a.rudd_trim, kAxis), S(a.rotr_trim, kAxis),
          S(a.flap_rqst, kRatio), S(a.flap_rat, kRatio), S(a.slat_rat, kRatio), S(a.sbrk_rqst, {-0.5f, 1.0f})}),
      ch(422, 8, &net.getting_gearbrake, "xxxx....",
         {W(a.gear_handle, kSwitch), S(a.parkbrake, kRatio), S(a.l_brake_add, kRatio), S(a.r_brake_add, kRatio)}),
      ch(423, 8, nullptr, "........",
         {S(a.M, times(&con.nmtoftlb)), S(a.L, times(&con.nmtoftlb)), S(a.N, times(&con.nmtoftlb))}),
      ch(424, 8, nullptr, "........", {S(a.Qdot), S(a.Pdot), S(a.Rdot)}),
      ch(425, 8, nullptr, "........", {S(a.Q), S(a.P), S(a.R)}),
      ch(426, 8, &net.getting_loc_0, "xxxx....",
         {S(a.the, kAng), S(a.phi, kAng), S(a.psi, kAng), S(a.psi_mag_act, kAng), S(env.mag_var, kAng),
          S(nav.hdg_hold_mag, kAng)}),
      ch(413, 8, nullptr, "........",
         {S(a.alpha, kAng), S(a.beta, kAng), S(a.h_path, kAng), S(a.v_path, kAng), E, E, E,
          S(a.slip_ind_deg, kAng)}),
      ch(427, 8, nullptr, "........",
         {S(a.dat_lat, kLat), S(a.dat_lon, kLon), S(a.dat_ele, times(&con.mtrstoft), kElevationFt),
          S(a.y_agl_mtr, times(&con.mtrstoft), kElevationFt), E, S(a.h_ind_ft, kElevationFt),
          W(env.lat_sou, kLat), W(env.lon_wes, kLon)}),
      ch(428, 8, &net.getting_loc_0, "xxx.....",
         {S(a.dat_x), S(a.dat_y), S(a.dat_z), E, E, E, S(mnw.dis_travelled, times(&con.mtrstoft), kPositive),
          S(mnw.dis_travelled, times(&con.mtrstonm), kPositive)}),
      // 20-22: aircraft 0 to 7
      ch(429, 8, nullptr, "........",
         {S(flt[0].dat_lat, kLat), S(flt[1].dat_lat, kLat), S(flt[2].dat_lat, kLat), S(flt[3].dat_lat, kLat),
          S(flt[4].dat_lat, kLat), S(flt[5].dat_lat, kLat), S(flt[6].dat_lat, kLat), S(flt[7].dat_lat, kLat)}),
      ch(430, 8, nullptr, "........",
         {S(flt[0].dat_lon, kLon), S(flt[1].dat_lon, kLon), S(flt[2].dat_lon, kLon), S(flt[3].dat_lon, kLon),
          S(flt[4].dat_lon, kLon), S(flt[5].dat_lon, kLon), S(flt[6].dat_lon, kLon), S(flt[7].dat_lon, kLon)}),
      ch(431, 8, nullptr, "........",
         {S(flt[0].dat_ele, times(&con.mtrstoft), kElevationFt), S(flt[1].dat_ele, times(&con.mtrstoft), kElevationFt),
          S(flt[2].dat_ele, times(&con.mtrstoft), kElevationFt), S(flt[3].dat_ele, times(&con.mtrstoft), kElevationFt),
          S(flt[4].dat_ele, times(&con.mtrstoft), kElevationFt), S(flt[5].dat_ele, times(&con.mtrstoft), kElevationFt),
          S(flt[6].dat_ele, times(&con.mtrstoft), kElevationFt), S(flt[7].dat_ele, times(&con.mtrstoft), kElevationFt)}),
      // 23-54: engines
      row8(432, 0, nullptr, "........", a.CONT_thro_ref, {-1.0f, 1.5f}),
      row8(433, 0, nullptr, "........", a.CONT_prop_mode, {0.0f, 3.0f}),
      row8(434, 6, nullptr, "........", a.CONT_prop_rsc, kPositive, times(&con.rsctorpm)),
      row8(435, 0, nullptr, "........", a.CONT_mixt, kRatio),
      row8(436, 6, nullptr, "........", a.CONT_heat, kRatio),
      row8(437, 0, nullptr, "........", a.CONT_ignition, {0.0f, 4.0f}),
      row8(438, 6, nullptr, "........", a.CONT_cowl, kRatio),
      row8(439, 5, nullptr, "........", a.ENGN_power, kAny, times(&con.watttohp)),
      row8(440, 5, nullptr, "........", a.POINT_thrust, kAny, times(&con.ntntolbs)),
      row8(441, 1, nullptr, "........", a.ENGN_TRQ_nm, kAny, times(&con.nmtoftlb)),
      row8(522, 0, nullptr, "........", a.ENGN_tacrad, kAny, times(&con.rsctorpm)),
      row8(442, 6, nullptr, "........", a.POINT_tac_rad, kAny, times(&con.rsctorpm)),
      row8(443, 6, &net.getting_prop, "........", a.POINT_pitch_deg_ref, kAng),
      row8(444, 5, nullptr, "........", a.POINT_DVinc, kAny, times(&con.msctokts)),
      row8(446, 0, nullptr, "........", a.ENGN_N1_, {0.0f, 200.0f}),
      row8(9, 0, nullptr, "........", a.ENGN_N2_, {0.0f, 200.0f}),
      row8(445, 2, nullptr, "........", a.ENGN_MPR, kPositive),
      row8(447, 3, nullptr, "........", a.ENGN_EPR, kPositive),
      row8(448, 0, &net.getting_ff, "xxxxxxxx", a.ENGN_FF_kgs, kPositive, times(&con.kgstolbh)),
      row8(450, 0, nullptr, "........", a.ENGN_ITT, {-273.15f, 5000.0f}),
      row8(449, 0, nullptr, "........", a.ENGN_EGT, {-273.15f, 5000.0f}),
      row8(457, 0, nullptr, "........", a.ENGN_CHT, {-273.15f, 5000.0f}),
      row8(451, 0, nullptr, "........", a.ENGN_OILP, kPositive),
      row8(452, 0, nullptr, "........", a.ENGN_OILT, {-273.15f, 5000.0f}),
      row8(519, 0, nullptr, "........", a.ENGN_gen_amp, kAny),
      row8(453, 0, nullptr, "........", a.ENGN_bat_amp, kAny),
      row8(454, 0, nullptr, "........", a.ENGN_bat_volt, kAny),
      row8(455, 0, nullptr, "........", set.fuel_pump, kSwitch),
      row8(456, 0, nullptr, "........", set.generator, kSwitch),
      row8(370, 0, nullptr, "........", set.idle_speed, kSwitch),
      row8(10, 0, nullptr, "........", set.fadec_on, kSwitch),
      row8(458, 0, nullptr, "........", set.start_time, kPositive),
      // 55-62: weights, forces, gear loads, lift and drag
      ch(476, 8, nullptr, "xxxxx...",
         {S(a.m_fixed, times(&con.kgstolbs), kPositive), S(a.m_fuel_total, times(&con.kgstolbs), kPositive),
          S(a.m_fuel[0], times(&con.kgstolbs), kPositive), S(a.m_fuel[1], times(&con.kgstolbs), kPositive),
          S(a.m_fuel[2], times(&con.kgstolbs), kPositive), S(a.m_jettison, times(&con.kgstolbs), kPositive)}),
      ch(477, 8, nullptr, "........",
         {S(ve.m_empty, times(&con.kgstolbs), kPositive), S(a.m_total, times(&con.kgstolbs), kPositive),
          S(ve.m_max, times(&con.kgstolbs), kPositive), E, S(a.cgz_ref_to_default, times(&con.mtrstoft))}),
      ch(459, 8, nullptr, "........",
         {S(a.lift_path_axis, times(&con.ntntolbs)), S(a.drag_path_axis, times(&con.ntntolbs)),
          S(a.side_path_axis, times(&con.ntntolbs))}),
      ch(460, 8, nullptr, "........",
         {S(a.fnrml_prop_acf, times(&con.ntntolbs)), S(a.faxil_prop_acf, negative(&con.ntntolbs)),
          S(a.fside_prop_acf, times(&con.ntntolbs))}),
      ch(461, 7, nullptr, "........",
         {S(a.tire_vrt_frc_veh[67], times(&con.ntntolbs)), S(a.tire_vrt_frc_veh[68], times(&con.ntntolbs)),
          S(a.tire_vrt_frc_veh[69], times(&con.ntntolbs)), S(a.tire_vrt_frc_veh[70], times(&con.ntntolbs)),
          S(a.tire_vrt_frc_veh[71], times(&con.ntntolbs)), S(a.tire_vrt_frc_veh[72], times(&con.ntntolbs))}),
      ch(462, 7, nullptr, "........",
         {S(a.tire_vrt_def_veh[67], times(&con.mtrstoft)), S(a.tire_vrt_def_veh[68], times(&con.mtrstoft)),
          S(a.tire_vrt_def_veh[69], times(&con.mtrstoft)), S(a.tire_vrt_def_veh[70], times(&con.mtrstoft)),
          S(a.tire_vrt_def_veh[71], times(&con.mtrstoft)), S(a.tire_vrt_def_veh[72], times(&con.mtrstoft))}),
      ch(463, 8, nullptr, "........", {S(a.l_o_d), E, S(a.cl_overall), S(a.cd_overall)}),
      row8(464, 6, nullptr, "........", a.POINT_prop_eff, kPositive),
      // 63-69: surface deflections per wing part
      row8(465, 8, &net.getting_indcons, "xxxxxxxx", &a.ail1_def[8], kAng),
      row8(262, 8, &net.getting_indcons, "xxxxxxxx", &a.ail2_def[8], kAng),
      row8(466, 8, &net.getting_indcons, "xxxxxxxx", &a.spo1_def[8], kAng),
      row8(40, 8, &net.getting_indcons, "xxxxxxxx", &a.spo2_def[8], kAng),
      ch(467, 8, &net.getting_indcons, "xxxxxxxx", {S(a.elev_def[16], kAng), S(a.elev_def[17], kAng)}),
      ch(468, 8, &net.getting_indcons, "xxxxxxxx", {S(a.rudd_def[18], kAng), S(a.rudd_def[19], kAng)}),
      row8(469, 8, &net.getting_indcons, "xxxxxxxx", &a.yawb_def[8], kAng),
      // 70-75: rotor discs and blades
      row8(470, 5, nullptr, "........", a.vert_disc_cant_cyclic, kAng),
      row8(471, 5, nullptr, "........", a.side_disc_cant_cyclic, kAng),
      row8(472, 5, nullptr, "........", a.cyclic_elev_disc_tilt, kAng),
      row8(473, 5, nullptr, "........", a.cyclic_ailn_disc_tilt, kAng),
      row8(474, 6, nullptr, "........", a.cyclic_elev_blad_alph, kAng),
      row8(475, 6, nullptr, "........", a.cyclic_ailn_blad_alph, kAng),
      // 76-85: ground effect and forces per wing part
      row8(478, 9, nullptr, "........", &a.CL_grndeffect[8], kAny),
      row8(479, 9, nullptr, "........", &a.CD_grndeffect[8], kAny),
      row4(480, 10, &a.CL_grndeffect[16]),
      row4(481, 10, &a.CD_grndeffect[16]),
      row8(482, 6, nullptr, "........", a.CL_grndeffect, kAny),
      row8(483, 6, nullptr, "........", a.CD_grndeffect, kAny),
      row8(484, 9, nullptr, "........", &a.nrml_force_path[8], kAny, times(&con.ntntolbs)),
      row8(485, 9, nullptr, "........", &a.axil_force_path[8], kAny, times(&con.ntntolbs)),
      row4(486, 10, &a.nrml_force_path[16], times(&con.ntntolbs)),
      row4(487, 10, &a.axil_force_path[16], times(&con.ntntolbs)),
      // 86-97: radios, navigation, transponder, markers, switches
      ch(488, 8, nullptr, "........",
         {S(nav.Cfreq[0], kFreq), S(nav.CfreqSTDBY[0], kFreq), S(nav.Cfreq[1], kFreq), S(nav.CfreqSTDBY[1], kFreq)}),
      ch(489, 8, nullptr, "........",
         {S(nav.Nfreq[0], kFreq), S(nav.NfreqSTDBY[0], kFreq), S(nav.Nfreq[1], kFreq), S(nav.NfreqSTDBY[1], kFreq),
          S(nav.type[0], kMode), S(nav.type[1], kMode), S(nav.course_true[0], kAng), S(nav.course_true[1], kAng)}),
      ch(490, 8, nullptr, "........",
         {S(nav.OBS_mag[0], kAng), S(nav.ntf[0], {0.0f, 2.0f}), S(nav.OBS_mag[1], kAng), S(nav.ntf[1], {0.0f, 2.0f})}),
      ch(491, 8, &net.getting_nav_NC, "xxxxxxxx",
         {S(nav.hdef_dot[0], kDots), S(nav.vdef_dot[0], kDots), S(nav.rel_bearing[0], kAng),
          S(nav.dme_dist_nm[0], kNm), S(nav.hdef_dot[1], kDots), S(nav.vdef_dot[1], kDots),
          S(nav.rel_bearing[1], kAng), S(nav.dme_dist_nm[1], kNm)}),
      ch(492, 8, &net.getting_nav_ADF, "..xxxxx.",
         {S(nav.Nfreq[2], kFreq), S(nav.OBS_mag[2], kAng), S(nav.rel_bearing[2], kAng), E, S(nav.Nfreq[3], kFreq),
          S(nav.OBS_mag[3], kAng), S(nav.rel_bearing[3], kAng)}),
      ch(493, 8, &net.getting_nav_DME, ".xxxxxxx",
         {S(nav.DME_mode, {0.0f, 2.0f}), dme(nav.dme_dist_nm[0], kNm), dme(nav.dme_sped[0], kNm),
          dme(nav.dme_time[0], kNm), dme(nav.has_dme[0], kSwitch), S(nav.DME_01, {0.0f, 5.0f}),
          S(nav.Nfreq[5], kFreq), S(nav.has_dme[5], kSwitch)}),
      ch(494, 8, &net.getting_nav_GPS, "..xxxxxx",
         {S(nav.gps_type, kMode), S(nav.gps_use_index, {0.0f, 1e6f}), S(nav.dme_dist_nm[4], {0.0f, 99999.0f}),
          S(nav.OBS_mag[4], kAng), S(nav.course_true[4], kAng), S(nav.hdef_dot[4], kDots),
          S(nav.ntf[4], {0.0f, 2.0f}), S(nav.rel_bearing[4], kAng)}),
      ch(495, 8, nullptr, "........",
         {S(set.tran_mode, {0.0f, 3.0f}), S(nav.transponder, {0.0f, 7777.0f}), S(set.tran_ID, kSwitch),
          S(set.tran_alpha, kRatio)}),
      ch(498, 8, nullptr, "........",
         {S(nav.OM_lit), S(nav.MM_lit), S(nav.IM_lit), S(nav.marker_audio_working)}),
      ch(499, 8, nullptr, "........",
         {S(set.battery), S(set.avionics), S(a.nav_lite), S(a.bea_lite), S(a.str_lite), S(a.lan_lite),
          S(set.HUD_on), S(ren.hud_brt, kRatio)}),
      ch(500, 8, nullptr, "........",
         {S(set.ice_pitot_heat), S(set.ice_all), S(set.auto_brake_lvl, {0.0f, 5.0f}), S(a.tax_lite),
          S(set.yaw_damper_on), S(set.art_stab_on), S(nav.EFIS_1_sel, kMode), S(nav.EFIS_2_sel, kMode)}),
      ch(501, 8, nullptr, "........",
         {S(set.prop_sync_on), S(set.arrest_gear), S(nav.mode_ecam, kMode), S(nav.radalt_bug_ft, {0.0f, 99999.0f}),
          S(set.pre_rotating), S(set.pre_rotate_level, kMode), S(set.fuel_tank_sel, {0.0f, 3.0f}),
          S(set.feather_mode, kMode)}),
      // 98-102: flight director, annunciators, autopilot
      ch(497, 8, &net.getting_FD, ".xx.....",
         {S(nav.mode_fdir, {0.0f, 2.0f}), S(nav.fd_ptch, kAng), S(nav.fd_roll, kAng), S(nav.HSIsel, kMode),
          S(nav.RMIsel, kMode), S(nav.audio_sel, kMode), S(nav.map_range_sel, kMode)}),
      ch(506, 8, &net.getting_annuns, "xxxxxxx.",
         {S(set.ann_code[0]), S(set.ann_code[1]), S(set.ann_code[2]), S(set.ann_code[3]), S(set.ann_code[4]),
          S(set.ann_code[5]), S(set.ann_code[6]), S(a.prop_ospeed_test_timeout, kPositive)}),
      row8(507, 8, &net.getting_annuns, "xxxxxxxx", &set.ann_code[7], kSwitch),
      ch(496, 8, &net.getting_auto_mode, "xxxxxxxx",
         {S(nav.mode_thro, kMode), S(nav.mode_hdng, kMode), S(nav.mode_alt_, kMode), S(nav.mode_hnav, kMode),
          S(nav.mode_vnav, kMode), S(nav.loc_is_back)}),
      ch(201, 8, nullptr, "........",
         {S(nav.asi_hold_kts_mac, {0.0f, 9999.0f}), S(nav.hdg_hold_mag, kAng), S(nav.vvi_hold_fpm, {-99999.0f, 99999.0f}),
          S(nav.alt_hold_ft_dial, kElevationFt), S(nav.alt_hold_ft_use, kElevationFt), S(nav.syn_hold_deg, kAng)}),
      // 103: weapon guidance (copies)
      ch(503, 8, nullptr, "........",
         {weapon(0), weapon(1), weapon(2), weapon(3), weapon(4), weapon(5), weapon(6), weapon(7)}),
      // 104-109: pressurisation, warnings, failures, ice, speed limits, equipment
      ch(502, 8, nullptr, "........",
         {S(set.cabin_alt_set_ft, kElevationFt), S(set.cabin_vvi_set_fpm, {-99999.0f, 99999.0f}),
          S(set.cabin_alt_act_ft, kElevationFt), S(set.cabin_vvi_act_fpm, {-99999.0f, 99999.0f}),
          S(set.press_test_timeout, kPositive), S(set.bleed_air_on)}),
      ch(505, 8, nullptr, "........",
         {S(set.annunciator_test_timeout, kPositive), S(set.master_accept__working),
          S(set.master_caution_working), S(nav.gear_audio_working), S(a.stall_warning), S(a.lo_rotor_warning)}),
      row8(524, 8, nullptr, "........", a.comp_fail_stat, kFail),
      ch(579, 8, nullptr, "........",
         {S(a.pitot_ice, kRatio), S(a.prop_ice, kRatio), S(a.inlet_ice, kRatio), S(a.window_ice, kRatio),
          S(a.frame_ice, kRatio)}),
      ch(508, 8, nullptr, "........",
         {S(ve.Vso_kts, kPositive), S(ve.Vs_kts, kPositive), S(ve.Vfe_kts, kPositive), S(ve.Vle_kts, kPositive),
          S(ve.Vno_kts, kPositive), S(ve.Vne_kts, kPositive), S(ve.Mmo, {0.0f, 10.0f})}),
      ch(509, 8, nullptr, "........",
         {S(mnw.eq_ped_nobrk), S(mnw.eq_ped_wibrk), S(mnw.eq_console_yoke), S(mnw.eq_console_pedals),
          S(mnw.eq_console_quadrant), S(mnw.eq_console_centre), S(mnw.eq_console_switches), S(mnw.eq_console_brake_toggle)}),
      // 110: the camera; 111: the terrain under the aircraft
      ch(504, 8, &net.getting_camera, "xxxxxxx.",
         {S(ren.view_xyz[0]), S(ren.view_xyz[1]), S(ren.view_xyz[2]), S(ren.basic_the, kAng),
          S(ren.basic_psi, kAng), S(ren.basic_phi, kAng), S(ren.zoom_act, {0.01f, 100.0f})}),
      ch(7, 8, &net.getting_terrain, "xxxxx...",
         {S(env.terrain_ctr[0]), S(env.terrain_ctr[1]), S(env.terrain_ctr[2]), S(env.terrain_nrm[0], kAxis),
          S(env.terrain_nrm[2], kAxis)}),
  };
  return t;
}

}  // namespace

// A null result is how callers recognise a number that is no channel; they must test for it before
// using the row.
const data_channel* DATA_channel(int c) {
  // Numbers from received records arrive here unchecked, so the test stands before the indexing:
  // -1 and 112 give null, 0 and 111 are the first and last rows.
  if (c < 0 || c >= DATA_CHANNELS) return nullptr;
  return &table()[c];
}
