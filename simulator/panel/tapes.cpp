// Values shown by moving art behind a window instead of turning a needle:
// a tape cut from a tape image, a heading tape, a drum counter whose wheels
// roll like an odometer, and a tape drawn from tick and digit glyphs.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

// The result is the first subscript of the four tape calibration tables, so these numbers must
// stay in step with the rows there. A type answering -1 makes plot_solid_tape_vert raise a fatal
// alert and draw nothing.
int tape_of(int type) {
  switch (type) {
    case 89: return 0;
    case 87: return 1;
    case 330: return 2;
    case 88: return 3;
    case 335: return 4;
    case 130: return 5;
    case 94: return 6;
    default: return -1;
  }
}

// The result is the first subscript of the scroll tables. Indices 0 to 5 also get the choice of
// read-out group by position, so a new type must not be slipped in among them. Unlike in tape_of,
// -1 is a normal answer: the wheel image is then split into equal columns.
int counter_of(int type) {
  switch (type) {
    case 100: return 0;
    case 97: return 1;
    case 98: return 2;
    case 99: return 3;
    case 526: return 4;
    case 137: return 5;
    case 286: return 6;
    case 287: return 7;
    case 289: return 8;
    case 288: return 9;
    case 171: return 10;
    case 170: return 11;
    case 556: return 12;
    case 555: return 13;
    case 418: return 14;
    default: return -1;
  }
}

// One quad with texture rectangle s1..s2 by t1..t2 on screen x1..x2 by
// y1..y2 (screen units), inside an open batch.
void quad(float x1, float y1, float x2, float y2, float s1, float t1, float s2, float t2) {
  glTexCoord2f(s1, t1);
  glVertex2f(x1, y1);
  glTexCoord2f(s1, t2);
  glVertex2f(x1, y2);
  glTexCoord2f(s2, t2);
  glVertex2f(x2, y2);
  glTexCoord2f(s2, t1);
  glVertex2f(x2, y1);
}

}  // namespace

// Two calibration points per row turn val into a texel height t on the tape. The quad stays put
// and shows the stretch t - hh to t + hh, so the mask's height decides how much tape is seen.
void plot_solid_tape_vert(float x, float y, float val, int mask_num, int num_masks) {
  const int tape = tape_of(ins_type);
  if (tape < 0) {
    __MACIBM_alert(0, "Bad plot_solid_tape_vert type!", slot_path(), "", "", ALERT_FATAL, "p_tapes", __LINE__);
    return;
  }
  const int row = intlim(mask_num, 0, 1);
  const float tb = t_bot_tape[tape][row], tt = t_top_tape[tape][row];
  const float vb = v_bot_tape[tape][row], vt = v_top_tape[tape][row];
  const float t = interp(vb, tb, vt, tt, val, 0);
  const int tex = layer_tex(1), mask = layer_tex(3);
  const float s = ins_size;
  if (tex_loaded(tex) && tex_loaded(mask)) {
    const float W = ren.tex_dx_vis[tex];
    // Type 94 keeps two tapes side by side in one image: row 0 reads the left half, row 1 the
    // right.
    const float left = ins_type == 94 ? W * 0.5f * (float)row : 0.0f;
    const float width = ins_type == 94 ? W * 0.5f : W;
    // The halves are cut to whole units, and the right edge is then left plus width, not plus hw.
    // A width of 25 runs from -12 to 13, which keeps one texel to one unit.
    const float hw = std::trunc(width * 0.5f), hh = std::trunc(ren.tex_dy_vis[mask] * 0.5f);
    const float tw = ren.tex_dx_tot[tex], th = ren.tex_dy_tot[tex];
    OGL_2dquad(tex, 0, 1.0f, (x - hw) * s, (y - hh) * s, left / tw, (t - hh) / th, (x - hw) * s, (y + hh) * s,
               left / tw, (t + hh) / th, (x - hw + width) * s, (y + hh) * s, (left + width) / tw, (t + hh) / th,
               (x - hw + width) * s, (y - hh) * s, (left + width) / tw, (t - hh) / th, 1, 5);
    if (ins_type == 335) {
      OGL_scissors((x - hw) * s, (y - hh) * s, 2.0f * hw * s, 2.0f * hh * s);
      // The bug's distance from the reading, in tape units: at 2 units a foot, a bug 20 ft above
      // val sits 40 up. The floor of 0.01 keeps an empty calibration range from dividing by zero.
      // The scissor clips the bug to the window and ends before the mask is drawn.
      const float r = (nav.radalt_bug_ft - val) * (t_top_tape[tape][0] - t_bot_tape[tape][0]) /
                      std::max(v_top_tape[tape][0] - v_bot_tape[tape][0], 0.01f);
      plot_ins_overlay(-16.0f, (float)intround(r), 0.0f, 1, 2.0f, 0, 0, 2);
      OGL_scissors_end();
    }
  }
  plot_ins_overlay(x, y, 0.0f, mask_num, (float)num_masks, 0, 0, 3);
}

void plot_solid_tape_horz(float x, float y, float val, int mask_num, int num_masks, int lit) {
  const int tex = layer_tex(1), mask = layer_tex(3);
  if (tex_loaded(tex) && tex_loaded(mask)) {
    const float W = ren.tex_dx_vis[tex], H = ren.tex_dy_vis[tex];
    // The tape covers more than a full circle so that the window finds art on both sides of north.
    // The first form runs from -35 at the left edge to 395 at the right; the second runs
    // backwards, from 412 at the left to -52 at the right.
    float sc = (ins_type == 167 || ins_type == 558) ? W + (val - 395.0f) * W / 430.0f
                                                    : W - (val + 52.0f) * W / 464.0f;
    sc = fltlim(sc, 0.0f, W);
    const float hw = std::trunc(ren.tex_dx_vis[mask] * 0.5f), hh = std::trunc(H * 0.5f);
    const float tw = ren.tex_dx_tot[tex], th = ren.tex_dy_tot[tex];
    const float s = ins_size;
    OGL_2dquad(tex, lit ? 44 : 0, 1.0f, (x - hw) * s, (y - hh) * s, (sc - hw) / tw, 0.0f, (x - hw) * s,
               (y - hh + H) * s, (sc - hw) / tw, H / th, (x + hw) * s, (y - hh + H) * s, (sc + hw) / tw, H / th,
               (x + hw) * s, (y - hh) * s, (sc + hw) / tw, 0.0f, 1, 5);
  }
  if (mask_num >= 0) plot_ins_overlay(x, y, 0.0f, mask_num, (float)num_masks, 0, 0, 3);
}

// Fills d from the hundred-thousands wheel to the units wheel, which alone starts with the
// fraction; the sign is dropped. For 1299.5 the digits 0 0 1 2 9 9.5 become 0 0 1 2.5 9.5 9.5, the
// carry passing right to left. For 100 the last two wheels become 10, while the leading zeros stay
// at 0.
void drum_positions(float val, float d[6]) {
  // A drum shows six wheels: what lies beyond them, or is no number, cannot
  // be shown and is held to what can.
  float v = std::fabs(val);
  // Only a NaN differs from itself. It has to go before the next line, since std::min would pass
  // it through and its conversion to int is undefined.
  if (!(v == v)) v = 0.0f;
  v = std::min(v, 999999.9375f);  // the float next below a million
  const int i = (int)v;
  d[0] = (float)((i / 100000) % 10);
  d[1] = (float)((i / 10000) % 10);
  d[2] = (float)((i / 1000) % 10);
  d[3] = (float)((i / 100) % 10);
  d[4] = (float)((i / 10) % 10);
  d[5] = v - 100000.0f * d[0] - 10000.0f * d[1] - 1000.0f * d[2] - 100.0f * d[3] - 10.0f * d[4];
  // A wheel turns toward its next digit while the wheel to its right rolls
  // from 9 toward 10.
  for (int k = 5; k >= 1; k--)
    if (d[k] > 9.0f) d[k - 1] += d[k] - 9.0f;
  // The zero under a turning wheel is the upper zero of its strip.
  for (int k = 1; k < 6; k++)
    if (d[k] == 0.0f && d[k - 1] > 0.0f) d[k] = 10.0f;
}

// Shows the lowest num_dig wheels of the six, so higher places are silently lost: 12345 on four
// wheels reads 2345. A negative mask_num leaves the mask out.
void plot_solid_0_10_vert(float x, float y, float val, int num_dig, int mask_num, int num_masks, int lit) {
  num_dig = intlim(num_dig, 1, 6);
  float d[6];
  drum_positions(val, d);

  // Type 335 has its moving tape in layer 1, so its wheels come from layer 4.
  const int tex = layer_tex(ins_type == 335 ? 4 : 1);
  const int mask = layer_tex((ins_type == 170 || ins_type == 171) ? 2 : 3);
  if (tex_loaded(tex)) {
    const float W = ren.tex_dx_vis[tex], Hv = ren.tex_dy_vis[tex];
    float sl[6], sr[6], tb[6], tt[6];
    const int counter = counter_of(ins_type);
    int group = 0;
    if (counter >= 0 && counter <= 5) {
      // Altimeters show up to three read-outs: the one below on the left,
      // the one below on the right; any other place reads the first group.
      if (y < -5.0f && x < -5.0f) group = 4;
      if (y < -5.0f && x > 5.0f) group = 8;
    }
    for (int k = 0; k < num_dig; k++) {
      if (counter >= 0) {
        // Groups are four rows apart, so more than four wheels run on into the next group's rows.
        // The limit keeps the last group inside the table.
        const int row = std::min(group + k, SCROLL_ROWS - 1);
        sl[k] = s_lft_scroll[counter][row];
        sr[k] = s_rgt_scroll[counter][row];
        tb[k] = t_bot_scroll[counter][row];
        tt[k] = t_top_scroll[counter][row];
      } else {
        sl[k] = (float)k * W / (float)num_dig;
        sr[k] = (float)(k + 1) * W / (float)num_dig;
        tb[k] = 0.0f;
        tt[k] = Hv;
      }
    }
    // The window is trimmed by a unit at top and bottom. With no mask loaded the height is 0 and
    // the wheels cover no area.
    const float hh = tex_loaded(mask) ? std::max(0.0f, (float)intround(ren.tex_dy_vis[mask] * 0.5f) - 1.0f) : 0.0f;
    const float s = ins_size;
    // Centres the wheels on x. The first column's offset is taken off here because the quads add
    // it back: columns from 20 to 60 at x 0 and scale 1 give -40, so they span -20 to 20. Rounding
    // puts the origin on a whole pixel.
    const float x0 = (float)intround((x - sl[0] - (sr[num_dig - 1] - sl[0]) * 0.5f) * s + mnw.win_x);
    const float y0 = (float)intround(y * s + mnw.win_y);
    const float tw = ren.tex_dx_tot[tex], th = ren.tex_dy_tot[tex];
    slot_draw_state(tex);
    slot_colour(lit);
    glBegin(GL_QUADS);
    for (int k = 0; k < num_dig; k++) {
      const float p = d[6 - num_dig + k];
      // A strip is 14 cells high, with digit 0 centred 1.5 cells up and the upper zero at 11.5. On
      // a strip of 140 texels, 9.5 gives 110, midway between the 9 at 105 and the zero at 115.
      const float t = tb[k] + (p + 1.5f) * (tt[k] - tb[k]) / 14.0f;
      quad(x0 + sl[k] * s, y0 - hh * s, x0 + sr[k] * s, y0 + hh * s, sl[k] / tw, (t - hh) / th, sr[k] / tw,
           (t + hh) / th);
    }
    glEnd();
  }
  if (mask_num >= 0) plot_ins_overlay(x, y, 0.0f, mask_num, (float)num_masks, lit, 0, 3);
}

// With dir set the tape is vertical; with 0 it lies flat and the x and y arguments swap roles. The
// lambda pos gives a value's place in pixels along the tape, before the window origin is added.
// The scissor opened here also clips the bands and bugs below.
void plot_clear_tape(float x_num, float x_tic, float y_ctr, float y_siz, float input, int dig, float sma_tic_mod,
                     int big_tic_mod, int num_mod, float pix_per_unit, int dir) {
  const float s = ins_size;
  const float P = pix_per_unit * s;
  auto pos = [&](float v) { return (v - input) * P + y_ctr * s; };
  if (dir)
    OGL_scissors((x_tic - 100.0f) * s, (y_ctr - y_siz + 1.0f) * s, 200.0f * s, (2.0f * y_siz - 2.0f) * s);
  else
    OGL_scissors((y_ctr - y_siz + 1.0f) * s, (x_tic - 100.0f) * s, (2.0f * y_siz - 2.0f) * s, 200.0f * s);

  const int tex = layer_tex(4);
  // A tape without a tick step has no ticks to lay out.
  if (tex_loaded(tex) && sma_tic_mod > 0.0f && input == input) {
    // Half the window plus 12 pixels, in tape units, so numbers partly outside are still drawn.
    // With y_siz 50, scale 1 and 2 pixels a unit, m is 31; an input of 100 with step 10 then runs
    // from 70 to 130.
    const float m = (y_siz * s + 12.0f) / std::max(P, 0.01f);
    float lo = (float)intround((input - m) / sma_tic_mod) * sma_tic_mod;
    const float hi = (float)intround((input + m) / sma_tic_mod) * sma_tic_mod;
    if (dir == 1 && lo < 0.0f) lo = 0.0f;
    const float gw = ren.tex_dx_vis[tex] / 16.0f * s;
    slot_draw_state(tex);
    OGL_setcolorINDEX(44, 1.0f);
    glBegin(GL_QUADS);
    const float wx = mnw.win_x, wy = mnw.win_y;
    int steps = 0;
    // Each value is counted from lo rather than summed, so rounding errors don't pile up. The
    // thousandth of a step saves the last tick from rounding, and the cap ends the loop when the
    // step is tiny beside the range.
    for (float v = lo; v <= hi + sma_tic_mod * 0.001f && steps < 2000; v = lo + sma_tic_mod * (float)++steps) {
      const int iv = intround(std::fabs(v));
      const int tick_row = (big_tic_mod > 0 && iv % big_tic_mod == 0) ? 0 : 1;
      if (dir)
        NUM_plot_dig_INLOOP(wx + x_tic * s, wy + pos(v), NUM_tick, tick_row, tex);
      else
        NUM_plot_dig_INLOOP(wx + pos(v), wy + x_tic * s, NUM_tick, tick_row, tex);
      // The last test keeps fractional ticks unlabelled: 9.5 would otherwise take the number of a
      // whole neighbour.
      if (num_mod > 0 && iv % num_mod == 0 && std::fabs(std::fabs(v) - (float)iv) <= 0.01f) {
        int shown;
        if (dir) {
          shown = iv;
        } else {
          // A flat tape reads as a heading: -10 shows 350 and 370 shows 10, while 0 and 360 both
          // stand as they are.
          float h = v;
          while (h < 0.0f) h += 360.0f;
          while (h > 360.0f) h -= 360.0f;
          shown = intround(h);
        }
        float pen = dir ? wx + x_num * s - gw : wx + pos(v) - gw;
        const float height = dir ? wy + pos(v) : wy + x_num * s;
        static const int place[6] = {100000, 10000, 1000, 100, 10, 1};
        for (int k = 0; k < 5; k++) {
          // Leading zeros are left blank, but the pen still moves through the dig columns, which
          // lines numbers up on the right: 90 with dig 3 leaves one column empty. A number longer
          // than dig would print digits over each other.
          if (shown > place[k] - 1) NUM_plot_dig_INLOOP(pen, height, (shown / place[k]) % 10, 5 - k, tex);
          if (dig > 5 - k) pen += gw;
        }
        NUM_plot_dig_INLOOP(pen, height, shown % 10, 0, tex);
      }
    }
    glEnd();
  }

  if (ins_type == 170 || ins_type == 555) {
    float bug = nav.asi_hold_kts_mac;
    // While the target is a Mach number it must become a speed first, or 0.8 would be placed next
    // to the tape's zero.
    if (nav.km_is_mach) bug = kias_with_mach(bug);
    // The V-speeds are stored in knots; a tape that reads miles per hour
    // places its bands and marks at their converted values.
    const float vu = veh[0].asi_is_kts == 0 ? con.nm_to_sm : 1.0f;
    const int e0 = veh[0].engn_type[0];
    const bool bands = ins_type == 170 && (e0 == 0 || e0 == 1 || e0 == 2 || e0 == 3 || e0 == 8);
    if (bands) {
      const float a = ren.ins_brt;
      const float Vso = vu * veh[0].Vso_kts, Vs = vu * veh[0].Vs_kts, Vfe = vu * veh[0].Vfe_kts;
      const float Vno = vu * veh[0].Vno_kts, Vne = vu * veh[0].Vne_kts;
      OGL_fillrect(53, a, 9.0f * s, pos(20.0f), 6.0f * s, pos(Vso) - pos(20.0f));
      OGL_fillrect(52, a, 9.0f * s, pos(Vs), 6.0f * s, pos(Vno) - pos(Vs));
      OGL_fillrect(54, a, 9.0f * s, pos(Vno), 6.0f * s, pos(Vne) - pos(Vno));
      OGL_fillrect(53, a, 9.0f * s, pos(Vne), 6.0f * s, pos(999.0f) - pos(Vne));
      // Drawn last and half as wide, so it stays visible where it overlaps the band from Vs to
      // Vno.
      OGL_fillrect(45, a, 9.0f * s, pos(Vso), 3.0f * s, pos(Vfe) - pos(Vso));
    } else {
      const int l2 = layer_tex(2);
      const float half = tex_loaded(l2) ? ren.tex_dy_vis[l2] * 0.5f : 0.0f;
      if (s != 0.0f) {
        // The overlay call scales by the slot size itself, so the pixel position is divided by s
        // first, hence the test for zero.
        plot_ins_overlay(0.0f, pos(vu * veh[0].Vso_kts) / s - half, 0.0f, 4, 5.0f, 1, 1, 2);
        plot_ins_overlay(0.0f, pos(vu * veh[0].Vne_kts) / s + half, 0.0f, 3, 5.0f, 1, 1, 2);
      }
    }
    if (s != 0.0f) plot_ins_overlay(0.0f, pos(bug) / s, 0.0f, 2, 5.0f, 1, 1, 2);
  }
  if ((ins_type == 171 || ins_type == 556) && s != 0.0f) {
    // Measured down from the centre by height above ground, not placed at altitude zero, so it
    // follows the terrain: 300 ft at 0.1 pixel a foot is 30 pixels below.
    const float ground = y_ctr * s - flt[0].y_agl_mtr * con.mtrstoft * P;
    plot_ins_overlay(0.0f, ground / s, 0.0f, 3, 6.0f, 1, 1, 2);
    plot_ins_overlay(0.0f, pos(nav.alt_hold_ft_dial) / s, 0.0f, 2, 6.0f, 1, 1, 2);
  }
  // Must be reached on each path once the scissor is set, or later drawing would stay clipped to
  // this tape.
  OGL_scissors_end();
}
