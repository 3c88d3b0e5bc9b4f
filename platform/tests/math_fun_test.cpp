/*
 * Fills the program's global tables with small hand-made records, calls one function on them and
 * compares the result with a table of expected values. The tables (vec_apt, vec_nav, vec_fix, atm,
 * env, mnw, stl, ren) are shared by the whole process, so a test sets what it reads, and several
 * empty it again at the end. The Wind fixture refills its three layers before each of its tests.
 * Functions that report an error are checked through the alerts the testkit records and through
 * the XException that ends the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

#include "platform/hl_math_fun.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {
// Each ordered comparison with NaN is false, which makes it the probe for range checks: a value
// counts as inside only when its comparisons hold.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Copies exactly three bytes and no terminator, so num needs three characters: short designators
// are padded with a blank, as in "36 ".
vec_rwy_struct runway(const char* num, float lat = 0, float lon = 0) {
  vec_rwy_struct r = zero_rwy;
  std::memcpy(r.num_str, num, 3);
  r.lat = lat;
  r.lon = lon;
  return r;
}

// The opposite end is the number plus 18, wrapped into 1 to 36, with L and R swapped and another
// suffix kept. 09L gives 9 + 18 = 27 and R; 27R gives 45 - 36 = 9 and L; 18 gives 36, not 0. "xx "
// gives the same text at both ends, and a leading H gets the words North and South instead of a
// number.
TEST(MathFun, RunwayEndDesignators) {
  vec_apt.assign(1, zero_apt);
  struct { const char* num; const char* first; const char* second; } cases[] = {
      {"09L", "0 9 L", "2 7 R"}, {"27R", "2 7 R", "0 9 L"}, {"04C", "0 4 C", "2 2 C"},
      {"36 ", "3 6  ", "1 8 "},  {"18 ", "1 8  ", "3 6 "},  {"13x", "1 3 x", "3 1 x"},
      {"AB ", "A B  ", "1 7 "},  // not a number: -1 + 18
      {"xx ", "x x  ", "x x  "}, {"H1 ", "H 1 to North", "H 1 to South"},
  };
  for (auto& c : cases) {
    vec_apt[0].rwy.assign(1, runway(c.num));
    // The old text shows that both results are replaced, not appended to.
    std::string s1 = "old", s2 = "old";
    get_rway_strings(0, 0, &s1, &s2);
    EXPECT_EQ(s1, c.first) << c.num;
    EXPECT_EQ(s2, c.second) << c.num;
  }
  std::string s1 = "old", s2 = "old";
  // Index 5 lies past the single runway left by the loop; both strings must come back empty, not
  // keep their former text.
  get_rway_strings(0, 5, &s1, &s2);  // no such runway
  EXPECT_EQ(s1, "");
  EXPECT_EQ(s2, "");
  vec_apt.clear();
}

// The folder is the tile's corner rounded down to tens, the file the one-degree tile itself.
// Rounding goes toward minus infinity: -123 belongs to -130 and -1 to -10, where plain integer
// division would give -120 and 0. Signs and leading zeros fix the length: 7 + 1 + 7 + 4 = 19.
TEST(MathFun, TileFileNames) {
  struct { int lat, lon; const char* name; } cases[] = {
      {47, -123, "+40-130\\+47-123.env"}, {-1, -1, "-10-010\\-01-001.env"},
      {0, 0, "+00+000\\+00+000.env"},     {-90, -180, "-90-180\\-90-180.env"},
      {89, 179, "+80+170\\+89+179.env"},
  };
  for (auto& c : cases) {
    std::string name;
    return_latlon_str_ENV(c.lat, c.lon, &name);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(name.size(), 19u);
  }
}

// Among entries with the same identifier the one nearest to the given position wins: KSEA asked
// from 47, -122 is entry 0, from 11, 11 it is entry 2. Trailing blanks in the wanted name are
// ignored, and for types 2 and 3 the navaid's own type must match too.
TEST(MathFun, IdentifierLookup) {
  vec_apt.assign(4, zero_apt);
  std::memcpy(vec_apt[0].apt_id, "KSEA", 5);
  vec_apt[0].rwy.push_back(runway("16L", 47.4f, -122.3f));
  std::memcpy(vec_apt[1].apt_id, "KBFI", 5);
  vec_apt[1].rwy.push_back(runway("13R", 47.5f, -122.3f));
  std::memcpy(vec_apt[2].apt_id, "KSEA", 5);  // a second, far away
  vec_apt[2].rwy.push_back(runway("01 ", 10.0f, 10.0f));
  std::memcpy(vec_apt[3].apt_id, "KSEA", 5);  // no runways: cannot be measured
  vec_nav.assign(3, zero_nav);
  vec_nav[0].type = 2, std::memcpy(vec_nav[0].nav_id, "SEA", 4);
  vec_nav[1].type = 3, std::memcpy(vec_nav[1].nav_id, "SEA", 4);
  vec_nav[2].type = 3, std::memcpy(vec_nav[2].nav_id, "SE", 3);
  // Moved away from the query point 0, 0, so that a search matching "SE" as a mere prefix of "SEA"
  // would pick a different entry and be noticed.
  vec_nav[2].lat = 1, vec_nav[2].lon = 1;
  vec_fix.assign(2, zero_fix);
  std::memcpy(vec_fix[0].fix_name, "ABCDEF", 6);  // full field, no terminator
  std::memcpy(vec_fix[1].fix_name, "SE", 3);

  struct { const char* id; int type; float lat, lon; int found, index; } cases[] = {
      {"KSEA", 1, 47, -122, 1, 0}, {"KSEA", 1, 11, 11, 1, 2},  {"KBFI", 1, 0, 0, 1, 1},
      {"ksea", 1, 47, -122, 0, -5},                           // case matters
      {"SEA ", 3, 0, 0, 1, 1},     {"SEA", 2, 0, 0, 1, 0},     {"SE  ", 3, 0, 0, 1, 2},
      {"SE  ", 11, 0, 0, 1, 1},    {"ABCDEF", 11, 0, 0, 1, 0}, {"SEA", 4, 0, 0, 0, -5},
      {"ZZZZ", 13, 0, 0, 1, 0},   // type 13 searches nothing
  };
  for (auto& c : cases) {
    // A value no search can produce: it must survive a failed lookup, while type 13 reports
    // success and writes 0.
    int index = -5;
    EXPECT_EQ(get_index_from_id(c.id, c.type, &index, c.lat, c.lon), c.found) << c.id << " " << c.type;
    EXPECT_EQ(index, c.index) << c.id << " " << c.type;
  }
  // Equally near: the first in the vector stays.
  vec_nav[0].type = 3;
  int index = -5;
  EXPECT_EQ(get_index_from_id("SEA", 3, &index, 0, 0), 1);
  EXPECT_EQ(index, 0);
  // EXPECT macros carry on after a failure, so this cleanup is reached even when a case above
  // fails.
  vec_apt.clear();
  vec_nav.clear();
  vec_fix.clear();
}

// Three layers with easy midpoints. The directions 350 and 10 lie on both sides of north, where a
// plain average would give 180. SetUp runs before each test, so changes one test makes to the
// layers do not reach the next.
class Wind : public ::testing::Test {
 protected:
  void SetUp() override {
    const float alt[3] = {1000, 3000, 6000}, spd[3] = {10, 20, 40}, dir[3] = {350, 10, 90};
    for (int i = 0; i < 3; i++) {
      atm.set_wind_alt_mtrs[i] = alt[i];
      atm.set_wind_spd_kts[i] = spd[i];
      atm.set_wind_dir_mag[i] = dir[i];
      atm.set_shear_spd_kts[i] = (float)i;
      atm.set_shear_dir[i] = 10.0f * (float)i;
      atm.set_turb_inc[i] = 3.0f * (float)i;
    }
  }
};

// Values between two layers are linear in altitude, and outside the layers the nearest one holds.
// At 1500 the fraction is 500 / 2000 = 0.25: speed 10 + 0.25 * 10 = 12.5, direction 350 + 0.25 *
// 20 = 355. At 2000 the direction reaches 360 and must be returned as 0, because the tolerance
// does not accept 360.
TEST_F(Wind, InterpolatesBetweenLayers) {
  struct { float alt, spd, dir, shear_spd, shear_dir, turb; } cases[] = {
      {0, 10, 350, 0, 0, 0},        // below the lowest layer
      {1000, 10, 350, 0, 0, 0},
      {2000, 15, 0, 0.5f, 5, 1.5f},  // across north the short way
      {1500, 12.5f, 355, 0.25f, 2.5f, 0.75f},
      {4500, 30, 50, 1.5f, 15, 4.5f},
      {6000, 40, 90, 2, 20, 6},      {9000, 40, 90, 2, 20, 6},  // above the highest
  };
  for (auto& c : cases) {
    float spd, dir, ss, sd, turb;
    get_wind(c.alt, &spd, &dir, &ss, &sd, &turb);
    EXPECT_NEAR(spd, c.spd, 1e-4f) << c.alt;
    EXPECT_NEAR(dir, c.dir, 1e-3f) << c.alt;
    EXPECT_NEAR(ss, c.shear_spd, 1e-4f) << c.alt;
    EXPECT_NEAR(sd, c.shear_dir, 1e-4f) << c.alt;
    EXPECT_NEAR(turb, c.turb, 1e-4f) << c.alt;
  }
  // Two layers at one altitude give their mean there.
  atm.set_wind_alt_mtrs[1] = 1000;
  float spd, dir, ss, sd, turb;
  // The layer is now of zero thickness, so the usual fraction would be 0 / 0. The expected mean is
  // 15 for speeds 10 and 20, and 0 for directions 350 and 10.
  get_wind(1000, &spd, &dir, &ss, &sd, &turb);
  EXPECT_NEAR(spd, 15, 1e-4f);
  EXPECT_NEAR(dir, 0, 1e-3f);
}

// The argument of assign_wind_tbl is the size of the step toward the targets: 0 leaves the layers
// alone, 1 reaches the targets in one call. That is why the calm case can be compared exactly
// after a single call.
TEST_F(Wind, DriftTowardRandomTargets) {
  atm.wind_tbl = 1.0f;
  const float dir1 = atm.set_wind_dir_mag[1], spd2 = atm.set_wind_spd_kts[2];
  assign_wind_tbl(0.0f);  // no step: nothing moves
  EXPECT_EQ(atm.set_wind_dir_mag[1], dir1);
  EXPECT_EQ(atm.set_wind_spd_kts[2], spd2);

  // With no variability every target is calm, and the directions head for layer 0's.
  atm.wind_tbl = 0.0f;
  // Differs from the directions of the other two layers, so reaching 200 proves that they moved.
  atm.set_wind_dir_mag[0] = 200;
  assign_wind_tbl(1.0f);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(atm.set_wind_dir_mag[i], 200.0f) << i;
    EXPECT_EQ(atm.set_wind_spd_kts[i], 0.0f) << i;
    EXPECT_EQ(atm.set_shear_spd_kts[i], 0.0f) << i;
    EXPECT_EQ(atm.set_shear_dir[i], 0.0f) << i;
    EXPECT_EQ(atm.set_turb_inc[i], 0.0f) << i;
  }
  // Full variability stays inside the clamps.
  atm.wind_tbl = 3.0f;
  // The targets are random, so just the limits can be checked; many full steps give values near a
  // limit a chance to turn up.
  for (int n = 0; n < 200; n++) assign_wind_tbl(1.0f);
  for (int i = 0; i < 3; i++) {
    EXPECT_TRUE(fltrange(atm.set_wind_dir_mag[i], 0, 360)) << i;
    EXPECT_TRUE(fltrange(atm.set_wind_spd_kts[i], 0, 200)) << i;
    EXPECT_TRUE(fltrange(atm.set_turb_inc[i], 0, 9)) << i;
  }
}

TEST(MathFun, CodesAndSmallHelpers) {
  int gls[2], rwy[2], app[2];
  // The first three digits fill index 0 and the last three index 1, in the order gls, rwy, app,
  // each stored as the digit minus one: 1, 2, 3 become 0, 1, 2.
  code_to_lgts(gls, rwy, app, 123456);
  EXPECT_EQ(gls[0], 0);
  EXPECT_EQ(rwy[0], 1);
  EXPECT_EQ(app[0], 2);
  EXPECT_EQ(gls[1], 3);
  EXPECT_EQ(rwy[1], 4);
  EXPECT_EQ(app[1], 5);
  code_to_lgts(gls, rwy, app, 400000);
  EXPECT_EQ(gls[0], 3);
  EXPECT_EQ(gls[1], 1);  // group 000 gives 1, 1, 1
  EXPECT_EQ(rwy[1], 1);
  EXPECT_EQ(app[1], 1);

  // Fewer decimals are needed as the magnitude grows, and the sign does not count: -10 takes 3.
  // The step down to 2 comes before 100 is reached, as 99.95 shows.
  struct { float v; int d; } dec[] = {{9.9f, 4}, {-10, 3}, {99.95f, 2}, {1000, 1}, {10000, 0}, {0, 4}};
  for (auto& c : dec) EXPECT_EQ(dec_needed(c.v), c.d) << c.v;
  // The limit itself is already bad: 1e10 is refused and 9.9e9 accepted, with either sign, along
  // with NaN and infinity.
  struct { float v; int bad; } nans[] = {{1e10f, 1}, {9.9e9f, 0}, {-1e10f, 1}, {NaN, 1},
                                         {std::numeric_limits<float>::infinity(), 1}, {0, 0}};
  for (auto& c : nans) EXPECT_EQ(check_nan(c.v), c.bad) << c.v;

  // Codes 0 to 37 survive the round trip. In the other direction it is not unique, since both 'a'
  // and the unknown '?' give 1.
  for (int code = 0; code <= 37; code++) EXPECT_EQ(char_to_code(code_to_char(code)), code);
  EXPECT_EQ(code_to_char(38), '0');
  EXPECT_EQ(code_to_char(-1), '0');
  EXPECT_EQ(char_to_code('a'), 1);
  EXPECT_EQ(char_to_code('?'), 1);
  char s[] = "aZ9-";
  // The loop also visits the terminating zero, so the conversion must leave it unchanged, like the
  // digit and the dash.
  for (char& c : s) xchr_to_upper(&c);
  EXPECT_STREQ(s, "AZ9-");
  for (char& c : s) xchr_to_lower(&c);
  EXPECT_STREQ(s, "az9-");

  ren.tex_of_use[96] = 7;
  EXPECT_EQ(landuse_to_tex(96), 7);
  EXPECT_EQ(landuse_to_tex(97), 97);  // custom textures pass through
  ren.tex_of_use[96] = 0;

  const float pi = 3.14159265f;
  mnw.totl_time = pi / 8;
  EXPECT_NEAR(pulse(0), 1.0f, 1e-5f);
  EXPECT_NEAR(pulse(pi / 4), 0.0f, 1e-5f);
}

TEST(MathFun, RegionTests) {
  env.planet = 0;
  env.lat_sou = 46;
  env.lon_wes = -123.5f;
  env.lo_x = -100, env.hi_x = 100, env.lo_z = -50, env.hi_z = 50;
  // The borders belong to the region: 100, 50 is inside and 101, 0 is not.
  struct { float x, z; int in; } xz[] = {{0, 0, 1}, {100, 50, 1}, {101, 0, 0}, {0, -51, 0}, {NaN, 0, 0}};
  for (auto& c : xz) EXPECT_EQ(ret_xz_inreg(c.x, c.z), c.in) << c.x << " " << c.z;
  // The whole region, two by three degrees, not only its south-west part.
  struct { float lat, lon; int in; } ll[] = {
      {46, -123.5f, 1}, {47.9f, -120.6f, 1}, {48, -120.5f, 1}, {48.1f, -122, 0}, {47, -120.4f, 0},
      {45.9f, -122, 0}, {NaN, -122, 0},
  };
  for (auto& c : ll) EXPECT_EQ(ret_latlon_inreg(c.lat, c.lon), c.in) << c.lat << " " << c.lon;

  // The reference meridian is the middle of the region, -123.5 + 1.5 = -122. One degree west of it
  // at latitude 30 the result is sin(30) * 1 = 0.5.
  EXPECT_NEAR(z_north_os(30, -122), 0.0f, 1e-6f);  // on the reference meridian
  EXPECT_NEAR(z_north_os(30, -123), 0.5f, 1e-5f);
}

// Names are resolved against stl.custom_scene_path when it is set and against cus_path otherwise.
// The type number selects subfolder and extension: 5 adds ".obj" directly, 18 adds a texture
// folder and ".bmp". The last argument gives the direction: 1 builds abs from rel, 0 strips root,
// folder and extension from abs to recover rel.
TEST(MathFun, CustomFilePaths) {
  cus_path = "/app/Custom Scenery:";
  stl.custom_scene_path.clear();
  std::string rel = "tower", abs;
  EXPECT_EQ(has_cus_scene(), 0);
  rel_abs_custom_file_path(5, &rel, &abs, 1);
  EXPECT_EQ(abs, "/app/Custom Scenery:tower.obj");
  rel_abs_custom_file_path(7, &rel, &abs, 1);  // no check without a custom path
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);

  stl.custom_scene_path = "/data/Island:";
  EXPECT_EQ(has_cus_scene(), 1);
  rel = "rocks:sand";
  rel_abs_custom_file_path(18, &rel, &abs, 1);
  EXPECT_EQ(abs, "/data/Island:custom terrain textures:rocks:sand.bmp");
  rel.clear();
  rel_abs_custom_file_path(18, &rel, &abs, 0);
  EXPECT_EQ(rel, "rocks:sand");
  rel = "..:..:secret";
  rel_abs_custom_file_path(5, &rel, &abs, 1);  // a name may not climb out of its folder
  EXPECT_EQ(abs, "");
  EXPECT_THROW(rel_abs_custom_file_path(7, &rel, &abs, 1), XException);
  // One alert in total: the unknown type raised it, so the refused climb before it returned an
  // empty path without one. The ASSERT also guards the index in the next line.
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  EXPECT_EQ(testkit::alerts()[0].line[0], "Bad get_custom_file type!");
  stl.custom_scene_path.clear();
  cus_path.clear();
}

TEST(MathFun, ClockIsRealTime) {
  const float t0 = time_sec();
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  const float dt = time_sec() - t0;  // a sleeping program uses no processor time
  // The lower bound leaves a little slack below 120 ms for rounding in the float clock; the upper
  // one is wide enough for a busy machine.
  EXPECT_GE(dt, 0.11f);
  EXPECT_LT(dt, 5.0f);
}

TEST(MathFun, ProfilerWritesOneLinePerFrame) {
  FILE* saved = xer;
  // The profiler writes to the global stream xer, so a temporary file takes its place and the
  // former stream is put back after reading.
  xer = std::tmpfile();
  ASSERT_NE(xer, nullptr);
  mnw.top_win = 0;
  profile_chart("init", 0);
  profile_chart("event", 0);
  profile_chart("end", 1);
  mnw.top_win = 998;  // a file dialog is up: nothing
  profile_chart("init", 0);
  profile_chart("end", 1);
  mnw.top_win = 0;
  // A stream that was written must be repositioned before it is read.
  std::rewind(xer);
  char buf[200] = {0};
  std::size_t n = std::fread(buf, 1, sizeof buf - 1, xer);
  std::fclose(xer);
  xer = saved;
  const std::string text(buf, n);
  float t1, t2, t3, tot;
  int used = 0;
  // %n stores how many characters were consumed but does not count as a conversion, hence 4.
  // Whatever follows that position must be a single newline, which also proves that the second,
  // suppressed frame wrote nothing.
  ASSERT_EQ(std::sscanf(text.c_str(), "init %f   event %f   end %f   TOT: %f sec%n", &t1, &t2, &t3,
                        &tot, &used),
            4)
      << text;
  EXPECT_EQ(text.substr(used), "\n") << text;  // one line, ended by the total
}

TEST(XExceptionObject, EmptyCopiesAndReport) {
  const XException empty;
  XException copy(empty);
  EXPECT_EQ(copy.c1_ + copy.c2_ + copy.c3_ + copy.c4_, "");
  EXPECT_EQ(copy.file_, "no exception");
  EXPECT_EQ(copy.line_, 0);
  XException e("one", "two", "three", "four", "some_file", 4321);
  copy = e;
  EXPECT_EQ(copy.c4_, "four");
  EXPECT_EQ(copy.file_, "some_file");
  EXPECT_EQ(copy.line_, 4321);

  // The report names the reporting code, not where the error happened.
  EXPECT_THROW(e.ReportAndQuit(), XException);
  ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1);
  const alert_record& rec = testkit::alerts()[0];
  EXPECT_EQ(rec.file, "IO_UTILS");
  EXPECT_NE(rec.line_no, 4321);
  EXPECT_GT(rec.line_no, 0);
  EXPECT_EQ(rec.line[0], "one");
  EXPECT_EQ(rec.line[3], "four");
}

}  // namespace
