// Writes the panel's calibration files and its default cockpit panels into
// a program folder's Resources/bitmaps.
//
// The calibration files tie the instrument art to numbers: each tape says
// on which texel rows two values lie, each drum counter where its digit
// windows sit on the digit strip (14 cells, the lower and upper zero at its
// ends), the glass tapes how far apart their ticks are, and each instrument
// type where the pivots of its moving parts lie. The numbers below are the
// geometry of the program's instrument art: one table per kind of file.
//
// The default panels are 1024 x 768 images: an opaque face below a glare
// shield and a clear windscreen above, shaped for each kind of cockpit, and
// for each a "-1" overlay that is clear but for the glare shield's edge.
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "simulator/panel/calibration_files.h"
#include "tools/png_file.h"

namespace {

std::string root;

bool make_dirs(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); i++) {
    if (i == path.size() || path[i] == '/') {
      const std::string part = path.substr(0, i);
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

// The relative name with ':' separators as a file under the bitmaps.
std::string file_of(const std::string& rel) {
  std::string p = rel;
  for (char& c : p)
    if (c == ':') c = '/';
  return root + "/" + p;
}

std::ofstream open_file(const std::string& rel) {
  const std::string path = file_of(rel);
  make_dirs(path.substr(0, path.rfind('/')));
  std::ofstream f(path, std::ios::binary);
  // The letter of the writer's platform, the version and a free line.
  f << "A\n750\n" << rel.substr(rel.rfind(':') + 1) << ": instrument calibration\n";
  return f;
}

// ---- tapes: the texel rows of two values on the tape image -------------------
struct tape_geo {
  float t_bot, t_top, v_bot, v_top, window_x;  // window_x: the altimeter's windows only
  const char* what;
};
// Rows per tape (tape 6 has two: millibars, then inches of mercury).
const tape_geo TAPES[TAPE_COUNT][2] = {
    {{16, 496, -10, 30, 0, "angle of attack, deg"}},
    {{16, 1008, 0, 400, 0, "airspeed, kt"}},
    {{16, 240, -4, 8, 0, "load factor, g"}},
    {{16, 496, 0, 2, 0, "Mach number"}},
    {{16, 496, 0, 2500, 0, "radio altitude, ft"}},
    {{16, 496, -6000, 6000, 0, "vertical speed, ft/min"}},
    {{8, 248, 940, 1060, -24, "setting, mb"}, {8, 248, 27.5f, 31.5f, 24, "setting, inHg"}},
    {{0, 360, -90, 90, 0, "pitch card, deg"}},
    {{0, 360, -90, 90, 0, "pitch card, deg"}},
    {{0, 360, -90, 90, 0, "pitch card, deg"}},
    {{0, 360, -90, 90, 0, "pitch card, deg"}},
    {{0, 360, -90, 90, 0, "pitch card, deg"}},
    {{0, 360, -90, 90, 0, "pitch card, deg"}},
    {{0, 720, -90, 90, 0, "pitch card, deg"}},
    {{0, 720, -90, 90, 0, "pitch card, deg"}},
    {{0, 720, -90, 90, 0, "pitch card, deg"}},
    {{0, 270, -90, 90, 0, "pitch card, deg"}},
    {{0, 270, -90, 90, 0, "pitch card, deg"}},
    {{0, 720, -90, 90, 0, "pitch card, deg"}},
    {{0, 720, -90, 90, 0, "pitch card, deg"}},
    {{0, 540, -90, 90, 0, "pitch card, deg"}},
};

// ---- drum counters: digit windows on a strip of 14 cells of 12 texels ---------
struct counter_geo {
  float cell_w;   // window width, texels
  float gap;      // between windows
  float strip_h;  // the strip's height: 14 cells
  // Tick lines of the glass tapes: small-tick step, big ticks, numbers, units per value.
  float sma_tic;
  int big_tic, num_mod;
  float scale;
};
const counter_geo COUNTERS[SCROLL_COUNT] = {
    {12, 0, 168, 0, 0, 0, 0}, {12, 0, 168, 0, 0, 0, 0},   {12, 0, 168, 0, 0, 0, 0},
    {12, 0, 168, 0, 0, 0, 0}, {10, 0, 168, 0, 0, 0, 0},   {10, 0, 168, 0, 0, 0, 0},
    {12, 1, 168, 0, 0, 0, 0}, {12, 1, 168, 0, 0, 0, 0},   {12, 1, 168, 0, 0, 0, 0},
    {12, 1, 168, 0, 0, 0, 0}, {12, 0, 168, 100, 500, 500, 0.1f},
    {12, 0, 168, 5, 10, 20, 2.0f}, {12, 0, 168, 100, 500, 500, 0.1f},
    {12, 0, 168, 5, 10, 20, 2.0f}, {12, 1, 168, 0, 0, 0, 0},
};

// ---- per-type files: the pivots and anchors of moving parts ------------------------
struct pivot_line {
  float a, b;
  const char* what;
};
struct type_geo {
  int type;
  pivot_line line[4];
};
// Types not listed have their moving parts pivot on the instrument's centre.
const type_geo TYPES[] = {
    {101, {{34, -20, "ball arc radius, lowest point"}}},
    {102, {{30, -22, "ball arc radius, lowest point"}}},
    {347, {{0, -30, "needle pivot"}}},
    {349, {{-20, 0, "left needle pivot"}}},
    {557, {{0, 0, "rose centre"}, {0, 60, "course pointer"}, {0, -60, "deviation bar"}, {0, 80, "heading bug"}}},
    {169, {{0, 0, "rose centre"}, {0, 90, "course pointer"}, {0, -90, "deviation bar"}, {0, 110, "heading bug"}}},
    {168, {{0, -60, "arc centre"}, {0, 90, "course pointer"}, {0, -90, "deviation bar"}, {0, 110, "heading bug"}}},
    {172, {{20, 0, "needle pivot"}, {0, 60, "scale top"}}},
    {584, {{0, 0, "needle pivot"}, {44, 32, "tick radius, number radius"}}},
    {58, {{0, 0, "handle pivot"}, {0, 40, "handle travel"}}},
    {59, {{0, 0, "handle pivot"}, {0, 40, "handle travel"}}},
    {458, {{0, 0, "handle pivot"}, {0, 40, "handle travel"}}},
    {482, {{0, 0, "needle pivot"}, {0, 30, "wiper pivot"}}},
    {483, {{0, 0, "needle pivot"}, {0, 30, "wiper pivot"}}},
    // Needle gauges whose scale the program draws: the pivot, then the
    // radii of the tick marks and of the numbers. The standard-six dials
    // are 128 units across, the engine dials 80, the engine page's 72.
    {80, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {81, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {82, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {83, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {84, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {85, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {86, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {440, {{0, 0, "needle pivot"}, {52, 40, "tick radius, number radius"}}},
    {294, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {295, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {296, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {297, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {298, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {299, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {300, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {310, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {461, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {538, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {539, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {598, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {599, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {607, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {608, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {301, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {302, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {303, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {304, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {305, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {306, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {307, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {462, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {540, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {541, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {542, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {322, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {323, {{0, 0, "needle pivot"}, {34, 24, "tick radius, number radius"}}},
    {196, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {197, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {198, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {199, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {200, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {201, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {202, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {203, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {204, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
    {205, {{0, 0, "needle pivot"}, {30, 20, "tick radius, number radius"}}},
};

const pivot_line* lines_of(int type) {
  static const pivot_line centre[4] = {
      {0, 0, "first moving part"}, {0, 0, "second moving part"}, {0, 0, "third moving part"}, {0, 0, "fourth moving part"}};
  for (const type_geo& g : TYPES)
    if (g.type == type) return g.line;
  return centre;
}

bool write_calibration() {
  int written = 0;
  for (int tape = 0; tape < TAPE_COUNT; tape++) {
    std::ofstream f = open_file(TAPE_FILES[tape].file);
    for (int row = 0; row < TAPE_FILES[tape].rows; row++) {
      const tape_geo& g = TAPES[tape][row];
      f << g.t_bot << ' ' << g.t_top << ' ' << g.v_bot << ' ' << g.v_top;
      if (tape == 6) f << ' ' << g.window_x;
      f << "    texel rows of two values: " << g.what << '\n';
    }
    written += f.good() ? 1 : 0;
  }
  for (int counter = 0; counter < SCROLL_COUNT; counter++) {
    const counter_file& cf = COUNTER_FILES[counter];
    const counter_geo& g = COUNTERS[counter];
    std::ofstream f = open_file(cf.file);
    // Altimeters hold three groups of four windows and a last window; the
    // other counters one row of windows.
    for (int row = 0; row < cf.rows; row++) {
      const int k = cf.rows == 13 ? (row < 12 ? row % 4 : 0) : row;
      const float left = (float)k * (g.cell_w + g.gap);
      f << left << ' ' << left + g.cell_w << ' ' << 0 << ' ' << g.strip_h << "    window " << row
        << ": left and right texel columns, strip bottom and top\n";
    }
    if (cf.ticks) {
      f << g.sma_tic << "    small tick step\n";
      f << g.big_tic << "    big tick every\n";
      f << g.num_mod << "    number every\n";
      f << g.scale << "    units per value\n";
    }
    written += f.good() ? 1 : 0;
  }
  for (int k = 0; k < CUS_FILE_COUNT; k++) {
    std::ofstream f = open_file(CUS_FILES[k].file);
    const pivot_line* l = lines_of(CUS_FILES[k].type);
    for (int n = 0; n < CUS_FILES[k].lines; n++) f << l[n].a << ' ' << l[n].b << "    " << l[n].what << '\n';
    written += f.good() ? 1 : 0;
  }
  return written == TAPE_COUNT + SCROLL_COUNT + CUS_FILE_COUNT;
}

// ---- default panels -------------------------------------------------------------------
constexpr int PW = 1024, PH = 768;

struct panel_kind {
  const char* name;
  int shade;  // grey of the face
};
const panel_kind PANELS[8] = {
    {"Panel_General", 112}, {"Panel_Airliner", 96},  {"Panel_Fighter", 88},  {"Panel_Glider", 128},
    {"Panel_Helo", 104},    {"Panel_Autogyro", 120}, {"Panel_General_IFR", 100}, {"Panel_Autogyro_Twin", 116},
};

// Height of the glare shield's top edge above the bottom at column x, and
// whether (x, y) is still face below it: each cockpit has its own outline.
float shield_top(int kind, float x) {
  const float c = (x - 512.0f) / 512.0f;  // -1 .. 1 across
  switch (kind) {
    case 0: return 330.0f - 30.0f * c * c;                                 // a gentle arch
    case 1: return 300.0f + 30.0f * std::exp(-c * c * 20.0f);              // wide, a centre hood
    case 2: return std::fabs(c) < 0.35f ? 340.0f : 220.0f;                // narrow console for the sight
    case 3: return 260.0f - 40.0f * c * c;                                 // low, open canopy
    case 4: return std::fabs(c) < 0.5f ? 330.0f : 300.0f;                 // centre pod
    case 5: return 280.0f - 60.0f * c * c;                                 // small pod
    case 6: return 350.0f;                                                 // flat, tall for the six-pack
    default: return std::fabs(std::fabs(c) - 0.5f) < 0.3f ? 300.0f : 240.0f;  // two pods
  }
}

// The helicopter's chin windows are clear below the panel's corners.
bool chin_window(int kind, float x, float y) {
  if (kind != 4) return false;
  const float c = std::fabs((x - 512.0f) / 512.0f);
  return c > 0.6f && y < 160.0f && y > 30.0f;
}

bool write_panels() {
  std::vector<unsigned char> face((std::size_t)PW * PH * 4), edge((std::size_t)PW * PH * 4);
  const std::string folder = root + "/cockpit/-panels-";
  if (!make_dirs(folder)) return false;
  for (int kind = 0; kind < 8; kind++) {
    const int shade = PANELS[kind].shade;
    for (int row = 0; row < PH; row++) {
      const float y = (float)(PH - 1 - row);  // up from the bottom
      for (int x = 0; x < PW; x++) {
        unsigned char* f = &face[((std::size_t)row * PW + x) * 4];
        unsigned char* e = &edge[((std::size_t)row * PW + x) * 4];
        const float top = shield_top(kind, (float)x);
        const bool is_face = y < top && !chin_window(kind, (float)x, y);
        // A faint vertical shading keeps the face from looking flat.
        const int g = shade + (int)(12.0f * (y / 330.0f) - 6.0f);
        f[0] = f[1] = f[2] = (unsigned char)(is_face ? g : 0);
        f[3] = (unsigned char)(is_face ? 255 : 0);
        const bool is_edge = y < top && y >= top - 8.0f;
        e[0] = e[1] = e[2] = (unsigned char)(is_edge ? 40 : 0);
        e[3] = (unsigned char)(is_edge ? 255 : 0);
      }
    }
    const std::string base = folder + "/" + PANELS[kind].name;
    if (!write_rgba_png_file(base + ".png", PW, PH, face.data())) return false;
    if (!write_rgba_png_file(base + "-1.png", PW, PH, edge.data())) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_instruments <bitmaps folder>\n");
    return 2;
  }
  root = argv[1];
  if (!make_dirs(root) || !write_calibration() || !write_panels()) {
    std::fprintf(stderr, "make_instruments: could not write under %s\n", root.c_str());
    return 1;
  }
  return 0;
}
