// The glass heading displays: a heading tape with its track, bug and course
// marks, and a compass rose (half or full) with the course pointer,
// deviation bar, TO/FROM, track and bug, and the heading read-out.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/glass.h"
#include "simulator/panel/nav_instruments.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

// Frame `frame` of the nine of the rose's moving layer, turned by ang.
void rose_frame(int frame, float ang, float x = 0.0f, float y = 0.0f) {
  plot_ins_overlay(x, y, finite_or_zero(ang), frame, 9.0f, 1, 1, 2);
}

void tape_form(float psi, float track) {
  plot_ins_overlay(0, 0, 0, 0, 1.0f, 1, 0, 3);
  plot_solid_tape_horz(0, 0, psi, -1, -1, 1);
  const float k = glass_vis_w(1) / 430.0f;
  const float half = glass_vis_w(3) * 0.5f;
  const int r = glass_hsi_receiver();
  const float marks[3] = {track, finite_or_zero(nav.hdg_hold_mag), finite_or_zero(nav.OBS_mag[r])};
  for (int m = 0; m < 3; m++) {
    const float x = k * fltwrap(marks[m] - psi, -180.0f, 180.0f);
    if (std::fabs(x) <= half) plot_ins_overlay(x, 0, 0, m, 3.0f, 1, 0, 2);
  }
}

void rose_form(float psi, float track) {
  const int t = ins_type;
  const bool half_rose = t == 168 || t == 557;
  const int sel = glass_hsi_sel();
  const int r = glass_hsi_receiver();
  const bool gps = sel == 2;
  const float dx = finite_or_zero(cus_dat_1[t]), dy = finite_or_zero(cus_dat_2[t]);
  const float d = finite_or_zero(nav.hdef_dot[r]) * finite_or_zero(cus_dat_7[t]);
  if (half_rose) {
    const float s = ins_size, w = glass_vis_w(3) * s, h = glass_vis_h(3) * s;
    OGL_scissors(-0.5f * w, -0.5f * h, w, h);
    // The rose's centre sits off the window's; the slot origin moves there
    // for the rest of the element.
    mnw.win_x += dx;
    mnw.win_y += dy;
    plot_ins_overlay(0, -dy, 0, 0, 1.0f, 1, 0, 3);
  }
  plot_ins_overlay(0, 0, -psi, 0, 1.0f, 1, 1, 1);
  const float c = finite_or_zero(nav.OBS_mag[r]) - psi;
  rose_frame(2, c + 90.0f);
  if (nav.ntf[r] == 1) rose_frame(3, c);
  if (nav.ntf[r] == 2) rose_frame(4, c);
  rose_frame(7, track - psi);
  rose_frame(8, finite_or_zero(nav.hdg_hold_mag) - psi);
  rose_frame(gps ? 5 : 0, c);
  if (gps || nav.type[sel] != 0) {
    const float a = -c * con.degtorad;
    rose_frame(gps ? 6 : 1, c, d * std::cos(a), d * std::sin(a));
  }
  if (half_rose) {
    OGL_scissors_end();
  } else {
    plot_ins_overlay(0, 0, 0, 0, 1.0f, 1, 0, 3);
  }
  const float w = glass_vis_w(4) / 16.0f;
  NUM_plot_number(-1.5f * w, 0.5f * glass_vis_h(3) - dy + 3.0f, fltwrap(psi, 0.0f, 360.0f), 3, 0, 0);
}

}  // namespace

int glass_hsi_sel() {
  // A selector a plug-in or peer set out of range reads as NAV 1.
  const int sel = nav.HSIsel;
  return (sel < 0 || sel > 2) ? 0 : sel;
}

int glass_hsi_receiver() {
  const int sel = glass_hsi_sel();
  return sel == 2 ? 4 : sel;
}

void update_glass_HSI() {
  const float psi = finite_or_zero(flt[0].psi_ind_mag[1]);
  const float track = blended_track(psi);
  if (ins_type == 167 || ins_type == 558)
    tape_form(psi, track);
  else
    rose_form(psi, track);
}
