// The build's entry and its bitmap steps: paint templates and touch-up for
// the aircraft editor, the texture loads (paints, night-lit paints, the
// propeller disc, legacy panel sheets, weapon bitmaps) and the shadow drawn
// from the aircraft's outline seen from above.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_string.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_geo.h"

namespace {

// The aircraft file's path less its extension: the stem of every bitmap name.
std::string files_stem(int p) {
  std::string s(veh[p].path, strnlen(veh[p].path, sizeof veh[p].path));
  if (s.size() > 4) s.resize(s.size() - 4);
  return s;
}

// The two paint sheets: suffix and texture number.
struct sheet {
  const char* suffix;
  int tex_base;
};
const sheet kSheets[2] = {{"_paint.bmp", 424}, {"_paint2.bmp", 426}};
constexpr unsigned char kOutside = 100;

std::string platform_path(std::string path) {
  set_dir_chars(path);
  return path;
}

// Reads a paint sheet at its own full size and colours, 3 bytes a pixel in
// rows of 1024, into scratch_array. The kit's reader would apply the display
// gamma and the texture-resolution reduction: neither may touch a paint
// that is written back. Returns whether it was read; its size in w, h.
bool read_sheet_exact(const std::string& path, int number, int& w, int& h) {
  unsigned char saved[256];
  std::memcpy(saved, win_gamma, sizeof saved);
  for (int k = 0; k < 256; k++) win_gamma[k] = (unsigned char)k;
  const int read = OGL_texbmp(tex_plain, number, filt_linear, path);
  std::memcpy(win_gamma, saved, sizeof saved);
  if (!read) return false;
  w = (int)ren.tex_dx_vis[number];
  h = (int)ren.tex_dy_vis[number];
  // RGBA rows of 1024 texels packed to RGB rows of 1024 in place: every
  // texel moves down, so none is overwritten before it is copied.
  for (std::size_t k = 0; k < (std::size_t)1024 * 1024; k++) {
    unsigned char* d = scratch_array + k * 3;
    const unsigned char* s = scratch_array + k * 4;
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
  }
  return true;
}

}  // namespace

void geo_paint_files(int p, int dump_start, int touch_up) {
  if (!dump_start && !touch_up) return;
  const std::string stem = files_stem(p);
  for (int w = 0; w < 2; w++) {
    const sheet& sh = kSheets[w];
    const int height = paint_sheet_height(w);
    const std::string path = stem + sh.suffix;
    const int number = sh.tex_base + 4 * p;
    std::string out = path;
    int fw = 0, fh = 0;
    const bool exists = read_sheet_exact(path, number, fw, fh);
    if (dump_start && exists) out += "new";
    if (touch_up && exists && (fw != 1024 || fh != height)) {
      // A paint of another size is left alone: its pixels would not line up
      // with the outlines.
      __MACIBM_alert(0, w == 0 ? "Aircraft-1 texture not 1024x1024!" : "Aircraft-2 texture not 1024x 256!",
                     "It must be!", path, "", ALERT_MESSAGE, "HL_DRPLANE", w == 0 ? 1043 : 1044);
      continue;
    }
    if (!(touch_up && exists)) std::memset(scratch_array, kOutside, (std::size_t)1024 * height * 3);
    geo_draw_paint_outlines(p, w, dump_start != 0, scratch_array, height);
    OGL_make_bmp(platform_path(out), 1024, height);
  }
}

namespace {
// The legacy panel sheets 470..476: the aircraft's own file suffix, the
// default in the legacy folder, and how the sheet is keyed.
const struct {
  const char* suffix;
  const char* fallback;
  int filter;
} kLegacySheets[7] = {
    {"_test_nearest.bmp", "legacy custom panels:panel_test_nearest.bmp", filt_magenta_key},
    {"_test_nearest_LIT.bmp", "legacy custom panels:panel_test_nearest_LIT.bmp", filt_magenta_key},
    {"_test_linear.bmp", "legacy custom panels:panel_test_linear.bmp", filt_magenta_key},
    {"_test_linear_LIT.bmp", "legacy custom panels:panel_test_linear_LIT.bmp", filt_magenta_key},
    {"_blend_linear.bmp", "legacy custom panels:panel_blend_linear.bmp", filt_bright_alpha},
    {"_compass_rose.bmp", "legacy custom panels:panel_compass_rose.bmp", filt_magenta_key},
    {"_HSI_rose.bmp", "legacy custom panels:panel_HSI_rose.bmp", filt_magenta_key},
};
}  // namespace

void geo_load_legacy_default_sheets() {
  for (int k = 0; k < 7; k++) OGL_texbmp(tex_load, 470 + k, kLegacySheets[k].filter, kLegacySheets[k].fallback);
}

void geo_load_textures(int p) {
  veh_struct& v = veh[p];
  const std::string stem = files_stem(p);
  auto load = [](int number, int filter, const std::string& path, const char* fallback) {
    if (OGL_texbmp(tex_load, number, filter, path)) return 1;
    if (fallback) OGL_texbmp(tex_load, number, filter, fallback);
    return 0;
  };
  load(424 + 4 * p, filt_bright_alpha, stem + "_paint.bmp", "blank.bmp");
  load(426 + 4 * p, filt_bright_alpha, stem + "_paint2.bmp", "blank.bmp");
  v.has_litemap_tex_1 = load(425 + 4 * p, filt_bright_alpha, stem + "_paint_LIT.bmp", nullptr);
  v.has_litemap_tex_2 = load(427 + 4 * p, filt_bright_alpha, stem + "_paint2_LIT.bmp", nullptr);
  if (p == 0) {
    load(218, filt_bright_alpha, stem + "_prop.bmp", "world:overlays:prop_disc.bmp");
    // The legacy panel sheets: an aircraft that brings any of them takes
    // the rest from the legacy folder; one that brings none loads none.
    int found[7];
    for (int k = 0; k < 7; k++) found[k] = load(470 + k, kLegacySheets[k].filter, stem + kLegacySheets[k].suffix, nullptr);
    // A missing night-lit sheet shows the plain one.
    if (!found[1]) found[1] = load(471, kLegacySheets[1].filter, stem + kLegacySheets[0].suffix, nullptr);
    if (!found[3]) found[3] = load(473, kLegacySheets[3].filter, stem + kLegacySheets[2].suffix, nullptr);
    v.old_cus_layers = 0;
    for (int k = 0; k < 7; k++)
      if (found[k]) v.old_cus_layers = 1;
    if (v.old_cus_layers)
      for (int k = 0; k < 7; k++)
        if (!found[k]) OGL_texbmp(tex_load, 470 + k, kLegacySheets[k].filter, kLegacySheets[k].fallback);
  }
  for (int w = 0; w < 24; w++) {
    if (!wpn_can_exist(p, w)) continue;
    const int number = 7701 + 24 * p + w;
    std::string name(v.wpn_name[w], strnlen(v.wpn_name[w], sizeof v.wpn_name[w]));
    // The weapon's name is a plain file name in the weapons folder.
    const bool plain = !name.empty() && name.find_first_of("/\\:") == std::string::npos && name != "." &&
                       name != "..";
    if (plain && name.size() > 4) name.replace(name.size() - 4, 4, ".bmp");
    if (!plain || !OGL_texbmp(tex_load, number, filt_linear, wpn_path + name))
      OGL_texbmp(tex_load, number, filt_linear, "blank.bmp");
  }
}

int geo_shadow_dim() {
  switch (mnw.tex_res) {
    case 0: return 32;
    case 1: return 64;
    case 2: return 128;
    case 3: return 256;
    default: return 512;
  }
}

void geo_shadow(int p) {
  veh_struct& v = veh[p];
  const int dim = geo_shadow_dim();
  const float widen = (float)(dim + 4) / (float)dim;
  v.size_x *= widen;
  v.size_z *= widen;
  geo_draw_shadow(p, dim, scratch_array);
  geo_smooth_alpha(scratch_array, dim);
  const int number = 180 + p;
  ren.tex_dx_vis[number] = ren.tex_dx_tot[number] = (float)dim;
  ren.tex_dy_vis[number] = ren.tex_dy_tot[number] = (float)dim;
  OGL_load_tex("shadow", number, 0, filt_bright_alpha, GL_RGBA, scratch_array);
}

void load_plane_geo(int load_tex, int dump_start, int touch_up, int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  geo_wing_surfaces(p);
  geo_body_surfaces(p);
  geo_normals(p);
  geo_paint_mapping(p);
  // The bitmap steps need the drawing kit's image buffer; a program (or a
  // test) that never started the kit gets the geometry alone.
  const bool kit = scratch_array != nullptr;
  if (kit) geo_paint_files(p, dump_start, touch_up);
  if (kit && load_tex) geo_load_textures(p);
  geo_size(p);
  if (kit && load_tex) geo_shadow(p);
  veh_struct& v = veh[p];
  v.size_tot = std::sqrt(v.size_x * v.size_x + v.size_z * v.size_z);
}
