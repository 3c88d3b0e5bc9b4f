// The body editor's station view in the program's window, driven by pointer
// messages posted to it: one BODY_update a frame, as the window pass runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
#include "platform/hl_inline.h"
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

// The 5 x 5 node squares drawn, as their centres and whether filled; the
// textured quads drawn, as their corner points, alpha and texture.
struct square {
  float x, y;
  bool filled;
};
std::vector<square> g_squares;
struct quad {
  int tex;
  float alpha, x1, y1, x3, y3, s3, t3;
};
std::vector<quad> g_quads;
extern "C" void __real__Z13OGL_framerectifffff(int, float, float, float, float, float);
extern "C" void __wrap__Z13OGL_framerectifffff(int c, float a, float x, float y, float dx, float dy) {
  if (dx == 5 && dy == 5) g_squares.push_back({x + 2, y + 2, false});
  __real__Z13OGL_framerectifffff(c, a, x, y, dx, dy);
}
extern "C" void __real__Z12OGL_fillrectifffff(int, float, float, float, float, float);
extern "C" void __wrap__Z12OGL_fillrectifffff(int c, float a, float x, float y, float dx, float dy) {
  if (dx == 5 && dy == 5) g_squares.push_back({x + 2, y + 2, true});
  __real__Z12OGL_fillrectifffff(c, a, x, y, dx, dy);
}
extern "C" void __real__Z10OGL_2dquadiifffffffffffffffffii(int, int, float, float, float, float, float, float,
                                                          float, float, float, float, float, float, float,
                                                          float, float, float, float, int, int);
extern "C" void __wrap__Z10OGL_2dquadiifffffffffffffffffii(int tex, int col, float alp, float x1, float y1,
                                                          float s1, float t1, float x2, float y2, float s2,
                                                          float t2, float x3, float y3, float s3, float t3,
                                                          float x4, float y4, float s4, float t4, int n, int b) {
  g_quads.push_back({tex, alp, x1, y1, x3, y3, s3, t3});
  __real__Z10OGL_2dquadiifffffffffffffffffii(tex, col, alp, x1, y1, s1, t1, x2, y2, s2, t2, x3, y3, s3, t3, x4,
                                             y4, s4, t4, n, b);
}
// The open dialog answers with the next queued path; none queued: cancelled.
std::vector<std::string> g_chosen;
extern "C" int __wrap__Z15dialog_opensaveiiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_(
    int, int, std::string* file, std::string* path) {
  if (g_chosen.empty()) return 0;
  *file = *path = g_chosen.front();
  g_chosen.erase(g_chosen.begin());
  return 1;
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

// The three-view (tab 1) and the end views (tab 2) of the same window. The
// default fuselage: circles of radius 2 at Z = 0..19, so the three-view's
// scale is min(984 / 19, 94 / 2) = 47 and the end views' 301 / 2.
class BodyPlanViews : public BodyStationView {
 protected:
  void SetUp() override {
    BodyStationView::SetUp();
    set.has_t_pln_fuse_top = set.has_t_pln_fuse_lft = 0;
    g_chosen.clear();
  }
  void view(int v) {
    set.body_edit_view = v;
    shown();
  }
  // One frame with what it drew recorded.
  void shown() {
    g_squares.clear();
    g_quads.clear();
    frame();
  }
  // Where node (s, r) is drawn in subview v of the three-view at scale k,
  // with the body's Z starting at 0.
  std::pair<float, float> three_px(int v, int s, int r, float k) const {
    const float yc[3] = {553, 346, 139};
    const float across = v == 2 ? veh[0].body_Y[en_][s][r] : (v == 1 ? 1 : -1) * veh[0].body_X[en_][s][r];
    return {20 + set.fuse_osx + veh[0].body_Z[en_][s][r] * k, yc[v - 1] + set.fuse_osy + across * k};
  }
  bool square_at(float x, float y, bool filled = false) const {
    for (const square& q : g_squares)
      if (std::fabs(q.x - x) < 0.01f && std::fabs(q.y - y) < 0.01f && q.filled == filled) return true;
    return false;
  }
  float button_y() const { return mnw.win_dy - 92; }
};

// Without pan the centre plane lies on each end view's left edge; the
// middle station appears in both halves.
TEST_F(BodyPlanViews, EndViewsAndTheMiddleStation) {
  veh[0].body_X[FUSE][10][4] = 1.5f;
  view(2);
  const float k = 301.0f / 2;
  for (float x_lo : {20.0f, 527.0f}) {
    EXPECT_TRUE(square_at(x_lo, 346 + veh[0].body_Y[FUSE][10][0] * k)) << x_lo;
    EXPECT_TRUE(square_at(x_lo + 1.5f * k, 346 + veh[0].body_Y[FUSE][10][4] * k)) << x_lo;
  }
  // Station 9 only in the front half, station 11 only in the rear half.
  veh[0].body_X[FUSE][9][4] = 1.25f;
  veh[0].body_X[FUSE][11][4] = 1.75f;
  shown();
  EXPECT_TRUE(square_at(20 + 1.25f * k, 346));
  EXPECT_FALSE(square_at(527 + 1.25f * k, 346));
  EXPECT_TRUE(square_at(527 + 1.75f * k, 346));
  EXPECT_FALSE(square_at(20 + 1.75f * k, 346));
}

// The three subviews share the smaller of the length fit and the height
// fit, times the zoom.
TEST_F(BodyPlanViews, ThreeViewScale) {
  struct {
    float z_stretch, zoom, k;
  } cases[] = {{1, 1, 47}, {3, 1, 984.0f / 57}, {1, 0.5f, 23.5f}};
  for (const auto& c : cases) {
    for (int s = 0; s < 20; s++)
      for (int r = 0; r < 18; r++) veh[0].body_Z[FUSE][s][r] = s * c.z_stretch;
    set.fuse_zoom = c.zoom;
    view(1);
    for (int v = 1; v <= 3; v++) {
      const int r = v == 3 ? 4 : (v == 2 ? 13 : 3);  // a node each subview draws
      auto [x, y] = three_px(v, 19, r, c.k);
      EXPECT_TRUE(square_at(x, y)) << c.z_stretch << " " << c.zoom << " " << v;
    }
  }
}

// A click in the top view whose nearest node is one of the bottom view's
// picks that node; it then moves only while the pointer is inside the
// bottom view, bounded by the body's extent.
TEST_F(BodyPlanViews, PickAcrossSubviewsAndDragInsideItsOwn) {
  set.fuse_zoom = 0.1f;
  set.fuse_osy = 330;  // the bottom view's nodes now lie over the top view
  view(1);
  const float k = 4.7f;
  auto [bx, by] = three_px(3, 10, 6, k);
  ASSERT_TRUE(flt_box(bx, by + 1, 20, 459, 1004, 647));
  const std::vector<float> before = station(10);
  // The top view's own nearest node moves in the click frame, before the
  // bottom view's nearer one is found.
  down_at(bx, by + 1);
  int s = -1, r = -1;
  EXPECT_EQ(HW_body_plan_pick(&s, &r), 3);
  EXPECT_EQ(s, 10);
  EXPECT_EQ(r, 6);
  const std::vector<float> picked = station(10);
  move_to(bx + 20, by + 5);  // still over the top view
  EXPECT_EQ(station(10), picked);
  move_to(bx + k, 100);  // inside the bottom view, far below the body
  EXPECT_NEAR(veh[0].body_Z[FUSE][10][6], 11, 0.5f / k);  // within the pixel
  EXPECT_NEAR(veh[0].body_X[FUSE][10][6], 2, 1e-4);  // X = -d2, d2 held at -2
  EXPECT_NEAR(veh[0].body_X[FUSE][10][11], -2, 1e-4);
  up_at(bx + k, 100);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Edit vertex."});
  UNDO_Undo();
  EXPECT_EQ(station(10), before);
}

// A pole keeps X 0 and carries its mirror, also on a body that does not
// exist; a double-click locks the node and its mirror and moves it.
TEST_F(BodyPlanViews, PolesMirrorLocksAndAHiddenBody) {
  veh[0].part_eq[FUSE] = 0;
  view(1);
  auto [px, py] = three_px(1, 5, 0, 47);
  down_at(px, py);
  move_to(px + 47, py + 30);
  up_at(px + 47, py + 30);
  EXPECT_NEAR(veh[0].body_Z[FUSE][5][0], 6, 1e-4);
  EXPECT_EQ(veh[0].body_X[FUSE][5][0], 0);
  EXPECT_EQ(veh[0].body_X[FUSE][5][17], 0);
  EXPECT_NEAR(veh[0].body_Z[FUSE][5][17], 6, 1e-4);
  // Double-click on the side view's node (8, 12): locked with its mirror 5,
  // and moved onto the pointer.
  auto [nx, ny] = three_px(2, 8, 12, 47);
  click(nx + 4, ny - 3, 1);
  EXPECT_EQ(HW_node_lock(FUSE, 8, 12), 1);
  EXPECT_EQ(HW_node_lock(FUSE, 8, 5), 1);
  auto [mx, my] = three_px(2, 8, 12, 47);
  EXPECT_NEAR(mx, nx + 4, 0.5f);  // onto the pointer, within its pixel
  EXPECT_NEAR(my, ny - 3, 0.5f);
  EXPECT_EQ(veh[0].body_Z[FUSE][8][5], veh[0].body_Z[FUSE][8][12]);
  shown();
  EXPECT_TRUE(square_at(mx, my, true));
  EXPECT_EQ(UNDO_undo_names(), (std::vector<std::string>{"Edit vertex.", "Edit vertex."}));
}

// Reset one station acts on the station picked last (station 0 before any
// pick); both resets are single steps of their own.
TEST_F(BodyPlanViews, ResettingStationOffsets) {
  for (int s : {0, 3, 7}) veh[0].body_Z[FUSE][s][4] += 0.5f, veh[0].body_Z[FUSE][s][13] += 0.5f;
  view(1);
  click(680, button_y());
  EXPECT_EQ(veh[0].body_Z[FUSE][0][4], 0);
  EXPECT_EQ(veh[0].body_Z[FUSE][3][4], 3.5f);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Reset one station offsets."});
  // A click on a node of station 3 picks it without moving anything.
  auto [nx, ny] = three_px(3, 3, 4, 47);
  click(nx, ny);
  click(680, button_y());
  EXPECT_EQ(veh[0].body_Z[FUSE][3][4], 3);
  EXPECT_EQ(veh[0].body_Z[FUSE][3][13], 3);
  EXPECT_EQ(veh[0].body_Z[FUSE][7][4], 7.5f);
  UNDO_PurgeUndo();
  click(885, button_y());
  EXPECT_EQ(veh[0].body_Z[FUSE][7][4], 7);
  EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Reset all stations."});
  EXPECT_FALSE(UNDO_command_open());
}

// A body with every node at the origin has no extent: one pixel a foot,
// and a drag stores nothing and leaves no step.
TEST_F(BodyPlanViews, ABodyWithoutExtent) {
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++)
      veh[0].body_X[FUSE][s][r] = veh[0].body_Y[FUSE][s][r] = veh[0].body_Z[FUSE][s][r] = 0;
  for (int v : {1, 2}) {
    view(v);
    EXPECT_TRUE(square_at(20, v == 1 ? 553 : 346)) << v;
    down_at(25, 346);
    move_to(60, 300);
    up_at(60, 300);
    for (int s = 0; s < 20; s++)
      for (float c : station(s)) ASSERT_EQ(c, 0) << v << " " << s;
  }
  EXPECT_TRUE(UNDO_undo_names().empty());
}

// The top picture: drawn at half alpha from the left edge of the top and
// bottom views, the views' full height, its aspect kept; a cancelled dialog
// keeps the flag, a file the loader would not take clears it.
TEST_F(BodyPlanViews, TracingPictures) {
  const std::string good = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/hw_trace_200x100.bmp";
  const std::string bad = good + ".txt";
  {
    const int w = 200, h = 100, size = 54 + w * 3 * h;
    std::string b(size, '\0');
    auto le = [&](int at, int v, int n) {
      for (int i = 0; i < n; i++) b[at + i] = static_cast<char>((v >> (8 * i)) & 255);
    };
    b[0] = 'B', b[1] = 'M';
    le(2, size, 4), le(10, 54, 4), le(14, 40, 4), le(18, w, 4), le(22, h, 4), le(26, 1, 2), le(28, 24, 2);
    FILE* f = std::fopen(good.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    f = std::fopen(bad.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  view(1);
  g_chosen = {good};
  click(120, 18);
  ASSERT_EQ(set.has_t_pln_fuse_top, 1);
  shown();
  auto pictures = [] {
    std::vector<quad> q;
    for (const quad& g : g_quads)
      if (g.tex == 496 || g.tex == 497) q.push_back(g);
    return q;
  };
  g_quads = pictures();
  ASSERT_EQ(g_quads.size(), 2u);
  const float yc[2] = {553, 139};
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(g_quads[i].tex, 496);
    EXPECT_EQ(g_quads[i].alpha, 0.5f);
    EXPECT_EQ(g_quads[i].x1, 20);
    EXPECT_EQ(g_quads[i].y1, yc[i] - 94);
    EXPECT_EQ(g_quads[i].x3, 20 + 2 * 94 * 2);
    EXPECT_EQ(g_quads[i].y3, yc[i] + 94);
    EXPECT_EQ(g_quads[i].s3, 200.0f / ren.tex_dx_tot[496]);
    EXPECT_EQ(g_quads[i].t3, 100.0f / ren.tex_dy_tot[496]);
  }
  click(120, 18);  // cancelled
  EXPECT_EQ(set.has_t_pln_fuse_top, 1);
  g_chosen = {bad};
  click(520, 18);
  EXPECT_EQ(set.has_t_pln_fuse_lft, 0);
  g_chosen = {bad};
  click(120, 18);
  EXPECT_EQ(set.has_t_pln_fuse_top, 0);
  shown();
  EXPECT_TRUE(pictures().empty());
  EXPECT_TRUE(UNDO_undo_names().empty());
  std::remove(good.c_str());
  std::remove(bad.c_str());
}

}  // namespace
