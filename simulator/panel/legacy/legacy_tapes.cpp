// The legacy panel's moving scales: the clear tape of marks and numbers,
// and the drum, compass and heading strips read through a window of the
// linear sheet.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"

using namespace legacy_atlas;

namespace {

// No tape draws more marks than this, whatever its arguments.
constexpr int MAX_TAPE_MARKS = 200;

// Halves away from zero, through the checked cut.
int round_away(float v) { return legacy_int(v >= 0.0f ? v + 0.5f : v - 0.5f); }

// One glyph at slot-relative (x, y) into the open batch.
void glyph(float x, float y, int ch, int font) { OLD_OGL_char(mnw.win_x + x, mnw.win_y + y, ch, font); }

// The number n of a mark with its left edge at x and baseline y: three
// digits, the thousands with a point below 10,000, whole thousands above.
void tape_number(int n, float x, float y, int font) {
  if (n > 9999) {
    // Whole thousands, two or three digits, then the k.
    const int k = std::min(n / 1000, 999);
    const int digits = k >= 100 ? 3 : 2;
    int d = 0;
    if (digits == 3) glyph(x + 6.0f * (float)d++, y, int_to_chr(k / 100), font);
    glyph(x + 6.0f * (float)d++, y, int_to_chr(k / 10 % 10), font);
    glyph(x + 6.0f * (float)d++, y, int_to_chr(k % 10), font);
    glyph(x + 6.0f * (float)d, y, 'k', font);
    return;
  }
  if (n > 999) {
    n /= 100;
    glyph(x + 3.0f, y - 1.0f, '.', font);
    glyph(x + 12.0f, y, 'k', font);
    glyph(x, y, int_to_chr(n / 10), font);
    glyph(x + 6.0f, y, int_to_chr(n % 10), font);
    return;
  }
  const int h = n / 100, t = (n - 100 * h) / 10, u = n - 100 * h - 10 * t;
  glyph(x, y, int_to_chr(h), font);
  glyph(x + 6.0f, y, int_to_chr(t), font);
  glyph(x + 12.0f, y, int_to_chr(u), font);
}

// A heading brought into 0..360, 0 and 360 kept as they are.
float into_turn(float v) {
  if (v < 0.0f) {
    v = std::fmod(v, 360.0f);
    if (v < 0.0f) v += 360.0f;
  } else if (v > 360.0f) {
    v = std::fmod(v, 360.0f);
    if (v == 0.0f) v = 360.0f;
  }
  return v;
}

void ground_band(float x_num, float yctr, float dely, float pix_per_unit) {
  float y0 = -(flt[0].y_agl_mtr * con.mtrstoft * 0.01f * pix_per_unit);
  if (y0 != y0) y0 = 0.0f;
  y0 = fltlim(y0, -dely, dely);
  if (y0 > -dely) OGL_fillrect(56, 1.0f, x_num - 1.0f, yctr - dely, 19.0f, dely + y0);
  OGL_fillrect(66, 1.0f, x_num - 1.0f, yctr + y0, 19.0f, dely - y0);
}

// Whether a mark's figure at p along the tape lies wholly inside the window
// of half-length `window` about yctr: 11 rows from 5 below the mark upright,
// up to four 6-wide cells from 9 left of it sideways.
bool whole_in(float p, bool horizontal, float yctr, float window) {
  const float lo = horizontal ? p - 9.0f : p - 5.0f, hi = horizontal ? p + 15.0f : p + 6.0f;
  return lo >= yctr - window && hi <= yctr + window;
}

}  // namespace

void OLD_plot_clear_tape(int disp_color, int pointer_color, float x_num, float x_tic, float yctr, float dely,
                         float delyexc, float input, float step, int modnum, float pix_per_unit, int dir,
                         int colorcode, int font) {
  // The tape's figures keep their size on a shrunk slot, and so does its
  // spacing; its window shrinks with the slot's image (and half a figure,
  // so that a figure at the image's edge still reads), so that it shows
  // less of the scale rather than run over the instruments around it.
  const float window = std::min(dely, dely * legacy_scale() + 6.0f);
  if (colorcode == 2) ground_band(x_num, yctr, window, pix_per_unit);
  const bool horizontal = dir == 0;

  // Marks at whole multiples of step over the window and 15 units beyond
  // each end, counted by index so that no input can stall the loop.
  const bool usable = std::isfinite(input) && std::isfinite(step) && step > 0.0f &&
                      std::isfinite(pix_per_unit) && pix_per_unit > 0.0f && std::isfinite(dely);
  int first = 0, count = 0;
  if (usable) {
    const float reach = (dely + 15.0f) / pix_per_unit;
    first = round_away((input - reach) / step);
    const int last = round_away((input + reach) / step);
    if (dir == 1 && first < 0) first = 0;
    const float bound = (2.0f * dely + 30.0f) / (step * pix_per_unit) + 1.0f;
    count = std::min({last - first + 1, legacy_int(bound), MAX_TAPE_MARKS});
  }
  if (count <= 0) {
    if (pointer_color >= 0) OGL_line(pointer_color, 1.0f, -12.0f, 0.0f, 12.0f, 0.0f);
    return;
  }
  if (!charset_of(font)) {
    // The glyph emitter's alert, once for the tape.
    OLD_OGL_char(0, 0, '0', font);
    return;
  }

  if (horizontal)
    OGL_scissors(yctr - window, x_tic - 100.0f, 2.0f * window, 200.0f);
  else
    OGL_scissors(x_tic - 100.0f, yctr - window, 200.0f, 2.0f * window);
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_setcolorINDEX(disp_color, 1.0f);
  OGL_bind(near_tex(), 0);
  const int zone_lo = legacy_int(yctr - delyexc - 3.0f), zone_hi = legacy_int(yctr + delyexc + 3.0f);
  glBegin(GL_QUADS);
  for (int i = 0; i < count; i++) {
    const float v = (float)(first + i) * step;
    const int pixloc = legacy_int((v - input) * pix_per_unit + yctr + 0.5f);
    const float p = (float)pixloc;
    if (horizontal)
      glyph(p - 3.0f, x_tic - 4.0f, '|', font);
    else
      glyph(x_tic - 3.0f, p - 2.0f, '_', font);
    if (pixloc >= zone_lo && pixloc <= zone_hi) continue;
    // On a shrunk slot a figure the window would cut is left out: the
    // window shows whole figures only.
    if (window < dely && !whole_in(p, horizontal, yctr, window)) continue;
    const float a = std::fabs(v);
    const int k = legacy_int(a + 0.5f);
    if (!(std::fabs((float)k - a) < 0.01f) || modnum == 0 || k % modnum != 0) continue;
    const float shown = horizontal ? into_turn(v) : a;
    const int n = legacy_int(shown + 0.5f);
    if (horizontal)
      tape_number(n, p - 9.0f, x_num, font);
    else
      tape_number(n, x_num, p - 5.0f, font);
  }
  glEnd();
  OGL_scissors_end();
  if (pointer_color >= 0) OGL_line(pointer_color, 1.0f, -12.0f, 0.0f, 12.0f, 0.0f);
}

void OLD_plot_solid_tape(int kind, float x, float y, float val) {
  if (!std::isfinite(val)) val = 0.0f;
  // Beyond a few turns of the card or rolls of the drum the strip shows
  // nothing of use; the bound keeps the texel arithmetic finite.
  val = fltlim(val, -1.0e6f, 1.0e6f);
  float x1, x2, y1, y2, s1, s2, t1, t2;
  switch (kind) {
    case 0: {
      const float c = DRUM_T0 + DRUM_PITCH * val;
      x1 = x, x2 = x + 6.0f, y1 = y - 5.0f, y2 = y + 5.0f;
      s1 = DRUM_STRIP.s1, s2 = DRUM_STRIP.s2, t1 = c - 5.0f, t2 = c + 5.0f;
      break;
    }
    case 1: {
      const float c = 164.0f - 0.4f * val;
      x1 = x - 20.0f, x2 = x + 20.0f, y1 = y - 5.0f, y2 = y + 5.0f;
      s1 = c - 20.0f, s2 = c + 20.0f, t1 = COMPASS_STRIP.t1, t2 = COMPASS_STRIP.t2;
      break;
    }
    case 2: {
      const float c = 41.0f + 1.2f * val;
      x1 = x - 40.0f, x2 = x + 40.0f, y1 = y - 11.0f, y2 = y + 3.0f;
      s1 = c - 40.0f, s2 = c + 40.0f, t1 = HEADING_STRIP.t1, t2 = HEADING_STRIP.t2;
      break;
    }
    default: return;
  }
  const float k = legacy_scale();
  x1 = x1 * k + 0.5f, x2 = x2 * k + 0.5f, y1 = y1 * k + 0.5f, y2 = y2 * k + 0.5f;
  s1 /= TEXELS, s2 /= TEXELS, t1 /= TEXELS, t2 /= TEXELS;
  OGL_2dquad(lin_tex(), 0, 1.0f, x1, y1, s1, t1, x1, y2, s1, t2, x2, y2, s2, t2, x2, y1, s2, t1, 1, 5);
}

void OLD_plot_solid_tape_group(float x, float y, float fnum, int dig) {
  const bool neg = fnum < 0.0f;
  float m = std::fabs(fnum);
  if (m != m) m = 0.0f;
  // The largest float below a million: the hundred-thousands drum stays on
  // its strip.
  if (!(m < 1.0e6f)) m = 999999.94f;
  const int whole = (int)m;
  float f[6];
  int rest = whole, place = 100000;
  float done = 0.0f;
  for (int j = 0; j < 5; j++, place /= 10) {
    const int d = rest / place;
    rest -= d * place;
    f[j] = (float)d;
    done += (float)(d * place);
  }
  f[5] = m - done;
  // A higher drum turns while the one below it stands between 9 and 10.
  for (int j = 5; j > 0; j--)
    if (f[j] > 9.0f) f[j - 1] += f[j] - 9.0f;
  for (int j = 5; j >= 0; j--)
    if (dig > j) OLD_plot_solid_tape(0, x + 7.0f * (float)(dig - 1 - j), y, f[5 - j]);
  if (neg) {
    const float k = legacy_scale();
    const float X1 = (x - 4.0f) * k, X2 = (x - 1.0f) * k, Y1 = (y - 3.0f) * k, Y2 = (y + 2.0f) * k;
    const texel_rect& r = MINUS_SPRITE;
    const float s1 = r.s1 / TEXELS, s2 = r.s2 / TEXELS, t1 = r.t1 / TEXELS, t2 = r.t2 / TEXELS;
    OGL_2dquad(lin_tex(), 0, 1.0f, X1, Y1, s1, t1, X1, Y2, s1, t2, X2, Y2, s2, t2, X2, Y1, s2, t1, 1, 5);
  }
}
