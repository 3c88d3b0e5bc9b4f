/*
 * Opens one window per test program, puts the kit back to a known state on each open_window call,
 * and reads back what was drawn. open_window must succeed first: it fills the copy of the
 * interface sheet that the texel lookups use and makes the GL context that fresh_frame and the
 * pixel reads need. The glyph helpers work instead on a recorded list of GL primitives and turn
 * texture coordinates back into characters, so they need no window.
 */
#include "frame/tests/drawkit_support.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "tools/interface_sheet_layout.h"

namespace drawkit_support {
namespace {
std::vector<unsigned char> g_sheet;  // the sheet's RGBA texels, 512 a row from the bottom
}

bool have_display() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

namespace {
// fresh_frame puts mnw's resolution back from these, since a test may have changed it.
int g_window_w = 1024, g_window_h = 768;  // the window's size once made
}  // namespace

// Later calls ignore w and h: made keeps the first outcome, and they only reset the frame. It is
// set to -1 before the work starts, so an early return counts as failure and is not tried again.
bool open_window(int w, int h) {
  static int made = 0;  // 1 made, -1 failed
  if (made == 0) {
    made = -1;
    g_window_w = w;
    g_window_h = h;
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    mnw.x_res_now = w;
    mnw.y_res_now = h;
    MACIBM_virtual_screen(1);
    if (!OS_create_window("Solvanes", w, h, 32) || !OS_make_gl_current()) return false;
    // The tests post their pointer; the display's own pointer is not theirs.
    OS_pointer_from_posts_only(true);
    OS_show_window();
    OS_pump_events();
    MACIBM_gl_fixed_state();
    GLint units = 0;
    glGetIntegerv(0x84E2, &units);  // GL_MAX_TEXTURE_UNITS_ARB
    ren.num_tex_units = units;
    app_path.clear();
    bmp_path = "Resources:bitmaps:";
    if (OGL_texbmp(-100, 468, -110, "interface.png") != 1) return false;
    // Copied because tests overwrite scratch_array with their own images.
    g_sheet.assign(scratch_array, scratch_array + 512 * 512 * 4);
    MACIBM_init_interface_colours();
    made = 1;
  }
  if (made != 1) return false;
  fresh_frame();
  return true;
}

const char* open_window_in(const char* run_dir) {
  std::error_code err;
  std::filesystem::current_path(run_dir, err);
  if (!have_display()) return "no X display";
  if (!open_window()) return "no window";
  return nullptr;
}

void fresh_frame() {
  mnw.x_res_now = g_window_w;
  mnw.y_res_now = g_window_h;
  MACIBM_virtual_screen(1);
  mnw.win_x = mnw.win_y = 0.0f;
  mnw.top_win = 0;
  ren.current_alpha = 1.0f;
  ren.night_vision_on = 0;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  ins_size = 1.0f;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  // Scissoring must end before glClear, which clears only inside an active scissor rectangle.
  OGL_scissors_end();
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<unsigned char> block(int x, int y, int w, int h) {
  glFinish();
  std::vector<unsigned char> out((size_t)w * h * 3);
  // Packs rows without padding; with an alignment of 4, a row of one pixel would take 4 bytes, not
  // the 3 that out has.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, out.data());
  return out;
}

std::array<int, 3> pixel(int x, int y) {
  std::vector<unsigned char> p = block(x, y, 1, 1);
  return {p[0], p[1], p[2]};
}

int sheet_alpha(int s, int t) { return sheet_texel(s, t)[3]; }

std::array<int, 4> sheet_texel(int s, int t) {
  if (g_sheet.empty() || s < 0 || s > 511 || t < 0 || t > 511) return {0, 0, 0, 0};
  const unsigned char* p = &g_sheet[((size_t)t * 512 + s) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::vector<glyph> glyphs(const gl_record::log& log) {
  using namespace interface_sheet;
  std::vector<glyph> out;
  for (const gl_record::primitive& p : log.prims) {
    if (p.mode != GL_QUADS) continue;
    for (size_t i = 0; i + 3 < p.v.size(); i += 4) {
      const gl_record::vertex& a = p.v[i];
      const gl_record::vertex& c = p.v[i + 2];
      glyph g{a.x, a.y, c.x - a.x, c.y - a.y, '?', false};
      float s = a.s * 512.0f, t = a.t * 512.0f;
      // The half texel absorbs rounding at the edge of the monospaced set; lround then picks the
      // nearest cell, and a cell outside the table leaves '?'.
      g.mono = s >= kMonoOriginS - 0.5f;
      if (g.mono) s -= kMonoOriginS;
      const int col = (int)std::lround(s / kCellW), row = (int)std::lround(t / kCellH);
      const int cell = row * kCellsPerRow + col;
      if (col >= 0 && col < kCellsPerRow && cell >= 0 && cell < kCells) g.c = kCellChars[cell];
      out.push_back(g);
    }
  }
  return out;
}

std::string text_by_x(const std::vector<glyph>& g) {
  std::vector<glyph> sorted = g;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const glyph& a, const glyph& b) { return a.x < b.x; });
  std::string s;
  for (const glyph& k : sorted) s += k.c;
  return s;
}

}  // namespace drawkit_support
