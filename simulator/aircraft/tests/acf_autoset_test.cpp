// The automatic settings, as the simulator runs them: element geometry and
// control ranges, texts, defaults, rotors and propellers, sides and control
// sense, the panel-derived flags, and that a second run changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

namespace {

veh_struct& cleared(int p) {
  std::memset(&veh[p], 0, sizeof veh[p]);
  return veh[p];
}

// One lifting part with the given chords, length and element count.
void part(veh_struct& v, int en, float croot, float ctip, float len, int els, float sweep = 0.0f) {
  v.part_eq[en] = 1;
  v.Croot[en] = croot;
  v.Ctip[en] = ctip;
  v.semilen_SEG[en] = len;
  v.els[en] = els;
  v.sweep1[en] = sweep;
}

TEST(AcfAutoset, ElementAreasAndMeanChords) {
  struct row {
    const char* what;
    float croot, ctip, len;
    int els;
    float sweep;
    int el;
    float s, mac;
  } rows[] = {
      {"rectangular: s = c L / 4, mac = c", 2.0f, 2.0f, 8.0f, 4, 0.0f, 2, 4.0f, 2.0f},
      {"Cin 2, Cout 1", 2.0f, 1.0f, 3.0f, 1, 0.0f, 0, 4.5f, 14.0f / 9.0f},
      // 2/3 cr (1 + l + l^2) / (1 + l) with the taper l = 0.4
      {"taper 0.4", 3.0f, 1.2f, 2.0f, 1, 0.0f, 0, 4.2f, 2.0f / 3.0f * 3.0f * 1.56f / 1.4f},
      {"second of two elements", 4.0f, 2.0f, 6.0f, 2, 0.0f, 1, 7.5f, 2.0f / 3.0f * (5.0f - 6.0f / 5.0f)},
      {"swept 60 degrees", 2.0f, 2.0f, 8.0f, 4, 60.0f, 0, 2.0f, 2.0f},
      {"no chord", 0.0f, 0.0f, 8.0f, 4, 0.0f, 1, 0.0f, 0.0f},
  };
  for (const row& r : rows) {
    veh_struct& v = cleared(1);
    part(v, 12, r.croot, r.ctip, r.len, r.els, r.sweep);
    ACF_autoset(1);
    EXPECT_NEAR(v.s[12][r.el], r.s, 1e-4f) << r.what;
    EXPECT_NEAR(v.mac[12][r.el], r.mac, 1e-5f) << r.what;
    EXPECT_FLOAT_EQ(v.element_len[12], r.len / (float)r.els) << r.what;
  }
  // A part without elements has no element length rather than an infinity.
  veh_struct& v = cleared(1);
  part(v, 12, 2.0f, 2.0f, 8.0f, 0);
  ACF_autoset(1);
  EXPECT_EQ(v.element_len[12], 0.0f);
}

TEST(AcfAutoset, ControlRangesCoverTheirElements) {
  veh_struct& v = cleared(1);
  part(v, 10, 2.0f, 1.0f, 10.0f, 6);
  v.ail1[10][3] = v.ail1[10][5] = 1;
  v.flap[10][0] = 1;
  v.ail1[30][2] = 1;  // part 30 is not present
  ACF_autoset(1);
  EXPECT_EQ(v.ail1_elR[10], 3.0f);
  EXPECT_EQ(v.ail1_elT[10], 6.0f);
  EXPECT_EQ(v.flap_elR[10], 0.0f);
  EXPECT_EQ(v.flap_elT[10], 1.0f);
  EXPECT_EQ(v.elev_elR[10], 10.0f);  // a family on no element
  EXPECT_EQ(v.elev_elT[10], 0.0f);
  EXPECT_EQ(v.ail1_elR[30], 10.0f);
  EXPECT_EQ(v.ail1_elT[30], 0.0f);
  EXPECT_EQ(v.flapEQ, 1);
}

TEST(AcfAutoset, TextsAreCutToTheirLengths) {
  veh_struct& v = cleared(1);
  std::strcpy(v.tailnum, "N12345XY");
  std::memset(v.author, 'a', 300);
  std::memset(v.descrip, 'd', 300);
  std::memset(v.ICAO, 'I', sizeof v.ICAO);
  ACF_autoset(1);
  EXPECT_STREQ(v.tailnum, "N12345");
  EXPECT_EQ(std::strlen(v.author), 112u);
  EXPECT_EQ(std::strlen(v.descrip), 112u);
  EXPECT_EQ(strnlen(v.ICAO, sizeof v.ICAO), 39u);
}

TEST(AcfAutoset, DefaultsForWhatTheDesignLeavesAtZero) {
  veh_struct& v = cleared(1);
  v.Vne_kts = 180.0f;
  v.HUD_ctr_y_OLD = 300.0f;
  v.vect_min_disc = -10.0f;
  v.vect_max_disc = 95.0f;
  v.ASloV_old_all = 40.0f;
  v.AShiV_old_all = 300.0f;
  v.ott_phi_ratio = 7.0f;
  ACF_autoset(1);
  const struct {
    const char* name;
    float got, want;
  } rows[] = {
      {"min_trim_elev", v.min_trim_elev, 0.5f}, {"max_trim_elev", v.max_trim_elev, 0.5f},
      {"min_trim_ailn", v.min_trim_ailn, 0.25f}, {"max_trim_rudd", v.max_trim_rudd, 0.25f},
      {"elev_trim_speedrat", v.elev_trim_speedrat, 1.0f}, {"rudd_trim_speedrat", v.rudd_trim_speedrat, 1.0f},
      {"ott_asi_ratio", v.ott_asi_ratio, 0.04f}, {"ott_phi_ratio", v.ott_phi_ratio, 1.0f},
      {"ott_def_sec_into_future", v.ott_def_sec_into_future, 60.0f}, {"ott_the_ratio", v.ott_the_ratio, 1.0f},
      {"ott_the_deg_per_kt", v.ott_the_deg_per_kt, 0.5f}, {"ott_vvi_sec_into_future", v.ott_vvi_sec_into_future, 5.0f},
      {"HUD_ctr_y[0]", v.HUD_ctr_y[0], 300.0f}, {"HUD_ctr_y[4]", v.HUD_ctr_y[4], 555.0f},
      {"HUD_ctr_y[8]", v.HUD_ctr_y[8], 300.0f}, {"HUD_ctr_y_OLD", v.HUD_ctr_y_OLD, 0.0f},
      {"ail1_vmax", v.ail1_vmax, 9999.0f}, {"spo2_vmax", v.spo2_vmax, 9999.0f},
      {"vect_min_nace", v.vect_min_nace, -10.0f}, {"vect_max_nace", v.vect_max_nace, 95.0f},
      {"ASlo_psi_V", v.ASlo_psi_V, 40.0f}, {"AShi_phi_V", v.AShi_phi_V, 300.0f},
      {"fuel_intro_time_jet", v.fuel_intro_time_jet, 10.0f}, {"spool_time_jet", v.spool_time_jet, 1.0f},
      {"max_ITT", v.max_ITT, 680.0f}, {"max_OILP", v.max_OILP, 20.0f},
      {"flap_deftime", v.flap_deftime, 1.0f}, {"gear_cyctim[70]", v.gear_cyctim[70], 1.0f},
      {"snd_kias", v.snd_kias, 180.0f}, {"snd_n1", v.snd_n1, 100.0f},
  };
  for (const auto& r : rows) EXPECT_FLOAT_EQ(r.got, r.want) << r.name;

  // One trim range at zero among others: only raised to its least.
  veh_struct& w = cleared(1);
  w.min_trim_elev = 0.3f;
  w.custom_autopilot = 1;
  w.ott_phi_ratio = 7.0f;
  w.ASlo_the_V = 20.0f;
  w.ASloV_old_all = 40.0f;
  ACF_autoset(1);
  EXPECT_FLOAT_EQ(w.min_trim_elev, 0.3f);
  EXPECT_FLOAT_EQ(w.max_trim_elev, 0.001f);
  EXPECT_FLOAT_EQ(w.ott_phi_ratio, 7.0f);  // the designer's own autopilot
  EXPECT_FLOAT_EQ(w.ASlo_psi_V, 0.0f);     // one stability speed set: none taken
}

// A designer's own autopilot tuning with a divisor at zero or below: the
// default for that one, one error-log line each; the rest kept, a zero
// look-ahead time among them.
TEST(AcfAutoset, CustomAutopilotDivisorsAtZeroOrBelowTakeTheDefault) {
  veh_struct& w = cleared(1);
  w.custom_autopilot = 1;
  std::strcpy(w.name, "Tuned.acf");
  w.ott_asi_kts_off_for_full_def = 4.0f;
  w.ott_phi_deg_off_for_full_def = 0.0f;
  w.ott_phi_sec_to_tune = 30.0f;
  w.ott_def_sec_to_tune = -5.0f;
  w.ott_the_deg_off_for_full_def = NAN;
  w.ott_the_sec_to_tune = 7.0f;
  w.ott_phi_sec_into_future = 0.0f;
  std::FILE* old = xer;
  xer = std::tmpfile();
  ACF_autoset(1);
  std::rewind(xer);
  std::string log;
  for (int c; (c = std::fgetc(xer)) != EOF;) log += (char)c;
  std::fclose(xer);
  xer = old;
  EXPECT_FLOAT_EQ(w.ott_asi_kts_off_for_full_def, 4.0f);
  EXPECT_FLOAT_EQ(w.ott_phi_deg_off_for_full_def, 60.0f);
  EXPECT_FLOAT_EQ(w.ott_phi_sec_to_tune, 30.0f);
  EXPECT_FLOAT_EQ(w.ott_def_sec_to_tune, 20.0f);
  EXPECT_FLOAT_EQ(w.ott_the_deg_off_for_full_def, 45.0f);
  EXPECT_FLOAT_EQ(w.ott_the_sec_to_tune, 7.0f);
  EXPECT_FLOAT_EQ(w.ott_phi_sec_into_future, 0.0f);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
  EXPECT_NE(log.find("ott_def_sec_to_tune was -5, now 20"), std::string::npos) << log;
  EXPECT_NE(log.find("Tuned.acf"), std::string::npos) << log;
}

TEST(AcfAutoset, PropellersRotorsAndSides) {
  veh_struct& v = cleared(1);
  v.num_engines = 3;
  v.num_thrustpoints = 4;
  v.engn_type[0] = 5;  // a jet
  v.engn_type[1] = 2;
  v.engn_type[2] = 2;
  v.prop_type[0] = 1;
  v.prop_type[1] = 3;
  v.prop_type[2] = 3;
  v.prop_type[3] = 12;
  v.Xarm[1] = -3.0f;
  v.Xarm[2] = 3.0f;
  v.has_tailrotor = 1;  // stored, but no tail rotor is left
  v.is_left[20] = 1;
  v.part_eq[20] = v.part_eq[18] = v.part_eq[44] = 1;
  v.is_left[44] = 1;
  ACF_autoset(1);
  EXPECT_EQ(v.prop_type[0], 9);
  EXPECT_EQ(v.prop_type[3], 8);
  EXPECT_EQ(v.has_collective, 1);
  EXPECT_EQ(v.collective_en, 2);
  EXPECT_EQ(v.has_tailrotor, 0);
  EXPECT_FLOAT_EQ(v.ott_the_ratio, 0.25f);
  EXPECT_FLOAT_EQ(v.snd_rpm_prp, 2500.0f);  // the last thrust point, a propeller
  EXPECT_FLOAT_EQ(v.snd_rpm_eng, 1900.0f);
  EXPECT_FLOAT_EQ(v.lat_sign[1], -1.0f);
  EXPECT_FLOAT_EQ(v.lat_sign[2], 1.0f);
  EXPECT_FLOAT_EQ(v.lat_sign[20], -1.0f);  // a further wing keeps its side
  EXPECT_EQ(v.is_left[44], 0);

  v.prop_type[3] = 5;
  ACF_autoset(1);
  EXPECT_EQ(v.has_tailrotor, 1);
}

TEST(AcfAutoset, ControlSenseFlyingStabAndBodyTail) {
  veh_struct& v = cleared(1);
  v.cgZ = 10.0f;
  v.Zarm[8] = 8.0f;  // quarter chord at 8.5, ahead of the centre of gravity
  v.Croot[8] = 2.0f;
  v.Zarm[16] = 20.0f;
  v.Croot[16] = 2.0f;
  v.Zarm[20] = 9.0f;
  v.Croot[20] = 2.0f;
  v.delta_fac[20] = 1.0f;  // centre at half chord: 10, not ahead
  part(v, 16, 2.0f, 2.0f, 4.0f, 3);
  v.inc_trim[16][2] = 1;
  for (int s = 0; s < 20; s++)
    for (int k = 0; k < 18; k++) {
      v.body_X[44][s][k] = (float)k;
      v.body_Z[44][s][k] = s < 13 ? (float)s : 12.0f;  // the tail folds back onto station 12
    }
  ACF_autoset(1);
  EXPECT_EQ(v.rev_con[8], 1);
  EXPECT_EQ(v.rev_con[16], 0);
  EXPECT_EQ(v.rev_con[20], 0);
  EXPECT_EQ(v.is_flying_stab, 1);
  EXPECT_FLOAT_EQ(v.body_Z[44][13][4], 12.001f);
  EXPECT_NEAR(v.body_Z[44][19][4], 12.007f, 1e-4f);
  EXPECT_FLOAT_EQ(v.body_X[44][19][4], 4.0f);
}

TEST(AcfAutoset, PanelFlagsOfTheUsersAircraftOnly) {
  for (int p : {0, 1}) {
    veh_struct& v = cleared(p);
    std::memset(&set, 0, sizeof set);
    for (int32_t& t : v.ins_type) t = -1;
    v.beaconEQ = 1;  // no marker lights left on the panel
    v.has_radar = 1;
    v.ins_type[3] = 47;
    v.ins_x[3] = 100.0f;
    v.ins_type[4] = 48;
    v.ins_x[4] = 300.0f;
    v.ins_type[5] = 30;
    v.ins_type[6] = 476;
    v.ins_type[7] = 115;
    v.ins_type[8] = 188;
    v.ins_x[8] = 400.0f;
    v.ins_y[8] = 200.0f;
    ACF_autoset(p);
    if (p == 1) {
      EXPECT_EQ(v.beaconEQ, 1);
      EXPECT_EQ(v.has_knots_mach, 0);
      EXPECT_EQ(set.avionics_EQ, 0);
      EXPECT_EQ(v.ins_type[299], -1);
      continue;
    }
    EXPECT_EQ(v.beaconEQ, 0);
    EXPECT_EQ(v.has_radar, 0);
    EXPECT_EQ(v.has_knots_mach, 1);
    EXPECT_EQ(v.has_hsi, 1);
    EXPECT_EQ(v.has_hdg_set, 1);
    EXPECT_EQ(set.avionics_EQ, 1);
    EXPECT_EQ(set.battery_EQ, 0);
    EXPECT_FLOAT_EQ(set.thro_x_ctr, 200.0f);
    // The primary display's elements sized to their room: the horizon
    // above its centre, the HSI below, the Mach window between.
    EXPECT_EQ(v.ins_type[299], 166);
    EXPECT_FLOAT_EQ(v.ins_y[299], 270.0f);
    EXPECT_FLOAT_EQ(v.ins_size[299], 0.8f);
    EXPECT_EQ(v.ins_type[298], 169);
    EXPECT_FLOAT_EQ(v.ins_y[298], 120.0f);
    EXPECT_FLOAT_EQ(v.ins_size[298], 0.7f);
    EXPECT_EQ(v.ins_type[297], 180);
    EXPECT_FLOAT_EQ(v.ins_x[297], 400.0f);
    EXPECT_FLOAT_EQ(v.ins_y[297], 202.0f);
  }
}

TEST(AcfAutoset, ASecondRunChangesNothing) {
  static veh_struct first;
  for (const aircraft_designs::design& d : aircraft_designs::kDesigns) {
    veh_struct& v = cleared(0);
    d.build(v);
    v.ins_type[10] = 188;
    v.HUD_ctr_y_OLD = 250.0f;
    ACF_autoset(0);
    std::memcpy(&first, &v, sizeof first);
    ACF_autoset(0);
    EXPECT_EQ(std::memcmp(&first, &v, sizeof first), 0) << d.name;
  }
}

}  // namespace
