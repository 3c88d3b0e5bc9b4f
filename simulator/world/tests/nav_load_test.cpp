// The simulator's navigation load: custom packages merged over the default
// airports, the worker time limit, the GPS clamp, the start airport, and the
// generated databases of the data tree loaded for Earth, Mars and Earth.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "platform/hl_exception.h"
#include "platform/hl_thread.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/nav_load.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/tests/world_files.h"

using namespace world_test;

namespace {

// Writes an airport row and a runway row under it. The latitude is the runway's, so a test can
// tell which file an airport came from: airport("K002", "Two from A", 37.0f) must come back as a
// first runway at 37.
std::string airport(const char* id, const char* name, float lat) {
  return std::string("1 100 0 0 ") + id + " " + name + "\n10 " + std::to_string(lat) +
         " -117.0 09x 90 3000 0 0 75 0 1 0 0 0.25 0\n";
}

// Adds the header lines and the closing 99. The rows must end in a newline, as airport() leaves
// them, or the 99 would join the last row.
std::string file(const std::string& rows) { return "I\n715 x\n" + rows + "99\n"; }

// Compares five bytes, so the terminating zero of a four-letter id takes part: "KEDW" does not
// match "KEDWX". The result is the first match or null, and points into vec_apt, so it must not be
// kept across another load.
const vec_apt_struct* find(const char* id) {
  for (const vec_apt_struct& a : vec_apt)
    if (std::strncmp(a.apt_id, id, 5) == 0) return &a;
  return nullptr;
}

TEST(CustomScenery, PackagesReplaceInPlaceAppendNewAndTheFirstSortedWins) {
  const std::string dir = use_test_folder();
  cus_path = dir + "custom/";
  write(ear_path + "apt.dat", file(airport("K001", "One", 34.0f) + airport("K002", "Two", 34.1f) +
                                   airport("K003", "Three", 34.2f)));
  // "B pack" is read first, then "A pack", whose airports win.
  write(cus_path + "B pack/Earth nav data/apt.dat",
        file(airport("K002", "Two from B", 35.0f) + airport("NEW1", "New from B", 36.0f) +
             airport("NEW1", "Second new from B", 36.5f)));
  write(cus_path + "A pack/Earth nav data/apt.dat",
        file(airport("K002", "Two from A", 37.0f) + airport("XXXX", "Marked", 38.0f)));
  // One package has no apt.dat and the next has a header of 500 instead of 715. The merge must
  // pass over both without an alert, and K001 keeps the name "One".
  OS_make_folders(cus_path + "C empty/");
  write(cus_path + "D old/Earth nav data/apt.dat", "I\n500 old\n" + airport("K001", "Old", 1.0f));

  ASSERT_EQ(IO_apt(0, ""), 1);
  merge_custom_airports();
  EXPECT_EQ(testkit::alerts().size(), 0u);
  EXPECT_EQ(wrk_path, cus_path);
  // Three default airports plus both NEW1 rows: replacing K002 adds nothing, a new id repeated
  // inside one file is kept twice, and XXXX is left out.
  ASSERT_EQ(vec_apt.size(), 5u);
  EXPECT_EQ(vec_apt[0].apt_name, "One");
  EXPECT_EQ(vec_apt[1].apt_name, "Two from A");  // kept its index
  EXPECT_FLOAT_EQ(vec_apt[1].rwy[0].lat, 37.0f);
  EXPECT_EQ(vec_apt[2].apt_name, "Three");
  EXPECT_EQ(vec_apt[3].apt_name, "New from B");
  EXPECT_EQ(vec_apt[4].apt_name, "Second new from B");
  EXPECT_EQ(find("XXXX"), nullptr);
  // Every key names its first airport in the merged list.
  ASSERT_EQ(apt_hash.size(), 4u);
  EXPECT_EQ(apt_hash.at(apt_hash_key("K002")), 1);
  EXPECT_EQ(apt_hash.at(apt_hash_key("NEW1")), 3);
  EXPECT_EQ(apt_hash.count(apt_hash_key("XXXX")), 0u);

  // No packages at all: the default airports as read.
  cus_path = dir + "nothing/";
  ASSERT_EQ(IO_apt(0, ""), 1);
  merge_custom_airports();
  ASSERT_EQ(vec_apt.size(), 3u);
  EXPECT_EQ(vec_apt[1].apt_name, "Two");
}

TEST(GpsClamp, IndicesComeIntoTheNewDatabase) {
  // Three airports, two navaids and no fixes leave 0 to 2, 0 to 1 and nothing as the valid
  // indices; an empty list is answered with -1.
  vec_apt.assign(3, zero_apt);
  vec_nav.assign(2, zero_nav);
  vec_fix.clear();
  const struct {
    int type, use, apt, vor, ndb, fix;
    int want_use, want_apt, want_vor, want_ndb, want_fix;
  } cases[] = {
      {1, 7, 9, 5, -3, 4, 2, 2, 1, 0, -1},
      {1, -4, 1, 0, 0, 0, 0, 1, 0, 0, -1},
      {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1},
      {2, 5, 0, 0, 1, 0, 1, 0, 0, 1, -1},
      {11, 3, 0, 0, 0, 2, -1, 0, 0, 0, -1},  // no fixes: nothing to point at
      {0, 9, 0, 0, 0, 0, 9, 0, 0, 0, -1},
  };
  for (const auto& c : cases) {
    // The clamp writes its results back into nav, so each case sets every index anew. In the first
    // case use 7 and airport 9 both become 2, VOR 5 becomes 1 and NDB -3 becomes 0. Type 0 leaves
    // the use index at 9.
    nav.gps_type = c.type;
    nav.gps_use_index = c.use;
    nav.gps_apt_index = c.apt;
    nav.gps_vor_index = c.vor;
    nav.gps_ndb_index = c.ndb;
    nav.gps_fix_index = c.fix;
    clamp_gps_to_database();
    EXPECT_EQ(nav.gps_use_index, c.want_use) << c.type;
    EXPECT_EQ(nav.gps_apt_index, c.want_apt) << c.type;
    EXPECT_EQ(nav.gps_vor_index, c.want_vor) << c.type;
    EXPECT_EQ(nav.gps_ndb_index, c.want_ndb) << c.type;
    EXPECT_EQ(nav.gps_fix_index, c.want_fix) << c.type;
  }
}

TEST(StartAirport, TheLastMatchPlacesTheUserAndTheRegion) {
  auto apt = [](const char* id, float lat, float lon) {
    vec_apt_struct a = zero_apt;
    std::memcpy(a.apt_id, id, std::min<std::size_t>(std::strlen(id), 5));
    vec_rwy_struct r = zero_rwy;
    r.lat = lat;
    r.lon = lon;
    a.rwy.push_back(r);
    return a;
  };
  vec_apt = {apt("KSBD", 34.1f, -117.235f), apt("KSBDX", -34.6f, 20.2f), apt("OTHR", 1, 1)};
  env.planet = 0;
  std::memcpy(msc.apt_id_str, "KSBD", 5);
  // An index the search cannot return, so the 1 expected below must have been written by the call.
  msc.loc_apt_wrl = -5;
  get_basic_specs_with_apt_ID();
  EXPECT_EQ(msc.loc_apt_wrl, 1);  // the first four bytes match both; the last wins
  // The expected value is the float widened to double; the double literal -34.6 differs from it by
  // more than this comparison allows.
  EXPECT_DOUBLE_EQ(flt[0].dob_lat, (double)-34.6f);
  // The corner lies one degree below the whole degree under the airport: -34.6 goes down to -35
  // and then -36, and 20.2 to 20 and then 19.
  EXPECT_FLOAT_EQ(env.lat_sou, -36.0f);
  EXPECT_FLOAT_EQ(env.lon_wes, 19.0f);

  vec_apt.pop_back();
  vec_apt[1].apt_id[0] = 'Q';
  get_basic_specs_with_apt_ID();
  EXPECT_EQ(msc.loc_apt_wrl, 0);
  EXPECT_FLOAT_EQ(env.lat_sou, 33.0f);
  EXPECT_FLOAT_EQ(env.lon_wes, -119.0f);

  std::memcpy(msc.apt_id_str, "NONE", 5);
  get_basic_specs_with_apt_ID();
  EXPECT_EQ(msc.loc_apt_wrl, 0);  // no match keeps the airport
}

std::atomic<bool> g_release{false};
// Holds its worker thread until the test sets g_release, which is atomic because two threads use
// it.
int blocked_reader(int) {
  while (!g_release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return 1;
}

TEST(NavigationLoad, AWorkerPastTheLimitStopsWithTheTimeOutAlert) {
  // The default has to be checked before the test shortens it; the same 60 seconds are put back at
  // the end for later tests.
  EXPECT_FLOAT_EQ(nav_load_wait_limit(), 60.0f);
  use_test_folder();
  THREAD_Init();
  g_release = false;
  nav_load_set_wait_limit(0.05f);
  nav_load_set_jobs(blocked_reader, nullptr);
  EXPECT_THROW(read_planet_nav(), XException);
  // The worker is still looping after the exception, so it is released before the thread cleanup.
  g_release = true;
  nav_load_set_jobs(nullptr, nullptr);
  nav_load_set_wait_limit(60.0f);
  THREAD_Cleanup();
  ASSERT_EQ(testkit::alerts().size(), 1u);
  const alert_record& r = testkit::alerts()[0];
  EXPECT_EQ(r.type, ALERT_FATAL);
  EXPECT_EQ(r.line[0], "Timed out IO_fix thread after 0.05 seconds.");
  EXPECT_EQ(r.line[1], "");
  EXPECT_EQ(r.line[2], "");
  EXPECT_EQ(r.line[3], "");
}

// The databases the build wrote into the data tree, which the tests run in.
TEST(NavigationLoad, TheGeneratedDatabasesLoadForEarthMarsAndEarth) {
  // With an empty app_path the folders below are relative to the directory the tests run in.
  app_path = "";
  ear_path = "Resources/Earth nav data/";
  mar_path = "Resources/Mars nav data/";
  cus_path = "Custom Scenery/";
  con.nmtomtrs = 1852.0f;
  THREAD_Init();
  const struct {
    int planet;
    const char* start;
    float lat_sou, lon_wes;
  } steps[] = {{0, "KSBD", 33.0f, -119.0f}, {1, "MAR1", 22.0f, -163.0f}, {0, "KSBD", 33.0f, -119.0f}};
  // The second visit to Earth shows that its lists are filled again after Mars has left navaids,
  // fixes and airways empty. The start id and planet are set before the load, which uses them to
  // choose the airport and region.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.start);
    std::memcpy(msc.apt_id_str, s.start, 5);
    set_planet_specs(s.planet);
    read_planet_nav();
    EXPECT_EQ(testkit::alerts().size(), 0u);
    ASSERT_GE(msc.loc_apt_wrl, 0);
    ASSERT_LT(msc.loc_apt_wrl, (int)vec_apt.size());
    EXPECT_EQ(std::strncmp(vec_apt[(std::size_t)msc.loc_apt_wrl].apt_id, s.start, 5), 0);
    EXPECT_FLOAT_EQ(env.lat_sou, s.lat_sou);
    EXPECT_FLOAT_EQ(env.lon_wes, s.lon_wes);
    if (s.planet == 0) {
      EXPECT_GE(vec_apt.size(), 8u);
      EXPECT_GT(vec_nav.size(), 6u);
      EXPECT_EQ(vec_nav[6].type, 2);  // the file's rows are sorted by type
      EXPECT_EQ(vec_fix.size(), 10u);
      EXPECT_EQ(vec_awy.size(), 5u);
      const vec_apt_struct* edw = find("KEDW");
      ASSERT_NE(edw, nullptr);
      EXPECT_GE(edw->rwy.size(), 7u);
      EXPECT_EQ(edw->rwy[6].surf_tex, 167);
    } else {
      EXPECT_EQ(vec_apt.size(), 3u);
      EXPECT_TRUE(vec_nav.empty());
      EXPECT_TRUE(vec_fix.empty());
      EXPECT_TRUE(vec_awy.empty());
    }
  }
  THREAD_Cleanup();
}

}  // namespace
