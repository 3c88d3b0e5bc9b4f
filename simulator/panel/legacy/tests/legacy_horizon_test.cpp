// The legacy attitude indicators and flight director: the cards, covers and
// sprites as recorded on their way to OpenGL (with the model-view matrix
// applied), the needles, ball and clip windows recorded on their way out,
// the adjust knob worked with the mouse.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_record.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace legacy_horizon_test {

using panel_fixture::make_slot;
// NaN compares unequal even to itself, so the tests feed it in and check for a plain number coming
// out, never for equality with it.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// One recorded primitive with its vertices on screen and their texels.
struct prim {
  GLenum mode;
  // The two lists run in step: xy[k] and st[k] belong to the same vertex, xy in window units and
  // st in texels of a 512-texel sheet.
  std::vector<std::array<float, 2>> xy, st;
  std::array<float, 4> colour;
  float xmin() const { return pick(0, true); }
  float xmax() const { return pick(0, false); }
  float ymin() const { return pick(1, true); }
  float ymax() const { return pick(1, false); }
  // Axis k is 0 for x and 1 for y. The search starts from the first vertex, so the primitive must
  // have at least one.
  float pick(int k, bool lo) const {
    float v = xy[0][k];
    for (const auto& p : xy) v = lo ? std::min(v, p[k]) : std::max(v, p[k]);
    return v;
  }
  // These two read exactly the first four texels, so they may only be called on a primitive of
  // four or more vertices; quad_at checks the count first.
  float s_lo() const { return std::min({st[0][0], st[1][0], st[2][0], st[3][0]}); }
  float t_lo() const { return std::min({st[0][1], st[1][1], st[2][1], st[3][1]}); }
};

// Copies the recording into screen-space primitives in drawing order. The pointers that quad_at
// and of_mode return point into this vector, so the caller has to keep it in a variable while
// using them.
std::vector<prim> drawn() {
  std::vector<prim> out;
  for (const gl_record::primitive& p : gl_record::got().prims) {
    prim q{p.mode, {}, {}, p.colour};
    const auto& m = p.modelview;
    for (const gl_record::vertex& v : p.v) {
      // The matrix is column-major, so m[12] and m[13] are the translation; z is left out because
      // the faces are flat. With a plain shift to (298, 202), vertex (32, 64) lands at (330, 266).
      q.xy.push_back({m[0] * v.x + m[4] * v.y + m[12], m[1] * v.x + m[5] * v.y + m[13]});
      q.st.push_back({v.s * 512, v.t * 512});
    }
    out.push_back(q);
  }
  return out;
}
// The quad whose lowest texel corner is (s, t); null when none was drawn.
const prim* quad_at(const std::vector<prim>& all, float s, float t) {
  // The first match in drawing order wins. The size test has to come before s_lo and t_lo, and the
  // 0.01 texel tolerance absorbs the rounding of texture coordinates multiplied back by 512.
  for (const prim& p : all)
    if (p.mode == GL_QUADS && p.st.size() == 4 && std::fabs(p.s_lo() - s) < 0.01f && std::fabs(p.t_lo() - t) < 0.01f)
      return &p;
  return nullptr;
}
// Gives the first primitive of that mode or null, so callers assert on the result before they read
// it.
const prim* of_mode(const std::vector<prim>& all, GLenum mode) {
  for (const prim& p : all)
    if (p.mode == mode) return &p;
  return nullptr;
}

int stack_depth() {
  GLint d = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &d);
  return d;
}

constexpr float OX = 300, OY = 200;  // every slot's origin here

// Starts each test with a pass lasting 0.02 s, which the lag figures below rest on: a lag of 2 a
// second closes 0.04 of the gap per pass, and a lag of 1 a second closes 0.02.
class LegacyHorizon : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    legacy_record::fresh_cockpit(100, 0.02f);
    set.inverter = 1;
    ren.cockpit_lite_on = 0;
    mnw.tex_res = 2;
    // Two palette entries with known colours that differ in green: 1 for entry 45 and 0 for entry
    // 62. The cross-pointer test expects green 0.
    OGL_assigncolor(45, 1, 1, 1);
    OGL_assigncolor(62, 1, 0, 1);
    // The lagged bar positions are globals that carry over from pass to pass, so a value left by
    // an earlier test would shift the first step of the next.
    OLD_phi_fd = OLD_the_fd = 0;
    // With an identity matrix underneath, recorded vertices come out directly in window units, and
    // a translation left behind by a pass shows up as a non-zero m[12] or m[13].
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    slot(90);
  }
  void slot(int type, float size = 1) { make_slot(0, type, OX, OY, size); }
  // One pass of the current slot, its origin set afresh as the loop does.
  void pass() {
    mnw.win_x = OX, mnw.win_y = OY;
    OLD_update_arthoriz();
  }
  void passes(int n) {
    for (int k = 0; k < n; k++) pass();
  }
  // Both recorders are emptied just before the pass, so the result holds that pass alone; its
  // needles, clips and handles stay readable in legacy_record until the next clear. It also
  // advances the lags by one step.
  std::vector<prim> one_pass() {
    legacy_record::clear();
    gl_record::start();
    pass();
    return drawn();
  }
};

TEST_F(LegacyHorizon, RoundPitchCardIsOneOctagonOnTheSelectedGyro) {
  // Type 90 reads the vacuum gyro, 448 the electric one; the face stands
  // at the slot origin moved by (-2, +2) whatever the size.
  struct row {
    int type;
    float size, bank;
    std::array<float, 2> first;  // the first vertex on screen, from the moved origin
  };
  // The first corner (32, 64) doubles to (64, 128) at size 2. A bank of 90 turns (x, y) into (-y,
  // x), giving (-64, 32), so positive bank turns the card counter-clockwise.
  const row rows[] = {{90, 1, 0, {32, 64}}, {448, 1, 0, {32, 64}}, {90, 2, 0, {64, 128}}, {90, 1, 90, {-64, 32}}};
  const float oct[8][2] = {{32, 64}, {64, 32}, {64, -32}, {32, -64}, {-32, -64}, {-64, -32}, {-64, 32}, {-32, 64}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.type << " size " << r.size << " bank " << r.bank);
    const int g = r.type == 90 ? 0 : 1;
    // The other gyro gets clearly different readings, so a face that reads the wrong one fails the
    // texel and vertex checks.
    flt[0].the_ind[g] = 10, flt[0].the_ind[1 - g] = -30;
    flt[0].phi_ind[g] = r.bank, flt[0].phi_ind[1 - g] = 45;
    slot(r.type, r.size);
    const std::vector<prim> all = one_pass();
    const prim* card = of_mode(all, GL_POLYGON);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->st.size(), 8u);
    for (int k = 0; k < 8; k++) {
      EXPECT_NEAR(card->st[k][0], 320 + oct[k][0], 1e-3);
      // Pitch slides the texture under a fixed outline, 0.9 texel a degree: at 10 degrees the
      // card's centre is at row 393 and the first corner at 457. Neither size nor bank changes the
      // texels.
      EXPECT_NEAR(card->st[k][1], 384 + 0.9f * 10 + oct[k][1], 1e-3);
    }
    EXPECT_NEAR(card->xy[0][0], OX - 2 + r.first[0], 1e-3);
    EXPECT_NEAR(card->xy[0][1], OY + 2 + r.first[1], 1e-3);
    // The bank card turns with it; the shadow and the cover do not.
    const prim* bank = quad_at(all, 0, 384);
    ASSERT_NE(bank, nullptr);
    EXPECT_NEAR(bank->xmax() - bank->xmin(), 128 * r.size, 1e-3);
    const prim* cover = quad_at(all, 170, 349);
    ASSERT_NE(cover, nullptr);
    // At size 2 the cover's left edge is 300 - 2 - 168 = 130 and its top 200 + 2 + 162 = 364; the
    // 2-unit shift is not scaled.
    EXPECT_NEAR(cover->xmin(), OX - 2 - 84 * r.size, 1e-3);
    EXPECT_NEAR(cover->ymax(), OY + 2 + 81 * r.size, 1e-3);
    const prim* shadow = quad_at(all, 0, 40);
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(shadow->ymin(), OY + 2 - 54 * r.size, 1e-3);
    EXPECT_NEAR(shadow->ymax(), OY + 2 + 64 * r.size, 1e-3);
  }
}

TEST_F(LegacyHorizon, SizeScalesSpritesButNotTheLifts) {
  for (float size : {1.0f, 2.0f}) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    veh[0].has_SC_fd = 1;
    nav.ah_adjust = 3;
    OLD_phi_fd = 0, OLD_the_fd = 10;  // mode_fdir 0: the bars glide up
    slot(460, size);
    const std::vector<prim> all = one_pass();
    const float the_fd = OLD_the_fd;
    // The parked target scales with the slot, the lag does not: from 10, one pass gives 10 + 0.04
    // x 34 = 11.36 at size 1 and 10 + 0.04 x 78 = 13.12 at size 2.
    EXPECT_NEAR(the_fd, 10 + 0.04f * (44 * size - 10), 1e-4);
    // The symbol: rows 200..211 about row 210, raised 3 plain units.
    const prim* symbol = quad_at(all, 80, 200);
    ASSERT_NE(symbol, nullptr);
    // The lower edge lies 10 rows under the centre and only that distance scales: 202 - 10 + 3 =
    // 195 at size 1, 202 - 20 + 3 = 185 at size 2.
    EXPECT_NEAR(symbol->ymin(), OY + 2 - 10 * size + 3, 1e-3);
    EXPECT_NEAR(symbol->xmax() - symbol->xmin(), 76 * size, 1e-3);
    // The bars: rows 212..223 about row 222, raised the_fd x 0.9 plain units.
    const prim* bars = quad_at(all, 80, 212);
    ASSERT_NE(bars, nullptr);
    EXPECT_NEAR(bars->ymin(), OY + 2 - 10 * size + the_fd * 0.9f, 1e-3);
    // The power flag's clip keeps a 5-unit inset at any size.
    ASSERT_EQ(legacy_record::clips.size(), 1u);
    // An inset of 5 on both sides takes 10 off the width and height: the window is 158 by 152 at
    // size 1 and 326 by 314 at size 2.
    EXPECT_EQ(legacy_record::clips[0], (std::vector<float>{-84 * size + 5, -81 * size + 5, 168 * size - 10, 162 * size - 10}));
    ASSERT_EQ(legacy_record::needles.size(), 1u);
    EXPECT_EQ(legacy_record::needles[0].kind, 60);
    EXPECT_TRUE(legacy_record::needles[0].clipped);
    EXPECT_EQ(legacy_record::needles[0].x, -60);
    EXPECT_EQ(legacy_record::needles[0].y, -40);
  }
}

TEST_F(LegacyHorizon, AdjustKnob) {
  // The knob's centre lies at (50, -50) from the moved origin.
  const float cx = OX - 2 + 50, cy = OY + 2 - 50;
  struct row {
    const char* what;
    float dx, dy;
    int clicked, held, menu;
    float start, after;
    int cursor;
  };
  // The diagonal through the centre splits the box: above it the value rises, below it falls, and
  // on it nothing happens. A click moves 1 unit, so 4.5 would reach 5.5 and stops at 5; a held
  // pass moves 10 x 0.02 = 0.2. The last row has no mouse action, so the NaN must be replaced by
  // the pass itself.
  const row rows[] = {
      {"upper right click", 4, 4, 1, 0, -1, 0, 1, 3},
      {"lower left click", -4, -4, 1, 0, -1, 0, -1, 2},
      {"click clamps at +5", 4, 4, 1, 0, -1, 4.5f, 5, 3},
      {"on the diagonal", 4, -4, 1, 0, -1, 0, 0, -7},
      {"outside the box", 30, 0, 1, 0, -1, 0, 0, -7},
      {"menu open", 4, 4, 1, 0, 2, 0, 0, -7},
      {"held one pass", 4, 4, 0, 1, -1, 0, 0.2f, 3},
      {"a symbol that is no number", 30, 0, 0, 0, -1, NaN, 0, -7},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    mnw.mx = cx + r.dx, mnw.my = cy + r.dy;
    mnw.mouse_clicked = r.clicked;
    mnw.now_dragging = mnw.delay_dragging = r.held;
    mnw.menu_up = r.menu;
    // No expected cursor but the untouched one is -7, so finding it afterwards shows that the knob
    // left the cursor alone.
    mnw.cursor_type = -7;
    nav.ah_adjust = r.start;
    pass();
    EXPECT_NEAR(nav.ah_adjust, r.after, 1e-5);
    EXPECT_EQ(mnw.cursor_type, r.cursor);
  }
  // Held on the upper right: 10 units a second, stopping at +5.
  mnw.mx = cx + 4, mnw.my = cy + 4, mnw.menu_up = -1;
  mnw.mouse_clicked = 0, mnw.now_dragging = mnw.delay_dragging = 1;
  nav.ah_adjust = 0;
  // Twenty passes of 0.2 give 4. Twenty more would give 8, so the limit must hold, and it is
  // checked for exact equality.
  passes(20);
  EXPECT_NEAR(nav.ah_adjust, 4, 1e-4);
  passes(20);
  EXPECT_EQ(nav.ah_adjust, 5);
}

TEST_F(LegacyHorizon, DirectorOffParksSingleCueBarsAndCentresDoubleCue) {
  slot(91);
  veh[0].has_SC_fd = 1;
  pass();
  // The first step from 0 is 0.04 x 44 = 1.76; after 300 more passes the remaining gap is far
  // below the 0.01 allowed.
  EXPECT_NEAR(OLD_the_fd, 2 * 0.02f * 44, 1e-5);  // the lag of 2 a second
  passes(300);
  EXPECT_NEAR(OLD_the_fd, 44, 0.01);
  const std::vector<prim> all = one_pass();
  const prim* bars = quad_at(all, 80, 181);
  ASSERT_NE(bars, nullptr);
  EXPECT_NEAR(bars->ymin(), OY - 9 + 44 * 1.6f, 0.02);  // 44 x s x pitch_k above centre

  veh[0].has_SC_fd = 0, veh[0].has_DC_fd = 1;
  OLD_the_fd = 0;
  passes(10);
  legacy_record::clear();
  pass();
  // Ten passes with the double-cue bars leave the value at exactly 0, so their resting target is
  // the centre and not the parked 44.
  EXPECT_EQ(OLD_the_fd, 0);
  ASSERT_EQ(legacy_record::needles.size(), 2u);
  // Needle 0 is the upright bar, which moves sideways with the roll command; needle 1 is the level
  // bar, turned by 90, which moves up and down with pitch.
  EXPECT_EQ(legacy_record::needles[0].kind, 48);
  EXPECT_EQ(legacy_record::needles[0].x, 0);
  EXPECT_EQ(legacy_record::needles[0].y, -34);
  EXPECT_EQ(legacy_record::needles[0].angle, 0);
  EXPECT_EQ(legacy_record::needles[1].x, -34);
  EXPECT_EQ(legacy_record::needles[1].y, 0);
  EXPECT_EQ(legacy_record::needles[1].angle, 90);
}

TEST_F(LegacyHorizon, CommandsAreLimitedAndFollowTheModes) {
  veh[0].has_DC_fd = 1;
  // Far commands stop at 45 degrees of bank and 20 of pitch, and the
  // round horizon 90 measures them from the vacuum gyro.
  nav.mode_fdir = 1;
  nav.fd_roll = 60, nav.fd_ptch = -25;
  // The electric gyro is set to the raw command. Measured from it, the needles would not settle at
  // 45 and -20, so the check below also proves which gyro is used.
  flt[0].phi_ind[1] = 60, flt[0].the_ind[1] = -25;
  passes(400);
  EXPECT_NEAR(OLD_phi_fd, 45, 0.01);
  EXPECT_NEAR(OLD_the_fd, -20, 0.01);
  legacy_record::clear();
  pass();
  ASSERT_EQ(legacy_record::needles.size(), 2u);
  EXPECT_NEAR(legacy_record::needles[0].x, 45, 0.01);
  EXPECT_NEAR(legacy_record::needles[1].y, -20, 0.01);

  struct row {
    int fdir, hdng, hnav, alt, vnav, net_fd;
    bool lateral, vertical;
  };
  // A heading mode of 9 silences roll unless hnav is 19, and an altitude mode of 9 silences pitch
  // unless vnav is 21. With fdir 0 both are dead, but getting_FD brings both to life even with the
  // 9s set.
  const row rows[] = {
      {1, 0, 0, 0, 0, 0, true, true},  {1, 9, 0, 9, 0, 0, false, false}, {1, 9, 19, 9, 21, 0, true, true},
      {0, 0, 0, 0, 0, 0, false, false}, {0, 9, 0, 9, 0, 1, true, true},   {2, 9, 0, 0, 0, 0, false, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.fdir << " " << r.hdng << " " << r.hnav << " " << r.alt << " " << r.vnav
                                    << " " << r.net_fd);
    nav.mode_fdir = r.fdir, nav.mode_hdng = r.hdng, nav.mode_hnav = r.hnav;
    nav.mode_alt_ = r.alt, nav.mode_vnav = r.vnav, net.getting_FD = r.net_fd;
    nav.fd_roll = 10, nav.fd_ptch = 5;
    flt[0].phi_ind[0] = flt[0].the_ind[0] = 0;
    OLD_phi_fd = OLD_the_fd = 0;
    pass();
    // A live axis takes one step from 0, 0.04 x 10 = 0.4 in roll and 0.04 x 5 = 0.2 in pitch; a
    // dead one aims at 0 and stays there.
    EXPECT_NEAR(OLD_phi_fd, r.lateral ? 0.4f : 0, 1e-5);
    EXPECT_NEAR(OLD_the_fd, r.vertical ? 0.2f : 0, 1e-5);
  }
  net.getting_FD = 0;
}

TEST_F(LegacyHorizon, ValuesThatAreNoNumbersCountAsZero) {
  veh[0].has_DC_fd = 1;
  nav.mode_fdir = 1;
  const float inf = std::numeric_limits<float>::infinity();
  // One input is spoilt at a time: roll command, pitch command, indicated bank, indicated pitch.
  const std::array<float, 4> cases[] = {{NaN, 0, 0, 0}, {0, inf, 0, 0}, {0, 0, NaN, 0}, {0, 0, 0, -inf}};
  for (int type : {90, 93}) {
    for (const auto& c : cases) {
      slot(type);
      nav.fd_roll = c[0], nav.fd_ptch = c[1];
      // Both gyros are spoilt, so the bad value reaches the face whichever one its type reads.
      flt[0].phi_ind[0] = flt[0].phi_ind[1] = c[2];
      flt[0].the_ind[0] = flt[0].the_ind[1] = c[3];
      OLD_phi_fd = 2, OLD_the_fd = 2;
      const std::vector<prim> all = one_pass();
      // With a target of 0 one pass takes 2 to 1.92. An infinite pitch command merely limited to
      // 20 would give 2 + 0.04 x 18 = 2.72 instead, so infinity too has to count as zero.
      EXPECT_NEAR(OLD_phi_fd, 2 * 0.96f, 1e-5);
      EXPECT_NEAR(OLD_the_fd, 2 * 0.96f, 1e-5);
      for (const prim& p : all)
        for (const auto& v : p.xy) ASSERT_TRUE(std::isfinite(v[0]) && std::isfinite(v[1])) << "type " << type;
    }
  }
}

TEST_F(LegacyHorizon, GlassHorizonsNeedPowerRoundOnesDoNot) {
  struct row {
    int type;
    bool failed7, avionics, draws;
  };
  const row rows[] = {
      {91, false, true, true},   {91, true, true, false},  {91, false, false, false}, {166, true, true, false},
      {484, true, true, false},  {188, false, false, false}, {90, true, false, true}, {448, true, false, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.type);
    flt[0].fail_stat[7] = r.failed7 ? 6 : 0;
    set.avionics = r.avionics;
    slot(r.type);
    // A marker for the lag: with a director fitted and its mode off, a pass that stepped would
    // take 1 to 0.96, so an unchanged 1 shows the face returned before the director's work.
    OLD_phi_fd = 1;
    veh[0].has_DC_fd = 1;
    const std::vector<prim> all = one_pass();
    EXPECT_EQ(!all.empty(), r.draws);
    if (!r.draws) {
      EXPECT_TRUE(legacy_record::clips.empty());
      EXPECT_EQ(OLD_phi_fd, 1);  // nothing stepped either
    }
  }
}

TEST_F(LegacyHorizon, GlassCardsCoverAndBall) {
  // Only the electric gyro should count here; the 40 on the vacuum gyro would move the card well
  // away from the expected texels.
  flt[0].the_ind[1] = -5, flt[0].the_ind[0] = 40;
  flt[0].slip_ind_deg = 3;
  for (float size : {1.0f, 2.0f}) {
    slot(92, size);
    const std::vector<prim> all = one_pass();
    ASSERT_EQ(legacy_record::clips.size(), 1u);
    EXPECT_EQ(legacy_record::clips[0], (std::vector<float>{-64 * size, -64 * size, 128 * size, 128 * size}));
    // The glass card moves 1.6 texels a degree, so -5 degrees gives -8, and the window's lower
    // edge is 64 below that centre: 384 - 8 - 64 = 312.
    const prim* card = quad_at(all, 384, 384 - 8 - 64);
    ASSERT_NE(card, nullptr);
    EXPECT_NEAR(card->xmin(), OX - 64 * size, 1e-3);
    ASSERT_NE(quad_at(all, 128, 384), nullptr);  // bank card
    const prim* cover = quad_at(all, 342, 385);
    ASSERT_NE(cover, nullptr);
    EXPECT_NEAR(cover->ymax(), OY + 64 * size, 1e-3);
    EXPECT_FLOAT_EQ(cover->colour[0], 1);
    ASSERT_EQ(legacy_record::handles.size(), 1u);
    // The ball moves against the sign of the slip, one unit a degree times the size: 3 degrees
    // gives -3 at size 1 and -6 at size 2.
    EXPECT_EQ(legacy_record::handles[0].x, -3 * size);
    EXPECT_EQ(legacy_record::handles[0].y, -75 * size);
    EXPECT_EQ(legacy_record::handles[0].state, 0);
    EXPECT_EQ(legacy_record::handles[0].win_x, OX);
  }
  // The embedded horizons have no ball.
  slot(166);
  one_pass();
  EXPECT_TRUE(legacy_record::handles.empty());
}

TEST_F(LegacyHorizon, CrossPointersReadTheSelectedReceiver) {
  // HSIsel 2 is the GPS (receiver 4); a selector out of range reads NAV 1.
  struct row {
    int sel;
    float size;
    float x, y;
  };
  // Distinct deflections per receiver reveal which one was read. Receiver 0 is then overwritten,
  // since its zeros would look the same as centred pointers.
  for (int r = 0; r < 6; r++) nav.hdef_dot[r] = 0.1f * (float)r, nav.vdef_dot[r] = -0.2f * (float)r;
  nav.hdef_dot[0] = 1, nav.vdef_dot[0] = 0.5f;
  // A dot is 10.2 units at either size, with the vertical sign reversed. Selector 2 reads receiver
  // 4: 0.4 x 10.2 = 4.08 across and 0.8 x 10.2 = 8.16 up.
  const row rows[] = {{0, 1, 10.2f, -5.1f}, {1, 2, 1.02f, 2.04f}, {2, 1, 4.08f, 8.16f}, {7, 1, 10.2f, -5.1f},
                      {-1, 2, 10.2f, -5.1f}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "HSIsel " << r.sel);
    nav.HSIsel = r.sel;
    slot(484, r.size);
    OLD_phi_fd = 3;
    const std::vector<prim> all = one_pass();
    const prim* lines = of_mode(all, GL_LINES);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->xy.size(), 4u);
    EXPECT_NEAR(lines->xy[0][0], OX + r.x, 1e-3);
    EXPECT_NEAR(lines->xy[1][0], OX + r.x, 1e-3);
    EXPECT_NEAR(lines->xy[0][1], OY - 35, 1e-3);
    EXPECT_NEAR(lines->xy[1][1], OY + 35, 1e-3);
    EXPECT_NEAR(lines->xy[2][1], OY + r.y, 1e-3);
    EXPECT_NEAR(lines->xy[2][0], OX - 35, 1e-3);
    EXPECT_FLOAT_EQ(lines->colour[0], 1);
    EXPECT_FLOAT_EQ(lines->colour[1], 0);
    EXPECT_EQ(OLD_phi_fd, 3);  // no flight director here
  }
}

TEST_F(LegacyHorizon, PowerFlagLagsOneSecond) {
  slot(460);
  flt[0].gyro_force[1] = 1;
  mnw.prd_FM = 1;  // a whole second in one pass: the flag stands in view
  set.inverter = 0;
  pass();
  // Reading the flag costs a pass, so each call also moves the lag by one step; the counts below
  // allow for it.
  auto flag = [&] {
    legacy_record::clear();
    pass();
    return legacy_record::needles.at(0).angle;
  };
  mnw.prd_FM = 0.02f;
  EXPECT_NEAR(flag(), 20, 1e-4);
  set.inverter = 1;
  // These 49 passes and the one inside flag() make 50, one second. The gap of 65 between 20 and
  // -45 shrinks by 0.98 to the 50th, about 0.364, leaving -45 + 23.7 = -21.3.
  passes(49);
  EXPECT_NEAR(flag(), -21.3f, 0.1);
  // Each supply loss swings it back toward 20.
  struct row {
    const char* what;
    float force;
    int inverter, battery, fail50;
  };
  const row rows[] = {{"gyro spun down", 0.2f, 1, 1, 0}, {"inverter off", 1, 0, 1, 0}, {"bus dead", 1, 1, 0, 0},
                      {"failure 50", 1, 1, 1, 6}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    flt[0].gyro_force[1] = 1, set.inverter = 1, set.battery = 1, flt[0].fail_stat[50] = 0;
    set.avionics = 0;  // plays no part
    // Enough passes to bring the flag within 0.01 of -45; in the first row the gap of about 23.7
    // shrinks to roughly 0.007.
    passes(400);
    const float out = flag();
    EXPECT_NEAR(out, -45, 0.01);
    flt[0].gyro_force[1] = r.force, set.inverter = r.inverter, set.battery = r.battery;
    flt[0].ENGN_bat_volt[0] = r.battery ? 1.0f : 0.0f;
    flt[0].fail_stat[50] = (signed char)r.fail50;
    const float next = flag();
    // One step after the loss covers 0.02 of the 65 units back to 20, so the flag goes from -45 to
    // about -43.7.
    EXPECT_NEAR(next, out + 0.02f * (20 - out), 1e-3);
    // The voltage has to return before the next row, whose 400 passes need the supply whole to
    // settle at -45.
    flt[0].ENGN_bat_volt[0] = 1;
  }
}

TEST_F(LegacyHorizon, StackUnchangedAndTwoHorizonsStepTheLagTwice) {
  nav.mode_fdir = 1;
  nav.fd_roll = 10;
  for (int cue = 0; cue < 3; cue++) {
    veh[0].has_SC_fd = cue == 1, veh[0].has_DC_fd = cue == 2;
    for (int type : {90, 448, 460, 91, 92, 93, 166, 484, 188, 0}) {
      SCOPED_TRACE(testing::Message() << "type " << type << " cue " << cue);
      slot(type);
      const int depth = stack_depth();
      pass();
      EXPECT_EQ(stack_depth(), depth);
      GLfloat m[16];
      glGetFloatv(GL_MODELVIEW_MATRIX, m);
      // Depth alone would miss a translation left on the same stack level, so the offsets are
      // checked as well.
      EXPECT_EQ(m[12], 0);
      EXPECT_EQ(m[13], 0);
    }
  }
  // The loop above ends with the double-cue bars fitted, so both types step the one shared value:
  // 0 to 0.4, then 0.4 + 0.04 x 9.6 = 0.784.
  OLD_phi_fd = 0;
  slot(90);
  pass();
  slot(93);
  pass();
  EXPECT_NEAR(OLD_phi_fd, 10 * (1 - 0.96f * 0.96f), 1e-4);
}

}  // namespace legacy_horizon_test
