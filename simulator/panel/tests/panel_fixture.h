// What the panel's drawing tests share: a window with the drawing kit, a
// current slot, layer sizes booked without images, the recorded quads, a
// powered aircraft, the mouse at rest, and images made as PNG files.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

namespace panel_fixture {

// Books the sizes of image layer `layer` of the current slot, as the loader
// would for an image of vis_w x vis_h in a tot_w x tot_h texture.
inline void book_layer(int layer, float vis_w, float vis_h, float tot_w, float tot_h) {
  const int t = PANEL_LAYER_TEX[layer] + ins_index;
  ren.tex_dx_vis[t] = vis_w;
  ren.tex_dy_vis[t] = vis_h;
  ren.tex_dx_tot[t] = tot_w;
  ren.tex_dy_tot[t] = tot_h;
}

// Makes slot `slot` of type `type` current at origin (x, y), its four layers unbooked.
inline void make_slot(int slot, int type, float x, float y, float size = 1.0f) {
  ins_index = slot;
  ins_type = type;
  ins_size = size;
  mnw.win_x = x;
  mnw.win_y = y;
  for (int layer = 1; layer <= 4; layer++) book_layer(layer, 0, 0, 0, 0);
}

// The flight state zeroed, and one engine with its battery and avionics on.
inline void powered_bus() {
  std::memset(&flt[0], 0, sizeof flt[0]);
  veh[0].num_engines = 1;
  set.avionics = set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
}

// A zeroed aircraft of one engine with its battery and avionics on.
inline void powered_aircraft() {
  std::memset(&veh[0], 0, sizeof veh[0]);
  powered_bus();
}

// No menu up, no click or drag under way, and the hot spots hidden.
inline void mouse_at_rest() {
  mnw.menu_up = -1;
  mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
  msc.show_hotspots = 0;
}

// Every recorded quad: four vertices each.
inline std::vector<std::vector<gl_record::vertex>> quads() {
  std::vector<std::vector<gl_record::vertex>> out;
  for (const gl_record::primitive& p : gl_record::got().prims)
    for (size_t k = 0; k + 3 < p.v.size(); k += 4) out.push_back({p.v[k], p.v[k + 1], p.v[k + 2], p.v[k + 3]});
  return out;
}

// An image of w x h whose texel (x, y from the bottom) is paint(x, y), red,
// green, blue and alpha, written as a PNG file with its folders.
template <typename F>
void image(const std::string& path, int w, int h, F paint) {
  std::vector<unsigned char> rgba((size_t)w * h * 4);
  for (int row = 0; row < h; row++)
    for (int x = 0; x < w; x++) {
      const std::array<int, 4> c = paint(x, h - 1 - row);
      for (int k = 0; k < 4; k++) rgba[((size_t)row * w + x) * 4 + (size_t)k] = (unsigned char)c[(size_t)k];
    }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(testkit::write_rgba_png(path, w, h, rgba.data(), 1.0 / 2.2));
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    gl_record::start();
  }
};

}  // namespace panel_fixture
