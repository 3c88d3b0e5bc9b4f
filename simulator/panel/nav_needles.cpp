// The round navigation instruments: the course deviation indicators of the
// two NAV receivers, and the direction finders and radio magnetic
// indicators with their cards and lagging bearing pointers.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/nav_instruments.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

// The bearing pointers' lag state, one per receiver shown (NAV 1, NAV 2,
// ADF 1, ADF 2, GPS), shared by every instrument that shows it.
float vis_def[5] = {0, 0, 0, 0, 0};
enum source { NAV1, NAV2, ADF1, ADF2, GPS, SOURCES };
constexpr int kRadioOf[SOURCES] = {0, 1, 2, 3, 4};

void plot_flag(int frame, float x, float y) { plot_ins_overlay(x, y, 0.0f, frame, 6.0f, 0, 0, 2); }

// The sliding needles and flags at 12 units a dot.
void vor_sliding(int w, float hdef, float vdef) {
  if (nav.ntf[w] == 1) plot_flag(2, 20, 0);
  if (nav.ntf[w] == 2) plot_flag(3, 20, 0);
  if (nav.ntf[w] == 0) plot_flag(5, 9, 1);
  if (nav.type[w] != 4) plot_flag(4, -20, 1);
  plot_ins_overlay(12.0f * hdef, 0.0f, 0.0f, 0, 6.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, -12.0f * vdef, 90.0f, 1, 6.0f, 0, 1, 2);
}

// The wipers turn 15 degrees a dot about their pivots.
void vor_wiper(int w, float hdef, float vdef, bool loc) {
  const float x_ntf = loc ? 17.0f : 0.0f;
  if (nav.ntf[w] == 1) plot_flag(2, x_ntf, 0);
  if (nav.ntf[w] == 2) plot_flag(3, x_ntf, 0);
  if (nav.ntf[w] == 0) plot_flag(5, x_ntf, 0);
  if (nav.type[w] != 4) plot_flag(4, 20, 0);
  plot_ins_overlay(cus_dat_1[ins_type], cus_dat_2[ins_type], -15.0f * hdef, 1, 6.0f, 0, 1, 2);
  if (!loc) plot_ins_overlay(cus_dat_3[ins_type], cus_dat_4[ins_type], 15.0f * vdef - 90.0f, 0, 6.0f, 0, 1, 2);
}

// Which receivers the instrument's pointers show.
void shown_sources(int type, bool show[SOURCES]) {
  for (int k = 0; k < SOURCES; k++) show[k] = false;
  switch (type) {
    case 133: case 142: case 143: case 144: show[ADF1] = true; break;
    case 136: case 145: case 146: case 147: show[ADF2] = true; break;
    case 139: case 148: case 149: case 150: show[ADF1] = show[ADF2] = true; break;
    case 151: case 152: case 153: show[NAV1] = show[NAV2] = true; break;
    case 154: case 155: case 156:
      show[nav.RMI_L_adf == 1 ? ADF1 : NAV1] = true;
      show[nav.RMI_R_adf == 1 ? ADF2 : NAV2] = true;
      break;
    case 550: case 551: case 552: {
      // An out-of-range selection counts as NAV 1.
      const int sel = nav.RMIsel;
      if (sel == 1) show[NAV2] = true;
      else if (sel == 2) show[GPS] = true;
      else show[NAV1] = true;
      break;
    }
    default: break;
  }
}

bool slaved_card(int type) { return (type >= 142 && type <= 156) || (type >= 550 && type <= 552); }

bool source_live(int src) {
  const int r = kRadioOf[src];
  if (!nav.power[r]) return false;
  return (src == NAV1 || src == NAV2) ? nav.type[r] == 3 : true;
}

// One source-selector button of the dual-selector RMI: flips its flag on a click.
void rmi_button(float x, int* flag, int frame_base) {
  if (but_mouse_region(x - 14.0f, -58.0f - 14.0f, x + 14.0f, -58.0f + 14.0f, 0)) *flag = *flag == 1 ? 0 : 1;
  plot_ins_overlay(x, -58.0f, 0.0f, (*flag == 1 ? 1 : 0) + frame_base, 4.0f, 0, 0, 4);
}

void bearing_pointer_step(float* vis, float bearing, float dt) {
  // A bearing that is no number leaves the pointer where it stopped rather
  // than poisoning the lag for good.
  if (!std::isfinite(bearing) || !std::isfinite(dt)) return;
  if (!std::isfinite(*vis)) *vis = 0.0f;
  const float d = fltwrap(bearing - *vis, -180.0f, 180.0f);
  *vis = fltwrap(*vis + dt * fltlim(d, -45.0f, 45.0f), 0.0f, 360.0f);
}

}  // namespace

void update_VOR(int w) {
  w = intlim(w, 0, 1);
  const float hdef = finite_or(nav.hdef_dot[w], 0.0f), vdef = finite_or(nav.vdef_dot[w], 0.0f);
  const int t = ins_type;
  if (t == 131 || t == 132 || t == 480 || t == 481) vor_sliding(w, hdef, vdef);
  else if (t == 482 || t == 483) vor_wiper(w, hdef, vdef, false);
  else if (t == 544 || t == 545) vor_wiper(w, hdef, vdef, true);

  plot_ins_overlay(0.0f, 0.0f, -finite_or(nav.OBS_mag[w], 0.0f), 0, 1.0f, 0, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);

  if (t == 131 || t == 482 || t == 544) update_rhe(-47, -55, 42);
  if (t == 132 || t == 483 || t == 545) update_rhe(-47, -55, 43);
}

void update_RMI_ADF() {
  const int t = ins_type;
  bool show[SOURCES];
  shown_sources(t, show);

  const int card = (t == 133 || t == 139) ? 2 : t == 136 ? 3 : 0;
  if (slaved_card(t) && tot_volt_avail() > 0.1f && set.inverter && flt[0].fail_stat[50] != 6 &&
      std::isfinite(flt[0].psi_ind_mag[1]))
    nav.card_psi_mag[0] = flt[0].psi_ind_mag[1];

  if (t == 133 || t == 139) update_rhe(-46, -54, 44);
  if (t == 136) update_rhe(-46, -54, 45);

  plot_ins_overlay(0.0f, 0.0f, -finite_or(nav.card_psi_mag[card], 0.0f), 0, 1.0f, 0, 1, 1);

  // A NAV receiver with nothing tuned parks its bearing off the nose.
  if (nav.type[0] == 0) nav.rel_bearing[0] = -90.0f;
  if (nav.type[1] == 0) nav.rel_bearing[1] = 90.0f;

  for (int s = 0; s < SOURCES; s++)
    if (show[s] && source_live(s)) bearing_pointer_step(&vis_def[s], nav.rel_bearing[kRadioOf[s]], mnw.prd_FM);

  static const int order[SOURCES] = {NAV1, ADF1, NAV2, ADF2, GPS};
  for (int s : order)
    if (show[s]) plot_ins_overlay(0.0f, 0.0f, vis_def[s], (s == NAV2 || s == ADF2) ? 1 : 0, 2.0f, 0, 1, 2);

  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);

  if (t >= 154 && t <= 156) {
    rmi_button(-55.0f, &nav.RMI_L_adf, 0);
    rmi_button(55.0f, &nav.RMI_R_adf, 2);
  }
}
