// The terrain pass drawn into the window: what lands on the screen for land,
// water, a region texture and a transition cell, and how the strips are cut,
// with two and with three texture units and with the radial fog distance
// absent and present (the cone test takes another path then).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/render/terrain.h"
#include "platform/testkit/testkit.h"

namespace {

using rgb = std::array<float, 3>;

// The fixture's cells: 100 m squares on flat ground, a window of 8 by 6
// cells seen straight down, 128 pixels a cell.
constexpr int I0 = 100, J0 = 100, NI = 8, NJ = 6, PX = 128;
constexpr float CELL = 100.0f, EYE_Y = 1000.0f;

// Texture names of the fixture besides the slots (1 and 2 are the land slots).
constexpr int SEA = 251, CUSTOM = 1500, MASK = 600, HALF_MASK = 601, SHADOW = 700, LITE_MAP = 224, REFLECTION = 227;

const rgb LAND1 = {60, 170, 50}, LAND2 = {210, 130, 40}, CUSTOM_RGB = {100, 60, 220};
const rgb WATER = {0.2f, 0.4f, 0.6f};  // ren.wat_rgb
// The scene light: ambient 0.25 and direct 0.6 at 53 degrees up, so flat
// ground takes 0.25 + 0.6 x 0.8 of its texture.
constexpr float AMB = 0.25f, DIF = 0.6f, LIT = AMB + DIF * 0.8f;
// The greys of the three layers, told apart by their shade.
constexpr int SHADE_GREY = 128, LITE_GREY = 170, REFLECT_GREY = 90;
const rgb LANDING_WATER = {0.1f, 0.3f, 0.5f};  // the water colour under the landing light

// Cells by their place in the window (column a east, row b north).
struct cell {
  int a, b;
};
constexpr cell WATER_CELL{0, 3}, LAND1_CELL{2, 1}, LAND2_CELL{6, 4}, CUSTOM_CELL{3, 3}, BORDER_CELL{4, 1};

void solid_texture(int name, const rgb& c) {
  unsigned char px[4 * 4 * 3];
  for (int k = 0; k < 16; k++)
    for (int n = 0; n < 3; n++) px[3 * k + n] = (unsigned char)c[n];
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The region texture: opaque in its western half, clear in its eastern one,
// so that what lies under it shows there.
void custom_texture() {
  unsigned char px[2 * 2 * 4];
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 2; x++) {
      unsigned char* p = px + 4 * (2 * y + x);
      for (int n = 0; n < 3; n++) p[n] = (unsigned char)CUSTOM_RGB[n];
      p[3] = x == 0 ? 255 : 0;
    }
  glBindTexture(GL_TEXTURE_2D, CUSTOM);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The transition mask: clear in the west, rising evenly to opaque in the east.
constexpr int MASK_W = 64;
float mask_alpha(float f) {
  const int k = std::min(MASK_W - 1, (int)(f * MASK_W));
  return std::lround(255.0f * ((float)k + 0.5f) / MASK_W) / 255.0f;
}
void mask_texture() {
  unsigned char px[MASK_W * 4];
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < MASK_W; x++) px[y * MASK_W + x] = (unsigned char)std::lround(255.0f * mask_alpha((x + 0.5f) / MASK_W));
  glBindTexture(GL_TEXTURE_2D, MASK);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, MASK_W, 4, 0, GL_ALPHA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// A second mask, half opaque all over.
constexpr float HALF = 128.0f / 255.0f;
void half_mask_texture() {
  unsigned char px[4 * 4];
  std::memset(px, 128, sizeof px);
  glBindTexture(GL_TEXTURE_2D, HALF_MASK);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, 4, 4, 0, GL_ALPHA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

std::string shot_path(const std::string& name) {
  const char* d = std::getenv("AVIORA_SHOT_DIR");
  return d ? std::string(d) + "/" + name : std::string();
}

void save_shot(const std::string& name) {
  const std::string path = shot_path(name);
  if (path.empty()) return;
  const int w = NI * PX, h = NJ * PX;
  std::vector<unsigned char> px = drawkit_support::block(0, 0, w, h);
  testkit::png_spec spec;
  spec.width = w;
  spec.height = h;
  for (int y = h - 1; y >= 0; y--) spec.rows.emplace_back(px.begin() + y * w * 3, px.begin() + (y + 1) * w * 3);
  testkit::write_png(path, spec);
}

// The flat region of the fixture: slot 0 (water) in the two western
// columns of the window, land slot 1 in the middle, land slot 2 in the east;
// one region-texture cell and one transition cell from slot 1 to slot 2.
void make_flat_region() {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = CELL * (float)(i - I0);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = -CELL * (float)(j - J0);
      planenrml[i][j][0] = planenrml[i][j][2] = 0.0f;
      planenrml[i][j][1] = 1.0f;
      PLOT_planetex[i][j] = i - I0 <= 1 ? 0 : i - I0 >= 5 ? 2 : 1;
      for (int k = 0; k < 4; k++) BORD_planetex[i][j][k] = BORD_alphatex[i][j][k] = 9999;
    }
  auto at = [](cell c) { return std::pair{I0 + c.a, J0 + c.b}; };
  auto [ci, cj] = at(CUSTOM_CELL);
  PLOT_planetex[ci][cj] = CUSTOM;
  const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::memcpy(planest_set(ci, cj), st, sizeof st);
  auto [bi, bj] = at(BORDER_CELL);
  PLOT_planetex[bi][bj] = 7000;
  BORD_planetex[bi][bj][0] = 1;
  BORD_planetex[bi][bj][1] = 2;
  BORD_alphatex[bi][bj][1] = MASK;
  env.lo_x = -CELL * I0;
  env.hi_x = CELL * (GRID_NI - 1 - I0);
  env.lo_z = -CELL * (GRID_NJ - 1 - J0);
  env.hi_z = CELL * J0;
  std::memset(ren.tex_is_water, 0, sizeof ren.tex_is_water);
  std::memset(ren.tex_vram, 0, sizeof ren.tex_vram);
  ren.tex_is_water[0] = 1;
  ren.num_land_texes = 3;
  for (int s = 0; s < 3; s++) ren.tex_tiles[s] = 1.0f;
  ren.tex_vram[1] = ren.tex_vram[2] = 48;
  for (int c = 0; c < 3; c++) ren.wat_rgb[c] = WATER[c];
  ren.plot_lan_litemap = ren.plot_sun_reflect = 0;
  ren.shadow_final_tex = 0;
  ren.sha_or_lit_or_sun = 0;
  for (int c = 0; c < 3; c++) ren.raw_wat_rgb[0][256][c] = LANDING_WATER[c];
  ren.light_xyz[0] = CELL * NI / 2;
  ren.light_xyz[1] = 50.0f;
  ren.light_xyz[2] = -CELL * NJ / 2;
  veh[0].lan_lite_power = 10.0f;  // the weakest fall-off: the light reaches the whole window
  // a calm sea that stands still: always the first sea frame
  atm.set_wind_spd_kts[0] = 0.0f;
  atm.wave_amp = 0.0f;
  atm.wave_speed = 0.0f;
  atm.wave_dir = 0;
  mnw.prd_FM = 0.0f;
  set_water_phase(0.0f);
}

// Parameters: texture units, radial fog distance available.
class TerrainDraw : public ::testing::TestWithParam<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    GLint have = 0;
    glGetIntegerv(0x84E2, &have);  // GL_MAX_TEXTURE_UNITS_ARB
    units = std::get<0>(GetParam());
    if (have < units) GTEST_SKIP() << "the driver has " << have << " texture units";
    // Fewer units than the driver has, as on a smaller card: the units above
    // are switched off once, as they would never have been switched on.
    for (int k = 1; k < have && k < 4; k++) {
      glActiveTexture(GL_TEXTURE0 + k);
      glDisable(GL_TEXTURE_2D);
    }
    glActiveTexture(GL_TEXTURE0);
    ren.num_tex_units = units;
    dis_fog_avail = std::get<1>(GetParam());
    env.planet = 0;
    make_flat_region();
    make_textures();
    OGL_state_changed();
  }

  void TearDown() override {
    ren.sha_or_lit_or_sun = ren.plot_lan_litemap = ren.plot_sun_reflect = 0;
    ren.shadow_final_tex = 0;
  }

  static void make_textures() {
    solid_texture(1, LAND1);
    solid_texture(2, LAND2);
    solid_texture(SEA, {255, 255, 255});
    solid_texture(SHADOW, {SHADE_GREY, SHADE_GREY, SHADE_GREY});
    solid_texture(LITE_MAP, {LITE_GREY, LITE_GREY, LITE_GREY});
    solid_texture(REFLECTION, {REFLECT_GREY, REFLECT_GREY, REFLECT_GREY});
    custom_texture();
    mask_texture();
    half_mask_texture();
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  // The plot window and a view cone a little wider than it, the eye over
  // its middle; the ground visibility reaches past the window's corners.
  static void window_and_cone() {
    ren.i1_plot = I0;
    ren.i2_plot = I0 + NI - 1;
    ren.j1_plot = J0;
    ren.j2_plot = J0 + NJ - 1;
    ren.ic_plot = I0 + NI / 2;
    const float xl = -CELL, xr = CELL * (NI + 1), zs = CELL, zn = -CELL * (NJ + 1);
    ren.x0_cone_ground = xl, ren.z0_cone_ground = zs;
    ren.x1_cone_ground = xl, ren.z1_cone_ground = zn;
    ren.x2_cone_ground = xr, ren.z2_cone_ground = zn;
    ren.x3_cone_ground = xr, ren.z3_cone_ground = zs;
    ren.view_xyz[0] = CELL * NI / 2;
    ren.view_xyz[1] = EYE_Y;
    ren.view_xyz[2] = -CELL * NJ / 2;
    atm.vis_ground = 1000.0f;
  }

  // Straight down from the eye onto the window, north up, lit by the scene
  // light and with the fog far beyond the ground.
  void draw() {
    window_and_cone();
    glViewport(0, 0, 1024, 768);
    OGL_setstate(1, 0, 3, 4, 8, 10);  // a clear leaves the depth alone while its writes are off
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, NI * CELL * 1024.0f / (NI * PX), 0, NJ * CELL * 768.0f / (NJ * PX), 1, 2 * EYE_Y);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 1, 0, 0);
    glTranslatef(0, -EYE_Y, 0);
    const GLfloat dir[4] = {0.0f, 0.8f, 0.6f, 0.0f};
    const GLfloat amb[4] = {AMB, AMB, AMB, 1}, dif[4] = {DIF, DIF, DIF, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, dir);
    glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
    const GLfloat black[4] = {0, 0, 0, 1};
    glFogfv(GL_FOG_COLOR, black);
    glFogf(GL_FOG_START, 1e6f);
    glFogf(GL_FOG_END, 2e6f);
    terrain_grid_2d_3d(planexyz, 3, 0, 1);
    glFinish();
  }

  // The pixel at fraction (fx, fy) of a cell, from its south-west corner.
  static std::array<int, 3> at(cell c, float fx = 0.5f, float fy = 0.5f) {
    return drawkit_support::pixel(c.a * PX + (int)(fx * PX), c.b * PX + (int)(fy * PX));
  }

  int units = 0;
};

rgb times(const rgb& c, float f) { return {c[0] * f, c[1] * f, c[2] * f}; }
rgb mix(const rgb& under, const rgb& over, float a) {
  return {under[0] * (1 - a) + over[0] * a, under[1] * (1 - a) + over[1] * a, under[2] * (1 - a) + over[2] * a};
}

#define EXPECT_RGB(got, want, what)                                                   \
  for (int n_ = 0; n_ < 3; n_++)                                                      \
  EXPECT_NEAR((got)[n_], (want)[n_], 3.0f) << (what) << ", channel " << n_ << " of (" \
                                           << (got)[0] << ", " << (got)[1] << ", " << (got)[2] << ")"

// Land is its texture under the scene light, water the frame's water colour,
// the transition cell the base slot fading into the overlay through the
// mask, and the region texture lies over slot 0 (here water), which shows
// where the region texture is clear. Then each extra layer on unit 1: the
// cloud shadow, which two units cannot carry on the transition overlay; the
// landing light, whose own light floods the land and whose water colour
// replaces the frame's; the sun's reflection, on water alone.
TEST_P(TerrainDraw, LandWaterTransitionAndRegionTextureOnTheScreen) {
  struct Case {
    const char* name;
    int shadow, litemap, reflect;
  };
  const Case cases[] = {
      {"no layer", 0, 0, 0}, {"cloud shadow", 1, 0, 0}, {"landing light", 0, 1, 0}, {"sun reflection", 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ren.shadow_final_tex = c.shadow ? SHADOW : 0;
    ren.plot_lan_litemap = c.litemap;
    ren.plot_sun_reflect = c.reflect;
    ren.sha_or_lit_or_sun = c.shadow | c.litemap | c.reflect;
    draw();
    save_shot(std::string("terrain_") + std::to_string(units) + "u_fog" + std::to_string(dis_fog_avail) + "_" +
              std::to_string(&c - cases) + ".png");
    EXPECT_EQ(OGL_state_check(), "") << "the kit's record of the state still holds";
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1)) << "the landing light is off again";
    EXPECT_EQ(ren.plot_sun_reflect, 0) << "the reflection is done once the water is drawn";

    // the layer's grey on land and on water; the landing light's own
    // ambient brings land in the window to full brightness
    const float land_layer = (c.shadow ? SHADE_GREY : c.litemap ? LITE_GREY : 255) / 255.0f;
    const float water_layer = c.reflect ? REFLECT_GREY / 255.0f : land_layer;
    const float lit = c.litemap ? 1.0f : LIT;
    const rgb land1 = times(LAND1, lit * land_layer), land2 = times(LAND2, lit * land_layer);
    const rgb water = times(times(c.litemap ? LANDING_WATER : WATER, 255.0f), water_layer);
    EXPECT_RGB(at(LAND1_CELL), land1, "land slot 1");
    EXPECT_RGB(at(LAND2_CELL), land2, "land slot 2");
    EXPECT_RGB(at(WATER_CELL), water, "water");
    EXPECT_RGB(at(CUSTOM_CELL, 0.25f), times(CUSTOM_RGB, lit * land_layer), "the region texture, opaque");
    EXPECT_RGB(at(CUSTOM_CELL, 0.75f), water, "slot 0 under the clear region texture");

    // the overlay carries the layer only when a third unit is there for it
    const float over_layer = units < 3 ? 1.0f : land_layer;
    for (const float f : {0.1f, 0.5f, 0.9f}) {
      const rgb want = mix(land1, times(LAND2, lit * over_layer), mask_alpha(f));
      EXPECT_RGB(at(BORDER_CELL, f), want, "transition at " + std::to_string(f));
    }
  }
}

TEST_P(TerrainDraw, StripsRunAlongRowsAndCloseWhereTheSlotChanges) {
  // one row of five cells: land slot 2, 2, a region texture, 2, 2; slots 0
  // and 1 are water, slot 2 is taller than wide
  const int j = J0 + 2, i1 = I0 + 1;
  const uint16_t cells[5] = {2, 2, CUSTOM, 2, 2};
  for (int k = 0; k < 5; k++) PLOT_planetex[i1 + k][j] = cells[k];
  ren.tex_is_water[1] = 1;
  ren.tex_tiles[2] = 0.5f;
  window_and_cone();
  ren.i1_plot = i1;
  ren.i2_plot = i1 + 4;
  ren.j1_plot = ren.j2_plot = j;
  ren.ic_plot = 137;
  mnw.prd_FM = 0.1f;
  gl_record::start();
  terrain_grid_2d_3d(planexyz, 3, 0, 1);
  std::vector<gl_record::primitive> strips, tris;
  for (const auto& p : gl_record::got().prims) {
    if (p.mode == GL_TRIANGLE_STRIP) strips.push_back(p);
    if (p.mode == GL_TRIANGLES) tris.push_back(p);
  }
  ASSERT_EQ(strips.size(), 3u);
  // slot 0 under the region texture: its column and the closing one
  EXPECT_EQ(strips[0].v.size(), 4u);
  EXPECT_EQ(strips[0].v[0].x, planexyz[i1 + 2][j][0]);
  // slot 2 split in two; the last cell of the window closes at the column after it
  EXPECT_EQ(strips[1].v.size(), 6u);
  EXPECT_EQ(strips[2].v.size(), 6u);
  EXPECT_EQ(strips[2].v[4].x, planexyz[i1 + 5][j][0]);
  EXPECT_EQ(strips[2].v[5].z, planexyz[i1 + 5][j + 1][2]);
  // no whole tile: no row shift, and s still runs two tiles a cell
  EXPECT_EQ(strips[1].v[0].s, 2.0f * i1);
  EXPECT_EQ(strips[1].v[2].s, 2.0f * (i1 + 1));
  EXPECT_EQ(strips[1].v[0].t, 0.0f);
  EXPECT_EQ(strips[1].v[1].t, 1.0f);
  // the region texture again on top, as two triangles
  ASSERT_EQ(tris.size(), 1u);
  EXPECT_EQ(tris[0].v.size(), 6u);
  // each water slot moved the sea on by one step
  EXPECT_NEAR(water_phase(), 0.1f, 1e-6f);
}

// A cell's transition overlays blend over one another, so they are drawn in
// their layer order; across cells they are grouped by texture and mask, so
// that each texture is bound once in the pass. P's second overlay is R's
// first: drawn layer by layer, slot 1 would be bound again after Q's slot 2.
// F's overlays run against the grouping (slot 2 under slot 1) and still
// keep their order.
TEST_P(TerrainDraw, TransitionOverlaysKeepTheirOrderAndBindEachTextureOnce) {
  struct overlay {
    int slot, mask;
  };
  auto transition = [](cell c, std::initializer_list<overlay> layers) {
    const int i = I0 + c.a, j = J0 + c.b;
    PLOT_planetex[i][j] = 7000;
    BORD_planetex[i][j][0] = 1;
    int k = 1;
    for (const overlay& o : layers) {
      BORD_planetex[i][j][k] = (uint16_t)o.slot;
      BORD_alphatex[i][j][k++] = (uint16_t)o.mask;
    }
  };
  // on slot 1, these transition cells alone and no region texture
  for (const cell c : {CUSTOM_CELL, BORDER_CELL}) PLOT_planetex[I0 + c.a][J0 + c.b] = 1;
  constexpr cell P{2, 4}, Q{3, 4}, R{4, 4}, F{3, 5};
  transition(P, {{1, MASK}, {1, HALF_MASK}});
  transition(Q, {{2, HALF_MASK}});
  transition(R, {{1, HALF_MASK}});

  gl_record::start();
  draw();
  const gl_record::log& got = gl_record::got();
  size_t overlays_from = 0;  // the strips come first
  for (size_t p = 0; p < got.prims.size(); p++)
    if (got.prims[p].mode == GL_TRIANGLE_STRIP) overlays_from = p + 1;
  std::map<unsigned, int> binds;
  for (const auto& b : got.bound)
    if (b[1] >= overlays_from) binds[b[0]]++;
  EXPECT_EQ(binds, (std::map<unsigned, int>{{1, 1}, {2, 1}, {MASK, 1}, {HALF_MASK, 1}}));

  const rgb land1 = times(LAND1, LIT), land2 = times(LAND2, LIT);
  EXPECT_RGB(at(P), land1, "P: slot 1 over slot 1");
  EXPECT_RGB(at(Q), mix(land1, land2, HALF), "Q");
  EXPECT_RGB(at(R), land1, "R");

  transition(F, {{2, HALF_MASK}, {1, HALF_MASK}});
  draw();
  EXPECT_RGB(at(F), mix(mix(land1, land2, HALF), land1, HALF), "F: slot 1 over slot 2");
  EXPECT_RGB(at(Q), mix(land1, land2, HALF), "Q beside it");
}

// With the radial fog distance the ground visibility bounds the cells in
// place of the cone's far and near edges; the sides hold either way.
TEST(TerrainCone, TheRadialFogDistanceStandsInForTheFarAndNearEdges) {
  make_flat_region();  // a buffer of 360 m round the cone
  // corners 0..3 (x, z): near left, far left, far right, near right
  const float square[4][2] = {{0, 0}, {0, -3000}, {800, -3000}, {800, 0}};
  const float slanted[4][2] = {{0, 800}, {0, -700}, {800, -1500}, {800, 0}};
  struct Case {
    const float (*cone)[2];
    float x, z;
    int want_edges, want_radial;
  } cases[] = {
      {square, 400, -300, 1, 1},    // inside both
      {square, 400, -2000, 1, 0},   // within the far edge, past the visibility
      {square, 1400, -300, 0, 0},   // off to the side
      {slanted, 100, -1200, 0, 1},  // past the far edge, within the visibility
      {slanted, 700, 600, 0, 1},    // behind the near edge, close by
  };
  const int i = I0 + 4, j = J0 + 4;  // the cell whose test point is moved about
  ren.i1_plot = ren.i2_plot = i;
  ren.j1_plot = ren.j2_plot = j;
  ren.view_xyz[0] = 400.0f;
  ren.view_xyz[2] = 0.0f;
  atm.vis_ground = 1000.0f;
  for (const Case& c : cases)
    for (const int radial : {0, 1}) {
      dis_fog_avail = radial;
      float* x[4] = {&ren.x0_cone_ground, &ren.x1_cone_ground, &ren.x2_cone_ground, &ren.x3_cone_ground};
      float* z[4] = {&ren.z0_cone_ground, &ren.z1_cone_ground, &ren.z2_cone_ground, &ren.z3_cone_ground};
      for (int k = 0; k < 4; k++) *x[k] = c.cone[k][0], *z[k] = c.cone[k][1];
      planexyz[i][j + 1][0] = c.x;
      planexyz[i][j + 1][2] = c.z;
      terrain_cone_test();
      EXPECT_EQ(ter_inrange[i][j], radial ? c.want_radial : c.want_edges)
          << "(" << c.x << ", " << c.z << ")" << (radial ? " radial" : " edges");
    }
  dis_fog_avail = 0;
}

// The 2-D map hands the grid in pixels: land is lit as in the world, water
// takes the map's own colour whatever the frame's water colour is.
TEST_P(TerrainDraw, OnTheMapWaterTakesTheMapColour) {
  static float pixels[GRID_NI][GRID_NJ][3];
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      pixels[i][j][0] = (float)(PX * (i - I0));
      pixels[i][j][1] = (float)(PX * (j - J0));
      pixels[i][j][2] = 0.0f;
    }
  window_and_cone();
  mnw.map_pix_per_meter = 0.5f;
  glViewport(0, 0, 1024, 768);
  OGL_setstate(1, 0, 3, 4, 8, 10);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1024, 0, 768, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const GLfloat dir[4] = {0.0f, 0.8f, 0.6f, 0.0f};
  const GLfloat amb[4] = {AMB, AMB, AMB, 1}, dif[4] = {DIF, DIF, DIF, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, dir);
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  terrain_grid_2d_3d(pixels, 2, 1, 1);
  glFinish();
  save_shot("terrain_map.png");
  EXPECT_RGB(at(LAND1_CELL), times(LAND1, LIT), "land slot 1");
  EXPECT_RGB(at(WATER_CELL), (rgb{45, 65, 75}), "water");
  EXPECT_RGB(at(CUSTOM_CELL, 0.75f), (rgb{45, 65, 75}), "slot 0 under the clear region texture");
  EXPECT_EQ(OGL_state_check(), "");
}

INSTANTIATE_TEST_SUITE_P(UnitsAndFogDistance, TerrainDraw,
                         ::testing::Combine(::testing::Values(2, 3), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& p) {
                           return std::to_string(std::get<0>(p.param)) + "Units" +
                                  (std::get<1>(p.param) ? "FogDistance" : "NoFogDistance");
                         });

}  // namespace
