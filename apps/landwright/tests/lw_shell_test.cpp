// The editor around its modes, driven in this test program as a user drives
// it: the move from file to file with its save question, the menu and key
// commands where each applies, Quit's three questions, flatten water, the
// preferences and the Mars grid.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "apps/common/editor_test_input.h"
#include "apps/common/tests/editor_test_window.h"
#include "apps/landwright/env_io.h"
#include "apps/landwright/tests/lw_fixture.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/world/nav_db.h"

namespace {

using LandwrightShell = LandwrightFixture;

// Checks the shell partly by direct calls and partly by scripts that run plays through the frame's
// passes; the scripted tests need a window and ask for one before running. The tests share the
// globals env, set, mnw and the node grid, which SetUp leaves on a freshly read square. A marked
// node height reveals whether a file was read again, since reading replaces it. The dirty flags
// decide which save questions appear, and the file on disk shows which answer was carried out.
TEST_F(LandwrightShell, MoveToRightFileLoadsOnlyANewPosition) {
  planexyz[5][5][1] = 77.0f;  // an unsaved edit, not marked
  move_to_right_file(33.51f, -118.49f);
  EXPECT_EQ(planexyz[5][5][1], 77.0f) << "within 0.02 degree nothing is read";
  // The first move stays in the same file and still drops the 77, as it goes further than 0.02
  // degree. Longitude -118 exactly belongs to the file west of it, latitude 34 exactly to the one
  // north of it, and -0.5 rounds down to -1, not to 0.
  struct { float lat, lon, sou, wes; } moves[] = {
      {33.5f, -118.0f, 33, -119}, {34.0f, -118.5f, 34, -119}, {-0.5f, -0.5f, -1, -1}};
  for (const auto& m : moves) {
    move_to_right_file(m.lat, m.lon);
    EXPECT_EQ(env.lat_sou, m.sou) << m.lat;
    EXPECT_EQ(env.lon_wes, m.wes) << m.lon;
    EXPECT_EQ(mnw.map_zoom, 1.0f);
    EXPECT_EQ(mnw.map_os_x, m.wes);
    EXPECT_EQ(planexyz[5][5][1], 0.0f);
  }
  // After start-up the remembered position is gone: the first call reads.
  planexyz[5][5][1] = 77.0f;
  LW_forget_position();
  move_to_right_file(-0.5f, -0.5f);
  EXPECT_EQ(planexyz[5][5][1], 0.0f);
}

TEST_F(LandwrightShell, LatitudeFieldAsksWithoutCancelAndMoves) {
  set.env_dirty = 1;
  // The ones digit's up arrow, then Cancel's place (nothing there), then
  // Don't Save.
  TESTKIT_NEED_WINDOW(window);
  ASSERT_TRUE(run("wait 3\nclick " + std::to_string((int)kLatLonX + 15) + " 691\nwait 3\nclick -80 25\nwait 3\nclick 80 25\nwait 3\n"));
  EXPECT_EQ(env.lat_sou, 34.0f);
  EXPECT_EQ(env.lon_wes, -119.0f);
  EXPECT_EQ(mnw.map_zoom, 1.0f);
  EXPECT_EQ(mnw.map_os_z, 34.0f);
  EXPECT_EQ(set.env_dirty, 0);
  // saved_file names the square that was left, so its absence shows that Don't Save wrote nothing
  // before the move.
  EXPECT_EQ(fixtures::read_file(saved_file()), "<missing>");
}

TEST_F(LandwrightShell, QuitAsksForEachChangeAndCancelKeepsRunning) {
  set.env_dirty = 1;
  set.apt_dirty = 1;
  // Save for the scenery file, then Cancel for the airports.
  TESTKIT_NEED_WINDOW(window);
  // Cancel at the second question stops the whole Quit, but the save already made at the first
  // stays done: its flag is clear and its file is written.
  ASSERT_TRUE(run("menu 307\nwait 3\nclick 80 60\nwait 3\nclick -80 25\nwait 3\n"));
  EXPECT_EQ(g_done, 0);
  EXPECT_EQ(set.env_dirty, 0);
  EXPECT_EQ(set.apt_dirty, 1);
  EXPECT_EQ(fixtures::read_file(saved_file()).size(), 303548u);
}

TEST_F(LandwrightShell, CommandsActOnlyInTheirModes) {
  // Item 621 and the key e step to the next tool in mode 0, with 6 going round to 1; in modes 1
  // and 3 the tool stays. The texture switch answers in modes 0 and 2 but not in 3. A zero item or
  // key means none is sent.
  struct { int mode, tool, item, key, tool_after, show_tex_after; } cases[] = {
      {0, 6, 621, 0, 1, 1}, {0, 0, 621, 0, 1, 1}, {0, 3, 0, 'e', 4, 1}, {1, 3, 621, 0, 3, 1},
      {3, 3, 0, 'e', 3, 1},  {0, 3, 0, 't', 3, 0}, {3, 3, 0, 'T', 3, 1}, {2, 3, 616, 0, 3, 0},
  };
  for (const auto& c : cases) {
    set.mainW_tab = c.mode;
    set.map_mode = c.tool;
    set.show_tex = 1;
    if (c.item) APPLICATION_handlemenu(c.item);
    if (c.key) APPLICATION_handlekey(0, c.key);
    EXPECT_EQ(set.map_mode, c.tool_after) << c.mode << " " << c.item << " " << (char)c.key;
    EXPECT_EQ(set.show_tex, c.show_tex_after) << c.mode << " " << c.item << " " << (char)c.key;
  }
  // Flatten water: modes 0 and 1 only.
  for (int mode = 0; mode < 5; mode++) {
    // A different square for each mode, so every round starts from a newly read grid.
    move_to_right_file(40.5f + mode, -118.5f);
    planexyz[10][10][1] = 50.0f;
    set.mainW_tab = mode;
    APPLICATION_handlemenu(LW_FLATTEN);
    EXPECT_EQ(planexyz[10][10][1], mode <= 1 ? 0.0f : 50.0f) << mode;
    EXPECT_EQ(set.env_dirty, mode <= 1 ? 1 : 0) << mode;
    // Cleared so that the next mode's result is its own.
    set.env_dirty = 0;
  }
}

TEST_F(LandwrightShell, FlattenWaterLeavesDryLandAlone) {
  for (int i = 0; i <= 150; i++)
    for (int j = 0; j <= 200; j++) {
      landuse[i][j] = 1;
      // Uneven heights, so that a node lowered by mistake shows up.
      planexyz[i][j][1] = (float)((i * 7 + j * 13) % 40);
    }
  landuse[150][200] = 15;  // one wet corner: only its quad is lowered
  flatten_water();
  for (int i = 0; i <= 150; i++)
    for (int j = 0; j <= 200; j++) {
      const bool corner = i >= 149 && j >= 199;
      if (corner) continue;
      ASSERT_EQ(planexyz[i][j][1], (float)((i * 7 + j * 13) % 40)) << i << "," << j;
    }
  // The four corners start at 30, 37, 3 and 10. lo is taken after the call, and two opposite
  // corners must both have come down to it.
  const float lo = std::min(std::min(planexyz[149][199][1], planexyz[150][199][1]),
                            std::min(planexyz[149][200][1], planexyz[150][200][1]));
  EXPECT_EQ(planexyz[150][200][1], lo);
  EXPECT_EQ(planexyz[149][199][1], lo);
  for (int i = 0; i <= 150; i++)
    for (int j = 0; j <= 200; j++) landuse[i][j] = 1;
  // With all land dry again, the flag left by the first call is cleared to see that the second
  // does not set it.
  set.env_dirty = 0;
  flatten_water();
  EXPECT_EQ(set.env_dirty, 0) << "nothing changed";
}

TEST_F(LandwrightShell, PreferencesBringBackModeToolsCornerAndUnits) {
  const std::string path = root + "Landwright.prf";
  set.mainW_tab = 2;
  set.map_mode = 5;
  set.vec_mode = 9;
  set.obj_mode = -2;
  set.units = 626;
  env.lat_sou = -12;
  env.lon_wes = 45;
  ASSERT_EQ(handle_prefs(1, PRF_WRITE, path), 1);
  EXPECT_EQ(fixtures::read_file(path).size(), 125u);
  // Everything saved is wiped first, so the values checked below must come from the file.
  std::memset((void*)&set, 0, sizeof set);
  env.lat_sou = env.lon_wes = 0;
  ASSERT_EQ(handle_prefs(1, PRF_READ, path), 1);
  EXPECT_EQ(set.mainW_tab, 2);
  EXPECT_EQ(set.map_mode, 5);
  EXPECT_EQ(set.vec_mode, 9);
  EXPECT_EQ(set.obj_mode, -2);
  EXPECT_EQ(set.units, 626);
  EXPECT_EQ(env.lat_sou, -12.0f);
  EXPECT_EQ(env.lon_wes, 45.0f);
}

TEST_F(LandwrightShell, MarsHasASixtyFiveBySixtyFiveGrid) {
  set_planet_specs(1);
  LW_forget_position();
  move_to_right_file(10.5f, 20.5f);
  EXPECT_EQ(file_imax[env.planet], 64);
  // Nodes 0 to 64 span the degree, so the last lies on the far edge, 10 + 1 = 11, and node 32
  // halfway, at 20 + 32 / 64 = 20.5.
  EXPECT_EQ(planelat[64][64], 11.0f);
  EXPECT_EQ(planelon[64][64], 21.0f);
  EXPECT_NEAR(planelon[32][0], 20.5f, 1e-5);
  // The planet's specs are global, and SetUp resets env.planet without calling this, so Earth's
  // are put back for the tests that follow.
  set_planet_specs(0);
}

}  // namespace
