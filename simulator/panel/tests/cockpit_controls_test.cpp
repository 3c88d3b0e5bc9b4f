// The autopilot panel, the engine levers, the flap controls and the trims,
// worked with the frame's mouse state and the key and joystick paths, and
// read back from the frames, pointers and digits their drawing records.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/shell/keys.h"
#include "simulator/ui/set_struct.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;

// The drum counters' values, recorded on their way to the drum drawer.
static std::vector<float> g_drums;
extern "C" void __real__Z20plot_solid_0_10_vertfffiiii(float, float, float, int, int, int, int);
extern "C" void __wrap__Z20plot_solid_0_10_vertfffiiii(float x, float y, float val, int num_dig, int mask_num,
                                                      int num_masks, int lit) {
  g_drums.push_back(val);
  __real__Z20plot_solid_0_10_vertfffiiii(x, y, val, num_dig, mask_num, num_masks, lit);
}

namespace {

constexpr float X0 = 500, Y0 = 400;
// Layer 1 strips are 120 texels wide and 20 high in a 128 x 32 texture;
// the layer-4 digit font has cells 8 wide and 12 high in 128 x 128.
constexpr float STRIP_W = 120, STRIP_H = 20, STRIP_TEX_W = 128;

// One picture cut from a strip of layer 1: its frame and centre in slot units.
struct sprite {
  int frame;
  float x, y, ang;
};

class Controls : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
    nav.loc_is_back = nav.km_is_mach = 0;
    nav.asi_hold_kts_mac = 250;
    nav.hdg_hold_mag = 90;
    nav.alt_hold_ft_dial = 10000;
    nav.vvi_hold_fpm = 0;
    nav.hdg_roll_mode = 3;
    nav.auto_test_timeout = -999;
    panel_fixture::mouse_at_rest();
    mnw.typing_message = 0;
    mnw.any_key_is_down = 0;
    mnw.prd_FM = 0.02f;
    mnw.totl_time = 100;
    set.thro_x_ctr = set.prop_x_ctr = set.mixt_x_ctr = set.heat_x_ctr = set.cowl_x_ctr = 0;
    PANEL_set_slot_command(slot_command);
    g_drums.clear();
  }
  // Slot 0 of `type` at (X0, Y0) with a strip in layer 1 and a digit font.
  void slot(int type, float size = 1.0f) {
    make_slot(0, type, X0, Y0, size);
    book_layer(1, STRIP_W, STRIP_H, STRIP_TEX_W, 32);
    book_layer(4, 128, 96, 128, 128);
    g_drums.clear();
    gl_record::start();
  }
  static void mouse_at(float x, float y) {
    mnw.mx = mnw.win_x + x * ins_size;
    mnw.my = mnw.win_y + y * ins_size;
  }
  static void mouse_away() { mouse_at(1000, 1000); }
  // A drag held at lever ratio r (0 bottom, 1 top of a travel from -40 to
  // 40) on engine en's slot.
  void drag(int type, int en, float r, int delayed, float size = 1.0f) {
    slot(type, size);
    mouse_at(0, -40 + 80 * r);
    mnw.now_dragging = 1;
    mnw.delay_dragging = delayed;
    update_econs(en);
  }
  // Every picture of an n-frame strip drawn since the slot was made (the
  // shafts levers stretch have no height in the texture and are left out).
  static std::vector<sprite> sprites(int n) {
    std::vector<sprite> out;
    for (const auto& q : panel_fixture::quads()) {
      const float h = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
      if (q[1].t == q[0].t || std::fabs(h - STRIP_H * ins_size) > 0.01f) continue;
      const float fw = STRIP_W / (float)n / STRIP_TEX_W;
      out.push_back({(int)std::lround(std::fmin(q[0].s, q[3].s) / fw),
                     ((q[0].x + q[2].x) * 0.5f - mnw.win_x) / ins_size,
                     ((q[0].y + q[2].y) * 0.5f - mnw.win_y) / ins_size,
                     (float)(std::atan2(q[1].x - q[0].x, q[1].y - q[0].y) * 180.0 / M_PI)});
    }
    return out;
  }
  // The glyph columns of the digit font drawn, left to right.
  static std::vector<int> glyphs() {
    std::vector<std::pair<float, int>> g;
    for (const auto& q : panel_fixture::quads()) {
      const float h = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
      if (std::fabs(h - 12.0f * ins_size) < 0.01f) g.push_back({q[0].x, (int)std::lround(q[0].s * 16.0f)});
    }
    std::sort(g.begin(), g.end());
    std::vector<int> out;
    for (auto& p : g) out.push_back(p.second);
    return out;
  }
};

class AutopilotPanel : public Controls {};
class EngineLevers : public Controls {};
class FlapsAndTrims : public Controls {};

// ---- the autopilot panel ----------------------------------------------------------

TEST_F(AutopilotPanel, EngageButtonsRunTheirModesCommandWhateverTheKeys) {
  // Nothing bound to the modes and a message being typed: a key could not
  // have reached the autopilot, the button still does.
  std::memset(mnw.key, 0, sizeof mnw.key);
  mnw.typing_message = 1;
  struct step {
    int type;
    std::function<void()> before;
    bool press;
    std::function<bool()> after;
    int frame;
  };
  const step steps[] = {
      {253, [] { nav.mode_hnav = 19; }, true, [] { return nav.mode_hnav == 9; }, 0},
      {253, [] {}, true, [] { return nav.mode_hnav == 18; }, 1},
      {253, [] { nav.mode_hnav = 19; }, false, [] { return nav.mode_hnav == 19; }, 2},
      {262, [] { nav.mode_vnav = 21; }, false, [] { return nav.mode_vnav == 21; }, 2},
      {247, [] {}, true, [] { return nav.mode_hdng == 11; }, 1},
      {400, [] {}, true, [] { return nav.mode_hdng == 12; }, 1},
      {400, [] {}, true, [] { return nav.mode_hdng == 9; }, 0},
      {256, [] { nav.mode_alt_ = 14; }, true, [] { return nav.mode_alt_ == 15; }, 1},
      {242, [] {}, true, [] { return nav.mode_thro == 10; }, 1},
      {265, [] {}, true, [] { return nav.loc_is_back == 1; }, 1},
      {265, [] {}, true, [] { return nav.loc_is_back == 0; }, 0},
  };
  for (const step& s : steps) {
    slot(s.type);
    s.before();
    mouse_at(5, -5);
    mnw.mouse_clicked = s.press;
    update_otto();
    EXPECT_TRUE(s.after()) << s.type;
    const std::vector<sprite> drawn = sprites(3);
    ASSERT_EQ(drawn.size(), 1u) << s.type;
    EXPECT_EQ(drawn[0].frame, s.frame) << s.type;
    EXPECT_EQ(mnw.cursor_type, 10);
  }
  // A press outside the button, or with a menu open, runs nothing.
  slot(247);
  mnw.mouse_clicked = 1;
  mouse_at(13, 0);
  update_otto();
  mouse_at(0, 0);
  mnw.menu_up = 3;
  update_otto();
  EXPECT_EQ(nav.mode_hdng, 9);
}

TEST_F(AutopilotPanel, LampTestLightsEveryLampAndNoneWithoutPower) {
  const int buttons[] = {242, 245, 399, 441, 257, 254, 266, 269, 251, 260, 263};
  const int lamps[] = {272, 273, 402, 444, 277, 276, 280, 281, 275, 278, 279};
  nav.auto_test_timeout = mnw.totl_time + 0.04f;
  nav.mode_vnav = 21;  // captured: its button shows frame 2 even in the test
  mouse_away();
  for (int t : buttons) {
    slot(t);
    update_otto();
    const std::vector<sprite> s = sprites(3);
    ASSERT_EQ(s.size(), 1u) << t;
    EXPECT_EQ(s[0].frame, t == 260 ? 2 : 1) << t;
  }
  for (int t : lamps) {
    slot(t);
    update_otto();
    const std::vector<sprite> s = sprites(2);
    ASSERT_EQ(s.size(), 1u) << t;
    EXPECT_EQ(s[0].frame, 1) << t;
  }
  // The test ends at its expiry; the lamps follow their modes again.
  mnw.totl_time += 0.05f;
  slot(275);
  update_otto();
  EXPECT_EQ(sprites(2).at(0).frame, 0);
  // Without avionics, or on a bus at 0.1, nothing is drawn, yet a button works.
  nav.auto_test_timeout = mnw.totl_time + 1;
  for (auto cut : std::vector<std::function<void()>>{[] { set.avionics = 0; }, [] { flt[0].ENGN_bat_volt[0] = 0.1f; }}) {
    SetUp();
    nav.auto_test_timeout = mnw.totl_time + 1;
    cut();
    for (int t : {247, 273}) {
      slot(t);
      mouse_at(0, 0);
      mnw.mouse_clicked = 1;
      update_otto();
      EXPECT_TRUE(panel_fixture::quads().empty()) << t;
    }
    EXPECT_EQ(nav.mode_hdng, 11);
  }
}

TEST_F(AutopilotPanel, KnobsStepOnAClickRunWhenHeldAndSnapOnRelease) {
  struct row {
    const char* what;
    int type;
    float mx, my;
    int clicked, dragging, delayed;
    std::function<void()> prep;
    float* target;
    float want;
  };
  const row rows[] = {
      {"altitude click", 284, 5, 5, 1, 1, 0, [] {}, &nav.alt_hold_ft_dial, 10100},
      {"altitude held", 496, 5, 5, 0, 1, 1, [] {}, &nav.alt_hold_ft_dial, 10040},
      {"altitude lower half", 292, 20, -5, 1, 1, 0, [] {}, &nav.alt_hold_ft_dial, 9900},
      {"on the diagonal", 284, 5, -5, 1, 1, 0, [] {}, &nav.alt_hold_ft_dial, 10000},
      {"altitude top", 284, 5, 5, 1, 1, 0, [] { nav.alt_hold_ft_dial = 99850; }, &nav.alt_hold_ft_dial, 99900},
      {"vertical speed floor", 285, -5, -5, 1, 1, 0, [] { nav.vvi_hold_fpm = -9950; }, &nav.vvi_hold_fpm, -9999},
      {"knots", 282, 5, 5, 1, 1, 0, [] {}, &nav.asi_hold_kts_mac, 251},
      {"Mach", 494, 5, 5, 1, 1, 0, [] { nav.km_is_mach = 1; nav.asi_hold_kts_mac = 0.8f; }, &nav.asi_hold_kts_mac, 0.81f},
      {"Mach held", 494, 5, 5, 0, 1, 1, [] { nav.km_is_mach = 1; nav.asi_hold_kts_mac = 0.8f; }, &nav.asi_hold_kts_mac, 0.802f},
      {"heading past 360 wraps", 283, 5, 5, 0, 1, 1, [] { nav.hdg_hold_mag = 359.9f; }, &nav.hdg_hold_mag, 0.5f},
      {"heading below 0 wraps", 283, -5, -5, 1, 1, 0, [] { nav.hdg_hold_mag = 0.5f; }, &nav.hdg_hold_mag, 359.5f},
      {"outside the knob", 284, 16, 0, 1, 1, 0, [] {}, &nav.alt_hold_ft_dial, 10000},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    slot(r.type);
    mouse_at(r.mx, r.my);
    mnw.mouse_clicked = r.clicked;
    mnw.now_dragging = r.dragging;
    mnw.delay_dragging = r.delayed;
    update_otto();
    EXPECT_NEAR(*r.target, r.want, 1e-3f) << r.what;
  }
  // The held altitude snaps to 100 ft on release; what others wrote is
  // snapped too, without the limits: +-9999 becomes +-10000, 359.6 is 360.
  SetUp();
  slot(284);
  mouse_at(5, 5);
  mnw.now_dragging = mnw.delay_dragging = 1;
  update_otto();
  update_otto();
  EXPECT_NEAR(nav.alt_hold_ft_dial, 10080, 1e-3f);
  mnw.now_dragging = mnw.delay_dragging = 0;
  mouse_away();
  nav.vvi_hold_fpm = -9999;
  nav.hdg_hold_mag = 359.6f;
  update_otto();
  EXPECT_EQ(nav.alt_hold_ft_dial, 10100);
  EXPECT_EQ(nav.vvi_hold_fpm, -10000);
  EXPECT_EQ(nav.hdg_hold_mag, 360);
  nav.vvi_hold_fpm = 9999;
  update_otto();
  EXPECT_EQ(nav.vvi_hold_fpm, 10000);
}

TEST_F(AutopilotPanel, BankRingStepsAroundTheHeadingKnob) {
  struct row {
    const char* what;
    float mx, my;
    int ring, heading;
    bool ring_drawn;
  };
  const row rows[] = {
      {"ring, upper right", 16, 16, 4, 90, true},
      {"ring, lower left", -20, -18, 2, 90, true},
      {"inner zone: the heading only", 3, 3, 3, 91, false},
      {"knob zone outside the inner: both", 12, 12, 4, 91, true},
  };
  for (const row& r : rows) {
    SetUp();
    slot(495);
    mouse_at(r.mx, r.my);
    mnw.mouse_clicked = 1;
    update_otto();
    EXPECT_EQ(nav.hdg_roll_mode, r.ring) << r.what;
    EXPECT_EQ(nav.hdg_hold_mag, r.heading) << r.what;
    EXPECT_EQ(sprites(7).size(), r.ring_drawn ? 1u : 0u) << r.what;
  }
  // The ring stays within 0..6.
  nav.hdg_roll_mode = 6;
  slot(495);
  mouse_at(16, 16);
  update_otto();
  EXPECT_EQ(nav.hdg_roll_mode, 6);
}

TEST_F(AutopilotPanel, ReadoutsAndCountersShowTheTargets) {
  constexpr int L = NUM_lead_zero, P = NUM_period, D = NUM_dash;
  struct row {
    int type;
    std::function<void()> prep;
    std::vector<int> want;
  };
  const row rows[] = {
      {290, [] { nav.km_is_mach = 1; nav.asi_hold_kts_mac = 0.05f; }, {L, P, L, 5}},
      {592, [] { nav.km_is_mach = 1; nav.asi_hold_kts_mac = 1.2f; }, {1, P, 2, 0}},
      {290, [] {}, {2, 5, 0}},
      {290, [] { nav.asi_hold_kts_mac = 0; }, {L, L, L}},
      {291, [] { nav.hdg_hold_mag = 5; }, {L, L, 5}},
      {594, [] { nav.alt_hold_ft_dial = 35000; }, {3, 5, 0, 0, 0}},
      {293, [] { nav.vvi_hold_fpm = -500; }, {D, L, 5, 0, 0}},
  };
  mouse_away();
  for (const row& r : rows) {
    SetUp();
    r.prep();
    slot(r.type);
    update_otto();
    EXPECT_EQ(glyphs(), r.want) << r.type;
    // The glass read-outs light their face first.
    EXPECT_EQ(sprites(1).size(), r.type >= 592 ? 1u : 0u) << r.type;
  }
  struct count {
    int type;
    std::function<void()> prep;
    float want;
  };
  const count counts[] = {
      {289, [] { nav.vvi_hold_fpm = -500; }, 1050}, {289, [] { nav.vvi_hold_fpm = 500; }, 50},
      {287, [] { nav.hdg_hold_mag = 359.5f; }, 360}, {288, [] {}, 100},
      {286, [] { nav.km_is_mach = 1; nav.asi_hold_kts_mac = 0.78f; }, 78},
  };
  for (const count& c : counts) {
    SetUp();
    c.prep();
    slot(c.type);
    update_otto();
    ASSERT_EQ(g_drums.size(), 1u) << c.type;
    EXPECT_NEAR(g_drums[0], c.want, 1e-3f) << c.type;
  }
  // With the bus dead the speed counter still turns with its knob; the
  // read-out stays dark.
  SetUp();
  set.avionics = 0;
  slot(290);
  update_otto();
  EXPECT_TRUE(glyphs().empty());
  slot(286);
  mouse_at(5, 5);
  mnw.mouse_clicked = 1;
  update_otto();
  ASSERT_EQ(g_drums.size(), 1u);
  EXPECT_EQ(g_drums[0], 250);
  slot(282);
  update_otto();
  slot(286);
  mnw.mouse_clicked = 0;
  update_otto();
  EXPECT_EQ(g_drums.at(0), 251);
}

// ---- the engine levers -----------------------------------------------------------------

// An aircraft with beta and reverse: beta from 0.2 to 0.3 of the throttle
// travel, reverse below, forward above; levers travel from -40 to 40.
void reversing_aircraft() {
  veh[0].rev_thrust_EQ = veh[0].beta_prop_EQ = 1;
  veh[0].throt_max_FWD = veh[0].throt_max_REV = 1;
  for (int t : {47, 48, 52}) {
    cus_dat_1[t] = -40;
    cus_dat_2[t] = 40;
  }
  for (int e = 0; e < 8; e++) flt[0].CONT_prop_mode[e] = 1;
}

TEST_F(EngineLevers, TheReverseGateHoldsForwardForAQuarterSecond) {
  reversing_aircraft();
  struct row {
    float r;
    int delayed, mode;
    float thro;
  };
  // Beta from 0.2 to 0.3 of the travel, reverse below, forward above.
  const row rows[] = {{0.1f, 0, 1, 0}, {0.25f, 0, 1, 0}, {0.25f, 1, 2, 0}, {0.1f, 1, 3, 0.5f}, {0.65f, 0, 1, 0.5f}};
  for (const row& r : rows) {
    SetUp();
    reversing_aircraft();
    flt[0].CONT_thro_ref[0] = 0.8f;
    drag(48, 0, r.r, r.delayed);
    EXPECT_EQ(flt[0].CONT_prop_mode[0], r.mode) << r.r << " " << r.delayed;
    EXPECT_NEAR(flt[0].CONT_thro_ref[0], r.thro, 1e-4f) << r.r << " " << r.delayed;
  }
  // Held at idle by the gate, the handle stands at the bottom of the forward band.
  SetUp();
  reversing_aircraft();
  drag(47, 0, 0.0f, 0);
  const std::vector<sprite> s = sprites(1);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].y, -40 + 80 * 0.3f, 0.6f);
}

TEST_F(EngineLevers, TheMouseIsReadInInstrumentUnits) {
  reversing_aircraft();
  // On a slot drawn at twice its size, the lever's top quarter is still 0.75.
  drag(48, 0, 0.75f, 0, 2.0f);
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], (0.75f - 0.3f) / 0.7f, 1e-4f);
  // A lever with no travel reads the middle.
  SetUp();
  reversing_aircraft();
  cus_dat_1[48] = cus_dat_2[48] = 0;
  slot(48);
  mouse_at(0, 0);
  mnw.now_dragging = 1;
  update_econs(0);
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], (0.5f - 0.3f) / 0.7f, 1e-4f);
}

TEST_F(EngineLevers, LinearThrottleFramesMarkTheOuterEngines) {
  reversing_aircraft();
  struct row {
    int engines, en, frame;
  };
  const row rows[] = {{2, 0, 0}, {2, 1, 2}, {4, 2, 1}, {1, 0, 1}};
  mouse_away();
  for (const row& r : rows) {
    veh[0].num_engines = r.engines;
    slot(48);
    update_econs(r.en);
    const std::vector<sprite> s = sprites(6);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].frame, r.frame) << r.engines << " " << r.en;
  }
}

TEST_F(EngineLevers, TheGrabAllBandMovesEveryLeverOfTheKind) {
  reversing_aircraft();
  veh[0].num_engines = 3;
  // Slots at 480, 500 and 520: the band of each kind is centred on 500.
  set.thro_x_ctr = set.mixt_x_ctr = 500;
  const float slot_x[3] = {480, 500, 520};
  auto held_at = [&](int type, int e, float mx, float y) {
    slot(type);
    mnw.win_x = slot_x[e];
    mnw.mx = mx;
    mnw.my = Y0 + y;
    mnw.now_dragging = mnw.delay_dragging = 1;
    update_econs(e);
  };
  // Into reverse (a tenth of the travel) from engine 0's slot, outside its
  // own box: every engine takes its mode at once, then each its throttle.
  held_at(48, 0, 510, -32);
  for (int e = 0; e < 3; e++) EXPECT_EQ(flt[0].CONT_prop_mode[e], 3) << e;
  EXPECT_NEAR(flt[0].CONT_thro_ref[0], 0.5f, 1e-4f);
  EXPECT_EQ(flt[0].CONT_thro_ref[1], 0);
  for (int e = 1; e < 3; e++) held_at(48, e, 510, -32);
  for (int e = 0; e < 3; e++) EXPECT_NEAR(flt[0].CONT_thro_ref[e], 0.5f, 1e-4f) << e;
  // The mixtures follow the band too.
  for (int e = 0; e < 3; e++) held_at(52, e, 510, -20);
  for (int e = 0; e < 3; e++) EXPECT_NEAR(flt[0].CONT_mixt[e], 0.25f, 1e-4f) << e;
  // Without a centre line there is no band: only the lever under the mouse moves.
  set.mixt_x_ctr = 0;
  for (int e = 0; e < 3; e++) held_at(52, e, 525, 40);
  EXPECT_NEAR(flt[0].CONT_mixt[0], 0.25f, 1e-4f);
  EXPECT_NEAR(flt[0].CONT_mixt[1], 0.25f, 1e-4f);
  EXPECT_NEAR(flt[0].CONT_mixt[2], 1.0f, 1e-4f);
}

TEST_F(EngineLevers, SpeedbrakeDetentsAndTheirFloor) {
  struct row {
    float rqst;
    int engines, on_td;
    float want;
  };
  const row rows[] = {{0.3f, 1, 0, 0.5f},  {0.2f, 2, 0, 0.0f},   {-0.3f, 1, 0, 0.0f}, {-0.3f, 1, 1, -0.5f},
                      {0.3f, 0, 0, 0.3f},  {-0.3f, 0, 0, 0.0f},  {1.4f, 1, 0, 1.0f}};
  cus_dat_1[56] = -40;
  cus_dat_2[56] = 40;
  mouse_away();
  for (const row& r : rows) {
    veh[0].num_engines = r.engines;
    veh[0].sbrk_on_td_EQ = r.on_td;
    flt[0].sbrk_rqst = r.rqst;
    slot(56);
    update_econs(0);
    EXPECT_NEAR(flt[0].sbrk_rqst, r.want, 1e-6f) << r.rqst << " " << r.engines << " " << r.on_td;
  }
}

TEST_F(EngineLevers, HandlesWriteTheirRequestsAndShowTheActualRatio) {
  for (int t : {58, 59, 60, 61, 458}) {
    cus_dat_1[t] = -40;
    cus_dat_2[t] = 40;
    cus_dat_3[t] = 30;
    cus_dat_4[t] = -30;
  }
  // The sweep handle dragged a quarter down its travel asks for 0.25; its
  // indicator shows the actual sweep (frame 2) beside it.
  flt[0].swdi_rat = 0.5f;
  slot(58);
  mouse_at(-1, 20);
  mnw.now_dragging = 1;
  update_econs(0);
  EXPECT_NEAR(flt[0].swdi_rqst, 0.25f, 1e-4f);
  std::vector<sprite> s = sprites(3);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].frame, 2);
  EXPECT_NEAR(s[0].x, 19, 0.6f);
  EXPECT_NEAR(s[0].y, 0, 0.6f);
  // The collective moves every collective-pitch rotor between its own limits.
  veh[0].num_thrustpoints = 3;
  veh[0].prop_type[0] = veh[0].prop_type[2] = 3;
  veh[0].prop_type[1] = 5;
  veh[0].min_pitch[0] = 0, veh[0].max_pitch[0] = 20;
  veh[0].min_pitch[2] = 4, veh[0].max_pitch[2] = 12;
  flt[0].POINT_pitch_deg_ref[1] = 7;
  slot(60);
  mouse_at(0, 0);
  update_econs(0);
  EXPECT_NEAR(flt[0].POINT_pitch_deg_ref[0], 10, 1e-4f);
  EXPECT_NEAR(flt[0].POINT_pitch_deg_ref[2], 8, 1e-4f);
  EXPECT_EQ(flt[0].POINT_pitch_deg_ref[1], 7);
  EXPECT_EQ(sprites(2).size(), 2u);
  // No collective rotor: no handle.
  veh[0].prop_type[0] = veh[0].prop_type[2] = 1;
  slot(60);
  update_econs(0);
  EXPECT_TRUE(sprites(2).empty());
}

TEST_F(EngineLevers, TheSynchroscopeTurnsByTheSpeedDifference) {
  auto angle = [] {
    const std::vector<sprite> s = sprites(1);
    return s.empty() ? NAN : s[0].ang;
  };
  make_slot(0, 605, X0, Y0);
  book_layer(2, STRIP_W, STRIP_H, STRIP_TEX_W, 32);
  auto turn = [&](float a, float b) {
    flt[0].POINT_tac_rad[0] = a;
    flt[0].POINT_tac_rad[1] = b;
    gl_record::start();
    update_engine_sync();
    return angle();
  };
  const float a0 = turn(0, 0);
  EXPECT_EQ(turn(200, 200), a0);
  const float a1 = turn(100, 130);
  EXPECT_NEAR(std::remainder(a1 - a0, 360.0f), 30, 1e-3f);
  const float a2 = turn(130, 100);
  EXPECT_NEAR(std::remainder(a2 - a0, 360.0f), 0, 1e-3f);
}

TEST_F(EngineLevers, RocketButtonsFireWhileHeldAndFromTheJoystick) {
  slot(382);
  mouse_at(5, 5);
  mnw.now_dragging = 1;
  update_rocket(0, -1, 2 * mnw.prd_FM);
  EXPECT_EQ(flt[0].rocket_mode, 382);
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, mnw.totl_time + 0.04f);
  ASSERT_EQ(sprites(2).size(), 1u);
  EXPECT_EQ(sprites(2)[0].frame, 1);
  // Released: the timeout is left to lapse and the button is up.
  mnw.totl_time += 0.1f;
  mnw.now_dragging = 0;
  slot(382);
  update_rocket(0, -1, 0.04f);
  EXPECT_LT(flt[0].rocket_timeout, mnw.totl_time);
  EXPECT_EQ(sprites(2).at(0).frame, 0);
  // The joystick's call fires the type it names from any slot and draws nothing.
  slot(48);
  mouse_away();
  update_rocket(0, 385, 0.04f);
  EXPECT_EQ(flt[0].rocket_mode, 385);
  EXPECT_FLOAT_EQ(flt[0].rocket_timeout, mnw.totl_time + 0.04f);
  EXPECT_TRUE(panel_fixture::quads().empty());
}

// ---- flaps and trims --------------------------------------------------------------------

// Flap detents at 0, 10, 20 and 40 degrees; levers and indicators travel
// from -35 to 35.
void four_detents() {
  const float dn[4] = {0, 10, 20, 40};
  for (int e = 0; e < 4; e++) veh[0].flap_dn[e] = dn[e];
  veh[0].flap_detents = 3;
  for (int t : {62, 65, 453}) {
    cus_dat_1[t] = -35;
    cus_dat_2[t] = 35;
  }
}

TEST_F(FlapsAndTrims, TheLeverSnapsEveryRequestToTheNearestDetent) {
  four_detents();
  struct row {
    const char* what;
    std::function<void()> prep;
    float rqst, want;
  };
  const row rows[] = {
      {"between 10 and 20", [] {}, 0.375f, 0.25f},
      {"a key's request", [] {}, 0.6f, 0.5f},
      {"halfway: the lower detent", [] {}, 0.75f, 0.5f},
      {"all detents equal", [] { for (float& d : veh[0].flap_dn) d = 15; }, 0.9f, 0.5f},
      {"detent 0 not at 0", [] { veh[0].flap_dn[0] = 5; veh[0].flap_dn[1] = 12; }, 0.3f, 0.2f},
      {"a last detent beyond the table is held to 7", [] { veh[0].flap_detents = 40; veh[0].flap_dn[7] = 40; }, 0.9f, 1.0f},
  };
  mouse_away();
  for (const row& r : rows) {
    SetUp();
    four_detents();
    r.prep();
    flt[0].flap_rqst = r.rqst;
    slot(62);
    update_flaps();
    EXPECT_NEAR(flt[0].flap_rqst, r.want, 1e-5f) << r.what;
  }
  // A drag sets the request from the mouse's height, then snaps it.
  SetUp();
  four_detents();
  slot(62);
  mouse_at(0, -35 + 70 * 0.1f);  // 0.9 of the way down
  mnw.now_dragging = 1;
  update_flaps();
  EXPECT_NEAR(flt[0].flap_rqst, 1.0f, 1e-5f);
}

TEST_F(FlapsAndTrims, LightsAndIndicatorsFollowTheActualFlaps) {
  four_detents();
  struct row {
    const char* what;
    std::function<void()> prep;
    float rat, rqst;
    int transit, up, approach, down;
  };
  const row rows[] = {
      {"up", [] {}, 0, 0, 0, 1, 0, 0},
      {"moving to detent 1", [] {}, 0.1f, 0.25f, 1, 0, 0, 0},
      {"at detent 1", [] {}, 0.25f, 0.25f, 0, 0, 1, 0},
      {"full", [] {}, 1, 1, 0, 0, 0, 1},
      // Detent 1 of 5, 12, 20, 40 is a fifth of the travel, not 12/40.
      {"approach with detent 0 at 5", [] { veh[0].flap_dn[0] = 5; veh[0].flap_dn[1] = 12; }, 0.2f, 0.2f, 0, 0, 1, 0},
      {"one detent has no approach", [] { veh[0].flap_detents = 0; veh[0].flap_dn[0] = 0; }, 0, 0, 0, 1, 0, 0},
      {"a last detent at 0", [] { for (float& d : veh[0].flap_dn) d = 0; }, 0.5f, 0.5f, 0, 0, 1, 0},
  };
  mouse_away();
  for (const row& r : rows) {
    SetUp();
    four_detents();
    r.prep();
    flt[0].flap_rat = r.rat;
    flt[0].flap_rqst = r.rqst;
    const int want[4] = {r.transit, r.up, r.approach, r.down};
    for (int k = 0; k < 4; k++) {
      slot(601 + k);
      update_flaps();
      const std::vector<sprite> s = sprites(2);
      ASSERT_EQ(s.size(), 1u);
      EXPECT_EQ(s[0].frame, want[k]) << r.what << ", light " << 601 + k;
      EXPECT_NEAR(s[0].x, -29, 0.6f);
    }
  }
  // The linear pointer runs from y2 (up) to y1 (down); the round needle from
  // y1 to y2 degrees, or over the aircraft's own scale.
  SetUp();
  four_detents();
  flt[0].flap_rat = 0.25f;
  slot(65);
  update_flaps();
  EXPECT_NEAR(sprites(1).at(0).y, 35 - 70 * 0.25f, 0.6f);
  slot(453);
  update_flaps();
  EXPECT_NEAR(sprites(1).at(0).ang, -35 + 70 * 0.25f, 0.01f);
  veh[0].cus_rnd_use[22] = 1;
  veh[0].cus_rnd_lo_val[22] = 0, veh[0].cus_rnd_hi_val[22] = 0.5f;
  veh[0].cus_rnd_lo_ang[22] = 0, veh[0].cus_rnd_hi_ang[22] = 100;
  flt[0].flap_rat = 0.8f;  // beyond the scale: held at its end
  slot(453);
  update_flaps();
  EXPECT_NEAR(sprites(1).at(0).ang, 100, 0.01f);
}

void trim_speeds() {
  veh[0].elev_trim_speedrat = 2;
  veh[0].rudd_trim_speedrat = 3;
  veh[0].ailn_trim_speedrat = 4;
}

TEST_F(FlapsAndTrims, WheelsStepOnAClickAndRunOnceHeld) {
  trim_speeds();
  // The lower box of the elevator wheel raises the trim.
  slot(66);
  mouse_at(0, -15);
  mnw.mouse_clicked = mnw.now_dragging = 1;
  update_trims(-1, mnw.delay_dragging);
  EXPECT_NEAR(flt[0].elev_trim, 0.0005f * 2, 1e-7f);
  // Held, nothing more until 0.25 s have passed; then every frame.
  mnw.mouse_clicked = 0;
  for (int k = 0; k < 5; k++) update_trims(-1, mnw.delay_dragging);
  EXPECT_NEAR(flt[0].elev_trim, 0.001f, 1e-7f);
  mnw.delay_dragging = 1;
  update_trims(-1, mnw.delay_dragging);
  EXPECT_NEAR(flt[0].elev_trim, 0.001f + 0.02f * 0.05f * 2, 1e-7f);
  // The other wheels and boxes.
  struct row {
    int type;
    float mx, my;
    float* trim;
    float want;
  };
  const row rows[] = {{66, 0, 15, &flt[0].elev_trim, -0.001f}, {68, -15, 0, &flt[0].rudd_trim, -0.0015f},
                      {68, 15, 0, &flt[0].rudd_trim, 0.0015f},  {70, 15, 0, &flt[0].ailn_trim, 0.002f},
                      {72, 0, -15, &flt[0].rotr_trim, 0.004f},  {70, 0, 0, &flt[0].ailn_trim, 0}};
  for (const row& r : rows) {
    SetUp();
    trim_speeds();
    slot(r.type);
    mouse_at(r.mx, r.my);
    mnw.mouse_clicked = 1;
    update_trims(-1, 0);
    EXPECT_NEAR(*r.trim, r.want, 1e-7f) << r.type << " " << r.mx << " " << r.my;
  }
}

TEST_F(FlapsAndTrims, KeysAndJoystickTrimAsTheWheelsDoAndDrawNothing) {
  trim_speeds();
  struct row {
    std::function<void()> call;
    float* trim;
    float want;
  };
  const row rows[] = {
      // A key press is one small step; its auto-repeat key-downs move with the period.
      {[] { mnw.any_key_is_down = 0; slot_command(73); }, &flt[0].elev_trim, 0.001f},
      {[] { mnw.any_key_is_down = 1; slot_command(73); }, &flt[0].elev_trim, 0.002f},
      {[] { slot_command(72); }, &flt[0].elev_trim, -0.001f},
      {[] { slot_command(70); }, &flt[0].rudd_trim, -0.0015f},
      {[] { slot_command(71); }, &flt[0].rudd_trim, 0.0015f},
      {[] { slot_command(68); }, &flt[0].ailn_trim, -0.002f},
      {[] { update_trims(34, 1); }, &flt[0].ailn_trim, 0.004f},
      {[] { update_trims(27, 0); }, &flt[0].rotr_trim, 0.004f},
      {[] { flt[0].rotr_trim = 1; update_trims(27, 1); }, &flt[0].rotr_trim, 1},
      {[] { update_trims(28, 1); }, &flt[0].rotr_trim, 0},
  };
  for (const row& r : rows) {
    SetUp();
    trim_speeds();
    // Whatever slot the panel walked last.
    slot(67);
    r.call();
    EXPECT_NEAR(*r.trim, r.want, 1e-7f);
    EXPECT_TRUE(gl_record::got().prims.empty());
  }
}

TEST_F(FlapsAndTrims, TheWheelTurnsWhileTrimmingAndStopsAPeriodAfter) {
  // Later than any turn an earlier test started (the wheels live for the run).
  mnw.totl_time = 500;
  auto frame = [this] {
    slot(66);
    mouse_away();
    update_trims(-1, 0);
    return sprites(10).at(0).frame;
  };
  const int start = frame();
  EXPECT_EQ(frame(), start);
  // Each nose-up step turns the wheel back by 0.4 frames (20 x the period),
  // and so does the panel's own call within that period: 2.4 frames.
  for (int k = 0; k < 5; k++) update_trims(24, 1);
  const int turned = frame();
  const int back = (start - turned + 10) % 10;
  EXPECT_TRUE(back == 2 || back == 3) << start << " " << turned;
  // One period after the last step it stands.
  mnw.totl_time += 0.02f;
  EXPECT_EQ(frame(), turned);
  EXPECT_EQ(frame(), turned);
}

TEST_F(FlapsAndTrims, IndicatorsScaleEachSideByItsLimit) {
  veh[0].max_trim_elev = 0.3f, veh[0].min_trim_elev = 0.2f;
  veh[0].max_trim_rudd = 0.5f, veh[0].min_trim_rudd = 0.25f;
  veh[0].max_trim_ailn = 0.4f, veh[0].min_trim_ailn = 0;
  struct row {
    int type;
    std::function<void()> prep;
    float x, y;
  };
  const row rows[] = {
      {67, [] { flt[0].elev_trim = 0.3f; }, 0, -25},  {67, [] { flt[0].elev_trim = -0.2f; }, 0, 25},
      {69, [] { flt[0].rudd_trim = 0.25f; }, 7.5f, 0}, {69, [] { flt[0].rudd_trim = -0.25f; }, -15, 0},
      {71, [] { flt[0].ailn_trim = 0.4f; }, 15, 0},   {71, [] { flt[0].ailn_trim = -0.1f; }, 0, 0},
      {73, [] { flt[0].rotr_trim = 0.75f; }, 0, -10},
  };
  mouse_away();
  for (const row& r : rows) {
    r.prep();
    slot(r.type);
    update_trims(-1, 0);
    const std::vector<sprite> s = sprites(1);
    ASSERT_EQ(s.size(), 1u) << r.type;
    EXPECT_NEAR(s[0].x, r.x, 0.6f) << r.type;
    EXPECT_NEAR(s[0].y, r.y, 0.6f) << r.type;
  }
}

}  // namespace
