// The map's land strips, recorded on their way to OpenGL: the terrain drawer
// the map shares with the simulator places each land texture as the map's
// strip rule says. Row j of the cells is strips of node pairs (i, j) and
// (i, j+1) with texture coordinates ((i + offset) / r, 0) and
// ((i + offset) / r, 1), r the texture's width-to-height ratio and the
// row's offset int_seedrand(0, trunc(r), j mod 200) less intnear(0, trunc(r))
// (the map's centre column is 0), so repeated textures do not line up from
// row to row.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <map>
#include <utility>

#include "apps/landwright/tests/lw_fixture.h"
#include "frame/hl_land_use.h"
#include "frame/tests/gl_record.h"
#include "simulator/render/terrain.h"
#include "simulator/render/world_rendering.h"

namespace {

using MapStrips = LandwrightFixture;

// The strip rule's texture s of node column i in cell row j for a texture
// of ratio r.
float rule_s(int i, int j, float r) {
  const int n = (int)r;
  return (float)(i + int_seedrand(0, n, j % 200) - intnear(0, n)) / r;
}

// The slot a cell's strip is drawn with: its own, or under a transition
// border the slot the border lies over.
int slot_of(int i, int j) {
  const int p = PLOT_planetex[i][j];
  return p >= 7000 ? BORD_planetex[i][j][0] : p;
}

TEST_F(MapStrips, LandTexturesFollowTheStripRule) {
  TESTKIT_NEED_WINDOW(window);
  MACIBM_read_land_use();   // as the frame's start-up reads it
  init_world_rendering(2);  // as the program's start loads the sea
  // Two land uses, west and east, with a transition between them, over a
  // square with a few hills, seen whole at zoom 1 and close up.
  for (int i = 0; i <= 150; i++)
    for (int j = 0; j <= 200; j++) {
      landuse[i][j] = i < 75 ? 8 : 10;  // desert, grass
      planexyz[i][j][1] = 30.0f * std::sin(0.1f * (float)i) * std::cos(0.07f * (float)j);
    }
  set.show_tex = 1;
  init_rand_rat();  // as the frame's start fills the ratios
  start_passes();
  MACIBM_run_pass();  // the land textures load
  // The generated textures are square: the desert's is made 2.5 times as
  // wide as high, so that its strips repeat it across 2.5 cells.
  ASSERT_EQ(ren.tex_tiles[PLOT_planetex[10][10]], 1.0f);
  ren.tex_tiles[PLOT_planetex[10][10]] = 2.5f;
  for (const float zoom : {1.0f, 6.0f}) {
    SCOPED_TRACE(zoom);
    if (zoom > 1.0f) view(33.5f, -118.5f, zoom);
    gl_record::start();
    MACIBM_run_pass();
    // Node positions on the screen, as the map handed them in.
    std::map<std::pair<float, float>, std::pair<int, int>> node;
    for (int i = 0; i <= 150; i++)
      for (int j = 0; j <= 200; j++) node[{plotxyz[i][j][0], plotxyz[i][j][1]}] = {i, j};
    int strips = 0, checked = 0, offsets = 0;
    for (const gl_record::primitive& p : gl_record::got().prims) {
      if (p.mode != GL_TRIANGLE_STRIP || p.v.empty()) continue;
      const auto first = node.find({p.v[0].x, p.v[0].y});
      if (first == node.end()) continue;  // not the map's terrain
      strips++;
      const int row = first->second.second;
      const float r = ren.tex_tiles[slot_of(first->second.first, row)];
      ASSERT_EQ(p.v.size() % 2, 0u);
      if (rule_s(first->second.first, row, r) != (float)first->second.first / r) offsets++;
      for (std::size_t k = 0; k < p.v.size(); k++) {
        const auto at = node.find({p.v[k].x, p.v[k].y});
        ASSERT_NE(at, node.end());
        const int i = at->second.first, j = at->second.second;
        // Node (i, row) then (i, row + 1), the first at t 0, the second at 1.
        ASSERT_EQ(j, row + (int)(k % 2)) << "strip of row " << row;
        if (k % 2) ASSERT_EQ(i, node.find({p.v[k - 1].x, p.v[k - 1].y})->second.first);
        ASSERT_EQ(p.v[k].t, (float)(k % 2));
        ASSERT_FLOAT_EQ(p.v[k].s, rule_s(i, row, r)) << "node " << i << ", " << j << " ratio " << r;
        checked++;
      }
    }
    EXPECT_GT(strips, 50);
    EXPECT_GT(offsets, 50) << "rows whose texture starts off the first column";
    EXPECT_GT(checked, 1000);
  }
}

}  // namespace
