// The navaid, fix and airway databases and the planet constants, built as
// the simulator and as the scenery editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/io_utils.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/tests/world_files.h"

using namespace world_test;

namespace {

// Writes small navaid, fix and airway files into a test folder, runs IO_nav, IO_fix and IO_awy on
// them and checks the global vectors, the frequency index and the return values; argument 0 reads
// and 1 writes. The same tests serve both builds, and sim() picks the expectations where ranges,
// marker frequencies or leading records differ. The data are globals, so the file tests begin with
// use_test_folder(). The last two tests need no files: they check the sort order and the constants
// that set_planet_specs sets.
const char* const kNav740 =
    "I\n740 Navaid notice\n\n"
    "3  34.470000 -116.600000  2950  11345  40   12.00 AV1 Sagebrush VORTAC\n"
    "12 34.470000 -116.600000  2950  11345  80    0.00 AV1 Sagebrush  DME \n"
    "\n"
    "4  34.250000 -116.410000  2650  10990  18  -90.00 IAV4LONG Runway 26\n"
    "6  34.250000 -116.390000  2650  10990  10 300272.00 IAV4 Runway 26 GS\n"
    "7  34.240000 -116.300000  2650     75   0  272.00 ---- Outer Marker\n"
    "2  34.620000 -116.800000  2800    338  50  725.00 AV4 Joshua NDB\n"
    "3  34.000000 -116.000000  bad row\n"
    "99\n";

// The index of the first record that comes from the file. In the simulator on Earth six records
// stand before it, otherwise none. It reads env.planet at the call, so the planet has to be set
// first.
int first_row() { return sim() && env.planet == 0 ? 6 : 0; }

// Collects the records filed under a frequency. A multiset makes the comparison independent of
// their order in the index and still shows a record entered twice.
std::multiset<int> indices_on(int frq) {
  std::multiset<int> out;
  auto range = nav_hash.equal_range(frq);
  for (auto it = range.first; it != range.second; ++it) out.insert(it->second);
  return out;
}

TEST(NavaidFile, ReadsRowsBehindTheShipsOnEarthAndFirstOnMars) {
  use_test_folder();
  for (int planet : {0, 1}) {
    for (bool crlf : {false, true}) {
      SCOPED_TRACE(std::to_string(planet) + (crlf ? " CR LF" : " LF"));
      env.planet = planet;
      write((planet ? mar_path : ear_path) + "nav.dat", kNav740, crlf);
      ASSERT_EQ(IO_nav(0), 1);
      const int f = first_row();
      // Of the seven rows before the closing 99 six are kept; the one with words in place of
      // numbers is skipped without ending the read.
      ASSERT_EQ(vec_nav.size(), (std::size_t)(f + 6));
      EXPECT_EQ(copyright_nav, "Navaid notice");
      if (f) {
        EXPECT_EQ(vec_nav[0].type, 4);
        EXPECT_EQ(vec_nav[0].frq, 10800);
        EXPECT_EQ(vec_nav[2].type, 12);
        EXPECT_EQ(vec_nav[3].frq, 10810);
        EXPECT_FLOAT_EQ(vec_nav[5].sqr_range_deg, 1.0f);
        EXPECT_STREQ(vec_nav[5].nav_id, "----");
        EXPECT_EQ(vec_nav[5].nav_name, "USS Corvane");
        EXPECT_EQ(indices_on(10800), (std::multiset<int>{0, 1, 2}));
      }
      const vec_nav_struct& vor = vec_nav[f];
      EXPECT_EQ(vor.type, 3);
      EXPECT_FLOAT_EQ(vor.lat, 34.47f);
      EXPECT_FLOAT_EQ(vor.h, rec_ft(2950));
      EXPECT_STREQ(vor.nav_id, "AV1");
      EXPECT_EQ(vor.nav_name, "Sagebrush VORTAC");
      // The name is the rest of the line as it stands, with its double blank and the blank at the
      // end.
      EXPECT_EQ(vec_nav[f + 1].nav_name, "Sagebrush  DME ");
      // Range 40 and 80 nm: (R / 40)^2 x 1.5 square degrees in the simulator.
      EXPECT_FLOAT_EQ(vor.sqr_range_deg, sim() ? 1.5f : 40.0f);
      EXPECT_FLOAT_EQ(vec_nav[f + 1].sqr_range_deg, sim() ? 6.0f : 80.0f);
      // -90 is brought into the circle as 270; below, 725 less two turns gives 5.
      EXPECT_FLOAT_EQ(vec_nav[f + 2].psi_true, 270.0f);
      // IAV4LONG is cut to the five characters an identifier keeps.
      EXPECT_STREQ(vec_nav[f + 2].nav_id, "IAV4L");
      EXPECT_FLOAT_EQ(vec_nav[f + 3].psi_true, 300272.0f);  // a glide slope keeps its code
      EXPECT_EQ(vec_nav[f + 4].frq, sim() ? 0 : 75);        // markers are found under 0
      EXPECT_EQ(indices_on(sim() ? 0 : 75), (std::multiset<int>{f + 4}));
      EXPECT_FLOAT_EQ(vec_nav[f + 5].psi_true, 5.0f);
      // One frequency gives every navaid on it.
      EXPECT_EQ(indices_on(11345), (std::multiset<int>{f, f + 1}));
      EXPECT_EQ(nav_wrl, f + 5);
    }
  }
}

TEST(NavaidFile, OldVersionMissingFileAndWrongHeader) {
  use_test_folder();
  // Rows of version 600 have no range: the bearing follows the frequency directly. Read with the
  // columns of version 740, every later field would shift.
  write(ear_path + "nav.dat", "I\n600 Old\n2 1.0 2.0 100 338 0.00 NDB1 Old NDB\n99\n");
  ASSERT_EQ(IO_nav(0), 1);
  ASSERT_EQ(vec_nav.size(), (std::size_t)first_row() + 1);
  EXPECT_FLOAT_EQ(vec_nav.back().sqr_range_deg, 0.0f);  // no range column
  EXPECT_EQ(vec_nav.back().frq, 338);
  EXPECT_STREQ(vec_nav.back().nav_id, "NDB1");

  // A version that is not known, a wrong first letter and an empty file are each refused.
  for (const char* text : {"I\n810 Newer\n99\n", "X\n740 Bad letter\n99\n", ""}) {
    write(ear_path + "nav.dat", text);
    EXPECT_EQ(IO_nav(0), 0) << text;
    // The records of the previous read are gone as well, so a refused file leaves the leading ones
    // alone, in the vector and in the index.
    EXPECT_EQ(vec_nav.size(), (std::size_t)first_row());
    EXPECT_EQ(nav_hash.size(), (std::size_t)first_row());
  }
  EXPECT_EQ(IO_nav(5), 1);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

// Bearings far beyond a turn come back into 0..360 at once; a position or
// bearing too long to be a number skips its row and leaves no index entry.
TEST(NavaidFile, BearingsOfAnySizeWrapAtOnceAndEndlessNumbersAreSkipped) {
  use_test_folder();
  // 45 nines are about 1e45, beyond the largest float of about 3.4e38.
  const std::string endless(45, '9');
  const struct {
    std::string lat, psi;
    bool kept;
    float want;  // -1: anywhere in 0..360
  } cases[] = {
      {"34.0", "-450.00", true, 270.0f},   {"34.0", "8600000000", true, -1.0f},
      {"34.0", "-8600000000", true, -1.0f}, {"34.0", endless, false, 0.0f},
      {"34.0", "0." + endless, false, 0.0f}, {endless, "12.00", false, 0.0f},
      {"-" + endless, "12.00", false, 0.0f},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.lat + " " + t.psi);
    write(ear_path + "nav.dat", "I\n740 x\n3 " + t.lat + " -116.6 2950 11345 40 " + t.psi +
                                    " AV1 Odd VOR\n2 34.62 -116.8 2800 338 50 5.00 AV4 Good NDB\n99\n");
    const std::string log = error_log_during([&] {
      // The time limit catches wrapping by repeated steps: near 8.6e9 neighbouring floats are
      // 1,024 apart, so taking off 360 rounds back to the same number and such a loop would never
      // end.
      testkit::returns_within(5.0, "reading a navaid bearing of " + t.psi, [] { ASSERT_EQ(IO_nav(0), 1); });
    });
    // The log must name the file and the skipped rows exactly when a row was dropped, and stay
    // without that note otherwise.
    EXPECT_EQ(log.find("Skipped rows") != std::string::npos && log.find(ear_path + "nav.dat") != std::string::npos,
              !t.kept)
        << log;
    const std::size_t f = (std::size_t)first_row();
    ASSERT_EQ(vec_nav.size(), f + (t.kept ? 2 : 1));
    // The good row after the odd one has to be read in either case.
    EXPECT_EQ(vec_nav.back().nav_name, "Good NDB");
    EXPECT_EQ(nav_wrl, (int)vec_nav.size() - 1);
    EXPECT_EQ(indices_on(11345).size(), t.kept ? 1u : 0u);
    if (!t.kept) continue;
    const float psi = vec_nav[f].psi_true;
    if (t.want >= 0.0f) {
      EXPECT_NEAR(psi, t.want, 1e-3f);
    } else {
      EXPECT_TRUE(psi >= 0.0f && psi <= 360.0f) << psi;
    }
  }
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST(NavaidWriter, WritesSortedRowsOfKnownTypesAndFollowsWithTheIndex) {
  const std::string dir = use_test_folder();
  // Builds a record that differs only in type, frequency, identifier and name. The identifier is
  // copied without a length check, so it has to be short.
  auto navaid = [](int type, int frq, const char* id, const char* name) {
    vec_nav_struct n = zero_nav;
    n.type = type;
    n.lat = 34.5f;
    n.lon = -117.25f;
    n.h = 2950.0f;
    n.frq = frq;
    n.sqr_range_deg = 130.0f;
    n.psi_true = 12.0f;
    std::strcpy(n.nav_id, id);
    n.nav_name = name;
    return n;
  };
  // The order is mixed on purpose for the sort, and type 13 is one that the writer leaves out of
  // the file.
  vec_nav = {navaid(3, 11345, "BB1", "Bravo"), navaid(13, 100, "X", "Not written"),
             navaid(2, 338, "NDB", "Zulu NDB"), navaid(3, 11300, "AA1", "Alpha"),
             navaid(3, 11000, "AA2", "Alpha Two")};
  copyright_nav = "Navaid notice";
  fixtures::write_file(ear_path + "nav.dat", "");
  ASSERT_EQ(IO_nav(1), 1);
  // Rows are sorted by type and then by name, not by frequency: 11300 comes before 11000 because
  // Alpha comes before Alpha Two.
  EXPECT_EQ(fixtures::read_file(ear_path + "nav.dat"),
            "I\n"
            "740 Navaid notice\n"
            "2   34.500000  -117.250000   2950.0      338   130   12.00  NDB Zulu NDB\n"
            "3   34.500000  -117.250000   2950.0    11300   130   12.00  AA1 Alpha\n"
            "3   34.500000  -117.250000   2950.0    11000   130   12.00  AA2 Alpha Two\n"
            "3   34.500000  -117.250000   2950.0    11345   130   12.00  BB1 Bravo\n"
            "99\n");
  // The index points at the sorted records.
  for (int frq : {338, 11300, 11000, 11345, 100}) {
    auto it = nav_hash.find(frq);
    ASSERT_NE(it, nav_hash.end()) << frq;
    EXPECT_EQ(vec_nav[(std::size_t)it->second].frq, frq);
  }
  // The record that was not written stays in memory, sorted to the end, and can still be found
  // under its frequency 100.
  EXPECT_EQ(vec_nav.back().type, 13);

  ear_path = dir + "blocker/";
  // A plain file takes the place of the folder, so nav.dat cannot be opened; the writer has to
  // return 0 and raise one alert.
  fixtures::write_file(dir + "blocker", "a file where a folder should be");
  EXPECT_EQ(IO_nav(1), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

TEST(FixAndAirwayFiles, ReadTheirOwnVersionsOnly) {
  use_test_folder();
  for (bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    write(ear_path + "fix.dat",
          "I\n600 Version\n\n 34.600000 -117.900000 AVX01\n\n34.5 -117.6   LONGNAME\n34.4 x12 BAD\n99\n",
          crlf);
    write(ear_path + "awy.dat",
          "I\n640 Version\n"
          "AVX01 34.6 -117.9 AVX02 34.5 -117.6 1 40 180 AV7\n"
          "\n"
          "AVX08 34.75 -116.95 AVX09 34.9 -116.4 2 180 450 AV80-AV 81\n"
          "AVX08 34.75 -116.95 AVX09 34.9 -116.4 2 180\n"
          "99",
          crlf);
    ASSERT_EQ(IO_fix(0), 1);
    // The row with x12 for a longitude is skipped, and so are the blank lines.
    ASSERT_EQ(vec_fix.size(), 2u);
    EXPECT_FLOAT_EQ(vec_fix[0].lat, 34.6f);
    EXPECT_FLOAT_EQ(vec_fix[0].lon, -117.9f);
    EXPECT_STREQ(vec_fix[0].fix_name, "AVX01");
    EXPECT_STREQ(vec_fix[1].fix_name, "LONGN");
    ASSERT_EQ(IO_awy(0), 1);
    // The third airway row lacks its name and is skipped. The closing 99 has no line end here and
    // must still end the file.
    ASSERT_EQ(vec_awy.size(), 2u);
    EXPECT_FLOAT_EQ(vec_awy[0].lat[0], 34.6f);
    EXPECT_FLOAT_EQ(vec_awy[0].lon[1], -117.6f);
    EXPECT_EQ(vec_awy[0].lohi, 1);
    EXPECT_EQ(vec_awy[1].lohi, 2);
    EXPECT_EQ(vec_awy[1].awy_name, "AV80-AV 81");
  }
  // Each file wants its own version.
  write(ear_path + "fix.dat", "I\n640 Version\n34.6 -117.9 AVX01\n99\n");
  write(ear_path + "awy.dat", "I\n600 Version\nA 1 2 B 3 4 1 0 0 N\n99\n");
  EXPECT_EQ(IO_fix(0), 0);
  EXPECT_EQ(IO_awy(0), 0);
  // Both vectors held two records from the reads above, so a refused file must also empty them.
  EXPECT_TRUE(vec_fix.empty());
  EXPECT_TRUE(vec_awy.empty());
  EXPECT_EQ(IO_fix(1), 1);
  EXPECT_EQ(IO_awy(1), 1);
}

// Equal records must give false both ways round, as std::sort requires. Names compare by character
// code, so the small a of alpha comes after the capital B of Bravo.
TEST(NavaidOrder, ByTypeThenNameWithPrefixesFirst) {
  vec_nav_struct a = zero_nav, b = zero_nav;
  const struct {
    int ta;
    const char* na;
    int tb;
    const char* nb;
    bool less;
  } cases[] = {{2, "Zulu", 3, "Alpha", true},   {3, "Alpha", 2, "Zulu", false},
               {3, "Alpha", 3, "Bravo", true},  {3, "Alpha", 3, "Alpha Two", true},
               {3, "Alpha", 3, "Alpha", false}, {3, "alpha", 3, "Bravo", false}};
  for (const auto& c : cases) {
    a.type = c.ta;
    a.nav_name = c.na;
    b.type = c.tb;
    b.nav_name = c.nb;
    EXPECT_EQ(sort_nav_aids(a, b), c.less) << c.na << " " << c.nb;
  }
}

TEST(Planet, EarthAndMarsConstants) {
  // Set before the calls, as the expected degree on Earth, 111,120 m, is 60 nautical miles of
  // 1,852 m.
  con.nmtomtrs = 1852.0f;
  // Mars comes first and Earth twice, so the test sees the Earth values replace those of Mars and
  // a repeated call leave them unchanged.
  const struct {
    int planet;
    float rad, deg_mtrs, mu, T, P, rho, baro;
  } cases[] = {{1, 3396200.0f, 59168.57f, 4.2845e13f, -60.0f, 920.0f, 0.01505f, 0.3676f},
               {0, 6378145.0f, 111120.0f, 3.986012e14f, 15.0f, 101325.0f, 1.225f, 29.92f},
               {0, 6378145.0f, 111120.0f, 3.986012e14f, 15.0f, 101325.0f, 1.225f, 29.92f}};
  for (const auto& c : cases) {
    set_planet_specs(c.planet);
    EXPECT_EQ(env.planet, c.planet);
    EXPECT_FLOAT_EQ(con.planet_rad, c.rad);
    EXPECT_NEAR(con.planet_deg_mtrs, c.deg_mtrs, 0.01f);
    EXPECT_FLOAT_EQ(con.planet_mu, c.mu);
    EXPECT_FLOAT_EQ(con.sl_T_cel, c.T);
    EXPECT_FLOAT_EQ(con.sl_P_pas, c.P);
    EXPECT_FLOAT_EQ(con.sl_r_met, c.rho);
    EXPECT_FLOAT_EQ(nav.baro_setting_HG, c.baro);
    EXPECT_FLOAT_EQ(con.planet_mu_air, 1.7894e-5f);
    EXPECT_FLOAT_EQ(con.planet_rho_water, 1000.0f);
  }
  // The standard sea-level density is that of the standard pressure and temperature.
  EXPECT_NEAR(con.sl_P_pas / (287.05f * (con.sl_T_cel + 273.15f)), con.sl_r_met, 0.0005f);
  // Another number only records the planet.
  set_planet_specs(1);
  // Mars is set just before, so its radius and degree length, still there afterwards, show that
  // the unknown number changed neither.
  set_planet_specs(5);
  EXPECT_EQ(env.planet, 5);
  EXPECT_FLOAT_EQ(con.planet_rad, 3396200.0f);
  EXPECT_NEAR(con.planet_deg_mtrs, 59168.57f, 0.01f);
  // Puts the global constants back to Earth for whatever runs next in the same program.
  set_planet_specs(0);
}

}  // namespace
