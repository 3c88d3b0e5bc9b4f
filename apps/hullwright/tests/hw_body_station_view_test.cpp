// The body editor's station view in the program's window, driven by pointer
// messages posted to it: one BODY_update a frame, as the window pass runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_body_view.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

// The interface-sheet cells drawn, as (s, t) of their centres.
std::vector<std::pair<int, int>> g_cells;
extern "C" void __real__Z16BTN_util_elementffffffi(float, float, float, float, float, float, int);
extern "C" void __wrap__Z16BTN_util_elementffffffi(float x, float y, float s, float t, float ds, float dt,
                                                    int c) {
  g_cells.emplace_back(static_cast<int>(s), static_cast<int>(t));
  __real__Z16BTN_util_elementffffffi(x, y, s, t, ds, dt, c);
}

namespace {

constexpr int FUSE = 44;
constexpr float PI2 = 6.2831853071795864f;

float col_x(int c) { return 80.0f * c + 37; }

class BodyStationView : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(EDITOR_test_window("Hullwright.txt"));
    if (UNDO_command_open()) UNDO_AbortCommand();
    setup_base_acf();
    std::memset(static_cast<void*>(set.body_locked), 0, sizeof set.body_locked);
    set.fuse_osx = set.fuse_osy = 0;
    set.fuse_zoom = 1;
    set.body_edit_view = 0;
    mnw.menu_up = -1;
    show(611, FUSE, 20, 18);
    up_at(0, 0);
    HW_body_view_reset();
    UNDO_PurgeUndo();
  }
  void show(int win, int en, int sdim, int rdim) {
    MACIBM_startwind(win, "test");
    en_ = en, sdim_ = sdim, rdim_ = rdim;
    veh[0].part_eq[en] = 1;
  }
  float scale() const { return 70.0f / veh[0].body_r[en_] * set.fuse_zoom; }
  void frame(int double_click = 0) {
    mnw.mouse_clicked = mnw.mouse_lifted = 0;
    OS_set_window_proc(IBM_handlewin);
    OS_pump_events();
    if (mnw.mouse_clicked) mnw.now_dragging = 1;
    if (mnw.mouse_lifted) mnw.now_dragging = 0;
    mnw.mouse_double_clicked = double_click && mnw.mouse_clicked;
    g_cells.clear();
    BODY_update(en_, sdim_, rdim_);
  }
  void post_move(float x, float y) {
    px_ = static_cast<int>(x + mnw.win_x + mnw.x_off + 0.5f);
    py_ = static_cast<int>(mnw.y_res_now - (y + mnw.win_y) + 0.5f);
    OS_post_mouse_move(px_, py_);
  }
  void down_at(float x, float y, int double_click = 0) {
    post_move(x, y);
    OS_post_mouse_button(false, true, px_, py_);
    frame(double_click);
  }
  void move_to(float x, float y) {
    post_move(x, y);
    frame();
  }
  void up_at(float x, float y) {
    post_move(x, y);
    OS_post_mouse_button(false, false, px_, py_);
    frame();
  }
  void click(float x, float y, int double_click = 0) {
    down_at(x, y, double_click);
    up_at(x, y);
  }
  // Where node (s, r) is drawn, with station s in column c.
  std::pair<float, float> node_px(int c, int s, int r) const {
    return {col_x(c) + set.fuse_osx + veh[0].body_X[en_][s][r] * scale(),
            237 + set.fuse_osy + veh[0].body_Y[en_][s][r] * scale()};
  }
  std::vector<float> station(int s) const {
    std::vector<float> v;
    for (int r = 0; r < rdim_; r++)
      v.insert(v.end(), {veh[0].body_X[en_][s][r], veh[0].body_Y[en_][s][r], veh[0].body_Z[en_][s][r]});
    return v;
  }
  void expect_sound_half_rings() const {
    const int half = rdim_ / 2;
    for (int s = 0; s < sdim_; s++) {
      EXPECT_EQ(veh[0].body_X[en_][s][0], 0) << s;
      EXPECT_EQ(veh[0].body_X[en_][s][half - 1], 0) << s;
      for (int r = 0; r < half; r++) {
        EXPECT_GE(veh[0].body_X[en_][s][r], 0) << s << " " << r;
        EXPECT_LE(veh[0].body_X[en_][s][r], veh[0].body_r[en_]) << s << " " << r;
      }
    }
  }
  int en_ = FUSE, sdim_ = 20, rdim_ = 18;
  int px_ = 0, py_ = 0;
};

// Circles of radius 2 at 16 equal steps, one foot apart: 19 x 32 sin 22.5.
// A section with a notch whose outline turns back up counts the area it
// encloses, not the sum of its pieces.
TEST_F(BodyStationView, VolumeOfTheDefaultAndOfANotchedBody) {
  EXPECT_NEAR(HW_body_volume(FUSE, 20, 18), 19 * 32 * std::sin(PI2 / 16), 0.01);
  // 2 x 2 square less a 0.5 x 1 notch from below on each side of the
  // centre line: 3 sq ft, on 14 radii, two stations 1 ft apart.
  const float xs[7] = {0, 1, 1, 0.5f, 0.5f, 0.25f, 0}, ys[7] = {1, 1, -1, -1, 0, 0, 0};
  for (int s = 0; s < 2; s++)
    for (int r = 0; r < 7; r++) {
      veh[0].body_X[61][s][r] = xs[r], veh[0].body_X[61][s][13 - r] = -xs[r];
      veh[0].body_Y[61][s][r] = veh[0].body_Y[61][s][13 - r] = ys[r];
      veh[0].body_Z[61][s][r] = veh[0].body_Z[61][s][13 - r] = static_cast<float>(s);
    }
  EXPECT_NEAR(HW_body_volume(61, 2, 14), 3.0f, 1e-5f);
}

TEST_F(BodyStationView, ColumnsScrollingAndEmptyColumns) {
  // The fuselage scrolls over 0..8.
  for (int k = 0; k < 10; k++) click(mnw.win_dx - 28, 237);
  EXPECT_EQ(HW_body_first_station(), 8);
  click(28, 237);
  EXPECT_EQ(HW_body_first_station(), 7);
  show(612, 46, 12, 18);
  frame();
  EXPECT_EQ(HW_body_first_station(), 0);
  // A fairing's column 8 is empty: a click on its copy arrow copies nothing.
  show(614, 62, 8, 10);
  frame();
  click(col_x(7) + 15, 155);
  click(col_x(8) + 15, 155);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Copy station"});
}

TEST_F(BodyStationView, StationArrowsAndTheClipboard) {
  veh[0].body_X[FUSE][0][4] = 1.5f;
  frame();
  const std::vector<float> s0 = station(0), s1 = station(1);
  // Station 0 has no left arrow; its place copies the station onto itself.
  click(col_x(0) + 15, 155);
  EXPECT_EQ(station(0), s0);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Copy station"});
  // Paste with nothing copied: no step, but the pressed icon is drawn.
  down_at(col_x(3) + 55, 135);
  EXPECT_NE(std::find(g_cells.begin(), g_cells.end(), std::make_pair(61, 105)), g_cells.end());
  up_at(col_x(3) + 55, 135);
  EXPECT_EQ(UNDO_undo_names().size(), 1u);
  // Copy station 1, paste onto station 5: its shape, its own place.
  click(col_x(1) + 15, 135);
  EXPECT_EQ(HW_body_clipboard(), 1);
  const float z5 = veh[0].body_Z[FUSE][5][0];
  click(col_x(5) + 55, 135);
  EXPECT_EQ(veh[0].body_X[FUSE][5][4], s1[4 * 3]);
  EXPECT_EQ(veh[0].body_Z[FUSE][5][0], z5);
  // The right arrow of station 0 copies its shape onto station 1.
  click(col_x(0) + 55, 155);
  EXPECT_EQ(veh[0].body_X[FUSE][1][4], 1.5f);
  EXPECT_EQ(UNDO_undo_names(), (std::vector<std::string>{"Copy station", "Copy station", "Copy station"}));
}

// A click puts the nearest node of the half ring at the pointer, drawn 2 px
// left of and above it; the drag carries it and the release is one step.
TEST_F(BodyStationView, DraggingANode) {
  frame();
  const int c = 4, s = 4;
  EXPECT_EQ(HW_body_picked_radius(s), 0);
  auto [nx, ny] = node_px(c, s, 4);  // the widest node
  down_at(nx - 3, ny - 1);
  EXPECT_EQ(HW_body_picked_radius(s), 4);
  auto [dx, dy] = node_px(c, s, 4);
  EXPECT_NEAR(dx, nx - 3 - 2, 0.01);
  EXPECT_NEAR(dy, ny - 1 + 2, 0.01);
  move_to(nx - 10, ny + 5);
  up_at(nx - 10, ny + 5);
  EXPECT_NEAR(node_px(c, s, 4).first, nx - 12, 0.01);
  EXPECT_EQ(veh[0].body_X[FUSE][s][13], -veh[0].body_X[FUSE][s][4]);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Edit point."});
  EXPECT_FALSE(UNDO_command_open());
  expect_sound_half_rings();
  UNDO_Undo();
  EXPECT_NEAR(node_px(c, s, 4).first, nx, 0.01);
}

TEST_F(BodyStationView, PolesStayInOrderAndEndStationsArePoints) {
  veh[0].body_Y[FUSE][6][8] = -1;
  frame();
  // The top pole dragged below the bottom one.
  auto [tx, ty] = node_px(6, 6, 0);
  const float bottom = veh[0].body_Y[FUSE][6][8];
  down_at(tx + 5, ty);
  ASSERT_EQ(HW_body_picked_radius(6), 0);
  move_to(tx + 5, 237 - 65);
  up_at(tx + 5, 237 - 65);
  EXPECT_EQ(veh[0].body_Y[FUSE][6][0], bottom);
  EXPECT_LT(veh[0].body_Y[FUSE][6][8], bottom);
  // A node of the nose moves the whole station point.
  auto [ex, ey] = node_px(0, 0, 4);
  click(ex, ey + 10);
  for (int r = 0; r < 9; r++) {
    EXPECT_EQ(veh[0].body_X[FUSE][0][r], 0) << r;
    EXPECT_EQ(veh[0].body_Y[FUSE][0][r], veh[0].body_Y[FUSE][0][0]) << r;
  }
  expect_sound_half_rings();
}

// Nodes that are not numbers (a damaged file) are made finite as soon as
// the view shows the body, the stations off screen too.
TEST_F(BodyStationView, NodesThatAreNotNumbersBecomeFinite) {
  veh[0].body_X[FUSE][2][3] = std::nanf("");
  veh[0].body_Y[FUSE][19][5] = INFINITY;
  veh[0].body_Z[FUSE][18][7] = std::nanf("");
  frame();
  for (int s = 0; s < 20; s++)
    for (float v : station(s)) ASSERT_TRUE(std::isfinite(v)) << s;
  expect_sound_half_rings();
}

TEST_F(BodyStationView, DoubleClickLocksTheNodeAndItsMirror) {
  frame();
  auto [nx, ny] = node_px(2, 2, 3);
  click(nx + 2, ny - 2, 1);
  EXPECT_EQ(HW_node_lock(FUSE, 2, 3), 1);
  frame();
  EXPECT_EQ(HW_node_lock(FUSE, 2, 14), 1);
  // Also on the fuselage's back stations, reached by scrolling.
  for (int k = 0; k < 8; k++) click(mnw.win_dx - 28, 237);
  auto [bx, by] = node_px(7, 15, 5);
  click(bx + 2, by - 2, 1);
  EXPECT_EQ(HW_node_lock(FUSE, 15, 5), 1);
}

TEST_F(BodyStationView, NumberFields) {
  frame();
  const float x = col_x(3);
  // The X field edits radius 0 until a node is picked: the pole stays at 0.
  const float y4 = veh[0].body_Y[FUSE][3][4];
  click(x + 7 + 25, 58 - 5);  // Y field, units digit down
  EXPECT_EQ(veh[0].body_Y[FUSE][3][0], 1.0f);
  EXPECT_EQ(veh[0].body_Y[FUSE][3][4], y4);
  // Z up by one moves every radius of the station by one.
  veh[0].body_Z[FUSE][3][5] += 0.25f;  // an offset, mirrored in the next frame
  frame();
  const std::vector<float> before = station(3);
  click(x + 7 + 25, 335 + 10);
  for (int r = 0; r < 18; r++) EXPECT_NEAR(veh[0].body_Z[FUSE][3][r], before[r * 3 + 2] + 1, 1e-5f) << r;
  EXPECT_EQ(UNDO_undo_names(), (std::vector<std::string>{"Edit Y", "Edit Z"}));
}

TEST_F(BodyStationView, ExistenceBoxAndTheWeaponBody) {
  frame();
  down_at(255, 642);  // clears the fuselage's box: nothing else in that frame
  EXPECT_EQ(veh[0].part_eq[FUSE], 0);
  EXPECT_EQ(std::find(g_cells.begin(), g_cells.end(), std::make_pair(41, 213)), g_cells.end());
  up_at(255, 642);
  down_at(col_x(0) + 55, 155);
  up_at(col_x(0) + 55, 155);
  EXPECT_TRUE(UNDO_undo_names().empty());
  // The weapon body: always shown, no box, no arms, offsets or copy buttons.
  show(908, 24, 12, 18);
  set.wbldW_tab = 3;
  veh[0].part_eq[24] = 0;
  veh[0].Xarm[24] = veh[0].part_psi[24] = 0;
  veh[0].body_r[24] = 2;
  click(255, 642);
  click(690 + 25, 519 + 10);
  click(880 + 25, 569 + 10);
  click(524, 599);
  EXPECT_EQ(veh[0].part_eq[24], 0);
  EXPECT_EQ(veh[0].Xarm[24], 0);
  EXPECT_EQ(veh[0].part_psi[24], 0);
  EXPECT_TRUE(UNDO_undo_names().empty());
  click(col_x(0) + 55, 155);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Copy station"});
}

}  // namespace
