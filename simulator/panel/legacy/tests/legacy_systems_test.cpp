// The legacy warning lamps and their buttons, the square engine gauges, the
// digital read-outs, the fuel gauges and the thermometers, as the sprites,
// needles and numbers they draw are recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace {

using namespace panel_fixture;
using legacy_record::needles;
using legacy_record::texts;

// Drives the legacy lamp, gauge, fuel and thermometer draw calls one slot at a time and checks the
// handles, needles and texts they leave in the shared record. A test sets the cockpit state,
// places a slot, calls the update function and reads the record back. The record keeps growing
// until it is cleared, and call() does not clear it, so tests clear it before each draw they
// count. Both suite names are aliases of this one fixture, so they start from the same fresh
// cockpit.
class LegacyLamps : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(50.0f, 0.02f);
    // Emptied slots keep OLD_ins_loop to the instruments a test places itself.
    for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
  }
  // One call of `type` at (100, 100), the mouse on it or away.
  void call(int type, int en, bool click = false, bool hold = false) {
    make_slot(0, type, 100, 100);
    // 600 puts the mouse 500 units from the slot on both axes, well off the lamp.
    mnw.mx = mnw.my = (click || hold) ? 100 : 600;
    mnw.mouse_clicked = click;
    // A click pass also has the button down, so click alone sets both flags; hold alone is a later
    // pass of the same press.
    mnw.now_dragging = click || hold;
    OLD_update_annunciator(en);
  }
};
using LegacyAnnunciators = LegacyLamps;
using LegacySystemsGauges = LegacyLamps;

// Four equal lamps on two engines take engines 0, 1, 0, 1. Only engine 0's bit is set, so the
// slots at x 10 and 30 light and those at 20 and 40 stay dark.
TEST_F(LegacyAnnunciators, PerEngineLampsTakeSuccessiveEnginesInSlotOrder) {
  veh[0].num_engines = 2;
  for (int n = 0; n < 4; n++) {
    veh[0].ins_type[n] = 361;
    veh[0].ins_x[n] = 10.0f * (n + 1);
    veh[0].ins_size[n] = 1;
  }
  set.ann_code[11] = 1;  // engine 0's oil pressure
  mnw.win_x = 0;
  OLD_ins_loop();
  ASSERT_EQ(legacy_record::handles.size(), 2u);
  EXPECT_EQ(legacy_record::handles[0].win_x, 10.0f);
  EXPECT_EQ(legacy_record::handles[1].win_x, 30.0f);
}

TEST_F(LegacyAnnunciators, LampsLightByCodeAndEngineBit) {
  // 16 is 1 << 4, so only engine 4 may light.
  set.ann_code[16] = 16;
  for (int en = 0; en < 8; en++) {
    legacy_record::clear();
    call(366, en);
    EXPECT_EQ(legacy_record::handles.size(), en == 4 ? 1u : 0u) << en;
  }
  // 511 sets bits 0 to 8. Bit 8 matters below: engine 8 has its bit set and must still stay dark,
  // because it is outside the eight.
  set.ann_code[16] = 511;
  for (int en = 0; en < 8; en++) {
    legacy_record::clear();
    call(366, en);
    EXPECT_EQ(legacy_record::handles.size(), 1u) << en;
  }
  // An engine outside the eight lights nothing.
  legacy_record::clear();
  call(366, 8);
  call(366, -2);
  EXPECT_TRUE(legacy_record::handles.empty());
  // Whole-aircraft lamps by their code.
  const std::pair<int, int> lamps[] = {{355, 0}, {356, 3}, {357, 4}, {358, 5}, {359, 6}, {367, 7}, {376, 2}};
  for (auto [type, code] : lamps) {
    legacy_record::clear();
    // The dark check comes before this lamp's own code is set. Codes from earlier rows stay on, so
    // a lamp reading another row's code could show up here.
    call(type, 0);
    EXPECT_TRUE(legacy_record::handles.empty()) << type;
    set.ann_code[code] = 1;
    call(type, 0);
    EXPECT_EQ(legacy_record::handles.size(), 1u) << type;
  }
}

TEST_F(LegacyAnnunciators, ButtonsWriteWhatTheFlightLoopReadsOnlyWithPower) {
  // The timeout is rewritten from the current clock on each held pass: 50.1, then 51.1. After
  // release it stays at 51.1 and simply runs out.
  for (float t : {50.0f, 51.0f}) {
    mnw.totl_time = t;
    call(368, -1, false, true);
    EXPECT_FLOAT_EQ(set.annunciator_test_timeout, t + 0.1f);
  }
  EXPECT_TRUE(legacy_record::handles.empty());
  mnw.totl_time = 52.0f;
  call(368, -1);  // released
  EXPECT_FLOAT_EQ(set.annunciator_test_timeout, 51.1f);

  set.ann_code[0] = set.ann_code[2] = 1;
  set.master_caution_working = set.master_accept__working = 1;
  call(355, 0, false, true);  // held, not clicked
  EXPECT_EQ(set.master_caution_working, 1);
  call(355, 0, true);
  EXPECT_EQ(set.master_caution_working, 0);
  call(376, 0, true);
  EXPECT_EQ(set.master_accept__working, 0);

  // Both flags are raised again so that a click getting through on the dead bus would show as a 0.
  set.master_caution_working = set.master_accept__working = 1;
  flt[0].ENGN_bat_volt[0] = 0.1f;
  legacy_record::clear();
  call(355, 0, true);
  call(376, 0, true);
  call(368, -1, false, true);
  set.ann_code[16] = 511;
  call(366, 0);
  EXPECT_EQ(set.master_caution_working, 1);
  EXPECT_EQ(set.master_accept__working, 1);
  EXPECT_FLOAT_EQ(set.annunciator_test_timeout, 51.1f);
  EXPECT_TRUE(legacy_record::handles.empty());
}

// ---- systems gauges ---------------------------------------------------------------

float one_needle(int type, int en) {
  legacy_record::clear();
  make_slot(0, type, 100, 100);
  OLD_update_mini_eng(en);
  EXPECT_EQ(needles.size(), 1u) << type;
  // With no needle recorded, NAN makes the caller's angle comparison fail instead of reading past
  // the end of an empty list. The record is left filled, so callers can go on to check the pivot
  // and clipping.
  return needles.empty() ? NAN : needles[0].angle;
}

TEST_F(LegacySystemsGauges, SquareGaugesDefaultAndCustomScales) {
  flt[0].ENGN_bat_amp[0] = 0.5f;
  EXPECT_FLOAT_EQ(one_needle(328, 0), 15.0f);
  EXPECT_EQ(needles[0].y, -40.0f);
  EXPECT_TRUE(needles[0].clipped);
  ASSERT_EQ(legacy_record::clips.size(), 1u);
  EXPECT_EQ(legacy_record::clips[0], (std::vector<float>{-33, -15, 66, 30}));
  // The volts button shows volts on the ammeter meanwhile.
  set.amm_is_volt_timeout[0] = 50.05f;
  EXPECT_FLOAT_EQ(one_needle(328, 0), 30.0f);
  set.amm_is_volt_timeout[0] = 0;
  set.battery = 0;  // unpowered, the ammeter rests at its low end
  EXPECT_FLOAT_EQ(one_needle(328, 0), -30.0f);

  set.battery = 1;
  flt[0].ENGN_bat_volt[0] = flt[0].ENGN_bat_volt[1] = 1.0f;
  veh[0].num_engines = 2;
  flt[0].ENGN_OILP[1] = 50;
  veh[0].max_OILP = 100;
  // Half of max_OILP puts the needle at the middle of the default scale, 0 degrees.
  EXPECT_NEAR(one_needle(326, 1), 0.0f, 1e-4);
  // The custom scale maps 0..100 to 0..90 degrees, so 50 gives 45. It also moves the pivot to the
  // slot's centre and drops the clip window.
  veh[0].cus_rnd_use[14] = 1;
  veh[0].cus_rnd_lo_val[14] = 0, veh[0].cus_rnd_hi_val[14] = 100;
  veh[0].cus_rnd_lo_ang[14] = 0, veh[0].cus_rnd_hi_ang[14] = 90;
  EXPECT_FLOAT_EQ(one_needle(326, 1), 45.0f);
  EXPECT_EQ(needles[0].y, 0.0f);
  EXPECT_FALSE(needles[0].clipped);
  veh[0].cus_rnd_mirror[14] = 1;
  // Mirroring turns 45 into 360 - 45 = 315 for engine 1, while engine 0 keeps 45.
  EXPECT_FLOAT_EQ(one_needle(326, 1), 315.0f);  // odd engine mirrored
  flt[0].ENGN_OILP[0] = 50;
  EXPECT_FLOAT_EQ(one_needle(326, 0), 45.0f);
  // Low and high value are now both 0, which would divide by zero; the result is the middle of the
  // angles, (0 + 90) / 2 = 45.
  veh[0].cus_rnd_hi_val[14] = 0;  // a scale of no width: the middle angle
  EXPECT_FLOAT_EQ(one_needle(326, 0), 45.0f);

  // An engine outside the eight draws nothing.
  legacy_record::clear();
  make_slot(0, 324, 100, 100);
  OLD_update_mini_eng(8);
  EXPECT_TRUE(needles.empty());
}

TEST_F(LegacySystemsGauges, DigitalReadoutsDrawWithTheBusDead) {
  set.battery = 0;
  veh[0].trq_max_eng = 0;  // no torque figure: a reading, not a NaN
  for (int type : {404, 405, 406, 407, 408, 409, 410, 465}) {
    legacy_record::clear();
    make_slot(0, type, 100, 100);
    OLD_update_mini_eng(0);
    ASSERT_EQ(texts.size(), 2u) << type;
    EXPECT_EQ(texts[0].s.size(), 4u);
    EXPECT_EQ(texts[0].color, 46);
    EXPECT_NE(texts[1].s, "nan") << type;
  }
}

TEST_F(LegacySystemsGauges, FuelGaugesShareTheTankCounter) {
  // Runs a row of gauges as one frame would: a single tank counter starts at 0 and each gauge
  // moves it on. Only type 347 gauges report a ratio, read from the global crt_fuel_rat straight
  // after the draw, before the next gauge overwrites it.
  auto linear_ratios = [](int gauges, std::vector<int> types = {}) {
    int fen = 0;
    std::vector<float> out;
    for (int g = 0; g < gauges; g++) {
      const int type = types.empty() ? 347 : types[g];
      legacy_record::clear();
      make_slot(g, type, 100, 100);
      OLD_update_fuel(&fen);
      if (type == 347) out.push_back(crt_fuel_rat);
    }
    return out;
  };
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 100;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  flt[0].m_fuel[0] = 10;
  flt[0].m_fuel[1] = 20;
  // Each tank holds 100 x 0.5 = 50, so 10 and 20 read 0.2 and 0.4; the third gauge wraps back to
  // tank 0.
  EXPECT_EQ(linear_ratios(3), (std::vector<float>{0.2f, 0.4f, 0.2f}));
  veh[0].wpn[5].type = 23;
  veh[0].wpn[5].fuel_warhead_mass_max = 100;
  veh[0].wpn[5].fuel_warhead_mass_now = 75;
  // With a drop tank on station 5 the third gauge shows it, 75 / 100, and a fourth has nothing
  // left and reads 0 instead of wrapping.
  EXPECT_EQ(linear_ratios(4), (std::vector<float>{0.2f, 0.4f, 0.75f, 0.0f}));
  veh[0].wpn[5].type = 0;

  veh[0].num_tanks = 3;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = veh[0].tank_rat[2] = 1.0f / 3.0f;
  flt[0].m_fuel[2] = 0;
  // The twin gauge 349 uses up tanks 0 and 1, so the linear gauge after it gets tank 2, which is
  // empty.
  EXPECT_EQ(linear_ratios(2, {349, 347}), (std::vector<float>{0.0f}));
  EXPECT_EQ(crt_fuel_en, 20);
  // A tank of no capacity reads empty, not NaN.
  veh[0].tank_rat[0] = 0;
  flt[0].m_fuel[0] = 5;
  EXPECT_EQ(linear_ratios(1), (std::vector<float>{0.0f}));
}

TEST_F(LegacySystemsGauges, TwinFuelNeedles) {
  veh[0].num_tanks = 2;
  veh[0].m_fuel_tot = 100;
  veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
  struct row {
    float f0, f1, left, right;
  };
  // Each needle sweeps 90 degrees from empty to full, the right one mirrored: the left stands at
  // 135 - 90 x fuel / 50, so 25 gives 90.
  for (const row& r : {row{0, 0, 135, -135}, row{50, 50, 45, -45}, row{25, 25, 90, -90}}) {
    flt[0].m_fuel[0] = r.f0, flt[0].m_fuel[1] = r.f1;
    int fen = 0;
    legacy_record::clear();
    make_slot(0, 349, 100, 100);
    set.battery = 0;  // no power gate
    OLD_update_fuel(&fen);
    EXPECT_EQ(fen, 2);
    ASSERT_EQ(needles.size(), 2u);
    EXPECT_FLOAT_EQ(needles[0].angle, r.left);
    EXPECT_FLOAT_EQ(needles[1].angle, r.right);
    EXPECT_EQ(needles[0].x, -34.0f);
    EXPECT_TRUE(needles[0].clipped && needles[1].clipped);
  }
  // With no total capacity there is no ratio to take; the needles stand halfway, unlike the linear
  // gauge, which reads empty.
  veh[0].m_fuel_tot = 0;
  int fen = 0;
  legacy_record::clear();
  OLD_update_fuel(&fen);
  EXPECT_FLOAT_EQ(needles[0].angle, 90.0f);
  EXPECT_FLOAT_EQ(needles[1].angle, -90.0f);
}

TEST_F(LegacySystemsGauges, Thermometers) {
  struct row {
    int type;
    float c, angle;
  };
  // Type 352 turns half a degree per degree Celsius about 20 and stops at 30, so 200 reads like
  // 80. Type 353 has a different scale: 10 C gives 15, where 352's would give -5.
  for (const row& r : {row{352, -40, -30}, row{352, 80, 30}, row{352, 200, 30}, row{352, 20, 0}, row{353, -40, -30},
                       row{353, 10, 15}}) {
    con.lcl_T_cel = r.c;
    legacy_record::clear();
    make_slot(0, r.type, 100, 100);
    OLD_update_thermo();
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_FLOAT_EQ(needles[0].angle, r.angle) << r.type << " " << r.c;
  }
  con.lcl_T_cel = 10;
  // One pass of the digital thermometer, returning its two texts joined, or "-" when it did not
  // draw exactly two. The chosen unit outlives the pass, so the order of the calls below matters.
  auto digital = [&](bool click) {
    legacy_record::clear();
    make_slot(0, 351, 100, 100);
    mnw.mx = 125, mnw.my = 100;
    mnw.mouse_clicked = mnw.now_dragging = click;
    OLD_update_thermo();
    return texts.size() == 2 ? texts[0].s + texts[1].s : std::string("-");
  };
  EXPECT_EQ(digital(false), "50F");
  EXPECT_EQ(digital(true), "10C");
  EXPECT_EQ(digital(false), "10C");
  set.battery = 0;
  EXPECT_EQ(digital(true), "-");  // unpowered: nothing, and the unit stays
  set.battery = 1;
  // The unit was C before the unpowered click. Had that click flipped it unseen, this one would
  // bring back 10C instead of 50F.
  EXPECT_EQ(digital(true), "50F");
}

}  // namespace
