// The single radio heads: NAV, COM, NAV-COM and ADF heads for radio 1 or 2,
// the GA heads tuning the active frequency, the BC heads a standby one with
// a flip-flop, a power knob and sto and tes buttons; the BC DME heads go
// the same way with their own knob and button.
#include <cstdlib>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_services.h"
#include "simulator/panel/radio_heads.h"

namespace {

struct point {
  float x, y;
};

// One radio part of a head: where its read-out and knob stand, and for a
// BC head its power knob, buttons and flip-flop around the knob.
struct part {
  point disp, knob;
  point power() const { return {knob.x - 35, knob.y}; }
  point sto() const { return {knob.x - 16, knob.y + 9}; }
  point tes() const { return {knob.x - 16, knob.y - 7}; }
  point tog() const { return {knob.x + 11, knob.y + 41}; }
};

struct layout {
  part nav, com, adf, dme;
};

layout head_layout(int is_nav, int is_com, int is_ff) {
  layout L;
  if (is_ff) {
    L.nav = {{-23, 26}, {15, -22}};
    L.com = {{-23, 26}, {15, -22}};
    L.adf = {{-10, 25}, {15, -22}};
  } else {
    L.nav = {{-13, 14}, {9, -14}};
    L.com = {{-13, 14}, {9, -14}};
    L.adf = {{-6, 8}, {0, -10}};
  }
  L.dme = {{0, 0}, {15, -22}};
  if (is_nav && is_com) {
    L.nav.disp.x += 40;
    L.nav.knob.x += 40;
    L.com.disp.x -= 39;
    L.com.knob.x -= 39;
  }
  return L;
}

// A BC power knob: its frame shows the value before this frame's click.
void power_knob(point p, int* power, const bc_strip& strip) {
  plot_ins_overlay(p.x, p.y, 0, *power, (float)strip.frames, 0, 0, 1);
  const int step = (int)but_scroll(0, p.x, p.y, 10, 1, 1, 0);
  *power = intlim(*power + step, 0, strip.max_power);
}

// A sto or tes button: pressed while the mouse button is held over it.
void push_button(point p, const bc_strip& strip) {
  const bool held = but_bool(p.x, p.y, 6, 1) != 0;
  plot_ins_overlay(p.x, p.y, 0, held ? strip.button_pressed : strip.button_released, (float)strip.frames, 0, 0, 1);
}

void flip_flop(point p, int* active, int* standby, const bc_strip& strip) {
  const bool held = but_bool(p.x, p.y, 6, 1) != 0;
  plot_ins_overlay(p.x, p.y, 0, held ? strip.tog_pressed : strip.tog_released, (float)strip.frames, 0, 0, 1);
  if (but_mouse_region(p.x - 6, p.y - 6, p.x + 6, p.y + 6, 0)) {
    const int f = *active;
    *active = *standby;
    *standby = f;
  }
}

}  // namespace

void single_head(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff, bool power) {
  const layout L = head_layout(is_nav, is_com, is_ff);

  // Tuning works with or without power.
  if (is_nav) {
    const int delta = but_dual_knob(L.nav.knob.x, L.nav.knob.y);
    if (delta) NAVinc(is_ff ? &nav.NfreqSTDBY[w] : &nav.Nfreq[w], delta, std::abs(delta));
  }
  if (is_com) {
    const int delta = but_dual_knob(L.com.knob.x, L.com.knob.y);
    if (delta) COMinc(is_ff ? &nav.CfreqSTDBY[w] : &nav.Cfreq[w], delta, std::abs(delta));
  }
  if (is_dme) bc_dme_knob(w);
  if (is_adf && is_ff) {
    adf_dual_knob(but_dual_knob(L.adf.knob.x, L.adf.knob.y), &nav.NfreqSTDBY[w], &ff_adf_digit);
  } else if (is_adf) {
    // One click box per digit: hundreds, tens, units, each wrapping alone.
    for (int digit = 1; digit <= 3; digit++) {
      const float x = L.adf.knob.x + (float)(digit - 2) * 18.0f;
      ADFinc(&nav.Nfreq[w], (int)but_scroll(0, x, L.adf.knob.y, 8, 1, 1, 0), digit);
    }
  }

  if (is_ff) {
    const bc_strip& radio = is_adf ? BC_ADF_STRIP : BC_STRIP;
    // A DME head's knob switches the DME's own receiver, the one its power
    // test reads.
    if (is_nav) power_knob(L.nav.power(), &nav.power[w], radio);
    if (is_com) power_knob(L.com.power(), &nav.power[w], radio);
    if (is_adf) power_knob(L.adf.power(), &nav.power[w], radio);
    if (is_dme) power_knob(L.dme.power(), &nav.power[5], BC_STRIP);
    if (is_nav) push_button(L.nav.sto(), radio);
    if (is_com) push_button(L.com.sto(), radio);
    if (is_adf) push_button(L.adf.sto(), radio);
    if (is_dme) push_button(L.dme.sto(), BC_STRIP);
    if (is_nav) push_button(L.nav.tes(), radio);
    if (is_com) push_button(L.com.tes(), radio);
    if (is_adf) push_button(L.adf.tes(), radio);
    if (is_dme) push_button(L.dme.tes(), BC_STRIP);
    if (is_nav) flip_flop(L.nav.tog(), &nav.Nfreq[w], &nav.NfreqSTDBY[w], radio);
    if (is_com) flip_flop(L.com.tog(), &nav.Cfreq[w], &nav.CfreqSTDBY[w], radio);
    if (is_adf) flip_flop(L.adf.tog(), &nav.Nfreq[w], &nav.NfreqSTDBY[w], radio);
    if (is_dme) bc_dme_switch();
  }

  if (!power) return;
  if (is_nav) plot_mhz(L.nav.disp.x, L.nav.disp.y, nav.Nfreq[w]);
  if (is_com) plot_mhz(L.com.disp.x, L.com.disp.y, nav.Cfreq[w]);
  if (is_adf) plot_khz(L.adf.disp.x, L.adf.disp.y, nav.Nfreq[w]);
  if (is_ff) {
    if (is_nav) plot_mhz(L.nav.disp.x, L.nav.disp.y - 10, nav.NfreqSTDBY[w]);
    if (is_com) plot_mhz(L.com.disp.x, L.com.disp.y - 10, nav.CfreqSTDBY[w]);
    if (is_adf) {
      plot_khz(L.adf.disp.x, L.adf.disp.y - 10, nav.NfreqSTDBY[w]);
      plot_adf_cursor(L.adf.disp.x, L.adf.disp.y - 12, ff_adf_digit);
    }
  }
}
