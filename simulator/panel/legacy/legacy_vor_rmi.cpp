// The legacy panel's VOR and ILS heads and its ADF and RMI heads. The
// heads read the receivers straight from `nav`; the bearing pointers close
// on their stations with a lag whose state is one set for the whole panel,
// so two heads showing one source move its pointer twice a frame.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

namespace {

// Receivers and pointer kinds.
constexpr int NAV1 = 0, NAV2 = 1, ADF1 = 2, ADF2 = 3, GPS = 4;
constexpr int POINTER_1 = 16, POINTER_2 = 17, DEVIATION_BAR = 48;

// The shown angle of each receiver's bearing pointer, degrees.
float vis_def0 = 0, vis_def1 = 0, vis_def2 = 0, vis_def3 = 0, vis_def4 = 0;
float* const vis_def[5] = {&vis_def0, &vis_def1, &vis_def2, &vis_def3, &vis_def4};

// Which pointers a head shows and which card it turns.
struct sources {
  bool vor1 = false, vor2 = false, adf1 = false, adf2 = false, gps = false;
  int card_index = 0;
  bool slaved = false;
};

sources sources_of(int type) {
  sources s;
  if (type == 133 || type == 139) s.adf1 = true;
  if (type == 136 || type == 139) s.adf2 = true;
  if (type == 133 || type == 139) s.card_index = 2;
  if (type == 136) s.card_index = 3;
  if (type >= 142 && type <= 156) s.slaved = true;
  if ((type >= 142 && type <= 144) || (type >= 148 && type <= 150)) s.adf1 = true;
  if (type >= 145 && type <= 150) s.adf2 = true;
  if (type >= 151 && type <= 153) {
    // A selector outside 0..2 (peers and situation files write it) shows
    // no pointer rather than one of another receiver.
    s.vor1 = nav.RMIsel == 0;
    s.vor2 = nav.RMIsel == 1;
    s.gps = nav.RMIsel == 2;
  }
  if (type >= 154 && type <= 156) {
    (nav.RMI_L_adf == 1 ? s.adf1 : s.vor1) = true;
    (nav.RMI_R_adf == 1 ? s.adf2 : s.vor2) = true;
  }
  return s;
}

// Moves receiver i's pointer toward its bearing: the error wrapped to the
// short way round, at most 45 degrees a second, a time constant of a second.
void lag_pointer(int i) {
  float& d = *vis_def[i];
  const float e = fltwrap(legacy_finite(nav.rel_bearing[i]) - d, -180.0f, 180.0f);
  const float next = fltwrap(d + mnw.prd_FM * fltlim(e, -45.0f, 45.0f), 0.0f, 360.0f);
  if (std::isfinite(next)) d = next;
}

// The dual RMI's source button over (x1, y1)..(x1 + 28, y1 + 28): a click
// toggles its selector between NAV (0) and ADF (1).
void source_button(float x1, float y1, int& selector) {
  if (OLD_but_mouse_region(x1, y1, x1 + 28, y1 + 28, 0)) selector = selector == 0 ? 1 : 0;
}

}  // namespace

void OLD_update_VOR_GS(int w) {
  if (w != NAV1 && w != NAV2) return;
  const float s = ins_size;
  OLD_plot_DG(nav.OBS_mag[w], 1, 0);

  const int ntf = nav.ntf[w];
  if (ntf == 2) OLD_plot_INS_handle(22 * s, -10 * s, 0);
  if (ntf == 1) OLD_plot_INS_handle(22 * s, 10 * s, 1);
  if (ntf == 0) OLD_plot_INS_handle(9 * s, 21 * s, w == NAV1 ? 2 : 3);
  if (nav.type[w] != 4) OLD_plot_INS_handle(-18 * s, 8 * s, 4);

  const float h = legacy_finite(nav.hdef_dot[w]), v = legacy_finite(nav.vdef_dot[w]);
  const int t = ins_type;
  if (t == 482 || t == 483) {
    OLD_plot_INS_needle(0, 34, 180.0f - 18.0f * h, DEVIATION_BAR);
    OLD_plot_INS_needle(-34, 0, 90.0f + 18.0f * v, DEVIATION_BAR);
  } else {
    OLD_plot_INS_needle(10.2f * h, -34, 0, DEVIATION_BAR);
    OLD_plot_INS_needle(-34, -10.2f * v, 90, DEVIATION_BAR);
  }

  if (t == 480 || t == 481) return;
  // The course knob sits low left of the head; the slot loop puts the
  // type and origin back for the next slot.
  ins_type = w == NAV1 ? 42 : 43;
  mnw.win_x -= 47 * s;
  mnw.win_y -= 55 * s;
  OLD_update_rhe();
}

void OLD_update_RMI_ADF() {
  const int t = ins_type;
  const sources src = sources_of(t);

  if (src.slaved && tot_volt_avail() > 0.1f && set.inverter != 0 && flt[0].fail_stat[50] != 6)
    nav.card_psi_mag[0] = legacy_finite(flt[0].psi_ind_mag[1]);
  OLD_plot_DG(nav.card_psi_mag[src.card_index], 1, 0);

  const bool shown[5] = {src.vor1, src.vor2, src.adf1, src.adf2, src.gps};
  for (int i = NAV1; i <= GPS; i++) {
    if (!shown[i]) continue;
    // A NAV pointer holds while its receiver has no VOR.
    if ((i == NAV1 || i == NAV2) && nav.type[i] != 3) continue;
    lag_pointer(i);
  }
  const bool one_kind = t >= 151 && t <= 153;
  const int kind[5] = {POINTER_1, one_kind ? POINTER_1 : POINTER_2, POINTER_1, POINTER_2, POINTER_1};
  for (int i = NAV1; i <= GPS; i++)
    if (shown[i]) OLD_plot_INS_needle(0, 0, *vis_def[i], kind[i]);

  if (t < 154) return;
  // The pointers above were drawn with the selection as it stood; the
  // marks and read-outs below follow a click at once.
  source_button(-69, -72, nav.RMI_L_adf);
  source_button(41, -72, nav.RMI_R_adf);

  const float s = ins_size;
  struct mark {
    float x, y;
  };
  static const mark marks[3][2] = {{{-41, -44}, {42, -44}}, {{-48, -50}, {54, -50}}, {{-54, -52}, {58, -52}}};
  const mark* m = marks[t - 154];
  const int first_state = 2 * (t - 154);
  if (nav.RMI_L_adf == 1) OLD_plot_INS_handle(m[0].x * s, m[0].y * s, first_state);
  if (nav.RMI_R_adf == 1) OLD_plot_INS_handle(m[1].x * s, m[1].y * s, first_state + 1);

  if (t != 156) return;
  const int side[2] = {nav.RMI_L_adf != 0 ? ADF1 : NAV1, nav.RMI_R_adf != 0 ? ADF2 : NAV2};
  const float x[2] = {-56 * s, 44 * s};
  for (int k = 0; k < 2; k++)
    if (nav.has_dme[side[k]])
      OLD_OGL_number(45, x[k], 62 * s, fltlim(legacy_finite(nav.dme_dist_nm[side[k]]), 0.0f, 99.0f), 3, 1, 0, 114);
  for (int k = 0; k < 2; k++)
    if (!nav.has_dme[side[k]]) OLD_OGL_string(46, x[k], 62 * s, "---", 9999, 110);
}
