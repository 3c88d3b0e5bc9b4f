// The land-use and elevation mode driven by pointer events posted through the
// frame's passes: the node tools, the texture patches and the land-use pick,
// with a save and a read back where the result is in the file.
#include <gtest/gtest.h>

#include "apps/landwright/lw_modes.h"
#include "apps/landwright/tests/lw_fixture.h"
#include "frame/hl_land_use.h"
#include "platform/hl_math_fun.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/render/world_rendering.h"

namespace {

struct LandUseMode : LandwrightFixture {
  void SetUp() override {
    LandwrightFixture::SetUp();
    set.mainW_tab = 0;
    tex_app_size = 1;
    if (window) start_passes();
  }
  void press_node(int i, int j, int di, int dj, int passes) {
    view(planelat[i][j], planelon[i][j]);
    drag(node_x(i, j), node_y(i, j), node_x(i, j) + di, node_y(i, j) + dj, passes);
  }
  void click_quad(int i, int j) {
    float x, y;
    quad_centre(i, j, &x, &y);
    click(x, y);
  }
};

TEST_F(LandUseMode, MoveNodeKeepsEdgeNodesOnTheirEdge) {
  TESTKIT_NEED_WINDOW(window);
  set.map_mode = 1;
  struct { int i, j; bool lat_moves, lon_moves; } cases[] = {
      {0, 0, false, false}, {0, 100, true, false}, {150, 200, false, false}, {70, 200, false, true},
      {70, 100, true, true}};
  for (const auto& c : cases) {
    const float lat = planelat[c.i][c.j], lon = planelon[c.i][c.j];
    press_node(c.i, c.j, 20, 20, 5);
    EXPECT_EQ(set.map_i_elev, c.i);
    EXPECT_EQ(set.map_j_elev, c.j);
    EXPECT_EQ(planelat[c.i][c.j] != lat, c.lat_moves) << c.i << "," << c.j;
    EXPECT_EQ(planelon[c.i][c.j] != lon, c.lon_moves) << c.i << "," << c.j;
    if (c.lat_moves) EXPECT_GT(planelat[c.i][c.j], lat);
  }
  EXPECT_EQ(set.env_dirty, 1);
}

TEST_F(LandUseMode, RestoreSpacingPicksOnlyInnerNodesAndRegridsThem) {
  TESTKIT_NEED_WINDOW(window);
  set.map_mode = 4;
  press_node(0, 0, 0, 0, 2);
  EXPECT_EQ(set.map_i_elev, 1);
  EXPECT_EQ(set.map_j_elev, 1);
  // A displaced node dragged over after the reference was taken at (60, 60)
  // goes back onto the reference's grid.
  const float lat = planelat[61][60], lon = planelon[61][60];
  planelat[61][60] += 0.001f;
  view(planelat[60][60], planelon[60][60]);
  drag(node_x(60, 60), node_y(60, 60), node_x(61, 60), node_y(61, 60), 30, 15);
  EXPECT_EQ(set.map_i_elev, 61);
  EXPECT_NEAR(planelat[61][60], lat, 1e-5);
  EXPECT_NEAR(planelon[61][60], lon, 1e-5);
}

TEST_F(LandUseMode, PaintElevationTakesTheReferenceFirstAndPaintsAfterAQuarterSecond) {
  TESTKIT_NEED_WINDOW(window);
  set.map_mode = 3;
  // Released after 0.1 s, the pointer on the neighbour from 0.06 s: nothing
  // painted; held 0.3 s on the node first, then dragged over: painted.
  struct { int passes, rest; float after; } cases[] = {{5, 3, 0.0f}, {30, 15, 120.0f}};
  for (const auto& c : cases) {
    planexyz[60][60][1] = 120.0f;
    planexyz[61][60][1] = 0.0f;
    view(planelat[60][60], planelon[60][60]);
    const float dx = node_x(61, 60) - node_x(60, 60);
    drag(node_x(60, 60), node_y(60, 60), node_x(60, 60) + dx, node_y(60, 60), c.passes, c.rest);
    EXPECT_EQ(planexyz[61][60][1], c.after) << c.passes;
    EXPECT_EQ(planexyz[60][60][1], 120.0f);
  }
}

TEST_F(LandUseMode, PaintCoversPatchesClippedAtTheEdgesAndSaves) {
  TESTKIT_NEED_WINDOW(window);
  set.map_mode = 6;
  texpath[7] = "fields";
  struct { int tex, size, i, j, code, polys, n_i, n_j, show_tex; } cases[] = {
      {7, 3, 40, 50, 1007, 2, 3, 3, 1},     // custom slot: one 3 x 3 patch
      {7, 3, 148, 199, 1007, 2, 2, 1, 1},   // clipped at the east and north edges
      {-97 + 30, 2, 10, 10, 30, 0, 2, 2, 1},  // standard code: whole texture each
      {-97 + 14, 1, 90, 90, 14, 0, 1, 1, 0},  // water turns the textures off
  };
  for (const auto& c : cases) {
    set.map_tex_app = c.tex;
    tex_app_size = c.size;
    set.show_tex = 1;
    view(planelat[c.i][c.j], planelon[c.i][c.j]);
    // The node pick on the click chooses the candidates: press in the quad.
    float x, y;
    quad_centre(c.i, c.j, &x, &y);
    click(x, y);
    for (int p = c.i - 1; p <= c.i + c.size && p < 150; p++)
      for (int q = c.j - 1; q <= c.j + c.size && q < 200; q++) {
        const bool in = p >= c.i && p < c.i + c.n_i && q >= c.j && q < c.j + c.n_j;
        ASSERT_EQ(landuse[p][q] == c.code, in) << c.code << " " << p << "," << q;
        if (!in) continue;
        EXPECT_EQ(tex_polys[p][q], c.polys);
        const int ii = c.polys ? p - c.i : 0, jj = c.polys ? q - c.j : 0;
        EXPECT_EQ(i_in[p][q], ii);
        EXPECT_EQ(j_in[p][q], jj);
        const float n = c.polys ? (float)c.size : 1.0f;
        EXPECT_FLOAT_EQ(planest[p][q][0][0], ii / n);
        EXPECT_FLOAT_EQ(planest[p][q][2][1], (jj + 1) / n);
      }
    EXPECT_EQ(set.show_tex, c.show_tex) << c.code;
  }
  ASSERT_EQ(IO_env(1), 1);
  for (int i = 0; i < 150; i++)
    for (int j = 0; j < 200; j++) landuse[i][j] = 0, tex_polys[i][j] = i_in[i][j] = j_in[i][j] = 0;
  ASSERT_EQ(IO_env(0), 1);
  EXPECT_EQ(texpath[7], "fields");
  for (int p = 40; p < 43; p++)
    for (int q = 50; q < 53; q++) {
      EXPECT_EQ(landuse[p][q], 1007);
      EXPECT_EQ(tex_polys[p][q], 2);
      EXPECT_EQ(i_in[p][q], p - 40);
      EXPECT_EQ(j_in[p][q], q - 50);
    }
  EXPECT_EQ(landuse[11][11], 30);
}

TEST_F(LandUseMode, RotateTurnsAPatchFromItsSouthWestQuadAndAStandardQuadAlone) {
  TESTKIT_NEED_WINDOW(window);
  set.map_mode = 6;
  set.map_tex_app = 3;
  texpath[3] = "farm";
  tex_app_size = 2;
  click_quad(20, 20);
  set.map_mode = 5;
  float start[2][2][4][2];
  std::memcpy(start, planest[20] + 20, sizeof(float) * 2 * 4 * 2);
  std::memcpy(start[1], planest[21] + 20, sizeof(float) * 2 * 4 * 2);
  for (int turn = 1; turn <= 4; turn++) {
    click_quad(20, 20);
    EXPECT_EQ(tex_app_size, 2) << "the patch under the pointer sets the size";
    const bool same = std::memcmp(start[1], planest[21] + 20, sizeof(float) * 2 * 4 * 2) == 0;
    EXPECT_EQ(same, turn == 4) << turn;
  }
  EXPECT_EQ(std::memcmp(start[0], planest[20] + 20, sizeof(float) * 2 * 4 * 2), 0);
  // A standard quad turns alone, the whole texture on it.
  click_quad(60, 60);
  EXPECT_FLOAT_EQ(planest[60][60][0][0], 1.0f);
  EXPECT_FLOAT_EQ(planest[60][60][1][0], 0.0f);
  EXPECT_FLOAT_EQ(planest[61][60][0][0], 0.0f);
  EXPECT_FLOAT_EQ(planest[60][61][0][0], 0.0f);
}

TEST_F(LandUseMode, PickSelectsAndScrollsToTheLandUseUnderThePointer) {
  TESTKIT_NEED_WINDOW(window);
  struct { int code, row; } cases[] = {{1007, 7}, {30, 30 - 97}};
  for (const auto& c : cases) {
    landuse[33][44] = (uint16_t)c.code;
    float x, y;
    quad_centre(33, 44, &x, &y);
    pass_at(x, y, 0);
    APPLICATION_handlekey(0, 'l');
    EXPECT_EQ(set.tex_list_os, c.row);
    EXPECT_EQ(set.map_tex_app, c.row);
  }
}

}  // namespace

namespace {

// Land in the sea of the empty square, drawn with its texture: the land
// slot's texture and masks are loaded, a quad of land and sea corners gets
// the transition layer, and the map shows the texture, lit, not the shaded
// green (which has no red).
TEST_F(LandUseMode, StandardLandUseIsDrawnWithItsTexturesAndTransitions) {
  ASSERT_TRUE(window);
  MACIBM_read_land_use();  // as the frame's start-up reads it
  init_world_rendering(2);  // as the program's start loads the sea
  int code = -1;
  for (int c = 1; c < 97 && code < 0; c++) {
    const int slot = landuse_to_tex(c);
    if (c != 14 && c != 15 && slot >= 0 && slot < ren.num_land_texes && !ren.tex_is_water[slot]) code = c;
  }
  ASSERT_GE(code, 0) << "no land code in the land-use table";
  const int slot = landuse_to_tex(code);
  for (int i = 60; i <= 90; i++)
    for (int j = 60; j <= 90; j++) landuse[i][j] = (uint16_t)code;
  set.show_tex = 1;
  ASSERT_TRUE(run("wait 2\nshot " + root + "textured.bmp\n"));
  for (int k = 0; k < 7 * 16; k++) ASSERT_GT(ren.tex_dx_tot[251 + k], 0.0f) << "sea image " << k;
  EXPECT_GT(ren.tex_vram[slot], 0);
  for (int m = 0; m < 14; m++) EXPECT_GT(ren.tex_dx_tot[7000 + 14 * slot + m], 0.0f) << "mask " << m;
  EXPECT_EQ(PLOT_planetex[75][75], slot);
  EXPECT_EQ(PLOT_planetex[59][75], 7000);  // sea corners west, land east
  EXPECT_EQ(BORD_planetex[59][75][1], slot);

  const int x = intround(plotxyz[75][75][0]), y = intround(plotxyz[75][75][1]);
  set.show_tex = 0;
  ASSERT_TRUE(run("wait 2\nshot " + root + "shaded.bmp\n"));
  testkit::bitmap24 textured, shaded;
  ASSERT_TRUE(textured.load(root + "textured.bmp"));
  ASSERT_TRUE(shaded.load(root + "shaded.bmp"));
  int r, g, b;
  shaded.rgb(x, y, &r, &g, &b);
  EXPECT_LT(r, 10);
  EXPECT_GT(g, 100);
  textured.rgb(x, y, &r, &g, &b);
  EXPECT_GT(r, 30) << g << " " << b;
  set.show_tex = 1;
}

}  // namespace
