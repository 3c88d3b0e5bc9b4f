// The panel editor's window driven as a user drives it: pointer and key
// messages posted to the program's window and taken in by the frame's
// window procedure, then one PANEL_update a frame. The window is 1,024 by
// 768 at zoom 1 over a 768-unit picture, so screen and panel units agree;
// the box sits in the upper right corner, clear of the panel's lower left.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_panel_support.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

namespace hw_panel_drive {

constexpr int VK_SHIFT = 16, VK_ALT = 18, VK_CAPS = 20;
// Every test instrument image is 100 by 40.
constexpr float IMG_W = 100, IMG_H = 40;

class Drive : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(EDITOR_test_window("Hullwright.txt"));
    if (UNDO_command_open()) UNDO_AbortCommand();
    MACIBM_startwind(602, "test");
    mnw.menu_up = -1;
    HW_test_empty_panel();
    UNDO_PurgeUndo();
    glo_ins_sel.clear();
    sel_dragging = mar_dragging = int_dragging = 0;
    set.show_editor = set.show_panel = 1;
    set.interface_x = 692;
    set.interface_y = 456;
    ins_type_glo = 0;
    for (int t = 0; t < INS_TYPES; t++) {
      ren.tex_dx_vis[HW_INS_TEX + t] = ren.tex_dx_tot[HW_INS_TEX + t] = IMG_W;
      ren.tex_dy_vis[HW_INS_TEX + t] = ren.tex_dy_tot[HW_INS_TEX + t] = IMG_H;
    }
    for (int vk : held_) OS_post_key(vk, false, false, false);
    held_.clear();
    up_at(0, 0);
    testkit::clear_alerts();
  }
  void TearDown() override {
    for (int vk : held_) OS_post_key(vk, false, false, false);
    held_.clear();
    frame();
  }

  // One frame: the messages taken in, the button state as the frame keeps it.
  static void frame() {
    mnw.mouse_clicked = mnw.mouse_lifted = 0;
    OS_set_window_proc(IBM_handlewin);
    OS_pump_events();
    if (mnw.mouse_clicked) mnw.now_dragging = 1;
    if (mnw.mouse_lifted) mnw.now_dragging = 0;
    PANEL_update();
  }
  // Window pixels of a point of the open window (y up).
  static void post_move(float x, float y) {
    px_ = (int)(x + mnw.win_x + mnw.x_off + 0.5f);
    py_ = (int)(mnw.y_res_now - (y + mnw.win_y) + 0.5f);
    OS_post_mouse_move(px_, py_);
  }
  static void down_at(float x, float y) {
    post_move(x, y);
    OS_post_mouse_button(false, true, px_, py_);
    frame();
  }
  static void move_to(float x, float y) {
    post_move(x, y);
    frame();
  }
  static void up_at(float x, float y) {
    post_move(x, y);
    OS_post_mouse_button(false, false, px_, py_);
    frame();
  }
  static void drag(float x1, float y1, float x2, float y2) {
    down_at(x1, y1);
    move_to(x2, y2);
    up_at(x2, y2);
  }
  void hold(int vk) {
    held_.insert(vk);
    OS_post_key(vk, true, held_.count(VK_SHIFT) > 0, false);
    frame();
  }
  void release(int vk) {
    held_.erase(vk);
    OS_post_key(vk, false, held_.count(VK_SHIFT) > 0, false);
    frame();
  }
  // An instrument of type t centred at (x, y), size 1.
  static void put(int slot, int t, float x, float y) {
    veh[0].ins_type[slot] = t;
    veh[0].ins_size[slot] = 1;
    veh[0].ins_x[slot] = x;
    veh[0].ins_y[slot] = y;
  }
  static std::set<int> sel() { return glo_ins_sel; }

  std::set<int> held_;
  static inline int px_ = 0, py_ = 0;
};

}  // namespace hw_panel_drive
