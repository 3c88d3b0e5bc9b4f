// The legacy flight-plan unit on small lists of invented places: its power
// gate, the once-a-second pass (stepping on, distance and time, the
// altitude handed to the autopilot), the keys editing the plan, the GPS
// destination it sets, and plans saved and loaded through the file dialog,
// which answers with the path it proposes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "simulator/panel/gps_fms.h"
#include "simulator/panel/legacy/tests/legacy_avionics_fixture.h"
#include "simulator/panel/legacy/tests/legacy_places.h"

extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string*, std::string*) {
  return 1;
}

namespace legacy_fms_test {

using namespace legacy_avionics;
using legacy_places::number_at;
using legacy_places::text_at;

constexpr float NM_LAT = 1.0f / 60.0f;  // degrees of latitude in a mile

// Keys of the large unit (374).
constexpr float LINE_ID[2] = {-76, 59}, LINE_ALT[2] = {76, 39};
constexpr float CLEAR_PLAN[2] = {-56, 12}, PREVIOUS[2] = {-33, 12}, NEXT[2] = {-10, 12}, CLEAR_ENTRY[2] = {13, 12},
                ACTIVATE[2] = {36, 12};
constexpr float APT[2] = {-56, -6}, VOR[2] = {-33, -6}, LL[2] = {36, -6}, SIGN[2] = {59, -7};
constexpr char KEYBOARD[5][9] = {"123ABCDE", "456FGHIJ", "789KLMNO", "b0ePQRST", "lsUVWXYZ"};

class LegacyFms : public AvionicsTest {
 protected:
  void SetUp() override {
    AvionicsTest::SetUp();
    legacy_places::fill_lists();
    con.planet_rad = 6378145.0f;  // the legs' flat frame
    mnw.puff1 = 0;
    flt[0].dob_lat = 10.0;
    flt[0].dob_lon = 20.0;
    flt[0].V_msc = 100.0f;
    old_fms_next_index = 0;
    slot(374);
    press(LINE_ID);
  }
  void pass() override {
    fresh();
    OLD_update_FMS();
  }
  void press(const float* at) { click(at[0], at[1]); }
  // Keyboard keys: 'b' back, 'e' end, 'l' load, 's' save; the large
  // unit's grid unless the small one's is given.
  void type(const char* keys, float x0 = -60, float y0 = -26, float dy = 15) {
    for (const char* k = keys; *k; k++)
      for (int r = 0; r < 5; r++)
        for (int c = 0; c < 8; c++)
          if (KEYBOARD[r][c] == *k) click(17.0f * (float)c + x0, y0 - dy * (float)r);
  }
  // One once-a-second pass with the mouse away.
  void second() {
    mnw.puff1 = 1;
    rest();
    mnw.puff1 = 0;
  }
  static void entry(int e, int kind, const char* id, float lat, float lon, const char* alt = "") {
    nav.fms_type[e] = kind;
    std::memset(nav.fms_idstr[e], 0, sizeof nav.fms_idstr[e]);
    std::snprintf(nav.fms_idstr[e], sizeof nav.fms_idstr[e], "%s", id);
    std::snprintf(nav.fms_altstr[e], sizeof nav.fms_altstr[e], "%s", alt);
    nav.fms_lat[e] = lat;
    nav.fms_lon[e] = lon;
  }
  static std::string gps_id() { return nav.nav_id[4]; }
};

TEST_F(LegacyFms, WithoutPowerNothingIsDrawnComputedOrKeyed) {
  entry(0, 1, "QA00", 10.0f, 20.0f);
  entry(1, 1, "QA01", 10.0f, 21.0f);
  msc.show_hotspots = 1;
  for (int avionics_off = 0; avionics_off < 2; avionics_off++) {
    unpower(avionics_off);
    press(CLEAR_PLAN);
    second();
    EXPECT_EQ(nav.fms_type[0], 1);
    EXPECT_EQ(nav.fms_next_index, 0);
    EXPECT_TRUE(strings.empty() && numbers.empty());
    EXPECT_EQ(frames(), 0);
  }
}

TEST_F(LegacyFms, PassingTheActiveEntryStepsOnWithinOneSecond) {
  // Entry 0 at 10 N 20 E, entry 1 half a degree east (about 30 nm on).
  const float nm_lon = NM_LAT / std::cos(10.0f * con.degtorad);
  struct {
    float miles_east, heading;
    int want;
  } rows[] = {{8, 90, 1}, {12, 90, 0}, {8, 270, 0}};
  for (const auto& r : rows) {
    std::memset(&nav, 0, sizeof nav);
    old_fms_next_index = 0;
    entry(0, 3, "ABC", 10.0f, 20.0f);
    entry(1, 1, "QA03", 10.0f, 20.5f);
    nav.fms_index[1] = 3;
    flt[0].dob_lon = 20.0 + r.miles_east * nm_lon;
    flt[0].psi = r.heading;
    second();
    EXPECT_EQ(nav.fms_next_index, r.want) << r.miles_east << " nm, heading " << r.heading;
    if (r.want == 1) {
      EXPECT_EQ(nav.gps_type, 1);
      EXPECT_EQ(nav.gps_use_index, 3);
      EXPECT_EQ(gps_id(), "QA03");
      EXPECT_EQ(nav.fms_disp_index, 1);
      EXPECT_EQ(number_at(39, 68), 2);  // the unit shows entry 1 in the same pass
    }
  }
}

TEST_F(LegacyFms, TheLastEntryIsNeverWalked) {
  entry(98, 1, "QA00", 10.0f, 20.0f);
  entry(99, 1, "QA01", 10.0f, 21.0f);
  nav.fms_next_index = nav.fms_disp_index = 98;
  old_fms_next_index = 98;
  flt[0].dob_lon = 20.02;
  flt[0].psi = 90;
  second();
  EXPECT_EQ(nav.fms_next_index, 99);
  flt[0].dob_lon = 21.02;
  second();
  second();
  EXPECT_EQ(nav.fms_next_index, 99);
  EXPECT_EQ(number_at(-36, 28), 0);  // nothing left to fly on the plan
}

TEST_F(LegacyFms, DistanceAndTimeAlongThePlan) {
  // The aircraft 10 nm short of entry 0 flying toward it, entry 1 left
  // empty, entry 2 60 nm north of entry 0.
  entry(0, 1, "QA00", 10.0f, 20.0f);
  entry(1, 1, "QA01", 0.0f, 0.0f);
  entry(2, 1, "QA02", 11.0f, 20.0f);
  flt[0].dob_lat = 10.0 - 10.0 * NM_LAT;
  flt[0].psi = 0;
  flt[0].V_msc = 60.0f / con.msctokts;
  second();
  nav.fms_disp_index = 2;
  second();
  // The leg to entry 2 starts at entry 0, not at the empty entry's 0 N 0 E.
  EXPECT_NEAR(number_at(-36, 28), 70.0f, 0.2f);
  EXPECT_EQ(number_at(30, 28), 1);
  EXPECT_NEAR(number_at(48, 28), 10, 1);

  // Paged back before the active entry: nothing to go.
  nav.fms_next_index = 2;
  old_fms_next_index = 2;
  nav.fms_disp_index = 1;
  second();
  EXPECT_EQ(number_at(-36, 28), 0);
  EXPECT_EQ(number_at(30, 28), 0);
  EXPECT_EQ(number_at(48, 28), 0);

  // 100 nm at a crawl: held at 99 h 59 min.
  nav.fms_next_index = nav.fms_disp_index = 0;
  old_fms_next_index = 0;
  flt[0].dob_lat = 10.0 - 100.0 * NM_LAT;
  flt[0].V_msc = 0.005f;
  second();
  EXPECT_NEAR(number_at(-36, 28), 100.0f, 0.2f);
  EXPECT_EQ(number_at(30, 28), 99);
  EXPECT_EQ(number_at(48, 28), 59);
}

TEST_F(LegacyFms, LegLengths) {
  struct {
    double lat1, lon1;
    float lat2, lon2, nm;
  } rows[] = {{0, 0, 0, 1, 60.0f},
              {0, 0, 1, 0, 60.0f},
              {40.6398, -73.7789, 33.9425f, -118.4081f, 2144.5f},
              {51.4775, -0.4614, 40.6398f, -73.7789f, 2989.0f}};
  for (const auto& r : rows) {
    entry(0, 1, "QA00", r.lat2, r.lon2);
    flt[0].dob_lat = r.lat1;
    flt[0].dob_lon = r.lon1;
    second();
    EXPECT_NEAR(number_at(-36, 28), r.nm, 0.5f) << r.lat1 << " " << r.lon1;
  }
}

TEST_F(LegacyFms, TheActiveAltitudeGoesToTheAutopilotOnlyWhenItIsANumber) {
  nav.HSIsel = 2;
  struct {
    int mode_hnav;
    const char* alt;
    float want;
  } rows[] = {{19, "12000", 12000}, {19, "", 5000}, {19, "12A00", 5000}, {18, "12000", 5000}};
  for (const auto& r : rows) {
    nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 5000;
    nav.mode_hnav = r.mode_hnav;
    entry(0, 1, "QA00", 10.5f, 20.0f, r.alt);
    second();
    EXPECT_EQ(nav.alt_hold_ft_dial, r.want) << r.mode_hnav << " '" << r.alt << "'";
    EXPECT_EQ(nav.alt_hold_ft_use, r.want) << r.mode_hnav << " '" << r.alt << "'";
  }
}

TEST_F(LegacyFms, KeyedIdentifierResolvesAndEntryZeroBecomesTheDestination) {
  nav.fms_next_index = 3;
  old_fms_next_index = 3;
  press(VOR);
  type("ABC");
  EXPECT_EQ(std::string(nav.fms_idstr[0]), "ABC");
  EXPECT_EQ(nav.fms_index[0], 2);  // the VOR beside the aircraft
  EXPECT_EQ(nav.fms_lat[0], 10.5f);
  EXPECT_EQ(gps_id(), "ABC");
  EXPECT_EQ(nav.gps_type, 3);
  EXPECT_EQ(nav.gps_use_index, 2);
  EXPECT_EQ(nav.fms_next_index, 3);
  rest();
  EXPECT_EQ(text_at(-60, 58), "VOR");
  EXPECT_EQ(text_at(-60, 48), "Near Abbey VOR");
  EXPECT_EQ(text_at(-36, 58), "ABC");

  // An airport takes its first runway's place.
  press(NEXT);
  press(APT);
  type("QA04");
  EXPECT_EQ(nav.fms_index[1], 4);
  EXPECT_FLOAT_EQ(nav.fms_lat[1], 10.4f);
  EXPECT_EQ(nav.fms_lon[1], 21.0f);
  EXPECT_EQ(gps_id(), "ABC");  // only entry 0 is the destination
  // Previous pressed while entry 0 is shown makes it the destination again.
  nav.gps_type = 1;
  press(PREVIOUS);
  press(PREVIOUS);
  EXPECT_EQ(nav.gps_type, 3);

  // Activate hands over kind and index only.
  press(NEXT);
  press(ACTIVATE);
  EXPECT_EQ(nav.fms_next_index, 1);
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_EQ(nav.gps_use_index, 4);
  EXPECT_EQ(gps_id(), "ABC");
}

TEST_F(LegacyFms, TypedPositions) {
  // A never-used entry: normalised at 0 N 0 E, which the walk treats as empty.
  press(CLEAR_PLAN);
  press(LL);
  EXPECT_EQ(std::string(nav.fms_idstr[0]), "+00.00 +000.00");
  EXPECT_EQ(nav.fms_lat[0], 0);
  EXPECT_EQ(nav.fms_lon[0], 0);
  // From place 1 the digits fill 1, 2, 4 and 5: the point is stepped over.
  type("03762");
  EXPECT_NEAR(nav.fms_lat[0], 37.62f, 1e-4f);
  EXPECT_EQ(std::string(nav.fms_idstr[0]), "+37.62 +000.00");
  rest();
  EXPECT_EQ(markers.back().x, 6 * 7 - 36);  // past the blank, on the longitude's sign
  // The sign key flips the longitude's sign and moves on past it.
  press(SIGN);
  type("12");
  EXPECT_NEAR(nav.fms_lon[0], -120.0f, 1e-4f);
}

TEST_F(LegacyFms, TheAltitudeFieldNeverWritesPastItsFifthPlace) {
  nav.fms_disp_index = 99;
  old_fms_next_index = nav.fms_next_index = 99;
  entry(99, 1, "QA00", 10.0f, 20.0f);
  entry(0, 1, "QA01", 10.0f, 21.0f);
  press(LINE_ALT);
  press(SIGN);  // the sign key works on the identifier only
  type("1234567890");
  EXPECT_EQ(std::string(nav.fms_altstr[99]), "67890");
  EXPECT_EQ(nav.fms_altstr[99][5], 0);
  EXPECT_EQ(std::string(nav.fms_idstr[99]), "QA00");
  rest();
  EXPECT_EQ(markers.back().x, 6 * 0 - 18);  // wrapped from the fifth place
  type("12");
  rest();
  EXPECT_EQ(markers.back().x, 6 * 2 - 18);
  type("bbb");
  rest();
  EXPECT_EQ(markers.back().x, -18);  // back stops at the first place

  // The same on an identifier moved on by the sign key: writes stay within
  // the identifier's four places.
  press(LINE_ID);
  for (int k = 0; k < 8; k++) press(SIGN);  // the cursor on place 10
  type("Q");
  EXPECT_EQ(std::string(nav.fms_idstr[99], 4), "---Q");
  EXPECT_EQ(nav.fms_idstr[99][10], 0);
}

TEST_F(LegacyFms, ClearingEntriesAndThePlan) {
  entry(0, 1, "QA00", 10.0f, 20.0f, "9000");
  nav.fms_index[0] = 6;
  press(CLEAR_ENTRY);
  EXPECT_EQ(nav.fms_type[0], 0);
  EXPECT_EQ(std::string(nav.fms_idstr[0]), "     ");
  EXPECT_EQ(std::string(nav.fms_altstr[0]), "");
  EXPECT_EQ(nav.fms_lat[0], 10.0f);  // still a point of the walk
  EXPECT_EQ(nav.fms_lon[0], 20.0f);

  entry(0, 1, "QA00", 10.0f, 20.0f);
  entry(5, 3, "ABC", 10.5f, 20.5f);
  nav.fms_next_index = 5;
  std::strcpy(nav.nav_id[4], "ABC");
  nav.gps_type = 3;
  press(CLEAR_PLAN);
  EXPECT_EQ(nav.fms_type[5], 0);
  EXPECT_EQ(nav.fms_idstr[5][0], 0);
  EXPECT_EQ(nav.fms_lat[5], 0);
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(gps_id(), "");
  EXPECT_EQ(nav.gps_type, 0);
  EXPECT_EQ(nav.gps_use_index, 6);
}

TEST_F(LegacyFms, SavedPlanLoadsBackAtItsFirstEntry) {
  press(APT);
  type("QA02s");
  entry(1, 3, "ABC", 10.5f, 20.5f);
  press(CLEAR_PLAN);
  nav.fms_next_index = nav.fms_disp_index = 5;
  std::strcpy(nav.nav_id[4], "X");
  type("l");
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(nav.fms_disp_index, 0);
  EXPECT_EQ(std::string(nav.fms_idstr[0]), "QA02");
  EXPECT_EQ(gps_id(), "QA02");
  EXPECT_EQ(nav.gps_type, 1);
  EXPECT_EQ(nav.gps_use_index, 2);
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 10.2f);
}

TEST_F(LegacyFms, TheSmallUnitsTighterGridAndLowerText) {
  slot(390, 2.0f);
  click(-76, 46);   // line key 1
  click(-56, -10);  // APT
  type("QA05", -59, -25, 10);
  EXPECT_EQ(nav.fms_type[0], 1);
  EXPECT_EQ(std::string(nav.fms_idstr[0]), "QA05");
  EXPECT_EQ(nav.fms_index[0], 5);
  click(-10, 2);  // next
  EXPECT_EQ(nav.fms_disp_index, 1);
  EXPECT_EQ(text_at(-45, 68 - 19), "Plan Segment:");
  EXPECT_EQ(number_at(39, 68 - 19), 1);  // drawn before the key acted
  rest();
  EXPECT_EQ(number_at(39, 68 - 19), 2);
}

TEST_F(LegacyFms, PlanIndexesSetFromOutsideAreHeldWithinThePlan) {
  entry(99, 1, "QA00", 10.0f, 20.0f);
  struct {
    int disp, next, shown;
  } rows[] = {{500, 1000, 99}, {-3, -7, 0}, {1 << 30, -(1 << 30), 99}};
  for (const auto& r : rows) {
    nav.fms_disp_index = r.disp;
    nav.fms_next_index = r.next;
    old_fms_next_index = r.next;
    press(LINE_ID);
    press(APT);
    type("Q");
    EXPECT_EQ(nav.fms_idstr[r.shown][0], 'Q') << r.disp;
    second();
    EXPECT_EQ(number_at(39, 68), r.shown + 1) << r.disp;
  }
}

}  // namespace legacy_fms_test
