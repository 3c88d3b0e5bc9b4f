// The ship pass and the four vessels: sailing, rocking and turning away
// from land over a hand-built sea, the decks, wires and catapult under the
// user's aircraft, the models' tables and what they hand to OpenGL
// (recorded on the way), and their lights by day and by night.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/frame.h"
#include "simulator/render/scenery.h"
#include "simulator/render/ships.h"
#include "simulator/render/tests/vessel_lists.h"
#include "simulator/ui/set_struct.h"

// Point sizes as the light batch sets them.
std::vector<float> point_sizes;
// The linker's wrap option sends calls of glPointSize to the __wrap_ function and binds the
// __real_ name to the library's own, so a size is noted and still takes effect. The names must
// keep these exact prefixes.
extern "C" void __real_glPointSize(GLfloat);
extern "C" void __wrap_glPointSize(GLfloat s) {
  point_sizes.push_back(s);
  __real_glPointSize(s);
}

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// A sea of 1 km cells at height 0: cell (i, j) spans x 1000 (i - 225)
// eastward and z -1000 (j - 200) northward.
constexpr float CELL = 1000.0f;
float cell_x(int i) { return CELL * (float)(i - 225); }
// North is negative z, so z falls as j grows: cell_z(200) is 0 and cell_z(201) is -1000. Code that
// derives limits or cell middles from j has to keep this sign.
float cell_z(int j) { return -CELL * (float)(j - 200); }

void fill_landuse(int code) {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = (uint16_t)code;
}

// Fills the globals that the ship code reads about the world: the angle factors, the sine tables,
// the grid and its limits. The tables take whole degrees and include entry 360, because a heading
// of exactly 360 is a legal value here.
void flat_sea() {
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  for (int i = 0; i <= 360; i++) {
    lookup_sin[i] = std::sin((float)i * DEG);
    lookup_cos[i] = std::cos((float)i * DEG);
  }
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = cell_x(i);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = cell_z(j);
    }
  // Code 15 serves as open sea in these tests and code 8 as land; tests that need a coast
  // overwrite part or all of this.
  fill_landuse(15);
  // The z limits look swapped but are not: row 0 is the southernmost and has the largest z, the
  // last row the smallest.
  env.lo_x = cell_x(0), env.hi_x = cell_x(GRID_NI - 1), env.hi_z = cell_z(0), env.lo_z = cell_z(GRID_NJ - 1);
}

// The ground part of the view: a clockwise rectangle of the given corners.
void view_box(float x1, float z1, float x2, float z2) {
  // Corners 0 to 3 run south-west, north-west, north-east, south-east. This holds only for x1 < x2
  // and z1 < z2, where z1 is the northern edge; with the two swapped the rectangle would run the
  // other way round.
  ren.x0_cone_ground = x1, ren.z0_cone_ground = z2;
  ren.x1_cone_ground = x1, ren.z1_cone_ground = z1;
  ren.x2_cone_ground = x2, ren.z2_cone_ground = z1;
  ren.x3_cone_ground = x2, ren.z3_cone_ground = z2;
}
// The view far from every vessel of the tests.
void view_elsewhere() { view_box(cell_x(400), cell_z(30), cell_x(401), cell_z(29)); }

// The four lists as the start-up makes them, compiled once and, for the
// recording, executed as they compile.
gl_record::log lists_log;
GLenum lists_error = GL_NO_ERROR;
// Runs once per process, since the list names and the recording are shared by the tests that
// follow. The mode executes the calls as well as compiling them, so that the recorder sees
// vertices together with the matrices in force. The error is read straight after, before other GL
// calls could add one of their own.
void make_lists() {
  static bool made = false;
  if (made) return;
  made = true;
  init_rand_rat();
  gl_record::start();
  make_vessel_lists(GL_COMPILE_AND_EXECUTE);
  lists_error = glGetError();
  lists_log = gl_record::got();
}

// The fixture resets global state before each test, as the ship pass keeps its data in globals. In
// the boat arrays index 0 is the carrier, 1 the frigate, 3 the rig and 4 the platform.
class Ships : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    flat_sea();
    make_lists();
    // Makes the ship pass forget what it remembered from the test before, such as the cell a ship
    // was last in, which would otherwise influence the first turn decision.
    ships_reset_for_tests();
    ren.num_tex_units = 2;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    ren.zoom_act = 1.0f;
    ren.lite_rat_on = 0.0f;
    ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
    dis_fog_avail = 0;
    atm.vis_ground = 20000.0f;
    atm.wave_amp = 0.0f;
    // The time step: at 0.05 s the carrier's 15 m/s comes to 0.75 m a pass, far too little to
    // leave a cell from its middle.
    mnw.prd_FM = 0.05f;
    mnw.totl_time = 0.0f;
    mnw.replay_mode = 0;
    frame_render_index = 0;
    net.getting_terrain = 0;
    set = set_struct();
    set.drawboats = 1;
    set.drawtexlites = 0;
    env.over_carr = env.over_frig = env.over_obs = 0;
    env.surf_tex = 49;
    env.obj_y_top = 0.0f;
    flt[0] = flt_struct();
    flt[0].dob_x = flt[0].dob_z = -1e7;  // far from every vessel
    for (int b = 0; b < 6; b++) {
      // All six slots start far outside the grid, so a test meets only the vessels it places
      // itself.
      env.boat_x[b] = env.boat_z[b] = -9.9e9f;
      env.boat_y[b] = env.boat_psi[b] = env.boat_the[b] = env.boat_phi[b] = 0.0f;
      env.boat_vpsi[b] = env.boat_vthe[b] = env.boat_vphi[b] = 0.0f;
    }
    vec_nav.clear();
    view_elsewhere();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Comes after the direct GL calls above, so that the drawing kit does not go on relying on a
    // record of GL state from before them.
    OGL_state_changed();
  }
  void TearDown() override { vec_nav.clear(); }

  // Ship b in the middle of cell (i, j), heading psi.
  static void put(int b, int i, int j, float psi) {
    // The middle lies half a cell east and half a cell north of the grid point, hence the minus in
    // z: put(0, 225, 200, psi) gives x 500 and z -500.
    env.boat_x[b] = cell_x(i) + 0.5f * CELL;
    env.boat_z[b] = cell_z(j) - 0.5f * CELL;
    env.boat_psi[b] = psi;
  }
  // One pass with the ship's cell remembered first.
  static void pass_after_settling(int b, float psi) {
    // The first pass may already turn the ship, so the heading is set again before the second;
    // what the caller then checks is the work of one pass with a known cell and heading.
    manage_ships();
    env.boat_psi[b] = psi;
    manage_ships();
  }
  // Appends two triples of records with types 4, 6 and 12. The order matters to the callers:
  // indices 0 to 2, on 10800, follow the carrier and 3 to 5, on 10810, the frigate.
  static void ship_navaids() {
    static const int types[6] = {4, 6, 12, 4, 6, 12};
    for (int k = 0; k < 6; k++) {
      vec_nav_struct n = zero_nav;
      n.type = types[k];
      n.frq = k < 3 ? 10800 : 10810;
      vec_nav.push_back(n);
    }
  }
};

// ---- motion -----------------------------------------------------------------------

using ShipMotion = Ships;

// The fold leaves 360 as it is instead of making it 0, while -0.5 becomes 359.5. The reset in the
// loop keeps one case's remembered cell out of the next.
TEST_F(ShipMotion, HeadingsFoldIntoZeroToThreeSixtyKeepingThreeSixty) {
  const struct {
    float in, out;
  } cases[] = {{360.0f, 360.0f}, {-0.5f, 359.5f}, {90.0f, 90.0f}};
  for (const auto& c : cases) {
    ships_reset_for_tests();
    put(0, 225, 200, c.in);
    pass_after_settling(0, c.in);  // in open sea: no turn
    EXPECT_FLOAT_EQ(env.boat_psi[0], c.out) << c.in;
  }
}

// A cell is bounded by grid columns i and i + 1. From cell 7 heading west, two cells ahead is cell
// 5 with columns 5 and 6: land up to column 6 makes it dry, land up to column 4 does not touch it.
TEST_F(ShipMotion, LandTestLooksTwoCellsAheadBehindTheEdgeMargin) {
  // columns of land from the west edge; the ship heads west in cell i
  const struct {
    int i, land_to;  // land in columns 0..land_to (-1 none)
    bool blocked;
  } cases[] = {{6, -1, true},   // within the edge margin: blocked whatever the sea
               {7, -1, false},  // open sea
               {7, 4, false},   // cell 4 is not looked at (its east corners are wet)
               {7, 6, true}};   // cell 5 is dry
  for (const auto& c : cases) {
    fill_landuse(15);
    for (int i = 0; i <= c.land_to; i++)
      for (int j = 0; j < GRID_NJ; j++) landuse[i][j] = 8;
    ships_reset_for_tests();
    put(0, c.i, 200, 270.0f);
    pass_after_settling(0, 270.0f);
    // Being blocked shows as a turn rate of 3 degrees a second, a fifth of the carrier's 15 m/s;
    // an open way leaves the rate at exactly 0.
    EXPECT_FLOAT_EQ(env.boat_vpsi[0], c.blocked ? 3.0f : 0.0f) << "cell " << c.i << " land to " << c.land_to;
  }
}

// In the north-west corner on heading 300 both the westward and the northward look are blocked.
// The two must not add up: the carrier still turns at 3 degrees a second, not 6, and the frigate
// at 2.
TEST_F(ShipMotion, TwoBlockedDirectionsTurnAtTheSingleRate) {
  const int jn = regn_jmax[0] - 6;  // north edge margin
  for (int b = 0; b < 2; b++) {
    ships_reset_for_tests();
    put(b, 6, jn, 300.0f);
    pass_after_settling(b, 300.0f);
    EXPECT_FLOAT_EQ(env.boat_vpsi[b], b == 0 ? 3.0f : 2.0f);
    // The heading advances by rate times step within the same pass: 300 becomes 300.15 for the
    // carrier and 300.1 for the frigate.
    EXPECT_NEAR(env.boat_psi[b], 300.0f + env.boat_vpsi[b] * mnw.prd_FM, 1e-4f);
  }
}

TEST_F(ShipMotion, AShipOnLandCirclesAtTheTurningRadius) {
  // With land everywhere no heading is ever clear, so the turn never stops and the track closes
  // into a circle.
  fill_landuse(8);
  for (int b = 0; b < 2; b++) {
    ships_reset_for_tests();
    put(b, 225, 200, 0.0f);
    float xmin = 1e30f, xmax = -1e30f, zmin = 1e30f, zmax = -1e30f;
    const int steps = (int)(2.0f * 180.0f / (0.2f * (b == 0 ? 15.0f : 10.0f)) / mnw.prd_FM);  // two full turns
    for (int s = 0; s < steps; s++) {
      manage_ships();
      xmin = std::min(xmin, env.boat_x[b]), xmax = std::max(xmax, env.boat_x[b]);
      zmin = std::min(zmin, env.boat_z[b]), zmax = std::max(zmax, env.boat_z[b]);
    }
    // Half the width of the track is its radius, speed over turn rate: 15 m/s at 3 degrees a
    // second (0.05236 rad/s) gives 286.5 m. The frigate's 10 m/s at 2 degrees a second gives the
    // same, because the rate is proportional to speed. The 2 % allows for moving in steps.
    EXPECT_NEAR((xmax - xmin) / 2.0f, 286.5f, 286.5f * 0.02f) << "ship " << b;
    EXPECT_NEAR((zmax - zmin) / 2.0f, 286.5f, 286.5f * 0.02f) << "ship " << b;
  }
}

TEST_F(ShipMotion, ShipsRockWithTheWavesAtTheirOwnRates) {
  put(0, 225, 200, 0.0f);
  put(1, 230, 200, 0.0f);
  atm.wave_amp = 2.0f;
  mnw.totl_time = 1.0f;
  manage_ships();
  // Pitch is a sine of time scaled by the wave amplitude. The carrier takes 0.5 of the amplitude
  // at 0.7 rad/s, so amplitude 2 gives a factor of 1; its roll takes 1.5, giving 3. The frigate
  // takes 1.5 and 3 at 1.5 rad/s.
  EXPECT_NEAR(env.boat_the[0], std::sin(0.7f), 1e-4f);
  // The rates are the time derivatives of the angles, so the angular frequency comes out in front
  // and the sine becomes a cosine; an angle changed without its rate would break this pair.
  EXPECT_NEAR(env.boat_vthe[0], 0.7f * std::cos(0.7f), 1e-4f);
  EXPECT_NEAR(env.boat_phi[0], 3.0f * std::sin(0.7f), 1e-4f);
  EXPECT_NEAR(env.boat_the[1], 3.0f * std::sin(1.5f), 1e-4f);
  EXPECT_NEAR(env.boat_phi[1], 6.0f * std::sin(1.5f), 1e-4f);
  EXPECT_NEAR(env.boat_vphi[1], 1.5f * 6.0f * std::cos(1.5f), 1e-4f);
  EXPECT_NEAR(env.boat_y[0], 0.0f, 1e-3f);  // on the sea

  // On a calm sea the angles and their rates must return to exactly zero and not keep their last
  // values.
  atm.wave_amp = 0.0f;
  manage_ships();
  for (int b = 0; b < 2; b++) {
    EXPECT_EQ(env.boat_the[b], 0.0f);
    EXPECT_EQ(env.boat_phi[b], 0.0f);
    EXPECT_EQ(env.boat_vthe[b], 0.0f);
    EXPECT_EQ(env.boat_vphi[b], 0.0f);
  }
}

TEST_F(ShipMotion, ShipsMoveOnceAFrameAndHoldDuringAReplay) {
  put(0, 225, 200, 90.0f);
  const float x0 = env.boat_x[0];
  manage_ships();
  EXPECT_NEAR(env.boat_x[0] - x0, 15.0f * mnw.prd_FM, 1e-3f);
  // Only render index 0 advances the ships; otherwise a frame drawn more than once would move them
  // several times, here to 1.5 m instead of 0.75 m.
  frame_render_index = 1;  // a later render of the same frame
  manage_ships();
  EXPECT_NEAR(env.boat_x[0] - x0, 15.0f * mnw.prd_FM, 1e-3f);

  frame_render_index = 0;
  mnw.replay_mode = 1;
  atm.wave_amp = 1.0f;
  mnw.totl_time = 2.0f;
  const float x1 = env.boat_x[0], z1 = env.boat_z[0];
  manage_ships();
  EXPECT_EQ(env.boat_x[0], x1);
  EXPECT_EQ(env.boat_z[0], z1);
  // A replay holds the position but not the rocking, which is computed from the clock: half of
  // amplitude 1 times the sine of 0.7 x 2.
  EXPECT_FLOAT_EQ(env.boat_the[0], 0.5f * std::sin(1.4f));
}

TEST_F(ShipMotion, ShipsOffNothingMovesAndTheRecordsKeep) {
  ship_navaids();
  put(0, 225, 200, 3.0f);
  put(1, 230, 200, 123.4f);
  set.drawboats = 0;
  // Marker values that a running pass would overwrite; finding a 7 afterwards shows that the
  // landing signal vector was not touched.
  atc.carr_dxyz[0] = atc.carr_dxyz[1] = atc.carr_dxyz[2] = 7.0f;
  const float x0 = env.boat_x[0];
  manage_ships();
  EXPECT_EQ(env.boat_x[0], x0);
  EXPECT_EQ(atc.carr_dxyz[1], 7.0f);
  EXPECT_EQ(vec_nav[0].inreg, 0);
  EXPECT_EQ(vec_nav[0].psi_true, 0.0f);
}

TEST_F(ShipMotion, NavaidsAndTheLandingSignalVectorFollowTheShips) {
  ship_navaids();
  mnw.replay_mode = 1;  // hold the ships where they are put
  put(0, 225, 200, 3.0f);
  put(1, 230, 200, 123.4f);
  env.boat_y[0] = 0.0f;
  ren.view_xyz[0] = 100.0f, ren.view_xyz[1] = 60.0f, ren.view_xyz[2] = -300.0f;
  manage_ships();
  // The carrier's course is its heading less 8 degrees, folded back: 3 - 8 + 360 = 355. The type 6
  // record holds the same course plus 400000, and the type 12 record stays at 0. The frigate's
  // records take its heading unchanged.
  EXPECT_FLOAT_EQ(vec_nav[0].psi_true, 355.0f);
  EXPECT_FLOAT_EQ(vec_nav[1].psi_true, 400355.0f);
  EXPECT_FLOAT_EQ(vec_nav[2].psi_true, 0.0f);
  EXPECT_FLOAT_EQ(vec_nav[3].psi_true, 123.4f);
  EXPECT_FLOAT_EQ(vec_nav[4].psi_true, 400123.4f);
  for (const auto& n : vec_nav) EXPECT_EQ(n.inreg, 1);
  // The vector runs from the ship to the viewpoint, with its origin 17 m above the ship's own
  // height. Here it is -400, 43 and 200 when the ship floats at height 0.
  EXPECT_FLOAT_EQ(atc.carr_dxyz[0], 100.0f - env.boat_x[0]);
  EXPECT_FLOAT_EQ(atc.carr_dxyz[1], 60.0f - env.boat_y[0] - 17.0f);
  EXPECT_FLOAT_EQ(atc.carr_dxyz[2], -300.0f - env.boat_z[0]);

  // the carrier's point is light 30 turned by the heading; the frigate's 55 m astern, 7 m up
  env.boat_psi[0] = 90.0f;
  // Headings of 90 and 0 make the turning easy to follow. At 90 a model point (x, z) lands at (-z,
  // x) in world axes, so light 30, about 49.2 m astern in the model, lies that far west of the
  // carrier.
  env.boat_psi[1] = 0.0f;
  manage_ships();
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, env.boat_x[0] - carr_lxyz[30][2], env.boat_y[0] + 21.0,
                         env.boat_z[0] + carr_lxyz[30][0]);
  // A tolerance of 1e-5 degrees of latitude is about 1.1 m on the ground.
  EXPECT_NEAR(vec_nav[2].lat, lat, 1e-5);
  EXPECT_NEAR(vec_nav[2].lon, lon, 1e-5);
  xdob_latlonel_with_xyz(&lat, &lon, &ele, env.boat_x[1], env.boat_y[1] + 7.0, env.boat_z[1] + 55.0);
  EXPECT_NEAR(vec_nav[5].lat, lat, 1e-5);
  EXPECT_NEAR(vec_nav[5].h, ele, 0.5);

  // a navaid list without the ship records is left alone
  vec_nav.erase(vec_nav.begin());
  const float keep = vec_nav[0].psi_true;
  manage_ships();
  EXPECT_EQ(vec_nav[0].psi_true, keep);
}

TEST_F(ShipMotion, OnlyVesselsInsideTheGrownViewBoxAreDrawn) {
  // the rig's helideck test runs only when it is drawn
  view_box(0.0f, -1000.0f, 1000.0f, 0.0f);
  const struct {
    float x;
    bool drawn;
  } cases[] = {{1499.0f, true}, {1501.0f, false}, {-499.0f, true}, {-501.0f, false}};
  for (const auto& c : cases) {
    env.over_obs = 0;
    env.boat_x[3] = c.x, env.boat_y[3] = 0.0f, env.boat_z[3] = -500.0f;
    // The aircraft hangs over the middle of the rig's helideck, 90 m south of its origin and well
    // above its top, so the deck report depends on nothing but the drawing.
    flt[0].dob_x = c.x, flt[0].dob_y = 200.0, flt[0].dob_z = -500.0 + 90.0;
    manage_ships();
    EXPECT_EQ(env.over_obs, c.drawn ? 1 : 0) << c.x;
  }
}

// ---- the carrier's deck -----------------------------------------------------------

class CarrierDeck : public Ships {
 protected:
  // The aircraft at (ax, az) from the carrier in world axes, the carrier
  // heading psi; the deck tests of one draw.
  void at(float ax, float az, float psi) {
    env.boat_x[0] = 1000.0f, env.boat_y[0] = 0.0f, env.boat_z[0] = -2000.0f, env.boat_psi[0] = psi;
    flt[0].dob_x = 1000.0 + ax, flt[0].dob_z = -2000.0 + az;
    // Cleared first, so that a 1 can only come from the draw below. Calling the draw directly
    // bypasses the view box and the ship's motion.
    env.over_carr = 0;
    draw_a_carr(env.boat_x[0], env.boat_z[0]);
  }
};

TEST_F(CarrierDeck, TheDeckZonesTurnWithTheShip) {
  const struct {
    float ax, az, psi;
    int over;
  } cases[] = {{-30, 0, 0, 1},    // the port sponson
               {-30, 100, 0, 0},  // behind its slanted after edge
               {0, 150, 0, 1},    {0, -150, 0, 1},  {30, 50, 0, 1},  // starboard sponson
               {0, 170, 0, 0},    {-150, 0, 90, 1}, {0, -150, 90, 0}, {-150, 0, 0, 0}};
  // The port sponson's after edge runs from (-19, 112) to (-35, 80), so at x -30 it stands at z 90
  // and a point at z 100 is off the deck. At heading 90 the point (-150, 0) turns back to model z
  // 150, on the deck, although it is off at heading 0.
  for (const auto& c : cases) {
    at(c.ax, c.az, c.psi);
    EXPECT_EQ(env.over_carr, c.over) << c.ax << ", " << c.az << " heading " << c.psi;
    if (c.over) EXPECT_EQ(env.surf_tex, 156);
  }
}

TEST_F(CarrierDeck, TheCatapultHoldsAnAircraftOnItsSquare) {
  flt[0].onground_all = 1;
  // Equal to the carrier's own speed, so the aircraft stands still relative to the deck.
  flt[0].V_msc = 15.0f;
  at(-12.5f, -55.0f, 90.0f);  // the square's model position, not where it lies at heading 90
  EXPECT_EQ(set.cat_waiting, 0);
  // The square lies at model (-12.5, -55); turned by 90 degrees that is (55, -12.5) in world axes.
  // The hook-up also sets the parking brake.
  at(55.0f, -12.5f, 90.0f);
  EXPECT_EQ(set.cat_waiting, 1);
  EXPECT_EQ(flt[0].parkbrake, 1.0f);

  set.cat_waiting = 0, flt[0].parkbrake = 0.0f;
  set.cat_inprog = 1;  // a launch running: no new hook-up
  at(55.0f, -12.5f, 90.0f);
  EXPECT_EQ(set.cat_waiting, 0);
}

TEST_F(CarrierDeck, AWireCatchesAboveTenMetresASecondOverTheDeck) {
  set.arrest_gear = 1;
  flt[0].onground_any = 1;
  const struct {
    float over_deck;
    int wired;
  } cases[] = {{10.0f, 0}, {10.1f, 1}};
  for (const auto& c : cases) {
    set.wired = 0;
    // What counts is the speed over the deck, not over the ground, so the ship's 15 m/s is added.
    // The limit itself does not catch: 10 stays free and 10.1 is wired.
    flt[0].V_msc = 15.0f + c.over_deck;
    at(-5.0f, 100.0f, 0.0f);
    EXPECT_EQ(set.wired, c.wired) << c.over_deck;
  }
  // The deceleration that stops the aircraft in 100 m: 10.1 squared over 200 is 0.51005. It
  // belongs to the last case of the loop, which also leaves the wire engaged for the steps below.
  EXPECT_NEAR(set.trap_accel, 0.51005f, 1e-4f);

  flt[0].V_msc = 15.0f - 1.5f;  // still on the wire
  at(-5.0f, 100.0f, 0.0f);
  EXPECT_EQ(set.wired, 1);
  flt[0].V_msc = 15.0f - 2.1f;  // fallen behind the ship: released
  at(-5.0f, 100.0f, 0.0f);
  EXPECT_EQ(set.wired, 0);
}

TEST_F(CarrierDeck, TheBallFollowsTheViewpointsElevation) {
  const struct {
    float e, o;
    int red;
  } cases[] = {{4, 0, 0}, {3, -2, 0}, {2.9f, -2.2f, 1}, {7, 4, 0}, {-20, -4, 1}};
  // The offset is twice the elevation above 4 degrees, held within -4 and 4: 3 gives -2, and 7
  // would give 6 but is held at 4. The ball turns red below 3 degrees, with 3 itself not yet red.
  for (const auto& c : cases) {
    // Starts at neither valid value, so the function has to write the flag in both cases.
    int red = -1;
    EXPECT_NEAR(carrier_ball_offset(c.e, &red), c.o, 1e-4f) << c.e;
    EXPECT_EQ(red, c.red) << c.e;
  }
  EXPECT_NEAR(carrier_view_elevation(100.0f, 100.0f * std::tan(4.0f * DEG), 0.0f), 4.0f, 1e-4f);
  // on the reference point itself, or straight above it: a finite ball at its clamp
  int red = 0;
  // With no horizontal distance a plain division would fail. The reference point itself has to
  // give the lower clamp and a point straight above it the upper one.
  EXPECT_EQ(carrier_ball_offset(carrier_view_elevation(0, 0, 0), &red), -4.0f);
  EXPECT_EQ(carrier_ball_offset(carrier_view_elevation(0, 5, 0), &red), 4.0f);
}

TEST_F(CarrierDeck, LeavingTheDeckEndsTheLaunch) {
  view_box(0.0f, -3000.0f, 2000.0f, -1000.0f);
  env.boat_x[0] = 1000.0f, env.boat_z[0] = -2000.0f;
  // Keeps the carrier in place, so the aircraft's offset from it stays exact over both passes.
  mnw.replay_mode = 1;
  set.cat_inprog = 1;
  flt[0].dob_x = 1000.0, flt[0].dob_z = -2000.0;  // on the deck
  manage_ships();
  EXPECT_EQ(set.cat_inprog, 1);
  flt[0].dob_x = 1300.0;  // off it
  env.over_carr = 0;
  manage_ships();
  EXPECT_EQ(set.cat_inprog, 0);
}

// ---- the other decks ------------------------------------------------------------

using VesselDecks = Ships;

TEST_F(VesselDecks, TheFrigatesPadTurnsWithItAtAnyHeight) {
  const struct {
    float mx, mz;  // model frame
    int over;
  } cases[] = {{0, 55, 1}, {14.5f, 41, 1}, {15.5f, 55, 0}, {0, 39, 0}, {0, 71, 0}, {0, 0, 0}};
  for (float psi : {0.0f, 90.0f, 217.0f})
    for (const auto& c : cases) {
      const float s = std::sin(psi * DEG), co = std::cos(psi * DEG);
      env.boat_psi[1] = psi;
      // Turns a model point into world axes by the heading. At 90 degrees the pad's middle, 55 m
      // astern, lies 55 m west of the frigate. The heading of 217 has both sine and cosine
      // non-zero and negative, which would expose a swapped term or sign.
      flt[0].dob_x = 500.0 + c.mx * co - c.mz * s;
      flt[0].dob_z = 700.0 + c.mx * s + c.mz * co;
      flt[0].dob_y = 3000.0;
      // Both are reset for each case, because off the pad the draw must leave them as they were:
      // 49 has to survive.
      env.over_frig = 0, env.surf_tex = 49;
      draw_a_frig(500.0f, 700.0f);
      EXPECT_EQ(env.over_frig, c.over) << c.mx << ", " << c.mz << " heading " << psi;
      EXPECT_EQ(env.surf_tex, c.over ? 156 : 49);
    }
}

TEST_F(VesselDecks, HelidecksCarryOnlyFromAboveTheirTop) {
  const float ycg = 3.0f;
  const struct {
    bool rig;
    float x, z, dy;  // position from the structure, height over the deck top
    int over;
  } cases[] = {{false, -11.9f, 53.1f, 0, 1}, {false, 11.9f, 53.1f, 0, 1}, {false, 11.9f, 76.9f, 0, 1},
               {false, -11.9f, 76.9f, 500, 1}, {false, 0, 45, 0, 0},      {false, 0, 0, 0, 0},
               {false, 0, 65, -3, 0},         {true, -13.9f, 76.1f, 0, 1}, {true, 13.9f, 103.9f, 10, 1},
               {true, 0, 75, 0, 0},           {true, 0, 105, 0, 0},       {true, 0, 90, -3, 0},
               {true, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    // Deck heights are above the structure's base, which stands at ycg: the tops are 3 + 60 = 63
    // for the platform and 3 + 97 = 100 for the rig. Exactly at the top still counts as above; 3 m
    // below does not.
    const float top = c.rig ? 97.0f : 60.0f;
    // A top of -1 is a marker: the draw may write this height only when it also reports the deck.
    env.over_obs = 0, env.obj_y_top = -1.0f;
    flt[0].dob_x = 100.0 + c.x, flt[0].dob_z = 200.0 + c.z, flt[0].dob_y = ycg + top + c.dy;
    if (c.rig)
      draw_a_orig(100.0f, ycg, 200.0f);
    else
      draw_a_opla(100.0f, ycg, 200.0f);
    EXPECT_EQ(env.over_obs, c.over) << (c.rig ? "rig " : "platform ") << c.x << ", " << c.z << " " << c.dy;
    EXPECT_EQ(env.obj_y_top, c.over ? ycg + top : -1.0f);
  }
}

TEST_F(VesselDecks, AVesselNotDrawnReportsNoDeck) {
  env.boat_x[0] = env.boat_x[1] = env.boat_x[3] = env.boat_x[4] = 0.0f;
  env.boat_z[0] = env.boat_z[1] = env.boat_z[3] = env.boat_z[4] = 0.0f;
  flt[0].dob_x = 0.0, flt[0].dob_z = 65.0, flt[0].dob_y = 200.0;  // over all four decks at once
  manage_ships();  // the view elsewhere
  EXPECT_EQ(env.over_carr + env.over_frig + env.over_obs, 0);
  view_box(-1000.0f, -1000.0f, 1000.0f, 1000.0f);
  // The same positions inside the view do report decks, which shows that the zeros before came
  // from the vessels not being drawn.
  manage_ships();
  EXPECT_EQ(env.over_carr, 1);
  EXPECT_EQ(env.over_obs, 1);
}

// ---- the models -----------------------------------------------------------------

using VesselModels = Ships;

TEST_F(VesselModels, TheListsCompileWithoutErrorToTheirTables) {
  EXPECT_EQ(lists_error, (GLenum)GL_NO_ERROR);
  for (int k : {ren.DL_carr, ren.DL_frig, ren.DL_opla, ren.DL_orig}) EXPECT_TRUE(glIsList((GLuint)k));

  static const float deck[12][2] = {{-19, 160}, {-19, -56}, {-15, -154}, {15, -154}, {20, -62}, {20, 154},
                                    {-19, 112}, {-35, 80},  {-35, -51},  {19, 98},   {36, -39}, {36, 98}};
  for (int p = 0; p < 12; p++) {
    // Index 0 of the middle dimension is the lower end of an edge and 1 the upper; the deck block
    // begins at edge 12 and spans heights 18 to 21.
    EXPECT_EQ(carr_pxyz[12 + p][0][0], deck[p][0]);
    EXPECT_EQ(carr_pxyz[12 + p][0][1], 18.0f);
    EXPECT_EQ(carr_pxyz[12 + p][1][1], 21.0f);
    EXPECT_EQ(carr_pxyz[12 + p][1][2], deck[p][1]);
  }
  static const float hull[13][6] = {
      {-12, -6, 82, -12, 6, 84}, {-15, -6, 70, -15, 6, 70},  {-15, -7, 70, -15, 7, 70}, {-15, -7, 40, -15, 7, 40},
      {-15, -8, 40, -15, 8, 40}, {-15, -8, -50, -15, 8, -60}, {0, -10, -90, 0, 10, -100}, {15, -8, -50, 15, 8, -60},
      {15, -8, 40, 15, 8, 40},   {15, -7, 40, 15, 7, 40},     {15, -7, 70, 15, 7, 70},    {15, -6, 70, 15, 6, 70},
      {12, -6, 82, 12, 6, 84}};
  for (int p = 0; p < 13; p++)
    for (int e = 0; e < 2; e++)
      for (int a = 0; a < 3; a++) EXPECT_EQ(frig_pxyz[p][e][a], hull[p][3 * e + a]) << p;
  static const float slab[4][2] = {{-5, 75}, {-40, -40}, {40, -40}, {5, 75}};
  for (int k = 0; k < 4; k++) {
    EXPECT_EQ(opla_pxyz[4 + k][0][0], slab[k][0]);
    EXPECT_EQ(opla_pxyz[4 + k][0][1], 45.0f);
    EXPECT_EQ(opla_pxyz[4 + k][1][1], 54.0f);
    EXPECT_EQ(opla_pxyz[4 + k][1][2], slab[k][1]);
  }
  // rig blocks 5 (bottom scale 0.95), 6 and 22 (top scale 0.75), corner 0
  EXPECT_FLOAT_EQ(orig_pxyz[20][0][0], -13.3f);
  EXPECT_FLOAT_EQ(orig_pxyz[20][0][2], 103.3f);
  EXPECT_FLOAT_EQ(orig_pxyz[20][1][0], -14.0f);
  EXPECT_FLOAT_EQ(orig_pxyz[20][1][1], 97.0f);
  EXPECT_FLOAT_EQ(orig_pxyz[24][0][0], 30.0f);
  EXPECT_FLOAT_EQ(orig_pxyz[24][1][0], 31.25f);
  EXPECT_FLOAT_EQ(orig_pxyz[24][1][2], 38.75f);
  EXPECT_FLOAT_EQ(orig_pxyz[88][1][0], -38.75f);
  EXPECT_FLOAT_EQ(orig_pxyz[88][1][1], 120.0f);
}

TEST_F(VesselModels, LightPointsAndCraneTipsStandWhereTheyShould) {
  const struct {
    int k;
    float x, y, z;
  } lights[] = {{20, 1.25f, 21, 156.835f}, {40, -26.695f, 21, -58.5f}, {30, -12.7225f, 21, 49.1675f},
                {0, -10.5f, 21, 158.73f},  {62, -18.39f, 21, -71},     {66, -35, 23, 76}, {63, -39.5f, 23, 76}};
  for (const auto& l : lights) {
    EXPECT_NEAR(carr_lxyz[l.k][0], l.x, 1e-3f) << l.k;
    EXPECT_NEAR(carr_lxyz[l.k][1], l.y, 1e-3f) << l.k;
    EXPECT_NEAR(carr_lxyz[l.k][2], l.z, 1e-3f) << l.k;
  }
  const float tips[3][3] = {{116.20f, 185.14f, 5}, {137.39f, 142.43f, 35}, {-109.95f, 189.95f, 0}};
  for (int c = 0; c < 3; c++)
    for (int a = 0; a < 3; a++) EXPECT_NEAR(crane_tip[c][a], tips[c][a], 0.01f) << c;
  // the cables, the last lines of the rig's list
  const gl_record::primitive* cables = nullptr;
  // Keeps the last line primitive found, so it relies on the rig's list being made last and on its
  // cables being that list's final lines.
  for (const auto& p : lists_log.prims)
    if (p.mode == GL_LINES) cables = &p;
  ASSERT_NE(cables, nullptr);
  ASSERT_EQ(cables->v.size(), 6u);
  const float ends[3] = {85.14f, 97.43f, 84.95f};
  // Each cable is a pair of vertices, and the odd one is its lower end. The lengths are 100, 45
  // and 105 m: the first hangs from 185.14 down to 85.14.
  for (int c = 0; c < 3; c++) EXPECT_NEAR(cables->v[2 * c + 1].y, ends[c], 0.01f);
}

TEST_F(VesselModels, TheDerrickReachesItsHeightAndThePadLiesOnItsDeck) {
  // the highest point the lists drew, in the frame they were drawn in
  float top = -1e9f;
  bool pad = false;
  for (const auto& p : lists_log.prims)
    for (const auto& v : p.v) {
      const auto& m = p.modelview;
      // The second row of the column-major matrix gives the height after the model's own
      // translations and rotations; the raw vertex alone would miss parts drawn in a moved frame.
      top = std::max(top, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13]);
      // Looks for a corner in model coordinates, where the hull's top between z 40 and 70 is also
      // at 7. Exact comparison works because these values reach GL unchanged.
      if (p.mode == GL_QUADS && v.y == 7.0f && std::fabs(v.x) == 15.0f && (v.z == 40.0f || v.z == 70.0f)) pad = true;
    }
  EXPECT_NEAR(top, 215.0f, 1e-3f);
  EXPECT_TRUE(pad);
}

// ---- the lights -----------------------------------------------------------------

class VesselLights : public Ships {
 protected:
  // The lights one vessel's draw hands to OpenGL as points.
  static int points_of(int vessel) {
    gl_record::start();
    point_sizes.clear();
    draw(vessel);
    int n = 0;
    // Counts vertices, not primitives, since one batch may hold many lights. Lights are points
    // only while drawtexlites is 0.
    for (const auto& p : gl_record::got().prims)
      if (p.mode == GL_POINTS) n += (int)p.v.size();
    return n;
  }
  static void draw(int vessel) {
    for (int b = 0; b < 6; b++) env.boat_x[b] = env.boat_z[b] = 0.0f;
    switch (vessel) {
      case 0: draw_a_carr(0, 0); break;
      case 1: draw_a_frig(0, 0); break;
      case 4: draw_a_opla(0, 0, 0); break;
      default: draw_a_orig(0, 0, 0); break;
    }
  }
};

TEST_F(VesselLights, EveryVesselLightsUpAtNightAndTheCarrierAidByDay) {
  const struct {
    int vessel, night, day;
  } cases[] = {{0, 70, 7}, {1, 40, 0}, {4, 34, 0}, {3, 353, 0}};
  for (const auto& c : cases) {
    ren.lite_rat_on = 1.0f;
    EXPECT_EQ(points_of(c.vessel), c.night) << c.vessel;
    ren.lite_rat_on = 0.0f;
    // Puts blending off before the day draw, as the night draw may have left it on; the check
    // below could not otherwise tell who enabled it.
    OGL_setstate(0, 1, 2, 4, 8, 10);
    EXPECT_EQ(points_of(c.vessel), c.day) << c.vessel;
    // The carrier is left out because its seven landing aid lights are drawn by day too and need
    // the light state.
    if (c.vessel != 0) EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "light state set by day: " << c.vessel;
  }
}

TEST_F(VesselLights, BelowTheFirstShareTheBatchOpensEmpty) {
  // A share just under the number drawn for seed 0: above zero, so the lights are not treated as
  // off, yet too low for a single one to appear. Blending left on is the sign that the batch was
  // opened all the same.
  ren.lite_rat_on = flt_seedrand(0.0f, 1.0f, 0) * 0.999f;
  for (int v : {1, 4, 3}) {
    OGL_setstate(0, 1, 2, 4, 8, 10);
    EXPECT_EQ(points_of(v), 0) << v;
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "no batch opened: " << v;
  }
  EXPECT_EQ(points_of(0), 7);  // the landing aid burns whatever the share
}

TEST_F(VesselLights, UntexturedLightsArePointsOfTheirSizes) {
  ren.lite_rat_on = 1.0f;
  const struct {
    int vessel;
    std::vector<float> sizes;
  } cases[] = {{0, {1, 3, 2}}, {1, {1, 2}}, {4, {1, 2}}, {3, {1}}};
  for (const auto& c : cases) {
    points_of(c.vessel);
    // Guards the range taken below, which would run past the end of a shorter vector. Just the
    // leading sizes are compared, so sizes set later do not matter.
    ASSERT_GE(point_sizes.size(), c.sizes.size()) << c.vessel;
    EXPECT_EQ(std::vector<float>(point_sizes.begin(), point_sizes.begin() + (long)c.sizes.size()), c.sizes)
        << c.vessel;
    GLfloat now = 0.0f;
    // The point size is GL state that outlives the draw, so each vessel has to put it back to 1
    // for whatever is drawn next.
    glGetFloatv(GL_POINT_SIZE, &now);
    EXPECT_EQ(now, 1.0f);
  }
}

TEST_F(VesselLights, TexturedLightsDrawWithTheirSheetBoundAfterTheList) {
  ren.lite_rat_on = 1.0f;
  set.drawtexlites = 1;
  ren.view_xyz[0] = 300.0f, ren.view_xyz[1] = 100.0f, ren.view_xyz[2] = 300.0f;
  for (int v : {0, 1, 4, 3}) {
    // The kit's record now says 225, while the model's list can bind other textures without the
    // kit knowing. If the lights trusted that record and skipped their bind, they would be drawn
    // with the model's texture.
    OGL_bind(225, 0);  // the sheet the last vessel's lights left bound
    gl_record::start();
    draw(v);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 225) << v;
    // An empty string means that the kit's record and the real GL state agree after the draw.
    EXPECT_EQ(OGL_state_check(), "") << v;
    int quads = 0;
    for (const auto& p : gl_record::got().prims)
      if (p.mode == GL_QUADS) quads += (int)p.v.size() / 4;
    EXPECT_GT(quads, 0) << v;
  }
}

}  // namespace
