// What the panel's drawing tests share: a window with the drawing kit, a
// current slot, layer sizes booked without images, and the recorded quads.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/panel/panel.h"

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

// Every recorded quad: four vertices each.
inline std::vector<std::vector<gl_record::vertex>> quads() {
  std::vector<std::vector<gl_record::vertex>> out;
  for (const gl_record::primitive& p : gl_record::got().prims)
    for (size_t k = 0; k + 3 < p.v.size(); k += 4) out.push_back({p.v[k], p.v[k + 1], p.v[k + 2], p.v[k + 3]});
  return out;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    gl_record::start();
  }
};

}  // namespace panel_fixture
