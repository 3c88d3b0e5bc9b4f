// The drawing primitives of a panel slot: a frame of an image layer, the
// needle law, the digit and text fonts and texel regions. Each reads the
// slot globals and draws in virtual-screen units.
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

// The digit drawers advance by this share of the font's visible width for each cell.
float inv_num_NUM = 1.0f / NUM_DIM;
float inv_num_TEXT = 1.0f / TXT_DIM;

namespace {
// Which slot's textures each slot draws with. It starts as the identity, so a slot uses its own
// layers until set_panel_layer_slot redirects it.
std::array<short, 300> g_layer_slot = [] {
  std::array<short, 300> a{};
  for (int i = 0; i < 300; i++) a[i] = (short)i;
  return a;
}();
}  // namespace

// A slot outside the table is handed back unchanged.
int panel_layer_slot(int slot) { return slot >= 0 && slot < 300 ? g_layer_slot[slot] : slot; }

// A source outside 0 to 299 undoes the redirection: (12, 40) makes slot 12 draw with slot 40's
// layers, and (12, -1) gives it its own again.
void set_panel_layer_slot(int slot, int from) {
  if (slot >= 0 && slot < 300) g_layer_slot[slot] = (short)(from >= 0 && from < 300 ? from : slot);
}

int layer_tex(int layer) { return PANEL_LAYER_TEX[layer] + panel_layer_slot(ins_index); }

// The drawers divide by these sizes, so they ask this before any texture arithmetic. The index is
// tested first because it is computed from the slot and may fall outside the arrays.
bool tex_loaded(int t) {
  if (t < 0 || t >= TEX_COUNT) return false;
  return ren.tex_dx_vis[t] > 0.0f && ren.tex_dy_vis[t] > 0.0f && ren.tex_dx_tot[t] > 0.0f &&
         ren.tex_dy_tot[t] > 0.0f;
}

// Used in alert texts, where the type itself may be the bad value; out of range it becomes a
// number instead of an index into ins_path.
std::string slot_path() {
  if (ins_type >= 0 && ins_type < INS_TYPES) return ins_path[ins_type];
  return "type " + std::to_string(ins_type);
}

// Changes GL state, which is not allowed between glBegin and glEnd, so it must come before a batch
// is opened.
void slot_draw_state(int tex) {
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_bind(tex, 0);
}

void slot_colour(int lit) { OGL_setcolorINDEX(lit ? 44 : 0, 1.0f); }

// A NaN fails v == v and gives 0. The limit is applied before the cast because converting a float
// beyond the int range is undefined; the cast drops the fraction, so 7.9 gives 7.
int clamp_to_int(float v, float lim) {
  if (!(v == v)) return 0;
  return (int)fltlim(v, -lim, lim);
}

// Draws frame val of a strip of num_vals frames lying side by side, centred on (x, y). ang is in
// degrees and counts only when rotated is nonzero.
void plot_ins_overlay(float x, float y, float ang, int val, float num_vals, int lit, int rotated, int layer) {
  if (layer < 1 || layer > 4) {
    __MACIBM_alert(0, "Trying to do an illegal overlay!", "", "instrument path:", slot_path(), ALERT_FATAL,
                   "p_inline", 299);
    return;
  }
  const int t = layer_tex(layer);
  // A strip of less than one frame, or a layer the aircraft does not have,
  // has nothing to show.
  if (!(num_vals >= 1.0f) || !tex_loaded(t)) return;
  // A frame past either end shows the nearest one: of 4 frames, 7 draws frame 3 and -2 draws frame
  // 0.
  const int last = clamp_to_int(num_vals - 1.0f, 1.0e6f);
  if (val < 0) val = 0;
  else if (val > last) val = last;

  slot_draw_state(t);
  slot_colour(lit);

  const float s = ins_size;
  float X = x * s + mnw.win_x, Y = y * s + mnw.win_y;
  // The art may fill only part of its texture, so the frame is measured on the visible width but
  // addressed as a share of the total. With 200 visible texels of 256 and 4 frames, a frame is 50
  // texels wide and ds is 50/256.
  const float frame_w = ren.tex_dx_vis[t] / num_vals;
  const float ds = frame_w / ren.tex_dx_tot[t];
  const float s1 = (float)val * ds, s2 = s1 + ds;
  const float tv = ren.tex_dy_vis[t] / ren.tex_dy_tot[t];
  float W = frame_w * s, H = ren.tex_dy_vis[t] * s;
  float hw = W * 0.5f, hh = H * 0.5f;
  // Upright art is set on whole pixels to stay crisp. Turning art is left unrounded, since
  // rounding would make it jump as it moves.
  if (!rotated) {
    X = (float)intround(X);
    Y = (float)intround(Y);
    W = (float)intround(W);
    H = (float)intround(H);
    hw = (float)intround(hw);
    hh = (float)intround(hh);
  }
  // The corners turned clockwise on screen (y up) by ang about the centre.
  const float a = rotated ? -ang * (float)M_PI / 180.0f : 0.0f;
  // At 90 degrees a is minus a quarter turn, which takes the corner offset (0, 10) to (10, 0): up
  // becomes right, a clockwise turn.
  const float ca = std::cos(a), sa = std::sin(a);
  // The far edges are -hw + W, not hw, so rounding the half size does not change the width: W 15
  // with hw 8 spans -8 to 7.
  const float px[4] = {-hw, -hw, -hw + W, -hw + W};
  const float py[4] = {-hh, -hh + H, -hh + H, -hh};
  // Same corner order as px and py, starting at the lower left; t 0 is the bottom of the art.
  const float st[4][2] = {{s1, 0.0f}, {s1, tv}, {s2, tv}, {s2, 0.0f}};
  if (ogl_pixels_unread) return;
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; k++) {
    glTexCoord2f(st[k][0], st[k][1]);
    glVertex2f(X + px[k] * ca - py[k] * sa, Y + px[k] * sa + py[k] * ca);
  }
  glEnd();
}

// Turns a value into a needle angle. A custom non-linear scale takes its value range from the
// aircraft and gives the middle band, -D to D, twice the slope of the rest; other scales are one
// straight line through the two given points. The end angles come from the caller in both cases.
float val_to_ang(int cus_sel, float lo_val_ned, float lo_ang_ned, float hi_val_ned, float hi_ang_ned, int en,
                 float val) {
  const float LA = lo_ang_ned, HA = hi_ang_ned;
  const bool custom = cus_sel >= 0 && cus_sel < 50;
  float angle;
  if (custom && veh[0].cus_rnd_use[cus_sel] && veh[0].cus_non_lin[cus_sel]) {
    const float LV = veh[0].cus_rnd_lo_val[cus_sel], HV = veh[0].cus_rnd_hi_val[cus_sel];
    const float D = veh[0].cus_doub_val[cus_sel];
    // The band is cut to the scale's ends. For 0 to 100 with D 60 it runs from 0 to 60, not from
    // -60.
    const float U = D < HV ? D : HV;
    const float L = -D > LV ? -D : LV;
    const float inner = U - L, outer = (HV - LV) - inner;
    const float denom = outer * 0.5f + inner;
    if (denom == 0.0f) {
      // A scale of no width has no slope: every value reads its middle.
      angle = (LA + HA) * 0.5f;
    } else {
      // The outer parts count half, so the slopes still add up to the full sweep. With values 0 to
      // 100, D 60 and angles 0 to 240, denom is 20 + 60 = 80, k1 is 3 and k2 is 1.5; 60 then reads
      // 180 degrees, 80 reads 210 and 100 reads 240.
      const float k1 = (HA - LA) / denom;
      const float k2 = k1 * 0.5f;
      const float AL = LA + (L - LV) * k2, AU = HA - (HV - U) * k2;
      if (val < L) angle = interp(LV, LA, L, AL, val, 0);
      else if (val < U) angle = interp(L, AL, U, AU, val, 0);
      else angle = interp(U, AU, HV, HA, val, 0);
    }
  } else {
    angle = interp(lo_val_ned, LA, hi_val_ned, HA, val, 0);
  }
  // Mirrored gauges turn the other way for odd engine indices: 30 degrees becomes 330 on engine 1.
  // This applies to linear custom scales as well.
  if (custom && veh[0].cus_rnd_mirror[cus_sel] && (en % 2) != 0) angle = 360.0f - angle;
  return angle;
}

// Emits one quad's vertices and must be called between glBegin(GL_QUADS) and glEnd. Here x and y
// are already screen positions, the cell's left edge and mid-height. input picks the font column,
// dig_from_right the 12-texel row, and en is the texture, not an engine.
void NUM_plot_dig_INLOOP(float x, float y, int input, int dig_from_right, int en) {
  if (!tex_loaded(en)) return;
  const float s = ins_size;
  const float Yb = y - s * 6.0f;
  const float w = ren.tex_dx_vis[en] * (1.0f / 16.0f) * s;
  const float ds = (ren.tex_dx_vis[en] / ren.tex_dx_tot[en]) / 16.0f;
  const float dt = 12.0f / ren.tex_dy_tot[en];
  const float s1 = (float)input * ds, s2 = s1 + ds;
  const float t1 = (float)dig_from_right * dt, t2 = t1 + dt;
  glTexCoord2f(s1, t1);
  glVertex2f(x, Yb);
  glTexCoord2f(s1, t2);
  glVertex2f(x, Yb + 12.0f * s);
  glTexCoord2f(s2, t2);
  glVertex2f(x + w, Yb + 12.0f * s);
  glTexCoord2f(s2, t1);
  glVertex2f(x + w, Yb);
}

namespace {

// The digit cells of a read-out of magnitude n (at most six places shown),
// negative or not, from cell X on: one quad batch.
void plot_digits(int t, float X, float Y, int n, bool negative, int num_digits, int decimals, int row) {
  // Six places at most, because the loop below reads pow10[k + 1] and the table ends at index 6.
  num_digits = intlim(num_digits, 1, 6);
  decimals = intlim(decimals, 0, num_digits);
  const float W = ren.tex_dx_vis[t] * inv_num_NUM * ins_size;
  static const int pow10[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};

  slot_draw_state(t);
  OGL_setcolorINDEX(ins_type == 59 ? 4 : 44, 1.0f);
  if (ogl_pixels_unread) return;
  glBegin(GL_QUADS);
  // The dash goes one cell left of the first digit, so the digits do not shift when the sign
  // changes.
  if (negative) NUM_plot_dig_INLOOP(X - W, Y, NUM_dash, row, t);
  float cx = X;
  for (int k = num_digits - 1; k >= 0; k--) {
    // The point takes a cell of its own before the first decimal: 1234 with 4 digits and 1 decimal
    // is drawn as 123.4, five cells wide.
    if (k == decimals - 1) {
      // The point sits in the first row whatever row the digits start from.
      NUM_plot_dig_INLOOP(cx, Y, NUM_period, 0, t);
      cx += W;
    }
    const int d = (n / pow10[k]) % 10;
    // A zero is leading when nothing stands above it. For 42 in four places, hundreds passes as 42
    // < 1000; for 402 the tens zero is kept, as 402 < 100 fails.
    const int glyph = (d == 0 && n < pow10[k + 1]) ? NUM_lead_zero : d;
    // Each place has its own font row, counted up from the units.
    NUM_plot_dig_INLOOP(cx, Y, glyph, row + k, t);
    cx += W;
  }
  glEnd();
}

}  // namespace

// Scales the value by its decimals and truncates: 12.39 with one decimal becomes 123 and reads
// 12.3.
void NUM_plot_number(float x, float y, float value, int num_digits, int decimals, int row) {
  const int t = layer_tex(4);
  if (!tex_loaded(t)) return;
  // Held to the same limits plot_digits applies, so the scaling and the place of the point agree.
  decimals = intlim(decimals, 0, intlim(num_digits, 1, 6));
  const float X = (float)intround(x * ins_size + mnw.win_x);
  const float Y = (float)intround(y * ins_size + mnw.win_y);
  // Only the last six places can be shown, so the magnitude is bounded
  // before it becomes an integer.
  const float scaled = std::fabs(value) * std::pow(10.0f, (float)decimals);
  const int n = clamp_to_int(scaled, 999999.0f);
  plot_digits(t, X, Y, n, value < 0.0f, num_digits, decimals, row);
}

// Here decimals only places the point and does not scale: 1185 with 4 digits and 1 decimal reads
// 118.5.
void NUM_plot_number_int(float x, float y, int n, int num_digits, int decimals) {
  const int t = layer_tex(4);
  if (!tex_loaded(t)) return;
  const float X = (float)intround(x * ins_size + mnw.win_x);
  const float Y = (float)intround(y * ins_size + mnw.win_y);
  // Widened before negating, as the lowest int has no positive counterpart in int.
  long long m = n < 0 ? -(long long)n : (long long)n;
  if (m > 999999) m = 999999;
  plot_digits(t, X, Y, (int)m, n < 0, num_digits, decimals, 0);
}

namespace {

// The digit-font glyph of a text character, -1 for none.
int num_string_glyph(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  switch (c) {
    case ' ': return NUM_lead_zero;
    case '.': return NUM_period;
    case '_': return NUM_underscore;
    case '-': return NUM_dash;
    case ':': return NUM_colon;
    case '|': return NUM_tick;
    default: return -1;
  }
}

}  // namespace

void NUM_plot_string(float x, float y, const std::string& text) {
  const int t = layer_tex(4);
  if (!tex_loaded(t) || text.empty()) return;
  float X = (float)intround(x * ins_size + mnw.win_x);
  const float Y = (float)intround(y * ins_size + mnw.win_y);
  const float W = ren.tex_dx_vis[t] * inv_num_NUM * ins_size;
  slot_draw_state(t);
  OGL_setcolorINDEX(44, 1.0f);
  if (ogl_pixels_unread) return;
  glBegin(GL_QUADS);
  for (char c : text) {
    const int glyph = num_string_glyph(c);
    if (glyph >= 0) NUM_plot_dig_INLOOP(X, Y, glyph, 0, t);
    // The position advances for an unknown character too, leaving a gap so the later ones keep
    // their columns.
    X += W;
  }
  glEnd();
}

// Draws the texel rectangle (s1, t1) to (s2, t2) of a given texture, centred on (x, y) and scaled
// by ins_size: texels 10 to 42 at size 1.5 come out 48 units wide.
void plot_ins_region(int texture, float s1, float t1, float s2, float t2, float x, float y) {
  if (!tex_loaded(texture)) return;
  const float tw = ren.tex_dx_tot[texture], th = ren.tex_dy_tot[texture];
  const float u_lo = s1 / tw, u_hi = s2 / tw, v_lo = t1 / th, v_hi = t2 / th;
  const float w = (float)intround((u_hi - u_lo) * tw * ins_size);
  const float h = (float)intround((v_hi - v_lo) * th * ins_size);
  const float hw = (float)intround(w * 0.5f), hh = (float)intround(h * 0.5f);
  const float X = (float)intround(x * ins_size + mnw.win_x);
  const float Y = (float)intround(y * ins_size + mnw.win_y);
  slot_draw_state(texture);
  OGL_setcolorINDEX(44, 1.0f);
  if (ogl_pixels_unread) return;
  glBegin(GL_QUADS);
  glTexCoord2f(u_lo, v_lo);
  glVertex2f(X - hw, Y - hh);
  glTexCoord2f(u_lo, v_hi);
  glVertex2f(X - hw, Y - hh + h);
  glTexCoord2f(u_hi, v_hi);
  glVertex2f(X - hw + w, Y - hh + h);
  glTexCoord2f(u_hi, v_lo);
  glVertex2f(X - hw + w, Y - hh);
  glEnd();
}

// Upper and lower case share their columns: B and b both give 12.
int text_column(char c) {
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 11 + (c - 'a');
  switch (c) {
    case '%': return 37;
    case '(': return 38;
    case ')': return 39;
    case '-': return 40;
    case '_': return 41;
    case '+': return 42;
    case '=': return 43;
    case '|': return 44;
    case ':': return 45;
    case '<': return 46;
    case '.': return 47;
    case '>': return 48;
    case ',': return 49;
    case '/': return 50;
    case '`': return 51;
    case '*': return 52;
    default: return 0;  // space, and whatever the font has no glyph for
  }
}

// x is the left edge and y the bottom edge of the text, unlike the digit fonts, which centre on y.
// row picks a 12-texel row of the font.
void TEXT_plot_string(float x, float y, const std::string& input, float row) {
  const int t = ins_type == 188 ? layer_tex(3) : layer_tex(4);
  if (!tex_loaded(t) || input.empty()) return;
  float X = (float)intround(x * ins_size + mnw.win_x);
  const float Y = (float)intround(y * ins_size + mnw.win_y);
  const float g = ren.tex_dx_vis[t] / (float)TXT_DIM;
  const float tw = ren.tex_dx_tot[t], th = ren.tex_dy_tot[t];
  const float t1 = row * 12.0f / th, t2 = (row + 1.0f) * 12.0f / th;
  const float w = g * ins_size, h = 12.0f * ins_size;
  slot_draw_state(t);
  // The tail-number plate is lit by the cockpit; every other text glows.
  OGL_setcolorINDEX(ins_type == 0 ? 0 : 44, 1.0f);
  if (ogl_pixels_unread) return;
  glBegin(GL_QUADS);
  for (char c : input) {
    const float s1 = (float)text_column(c) * g / tw, s2 = s1 + g / tw;
    glTexCoord2f(s1, t1);
    glVertex2f(X, Y);
    glTexCoord2f(s1, t2);
    glVertex2f(X, Y + h);
    glTexCoord2f(s2, t2);
    glVertex2f(X + w, Y + h);
    glTexCoord2f(s2, t1);
    glVertex2f(X + w, Y);
    X += w;
  }
  glEnd();
}

std::string ecam_number(float v, int dig, int dec) {
  // Held to the int range in double, so a large tank keeps its low digits
  // and nothing overflows; a value that is no number reads 0.
  double scaled = (double)v * std::pow(10.0, (double)dec);
  if (!(scaled == scaled)) scaled = 0.0;
  const int n = (int)std::clamp(scaled, -2147483647.0, 2147483647.0);
  std::string text;
  // Walks from the sixth place down and keeps the lowest dig places, with leading zeros. 12.34
  // with dig 3 and dec 1 scales to 123 and gives 12.3; 1234 with dig 3 and dec 0 gives 234.
  int p10 = 100000;
  for (int p = 5; p >= 0; p--, p10 /= 10) {
    if (dec == p + 1) text += '.';
    if (dig > p) {
      const int d = (n / p10) % 10;
      // The remainder takes the sign of n, so a negative value reads as zeros.
      text += (char)('0' + (d < 0 ? 0 : d));
    }
  }
  return text;
}

void plot_CC_ecam(float x, float y, const std::string& label, float val, int dig, int dec) {
  TEXT_plot_string(x, y, label, 0);
  // The number starts one 6-unit column after the label, plus one for each digit short of four, so
  // numbers of different dig end in line: a two-letter label with dig 3 puts it at x + 24.
  TEXT_plot_string(x + 6.0f * (float)label.size() + 6.0f + 6.0f * (float)(4 - dig), y, ecam_number(val, dig, dec), 0);
}
