// The instrument-light colour (colour 44) with which the panels, the glass
// displays and the HUD draw their lit parts.
#include <algorithm>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/render/scenery.h"
#include "simulator/ui/sim_hooks.h"

void set_lit_ins(int col_type) {
  switch (col_type) {
    case 0:
      // Lit instruments are never darker than the cockpit around them.
      OGL_assigncolor(44, std::max(ren.ins_brt, r_manual_lighting), std::max(ren.ins_brt, g_manual_lighting),
                      std::max(ren.ins_brt, b_manual_lighting));
      break;
    case 1:
      OGL_assigncolor(44, ren.ins_brt, ren.ins_brt, ren.ins_brt);
      break;
    case 2:
      OGL_assigncolor(44, ren.hud_brt, ren.hud_brt, ren.hud_brt);
      break;
    default:
      __MACIBM_alert(0, "bad col_type!", "", "", "", ALERT_FATAL, "0_plot_utils", 23);
      break;
  }
}

void SIM_set_lit_ins(int col_type) { set_lit_ins(col_type); }
