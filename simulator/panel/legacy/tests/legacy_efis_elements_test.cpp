// The legacy glass flight-display elements: the read-outs, sprites, needles
// and bars they draw and the flight-instrument drawers they hand their
// slots to are recorded on their way out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace legacy_efis_elements_test {

struct rect {
  int colour;
  float x, y, dx, dy;
};
struct handed {
  std::string drawer;
  float psi;  // the heading handed to the deviation symbols, else 0
};

std::vector<rect> rects;
std::vector<handed> calls;

constexpr float KTS = 1.9438445f;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
const int TYPES[] = {166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176,
                     177, 178, 179, 180, 181, 182, 183, 184, 451, 452, 484};

}  // namespace legacy_efis_elements_test

using namespace legacy_efis_elements_test;

extern "C" void __wrap__Z12OGL_fillrectifffff(int colour, float, float x, float y, float dx, float dy) {
  rects.push_back({colour, x, y, dx, dy});
}
extern "C" void __wrap__Z19OLD_update_arthorizv() { calls.push_back({"horizon", 0}); }
extern "C" void __wrap__Z17OLD_update_DG_HSIv() { calls.push_back({"hsi", 0}); }
extern "C" void __wrap__Z19OLD_update_airspeedv() { calls.push_back({"airspeed", 0}); }
extern "C" void __wrap__Z19OLD_update_altitudev() { calls.push_back({"altitude", 0}); }
extern "C" void __wrap__Z14OLD_update_VVIv() { calls.push_back({"vvi", 0}); }
extern "C" void __wrap__Z18OLD_update_loc_glsf(float psi) { calls.push_back({"loc_gls", psi}); }

namespace legacy_efis_elements_test {

using legacy_record::handles;
using legacy_record::needles;
using legacy_record::texts;

class LegacyEfisElements : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy_record::fresh_cockpit(100.0f, 0.1f);
    std::memset(&atm, 0, sizeof atm);
    std::memset(&env, 0, sizeof env);
    con.msctokts = KTS;
    // Everything an element reads set so that every element has something
    // to show: both selectors on VOR with DME, the gear down, flaps half.
    nav.EFIS_1_sel = nav.EFIS_2_sel = 2;
    for (int r = 0; r < 6; r++) {
      nav.has_dme[r] = 1;
      nav.dme_dist_nm[r] = 10.0f + r;
    }
    std::strcpy(nav.nav_id[4], "WPT");
    for (int g = 67; g <= 72; g++) veh[0].gear_deploy[g] = 1;
    flt[0].flap_rat = 0.5f;
    flt[0].psi_ind_mag[1] = 123;
    forget();
  }
  static void forget() {
    rects.clear();
    calls.clear();
    legacy_record::clear();
  }
  // One pass of element `type` at (200, 300), what earlier passes left
  // forgotten.
  static void draw(int type) {
    panel_fixture::make_slot(0, type, 200, 300);
    forget();
    OLD_update_EFIS_element();
  }
  static bool drew_anything() {
    return !texts.empty() || !handles.empty() || !needles.empty() || !rects.empty() || !calls.empty();
  }
  // The read-out at slot point (x, y).
  static const legacy_record::text* at(float x, float y) {
    for (const auto& t : texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
  // The number at slot point (x, y); text laid under it is passed over.
  static float value_at(float x, float y) {
    for (const auto& t : texts) {
      char* end = nullptr;
      const float v = std::strtof(t.s.c_str(), &end);
      if (t.x == x && t.y == y && end != t.s.c_str() && *end == 0) return v;
    }
    ADD_FAILURE() << "no number at " << x << ", " << y;
    return NaN;
  }
};

TEST_F(LegacyEfisElements, OneGateForEveryElement) {
  // Avionics off, a bus of exactly 0.1 and the first EFIS failed each keep
  // every element blank, the handed-on ones included; a bus just above 0.1
  // draws them all.
  struct gate {
    const char* what;
    int avionics;
    float bus;
    int efis1;
    bool draws;
  };
  const gate gates[] = {{"avionics off", 0, 1, 0, false},
                        {"bus at 0.1", 1, 0.1f, 0, false},
                        {"first EFIS failed", 1, 1, 6, false},
                        {"bus just above 0.1", 1, 0.1001f, 0, true}};
  for (const gate& g : gates)
    for (int type : TYPES) {
      set.avionics = g.avionics;
      flt[0].ENGN_bat_volt[0] = g.bus;
      flt[0].fail_stat[7] = g.efis1;
      draw(type);
      EXPECT_EQ(drew_anything(), g.draws) << g.what << ", type " << type;
      for (const auto& t : texts) EXPECT_EQ(t.charset, 110) << type;
    }
}

TEST_F(LegacyEfisElements, FlightInstrumentElementsAreHandedOn) {
  const struct {
    int type;
    const char* drawer;
  } cases[] = {{166, "horizon"},  {484, "horizon"}, {167, "hsi"}, {168, "hsi"},     {169, "hsi"},
               {170, "airspeed"}, {171, "altitude"}, {172, "vvi"}, {181, "vvi"},    {173, "loc_gls"},
               {174, "loc_gls"}};
  for (const auto& c : cases) {
    draw(c.type);
    ASSERT_EQ(calls.size(), 1u) << c.type;
    EXPECT_EQ(calls[0].drawer, c.drawer) << c.type;
    // The deviation symbols turn with the electric side's heading.
    if (std::string(c.drawer) == "loc_gls") {
      EXPECT_FLOAT_EQ(calls[0].psi, 123) << c.type;
    }
    EXPECT_TRUE(texts.empty() && handles.empty() && rects.empty()) << c.type;
  }
}

TEST_F(LegacyEfisElements, SecondEfisFailedBlanksOnlyGroundspeedAndFlaps) {
  flt[0].fail_stat[8] = 6;
  for (int type : TYPES) {
    draw(type);
    EXPECT_EQ(drew_anything(), type != 179 && type != 183) << type;
  }
}

TEST_F(LegacyEfisElements, SpeedsAndWind) {
  struct wind {
    const char* what;
    float spd, dir, var, psi;
    float shown, arrow;
  };
  const wind winds[] = {
      // Calm air: the direction is 0 plus the variation, the arrow points
      // at 180 - heading.
      {"calm", 0, 270, 5, 30, 5, 150},
      // Half way into the fade: half the direction.
      {"fading", 0.005f, 90, 0, 0, 45, 225},
      {"full", 10, 90, 0, 0, 90, 270},
      // Brought back into 0..360 both ways.
      {"below north", 10, 10, -20, 0, 350, 190},
      {"past north", 10, 350, 20, 300, 10, 230},
  };
  flt[0].V_msc = 100;
  flt[0].AV_msc = 90;
  for (const wind& w : winds) {
    atm.wind_spd_msc = w.spd;
    atm.wind_dir_true = w.dir;
    env.mag_var = w.var;
    flt[0].psi = w.psi;
    draw(175);
    EXPECT_NEAR(value_at(-19, 9), 100 * KTS, 1e-3) << w.what;
    EXPECT_NEAR(value_at(13, 9), 90 * KTS, 1e-3) << w.what;
    EXPECT_NEAR(value_at(-28, 0), w.shown, 1e-3) << w.what;
    EXPECT_NEAR(value_at(0, 0), w.spd * KTS, 1e-3) << w.what;
    ASSERT_EQ(needles.size(), 1u) << w.what;
    EXPECT_NEAR(needles[0].angle, w.arrow, 1e-3) << w.what;
    EXPECT_EQ(needles[0].kind, 46);
    EXPECT_FLOAT_EQ(needles[0].x, -19);
    EXPECT_FLOAT_EQ(needles[0].y, -12);
  }
}

TEST_F(LegacyEfisElements, BearingSourcesBySelector) {
  struct source {
    int type, sel;
    int state;  // label drawn, -1 none
    int colour, radio;
  };
  const source sources[] = {{176, 2, 1, 46, 0}, {176, 0, 0, 55, 2}, {177, 2, 1, 46, 1},
                            {177, 0, 0, 55, 3}, {176, 1, -1, 0, 0}, {177, 1, -1, 0, 0},
                            {176, 7, -1, 0, 0}, {177, -3, -1, 0, 0}};
  const char* ids[] = {"VOA", "VOB", "NDA", "NDB"};
  for (int r = 0; r < 4; r++) std::strcpy(nav.nav_id[r], ids[r]);
  for (const source& s : sources) {
    for (int dme = 1; dme >= 0; dme--) {
      (s.type == 176 ? nav.EFIS_1_sel : nav.EFIS_2_sel) = s.sel;
      nav.has_dme[s.radio] = dme;
      draw(s.type);
      const std::string what = std::to_string(s.type) + " sel " + std::to_string(s.sel) + " dme " + std::to_string(dme);
      if (s.state < 0) {
        // Selector 1 (or anything but ADF and VOR): an empty box, label
        // included.
        EXPECT_FALSE(drew_anything()) << what;
        continue;
      }
      ASSERT_EQ(handles.size(), 1u) << what;
      EXPECT_EQ(handles[0].state, s.state) << what;
      EXPECT_FLOAT_EQ(handles[0].x, 0);
      EXPECT_FLOAT_EQ(handles[0].y, 6);
      const legacy_record::text* id = at(-12, -5);
      ASSERT_NE(id, nullptr) << what;
      EXPECT_EQ(id->color, s.colour) << what;
      if (dme) {
        EXPECT_EQ(id->s, ids[s.radio]) << what;
        EXPECT_NEAR(value_at(-12, -15), 10 + s.radio, 1e-4) << what;
        EXPECT_EQ(at(-12, -15)->color, s.colour) << what;
      } else {
        EXPECT_EQ(id->s, "---") << what;
        EXPECT_EQ(texts.size(), 1u) << what;
      }
    }
  }
}

TEST_F(LegacyEfisElements, IdentifiersAreReadAtMostFiveBytes) {
  // Receiver arrays a peer or plug-in filled without a terminator.
  std::memset(nav.nav_id[0], 'Q', sizeof nav.nav_id[0]);
  std::memset(nav.nav_id[4], 'W', sizeof nav.nav_id[4]);
  draw(176);
  ASSERT_NE(at(-12, -5), nullptr);
  EXPECT_EQ(at(-12, -5)->s, "QQQQQ");
  draw(178);
  ASSERT_NE(at(0, 6), nullptr);
  EXPECT_EQ(at(0, 6)->s, "WWWWW");
}

TEST_F(LegacyEfisElements, WaypointArrivalTime) {
  struct arrival {
    const char* what;
    float zulu, kts, dist;
    float hours, minutes;
  };
  const arrival arrivals[] = {
      // 999 h ahead of 01:00 is 1000 h after midnight: day 41, 16:00.
      {"standing still", 3600, 0, 10, 16, 0},
      // 86,380 s and 40 s to go: past midnight, 00:00.
      {"over midnight", 86380, 90, 1, 0, 0},
      {"under two hours out", 36000, 100, 190, 11, 54},
      // 00:59:50 shows minute 59 of hour 0, never a minute 60.
      {"end of an hour", 3580, 3600, 10, 0, 59},
      // A distance of no number reads 0: arrival now.
      {"no distance", 7200, 100, NaN, 2, 0},
  };
  for (const arrival& a : arrivals) {
    mnw.zulu_time = a.zulu;
    flt[0].V_msc = a.kts / KTS;
    nav.dme_dist_nm[4] = a.dist;
    draw(178);
    EXPECT_FLOAT_EQ(value_at(0, -3), a.hours) << a.what;
    EXPECT_FLOAT_EQ(value_at(18, -3), a.minutes) << a.what;
    EXPECT_EQ(at(0, 6)->s, "WPT") << a.what;
  }
  // The separators and unit sit under the numbers.
  bool colon = false, unit = false;
  for (const auto& t : texts) {
    colon |= t.s == "  :  z" && t.x == 0 && t.y == -3;
    unit |= t.s == "     nm" && t.x == 0 && t.y == -12;
  }
  EXPECT_TRUE(colon && unit);
}

TEST_F(LegacyEfisElements, SingleNumberReadOuts) {
  flt[0].vx = 3;
  flt[0].vz = -4;
  flt[0].V_msc = 50;  // climbing or sinking does not count over the ground
  flt[0].Mach = 0.785f;
  nav.radalt_bug_ft = 200;
  const struct {
    int type;
    float x, y, value;
  } cases[] = {{179, -9, -4, 5 * KTS}, {180, -6, -4, 0.785f}, {182, -4, -4, 200}};
  for (const auto& c : cases) {
    draw(c.type);
    ASSERT_EQ(texts.size(), 1u) << c.type;
    EXPECT_NEAR(value_at(c.x, c.y), c.value, 1e-3) << c.type;
    EXPECT_EQ(texts[0].color, 45) << c.type;
  }
}

TEST_F(LegacyEfisElements, CoursesWrap) {
  const struct {
    float course, shown;
  } cases[] = {{-10, 350}, {370, 10}, {0, 0}, {360, 360}, {725, 5}, {NaN, 0}};
  for (int type : {451, 452})
    for (const auto& c : cases) {
      nav.OBS_mag[type - 451] = c.course;
      nav.OBS_mag[452 - type] = 77;
      draw(type);
      EXPECT_NEAR(value_at(4, -4), c.shown, 1e-3) << type << ": " << c.course;
    }
}

TEST_F(LegacyEfisElements, FlapBarHangsFromItsTop) {
  const struct {
    float f, y, dy;
  } cases[] = {{0, 14, 0}, {0.5f, -3.5f, 17.5f}, {1, -21, 35}};
  for (const auto& c : cases) {
    flt[0].flap_rat = c.f;
    draw(183);
    ASSERT_EQ(rects.size(), 1u) << c.f;
    EXPECT_EQ(rects[0].colour, 51);
    // From the slot origin (200, 300): the top edge stays at y 14.
    EXPECT_FLOAT_EQ(rects[0].x, 195) << c.f;
    EXPECT_FLOAT_EQ(rects[0].dx, 9) << c.f;
    EXPECT_FLOAT_EQ(rects[0].y, 300 + c.y) << c.f;
    EXPECT_FLOAT_EQ(rects[0].dy, c.dy) << c.f;
  }
}

TEST_F(LegacyEfisElements, GearSymbolOnlyWhenAllThreeAgree) {
  const struct {
    float g67, g68, g69, g70;
    int state;  // -1 no symbol
  } cases[] = {{0, 0, 0, 1, 0},        {0.009f, 0, 0, 0.5f, 0}, {1, 1, 1, 0, 1}, {0.991f, 1, 1, 0.5f, 1},
               {0, 0.5f, 0, 0, -1},    {1, 1, 0.98f, 1, -1},    {0.01f, 0, 0, 0, -1}, {0.99f, 1, 1, 1, -1}};
  for (const auto& c : cases) {
    float* g = veh[0].gear_deploy;
    g[67] = c.g67, g[68] = c.g68, g[69] = c.g69, g[70] = g[71] = g[72] = c.g70;
    draw(184);
    if (c.state < 0) {
      EXPECT_TRUE(handles.empty()) << c.g67 << " " << c.g68 << " " << c.g69;
      continue;
    }
    ASSERT_EQ(handles.size(), 1u) << c.g67;
    EXPECT_EQ(handles[0].state, c.state) << c.g67;
    EXPECT_FLOAT_EQ(handles[0].x, 0);
    EXPECT_FLOAT_EQ(handles[0].y, 0);
  }
}

}  // namespace legacy_efis_elements_test
