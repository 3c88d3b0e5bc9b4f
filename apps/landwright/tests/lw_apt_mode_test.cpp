// The airport mode driven through the frame's passes: adding an airport,
// the runway order, the designator codes, the packed ends, the taxiway
// lights, the shoulder boxes, and a save read back by the airport reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "apps/common/hl_editor.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/tests/lw_fixture.h"
#include "platform/hl_math_fun.h"
#include "platform/testkit/testkit_program.h"
#include "platform/tests/file_fixtures.h"

namespace {

struct AirportMode : LandwrightFixture {
  void SetUp() override {
    LandwrightFixture::SetUp();
    OS_make_folders(root + "Earth nav data/");
    setup_for_mode(3);
    mnw.entry_field = 0;
    if (window) start_passes();
  }
  vec_rwy_struct& rwy(int k) { return vec_apt[set.apt_index].rwy[k]; }
  std::string des(int k) { return std::string(rwy(k).num_str, 3); }
  void runway(const char* d, float len, float width) {
    adddel_rwy(1);
    std::memcpy(rwy(set.rwy_index).num_str, d, 3);
    rwy(set.rwy_index).len = len;
    rwy(set.rwy_index).width = width;
  }
};

TEST_F(AirportMode, AddOnAnEmptyDatabaseMakesAnAirportWithATaxiway) {
  TESTKIT_NEED_WINDOW(window);
  pass_at(0, 0, 0);
  click(60.0f, 689.0f);
  ASSERT_EQ(vec_apt.size(), 1u);
  const vec_apt_struct& a = vec_apt[0];
  EXPECT_EQ(std::string(a.apt_id, 4), "0000");
  EXPECT_EQ(a.apt_name, "Untitled");
  EXPECT_EQ(a.apt_type, 1);
  ASSERT_EQ(a.rwy.size(), 1u);
  EXPECT_EQ(des(0), "xxx");
  EXPECT_EQ(a.rwy[0].len, 2000.0f);
  EXPECT_EQ(a.rwy[0].width, 100.0f);
  EXPECT_EQ(a.rwy[0].lat, 0.0f);
  EXPECT_EQ(set.apt_index, 0);
  EXPECT_EQ(env.lat_sou, -1.0f);
  EXPECT_EQ(env.lon_wes, -1.0f);
  // Its only runway is kept.
  adddel_rwy(0);
  EXPECT_EQ(vec_apt[0].rwy.size(), 1u);
}

TEST_F(AirportMode, RunwaysComeBeforeTaxiwaysLongestFirstAndCodesFold) {
  TESTKIT_NEED_WINDOW(window);
  adddel_apt(1);
  runway("xxx", 3000, 50);
  runway("09L", 8000, 150);
  runway("18x", 9000, 100);
  set.rwy_index = 0;
  std::memcpy(rwy(0).num_str, "09L", 3);  // the taxiway becomes a runway
  rwy(0).len = 1000;
  pass_at(0, 0, 0);
  EXPECT_EQ(des(0), "18x");
  EXPECT_EQ(des(1), "09L");
  EXPECT_EQ(rwy(1).len, 8000.0f);
  EXPECT_EQ(des(2), "09L");
  EXPECT_EQ(rwy(2).len, 1000.0f);
  EXPECT_EQ(set.rwy_index, 2) << "the selection follows its runway";
  struct { const char* in; const char* out; } folds[] = {
      {"A K", "C0C"}, {"B9D", "99L"}, {"QMW", "LRR"}, {"SYx", "xxx"}};
  for (const auto& f : folds) {
    std::memcpy(rwy(set.rwy_index).num_str, f.in, 3);
    pass_at(0, 0, 0);
    bool seen = false;
    for (const vec_rwy_struct& r : vec_apt[0].rwy) seen = seen || std::string(r.num_str, 3) == f.out;
    EXPECT_TRUE(seen) << f.in;
  }
}

TEST_F(AirportMode, PackedEndsTaxiwayLightsAndShoulders) {
  TESTKIT_NEED_WINDOW(window);
  adddel_apt(1);
  rwy(0).lat = 33.5f;
  rwy(0).lon = -118.5f;
  rwy(0).disp = 150.03f;
  const int g[2] = {2, 3}, w[2] = {4, 1}, p[2] = {5, 6};
  rwy(0).code = lgts_to_code(g, w, p);
  rwy(0).shoulder = 1;
  pass_at(0, 0, 0);
  int own, other;
  unpack_rwy_feet(rwy(0).disp, &own, &other);
  EXPECT_EQ(own, 150);
  EXPECT_EQ(other, 300);
  EXPECT_NEAR(rwy(0).disp, 150.03f, 1e-4);
  int gl[2], rl[2], al[2];
  code_to_lgts(gl, rl, al, rwy(0).code);
  EXPECT_EQ(gl[0], 0);
  EXPECT_EQ(gl[1], 0);
  EXPECT_EQ(al[0], 0);
  EXPECT_EQ(al[1], 0);
  EXPECT_EQ(rl[1], rl[0]);
  EXPECT_EQ(rl[0], 4);
  // The concrete box clicked while asphalt is set.
  click(180.0f, 269.0f);
  EXPECT_EQ(rwy(0).shoulder, 2);
}

TEST_F(AirportMode, SavedDatabaseReadsBackWithTheEdit) {
  TESTKIT_NEED_WINDOW(window);
  adddel_apt(1);
  std::memcpy(vec_apt[0].apt_id, "QXLW", 4);
  rwy(0).lat = 33.5f;
  rwy(0).lon = -118.5f;
  runway("09L", 6000, 150);
  adddel_sta(1);
  vec_apt[0].sta[0].sta_name = "Ramp";
  pass_at(0, 0, 0);
  APPLICATION_handlemenu(LW_SAVE_APT);
  EXPECT_EQ(set.apt_dirty, 0);
  vec_apt.clear();
  ASSERT_EQ(IO_apt(0, ""), 1);
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_EQ(std::string(vec_apt[0].apt_id, 4), "QXLW");
  ASSERT_EQ(vec_apt[0].rwy.size(), 2u);
  EXPECT_EQ(std::string(vec_apt[0].rwy[0].num_str, 3), "09L");
  ASSERT_EQ(vec_apt[0].sta.size(), 1u);
  EXPECT_EQ(vec_apt[0].sta[0].sta_name, "Ramp");
}

// The runway designator is three character cells at (270, 145), 10 units
// a cell: a click on a cell's upper half steps its character one code down,
// on its lower half one code up, and a step is folded onto the designator
// codes. Saved, the airport database holds the stepped designator, as a
// Python reader of its lines finds it.
using RunwayDesignator = AirportMode;

TEST_F(RunwayDesignator, CellsSteppedByClicksSaveAndReadBackByPython) {
  TESTKIT_NEED_WINDOW(window);
  adddel_apt(1);
  std::memcpy(vec_apt[0].apt_id, "QXRD", 4);
  rwy(0).lat = 33.5f;
  rwy(0).lon = -118.5f;
  std::memcpy(rwy(0).num_str, "09R", 3);
  rwy(0).len = 8000.0f;
  pass_at(0, 0, 0);
  const float middle = 285.0f, last = 295.0f, upper = 155.0f, lower = 135.0f;
  const struct {
    float x, y;
    const char* after;
  } clicks[] = {
      {middle, upper, "08R"}, {middle, upper, "07R"}, {middle, lower, "08R"},  // lower half: up
      {middle, upper, "07R"}, {middle, upper, "06R"},
      {last, upper, "06L"},   // R steps to Q, which is folded onto L
  };
  for (const auto& c : clicks) {
    click(c.x, c.y);
    EXPECT_EQ(des(0), c.after);
  }
  APPLICATION_handlemenu(LW_SAVE_APT);
  EXPECT_EQ(set.apt_dirty, 0);

  const std::string script = root + "designators.py", out = root + "designators.txt";
  fixtures::write_file(script,
                       "import sys\n"
                       "airport = None\n"
                       "for line in open(sys.argv[1], encoding='latin-1'):\n"
                       "    f = line.split()\n"
                       "    if len(f) >= 5 and f[0] == '1':\n"
                       "        airport = f[4]\n"
                       "    elif len(f) >= 4 and f[0] == '10' and airport == 'QXRD':\n"
                       "        print(f[3])\n");
  const std::string command =
      testkit::python() + " '" + script + "' '" + root + "Earth nav data/apt.dat' > '" + out + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(fixtures::read_file(out), "06L\n");
}

}  // namespace
