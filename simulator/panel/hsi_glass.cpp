// The glass HSIs' own sequence: a needle group per page from the strip of
// moving elements, two bearing pointers, the wind arrow, the digit
// read-outs and the source legends cut from the same strip.
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/nav_instruments.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/set_struct.h"

namespace {

// A legend's texel rectangle on the strip of moving elements.
struct rect {
  // Both s bounds come first, then both t bounds; the rows below are written in this order, while
  // the drawing call in legend takes s1, t1, s2, t2.
  float s1, s2, t1, t2;
};
// The legend of each source code (0..12) at one point; s2 0: none.
struct legend_set {
  float x, y;
  rect of_code[13];
};

// Station kinds as the codes count them: 0 VOR, 1 localizer, 2 NDB, -1 other.
int kind_of(int station) {
  // The result is added to a base that moves in steps of three, so a valid kind must stay within
  // 0..2. Types 4 and 5 share kind 1 and therefore one legend.
  switch (station) {
    case 3: return 0;
    case 4: case 5: return 1;
    case 2: return 2;
    default: return -1;
  }
}

// Callers pass codes unchecked: -1, meaning no source, must return before it can index of_code,
// and an entry of kNone draws nothing.
void legend(const legend_set& L, int code) {
  if (code < 0 || code > 12) return;
  const rect& r = L.of_code[code];
  if (r.s2 <= 0.0f) return;
  plot_ins_region(layer_tex(2), r.s1, r.t1, r.s2, r.t2, L.x, L.y);
}

// The legends of the GA glass unit, which the alternate unit shares at
// other points.
constexpr rect kNone{0, 0, 0, 0};
constexpr rect kPrimary119[13] = {
    {176, 184, 96, 128}, {176, 184, 64, 96}, {192, 200, 96, 128}, {184, 192, 96, 128}, {184, 192, 64, 96},
    {200, 208, 96, 128}, {192, 200, 64, 96}, kNone, kNone, kNone, kNone, kNone, kNone};
// Codes 7 to 9 belong to the first pointer and 10 to 12 to the second, so one table serves both
// legend points without either showing the other's text.
constexpr rect kPointers119[13] = {
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, {176, 208, 53, 63}, {176, 208, 33, 43}, {176, 208, 43, 53},
    {176, 208, 23, 33}, {176, 208, 3, 13}, {176, 208, 13, 23}};

legend_set at(float x, float y, const rect (&r)[13]) {
  legend_set L{x, y, {}};
  for (int k = 0; k < 13; k++) L.of_code[k] = r[k];
  return L;
}

// In the three-entry sets, index 0 takes the primary code, 1 the first pointer's and 2 the
// second's.
const legend_set kL119[3] = {at(-65, 0, kPrimary119), at(-35, -60, kPointers119), at(35, -60, kPointers119)};
const legend_set kL583[3] = {at(-65, 30, kPrimary119), at(-55, -46, kPointers119), at(55, -46, kPointers119)};
const legend_set kL120[3] = {
    {-55, -55, {{288, 312, 60, 72}, {288, 312, 12, 24}, {288, 312, 36, 48}, {288, 312, 48, 60}, {288, 312, 0, 12},
                {288, 312, 24, 36}, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {-60, 20, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, {288, 300, 188, 216}, {288, 300, 134, 162},
               {288, 300, 162, 188}, kNone, kNone, kNone}},
    {-60, -20, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, {300, 312, 188, 216},
                {300, 312, 134, 162}, {300, 312, 162, 188}}},
};
// The pointer legends are split by kind: sets 1 and 2 hold only the NDB codes 12 and 9, sets 3 and
// 4 the VOR and localizer codes. Each pointer's code is offered to both of its sets and at most
// one has art for it. A primary code of 2, 5 or 6 shows no legend here.
const legend_set kL121[5] = {
    {60, -58, {{288, 324, 90, 108}, {288, 324, 54, 72}, kNone, {288, 324, 72, 90}, {288, 324, 36, 54}, kNone, kNone,
               kNone, kNone, kNone, kNone, kNone, kNone}},
    {-52, -58, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, {288, 324, 0, 18}}},
    {-52, -48, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, {288, 324, 18, 36}, kNone, kNone, kNone}},
    {56, 44, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, {288, 324, 72, 90},
              {288, 324, 36, 54}, kNone}},
    {-56, 44, {kNone, kNone, kNone, kNone, kNone, kNone, kNone, {288, 324, 90, 108}, {288, 324, 54, 72}, kNone, kNone,
               kNone, kNone}},
};

// The check comes before the conversion, so a value that is not finite reads as 0 in the digits.
float knots(float msc) { return finite_or(msc, 0.0f) * con.msctokts; }
float dist(int r) { return finite_or(nav.dme_dist_nm[r], 0.0f); }

}  // namespace

void hsi_glass_elements(const hsi_state& h) {
  const int t = ins_type;
  const bool rose = !set.HSI_is_arc;
  // On the rose in multi mode every needle index moves up by 12 to a second group of elements:
  // needle 5 becomes element 17. The arc keeps the first group whatever multi_mode says.
  const int os = (h.multi_mode && rose) ? 12 : 0;
  const float sn = (float)h.sn;
  auto needle = [&](int n, float x, float y, float ang) { plot_ins_overlay(x, y, ang, os + n, sn, 1, 1, 2); };

  const int w = h.w;
  // With h.sel at 2 the deviation needle and the flags below are allowed even when the receiver's
  // station type is 0.
  const bool tuned = h.sel == 2 || nav.type[w] != 0;
  // Selector position 2 picks receiver 0 and position 0 picks receiver 2; any other position gives
  // -1, which must be tested before indexing the nav arrays. The second pointer uses receivers 1
  // and 3 the same way.
  int w5 = nav.EFIS_1_sel == 2 ? 0 : nav.EFIS_1_sel == 0 ? 2 : -1;
  int w6 = nav.EFIS_2_sel == 2 ? 1 : nav.EFIS_2_sel == 0 ? 3 : -1;

  needle(0, h.os_x, h.os_y, h.obs_ang);
  if (tuned) needle(1, h.hdef_x, h.hdef_y, h.obs_ang);
  needle(2, h.os_x, h.os_y, h.obs_ang + 90.0f);
  // Type 583 reuses element 1, turned a further 90 degrees, for the vertical deviation, and draws
  // element 2 a second time at right angles to the one above.
  if (t == 583) {
    if (h.sel != 2 && nav.type[w] == 4) needle(1, h.vdef_x, h.vdef_y, h.obs_ang + 90.0f);
    needle(2, h.os_x, h.os_y, h.obs_ang);
  }
  if (tuned && nav.ntf[w] == 1) needle(3, h.os_x, h.os_y, h.obs_ang);
  if (tuned && nav.ntf[w] == 2) needle(4, h.os_x, h.os_y, h.obs_ang);
  needle(8, h.os_x, h.os_y, h.hdg_ang);
  if (t == 120 || t == 121) needle(11, h.os_x, h.os_y, h.crs_ang);
  if (w5 >= 0 && nav.type[w5] != 0) needle(5, h.os_x, h.os_y, finite_or(nav.rel_bearing[w5], 0.0f));
  if (w6 >= 0 && nav.type[w6] != 0) needle(6, h.os_x, h.os_y, finite_or(nav.rel_bearing[w6], 0.0f));

  // The source codes of the legends.
  int p_src = -1;
  // Receiver 4 has its own code whatever its station type. Otherwise receiver 1 starts at 3 and
  // the rest at 0: receiver 1 on station type 4 gives 3 + 1 = 4.
  if (w == 4) p_src = 6;
  else if (kind_of(nav.type[w]) >= 0) p_src = (w == 1 ? 3 : 0) + kind_of(nav.type[w]);
  // For example, selector 0 gives receiver 2, and a station type of 2 there is kind 2, so the code
  // is 9.
  const int s1_src = w5 >= 0 && kind_of(nav.type[w5]) >= 0 ? 7 + kind_of(nav.type[w5]) : -1;
  const int s2_src = w6 >= 0 && kind_of(nav.type[w6]) >= 0 ? 10 + kind_of(nav.type[w6]) : -1;
  // From here on, a receiver index of 0 or more also means a station type other than 0, so the
  // read-outs below need only that one test. A station of kind -1 still keeps its pointer and
  // numbers but has no legend.
  if (w5 >= 0 && nav.type[w5] == 0) w5 = -1;
  if (w6 >= 0 && nav.type[w6] == 0) w6 = -1;

  const float course = nav_wrap360(nav.OBS_mag[w]);
  const float wind = knots(atm.wind_spd_msc);
  const float hdg_bug = finite_or(nav.hdg_hold_mag, 0.0f);
  // A bearing read-out is the pointer's relative bearing plus the heading,
  // brought into 0..360.
  auto bearing = [&](int r) { return nav_wrap360(finite_or(nav.rel_bearing[r], 0.0f) + h.psi); };
  // Element 7 is passed without the page offset, so the arrow is the same on every page; this is
  // why it does not go through needle.
  auto wind_arrow = [&](float x, float y) { plot_ins_overlay(x, y, h.wnd_ang, 7, sn, 0, 1, 2); };

  switch (t) {
    case 119:
      wind_arrow(-60, 50);
      NUM_plot_number(-48, 59, course, 3, 0, 12);
      NUM_plot_number(-54, 51, wind, 2, 0, 6);
      NUM_plot_number(28, 59, dist(w), 4, 1, 8);
      NUM_plot_number(38, 51, finite_or(nav.dme_sped[w], 0.0f), 3, 0, 3);
      NUM_plot_number(47, -45, hdg_bug, 3, 0, 0);
      legend(kL119[0], p_src);
      legend(kL119[2], s2_src);
      legend(kL119[1], s1_src);
      break;
    case 120:
      wind_arrow(60, 44);
      NUM_plot_number(54, 56, wind, 2, 0, 3);
      NUM_plot_number(-65, 50, dist(w), 3, 1, 5);
      NUM_plot_number(48, -54, nav_wrap360(h.h_path), 3, 0, 0);
      legend(kL120[0], p_src);
      legend(kL120[1], s1_src);
      legend(kL120[2], s2_src);
      break;
    case 121:
      wind_arrow(-60, -20);
      NUM_plot_number(-65, -30, wind, 2, 0, 0);
      NUM_plot_number(-7, 58, h.psi, 3, 0, 2);
      if (w5 >= 0) NUM_plot_number(-65, 60, dist(w5), 3, 1, 5);
      if (w6 >= 0) NUM_plot_number(46, 60, dist(w6), 3, 1, 5);
      // These two plates appear only on the arc with station type 3, one for each non-zero flag
      // value.
      if (!rose && nav.type[w] == 3) {
        if (nav.ntf[w] == 1) plot_ins_region(layer_tex(2), 288, 198, 324, 216, -30, 30);
        if (nav.ntf[w] == 2) plot_ins_region(layer_tex(2), 288, 180, 324, 198, -30, 30);
      }
      legend(kL121[0], p_src);
      legend(kL121[1], s2_src);
      legend(kL121[2], s1_src);
      legend(kL121[3], s2_src);
      legend(kL121[4], s1_src);
      break;
    case 583: {
      // With receiver 4 as the source the speed shown is the aircraft's own, not the receiver's
      // DME speed; it still appears only when has_dme is set for that receiver.
      const float spd_rep = w == 4 ? knots(flt[0].V_msc) : finite_or(nav.dme_sped[w], 0.0f);
      NUM_plot_number(-7, 66, h.psi, 3, 0, 15);
      if (nav.has_dme[w]) NUM_plot_number(-60, 60, dist(w), 3, 1, 3);
      NUM_plot_number(-50, 50, course, 3, 0, 6);
      if (nav.has_dme[w]) NUM_plot_number(35, 60, spd_rep, 3, 0, 9);
      NUM_plot_number(45, 50, hdg_bug, 3, 0, 12);
      if (w5 >= 0) {
        NUM_plot_number(-65, -54, dist(w5), 3, 1, 0);
        // A relative bearing of 300 on a heading of 100 sums to 400 and reads 40.
        NUM_plot_number(-59, -62, bearing(w5), 3, 0, 0);
      }
      if (w6 >= 0) {
        NUM_plot_number(46, -54, dist(w6), 3, 1, 0);
        NUM_plot_number(46, -62, bearing(w6), 3, 0, 0);
      }
      legend(kL583[0], p_src);
      legend(kL583[2], s2_src);
      legend(kL583[1], s1_src);
      break;
    }
    // Other types get the needles drawn above but no digits or legends.
    default:
      break;
  }
}
