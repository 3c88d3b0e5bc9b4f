// The weather file reader as the simulator runs it. Expected values are
// decoded by hand from the report code (1 statute mile 1,609.344 m, 1 inHg
// 33.8639 hPa, 1 ft 0.3048 m), not taken from the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/hl_rand.h"
#include "simulator/world/tests/metar_fixture.h"

using namespace metar_fixture;

namespace {

struct float_case {
  const char* groups;
  float outputs::*field;
  float expect;  // kUnset: the report must leave the caller's value
  float tol;
};

TEST_F(MetarFile, DecodesEachGroupKind) {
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
      {"270100KT", &outputs::spd, kUnset, 0},
      {"12006MPS", &outputs::spd, kUnset, 0},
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
      {"27015KT 9999", &outputs::vis, 9999, 0},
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
  };
  for (const float_case& c : cases) {
    const outputs o = decode(c.groups);
    ASSERT_EQ(o.apt, 0) << c.groups;
    if (c.expect == kUnset)
      EXPECT_EQ(o.*c.field, kUnset) << c.groups;
    else
      EXPECT_NEAR(o.*c.field, c.expect, c.tol) << c.groups;
  }
}

TEST_F(MetarFile, VariableWindTakesADirectionFromTheGenerator) {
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

TEST_F(MetarFile, WeatherRightAfterTheVisibilityOrAsAWholeCode) {
  struct weather_case {
    const char* groups;
    int obs_vis, obs_den;
  } cases[] = {
      {"10SM -TSRA", 2, 3},
      {"10SM +SN", 1, 3},
      {"10SM -DZ", 1, 1},
      {"10SM BR", 0, 0},
      {"10SM BR SHRA", 0, 0},
      {"10SM BR RA", 1, 3},
      {"RA 10SM", 1, 3},
      {"10SM -DZ RA", 1, 3},
      {"10SM R28L/2400FT -TSRA", 0, 0},
      {"10SM FEW030 TEMPO 4000 RA BKN010", 1, 3},
      {"CLR", 0, 0},
  };
  for (const weather_case& c : cases) {
    const outputs o = decode(c.groups);
    EXPECT_EQ(o.obs_vis, c.obs_vis) << c.groups;
    EXPECT_EQ(o.obs_den, c.obs_den) << c.groups;
  }
  // The runway visual range sets nothing itself.
  EXPECT_NEAR(decode("27015KT 10SM R28L/2400FT").vis, 16093.44f, 1.0f);
}

TEST_F(MetarFile, TwoCloudLayersWithBasesAboveSeaLevel) {
  const float ft = 0.3048f;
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
      {"VV002", 0, 0, 0, 10000 * ft, 10000 * ft, 10000 * ft},
      {"SKC", 0, 0, 0, 10000 * ft, 10000 * ft, 10000 * ft},
      {"BKN020CB", 0, 0, 0, 10000 * ft, 10000 * ft, 10000 * ft},
      {"OVC000", 100, 5, 0, 100, 3100, 10000 * ft},
      {"FEW030 TEMPO BKN010", 0, 3, 4, 3000 * ft, 3000 * ft + 3000, 1000 * ft},
  };
  for (const cloud_case& c : cases) {
    const outputs o = decode(c.groups, c.h);
    EXPECT_EQ(o.cld_type[0], c.type0) << c.groups;
    EXPECT_EQ(o.cld_type[1], c.type1) << c.groups;
    EXPECT_NEAR(o.cld_base[0], c.base0, 0.5f) << c.groups;
    EXPECT_NEAR(o.cld_tops[0], c.tops0, 0.5f) << c.groups;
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
  const outputs o =
      decode("121753Z 25008KT 10SM FEW015 SCT250 24/12 A2990 RMK AO2 T02440122");
  EXPECT_EQ(o.z_time, 17 * 3600 + 53 * 60);
  EXPECT_EQ(o.dir, 250);
  EXPECT_EQ(o.spd, 8);
  EXPECT_EQ(o.gus, 0);
  EXPECT_NEAR(o.vis, 16093.44f, 1.0f);
  EXPECT_EQ(o.cld_type[0], 3);
  EXPECT_EQ(o.cld_type[1], 1);
  EXPECT_NEAR(o.cld_base[0], 1500 * 0.3048f, 0.01f);
  EXPECT_EQ(o.temp, 24);
  EXPECT_EQ(o.dewp, 12);
  EXPECT_NEAR(o.baro, 29.90f, 0.001f);
  EXPECT_EQ(o.obs_vis, 0);
}

TEST_F(MetarFile, AMalformedGroupIsSkippedAndNotedOncePerReport) {
  std::FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  std::FILE* kept = xer;
  xer = log;
  const outputs o = decode("12A753Z /////KT 10SM A2992");
  xer = kept;
  EXPECT_EQ(o.z_time, kUnset);
  EXPECT_EQ(o.spd, kUnset);
  EXPECT_NEAR(o.baro, 29.92f, 0.001f);
  std::rewind(log);
  int lines = 0;
  for (int ch; (ch = std::fgetc(log)) != EOF;) lines += ch == '\n';
  std::fclose(log);
  EXPECT_EQ(lines, 1);
}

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
  same(read_at(35.0f, -117.0f));        // 1.0 degree of latitude
  same(read_at(34.0f, -116.0f));        // 1.0 degree of longitude
  same(read_at(34.0f, 243.0f));         // no wrap at 180 degrees
  EXPECT_EQ(read_at(34.99f, -116.01f).apt, 0);
}

TEST_F(MetarFile, NearestStationAndTheFirstLineAmongEquals) {
  add_airport("TSTA", 34.0f, -117.0f, 0.0f);  // 0
  add_airport("TSTB", 34.5f, -117.0f, 0.0f);  // 1
  add_airport("TSTC", 35.0f, -117.0f, 0.0f);  // 2
  write("TSTA 120100Z A2901\nTSTC 120300Z A2903\nTSTB 120200Z A2902\nTSTB 120400Z A2904\n");
  EXPECT_EQ(read_at(34.05f, -117.0f).apt, 0);
  const outputs b = read_at(34.55f, -117.0f);
  EXPECT_EQ(b.apt, 1);
  EXPECT_NEAR(b.baro, 29.02f, 0.001f);  // the station's first line
  // Halfway between A and B, and between B and C: the earlier line.
  EXPECT_EQ(read_at(34.25f, -117.0f).apt, 0);
  EXPECT_EQ(read_at(34.75f, -117.0f).apt, 2);
}

TEST_F(MetarFile, LineEndsPrefixesAndBlanks) {
  add_airport("TST1", 34.0f, -117.0f, 0.0f);
  const std::string body = "121753Z 27015KT 10SM A2992";
  const std::vector<std::string> files = {
      "TST1 " + body + "\n",
      "TST1 " + body + "\r",
      "TST1 " + body + "\r\n",
      "SHORT\r\nTST1 " + body,  // the last line without a line end
      "METAR TST1 " + body + "\n",
      "SPECI TST1 " + body + "\n",
      "TST1\xCA" "121753Z\xCA\xCA" "27015KT 10SM\xCA" "A2992\n",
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
  text.resize(4080);
  text += "\nTST1 121753Z 27015KT 10SM A2992\n";
  write(text);
  EXPECT_EQ(read_at(34.0f, -117.0f).apt, 0);
}

TEST_F(MetarFile, LinesAndStationsThatAreNoReports) {
  add_airport("TST1", 34.0f, -117.0f, 0.0f);
  add_airport("TST2", 34.0f, -117.0f, 0.0f, false);  // no runway
  const size_t keys = apt_hash.size();
  std::string long_line = "TST1 121753Z 27015KT A2992";
  while (long_line.size() < 520) long_line += " AO2";
  write(long_line + "\nTST2 120000Z A2992\nZZZZ 120000Z A2992\nTST1 12\n");
  EXPECT_EQ(read_at(34.0f, -117.0f).apt, -1);
  EXPECT_EQ(apt_hash.size(), keys);  // an unknown station is not entered
}

TEST_F(MetarFile, StationKeysCompareAsUnsignedBytes) {
  add_airport("T\xC4" "S1", 34.0f, -117.0f, 0.0f);
  write("T\xC4" "S1 121753Z 27015KT\n");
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
  HL_srand(7);
  for (int trial = 0; trial < 400; trial++) {
    std::string bad = good;
    if (trial % 3 == 0) bad.resize((size_t)HL_rand() * bad.size() / 32768);
    const int flips = 1 + HL_rand() % 40;
    for (int f = 0; f < flips && !bad.empty(); f++) {
      const size_t at = (size_t)HL_rand() * bad.size() / 32768;
      const char pick[] = {' ', '\n', '\r', '/', 'M', 'G', 'K', 'T', 'S', '\0', '\xCA', '\xFF'};
      bad[at] = (HL_rand() % 2) ? pick[HL_rand() % sizeof pick] : (char)(HL_rand() % 256);
    }
    write(bad);
    const outputs o = read_at(34.2f, -117.0f);
    EXPECT_GE(o.apt, -1);
    EXPECT_LT(o.apt, 2);
  }
}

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
