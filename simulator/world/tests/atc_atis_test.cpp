// The active runway and the terminal information broadcast on fixture
// airports, with the set weather or a weather file of their own.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/world/atc.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/tests/atc_support.h"

namespace {

using atc_support::raw_for;

// One row of a runway table. num must supply three readable bytes, psi is the true heading in
// degrees of the named end, and the opposite end has no row: the tests expect it as dir -1.
struct rwy_def {
  const char* num;
  float psi, len;
};

// Airports, navaids and weather are globals, so they are emptied both before and after a test.
// Each fixture also gets its own temporary folder as the program folder, which keeps one test's
// weather file away from another.
class AtcWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    atc_support::reset();
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    app_path = dir_ + "/";
    vec_apt.clear();
    apt_hash.clear();
    vec_nav.clear();
    atm = atm_struct();
    // With no variation, the magnetic wind directions can be compared directly with the true
    // runway headings in the tables.
    env.mag_var = 0.0f;
  }
  void TearDown() override {
    vec_apt.clear();
    apt_hash.clear();
    vec_nav.clear();
    atm = atm_struct();
    OS_remove_tree(dir_);
  }
  void airport(const char* id, std::vector<rwy_def> rwys, float h = 0.0f) {
    vec_apt_struct a = zero_apt;
    // At most four characters of the identifier are copied, without a terminator; the remaining
    // bytes keep what zero_apt holds.
    std::memcpy(a.apt_id, id, std::min<size_t>(4, std::strlen(id)));
    a.apt_name = std::string("Test field ") + id;
    a.h = h;
    for (const rwy_def& d : rwys) {
      vec_rwy_struct r = zero_rwy;
      r.lat = 34.0f;
      r.lon = -117.0f;
      std::memcpy(r.num_str, d.num, 3);
      r.psi_true = d.psi;
      r.len = d.len;
      a.rwy.push_back(r);
    }
    vec_apt.push_back(a);
    // The hash is rebuilt after every push, so it covers the airport just added.
    rebuild_apt_hash();
  }
  // A localizer dist_deg north of the airport.
  void localizer(int type, float course, float dist_deg) {
    vec_nav_struct n = zero_nav;
    n.type = type;
    n.lat = 34.0f + dist_deg;
    n.lon = -117.0f;
    n.psi_true = course;
    vec_nav.push_back(n);
  }
  void wind(float dir, float spd) {
    atm.set_wind_dir_mag[0] = dir;
    atm.set_wind_spd_kts[0] = spd;
  }
  void weather_file(const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call. Each call replaces the earlier report.
    std::ofstream(dir_ + "/metar.lwf", std::ios::binary) << text;
  }
  struct choice {
    // -5 is a value the tests never expect as a choice, so an output that get_active_rway leaves
    // alone can be recognised.
    int rwy = -5, dir = -5, ils_found = -5, ils = -5;
  };
  choice choose(int apt = 0) {
    choice c;
    get_active_rway(apt, &c.rwy, &c.dir, &c.ils_found, &c.ils, 1);
    return c;
  }
  std::string dir_;
};

using ActiveRunway = AtcWorld;

// Headwind, length and the calm limit are set against each other. In "length outweighs" the wind
// is 360 at 10: the 1000 long 18x is taken from its opposite end, straight into the wind, before
// the 3000 long 09x, which has a pure crosswind. At 5 kt or less the first entry's own end is the
// answer, even for a taxiway entry.
TEST_F(ActiveRunway, WindAndLengthChooseTheRunwayEnd) {
  struct row {
    const char* what;
    std::vector<rwy_def> rwys;
    float wind_dir, wind_spd;
    int rwy, dir;
  } rows[] = {
      {"wind 270 on 09/27", {{"09x", 90, 2000}}, 270, 10, 0, -1},
      {"wind 090 on 09/27", {{"09x", 90, 2000}}, 90, 10, 0, 1},
      {"5 kt is calm", {{"09x", 90, 2000}}, 270, 5, 0, 1},
      {"6 kt by the wind", {{"09x", 90, 2000}}, 270, 6, 0, -1},
      {"longer parallel", {{"27L", 270, 2000}, {"27R", 270, 3000}}, 270, 10, 1, 1},
      {"length outweighs", {{"09x", 90, 3000}, {"18x", 180, 1000}}, 360, 10, 1, -1},
      {"taxiway skipped", {{"xxx", 270, 9000}, {"09x", 90, 2000}}, 270, 10, 1, -1},
      {"taxiway first when calm", {{"xxx", 270, 9000}, {"09x", 90, 2000}}, 270, 2, 0, 1},
      {"own end before reciprocal", {{"09x", 0, 0}}, 270, 10, 0, 1},
  };
  for (const row& r : rows) {
    // The rows share one fixture; emptying the list keeps the row's airport at index 0, which
    // choose() asks for.
    vec_apt.clear();
    airport("TST1", r.rwys);
    wind(r.wind_dir, r.wind_spd);
    const choice c = choose();
    EXPECT_EQ(c.rwy, r.rwy) << r.what;
    EXPECT_EQ(c.dir, r.dir) << r.what;
    EXPECT_EQ(c.ils_found, 0) << r.what;
    // Without a localizer the index output is not written, so it keeps its starting value.
    EXPECT_EQ(c.ils, -5) << r.what;
  }
}

TEST_F(ActiveRunway, ALocalizerWithinFiveMilesDecides) {
  airport("TST1", {{"09x", 90, 2000}});
  wind(90, 10);
  localizer(3, 270, 0.01f);   // a VOR: not a localizer
  localizer(4, 270, 0.1f);    // 6 nm away
  localizer(5, 270, 0.05f);   // 3 nm: runway 27 with the tailwind
  choice c = choose();
  EXPECT_EQ(c.ils_found, 1);
  // The index counts all of vec_nav: the VOR is 0, the localizer out of range 1 and the deciding
  // one 2.
  EXPECT_EQ(c.ils, 2);
  EXPECT_EQ(c.rwy, 0);
  EXPECT_EQ(c.dir, -1);

  // Calm wind: the localizer still decides. Without it in range, the defaults.
  wind(90, 0);
  EXPECT_EQ(choose().dir, -1);
  // Drops the 3 nm localizer. The VOR and the one 6 nm away stay, and neither may decide.
  vec_nav.pop_back();
  c = choose();
  EXPECT_EQ(c.ils_found, 0);
  EXPECT_EQ(c.dir, 1);
}

TEST_F(ActiveRunway, RealWeatherTakesTheAirportsReport) {
  airport("TST1", {{"09x", 90, 2000}});
  wind(90, 10);
  // The report's wind is opposite to the set wind, so dir alone shows which was used: -1 for the
  // report, 1 for the set wind.
  weather_file("METAR TST1 121750Z 27012KT 10SM CLR 12/08 A2992\n");
  EXPECT_EQ(choose().dir, 1);  // real weather off: the set wind
  atm.use_lwf = 1;
  EXPECT_EQ(choose().dir, -1);
  weather_file("");
  EXPECT_EQ(choose().dir, 1);  // no report: the set wind
}

TEST_F(ActiveRunway, AnAirportWithoutRunwaysGivesTheDefaults) {
  airport("NONE", {});
  localizer(4, 270, 0.0f);
  wind(270, 20);
  atm.use_lwf = 1;
  // Index 0 is the airport without runways, 1 is past the end of the list and -1 before it. The
  // localizer on the field and the 20 kt wind must not change the defaults.
  for (int apt : {0, 1, -1}) {
    const choice c = choose(apt);
    EXPECT_EQ(c.rwy, 0);
    EXPECT_EQ(c.dir, 1);
    EXPECT_EQ(c.ils_found, 0);
  }
}

// The sample broadcast's weather: 14:50 UTC, broken 2,500 ft above a field
// at sea level, 10 statute miles, 12/8, 270 at 12, 29.92, runway 27R.
class AtisBroadcast : public AtcWorld {
 protected:
  void SetUp() override {
    // The base must run first, because it resets atm and empties the airports that the following
    // lines fill.
    AtcWorld::SetUp();
    airport("TST1", {{"09L", 90, 3000}});
    mnw.zulu_time = 14 * 3600 + 50 * 60;
    atm.cld_type[0] = 4;
    atm.cld_type[1] = 0;
    atm.base_h_MSL[0] = 2500 * con.fttomtrs;
    atm.tops_h_MSL[0] = 4000 * con.fttomtrs;
    atm.vis_rep = 16093.44f;
    con.sl_T_cel = 12.0f;
    atm.dewp_sea_C = 8.0f;
    wind(270, 12);
    atm.set_shear_spd_kts[0] = 0.0f;
    // Pressure is held in pascals; dividing by the factor makes the 29.92 inches come back as the
    // spoken 2992.
    con.sl_P_pas = 29.92f / con.pasto_hg;
  }
  // The broadcast with the letter K.
  std::string atis() {
    atc_support::spoken.clear();
    // One scripted draw fixes the letter: value 10 of 26, counted from 0 for A, is K, spoken as
    // kilo.
    atc_support::scripted_rand = {raw_for(10, 26)};
    get_ATIS(0);
    EXPECT_EQ(atc_support::spoken.size(), 1u);
    // A failed EXPECT does not end the function, so an empty list is handled before back() is
    // called.
    return atc_support::spoken.empty() ? "" : atc_support::spoken.back();
  }
};

TEST_F(AtisBroadcast, SampleShape) {
  EXPECT_EQ(atis(),
            "Test field TST1 information kilo. 14 hundred zooloo weather. Sky conditions 2500 "
            "broken visibility 9. Temperature 12 dewpoint 8. Wind 2 7 0 at 12, altimeter 2992. "
            "Arriving and departing runway 2 7 right. Advise on initial contact you have kilo.");
}

// The rows pin the rounding. 1,024 and 975 ft both become 1000, while 10,300 ft becomes 10500, a
// coarser step. Temperatures lose their fraction towards zero: -0.7 gives 0 and -1.2 gives -1. A
// shear of 6 kt is added to the wind, 12 + 6 = 18, and 5 kt is not mentioned.
TEST_F(AtisBroadcast, WeatherElementsAreRoundedAndWorded) {
  struct row {
    const char* what;
    std::function<void()> set;
    const char* holds;
  } rows[] = {
      {"1,024 ft", [] { atm.base_h_MSL[0] = 1024 * con.fttomtrs; }, "conditions 1000 broken "},
      {"975 ft", [] { atm.base_h_MSL[0] = 975 * con.fttomtrs; }, "conditions 1000 broken "},
      {"10,300 ft", [] { atm.base_h_MSL[0] = 10300 * con.fttomtrs; }, "conditions 10500 broken "},
      {"10,000 ft", [] { atm.base_h_MSL[0] = 10000 * con.fttomtrs; }, "conditions 10000 broken "},
      {"two layers",
       [] {
         atm.cld_type[0] = 2;
         atm.cld_type[1] = 5;
         atm.base_h_MSL[1] = 8000 * con.fttomtrs;
       },
       "Sky conditions 2500 scattered 8000 overcast visibility"},
      {"sky clear", [] { atm.cld_type[0] = 0; }, "weather. Sky clear visibility 9. "},
      {"low visibility", [] { atm.vis_rep = 1500.0f; }, "broken R V R 4900. "},
      {"-0.7 C", [] { con.sl_T_cel = -0.7f; }, "Temperature 0 dewpoint 8. "},
      {"-1.2 C", [] { con.sl_T_cel = -1.2f; }, "Temperature -1 dewpoint 8. "},
      {"metric", [] { con.metric_press = 1; }, ", area QNH 1013. "},
      {"gust 6", [] { atm.set_shear_spd_kts[0] = 6.0f; },
       "Wind shear alert. Wind 2 7 0 at 12 gust 18, "},
      {"gust 5", [] { atm.set_shear_spd_kts[0] = 5.0f; }, ". Wind 2 7 0 at 12, "},
      {"calm", [this] { wind(0, 0); }, "Wind calm, altimeter 2992. Arriving and departing runway 0 9 left."},
  };
  for (const row& r : rows) {
    // Each row starts again from the sample weather, so a change such as metric pressure does not
    // reach the next row.
    SetUp();
    r.set();
    const std::string s = atis();
    EXPECT_NE(s.find(r.holds), std::string::npos) << r.what << ": " << s;
    TearDown();
  }
  // The field's elevation cools its temperature by 2 C a 1,000 ft.
  SetUp();
  vec_apt[0].h = 1000 * con.fttomtrs;
  // Bases are stored above sea level but spoken above the field: 3500 - 1000 = 2500. The
  // temperature drops from 12 to 10, and the dewpoint stays at 8.
  atm.base_h_MSL[0] = 3500 * con.fttomtrs;
  const std::string s = atis();
  EXPECT_NE(s.find("Sky conditions 2500 broken"), std::string::npos) << s;
  EXPECT_NE(s.find("Temperature 10 dewpoint 8"), std::string::npos) << s;
}

TEST_F(AtisBroadcast, TheReportReplacesTheSetWeather) {
  struct row {
    const char* report;
    const char* holds;
  } rows[] = {
      {"METAR TST1 091853Z 09008KT 2SM RA OVC004 M01/M02 A3001",
       "information kilo. 18 hundred zooloo weather. Sky conditions 400 overcast visibility 2, "
       "snow. Temperature -1 dewpoint -2. Wind 0 9 0 at 8, altimeter 3001. Arriving and "
       "departing runway 0 9 left."},
      {"METAR TST1 091853Z 27010G20KT 5SM TSRA BKN030 05/02 A2990",
       ", rain. Temperature 5 dewpoint 2. Wind shear alert. Wind 2 7 0 at 10 gust 20, altimeter "
       "2990. Arriving and departing runway 2 7 right."},
  };
  // The set weather stays in place, so a value taken from it would break the match. The first
  // report's wind, 090 at 8, also turns the runway to 09 left, and its rain is spoken as snow at
  // -1 C; at 5 C the second report's stays rain.
  atm.use_lwf = 1;
  for (const row& r : rows) {
    weather_file(std::string(r.report) + "\n");
    const std::string s = atis();
    EXPECT_NE(s.find(r.holds), std::string::npos) << s;
  }
}

TEST_F(AtisBroadcast, TheLetterIsRandomAndNamedTwice) {
  const std::regex shape("^Test field TST1 information ([a-z ]+)\\. .* you have ([a-z ]+)\\.$");
  for (int k = 0; k < 20; k++) {
    // get_ATIS is called directly here, without atis() and its scripted draw, so the spoken list
    // must be emptied by hand each round.
    atc_support::spoken.clear();
    get_ATIS(0);
    ASSERT_EQ(atc_support::spoken.size(), 1u);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(atc_support::spoken[0], m, shape)) << atc_support::spoken[0];
    // The test compares only the two mentions within one broadcast; it does not ask that the
    // letter differ between rounds.
    EXPECT_EQ(m[1].str(), m[2].str());
  }
}

TEST_F(AtisBroadcast, AnAirportWithoutRunwaysUsesTheSetWeather) {
  vec_apt.clear();
  airport("NONE", {});
  // A report for this airport exists, yet the set wind and pressure are expected. With no runway
  // to name, nothing stands between "departing" and the full stop.
  atm.use_lwf = 1;
  weather_file("METAR NONE 091853Z 09008KT 1SM RA OVC004 M01/M02 A3001\n");
  const std::string s = atis();
  EXPECT_NE(s.find("Wind 2 7 0 at 12, altimeter 2992. Arriving and departing . Advise"),
            std::string::npos)
      << s;
  atc_support::spoken.clear();
  // Index 5 is past the only airport and must say nothing; the list was emptied first because
  // atis() left its broadcast there.
  get_ATIS(5);
  EXPECT_TRUE(atc_support::spoken.empty());
}

}  // namespace
