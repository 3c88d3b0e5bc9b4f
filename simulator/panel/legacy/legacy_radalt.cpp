// The legacy panel's lightning detector (type 332), radar altimeters
// (334 round, 335 tape, 336 digital) with their decision-height bug and
// tone, and the total-energy variometers (337, 397) with their climb and
// sink tones and mute button. The faces are part of the sheet art; these
// drawers add the needles, marks, digits and lamps.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/io/sound.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/ui/set_struct.h"

namespace legacy_radalt {

constexpr int SND_MINIMUMS = 49, SND_CLIMB = 37, SND_SINK = 36;

bool bus_live() { return tot_volt_avail() > 0.1f; }

// ---- lightning detector ---------------------------------------------------------------

// The strikes the legacy detectors have seen, kept for the whole run; a
// strike while none is drawn or powered is never recorded.
strike_record strikes;

// ---- radar altimeter ------------------------------------------------------------------

constexpr float RADALT_TOP_FT = 2500.0f;

// The height was below the bug at the previous pass of any radar altimeter.
int below = 1;

// The round dial's scale, degrees clockwise from up: 165 at 500 ft, then
// 74 degrees more to 2,500 ft.
float radalt_angle(float ft) { return ft < 500.0f ? 165.0f * ft / 500.0f : 165.0f + 74.0f * (ft - 500.0f) / 1500.0f; }

// ---- variometer -------------------------------------------------------------------------

// One rate for every variometer of the panel, worked out at the first of
// them in a frame: the specific energy stored then and the flight and
// frame clocks it was stored at.
struct vario_state {
  bool seeded = false;
  float e_o = 0, t_o = 0, rt_o = 0;
  float fpm = 0;
  int o_warn_up = 0, o_warn_dn = 0;
  int audio = 1;
};
vario_state vario;

// The energy height's rate of change, feet a minute. A new frame is one
// whose flight or frame clock differs from the stored one; a later slot of
// the same frame reads the rate the first worked out. The first pass, and
// one after the flight clock jumped back or moved on by more than two
// flight-model steps (the panel was not drawn meanwhile), has no energy to
// compare with: it stores this one and reads 0.
float energy_rate_fpm() {
  vario_state& v = vario;
  const float e = legacy_finite(con.g * (float)flt[0].dob_y + 0.5f * flt[0].V_msc * flt[0].V_msc);
  const float now = mnw.totl_time, rt = mnw.real_time, prd = mnw.prd_FM;
  if (v.seeded && now == v.t_o && rt == v.rt_o) return v.fpm;
  const float gap = now - v.t_o;
  if (!v.seeded || !(prd > 0.0f) || !(gap >= 0.0f && gap <= 2.0f * prd)) {
    v.fpm = 0;
  } else {
    v.fpm = legacy_finite((e - v.e_o) / prd / con.g * con.msctofpm);
  }
  v.seeded = true;
  v.e_o = e;
  v.t_o = now;
  v.rt_o = rt;
  return v.fpm;
}

float tone_ratio(float f) { return fltlim(f, 0.01f, 2.0f); }

}  // namespace legacy_radalt

using namespace legacy_radalt;

void OLD_update_lightning_detector() {
  if (!bus_live()) return;
  strike_record& s = strikes;
  record_strike(s);

  // 0.25 units a nautical mile at size 1; the scope's edge stays at 44
  // units whatever the size.
  const float k = con.mtrstonm * 0.25f * legacy_scale();
  const float psi = flt[0].psi * con.degtorad;
  for (int n = 0; n < strike_record::STRIKES; n++) {
    if (!(s.t_exp[n] > mnw.totl_time)) continue;
    const float dx = (float)(s.x[n] - flt[0].dob_x);  // east
    const float dn = (float)(flt[0].dob_z - s.z[n]);  // north
    const float r = std::sqrt(dx * dx + dn * dn) * k;
    if (!(r < 44.0f)) continue;
    const float b = std::atan2(dx, dn) - psi;  // bearing off the nose
    OLD_OGL_string(46, r * std::sin(b) - 2.0f, r * std::cos(b) - 2.0f, "+", 9999, 110);
  }
}

void OLD_update_radalt() {
  const bool powered = set.avionics != 0 && bus_live();
  const float h = powered ? fltlim(legacy_finite(flt[0].y_agl_mtr * con.mtrstoft), 0.0f, RADALT_TOP_FT) : 0.0f;
  // A bug that is no number (situation files and peers write it) reads 0
  // rather than stay lost for the run.
  nav.radalt_bug_ft = legacy_finite(nav.radalt_bug_ft);
  const float s = legacy_scale();

  if (ins_type == 334) {
    OLD_plot_INS_needle(0, 0, radalt_angle(nav.radalt_bug_ft), 57);
    OLD_plot_INS_needle(0, 0, radalt_angle(h), 56);
    // 10 ft a click; held, 100 ft/s below 500 ft and 500 ft/s above.
    const float rate = nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f;
    const float step = OLD_but_scroll(0, 44, -47, 10, 10, rate, 1);
    nav.radalt_bug_ft = fltlim(nav.radalt_bug_ft + step, 0.0f, RADALT_TOP_FT);
  } else if (ins_type == 335) {
    OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, h, 20, 100, 0.25f * s, 1, 0, 110);
    const float o = (nav.radalt_bug_ft - h) * 0.25f;
    if (o >= -54.0f && o <= 54.0f) OGL_fillrect(1, 1, -13, o - 3, 4, 5);
  } else if (ins_type == 336 && powered) {
    if (h < RADALT_TOP_FT) OLD_OGL_number(45, -26 * s, -4 * s, h, 4, 0, 0, 112);
    OLD_OGL_number(45, 24 * s, -4 * s, nav.radalt_bug_ft, 4, 0, 0, 112);
  }

  // The decision-height tone sounds once on the way down through the bug.
  // Without power the height reads 0, so power coming back below the bug
  // finds `below` already set.
  if (powered && h < nav.radalt_bug_ft && !below) {
    below = 1;
    SOUND_play_buffer(SND_MINIMUMS, 1.0f, 1.0f);
  }
  below = h < nav.radalt_bug_ft;
}

void OLD_update_totenergy() {
  vario_state& v = vario;
  const float fpm = energy_rate_fpm();
  OLD_plot_INS_needle(0, 0, small_needle_angle(23, -800.0f, 800.0f, -218.0f, 38.0f, 0, fpm), 58);

  if (OLD_push_button(44, -45, 10)) v.audio = !v.audio;
  const float s = legacy_scale();
  if (v.audio) OLD_plot_INS_handle(44 * s, -45 * s, 0);

  const int up = fpm > 10.0f && v.audio;
  const int dn = fpm < -10.0f && v.audio;
  if (!up && v.o_warn_up) SOUND_stop_buffer(SND_CLIMB);
  if (!dn && v.o_warn_dn) SOUND_stop_buffer(SND_SINK);
  if (up && !v.o_warn_up) SOUND_play_buffer(SND_CLIMB, 1.0f, 0.01f);
  if (dn && !v.o_warn_dn) SOUND_play_buffer(SND_SINK, 1.0f, 0.01f);
  if (up) {
    const float f = tone_ratio((fpm + 10.0f) / 600.0f);
    SOUND_set_frq_vol(SND_CLIMB, f, f);
  }
  if (dn) {
    // Type 337's sink tone rises with the sink rate, type 397's falls.
    const float f = tone_ratio(ins_type == 397 ? (fpm + 600.0f) / 600.0f : (10.0f - fpm) / 600.0f);
    SOUND_set_frq_vol(SND_SINK, f, f);
  }
  v.o_warn_up = up;
  v.o_warn_dn = dn;
}
