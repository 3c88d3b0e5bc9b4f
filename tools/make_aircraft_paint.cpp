// Writes the paints of the data tree's aircraft and the propeller disc:
//
//   make_aircraft_paint <program folder>
//
// Every design of the designs table is built as the aircraft writer builds
// it, its parts are mapped into the paint sheets as the simulator maps them,
// and each part's outline is filled with the design's scheme:
// "<name>_paint.bmp" (1024 x 1024) and "<name>_paint2.bmp" (1024 x 256)
// beside the design, magenta (transparent) outside the outlines, control
// surfaces a shade darker, the first 16 columns of the main sheet the
// wheels', struts' and gear doors' colours. The airliner also gets "<name>_paint_LIT.bmp",
// its cabin windows lit. The disc is a translucent grey, darker toward the
// tips; the simulator takes its alpha from its brightness.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_io.h"
#include "tools/bmp_image.h"
#include "tools/make_aircraft_designs.h"
#include "tools/data_tool.h"

namespace {

using bmp_image::RGB;

constexpr RGB kWhite{0.96, 0.96, 0.95};
constexpr RGB kRed{0.78, 0.08, 0.08};
constexpr RGB kBlue{0.08, 0.20, 0.55};
constexpr RGB kInk{0.05, 0.05, 0.12};

// Base and accent of each design; the accent takes the belly, the fin and
// the wing tips unless the design's own scheme says otherwise.
struct scheme {
  RGB base, accent;
};
scheme scheme_of(const std::string& path, std::size_t index) {
  if (path == aircraft_designs::kTrainerPath) return {kWhite, kRed};
  if (path == aircraft_designs::kDefaultPath) return {kWhite, kBlue};
  static const scheme others[] = {
      {{0.97, 0.97, 0.97}, {0.95, 0.45, 0.05}},  // white and orange
      {{0.75, 0.77, 0.80}, {0.10, 0.12, 0.35}},  // silver and navy
      {{0.95, 0.80, 0.10}, {0.12, 0.12, 0.12}},  // yellow and black
      {{0.70, 0.12, 0.12}, {0.95, 0.95, 0.90}},  // red and cream
      {{0.20, 0.45, 0.25}, {0.90, 0.85, 0.60}},  // green and sand
  };
  return others[index % (sizeof others / sizeof others[0])];
}

// A 5 x 7 capital font for the registration: seven rows of five bits, the
// top row first, the leftmost pixel the highest bit.
const unsigned char* glyph(char c) {
  static const unsigned char digits[10][7] = {
      {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},   {14, 17, 1, 2, 4, 8, 31},
      {31, 2, 4, 2, 1, 17, 14},     {2, 6, 10, 18, 31, 2, 2},  {31, 16, 30, 1, 1, 17, 14},
      {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},    {14, 17, 17, 14, 17, 17, 14},
      {14, 17, 17, 15, 1, 2, 12}};
  static const unsigned char letters[26][7] = {
      {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14},
      {30, 17, 17, 17, 17, 17, 30}, {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16},
      {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17}, {14, 4, 4, 4, 4, 4, 14},
      {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
      {17, 27, 21, 21, 17, 17, 17}, {17, 17, 25, 21, 19, 17, 17}, {14, 17, 17, 17, 17, 17, 14},
      {30, 17, 17, 30, 16, 16, 16}, {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17},
      {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},       {17, 17, 17, 17, 17, 17, 14},
      {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
      {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31}};
  static const unsigned char dash[7] = {0, 0, 0, 31, 0, 0, 0};
  if (c >= '0' && c <= '9') return digits[c - '0'];
  if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
  if (c >= 'a' && c <= 'z') return letters[c - 'a'];
  if (c == '-') return dash;
  return nullptr;
}

// Whether pixel (x, y) of a text of height `h` pixels starting at (x0, y0)
// (its baseline, rows counting up) is inked.
bool text_ink(const std::string& text, int x0, int y0, int h, int x, int y) {
  const int cell = h / 7;
  if (cell <= 0 || y < y0 || y >= y0 + 7 * cell || x < x0) return false;
  const int k = (x - x0) / (6 * cell);
  if (k >= (int)text.size()) return false;
  const int col = ((x - x0) % (6 * cell)) / cell, row = 6 - (y - y0) / cell;
  const unsigned char* g = glyph(text[k]);
  return g && col < 5 && ((g[row] >> (4 - col)) & 1);
}

// One design's two sheets (and the airliner's lit sheet).
struct painter {
  const veh_struct& v;
  scheme sc;
  bool trainer, airliner;
  std::string tail;

  // The colour of pixel (i, j) of part en, whose template grey is `grey`.
  RGB colour(int en, int i, int j, unsigned char grey) const {
    const paint_rect L = paint_layout(en);
    const double span = (L.t2 != L.t1) ? double(j - L.t1) / (L.t2 - L.t1) : 0.0;
    RGB c = sc.base;
    if (en >= 8 && en <= 15 && span > 0.9) c = sc.accent;  // wing tips
    if ((en == 18 || en == 19) && !trainer) c = sc.accent;
    if (en == 44 || (en >= 53 && en <= 60)) {
      const int shift = (en == 44) ? 252 : 126;
      const int jj = (j < L.t1) ? j + shift : j;  // the second side, drawn below the first
      const double u = double(jj - L.t1) / (L.t2 - L.t1), w = double(i - L.s1) / (L.s2 - L.s1);
      if (trainer && en == 44) {
        if (u > 0.50 && u < 0.56) c = sc.accent;  // the cheat line
        const int x0 = L.s1 + (int)(0.55 * (L.s2 - L.s1)), y0 = L.t1 + (int)(0.62 * (L.t2 - L.t1));
        if (text_ink(tail, x0, y0, 28, i, jj)) c = kInk;
      } else if (!trainer && u < 0.3) {
        c = sc.accent;  // the belly
      }
      if (airliner && en == 44 && window(u, w)) c = {0.15, 0.17, 0.2};
    }
    if (grey == 200) c = bmp_image::scale(c, 0.85);  // control surfaces
    if (grey == 0) c = bmp_image::scale(c, 0.55);    // hinge lines and surface ends
    return c;
  }
  // The airliner's row of cabin windows.
  static bool window(double u, double w) {
    return u > 0.64 && u < 0.70 && w > 0.12 && w < 0.82 && std::fmod(w * 160.0, 1.0) < 0.45;
  }

  bool paint(const std::string& stem, int sheet, bool lit) const {
    const int h = paint_sheet_height(sheet);
    bmp_image::Image im(1024, h);
    for (int j = 0; j < h; j++)
      for (int i = 0; i < 1024; i++) im.raw(i, j, 255, 0, 255);
    std::vector<unsigned char> grey((std::size_t)1024 * h * 3);
    // The wheels, struts and gear doors take their colours from the first
    // 16 columns of the main sheet: tyre rubber above row 134, the strut's
    // metal in rows 131..259, the doors in rows 392..520, wherever no part
    // is painted there (a part drawn over them keeps its own paint).
    if (sheet == 0)
      for (int j = 0; j < h; j++)
        for (int i = 0; i < 16; i++) {
          if (j < 131) im.set(i, j, lit ? RGB{0, 0, 0} : RGB{0.12, 0.12, 0.13});
          else if (j < 260) im.set(i, j, lit ? RGB{0, 0, 0} : RGB{0.62, 0.63, 0.66});
          else if (j >= 392 && j < 521) im.set(i, j, lit ? RGB{0, 0, 0} : sc.base);
        }
    for (int en : paint_sheet_parts(sheet)) {
      if (!have_this_part(0, en, 6)) continue;
      std::memset(grey.data(), 100, grey.size());
      geo_draw_part_outline(0, en, true, grey.data(), h);
      for (int j = 0; j < h; j++)
        for (int i = 0; i < 1024; i++) {
          const unsigned char g = grey[((std::size_t)j * 1024 + i) * 3];
          if (g == 100) continue;
          if (!lit) {
            im.set(i, j, colour(en, i, j, g));
            continue;
          }
          const paint_rect L = paint_layout(en);
          const int jj = (j < L.t1) ? j + 252 : j;
          const double u = double(jj - L.t1) / (L.t2 - L.t1), w = double(i - L.s1) / (L.s2 - L.s1);
          im.set(i, j, (en == 44 && window(u, w)) ? RGB{1.0, 0.92, 0.65} : RGB{0.0, 0.0, 0.0});
        }
    }
    const char* suffix = sheet == 0 ? (lit ? "_paint_LIT.bmp" : "_paint.bmp") : "_paint2.bmp";
    std::string path = stem + suffix;
    set_dir_chars(path);
    return bmp_image::write_bmp(path, im);
  }
};

// The propeller disc: grey, brightest (most opaque) near the hub.
bool prop_disc(const std::string& path) {
  const int n = 128;
  bmp_image::Image im(n, n);
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) {
      const double r = std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) / (n / 2.0);
      const double v = (r < 1.0) ? 0.55 - 0.35 * r : 0.0;
      im.set(x, y, {v, v, v});
    }
  return bmp_image::write_bmp(path, im);
}

void print_alert(const alert_record& rec) {
  std::fprintf(stderr, "make_aircraft_paint: alert from %s, line %d\n", rec.file.c_str(), rec.line_no);
}

}  // namespace

int main(int argc, char** argv) {
  if (!data_tool_start(argc, argv, "make_aircraft_paint", print_alert)) return 2;
  std::size_t index = 0;
  for (const aircraft_designs::design& d : aircraft_designs::written_designs()) {
    // The design in file units: the paint coordinates are ratios, the same
    // in feet as in metres.
    veh_struct& v = veh[0];
    std::memset((void*)&v, 0, sizeof v);
    std::memset((void*)&flt[0], 0, sizeof flt[0]);
    d.build(v);
    ACF_derive(0);
    for (int en = 0; en < 73; en++) {
      const float dih = v.dihed1[en] * con.degtorad, swe = v.sweep1[en] * con.degtorad;
      flt[0].sin_act_dihed[en] = std::sin(dih);
      flt[0].cos_act_dihed[en] = std::cos(dih);
      flt[0].sin_act_sweep[en] = std::sin(swe);
      flt[0].cos_act_sweep[en] = std::cos(swe);
    }
    geo_wing_surfaces(0);
    geo_body_surfaces(0);
    geo_paint_mapping(0);
    const std::string path = d.path;
    const painter pt{v, scheme_of(path, index++), path == aircraft_designs::kTrainerPath,
                     path == aircraft_designs::kDefaultPath, std::string(v.tailnum, strnlen(v.tailnum, sizeof v.tailnum))};
    const std::string stem = app_path + path.substr(0, path.size() - 4);
    bool ok = pt.paint(stem, 0, false) && pt.paint(stem, 1, false);
    if (pt.airliner) ok = ok && pt.paint(stem, 0, true);
    if (!ok) {
      std::fprintf(stderr, "make_aircraft_paint: could not write the paints of %s\n", d.path);
      return 1;
    }
  }
  std::string overlays = app_path + "Resources/bitmaps/world/overlays/";
  OS_make_folders(overlays + "prop_disc.bmp");
  if (!prop_disc(overlays + "prop_disc.bmp")) {
    std::fprintf(stderr, "make_aircraft_paint: could not write the propeller disc\n");
    return 1;
  }
  return 0;
}
