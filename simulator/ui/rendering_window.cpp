// The rendering options: the display mode asked for at the next start, the
// texture level, the language, the aircraft count, the scenery switches, the
// clouds, the view's field and offsets, and what the graphics driver is and
// how much video memory the textures take.
#include "simulator/ui/rendering_window.h"

#include <GL/gl.h>

#include <cstdint>
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/text_format.h"
#include "simulator/ui/windows.h"

namespace {

// A driver may answer null; that shows as nothing.
std::string gl_text(GLenum what) {
  // OpenGL answers only with a current context, and building a string from a null pointer is
  // undefined, hence the test.
  const GLubyte* s = glGetString(what);
  return s ? std::string((const char*)s) : std::string();
}

void screen_controls() {
  BTN_int_range(110.0f, 645.0f, &mnw.x_res_req, 4, 1024.0f, 9999.0f, stl.text[121]);
  BTN_int_range(180.0f, 645.0f, &mnw.y_res_req, 4, 768.0f, 9999.0f, stl.text[122]);
  BTN_textlist(170.0f, 692.0f, &mnw.tex_res, stl.text[118], stl.text[119]);
  BTN_bool(680.0f, 710.0f, &mnw.set_res_req, stl.text[120], 0);
  // The list works with positions 0 and 1, the record with 16 and 32 bits. Any depth other than 32
  // shows as the first entry and is stored as 16, even if nobody touches the list: a 24 becomes 16
  // as soon as the window is drawn.
  int depth = mnw.col_res_req == 32 ? 1 : 0;
  BTN_textlist(320.0f, 645.0f, &depth, stl.text[123], stl.text[214]);
  mnw.col_res_req = depth == 1 ? 32 : 16;
  // The names are fixed here and not taken from stl.text, so they read the same whichever language
  // is loaded. Their order gives the language codes 0 to 6.
  static const char* const kLanguages[7] = {"|English", "|French", "|German", "|Italian",
                                            "|Spanish", "|Korean", "|Portugese"};
  for (int k = 0; k < 7; k++)
    if (BTN_is_int(740.0f, 597.0f - 20.0f * (float)k, &mnw.lang, k, kLanguages[k])) {
      // The code is stored before the setup call, so that the setup finds the new language in
      // mnw.lang.
      mnw.lang = k;
      MACIBM_setupforlang(1);
    }
}

void scenery_controls() {
  // The hook is called only when the control reports a change, not on every pass.
  if (BTN_int_range(50.0f, 556.0f, &set.numacf, 2, 1.0f, 10.0f, stl.text[124]))
    AVPEventHook(7, mnw.real_time, 0.0f, 0, 0);
  BTN_int_range(50.0f, 506.0f, &ren.aglevel, 2, 0.0f, 5.0f, stl.text[135]);
  BTN_int_range(150.0f, 506.0f, &ren.agdist, 2, 0.0f, 20.0f, stl.text[136]);
  struct box {
    float x, y;
    int* var;
    int text;
  } const boxes[] = {
      {270, 576, &set.drawvectors, 133}, {470, 576, &set.drawboats, 131},     {600, 576, &set.drawtexlites, 127},
      {270, 546, &set.drawcars, 134},    {470, 546, &set.drawobjects, 132},   {600, 546, &ren.sel_plot_shadows, 540},
      {270, 516, &set.draw_apt_acf, 627}, {470, 516, &set.drawfires, 130},    {600, 516, &set.draw_g_load, 128},
      {600, 486, &set.drawtlines, 129},
  };
  // The boxes come before the road rule below, so cars ticked while the roads are off are cleared
  // again in the same pass.
  for (const box& b : boxes) BTN_bool(b.x, b.y, b.var, stl.text[b.text], 0);
  // Cars drive on the vector roads: without them there are none.
  if (set.drawvectors == 0) set.drawcars = 0;
}

void cloud_and_view_controls() {
  BTN_flt_range(135.0f, 416.0f, &ren.sel_cld_num_rat, 3, 2, 0.01f, 9.99f, stl.text[541]);
  BTN_flt_range(135.0f, 366.0f, &ren.sel_cld_rad_rat, 3, 2, 0.01f, 9.99f, stl.text[542]);
  BTN_flt_range(110.0f, 280.0f, &ren.FOV, 4, 1, 15.0f, 160.0f, stl.text[137]);
  // The floor is shown as a frame rate, kept as the longest frame period.
  float rate = mnw.prd_max > 0.0f ? 1.0f / mnw.prd_max : 99.9f;
  // A longest period of 0.05 seconds shows as 20. The bounds of 12.5 and 99.9 correspond to 0.08
  // and about 0.01 seconds. A period of zero or less has no rate; it shows as 99.9 and is stored
  // as the matching period.
  BTN_flt_range(120.0f, 230.0f, &rate, 3, 1, 12.5f, 99.9f, stl.text[138]);
  mnw.prd_max = 1.0f / rate;
  BTN_flt_range(370.0f, 280.0f, &ren.off_lat_deg, 4, 1, -180.0f, 180.0f, stl.text[139]);
  BTN_flt_range(370.0f, 230.0f, &ren.off_vrt_deg, 4, 1, -180.0f, 180.0f, stl.text[141]);
  BTN_flt_range(370.0f, 180.0f, &ren.off_phi_deg, 4, 1, -180.0f, 180.0f, stl.text[583]);
  BTN_flt_range(430.0f, 280.0f, &ren.off_lat_rat, 3, 2, -9.9f, 9.9f, stl.text[140]);
  BTN_flt_range(430.0f, 230.0f, &ren.off_vrt_rat, 3, 2, -9.9f, 9.9f, stl.text[142]);
  BTN_bool(700.0f, 280.0f, &ren.vert1, stl.text[537], 0);
  BTN_bool(700.0f, 230.0f, &ren.vert2, stl.text[538], 0);
}

void information() {
  const float wrap = mnw.win_dx - 100.0f;
  OGL_string(42, 30.0f, 125.0f, stl.text[143], wrap, 100);
  OGL_string(42, 30.0f, 115.0f, stl.text[144], wrap, 100);
  OGL_string(42, 30.0f, 95.0f, stl.text[126], wrap, 100);
  OGL_string(42, 150.0f, 125.0f, gl_text(GL_VENDOR), wrap, 100);
  OGL_string(42, 150.0f, 115.0f, gl_text(GL_RENDERER), wrap, 100);
  OGL_string(42, 350.0f, 115.0f, gl_text(GL_VERSION), wrap, 100);
  // The array's size is fixed at four, which the loop relies on; the lines run downward from 55 to
  // 25.
  const std::array<std::string, 4> lines = video_memory_lines();
  for (int k = 0; k < 4; k++) OGL_string(42, 30.0f, 55.0f - 10.0f * (float)k, lines[(size_t)k], 9999.0f, 100);
}

}  // namespace

// Starts with one screen's worth of pixels, bits divided by 8: 1024 by 768 at 32 bits is 3145728
// bytes, or 3.1 MB. The products and sums are unsigned because signed overflow would be undefined.
// Nothing is cached, so each call walks all the texture slots.
std::array<std::string, 4> video_memory_lines() {
  int32_t total = (int32_t)((uint32_t)mnw.x_res_now * (uint32_t)mnw.y_res_now * (uint32_t)mnw.col_res_now) / 8;
  int objects = 0, terrain = 0, borders = 0;
  for (int t = 0; t < TEX_COUNT; t++) {
    // A slot without a positive size holds no memory to count. Slots outside the three ranges
    // below still add to the total, but to none of the counts.
    if (ren.tex_vram[t] <= 0) continue;
    total = (int32_t)((uint32_t)total + (uint32_t)ren.tex_vram[t]);
    if (t >= 500 && t <= 999) objects++;
    if (t >= 1000 && t <= 6999) terrain++;
    if (t >= 7000 && t <= 7700) borders++;
  }
  // The percentages are whole-number divisions made before the conversion, so they round down: 250
  // object textures give 25000 / 499 = 50, and 59 terrain textures give 0. A full group of 500,
  // 6000 or 701 comes out at 100.
  return {format_floats(stl.text[145], "%.1f MB of video memory in use", 1, (double)total / 1000000.0),
          format_floats(stl.text[146], "%.0f object textures (%.0f%%)", 2, objects, (double)(100 * objects / 499)),
          format_floats(stl.text[147], "%.0f terrain textures (%.0f%%)", 2, terrain, (double)(100 * terrain / 5999)),
          format_floats(stl.text[148], "%.0f border textures (%.0f%%)", 2, borders, (double)(100 * borders / 700))};
}

// The panels are drawn first, so the controls lie on top of them. Each panel takes its top from
// the y2 the one before it returned, so their order matters. The controls sit at fixed coordinates
// and do not follow: changing a panel's height means moving the controls of that panel and of
// those below it.
void manage_ren() {
  BTN_fillwin(1, 19);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 15, -1.0f, -1.0f, -1.0f, 136.0f, "", &x2, &y2);
  BTN_subwin(0.0f, 13, -1.0f, y2, -1.0f, 170.0f, stl.text[402], &x2, &y2);
  BTN_subwin(0.0f, 13, -1.0f, y2, -1.0f, 126.0f, stl.text[539], &x2, &y2);
  BTN_subwin(0.0f, 13, -1.0f, y2, -1.0f, 140.0f, stl.text[401], &x2, &y2);
  BTN_subwin(0.0f, 13, -1.0f, y2, -1.0f, -1.0f, stl.text[400], &x2, &y2);
  screen_controls();
  scenery_controls();
  cloud_and_view_controls();
  information();
}
