// The briefing tool without its window: the briefing text from reports and
// from the simulator's settings, the cruise speed from the aircraft file,
// the briefing file and the start-up's weather source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/metbook/metbook.h"
#include "apps/metbook/set_struct.h"
#include "frame/hl_init.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/world/nav_db.h"

namespace {

// A path that does not open gives an empty string, because nothing is streamed, so a comparison
// with expected text fails instead of crashing.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Companion programs keep the database's feet.
void add_airport(const char* id, const char* name, float lat, float lon, float h_ft) {
  vec_apt_struct a = zero_apt;
  // The copy stops at the size of the field and adds no terminating zero, so an id that fills the
  // field has none. The searches further down therefore compare with strncmp and a length.
  std::memcpy(a.apt_id, id, std::min(sizeof a.apt_id, std::strlen(id)));
  a.apt_name = name;
  a.h = h_ft;
  vec_rwy_struct r = zero_rwy;
  r.lat = lat;
  r.lon = lon;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
  // The hash is rebuilt after each addition, so it matches vec_apt at once. Airports keep the
  // order they were added in, and the tests use that position as set.dep and set.arr.
  rebuild_apt_hash();
}

// The program works on globals, so the fixture resets the ones the tests lean on and points
// app_path at a temporary folder made for each test. With set cleared, dep and arr both start at
// 0, so a test that names no route briefs the first airport to itself.
class Briefing : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_tables();
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    app_path = dir_ + "/";
    vec_apt.clear();
    // This clearing has to come before set.alt is given its 5000 feet, which the request texts
    // repeat.
    std::memset((void*)&set, 0, sizeof set);
    std::memset((void*)&atm, 0, sizeof atm);
    std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
    set_planet_specs(0);
    set.alt = 5000.0f;
    wxr_ztime = wxr_baro = 0.0f;
    wxr_zulu = wxr_obsvis = wxr_obsden = 0;
    C_to_C("Trainer.acf", veh[0].name);
    C_to_C("AV-101", veh[0].tailnum);
    testkit::clear_alerts();
    // A fixed seed makes the randomly chosen phrases the same in each run. The golden texts depend
    // on it, and also on how many random draws are made and in what order.
    HL_srand(1);
    mb_weather_file = false;
  }
  // The list and its hash are emptied together, so no entry of the hash outlives the airport it
  // stands for.
  void TearDown() override {
    vec_apt.clear();
    apt_hash.clear();
    OS_remove_tree(dir_);
  }
  // The temporary stream closes at the end of the statement, so the report is on disk before the
  // program reads it. Each call replaces the text of the call before.
  void reports(const std::string& text) { std::ofstream(dir_ + "/metar.lwf") << text; }
  // One field "TST1" at 1,000 ft both ends of the route, one report.
  std::string paragraph(const std::string& groups) {
    // Emptying the list first keeps TST1 at index 0, where dep and arr point. Bases in a report
    // count from the field, so its 1,000 ft are not taken off: FEW015 is spoken as 1500.
    vec_apt.clear();
    add_airport("TST1", "Test Field", 34.0f, -117.0f, 1000.0f);
    reports("METAR TST1 " + groups + "\n");
    make_the_report();
    return dep;
  }
  std::string dir_;
};

TEST_F(Briefing, GoldenTextOfTheFourParts) {
  add_airport("TSTA", "Alder Field", 34.0f, -117.0f, 1000.0f);
  // Midway Strip stands exactly halfway between the other two: 34.5 is the mean of 34 and 35, and
  // -117.25 that of -117 and -117.5. This makes it the station for the enroute paragraph.
  add_airport("TSTM", "Midway Strip", 34.5f, -117.25f, 2000.0f);
  add_airport("TSTB", "Birch Field", 35.0f, -117.5f, 2300.0f);
  reports(
      "METAR TSTA 121753Z 25008KT 10SM FEW015 SCT250 24/12 A2990 RMK AO2 T02440122\n"
      "SPECI TSTM 121812Z 27015G25KT 1/4SM +SN OVC008 M02/M04 Q1013\n"
      "TSTB 121755Z VRB03KT 3SM BR BKN040 31/M02 A2985 RMK AO2\n");
  set.dep = 0;
  set.arr = 2;
  // The route is about 65 nm, which takes 0.54 hours at 120 knots. The expected 1.1 hours fits
  // that time plus 0.6, rounded to a tenth.
  set.Vcruise = 120.0f;
  make_the_report();
  // The clock wxr_zulu starts at 0 here, so half an hour later is 0030. The reports are read after
  // this estimate is made and do not affect it.
  EXPECT_EQ(req,
            "Hello, this is AV-101, a Trainer, planning a flight from Alder Field to Birch Field. "
            "Estimated time of departure will be 0030 zulu, estimating 1.1 hours enroute at 5000 "
            "feet, and requesting a standard.");
  EXPECT_EQ(dep,
            "Let's see, for your departure area, at 1753 zulu, Alder Field is reporting skies 1500 "
            "scattered, 25000 scattered, visibility 10 miles. Let's see here, Temperature 24 C, "
            "dewpoint 12 C. OK, Wind 250 at 8, barometric pressure 2990. ");
  // A pressure in hectopascals is spoken in hundredths of an inch of mercury: 1013 / 33.864 is
  // 29.91, hence 2991. The two spaces in "heavy  snow" belong to the expected text.
  EXPECT_EQ(enr,
            "On the way, at 1812 zulu, Midway Strip is reporting skies 800 overcast, visibility "
            "only one-quarter mile in heavy  snow. Lemme see here... Temperature -2 C, dewpoint "
            "-4 C. Let's see what the wind is doing... Wind 270 at 15 gust 25, barometric pressure "
            "2991. ");
  EXPECT_EQ(arr,
            "For your destination, hmmm, at 1755 zulu, Birch Field is reporting skies 4000 broken, "
            "visibility 3 miles in haze. OK... Temperature 31 C, dewpoint -2 C. For the winds... "
            "Wind light and variable, barometric pressure 2985. ");
  // The next estimate is half an hour after the time shown last.
  make_the_report();
  // The arrival report came last and left its 1755 in the clock. Adding 30 minutes carries into
  // the next hour and gives 1825.
  EXPECT_NE(req.find("will be 1825 zulu, "), std::string::npos) << req;
}

TEST_F(Briefing, WeatherPhrases) {
  // Each row pairs report groups with text that must appear. Directions round to tens (264 becomes
  // 260) and metres per second become knots (6 is 11.7, spoken as 12). Rain hides mist but not
  // fog, fog in the vicinity counts as haze, and groups after TEMPO are left out.
  struct phrase_case {
    const char* groups;
    const char* phrase;
  } cases[] = {
      {"00000KT", "Wind calm, "},
      {"VRB03KT", "Wind light and variable, "},
      {"27015G25KT", "Wind 270 at 15 gust 25, "},
      {"26414KT", "Wind 260 at 14, "},
      {"Q1013", "barometric pressure 2991. "},
      {"10SM +SN M02/M04", " in heavy  snow. "},
      {"10SM +RA 02/01", " in heavy  rain. "},
      {"10SM RA 02/01", " in moderate  rain. "},
      {"10SM TS 22/18", "visibility 10 miles in thunderstorms. "},
      {"10SM -TSRA 22/18", "visibility 10 miles in light thunderstorms. "},
      {"10SM -DZ 15/10", "visibility 10 miles in light  rain. "},
      {"6SM BR -RA BKN025 14/12", "skies 2500 broken, visibility 6 miles in light  rain. "},
      {"1/4SM FG VV001 08/08",
       " is reporting sky obscured, vertical visibility 100, visibility only one-quarter mile in "
       "fog. "},
      {"1/2SM -SN VV008 M02/M03",
       " is reporting sky obscured, vertical visibility 800, visibility about a half-mile in "
       "light  snow. "},
      {"1SM -RA FG OVC003 10/10",
       "skies 300 overcast, visibility one mile in light  rain and fog. "},
      {"3SM VCFG 10/10", "visibility 3 miles in haze. "},
      {"10SM FEW030 TEMPO 2SM +TSRA BKN010", "skies 3000 scattered, visibility 10 miles. "},
      {"32006MPS", "Wind 320 at 12, "},
      {"CAVOK", " is reporting clear skies, visibility 17 miles. "},
      {"3SM BR", "visibility 3 miles in haze. "},
      {"1/4SM", "visibility only one-quarter mile"},
      {"1/2SM", "visibility about a half-mile"},
      {"3/4SM", "visibility three-quarters"},
      {"1SM", "visibility one mile"},
      {"9999", "visibility 17 miles. "},
      {"SKC", " is reporting clear skies, "},
      {"FEW015 BKN040 OVC080", "skies 1500 scattered, 4000 broken, visibility"},
      {"OVC000", "skies 0 overcast, "},
      {"121753Z", "at 1753 zulu, Test Field"},
      {"120000Z", "Test Field"},
  };
  for (const phrase_case& c : cases) {
    const std::string text = paragraph(c.groups);
    // Looking for a part of the text keeps the rows independent of the random phrases around it,
    // which differ from row to row because the seed is not set again.
    EXPECT_NE(text.find(c.phrase), std::string::npos) << c.groups << "\n" << text;
  }
  // Midnight is no time to show.
  EXPECT_EQ(paragraph("120000Z").find("zulu"), std::string::npos);
}

TEST_F(Briefing, TimeEnrouteAndDeparture) {
  // All fields share one longitude, so a degree of latitude is 60 nm and the distances can be
  // worked out by hand: 39 - 34 is 5 degrees, or 300 nm.
  add_airport("TSTA", "Alder Field", 34.0f, -117.0f, 1000.0f);
  add_airport("TSTB", "Birch Field", 39.0f, -117.0f, 1000.0f);    // 300 nm north
  add_airport("TSTC", "Cedar Field", 37.9333f, -117.0f, 1000.0f);  // 236 nm
  add_airport("TSTD", "Dogwood Field", 37.9f, -117.0f, 1000.0f);   // 234 nm
  // The expected hours fit distance over speed plus 0.6, rounded to a tenth. 300 / 150 gives 2.6,
  // while 2.36 and 2.34 hours become 2.96 and 2.94 and fall on either side of the rounding, as 3.0
  // and 2.9. With no cruise speed there is nothing to divide by, and the estimate is left out.
  struct time_case {
    int arr;
    float vcruise;
    const char* text;
  } cases[] = {
      {1, 150.0f, " zulu, estimating 2.6 hours enroute at 5000 feet, and requesting a standard."},
      {2, 100.0f, "estimating 3.0 hours"},
      {3, 100.0f, "estimating 2.9 hours"},
      {1, 0.0f, " zulu, at 5000 feet, and requesting a standard."},
  };
  for (const time_case& c : cases) {
    set.arr = c.arr;
    set.Vcruise = c.vcruise;
    make_the_report();
    EXPECT_NE(req.find(c.text), std::string::npos) << req;
  }
  // Half an hour on, past midnight.
  wxr_zulu = 2345;
  // 2345 plus 30 minutes wraps both the hour and the day, giving 0015.
  make_the_report();
  EXPECT_NE(req.find("will be 0015 zulu, "), std::string::npos) << req;
  // The clock is hours times 100 plus minutes, so plain addition would give 1283. The 83 minutes
  // have to carry into the hour, making 1323.
  wxr_zulu = 1253;
  make_the_report();
  EXPECT_NE(req.find("will be 1323 zulu, "), std::string::npos) << req;
}

TEST_F(Briefing, MidpointAcrossTheDateLine) {
  add_airport("TSTW", "West Field", 10.0f, 179.6f, 0.0f);
  add_airport("TSTE", "East Field", 10.0f, -179.8f, 0.0f);
  // A plain mean of 179.6 and -179.8 is -0.1, which would put the midpoint beside this field on
  // the other side of the world.
  add_airport("TSTX", "Far Field", 10.0f, 0.0f, 0.0f);
  // West Field is listed last, so taking the first report in the file would fail. On paper East
  // Field is also 0.3 degrees from the midpoint, so a change in how near ties are settled can fail
  // this test too.
  reports("TSTE 121700Z 09005KT\nTSTX 121700Z 18020KT\nTSTW 121700Z 27010KT\n");
  set.dep = 0;
  set.arr = 1;
  make_the_report();
  // The midpoint lies at 179.9 E, 0.3 degrees from West Field, and not near
  // longitude 0 where Far Field reports.
  EXPECT_NE(enr.find("West Field"), std::string::npos) << enr;
}

// Without a report the paragraph repeats the weather it has, under its own
// airport's name, with the bases given above the departure field; the
// settings themselves stay.
TEST_F(Briefing, WithoutAReportTheSettingsWeather) {
  add_airport("TSTA", "Alder Field", 34.0f, -117.0f, 1000.0f);
  add_airport("TSTB", "Birch Field", 35.0f, -117.5f, 2300.0f);
  set.arr = 1;
  atm.cld_type[0] = 4;
  // The setting is in metres above sea level. 4000 ft less the 1000 ft of Alder Field gives the
  // 3000 expected in all three paragraphs, even at Birch Field, which stands at 2300 ft.
  atm.base_h_MSL[0] = 4000.0f * 0.3048f;
  atm.vis_rep = 5.0f * 1609.344f;
  con.sl_T_cel = 21.0f;
  atm.set_wind_dir_mag[0] = 180.0f;
  atm.set_wind_spd_kts[0] = 12.0f;
  // 101325 Pa is 29.92 inches of mercury, spoken as 2992.
  con.sl_P_pas = 101325.0f;
  make_the_report();
  for (const std::string* p : {&dep, &enr, &arr})
    EXPECT_NE(p->find("skies 3000 broken, visibility 5 miles in haze. "), std::string::npos) << *p;
  EXPECT_NE(dep.find("Alder Field"), std::string::npos);
  EXPECT_NE(arr.find("Birch Field"), std::string::npos);
  EXPECT_NE(arr.find("Temperature 21 C, dewpoint 12 C. "), std::string::npos) << arr;
  EXPECT_NE(arr.find("Wind 180 at 12, barometric pressure 2992. "), std::string::npos) << arr;
  // Turning the base into a height above the field must not be written back, or the next briefing
  // would take the field's elevation off again.
  EXPECT_FLOAT_EQ(atm.base_h_MSL[0], 4000.0f * 0.3048f);
}

TEST_F(Briefing, AnEmptyDatabaseBriefsNothing) {
  // A marker text shows that the request is left alone, not merely emptied, when there is no
  // airport to index.
  req = "kept";
  make_the_report();
  EXPECT_EQ(req, "kept");
}

TEST_F(Briefing, TheFileHoldsFourPartsEachEndingInTwoLineEnds) {
  add_airport("TSTA", "Alder Field", 34.0f, -117.0f, 1000.0f);
  reports("TSTA 121753Z 25008KT 10SM FEW015 24/12 A2990\n");
  // Writing the file also composes the briefing, so the test does not call make_the_report first.
  // The four strings compared below are filled by this call.
  ASSERT_EQ(write_briefing_file(dir_ + "/Metbook.txt"), 1);
  EXPECT_EQ(read_all(dir_ + "/Metbook.txt"),
            req + "\n\n" + dep + "\n\n" + enr + "\n\n" + arr + "\n\n");
  // Written again: new random phrases, the same weather.
  const std::string first = read_all(dir_ + "/Metbook.txt");
  ASSERT_EQ(write_briefing_file(dir_ + "/Metbook.txt"), 1);
  // The texts differ even if the same phrases are drawn: the first request is for 0030, and the
  // second starts from the report's 1753 and asks for 1823.
  EXPECT_NE(read_all(dir_ + "/Metbook.txt"), first);
  EXPECT_TRUE(testkit::alerts().empty());
  // A folder that is not there: a notice, and no file claimed.
  EXPECT_EQ(write_briefing_file(dir_ + "/missing/Metbook.txt"), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

// ---- the aircraft ------------------------------------------------------------------

TEST_F(Briefing, CruiseSpeedFromTheAircraftFile) {
  // The cruise speed is Vno times a factor chosen by engine type: 0.825 for 0, 1.125 for 2, 0.75
  // for 3 and 1.5 for 4. For example, 150 * 0.825 is 123.75.
  struct speed_case {
    float vno;
    int engine;
    float vcruise;
  } cases[] = {{300, 4, 450}, {150, 0, 123.75f}, {200, 2, 225}, {100, 3, 75}};
  for (const speed_case& c : cases) {
    C_to_C("Plane.acf", veh[0].name);
    C_to_C((app_path + "Plane.acf").c_str(), veh[0].path);
    veh[0].Vno_kts = c.vno;
    veh[0].engn_type[0] = c.engine;
    ASSERT_EQ(IO_acf(ACF_IO_WRITE, 0, 0), 1);
    // Both values are wiped after the file is written, so the speed can come right only if
    // prep_plane reads Vno back from disk.
    veh[0].Vno_kts = 0;
    set.Vcruise = 0;
    prep_plane();
    EXPECT_FLOAT_EQ(set.Vcruise, c.vcruise) << c.vno << " " << c.engine;
  }
  // A file that does not read keeps the speed.
  C_to_C((app_path + "Missing.acf").c_str(), veh[0].path);
  prep_plane();
  // 75 is left over from the last row of the table, so adding or reordering rows changes the
  // number expected here.
  EXPECT_FLOAT_EQ(set.Vcruise, 75.0f);
}

// ---- start-up -----------------------------------------------------------------------

class MetbookStart : public Briefing {
 protected:
  void SetUp() override {
    // The base set-up goes first because it creates dir_, which gen_path is built from. The
    // preferences file is just named here; a test that wants one writes it.
    Briefing::SetUp();
    // The generated airport database beside the tests.
    ear_path = std::string(AVIORA_RUN_DIR) + "/Resources/Earth nav data/";
    gen_path = dir_ + "/Solvanes 7 Aviora.prf";
  }

  // Starts the program with no alert and briefs a route from San Bernardino
  // back to itself (from the first airport when it is not in the database).
  void start_and_brief_san_bernardino() {
    MB_start();
    EXPECT_TRUE(testkit::alerts().empty());
    // Index 0 is the fallback when the search finds no match.
    set.dep = set.arr = 0;
    for (int i = 0; i < (int)vec_apt.size(); i++)
      if (std::strncmp(vec_apt[(size_t)i].apt_id, "KSBD", 4) == 0) set.dep = set.arr = i;
    make_the_report();
  }
};

TEST_F(MetbookStart, WithoutWeatherFileOrPreferencesTheProgramEnds) {
  EXPECT_THROW(MB_start(), XException);
  // This has to be an ASSERT, since back() on an empty list of alerts is undefined.
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  EXPECT_EQ(testkit::alerts().back().line[0],
            "I could not find an Aviora prefs file or a Metar.lwf weather file!");
}

TEST_F(MetbookStart, WithTheWeatherFileTheRouteStartsAtFiveThousandFeet) {
  reports("KSBD 121753Z 25008KT 10SM\n");
  MB_start();
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_FALSE(vec_apt.empty());
  EXPECT_EQ(set.alt, 5000.0f);
  EXPECT_STREQ(veh[0].name, "untitled.acf");
  // No aircraft is loaded, so there is no cruise speed and the request leaves out the time
  // enroute.
  EXPECT_EQ(set.Vcruise, 0.0f);
}

// The weather file of the data tree: the reports of the default region
// brief as a pilot reads them.
TEST_F(MetbookStart, TheDataTreesReportsBriefAsTheyRead) {
  ASSERT_TRUE(OS_copy_file(std::string(AVIORA_RUN_DIR) + "/metar.lwf", dir_ + "/metar.lwf"));
  MB_start();
  struct station_case {
    const char* id;
    const char* phrase;
  } cases[] = {
      {"AV01",
       "Sagebrush Mesa is reporting sky obscured, vertical visibility 100, visibility only "
       "one-quarter mile in fog. "},
      {"AV02",
       "Juniper Flat is reporting skies 4500 broken, 7000 overcast, visibility 5 miles in "
       "light  rain. "},
      {"AV03",
       "Coyote Wash is reporting skies 5000 scattered, 12000 scattered, visibility 17 "
       "miles. "},
      {"AV1H", "Wind 270 at 12, barometric pressure 2988. "},
      {"AV2S", "Pine Lake Seaplane Base is reporting clear skies, visibility 17 miles. "},
  };
  for (const station_case& c : cases) {
    // -1 marks a station as not found, and the ASSERT below stops the test before it could be used
    // as an index.
    set.dep = -1;
    for (int i = 0; i < (int)vec_apt.size(); i++)
      if (std::strncmp(vec_apt[(size_t)i].apt_id, c.id, 4) == 0) set.dep = set.arr = i;
    ASSERT_GE(set.dep, 0) << c.id;
    make_the_report();
    EXPECT_NE(dep.find(c.phrase), std::string::npos) << dep;
  }
}

// A weather file with no report of the route (random bytes, or reports of
// other places): each paragraph says no report was found, and none is made
// up from settings the file does not hold.
TEST_F(MetbookStart, AWeatherFileWithoutAReportOfThePlaceSaysSo) {
  std::string noise(4096, '\0');
  // A fixed start value and wrapping unsigned arithmetic give the same noise in each run. The
  // shift takes higher bits because the lowest bits of such a generator repeat quickly.
  unsigned state = 7;
  for (char& c : noise) c = (char)((state = state * 1103515245u + 12345u) >> 16);
  // The second text is a well-formed report, so it shows that a readable file without the route's
  // stations is treated like an unreadable one.
  for (const std::string& text : {noise, std::string("METAR KXYZ 121753Z 25008KT 10SM 24/12 A2990\n")}) {
    reports(text);
    start_and_brief_san_bernardino();
    EXPECT_NE(dep.find("No weather report was found in metar.lwf for San Bernardino Intl."), std::string::npos)
        << dep;
    EXPECT_NE(enr.find("No weather report was found in metar.lwf near the middle of the route."),
              std::string::npos)
        << enr;
    for (const std::string* p : {&dep, &enr, &arr}) {
      EXPECT_EQ(p->find("Temperature"), std::string::npos) << *p;
      EXPECT_EQ(p->find("visibility"), std::string::npos) << *p;
    }
  }
}

// The simulator's main preference file as its format lays it out, with its
// last weather settings: the briefing speaks of them.
TEST_F(MetbookStart, WithoutWeatherFileTheSimulatorsSettings) {
  // Copies the four bytes as they lie in memory, which gives the file's low-byte-first order on a
  // little-endian machine.
  auto le32 = [](const void* v) { return std::string((const char*)v, 4); };
  std::string file = "i" + std::string("\xE4\x02\x00\x00", 4) + std::string(9693, '\0');
  // Each replacement puts in as many bytes as it takes out, so the fixed offsets below stay right.
  file.replace(5, 9, "Plane.acf", 9);
  const int cld = 5;
  // The base is stored above sea level, so the field's 1159 ft are added to the 3000 ft that the
  // briefing should speak.
  const float base = 3000.0f * 0.3048f + 1159.0f * 0.3048f, vis = 3.0f * 1609.344f;
  const float dir = 90.0f, spd = 20.0f, temp = 8.0f, pres = 100000.0f;
  file.replace(6170, 4, le32(&cld));
  file.replace(6186, 4, le32(&base));
  file.replace(6206, 4, le32(&dir));
  file.replace(6218, 4, le32(&spd));
  file.replace(6298, 4, le32(&vis));
  file.replace(6342, 4, le32(&pres));
  file.replace(6346, 4, le32(&temp));
  std::ofstream(gen_path, std::ios::binary) << file;
  start_and_brief_san_bernardino();
  EXPECT_NE(dep.find("San Bernardino Intl is reporting skies 3000 overcast, visibility 3 miles"),
            std::string::npos)
      << dep;
  EXPECT_NE(dep.find("Temperature 8 C"), std::string::npos) << dep;
  // 100000 Pa is 29.53 inches of mercury, hence 2953.
  EXPECT_NE(dep.find("Wind 90 at 20, barometric pressure 2953. "), std::string::npos) << dep;
}

}  // namespace
