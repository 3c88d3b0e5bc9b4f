// The legacy lightning detector, radar altimeters and variometers as the
// marks, needles, numbers, tapes, sprites and sound calls they make are
// recorded on their way out; their knobs and buttons worked through the
// real hot spots. Their module state lives for the whole run, so each case
// starts by bringing it to a known point through the drawers themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_init.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"

namespace {

using namespace panel_fixture;
using legacy_record::needles;
using legacy_record::texts;

// The tone calls other than the starts legacy_record keeps: 'f' a change
// of pitch and volume, 's' a stop.
struct tone_call {
  char kind;
  int slot;
  float f;
};
std::vector<tone_call> tone_calls;

struct tape_call {
  float input, pix_per_unit;
};
std::vector<tape_call> tapes;
struct rect {
  int color;
  float x, y, dx, dy;
};
std::vector<rect> rects;

}  // namespace

extern "C" void __wrap__Z17SOUND_set_frq_voliff(int slot, float f, float) { tone_calls.push_back({'f', slot, f}); }
extern "C" void __wrap__Z17SOUND_stop_bufferi(int slot) { tone_calls.push_back({'s', slot, 0}); }
extern "C" void __wrap__Z19OLD_plot_clear_tapeiifffffffifiii(int, int, float, float, float, float, float, float input,
                                                              float, int, float pix_per_unit, int, int, int) {
  tapes.push_back({input, pix_per_unit});
}
extern "C" void __wrap__Z12OGL_fillrectifffff(int color, float, float x, float y, float dx, float dy) {
  rects.push_back({color, x, y, dx, dy});
}

namespace {

constexpr float STEP = 0.02f;

class LegacyRadaltLightningVario : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_tables();  // the unit constants
    legacy_record::fresh_cockpit(clock_, STEP);
    for (int n = 0; n < 300; n++) veh[0].ins_type[n] = -1;
    forget();
  }
  void TearDown() override { clock_ = mnw.totl_time + 1000.0f; }

  static void forget() {
    legacy_record::clear();
    tone_calls.clear();
    tapes.clear();
    rects.clear();
  }
  // One pass of `type` at (100, 100), the mouse away or clicked at slot
  // point (mx, my).
  static void pass(int type, void (*drawer)(), float size = 1.0f) {
    make_slot(0, type, 100, 100, size);
    drawer();
  }
  static void click(int type, void (*drawer)(), float mx, float my) {
    mnw.mx = 100 + mx;
    mnw.my = 100 + my;
    mnw.mouse_clicked = mnw.now_dragging = 1;
    pass(type, drawer);
    mouse_at_rest();
    mnw.mx = mnw.my = 900;
  }
  static float needle_of(int kind) {
    for (const auto& n : needles)
      if (n.kind == kind) return n.angle;
    ADD_FAILURE() << "no needle of kind " << kind;
    return NAN;
  }
  static int count_tones(char kind, int slot) {
    int n = 0;
    for (const tone_call& c : tone_calls) n += c.kind == kind && c.slot == slot;
    return n;
  }
  static int plays(int slot) {
    int n = 0;
    for (const auto& s : legacy_record::sounds) n += s.slot == slot;
    return n;
  }

  // The variometers' rate started afresh by a pass long after any earlier
  // one (which stops any tone), their tones brought back on if an earlier
  // case muted them.
  static void fresh_vario() {
    mnw.totl_time += 100;
    next(337);
    if (legacy_record::handles.empty()) click(337, OLD_update_totenergy, 44, -45);
    next(337);
    ASSERT_EQ(legacy_record::handles.size(), 1u);
    forget();
  }
  // The next flight-model step: the clock on by dt and a pass of `type`.
  static void next(int type, float dt = STEP) {
    mnw.totl_time += dt;
    forget();
    pass(type, OLD_update_totenergy);
  }
  // A wide custom scale reading a tenth of a degree a foot a minute.
  static void wide_scale() {
    veh[0].cus_rnd_use[23] = 1;
    veh[0].cus_rnd_lo_val[23] = -2000;
    veh[0].cus_rnd_hi_val[23] = 2000;
    veh[0].cus_rnd_lo_ang[23] = -200;
    veh[0].cus_rnd_hi_ang[23] = 200;
  }

  static float clock_;
};
float LegacyRadaltLightningVario::clock_ = 1000.0f;

// ---- lightning detector ---------------------------------------------------------------

// Strikes recorded by this program so far: the record's write position
// follows from it.
int g_strikes_made = 0;

// One strike at (x, z) lasting `passes` passes, then a pass after it.
void strike(double x, double z, int passes = 1) {
  atm.strike_xyz[0][0][0] = (float)x;
  atm.strike_xyz[0][0][2] = (float)z;
  atm.strike_stop_time = mnw.totl_time + passes * STEP;
  for (int k = 0; k < passes; k++) {
    make_slot(0, 332, 100, 100);
    OLD_update_lightning_detector();
    mnw.totl_time += STEP;
  }
  make_slot(0, 332, 100, 100);
  OLD_update_lightning_detector();
  if (tot_volt_avail() > 0.1f) g_strikes_made++;
}

// The strike marks drawn by one pass: their centres in slot units.
std::vector<std::pair<float, float>> marks() {
  legacy_record::clear();
  make_slot(0, 332, 100, 100);
  OLD_update_lightning_detector();
  std::vector<std::pair<float, float>> out;
  for (const auto& t : texts) {
    EXPECT_EQ(t.s, "+");
    EXPECT_EQ(t.color, 46);
    EXPECT_EQ(t.charset, 110);
    out.push_back({t.x + 2, t.y + 2});
  }
  return out;
}

TEST_F(LegacyRadaltLightningVario, StrikesPlotByBearingOffTheNoseAndRange) {
  // 40 nm north-east of an aircraft heading 045: straight up at 10 units.
  const float m = 40.0f / con.mtrstonm / std::sqrt(2.0f);
  flt[0].psi = 45;
  strike(m, -m, 7);  // a strike lasting seven passes is one strike
  auto got = marks();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(got[0].first, 0, 0.01f);
  EXPECT_NEAR(got[0].second, 10, 0.01f);
  // Heading 315 puts it on the right; twice the size, twice the distance.
  flt[0].psi = 315;
  make_slot(0, 332, 100, 100, 2);
  legacy_record::clear();
  OLD_update_lightning_detector();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].x + 2, 20, 0.01f);
  EXPECT_NEAR(texts[0].y + 2, 0, 0.01f);

  // The scope's edge: 44 units is 176 nm at size 1, not drawn; the edge is
  // not scaled, so at size 2 it reaches 88 nm.
  mnw.totl_time += 200;  // the first one has gone
  EXPECT_TRUE(marks().empty());
  flt[0].psi = 0;
  strike(0, -176.01f / con.mtrstonm);
  EXPECT_TRUE(marks().empty());
  mnw.totl_time += 200;
  strike(0, -175.99f / con.mtrstonm);
  EXPECT_EQ(marks().size(), 1u);
  make_slot(0, 332, 100, 100, 2);
  legacy_record::clear();
  OLD_update_lightning_detector();
  EXPECT_TRUE(texts.empty());
  mnw.totl_time += 200;
  strike(0, -87.99f / con.mtrstonm);
  make_slot(0, 332, 100, 100, 2);
  legacy_record::clear();
  OLD_update_lightning_detector();
  EXPECT_EQ(texts.size(), 1u);
}

TEST_F(LegacyRadaltLightningVario, ThirtyNewestStrikesKeptForTwoMinutesInWriteOrder) {
  mnw.totl_time += 200;
  const int before = g_strikes_made;
  // 31 strikes, the n-th n nm north, within 120 s: the first is overwritten.
  for (int n = 1; n <= 31; n++) {
    strike(0, -(float)n / con.mtrstonm);
    mnw.totl_time += 1.0f;
  }
  auto got = marks();
  ASSERT_EQ(got.size(), 30u);
  // The record is drawn entry by entry: the newest is written at entry
  // (strikes so far) mod 30, counting from entry 1 for the first strike of
  // the run, so the 30th of the run sits in entry 0.
  const int newest_at = (before + 31) % 30;
  for (int e = 0; e < 30; e++) {
    // Entry e holds the strike written (newest_at - e) mod 30 strikes ago.
    const int age = ((newest_at - e) % 30 + 30) % 30;
    EXPECT_NEAR(got[(size_t)e].second, (31 - age) * 0.25f, 1e-3f) << e;
  }
  // No power: nothing drawn and a strike meanwhile is never recorded.
  flt[0].ENGN_bat_volt[0] = 0.1f;
  EXPECT_TRUE(marks().empty());
  strike(0, -100.0f / con.mtrstonm);
  flt[0].ENGN_bat_volt[0] = 1;
  EXPECT_EQ(marks().size(), 30u);
  // Each goes 120 s after it was recorded, a little over a second apart.
  mnw.totl_time += 120.0f - 31.0f + 0.5f;
  EXPECT_EQ(marks().size(), 29u);
  mnw.totl_time += 30.0f;
  EXPECT_TRUE(marks().empty());
}

// ---- radar altimeter ------------------------------------------------------------------

void set_height(float ft) { flt[0].y_agl_mtr = ft / con.mtrstoft; }

TEST_F(LegacyRadaltLightningVario, RoundDialScaleStopsAtTheTopAndTheOtherFormsWithIt) {
  nav.radalt_bug_ft = 200;
  const struct {
    float ft, deg;
  } rows[] = {{0, 0}, {250, 82.5f}, {500, 165}, {2000, 239}, {2500, 263.67f}, {4000, 263.67f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ft);
    set_height(r.ft);
    forget();
    pass(334, OLD_update_radalt);
    ASSERT_EQ(needles.size(), 2u);
    EXPECT_EQ(needles[0].kind, 57);  // the bug first
    EXPECT_NEAR(needles[0].angle, 66, 0.01f);
    EXPECT_NEAR(needles[1].angle, r.deg, 0.01f);
    // The tape reads the height held at 2,500 ft, a quarter unit a foot.
    pass(335, OLD_update_radalt);
    ASSERT_EQ(tapes.size(), 1u);
    EXPECT_FLOAT_EQ(tapes[0].input, std::min(r.ft, 2500.0f));
    EXPECT_FLOAT_EQ(tapes[0].pix_per_unit, 0.25f);
    // The digital height goes above the top; the bug stays.
    pass(336, OLD_update_radalt);
    ASSERT_EQ(texts.size(), r.ft < 2500 ? 2u : 1u);
    EXPECT_EQ(texts.back().s, "200");
    EXPECT_FLOAT_EQ(texts.back().x, 24);
    if (r.ft < 2500) {
      EXPECT_FLOAT_EQ(std::stof(texts[0].s), r.ft);
    }
  }
  // Without avionics the round and tape forms read 0, the digital one is blank.
  set.avionics = 0;
  set_height(1000);
  forget();
  pass(334, OLD_update_radalt);
  pass(335, OLD_update_radalt);
  pass(336, OLD_update_radalt);
  EXPECT_FLOAT_EQ(needle_of(56), 0);
  EXPECT_FLOAT_EQ(tapes.at(0).input, 0);
  EXPECT_TRUE(texts.empty());
}

TEST_F(LegacyRadaltLightningVario, TapeBugMarkWithinItsWindow) {
  set_height(1000);
  const struct {
    float bug;
    bool drawn;
  } rows[] = {{1000, true}, {1215.9f, true}, {1216.1f, false}, {784.1f, true}, {783.9f, false}};
  for (const auto& r : rows) {
    nav.radalt_bug_ft = r.bug;
    forget();
    pass(335, OLD_update_radalt);
    ASSERT_EQ(rects.size(), r.drawn ? 1u : 0u) << r.bug;
    if (!r.drawn) continue;
    const float o = (r.bug - 1000) * 0.25f;
    EXPECT_EQ(rects[0].color, 1);
    EXPECT_FLOAT_EQ(rects[0].x, -13);
    EXPECT_NEAR(rects[0].y, o - 3, 1e-3f);
    EXPECT_FLOAT_EQ(rects[0].dx, 4);
    EXPECT_FLOAT_EQ(rects[0].dy, 5);
  }
}

TEST_F(LegacyRadaltLightningVario, BugKnobClicksHoldsAndStops) {
  set_height(0);
  nav.radalt_bug_ft = 200;
  // The knob's upper-right half raises, the lower-left lowers, 10 ft a click.
  click(334, OLD_update_radalt, 44 + 5, -47 + 5);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 210);
  EXPECT_EQ(mnw.cursor_type, 3);
  click(334, OLD_update_radalt, 44 - 5, -47 - 5);
  click(334, OLD_update_radalt, 44 - 5, -47 - 5);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 190);
  EXPECT_EQ(mnw.cursor_type, 2);
  // Held: 100 ft/s below 500 ft, 500 ft/s from there up, by the step.
  mnw.mx = 100 + 49;
  mnw.my = 100 - 42;
  mnw.delay_dragging = 1;
  for (float bug : {490.0f, 500.0f}) {
    nav.radalt_bug_ft = bug;
    pass(334, OLD_update_radalt);
    EXPECT_FLOAT_EQ(nav.radalt_bug_ft, bug + (bug < 500 ? 100 : 500) * STEP);
  }
  // Held within 0..2,500; the other forms have no knob.
  nav.radalt_bug_ft = 2499;
  pass(334, OLD_update_radalt);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500);
  pass(335, OLD_update_radalt);
  pass(336, OLD_update_radalt);
  EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500);
  mouse_at_rest();
  // A bug that is no number reads 0.
  nav.radalt_bug_ft = NAN;
  pass(336, OLD_update_radalt);
  EXPECT_EQ(nav.radalt_bug_ft, 0);
}

TEST_F(LegacyRadaltLightningVario, DecisionHeightToneOnceOnTheWayDown) {
  // Known start: level at 0 with the bug at 0 leaves `below` clear.
  nav.radalt_bug_ft = 0;
  set_height(0);
  pass(336, OLD_update_radalt);
  struct step {
    float ft, bug;
    bool power;
    int tones;  // slot-49 starts this pass
  };
  const step steps[] = {
      {0, 0, true, 0},      {300, 0, true, 0},      // a bug at 0 never sounds
      {300, 200, true, 0},  {250, 200, true, 0},    // descending from 300 ft ...
      {190, 200, true, 1},  {150, 200, true, 0},    // ... through 200: once
      {100, 200, true, 0},  {210, 200, true, 0},    // climbing above ...
      {180, 200, true, 1},                          // ... and down again
      {150, 200, false, 0}, {150, 200, true, 0},    // power lost and back below it
      {3000, 200, true, 0}, {199.9f, 200, true, 1}  // from above the top
  };
  int n = 0;
  for (const step& s : steps) {
    SCOPED_TRACE(n++);
    nav.radalt_bug_ft = s.bug;
    set_height(s.ft);
    flt[0].ENGN_bat_volt[0] = s.power ? 1.0f : 0.1f;
    forget();
    pass(n % 3 == 0 ? 334 : n % 3 == 1 ? 335 : 336, OLD_update_radalt);
    ASSERT_EQ(plays(49), s.tones);
    if (s.tones) {
      EXPECT_FLOAT_EQ(legacy_record::sounds[0].frq, 1);
      EXPECT_FLOAT_EQ(legacy_record::sounds[0].vol, 1);
    }
  }
}

// ---- variometer -----------------------------------------------------------------------


TEST_F(LegacyRadaltLightningVario, VariometerRateOfEnergyHeight) {
  ASSERT_NO_FATAL_FAILURE(fresh_vario());
  wide_scale();
  // 5 m/s up at a constant 10 m/s.
  flt[0].V_msc = 10;
  flt[0].dob_y = 0;
  next(337);
  flt[0].dob_y += 5 * STEP;
  next(337);
  EXPECT_NEAR(needle_of(58), 98.43f, 0.05f);
  // Level, slowing from 30 to 29 m/s in a step of one second.
  mnw.prd_FM = 1.0f;
  flt[0].V_msc = 30;
  next(337, 1.0f);
  flt[0].V_msc = 29;
  next(337, 1.0f);
  EXPECT_NEAR(needle_of(58), -29.5f / con.g * con.msctofpm / 10, 0.01f);
  EXPECT_NEAR(needle_of(58), -59.2f, 0.1f);
  // The default scale: level reads nine o'clock, the ends stop the needle.
  veh[0].cus_rnd_use[23] = 0;
  mnw.prd_FM = STEP;
  next(337);
  EXPECT_FLOAT_EQ(needle_of(58), -90);
  flt[0].dob_y += 100;
  next(397);
  EXPECT_FLOAT_EQ(needle_of(58), 38);
  // A scale of no width: the middle of its angles.
  wide_scale();
  veh[0].cus_rnd_hi_val[23] = -2000;
  veh[0].cus_rnd_hi_ang[23] = 100;
  next(337);
  EXPECT_FLOAT_EQ(needle_of(58), -50);
}

TEST_F(LegacyRadaltLightningVario, VariometerFirstPassAndPassAfterAGapReadNoSpikeAndTwoSlotsShareTheRate) {
  ASSERT_NO_FATAL_FAILURE(fresh_vario());
  wide_scale();
  flt[0].V_msc = 10;
  flt[0].dob_y = 100;  // far above what the rate was last taken at
  // More than two steps since the last pass: the panel was not drawn.
  next(337, 2.5f * STEP);
  EXPECT_FLOAT_EQ(needle_of(58), 0);
  EXPECT_TRUE(legacy_record::sounds.empty());
  // The clock set back (a replay, a reposition) likewise.
  flt[0].dob_y = 200;
  next(337, -10);
  EXPECT_FLOAT_EQ(needle_of(58), 0);
  // A climb: two variometers of one frame read the same, and the second
  // keeps the tone the first started.
  flt[0].dob_y += 3 * STEP;  // 590.6 ft/min
  mnw.totl_time += STEP;
  forget();
  pass(337, OLD_update_totenergy);
  pass(397, OLD_update_totenergy);
  ASSERT_EQ(needles.size(), 2u);
  EXPECT_NEAR(needles[0].angle, 59.06f, 0.05f);
  EXPECT_FLOAT_EQ(needles[1].angle, needles[0].angle);
  EXPECT_EQ(plays(37), 1);
  EXPECT_EQ(count_tones('s', 37), 0);
  EXPECT_EQ(count_tones('f', 37), 2);
  // A pause: the frame clock moves, the flight clock does not; it reads 0.
  mnw.real_time += 0.05f;
  forget();
  pass(337, OLD_update_totenergy);
  EXPECT_FLOAT_EQ(needles.at(0).angle, 0);
  EXPECT_EQ(count_tones('s', 37), 1);
}

TEST_F(LegacyRadaltLightningVario, VariometerTonesFollowTheRateInTheirBands) {
  ASSERT_NO_FATAL_FAILURE(fresh_vario());
  flt[0].V_msc = 0;
  flt[0].dob_y = 0;
  struct row {
    int type;
    float fpm;
    int tone;   // 37 climb, 36 sink, 0 none
    float frq;  // its pitch and volume ratio
  };
  const row rows[] = {{337, 9.9f, 0, 0},      {337, -9.9f, 0, 0},      {337, 300, 37, 0.5167f}, {397, 1190, 37, 2},
                      {337, 5000, 37, 2},     {337, -300, 36, 0.5167f}, {337, -1190, 36, 2},   {397, -300, 36, 0.5f},
                      {397, -594, 36, 0.01f}, {397, -2000, 36, 0.01f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.fpm);
    // Back to level first, so each row starts its own tone.
    next(r.type);
    flt[0].dob_y += r.fpm / con.msctofpm * STEP;
    next(r.type);
    int started = 0;
    for (const auto& s : legacy_record::sounds) {
      EXPECT_EQ(s.slot, r.tone);
      EXPECT_FLOAT_EQ(s.frq, 1);
      EXPECT_FLOAT_EQ(s.vol, 0.01f);
      started++;
    }
    EXPECT_EQ(started, r.tone ? 1 : 0);
    ASSERT_EQ(count_tones('f', r.tone), r.tone ? 1 : 0);
    if (r.tone) {
      EXPECT_NEAR(tone_calls.back().f, r.frq, 1e-3f);
    }
    // Level again: the tone stops.
    next(r.type);
    EXPECT_EQ(count_tones('s', r.tone), r.tone ? 1 : 0);
  }
}

TEST_F(LegacyRadaltLightningVario, VariometerMuteButtonStopsTheToneInItsOwnPass) {
  ASSERT_NO_FATAL_FAILURE(fresh_vario());
  flt[0].dob_y = 0;
  next(337);
  flt[0].dob_y += 1000 / con.msctofpm * STEP;
  next(337);
  ASSERT_EQ(plays(37), 1);
  // The click of the pass that mutes stops the tone and darkens the button.
  flt[0].dob_y += 1000 / con.msctofpm * STEP;
  mnw.totl_time += STEP;
  forget();
  click(337, OLD_update_totenergy, 44 + 9, -45 - 9);
  EXPECT_EQ(count_tones('s', 37), 1);
  EXPECT_TRUE(legacy_record::handles.empty());
  EXPECT_EQ(mnw.cursor_type, 10);
  flt[0].dob_y += 1000 / con.msctofpm * STEP;
  next(337);
  EXPECT_TRUE(legacy_record::sounds.empty());
  EXPECT_TRUE(tone_calls.empty());
  // Unmuted in a climb: lit, and the tone starts again.
  flt[0].dob_y += 1000 / con.msctofpm * STEP;
  mnw.totl_time += STEP;
  forget();
  click(337, OLD_update_totenergy, 44, -45);
  EXPECT_EQ(plays(37), 1);
  ASSERT_EQ(legacy_record::handles.size(), 1u);
  EXPECT_FLOAT_EQ(legacy_record::handles[0].x, 44);
  EXPECT_FLOAT_EQ(legacy_record::handles[0].y, -45);
  // Just outside the button nothing toggles.
  click(337, OLD_update_totenergy, 44 + 11, -45);
  EXPECT_EQ(legacy_record::handles.size(), 2u);
}

}  // namespace
