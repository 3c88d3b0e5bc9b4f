/*
 * Checks the global records as they stand at program start, the zero prototypes that new elements
 * are copied from, the grid constants and the table of instrument image paths. The first test
 * relies on nothing having filled the shared vectors before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/hl_grids.h"
#include "platform/hl_types.h"

namespace {

TEST(Records, ConstructionLeavesEverythingEmpty) {
  EXPECT_TRUE(vec_apt.empty() && vec_nav.empty() && vec_fix.empty() && vec_mod.empty());
  EXPECT_TRUE(apt_hash.empty() && nav_hash.empty());
  EXPECT_FLOAT_EQ(apt_hash.max_load_factor(), 2.0f);
  EXPECT_TRUE(stl.text[0].empty() && stl.item_name[1519][299].empty());
  EXPECT_TRUE(app_path.empty() && key_path.empty());
  const buc_struct& last = buc.at(GRID_NI - 1, GRID_NJ - 1);
  // Asked after the read above on purpose: looking at the last cell must give an empty record
  // without making storage for it.
  EXPECT_EQ(buc.made(), 0u);
  EXPECT_TRUE(last.vec_roads.empty() && last.vec_ins.empty() && last.vec_hwy_car.empty());
  EXPECT_EQ(num_texes, 1);
  EXPECT_EQ(r_manual_lighting, 1.0f);
  EXPECT_EQ(rad_col[1][1], 229);
}

// Filling the copies must leave the prototype untouched, so the fourth element is empty again.
TEST(Records, PrototypesAppendEmptyElements) {
  std::vector<vec_apt_struct> v;
  for (int i = 0; i < 3; i++) {
    v.push_back(zero_apt);
    v.back().apt_name = "filled";
    v.back().rwy.push_back(zero_rwy);
    v.back().h = 99;
  }
  v.push_back(zero_apt);
  EXPECT_TRUE(v.back().apt_name.empty());
  EXPECT_TRUE(v.back().rwy.empty());
  EXPECT_EQ(v.back().h, 0.0f);
}

TEST(Records, SharedConstants) {
  EXPECT_EQ(io_dx, 280);
  EXPECT_EQ(io_cx, 160);
  EXPECT_EQ(io_dy, 220);
  EXPECT_EQ(io_cy, 0);
  EXPECT_EQ(map_border_dx, 134);
  EXPECT_EQ(map_border_dy, 82);
  EXPECT_EQ(max_dis_traff, 46300);
  EXPECT_EQ(regn_imax[0], lon_secs[0] * file_imax[0]);
  EXPECT_EQ(regn_jmax[1], lat_secs[1] * file_jmax[1]);
  // One more than the number of intervals, because grid points include both edges.
  EXPECT_EQ(regn_imax[0] + 1, GRID_NI);
  EXPECT_EQ(regn_jmax[0] + 1, GRID_NJ);
  EXPECT_EQ(regn_imax[1] + 1, 385);  // Mars uses part of the Earth-sized storage
  EXPECT_EQ(regn_jmax[1] + 1, 321);
}

TEST(InstrumentTable, AllEntriesDistinctAndWellFormed) {
  EXPECT_EQ(ins_path[0], "cockpit:supplement:tailnum.png");
  EXPECT_EQ(ins_path[610], "cockpit:annunciators:ann_GPWS.png");
  EXPECT_EQ(sizeof(ins_path) / sizeof(ins_path[0]), 611u);
  std::set<std::string> seen;
  for (const std::string& p : ins_path) {
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(p.rfind("cockpit:", 0), 0u) << p;
    EXPECT_EQ(p.substr(p.size() - 4), ".png") << p;
    // insert reports false for a path already in the set, so duplicates are named.
    EXPECT_TRUE(seen.insert(p).second) << p;
  }
}
}  // namespace
