// The navaid mode driven by pointer events posted through the frame's
// passes: the glide slope's packed angle and heading, Add and Delete, the
// map click, and a save read back by the simulator's navaid reader.
#include <gtest/gtest.h>

#include "apps/landwright/lw_modes.h"
#include "apps/landwright/tests/lw_fixture.h"

namespace {

struct NavaidMode : LandwrightFixture {
  void SetUp() override {
    LandwrightFixture::SetUp();
    OS_make_folders(root + "Earth nav data/");
    setup_for_mode(4);
    mnw.entry_field = 0;
    if (window) start_passes();
  }
  void add(int type, float lat, float lon, int frq, float psi, const char* id) {
    vec_nav_struct n = zero_nav;
    n.type = type;
    n.lat = lat;
    n.lon = lon;
    n.frq = frq;
    n.psi_true = psi;
    n.sqr_range_deg = 40.0f;
    std::strcpy(n.nav_id, id);
    n.nav_name = std::string("Navaid ") + id;
    vec_nav.push_back(n);
  }
  // The map on the selected navaid's square, shown whole.
  void on_square(int k) {
    move_to_right_file(vec_nav[k].lat, vec_nav[k].lon);
    view(33.5f, -118.5f, 1.0f);
  }
};

TEST_F(NavaidMode, GlideSlopeFieldsEditThePackedAngleAndHeading) {
  TESTKIT_NEED_WINDOW(window);
  add(6, 33.4f, -118.6f, 10950, 300135.0f, "IQXA");
  set.nav_index = 0;
  mnw.search_type = 6;
  on_square(0);
  pass_at(0, 0, 0);
  EXPECT_EQ(vec_nav[0].psi_true, 300135.0f) << "shown as 135 and 3.00, stored back alike";
  click(264.0f + 25.0f, 145.0f);  // the heading's ones digit, up
  EXPECT_EQ(vec_nav[0].psi_true, 300136.0f);
  // The angle's tenths down twice and hundredths down five times.
  for (int k = 0; k < 2; k++) click(274.0f + 25.0f, 78.0f);
  for (int k = 0; k < 5; k++) click(274.0f + 35.0f, 78.0f);
  EXPECT_EQ(vec_nav[0].psi_true, 275136.0f);
  EXPECT_EQ(set.nav_dirty, 1);
}

TEST_F(NavaidMode, AddKeepsTheRunsInTypeOrderAndSaves) {
  TESTKIT_NEED_WINDOW(window);
  add(2, 33.2f, -118.2f, 350, 0, "QX");
  add(3, 33.3f, -118.3f, 11370, 0, "QXV");
  add(3, 33.4f, -118.4f, 11420, 0, "QXW");
  add(12, 33.5f, -118.5f, 11420, 0, "QXW");
  set.nav_index = 1;
  on_square(1);
  struct { int type; int at; } cases[] = {{3, 3}, {7, 4}};
  for (const auto& c : cases) {
    mnw.search_type = c.type;
    mnw.entry_field = 0;
    click(70.0f, 664.0f);
    ASSERT_EQ(vec_nav[c.at].type, c.type);
    EXPECT_EQ(set.nav_index, c.at);
    EXPECT_EQ(vec_nav[c.at].nav_name, "Untitled");
    EXPECT_STREQ(vec_nav[c.at].nav_id, "    ");
    EXPECT_EQ(mnw.entry_field, 2);
  }
  ASSERT_EQ(vec_nav.size(), 6u);
  for (size_t k = 1; k < vec_nav.size(); k++) EXPECT_LE(vec_nav[k - 1].type, vec_nav[k].type);
  // The new VOR placed and tuned, saved, and read back by the reader.
  vec_nav[3].lat = 33.71f;
  vec_nav[3].lon = -118.29f;
  vec_nav[3].frq = 11510;
  APPLICATION_handlemenu(LW_SAVE_NAV);
  EXPECT_EQ(set.nav_dirty, 0);
  vec_nav.clear();
  ASSERT_EQ(IO_nav(0), 1);
  bool found = false;
  for (const vec_nav_struct& n : vec_nav)
    if (n.type == 3 && n.frq == 11510)
      found = std::fabs(n.lat - 33.71f) < 1e-4f && std::fabs(n.lon + 118.29f) < 1e-4f;
  EXPECT_TRUE(found);
  // Delete takes the selected one away.
  const size_t n = vec_nav.size();
  set.nav_index = 0;
  mnw.search_type = 2;
  on_square(0);
  click(240.0f, 664.0f);
  EXPECT_EQ(vec_nav.size(), n - 1);
}

TEST_F(NavaidMode, MapClickSelectsTheNearestOfTheSquare) {
  TESTKIT_NEED_WINDOW(window);
  add(2, 33.2f, -118.8f, 350, 0, "QX");
  add(3, 34.01f, -117.99f, 11370, 0, "QXV");  // beyond the square's corner
  add(12, 33.5f, -118.5f, 11420, 0, "QXW");
  set.nav_index = 2;
  on_square(2);
  mnw.search_type = 12;
  struct { float lat, lon; int sel, type; } cases[] = {{33.99f, -118.01f, 2, 12}, {33.1f, -118.95f, 0, 2}};
  for (const auto& c : cases) {
    click(ret_x_pix(c.lon, c.lat), ret_y_pix(c.lat));
    EXPECT_EQ(set.nav_index, c.sel);
    EXPECT_EQ(mnw.search_type, c.type);
  }
}

TEST_F(NavaidMode, AnEmptyDatabaseOffersAdd) {
  TESTKIT_NEED_WINDOW(window);
  mnw.search_type = 4;
  pass_at(0, 0, 0);
  click(70.0f, 664.0f);
  ASSERT_EQ(vec_nav.size(), 1u);
  EXPECT_EQ(vec_nav[0].type, 4);
}

}  // namespace
