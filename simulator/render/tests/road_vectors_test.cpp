// Roads, bridges, rivers, power lines, taxi lines, the highway cars and the
// vehicle shapes and lights: what they hand to OpenGL (recorded on the way)
// on hand-built lists over a flat region, and what a top-down view of them
// shows under X.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/frame.h"
#include "simulator/render/road_vectors.h"
#include "simulator/render/render_services.h"
#include "simulator/render/scenery.h"
#include "simulator/render/vehicles.h"
#include "simulator/ui/set_struct.h"

// The plug-in drawing hooks as a test plug-in answers them; at hook 7 (right
// after the roads) the depth test and the bound texture are caught.
std::array<int, 20> hook_answer;
// The phases asked so far, in call order, so a test can check which hooks ran as well as in what
// order. It grows until a test clears it.
std::vector<int> hook_calls;
// Both catches keep the value of the latest pass, so a test reads them straight after its own call
// to plot_vectors1.
bool depth_at_7 = false;
int tex_at_7 = -1;
// The wrap prefix is the linker's: calls to the real hook from other object files land here
// instead. The phase is noted before it is answered, and the state is read inside the pass because
// later drawing may change it. A phase outside 0 to 19 has no slot in hook_answer and gets 1,
// which lets drawing go on.
extern "C" int __wrap__Z16AVPDoDrawingHooki(int phase) {
  hook_calls.push_back(phase);
  if (phase == 7) {
    depth_at_7 = glIsEnabled(GL_DEPTH_TEST);
    tex_at_7 = o_tex[0];
  }
  return (phase >= 0 && phase < 20) ? hook_answer[phase] : 1;
}

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// Sets the planet, the unit conversions and the sine tables by hand, since no program start-up
// runs here. The car speeds expected below rest on them: 65 mph x 0.868976 x 1852 / 3600 gives
// 29.0576 m/s.
void earth() {
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.nmtomtrs = 1852.0f;
  con.mtrstonm = 1.0f / 1852.0f;
  con.sm_to_nm = 0.868976f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.pi = 3.1415927f;
  // There are 361 entries, so that index 360 is valid as well as 0.
  for (int i = 0; i <= 360; i++) {
    lookup_sin[i] = std::sin(i * DEG);
    lookup_cos[i] = std::cos(i * DEG);
  }
}

// A flat region of 1 km cells at height 0: cell (i, j) spans x 1000 (i − 225)
// eastward and z −1000 (j − 200) northward; every cell in view.
constexpr float CELL = 1000.0f;
// Cell 225 starts at x 0 and cell 226 at x 1000, so a feature's place in metres tells which cell
// list a test should put it in.
float cell_x(int i) { return CELL * (float)(i - 225); }
float cell_z(int j) { return -CELL * (float)(j - 200); }
// Besides laying the ground, this empties the eight feature lists of each cell. The row loops call
// it first so that features of the previous row are not drawn and counted again.
void flat_region() {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = cell_x(i);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = cell_z(j);
      landuse[i][j] = 8;
      is_apt[i][j] = 0;
      ter_inrange[i][j] = 1;
      buc_struct& b = buc[i][j];
      b.vec_roads.clear(), b.vec_trail.clear(), b.vec_rails.clear(), b.vec_power.clear();
      b.vec_taxis.clear(), b.vec_river.clear(), b.vec_hwy_car.clear();
    }
  // North is negative z, so the highest z comes from row 0 (200,000 m) and the lowest from row 400
  // (-200,000 m).
  env.lo_x = cell_x(0), env.hi_x = cell_x(450), env.hi_z = cell_z(0), env.lo_z = cell_z(400);
}

// An element of a chain at (x, z) heading psi with half-width w: its edges
// either side, its span to the next point `len` metres on, its kind.
vec_lin_struct el(float x, float z, float psi, float w, float kind, float len) {
  // Starts from the zero element so that fields not set below hold its values.
  vec_lin_struct e = zero_lin;
  const float c = std::cos(psi * DEG), s = std::sin(psi * DEG);
  // Left edge first, then right. Heading east (90) the cosine is about 0 and the sine 1, so an
  // element at z -500 with half-width 18 gets its left edge at -518 and its right edge at -482.
  e.data[0] = x - w * c, e.data[1] = 0, e.data[2] = z - w * s;
  e.data[3] = x + w * c, e.data[4] = 0, e.data[5] = z + w * s;
  e.data[6] = psi;
  // The span is counted in pictures, one picture being as long as twice the full width: 144 m at
  // half-width 18 is 144 / 72 = 2.
  e.data[7] = len / (4.0f * w);
  // The kind belongs to the piece from this element to the next: 1 is ordinary, 2 and 3 are drawn
  // as bridge pieces, and -999 ends the chain, so no piece follows it.
  e.data[8] = kind;
  // The power-line tests overwrite these three with a tower's link: the other tower's cell i, cell
  // j and index in that cell's list.
  e.data[9] = 0, e.data[10] = 1, e.data[11] = 0;
  return e;
}
// A straight chain east from (x, z), pieces of `len` m, the kinds given
// (the last one ends it).
std::vector<vec_lin_struct> chain_east(float x, float z, float w, std::vector<float> kinds, float len) {
  // n kinds make n elements but n - 1 pieces. The ending element still carries `len`, which
  // matters where the texture runs on into another chain.
  std::vector<vec_lin_struct> out;
  for (size_t k = 0; k < kinds.size(); k++) out.push_back(el(x + len * (float)k, z, 90.0f, w, kinds[k], len));
  return out;
}

// Returns copies, in drawing order, so a result stays valid after the next recording starts.
// Batches without vertices are left out, so a count of batches means batches that draw something.
std::vector<gl_record::primitive> prims(GLenum mode) {
  std::vector<gl_record::primitive> out;
  for (const auto& p : gl_record::got().prims)
    if (p.mode == mode && !p.v.empty()) out.push_back(p);
  return out;
}

// The common ground of the suites below, which are aliases of it: a flat region, an eye 500 m
// above the origin, daylight and hooks that allow drawing. Tests change single settings and rely
// on SetUp to put them back.
class RoadPass : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the rest needs a GL context; without a display the test ends here.
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    earth();
    flat_region();
    hook_answer.fill(1);
    hook_calls.clear();
    ren.ground_is_vis = 1;
    ren.num_tex_units = 4;
    ren.shadow_final_tex = 0;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    // The plot window holds columns 220 to 230 and rows 195 to 205. The tests put their features
    // in columns 225 to 228 of row 200, well inside it.
    ren.i1_plot = 220, ren.i2_plot = 230, ren.j1_plot = 195, ren.j2_plot = 205;
    ren.view_xyz[0] = 0, ren.view_xyz[1] = 500, ren.view_xyz[2] = 0;
    ren.car_size = 0;
    ren.lite_rat_on = 0.0f;
    ren.zoom_act = 1.0f;
    set.drawvectors = 1, set.drawtlines = 1, set.drawcars = 1, set.drawtexlites = 0;
    // A squared distance, so the limit is 1,000 km and no test car is dropped for being far away.
    scn.sqr_max_dis_moving = 1e12f;
    // Each pass stands for 0.05 s, so 1200 passes make a minute of driving.
    mnw.prd_FM = 0.05f;
    // Index 0 is the first render of a frame, the one in which cars move and the indicator may
    // switch.
    frame_render_index = 0;
    net.getting_terrain = 0;
    // A starting value that differs from the 156 the road pass sets, so a test can tell whether
    // the pass touched it.
    env.surf_tex = 49;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    // the aircraft far from every test road
    flt[0].i = 0, flt[0].j = 0;
    flt[0].dob_x = -1e6, flt[0].dob_z = -1e6;
    OGL_state_changed();
  }
};

// ---------------------------------------------------------------- RoadDrawing

using RoadDrawing = RoadPass;

// A strip of n pieces has 2(n + 1) vertices, so one piece gives 4. A bridge piece gives three
// quads, its deck and two sides, hence 12; two bridge pieces in a row share one batch of 24.
TEST_F(RoadDrawing, ChainsBecomeStripsAndBridgesDecksWithTwoSides) {
  struct row {
    const char* name;
    std::vector<float> kinds;
    std::vector<std::pair<GLenum, size_t>> want;  // primitives and their vertex counts
    int tex_after;  // bound on unit 0 after the railways, the last kind drawn
  };
  const row rows[] = {
      {"one ordinary segment", {1, -999}, {{GL_QUAD_STRIP, 4}}, 368},
      {"one bridge segment", {2, -999}, {{GL_QUADS, 12}}, 369},
      {"a bridge, then the track again", {2, 1, -999}, {{GL_QUADS, 12}, {GL_QUAD_STRIP, 4}}, 368},
      {"a track, then a bridge with its ramp", {1, 3, 2, -999}, {{GL_QUAD_STRIP, 4}, {GL_QUADS, 24}}, 369},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    flat_region();
    buc[225][200].vec_rails = chain_east(100, -500, 3, r.kinds, 200);
    gl_record::start();
    plot_vectors1();
    std::vector<std::pair<GLenum, size_t>> got;
    // Drops empty batches and those of 80 vertices, the size of a single power-line tower, so that
    // what is compared is the track and its bridges.
    for (const auto& p : gl_record::got().prims)
      if ((p.mode == GL_QUAD_STRIP || p.mode == GL_QUADS) && !p.v.empty() && p.v.size() != 80)
        got.push_back({p.mode, p.v.size()});
    EXPECT_EQ(got, r.want);
    EXPECT_EQ(tex_at_7, r.tex_after);
  }
  // The one quad: right then left, s 1 on the right edge, t in pictures.
  flat_region();
  // Half-width 18 and length 144 are chosen for round results: the edges lie at z -482 and -518,
  // the far end at x 244, and the texture runs 144 / 72 = 2 pictures.
  buc[225][200].vec_roads = chain_east(100, -500, 18, {1, -999}, 144);
  gl_record::start();
  plot_vectors1();
  const auto strip = prims(GL_QUAD_STRIP);
  ASSERT_EQ(strip.size(), 1u);
  const auto& v = strip[0].v;
  EXPECT_FLOAT_EQ(v[0].z, -500 + 18);
  EXPECT_FLOAT_EQ(v[0].s, 1);
  EXPECT_FLOAT_EQ(v[0].t, 0);
  EXPECT_FLOAT_EQ(v[1].z, -500 - 18);
  EXPECT_FLOAT_EQ(v[1].s, 0);
  EXPECT_FLOAT_EQ(v[2].x, 244);
  EXPECT_FLOAT_EQ(v[2].t, 2) << "72 m a picture";
  // The bridge's deck and its sides 3 m deep.
  flat_region();
  buc[225][200].vec_roads = chain_east(100, -500, 18, {2, -999}, 144);
  gl_record::start();
  plot_vectors1();
  const auto quads = prims(GL_QUADS);
  ASSERT_FALSE(quads.empty());
  const auto& q = quads[0].v;
  ASSERT_EQ(q.size(), 12u);
  // The first four vertices are the deck. It takes the middle half of the picture, s 0.25 to 0.75,
  // which leaves the outer quarters to the sides checked below.
  for (int k = 0; k < 4; k++) {
    EXPECT_TRUE(q[k].s == 0.25f || q[k].s == 0.75f) << "deck in the middle of the picture";
    EXPECT_EQ(q[k].y, 0.0f);
  }
  // Vertices 4 to 7 are the left side and 8 to 11 the right. The order of vertices within a side
  // is left open by testing only the extremes.
  EXPECT_EQ(std::min({q[4].y, q[5].y, q[6].y, q[7].y}), -3.0f);
  EXPECT_EQ(std::max({q[4].s, q[5].s, q[6].s, q[7].s}), 0.25f) << "left side";
  EXPECT_EQ(std::min({q[8].s, q[9].s, q[10].s, q[11].s}), 0.75f) << "right side";
}

// An answer of 0 at hook 6 drops the river and the road, but the tower is still drawn and the car
// still listed. With vectors off, hook 6 is not even asked, while hook 7 still is.
TEST_F(RoadDrawing, HookSixSkipsRiversAndRoadsHookSevenIsAlwaysAsked) {
  struct row {
    const char* name;
    int drawvectors, hook6;
    bool roads, towers, cars;
    std::vector<int> hooks;
  };
  const row rows[] = {{"everything", 1, 1, true, true, true, {6, 7}},
                      {"hook 6 answers 0", 1, 0, false, true, true, {6, 7}},
                      {"no vectors", 0, 1, false, false, false, {7}}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    flat_region();
    buc[225][200].vec_roads = chain_east(100, -500, 18, {1, 1, -999}, 300);
    buc[225][200].vec_hwy_car = {{0, 0.5f, 1.1f}};
    buc[225][200].vec_river = chain_east(100, -200, 50, {1, -999}, 300);
    // A lone ending element: it links to nothing, yet it still stands as a tower, so one batch of
    // 80 vertices is expected.
    buc[225][200].vec_power = {el(100, -800, 90, 0, -999, 0)};
    set.drawvectors = r.drawvectors;
    hook_answer[6] = r.hook6;
    hook_calls.clear();
    ren.car_size = 0;
    gl_record::start();
    plot_vectors1();
    EXPECT_EQ(hook_calls, r.hooks);
    // The river and the road come to two strips because the road's two pieces share one.
    EXPECT_EQ(prims(GL_QUAD_STRIP).size(), r.roads ? 2u : 0u) << "a river and a road";
    size_t tower_quads = 0;
    for (const auto& p : prims(GL_QUADS)) tower_quads += p.v.size() == 80;
    EXPECT_EQ(tower_quads, r.towers ? 1u : 0u);
    EXPECT_EQ(ren.car_size, r.cars ? 1 : 0);
  }
}

// The depth test seen at hook 7 is what the last drawn cell left behind. With the aircraft in the
// first of two cells, the second cell must switch it back on, which is what the third row checks.
TEST_F(RoadDrawing, OnlyTheAircraftsCellIsDrawnWithoutDepthTest) {
  struct row {
    const char* name;
    int ai, aj;
    bool depth_after;
    size_t strips;
  };
  const row rows[] = {{"aircraft elsewhere", 0, 0, true, 1},
                      {"aircraft in the road's only cell", 225, 200, false, 1},
                      {"aircraft in the first of two cells", 225, 200, true, 2}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    flat_region();
    buc[225][200].vec_roads = chain_east(100, -500, 18, {1, 1, -999}, 300);
    // The second road starts at x 1100, inside the next column of cells, and so goes into that
    // cell's own list.
    if (r.strips == 2) buc[226][200].vec_roads = chain_east(1100, -500, 18, {1, -999}, 300);
    flt[0].i = r.ai, flt[0].j = r.aj;
    gl_record::start();
    plot_vectors1();
    EXPECT_EQ(depth_at_7, r.depth_after);
    EXPECT_EQ(prims(GL_QUAD_STRIP).size(), r.strips);
  }
}

// The edge itself does not count as road: z -518 leaves the surface alone, as does z -470, 12 m
// beyond the right edge. While terrain comes from a peer, even a spot on the road changes nothing.
TEST_F(RoadDrawing, TheAircraftOnARoadPieceSeesAsphalt) {
  struct row {
    const char* name;
    float x, z;
    int getting_terrain;
    int surf;
  };
  // the piece spans x 100..400 and z -518..-482
  const row rows[] = {{"on the road", 250, -500, 0, 156},
                      {"on the bridge", 250, -500, 0, 156},
                      {"exactly on its left edge", 250, -518, 0, 49},
                      {"beside it", 250, -470, 0, 49},
                      {"terrain from a peer", 250, -500, 1, 49}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    flat_region();
    const bool bridge = std::strcmp(r.name, "on the bridge") == 0;
    buc[225][200].vec_roads = chain_east(100, -500, 18, {bridge ? 2.0f : 1.0f, -999}, 300);
    flt[0].i = 225, flt[0].j = 200;
    flt[0].dob_x = r.x, flt[0].dob_z = r.z;
    net.getting_terrain = r.getting_terrain;
    // Put back for each row, since the pass leaves the value alone off the road and an earlier
    // row's 156 would otherwise remain.
    env.surf_tex = 49;
    plot_vectors1();
    EXPECT_EQ(env.surf_tex, r.surf);
  }
}

// A solid-colour texture under an id of the world's texture table.
void solid_texture(int id, unsigned char r, unsigned char g, unsigned char b) {
  // Four RGBA texels of the same colour, 2 x 2, so texture coordinates have no effect on what a
  // pixel shows.
  const unsigned char px[16] = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
  glBindTexture(GL_TEXTURE_2D, (GLuint)id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  // OpenGL's default minifying filter needs mipmaps. With just level 0 loaded the texture would be
  // incomplete and would not be applied, so a plain filter is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Which colour a pixel shows most: 'r', 'g', 'b', 'y' (red and green) or
// '.' (dark or grey).
char hue(std::array<int, 3> p) {
  // Colours are told by ratios, so a dimmed red still counts as red. Taxi yellow (240, 240, 20)
  // passes the first ratio test with a difference of 0, while the pavement's even grey, like the
  // white bank, fails each test and gives a dot.
  const int r = p[0], g = p[1], b = p[2];
  if (std::max({r, g, b}) < 40) return '.';
  if (r > 2 * b && g > 2 * b && std::abs(r - g) < r / 3) return 'y';
  if (r > 2 * g && r > 2 * b) return 'r';
  if (g > 2 * r && g > 2 * b) return 'g';
  if (b > 2 * r && b > 2 * g) return 'b';
  return '.';
}

TEST_F(RoadDrawing, SeenFromAboveEachFeatureShowsWhereItsListPutsIt) {
  // Solid colours: highway red, its bridge green, water blue under a white
  // bank, taxi line yellow.
  solid_texture(364, 230, 20, 20);
  solid_texture(365, 20, 230, 20);
  // Fills the 112 ids from 251 to 362 with the same blue, so the result does not depend on which
  // of them the river uses.
  for (int t = 251; t < 251 + 16 * 7; t++) solid_texture(t, 20, 20, 230);
  solid_texture(371, 255, 255, 255);
  solid_texture(370, 240, 240, 20);
  // The textures were bound with plain GL calls, which bypass the draw kit's own record of the
  // bound texture (o_tex). It is told so, as it would otherwise trust a stale record.
  OGL_state_changed();
  atm.set_wind_spd_kts[0] = 0;
  atm.wave_amp = 0;
  ren.wat_rgb[0] = ren.wat_rgb[1] = ren.wat_rgb[2] = 1.0f;
  // The features, 1 px a metre around the origin (x east, north up).
  buc[225][200].vec_roads = chain_east(-400, -200, 18, {1, -999}, 300);
  // A second chain in the same list: the highway runs from x -400 to -100 and the bridge from 100
  // to 400, with a gap between. Parts lie west of the cell that lists them, and are still drawn
  // where their coordinates put them.
  auto bridge = chain_east(100, -200, 18, {2, -999}, 300);
  buc[225][200].vec_roads.insert(buc[225][200].vec_roads.end(), bridge.begin(), bridge.end());
  buc[225][200].vec_river = chain_east(-400, 100, 50, {1, 1, -999}, 400);
  buc[225][200].vec_taxis = chain_east(-250, 275, 3, {1, -999}, 500);
  // Top-down: eye 500 m up, a 1024 x 768 m window.
  drawkit_support::fresh_frame();
  glViewport(0, 0, 1024, 768);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // 1024 x 768 m on as many pixels gives the scale of 1 px a metre. The ground is 500 m from the
  // eye, between the near plane at 1 and the far plane at 2000.
  glOrtho(-512, 512, -384, 384, 1, 2000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Turning by 90 degrees about x sends height to depth and world z to minus the screen's y, so
  // north is up. The translation acts on the points first and puts the ground 500 m in front of
  // the eye.
  glRotatef(90, 1, 0, 0);
  glTranslatef(0, -500, 0);
  const GLfloat bright[4] = {1, 1, 1, 1};
  // Full ambient light, and fog starting far beyond the far plane, keep the solid colours close to
  // what was uploaded.
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, bright);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 1e6f);
  glFogf(GL_FOG_END, 2e6f);
  glDepthMask(GL_TRUE);  // a clear leaves the depth alone while writes are off
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  OGL_state_changed();
  set.drawcars = 0;
  plot_vectors1();
  // grey pavement a metre above the taxi line, drawn before it with depth
  OGL_setstate(1, 0, 3, 4, 8, 10);
  glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
  glBegin(GL_QUADS);
  // This slab is nearer to the eye than the taxi line, so a depth-tested line would be hidden. The
  // yellow pixel expected at (0, 275) therefore shows that plot_vectors2 paints over the pavement.
  glVertex3f(-300, 1, 250), glVertex3f(-300, 1, 300), glVertex3f(300, 1, 300), glVertex3f(300, 1, 250);
  glEnd();
  plot_vectors2();
  // Drawing must be complete before pixels are read back.
  glFinish();
  // window pixel of world (x, z)
  auto at = [](float x, float z) { return hue(drawkit_support::pixel((int)(x + 512), (int)(384 - z))); };
  struct row {
    const char* name;
    float x, z;
    char want;
  };
  // The sample points lie close to the edges to catch a wrong width: the highway spans z -218 to
  // -182, so -216 is 2 m inside and -225 is 7 m outside. The river spans 50 to 150, so 160 falls
  // on or past its bank.
  const row rows[] = {{"on the highway", -250, -200, 'r'},    {"on its left edge's inside", -250, -216, 'r'},
                      {"beside the highway", -250, -225, '.'}, {"on the bridge's deck", 250, -200, 'g'},
                      {"on the river", 0, 100, 'b'},           {"beside the river", 0, 160, '.'},
                      {"the taxi line over the pavement", 0, 275, 'y'}, {"the pavement beside it", 0, 290, '.'}};
  for (const row& r : rows) EXPECT_EQ(at(r.x, r.z), r.want) << r.name;
}

// ---------------------------------------------------------------- PowerLines

using PowerLines = RoadPass;

// The alpha of a tower 1 nm from the viewer.
float want_alpha() { return std::pow(1.0f - 1852.0f / 14816.0f, 2.0f); }

TEST_F(PowerLines, TowersFadeWithDistanceAndWiresSagBetweenLinkedTowers) {
  // A tower 1 nm east of the view, linked to one 300 m further east.
  flat_region();
  auto& cell = buc[226][200].vec_power;
  cell.push_back(el(1852, 0, 90, 0, 1, 0));
  cell.push_back(el(2152, 0, 90, 0, -999, 0));
  // Links the first tower to index 1 of the same cell's list, the tower at x 2152. The second has
  // no link of its own, so there is one span of wires.
  cell[0].data[9] = 226, cell[0].data[10] = 200, cell[0].data[11] = 1;
  gl_record::start();
  plot_vectors1();
  const auto& log = gl_record::got();
  const auto quads = prims(GL_QUADS);
  ASSERT_EQ(quads.size(), 1u) << "every tower in one quad list";
  EXPECT_EQ(quads[0].v.size(), 2 * 80u) << "20 quads a tower";
  // the first tower's cross-arm ends 22 m either side of the line (heading
  // east: north and south of it), 60 m up
  float arm_lo = 1e9f, arm_hi = -1e9f;
  // Looks at the first tower's 80 vertices alone and takes those within 3.5 m of the arm's height,
  // which leaves out the rest of the tower.
  for (size_t k = 0; k < 80; k++)
    if (std::fabs(quads[0].v[k].y - 60.0f) < 3.5f) arm_lo = std::min(arm_lo, quads[0].v[k].z), arm_hi = std::max(arm_hi, quads[0].v[k].z);
  EXPECT_NEAR(arm_lo, -22.0f, 0.01f);
  EXPECT_NEAR(arm_hi, 22.0f, 0.01f);
  // the colour sent for the tower fades with its distance
  const float want = want_alpha();
  // The distance is 1/8 of the 8 nm range, so the alpha is 0.875 squared, 0.7656.
  EXPECT_NEAR(want, 0.7656f, 0.0001f);
  // The 0.005 margin is narrow enough to show that distance is measured along the ground: counting
  // the eye's 500 m of height would give 1918 m and an alpha of about 0.758. The second tower, at
  // about 0.731, cannot match either.
  EXPECT_TRUE(std::any_of(log.colours.begin(), log.colours.end(),
                          [&](const std::array<float, 4>& c) { return std::fabs(c[3] - want) < 0.005f; }));
  const auto wires = prims(GL_LINE_STRIP);
  ASSERT_EQ(wires.size(), 4u);
  for (const auto& w : wires) {
    // 21 points make 20 straight pieces, with point 10 at mid-span: 0.6 x 60 m is 36 m.
    ASSERT_EQ(w.v.size(), 21u);
    EXPECT_NEAR(w.v[10].y, 36.0f, 0.01f) << "mid-span 0.6 of the arm's height";
    EXPECT_NEAR(w.v[0].y, 60.0f, 0.01f);
    EXPECT_NEAR(w.v[20].y, 60.0f, 0.05f);
    EXPECT_NEAR(w.v[0].x, 1852.0f, 0.01f);
  }
  EXPECT_NEAR(std::fabs(wires[0].v[0].z), 22.0f, 0.01f) << "the arm's end";

  struct row {
    const char* name;
    float x;
    int link_index;
    size_t wires;
  };
  // The limit is 2 x 1852 = 3704 m and is exclusive, so a tower right on it gets no wires. Index 7
  // points past a list of two towers and must give no wires rather than a read beyond the list.
  const row rows[] = {{"inside the 2 nm square", 3000, 1, 4},
                      {"on the square's edge", 3704, 1, 0},
                      {"outside it", 4000, 1, 0},
                      {"a link to no tower", 3000, 7, 0}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    flat_region();
    auto& c = buc[228][200].vec_power;
    c.push_back(el(r.x, 0, 90, 0, 1, 0));
    c.push_back(el(r.x + 300, 0, 90, 0, -999, 0));
    c[0].data[9] = 228, c[0].data[10] = 200, c[0].data[11] = (float)r.link_index;
    gl_record::start();
    plot_vectors1();
    EXPECT_EQ(prims(GL_LINE_STRIP).size(), r.wires);
  }
}

// ---------------------------------------------------------------- TaxiLines

using TaxiLines = RoadPass;

TEST_F(TaxiLines, StripsRunAcrossChainsWithTheTextureMirroredAgainstTheRoads) {
  auto& t = buc[225][200].vec_taxis;
  // Half-width 0.2 and 8 m give 8 / 0.8 = 10 pictures for each element, the ending one included.
  t = chain_east(0, -100, 0.2f, {1, -999}, 8);
  const auto second = chain_east(0, -50, 0.2f, {1, 1, -999}, 4);
  t.insert(t.end(), second.begin(), second.end());
  gl_record::start();
  plot_vectors2();
  const auto strips = prims(GL_QUAD_STRIP);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(strips[0].v.size(), 4u);
  EXPECT_EQ(strips[1].v.size(), 6u);
  EXPECT_EQ(strips[0].v[0].s, 0.0f) << "s 0 on the right edge";
  EXPECT_FLOAT_EQ(strips[0].v[0].z, -100 + 0.2f);
  // The first 10 is the piece drawn and the second the ending element's own span, which is added
  // although nothing is drawn for it. The second chain thus starts at t 20.
  EXPECT_FLOAT_EQ(strips[1].v[0].t, 10.0f + 10.0f) << "the texture runs on across chains";
  // With taxi lines switched off, this pass must send nothing to OpenGL, not even an empty batch.
  set.drawtlines = 0;
  gl_record::start();
  plot_vectors2();
  EXPECT_TRUE(gl_record::got().prims.empty());
}

// ---------------------------------------------------------------- RoadCars

using RoadCars = RoadPass;

// The sign of `dir` is the way along the chain and its size a speed factor. On a road 36 m wide,
// offsets above 18 are right of the middle, where eastbound cars drive. The faster 1.1 cars keep
// 6.3 m from the middle and the 0.9 cars 9.5 m, mirrored for the other way.
TEST_F(RoadCars, LanesAndHeadingsFollowTheDirection) {
  struct row {
    float dir, offset, psi;
  };
  const row rows[] = {{-1.1f, 11.7f, 270}, {-0.9f, 8.5f, 270}, {0.9f, 27.5f, 90}, {1.1f, 24.3f, 90}};
  const auto roads = chain_east(0, 0, 18, {1, -999}, 1000);
  for (const row& r : rows) {
    SCOPED_TRACE(r.dir);
    // A car is its element's index, its place along the piece from 0 to 1, and its direction. Here
    // 0.25 of 1000 m gives x 250.
    vec_hwy_car_struct car{0, 0.25f, r.dir};
    float p[4];
    highway_car_place(car, roads, p);
    EXPECT_NEAR(p[0], 250.0f, 0.01f);
    EXPECT_NEAR(p[2] - roads[0].data[2], r.offset, 0.01f) << "from the left edge, to the right of heading east";
    EXPECT_NEAR(p[3], r.psi, 0.01f);
  }
}

TEST_F(RoadCars, CarsDriveTheirChainAndTurnBackAtItsEnds) {
  // Eleven points 1 km apart in one cell; 60 s at 1.1 times 65 mph.
  auto& roads = buc[225][200].vec_roads;
  std::vector<float> kinds(10, 1.0f);
  kinds.push_back(-999);
  roads = chain_east(-500, -500, 18, kinds, 1000);
  buc[225][200].vec_hwy_car = {{0, 0.0f, 1.1f}};
  // The distance of one pass, about 1.6 m. The factor 1.00008 brings 60 s of driving to 1917.95 m.
  const float step = 29.0576f * 1.1f * 1.00008f * mnw.prd_FM;
  for (int k = 0; k < 1200; k++) {
    ren.car_size = 0;
    plot_vectors1();
  }
  const vec_hwy_car_struct& car = buc[225][200].vec_hwy_car[0];
  // The pieces are 1000 m long, so index plus fraction gives kilometres from the start.
  const float travelled = 1000.0f * ((float)car.r + car.s);
  const int changes = car.r;
  EXPECT_EQ(changes, 1);
  EXPECT_LE(travelled, 1917.95f + 0.5f);
  // A car entering a new piece may lose the part of its step that overshot the old one, so one
  // step is allowed for each change of piece.
  EXPECT_GE(travelled, 1917.95f - 0.5f - changes * step);

  // A chain of one segment: the car bounces between its ends.
  flat_region();
  buc[225][200].vec_roads = chain_east(0, -500, 18, {1, -999}, 100);
  buc[225][200].vec_hwy_car = {{0, 0.9f, 1.1f}};
  float lo = 1, hi = 0;
  bool turned_back = false, turned_again = false;
  // 200 passes are 10 s, or about 320 m. The car starts 10 m short of the end of a 100 m piece,
  // which is enough to turn back there and turn again at the start.
  for (int k = 0; k < 200; k++) {
    plot_vectors1();
    const vec_hwy_car_struct& c = buc[225][200].vec_hwy_car[0];
    // The index must stay 0, because element 1 ends the chain and has no piece to stand on.
    ASSERT_EQ(c.r, 0);
    lo = std::min(lo, c.s), hi = std::max(hi, c.s);
    if (c.dir < 0) turned_back = true;
    if (turned_back && c.dir > 0) turned_again = true;
  }
  EXPECT_TRUE(turned_back && turned_again);
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
}

TEST_F(RoadCars, ACarOnAChainsEndMovesOnAtOnceAndNeverShowsBetweenChains) {
  // Two chains in one cell; element 2 ends the first.
  auto& roads = buc[225][200].vec_roads;
  roads = chain_east(0, -500, 18, {1, 1, -999}, 100);
  const auto second = chain_east(0, -300, 18, {1, -999}, 100);
  roads.insert(roads.end(), second.begin(), second.end());
  struct row {
    float dir;
    int r;
    float s;
  };
  // From the end element, a forward car goes to the start of the next chain and a backward one to
  // the far end of the piece before it.
  const row rows[] = {{1.1f, 3, 0.0f}, {-0.9f, 1, 1.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.dir);
    // The place along the piece is not a number on purpose: settling must set it afresh, as
    // anything computed from it would fail the checks below.
    vec_hwy_car_struct car{2, std::nanf(""), r.dir};
    ASSERT_TRUE(settle_highway_car(car, roads));
    EXPECT_EQ(car.r, r.r);
    EXPECT_EQ(car.s, r.s);
    float p[4];
    highway_car_place(car, roads, p);
    EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[2]));
  }
  // a cell whose only element is a chain end has no piece for a car
  std::vector<vec_lin_struct> lone = {el(0, 0, 90, 18, -999, 0)};
  vec_hwy_car_struct car{0, 0.5f, 1.1f};
  EXPECT_FALSE(settle_highway_car(car, lone));
  // a heading past 360 reads the tables wrapped
  auto turned = chain_east(0, 0, 18, {1, -999}, 100);
  // 450 is 90 plus a full turn, so the lane must be the same 24.3 m from the left edge as for a
  // plain eastbound car. Used as it stands, it would lie past the tables' last index of 360.
  turned[0].data[6] = 450.0f;
  car = {0, 0.0f, 1.1f};
  float p[4];
  highway_car_place(car, turned, p);
  EXPECT_NEAR(p[2] - turned[0].data[2], 24.3f, 0.01f);
}

TEST_F(RoadCars, ShapesStayWithTheirIndexAndCarsMoveOncePerFrame) {
  auto& roads = buc[225][200].vec_roads;
  std::vector<float> kinds(30, 1.0f);
  kinds.push_back(-999);
  roads = chain_east(-500, -500, 18, kinds, 100);
  for (int c = 0; c < 30; c++) buc[225][200].vec_hwy_car.push_back({c, 0.5f, 0.9f});
  ren.car_size = 0;
  plot_vectors1();
  // Stops the test if cars are lacking, since the loop below indexes the vehicle list by car.
  ASSERT_EQ(ren.car_size, 30);
  std::vector<int> first;
  for (int c = 0; c < 30; c++) first.push_back(vec_any_car[(size_t)c].type);
  // A copy taken after the first pass has moved the cars, so any difference later is a second move
  // in the same frame.
  const auto before = buc[225][200].vec_hwy_car;
  frame_render_index = 1;  // a later render of the same frame
  ren.car_size = 0;
  plot_vectors1();
  for (int c = 0; c < 30; c++) {
    EXPECT_EQ(vec_any_car[(size_t)c].type, first[(size_t)c]);
    const int t = c % 10;
    // The shape follows from the car's index. Where its last digit is 8 or 9, the index modulo 8
    // is accepted as well: car 18 may have shape 8 or shape 2.
    EXPECT_TRUE(first[(size_t)c] == t || (t >= 8 && first[(size_t)c] == c % 8));
    EXPECT_EQ(buc[225][200].vec_hwy_car[(size_t)c].s, before[(size_t)c].s) << "not moved again";
    EXPECT_EQ(vec_any_car[(size_t)c].lites, 1);
    EXPECT_EQ(vec_any_car[(size_t)c].blinker, 1);
  }
}

// ---------------------------------------------------------------- VehicleShapes

using VehicleShapes = RoadPass;

// Measures each shape from the vertices it sends, both strips together, and compares the extent
// with vehicle_dimensions. A size changed in one place and not the other fails here. The lowest
// point must be at height 0, so that the vehicle stands on its road.
TEST_F(VehicleShapes, BoundsMatchTheSizeTable) {
  for (int type = 0; type < 12; type++) {
    SCOPED_TRACE(type);
    gl_record::start();
    init_a_car_geo(type);
    const auto strips = prims(GL_QUAD_STRIP);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].v.size(), 42u);
    EXPECT_EQ(strips[1].v.size(), 20u);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const auto& s : strips)
      for (const auto& v : s.v) {
        const float p[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; k++) lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
      }
    const vehicle_size d = vehicle_dimensions(type);
    EXPECT_NEAR(hi[0] - lo[0], d.width, 1e-4f);
    EXPECT_NEAR(hi[1], d.height, 1e-4f);
    EXPECT_NEAR(lo[1], 0.0f, 1e-4f);
    EXPECT_NEAR(hi[2] - lo[2], d.length, 1e-4f);
  }
  const vehicle_size car = vehicle_dimensions(0);
  // Exact comparison pins the car's entry in the table, as the loop above would pass with any
  // consistent size.
  EXPECT_EQ(car.width, 1.86944f);
  EXPECT_EQ(car.height, 1.21158f);
  EXPECT_EQ(car.length, 4.56438f);
}

// The camera looks along heading 0, so `psi` is the angle between car and view. Up to and
// including 90 degrees either way the tail is seen, beyond that the front. Braking raises a tail
// light's alpha from 0.5 to 1, and an indicator darkens the light on its side while the blink is
// on.
TEST_F(VehicleShapes, HeadAndTailLightsByTheCamerasHeading) {
  struct row {
    const char* name;
    float psi;
    int brakes, blinker, blink;
    signed char lites;
    float lite_rat;
    std::vector<std::array<float, 4>> lights;  // colours, alpha before the car's brightness
  };
  const row rows[] = {
      {"90 degrees off: tail lights", 90.0f, 0, 1, 0, 1, 1.0f, {{1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}}},
      {"90.1 degrees off: headlights", 90.1f, 0, 1, 0, 1, 1.0f, {{1, 1, 1, 1}, {1, 1, 1, 1}}},
      {"270 degrees off: tail lights", 270.0f, 0, 1, 0, 1, 1.0f, {{1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}}},
      {"braking, right indicator on", 0.0f, 1, 2, 1, 1, 1.0f, {{1, 0, 0, 1}, {1, 0, 0, 0}}},
      {"braking, indicator off", 0.0f, 1, 2, 0, 1, 1.0f, {{1, 0, 0, 1}, {1, 0, 0, 1}}},
      {"dusk not dark enough", 0.0f, 0, 1, 0, 1, 0.3f, {}},
      {"parked", 0.0f, 0, 1, 0, 0, 1.0f, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    vec_any_car.assign(1, zero_any_car);
    vec_any_car_struct& v = vec_any_car[0];
    v.type = 0;
    v.xyzpsidissqr[3] = r.psi;
    // A squared distance, so the car is 10 km away. Without a body, the lights' colours are the
    // last ones recorded.
    v.xyzpsidissqr[4] = 1e8f;  // no body
    v.lites = r.lites, v.brakes = (signed char)r.brakes, v.blinker = (signed char)r.blinker;
    ren.car_size = 1;
    ren.final_psi = 0.0f;
    ren.lite_rat_on = r.lite_rat;
    // With the timer flags at 0 the pass does not switch the blink itself, so the state set on the
    // next line holds while the car is drawn.
    mnw.puff2 = mnw.puff5 = mnw.puff10 = mnw.puff20 = 0;
    car_flash_set(0, 0, 0, r.blink);
    gl_record::start();
    plot_cars();
    const auto points = prims(GL_POINTS);
    size_t n = 0;
    for (const auto& p : points) n += p.v.size();
    ASSERT_EQ(n, r.lights.size());
    const auto& col = gl_record::got().colours;
    ASSERT_GE(col.size(), r.lights.size());
    // Each car's lights are scaled by a brightness taken from a random table, so the expected
    // alpha needs the same factor.
    const float bright = 0.35f + 0.65f * randrat[0];
    for (size_t k = 0; k < r.lights.size(); k++) {
      // Other colours may have been sent before the lights, so the lights are counted back from
      // the end of the log.
      const auto& c = col[col.size() - r.lights.size() + k];
      for (int m = 0; m < 3; m++) EXPECT_EQ(c[m], r.lights[k][m]) << "light " << k;
      EXPECT_NEAR(c[3], r.lights[k][3] * bright, 1e-5f) << "light " << k;
    }
  }
}

TEST_F(VehicleShapes, TheIndicatorBlinksOncePerFrameHoweverManyRendersDrawIt) {
  // A braking car, right indicator: its right tail light is dark while the
  // blink is on.
  vec_any_car.assign(1, zero_any_car);
  vec_any_car_struct& v = vec_any_car[0];
  v.type = 0, v.lites = 1, v.brakes = 1, v.blinker = 2;
  v.xyzpsidissqr[4] = 1e8f;
  ren.car_size = 1, ren.final_psi = 0, ren.lite_rat_on = 1.0f;
  // The blink starts off, so the first switch turns it on and the right tail light goes dark.
  car_flash_set(0, 0, 0, 0);
  mnw.puff5 = mnw.puff10 = mnw.puff20 = 0;
  mnw.puff2 = 1;  // half a second has passed in this frame
  auto right_alpha = [] {
    gl_record::start();
    plot_cars();
    // The right tail light is drawn last, so the latest colour is its own.
    return gl_record::got().colours.back()[3];
  };
  std::vector<float> seen;
  // The order matters: render 0 switches the blink and the later two must leave it. A switch in
  // each render would light the second one again.
  for (int render : {0, 1, 2}) {  // one frame drawn in three renders
    frame_render_index = render;
    seen.push_back(right_alpha());
  }
  EXPECT_EQ(seen[0], 0.0f) << "the blink turned on";
  EXPECT_EQ(seen[1], 0.0f) << "and stays on for the frame's other renders";
  EXPECT_EQ(seen[2], 0.0f);
  // The timer flag is still 1, so this first render of a new frame switches the blink off and the
  // light comes back.
  frame_render_index = 0;  // the next frame
  EXPECT_GT(right_alpha(), 0.0f);
}

}  // namespace
