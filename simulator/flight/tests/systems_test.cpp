// The user's aircraft's systems: icing, fuel, hydraulics, vacuum, cabin
// pressure and the annunciator panel with its master lights.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/tests/systems_record.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr float kRedline = 300.0f;  // rad/s

// A single piston engine turning at the given share of its redline.
void piston_at(int e, float share) {
  // Engine e becomes type 0 and the redline, one value for the whole aircraft, is overwritten, so
  // a test wanting another type or redline must set it after this call.
  veh[0].engn_type[e] = 0;
  veh[0].RSC_redline_ENGN = kRedline;
  flt[0].ENGN_tacrad[e] = share * kRedline;
}

// The clock moves on by prd_FM before each pass. The default step is 0.02 s, so 50 passes make one
// second. Icing and the annunciators are not run here.
void systems_pass(int n = 1) {
  for (int k = 0; k < n; k++) {
    mnw.totl_time += mnw.prd_FM;
    SYSTEMS_fuel_engines_hydraulics_cabin();
  }
}

TEST(Systems, IceGrowsAndMeltsByTemperatureCloudAndHeat) {
  // Each row is one icing pass. At 0 C the wanted changes fit a gain of 0.004 times the square
  // root of the cloud, less 0.0001: quarter cloud gives 0.004 * 0.5 - 0.0001 = 0.0019. Heat takes
  // off another 0.01, so 0.0039 becomes -0.0061.
  struct row {
    const char* what;
    float T, cloud;
    int heat, heat_failed;
    float start, want;
  } rows[] = {
      {"0 C in full cloud, unheated", 0.0f, 1.0f, 0, 0, 0.01f, 0.01f + 0.0039f},
      {"0 C in full cloud, heated", 0.0f, 1.0f, 1, 0, 0.01f, 0.01f - 0.0061f},
      {"heated ice stays at 0", 0.0f, 1.0f, 1, 0, 0.0f, 0.0f},
      {"0.5 C melts slowly", 0.5f, 1.0f, 0, 0, 0.01f, 0.01f - 0.00005f},
      {"-15 C grows none", -15.0f, 1.0f, 0, 0, 0.01f, 0.01f - 0.0001f},
      {"quarter cloud grows half", 0.0f, 0.25f, 0, 0, 0.01f, 0.01f + 0.0019f},
      {"failed anti-ice heats nothing", 0.0f, 1.0f, 1, 1, 0.01f, 0.01f + 0.0039f},
  };
  for (const row& r : rows) {
    systems_fresh();
    con.lcl_T_cel_total = r.T;
    atm.level_rat_amb = r.cloud;
    set.ice_all = r.heat;
    if (r.heat_failed) flt[0].fail_stat[42] = 6;
    // One start and one wanted value serve all five surfaces, since ice_all heats them together
    // and the one failure stops the heat on each.
    flt[0].pitot_ice = flt[0].frame_ice = flt[0].prop_ice = flt[0].window_ice = flt[0].inlet_ice = r.start;
    SYSTEMS_icing();
    for (float ice : {flt[0].pitot_ice, flt[0].frame_ice, flt[0].prop_ice, flt[0].window_ice, flt[0].inlet_ice})
      EXPECT_NEAR(ice, r.want, 1e-7f) << r.what;
  }
  // Each switch heats its own surface only.
  systems_fresh();
  // Ice starts at 0 here: the heated pitot would go negative and is held at 0, while the unheated
  // frame gains a full pass of ice.
  atm.level_rat_amb = 1.0f;
  set.ice_pitot_heat = 1;
  SYSTEMS_icing();
  EXPECT_EQ(flt[0].pitot_ice, 0.0f);
  EXPECT_NEAR(flt[0].frame_ice, 0.0039f, 1e-7f);
}

// Carburettor ice after five minutes of the systems' once-a-second pass, by
// the air's temperature and dew point and the engine's power: humid air
// builds it at 0.005 a second below the green arc, dry air not at all.
TEST(CarbIce, BuildUpFollowsTheDewPointSpreadAndThePower) {
  // The wanted values fit a rate that is full up to a 2 C spread and falls evenly to none at 8 C:
  // a 5 C spread gives (8 - 5) / 6 = 0.5 of 0.005 a second, or 0.75 after 300 s. Ice is held
  // between 0 and 1, so the full rate, worth 1.5, ends at 1.
  struct row {
    const char* what;
    float T, dew, share, heat, start, want;
    int on_ground;
  } rows[] = {
      {"dry air, 15 C spread, descent power", 15.0f, 0.0f, 0.3f, 0.0f, 0.0f, 0.0f, 0},
      {"10 C spread at 20 C", 20.0f, 10.0f, 0.3f, 0.0f, 0.0f, 0.0f, 0},
      {"saturated at 10 C, descent power", 10.0f, 10.0f, 0.3f, 0.0f, 0.0f, 1.0f, 0},
      {"near saturation at 10 C (1.5 C spread)", 10.0f, 8.5f, 0.3f, 0.0f, 0.0f, 1.0f, 0},
      {"5 C spread grows half", 10.0f, 5.0f, 0.3f, 0.0f, 0.0f, 0.75f, 0},
      {"saturated, cruise power above the green arc melts", 10.0f, 10.0f, 0.8f, 0.0f, 0.5f, 0.0f, 0},
      {"saturated, the heat lever exactly half way", 10.0f, 10.0f, 0.3f, 0.5f, 0.3f, 0.3f, 0},
      {"saturated, carb heat on clears it", 10.0f, 10.0f, 0.3f, 1.0f, 0.45f, 0.0f, 0},
      {"saturated, on the ground", 10.0f, 10.0f, 0.3f, 0.0f, 0.2f, 0.2f, 1},
      {"saturated but above 25 C", 27.0f, 27.0f, 0.3f, 0.0f, 0.0f, 0.0f, 0},
  };
  for (const row& r : rows) {
    systems_fresh();
    con.lcl_T_cel = con.lcl_T_cel_total = r.T;
    atm.dewp_sea_C = r.dew;
    // At sea level the dew point needs no correction for height, so T less dew is the spread
    // itself.
    flt[0].dob_y = 0.0;
    veh[0].num_engines = 1;
    piston_at(0, r.share);
    // Idle at 0.2 and the green arc from 0.5 of redline put the rows' share of 0.3 between the two
    // and 0.8 above both.
    veh[0].RSC_idlespeed_ENGN = 0.2f * kRedline;
    veh[0].RSC_mingreen_ENGN = 0.5f * kRedline;
    flt[0].CONT_heat[0] = r.heat;
    flt[0].ENGN_crbice[0] = r.start;
    flt[0].onground_all = r.on_ground;
    float after_100 = 0.0f;
    for (int k = 0; k < 300; k++) {
      // Each direct call counts as one second of icing, whatever prd_FM is.
      SYSTEMS_icing();
      if (k == 99) after_100 = flt[0].ENGN_crbice[0];
    }
    EXPECT_NEAR(flt[0].ENGN_crbice[0], r.want, 1e-4f) << r.what;
    // A final 1 only shows that the limit was reached. The value after 100 passes, 100 * 0.005 =
    // 0.5, checks the rate before the limit hides it.
    if (r.want == 1.0f) {
      EXPECT_NEAR(after_100, 0.5f, 1e-4f) << r.what << ": the full rate, 0.005 a second";
    }
  }
  // The dew point falls 2 C a kilometre: the standard day's air with a sea-
  // level dew point of 0 C is 6 C from saturation 2 km up, at 2 C, and
  // builds a third of the full rate there.
  systems_fresh();
  con.lcl_T_cel = con.lcl_T_cel_total = 2.0f;
  atm.dewp_sea_C = 0.0f;
  flt[0].dob_y = 2000.0;
  veh[0].num_engines = 1;
  piston_at(0, 0.3f);
  veh[0].RSC_idlespeed_ENGN = 0.2f * kRedline;
  veh[0].RSC_mingreen_ENGN = 0.5f * kRedline;
  for (int k = 0; k < 300; k++) SYSTEMS_icing();
  EXPECT_NEAR(flt[0].ENGN_crbice[0], 0.5f, 1e-3f);
}

// Both tanks start full: each holds half of the 300 total.
void two_tanks() {
  veh[0].m_fuel_tot = 300.0f;
  veh[0].num_tanks = 2;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  flt[0].m_fuel[0] = flt[0].m_fuel[1] = 150.0f;
}

TEST(Systems, FuelDumpEmptiesATanksShareInFiveMinutes) {
  systems_fresh();
  two_tanks();
  set.dumping_fuel = 1;
  // Each tank loses its full load over 300 s, so 150 s takes 150 * 150 / 300 = 75. The rate
  // follows the tank's capacity and not what is left, or the second half would never reach exactly
  // 0. The 7600 passes below last 152 s, a little over the time needed.
  systems_pass(7500);  // 150 s
  EXPECT_NEAR(flt[0].m_fuel[0], 75.0f, 0.05f);
  EXPECT_NEAR(flt[0].m_fuel_total, 150.0f, 0.1f);
  systems_pass(7600);
  EXPECT_EQ(flt[0].m_fuel[0], 0.0f);
  EXPECT_EQ(flt[0].m_fuel[1], 0.0f);

  // No tanks at all: nothing to share the dump by, and nothing breaks.
  systems_fresh();
  veh[0].m_fuel_tot = 100.0f;
  veh[0].tank_rat[0] = 1.0f;
  flt[0].m_fuel[0] = 100.0f;
  set.dumping_fuel = 1;
  systems_pass();
  // The tank's fuel stays as it was, while the total, summed over no tanks, comes out as 0.
  EXPECT_EQ(flt[0].m_fuel[0], 100.0f);
  EXPECT_EQ(flt[0].m_fuel_total, 0.0f);
}

TEST(Systems, FuelTransferMovesATenthOfAPercentASecond) {
  struct row {
    const char* what;
    // The tank number counts from 1, so 1 fills m_fuel[0] from the other tank. In one second 0.1 %
    // of the 300 total moves, which is 0.3. A full or absent target must leave the source
    // untouched too, or fuel would vanish.
    int xfr;
    float tank0, want0, want1;
  } rows[] = {
      {"into a part-full tank", 1, 50.0f, 50.3f, 149.7f},
      {"into a full tank", 1, 150.0f, 150.0f, 150.0f},
      {"into a tank the aircraft lacks", 3, 50.0f, 50.0f, 150.0f},
  };
  for (const row& r : rows) {
    systems_fresh();
    two_tanks();
    flt[0].m_fuel[0] = r.tank0;
    set.fuel_tank_xfr = r.xfr;
    // The pump needs power: the battery switch and a battery voltage are both given here, and
    // neither is in the last case.
    set.battery = 1;
    veh[0].num_engines = 1;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    systems_pass(50);
    EXPECT_NEAR(flt[0].m_fuel[0], r.want0, 1e-3f) << r.what;
    EXPECT_NEAR(flt[0].m_fuel[1], r.want1, 1e-3f) << r.what;
    EXPECT_NEAR(flt[0].m_fuel_total, r.want0 + r.want1, 2e-3f) << r.what;
  }
  // Without electrical power the pump stands still.
  systems_fresh();
  two_tanks();
  flt[0].m_fuel[0] = 50.0f;
  set.fuel_tank_xfr = 1;
  systems_pass(50);
  EXPECT_EQ(flt[0].m_fuel[0], 50.0f);
}

TEST(Systems, HydraulicPressureFromEnginesOrTheRamAirTurbine) {
  // An engine gives three times its share of redline, so 0.1 gives 0.3. The ram air turbine gives
  // airspeed over Vne, 150 / 300 = 0.5, and a Vne of 0 must give 0 and not a division by zero. The
  // 10 % row has no airspeed, so the turbine is on but adds nothing.
  struct row {
    const char* what;
    int engines;
    double y;
    float share, kts, vne, want;
    int rat;
  } rows[] = {
      {"glider without engines", 0, 1000.0, 0.0f, 100.0f, 300.0f, 0.75f, 0},
      {"above 20,000 m", 1, 20001.0, 0.0f, 100.0f, 300.0f, 0.75f, 0},
      {"engine at 30 % of redline", 1, 1000.0, 0.3f, 100.0f, 300.0f, 0.9f, 0},
      {"engine at 10 %", 1, 1000.0, 0.1f, 0.0f, 300.0f, 0.3f, 1},
      {"stopped, 150 kt of a 300-kt Vne", 1, 1000.0, 0.0f, 150.0f, 300.0f, 0.5f, 1},
      {"stopped, no Vne given", 1, 1000.0, 0.0f, 150.0f, 0.0f, 0.0f, 1},
  };
  for (const row& r : rows) {
    systems_fresh();
    veh[0].ff_hydraulic = 1;
    veh[0].num_engines = r.engines;
    piston_at(0, r.share);
    flt[0].dob_y = r.y;
    flt[0].AV_sig_kts = r.kts;
    veh[0].Vne_kts = r.vne;
    systems_pass();
    EXPECT_NEAR(rel.hyd_rat, r.want, 1e-6f) << r.what;
    // The glider and the high aircraft get a fixed 0.75, and their rat column is only a filler.
    if (r.engines && r.y < 20000.0) {
      EXPECT_EQ(rel.RAT_on, r.rat) << r.what;
    }
  }
}

TEST(Systems, AHydraulicFailureBleedsAwayOverThreeMinutes) {
  systems_fresh();
  // A longer step keeps the pass count down: 180 passes now make 90 s.
  mnw.prd_FM = 0.5f;
  veh[0].ff_hydraulic = 1;
  veh[0].num_engines = 1;
  piston_at(0, 0.3f);
  systems_pass(20);  // 10 s
  EXPECT_FLOAT_EQ(rel.hyd_rat, 0.9f);
  flt[0].fail_stat[45] = 6;
  systems_pass(180);  // 90 s later
  // Half of the three minutes leaves half of 0.9. One pass bleeds 0.9 * 0.5 / 180 = 0.0025, so the
  // tolerance allows for about two passes.
  EXPECT_NEAR(rel.hyd_rat, 0.45f, 0.0051f);
  systems_pass(180);
  EXPECT_EQ(rel.hyd_rat, 0.0f);
  flt[0].fail_stat[45] = 0;
  // With the failure cleared, pressure is back in full on the next pass, with no slow build-up.
  systems_pass();
  EXPECT_FLOAT_EQ(rel.hyd_rat, 0.9f);
}

TEST(Systems, VacuumFromTheStrongestPropellerEngine) {
  // The twin rows give the same 0.6005 in either order, so the engines' suction is neither added
  // nor taken from the first engine alone. The jet row wants full vacuum although its engine
  // stands still.
  struct row {
    const char* what;
    int engines, type0;
    float share0, share1, height;
    int failed;
    float want;
  } rows[] = {
      {"piston at 30 % at 5,000 m", 1, 0, 0.3f, 0.0f, 5000.0f, 0, 0.6005f},
      {"pistons at 30 and 20 % at 5,000 m", 2, 0, 0.3f, 0.2f, 5000.0f, 0, 0.6005f},
      {"pistons at 20 and 30 % at 5,000 m", 2, 0, 0.2f, 0.3f, 5000.0f, 0, 0.6005f},
      {"two at 50 % at sea level", 2, 0, 0.5f, 0.5f, 0.0f, 0, 1.0f},
      {"first engine a jet", 1, 4, 0.0f, 0.0f, 0.0f, 0, 1.0f},
      {"vacuum failed", 1, 0, 0.5f, 0.0f, 0.0f, 1, 0.0f},
      {"engine stopped", 1, 0, 0.0f, 0.0f, 0.0f, 0, 0.0f},
  };
  for (const row& r : rows) {
    systems_fresh();
    isa_at(r.height);
    veh[0].num_engines = r.engines;
    piston_at(0, r.share0);
    piston_at(1, r.share1);
    // Must follow piston_at(), which sets the type to 0 and would turn the jet row into a piston.
    veh[0].engn_type[0] = r.type0;
    flt[0].fail_stat[0] = r.failed ? 6 : 0;
    systems_pass();
    EXPECT_NEAR(flt[0].vacuum, r.want, 2e-4f) << r.what;
  }
  // A design with no redline gives no vacuum rather than a bad number.
  systems_fresh();
  veh[0].num_engines = 1;
  piston_at(0, 0.5f);
  // Zeroed after piston_at() so that the engine still turns while the redline to divide by is 0.
  veh[0].RSC_redline_ENGN = 0.0f;
  systems_pass();
  EXPECT_EQ(flt[0].vacuum, 0.0f);
}

// Sea-level pressure reading 29.42 inHg: pressure altitude 500 ft above the field.
void low_pressure_day() { con.sl_P_pas = 29.42f / con.pasto_hg; }

TEST(Systems, CabinAltitude) {
  // Unpressurised: the cabin is the outside air.
  systems_fresh();
  low_pressure_day();
  flt[0].dob_ele = 1000.0;
  flt[0].Vh_fpm = 700.0f;
  systems_pass();
  // The 0.50 inHg below 29.92 counts as 1,000 ft an inch, which gives the 500 ft.
  EXPECT_NEAR(set.cabin_alt_act_ft, 1000.0f * con.mtrstoft + 500.0f, 0.05f);
  EXPECT_EQ(set.cabin_vvi_act_fpm, 700.0f);

  struct row {
    const char* what;
    float field_ft;
    int bleed;
    float want_ft;
  } rows[] = {
      {"climbs to the set altitude", 30000.0f, 1, 8000.0f},
      {"foot for foot above the ceiling", 42000.0f, 1, 10000.0f},
      {"no bleed air: the outside", 20000.0f, 0, 20000.0f},
      {"below the set altitude: the outside", 5000.0f, 1, 5000.0f},
  };
  for (const row& r : rows) {
    systems_fresh();
    // At 29.92 inHg pressure altitude equals the field height, so the rows can be given in plain
    // feet.
    con.sl_P_pas = 29.92f / con.pasto_hg;
    mnw.prd_FM = 0.5f;
    veh[0].max_press_diff = 8.0f;
    set.cabin_alt_set_ft = 8000.0f;
    set.cabin_vvi_set_fpm = 500.0f;
    set.max_allowable_alt_ft = 40000.0f;
    set.bleed_air_on = r.bleed;
    set.cabin_alt_act_ft = 2000.0f;
    flt[0].dob_ele = r.field_ft / con.mtrstoft;
    systems_pass();
    if (r.bleed && r.field_ft == 30000.0f) {
      EXPECT_FLOAT_EQ(set.cabin_vvi_act_fpm, 500.0f) << r.what;  // at the set rate
      // One pass of 0.5 s is 1/120 of a minute, so 500 fpm climbs about 4.2 ft.
      EXPECT_NEAR(set.cabin_alt_act_ft, 2000.0f + 500.0f / 120.0f, 1e-3f) << r.what;
    }
    // These 1000 s allow 8,333 ft at 500 fpm, enough for the longest controlled climb: 42,000 ft
    // is 2,000 over the ceiling, so the cabin goes from 2,000 to 10,000 ft. Without bleed air the
    // 18,000 ft to the outside is more than that, so the set rate cannot be holding it back.
    systems_pass(2000);
    EXPECT_NEAR(set.cabin_alt_act_ft, r.want_ft, 1.0f) << r.what;
  }
}

// ---- annunciators ----

void ann_pass(int n = 1) {
  for (int k = 0; k < n; k++) {
    // The systems go first, so the panel is worked from the same pass's clock and vacuum.
    systems_pass();
    SYSTEMS_annunciators();
  }
}

// A running single piston with its generator, pumps and inverter on,
// vacuum, hydraulics and fuel sound: every annunciator dark.
void sound_single() {
  // The base state from which a test spoils one thing at a time. The masters are armed as well,
  // since a master whose working flag is 0 stays dark.
  systems_fresh();
  veh[0].num_engines = 1;
  piston_at(0, 0.5f);
  veh[0].m_fuel_tot = 100.0f;
  veh[0].num_tanks = 1;
  veh[0].tank_rat[0] = 1.0f;
  flt[0].m_fuel[0] = 50.0f;
  flt[0].ENGN_gen_amp[0] = 10.0f;
  flt[0].ENGN_OILP[0] = 50.0f;
  veh[0].max_OILP = 100.0f;
  set.generator[0] = set.fuel_pump[0] = set.inverter = 1;
  set.master_caution_working = set.master_warning_working = set.master_accept__working = 1;
}

TEST(Annunciators, EachCodeLightsForItsCause) {
  sound_single();
  ann_pass();
  for (int c = 0; c < 18; c++) EXPECT_EQ(set.ann_code[c], 0) << c;

  struct row {
    // Some rows come in pairs to pin down a condition: a failed engine lights 16 only with the
    // mixture up, and a stopped engine lights 10 only with its pump off. With no fuel load given,
    // the low-fuel light must stay dark and not follow from a division by zero.
    const char* what;
    void (*cause)();
    int code, want;
  } rows[] = {
      {"fuel at 9 %", [] { flt[0].m_fuel[0] = 9.0f; }, 6, 1},
      {"no fuel load given", [] { veh[0].m_fuel_tot = 0.0f; }, 6, 0},
      {"vacuum failed", [] { flt[0].fail_stat[0] = 6; }, 4, 1},
      {"no generator current", [] { flt[0].ENGN_gen_amp[0] = 0.0f; }, 5, 1},
      {"speed brake out", [] { flt[0].sbrk_rat = 0.5f; }, 8, 1},
      {"pull up", [] { set.BB_pullup = 1; }, 9, 1},
      {"oil pump failed", [] { flt[0].fail_stat[99] = 6; }, 12, 1},
      {"low oil pressure", [] { flt[0].ENGN_OILP[0] = 10.0f; }, 11, 1},
      {"engine failed, lean", [] { flt[0].fail_stat[51] = 6; }, 16, 0},
      {"engine failed, mixture 0.6", [] { flt[0].fail_stat[51] = 6, flt[0].CONT_mixt[0] = 0.6f; }, 16, 1},
      {"engine failed", [] { flt[0].fail_stat[51] = 6; }, 15, 1},
      {"engine stopped, pump off", [] { piston_at(0, 0.05f), set.fuel_pump[0] = 0; }, 10, 1},
      {"engine stopped, pump on", [] { piston_at(0, 0.05f); }, 10, 0},
      {"inverter off", [] { set.inverter = 0; }, 13, 1},
  };
  for (const row& r : rows) {
    // Rebuilt for each row, so that one row's cause cannot light another row's code.
    sound_single();
    r.cause();
    ann_pass();
    EXPECT_EQ(set.ann_code[r.code], r.want) << r.what;
  }

  // Engine bits: a twin with the second generator switched off.
  sound_single();
  veh[0].num_engines = 2;
  piston_at(1, 0.5f);
  flt[0].ENGN_gen_amp[1] = 10.0f;
  set.fuel_pump[1] = 1;
  ann_pass();
  // One bit for each engine: the second engine alone is 2, and failing the first generator as well
  // adds 1 to make 3.
  EXPECT_EQ(set.ann_code[14], 2);
  flt[0].fail_stat[115] = 6;
  ann_pass();
  EXPECT_EQ(set.ann_code[14], 3);

  // A turboprop below 10 % N1 wants its igniters, and the warning lights.
  sound_single();
  veh[0].engn_type[0] = 2;
  flt[0].ENGN_N1_[0] = 9.0f;
  ann_pass();
  EXPECT_EQ(set.ann_code[17], 1);
  // The masters follow the codes of the pass before, so they need a second pass. This cause is a
  // warning, which leaves the caution light, code 0, dark.
  ann_pass();
  EXPECT_EQ(set.ann_code[1], 1);
  EXPECT_EQ(set.ann_code[2], 1);
  EXPECT_EQ(set.ann_code[0], 0);
}

TEST(Annunciators, LampTestLightsEverythingAndTheMasters) {
  sound_single();
  set.annunciator_test_timeout = 1.0f;
  ann_pass();
  for (int c = 0; c < 18; c++) EXPECT_EQ(set.ann_code[c], 511) << c;
  // Worked out after the pass, because ann_pass() has moved the clock. The lamp test holds each
  // master lit until two steps from now.
  const float until = mnw.totl_time + 2.0f * mnw.prd_FM;
  EXPECT_FLOAT_EQ(set.master_caution_timeout, until);
  EXPECT_FLOAT_EQ(set.master_warning_timeout, until);
  EXPECT_FLOAT_EQ(set.master_accept__timeout, until);
  // A timeout in the past ends the test. One pass later the vacuum light is out, but the masters
  // still have a step to run.
  set.annunciator_test_timeout = 0.0f;
  ann_pass();
  EXPECT_EQ(set.ann_code[4], 0);
  EXPECT_EQ(set.ann_code[0], 1);  // still lit from the test
}

TEST(Annunciators, MasterCautionOutlivesItsCauseAndStaysSilenced) {
  sound_single();
  flt[0].fail_stat[0] = 6;  // low vacuum
  ann_pass();
  EXPECT_EQ(set.ann_code[0], 0);  // lit from the next pass on
  ann_pass(3);
  EXPECT_EQ(set.ann_code[0], 1);
  flt[0].fail_stat[0] = 0;
  ann_pass();
  EXPECT_EQ(set.ann_code[0], 1);  // the cause has gone: lit a little longer
  // The two-step hold has now run out.
  ann_pass(2);
  EXPECT_EQ(set.ann_code[0], 0);

  // Silenced while its cause stands, the light stays dark...
  flt[0].fail_stat[0] = 6;
  ann_pass(2);
  EXPECT_EQ(set.ann_code[0], 1);
  // Clearing the flag is how the light is silenced. The vacuum failure still stands through the
  // next 50 passes, and must not light it again.
  set.master_caution_working = 0;
  ann_pass(50);
  EXPECT_EQ(set.ann_code[0], 0);
  EXPECT_EQ(set.master_caution_working, 0);
  // ... until its causes have gone, when it is armed for the next one.
  flt[0].fail_stat[0] = 0;
  // Once the cause and its hold have gone, the panel sets the flag back by itself. A new failure
  // then lights the caution on its second pass, as at first.
  ann_pass(3);
  EXPECT_EQ(set.master_caution_working, 1);
  EXPECT_EQ(set.ann_code[0], 0);
  flt[0].fail_stat[0] = 6;
  ann_pass(2);
  EXPECT_EQ(set.ann_code[0], 1);
}

TEST(Annunciators, DisconnectLightShowsThreeSeconds) {
  sound_single();
  nav.mode_fdir = 2;
  nav.mode_thro = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
  nav.mode_hdng = 11;
  // The panel must see the autopilot running for a pass, or it has no disconnect to show.
  ann_pass();
  EXPECT_EQ(otto_running(), 1);
  nav.mode_hdng = 9;
  EXPECT_EQ(otto_running(), 0);
  ann_pass();
  EXPECT_EQ(set.ann_code[3], 1);
  // With the pass that first showed the light this makes 146 passes of 0.02 s, still inside the
  // three seconds; seven more make 153, just past them.
  ann_pass(145);  // 2.92 s
  EXPECT_EQ(set.ann_code[3], 1);
  ann_pass(7);  // 3.06 s
  EXPECT_EQ(set.ann_code[3], 0);

  // The flight director alone is no autopilot.
  nav.mode_fdir = 1;
  nav.mode_hdng = 11;
  EXPECT_EQ(otto_running(), 0);

  // A peer that supplies the annunciators leaves them alone.
  sound_single();
  net.getting_annuns = 1;
  // The panel's own work would write 1 here, with fuel at 1 of 100, so a 7 that survives shows the
  // code was left alone.
  set.ann_code[6] = 7;
  flt[0].m_fuel[0] = 1.0f;
  ann_pass();
  EXPECT_EQ(set.ann_code[6], 7);
  // This flag is global, so it is put back for the tests that follow.
  net.getting_annuns = 0;
}

}  // namespace
