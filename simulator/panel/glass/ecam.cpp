// The ECAM systems display's frame: the power gate, the page buttons (one
// per slot, 206-210, or a row of five in the display 194) and the choice of
// the page by nav.mode_ecam, which every ECAM slot of the panel shares.
#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/glass/ecam.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"

namespace {

// At 0.1 or below the slot stays blank and its buttons are dead; no
// avionics switch is asked.
bool ecam_powered() { return tot_volt_avail() > 0.1f; }

// The page a display slot shows. nav.mode_ecam comes from data channels
// and plug-ins too, so it only selects: anything outside 0..4 shows nothing.
void draw_selected_page() {
  switch (nav.mode_ecam) {
    case 1:
      if (veh[0].num_engines > 0) ecam_fuel_page();
      break;
    case 2: ecam_fcon_page(); break;
    case 3: ecam_hyd_page(); break;
    case 4: ecam_fail_page(); break;
    default: break;  // 0: the engine gauges are the page; they draw themselves
  }
}

}  // namespace

void update_ECAM_mode() {
  if (!ecam_powered()) return;
  const int k = ins_type - 206;
  // The click goes first, so a pressed button is lit in the same frame.
  if (but_mouse_region(-5.0f, -8.0f, 5.0f, 2.0f, 0)) nav.mode_ecam = k;
  plot_ins_overlay(0.0f, 0.0f, 0.0f, nav.mode_ecam == k ? 1 : 0, 2.0f, 1, 0, 1);
}

void update_ECAM_display() {
  if (!ecam_powered()) return;
  if (ins_type == 195) {
    ecam_rotorcraft_page();
    return;
  }
  const float y0 = mnw.win_y;
  if (ins_type == 194) {
    for (int k = 0; k < 5; k++) {
      const float x = -58.0f + 28.0f * (float)k;
      if (but_mouse_region(x - 10.0f, -82.0f, x + 10.0f, -62.0f, 0)) nav.mode_ecam = k;
      plot_ins_overlay(x, -72.0f, 0.0f, nav.mode_ecam == k ? 1 : 0, 2.0f, 1, 0, 2);
    }
    // The page stands above the buttons: a plain 15 units, whatever the
    // slot's size.
    mnw.win_y += 15.0f;
  }
  draw_selected_page();
  mnw.win_y = y0;
}
