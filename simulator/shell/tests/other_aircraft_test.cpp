// The traffic aircraft: the folder walk that picks each slot's design on a
// fixture aircraft tree, and where a traffic aircraft is placed. The
// aircraft load is wrapped.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/hl_app.h"
#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"

namespace seen {
std::string loaded;  // the path of the last design loaded
}

extern "C" {
int __wrap__Z10load_planei(int p) {
  seen::loaded = veh[p].path;
  return 1;
}
}

namespace {

namespace fs = std::filesystem;

void touch(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "x";
}

class OtherAircraft : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    set_planet_specs(0);
    testkit::clear_alerts();
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++) {
        planexyz[i][j][0] = 1000.0f * (float)(i - GRID_NI / 2);
        planexyz[i][j][1] = 0.0f;
        planexyz[i][j][2] = -1000.0f * (float)(j - GRID_NJ / 2);
      }
    env.lo_x = -1000.0f * (float)(GRID_NI / 2);
    env.hi_x = 1000.0f * (float)(GRID_NI - 1 - GRID_NI / 2);
    env.hi_z = 1000.0f * (float)(GRID_NJ / 2);
    env.lo_z = -1000.0f * (float)(GRID_NJ - 1 - GRID_NJ / 2);
  }

  // A tree: a preferred folder per kind, two "Heavy Metal" folders at one
  // level, and a folder holding a design beside a sub-folder.
  std::string tree() {
    const std::string top = testkit::scratch_folder() + "Aircraft/";
    touch(top + "Gliders/Deep/deeper/glider.acf");
    touch(top + "General Aviation/Trainer/zz.acf");
    touch(top + "General Aviation/Trainer/aa.ACF");
    touch(top + "General Aviation/Trainer/notes.txt");
    touch(top + "Heavy Metal A/Big/a.acf");
    touch(top + "Heavy Metal B/Big/b.acf");
    touch(top + "Mixed/Sub/sub.acf");
    touch(top + "Mixed/mixed.acf");
    acf_path = top;
    return top;
  }
};

TEST_F(OtherAircraft, TheFolderWalkFollowsEachSlotsPreference) {
  const std::string top = tree();
  struct row {
    int slot;
    std::string want;
  } rows[] = {{3, "General Aviation/Trainer/aa.ACF"}, {6, "Heavy Metal B/Big/b.acf"}};
  for (const row& r : rows) {
    get_random_plane(r.slot);
    EXPECT_EQ(seen::loaded, top + r.want) << r.slot;
    EXPECT_EQ(flt[r.slot].dob_x, 9.9e9);
    EXPECT_EQ(flt[r.slot].dob_z, 9.9e9);
  }
  EXPECT_STREQ(veh[3].name, "aa.ACF");

  // Slot 1 draws a folder; every folder of this tree ends in a design.
  for (unsigned seed = 1; seed < 20; seed++) {
    HL_srand(seed);
    get_random_plane(1);
    EXPECT_EQ(seen::loaded.compare(0, top.size(), top), 0);
    EXPECT_EQ(seen::loaded.find("Sub/"), std::string::npos) << "a design beside a folder wins";
  }
}

// Closing a window fills the empty traffic slots; an empty user's slot is
// not one of them: made traffic, the user's aircraft would be flown by the
// traffic step, which refuses slot 0 with a fatal alert.
TEST_F(OtherAircraft, ClosingAWindowFillsTheTrafficSlotsButNeverTheUsers) {
  const std::string top = tree();
  set.numacf = 3;
  seen::loaded.clear();
  APP_window_switching(5, 0, "");
  EXPECT_EQ(flt[0].update_type, 0);
  EXPECT_EQ(veh[0].name[0], 0);
  EXPECT_EQ(flt[1].update_type, 1);
  EXPECT_EQ(flt[2].update_type, 1);
  EXPECT_NE(veh[1].name[0], 0);
  EXPECT_NE(veh[2].name[0], 0);
}

TEST_F(OtherAircraft, AWalkThatFindsNothingEndsWithTheMessageEvenThroughALinkLoop) {
  const std::string top = testkit::scratch_folder() + "Aircraft/";
  fs::create_directories(top + "General Aviation/Inner");
  fs::create_symlink(top + "General Aviation", top + "General Aviation/Inner/Back");
  acf_path = top;
  const std::vector<std::string> lines = testkit::fatal_lines([] { get_random_plane(2); });
  EXPECT_EQ(lines[0], "I Could not find planes to put in the sky with you!");
}

TEST_F(OtherAircraft, TrafficIsPlacedAtItsDistanceHeightAndSpeed) {
  veh[1].est_Vs_msc = veh[2].est_Vs_msc = 40.0f;
  veh[2].engn_type[0] = 4;
  // With no heading of the user's (sine and cosine 0) the point is the drawn
  // distance from the user.
  flt[0].dob_y = 100.0f;
  float lo = 1e9f, hi = 0.0f;
  for (unsigned seed = 1; seed <= 300; seed++) {
    HL_srand(seed);
    init_flt_p_other_ai(1);
    const float d = std::hypot((float)flt[1].dob_x, (float)flt[1].dob_z);
    lo = std::fmin(lo, d);
    hi = std::fmax(hi, d);
    EXPECT_EQ(flt[1].ai_app_mode, 1);
    EXPECT_EQ(flt[1].update_type, 1);
    const float y = (float)flt[1].dob_y;
    EXPECT_TRUE((y >= 400.0f && y <= 1200.0f) || std::fabs(y - 100.0f) <= 500.0f) << y;
  }
  EXPECT_GE(lo, 23150.0f - 1.0f);
  EXPECT_LE(hi, 46300.0f + 1.0f);
  EXPECT_LT(lo, 25000.0f);
  EXPECT_GT(hi, 44000.0f);

  // Near the region's edge the point is kept inside 90 % of it.
  flt[0].dob_x = env.hi_x;
  flt[0].dob_z = env.lo_z;
  for (unsigned seed = 1; seed <= 50; seed++) {
    HL_srand(seed);
    init_flt_p_other_ai(1);
    EXPECT_LE(flt[1].dob_x, 0.9 * env.hi_x + 1.0);
    EXPECT_GE(flt[1].dob_z, 0.9 * env.lo_z - 1.0);
    EXPECT_GE(flt[1].i, 0);
    EXPECT_LT(flt[1].i, GRID_NI);
  }

  // A jet in slot 2 flies 9 to 12 km above the ground; over ground 12 km
  // high the density ratio there is held at 0.1.
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) planexyz[i][j][1] = 12000.0f;
  flt[0].dob_x = flt[0].dob_z = 0.0;
  flt[0].dob_y = 12000.0;
  HL_srand(5);
  init_flt_p_other_ai(2);
  EXPECT_EQ(flt[2].ai_app_mode, 0);
  EXPECT_GE(flt[2].dob_y, 21000.0);
  EXPECT_LE(flt[2].dob_y, 24000.0);
  EXPECT_NEAR(flt[2].V_msc, 1.7f * 40.0f * std::sqrt(10.0f), 0.01f);
  EXPECT_NEAR(std::hypot(flt[2].vx, flt[2].vz), flt[2].V_msc, 0.01f);
}

TEST_F(OtherAircraft, PlacingAnAircraftKeepsItsGridCellInsideTheGrid) {
  init_flt_p(4, 0.0f, 0.0f, 0.0f, 1e8f, 500.0f, -1e8f, 60.0f, 3);
  EXPECT_EQ(flt[4].i, regn_imax[0] - 1);
  EXPECT_EQ(flt[4].j, regn_jmax[0] - 1);
  EXPECT_EQ(flt[4].ai_app_mode, 3);
  EXPECT_EQ(flt[4].CONT_thro_ref[0], 1.0f);
  veh[4].gear_retract = 0;
  init_flt_p(4, 0.0f, 0.0f, 0.0f, -1e8f, 500.0f, 1e8f, 60.0f, 0);
  EXPECT_EQ(flt[4].i, 0);
  EXPECT_EQ(flt[4].j, 0);
  EXPECT_EQ(veh[4].gear_deploy[67], 1.0f);
}

}  // namespace
