// The drawing kit's small calls, inline because they run once per vertex or
// per glyph: texture coordinates on every enabled unit, the vertices of a
// 3-D line, and one glyph of the bitmap font with its proportional width.
#pragma once

#include <GL/gl.h>

#include <array>

#include "frame/hl_graph.h"
#include "platform/hl_types.h"

inline constexpr GLenum OGL_TEXTURE0 = 0x84C0;  // GL_TEXTURE0_ARB

// The same texture coordinate on every texture unit the state switch enabled.
inline void OGL_multi_st(float s, float t) {
  if (num_texes == 1) {
    glTexCoord2f(s, t);
  } else if (num_texes >= 2 && num_texes <= 4 && ogl_ext::glMultiTexCoord2fARB) {
    for (int k = 0; k < num_texes; k++) ogl_ext::glMultiTexCoord2fARB(OGL_TEXTURE0 + k, s, t);
  }
}
inline void OGL_multi_stv(const float st[2]) {
  if (num_texes == 1) {
    glTexCoord2fv(st);
  } else if (num_texes >= 2 && num_texes <= 4 && ogl_ext::glMultiTexCoord2fvARB) {
    for (int k = 0; k < num_texes; k++) ogl_ext::glMultiTexCoord2fvARB(OGL_TEXTURE0 + k, st);
  }
}

// The two vertices of a line; the caller has begun lines and ends them.
inline void OGL_3dline(float x1, float y1, float z1, float x2, float y2, float z2) {
  glVertex3f(x1, y1, z1);
  glVertex3f(x2, y2, z2);
}

// One window-relative rectangle with its texture rectangle, its corners in
// the order OGL_2dquad takes them (lower-left, upper-left, upper-right,
// lower-right); the caller has set the state and begun quads.
inline void OGL_2drect_st(float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                          float t2) {
  const float wx = mnw.win_x, wy = mnw.win_y;
  glTexCoord2f(s1, t1);
  glVertex2f(x1 + wx, y1 + wy);
  glTexCoord2f(s1, t2);
  glVertex2f(x1 + wx, y2 + wy);
  glTexCoord2f(s2, t2);
  glVertex2f(x2 + wx, y2 + wy);
  glTexCoord2f(s2, t1);
  glVertex2f(x2 + wx, y1 + wy);
}

// ---- the bitmap font -------------------------------------------------------------

namespace ogl_font {

// The Latin font's characters in cell order: upper and lower case alternate.
inline constexpr char kCellChars[] =
    " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"
    "!@#$%^&*()-_+=[]|\\':;<.>,?/`";
inline constexpr int kCells = sizeof kCellChars - 1;

// Cell of each byte in the Latin sets; -1 for bytes without a glyph.
inline constexpr std::array<short, 256> kCell = [] {
  std::array<short, 256> cell{};
  for (short& c : cell) c = -1;
  for (int i = 0; i < kCells; i++) cell[(unsigned char)kCellChars[i]] = (short)i;
  return cell;
}();

// Advance of each byte in the proportional set; 0 for bytes without a glyph.
inline constexpr std::array<unsigned char, 256> kWidth = [] {
  std::array<unsigned char, 256> w{};
  struct group {
    int width;
    const char* chars;
  };
  const group groups[] = {
      {2, ",."},
      {3, "!':;`Iil"},
      {4, " ()*[]|frt"},
      {5, "$/?EFJLScjks"},
      {6, "+-=\\^_0123456789BKPRZabdeghnopquvxyz"},
      {7, "<>ACDGHNTUVXY"},
      {8, "#%&OQmw"},
      {9, "@MW"},
  };
  for (const group& g : groups)
    for (const char* p = g.chars; *p; p++) w[(unsigned char)*p] = (unsigned char)g.width;
  return w;
}();

}  // namespace ogl_font

// The proportional width of a character in units.
inline float chr_dx(const char& n) { return (float)ogl_font::kWidth[(unsigned char)n]; }

// One glyph quad with its lower-left corner at the absolute virtual-screen
// point (x, y): `n` is the character (Latin sets) or the cell (set 103). The
// caller has begun quads. A character without a glyph emits nothing.
inline void OGL_char(float x, float y, float s_pix, float t_pix, float ds_pix, float dt_pix, int n,
                     int charset) {
  int cell, columns;
  if (charset == 103) {
    cell = n;
    columns = 40;
  } else {
    cell = ogl_font::kCell[(unsigned char)n];
    columns = 21;
  }
  if (cell < 0) return;
  const float s0 = ((float)(cell % columns) * ds_pix + s_pix) / 512.0f;
  const float t0 = ((float)(cell / columns) * dt_pix + t_pix) / 512.0f;
  const float ds = ds_pix / 512.0f, dt = dt_pix / 512.0f;
  float w = ds_pix, h = dt_pix;
  if (ins_size > 1.0f) {
    w *= ins_size;
    h *= ins_size;
  }
  glTexCoord2f(s0, t0);
  glVertex2f(x, y);
  glTexCoord2f(s0, t0 + dt);
  glVertex2f(x, y + h);
  glTexCoord2f(s0 + ds, t0 + dt);
  glVertex2f(x + w, y + h);
  glTexCoord2f(s0 + ds, t0);
  glVertex2f(x + w, y);
}
