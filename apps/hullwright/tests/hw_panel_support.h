// What the panel editor's tests start from: a 1,024 by 768 view at zoom 1
// without scroll over a 768-unit panel picture, every slot empty with size 1.
#pragma once

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_panel.h"
#include "platform/hl_types.h"

inline void HW_test_empty_panel() {
  screen_l = screen_b = 0;
  screen_r = 1024;
  screen_t = 768;
  panel_scroll_dx = panel_scroll_dy = 0;
  panel_scroll_zoom = 1;
  ren.tex_dy_vis[HW_PANEL_TEX] = ren.tex_dy_tot[HW_PANEL_TEX] = 768;
  for (int n = 0; n < 300; n++) {
    veh[0].ins_type[n] = -1;
    veh[0].ins_size[n] = 1;
    veh[0].ins_x[n] = veh[0].ins_y[n] = 0;
  }
}
