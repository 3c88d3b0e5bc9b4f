// The VOR, RMI and ADF indicators and the HSIs as their drawing calls record
// them: where each frame of the moving-element strip lands and how far it is
// turned, the cards, the digit read-outs, the legends cut from the strip,
// the bearing pointers' lag and what the knobs and buttons change.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;

namespace {

constexpr float X0 = 500, Y0 = 400;
// Each layer is booked at a height of its own so a quad tells its layer:
// cards 100, strips 90 (frames 10 wide in a 512 x 256 texture), covers 80,
// the digit font's glyphs 12 high and 8 wide (a 128 x 256 texture).
constexpr float CARD_H = 100, STRIP_H = 90, COVER_H = 80, FRAME_W = 10, STRIP_TOT_W = 512, STRIP_TOT_H = 256;
constexpr float FONT_TOT_H = 256;

struct sprite {
  int layer;      // 1..4 for the layers' frames, 0 for a legend or glyph
  int frame;      // of the layer-2 strip or the layer-4 buttons
  float x, y;     // centre, slot units
  float ang;      // clockwise turn
  float w, h;
  float s1, t1, s2, t2;  // texels of the strip (legends) or cells (glyphs)
};

float turn_of(const gl_record::vertex* v) {
  return std::atan2(v[1].x - v[0].x, v[1].y - v[0].y) * 180.0f / (float)M_PI;
}

std::vector<sprite> sprites() {
  std::vector<sprite> out;
  for (const auto& q : panel_fixture::quads()) {
    const gl_record::vertex* v = q.data();
    sprite s{};
    s.h = std::hypot(v[1].x - v[0].x, v[1].y - v[0].y);
    s.w = std::hypot(v[3].x - v[0].x, v[3].y - v[0].y);
    s.x = (v[0].x + v[2].x) * 0.5f - X0;
    s.y = (v[0].y + v[2].y) * 0.5f - Y0;
    s.ang = turn_of(v);
    s.s1 = std::fmin(v[0].s, v[2].s);
    s.s2 = std::fmax(v[0].s, v[2].s);
    s.t1 = std::fmin(v[0].t, v[2].t);
    s.t2 = std::fmax(v[0].t, v[2].t);
    if (std::fabs(s.h - CARD_H) < 0.01f) s.layer = 1;
    else if (std::fabs(s.h - STRIP_H) < 0.01f) s.layer = 2;
    else if (std::fabs(s.h - COVER_H) < 0.01f) s.layer = 3;
    else if (std::fabs(s.h - 24.0f) < 0.01f) s.layer = 4;
    if (s.layer == 2) s.frame = (int)std::lround(s.s1 * STRIP_TOT_W / FRAME_W);
    if (s.layer == 4) s.frame = (int)std::lround(s.s1 * 128.0f / 24.0f);
    out.push_back(s);
  }
  return out;
}

std::vector<sprite> frames_of(int layer, int frame = -1) {
  std::vector<sprite> out;
  for (const sprite& s : sprites())
    if (s.layer == layer && (frame < 0 || s.frame == frame)) out.push_back(s);
  return out;
}

// A legend: a quad of the strip's texels (s1..s2 by t1..t2) centred on (x, y).
bool has_legend(float s1, float s2, float t1, float t2, float x, float y) {
  for (const sprite& s : sprites())
    if (s.layer == 0 && std::fabs(s.s1 * STRIP_TOT_W - s1) < 0.01f && std::fabs(s.s2 * STRIP_TOT_W - s2) < 0.01f &&
        std::fabs(s.t1 * STRIP_TOT_H - t1) < 0.01f && std::fabs(s.t2 * STRIP_TOT_H - t2) < 0.01f &&
        std::fabs(s.x - x) <= 0.5f && std::fabs(s.y - y) <= 0.5f)
      return true;
  return false;
}
int legends() {
  int n = 0;
  for (const sprite& s : sprites()) n += s.layer == 0 && !(std::fabs(s.w - 8.0f) < 0.01f && std::fabs(s.h - 12.0f) < 0.01f);
  return n;
}

// The digit read-out whose first place is nearest left of slot point (x, y):
// its glyph columns, left to right ("." for the point, "_" a lead zero).
std::string readout_at(float x, float y) {
  std::vector<sprite> g;
  for (const sprite& s : sprites())
    if (s.layer == 0 && std::fabs(s.w - 8.0f) < 0.01f && std::fabs(s.h - 12.0f) < 0.01f &&
        std::fabs(s.y - y) < 0.6f && s.x >= x - 8.0f && s.x < x + 48.0f)
      g.push_back(s);
  std::sort(g.begin(), g.end(), [](const sprite& a, const sprite& b) { return a.x < b.x; });
  std::string out;
  float last = x - 4.0f;
  for (const sprite& s : g) {
    if (s.x - last > 12.0f) break;  // the next read-out
    last = s.x;
    const int col = (int)std::lround(s.s1 * 16.0f);
    out += col <= 9 ? (char)('0' + col) : col == 10 ? '.' : col == 12 ? '-' : col == 14 ? '_' : '?';
  }
  return out;
}

bool same_angle(float a, float b, float tol = 0.01f) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return std::fabs(d) <= tol;
}

class NavInstruments : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_bus();
    std::memset(&nav, 0, sizeof nav);
    set.inverter = 1;
    set.HSI_is_arc = 0;
    for (int e = 0; e < 8; e++) set.generator[e] = 0;
    env.mag_var = 0;
    atm.wind_dir_true = 0;
    atm.wind_spd_msc = 0;
    panel_fixture::mouse_at_rest();
    mnw.mx = mnw.my = -1000;
    mnw.prd_FM = 0.02f;
  }
  // Slot 0 of `type` at (X0, Y0) with a strip of `frames`, one- or
  // two-frame card and cover, four buttons and a digit font of 20 rows.
  void slot(int type, int frames, int pages = 1) {
    make_slot(0, type, X0, Y0);
    book_layer(1, 100.0f * pages, CARD_H, 256, 128);
    book_layer(2, FRAME_W * frames, STRIP_H, STRIP_TOT_W, STRIP_TOT_H);
    book_layer(3, 100.0f * pages, COVER_H, 256, 128);
    if (type >= 154 && type <= 156) book_layer(4, 96, 24, 128, 32);
    else book_layer(4, 128, 240, 128, FONT_TOT_H);
    gl_record::start();
  }
  void vor(int type, int frames = 6) {
    slot(type, frames);
    update_VOR(type == 132 || type == 481 || type == 483 || type == 545 ? 1 : 0);
  }
  void rmi(int type) {
    slot(type, 2);
    update_RMI_ADF();
  }
  // Draws RMI `type` until its pointer of frame `frame` stands on `deg`.
  void settle(int type, int radio, float deg) {
    const float dt = mnw.prd_FM;
    mnw.prd_FM = 1.0f;
    nav.rel_bearing[radio] = deg;
    for (int k = 0; k < 6; k++) rmi(type);
    mnw.prd_FM = dt;
  }
  float pointer(int frame) {
    const std::vector<sprite> p = frames_of(2, frame);
    EXPECT_EQ(p.size(), 1u);
    return p.empty() ? NAN : p[0].ang;
  }
  void click_at(float x, float y) {
    mnw.mx = X0 + x;
    mnw.my = Y0 + y;
    mnw.mouse_clicked = 1;
  }
};

class VorRmi : public NavInstruments {};
class Hsi : public NavInstruments {};

// ---- course deviation indicators -----------------------------------------------

TEST_F(VorRmi, SlidingNeedlesMoveTwelveUnitsADot) {
  nav.hdef_dot[0] = 2.5f;
  nav.vdef_dot[0] = -1.0f;
  nav.OBS_mag[0] = 30;
  vor(131);
  const std::vector<sprite> lat = frames_of(2, 0), gs = frames_of(2, 1);
  ASSERT_EQ(lat.size(), 1u);
  ASSERT_EQ(gs.size(), 1u);
  EXPECT_NEAR(lat[0].x, 30.0f, 1e-3f);
  EXPECT_NEAR(lat[0].y, 0.0f, 1e-3f);
  EXPECT_NEAR(lat[0].ang, 0.0f, 1e-3f);
  EXPECT_NEAR(gs[0].y, 12.0f, 1e-3f);
  EXPECT_NEAR(gs[0].ang, 90.0f, 1e-3f);
  // The card turns back by the selected course; the cover stays upright.
  ASSERT_EQ(frames_of(1).size(), 1u);
  EXPECT_NEAR(frames_of(1)[0].ang, -30.0f, 1e-3f);
  ASSERT_EQ(frames_of(3).size(), 1u);
  EXPECT_NEAR(frames_of(3)[0].ang, 0.0f, 1e-3f);
}

TEST_F(VorRmi, WipersTurnFifteenDegreesADotAboutTheirPivots) {
  cus_dat_1[482] = 4, cus_dat_2[482] = 30, cus_dat_3[482] = -30, cus_dat_4[482] = 2;
  cus_dat_1[545] = 0, cus_dat_2[545] = 28;
  nav.hdef_dot[0] = -2.0f;
  nav.vdef_dot[0] = 1.0f;
  vor(482);
  ASSERT_EQ(frames_of(2, 1).size(), 1u);
  EXPECT_NEAR(frames_of(2, 1)[0].ang, 30.0f, 1e-3f);  // clockwise
  EXPECT_NEAR(frames_of(2, 1)[0].x, 4.0f, 1e-3f);
  EXPECT_NEAR(frames_of(2, 1)[0].y, 30.0f, 1e-3f);
  ASSERT_EQ(frames_of(2, 0).size(), 1u);
  EXPECT_NEAR(frames_of(2, 0)[0].ang, -75.0f, 1e-3f);
  EXPECT_NEAR(frames_of(2, 0)[0].x, -30.0f, 1e-3f);
  // The localizer wiper has no glide-slope wiper.
  nav.hdef_dot[1] = 1.0f;
  vor(545);
  EXPECT_TRUE(frames_of(2, 0).empty());
  ASSERT_EQ(frames_of(2, 1).size(), 1u);
  EXPECT_NEAR(frames_of(2, 1)[0].ang, -15.0f, 1e-3f);
  EXPECT_NEAR(frames_of(2, 1)[0].y, 28.0f, 1e-3f);
}

TEST_F(VorRmi, FlagsFollowTheSignalAndTheStation) {
  struct row {
    int type, ntf, station;
    std::vector<int> flags;  // frames 2..5 drawn
    float x_ntf;             // where the to/from/off flag stands
  };
  const row rows[] = {
      {131, 1, 3, {2, 4}, 20}, {131, 2, 4, {3}, 20}, {131, 0, 0, {4, 5}, 9}, {131, 3, 3, {4}, 0},
      {482, 1, 4, {2}, 0},     {482, 0, 3, {4, 5}, 0}, {544, 2, 3, {3, 4}, 17}, {544, 3, 4, {}, 0},
  };
  for (const row& r : rows) {
    SetUp();
    nav.ntf[0] = r.ntf;
    nav.type[0] = r.station;
    vor(r.type);
    std::vector<int> got;
    for (const sprite& s : frames_of(2))
      if (s.frame >= 2) {
        got.push_back(s.frame);
        if (s.frame != 4) EXPECT_NEAR(s.x, r.x_ntf, 1e-3f) << r.type << " ntf " << r.ntf;
      }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, r.flags) << r.type << " ntf " << r.ntf << " station " << r.station;
  }
}

TEST_F(VorRmi, CourseKnobsTurnTheirOwnReceiverAndIndicationsThatAreNoNumbersRest) {
  nav.OBS_mag[1] = 100;
  click_at(-47 + 5, -55 + 5);
  vor(132);
  EXPECT_FLOAT_EQ(nav.OBS_mag[1], 101.0f);
  EXPECT_FLOAT_EQ(nav.OBS_mag[0], 0.0f);
  vor(481);  // no knob
  EXPECT_FLOAT_EQ(nav.OBS_mag[1], 101.0f);
  mnw.mouse_clicked = 0;

  nav.hdef_dot[0] = NAN;
  nav.vdef_dot[0] = INFINITY;
  nav.OBS_mag[0] = NAN;
  vor(131);
  ASSERT_EQ(frames_of(2, 0).size(), 1u);
  EXPECT_NEAR(frames_of(2, 0)[0].x, 0.0f, 1e-3f);
  EXPECT_NEAR(frames_of(2, 1)[0].y, 0.0f, 1e-3f);
  EXPECT_NEAR(frames_of(1)[0].ang, 0.0f, 1e-3f);
}

// ---- direction finders and RMIs ----------------------------------------------------

TEST_F(VorRmi, PointersCloseOnTheBearingAtMostFortyFiveDegreesASecond) {
  nav.power[2] = 1;
  settle(133, 2, 350);
  EXPECT_TRUE(same_angle(pointer(0), 350));
  // The short way round: +20 at one per second.
  mnw.prd_FM = 0.1f;
  nav.rel_bearing[2] = 10;
  rmi(133);
  EXPECT_TRUE(same_angle(pointer(0), 352, 1e-3f));
  // Past north the pointer's value wraps back into 0..360.
  mnw.prd_FM = 1.0f;
  rmi(133);
  EXPECT_NEAR(pointer(0), 10.0f, 1e-3f);
  // A 120-degree error turns at 45 degrees a second.
  mnw.prd_FM = 0.1f;
  nav.rel_bearing[2] = 130;
  rmi(133);
  EXPECT_NEAR(pointer(0), 14.5f, 1e-3f);
  // Switched off, or given a bearing that is no number, the pointer stays.
  nav.power[2] = 0;
  rmi(133);
  EXPECT_NEAR(pointer(0), 14.5f, 1e-3f);
  nav.power[2] = 1;
  nav.rel_bearing[2] = NAN;
  rmi(133);
  nav.rel_bearing[2] = 14.5f;
  rmi(133);
  EXPECT_NEAR(pointer(0), 14.5f, 1e-3f);
}

TEST_F(VorRmi, NavPointersFollowOnlyAVorAndUntunedReceiversParkTheirBearings) {
  nav.power[0] = nav.power[1] = 1;
  nav.type[0] = 3;
  nav.type[1] = 3;
  settle(151, 0, 40);
  settle(151, 1, 200);
  EXPECT_NEAR(pointer(0), 40.0f, 1e-3f);
  EXPECT_TRUE(same_angle(pointer(1), 200.0f, 1e-3f));
  // A localizer does not move the pointer.
  nav.type[0] = 5;
  settle(151, 0, 80);
  EXPECT_NEAR(pointer(0), 40.0f, 1e-3f);
  // Nothing tuned: any RMI or ADF parks NAV 1 at -90 and NAV 2 at +90.
  nav.type[0] = nav.type[1] = 0;
  nav.rel_bearing[0] = nav.rel_bearing[1] = 33;
  rmi(133);
  EXPECT_FLOAT_EQ(nav.rel_bearing[0], -90.0f);
  EXPECT_FLOAT_EQ(nav.rel_bearing[1], 90.0f);
}

TEST_F(VorRmi, SlavedCardsFollowTheGyroOnlyWithPowerAndAWorkingInverter) {
  struct row {
    int type;
    int inverter, failed;
    float volts;
    bool slaved;
  };
  const row rows[] = {
      {142, 1, 0, 1.0f, true},  {153, 1, 0, 1.0f, true},  {551, 1, 0, 1.0f, true},  {142, 0, 0, 1.0f, false},
      {142, 1, 6, 1.0f, false}, {142, 1, 0, 0.1f, false}, {550, 0, 0, 1.0f, false}, {139, 1, 0, 1.0f, false},
  };
  for (const row& r : rows) {
    SetUp();
    nav.card_psi_mag[0] = 5;
    nav.card_psi_mag[2] = 15;
    flt[0].psi_ind_mag[1] = 70;
    set.inverter = r.inverter;
    flt[0].fail_stat[50] = r.failed;
    flt[0].ENGN_bat_volt[0] = r.volts;
    rmi(r.type);
    const float shown = r.type == 139 ? 15.0f : r.slaved ? 70.0f : 5.0f;
    EXPECT_FLOAT_EQ(nav.card_psi_mag[0], r.slaved ? 70.0f : 5.0f) << r.type;
    ASSERT_EQ(frames_of(1).size(), 1u) << r.type;
    EXPECT_NEAR(frames_of(1)[0].ang, -shown, 1e-3f) << r.type;
  }
  // The hand-set cards turn the opposite way to their knob.
  click_at(-46 + 5, -54 + 5);
  rmi(136);
  EXPECT_FLOAT_EQ(nav.card_psi_mag[3], 359.0f);
}

TEST_F(VorRmi, SelectorButtonsSwitchThePointersOnTheNextFrame) {
  nav.power[0] = nav.power[2] = 1;
  nav.type[0] = 3;
  settle(154, 0, 60);
  settle(154, 2, 300);  // ADF 1 not shown yet: its pointer stays at the nose
  EXPECT_NEAR(pointer(0), 60.0f, 1e-3f);

  click_at(-55 + 10, -58 - 10);
  rmi(154);
  EXPECT_EQ(nav.RMI_L_adf, 1);
  EXPECT_EQ(mnw.cursor_type, 10);
  EXPECT_NEAR(pointer(0), 60.0f, 1e-3f);  // the press shows next frame
  mnw.mouse_clicked = 0;
  settle(154, 2, 30);
  EXPECT_NEAR(pointer(0), 30.0f, 1e-3f);
  // The buttons' frames: left on ADF (1), right on VOR (2).
  std::vector<int> buttons;
  for (const sprite& s : frames_of(4)) buttons.push_back(s.frame);
  EXPECT_EQ(buttons, (std::vector<int>{1, 2}));
  // Outside its box a click changes nothing.
  click_at(0, 0);
  rmi(154);
  EXPECT_EQ(nav.RMI_L_adf, 1);
  EXPECT_EQ(nav.RMI_R_adf, 0);
}

TEST_F(VorRmi, TheSelectableRmiShowsItsChosenSourceAndHoldsAStraySelection) {
  nav.power[0] = nav.power[1] = nav.power[4] = 1;
  nav.type[0] = nav.type[1] = 3;
  struct row {
    int sel, frame;
    int radio;
  };
  const row rows[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 4}, {-7, 0, 0}, {99, 0, 0}};
  float bearing = 20;
  for (const row& r : rows) {
    nav.RMIsel = r.sel;
    bearing += 17;
    settle(550, r.radio, bearing);
    ASSERT_EQ(frames_of(2).size(), 1u) << r.sel;
    EXPECT_EQ(frames_of(2)[0].frame, r.frame) << r.sel;
    EXPECT_NEAR(frames_of(2)[0].ang, bearing, 1e-3f) << r.sel;
  }
}

// ---- mechanical HSIs ---------------------------------------------------------------

TEST_F(Hsi, CardPointerAndBarTurnWithHeadingAndCourse) {
  cus_dat_1[110] = 3, cus_dat_2[110] = -4, cus_dat_7[110] = 10;
  flt[0].psi_ind_mag[1] = 90;
  nav.OBS_mag[0] = 120;
  nav.hdef_dot[0] = 1.0f;
  nav.hdg_hold_mag = 45;
  nav.ntf[0] = 2;
  slot(110, 10);
  update_HSI();
  ASSERT_EQ(frames_of(1).size(), 1u);
  EXPECT_NEAR(frames_of(1)[0].ang, -90.0f, 1e-3f);
  const std::vector<sprite> ptr = frames_of(2, 0);
  ASSERT_EQ(ptr.size(), 1u);
  EXPECT_NEAR(ptr[0].ang, 30.0f, 1e-3f);
  EXPECT_NEAR(ptr[0].w, 2 * FRAME_W, 1e-3f);  // the pointer is two frames wide
  const std::vector<sprite> bar = frames_of(2, 2);
  ASSERT_EQ(bar.size(), 1u);
  const float c = std::cos(30.0f * (float)M_PI / 180.0f), s = std::sin(30.0f * (float)M_PI / 180.0f);
  EXPECT_NEAR(bar[0].x, 3 + 10 * c, 1e-3f);
  EXPECT_NEAR(bar[0].y, -4 - 10 * s, 1e-3f);
  EXPECT_NEAR(bar[0].ang, 30.0f, 1e-3f);
  EXPECT_EQ(frames_of(2, 3).size(), 0u);
  ASSERT_EQ(frames_of(2, 4).size(), 1u);  // from
  ASSERT_EQ(frames_of(2, 5).size(), 1u);
  EXPECT_NEAR(frames_of(2, 5)[0].ang, -45.0f, 1e-3f);
  // NAV 1 legend, snapped, at the slot point; the bezel over it all.
  ASSERT_EQ(frames_of(2, 6).size(), 1u);
  EXPECT_EQ(frames_of(3).size(), 1u);

  // The arc page moves the centre of every type.
  cus_dat_3[110] = -2, cus_dat_4[110] = -30;
  set.HSI_is_arc = 1;
  slot(110, 10);
  update_HSI();
  EXPECT_NEAR(frames_of(1)[0].x, -2.0f, 1e-3f);
  EXPECT_NEAR(frames_of(1)[0].y, -30.0f, 1e-3f);
}

TEST_F(Hsi, UnpoweredMechanicalHsisCentreTheBarAndDropTheirWindows) {
  cus_dat_7[111] = 10;
  nav.hdef_dot[0] = 2;
  nav.has_dme[0] = 1;
  nav.dme_dist_nm[0] = 12;
  nav.OBS_mag[0] = 33;
  flt[0].psi_ind_mag[1] = 33;
  struct row {
    float volts;
    bool windows;
  };
  for (const row& r : {row{1.0f, true}, row{0.1f, false}}) {
    flt[0].ENGN_bat_volt[0] = r.volts;
    slot(111, 10);
    update_HSI();
    const std::vector<sprite> bar = frames_of(2, 2);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].x, r.windows ? 20.0f : 0.0f, 1e-3f) << r.volts;
    EXPECT_EQ(readout_at(-39 - 8, 65), r.windows ? "12.0" : "") << r.volts;
    EXPECT_EQ(readout_at(39 - 8, 65), r.windows ? "_33" : "") << r.volts;
  }
  // A glass HSI without power draws nothing at all.
  slot(119, 13);
  update_HSI();
  EXPECT_TRUE(sprites().empty());
}

TEST_F(Hsi, WindowsHoldDistanceToNinetyNineAndCourseToACircle) {
  struct row {
    float dist, course;
    const char* d;
    const char* c;
  };
  const row rows[] = {{99.9f, -10, "99.0", "350"}, {-5, 360, "__._", "360"}, {7.25f, 0, "_7.2", "___"},
                      {NAN, 725, "__._", "__5"}};
  nav.has_dme[1] = 1;
  for (const row& r : rows) {
    nav.dme_dist_nm[1] = r.dist;
    nav.OBS_mag[1] = r.course;
    slot(115, 10);
    update_HSI();
    EXPECT_EQ(readout_at(-49 - 8, 77), r.d) << r.dist;
    EXPECT_EQ(readout_at(49 - 8, 77), r.c) << r.course;
  }
}

TEST_F(Hsi, GlideSlopePointersAndFlagsBySideAndStyle) {
  struct row {
    int type, station;
    std::vector<float> flag_x, ptr_x;
  };
  const row rows[] = {
      {110, 4, {}, {-40, 40}},   {110, 3, {-38, 38}, {}},  {111, 4, {}, {-40}}, {119, 3, {48}, {}},
      {120, 4, {36}, {40}},      {121, 3, {}, {}},
  };
  for (const row& r : rows) {
    cus_dat_5[r.type] = 40.7f;  // taken as a whole number
    cus_dat_6[r.type] = 5;
    cus_dat_8[r.type] = 10;
    nav.type[0] = r.station;
    nav.vdef_dot[0] = 0.5f;
    const int frames = r.type == 120 ? 26 : r.type == 121 ? 27 : r.type == 119 ? 13 : 10;
    const bool glass = r.type >= 119;
    set.HSI_is_arc = 1;
    slot(r.type, frames, r.type >= 120 ? 2 : 1);
    update_HSI();
    std::vector<float> flags, ptrs;
    for (const sprite& s : frames_of(2, glass ? 10 : 9)) {
      flags.push_back(std::round(s.x * 100.0f) / 100.0f);
      EXPECT_NEAR(s.y, 5.0f, 1e-3f);
    }
    for (const sprite& s : frames_of(2, glass ? 9 : 8)) {
      ptrs.push_back(std::round(s.x * 100.0f) / 100.0f);
      EXPECT_NEAR(s.y, 0.0f, 1e-3f);
      EXPECT_TRUE(same_angle(s.ang, s.x > 0 ? 180.0f : 0.0f)) << r.type;
    }
    EXPECT_EQ(flags, r.flag_x) << r.type;
    EXPECT_EQ(ptrs, r.ptr_x) << r.type;
  }
}

TEST_F(Hsi, SourceSelectionIsHeldToTheRadiosThereAre) {
  nav.OBS_mag[0] = 10, nav.OBS_mag[1] = 20, nav.OBS_mag[4] = 40;
  struct row {
    int type, sel;
    float course;
    int legend_frame;  // -1: none
  };
  const row rows[] = {{116, 0, 10, 6}, {116, 1, 20, 7}, {116, 2, 40, -1}, {116, 1000, 40, -1},
                      {116, -5, 10, 6},  {113, 2, 20, 7}};
  for (const row& r : rows) {
    nav.HSIsel = r.sel;
    slot(r.type, 10);
    update_HSI();
    ASSERT_EQ(frames_of(2, 0).size(), 1u);
    EXPECT_NEAR(frames_of(2, 0)[0].ang, r.course, 1e-3f) << r.sel;
    int legend = -1;
    for (const sprite& s : frames_of(2))
      if (s.frame == 6 || s.frame == 7) legend = s.frame;
    EXPECT_EQ(legend, r.legend_frame) << r.type << " sel " << r.sel;
  }
  // The course knob of a 12GPS HSI on the GPS turns NAV 2's course.
  nav.HSIsel = 2;
  click_at(-55 + 5, -59 + 5);
  slot(116, 10);
  update_HSI();
  EXPECT_FLOAT_EQ(nav.OBS_mag[1], 21.0f);
  EXPECT_FLOAT_EQ(nav.OBS_mag[4], 40.0f);
}

TEST_F(Hsi, KnobsSitByStyleAndTurnCourseOrHeadingBug) {
  struct row {
    int type;
    float x, y;
    float* target;  // nullptr: no knob there
  };
  const row rows[] = {
      {110, -55, -59, &nav.OBS_mag[0]}, {110, 55, -59, &nav.hdg_hold_mag}, {114, 55, -57, &nav.OBS_mag[1]},
      {114, -55, -57, &nav.hdg_hold_mag}, {118, -55, -67, &nav.OBS_mag[0]}, {118, 55, -67, &nav.hdg_hold_mag},
      {119, -55, -59, nullptr},
  };
  for (const row& r : rows) {
    nav.OBS_mag[0] = nav.OBS_mag[1] = nav.hdg_hold_mag = 100;
    click_at(r.x + 5, r.y + 5);
    slot(r.type, r.type == 119 ? 13 : 10);
    update_HSI();
    for (float* f : {&nav.OBS_mag[0], &nav.OBS_mag[1], &nav.hdg_hold_mag})
      EXPECT_FLOAT_EQ(*f, f == r.target ? 101.0f : 100.0f) << r.type << " at " << r.x << ", " << r.y;
  }
}

// ---- glass HSIs --------------------------------------------------------------------

TEST_F(Hsi, TrackBlendsTheShortWayFromHeadingToMagneticTrack) {
  struct row {
    float psi, true_track, var, speed;
    const char* reads;
  };
  const row rows[] = {
      {10, 100, -10, 0, "_10"}, {10, 100, -10, 0.5f, "_50"}, {10, 100, -10, 2, "_90"},
      {350, 10, 0, 0.5f, "360"},  // not 180
      {350, 10, 0, 2, "_10"},     {350, 10, 0, NAN, "350"},
  };
  for (const row& r : rows) {
    flt[0].psi_ind_mag[1] = r.psi;
    flt[0].h_path = r.true_track;
    env.mag_var = r.var;
    flt[0].V_msc = r.speed;
    slot(120, 26, 2);
    update_HSI();
    EXPECT_EQ(readout_at(48, -54), r.reads) << r.psi << " " << r.true_track << " " << r.speed;
    ASSERT_EQ(frames_of(2, 12 + 11).size(), 1u);
  }
}

TEST_F(Hsi, GlassPagesTakeTheirNeedleGroupWhileTheWindArrowStays) {
  nav.type[0] = 3;
  nav.ntf[0] = 1;
  nav.EFIS_1_sel = 2;
  nav.EFIS_2_sel = 0;
  nav.type[3] = 2;
  nav.rel_bearing[0] = 25;
  nav.rel_bearing[3] = -60;
  flt[0].AV_msc = 0.5f;
  flt[0].psi = 350;
  atm.wind_dir_true = 10;
  for (int arc : {0, 1}) {
    set.HSI_is_arc = arc;
    slot(120, 26, 2);
    update_HSI();
    std::vector<int> got;
    for (const sprite& s : frames_of(2)) got.push_back(s.frame);
    const int os = arc ? 0 : 12;
    const std::vector<int> want = {os + 0, os + 1, os + 2, os + 3, os + 8, os + 11, os + 5, os + 6, 7};
    EXPECT_EQ(got, want) << "arc " << arc;
    EXPECT_NEAR(frames_of(2, os + 5)[0].ang, 25.0f, 1e-3f);
    EXPECT_NEAR(frames_of(2, os + 6)[0].ang, -60.0f, 1e-3f);
    // The wind arrow leans half way from straight down, the short way.
    EXPECT_TRUE(same_angle(frames_of(2, 7)[0].ang, 190.0f, 1e-3f));
    EXPECT_NEAR(frames_of(2, 7)[0].x, 60.0f, 1e-3f);
    // Card and bezel show the page's frame.
    EXPECT_NEAR(frames_of(1)[0].s1 * 256, arc ? 0.0f : 100.0f, 1e-3f);
  }
}

TEST_F(Hsi, BearingPointerOneGoesWithItsLegendAndReadOuts) {
  nav.type[0] = 3;
  nav.type[2] = 2;
  nav.dme_dist_nm[0] = 123.4f;
  nav.dme_dist_nm[2] = 8;
  nav.rel_bearing[0] = 300;
  nav.rel_bearing[2] = -120;
  flt[0].psi_ind_mag[1] = 100;
  struct row {
    int sel;
    bool pointer;
    const char* dist;
    const char* bearing;
    float s1, t1;  // the legend's texels, or none at s1 0
  };
  // Pointer 1 on NAV 1's VOR, on ADF 1's NDB, and on neither.
  const row rows[] = {{2, true, "23.4", "_40", 176, 53}, {0, true, "_8.0", "340", 176, 43}, {1, false, "", "", 0, 0}};
  for (const row& r : rows) {
    nav.EFIS_1_sel = r.sel;
    slot(583, 13);
    update_HSI();
    EXPECT_EQ(frames_of(2, 5).size(), r.pointer ? 1u : 0u) << r.sel;
    EXPECT_EQ(readout_at(-65, -54), r.dist) << r.sel;
    EXPECT_EQ(readout_at(-59, -62), r.bearing) << r.sel;
    if (r.pointer) EXPECT_TRUE(has_legend(r.s1, r.s1 + 32, r.t1, r.t1 + 10, -55, -46)) << r.sel;
    else EXPECT_EQ(legends(), 1) << "only the primary legend";
  }
}

TEST_F(Hsi, PrimaryLegendsByStationAndType) {
  struct row {
    int type, sel, station;
    float s1, s2, t1, t2, x, y;  // s2 0: no legend
  };
  const row rows[] = {
      {119, 0, 3, 176, 184, 96, 128, -65, 0},   {119, 1, 5, 184, 192, 64, 96, -65, 0},
      {119, 2, 0, 192, 200, 64, 96, -65, 0},    {583, 1, 2, 200, 208, 96, 128, -65, 30},
      {120, 0, 4, 288, 312, 12, 24, -55, -55},  {120, 2, 3, 0, 0, 0, 0, 0, 0},
      {121, 1, 3, 288, 324, 72, 90, 60, -58},   {121, 0, 2, 0, 0, 0, 0, 0, 0},
  };
  for (const row& r : rows) {
    nav.HSIsel = r.sel;
    nav.type[r.sel == 2 ? 4 : r.sel] = r.station;
    nav.EFIS_1_sel = nav.EFIS_2_sel = 1;
    set.HSI_is_arc = 1;
    const int frames = r.type == 120 ? 26 : r.type == 121 ? 27 : 13;
    slot(r.type, frames, r.type >= 120 ? 2 : 1);
    update_HSI();
    if (r.s2 > 0) EXPECT_TRUE(has_legend(r.s1, r.s2, r.t1, r.t2, r.x, r.y)) << r.type << " sel " << r.sel;
    EXPECT_EQ(legends(), r.s2 > 0 ? 1 : 0) << r.type << " sel " << r.sel;
    nav.type[r.sel == 2 ? 4 : r.sel] = 0;
  }
}

TEST_F(Hsi, TheAlternateUnitDrawsItsGlideSlopeBarOnlyOnAnIls) {
  cus_dat_8[583] = 10;
  flt[0].psi_ind_mag[1] = 0;
  nav.OBS_mag[0] = 90;
  nav.vdef_dot[0] = 1;
  nav.has_dme[4] = 1;
  flt[0].V_msc = 100;
  struct row {
    int sel, station;
    bool bar;
  };
  for (const row& r : {row{0, 4, true}, row{0, 3, false}, row{2, 4, false}}) {
    nav.HSIsel = r.sel;
    nav.type[0] = r.station;
    slot(583, 13);
    update_HSI();
    // The bar is frame 1 turned across the course; the course's own
    // deviation bar (frame 1 along the course) is drawn too.
    int across = 0;
    for (const sprite& s : frames_of(2, 1))
      if (same_angle(s.ang, 180.0f)) {
        across++;
        // Towards the tail of a course pointing east: west of the centre.
        EXPECT_NEAR(s.x, -10.0f, 1e-3f);
        EXPECT_NEAR(s.y, 0.0f, 1e-3f);
      }
    EXPECT_EQ(across, r.bar ? 1 : 0) << r.sel << " " << r.station;
    EXPECT_EQ(frames_of(2, 2).size(), 2u);
    // On the GPS the speed read-out is the ground speed in knots.
    if (r.sel == 2) EXPECT_EQ(readout_at(35, 60), "194");
  }
}

TEST_F(Hsi, AnUnknownTypeStopsWithTheHsiAlert) {
  slot(122, 10);
  const std::vector<std::string> lines = testkit::fatal_lines([] { update_HSI(); });
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Bad HSI type!");
}

}  // namespace
