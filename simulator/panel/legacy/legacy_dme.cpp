// The legacy DME heads: distance, closure speed and time to the station of
// the DME receiver or of NAV 1 or 2, the DME receiver's frequency, its knob
// and the mode and source switches. All they remember lives in nav.
#include <cstdio>

#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/panel_services.h"

namespace {

constexpr int WHITE = 45;
constexpr int DME_RECEIVER = 5;

// Where a head shows each text (frequency, distance, speed, time); a text
// not shown has no place.
struct place {
  bool shown;
  float x, y;
};
struct dme_layout {
  place text[4];
};
constexpr place NONE = {false, 0, 0};
const dme_layout NOTHING = {{NONE, NONE, NONE, NONE}};
const dme_layout GA_FREQ = {{{true, -76, -1}, {true, -22, -1}, NONE, NONE}};
const dme_layout GA_SPEED = {{NONE, NONE, {true, -76, -1}, {true, -22, -1}}};
const dme_layout BC_FREQ = {{{true, -35, 20}, {true, -35, 10}, NONE, NONE}};
const dme_layout BC_SPEED = {{NONE, NONE, {true, -35, 20}, {true, -35, 10}}};
const dme_layout N12_GA = {{NONE, {true, -76, -1}, {true, -30, -1}, {true, 0, -1}}};
const dme_layout N12_BC = {{NONE, {true, -35, 20}, {true, -35, 10}, {true, 0, 10}}};
const dme_layout ALL_FREQ = {{{true, -76, 2}, {true, -76, -8}, NONE, {true, -22, 2}}};
const dme_layout ALL_SPEED = {{NONE, {true, -76, -8}, {true, -76, 2}, {true, -22, 2}}};
// The unit label after each text: its offset and sprite state.
constexpr float LABEL_DX[4] = {44, 38, 26, 26};

int button(float x1, float y1, float x2, float y2) { return OLD_but_mouse_region(x1, y1, x2, y2, 0); }

void handle(float x, float y) {
  const float k = legacy_scale();
  OLD_plot_INS_handle(x * k, y * k, 0);
}

// A whole number with at least three digits, a sign in front when negative.
void three_digits(char* out, size_t n, float v) {
  const int i = legacy_int(v);
  std::snprintf(out, n, "%s%03d", i < 0 ? "-" : "", i < 0 ? -i : i);
}

}  // namespace

void OLD_update_DME() {
  if (!gauge_bus_live()) return;
  const int type = ins_type;
  // A source set by a peer or a plug-in outside 0..1 reads NAV 1.
  const auto source = [] { return nav.DME_01 == 1 ? 1 : 0; };

  const float knob_x = type == 236 ? 17 : 63, knob_y = type == 236 ? -22 : type == 454 ? -1 : -8;
  if (type == 235 || type == 236 || type == 454) {
    const int d = OLD_dual_knob(knob_x, knob_y);
    if (d) NAVinc(&nav.Nfreq[DME_RECEIVER], d, d < 0 ? -d : d);
  }

  int w = DME_RECEIVER;
  switch (type) {
    case 237:
      if (button(48, -7, 60, 5)) nav.DME_01 = 0;
      if (button(60, -7, 72, 5)) nav.DME_01 = 1;
      handle(12.0f * source() + 54, -1);
      w = source();
      break;
    case 235:
      if (button(24, -7, 36, 5)) nav.DME_mode = 1;
      if (button(37, -7, 49, 5)) nav.DME_mode = 2;
      handle(12.0f * (nav.DME_mode == 1 || nav.DME_mode == 2 ? nav.DME_mode : 0) + 18, -1);
      break;
    case 454:
      for (int m = 0; m < 3; m++)
        if (button(12.0f + 12 * m, -2, 24.0f + 12 * m, 10)) nav.DME_mode = m;
      handle(12.0f * (nav.DME_mode == 1 || nav.DME_mode == 2 ? nav.DME_mode : 0) + 18, 4);
      if (button(24, -12, 36, 0)) nav.DME_01 = 0;
      if (button(36, -12, 48, 0)) nav.DME_01 = 1;
      handle(12.0f * source() + 30, -6);
      w = source();
      break;
    case 236:
      if (button(18, 14, 30, 26)) nav.DME_mode = nav.DME_mode == 1 ? 2 : 1;
      break;
    case 238:
      if (button(16, -26, 28, -14)) nav.DME_01 = nav.DME_01 == 0 ? 1 : 0;
      w = source();
      break;
    default:
      return;
  }

  char text[4][16];
  const int freq = nav.Nfreq[DME_RECEIVER];
  std::snprintf(text[0], sizeof text[0], "%03d.%02d", freq / 100, freq % 100 < 0 ? -(freq % 100) : freq % 100);
  if (nav.has_dme[w]) {
    float d = nav.dme_dist_nm[w];
    d = d != d ? 0.0f : d < 0.0f ? 0.0f : d > 999.9f ? 999.9f : d;
    const int t = (int)(10.0f * d);
    std::snprintf(text[1], sizeof text[1], "%03d.%d", t / 10, t % 10);
    three_digits(text[2], sizeof text[2], nav.dme_sped[w]);
    three_digits(text[3], sizeof text[3], nav.dme_time[w]);
  } else {
    std::snprintf(text[1], sizeof text[1], "-----");
    std::snprintf(text[2], sizeof text[2], "---");
    std::snprintf(text[3], sizeof text[3], "---");
  }

  const int mode = nav.DME_mode;
  const dme_layout* g = &NOTHING;
  switch (type) {
    case 235: g = mode == 1 ? &GA_FREQ : mode == 2 ? &GA_SPEED : &NOTHING; break;
    case 236: g = mode == 1 ? &BC_FREQ : mode == 2 ? &BC_SPEED : &NOTHING; break;
    case 237: g = &N12_GA; break;
    case 238: g = &N12_BC; break;
    case 454: g = mode == 1 ? &ALL_FREQ : &ALL_SPEED; break;
  }
  const int cs = (type == 236 || type == 238) ? 113 : 112;
  const float k = legacy_scale();
  for (int i = 0; i < 4; i++) {
    const place& p = g->text[i];
    if (!p.shown) continue;
    OLD_OGL_string(WHITE, p.x * k, p.y * k, text[i], 9999.9f, cs);
    OLD_plot_INS_handle((p.x + LABEL_DX[i]) * k, (p.y + 3) * k, i + 1);
  }
}
