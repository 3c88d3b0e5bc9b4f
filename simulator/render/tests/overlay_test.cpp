// The rain and snow around the camera, the windshield and the 2-D overlay,
// drawn into a window with what reaches OpenGL recorded.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/network.h"
#include "simulator/render/overlay.h"
#include "simulator/ui/set_struct.h"

namespace {
std::vector<int> sounds_played;
}  // namespace

extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float, float) { sounds_played.push_back(slot); }

namespace {

class OverlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    drawkit_support::fresh_frame();
    std::memset((void*)&atm, 0, sizeof atm);
    std::memset((void*)&flt[0], 0, sizeof flt[0]);
    std::memset((void*)&veh[0], 0, sizeof veh[0]);
    std::memset((void*)&set, 0, sizeof set);
    ren.FOV = 60.0f;
    ren.zoom_act = 1.0f;
    ren.cos_final_psi = ren.cos_final_the = 1.0f;
    ren.sin_final_psi = ren.sin_final_the = 0.0f;
    ren.night_vision_on = 0;
    ren.glare_rat = 0.0f;
    ren.current_alpha = 1.0f;
    for (int a = 0; a < 3; a++) {
      ren.view_xyz[a] = 0.0f;
      ren.xyz_lo_cone_sky[a] = -1000.0f;
      ren.xyz_hi_cone_sky[a] = 1000.0f;
    }
    ren.view_type_act = 1500;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
    mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
    mnw.first_miss_cycle = 0;
    mnw.prd_FM = 0.0f;
    con.ktstomsc = 0.514444f;
    sounds_played.clear();
  }
  // The points of the last GL_POINTS batch, and the colours given with them.
  static std::vector<gl_record::vertex> points() {
    for (auto it = gl_record::got().prims.rbegin(); it != gl_record::got().prims.rend(); ++it)
      if (it->mode == GL_POINTS) return it->v;
    return {};
  }
  static int prims(GLenum mode) {
    int n = 0;
    for (const auto& p : gl_record::got().prims) n += p.mode == mode;
    return n;
  }
};

using Windshield = OverlayFixture;

TEST_F(Windshield, DropsDoNotDependOnIntensityAndEqualRainAndSnowIsSnow) {
  struct row {
    float rain, snow, grey;
  } rows[] = {{0.1f, 0.0f, 0.75f}, {0.9f, 0.0f, 0.75f}, {0.4f, 0.4f, 1.0f}};
  std::vector<gl_record::vertex> first;
  for (const row& r : rows) {
    atm.rain_rat_amb = r.rain;
    atm.snow_rat_amb = r.snow;
    gl_record::start();
    OGL_rain();
    const auto v = points();
    ASSERT_GT(v.size(), 1000u);
    if (first.empty()) first = v;
    ASSERT_EQ(v.size(), first.size()) << r.rain;
    EXPECT_EQ(v[0].x, first[0].x);
    EXPECT_EQ(v.back().z, first.back().z);
    const auto& c = gl_record::got().colours.back();
    EXPECT_NEAR(c[0], r.grey, 1e-5) << r.rain << " " << r.snow;
    EXPECT_NEAR(c[2], r.grey, 1e-5);
  }
}

// 0.01 or less draws nothing and leaves the field where it was, although the
// aircraft moves.
TEST_F(Windshield, AtOnePercentNothingIsDrawnOrScrolled) {
  atm.rain_rat_amb = 0.5f;
  gl_record::start();
  OGL_rain();
  const auto before = points();
  ASSERT_FALSE(before.empty());
  mnw.prd_FM = 0.1f;
  flt[0].vx = 30.0f;
  atm.rain_rat_amb = 0.006f;
  atm.snow_rat_amb = 0.004f;
  gl_record::start();
  OGL_rain();
  EXPECT_EQ(prims(GL_POINTS), 0);
  mnw.prd_FM = 0.0f;
  atm.rain_rat_amb = 0.5f;
  gl_record::start();
  OGL_rain();
  const auto after = points();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[0].x, before[0].x);
}

TEST_F(Windshield, DropOpacityFallsOffOverTwentyMetresAhead) {
  struct row {
    float psi_deg, x, z, alpha;
  } rows[] = {
      {0, 0, -10, 0.5f}, {0, 0, -20, 0.0f}, {0, 0, -19, 0.05f}, {0, 0, 5, 0.0f}, {0, 0, 0, 0.0f},
      {90, 10, 0, 0.5f},  // looking east
  };
  for (const row& r : rows) {
    ren.sin_final_psi = std::sin(r.psi_deg * (float)M_PI / 180.0f);
    ren.cos_final_psi = std::cos(r.psi_deg * (float)M_PI / 180.0f);
    const float p[3] = {r.x, 0.0f, r.z};
    EXPECT_NEAR(rain_drop_alpha(p), r.alpha, 1e-4) << r.psi_deg << " " << r.x << " " << r.z;
  }
}

// Hail of 2 leaves about two marks a second, each with its sound, up to 50;
// a new flight clears them; 0.5 leaves none.
TEST_F(Windshield, HailMarksAccumulateUpToFiftyUntilANewFlight) {
  mnw.prd_FM = 0.05f;
  mnw.first_miss_cycle = 1;
  OGL_windshield_effects(1, 0.0f, 0.0f);
  mnw.first_miss_cycle = 0;
  for (int k = 0; k < 200; k++) OGL_windshield_effects(1, 0.5f, 0.0f);
  EXPECT_EQ(windshield_marks(), 0);
  for (int k = 0; k < 200; k++) OGL_windshield_effects(1, 2.0f, 0.0f);  // 10 s
  EXPECT_GE(windshield_marks(), 10);
  EXPECT_LE(windshield_marks(), 32);
  for (int k = 0; k < 2000; k++) OGL_windshield_effects(1, 2.0f, 0.0f);
  EXPECT_EQ(windshield_marks(), 50);
  EXPECT_EQ(sounds_played, std::vector<int>(50, 44));
  gl_record::start();
  OGL_windshield_effects(1, 0.0f, 0.0f);
  EXPECT_EQ(prims(GL_QUADS), 50);
  // not in other views, but kept until a new flight
  OGL_windshield_effects(0, 2.0f, 0.0f);
  EXPECT_EQ(windshield_marks(), 50);
  mnw.first_miss_cycle = 1;
  OGL_windshield_effects(0, 0.0f, 0.0f);
  EXPECT_EQ(windshield_marks(), 0);
}

TEST_F(Windshield, FrostAndTheYawString) {
  mnw.first_miss_cycle = 1;
  OGL_windshield_effects(0, 0.0f, 0.0f);
  mnw.first_miss_cycle = 0;
  struct row {
    float ice, alpha;
  } frost[] = {{0.25f, 0.5f}, {1.0f, 1.0f}, {4.0f, 1.0f}};
  for (const row& r : frost) {
    gl_record::start();
    OGL_windshield_effects(1, 0.0f, r.ice);
    ASSERT_EQ(prims(GL_QUADS), 1) << r.ice;
    EXPECT_NEAR(gl_record::got().colours.back()[3], r.alpha, 1e-4) << r.ice;
  }

  // The frost keeps its crystals square in the view of each call: a
  // narrower view repeats the image more often down.
  mnw.x2_pix = 512.0f;
  gl_record::start();
  OGL_windshield_effects(1, 0.0f, 0.25f);
  ASSERT_EQ(prims(GL_QUADS), 1);
  float t_max = 0;
  for (const auto& v : gl_record::got().prims.back().v) t_max = std::max(t_max, v.t);
  EXPECT_NEAR(t_max, 3.0f * 768.0f / 512.0f, 1e-4);
  mnw.x2_pix = 1024.0f;

  veh[0].yawstring_x = 500.0f;
  veh[0].yawstring_y = 300.0f;
  struct yaw {
    int view;
    float v;
    bool drawn;
  } yaws[] = {{1500, 2.0f, true}, {1500, 0.5f, false}, {1524, 2.0f, false}};
  for (const yaw& y : yaws) {
    ren.view_type_act = y.view;
    flt[0].V_msc = y.v;
    gl_record::start();
    OGL_windshield_effects(1, 0.0f, 0.0f);
    EXPECT_EQ(prims(GL_LINES) + prims(GL_LINE_STRIP), y.drawn ? 1 : 0) << y.view << " " << y.v;
  }
}

// ---- the 2-D overlay ---------------------------------------------------------------------

class Overlay : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    if (IsSkipped()) return;
    overlay_reset();
    mnw.xy_scale = 1.0f;
    mnw.y_res_now = 768;
    mnw.y_off = 0.0f;
    mnw.replay_mode = 0;
    mnw.mouse_clicked = mnw.now_dragging = 0;
    mnw.mouse_is_joy = 1;  // no control cross
    mnw.movie_in_prog = 0;
    atc.menu_up = 0;
    pat.lotime = 100.0f;
    pat.hitime = 400.0f;
  }
  float y_top() const { return 768.0f; }
  void draw() {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    WORLD_scene_2d_overlay();
  }
};

TEST_F(Overlay, ReplayBarThumbAndDragging) {
  mnw.replay_mode = 5;
  struct row {
    float lo, hi, mx, my;
    bool dragging;
    float time;  // after the pass; the replay time starts at 250
  } rows[] = {
      {100, 400, -1, 0, false, 250},     // no drag
      {100, 400, 0, -60, true, 100},     // left of the bar: the start
      {100, 400, 1024, -60, true, 400},  // right of it: the end
      {100, 400, 511.5f, -60, true, 250},
      {100, 400, 511.5f, -80, true, 250},  // below the band
      {100, 400, 511.5f, -40, true, 250},  // above it
      {150, 150, 900, -60, true, 150},   // a span of no length gives its start
  };
  for (const row& r : rows) {
    pat.lotime = r.lo;
    pat.hitime = r.hi;
    mnw.totl_time = 250.0f;
    mnw.now_dragging = r.dragging;
    mnw.mx = r.mx;
    mnw.my = y_top() + r.my;
    draw();
    EXPECT_NEAR(mnw.totl_time, r.time, 0.01f) << r.lo << " " << r.mx << " " << r.my;
  }
  pat.lotime = pat.hitime = 150.0f;
  EXPECT_EQ(replay_thumb_x(), 511.5f);
  pat.hitime = 450.0f;
  mnw.totl_time = 1000.0f;
  EXPECT_EQ(replay_thumb_x(), 1013.0f);
}

// A click on a replay button sends its message to a peer at slot 17 only
// when the slot is in use and connected, and only for modes 2 to 8.
TEST_F(Overlay, ReplayButtonsTellAConnectedPeer) {
  const int sock = OS_udp_open(0);
  ASSERT_GE(sock, 0);
  auto take = [&] {
    std::vector<std::string> got;
    unsigned char buf[3000];
    for (int tries = 0; tries < 50 && !OS_udp_waiting(sock); tries++) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    while (OS_udp_waiting(sock)) {
      const int n = OS_udp_receive(sock, buf, sizeof buf, nullptr, nullptr);
      if (n < 4) break;
      got.emplace_back((const char*)buf, 4);
    }
    return got;
  };
  const float x[9] = {428, 448, 471, 489, 512, 535, 553, 576, 596};
  const char* msg[9] = {"", "R_FR", "R_RR", "R_SR", "STOP", "R_SF", "R_RF", "R_FF", ""};
  auto click = [&](int mode) {
    mnw.replay_mode = 5;
    mnw.mouse_clicked = 1;
    mnw.mx = x[mode - 1] + 3.0f;
    mnw.my = y_top() - 35.0f - 3.0f;
    draw();
    mnw.mouse_clicked = 0;
  };
  net.use_ip[17] = 1;
  std::snprintf(net.their_ip_str[17], sizeof net.their_ip_str[17], "127.0.0.1");
  std::snprintf(net.their_port_str[17], sizeof net.their_port_str[17], "%d", OS_udp_port(sock));
  NET_re_init();
  ASSERT_TRUE(net.got_ip[17]);
  for (int mode = 1; mode <= 9; mode++) {
    click(mode);
    EXPECT_EQ(mnw.replay_mode, mode);
    const std::vector<std::string> want = msg[mode - 1][0] ? std::vector<std::string>{msg[mode - 1]}
                                                           : std::vector<std::string>{};
    EXPECT_EQ(take(), want) << mode;
  }
  net.use_ip[17] = 0;
  click(2);
  EXPECT_EQ(mnw.replay_mode, 2);
  EXPECT_TRUE(take().empty()) << "slot 17 not in use";
  NET_close();
  OS_udp_close(sock);
}

// The checklist's line is always one the checklist holds, and its buttons
// step within it, speaking nothing past its ends.
TEST_F(Overlay, ChecklistStaysWithinItsLines) {
  stl.has_checklist = stl.show_checklist = 1;
  stl.has_text_disp = 0;
  for (int k = 0; k < 200; k++) stl.buff_checklist[k] = "line " + std::to_string(k);
  struct row {
    int now, max;
    float click_dx;  // from the box's left edge; 0: no click
    int want;
  } rows[] = {
      {300, 500, 0, 199},  // a count beyond the lines the checklist can hold
      {-4, 10, 0, 0},
      {10, 10, 24, 10},    // forward at the last line
      {0, 10, 13, 0},      // back at the first
      {5, 10, 24, 6},
      {5, 10, 13, 4},
  };
  const float b = 560.0f + 60.0f;  // the box's top
  for (const row& r : rows) {
    msc.checklist_now = r.now;
    msc.checklist_max = r.max;
    mnw.mouse_clicked = r.click_dx > 0;
    mnw.mx = 200.0f + r.click_dx;
    mnw.my = b - 7.0f;
    draw();
    EXPECT_EQ(msc.checklist_now, r.want) << r.now << " " << r.max << " " << r.click_dx;
  }
  mnw.mouse_clicked = 0;
  stl.has_checklist = stl.show_checklist = 0;
}

// Over a grey frame: red-out is red, black-out black, glare white.
TEST_F(Overlay, RedOutBlackOutAndGlareTints) {
  set.draw_g_load = 1;
  mnw.prd_FM = 1.0f;  // each lag reaches its target in one pass
  struct row {
    float g, glare;
    int r_lo, r_hi, g_lo, g_hi;
  } rows[] = {
      {-4.0f, 0.0f, 200, 255, 0, 30},   // red-out: full red
      {11.0f, 0.0f, 0, 20, 0, 20},      // black-out: black
      {1.0f, 1.0f, 200, 255, 200, 255}, // glare: white over the grey
      {1.0f, 0.0f, 100, 140, 100, 140}, // nothing: the grey
  };
  for (const row& r : rows) {
    overlay_reset();
    glClearColor(0.47f, 0.47f, 0.47f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
    flt[0].g_nrml = r.g;
    ren.glare_rat = r.glare;
    draw();
    glFinish();
    const auto p = drawkit_support::pixel(700, 200);
    EXPECT_GE(p[0], r.r_lo) << r.g << " " << r.glare;
    EXPECT_LE(p[0], r.r_hi) << r.g << " " << r.glare;
    EXPECT_GE(p[1], r.g_lo) << r.g << " " << r.glare;
    EXPECT_LE(p[1], r.g_hi) << r.g << " " << r.glare;
  }
}

}  // namespace
