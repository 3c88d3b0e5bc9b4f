#include "frame/hl_graph.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_background.h"
#include "frame/hl_ogl.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"

int o_tex[4] = {-1, -1, -1, -1};
bool ogl_pixels_unread = false;
int shot = -1;
float col_r[7] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.8f};
float col_g[7] = {0.0f, 0.0f, 0.32f, 1.0f, 1.0f, 0.0f, 0.0f};
float col_b[7] = {0.0f, 0.0f, 0.08f, 0.0f, 0.0f, 1.0f, 0.8f};

namespace ogl_ext {
PFN_ActiveTexture glActiveTextureARB = nullptr;
PFN_MultiTexCoord2f glMultiTexCoord2fARB = nullptr;
PFN_MultiTexCoord2fv glMultiTexCoord2fvARB = nullptr;
}  // namespace ogl_ext

namespace {

void select_unit(int unit) {
  if (ogl_ext::glActiveTextureARB) ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + unit);
}

bool is_simulator() { return hl_program == PROGRAM_SIMULATOR; }

// The simulator's alpha factor and night vision; the other programs have
// neither. `always_alpha` false: an alpha above 0.99 is set as opaque.
void set_color(float r, float g, float b, float a, bool always_alpha) {
  float c[4];
  OGL_final_rgba(r, g, b, a, c);
  glColor4f(c[0], c[1], c[2], !always_alpha && c[3] > 0.99 ? 1.0f : c[3]);
}

void set_enabled(GLenum what, bool on) {
  if (on)
    glEnable(what);
  else
    glDisable(what);
}

// Every 2-D primitive: no fog, no lighting, no depth test or writes.
void state_2d(int tex, int al) { OGL_setstate(1, tex, 3, al, 9, 11); }

void vertex_2d(float x, float y) { glVertex2f(x + mnw.win_x, y + mnw.win_y); }

// The quad normal u x v with u = p3 - p2 and v = p2 - p1; (0, 1, 0) when the
// points give no direction.
void quad_normal(const float* p1, const float* p2, const float* p3) {
  const float u[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
  const float v[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len > 0.0f) {
    glNormal3f(n[0] / len, n[1] / len, n[2] / len);
  } else {
    glNormal3f(0.0f, 1.0f, 0.0f);
  }
}

// ---- screenshots --------------------------------------------------------------------

// The number of a "screenshot_N.bmp" name (any case), -1 for other names.
int screenshot_number(const std::string& name) {
  static const char prefix[] = "screenshot_", suffix[] = ".bmp";
  const size_t np = sizeof prefix - 1, ns = sizeof suffix - 1;
  if (name.size() <= np + ns || name.size() > np + ns + 9) return -1;
  if (lo_case_strcmp_len(name.c_str(), prefix, (int)np) != 0) return -1;
  if (lo_case_strcmp(name.c_str() + name.size() - ns, suffix) != 0) return -1;
  int n = 0;
  for (size_t i = np; i < name.size() - ns; i++) {
    if (name[i] < '0' || name[i] > '9') return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

// The highest screenshot number in the folder, -1 when it has none.
int highest_screenshot(const std::string& folder) {
  int highest = -1;
  for (const std::string& name : OS_folder_entries(folder))
    highest = intmax2(highest, screenshot_number(name));
  return highest;
}

void put16(unsigned char* p, unsigned v) {
  p[0] = (unsigned char)(v & 0xFF);
  p[1] = (unsigned char)((v >> 8) & 0xFF);
}
void put32(unsigned char* p, uint32_t v) {
  for (int k = 0; k < 4; k++) p[k] = (unsigned char)((v >> (8 * k)) & 0xFF);
}

// Writes the first dx x dy 3-byte RGB texels of the scratch image (rows from
// the bottom) as a 24-bit BMP file, each row padded to four bytes as the
// format requires. The scratch image is left as it is.
void write_bmp(const std::string& platform_path, int dx, int dy) {
  const size_t row = ((size_t)dx * 3 + 3) / 4 * 4;
  unsigned char head[54] = {'B', 'M'};
  put32(head + 2, (uint32_t)(54 + row * (size_t)dy));
  put32(head + 10, 54);
  put32(head + 14, 40);
  put32(head + 18, (uint32_t)dx);
  put32(head + 22, (uint32_t)dy);
  put16(head + 26, 1);
  put16(head + 28, 24);
  ouf.open(platform_path, true);
  if (!ouf.is_open()) return;
  ouf.write((const char*)head, sizeof head);
  unsigned char line[1024 * 3 + 3] = {};
  for (int j = 0; j < dy; j++) {
    const unsigned char* src = scratch_array + (size_t)j * dx * 3;
    for (int i = 0; i < dx; i++) {
      line[i * 3 + 0] = src[i * 3 + 2];
      line[i * 3 + 1] = src[i * 3 + 1];
      line[i * 3 + 2] = src[i * 3 + 0];
    }
    ouf.write((const char*)line, (std::streamsize)row);
  }
  ouf.close();
}

// ---- text ---------------------------------------------------------------------------

bool breaks_word(unsigned char c) { return c == 0 || c == ' ' || c == '-' || c == '/' || c == ':'; }

}  // namespace

int background_slot() {
  switch (ren.view_type_act) {
    case 1500:
    case 1520:
      return (ren.cockpit_lite_on && ren.view_bmp_avail[8]) ? 8 : 0;
    case 1506:
    case 1513:
      return 1;
    case 1508:
      return 2;
    case 1510:
      return 3;
    case 1511:
      return 4;
    case 1509:
      return 5;
    case 1507:
      return 6;
    case 1505:
    case 1512:
      return 7;
    default:
      return 0;
  }
}

// ---- colour ------------------------------------------------------------------------

void OGL_assigncolor(int index, float r, float g, float b) {
  if (index < 0 || index > 93) return;
  col_rgb[index][0] = r;
  col_rgb[index][1] = g;
  col_rgb[index][2] = b;
}

namespace {
// The colour an index draws in: the scenery colours (up to 40) take the
// manual lighting.
void index_rgb(int index, float rgb[3]) {
  rgb[0] = col_rgb[index][0];
  rgb[1] = col_rgb[index][1];
  rgb[2] = col_rgb[index][2];
  if (index <= 40) {
    rgb[0] *= r_manual_lighting;
    rgb[1] *= g_manual_lighting;
    rgb[2] *= b_manual_lighting;
  }
}
}  // namespace

void OGL_setcolorINDEX(int index, float a) {
  if (index < 0 || index > 93) return;
  float rgb[3];
  index_rgb(index, rgb);
  set_color(rgb[0], rgb[1], rgb[2], a, false);
}

void OGL_final_rgba(float r, float g, float b, float a, float rgba[4]) {
  if (is_simulator()) {
    a *= ren.current_alpha;
    if (ren.night_vision_on) {
      g = fltlim(r + g + b, 0.0f, 1.0f);
      r = b = 0.0f;
    }
  }
  rgba[0] = r, rgba[1] = g, rgba[2] = b, rgba[3] = a;
}

void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light) {
  if (!is_light) {
    r *= r_manual_lighting;
    g *= g_manual_lighting;
    b *= b_manual_lighting;
  }
  set_color(r, g, b, a, true);
}

void OGL_spectrum_rgb(float rat) {
  static const float bound[6] = {0.0f, 1.0f / 6.0f, 2.0f / 6.0f, 3.0f / 6.0f, 4.0f / 6.0f,
                                 5.0f / 6.0f};
  rat = fltlim(rat, 0.0f, 1.0f);
  int i = 0;
  while (i < 5 && rat >= bound[i + 1]) i++;
  const float f = (rat - bound[i]) * 6.0f;
  float r = (1.0f - f) * col_r[i] + f * col_r[i + 1];
  float g = (1.0f - f) * col_g[i] + f * col_g[i + 1];
  float b = (1.0f - f) * col_b[i] + f * col_b[i + 1];
  if (is_simulator() && ren.night_vision_on) {
    g = fltlim(r + g + b, 0.0f, 1.0f);
    r = b = 0.0f;
  }
  glColor4f(r, g, b, ren.current_alpha);
}

// ---- state -------------------------------------------------------------------------

// The kit's own record of the OpenGL state it switches, so that a switch
// costs nothing when nothing changes and never asks OpenGL: every change of
// these goes through the kit, or the change is announced with
// OGL_state_changed(), which makes the record unknown until the next switch
// sets each part again. -1 unknown, 0 off, 1 on.
namespace {
struct kit_state {
  signed char fog = -1, lit = -1, depth = -1, mask = -1, blend = -1, alpha = -1;
  signed char unit[4] = {-1, -1, -1, -1};  // texturing on units 0..3
};
kit_state g_state;

// Turns `what` on or off unless the record says it already is.
void switch_to(signed char& known, GLenum what, bool on) {
  if (known == (on ? 1 : 0)) return;
  set_enabled(what, on);
  known = on ? 1 : 0;
}

// Texturing on unit k (unit 0 is the active unit between calls).
void switch_unit(int k, bool on) {
  if (g_state.unit[k] == (on ? 1 : 0)) return;
  if (k > 0) select_unit(k);
  set_enabled(GL_TEXTURE_2D, on);
  if (k > 0) select_unit(0);
  g_state.unit[k] = on ? 1 : 0;
}
}  // namespace

void OGL_state_changed() {
  g_state = kit_state();
  for (int& t : o_tex) t = -1;
}

void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW) {
  switch_to(g_state.fog, GL_FOG, fog == 0);
  if (g_state.lit != (lit == 2 ? 1 : 0)) {
    set_enabled(GL_LIGHTING, lit == 2);
    set_enabled(GL_LIGHT0, lit == 2);
    g_state.lit = lit == 2 ? 1 : 0;
  }
  switch_to(g_state.depth, GL_DEPTH_TEST, deR == 8);
  if (g_state.mask != (deW == 10 ? 1 : 0)) {
    glDepthMask(deW == 10 ? GL_TRUE : GL_FALSE);
    g_state.mask = deW == 10 ? 1 : 0;
  }
  if (al >= 4 && al <= 7) {
    switch_to(g_state.blend, GL_BLEND, al == 5 || al == 7);
    switch_to(g_state.alpha, GL_ALPHA_TEST, al == 6 || al == 7);
  }
  // The units in use: num_texes while unit 0 textures. When the record does
  // not know, every unit is set as the wanted count calls for.
  const bool known = g_state.unit[0] >= 0;
  const int tex_now = g_state.unit[0] == 1 ? num_texes : 0;
  if (!known || tex != tex_now) {
    // Every OpenGL has at least the one texture unit, whatever the driver reports.
    const int units = intlim(ren.num_tex_units, 1, 4);
    num_texes = intlim(tex, 0, units);
    switch_unit(0, tex >= 1);
    if (ogl_ext::glActiveTextureARB) {
      for (int k = 1; k < units; k++) {
        if (k < tex)
          switch_unit(k, true);
        else if (!known || g_state.unit[k] < 0 || k < tex_now)
          switch_unit(k, false);
      }
    }
  }
  OGL_setcolorINDEX(45, 1.0f);
}

std::string OGL_state_check() {
  std::string bad;
  auto compare = [&](const char* name, signed char known, bool on) {
    if (known >= 0 && (known == 1) != on) bad += std::string(bad.empty() ? "" : ", ") + name;
  };
  compare("fog", g_state.fog, glIsEnabled(GL_FOG));
  compare("lighting", g_state.lit, glIsEnabled(GL_LIGHTING));
  compare("light 0", g_state.lit, glIsEnabled(GL_LIGHT0));
  compare("depth test", g_state.depth, glIsEnabled(GL_DEPTH_TEST));
  compare("blending", g_state.blend, glIsEnabled(GL_BLEND));
  compare("alpha test", g_state.alpha, glIsEnabled(GL_ALPHA_TEST));
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  compare("depth writes", g_state.mask, mask == GL_TRUE);
  GLint active = 0;
  if (ogl_ext::glActiveTextureARB) {
    glGetIntegerv(0x84E0, &active);  // GL_ACTIVE_TEXTURE
    if (active != (GLint)OGL_TEXTURE0) bad += std::string(bad.empty() ? "" : ", ") + "active unit";
  }
  const int units = ogl_ext::glActiveTextureARB ? intlim(ren.num_tex_units, 1, 4) : 1;
  for (int k = 0; k < units; k++) {
    if (k > 0) select_unit(k);
    const std::string unit = " on unit " + std::to_string(k);
    compare(("texturing" + unit).c_str(), g_state.unit[k], glIsEnabled(GL_TEXTURE_2D));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (o_tex[k] >= 0 && bound != o_tex[k])
      bad += std::string(bad.empty() ? "" : ", ") + "texture" + unit;
    if (k > 0) select_unit(0);
  }
  return bad;
}

void OGL_bind(int tex, int unit) {
  if (unit < 0 || unit > 3) return;
  // With one unit in use every texture goes to unit 0, and the cache records
  // it there: an entry only ever names what its unit really holds.
  const int target = (num_texes == 1 || !ogl_ext::glActiveTextureARB) ? 0 : unit;
  if (o_tex[target] == tex) return;
  o_tex[target] = tex;
  if (target == 0) {
    glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
    return;
  }
  select_unit(target);
  glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
  select_unit(0);
}

void OGL_setspec(float spec) {
  const GLfloat c[4] = {spec, spec, spec, 1.0f};
  glLightfv(GL_LIGHT0, GL_SPECULAR, c);
  glMaterialfv(GL_FRONT, GL_SPECULAR, c);
  glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
}

void OGL_poly_offset(int amount) {
  if (amount == 0) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    return;
  }
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-5.0f * (float)amount, 0.0f);
}

void OGL_scissors(float x, float y, float dx, float dy) {
  const float left = (mnw.x_off + mnw.win_x + x) * mnw.xy_scale;
  const float right = (mnw.x_off + mnw.win_x + x + dx) * mnw.xy_scale;
  const float bottom = (mnw.win_y + y) * mnw.xy_scale;
  const float top = (mnw.win_y + y + dy) * mnw.xy_scale;
  glEnable(GL_SCISSOR_TEST);
  glScissor((GLint)left, (GLint)bottom, (GLsizei)(right - left), (GLsizei)(top - bottom));
}

void OGL_scissors_end() { glDisable(GL_SCISSOR_TEST); }

void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                  float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                  float zoom) {
  if (dims == 2) {
    rat_x1 = mnw.x1_pix;
    rat_y1 = mnw.y1_pix;
    rat_x2 = mnw.x2_pix;
    rat_y2 = mnw.y2_pix;
    pix_x1 = 0.0f;
    pix_y1 = 0.0f;
    pix_x2 = (float)mnw.x_res_now;
    pix_y2 = (float)mnw.y_res_now;
  } else if (dims == 3) {
    rat_x1 *= near_clip;
    rat_y1 *= near_clip;
    rat_x2 *= near_clip;
    rat_y2 *= near_clip;
    pix_x1 = (pix_x1 + mnw.x_off) * mnw.xy_scale;
    pix_x2 = (pix_x2 + mnw.x_off) * mnw.xy_scale;
    pix_y1 *= mnw.xy_scale;
    pix_y2 *= mnw.xy_scale;
  }
  const float dx = pix_x2 - pix_x1, dy = pix_y2 - pix_y1;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (dims == 2) {
    glOrtho(rat_x1 / zoom, rat_x2 / zoom, rat_y1 / zoom, rat_y2 / zoom, -1.0, 1.0);
  } else if (dims == 3 && dx != 0.0f) {
    glFrustum(rat_x1 / zoom, rat_x2 / zoom, rat_y1 * dy / dx / zoom, rat_y2 * dy / dx / zoom,
              near_clip, far_clip);
  }
  glViewport((GLint)pix_x1, (GLint)pix_y1, (GLsizei)dx, (GLsizei)dy);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void OGL_sbuf() {
#ifndef NDEBUG
  // Debug builds compare the record with OpenGL once a frame: a change made
  // behind the kit's back would otherwise go unseen until something draws wrong.
  const std::string drift = OGL_state_check();
  if (!drift.empty()) {
    std::fprintf(stderr, "The drawing kit's record of the OpenGL state is wrong: %s\n",
                 drift.c_str());
    std::abort();
  }
#endif
  OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
  // A pass whose drawing reached no pixel (the rasteriser left out, as the
  // simulator's thinned test passes do) has nothing new to show: the back
  // buffer still holds the last frame drawn, and handing the whole window
  // to the display again would cost a copy of every pixel for nothing.
  if (glIsEnabled(GL_RASTERIZER_DISCARD)) return;
  OS_swap_window();
}

// ---- 2-D primitives ------------------------------------------------------------------

void OGL_line(int color, float alpha, float x1, float y1, float x2, float y2) {
  state_2d(0, alpha < 0.99 ? 5 : 4);
  OGL_setcolorINDEX(color, alpha);
  glBegin(GL_LINES);
  vertex_2d(x1 + 0.5f, y1 + 0.5f);
  vertex_2d(x2 + 0.5f, y2 + 0.5f);
  glEnd();
}

void OGL_lines_image(int tex, float x, float y, float dx, float dy, const OGL_line_batch* batches,
                     int count) {
  const float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
  const int w = (int)std::lround(dx * scale), h = (int)std::lround(dy * scale);
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;
  static std::vector<uint32_t> image;
  image.assign((size_t)w * (size_t)h, 0u);

  // Each segment stepped one pixel at a time along its longer axis, on the
  // pixels a one-pixel GL line through the same ends would light; what
  // falls outside the rectangle is dropped, as a scissor would.
  for (int b = 0; b < count; b++) {
    const OGL_line_batch& batch = batches[b];
    if (batch.color < 0 || batch.color > 93 || batch.segments <= 0) continue;
    float rgb[3];
    index_rgb(batch.color, rgb);
    unsigned char texel[4] = {(unsigned char)std::lround(fltlim(rgb[0], 0.0f, 1.0f) * 255.0f),
                              (unsigned char)std::lround(fltlim(rgb[1], 0.0f, 1.0f) * 255.0f),
                              (unsigned char)std::lround(fltlim(rgb[2], 0.0f, 1.0f) * 255.0f), 255};
    uint32_t colour;
    std::memcpy(&colour, texel, 4);
    for (int k = 0; k < batch.segments; k++) {
      const float* e = batch.xy + 4 * (size_t)k;
      const float x1 = (e[0] + 0.5f - x) * scale, y1 = (e[1] + 0.5f - y) * scale;
      const float x2 = (e[2] + 0.5f - x) * scale, y2 = (e[3] + 0.5f - y) * scale;
      if (!std::isfinite(x1 + y1 + x2 + y2)) continue;
      const float run = std::fmax(std::fabs(x2 - x1), std::fabs(y2 - y1));
      const int steps = (int)std::fmin(std::ceil(run), 8192.0f);
      const float sx = steps > 0 ? (x2 - x1) / (float)steps : 0.0f;
      const float sy = steps > 0 ? (y2 - y1) / (float)steps : 0.0f;
      for (int i = 0; i <= steps; i++) {
        const int px = (int)std::floor(x1 + sx * (float)i), py = (int)std::floor(y1 + sy * (float)i);
        if (px >= 0 && px < w && py >= 0 && py < h) image[(size_t)py * (size_t)w + (size_t)px] = colour;
      }
    }
  }

  // One texture the size of the rectangle, padded to powers of two.
  static int tex_w = 0, tex_h = 0, tex_index = -1;
  int tw = 1, th = 1;
  while (tw < w) tw *= 2;
  while (th < h) th *= 2;
  state_2d(1, 6);
  OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
  OGL_bind(tex, 0);
  if (tw != tex_w || th != tex_h || tex != tex_index) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    tex_w = tw;
    tex_h = th;
    tex_index = tex;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  const float x2 = x + (float)w / scale, y2 = y + (float)h / scale;
  const float s2 = (float)w / (float)tw, t2 = (float)h / (float)th;
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  vertex_2d(x, y);
  glTexCoord2f(0.0f, t2);
  vertex_2d(x, y2);
  glTexCoord2f(s2, t2);
  vertex_2d(x2, y2);
  glTexCoord2f(s2, 0.0f);
  vertex_2d(x2, y);
  glEnd();
}

void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy) {
  state_2d(0, 5);
  OGL_setcolorINDEX(color, alpha);
  glBegin(GL_QUADS);
  vertex_2d(x, y);
  vertex_2d(x, y + dy);
  vertex_2d(x + dx, y + dy);
  vertex_2d(x + dx, y);
  glEnd();
}

void OGL_framerect(int color, float alpha, float x, float y, float dx, float dy) {
  state_2d(0, alpha < 0.99 ? 5 : 4);
  OGL_setcolorINDEX(color, alpha);
  const float x0 = x + 0.5f, y0 = y + 0.5f;
  glBegin(GL_LINE_STRIP);
  vertex_2d(x0, y0);
  vertex_2d(x0, y0 + dy - 1.0f);
  vertex_2d(x0 + dx - 1.0f, y0 + dy - 1.0f);
  vertex_2d(x0 + dx - 1.0f, y0);
  vertex_2d(x0, y0);
  glEnd();
}

void OGL_framecircle(int color, float x, float y, float r) {
  state_2d(0, 4);
  OGL_setcolorINDEX(color, 1.0f);
  glBegin(GL_LINE_STRIP);
  for (int a = 0; a <= 360; a += 5)
    vertex_2d(x + r * lookup_sin[a] + 0.5f, y + r * lookup_cos[a] + 0.5f);
  glEnd();
}

void OGL_grayrect(float x1, float y1, float x2, float y2, float rat) {
  state_2d(0, 5);
  OGL_setcolorINDEX(15, rat);
  glBegin(GL_QUADS);
  vertex_2d(x1, y1);
  vertex_2d(x1, y2);
  vertex_2d(x2, y2);
  vertex_2d(x2, y1);
  glEnd();
}

void OGL_2dquad_state(int tex, int col, float alp, int num_tex, int alB) {
  state_2d(num_tex, alB);
  OGL_setcolorINDEX(col, alp);
  if (tex > 0) OGL_bind(tex, 0);
}

void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2,
                float y2, float s2, float t2, float x3, float y3, float s3, float t3, float x4,
                float y4, float s4, float t4, int num_tex, int alB) {
  OGL_2dquad_state(tex, col, alp, num_tex, alB);
  glBegin(GL_QUADS);
  glTexCoord2f(s1, t1);
  vertex_2d(x1, y1);
  glTexCoord2f(s2, t2);
  vertex_2d(x2, y2);
  glTexCoord2f(s3, t3);
  vertex_2d(x3, y3);
  glTexCoord2f(s4, t4);
  vertex_2d(x4, y4);
  glEnd();
}

// ---- 3-D primitives ------------------------------------------------------------------

void OGL_3dquad(float* xyzn1, float* xyzn2, float* xyzn3, float* xyzn4) {
  quad_normal(xyzn1, xyzn2, xyzn3);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3fv(xyzn1);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3fv(xyzn2);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3fv(xyzn3);
  glTexCoord2f(0.0f, 1.0f);
  glVertex3fv(xyzn4);
}

void OGL_3dquad_st(float* xyz1, float* xyz2, float* xyz3, float* xyz4, float s1, float t1,
                   float s2, float t2) {
  quad_normal(xyz1, xyz2, xyz3);
  glTexCoord2f(s1, t1);
  glVertex3fv(xyz1);
  glTexCoord2f(s1, t2);
  glVertex3fv(xyz2);
  glTexCoord2f(s2, t2);
  glVertex3fv(xyz3);
  glTexCoord2f(s2, t1);
  glVertex3fv(xyz4);
}

void OGL_3dquad_range(float* xyz1, float* xyz2, float* xyz3, float* xyz4, float xmin, float zmin,
                      float xrange, float zrange, float s1, float t1, float s2, float t2) {
  quad_normal(xyz1, xyz2, xyz3);
  float* p[4] = {xyz1, xyz2, xyz3, xyz4};
  for (float* q : p) {
    glTexCoord2f(s1 + (s2 - s1) * (q[0] - xmin) / xrange, t1 + (t2 - t1) * (q[2] - zmin) / zrange);
    glVertex3fv(q);
  }
}

void OGL_cube(float x, float y, float z, float dx, float dy, float dz, float s1, float s2,
              float t1, float t2, float the) {
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(-the, 0.0f, 0.0f, 1.0f);
  const float hx = dx * 0.5f, hz = dz * 0.5f;
  struct side {
    float nx, nz, px, pz, s;
  };
  const side sides[5] = {{0, -1, -hx, -hz, s1},
                         {0, -1, hx, -hz, s2},
                         {1, 0, hx, hz, s1},
                         {0, 1, -hx, hz, s2},
                         {-1, 0, -hx, -hz, s1}};
  if (ogl_pixels_unread) {
    glPopMatrix();
    return;
  }
  glBegin(GL_QUAD_STRIP);
  for (const side& k : sides) {
    glNormal3f(k.nx, 0.0f, k.nz);
    glTexCoord2f(k.s, t2);
    glVertex3f(k.px, dy, k.pz);
    glTexCoord2f(k.s, t1);
    glVertex3f(k.px, 0.0f, k.pz);
  }
  glEnd();
  glBegin(GL_QUADS);
  glNormal3f(0.0f, 1.0f, 0.0f);
  glTexCoord2f(s1, t2);
  glVertex3f(-hx, dy, -hz);
  glTexCoord2f(s2, t2);
  glVertex3f(hx, dy, -hz);
  glTexCoord2f(s2, t2);
  glVertex3f(hx, dy, hz);
  glTexCoord2f(s1, t2);
  glVertex3f(-hx, dy, hz);
  glNormal3f(0.0f, -1.0f, 0.0f);
  glTexCoord2f(s1, t1);
  glVertex3f(-hx, 0.0f, hz);
  glTexCoord2f(s2, t1);
  glVertex3f(hx, 0.0f, hz);
  glTexCoord2f(s2, t1);
  glVertex3f(hx, 0.0f, -hz);
  glTexCoord2f(s1, t1);
  glVertex3f(-hx, 0.0f, -hz);
  glEnd();
  glPopMatrix();
}

void OGL_disc(float xc, float yc, float zc, float xh, float xt, float rh, float rt, float steer,
              float rotation) {
  // Rows 15, 25, 40, 50 and 65 of a 512-texel-high texture; the tread
  // alternates between two columns every 30 degrees.
  constexpr float T_HUB_L = 0.029296875f, T_SHOULDER_L = 0.048828125f, T_SHOULDER_R = 0.078125f,
                  T_HUB_R = 0.09765625f, T_CENTRE_R = 0.126953125f, S_ODD = 0.012903226f;
  auto s_at = [](int a) { return a % 60 == 0 ? 0.0f : S_ODD; };
  glPushMatrix();
  glTranslatef(xc, yc, zc);
  glRotatef(steer, 0.0f, -1.0f, 0.0f);
  glRotatef(rotation, -1.0f, 0.0f, 0.0f);

  glBegin(GL_TRIANGLE_FAN);
  glNormal3f(-1.0f, 0.0f, 0.0f);
  OGL_multi_st(0.0f, 0.0f);
  glVertex3f(-xh, 0.0f, 0.0f);
  for (int a = 360; a >= 0; a -= 30) {
    OGL_multi_st(s_at(a), T_HUB_L);
    glVertex3f(-xh, rh * lookup_cos[a], -rh * lookup_sin[a]);
  }
  glEnd();

  glBegin(GL_TRIANGLE_FAN);
  glNormal3f(1.0f, 0.0f, 0.0f);
  OGL_multi_st(0.0f, T_CENTRE_R);
  glVertex3f(xh, 0.0f, 0.0f);
  for (int a = 0; a <= 360; a += 30) {
    OGL_multi_st(s_at(a), T_HUB_R);
    glVertex3f(xh, rh * lookup_cos[a], -rh * lookup_sin[a]);
  }
  glEnd();

  struct ring {
    float x, r, t;
  };
  struct band {
    ring first, second;
    float nx, nr;  // normal: nx along the axle, nr times the rim direction
  };
  const band bands[3] = {{{-xh, rh, T_HUB_L}, {-xt, rt, T_SHOULDER_L}, -0.85f, 0.5f},
                         {{-xt, rt, T_SHOULDER_L}, {xt, rt, T_SHOULDER_R}, 0.0f, 1.0f},
                         {{xt, rt, T_SHOULDER_R}, {xh, rh, T_HUB_R}, 0.85f, 0.5f}};
  for (const band& b : bands) {
    glBegin(GL_QUAD_STRIP);
    for (int a = 360; a >= 0; a -= 30) {
      const float c = lookup_cos[a], s = lookup_sin[a];
      glNormal3f(b.nx, b.nr * c, -b.nr * s);
      glTexCoord2f(s_at(a), b.first.t);
      glVertex3f(b.first.x, b.first.r * c, -b.first.r * s);
      glTexCoord2f(s_at(a), b.second.t);
      glVertex3f(b.second.x, b.second.r * c, -b.second.r * s);
    }
    glEnd();
  }
  glPopMatrix();
}

// ---- whole screen ------------------------------------------------------------------

namespace {
// Rows up from the bottom of the loaded background image in which every
// texel is drawn opaque: the alpha test passes anything above 0, and a
// quarter of a texel this solid still does when a scaled window filters it.
int background_solid_rows = 0;
// Rows up from its bottom that hold any texel with alpha: above them the
// image changes no pixel (the alpha test passes only alpha above 0, and a
// see-through panel's blend leaves a pixel alone under alpha 0).
int background_shown_rows = 1024;

// The panel's scroll step the background eases toward, or null.
const float* background_target() {
  if (mnw.look_up_mode == 0) return mnw.look_up_UP;
  if (mnw.look_up_mode == 1) return mnw.look_up_CTR;
  if (mnw.look_up_mode == 2) return mnw.look_up_DN;
  return nullptr;
}
}  // namespace

void OGL_background_loaded(const unsigned char* rgba) {
  int rows = 0;
  for (; rgba && rows < 1024; rows++) {
    const unsigned char* row = rgba + (size_t)rows * 1024 * 4;
    bool solid = true;
    for (int x = 0; x < 1024 && solid; x++) solid = row[4 * x + 3] >= 64;
    if (!solid) break;
  }
  background_solid_rows = rows;
  int shown = rgba ? 0 : 1024;
  for (int y = 1023; rgba && y >= 0 && shown == 0; y--) {
    const unsigned char* row = rgba + (size_t)y * 1024 * 4;
    for (int x = 0; x < 1024; x++)
      if (row[4 * x + 3] != 0) {
        shown = y + 1;
        break;
      }
  }
  background_shown_rows = shown;
}

int OGL_background_cover_px() {
  if (!is_simulator() || mnw.top_win != 0 || background_solid_rows < 4) return 0;
  // Across the whole width: the image spans 0 .. 1024 of the window's units.
  if (mnw.x1_pix < 0.0f || mnw.x2_pix > 1024.0f || !(mnw.y2_pix > mnw.y1_pix)) return 0;
  // It scrolls down by the offset, which eases toward its target while drawn:
  // the larger of the two, and two rows to spare for the filtering of a
  // scaled window.
  const int k = background_slot();
  const float* target = background_target();
  const float offset = fltmax2(mnw.look_up, target ? target[k] : mnw.look_up);
  const float top = (float)background_solid_rows - 2.0f - offset;
  const float px = (top - mnw.y1_pix) / (mnw.y2_pix - mnw.y1_pix) * (float)mnw.y_res_now;
  if (!(px >= 1.0f)) return 0;
  return (int)fltmin2(std::floor(px), (float)mnw.y_res_now);
}

void OGL_plot_background() {
  const bool sim = is_simulator();
  const bool window_open = mnw.top_win != 0;
  if ((mnw.x_off > 0.5f || mnw.y_off > 0.5f) && (!sim || window_open)) {
    OGL_setstate(1, 0, 3, 4, 9, 11);
    OGL_setcolorINDEX(30, 1.0f);
    glBegin(GL_QUADS);
    glVertex2f(mnw.x1_pix, mnw.y1_pix);
    glVertex2f(mnw.x1_pix, mnw.y2_pix);
    glVertex2f(mnw.x2_pix, mnw.y2_pix);
    glVertex2f(mnw.x2_pix, mnw.y1_pix);
    glEnd();
  }
  float offset = 0.0f;
  if (sim && !window_open) {
    // The panel eases toward the scroll step the user chose.
    const int k = background_slot();
    const float* target = background_target();
    if (target) {
      const float rate = 5.0f * mnw.prd_FM;
      mnw.look_up = (1.0f - rate) * mnw.look_up + rate * target[k];
    }
    offset = mnw.look_up;
  }
  // In the flight view the image stops at the rows that show anything (two
  // to spare for a scaled window's filtering): the rasteriser does not
  // fill the see-through rest of the window for nothing.
  const float top = sim && !window_open ? fltmin2((float)background_shown_rows + 2.0f, 1024.0f) : 1024.0f;
  OGL_setstate(1, 1, 3, ren.current_alpha <= 0.99 ? 5 : 6, 9, 11);
  OGL_setcolorINDEX(0, 1.0f);
  OGL_bind(480, 0);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(0.0f, -offset);
  glTexCoord2f(0.0f, top / 1024.0f);
  glVertex2f(0.0f, top - offset);
  glTexCoord2f(1.0f, top / 1024.0f);
  glVertex2f(1024.0f, top - offset);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(1024.0f, -offset);
  glEnd();
}

void OGL_screenshot() {
  std::string folder = app_path;
  set_dir_chars(folder);
  // A run continues after the screenshots already in the folder, so no
  // earlier picture is ever overwritten.
  shot = intmax2(shot, highest_screenshot(folder)) + 1;
  std::string number;
  int_to_str(shot, number, 1);
  std::string path = app_path + "screenshot_" + number + ".bmp";
  set_dir_chars(path);

  const int w = intlim(mnw.x_res_now, 0, 1024);
  const int h = intlim(mnw.y_res_now, 0, 1024);
  if (w < 1 || h < 1) return;
  glReadPixels((mnw.x_res_now - w) / 2, (mnw.y_res_now - h) / 2, w, h, GL_RGB, GL_UNSIGNED_BYTE,
               scratch_array);
  write_bmp(path, w, h);
}

// ---- text and numbers ----------------------------------------------------------------

int OGL_strtex(int charset, int color, float* s1_pix, float* t1_pix, float* ds_pix,
               float* dt_pix) {
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_setcolorINDEX(color, 1.0f);
  struct set {
    int tex;
    float s, t, ds, dt;
    int pitch;
  };
  static const set sets[4] = {{468, 0.0f, 0.0f, 8.0f, 11.0f, 0},
                              {468, 168.0f, 0.0f, 8.0f, 11.0f, 6},
                              {468, 168.0f, 0.0f, 8.0f, 11.0f, 10},
                              {469, 0.0f, 0.0f, 13.0f, 13.0f, 15}};
  if (charset < 100 || charset > 103) {
    __MACIBM_alert(0, "String proc with bad charset!", "", "", "", ALERT_FATAL, "HL_GRAPH",
                   __LINE__);
    return 0;
  }
  const set& k = sets[charset - 100];
  OGL_bind(k.tex, 0);
  *s1_pix = k.s;
  *t1_pix = k.t;
  *ds_pix = k.ds;
  *dt_pix = k.dt;
  return k.pitch;
}

float str_dx(const std::string& str) {
  float w = 0.0f;
  for (const char& c : str) w += chr_dx(c);
  return w;
}

void OGL_string(int color, float x, float y, const std::string& input, float dx, int charset) {
  float s1, t1, ds, dt;
  const int pitch = OGL_strtex(charset, color, &s1, &t1, &ds, &dt);
  const float x1 = (float)intround(x + mnw.win_x);
  float px = x1;
  float py = (float)(intround(y + mnw.win_y) - 2);
  const bool wrap = dx < 9999.0f;
  const unsigned char* s = (const unsigned char*)input.c_str();
  const size_t len = input.size();

  glBegin(GL_QUADS);
  for (size_t p = 0; p < len; p++) {
    const unsigned char c = s[p];
    if (c != '\r' && c != '\n' && c != '\t') {
      int n = c;
      if (charset == 103) n = (c - 1) * 127 + (s[p + 1] - 1);
      OGL_char(px, py, s1, t1, ds, dt, n, charset);
      px += pitch ? (float)pitch : chr_dx((char)c);
    }
    if (charset == 103) p++;
    if (!wrap || p >= len) continue;
    if (breaks_word(s[p])) {
      // The next word's end, estimated at 6 units a byte.
      float end = px;
      for (size_t q = p + 1; q < len && !breaks_word(s[q]); q++) end += 6.0f;
      if (end > x1 + dx) {
        px = x1;
        py -= 10.0f;
      }
    }
    if (s[p] == '\n') {
      px = x1;
      py -= 10.0f;
    }
  }
  glEnd();
}

// The widest field a number has: its digits' places reach 10^10.
constexpr int kNumberMaxDigits = 11;

void OGL_number(int color, float x, float y, float input, int dig, int dec, int charset) {
  if (charset != 101 && charset != 102) {
    __MACIBM_alert(0, "Numbers must be mono-spaced!",
                   "This is because we increment by a constant step size for each digit.", "", "",
                   ALERT_FATAL, "HL_GRAPH", __LINE__);
    return;
  }
  float s1, t1, ds, dt;
  const float p = (float)OGL_strtex(charset, color, &s1, &t1, &ds, &dt);
  const float x0 = (float)intround(x + mnw.win_x);
  const float y0 = (float)(intround(y + mnw.win_y) - 2);
  auto glyph = [&](float gx, float gy, char c) { OGL_char(gx, gy, s1, t1, ds, dt, c, charset); };
  glBegin(GL_QUADS);

  // A wider field, or more decimals, cannot be shown.
  dig = std::clamp(dig, 0, kNumberMaxDigits);
  dec = std::clamp(dec, 0, kNumberMaxDigits);
  const bool negative = input < 0.0f;
  float a = flt_abs(input);
  // A value gone infinite or undefined shows as the largest number there is,
  // which the exponent form below can shorten.
  if (!std::isfinite(a)) a = FLT_MAX;
  const float scaled = (float)std::pow(10.0, dec) * a;
  static const float need[9] = {9.0f,      99.0f,      999.0f,     9999.0f,    99999.0f,
                                999999.0f, 9999999.0f, 99999999.0f, 999999999.0f};
  int n = 1;
  while (n < 10 && scaled > need[n - 1]) n++;
  // Ten and eleven positions hold values up to 10^dig only; beyond that
  // (or once the decimals have made the value infinite) the exponent form.
  if (!std::isfinite(scaled) || (dig >= 10 && (double)scaled >= std::pow(10.0, dig))) n = dig + 1;
  if (negative && scaled > 0.1) glyph(x0 - p + 1.0f, y0, '-');

  // The glyphs in reading order. In the wide set a digit cell has room to
  // spare and the point and separators sit in the gaps, so every digit stays
  // over its column (the value fields click on columns); the narrow set's
  // cells touch, so there the point and separators take places of their own
  // instead of landing on a digit.
  const bool gaps = charset == 102;
  float pen = x0;
  auto put = [&](char c) {
    if (gaps && (c == '.' || c == ',')) {
      glyph(pen - 0.5f * p, y0, c);
      return;
    }
    glyph(pen, y0, c);
    pen += p;
  };
  if (n > dig) {
    // Too large for the field: m.mm x 10^e in five positions.
    int e = 2;
    while (a >= 999.0f) {
      e++;
      a /= 10.0f;
    }
    const int m = intround(a);
    if (gaps)
      glyph(x0 + 0.5f * p + 2.0f, y0 - 1.0f, '.');
    put(int_to_chr(m / 100 % 10));
    if (!gaps) put('.');
    put(int_to_chr(m / 10 % 10));
    put(int_to_chr(m % 10));
    put('x');
    put(int_to_chr(e));
  } else {
    const double inum = (double)scaled + 0.5;
    const int whole = dig - dec;
    for (int j = 0; j < dig; j++) {
      if (j == whole && dec > 0) put('.');
      if (j < whole && j > 0 && (whole - j) % 3 == 0 && whole - j <= 9) put(',');
      const double place = std::pow(10.0, dig - 1 - j);
      const int digit = (int)std::fmod(std::trunc(inum / place), 10.0);
      put(int_to_chr(digit));
    }
  }
  glEnd();
}

void gray_string(int color, float x, float y, const std::string& cs) {
  const float half = str_dx(cs) * 0.5f;
  OGL_grayrect(x - half - 2.0f, y - 2.0f, x + half + 2.0f, y + 8.0f, 0.5f);
  OGL_string(color, x - half, y, cs, 9999.0f, 100);
}
