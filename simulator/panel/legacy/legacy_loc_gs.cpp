// The legacy airspeed indicators (round dials through the engine and
// airspeed gauge, the linear tapes, the glass speed tape) and the course
// and deviation symbols the situation indicators lay over their cards.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/ui/set_struct.h"

int legacy_receiver_of(int sel) {
  // The selector's third position is the GPS, which the receiver arrays
  // keep in entry 4; a selector a peer, plug-in or situation file set to
  // anything else reads the first receiver.
  if (sel == 0 || sel == 1) return sel;
  return sel == 2 ? 4 : 0;
}

float legacy_wrap360(float v) { return std::isfinite(v) ? fltwrap(v, 0.0f, 360.0f) : 0.0f; }

float legacy_finite(float v) { return std::isfinite(v) ? v : 0.0f; }

bool legacy_glass_live() { return gauge_bus_live() && flt[0].fail_stat[7] != 6; }

namespace {

void efis_airspeed() {
  if (!legacy_glass_live()) return;
  const float kts = flt[0].v_ind_kts;
  OLD_plot_clear_tape(45, -1, -12, 11, 0, 62, 10, kts, 5, 10, 2, 1, 0, 110);
  // White, green, yellow and red marks, each while within 30 kt of the
  // indicated speed.
  const veh_struct& v = veh[0];
  const struct {
    float kts;
    int colour;
  } marks[4] = {{v.Vso_kts, 45}, {v.Vs_kts, 46}, {v.Vno_kts, 54}, {v.Vne_kts, 53}};
  for (const auto& m : marks) {
    const float y = 2.0f * (m.kts - kts);
    if (y >= -60.0f && y <= 60.0f) OGL_fillrect(m.colour, 1.0f, 9.0f, y + 3.0f, 4.0f, 5.0f);
  }
  const float s = legacy_scale();
  OLD_OGL_number(46, -13.0f * s, -4.0f * s, fltlim(legacy_finite(kts), 0.0f, 999.0f), 3, 0, 0, 110);
}

// What a deviation display shows: its receiver, whether it is glass, and
// how far out its glideslope scales stand.
struct deviation_display {
  int receiver;
  bool glass;
  float R;
};

bool deviation_display_of(int type, deviation_display& d) {
  const int hsi = legacy_receiver_of(nav.HSIsel);
  if (type >= 110 && type <= 112) d = {0, false, 60};
  else if (type >= 113 && type <= 115) d = {1, false, 60};
  else if (type >= 116 && type <= 118) d = {hsi, false, 60};
  else if ((type >= 119 && type <= 121) || type == 168 || type == 169 || type == 188 || type == 191) d = {hsi, true, 60};
  else if (type == 173 || type == 174) d = {hsi, true, 0};
  else if ((type >= 185 && type <= 187) || (type >= 371 && type <= 373)) d = {hsi, true, 80};
  else return false;
  return true;
}

}  // namespace

void OLD_update_airspeed() {
  const int t = ins_type;
  if (t >= 74 && t <= 86) {
    OLD_update_eng_asi(t, 0, 0, 0, 0);
    return;
  }
  switch (t) {
    case 87: OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, flt[0].v_ind_kts, 2, 10, 2, 1, 0, 110); return;
    case 88: OLD_plot_clear_tape(0, 1, -13, 10, 0, 60, -999, flt[0].Mach, 0.1f, 1, 50, 1, 0, 110); return;
    case 170: efis_airspeed(); return;
    default: return;
  }
}

void OLD_update_loc_gls(float psi_mag) {
  const int t = ins_type;
  deviation_display d;
  if (!deviation_display_of(t, d)) {
    APP_alert("Bad OLD_update_loc_gls ins_type!", "", "", "", ALERT_FATAL);
    return;
  }
  const int w = d.receiver;
  // Deviations a peer or plug-in left as no number show as centred.
  float h = legacy_finite(nav.hdef_dot[w]) * (d.glass ? 11.0f : 8.0f);
  float v = -legacy_finite(nav.vdef_dot[w]) * 17.0f;
  if (d.glass) {
    if (!legacy_glass_live()) return;
  } else if (!gauge_bus_live()) {
    h = v = 0.0f;
  }
  if (t == 173 || t == 174) {
    OLD_plot_INS_handle(0, 0, 0);
    if (t == 173)
      OLD_plot_INS_needle(h, 0, 0, 50);
    else
      OLD_plot_INS_needle(0, v, 0, 26);
    return;
  }
  const float s = legacy_scale();
  if (d.glass && t != 168) {
    ins_type = 174;
    OLD_plot_INS_handle(-d.R * s, 0, 0);
    OLD_plot_INS_handle(d.R * s, 0, 0);
    ins_type = t;
  }
  if (t == 168) return;

  const int g = d.glass ? 1 : 0;
  const float a = legacy_finite(psi_mag) - legacy_finite(nav.OBS_mag[w]);
  const float c = std::cos(a * (float)HL_DEGTORAD), n = std::sin(a * (float)HL_DEGTORAD);
  OLD_plot_INS_needle(0, 0, -a, 29 + g);
  OLD_plot_INS_needle(h * c, h * n, -a, 31 + g);
  if (nav.ntf[w] == 1) OLD_plot_INS_needle(15 * c - 15 * n, 15 * c + 15 * n, -a, 23 + g);
  if (nav.ntf[w] == 2) OLD_plot_INS_needle(15 * c + 15 * n, -15 * c + 15 * n, -a + 180, 23 + g);
  if (nav.type[w] != 4) return;
  if (nav.ntf[w] == 0) {
    OLD_plot_INS_needle(-d.R, 0, 0, 33 + g);
    OLD_plot_INS_needle(d.R, 0, 0, 33 + g);
  } else {
    OLD_plot_INS_needle(-d.R, v, 0, 25 + g);
    OLD_plot_INS_needle(d.R, v, 0, 27 + g);
  }
}
