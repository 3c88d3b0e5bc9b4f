// The legacy directional gyros and situation indicators: the heading card
// or strip, the heading bug and lubber mark, the DME and course read-outs,
// the drift, heading-bug and course knobs, then the course and deviation
// symbols; and the lone heading-bug knob.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/ui/set_struct.h"

namespace {

// What an instrument type shows: the gyro (0 vacuum, 1 electric), the
// receiver of its course and DME (-1 none), glass or mechanical, and the
// card kind (0 for the heading strip).
struct heading_display {
  int gyro, receiver;
  bool glass;
  int card;
};

bool heading_display_of(int type, heading_display& d) {
  const int hsi = legacy_receiver_of(nav.HSIsel);
  if (type == 109 || type == 479) d = {0, -1, false, 2};
  else if (type >= 110 && type <= 112) d = {1, 0, false, 2};
  else if (type >= 113 && type <= 115) d = {1, 1, false, 2};
  else if (type >= 116 && type <= 118) d = {1, hsi, false, 2};
  else if ((type >= 119 && type <= 121) || type == 168 || type == 169 || type == 188 || type == 191) d = {1, -1, true, 2};
  else if (type == 167) d = {1, hsi, true, 0};
  else if ((type >= 185 && type <= 187) || (type >= 371 && type <= 373)) d = {1, -1, true, 4};
  else return false;
  return true;
}

// One knob of this family at slot point (cx, cy): a degree a click, 30 a
// second held, down on the lower-left half; `sign` -1 turns the setting the
// other way. The setting is kept in 0..360 on every call.
void heading_knob(float& setting, float cx, float cy, float sign = 1.0f) {
  setting = legacy_wrap360(setting + sign * OLD_but_scroll(0, cx, cy, 10, 1, 30, 1));
}

// The pointer of the heading strip for `setting`, while it lies on the strip.
void strip_pointer(float setting, float heading, int kind) {
  const float x = 1.2f * fltwrap(legacy_finite(setting) - heading, -180.0f, 180.0f);
  if (x >= -49.0f && x <= 49.0f) OLD_plot_INS_needle(x, -10, 0, kind);
}

void heading_strip(float heading, int w) {
  OLD_plot_solid_tape(2, 0, 0, heading);
  strip_pointer(nav.hdg_hold_mag, heading, 22);
  strip_pointer(nav.OBS_mag[w], heading, 49);
  OLD_OGL_number(45, -9, 15, legacy_wrap360(heading), 3, 0, 0, 110);
}

// The DME distance and selected course of the HSIs that show them.
void hsi_readouts(int type, int w) {
  float dx, dy;
  int font;
  switch (type) {
    case 111: case 114: case 117: dx = 38, dy = 60, font = 113; break;
    case 112: case 115: dx = 48, dy = 67, font = 114; break;
    case 118: dx = 48, dy = 73, font = 114; break;
    default: return;
  }
  const float s = legacy_scale();
  if (nav.has_dme[w] != 0)
    OLD_OGL_number(45, (-dx - 8) * s, dy * s, fltlim(legacy_finite(nav.dme_dist_nm[w]), 0.0f, 99.0f), 3, 1, 0, font);
  OLD_OGL_number(45, (dx - 8) * s, dy * s, legacy_wrap360(nav.OBS_mag[w]), 3, 0, 0, font);
}

// The knobs of the mechanical types; false when the type ends with them.
bool mechanical_knobs(int type, int w) {
  float kx, ky;
  switch (type) {
    case 109: kx = 48, ky = -56; break;
    case 479: kx = 49, ky = -56; break;
    case 110: case 113: case 116: kx = 55, ky = -59; break;
    case 111: case 114: case 117: kx = 55, ky = -57; break;
    default: kx = 55, ky = -72; break;
  }
  if (type == 109 || type == 479) heading_knob(flt[0].dg_drift[0], -kx, ky, -1.0f);
  if (type == 479) return false;
  heading_knob(nav.hdg_hold_mag, kx, ky);
  if (type == 109) return false;
  heading_knob(nav.OBS_mag[w], -kx, ky);
  return true;
}

}  // namespace

void OLD_update_DG_HSI() {
  const int type = ins_type;
  heading_display d;
  if (!heading_display_of(type, d)) return;
  if (d.glass && !legacy_glass_live()) return;
  // A gyro a peer or plug-in left as no number reads north.
  const float heading = legacy_finite(flt[0].psi_ind_mag[d.gyro]);
  const int w = d.receiver < 0 ? 0 : d.receiver;
  if (type == 167) {
    heading_strip(heading, w);
    return;
  }
  if (type == 168) {
    // The arc shows only its upper half, above an origin 30 units lower.
    mnw.win_y -= 30.0f;
    OGL_scissors(-100, 0, 200, 100);
  }
  const float s = legacy_scale();
  const float R = OLD_plot_DG(heading, d.card, d.glass ? 1 : 0);
  const int g = d.glass ? 1 : 0;
  const float a = legacy_finite(nav.hdg_hold_mag) - heading, r = R / s - 3.0f;
  OLD_plot_INS_needle(r * std::sin(a * (float)HL_DEGTORAD), r * std::cos(a * (float)HL_DEGTORAD), a, 21 + g);
  OLD_plot_INS_needle(0, 1.02f * R / s, 0, 19 + g);
  if (type == 168 || type == 169) OLD_OGL_number(45, -8 * s, 60 * s, legacy_wrap360(heading), 3, 0, 0, 110);
  hsi_readouts(type, w);
  if (!d.glass && !mechanical_knobs(type, w)) return;
  if (type == 168) OGL_scissors_end();
  OLD_update_loc_gls(heading);
}

void OLD_update_heading_bug() { heading_knob(nav.hdg_hold_mag, 0, 0); }
