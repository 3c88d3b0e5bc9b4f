// The flight instruments as their drawing calls record them: the attitude
// indicators' card, symbols, director bars, flag and ball; the altimeters'
// pointers, counters and knobs; the slip balls, turn needles and gyro cards;
// the vertical speed needles, bugs and knob.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

using panel_fixture::book_layer;
using panel_fixture::image;
using panel_fixture::make_slot;

// The counters' values, recorded on their way to the drum drawer.
struct drum_call {
  float x, y, val;
  int dig, mask;
};
static std::vector<drum_call> g_drums;
extern "C" void __real__Z20plot_solid_0_10_vertfffiiii(float, float, float, int, int, int, int);
extern "C" void __wrap__Z20plot_solid_0_10_vertfffiiii(float x, float y, float val, int num_dig, int mask_num,
                                                       int num_masks, int lit) {
  g_drums.push_back({x, y, val, num_dig, mask_num});
  __real__Z20plot_solid_0_10_vertfffiiii(x, y, val, num_dig, mask_num, num_masks, lit);
}

namespace {

constexpr float X0 = 500, Y0 = 400;

struct quad {
  float x, y;    // centre, slot units from the slot point
  float w, h;    // screen units
  float ang;     // clockwise turn of the upward side, degrees
  float s0;      // texture s of the first corner
};

std::vector<quad> drawn(GLenum mode = GL_QUADS) {
  std::vector<quad> out;
  for (const gl_record::primitive& p : gl_record::got().prims) {
    if (p.mode != mode) continue;
    for (size_t k = 0; k + 3 < p.v.size(); k += 4) {
      const gl_record::vertex* v = &p.v[k];
      quad q;
      q.x = ((v[0].x + v[2].x) * 0.5f - X0) / ins_size;
      q.y = ((v[0].y + v[2].y) * 0.5f - Y0) / ins_size;
      q.h = std::hypot(v[1].x - v[0].x, v[1].y - v[0].y);
      q.w = std::hypot(v[3].x - v[0].x, v[3].y - v[0].y);
      q.ang = std::atan2(v[1].x - v[0].x, v[1].y - v[0].y) * 180.0f / (float)M_PI;
      q.s0 = v[0].s;
      out.push_back(q);
    }
  }
  return out;
}

// Quads of a w x h frame.
std::vector<quad> of_size(float w, float h) {
  std::vector<quad> out;
  for (const quad& q : drawn())
    if (std::fabs(q.w - w * ins_size) < 0.01f && std::fabs(q.h - h * ins_size) < 0.01f) out.push_back(q);
  return out;
}

float wrap180(float a) {
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

class FlightInstruments : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    veh[0].asi_is_kts = 1;
    flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1.0f;
    nav.baro_setting_HG = 29.92f;
    nav.vvi_hold_fpm = 0;
    nav.hdg_hold_mag = 0;
    nav.ah_adjust = 0;
    nav.mode_fdir = 0;
    nav.HSIsel = 0;
    for (int r = 0; r < 6; r++) nav.type[r] = 0, nav.hdef_dot[r] = nav.vdef_dot[r] = 0;
    net.getting_FD = 0;
    con.metric_press = 0;
    panel_fixture::mouse_at_rest();
    mnw.mx = mnw.my = -10000;
    mnw.prd_FM = 0.02f;
    g_drums.clear();
  }
  static void mouse_at(float x, float y) {
    mnw.mx = mnw.win_x + x * ins_size;
    mnw.my = mnw.win_y + y * ins_size;
  }
  static void record() {
    g_drums.clear();
    gl_record::start();
  }
};

// ---- attitude indicators ---------------------------------------------------------------

// Horizon slots: card 64 x 360, symbols 40 x 30 a frame, bank scale 100 x
// 100, bezel 102 x 102 (a clip box of 50 either way); 2 units a degree.
constexpr float FRAME_W = 40, FRAME_H = 30, CLIP = 50, PPD = 2;

class AttitudeIndicator : public FlightInstruments {
 protected:
  void horizon(int type, int slots = 6) {
    make_slot(0, type, X0, Y0);
    book_layer(1, 64, 360, 64, 512);
    book_layer(2, FRAME_W * slots, FRAME_H, 512, 32);
    book_layer(3, 100, 100, 128, 128);
    book_layer(4, 102, 102, 128, 128);
    for (int k = 7; k <= 20; k++) {
      t_bot_tape[k][0] = 0;
      t_top_tape[k][0] = 360;
      v_bot_tape[k][0] = -90;
      v_top_tape[k][0] = 90;
    }
  }
  // The symbol frames drawn, by frame number.
  static std::vector<std::pair<int, quad>> symbols() {
    std::vector<std::pair<int, quad>> out;
    for (const quad& q : of_size(FRAME_W, FRAME_H)) out.push_back({(int)std::lround(q.s0 * 512.0f / FRAME_W), q});
    return out;
  }
  static const quad* symbol(int frame) {
    static std::vector<std::pair<int, quad>> keep;
    keep = symbols();
    for (const auto& s : keep)
      if (s.first == frame) return &s.second;
    return nullptr;
  }
  // Brings the director's lag to rest at no command: one frame long
  // enough to reach it.
  static void settle_director() {
    const int fdir = nav.mode_fdir;
    nav.mode_fdir = 1;
    nav.mode_hdng = nav.mode_alt_ = 9;
    nav.mode_hnav = nav.mode_vnav = 0;
    mnw.prd_FM = 2.0f;
    update_art_horiz();
    nav.mode_fdir = fdir;
    mnw.prd_FM = 0.02f;
  }
};

TEST_F(AttitudeIndicator, CardTurnsWithBankAndSlidesWithPitch) {
  horizon(520);
  flt[0].phi_ind[0] = 90;
  flt[0].the_ind[0] = 10;
  flt[0].phi_ind[1] = flt[0].the_ind[1] = 45;  // the electric gyro is not shown
  record();
  update_art_horiz();
  const std::vector<quad> card = of_size(64, 360);
  ASSERT_EQ(card.size(), 1u);
  EXPECT_NEAR(card[0].x, 10 * PPD, 1e-3f);
  EXPECT_NEAR(card[0].y, 0, 1e-3f);
  EXPECT_NEAR(wrap180(card[0].ang), -90, 1e-3f);
  const std::vector<quad> bank = of_size(100, 100);
  ASSERT_EQ(bank.size(), 1u);
  EXPECT_NEAR(wrap180(bank[0].ang), -90, 1e-3f);
  // Drawing is clipped to the box inside the bezel, and the bezel comes last.
  ASSERT_FALSE(gl_record::got().scissor.empty());
  const std::array<int, 4> sc = gl_record::got().scissor.front();
  EXPECT_EQ(sc[2], (int)(2 * CLIP * mnw.xy_scale));
  const std::vector<quad> all = drawn();
  EXPECT_NEAR(all.back().w, 102, 0.01f);
}

TEST_F(AttitudeIndicator, PitchScaleAndBoxThatCannotBeUsedDrawNoMovingCard) {
  horizon(520);
  flt[0].the_ind[0] = 10;
  v_top_tape[7][0] = v_bot_tape[7][0] = 5;  // equal values: no scale
  record();
  update_art_horiz();
  std::vector<quad> card = of_size(64, 360);
  ASSERT_EQ(card.size(), 1u);
  EXPECT_NEAR(card[0].y, 0, 1e-3f);

  horizon(520);
  book_layer(4, 0, 0, 0, 0);  // no bezel image: no box
  record();
  update_art_horiz();
  EXPECT_TRUE(drawn().empty());

  // Indications that are no numbers show the card at rest.
  horizon(520);
  flt[0].phi_ind[0] = NAN;
  flt[0].the_ind[0] = INFINITY;
  record();
  update_art_horiz();
  card = of_size(64, 360);
  ASSERT_EQ(card.size(), 1u);
  EXPECT_NEAR(card[0].x, 0, 1e-3f);
  EXPECT_NEAR(card[0].y, 0, 1e-3f);
}

TEST_F(AttitudeIndicator, DirectorSwitchedOffSlidesTheBarsOutWithATwoSecondLag) {
  horizon(520);
  veh[0].has_DC_fd = 1;
  settle_director();
  nav.mode_fdir = 0;
  for (int n = 0; n < 100; n++) {
    record();
    update_art_horiz();
  }
  // 63 % of the way to 30 degrees' worth, left and down.
  const float want = -30.0f * (1.0f - std::pow(0.99f, 100.0f)) * PPD;
  const quad* roll = symbol(3);
  ASSERT_NE(roll, nullptr);
  EXPECT_NEAR(roll->x, want, 0.01f);
  EXPECT_NEAR(want / (-30.0f * PPD), 0.634f, 0.002f);
  const quad* pitch = symbol(4);
  ASSERT_NE(pitch, nullptr);
  EXPECT_NEAR(pitch->y, want, 0.01f);
  EXPECT_EQ(symbol(2), nullptr);  // no single-cue bars on this aircraft
  ASSERT_NE(symbol(0), nullptr);
}

TEST_F(AttitudeIndicator, DirectorFollowsItsCommandsWhileAModeIsActive) {
  horizon(520);
  veh[0].has_SC_fd = 1;
  settle_director();
  struct row {
    int hdng, hnav, getting;
    float fd_roll, want_roll;  // bank command less bank, within 45
  };
  const row rows[] = {
      {1, 0, 0, 20, 10},    // heading mode
      {9, 19, 0, 20, 10},   // lateral navigation
      {9, 0, 1, 90, 45},    // commands from outside, held to 45
      {9, 0, 0, 20, 0},     // no lateral mode: no command
  };
  for (const row& r : rows) {
    settle_director();
    nav.mode_fdir = 1;
    nav.mode_hdng = r.hdng;
    nav.mode_hnav = r.hnav;
    net.getting_FD = r.getting;
    nav.fd_roll = r.fd_roll;
    flt[0].phi_ind[0] = 10;
    mnw.prd_FM = 2.0f;  // the lag reaches the command in one frame
    record();
    update_art_horiz();
    const quad* bars = symbol(2);
    ASSERT_NE(bars, nullptr);
    EXPECT_NEAR(wrap180(bars->ang), r.want_roll, 1e-3f) << r.hdng << " " << r.hnav << " " << r.getting;
    // The single-cue aircraft in place of the plain one.
    EXPECT_NE(symbol(1), nullptr);
    EXPECT_EQ(symbol(0), nullptr);
    net.getting_FD = 0;
    flt[0].phi_ind[0] = 0;
  }
}

TEST_F(AttitudeIndicator, FlagSwingsInWithAOneSecondLagWhenTheGyroSpinsDown) {
  horizon(521);
  mnw.prd_FM = 1.0f;  // a first frame long enough to reach the stowed flag
  record();
  update_art_horiz();
  ASSERT_NE(symbol(5), nullptr);
  EXPECT_NEAR(symbol(5)->ang, -45, 1e-3f);
  flt[0].gyro_force[0] = 0.2f;
  mnw.prd_FM = 0.02f;
  for (int n = 0; n < 50; n++) {
    record();
    update_art_horiz();
  }
  const quad* f = symbol(5);
  ASSERT_NE(f, nullptr);
  EXPECT_NEAR(f->ang, 12.2f, 0.05f);
  EXPECT_NEAR(f->x, 0, 1e-3f);
  EXPECT_NEAR(f->y, -0.5f * CLIP, 1e-3f);
  // A horizon without a flag draws none.
  horizon(520);
  record();
  update_art_horiz();
  EXPECT_EQ(symbol(5), nullptr);
}

TEST_F(AttitudeIndicator, DeviationBarsOfTheGlassElementFollowTheHsiSource) {
  struct row {
    const char* what;
    int hsi_sel, nav_type;
    float hdef, vdef;
    bool lateral, glide;
  };
  const row rows[] = {
      {"GPS", 2, 4, 2.5f, 1.0f, true, false},
      {"NAV 1 on a VOR", 0, 3, -1.0f, 1.0f, true, false},
      {"NAV 1 on an ILS", 0, 4, 1.0f, -2.5f, true, true},
      {"NAV 1 with nothing received", 0, 0, 1.0f, 1.0f, false, false},
      {"a source out of range is held to the GPS", 7, 0, 2.5f, 0.0f, true, false},
  };
  for (const row& r : rows) {
    horizon(484, 7);
    nav.HSIsel = r.hsi_sel;
    nav.type[0] = nav.type[2] = r.nav_type;
    const int rcv = r.hsi_sel == 0 ? 0 : 4;
    nav.hdef_dot[rcv] = r.hdef;
    nav.vdef_dot[rcv] = r.vdef;
    record();
    update_art_horiz();
    const quad* lat = symbol(3);
    EXPECT_EQ(lat != nullptr, r.lateral) << r.what;
    if (lat) EXPECT_NEAR(lat->x, CLIP * r.hdef / 5.0f, 1e-3f) << r.what;
    const quad* gs = symbol(4);
    EXPECT_EQ(gs != nullptr, r.glide) << r.what;
    if (gs) EXPECT_NEAR(gs->y, -CLIP * r.vdef / 5.0f, 1e-3f) << r.what;
    EXPECT_EQ(symbol(2), nullptr) << r.what;  // no director on this element
    ASSERT_NE(symbol(6), nullptr) << r.what;  // the slip indicator of the 7-frame strip
  }
}

TEST_F(AttitudeIndicator, GlassHorizonsNeedPowerAndTheirDisplayAndAttitudeSource) {
  struct row {
    const char* what;
    float volts;
    int display_failed, source_failed;
    int frames;  // quads drawn: -1 the whole instrument
  };
  const row rows[] = {
      {"bus at 0.05", 0.05f, 0, 0, 0},
      {"display failed", 1.0f, 1, 0, 0},
      {"attitude source failed", 1.0f, 0, 1, 1},
      {"powered", 1.0f, 0, 0, -1},
  };
  for (const row& r : rows) {
    horizon(91);
    flt[0].ENGN_bat_volt[0] = r.volts;
    flt[0].fail_stat[7] = r.display_failed ? 6 : 0;
    flt[0].fail_stat[2] = r.source_failed ? 6 : 0;
    record();
    update_art_horiz();
    const std::vector<quad> q = drawn();
    if (r.frames >= 0) {
      EXPECT_EQ((int)q.size(), r.frames) << r.what;
    } else {
      EXPECT_GE(q.size(), 4u) << r.what;
    }
    if (r.source_failed) {
      ASSERT_NE(symbol(5), nullptr);
      EXPECT_EQ(symbol(5)->x, 0.0f);
    }
  }
}

TEST_F(AttitudeIndicator, KnobMovesTheMiniatureAircraftAndUnknownTypesStop) {
  horizon(90);
  mouse_at(0.8f * CLIP + 3, -0.8f * CLIP + 5);  // above the knob's diagonal: up
  mnw.mouse_clicked = 1;
  record();
  update_art_horiz();
  EXPECT_FLOAT_EQ(nav.ah_adjust, 1.0f);
  mnw.mouse_clicked = 0;
  record();
  update_art_horiz();
  ASSERT_NE(symbol(0), nullptr);
  EXPECT_EQ(symbol(0)->y, 1.0f);
  EXPECT_EQ(symbol(0)->ang, 0.0f);

  horizon(95);
  const std::vector<std::string> lines = testkit::fatal_lines([] { update_art_horiz(); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Bad AH type!");
}

// The ball's sphere: 9 bands of 19 vertex pairs, in a frustum over the box
// with its far plane through the ball's centre; the panel's 2-D projection
// is back afterwards.
TEST_F(AttitudeIndicator, BallIsASphereSeenThroughItsOwnFrustum) {
  horizon(532);
  flt[0].the = 10;
  flt[0].psi_ind_mag[1] = 180;
  record();
  update_art_horiz();
  const gl_record::log& g = gl_record::got();
  int strips = 0;
  for (const gl_record::primitive& p : g.prims) {
    if (p.mode != GL_QUAD_STRIP) continue;
    strips++;
    ASSERT_EQ(p.v.size(), 38u);
    for (const gl_record::vertex& v : p.v) EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 1.0f, 1e-5f);
    EXPECT_NEAR(p.modelview[14], -7.0f, 1e-5f);
  }
  EXPECT_EQ(strips, 9);
  ASSERT_EQ(g.frustum.size(), 1u);
  EXPECT_NEAR(g.frustum[0][0], -0.1, 1e-6);
  EXPECT_NEAR(g.frustum[0][1], 0.1, 1e-6);
  EXPECT_NEAR(g.frustum[0][4], 1.0, 1e-6);
  EXPECT_NEAR(g.frustum[0][5], 7.0, 1e-6);
  ASSERT_FALSE(g.ortho.empty());
  ASSERT_FALSE(g.viewport.empty());
  EXPECT_EQ(g.viewport.back()[2], mnw.x_res_now);  // the whole window again
}

// The globe turns the aircraft's position to the front (latitude about x,
// longitude about y) and draws the aircraft over it turned by the heading,
// 20 units square whatever the instrument's size; the ball turns by bank,
// pitch and heading.
TEST_F(AttitudeIndicator, GlobeAndBallTurnToThePositionAndAttitude) {
  horizon(477);
  ins_size = 2.0f;
  flt[0].dob_lat = 30;
  flt[0].dob_lon = -90;
  flt[0].psi_ind_mag[1] = 45;
  record();
  update_art_horiz();
  const gl_record::primitive* strip = nullptr;
  for (const gl_record::primitive& p : gl_record::got().prims)
    if (p.mode == GL_QUAD_STRIP) strip = &p;
  ASSERT_NE(strip, nullptr);
  const float c30 = std::cos(30 * 0.0174533f), s30 = std::sin(30 * 0.0174533f);
  const float want_y[3] = {0, c30, s30}, want_z[3] = {-1, 0, 0};  // the sphere's y and z axes
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(strip->modelview[4 + k], want_y[k], 1e-4f) << k;
    EXPECT_NEAR(strip->modelview[8 + k], want_z[k], 1e-4f) << k;
  }
  const std::vector<quad> plane = of_size(20 / ins_size, 20 / ins_size);
  ASSERT_EQ(plane.size(), 1u);
  EXPECT_NEAR(plane[0].x, 0, 1e-3f);
  EXPECT_NEAR(plane[0].ang, 45, 1e-3f);
  EXPECT_TRUE(symbols().empty());            // no symbols or flag over the globe
  EXPECT_EQ(of_size(100, 100).size(), 1u);   // but the bank scale

  horizon(532);
  flt[0].psi_ind_mag[1] = 90;
  record();
  update_art_horiz();
  for (const gl_record::primitive& p : gl_record::got().prims)
    if (p.mode == GL_QUAD_STRIP) strip = &p;
  EXPECT_NEAR(strip->modelview[8], 1, 1e-4f);  // heading 90 brings longitude 270 to the front
  EXPECT_NEAR(strip->modelview[10], 0, 1e-4f);
}

// On the screen: ten degrees nose up puts the ball's horizon below the
// centre by sin 10 / (7 - cos 10) of the frustum's half-width at the near
// plane, that is 0.289 of the box's half-width.
TEST_F(AttitudeIndicator, BallHorizonSitsBelowTheCentreWhenTheNoseIsUp) {
  const std::string program = std::filesystem::current_path().string() + "/";
  app_path = program;
  bmp_path = program + "Resources:bitmaps:";
  const std::string dir = program + "ball_test/";
  using px = std::array<int, 4>;
  image(dir + "ball.png", 64, 64, [](int, int y) { return y < 32 ? px{150, 90, 30, 255} : px{40, 110, 220, 255}; });
  image(dir + "bezel.png", 128, 128, [](int, int) { return px{0, 0, 0, 0}; });  // clear
  horizon(532);
  ASSERT_EQ(OGL_texbmp(tex_load, PANEL_LAYER_TEX[1], filt_bright_alpha, dir + "ball.png"), 1);
  ASSERT_EQ(OGL_texbmp(tex_load, PANEL_LAYER_TEX[4], filt_bright_alpha, dir + "bezel.png"), 1);
  book_layer(2, 0, 0, 0, 0);
  book_layer(3, 0, 0, 0, 0);
  const int clip = (int)(0.5f * ren.tex_dx_vis[PANEL_LAYER_TEX[4]] - 1);
  flt[0].the = 10;
  flt[0].psi_ind_mag[1] = 180;
  drawkit_support::fresh_frame();  // it puts the window's corner at the origin
  mnw.win_x = X0;
  mnw.win_y = Y0;
  OGL_assigncolor(44, 1, 1, 1);  // the instrument light, full
  update_art_horiz();
  // The first ground pixel down the centre column.
  int edge = -1;
  for (int y = (int)Y0 + clip - 2; y > (int)Y0 - clip + 2; y--) {
    const auto c = drawkit_support::pixel((int)X0, y);
    if (c[0] > c[2]) {
      edge = y;
      break;
    }
  }
  ASSERT_GE(edge, 0);
  const float want = Y0 - 0.2886f * clip;
  EXPECT_NEAR(edge + 0.5f, want, 1.0f) << edge;
}

// ---- altimeters -------------------------------------------------------------------------

class Altimeter : public FlightInstruments {
 protected:
  // Pointers 8 x 80 a frame.
  void dial(int type) {
    make_slot(0, type, X0, Y0);
    book_layer(2, 32, 80, 32, 128);
    veh[0].cus_rnd_use[3] = 0;
  }
  // Pointer angles by frame (0 the 1,000 ft pointer).
  static std::array<float, 3> pointers() {
    std::array<float, 3> a = {NAN, NAN, NAN};
    for (const quad& q : of_size(8, 80)) {
      const int f = (int)std::lround(q.s0 * 32.0f / 8.0f);
      if (f >= 0 && f < 3) a[(size_t)f] = q.ang;
    }
    return a;
  }
};

TEST_F(Altimeter, PointersTurnOncePer1000And10000And100000Feet) {
  dial(96);
  flt[0].h_ind_ft = 12345;
  record();
  update_altitude();
  const std::array<float, 3> a = pointers();
  EXPECT_NEAR(wrap180(a[0] - 4444.2f), 0, 0.01f);
  EXPECT_NEAR(wrap180(a[1] - 444.42f), 0, 0.01f);
  EXPECT_NEAR(a[2], 44.442f, 0.001f);
  EXPECT_TRUE(g_drums.empty());  // no counters on this dial

  // The aircraft's own law: the same range from 0 ft turns the same way,
  // and a range of no width keeps the standard law.
  struct row {
    float lo_val, hi_val, lo_ang, hi_ang, want;
  };
  const row rows[] = {{0, 1000, 0, 360, 4444.2f}, {0, 1000, 0, 180, 2222.1f}, {500, 500, 0, 180, 4444.2f}};
  for (const row& r : rows) {
    dial(96);
    veh[0].cus_rnd_use[3] = 1;
    veh[0].cus_rnd_lo_val[3] = r.lo_val;
    veh[0].cus_rnd_hi_val[3] = r.hi_val;
    veh[0].cus_rnd_lo_ang[3] = r.lo_ang;
    veh[0].cus_rnd_hi_ang[3] = r.hi_ang;
    flt[0].h_ind_ft = 12345;
    record();
    update_altitude();
    EXPECT_NEAR(wrap180(pointers()[0] - r.want), 0, 0.05f) << r.lo_val << ".." << r.hi_val;
    EXPECT_TRUE(std::isfinite(pointers()[2]));
  }

  // An altitude that is no number shows the pointers at rest.
  dial(96);
  flt[0].h_ind_ft = NAN;
  record();
  update_altitude();
  EXPECT_EQ(pointers()[0], 0.0f);
}

TEST_F(Altimeter, CountersAndPressureWindows) {
  struct row {
    int type, metric;
    std::vector<drum_call> want;  // x, y, value, digits, mask
  };
  const float mb = 29.92f * con.hg_tomil;
  const row rows[] = {
      {97, 0, {{1, 19, 123.45f, 3, 0}, {-18, -21, mb, 4, 1}, {19, -21, 2992, 4, 2}}},
      {99, 0, {{0, 10, 1234.5f, 4, 0}, {0, -12, 2992, 4, 0}}},
      {99, 1, {{0, 10, 1234.5f, 4, 0}, {0, -12, mb, 4, 0}}},
      {95, 0, {{0, -27, 2992, 4, 0}}},
      {95, 1, {{0, -27, mb, 4, 0}}},
      {100, 0, {{0, 0, 123.45f, 3, 0}}},
      {137, 0, {{-1, 19, 123.45f, 3, 0}, {-26, -6, mb, 4, 1}, {26, -6, 2992, 4, 2}}},
      {525, 0, {}},
  };
  for (const row& r : rows) {
    dial(r.type);
    con.metric_press = r.metric;
    flt[0].h_ind_ft = 12345;
    record();
    update_altitude();
    ASSERT_EQ(g_drums.size(), r.want.size()) << r.type;
    for (size_t k = 0; k < r.want.size(); k++) {
      EXPECT_EQ(g_drums[k].x, r.want[k].x) << r.type << " " << k;
      EXPECT_EQ(g_drums[k].y, r.want[k].y) << r.type << " " << k;
      EXPECT_NEAR(g_drums[k].val, r.want[k].val, 0.02f) << r.type << " " << k;
      EXPECT_EQ(g_drums[k].dig, r.want[k].dig) << r.type << " " << k;
      EXPECT_EQ(g_drums[k].mask, r.want[k].mask) << r.type << " " << k;
    }
    // The linear altimeter has nothing but its counter.
    if (r.type == 100) EXPECT_TRUE(pointers()[0] != pointers()[0]);
  }
  EXPECT_NEAR(mb, 1013.2f, 0.1f);
}

// The combined instrument's airspeed strip: the tape's texel rows run
// across the window, 0.4 a knot from row 24, held to rows 24..244.
TEST_F(Altimeter, AirspeedStripSlidesUnderItsWindow) {
  struct row {
    float kts;
    int knots;
    float tc;
  };
  const row rows[] = {{100, 1, 64}, {100, 0, 24 + 0.4f * 100 * 1.150779f}, {1000, 1, 244}, {-20, 1, 24}, {NAN, 1, 24}};
  for (const row& r : rows) {
    dial(137);
    book_layer(1, 64, 300, 64, 512);
    book_layer(3, 160, 30, 256, 32);  // four frames of 40: a half-width of 20
    s_lft_scroll[5][12] = 20;
    s_rgt_scroll[5][12] = 40;
    veh[0].asi_is_kts = r.knots;
    flt[0].v_ind_kts = r.kts;
    record();
    update_altitude();
    const gl_record::primitive* strip = nullptr;
    for (const gl_record::primitive& p : gl_record::got().prims)
      if (p.mode == GL_QUADS && p.v.size() == 4 && std::fabs(p.v[0].x - (X0 - 20)) < 1e-3f &&
          std::fabs(p.v[0].y - (Y0 - 32)) < 1e-3f)
        strip = &p;
    ASSERT_NE(strip, nullptr) << r.kts;
    EXPECT_NEAR(strip->v[0].y, Y0 - 22 - 10, 1e-3f);
    EXPECT_NEAR(strip->v[1].y, Y0 - 22 + 10, 1e-3f);
    EXPECT_NEAR(strip->v[0].t * 512, r.tc - 20, 0.05f) << r.kts << " " << r.knots;
    EXPECT_NEAR(strip->v[2].t * 512, r.tc + 20, 0.05f) << r.kts << " " << r.knots;
    EXPECT_NEAR(strip->v[0].s * 64, 40, 1e-3f);  // the window's lower column at the bottom
    EXPECT_NEAR(strip->v[1].s * 64, 20, 1e-3f);
    // The window's frame over it, and the pointers 13 units up.
    int frames = 0;
    for (const quad& q : of_size(40, 30)) frames += std::fabs(q.y + 22) < 1e-3f && q.x == 0;
    EXPECT_EQ(frames, 1);
    for (const quad& q : of_size(8, 80)) EXPECT_NEAR(q.y, 13, 1e-3f);
  }
}

TEST_F(Altimeter, KnobStepsHoldsAndStopsAtItsEnds) {
  struct row {
    const char* what;
    int type;
    float x, y;  // knob
    float dx, dy;  // mouse from the knob
    int click, held;
    float start, want;
  };
  const row rows[] = {
      {"click up on the left knob", 94, -50, -55, 3, 5, 1, 0, 29.92f, 29.925f},
      {"click down", 94, -50, -55, -5, -3, 1, 0, 29.92f, 29.915f},
      {"held up for a frame", 98, 50, -53, 3, 5, 0, 1, 29.92f, 29.921f},
      {"held wins over the click", 98, -50, -53, 3, 5, 1, 1, 29.92f, 29.921f},
      {"on the diagonal nothing", 99, 48, -56, 4, -4, 1, 0, 29.92f, 29.92f},
      {"outside the box nothing", 99, 48, -56, 11, 0, 1, 0, 29.92f, 29.92f},
      {"stops at 0", 97, 50, -55, -5, -3, 1, 0, 0.002f, 0.0f},
      {"stops at 35", 97, 50, -55, 3, 5, 1, 0, 34.998f, 35.0f},
      {"no knob on this dial", 96, 50, -55, 3, 5, 1, 0, 29.92f, 29.92f},
  };
  for (const row& r : rows) {
    dial(r.type);
    nav.baro_setting_HG = r.start;
    mouse_at(r.x + r.dx, r.y + r.dy);
    mnw.mouse_clicked = r.click;
    mnw.delay_dragging = r.held;
    mnw.cursor_type = 0;
    record();
    update_altitude();
    EXPECT_NEAR(nav.baro_setting_HG, r.want, 1e-5f) << r.what;
  }
  mnw.mouse_clicked = 0;
  mnw.delay_dragging = 0;

  dial(137 + 1);
  const std::vector<std::string> lines = testkit::fatal_lines([] { update_altitude(); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Bad altimeter type!");
}

// ---- turn, slip and directional gyros ------------------------------------------------------

class TurnSlipGyro : public FlightInstruments {
 protected:
  void slot(int type) {
    make_slot(0, type, X0, Y0);
    book_layer(1, 96, 96, 128, 128);
    book_layer(2, 20, 60, 32, 64);  // two frames of 10 x 60 (one of 20 on the slip and DG strips)
    book_layer(3, 100, 100, 128, 128);
  }
};

TEST_F(TurnSlipGyro, BallRunsOnItsArc) {
  struct row {
    int type;
    float radius, lift, slip, x, y;
  };
  const row rows[] = {
      {103, 0, 0, 10, -34.73f, 3.04f},
      {105, 0, 0, -10, 34.73f, 3.04f},
      {101, 40, -20, 10, -40 * std::sin(0.17453f), 40 - 40 * std::cos(0.17453f) - 20},
      {101, 0, -20, 10, 0, -20},  // a radius of 0 keeps the ball at rest
      {102, 30, -22, NAN, 0, -22},
  };
  for (const row& r : rows) {
    slot(r.type);
    cus_dat_1[r.type] = r.radius;
    cus_dat_2[r.type] = r.lift;
    flt[0].slip_ind_deg = r.slip;
    record();
    if (r.type == 101) update_turn();
    else if (r.type == 102) update_needle();
    else update_slip();
    const float bw = r.type >= 103 ? 20 : 10;
    const std::vector<quad> ball = of_size(bw, 60);
    ASSERT_GE(ball.size(), 1u) << r.type;
    EXPECT_NEAR(ball[0].x, r.x, 0.01f) << r.type;
    EXPECT_NEAR(ball[0].y, r.y, 0.01f) << r.type;
  }
}

TEST_F(TurnSlipGyro, NeedleAndAircraftSymbolTurnClockwise) {
  slot(102);
  flt[0].TR_hdng_ind_deg = 15;
  record();
  update_needle();
  std::vector<quad> q = of_size(10, 60);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_NEAR(q[1].ang, 15, 1e-3f);
  EXPECT_TRUE(of_size(100, 100).empty());  // no cover on this one

  slot(101);
  flt[0].TR_roll_ind_deg = 15;
  record();
  update_turn();
  q = of_size(10, 60);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_NEAR(q[1].ang, 105, 1e-3f);
  EXPECT_EQ(of_size(100, 100).size(), 1u);
}

TEST_F(TurnSlipGyro, GyroCardBugAndKnobs) {
  slot(109);
  book_layer(2, 20, 60, 32, 64);
  flt[0].psi_ind_mag[0] = 90;
  flt[0].psi_ind_mag[1] = 10;  // the electric gyro is not shown
  nav.hdg_hold_mag = 120;
  record();
  update_DG();
  const std::vector<quad> card = of_size(96, 96);
  ASSERT_EQ(card.size(), 1u);
  EXPECT_NEAR(wrap180(card[0].ang), -90, 1e-3f);
  const std::vector<quad> bug = of_size(20, 60);
  ASSERT_EQ(bug.size(), 1u);
  EXPECT_NEAR(bug[0].ang, 30, 1e-3f);

  // The bug knob lower left, the sync knob lower right (turning the other way).
  struct row {
    int type;
    float x;
    float bug, drift;
  };
  const row rows[] = {{109, -49, 121, 0}, {109, 49, 120, 359}, {479, 49, 120, 359}, {479, -49, 120, 0},
                      {528, -49, 120, 0}, {528, 49, 120, 0}};
  for (const row& r : rows) {
    slot(r.type);
    nav.hdg_hold_mag = 120;
    flt[0].dg_drift[0] = 0;
    mouse_at(r.x + 3, -54 + 5);
    mnw.mouse_clicked = 1;
    update_DG();
    EXPECT_NEAR(nav.hdg_hold_mag, r.bug, 1e-4f) << r.type << " at " << r.x;
    EXPECT_NEAR(flt[0].dg_drift[0], r.drift, 1e-4f) << r.type << " at " << r.x;
  }
}

// ---- vertical speed ----------------------------------------------------------------------

class VerticalSpeed : public FlightInstruments {
 protected:
  // Needle, centre piece and bug 8 x 80 a frame (the element: 2 frames).
  void slot(int type, int frames = 3) {
    make_slot(0, type, X0, Y0);
    book_layer(1, 120, 120, 128, 128);
    book_layer(2, 8.0f * frames, 80, 32, 128);
    book_layer(3, 100, 140, 128, 256);
    veh[0].cus_rnd_use[2] = 0;
  }
  static std::vector<std::pair<int, quad>> frames() {
    std::vector<std::pair<int, quad>> out;
    for (const quad& q : of_size(8, 80)) out.push_back({(int)std::lround(q.s0 * 32.0f / 8.0f), q});
    return out;
  }
  static float frame_angle(int f) {
    for (const auto& q : frames())
      if (q.first == f) return q.second.ang;
    return NAN;
  }
};

TEST_F(VerticalSpeed, RoundDialLaws) {
  struct row {
    int type;
    float fpm, angle;
  };
  const float d126 = 60 + 110 * std::pow(0.2f, 0.65f);
  const row rows[] = {
      {122, 1000, 80},   {122, 3000, 160}, {122, -500, -40}, {126, -2000, -d126}, {123, 500, 35},
      {123, 2000, 110},  {129, 0, 0},      {529, 6000, 170}, {125, NAN, 0},
  };
  for (const row& r : rows) {
    slot(r.type);
    flt[0].vvi_ind_fpm = r.fpm;
    nav.vvi_hold_fpm = 1e9f;  // the bug stops at the dial's end
    record();
    update_VVI();
    EXPECT_NEAR(wrap180(frame_angle(0) - (r.angle - 90)), 0, 0.01f) << r.type << " at " << r.fpm;
    EXPECT_NEAR(frame_angle(1), -90, 1e-4f);
    EXPECT_EQ(frames().back().first, 1) << "the centre piece is drawn last";
  }
  EXPECT_NEAR(d126, 98.64f, 0.01f);
  slot(122);
  nav.vvi_hold_fpm = 1e9f;
  record();
  update_VVI();
  EXPECT_NEAR(frame_angle(2), 160 - 90, 1e-3f);

  slot(131);
  const std::vector<std::string> lines = testkit::fatal_lines([] { update_VVI(); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Bad VVI type!");
}

TEST_F(VerticalSpeed, ElementLawAndItsBug) {
  const float fpm[] = {500, 1000, 3000, 6000, -1000};
  const float want[] = {24.76f, 39.97f, 63, 63, -39.97f};
  cus_dat_1[172] = 20;
  cus_dat_2[172] = 0;
  cus_dat_3[172] = 20.5f;  // 0.5 apart in both: the bug turns about its own point
  cus_dat_4[172] = 0.5f;
  for (int k = 0; k < 5; k++) {
    slot(172, 2);
    flt[0].vvi_ind_fpm = fpm[k];
    nav.vvi_hold_fpm = fpm[k];
    record();
    update_VVI();
    EXPECT_NEAR(frame_angle(0), want[k] - 90, 0.01f) << fpm[k];
    EXPECT_NEAR(frame_angle(1), want[k] - 90, 0.01f) << fpm[k];
    EXPECT_TRUE(gl_record::got().scissor.empty());
  }

  // A bug on a track slides along it; an angle that would reach the
  // vertical stops 5 degrees short.
  cus_dat_3[172] = 0;
  cus_dat_4[172] = 0;
  veh[0].cus_rnd_use[2] = 1;
  veh[0].cus_rnd_lo_val[2] = -1000;
  veh[0].cus_rnd_hi_val[2] = 1000;
  veh[0].cus_rnd_lo_ang[2] = -100;
  veh[0].cus_rnd_hi_ang[2] = 100;
  struct row {
    float hold, y;
  };
  const row rows[] = {{450, 20 * std::tan(45 * 0.0174533f)}, {900, 20 * std::tan(85 * 0.0174533f)},
                      {-900, -20 * std::tan(85 * 0.0174533f)}};
  for (const row& r : rows) {
    slot(172, 2);
    veh[0].cus_rnd_use[2] = 1;
    nav.vvi_hold_fpm = r.hold;
    record();
    update_VVI();
    const std::vector<std::pair<int, quad>> f = frames();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].first, 1);
    EXPECT_NEAR(f[1].second.x, 0, 1e-3f) << r.hold;
    EXPECT_NEAR(f[1].second.y, r.y, 0.01f) << r.hold;
    EXPECT_EQ(f[1].second.ang, 0.0f);
    ASSERT_EQ(gl_record::got().scissor.size(), 1u);
  }
}

TEST_F(VerticalSpeed, BugKnobStepsAndStopsAtItsUnevenEnds) {
  struct row {
    int type;
    float dx, dy;
    int click, held;
    float start, want;
    int cursor;
  };
  const row rows[] = {
      {124, 3, 5, 1, 0, 0, 100, 5},       {125, -5, -3, 1, 0, 0, -100, 4},
      {126, 3, 5, 0, 1, 9800, 9820, 5},   {126, 3, 5, 0, 1, 9890, 9900, 5},
      {126, -5, -3, 0, 1, -9990, -9999, 4}, {122, 3, 5, 1, 0, 0, 0, 0},
      {124, 16, 0, 1, 0, 0, 0, 0},
  };
  for (const row& r : rows) {
    slot(r.type);
    nav.vvi_hold_fpm = r.start;
    mouse_at(50 + r.dx, -53 + r.dy);
    mnw.mouse_clicked = r.click;
    mnw.delay_dragging = r.held;
    mnw.cursor_type = 0;
    update_VVI();
    EXPECT_NEAR(nav.vvi_hold_fpm, r.want, 1e-3f) << r.type << " from " << r.start;
    EXPECT_EQ(mnw.cursor_type, r.cursor) << r.type << " from " << r.start;
  }
  // Held for ten seconds at 1,000 ft/min a second.
  slot(126);
  nav.vvi_hold_fpm = 9800;
  mouse_at(53, -48);
  mnw.delay_dragging = 1;
  for (int n = 0; n < 500; n++) update_VVI();
  EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, 9900);
  mouse_at(45, -56);
  for (int n = 0; n < 2000; n++) update_VVI();
  EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, -9999);
}

}  // namespace
