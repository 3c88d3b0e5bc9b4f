// The ECAM systems display's frame: the power gate, the page buttons (one
// per slot, 206-210, or a row of five in the display 194) and the choice of
// the page by nav.mode_ecam, which every ECAM slot of the panel shares.
#include <cmath>
#include <string>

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

// The engine page's gauges draw themselves (types 196-205 and 573-582);
// their faces are drawn at run time without their legends, so the page
// names each gauge that stands on its screen under the gauge, in its text.
void engine_gauge_labels(float lift) {
  static const char* const kinds[10] = {"RPM", "RPM", "N1", "N2", "MAP", "EPR", "TRQ", "FF", "ITT", "EGT"};
  const float s = ins_size;
  const float half_w = 80.0f * s, half_h = 100.0f * s;
  for (int n = 0; n < 300; n++) {
    const int t = veh[0].ins_type[n];
    const int k = t >= 196 && t <= 205 ? t - 196 : t >= 573 && t <= 582 ? t - 573 : -1;
    if (k < 0) continue;
    // Where the gauge stands from this slot's page (lifted by `lift`).
    const float dx = veh[0].ins_x[n] - veh[0].ins_x[ins_index];
    const float dy = veh[0].ins_y[n] - veh[0].ins_y[ins_index] - lift;
    if (!(std::fabs(dx) < half_w && std::fabs(dy) < half_h)) continue;
    // Under the round form's face, or under the linear form's foot.
    const float below = (t <= 205 ? 40.0f : 60.0f) * veh[0].ins_size[n] + 11.0f * s;
    const std::string text = kinds[k];
    TEXT_plot_string(dx / s - 3.0f * (float)text.size(), (dy - below) / s, text, 0.0f);
  }
}

// The page a display slot shows. nav.mode_ecam comes from data channels
// and plug-ins too, so it only selects: anything outside 0..4 shows nothing.
void draw_selected_page(float lift) {
  switch (nav.mode_ecam) {
    case 1:
      if (veh[0].num_engines > 0) ecam_fuel_page();
      break;
    case 2: ecam_fcon_page(); break;
    case 3: ecam_hyd_page(); break;
    case 4: ecam_fail_page(); break;
    case 0: engine_gauge_labels(lift); break;  // the gauges themselves draw their needles
    default: break;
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
  draw_selected_page(mnw.win_y - y0);
  mnw.win_y = y0;
}
