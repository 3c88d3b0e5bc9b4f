// The legacy panel's text and number read-outs: one glyph emitter shared
// by strings, numbers and single glyphs, each string or number one bind and
// one batch of quads.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"

using namespace legacy_atlas;

namespace {

// Strings come from plug-ins and design files: nothing past this many bytes
// is read.
constexpr int MAX_TEXT_BYTES = 500;

bool lit_sheets() { return ren.cockpit_lite_on != 0 && mnw.tex_res >= 2; }

bool glyphs_loaded = false;
bool default_sheets_in_place = false;

void no_glyphs_alert() {
  APP_alert("Asked for a font that does not set it's specs!", "", "", "", ALERT_FATAL);
}

// The texel rectangle of code n; false when there is nothing to draw.
bool glyph_rect(const charset_info& c, int n, float& s, float& t, float& w, float& h) {
  switch (c.map) {
    case cell_map::proportional: {
      const prop_glyph& g = PROP_GLYPHS[PROP_INDEX.of[(unsigned)n & 0xFFu]];
      s = (float)g.s, t = (float)g.t, w = (float)g.w, h = (float)PROP_HEIGHT;
      return true;
    }
    case cell_map::korean:
      if (n < 0 || n >= KOREAN_COLUMNS * KOREAN_ROWS) return false;
      s = c.w * (float)(n % KOREAN_COLUMNS), t = c.h * (float)(n / KOREAN_COLUMNS), w = c.w, h = c.h;
      return true;
    default: break;
  }
  const int k = map_cell(c.map, n & 0xFF);
  s = c.s0 + (float)(k % c.per_row) * c.w;
  t = c.t0 + (float)(k / c.per_row) * c.h;
  w = c.w, h = c.h;
  return true;
}

int emit(const charset_info& c, float x, float y, int n) {
  float s, t, w, h;
  if (!glyph_rect(c, n, s, t, w, h)) return 0;
  const float k = legacy_scale();
  const float W = k > 1.0f ? w * k : w, H = k > 1.0f ? h * k : h;
  const float qx = x + c.shift;
  const float s1 = s / TEXELS, t1 = t / TEXELS, s2 = (s + w) / TEXELS, t2 = (t + h) / TEXELS;
  glTexCoord2f(s1, t1);
  glVertex2f(qx, y);
  glTexCoord2f(s1, t2);
  glVertex2f(qx, y + H);
  glTexCoord2f(s2, t2);
  glVertex2f(qx + W, y + H);
  glTexCoord2f(s2, t1);
  glVertex2f(qx + W, y);
  // A scale far past any panel's is held to a width an int can take.
  return c.charset == 101 ? 6 : (int)std::min(W, 1.0e6f);
}

// The state, colour and sheet of a string or number; the charset's row, or
// null (after the alert) for a charset without glyphs.
const charset_info* begin_text(int color, int charset, bool alert_if_bad) {
  // The sheet first: its first use loads it, which sets state of its own.
  const charset_info* c = charset_of(charset);
  const int tex = c ? legacy_charset_tex(charset) : -1;
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_setcolorINDEX(color, 1.0f);
  if (!c) {
    if (alert_if_bad) no_glyphs_alert();
    return nullptr;
  }
  OGL_bind(tex, 0);
  return c;
}

bool word_break(unsigned char b) { return b == 0 || b == ' ' || b == '-' || b == '/' || b == ':'; }

}  // namespace

float legacy_scale() {
  const float s = ins_size;
  return (std::isfinite(s) && s > 0.0f) ? s : 1.0f;
}

int near_tex() { return lit_sheets() ? 471 : 470; }
int lin_tex() { return lit_sheets() ? 473 : 472; }

int legacy_charset_tex(int charset) {
  const charset_info* c = charset_of(charset);
  if (!c) return -1;
  switch (c->from) {
    case sheet::interface_glyphs:
      if (!glyphs_loaded) {
        glyphs_loaded = true;
        OGL_texbmp(tex_load, INTERFACE_GLYPH_TEX, filt_magenta_key,
                   "legacy custom panels:panel_interface_glyphs.bmp");
      }
      return INTERFACE_GLYPH_TEX;
    case sheet::korean: return KOREAN_TEX;
    case sheet::nearest: return near_tex();
    case sheet::linear: return lin_tex();
    default: return -1;
  }
}

void legacy_sheets_are_the_aircraft_s() { default_sheets_in_place = false; }

void legacy_default_sheets_for_text() {
  if (veh[0].old_cus_layers || default_sheets_in_place) return;
  default_sheets_in_place = true;
  geo_load_legacy_default_sheets();
}

int OLD_OGL_char(float x, float y, int n, int charset) {
  const charset_info* c = charset_of(charset);
  if (!c) {
    no_glyphs_alert();
    return 0;
  }
  return emit(*c, x, y, n);
}

void OLD_OGL_string(int color, float x, float y, const char* input, float dx, int charset) {
  if (!input) return;
  const unsigned char* in = (const unsigned char*)input;
  const charset_info* c = begin_text(color, charset, in[0] != 0);
  if (!c) return;
  const float x0 = (float)intround(x + mnw.win_x);
  const float y0 = (float)intround(y + mnw.win_y) - 2.0f;
  const bool korean = c->map == cell_map::korean;
  const int step = korean ? 2 : 1;
  const bool wrapping = dx < 9999.0f;
  float px = x0, py = y0;
  glBegin(GL_QUADS);
  int p = 0;
  while (p + step <= MAX_TEXT_BYTES && in[p] && (!korean || in[p + 1])) {
    if (in[p] != '\n') {
      const int code = korean ? ((int)in[p] - 1) * 127 + ((int)in[p + 1] - 1) : (int)in[p];
      px += (float)emit(*c, px, py, code);
    }
    p += step;
    if (!wrapping) continue;
    float x_end = px;
    for (int q = p; q < MAX_TEXT_BYTES && !word_break(in[q]); q++) x_end += 10.0f;
    if (word_break(in[p - 1]) && x0 + dx < x_end) px = x0, py -= 10.0f;
    if (p < MAX_TEXT_BYTES && in[p] == '\n') px = x0, py -= 10.0f;
  }
  glEnd();
}

void OLD_OGL_number(int color, float x, float y, float input, int dig, int dec, int sign, int charset) {
  const charset_info* c = begin_text(color, charset, true);
  if (!c) return;
  const float X = (float)intround(x + mnw.win_x);
  const float Y = (float)intround(y + mnw.win_y) - 2.0f;
  const float pitch = legacy_scale() * c->pitch;
  const bool neg = input < 0.0f;
  float a = std::fabs(input);
  const float fnum = a * (float)std::pow(10.0, (double)dec);
  int dig_req = 1;
  for (double limit : {9.0, 99.0, 999.0, 9999.0, 99999.0, 999999.0, 9999999.0, 99999999.0, 999999999.0})
    if ((double)fnum > limit) dig_req++;
  auto glyph = [&](float gx, float gy, int ch) { emit(*c, gx, gy, ch); };

  glBegin(GL_QUADS);
  if (sign) glyph(X - pitch + 1.0f, Y, (neg && fnum > 0.1f) ? '-' : ' ');
  if (dig <= 0 || dig < dig_req) {
    // The short form: three digits of the magnitude with the point after
    // the first, then x and the power of ten. An infinite value would never
    // come below 999: it shows the largest mantissa.
    int exponent = 2, mantissa = 999;
    if (std::isfinite(a)) {
      while (a >= 999.0f) {
        a = a / 10.0f;
        exponent++;
      }
      mantissa = intround(a);
    } else {
      exponent = 10;
    }
    glyph(X + 0.5f * pitch + 2.0f, Y - 1.0f, '.');
    glyph(X, Y, int_to_chr(mantissa / 100 % 10));
    glyph(X + pitch, Y, int_to_chr(mantissa / 10 % 10));
    glyph(X + 2.0f * pitch, Y, int_to_chr(mantissa % 10));
    glyph(X + 3.0f * pitch, Y, 'x');
    glyph(X + 4.0f * pitch, Y, exponent <= 9 ? int_to_chr(exponent) : '0');
  } else {
    const double v = (double)fnum + 0.5;
    float cx = X - pitch;
    for (int k = 10; k >= 0; k--) {
      if (k >= 1 && dec == k) glyph(cx + 1.5f * pitch, Y - 1.0f, '.');
      if (dig > k) {
        cx += pitch;
        const double q = std::trunc(v / std::pow(10.0, k));
        const bool fits = q == q && q >= (double)INT32_MIN && q <= (double)INT32_MAX;
        glyph(cx, Y, fits ? int_to_chr((int)q % 10) : '0');
      }
    }
  }
  glEnd();
}
