// The main preference files of the companion programs. This file is built
// once for each of them, with its kind defined.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

#if defined(HL_PROGRAM_AIRCRAFT_EDITOR)
#include "apps/hullwright/set_struct.h"
// TEST_F takes the suite's name from the fixture class, so each program's build reports its
// results under a name of its own.
#define PREFS_SUITE HullwrightPrefs
#elif defined(HL_PROGRAM_SCENERY_EDITOR)
#include "apps/landwright/set_struct.h"
#define PREFS_SUITE LandwrightPrefs
#elif defined(HL_PROGRAM_AIRFOIL_EDITOR)
#include "apps/wingwright/set_struct.h"
#define PREFS_SUITE WingwrightPrefs
#elif defined(HL_PROGRAM_BRIEFING)
#include "apps/metbook/set_struct.h"
#define PREFS_SUITE MetbookPrefs
#else
#error "define the program kind"
#endif

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

namespace {

// Takes n bytes as they lie in memory, zeros included, so that EXPECT_EQ compares whole records
// instead of stopping at the first zero.
std::string raw(const void* p, std::size_t n) {
  return std::string(static_cast<const char*>(p), n);
}

class PREFS_SUITE : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fixtures::test_folder();
    // These records are globals that outlive a test. Starting from zero bytes keeps one test's
    // values out of the next one's files and comparisons.
    std::memset((void*)&set, 0, sizeof set);
    std::memset(veh[0].name, 0, sizeof veh[0].name);
    std::memset(veh[0].path, 0, sizeof veh[0].path);
    std::memset((void*)&flt[0], 0, sizeof flt[0]);
    std::memset((void*)&env, 0, sizeof env);
    std::memset((void*)&mnw, 0, sizeof mnw);
    std::memset((void*)&con, 0, sizeof con);
  }
  std::string dir_;
};

// Reads `bytes` as the program's main preference file, expecting it to be
// refused: nothing changes and one message alert tells the user.
void expect_refused(const std::string& path, const std::string& bytes) {
  fixtures::write_file(path, bytes);
  // Copied before the read, so that a reader which stores some fields and only then finds the
  // fault fails here, even if it returns 0.
  const std::string set_before = raw(&set, sizeof set);
  const std::string env_before = raw(&env, sizeof env);
  const std::string name_before = veh[0].name;
  // Emptied first, so that the count at the end covers the alerts of this read alone.
  testkit::clear_alerts();
  // Kind 1 is the main preference file; 6 reads it and 7 writes it.
  EXPECT_EQ(handle_prefs(1, 6, path), 0);
  EXPECT_EQ(raw(&set, sizeof set), set_before);
  EXPECT_EQ(raw(&env, sizeof env), env_before);
  EXPECT_EQ(std::string(veh[0].name), name_before);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
}

#if defined(HL_PROGRAM_AIRCRAFT_EDITOR)
TEST_F(PREFS_SUITE, SettingsBlockAircraftAndPosition) {
  std::strcpy(set.weapn_name, "rocket.wpn");
  std::strcpy(set.weapn_path, "/planes/Weapons:rocket.wpn");
  set.rotate_code = 3;
  set.fuse_zoom = 1.5f;
  set.body_locked[72][11][17] = 1;
  set.wbldW_tab = 4;
  std::strcpy(veh[0].name, "glider.acf");
  std::strcpy(veh[0].path, "/planes/Aircraft:glider.acf");
  flt[0].dob_x = 12.25;
  flt[0].dob_z = -3.5;
  flt[0].phi = 7.0f;
  const set_struct written = set;
  ASSERT_EQ(handle_prefs(1, 7, dir_ + "hw.prf"), 1);
  const std::string file = fixtures::read_file(dir_ + "hw.prf");
  // The 5 leading bytes and 16900 of settings end at 16905. Name and path take 500 each, up to
  // 17905, and the last 36 bytes run from dob_x to the end of phi, which makes 17941.
  ASSERT_EQ(file.size(), 17941u);
  EXPECT_EQ(file.substr(0, 5), "i" + fixtures::le32(740));
  EXPECT_EQ(file.substr(5, 16900), raw(&written, sizeof written));
  // The name has ten characters; the eleventh byte compared is its closing zero.
  EXPECT_EQ(file.substr(16905, 11), raw("glider.acf", 11));
  EXPECT_EQ(file.substr(17405, 27), raw("/planes/Aircraft:glider.acf", 27));
  EXPECT_EQ(file.substr(17905, 8), raw(&flt[0].dob_x, 8));
  EXPECT_EQ(file.substr(17937, 4), raw(&flt[0].phi, 4));

  // Cleared so that the values found after the read can only have come from the file.
  std::memset((void*)&set, 0, sizeof set);
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::memset(static_cast<void*>(&flt[0]), 0, sizeof flt[0]);
  ASSERT_EQ(handle_prefs(1, 6, dir_ + "hw.prf"), 1);
  EXPECT_EQ(raw(&set, sizeof set), raw(&written, sizeof written));
  EXPECT_STREQ(veh[0].name, "glider.acf");
  EXPECT_EQ(flt[0].dob_x, 12.25);
  EXPECT_EQ(flt[0].dob_z, -3.5);
  EXPECT_EQ(flt[0].phi, 7.0f);

  // One byte short is enough for a refusal.
  expect_refused(dir_ + "short.prf", file.substr(0, file.size() - 1));
  std::string bad = file;
  // The weapon name opens the settings block, at offset 5. Eight bytes replace eight, so the
  // length stays right and only the content can be the reason for the refusal.
  bad.replace(5, 8, "x/y.wpn", 8);  // a weapon name with a folder in it
  expect_refused(dir_ + "name.prf", bad);
  bad = file;
  // Fills all 500 bytes of the path and leaves no closing zero; read as a string it would run on
  // into the fields behind it.
  bad.replace(5 + 500, 500, std::string(500, 'p'));  // a weapon path without its end
  expect_refused(dir_ + "path.prf", bad);
  EXPECT_EQ(handle_prefs(2, 7, dir_ + "x.sit"), 0);  // no situations here
}
#endif

#if defined(HL_PROGRAM_SCENERY_EDITOR)
TEST_F(PREFS_SUITE, SettingsBlockAndRegion) {
  set.mainW_tab = 2;
  set.units = 1;
  set.map_tex_app = 9;
  set.dy_tot = 0.75f;
  env.planet = 1;
  env.lat_sou = 47.0f;
  env.lon_wes = -123.0f;
  const set_struct written = set;
  ASSERT_EQ(handle_prefs(1, 7, dir_ + "lw.prf"), 1);
  const std::string file = fixtures::read_file(dir_ + "lw.prf");
  // 5 leading bytes, 108 of settings, then planet, south and west edge at 4 bytes each, from 113,
  // 117 and 121: 125 in all.
  ASSERT_EQ(file.size(), 125u);
  EXPECT_EQ(file.substr(5, 108), raw(&written, sizeof written));
  EXPECT_EQ(file.substr(113, 4), fixtures::le32(1));
  EXPECT_EQ(file.substr(121, 4), raw(&env.lon_wes, 4));

  std::memset((void*)&set, 0, sizeof set);
  env = env_struct{};
  ASSERT_EQ(handle_prefs(1, 6, dir_ + "lw.prf"), 1);
  EXPECT_EQ(raw(&set, sizeof set), raw(&written, sizeof written));
  EXPECT_EQ(env.planet, 1);
  EXPECT_EQ(env.lat_sou, 47.0f);
  EXPECT_EQ(env.lon_wes, -123.0f);

  std::string bad = file;
  bad.replace(113, 4, fixtures::le32(3));  // no such planet
  expect_refused(dir_ + "planet.prf", bad);
  // Bytes left over at the end are refused as well, so the length has to match exactly.
  expect_refused(dir_ + "long.prf", file + "zz");
}
#endif

#if defined(HL_PROGRAM_AIRFOIL_EDITOR)
TEST_F(PREFS_SUITE, SettingsBlock) {
  set.full_range = 1;
  set.airfoil_mod = 1;
  std::strcpy(set.C_file, "NACA 2412.afl");
  std::strcpy(set.C_path, "/planes/Airfoils:NACA 2412.afl");
  const set_struct written = set;
  ASSERT_EQ(handle_prefs(1, 7, dir_ + "ww.prf"), 1);
  const std::string file = fixtures::read_file(dir_ + "ww.prf");
  // After the 5 leading bytes come 1008 of settings: 8 before C_file, then 500 each for name and
  // path, which therefore start at 13 and 513.
  ASSERT_EQ(file.size(), 1013u);
  EXPECT_EQ(file.substr(5), raw(&written, sizeof written));
  EXPECT_EQ(file.substr(13, 14), raw("NACA 2412.afl", 14));

  std::memset((void*)&set, 0, sizeof set);
  ASSERT_EQ(handle_prefs(1, 6, dir_ + "ww.prf"), 1);
  EXPECT_EQ(raw(&set, sizeof set), raw(&written, sizeof written));

  std::string bad = file;
  // Two dots and a closing zero: a name that means the folder above instead of a file.
  bad.replace(13, 3, "..", 3);
  expect_refused(dir_ + "climb.prf", bad);
  bad = file;
  // The colon parts the folders here, so this path climbs two levels. The name keeps its good
  // value, which leaves the path as the only ground for refusal.
  bad.replace(513, 8, "..:..:x", 8);
  expect_refused(dir_ + "climb_path.prf", bad);
}
#endif

#if defined(HL_PROGRAM_BRIEFING)
TEST_F(PREFS_SUITE, ReadsTheFrontOfTheSimulatorsFileAndWritesNone) {
  // A simulator's main preference file, as the format lays it out.
  std::string file = "i" + fixtures::le32(740) + std::string(9693, '\0');
  // The count of 9 takes in the closing zero of an eight-character name.
  file.replace(5, 9, "C172.acf", 9);
  file.replace(1005, 5, "KBFI", 5);
  file.replace(1078, 4, fixtures::le32(1));   // mnw.sound_on, a setting
  file.replace(6374, 4, fixtures::le32(1));   // con.metric_press, the last field read
  file.replace(6414, 4, fixtures::le32(99));  // beyond the part read
  fixtures::write_file(dir_ + "sim.prf", file);
  ASSERT_EQ(handle_prefs(1, 6, dir_ + "sim.prf"), 1);
  EXPECT_STREQ(veh[0].name, "C172.acf");
  EXPECT_STREQ(msc.apt_id_str, "KBFI");
  EXPECT_EQ(mnw.sound_on, 1);
  EXPECT_EQ(con.metric_press, 1);

  // The last field read starts at 6374 and takes 4 bytes, so 6378 bytes are just enough, and the
  // 6377 tried below are one too few.
  fixtures::write_file(dir_ + "front.prf", file.substr(0, 6378));  // the front alone will do
  // Put back to 0, or the 1 left by the first read would hide a field that was not read.
  con.metric_press = 0;
  EXPECT_EQ(handle_prefs(1, 6, dir_ + "front.prf"), 1);
  EXPECT_EQ(con.metric_press, 1);
  // Has to come before expect_refused, which causes an alert itself.
  EXPECT_TRUE(testkit::alerts().empty());
  expect_refused(dir_ + "shorter.prf", file.substr(0, 6377));

  EXPECT_EQ(handle_prefs(1, 7, dir_ + "sim.prf"), 0);
  // A return of 0 alone would not show that the file was left as it was, so its bytes are compared
  // too.
  EXPECT_EQ(fixtures::read_file(dir_ + "sim.prf"), file);
  EXPECT_EQ(handle_prefs(2, 6, dir_ + "sim.prf"), 0);
}
#endif

}  // namespace
