// The weather file reader as the simulator runs it. Expected values are
// decoded by hand from the report code (1 statute mile 1,609.344 m, 1 inHg
// 33.8639 hPa, 1 ft 0.3048 m), not taken from the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_rand.h"
#include "simulator/world/tests/metar_fixture.h"

using namespace metar_fixture;

namespace {

// Checks the weather file reader by writing small report files into a fresh folder, calling
// get_METAR near a known airport and comparing its outputs with values decoded by hand. Tables of
// single groups come first, then whole reports, damaged lines, and last the choice of station and
// line. The outputs start from presets, so a row that expects kUnset shows that a group was
// refused and the caller's value kept. decode() replaces the airport list and the file at each
// call; a test that calls read_at() directly must add its airports and write its file first.
struct float_case {
  const char* groups;
  // A pointer to member, so each row names the one scalar output it looks at. A group that sets
  // several outputs has a row for each.
  float outputs::*field;
  float expect;  // kUnset: the report must leave the caller's value
  float tol;
};

// The station lies at sea level here, so temperatures come out as reported. The gust output is the
// excess over the steady wind: 27015G25KT gives 25 - 15 = 10. Low-level wind shear is folded into
// the gust in the same way: WS020/27045KT after 27015KT gives 45 - 15 = 30 and leaves direction
// and speed alone.
TEST_F(MetarFile, DecodesEachGroupKind) {
  // Speeds in other units are rounded to whole knots before the gust is taken: 12006G12MPS is 23
  // kt less 12 kt, so 11. A metric visibility such as 0800 counts only after a wind group, while
  // 9999 is taken without one and means 15 nautical miles, 27,780 m. 0000 is read as 50 m, not as
  // zero.
  const std::vector<float_case> cases = {
      // time: seconds after midnight, the day ignored
      {"121753Z", &outputs::z_time, 17 * 3600 + 53 * 60, 0},
      {"122453Z", &outputs::z_time, kUnset, 0},
      {"121760Z", &outputs::z_time, kUnset, 0},
      {"12A753Z", &outputs::z_time, kUnset, 0},
      // wind
      {"27015G25KT", &outputs::dir, 270, 0},
      {"27015G25KT", &outputs::spd, 15, 0},
      {"27015G25KT", &outputs::gus, 10, 0},
      {"00000KT", &outputs::gus, 0, 0},
      {"00000KT", &outputs::dir, 0, 0},
      {"VRB03KT", &outputs::spd, 3, 0},
      {"270100G120KT", &outputs::spd, 100, 0},
      {"270100G120KT", &outputs::gus, 20, 0},
      {"240V300", &outputs::dir, kUnset, 0},
      {"270100KT", &outputs::spd, 100, 0},
      {"12006MPS", &outputs::spd, 12, 0},     // 11.7 kt
      {"12006G12MPS", &outputs::gus, 11, 0},  // 23 kt less 12
      {"12020KMH", &outputs::spd, 11, 0},     // 10.8 kt
      {"12006MP", &outputs::spd, kUnset, 0},
      {"/////KT", &outputs::spd, kUnset, 0},
      {"2701GKT", &outputs::spd, kUnset, 0},
      {"27015KT WS020/27045KT", &outputs::gus, 30, 0},
      {"27015KT WS020/27045KT", &outputs::dir, 270, 0},
      {"27015KT WS020/27045KT", &outputs::spd, 15, 0},
      // visibility
      {"10SM", &outputs::vis, 16093.44f, 1.0f},
      {"1/2SM", &outputs::vis, 804.67f, 0.1f},
      {"1 1/2SM", &outputs::vis, 2414.02f, 0.5f},
      {"27015KT 1 1/2SM", &outputs::vis, 2414.02f, 0.5f},
      {"M1/4SM", &outputs::vis, 402.34f, 0.1f},
      {"3/16SM", &outputs::vis, 301.75f, 0.1f},
      {"P6SM", &outputs::vis, 9656.06f, 1.0f},
      {"1/0SM", &outputs::vis, kUnset, 0},
      {"SM", &outputs::vis, kUnset, 0},
      {"27015KT 9999", &outputs::vis, 15 * 1852, 1.0f},
      {"9999", &outputs::vis, 15 * 1852, 1.0f},
      {"27015KT 240V300 0800", &outputs::vis, 800, 0},
      {"27015KT 0000", &outputs::vis, 50, 0},
      {"27015KT 10KM", &outputs::vis, 10000, 0},
      {"27015KT 3000NDV", &outputs::vis, 3000, 0},
      {"27015KT 1200NE", &outputs::vis, 1200, 0},
      {"27015KT 4000 1200NE", &outputs::vis, 4000, 0},
      {"27015KT 1200XY", &outputs::vis, kUnset, 0},
      {"27015KT CAVOK", &outputs::vis, 15 * 1852, 1.0f},
      {"27015KT 240V300 9999", &outputs::vis, 15 * 1852, 1.0f},
      {"27015KT 0800", &outputs::vis, 800, 0},
      {"0800", &outputs::vis, kUnset, 0},
      {"27015KT 08-0", &outputs::vis, kUnset, 0},
      // temperature and dew point
      {"M05/M08", &outputs::temp, -5, 0},
      {"M05/M08", &outputs::dewp, -8, 0},
      {"24/12", &outputs::dewp, 12, 0},
      {"31/M02", &outputs::temp, 31, 0},
      {"15/", &outputs::temp, kUnset, 0},
      {"15/", &outputs::dewp, kUnset, 0},
      {"5/3", &outputs::temp, kUnset, 0},
      // altimeter
      {"A2992", &outputs::baro, 29.92f, 0.001f},
      {"Q1013", &outputs::baro, 1013.0f / 33.8639f, 0.002f},
      {"A29-2", &outputs::baro, kUnset, 0},
      // nothing after the remarks is read
      {"RMK A2992", &outputs::baro, kUnset, 0},
      {"A2990 RMK AO2 A3001 30/20", &outputs::baro, 29.90f, 0.001f},
      {"A2990 RMK AO2 A3001 30/20", &outputs::temp, kUnset, 0},
      // A wind without its unit is in knots; four digits are no wind.
      {"27015", &outputs::dir, 270, 0},
      {"27015", &outputs::spd, 15, 0},
      {"27015G25", &outputs::gus, 10, 0},
      {"27015 0800", &outputs::vis, 800, 0},
      {"2701", &outputs::spd, kUnset, 0},
      // '=' ends the report, on its last group or apart from it.
      {"A3027=", &outputs::baro, 30.27f, 0.001f},
      {"24/12 A3027 =", &outputs::baro, 30.27f, 0.001f},
      {"24/12= A3027", &outputs::dewp, 12, 0},
      {"24/12= A3027", &outputs::baro, kUnset, 0},
  };
  for (const float_case& c : cases) {
    const outputs o = decode(c.groups);
    // Stops the test if the station was not found: every output would then keep its preset, and
    // the kUnset rows would pass for the wrong reason.
    ASSERT_EQ(o.apt, 0) << c.groups;
    // The preset has to come back bit for bit, so it is compared exactly; the tolerance of the row
    // is for decoded values.
    if (c.expect == kUnset)
      EXPECT_EQ(o.*c.field, kUnset) << c.groups;
    else
      EXPECT_NEAR(o.*c.field, c.expect, c.tol) << c.groups;
  }
}

// Fifty reads of the same report have to give different directions inside the compass range. A
// reader that gave one fixed direction would leave hi - lo at 0.
TEST_F(MetarFile, VariableWindTakesADirectionFromTheGenerator) {
  // Both start outside the compass on the far side, so the first direction drawn replaces them
  // both.
  float lo = 999, hi = -999;
  for (int k = 0; k < 50; k++) {
    const outputs o = decode("VRB03KT");
    lo = std::min(lo, o.dir);
    hi = std::max(hi, o.dir);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 360.0f);
  EXPECT_GT(hi - lo, 90.0f);  // it varies
}

// The class comes from the codes, the intensity from the sign before them,
// wherever the group stands in the observation.
TEST_F(MetarFile, WeatherGroupsAnywhereWithTheirIntensity) {
  // obs_vis is the class: 1 for rain, snow and drizzle, 2 for thunderstorms and hail, 0 for none
  // of these. obs_den is 1 for a minus sign, 2 for no sign, 3 for a plus sign. With several groups
  // the higher of each stands: -SHRA GS gives class 2 from GS and intensity 2, since GS has no
  // sign.
  struct weather_case {
    const char* groups;
    int obs_vis, obs_den;
  } cases[] = {
      {"10SM -TSRA", 2, 1},
      {"10SM +SN", 1, 3},
      {"10SM -DZ", 1, 1},
      {"10SM RA", 1, 2},
      {"10SM TS", 2, 2},
      {"10SM BR", 0, 0},
      {"10SM +FC", 0, 0},
      {"10SM BR SHRA", 1, 2},
      {"10SM FZFG -FZRA", 1, 1},
      {"RA 10SM", 1, 2},
      {"10SM -DZ +RA", 1, 3},
      {"10SM -SHRA GS", 2, 2},
      {"10SM R28L/2400FT -TSRA", 2, 1},
      {"10SM VCTS VCSH", 0, 0},
      {"10SM RERA", 0, 0},  // recent, not present weather
      {"10SM RAX", 0, 0},
      {"10SM FEW030 TEMPO 4000 RA BKN010", 0, 0},
      {"10SM FEW030 BECMG -SN", 0, 0},
      {"10SM NOSIG +TSRA", 0, 0},
      {"10SM FM1230 +TSRA", 0, 0},
      {"10SM FMRA", 0, 0},  // no trend time, and no weather
      {"10SM RMK -RA", 0, 0},
      {"CLR", 0, 0},
  };
  // Rows without weather expect 0 and not the preset -7, so a report that was found has to clear
  // both outputs even when no group sets them.
  for (const weather_case& c : cases) {
    const outputs o = decode(c.groups);
    EXPECT_EQ(o.obs_vis, c.obs_vis) << c.groups;
    EXPECT_EQ(o.obs_den, c.obs_den) << c.groups;
  }
  // The runway visual range sets nothing itself.
  EXPECT_NEAR(decode("27015KT 10SM R28L/2400FT").vis, 16093.44f, 1.0f);
}

// The first two layers are kept in the order of the report, not by height: FEW008 BKN080 OVC012
// keeps 800 ft and 8,000 ft and drops the lower overcast. An unused layer is not left at the
// caller's value but gets kind 0 and a base and top of 10,000 ft, 3,048 m.
TEST_F(MetarFile, TwoCloudLayersWithBasesAboveSeaLevel) {
  const float ft = 0.3048f;
  // h is the station's elevation in metres, and bases and tops are metres above sea level: BKN250
  // at 500 m gives 500 + 7,620 = 8,120 m, with the top 3,000 m higher. Broken is kind 4, overcast
  // and vertical visibility kind 5. FEW and SCT are kind 3 when low and kind 1 when high, as
  // FEW200 shows. A vertical visibility without a height, VV///, puts the base at the station
  // itself.
  struct cloud_case {
    const char* groups;
    float h;
    int type0, type1;
    float base0, tops0, base1;
  } cases[] = {
      {"FEW008", 0, 3, 0, 800 * ft, 800 * ft + 3000, 10000 * ft},
      {"BKN080", 0, 4, 0, 8000 * ft, 8000 * ft + 3000, 10000 * ft},
      {"OVC012", 0, 5, 0, 1200 * ft, 1200 * ft + 3000, 10000 * ft},
      {"FEW008 BKN080 OVC012", 0, 3, 4, 800 * ft, 800 * ft + 3000, 8000 * ft},
      {"FEW200", 0, 1, 0, 20000 * ft, 20000 * ft + 3000, 10000 * ft},
      {"BKN250", 500, 4, 0, 500 + 25000 * ft, 500 + 25000 * ft + 3000, 10000 * ft},
      {"VV002", 0, 5, 0, 200 * ft, 200 * ft + 3000, 10000 * ft},
      {"VV///", 100, 5, 0, 100, 3100, 10000 * ft},
      {"VV0020", 0, 0, 0, 10000 * ft, 10000 * ft, 10000 * ft},
      {"SKC", 0, 0, 0, 10000 * ft, 10000 * ft, 10000 * ft},
      {"BKN020CB", 0, 4, 0, 2000 * ft, 2000 * ft + 3000, 10000 * ft},
      {"SCT030TCU OVC080///", 0, 3, 5, 3000 * ft, 3000 * ft + 3000, 8000 * ft},
      {"BKN///CB OVC080", 0, 5, 0, 8000 * ft, 8000 * ft + 3000, 10000 * ft},
      {"BKN020XY", 0, 0, 0, 10000 * ft, 10000 * ft, 10000 * ft},
      // The cloud's genus after the height changes nothing.
      {"BKN030SC", 0, 4, 0, 3000 * ft, 3000 * ft + 3000, 10000 * ft},
      {"FEW008CU OVC012AC", 0, 3, 5, 800 * ft, 800 * ft + 3000, 1200 * ft},
      {"VV002SC", 0, 0, 0, 10000 * ft, 10000 * ft, 10000 * ft},
      {"OVC000", 100, 5, 0, 100, 3100, 10000 * ft},
      {"FEW030 TEMPO BKN010", 0, 3, 0, 3000 * ft, 3000 * ft + 3000, 10000 * ft},
  };
  for (const cloud_case& c : cases) {
    // The elevation goes into the airport record, not into the report; the reader has to add it to
    // the heights from there.
    const outputs o = decode(c.groups, c.h);
    EXPECT_EQ(o.cld_type[0], c.type0) << c.groups;
    EXPECT_EQ(o.cld_type[1], c.type1) << c.groups;
    EXPECT_NEAR(o.cld_base[0], c.base0, 0.5f) << c.groups;
    EXPECT_NEAR(o.cld_tops[0], c.tops0, 0.5f) << c.groups;
    // Only the base of the second layer is compared; the table holds no top for it.
    EXPECT_NEAR(o.cld_base[1], c.base1, 0.5f) << c.groups;
  }
}

TEST_F(MetarFile, TemperatureIsRaisedTwoDegreesPerThousandFeetOfTheStation) {
  const outputs o = decode("15/10", 1000.0f);
  EXPECT_NEAR(o.temp, 15.0f + 1000.0f / 0.3048f * 0.002f, 0.01f);  // 21.56
  EXPECT_EQ(o.dewp, 10.0f);
}

// A whole report as the file holds it.
TEST_F(MetarFile, AWholeReport) {
  // The remark T02440122 carries 24.4 and 12.2 degrees. The exact 24 and 12 expected below
  // therefore also show that the remarks were not used.
  const outputs o = decode("121753Z 25008KT 10SM FEW015 SCT250 24/12 A2990 RMK AO2 T02440122");
  EXPECT_EQ(o.z_time, 17 * 3600 + 53 * 60);
  EXPECT_EQ(o.dir, 250);
  EXPECT_EQ(o.spd, 8);
  // A wind without a gust writes 0; it does not leave the caller's value.
  EXPECT_EQ(o.gus, 0);
  EXPECT_NEAR(o.vis, 16093.44f, 1.0f);
  EXPECT_EQ(o.cld_type[0], 3);
  // SCT250 is 7,620 m up, so it is the high kind 1, while FEW015 is the low kind 3.
  EXPECT_EQ(o.cld_type[1], 1);
  EXPECT_NEAR(o.cld_base[0], 1500 * 0.3048f, 0.01f);
  EXPECT_EQ(o.temp, 24);
  EXPECT_EQ(o.dewp, 12);
  EXPECT_NEAR(o.baro, 29.90f, 0.001f);
  EXPECT_EQ(o.obs_vis, 0);
}

// Whole reports of many kinds, each with what a pilot reads from it,
// decoded by hand from the report code: bases in feet above the station
// (the station lies at sea level here), visibility in metres, 1 m/s =
// 1.9438 kt, 1 km/h = 0.5400 kt, 1 hPa = 0.0295287 inHg. kUnset: the report
// leaves the caller's value; kAny: not compared (a variable wind's
// direction is drawn at random).
constexpr float kAny = -999.0f;
// The value expected for 9999 and CAVOK: 15 nautical miles, 27,780 m, rather than the 10 km of the
// report code.
constexpr float kSM = 1609.344f, kUnlimited = 15 * 1852.0f;

// hhmm is the time as a plain number, 1753 for 17:53. kUnset in a base means an empty layer, which
// the test turns into 10,000 ft, unlike the other fields, where it means untouched. vv_layer is
// the index of the layer that came from a vertical visibility, -1 without one. fog is 1 for FG and
// FZFG, but 0 for BR and for VCFG, fog in the vicinity.
struct report_case {
  const char* report;
  float hhmm, dir, spd, gus, vis;
  int wx_class, wx_intensity;
  int type0;
  float base0_ft;
  int type1;
  float base1_ft, temp, dewp, baro;
  int vv_layer, fog;
};

// Worked winds: 16012G30MPS is 23.3 and 58.3 kt, rounded to 23 and 58, so the gust is 35; 24036KMH
// is 19.4 kt, so 19. In 4000 1500SW the first, prevailing visibility stands. Groups after TEMPO,
// BECMG or RMK change nothing, so SHRA BKN015 after TEMPO gives neither weather nor a third layer.
const report_case kReports[] = {
    // US reports in statute miles and inches
    {"121753Z 25008KT 10SM FEW015 SCT250 24/12 A2990 RMK AO2 SLP120 T02440122", 1753, 250, 8, 0,
     10 * kSM, 0, 0, 3, 1500, 1, 25000, 24, 12, 29.90f, -1, 0},
    {"120556Z 00000KT 1/4SM FG VV001 08/08 A3012 RMK AO2", 556, 0, 0, 0, 0.25f * kSM, 0, 0, 5, 100,
     0, kUnset, 8, 8, 30.12f, 0, 1},
    {"121856Z 18012KT 6SM -RA BR BKN025 OVC040 14/12 A2981 RMK AO2 RAB32", 1856, 180, 12, 0,
     6 * kSM, 1, 1, 4, 2500, 5, 4000, 14, 12, 29.81f, -1, 0},
    {"121851Z 24018G32KT 2SM +TSRA SCT020 BKN035CB OVC080 22/19 A2968 RMK AO2 PK WND 24035/1840",
     1851, 240, 18, 14, 2 * kSM, 2, 3, 3, 2000, 4, 3500, 22, 19, 29.68f, -1, 0},
    {"121655Z VRB02KT M1/4SM FZFG VV/// M00/M01 A3024 RMK AO2", 1655, kAny, 2, 0, 0.25f * kSM, 0, 0,
     5, 0, 0, kUnset, 0, -1, 30.24f, 0, 1},
    {"121753Z 09010KT 1 1/2SM -FZRA BR OVC008 M01/M02 A2995 RMK AO2 FZRAB15", 1753, 90, 10, 0,
     1.5f * kSM, 1, 1, 5, 800, 0, kUnset, -1, -2, 29.95f, -1, 0},
    {"122150Z 31015G22KT P6SM SKC 28/M05 A2997 RMK AO2", 2150, 310, 15, 7, 6 * kSM, 0, 0, 0, kUnset,
     0, kUnset, 28, -5, 29.97f, -1, 0},
    {"121853Z 27015KT 5SM HZ FEW100 32/04 A2985 WS020/27045KT RMK AO2", 1853, 270, 15, 30, 5 * kSM,
     0, 0, 3, 10000, 0, kUnset, 32, 4, 29.85f, -1, 0},
    {"121840Z 30012KT 3SM -SHRA GS BKN030CB 15/09 A2990", 1840, 300, 12, 0, 3 * kSM, 2, 2, 4, 3000,
     0, kUnset, 15, 9, 29.90f, -1, 0},
    {"121754Z 01020G28KT 1/2SM +SN BLSN VV008 M12/M15 A2987 RMK AO2", 1754, 10, 20, 8, 0.5f * kSM,
     1, 3, 5, 800, 0, kUnset, -12, -15, 29.87f, 0, 0},
    // International reports in metres and hectopascals, with trends
    {"121800Z 27008KT 9999 FEW018 SCT030TCU 30/25 Q1009 TEMPO 3000 SHRA BKN015", 1800, 270, 8, 0,
     kUnlimited, 0, 0, 3, 1800, 3, 3000, 30, 25, 1009 * 0.029528745f, -1, 0},
    {"121800Z 32006MPS 280V360 6000 -SN BKN012 OVC025 M04/M07 Q1021 NOSIG", 1800, 320, 12, 0, 6000,
     1, 1, 4, 1200, 5, 2500, -4, -7, 1021 * 0.029528745f, -1, 0},
    {"121800Z 13012KT CAVOK 34/M03 Q1012", 1800, 130, 12, 0, kUnlimited, 0, 0, 0, kUnset, 0, kUnset,
     34, -3, 1012 * 0.029528745f, -1, 0},
    {"121800Z 24036KMH 8000 SHRA SCT020 12/08 Q0998", 1800, 240, 19, 0, 8000, 1, 2, 3, 2000, 0,
     kUnset, 12, 8, 998 * 0.029528745f, -1, 0},
    {"121820Z 19005KT 0800 R24/1000N VCFG NSC 05/05 Q1018 BECMG 3000 BR", 1820, 190, 5, 0, 800, 0,
     0, 0, kUnset, 0, kUnset, 5, 5, 1018 * 0.029528745f, -1, 0},
    {"121800Z 20010KT 4000 1500SW BR SCT008 OVC015 09/08 Q1003 RERA", 1800, 200, 10, 0, 4000, 0, 0,
     3, 800, 5, 1500, 9, 8, 1003 * 0.029528745f, -1, 0},
    {"121800Z AUTO 10004KT 9999NDV // NCD 18/09 Q1015", 1800, 100, 4, 0, kUnlimited, 0, 0, 0,
     kUnset, 0, kUnset, 18, 9, 1015 * 0.029528745f, -1, 0},
    {"121800Z COR 05008KT 10KM -DZ OVC005 11/10 Q1016 BECMG FM1900 9999 NSW", 1800, 50, 8, 0, 10000,
     1, 1, 5, 500, 0, kUnset, 11, 10, 1016 * 0.029528745f, -1, 0},
    {"121830Z 16012G30MPS 0200 +TSGR FG VV002 17/16 Q0995 TEMPO 1000", 1830, 160, 23, 35, 200, 2, 3,
     5, 200, 0, kUnset, 17, 16, 995 * 0.029528745f, 0, 1},
    {"121855Z AUTO 22008KT 9999 //// BKN015/// FEW///CB 14/10 Q1011", 1855, 220, 8, 0, kUnlimited,
     0, 0, 4, 1500, 0, kUnset, 14, 10, 1011 * 0.029528745f, -1, 0},
    // A missing report: the time only
    {"121800Z NIL", 1800, kUnset, kUnset, kUnset, kUnset, 0, 0, 0, kUnset, 0, kUnset, kUnset,
     kUnset, kUnset, -1, 0},
    // Blanks of older text files
    {"121753Z\xCA"
     "25008KT\xCA\xCA"
     "10SM\xCA"
     "-RA\xCA"
     "BKN020\xCA"
     "A2990",
     1753, 250, 8, 0, 10 * kSM, 1, 1, 4, 2000, 0, kUnset, kUnset, kUnset, 29.90f, -1, 0},
};

TEST_F(MetarFile, ReportsReadAsAPilotReadsThem) {
  const float ft = 0.3048f;
  for (const report_case& c : kReports) {
    // The same set-up as decode(), done by hand because decode() and read_at() pass no notes to
    // the reader.
    vec_apt.clear();
    add_airport("TST1", 34.0f, -117.0f, 0.0f);
    write(std::string("METAR TST1 ") + c.report + "\n");
    outputs o;
    metar_notes notes;
    // A value that no row expects, so the -1 for a report without vertical visibility must have
    // been written by the reader.
    notes.vv_layer = -7;
    o.apt =
        get_METAR(34.0f, -117.0f, &o.z_time, o.cld_type, o.cld_base, o.cld_tops, &o.vis, &o.obs_vis,
                  &o.obs_den, &o.temp, &o.dewp, &o.dir, &o.spd, &o.gus, &o.baro, &notes);
    // Stands before the assertion, so that a failure there names the report too.
    SCOPED_TRACE(c.report);
    ASSERT_EQ(o.apt, 0);
    // Compares one output by the meaning of the expected value. kAny has to be tested first, for
    // it is a number as well and would otherwise be compared as one.
    auto field = [](const char* name, float got, float want, float tol) {
      if (want == kAny) return;
      if (want == kUnset)
        EXPECT_EQ(got, kUnset) << name;
      else
        EXPECT_NEAR(got, want, tol) << name;
    };
    // Splits the time: 1753 gives 17 hours, and 1753 - 1700 = 53 minutes, so 64,380 seconds. 556
    // gives 5 hours and 56 minutes.
    const float hh = std::floor(c.hhmm / 100);
    field("time", o.z_time, hh * 3600 + (c.hhmm - hh * 100) * 60, 0);
    field("direction", o.dir, c.dir, 0);
    field("speed", o.spd, c.spd, 0);
    field("gust", o.gus, c.gus, 0);
    field("visibility", o.vis, c.vis, 1.0f);
    EXPECT_EQ(o.obs_vis, c.wx_class);
    EXPECT_EQ(o.obs_den, c.wx_intensity);
    EXPECT_EQ(o.cld_type[0], c.type0);
    EXPECT_EQ(o.cld_type[1], c.type1);
    // An empty layer is expected at 10,000 ft and not at the preset, since the reader fills both
    // layers once it has a report.
    field("base 0", o.cld_base[0], c.base0_ft == kUnset ? 10000 * ft : c.base0_ft * ft, 0.5f);
    field("base 1", o.cld_base[1], c.base1_ft == kUnset ? 10000 * ft : c.base1_ft * ft, 0.5f);
    field("temperature", o.temp, c.temp, 0);
    field("dew point", o.dewp, c.dewp, 0);
    field("altimeter", o.baro, c.baro, 0.002f);
    EXPECT_EQ(notes.vv_layer, c.vv_layer);
    EXPECT_EQ(notes.fog, c.fog);
  }
}

// The station identifier and the prefix are no weather, wind or visibility,
// whatever their letters.
TEST_F(MetarFile, TheStationIsNeverReadAsAGroup) {
  // Each identifier has the form of a group: TSRA of a thunderstorm with rain, ADKT ends like a
  // wind, 1/SM like a visibility in miles, and 9999 is the metric one.
  for (const char* id : {"TSRA", "ADKT", "1/SM", "9999"}) {
    vec_apt.clear();
    add_airport(id, 34.0f, -117.0f, 0.0f);
    // With a prefix the station is the second word of the line, without one the first, so both
    // places have to be left out of the decoding.
    for (const char* prefix : {"", "METAR ", "SPECI "}) {
      write(std::string(prefix) + id + " 121753Z 00000KT A2992\n");
      const outputs o = read_at(34.0f, -117.0f);
      ASSERT_EQ(o.apt, 0) << id;
      EXPECT_EQ(o.obs_vis, 0) << id;
      // 00000KT writes a speed of 0 over the preset, so this also shows that the wind behind the
      // station was read.
      EXPECT_EQ(o.spd, 0) << id;
      EXPECT_EQ(o.vis, kUnset) << id;
    }
  }
}

// Damaged lines: nothing is read past the line, nothing is taken from a
// group cut short, and the caller's values stay where nothing was read.
TEST_F(MetarFile, LongBlankAndCutLines) {
  add_airport("TST1", 34.0f, -117.0f, 0.0f);
  // The line begins as a complete report for a known station, so its length alone is the reason to
  // refuse it.
  std::string huge = "METAR TST1 121753Z 27015KT 10SM A2992";
  while (huge.size() < 10000) huge += " -RA";
  // The loop ends at 37 + 2,491 x 4 = 10,001 characters; this brings the line to exactly 10,000.
  huge.resize(10000);
  write(huge + "\n");
  // A line too long is dropped as a whole; its readable beginning is not used.
  EXPECT_EQ(read_at(34.0f, -117.0f).apt, -1);
  write(huge);  // without a line end
  EXPECT_EQ(read_at(34.0f, -117.0f).apt, -1);
  // The next line has to be read from its own start. Speed 5 instead of 15, no rain and an
  // untouched altimeter show that nothing of the long line was carried over.
  write(huge + "\nMETAR TST1 121700Z 09005KT\n");
  outputs o = read_at(34.0f, -117.0f);
  EXPECT_EQ(o.spd, 5);
  EXPECT_EQ(o.obs_vis, 0);
  EXPECT_EQ(o.baro, kUnset);

  write(std::string(300, ' ') + "\n");
  EXPECT_EQ(read_at(34.0f, -117.0f).apt, -1);
  // A station with nothing behind it still counts as a report: the airport is returned and the
  // cloud kinds are cleared to 0, while the time keeps its preset.
  write("METAR TST1" + std::string(300, ' ') + "\n");
  o = read_at(34.0f, -117.0f);
  EXPECT_EQ(o.apt, 0);
  EXPECT_EQ(o.z_time, kUnset);
  EXPECT_EQ(o.cld_type[0], 0);

  // Each line stops inside its last group and has no line end. The groups before the cut must
  // still be decoded.
  const char* cut[] = {"METAR TST1 1217",
                       "METAR TST1 121753Z 2701",
                       "METAR TST1 121753Z 27015G2",
                       "METAR TST1 121753Z 27015KT 1/",
                       "METAR TST1 121753Z 27015KT 10SM FEW0",
                       "METAR TST1 121753Z 27015KT 10SM 24/1",
                       "METAR TST1 121753Z 27015KT 10SM A29",
                       "METAR TST1 121753Z 27015KT 10SM -"};
  for (const char* line : cut) {
    write(line);
    o = read_at(34.0f, -117.0f);
    ASSERT_EQ(o.apt, 0) << line;
    // The expectation is taken from the text of the line: a complete 27015KT gives 15, while 2701
    // and 27015G2 do not match and must leave the speed alone.
    const bool wind = std::strstr(line, "27015KT") != nullptr;
    EXPECT_EQ(o.spd, wind ? 15.0f : kUnset) << line;
    EXPECT_NEAR(o.vis, std::strstr(line, "10SM") ? 10 * kSM : kUnset, 1.0f) << line;
    EXPECT_EQ(o.cld_type[0], 0) << line;
    EXPECT_EQ(o.temp, kUnset) << line;
    EXPECT_EQ(o.baro, kUnset) << line;
    EXPECT_EQ(o.obs_vis, 0) << line;
  }
}

// Two groups of this report cannot be read, yet the log gets a single line, and the altimeter
// behind them is still decoded.
TEST_F(MetarFile, AMalformedGroupIsSkippedAndNotedOncePerReport) {
  std::FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  std::FILE* kept = xer;
  // Sends the reader's log to the temporary file. The old stream is put back right after the read,
  // before the temporary one is closed, or xer would be left pointing to a closed file.
  xer = log;
  const outputs o = decode("12A753Z /////KT 10SM A2992");
  xer = kept;
  EXPECT_EQ(o.z_time, kUnset);
  EXPECT_EQ(o.spd, kUnset);
  EXPECT_NEAR(o.baro, 29.92f, 0.001f);
  // Besides going back to the start, this is the positioning call that C requires between writing
  // to a stream and reading from it.
  std::rewind(log);
  int lines = 0;
  // Counts line ends, so a note counts only if it was finished with one.
  for (int ch; (ch = std::fgetc(log)) != EOF;) lines += ch == '\n';
  std::fclose(log);
  EXPECT_EQ(lines, 1);
}

// A2990 and forty times AO2 make 41 groups, so A3001 is the 42nd and beyond the limit. Had it been
// used, the altimeter would be 30.01.
TEST_F(MetarFile, GroupsPastTheFortiethAreDropped) {
  std::string groups = "A2990";
  for (int k = 0; k < 40; k++) groups += " AO2";
  groups += " A3001";
  EXPECT_NEAR(decode(groups).baro, 29.90f, 0.001f);
}

// ---- finding the report -------------------------------------------------------------

TEST_F(MetarFile, NoFileOrNoStationNearLeavesEveryOutput) {
  add_airport("TST1", 34.0f, -117.0f, 0.0f);
  const outputs untouched;
  // Exact comparison is right for the floats too, because an untouched preset has gone through no
  // arithmetic. The airport is the exception: it is the return value, so -1 replaces its preset of
  // -2.
  auto same = [&](const outputs& o) {
    EXPECT_EQ(o.apt, -1);
    EXPECT_EQ(o.z_time, untouched.z_time);
    EXPECT_EQ(o.cld_type[0], untouched.cld_type[0]);
    EXPECT_EQ(o.cld_type[1], untouched.cld_type[1]);
    EXPECT_EQ(o.cld_base[0], untouched.cld_base[0]);
    EXPECT_EQ(o.cld_base[1], untouched.cld_base[1]);
    EXPECT_EQ(o.cld_tops[0], untouched.cld_tops[0]);
    EXPECT_EQ(o.cld_tops[1], untouched.cld_tops[1]);
    EXPECT_EQ(o.vis, untouched.vis);
    EXPECT_EQ(o.obs_vis, untouched.obs_vis);
    EXPECT_EQ(o.obs_den, untouched.obs_den);
    EXPECT_EQ(o.temp, untouched.temp);
    EXPECT_EQ(o.dewp, untouched.dewp);
    EXPECT_EQ(o.dir, untouched.dir);
    EXPECT_EQ(o.spd, untouched.spd);
    EXPECT_EQ(o.gus, untouched.gus);
    EXPECT_EQ(o.baro, untouched.baro);
  };
  same(read_at(34.0f, -117.0f));  // no file
  write("TST1 121753Z 27015KT 10SM A2992\n");
  // The limit itself is outside: a difference of exactly 1.0 degree is refused.
  same(read_at(35.0f, -117.0f));  // 1.0 degree of latitude
  same(read_at(34.0f, -116.0f));  // 1.0 degree of longitude
  same(read_at(34.0f, 243.0f));   // no wrap at 180 degrees
  // Latitude and longitude are limited separately: 0.99 degrees off in both is accepted, though
  // the straight distance is about 1.4 degrees.
  EXPECT_EQ(read_at(34.99f, -116.01f).apt, 0);
}

TEST_F(MetarFile, NearestStationAndTheFirstLineAmongEquals) {
  add_airport("TSTA", 34.0f, -117.0f, 0.0f);  // 0
  add_airport("TSTB", 34.5f, -117.0f, 0.0f);  // 1
  add_airport("TSTC", 35.0f, -117.0f, 0.0f);  // 2
  // The lines stand in the order A, C, B, B, unlike the airports, so that the order of the file
  // and that of the airport list give different answers.
  write("TSTA 120100Z A2901\nTSTC 120300Z A2903\nTSTB 120200Z A2902\nTSTB 120400Z A2904\n");
  EXPECT_EQ(read_at(34.05f, -117.0f).apt, 0);
  const outputs b = read_at(34.55f, -117.0f);
  EXPECT_EQ(b.apt, 1);
  EXPECT_NEAR(b.baro, 29.02f, 0.001f);  // the station's first line
  // Halfway between A and B, and between B and C: the earlier line.
  EXPECT_EQ(read_at(34.25f, -117.0f).apt, 0);
  // At 34.75 B and C are equally far, 0.25 degrees, which a float holds exactly. C wins because
  // its line comes first in the file, although B has the lower airport index.
  EXPECT_EQ(read_at(34.75f, -117.0f).apt, 2);
}

TEST_F(MetarFile, LineEndsPrefixesAndBlanks) {
  add_airport("TST1", 34.0f, -117.0f, 0.0f);
  const std::string body = "121753Z 27015KT 10SM A2992";
  // All files carry the same report, so one set of expectations serves for them all. The literals
  // are broken after \xCA because a hex escape takes in every hex digit that follows it.
  const std::vector<std::string> files = {
      "TST1 " + body + "\n",
      "TST1 " + body + "\r",
      "TST1 " + body + "\r\n",
      "SHORT\r\nTST1 " + body,  // the last line without a line end
      "METAR TST1 " + body + "\n",
      "SPECI TST1 " + body + "\n",
      "TST1\xCA"
      "121753Z\xCA\xCA"
      "27015KT 10SM\xCA"
      "A2992\n",
  };
  for (const std::string& f : files) {
    write(f);
    const outputs o = read_at(34.0f, -117.0f);
    EXPECT_EQ(o.apt, 0) << f;
    EXPECT_EQ(o.spd, 15) << f;
    EXPECT_EQ(o.z_time, 17 * 3600 + 53 * 60) << f;
    EXPECT_NEAR(o.baro, 29.92f, 0.001f) << f;
  }
}

TEST_F(MetarFile, ALineAcrossABlockBoundaryIsReadWhole) {
  add_airport("TST1", 34.0f, -117.0f, 0.0f);
  std::string text;
  while (text.size() < 4080) text += "XXXX 121753Z 27015KT 10SM A2992\n";
  // Cuts the filler so that, with the line end, the report starts at offset 4,081. It is 31
  // characters long and so lies across offset 4,096, with 15 characters before it.
  text.resize(4080);
  text += "\nTST1 121753Z 27015KT 10SM A2992\n";
  write(text);
  EXPECT_EQ(read_at(34.0f, -117.0f).apt, 0);
}

TEST_F(MetarFile, LinesAndStationsThatAreNoReports) {
  add_airport("TST1", 34.0f, -117.0f, 0.0f);
  // add_airport() gives a position only through the runway, so this airport has none to be near
  // to.
  add_airport("TST2", 34.0f, -117.0f, 0.0f, false);  // no runway
  const size_t keys = apt_hash.size();
  std::string long_line = "TST1 121753Z 27015KT A2992";
  while (long_line.size() < 520) long_line += " AO2";
  // Four lines, each refused for its own reason: 522 characters are too long, TST2 has no runway,
  // ZZZZ is not in the list, and TST1 12 is too short.
  write(long_line + "\nTST2 120000Z A2992\nZZZZ 120000Z A2992\nTST1 12\n");
  EXPECT_EQ(read_at(34.0f, -117.0f).apt, -1);
  // Looking up ZZZZ in a way that inserts a missing key would raise this count by one.
  EXPECT_EQ(apt_hash.size(), keys);  // an unknown station is not entered
}

// 0xC4 is negative where char is signed. If the byte were widened with its sign on one side and
// without it on the other, the airport and the line would get different keys and not meet.
TEST_F(MetarFile, StationKeysCompareAsUnsignedBytes) {
  add_airport(
      "T\xC4"
      "S1",
      34.0f, -117.0f, 0.0f);
  write(
      "T\xC4"
      "S1 121753Z 27015KT\n");
  EXPECT_EQ(read_at(34.0f, -117.0f).spd, 15);
}

// Damaged files: cut short, bytes flipped, runs of blanks and line ends. No
// read may fault (the sanitizer builds see to that) or give an airport that
// does not exist.
TEST_F(MetarFile, DamagedFilesDoNotFault) {
  add_airport("TST1", 34.0f, -117.0f, 100.0f);
  add_airport("TST2", 34.5f, -117.0f, 100.0f);
  std::string good;
  const char* lines[] = {
      "METAR TST1 121753Z 25008KT 10SM FEW015 SCT250 24/12 A2990 RMK AO2 T02440122\n",
      "SPECI TST2 121812Z 23012G20KT 3SM -RA BR OVC008 16/14 A2978\r\n",
      "TST1 121755Z VRB03KT 1 1/2SM R28L/2400FT +TSRA BKN020CB M05/M08 Q1008 NOSIG\r",
      "TST2 121755Z 27015KT WS020/27045KT M1/4SM 3/16SM P6SM 9999\n",
  };
  for (int k = 0; k < 30; k++) good += lines[k % 4];
  // A fixed seed makes the damage the same in each run, so a failing trial can be repeated.
  HL_srand(7);
  for (int trial = 0; trial < 400; trial++) {
    std::string bad = good;
    // Every third trial is cut short. For draws below 32,768 the new length is less than the old
    // one and may be 0, which is why the loop below also checks for an empty text.
    if (trial % 3 == 0) bad.resize((size_t)HL_rand() * bad.size() / 32768);
    const int flips = 1 + HL_rand() % 40;
    for (int f = 0; f < flips && !bad.empty(); f++) {
      const size_t at = (size_t)HL_rand() * bad.size() / 32768;
      const char pick[] = {' ', '\n', '\r', '/', 'M', 'G', 'K', 'T', 'S', '\0', '\xCA', '\xFF'};
      // Half of the changes take a character that means something to the reader, such as a blank,
      // a line end or a zero byte; the other half take any byte value.
      bad[at] = (HL_rand() % 2) ? pick[HL_rand() % sizeof pick] : (char)(HL_rand() % 256);
    }
    write(bad);
    // Both stations are within a degree, 0.2 and 0.3 away, so either may be the answer, depending
    // on which lines survive.
    const outputs o = read_at(34.2f, -117.0f);
    EXPECT_GE(o.apt, -1);
    EXPECT_LT(o.apt, 2);
  }
}

// The text sought is the first argument, and the result is 1 or 0, not a position. Text longer
// than the one searched is simply not found. The last check uses 0xCA without its top bit, which
// must not count as a blank.
TEST(MetarText, FindStrAndIsSpace) {
  EXPECT_EQ(find_str("RA", "-SHRA"), 1);
  EXPECT_EQ(find_str("RA", "RA"), 1);
  EXPECT_EQ(find_str("RA", "R"), 0);
  EXPECT_EQ(find_str("TS", "+SN"), 0);
  EXPECT_EQ(find_str("", ""), 1);
  EXPECT_EQ(is_space(' '), 1);
  EXPECT_EQ(is_space('\xCA'), 1);
  EXPECT_EQ(is_space('\t'), 0);
  EXPECT_EQ(is_space('\x4A'), 0);
}

}  // namespace
