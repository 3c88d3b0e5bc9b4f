// The sound model's pitch and volume for the aircraft's state, seen as the
// rates and attenuations the engine sends to a recorder in the mixer's place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/hl_types.h"
#include "simulator/io/sound.h"
#include "simulator/io/tests/sound_test_kit.h"
#include "simulator/ui/set_struct.h"

namespace {

using sound_test::recorder;

// The attenuation and rate the engine sends for (frequency ratio, volume
// ratio) at full master volume, inside, without the headset.
int att_of(float vol) { return (int)std::fmax(std::fmin(5000.0f * std::sqrt(0.5f * vol) - 5000.0f, 0.0f), -5000.0f); }
// A ratio of 1 is the 22,050 rate and a ratio of 0 still gives 100, the lowest rate sent, so a
// silent voice is recognised by its attenuation of -5000 and not by its rate.
int rate_of(float frq) { return (int)std::fmax(std::fmin(frq * 22050.0f, 100000.0f), 100.0f); }

// Sets the aircraft's state by hand, runs SOUND_maintain and reads back what reached the recorder
// for a slot: 'r' for rates, 'a' for attenuations and 'p' for plays. A test changes only the
// fields it is about, since SetUp gives the others quiet or neutral values.
class SoundModel : public ::testing::Test {
 protected:
  recorder rec;
  void SetUp() override {
    sound_test::reset_engine(&rec);
    std::vector<int> all;
    for (int s = 0; s <= 37; s++) all.push_back(s);
    sound_test::load_slots(all);
    std::memset(&flt[0], 0, sizeof flt[0]);
    veh[0].num_engines = veh[0].num_thrustpoints = 4;
    for (int n = 0; n < 8; n++) veh[0].engn_type[n] = 0;
    veh[0].hide_prop_at_90_vect = 0;
    for (int n = 0; n < 8; n++) veh[0].prop_gear_rat[n] = 1.0f;
    veh[0].snd_rpm_eng = veh[0].snd_rpm_prp = 2700.0f;
    veh[0].snd_n1 = 100.0f;
    veh[0].snd_kias = 150.0f;
    veh[0].Vne_kts = 200.0f;
    for (int n = 67; n <= 71; n++) veh[0].part_eq[n] = veh[0].gear_type[n] = 0;
    veh[0].gear_deploy[67] = 0.0f;
    // The tests' expected ratios rest on these conversions: 2700 rpm becomes about 282.7 rad/s,
    // the form in which engine_at stores engine speed.
    con.rpmtorsc = 2.0f * 3.14159265f / 60.0f;
    con.msctokts = 1.0f / 0.514444f;
    con.lcl_a = 340.0f;
    mnw.prd_FM = 0.02f;
    mnw.totl_time = 100.0f;
    // Late enough in the run that the engines' pitches no longer spread apart; the spread test
    // lowers it on purpose.
    mnw.miss_time = 10.0f;
    mnw.puff10 = 0;
    set.jato_on = 0;
    set.battery = 1;
    for (int n = 0; n < 8; n++) set.start_time[n] = 0.0f;
    atm.rain_rat_amb = atm.hail_rat_amb = 0.0f;
    atm.rway_fric_code = 0;
    env.surf_tex = 100;
    for (int k = 0; k < 3; k++) ren.view_xyz[k] = 0.0f;
    ren.view_is_external = 0;
    // The run is started before the events are cleared, so the counts and last values a test sees
    // come from its own passes.
    SOUND_start_stop(1);
    rec.events.clear();
  }
  void pass() { SOUND_maintain(); }
  // Here omega is a fraction of the reference speed, not rad/s. Tachometer speed and N1 are both
  // set from it, so the helper serves piston and jet types alike.
  void engine_at(int n, float omega, float throttle) {
    flt[0].ENGN_tacrad[n] = omega * 2700.0f * con.rpmtorsc;
    flt[0].ENGN_N1_[n] = omega * 100.0f;
    flt[0].CONT_thro_use[n] = throttle;
    flt[0].ENGN_burning_rat[n] = 1.0f;
  }
};

TEST_F(SoundModel, EnginesByTypeSpeedAndThrottle) {
  const struct {
    int type;
    float omega, throttle, frq, vol;
  } cases[] = {
      {0, 1.0f, 1.0f, 1.0f, 1.0f},          // reciprocating at its reference, full throttle
      {0, 0.5f, 0.0f, 0.70710678f, 0.7f},  // half speed at idle
      {4, 0.0f, 0.0f, 0.0f, 0.8f},          // a jet at N1 0
      {3, 0.0f, 0.0f, 0.0f, 0.0f},          // a stopped electric engine is silent
  };
  // The second row's pitch is the square root of its speed ratio: 0.5 gives 0.7071, a rate of
  // about 15,591. The tolerance of 1 allows for truncation to whole numbers.
  for (const auto& c : cases) {
    veh[0].engn_type[0] = c.type;
    engine_at(0, c.omega, c.throttle);
    pass();
    EXPECT_NEAR(rec.last('r', 0), rate_of(c.frq), 1) << c.type << " " << c.omega;
    EXPECT_NEAR(rec.last('a', 0), att_of(c.vol), 1) << c.type << " " << c.omega;
  }
}

TEST_F(SoundModel, PitchSpreadsBetweenEnginesInTheFirstSeconds) {
  for (int n = 0; n < 4; n++) engine_at(n, 1.0f, 1.0f);
  // At 2 s, four engines turning alike range from 0.76 to 1.24 of their pitch, rates of 16,758 to
  // 27,342. By 5 s they are all back at 22,050.
  mnw.miss_time = 2.0f;
  pass();
  EXPECT_NEAR(rec.last('r', 0), rate_of(0.76f), 1);
  EXPECT_NEAR(rec.last('r', 3), rate_of(1.24f), 1);
  mnw.miss_time = 5.0f;
  pass();
  for (int n = 0; n < 4; n++) EXPECT_EQ(rec.last('r', n), 22050) << n;
}

TEST_F(SoundModel, OutsideTheDistanceFadesAndMotionShiftsThePitch) {
  ren.view_is_external = 1;
  ren.view_xyz[0] = 500.0f;
  pass();
  // The volume values here fit the square of 1 - distance / 1000: 0.5 squared is 0.25 at 500, and
  // nothing is left at 1000.
  EXPECT_FLOAT_EQ(ext_fac_vol, 0.25f);
  EXPECT_FLOAT_EQ(ext_fac_frq, 1.0f) << "the first pass of the run counts no motion";
  ren.view_xyz[0] = 1000.0f;
  pass();
  EXPECT_FLOAT_EQ(ext_fac_vol, 0.0f);
  // Approaching at a third of the speed of sound.
  ren.view_xyz[0] = 300.0f;
  pass();
  // The pass before this one stores the camera's place at 300, which keeps the jump from 1000 out
  // of the result. The step is then 340 / 3 * 0.02, about 2.27 in one pass, and the factor is 1 +
  // 1/3, not 1 / (1 - 1/3).
  ren.view_xyz[0] -= con.lcl_a / 3.0f * mnw.prd_FM;
  pass();
  EXPECT_NEAR(ext_fac_frq, 1.3333f, 1e-3f);
  // A window in between: the jump of the camera is no motion.
  SOUND_start_stop(0);
  ren.view_xyz[0] = 900.0f;
  pass();
  EXPECT_FLOAT_EQ(ext_fac_frq, 1.0f);
  // Inside, both factors return to 1 although the camera is still 900 away.
  ren.view_is_external = 0;
  pass();
  EXPECT_FLOAT_EQ(ext_fac_vol, 1.0f);
  EXPECT_FLOAT_EQ(ext_fac_frq, 1.0f);
}

TEST_F(SoundModel, AfterburnerRocketsAndFlapMotor) {
  set.jato_on = 1;
  pass();
  EXPECT_EQ(rec.last('r', 24), 22050);
  EXPECT_EQ(rec.last('a', 24), att_of(1.0f));
  flt[0].flap_rat = 0.00005f;
  pass();
  EXPECT_EQ(rec.last('r', 35), 100);
  EXPECT_EQ(rec.last('a', 35), -5000);
  // The motor is heard through the change of flap_rat since the last pass, not its value. A change
  // of 0.00005 leaves it silent and 0.0002 brings it to full volume.
  flt[0].flap_rat += 0.0002f;
  pass();
  EXPECT_EQ(rec.last('r', 35), 22050);
  EXPECT_EQ(rec.last('a', 35), att_of(1.0f));
}

TEST_F(SoundModel, RainStartsAtTheNextTenthAboveOnePercent) {
  atm.rain_rat_amb = 0.01f;
  // The tenth-second flag is up here, so only the ratio holds the rain back: exactly 0.01 is not
  // enough.
  mnw.puff10 = 1;
  pass();
  EXPECT_EQ(rec.count('p', 27), 0);
  atm.rain_rat_amb = 0.02f;
  mnw.puff10 = 0;
  pass();
  EXPECT_EQ(rec.count('p', 27), 0) << "only in a tenth-second pass";
  mnw.puff10 = 1;
  pass();
  ASSERT_EQ(rec.count('p', 27), 1);
  // Standing still: k = 0.5, and the level comes in the same pass.
  EXPECT_EQ(rec.last('a', 27), att_of(0.02f * 0.5f));
  // Without a never-exceed speed the rain is 1.25 times its ratio.
  veh[0].Vne_kts = 0.0f;
  // With Vne_kts at 0 there is no speed ratio to form, so the factor is a fixed 1.25 and the
  // volume ratio becomes 0.025.
  flt[0].V_msc = 80.0f;
  pass();
  EXPECT_EQ(rec.last('a', 27), att_of(0.02f * 1.25f));
}

TEST_F(SoundModel, RollingAndSkidding) {
  flt[0].onground_any = 1;
  pass();
  // On the ground but not moving, the rolling voices stay at the lowest rate and full attenuation.
  for (int s : {30, 31}) {
    EXPECT_EQ(rec.last('r', s), 100) << s;
    EXPECT_EQ(rec.last('a', s), -5000) << s;
  }
  // The squeal needs a wheel that exists, is pressed down and skids. Its volume is the skid ratio:
  // 0.5 gives an attenuation of 5000 * 0.5 - 5000 = -2500.
  veh[0].part_eq[67] = 1;
  flt[0].tire_vrt_def_veh[67] = 0.01f;
  flt[0].tire_skid_rat[67] = 0.5f;
  atm.rway_fric_code = 1;
  mnw.puff10 = 1;
  pass();
  EXPECT_NEAR(rec.last('r', 33), rate_of(0.9f), 1);
  EXPECT_EQ(rec.last('a', 33), att_of(0.5f));
  veh[0].gear_type[67] = 1;  // a skid never squeals
  pass();
  EXPECT_EQ(rec.last('a', 33), -5000);
}

TEST_F(SoundModel, StartersNeedPowerAndTurbinesPlayOncePerRun) {
  veh[0].engn_type[0] = 2;
  // The four voltages count as a sum, and 0.1 is too little for a start even though start_time
  // lies 10 s ahead.
  for (int n = 0; n < 4; n++) flt[0].ENGN_bat_volt[n] = 0.025f;  // 0.1 in all
  set.start_time[0] = mnw.totl_time + 10.0f;
  mnw.puff10 = 1;
  pass();
  EXPECT_EQ(rec.count('p', 16), 0);
  for (int n = 0; n < 4; n++) flt[0].ENGN_bat_volt[n] = 1.0f;
  pass();
  // Without this step a busy channel could be what prevents a second play; with it, the count of 1
  // shows that the turbine sound is not repeated within a run.
  mnw.real_time += 5.0f;  // the channel long free again
  pass();
  EXPECT_EQ(rec.count('p', 16), 1);
}

TEST_F(SoundModel, MissingReferencesAndNaNsGiveSilenceNotNoise) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  veh[0].snd_rpm_eng = veh[0].snd_rpm_prp = veh[0].snd_kias = 0.0f;
  veh[0].snd_n1 = -1.0f;
  veh[0].engn_type[1] = 4;
  engine_at(0, 1.0f, 1.0f);
  engine_at(1, 1.0f, 1.0f);
  flt[0].POINT_tac_rad[0] = 200.0f;
  flt[0].AV_sig_kts = 100.0f;
  pass();
  EXPECT_EQ(rec.last('r', 0), 100) << "no reference: ratio 0";
  EXPECT_EQ(rec.last('r', 1), 100);
  EXPECT_EQ(rec.last('r', 8), 100);
  EXPECT_EQ(rec.last('r', 26), 100);
  // The reference is valid again, so the NaN engine speed itself is tested and not the
  // missing-reference case.
  veh[0].snd_rpm_eng = 2700.0f;
  flt[0].ENGN_tacrad[0] = nan;
  flt[0].CONT_thro_use[0] = nan;
  flt[0].V_msc = nan;
  ren.view_is_external = 1;
  ren.view_xyz[0] = nan;
  flt[0].onground_any = 1;
  pass();
  // The second pass also meets the NaN camera position left by the first, which the motion shift
  // compares with.
  pass();
  for (const auto& e : rec.events) {
    if (e.kind == 'r') EXPECT_TRUE(e.value >= 100 && e.value <= 100000) << e.slot;
    if (e.kind == 'a') EXPECT_TRUE(e.value >= -5000 && e.value <= 0) << e.slot;
  }
  // A NaN has to end at the low limit; 100,000 would also pass the range check above but would be
  // a shriek.
  EXPECT_EQ(rec.last('r', 0), 100);
  EXPECT_TRUE(std::isfinite(ext_fac_vol) && std::isfinite(ext_fac_frq));
}

}  // namespace
