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

#include <cctype>
#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/panel/calibration_files.h"
#include "tools/instrument_art_table.h"
#include "tools/instrument_canvas.h"
#include "tools/planet_map.h"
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
    {12, 1, 168, 0, 0, 0, 0}, {12, 0, 168, 100, 500, 500, 0.2f},
    {12, 0, 168, 5, 10, 20, 2.0f}, {12, 0, 168, 100, 500, 500, 0.1f},
    {12, 0, 168, 5, 10, 20, 2.0f}, {12, 1, 168, 0, 0, 0, 0},
};

// The columns of the combined altimeter and airspeed indicator's airspeed
// tape, beside its drum wheels (the last window of its counter file).
constexpr float kComboTapeLeft = 44, kComboTapeRight = 60;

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
    {349, {{-34, 0, "left needle pivot"}}},
    {557, {{0, 0, "rose centre"}, {0, 60, "course pointer"}, {0, -60, "deviation bar"}, {0, 80, "heading bug"}}},
    // The glass roses: the card's centre from the image's, and the units a
    // dot of deviation moves the bar.
    {169, {{0, 0, "rose centre"}, {0, 0, "unused"}, {0, 0, "unused"}, {18, 0, "units a dot"}}},
    {168, {{0, -50, "rose centre"}, {0, 0, "unused"}, {0, 0, "unused"}, {24, 0, "units a dot"}}},
    {557, {{0, -50, "rose centre"}, {0, 0, "unused"}, {0, 0, "unused"}, {24, 0, "units a dot"}}},
    {554, {{0, -72, "roll index centre"}}},
    {172, {{20, 0, "needle pivot"}, {-14, 0, "bug track (x) and its zero (y)"}}},
    {584, {{0, 0, "needle pivot"}, {44, 32, "tick radius, number radius"}}},
    // Course deviation wipers: the lateral wiper hangs from the top, the
    // glide-slope wiper reaches across from the left.
    {482, {{0, 44, "lateral wiper pivot"}, {-44, 0, "glide-slope wiper pivot"}}},
    {483, {{0, 44, "lateral wiper pivot"}, {-44, 0, "glide-slope wiper pivot"}}},
    {544, {{0, 44, "lateral wiper pivot"}}},
    {545, {{0, 44, "lateral wiper pivot"}}},
    // HSIs: the card centre on the rose and on the arc page, the glide-slope
    // pointer's distance out and its height at no deviation, and the units
    // a dot of lateral and of vertical deviation moves the bar and pointer.
#define HSI(t, gs_x) {t, {{0, 0, "card centre, rose page"}, {0, -16, "card centre, arc page"}, \
                          {gs_x, 0, "glide-slope pointer out, height"}, {12, 12, "units a dot, lateral and vertical"}}}
    HSI(110, 50), HSI(111, 50), HSI(112, 50), HSI(113, 50), HSI(114, 50), HSI(115, 50), HSI(116, 50),
    HSI(117, 50), HSI(118, 50), HSI(119, 56), HSI(120, 62), HSI(121, 62), HSI(583, 56),
#undef HSI
    // The moving maps: where the aircraft stands on the arc and on the full
    // rose, from the display's centre.
#define MAP(t, arc_y) {t, {{0, arc_y, "arc rose centre"}, {0, 0, "full rose centre"}}}
    MAP(185, -70), MAP(186, -70), MAP(187, -70), MAP(371, -60), MAP(372, -60), MAP(373, -60),
#undef MAP
    // Dials whose scale the program draws: the pivot, then the radii of the
    // ticks and of the numbers, which the dial art leaves free.
#define DIAL(t, tick, number) {t, {{0, 0, "needle pivot"}, {tick, number, "tick and number radii"}}}
    DIAL(80, 54, 38), DIAL(81, 54, 38), DIAL(82, 54, 38), DIAL(83, 54, 38), DIAL(84, 54, 38),
    DIAL(85, 47, 33), DIAL(86, 54, 38), DIAL(440, 54, 38), DIAL(294, 34, 24), DIAL(322, 40, 27),
    DIAL(323, 40, 27), DIAL(607, 38, 26), DIAL(608, 38, 26),
    DIAL(295, 27, 17), DIAL(296, 27, 17), DIAL(297, 27, 17), DIAL(298, 27, 17), DIAL(299, 27, 17),
    DIAL(300, 27, 17), DIAL(310, 27, 17), DIAL(461, 27, 17), DIAL(538, 27, 17), DIAL(539, 27, 17),
    DIAL(598, 27, 17), DIAL(599, 27, 17),
    DIAL(301, 30, 19), DIAL(302, 30, 19), DIAL(303, 30, 19), DIAL(304, 30, 19), DIAL(305, 30, 19),
    DIAL(306, 30, 19), DIAL(307, 30, 19), DIAL(462, 30, 19), DIAL(540, 30, 19), DIAL(541, 30, 19),
    DIAL(542, 30, 19), DIAL(196, 30, 19), DIAL(197, 30, 19), DIAL(198, 30, 19), DIAL(199, 30, 19),
    DIAL(200, 30, 19), DIAL(201, 30, 19), DIAL(202, 30, 19), DIAL(203, 30, 19), DIAL(204, 30, 19),
    DIAL(205, 30, 19),
#undef DIAL
    // Levers: the bottom and the top of the handle's travel (flap levers:
    // full flap at the bottom); the round flap needle's angles up and full.
    {47, {{-40, 40, "travel bottom and top"}}},
    {48, {{-40, 40, "travel bottom and top"}}},
    {49, {{-40, 40, "travel bottom and top"}}},
    {50, {{-40, 40, "travel bottom and top"}}},
    {51, {{-40, 40, "travel bottom and top"}}},
    {53, {{-40, 40, "travel bottom and top"}}},
    {55, {{-40, 40, "travel bottom and top"}}},
    {57, {{-40, 40, "travel bottom and top"}}},
    {60, {{-40, 40, "travel bottom and top"}}},
    {61, {{-40, 40, "travel bottom and top"}}},
    {63, {{-35, 35, "travel bottom and top"}}},
    {52, {{-40, 40, "travel bottom and top"}}},
    {54, {{-40, 40, "travel bottom and top"}}},
    {56, {{-40, 40, "travel bottom and top"}}},
    {62, {{-35, 35, "travel bottom and top"}}},
    {64, {{-35, 35, "travel bottom and top"}}},
    // Sweep, vector and incidence handles: full (1) at the bottom, their
    // indicator beside them the same way.
    {58, {{-40, 40, "travel bottom and top"}, {-40, 40, "indicator at ratio 1 and 0"}}},
    {59, {{-40, 40, "travel bottom and top"}, {-40, 40, "indicator at ratio 1 and 0"}}},
    {458, {{-40, 40, "travel bottom and top"}, {-40, 40, "indicator at ratio 1 and 0"}}},
    {65, {{-30, 30, "pointer down and up"}}},
    {453, {{-45, 90, "needle angle up and full"}}},
    {328, {{0, -20, "needle pivot"}}},
    {324, {{0, -20, "needle pivot"}}}, {606, {{0, -20, "needle pivot"}}}, {325, {{0, -20, "needle pivot"}}},
    {326, {{0, -20, "needle pivot"}}}, {327, {{0, -20, "needle pivot"}}}, {585, {{0, -20, "needle pivot"}}},
    {412, {{0, -20, "needle pivot"}}}, {352, {{0, -20, "needle pivot"}}}, {353, {{0, -20, "needle pivot"}}},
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
      if (counter == 5 && row == 12) {
        // The combined instrument's last window is its airspeed tape.
        f << kComboTapeLeft << ' ' << kComboTapeRight << ' ' << 0 << ' ' << g.strip_h
          << "    airspeed tape: left and right texel columns, strip bottom and top\n";
        continue;
      }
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
    case 1: return 300.0f + 39.0f * std::clamp((0.85f - std::fabs(c)) * 10.0f, 0.0f, 1.0f);  // a wide hood for the autopilot row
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

// ---- instrument art ---------------------------------------------------------------------
// Every type of the art table gets its base image and the layer strips its
// drawer reads. Pictures are drawn in units from the image's centre, y up,
// which are the slot units the drawers place their frames in.
using art::canvas;
using art::col;
using art::polar;
using art::pt;
using art::rgba;
using namespace instrument_art;

struct look {
  rgba face, bezel, rim, mark, needle, glass;
  float sw;    // stroke of the scale marks and text
  float font;  // capital height of the legends
};
look look_of(int fam) {
  switch (fam) {
    case BC: return {col(36, 38, 44), col(92, 94, 100), col(140, 142, 148), col(242, 236, 214), col(250, 248, 236),
                     col(10, 24, 30), 1.5f, 7.0f};
    case HM: return {col(14, 14, 16), col(46, 48, 52), col(84, 86, 92), col(236, 236, 236), col(255, 255, 255),
                     col(6, 10, 14), 1.3f, 7.0f};
    default: return {col(22, 22, 24), col(66, 66, 70), col(120, 120, 126), col(238, 238, 238), col(250, 250, 250),
                     col(8, 12, 16), 1.6f, 7.0f};
  }
}
const rgba kGreen = col(40, 200, 70), kYellow = col(240, 200, 30), kRed = col(220, 40, 30),
           kWhite = col(245, 245, 245), kAmber = col(255, 170, 30), kBlue = col(60, 130, 240),
           kSky = col(40, 110, 200), kGround = col(130, 80, 40), kBlack = col(0, 0, 0);

std::string art_dir;

// The image of type t's layer k (0: the base image), as a file.
std::string art_file(int type, int layer) {
  std::string rel = ins_path[type];
  if (layer > 0) rel = rel.substr(0, rel.size() - 4) + "-" + std::to_string(layer) + ".png";
  for (char& c : rel)
    if (c == ':') c = '/';
  return art_dir + "/" + rel;
}

int art_failures = 0;
void save(const canvas& c, int type, int layer) {
  const std::string path = art_file(type, layer);
  make_dirs(path.substr(0, path.rfind('/')));
  const std::vector<unsigned char> px = c.bytes();
  if (!write_rgba_png_file(path, c.w(), c.h(), px.data())) art_failures++;
}

// A strip of n equal frames of fw x fh; draw(c, k) paints frame k about its centre.
template <class F>
void strip(int type, int layer, int n, int fw, int fh, F draw) {
  canvas c(fw * n, fh);
  for (int k = 0; k < n; k++) {
    c.origin(fw * (k + 0.5f), fh * 0.5f);
    draw(c, k);
  }
  save(c, type, layer);
}

// ---- pieces shared by the pictures ----------------------------------------------------------

void bezel(canvas& c, const look& L, float r) {
  c.disc(0, 0, r, L.bezel);
  c.ring(0, 0, r - 1.5f, r, L.rim);
  c.disc(0, 0, r - 5.0f, L.face);
}
void square_case(canvas& c, const look& L, float hw, float hh) {
  c.rounded_rect(-hw, -hh, hw, hh, 5.0f, L.bezel);
  c.rounded_rect(-hw + 3, -hh + 3, hw - 3, hh - 3, 3.0f, L.face);
}
void screw_heads(canvas& c, const look& L, float d) {
  for (int k = 0; k < 4; k++) {
    const float x = (k & 1) ? d : -d, y = (k & 2) ? d : -d;
    c.disc(x, y, 3.0f, L.rim);
    c.line(x - 2, y, x + 2, y, 0.8f, L.bezel);
  }
}
// A tick from radius r0 to r1 at angle a.
void tick(canvas& c, float a, float r0, float r1, float w, rgba k) {
  const pt p = polar(a, r0), q = polar(a, r1);
  c.line(p.x, p.y, q.x, q.y, w, k);
}
// Text centred on the point at angle a, radius r.
void label_at(canvas& c, const look& L, const std::string& s, float a, float r, float h = 9.0f) {
  const pt p = polar(a, r);
  c.text(s, p.x, p.y - h * 0.5f, h, L.sw, L.mark);
}
// A needle running up from the centre: length len, widest w at its root.
void needle(canvas& c, float len, float w, rgba k, float tail = 0.0f) {
  c.polygon({{-w * 0.5f, -tail}, {w * 0.5f, -tail}, {w * 0.2f, len - w}, {0, len}, {-w * 0.2f, len - w}}, k);
}
// A pointer that ends in a triangle (altimeter hands).
void pointer(canvas& c, float len, float w, float head, rgba k) {
  c.rect(-w * 0.5f, 0, w * 0.5f, len - head, k);
  c.polygon({{-head * 0.6f, len - head}, {head * 0.6f, len - head}, {0, len}}, k);
}
std::string num(int v) { return std::to_string(v); }

// A clear window in an opaque cover of hw x hh, window ww x wh at (wx, wy).
void cover_with_window(canvas& c, const look& L, float hw, float hh, float wx, float wy, float ww, float wh) {
  c.rounded_rect(-hw, -hh, hw, hh, 2.0f, L.bezel);
  c.cut_rect(wx - ww * 0.5f, wy - wh * 0.5f, wx + ww * 0.5f, wy + wh * 0.5f);
  c.rect(wx - ww * 0.5f - 1, wy + wh * 0.5f, wx + ww * 0.5f + 1, wy + wh * 0.5f + 1, L.rim);
}

// ---- digit and text grids ------------------------------------------------------------------

// The glass displays' fonts: the dark-cockpit look with empty leading
// zeros; the boxed one fills every cell with the screen, for a read-out
// that stands off its display.
constexpr int kGlassFont = 3, kGlassBoxed = 4, kHudFont = 5;
const rgba kHudGreen = col(130, 255, 150);

// One look of the read-out digits per family: the width of the glyph in
// its 8-texel cell and the weight of its stroke.
void digit_glyph(canvas& c, int fam, int code, float x, float y, int row, int cell = kDigitCell) {
  const float narrow = (float)cell / kDigitCell;
  const float gw = (fam == BC ? 5.2f : 5.8f) * narrow, sw = (fam == HM ? 1.25f : fam == BC ? 1.55f : 1.45f) * std::sqrt(narrow);
  const float x0 = x + (cell - gw) * 0.5f, base = y + 1.5f, gh = 9.0f;
  const rgba ink = fam == kHudFont ? kHudGreen : kWhite;
  if (code <= 9) {
    c.glyph((char)('0' + code), x0, base, gw, gh, sw, ink);
  } else if (code == 10) {
    c.disc(x + cell * 0.5f, base + 0.9f, 1.0f, ink);
  } else if (code == 11) {
    c.line(x0, base, x0 + gw, base, sw, ink);
  } else if (code == 12) {
    c.line(x0 + 0.5f, base + gh * 0.5f, x0 + gw - 0.5f, base + gh * 0.5f, sw, ink);
  } else if (code == 13) {
    c.disc(x + cell * 0.5f, base + 2.5f, 0.9f, ink);
    c.disc(x + cell * 0.5f, base + 6.5f, 0.9f, ink);
  } else if (code == 14) {
    // The leading zero: a dim zero, so a code of zeros still reads; the
    // glass displays leave it empty.
    if (fam != kGlassFont && fam != kGlassBoxed && fam != kHudFont) c.glyph('0', x0, base, gw, gh, sw, {ink.r, ink.g, ink.b, 0.4f});
  } else {
    // The scale tick: a bar at the cell's left edge, long on the numbered
    // row, half as long above it; its anchor is the row's middle.
    const float from = row == 0 ? 2.0f : 6.5f;
    c.rect(x, y + from, x + 1.6f, y + 12.0f, ink);
  }
}
void digit_grid(int type, int fam, int layer, int rows, int cell = kDigitCell) {
  canvas c(16 * cell, rows * kDigitRow);
  c.origin(0, (float)c.h());  // units from the lower-left corner
  if (fam == kGlassBoxed) c.rect(0, 0, (float)c.w(), (float)c.h(), col(10, 12, 16));
  for (int row = 0; row < rows; row++)
    for (int code = 0; code < 16; code++) digit_glyph(c, fam, code, (float)(code * cell), (float)(row * kDigitRow), row, cell);
  save(c, type, layer);
}
// The 53 characters of the text font, in the order the text drawer indexes.
const char kTextChars[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
// Rows past the first are the glass displays' colours: green for a VOR,
// cyan for an ADF, white for anything else.
// `row_ink`, when given, sets the colour of each row instead; `glyph_h` is
// the height of the ink in its 12-texel row.
void text_grid(int type, int layer, int rows = 1, int cell = kTextCell, const rgba* row_ink = nullptr,
               float glyph_h = 9.0f) {
  const rgba ink[3] = {col(245, 245, 245), col(90, 220, 240), col(245, 245, 245)};
  const rgba glass[3] = {col(60, 220, 90), col(90, 220, 240), col(245, 245, 245)};
  canvas c(53 * cell, rows * kDigitRow);
  c.origin(0, (float)c.h());
  for (int row = 0; row < rows; row++)
    for (int k = 0; k < 53; k++)
      c.glyph(kTextChars[k], k * cell + 0.6f, row * kDigitRow + 1.5f, cell - 1.2f, glyph_h, 1.1f,
              row_ink ? row_ink[row] : rows > 1 ? glass[row] : ink[row]);
  save(c, type, layer);
}

// A drum strip: `n` wheels of cell width cw side by side (gap between),
// each 14 cells of 12 texels reading 9, 0, 1 ... 9, 0, 1, 2 upwards.
void drum_strip(int type, int layer, int n, float cw, float gap, rgba ground = col(20, 20, 22),
                rgba ink = kWhite) {
  const int w = (int)std::ceil(n * cw + (n - 1) * gap), h = 14 * kDigitRow;
  canvas c(w, h);
  c.origin(0, (float)h);
  c.rect(0, 0, (float)w, (float)h, ground);
  for (int k = 0; k < n; k++) {
    const float x = k * (cw + gap);
    for (int cell = 0; cell < 14; cell++) {
      const int d = (cell + 9) % 10;
      c.glyph((char)('0' + d), x + (cw - 6.0f) * 0.5f, cell * 12.0f + 1.5f, 6.0f, 9.0f, 1.5f, ink);
    }
  }
  save(c, type, layer);
}
// Window covers for drums: n frames of a cover whose window shows `digits`
// wheels of width cw (plus gaps).
void drum_cover(int type, int layer, int frames, const look& L, float win_w) {
  const int fw = (int)win_w + 8, fh = 18;
  strip(type, layer, frames, fw, fh, [&](canvas& c, int) {
    cover_with_window(c, L, fw * 0.5f, fh * 0.5f, 0, 0, win_w, 14.0f);
  });
}

// ---- dials ---------------------------------------------------------------------------------

// The preset airspeed dials' law: three power-curve segments between four
// break speeds from a start angle, clamped to a turn.
struct asi_law {
  int type;
  float p[4], e[3], f[3], a0;
};
const asi_law kAsiLaws[] = {
    {74, {0, 40, 120, 200}, {1.2f, 1.0f, 0.85f}, {0.75f, 2.2f, 1.425f}, 0},
    {75, {0, 60, 140, 300}, {2.0f, 0.95f, 0.95f}, {0.7f, 1.625f, 1.025f}, 0},
    {76, {0, 60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0},
    {77, {0, 60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0},
    {78, {0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8},
    {79, {0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8},
    {527, {0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8},
};
float asi_to_ang(int type, float v) {
  for (const asi_law& L : kAsiLaws) {
    if (L.type != type) continue;
    float a = L.a0;
    for (int k = 0; k < 3; k++) {
      if (v < L.p[k]) break;
      float t = (v - L.p[k]) / (L.p[k + 1] - L.p[k]);
      if (k < 2) t = std::min(t, 1.0f);
      a += (L.p[k + 1] - L.p[k]) * (t > 0.0f ? std::pow(t, L.e[k]) : 0.0f) * L.f[k];
    }
    return std::clamp(a, 0.0f, 360.0f);
  }
  return 0.0f;
}

// The needle strip of a dial: frame 0 the needle, then the further needles.
void needle_strip(int type, int n, float len, const look& L, int layer = 2) {
  const int fw = 14, fh = (int)(2 * len + 4);
  strip(type, layer, n, fw, fh, [&](canvas& c, int k) {
    if (k == 0) needle(c, len, 5.0f, L.needle);
    else if (k == 1) {
      // The barber pole: red and white bands.
      for (int b = 0; b < 8; b++) c.rect(-2.2f, len * b / 8.0f, 2.2f, len * (b + 1) / 8.0f, b % 2 ? kWhite : kRed);
    } else {
      needle(c, len * 0.8f, 4.0f, kAmber);
    }
  });
}

void base_dial(canvas& c, const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  bezel(c, L, r);
  // The legend above the pivot, clear of the read-outs below it.
  if (e.legend[0]) c.text(e.legend, 0, r * 0.22f, 6.0f, L.sw * 0.7f, L.mark, true, 4.6f);
  c.disc(0, 0, 3.0f, L.rim);
}

void draw_asi(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  base_dial(c, e, L);
  if (e.what == asi_preset) {
    // Ticks every 10 kt, numbers every 20 up to 200 and every 50 above.
    const float top = e.type == 74 ? 200 : e.type == 75 ? 300 : e.type <= 77 ? 400 : 450;
    for (int v = (e.type >= 78 && e.type != 75 && e.type != 74) ? 60 : 40; v <= top; v += 10) {
      const float a = asi_to_ang(e.type, (float)v);
      const bool big = v % 50 == 0 || (v <= 200 && v % 20 == 0);
      tick(c, a, r - (big ? 14.0f : 10.0f), r - 5.0f, big ? L.sw * 1.2f : L.sw * 0.8f, L.mark);
      const bool labelled = top <= 200 ? v % 20 == 0 : (v <= 200 ? v % 40 == 0 : v % 50 == 0);
      if (labelled) label_at(c, L, num(v), a, r - 24.0f);
    }
  }
  save(c, e.type, 0);
  needle_strip(e.type, 3, r - 10.0f, L);
  if (e.frames[3]) digit_grid(e.type, e.fam, 4, digit_rows(e.type));
  if (e.frames[0]) {
    drum_strip(e.type, 1, 3, 12, 0);
    drum_cover(e.type, 3, 1, L, 36);
  }
}

// Digits of an engine gauge's read-out: three for N1, N2, manifold
// pressure, EPR and torque, four for the rest.
int engine_digits(int type) {
  switch (type) {
    case 295: case 302: case 309: case 198: case 575:
    case 539: case 541: case 543: case 199: case 576:
    case 296: case 303: case 200: case 577:
    case 297: case 304: case 311: case 201: case 578:
    case 298: case 305: case 312: case 202: case 579: return 3;
    default: return 4;
  }
}

void draw_engine_dial(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  if (e.what == dial_ecam) {
    // The engine page's gauges are drawn on a dark screen, self-lit.
    c.disc(0, 0, r, col(6, 8, 10));
    c.ring(0, 0, r - 1.5f, r, col(60, 64, 70));
  } else {
    bezel(c, L, r);
  }
  c.text(e.legend, 0, -r * 0.66f, 7.0f, L.sw * 0.8f, L.mark);  // in the gap at the bottom of the scale
  c.disc(0, 0, 2.5f, L.rim);
  save(c, e.type, 0);
  needle_strip(e.type, 1, r - 9.0f, L);
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
  if (e.what != dial_engine) {
    const int dig = engine_digits(e.type);
    drum_strip(e.type, 1, dig, 12, 0);
    drum_cover(e.type, 3, 1, L, 12.0f * dig);
  }
}

void draw_engine_tape(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  // A frame with the bar's channel from -50 to 34 and the number window above.
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3.0f, L.bezel);
  c.rect(-9, -51, 9, 35, L.face);
  c.rect(-16, 37, 16, 51, L.face);
  c.text(e.legend, 0, -e.h * 0.5f + 2.0f, 7.0f, L.sw * 0.8f, L.mark);
  save(c, e.type, 0);
  // The bar: a gradient the drawer stretches from the bottom of the travel.
  canvas bar(16, 64);
  bar.origin(0, 64);
  for (int y = 0; y < 64; y++) bar.rect(0, (float)y, 16, (float)y + 1, col(40 + y, 170 + y, 60));
  save(bar, e.type, 1);
  strip(e.type, 2, 1, 24, 8, [&](canvas& p, int) { p.polygon({{-12, 0}, {-4, 4}, {-4, -4}}, L.needle); });
  digit_grid(e.type, e.fam, 3, digit_rows(e.type));
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

void draw_dual(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  // Left: temperature from 200 to 320 degrees; right: pressure from 160 to 40.
  c.ring(0, 0, r - 13, r - 7, kGreen, 235, 295);
  c.ring(0, 0, r - 13, r - 7, kGreen, 65, 125);
  c.text(e.type == 607 ? "T" : "CHT", -r * 0.45f, -4, 8.0f, L.sw, L.mark);
  c.text(e.type == 607 ? "P" : "EGT", r * 0.45f, -4, 8.0f, L.sw, L.mark);
  c.text(e.legend, 0, -r * 0.5f, 7.0f, L.sw * 0.8f, L.mark);
  c.disc(0, 0, 3.0f, L.rim);
  save(c, e.type, 0);
  needle_strip(e.type, 1, r - 10.0f, L);
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

void draw_vsi_adaptive(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  base_dial(c, e, L);
  c.text("UP", -r * 0.45f, 12, 7.0f, L.sw * 0.8f, L.mark);
  c.text("DN", -r * 0.45f, -19, 7.0f, L.sw * 0.8f, L.mark);
  save(c, e.type, 0);
  needle_strip(e.type, 3, r - 10.0f, L);
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
  if (e.frames[2]) {
    canvas over(e.w, e.h);
    over.centre();
    over.ring(0, 0, r - 3, r, L.rim);
    save(over, e.type, 3);
  }
}

void draw_rotor(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  base_dial(c, e, L);
  c.text(e.type == 322 ? "ROTOR" : "ENG", 0, r * 0.3f, 7.0f, L.sw * 0.8f, L.mark);
  save(c, e.type, 0);
  needle_strip(e.type, 3, r - 10.0f, L);
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

// ---- the flight instruments ----------------------------------------------------------------

// The round dials' law: linear to the first break, a power curve beyond.
struct vsi_dial {
  int type;
  float m1, a1, m2, a2, pw;
};
const vsi_dial kVsiDials[] = {
    {122, 0, 0, 2000, 160, 1},       {123, 1000, 70, 3000, 150, 1}, {124, 0, 0, 2000, 160, 1},
    {125, 0, 0, 5000, 160, 1},       {126, 1000, 60, 6000, 170, 0.65f}, {127, 0, 0, 2000, 160, 1},
    {128, 0, 0, 5000, 160, 1},       {129, 1000, 60, 6000, 170, 0.65f}, {529, 1000, 60, 6000, 170, 0.65f},
};
const vsi_dial& vsi_dial_of(int type) {
  for (const vsi_dial& d : kVsiDials)
    if (d.type == type) return d;
  return kVsiDials[0];
}
float vsi_law(int type, float v) {
  const vsi_dial& d = vsi_dial_of(type);
  const float a = std::fabs(v);
  float mag;
  if (a < d.m1) mag = d.a1 * a / d.m1;
  else mag = d.a1 + (d.a2 - d.a1) * std::pow((a - d.m1) / (d.m2 - d.m1), d.pw);
  mag = std::min(mag, d.a2);
  return (v < 0 ? -mag : mag) - 90.0f;
}
void draw_vsi_round(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  const float top = vsi_dial_of(e.type).m2;
  const bool fine = top <= 3000;  // ticks every 100, numbers every 500
  const float step = fine ? 100 : 500;
  for (float v = -top; v <= top + 1; v += step) {
    const float a = vsi_law(e.type, v);
    const int iv = (int)std::lround(std::fabs(v));
    const bool big = fine ? iv % 500 == 0 : iv % 1000 == 0;
    tick(c, a, r - (big ? 14.0f : 10.0f), r - 5.0f, big ? L.sw * 1.2f : L.sw * 0.8f, L.mark);
    const bool crowded = top == 6000 && (iv == 3000 || iv == 5000);
    const bool lab = fine ? iv % 500 == 0 && iv > 0 : (iv % 1000 == 0 && iv > 0 && !crowded);
    if (lab) label_at(c, L, iv % 1000 ? (iv < 1000 ? ".5" : num(iv / 1000) + ".5") : num(iv / 1000), a, r - 24.0f);
  }
  label_at(c, L, "0", -90, r - 24.0f);
  c.text(e.legend, 14, 3, 5.0f, L.sw * 0.6f, L.mark, true, 4.2f);
  c.text("FPM X1000", 14, -8, 5.0f, L.sw * 0.6f, L.mark, true, 4.2f);
  save(c, e.type, 0);
  strip(e.type, 2, 3, 14, (int)(2 * r - 12), [&](canvas& s, int k) {
    if (k == 0) needle(s, r - 12.0f, 5.0f, L.needle);
    else if (k == 1) s.disc(0, 0, 5.0f, L.rim);
    else s.polygon({{-4, r - 12}, {4, r - 12}, {4, r - 6}, {0, r - 9}, {-4, r - 6}}, kAmber);
  });
}

// The glass vertical-speed element: the needle swings from a pivot at the
// right edge across a scale on the line where the bug slides.
float vsi_element_angle(float v) {
  const float p = std::pow(std::fabs(v) / 3000.0f, 0.25f);
  const float k = std::clamp(0.1f + (63.0f / 3000.0f - 0.1f) * p, 0.021f, 0.1f);
  return std::clamp(v * k, -63.0f, 63.0f);
}
void draw_vsi_element(const entry& e, const look& L) {
  const pivot_line* l = lines_of(e.type);
  const float x_need = l[0].a, y_need = l[0].b, x_auto = l[1].a;
  canvas c(e.w, e.h);
  c.centre();
  c.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, L.face);
  save(c, e.type, 0);
  canvas scale(e.w, e.h);
  scale.centre();
  scale.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, col(30, 34, 40));
  for (float v : {0.0f, 500.0f, 1000.0f, 2000.0f, 3000.0f, -500.0f, -1000.0f, -2000.0f, -3000.0f}) {
    const float y = y_need + (x_need - x_auto) * std::tan(vsi_element_angle(v) * 3.14159265f / 180.0f);
    const int iv = (int)std::lround(std::fabs(v));
    scale.rect(x_auto + 2, y - 0.7f, x_auto + (iv % 1000 ? 6.0f : 9.0f), y + 0.7f, kWhite);
    if (iv % 1000 == 0 && iv > 0) scale.text(num(iv / 1000), x_auto - 7, y - 3, 6.0f, 1.0f, kWhite);
  }
  save(scale, e.type, 1);
  const float len = x_need - x_auto + 4;
  strip(e.type, 2, 2, 12, (int)(2 * len + 4), [&](canvas& s, int k) {
    if (k == 0) s.rect(-1.2f, 0, 1.2f, len, kWhite);
    else s.polygon({{-5, -3}, {5, -3}, {5, 3}, {-5, 3}, {-2, 0}}, col(230, 60, 200));
  });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, L.bezel);
  cover.cut_rect(-e.w * 0.5f + 2, -e.h * 0.5f + 2, e.w * 0.5f - 2, e.h * 0.5f - 2);
  save(cover, e.type, 3);
}

// A compass rose: ticks every 5 degrees, N, E, S, W and numbers every 30.
void rose(canvas& c, const look& L, float r, rgba bg) {
  c.disc(0, 0, r, bg);
  for (int d = 0; d < 360; d += 5) tick(c, (float)d, r - (d % 10 ? 5.0f : 9.0f), r - 1.0f, L.sw * 0.9f, L.mark);
  static const char* cardinal[4] = {"N", "E", "S", "W"};
  for (int d = 0; d < 360; d += 30) {
    const std::string s = d % 90 == 0 ? cardinal[d / 90] : num(d / 10);
    // Each number upright towards the rim: drawn at the top and turned.
    const pt p = polar((float)d, r - 18.0f);
    c.text(s, p.x, p.y - 4.5f, 9.0f, L.sw, d % 90 == 0 ? kWhite : L.mark);
  }
}

// The calibration tape of each horizon's pitch scale.
int horizon_tape(int type) {
  switch (type) {
    case 520: return 7;
    case 90: return 8;
    case 521: return 9;
    case 460: return 10;
    case 522: return 11;
    case 448: return 12;
    case 91: return 13;
    case 92: return 14;
    case 93: return 15;
    case 523: return 16;
    case 524: return 17;
    case 166: return 18;
    case 484: return 19;
    case 532: return 20;
    default: return -1;
  }
}
bool horizon_glass(int t) { return t == 91 || t == 92 || t == 93 || t == 166 || t == 484; }

// The bank scale that turns with the card, and the bezel that holds the
// window: round on the gyro horizons, square on the glass ones.
void horizon_bank_and_bezel(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas bank(e.w, e.h);
  bank.centre();
  for (int a : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) tick(bank, (float)a, r - 14, r - 8, 1.6f, kWhite);
  bank.polygon({{0, r - 8}, {-4, r - 15}, {4, r - 15}}, kWhite);
  save(bank, e.type, 3);
  canvas cover(e.w, e.h);
  cover.centre();
  if (horizon_glass(e.type)) {
    cover.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, L.bezel);
    cover.cut_rect(-e.w * 0.5f + 4, -e.h * 0.5f + 4, e.w * 0.5f - 4, e.h * 0.5f - 4);
  } else {
    // A square case: the drawing is clipped to a square box round the dial.
    cover.rounded_rect(-r, -e.h * 0.5f, r, e.h * 0.5f, 6.0f, L.bezel);
    cover.ring(0, 0, r - 1.5f, r, L.rim);
    cover.cut_disc(0, 0, r - 7);
  }
  cover.polygon({{0, r - 16}, {-4, r - 9}, {4, r - 9}}, kAmber);  // the bank index
  save(cover, e.type, 4);
}

// The symbols: aircraft, aircraft for the single cue, command bars, roll
// bar (or the course bar), pitch bar (or the glide-slope bar), the OFF flag
// (the attitude-failure picture on glass), and the slip indicator.
void horizon_symbols(const entry& e) {
  const float r = e.w * 0.5f;
  const bool glass = horizon_glass(e.type);
  const rgba cue = e.type == 484 ? kGreen : col(230, 60, 200);
  strip(e.type, 2, e.frames[1], e.w, e.h, [&](canvas& c, int k) {
    switch (k) {
      case 0:
        c.rect(-34, -1.5f, -12, 1.5f, kAmber);
        c.rect(12, -1.5f, 34, 1.5f, kAmber);
        c.disc(0, 0, 2.5f, kAmber);
        break;
      case 1: c.polygon({{0, 0}, {-30, -12}, {-22, -12}, {0, -4}, {22, -12}, {30, -12}}, kAmber); break;
      case 2: c.polygon({{0, 2}, {-34, -10}, {-34, -6}, {0, 6}, {34, -6}, {34, -10}}, cue); break;
      case 3: c.rect(-1.2f, -30, 1.2f, 30, cue); break;
      case 4: c.rect(-30, -1.2f, 30, 1.2f, cue); break;
      case 5:
        if (glass) {
          c.rect(-r + 6, -r + 6, r - 6, r - 6, col(20, 20, 24));
          c.rect(-16, -7, 16, 7, kAmber);
          c.text("ATT", 0, -4, 8.0f, 1.4f, kBlack);
        } else {
          // The flag on its arm from the pivot, pointing down-left: turned
          // 45 degrees clockwise it shows left of the pivot, turned 45
          // counter-clockwise it hangs straight down behind the bezel.
          const pt d = polar(225, 1.0f), n = {-d.y, d.x};
          auto at = [&](float along, float across) { return pt{d.x * along + n.x * across, d.y * along + n.y * across}; };
          c.polygon({at(8, -1.2f), at(28, -1.2f), at(28, 1.2f), at(8, 1.2f)}, col(66, 66, 70));
          for (int k = 0; k < 4; k++)
            c.polygon({at(28 + 5.0f * k, -6), at(33 + 5.0f * k, -6), at(33 + 5.0f * k, 6), at(28 + 5.0f * k, 6)},
                      k % 2 ? kWhite : kRed);
        }
        break;
      default: c.rect(-6, r - 26, 6, r - 22, kWhite); break;  // slides under the bank index
    }
  });
}

void draw_horizon(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  const bool glass = horizon_glass(e.type);
  const tape_geo& g = TAPES[horizon_tape(e.type)][0];
  const float ppd = (g.t_top - g.t_bot) / (g.v_top - g.v_bot);  // units per degree, as the calibration says
  canvas base(e.w, e.h);
  base.centre();
  if (glass) base.rect(-r, -e.h * 0.5f, r, e.h * 0.5f, L.bezel);
  else bezel(base, L, r);
  if (e.type == 90 || e.type == 448 || e.type == 460 || e.type == 524) {
    // The adjusting knob where the drawer works it.
    const float c = r - 1.0f, kx = e.type == 524 ? c : 0.8f * c, ky = e.type == 524 ? -1.05f * c : -0.8f * c;
    base.disc(kx, ky, 9, L.rim);
    base.disc(kx, ky, 6, L.bezel);
  }
  save(base, e.type, 0);
  // The card: sky above ground, the pitch ladder every 5 degrees, 180
  // degrees from bottom to top.
  const int ch = (int)(180 * ppd), cw = 256;
  canvas card(cw, ch);
  card.centre();
  card.rect(-cw * 0.5f, 0, cw * 0.5f, ch * 0.5f, kSky);
  card.rect(-cw * 0.5f, -ch * 0.5f, cw * 0.5f, 0, kGround);
  card.rect(-cw * 0.5f, -1, cw * 0.5f, 1, kWhite);  // lines two texels deep, on whole rows
  for (int d = -85; d <= 85; d += 5) {
    if (d == 0) continue;
    const float y = d * ppd, w = d % 10 ? 8.0f : 18.0f;
    card.rect(-w, y - 1.0f, w, y + 1.0f, kWhite);
    if (d % 10 == 0 && std::abs(d) <= 60) {
      card.text(num(std::abs(d)), -w - 10, y - 3.5f, 7.0f, 1.2f, kWhite);
      card.text(num(std::abs(d)), w + 10, y - 3.5f, 7.0f, 1.2f, kWhite);
    }
  }
  save(card, e.type, 1);
  horizon_symbols(e);
  horizon_bank_and_bezel(e, L);
}

// The all-attitude ball's skin: longitude across (heading h at longitude
// h - 180, so the heading shown faces the pilot), latitude up from the
// bottom pole (pitch p at latitude 90 + p); sky above, ground below.
void draw_ball(const entry& e, const look& L) {
  canvas base(e.w, e.h);
  base.centre();
  bezel(base, L, e.w * 0.5f);
  save(base, e.type, 0);
  const int W = 512, H = 256;
  const float per_lon = W / 360.0f, per_lat = H / 180.0f;
  canvas skin(W, H);
  skin.origin(0, (float)H);  // units from the lower-left corner
  skin.rect(0, H * 0.5f, (float)W, (float)H, kSky);
  skin.rect(0, 0, (float)W, H * 0.5f, kGround);
  skin.rect(0, H * 0.5f - 1, (float)W, H * 0.5f + 1, kWhite);
  for (int p = -80; p <= 80; p += 10) {
    if (p == 0) continue;
    const float y = (90 + p) * per_lat;
    for (int h = 0; h < 360; h += 30) {
      const float x = std::fmod(h + 180.0f, 360.0f) * per_lon;
      skin.rect(x - 10, y - 0.6f, x + 10, y + 0.6f, kWhite);
      if (p % 30 == 0) skin.text(num(std::abs(p)), x + 18, y - 3, 6.0f, 1.0f, kWhite, true, 4.0f);
    }
  }
  static const char* cardinal[4] = {"N", "E", "S", "W"};
  for (int h = 0; h < 360; h += 10) {
    const float x = std::fmod(h + 180.0f, 360.0f) * per_lon;
    skin.rect(x - 0.6f, H * 0.5f + 1, x + 0.6f, H * 0.5f + (h % 30 ? 4.0f : 7.0f), kWhite);
    if (h % 30 == 0)
      skin.text(h % 90 ? num(h / 10) : std::string(cardinal[h / 90]), x, H * 0.5f + 9, 8.0f, 1.3f, kWhite);
  }
  save(skin, e.type, 1);
  horizon_symbols(e);
  horizon_bank_and_bezel(e, L);
}

// The globe's skin: the planet map of the world textures in daylight,
// longitude -180 at the left edge, the south pole at the bottom.
void draw_globe(const entry& e, const look& L) {
  canvas base(e.w, e.h);
  base.centre();
  bezel(base, L, e.w * 0.5f);
  save(base, e.type, 0);
  const int W = 512, H = 256;
  canvas skin(W, H);
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) {
      const bmp_image::RGB c = planet_map::colour(false, x, y);
      skin.blend(x, H - 1 - y, {(float)c.r, (float)c.g, (float)c.b, 1.0f}, 1.0f);
    }
  save(skin, e.type, 1);
  horizon_bank_and_bezel(e, L);
}

// The counter file of each altimeter with digit windows; -1 none.
int altimeter_counter(int type) {
  switch (type) {
    case 100: return 0;
    case 97: return 1;
    case 98: return 2;
    case 99: return 3;
    case 526: return 4;
    default: return -1;
  }
}

// The linear altimeter: a counter of hundreds of feet in a box.
void draw_altimeter_linear(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 4, L.bezel);
  c.text(e.legend, 0, -e.h * 0.5f + 3, 6.0f, 1.0f, L.mark);
  c.text("X100 FT", 0, e.h * 0.5f - 9, 5.0f, 0.9f, L.mark);
  save(c, e.type, 0);
  const counter_geo& g = COUNTERS[0];
  drum_strip(e.type, 1, 4, g.cell_w, g.gap);
  drum_cover(e.type, 3, e.frames[2], L, 3 * g.cell_w + 3);
}

// The combined altimeter and airspeed indicator. Its layer 1 holds the
// drum wheels in columns 0..40 and, in the columns its calibration names
// for the last window, the airspeed tape: speed v on texel row 24 + 0.4 v,
// read across a window below the pointers, so its numbers stand sideways.
void draw_alt_ias_combo(const entry& e, const look& L) {
  const float r = e.w * 0.5f, yc = 13, rd = 42;  // the pointers' dial, centred 13 up
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-r, -r, r, r, 6, L.bezel);
  c.disc(0, yc, rd + 4, L.face);
  for (int k = 0; k < 50; k++) {
    const float a = k * 7.2f;
    const pt p0 = polar(a, rd - (k % 5 ? 4.0f : 7.0f)), p1 = polar(a, rd);
    c.line(p0.x, p0.y + yc, p1.x, p1.y + yc, k % 5 ? L.sw * 0.7f : L.sw * 1.1f, L.mark);
  }
  c.rect(-34, -32, 34, -12, L.face);
  c.text("KNOTS", 0, -42, 5.0f, 0.9f, L.mark);
  c.disc(-32, -38, 8, L.rim);  // the pressure knob
  save(c, e.type, 0);
  strip(e.type, 2, 4, 12, (int)(2 * rd), [&](canvas& s, int k) {
    if (k == 0 || k == 3) pointer(s, rd - 6.0f, 2.6f, 6.0f, L.needle);
    else if (k == 1) pointer(s, rd * 0.55f, 4.0f, 7.0f, L.needle);
    else s.polygon({{-4, rd - 10}, {4, rd - 10}, {0, rd - 3}}, L.needle);
  });
  // Layer 1: the wheels, then the tape beside them.
  const counter_geo& g = COUNTERS[5];
  const int H = 272;
  canvas tape(64, H);
  tape.origin(0, (float)H);
  tape.rect(0, 0, 4 * g.cell_w, 14 * (float)kDigitRow, col(20, 20, 22));
  for (int k = 0; k < 4; k++)
    for (int cell = 0; cell < 14; cell++)
      tape.glyph((char)('0' + (cell + 9) % 10), k * g.cell_w + (g.cell_w - 6.0f) * 0.5f, cell * 12.0f + 1.5f, 6.0f,
                 9.0f, 1.5f, kWhite);
  tape.rect(kComboTapeLeft, 0, kComboTapeRight, (float)H, col(235, 235, 235));
  for (int v = 0; v <= 600; v += 10) {
    const float t = 24 + 0.4f * v;
    if (t > H - 1) break;
    // A tick along the row from the lower edge (the window's bottom on the screen).
    tape.rect(kComboTapeRight - (v % 50 ? 3.0f : 6.0f), t - 0.5f, kComboTapeRight, t + 0.5f, kBlack);
    if (v % 50 || v == 0) continue;
    // The number upright on the screen: drawn in a scratch canvas, then
    // laid in turned a quarter turn (screen right is up the rows, screen up
    // is leftward across the columns).
    canvas lab(20, 8);
    lab.text(num(v), 10, 0, 6.0f, 1.0f, kBlack);
    const std::vector<unsigned char> px = lab.bytes();
    for (int j = 0; j < 8; j++)
      for (int i = 0; i < 20; i++) {
        const unsigned char* q = &px[((std::size_t)j * 20 + i) * 4];
        if (q[3] == 0) continue;
        const float lx = i - 10.0f, ly = 3.5f - j;  // label units, centred
        const int ci = (int)std::lround(kComboTapeLeft + 5 - ly), crow = (int)std::lround(t + lx);
        tape.blend(ci, H - 1 - crow, {q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f, 1.0f}, q[3] / 255.0f);
      }
  }
  save(tape, e.type, 1);
  // Layer 3: the three counter windows, then the airspeed window's frame.
  strip(e.type, 3, 4, 48, 18, [&](canvas& s, int k) {
    if (k < 3) cover_with_window(s, L, 24, 9, 0, 0, (k == 0 ? 3 : 4) * g.cell_w + 3, 14);
    else cover_with_window(s, L, 24, 9, 0, 0, 48, kComboTapeRight - kComboTapeLeft);
    if (k == 3) s.rect(-0.6f, -9, 0.6f, 9, kRed);  // the speed index
  });
}

void draw_altimeter(const entry& e, const look& L) {
  if (e.type == 100) {
    draw_altimeter_linear(e, L);
    return;
  }
  if (e.type == 137) {
    draw_alt_ias_combo(e, L);
    return;
  }
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  // The airliner's small dial has its counter above the centre and its
  // pressure window below: its numbers stand out by the ticks, clear of both
  // windows, and the scale's legend goes under the pressure window.
  const bool small = e.type == 99;
  for (int k = 0; k < 50; k++) {
    const float a = k * 7.2f;
    tick(c, a, r - (k % 5 ? 10.0f : 14.0f), r - 5.0f, k % 5 ? L.sw * 0.8f : L.sw * 1.3f, L.mark);
    if (k % 5 == 0) label_at(c, L, num(k / 5), a, r - (small ? 21.0f : 23.0f), 10.0f);
  }
  c.text(e.legend, 0, 22, 6.0f, L.sw * 0.7f, L.mark);
  c.text("100 FT", 0, small ? -28.0f : 12.0f, 6.0f, L.sw * 0.7f, L.mark);
  save(c, e.type, 0);
  // Pointers: 1,000 ft (long), 10,000 ft (short, wide), 100,000 ft (thin
  // with a triangle at the rim), and a spare of the first.
  strip(e.type, 2, 4, 16, (int)(2 * r - 8), [&](canvas& s, int k) {
    if (k == 0 || k == 3) pointer(s, r - 10.0f, 3.0f, 8.0f, L.needle);
    else if (k == 1) pointer(s, r * 0.55f, 5.0f, 9.0f, L.needle);
    else {
      s.rect(-0.6f, 0, 0.6f, r - 12.0f, L.needle);
      s.polygon({{-5, r - 12}, {5, r - 12}, {0, r - 5}}, L.needle);
    }
  });
  if (e.type == 94) {
    // Two pressure tapes side by side: millibars left, inches right.
    canvas tape(48, 256);
    tape.origin(0, 256);
    tape.rect(0, 0, 48, 256, col(235, 235, 235));
    for (int mb = 940; mb <= 1060; mb += 2) {
      const float t = 8 + (mb - 940) * 2.0f;
      tape.rect(mb % 10 ? 20 : 17, std::round(t) - 0.5f, 24, std::round(t) + 0.5f, kBlack);
      if (mb % 10 == 0) tape.text(num(mb % 1000), 9, t - 3.5f, 7.0f, 1.1f, kBlack);
    }
    for (int h = 275; h <= 315; h++) {
      const float t = 8 + (h / 10.0f - 27.5f) * 60.0f;
      tape.rect(24, std::round(t) - 1.0f, h % 5 ? 27 : 30, std::round(t) + 1.0f, kBlack);
      if (h % 2 == 0) tape.text(num(h / 10) + "." + num(h % 10), 38, t - 3.5f, 7.0f, 1.1f, kBlack, true, 3.6f);
    }
    save(tape, e.type, 1);
    strip(e.type, 3, 2, 28, 20, [&](canvas& s, int) { cover_with_window(s, L, 14, 10, 0, 0, 24, 16); });
  } else if (e.type == 99) {
    drum_strip(e.type, 1, 4, 12, 1);
    drum_cover(e.type, 3, 3, L, 51);
  } else if (e.frames[0]) {
    // Counters of the type's file, or wheels cut evenly from the strip.
    const int k = altimeter_counter(e.type);
    const float cw = k >= 0 ? COUNTERS[k].cell_w : 12, gap = k >= 0 ? COUNTERS[k].gap : 0;
    drum_strip(e.type, 1, 4, cw, gap);
    drum_cover(e.type, 3, e.frames[2], L, 4 * cw + 3);
  }
}

// The slip indicators: a ball in a tube curved on a radius of 200 about a
// point 200 above the ball's rest at the centre.
void draw_slip(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 5, L.bezel);
  c.ring(0, 200, 192, 208, col(200, 200, 190), 160, 200);
  save(c, e.type, 0);
  strip(e.type, 2, 1, 16, 16, [&](canvas& s, int) {
    s.disc(0, 0, 6, kBlack);
    s.disc(-1.5f, 1.5f, 2, col(90, 90, 90));
  });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.ring(0, 200, 207, 209, L.rim, 160, 200);
  cover.ring(0, 200, 191, 193, L.rim, 160, 200);
  cover.rect(-8, -8, -6.5f, 8, L.rim);
  cover.rect(6.5f, -8, 8, 8, L.rim);
  save(cover, e.type, 3);
}

// The turn-and-slip indicator: the needle from the centre and the ball in
// its tube on the arc of its calibration.
void draw_turn_needle(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  for (float a : {-30.0f, 0.0f, 30.0f}) tick(c, a, r - 16, r - 6, 3.0f, L.mark);
  c.text("L", -r + 18, 8, 9.0f, L.sw, L.mark);
  c.text("R", r - 18, 8, 9.0f, L.sw, L.mark);
  c.text("TURN", 0, 20, 6.0f, L.sw * 0.7f, L.mark);
  const pivot_line& arc = lines_of(e.type)[0];  // radius, lowest point
  c.ring(0, arc.b + arc.a, arc.a - 6, arc.a + 6, col(200, 200, 190), 145, 215);
  save(c, e.type, 0);
  strip(e.type, 2, 2, 96, 96, [&](canvas& s, int k) {
    if (k == 0) {
      s.rect(-1.8f, 0, 1.8f, r - 12, kWhite);
      s.disc(0, 0, 5, kWhite);
    } else {
      s.disc(0, 0, 5, kBlack);
      s.disc(-1, 1, 2, col(90, 90, 90));
    }
  });
}

void draw_turn(const entry& e, const look& L) {
  if (e.type == 102) {
    draw_turn_needle(e, L);
    return;
  }
  if (e.type >= 103 && e.type <= 105) {
    draw_slip(e, L);
    return;
  }
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  for (float a : {-90.0f, -70.0f, 70.0f, 90.0f}) tick(c, a, r - 16, r - 6, 2.2f, L.mark);
  c.text("L", -r + 18, -18, 9.0f, L.sw, L.mark);
  c.text("R", r - 18, -18, 9.0f, L.sw, L.mark);
  c.text("2 MIN", 0, -38, 6.0f, L.sw * 0.7f, L.mark);
  c.text("TURN", 0, 24, 6.0f, L.sw * 0.7f, L.mark);
  // The ball's tube along the arc about (0, -20 + 34).
  c.ring(0, 14, 28, 40, col(200, 200, 190), 145, 215);
  save(c, e.type, 0);
  strip(e.type, 2, 2, 96, 96, [&](canvas& s, int k) {
    if (k == 0) {
      // The aircraft seen from behind, wings along the frame's height: the
      // drawer turns it a quarter turn.
      s.rect(-1.8f, -40, 1.8f, 40, kWhite);
      s.disc(0, 0, 5, kWhite);
      s.rect(-8, -1.2f, 0, 1.2f, kWhite);
    } else {
      s.disc(0, 0, 5, kBlack);
      s.disc(-1, 1, 2, col(90, 90, 90));
    }
  });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.ring(0, 0, r - 5, r, L.bezel);
  cover.ring(0, 14, 39, 41, L.rim, 145, 215);
  cover.ring(0, 14, 27, 29, L.rim, 145, 215);
  cover.rect(-1, -26, 1, -14, L.rim);
  cover.rect(-7.5f, -26, -5.5f, -14, L.rim);
  cover.rect(5.5f, -26, 7.5f, -14, L.rim);
  save(cover, e.type, 3);
}

void draw_dg(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  if (e.type == 109) c.disc(-49, -54, 9, L.rim);  // the bug knob
  if (e.type != 528) c.disc(49, -54, 9, L.rim);   // the sync knob
  save(c, e.type, 0);
  canvas card(e.w, e.h);
  card.centre();
  rose(card, L, r - 8, L.face);
  save(card, e.type, 1);
  if (e.frames[1]) strip(e.type, 2, 1, e.w, e.h, [&](canvas& s, int) {
    s.polygon({{-6, r - 8}, {6, r - 8}, {6, r - 3}, {-6, r - 3}}, kAmber);
    s.cut_rect(-1.5f, r - 8, 1.5f, r - 5);
  });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.ring(0, 0, r - 6, r, L.bezel);
  cover.polygon({{0, r - 10}, {-4, r - 3}, {4, r - 3}}, kAmber);  // lubber
  cover.rect(-16, -1.5f, 16, 1.5f, kAmber);                      // the aircraft
  cover.rect(-1.5f, -10, 1.5f, 12, kAmber);
  cover.rect(-6, -10, 6, -8, kAmber);
  save(cover, e.type, 3);
}

void draw_vor(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  for (int k = -5; k <= 5; k++)
    if (k) c.disc(k * 8.0f, 0, 1.8f, L.mark);
  c.ring(0, 0, 6, 7.5f, L.mark);
  if (e.type != 480 && e.type != 481) {
    c.disc(-r + 12, -r + 12, 9, L.rim);
    c.text("OBS", -r + 12, -r + 24, 6.0f, L.sw * 0.7f, L.mark);
  }
  save(c, e.type, 0);
  canvas card(e.w, e.h);
  card.centre();
  card.ring(0, 0, r - 26, r - 6, L.face);
  for (int d = 0; d < 360; d += 5) tick(card, (float)d, r - (d % 10 ? 10.0f : 14.0f), r - 6, L.sw * 0.9f, L.mark);
  for (int d = 0; d < 360; d += 30) {
    const pt p = polar((float)d, r - 20);
    card.text(d % 90 ? num(d / 10) : std::string(1, "NESW"[d / 90]), p.x, p.y - 4.5f, 9.0f, L.sw, L.mark);
  }
  save(card, e.type, 1);
  // Lateral needle, glide-slope needle, TO, FROM, glide-slope flag, OFF
  // flag; the wiper units' first two frames are their wipers, hanging from
  // the frame's centre (their pivot) far enough to cross the face.
  const bool wiper = e.type == 482 || e.type == 483 || e.type == 544 || e.type == 545;
  strip(e.type, 2, 6, 96, wiper ? 192 : 96, [&](canvas& s, int k) {
    switch (k) {
      case 0:
        if (wiper) s.rect(-1.2f, -84, 1.2f, 0, kWhite);
        else s.rect(-1.2f, -40, 1.2f, 40, kWhite);
        break;
      case 1:
        if (wiper) s.rect(-1.2f, -84, 1.2f, 0, kWhite);
        else s.rect(-1.2f, -40, 1.2f, 40, kWhite);  // turned across by the drawer
        break;
      case 2: s.polygon({{0, 30}, {-7, 20}, {7, 20}}, kWhite); s.text("TO", 0, 10, 6.0f, 1.0f, kWhite); break;
      case 3: s.polygon({{0, -30}, {-7, -20}, {7, -20}}, kWhite); s.text("FR", 0, -16, 6.0f, 1.0f, kWhite); break;
      case 4: s.rect(28, -6, 44, 6, kRed); s.text("GS", 36, -3, 6.0f, 1.0f, kWhite); break;
      default: s.rect(-20, -30, -4, -18, kRed); s.text("NAV", -12, -27, 5.0f, 1.0f, kWhite); break;
    }
  });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.ring(0, 0, r - 6, r, L.bezel);
  cover.polygon({{0, r - 12}, {-5, r - 5}, {5, r - 5}}, kWhite);
  save(cover, e.type, 3);
}

void draw_rmi(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  c.text(e.type >= 133 && e.type <= 150 ? "ADF" : "RMI", 0, -18, 6.0f, L.sw * 0.7f, L.mark);
  // The card knob of the hand-set cards.
  if (e.type == 133 || e.type == 136 || e.type == 139) c.disc(-46, -54, 8, L.rim);
  save(c, e.type, 0);
  canvas card(e.w, e.h);
  card.centre();
  rose(card, L, r - 8, L.face);
  save(card, e.type, 1);
  strip(e.type, 2, 2, 20, (int)(2 * r - 12), [&](canvas& s, int k) {
    const float len = r - 14;
    if (k == 0) {
      s.rect(-1.5f, -len, 1.5f, len - 8, kGreen);
      s.polygon({{-6, len - 10}, {6, len - 10}, {0, len}}, kGreen);
    } else {
      s.rect(-4, -len, -2, len - 8, kYellow);
      s.rect(2, -len, 4, len - 8, kYellow);
      s.polygon({{-7, len - 10}, {7, len - 10}, {0, len}}, kYellow);
    }
  });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.ring(0, 0, r - 6, r, L.bezel);
  cover.polygon({{0, r - 10}, {-4, r - 3}, {4, r - 3}}, kWhite);
  save(cover, e.type, 3);
  if (!e.frames[3]) return;
  // The two source buttons: left on VOR, on ADF, right on VOR, on ADF.
  strip(e.type, 4, 4, 24, 12, [&](canvas& s, int k) {
    s.rounded_rect(-12, -6, 12, 6, 2, L.bezel);
    s.text(k % 2 ? "ADF" : "VOR", 0, -3.5f, 7.0f, 1.1f, k % 2 ? kYellow : kGreen);
  });
}

// The glass HSIs' strip of moving elements: one needle group per page
// (frames 0..11, and 12..23 for the rose page of the two-page units), then
// the source legends in the texel rectangles the drawer cuts them from.
struct hsi_legend {
  float s1, s2, t1, t2;
  const char* text;
  rgba ink;
};
const rgba kMagenta = col(230, 60, 200), kGreenGlass = col(60, 220, 90), kCyanGlass = col(90, 220, 240);
void hsi_needle(canvas& s, int n, float r) {
  const float rr = r - 10.0f;
  switch (n) {
    case 0:  // course pointer, its middle left to the deviation bar
      s.rect(-1.5f, -rr + 4, 1.5f, -20, kMagenta);
      s.rect(-1.5f, 20, 1.5f, rr - 12, kMagenta);
      s.polygon({{-5, rr - 12}, {5, rr - 12}, {0, rr - 2}}, kMagenta);
      break;
    case 1: s.rect(-1.5f, -18, 1.5f, 18, kMagenta); break;  // deviation bar
    case 2:  // deviation scale, turned across the course
    case 10:  // glide-slope scale
      for (int k : {-24, -12, 12, 24}) s.ring(0, (float)k, 1.4f, 2.6f, kWhite);
      if (n == 10) s.rect(-4, -0.8f, 4, 0.8f, kWhite);
      break;
    case 3: s.polygon({{0, 30}, {-5, 22}, {5, 22}}, kWhite); break;     // to
    case 4: s.polygon({{0, -30}, {-5, -22}, {5, -22}}, kWhite); break;  // from
    case 5:  // bearing pointer 1
      s.rect(-1, -rr + 6, 1, rr - 10, kGreen);
      s.polygon({{-4, rr - 10}, {4, rr - 10}, {0, rr - 2}}, kGreen);
      break;
    case 6:  // bearing pointer 2
      s.rect(-3.5f, -rr + 6, -2, rr - 10, kYellow);
      s.rect(2, -rr + 6, 3.5f, rr - 10, kYellow);
      s.polygon({{-5, rr - 10}, {5, rr - 10}, {0, rr - 2}}, kYellow);
      break;
    case 7:  // wind arrow, pointing where the wind blows to
      s.rect(-1, -10, 1, 6, kWhite);
      s.polygon({{-4, 6}, {4, 6}, {0, 12}}, kWhite);
      break;
    case 8: s.rect(-5, r - 14, 5, r - 9, kMagenta); s.cut_rect(-1.5f, r - 12, 1.5f, r - 9); break;  // heading bug
    case 9: s.polygon({{5, 0}, {-3, -5}, {-3, 5}}, kMagenta); break;  // glide-slope pointer
    default: s.polygon({{0, r - 14}, {-3, r - 18}, {0, r - 22}, {3, r - 18}}, kWhite); break;  // track
  }
}
std::vector<hsi_legend> hsi_legends(int type) {
  const rgba g = kGreen, m = kMagenta, w = kWhite;
  switch (type) {
    case 119:
    case 583:
      return {{176, 184, 96, 128, "VOR1", m}, {184, 192, 96, 128, "VOR2", m}, {192, 200, 96, 128, "NDB1", m},
              {200, 208, 96, 128, "NDB2", m}, {176, 184, 64, 96, "LOC1", m},  {184, 192, 64, 96, "LOC2", m},
              {192, 200, 64, 96, "GPS", m},   {176, 208, 3, 13, "LOC2", g},   {176, 208, 13, 23, "ADF2", g},
              {176, 208, 23, 33, "VOR2", g},  {176, 208, 33, 43, "LOC1", g},  {176, 208, 43, 53, "ADF1", g},
              {176, 208, 53, 63, "VOR1", g}};
    case 120:
      return {{288, 312, 0, 12, "LOC2", m},   {288, 312, 12, 24, "LOC1", m},  {288, 312, 24, 36, "NDB2", m},
              {288, 312, 36, 48, "NDB1", m},  {288, 312, 48, 60, "VOR2", m},  {288, 312, 60, 72, "VOR1", m},
              {288, 300, 134, 162, "L1", g},  {288, 300, 162, 188, "A1", g},  {288, 300, 188, 216, "V1", g},
              {300, 312, 134, 162, "L2", g},  {300, 312, 162, 188, "A2", g},  {300, 312, 188, 216, "V2", g}};
    default:
      return {{288, 324, 0, 18, "ADF2", g},   {288, 324, 18, 36, "ADF1", g},  {288, 324, 36, 54, "LOC2", m},
              {288, 324, 54, 72, "LOC1", m},  {288, 324, 72, 90, "VOR2", m},  {288, 324, 90, 108, "VOR1", m},
              {288, 324, 180, 198, "FROM", w}, {288, 324, 198, 216, "TO", w}};
  }
}
// A legend's text in its rectangle: across a wide one, stacked down a tall one.
void legend_text(canvas& c, const hsi_legend& l) {
  const float w = l.s2 - l.s1, h = l.t2 - l.t1, cx = (l.s1 + l.s2) * 0.5f;
  const std::string t = l.text;
  if (w >= h) {
    const float gh = std::min(h - 3.0f, 9.0f);
    c.text(t, cx, l.t1 + (h - gh) * 0.5f, gh, 1.1f, l.ink, true, std::min(gh * 0.75f, (w - 2.0f) / (float)t.size()));
    return;
  }
  const float cell = h / (float)t.size(), gh = std::min(cell - 1.0f, 9.0f);
  for (size_t k = 0; k < t.size(); k++)
    c.text(std::string(1, t[k]), cx, l.t2 - (float)(k + 1) * cell + (cell - gh) * 0.5f, gh, 1.0f, l.ink);
}

void draw_hsi_glass(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  const int pages = e.frames[0];
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-r, -r, r, r, 6, L.bezel);
  c.rect(-r + 5, -r + 5, r - 5, r - 5, col(4, 6, 8));
  save(c, e.type, 0);
  // The card of each page: frame 0 the arc page, frame 1 the rose page.
  strip(e.type, 1, pages, e.w, e.h, [&](canvas& s, int k) {
    for (int d = 0; d < 360; d += 5) tick(s, (float)d, r - (d % 10 ? 12.0f : 16.0f), r - 8, 1.2f, kWhite);
    for (int d = 0; d < 360; d += 30) {
      const pt p = polar((float)d, r - 24);
      s.text(d % 90 ? num(d / 10) : std::string(1, "NESW"[d / 90]), p.x, p.y - 4.5f, 9.0f, 1.3f, kWhite);
    }
    if (pages == 2 && k == 0) s.ring(0, 0, r - 40, r - 39, col(120, 120, 120));
  });
  // Frames 16 texels wide on the one-page units, 12 on the two-page ones;
  // tall enough for the legends above the needle groups' centre.
  const int n = e.frames[1], fw = pages == 2 ? 12 : 16, fh = pages == 2 ? 216 : 160;
  canvas strip2(n * fw, fh);
  for (int k = 0; k < std::min(n, pages == 2 ? 24 : 11); k++) {
    strip2.origin(fw * (k + 0.5f), fh * 0.5f);
    hsi_needle(strip2, k % 12, r);
  }
  strip2.origin(0, (float)fh);  // texels from the lower-left corner
  for (const hsi_legend& l : hsi_legends(e.type)) legend_text(strip2, l);
  save(strip2, e.type, 2);
  // The bezel with the aircraft symbol on the page's card centre (the arc
  // page's lies lower, as its calibration says).
  strip(e.type, 3, pages, e.w, e.h, [&](canvas& s, int k) {
    const float yc = (pages == 2 && k == 0) ? -16.0f : 0.0f;
    s.rounded_rect(-r, -r, r, r, 6, L.bezel);
    s.cut_rect(-r + 5, -r + 5, r - 5, r - 5);
    s.polygon({{0, r - 12}, {-4, r - 5}, {4, r - 5}}, kWhite);
    s.polygon({{0, yc + 6}, {-10, yc - 4}, {10, yc - 4}}, kWhite);
  });
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

void read_out_window(canvas& c, float x, float y, float w);

// The mechanical HSIs: card, a strip of ten frames 24 texels wide (the
// course pointer takes the first two), the bezel with the aircraft symbol,
// and on the BC and HM units the digit font of their course and distance
// windows above the card.
void draw_hsi_mech(const entry& e, const look& L) {
  const float r = e.w * 0.5f, hh = e.h * 0.5f;
  const int t = e.type;
  canvas c(e.w, e.h);
  c.centre();
  square_case(c, L, r, hh);
  c.disc(0, 0, r - 4, L.face);
  if (e.fam != GA) {
    const float dx = e.fam == BC ? 39.0f : 49.0f, dy = e.fam == BC ? 65.0f : 77.0f;
    read_out_window(c, -dx - 8 + 16, dy, 36);
    read_out_window(c, dx - 8 + 12, dy, 28);
  }
  const float ky = e.fam == GA ? -59.0f : e.fam == BC ? -57.0f : -67.0f;
  for (float kx : {-55.0f, 55.0f}) c.disc(kx, ky, 7, L.rim);
  save(c, t, 0);
  canvas card(e.w, e.h);
  card.centre();
  rose(card, L, r - 10, L.face);
  save(card, t, 1);
  // The NAV legend of the single-source units is drawn at the instrument's
  // centre, so its text sits above the centre within the frame.
  const bool centred_legend = t <= 115;
  const int fw = 24, fh = e.h;
  canvas s(10 * fw, fh);
  const float rr = r - 14;
  s.origin(fw, fh * 0.5f);  // the course pointer's double frame
  s.rect(-1.8f, -rr, 1.8f, -22, kYellow);
  s.rect(-1.8f, 22, 1.8f, rr - 14, kYellow);
  s.polygon({{-7, rr - 14}, {7, rr - 14}, {0, rr}}, kYellow);
  for (int k = 2; k < 10; k++) {
    s.origin(fw * (k + 0.5f), fh * 0.5f);
    switch (k) {
      case 2: s.rect(-1.6f, -20, 1.6f, 20, kYellow); break;
      case 3: s.polygon({{0, 32}, {-6, 24}, {6, 24}}, kWhite); break;
      case 4: s.polygon({{0, -32}, {-6, -24}, {6, -24}}, kWhite); break;
      case 5: s.rect(-6, r - 16, 6, r - 10, kAmber); s.cut_rect(-2, r - 13, 2, r - 10); break;
      case 6: case 7: {
        const float y = centred_legend ? 24.0f : -3.5f;
        s.rect(-11, y - 1.5f, 11, y + 8.5f, col(10, 10, 12));
        s.text(k == 6 ? "NAV1" : "NAV2", 0, y, 7.0f, 1.0f, kGreen, true, 5.0f);
        break;
      }
      case 8: s.polygon({{5, 0}, {-4, -6}, {-4, 6}}, kGreen); break;
      default: s.rect(-6, -10, 6, 10, kRed); s.text("GS", 0, -3, 6.0f, 1.0f, kWhite); break;
    }
  }
  save(s, t, 2);
  canvas cover(e.w, e.h);
  cover.centre();
  cover.ring(0, 0, r - 10, r - 4, L.bezel);
  cover.polygon({{0, r - 12}, {-4, r - 5}, {4, r - 5}}, kWhite);
  cover.polygon({{0, 8}, {-12, -4}, {12, -4}}, kAmber);
  for (int k : {-2, -1, 1, 2}) cover.ring(k * 12.0f, -18, 1.5f, 2.7f, kWhite);
  save(cover, t, 3);
  if (e.frames[3]) digit_grid(t, e.fam, 4, digit_rows(t));
}

float radalt_law(float h) { return h < 500 ? h * 165.0f / 500.0f : 165.0f + (h - 500.0f) * 74.0f / 1500.0f; }
void draw_radalt(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  for (int h = 0; h <= 2500; h += (h < 500 ? 50 : 500)) {
    const bool big = h % 100 == 0 && (h < 500 ? h % 100 == 0 : true);
    tick(c, radalt_law((float)h), r - (big ? 12.0f : 9.0f), r - 5, L.sw, L.mark);
    if (h == 0 || h == 100 || h == 200 || h == 300 || h == 400 || h == 1000 || h == 2500)
      label_at(c, L, num(h >= 1000 ? h / 100 : h / 100), radalt_law((float)h), r - 19);
  }
  c.text(e.legend, 0, -16, 6.0f, L.sw * 0.7f, L.mark);
  save(c, e.type, 0);
  strip(e.type, 1, 1, 12, 12, [&](canvas& s, int) { s.disc(0, 0, 5, kAmber); });
  strip(e.type, 2, 2, 12, (int)(2 * r - 10), [&](canvas& s, int k) {
    if (k == 0) needle(s, r - 10, 4.5f, L.needle);
    else s.polygon({{-4, r - 12}, {4, r - 12}, {0, r - 6}}, kAmber);
  });
}

// ---- small gauges ----------------------------------------------------------------------------

void draw_compass(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 10, L.bezel);
  c.rect(-40, -14, 40, 14, L.face);
  save(c, e.type, 0);
  // The card from -52 at the right end to 412 at the left, a unit a degree.
  canvas tape(464, 32);
  tape.origin(0, 32);
  tape.rect(0, 0, 464, 32, col(30, 30, 32));
  for (int h = -50; h <= 410; h += 5) {
    const float x = 412.0f - h;
    tape.rect(x - 1.0f, h % 10 ? 25.0f : 21.0f, x + 1.0f, 32.0f, kWhite);
    if (((h % 30) + 30) % 30 == 0) {
      const int d = ((h % 360) + 360) % 360;
      const std::string s = d % 90 == 0 ? std::string(1, "NESW"[d / 90]) : num(d / 10);
      tape.text(s, x, 7, 10.0f, 1.5f, kWhite);
    }
  }
  save(tape, e.type, 1);
  canvas mask(84, 36);
  mask.centre();
  cover_with_window(mask, L, 42, 18, 0, 0, 80, 28);
  mask.rect(-0.8f, -14, 0.8f, 14, kAmber);  // the lubber line
  save(mask, e.type, 3);
}

void draw_fuel_twin(const entry& e, const look& L) {
  const float r = e.w * 0.5f, px = 34.0f, len = 28.0f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  // The left needle turns about (-34, 0) from 135 degrees (empty) to 45,
  // the right one about (34, 0) from -135 to -45.
  for (int s = -1; s <= 1; s += 2) {
    const float cx = px * s;
    for (int k = 0; k <= 4; k++) {
      const float a = s < 0 ? 135 - 22.5f * k : -135 + 22.5f * k;
      const pt p = polar(a, len - 7), q = polar(a, len);
      c.line(cx + p.x, p.y, cx + q.x, q.y, k % 2 ? L.sw * 0.8f : L.sw * 1.3f, k == 0 ? kRed : L.mark);
    }
    const pt E = polar(s < 0 ? 135.0f : -135.0f, len + 7), F = polar(s < 0 ? 45.0f : -45.0f, len + 7);
    c.text("E", cx + E.x, E.y - 3.5f, 7.0f, L.sw * 0.9f, L.mark);
    c.text("F", cx + F.x, F.y - 3.5f, 7.0f, L.sw * 0.9f, L.mark);
    c.disc(cx, 0, 3, L.rim);
  }
  c.text(e.legend, 0, -38, 6.0f, L.sw * 0.7f, L.mark);
  c.text("L", -20, -3, 6.0f, L.sw * 0.7f, L.mark);
  c.text("R", 20, -3, 6.0f, L.sw * 0.7f, L.mark);
  save(c, e.type, 0);
  strip(e.type, 2, 2, 10, (int)(2 * len + 4), [&](canvas& s, int) { needle(s, len, 3.5f, L.needle); });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.ring(0, 0, r - 5, r, L.bezel);
  cover.disc(-px, 0, 3.5f, L.rim);
  cover.disc(px, 0, 3.5f, L.rim);
  save(cover, e.type, 3);
}

void draw_square(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  square_case(c, L, e.w * 0.5f, e.h * 0.5f);
  // About the pivot of the geometry table; -30 to 30 degrees.
  const float py = lines_of(e.type)[0].b;
  for (int k = -3; k <= 3; k++) {
    const pt p = polar(k * 10.0f, 30), q = polar(k * 10.0f, 36);
    c.line(p.x, py + p.y, q.x, py + q.y, L.sw, L.mark);
  }
  c.text("-", -17, py + 28, 8.0f, L.sw, L.mark);
  c.text("+", 17, py + 28, 8.0f, L.sw, L.mark);
  c.text(e.legend, 0, -26, 7.0f, L.sw * 0.8f, L.mark);
  save(c, e.type, 0);
  strip(e.type, 2, 1, 10, 76, [&](canvas& s, int) { needle(s, 36, 3.5f, L.needle); });
  canvas cover(e.w, e.h);
  cover.centre();
  cover.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 5, L.bezel);
  cover.cut_rect(-e.w * 0.5f + 3, -e.h * 0.5f + 3, e.w * 0.5f - 3, e.h * 0.5f - 3);
  cover.disc(0, py, 3, L.rim);
  save(cover, e.type, 3);
}

void draw_suction(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  // Empty at -180, full at 45: 225 degrees for the whole range.
  c.ring(0, 0, r - 11, r - 6, kGreen, -180 + 225 * 0.8f, -180 + 225 * 0.95f);
  for (int k = 0; k <= 10; k++) tick(c, -180 + 22.5f * k, r - (k % 2 ? 9.0f : 12.0f), r - 5, L.sw, L.mark);
  c.text(e.legend, 0, -r * 0.5f, 6.0f, L.sw * 0.7f, L.mark);
  c.disc(0, 0, 2.5f, L.rim);
  save(c, e.type, 0);
  needle_strip(e.type, 1, r - 8, L);
}

void draw_clock(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  for (int k = 0; k < 60; k++) tick(c, k * 6.0f, r - (k % 5 ? 8.0f : 11.0f), r - 5, k % 5 ? 0.8f : L.sw * 1.2f, L.mark);
  if (!e.frames[0])
    for (int h = 3; h <= 12; h += 3) label_at(c, L, num(h), h * 30.0f, r - 19);
  else {
    c.rounded_rect(-16, 8, 24, 22, 2, col(6, 8, 10));
    c.rounded_rect(-16, -25, 24, -11, 2, col(6, 8, 10));
  }
  save(c, e.type, 0);
  strip(e.type, 2, 3, 10, (int)(2 * r - 10), [&](canvas& s, int k) {
    if (k == 0) s.rect(-0.6f, 0, 0.6f, r - 7, kAmber);
    else if (k == 1) pointer(s, r - 9, 2.5f, 4, L.needle);
    else pointer(s, r * 0.55f, 3.5f, 4, L.needle);
  });
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
  if (e.frames[0]) {
    // Start/stop (off, on), local/GMT, reset (up, held), date (up, held).
    static const char* legend[8] = {"ST", "SP", "LT", "GT", "RS", "RS", "DT", "DT"};
    strip(e.type, 1, 8, 16, 16, [&](canvas& s, int k) {
      s.disc(0, 0, 7.5f, k % 2 ? L.rim : L.bezel);
      s.text(legend[k], 0, -3, 6.0f, 1.0f, kWhite, true, 4.5f);
    });
  }
}

// ---- switches, lamps and handles ------------------------------------------------------------

// The plate and its legend; `most_h` lets a short legend grow up to that
// height where the plate's width has room for it.
void plate_with_legend(canvas& c, const look& L, const entry& e, float legend_y, float most_h = 7.0f) {
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3, L.face);
  if (!e.legend[0]) return;
  const float per_char = (e.w - 4.0f) / (float)std::max<std::size_t>(std::strlen(e.legend), 1);
  const float h = std::max(7.0f, std::min(most_h, per_char / 0.75f));
  if (h > 7.0f)
    c.text(e.legend, 0, legend_y, h, 1.1f * h / 7.0f, L.mark);
  else
    c.text(e.legend, 0, legend_y, 7.0f, 1.1f, L.mark, true, std::min(5.25f, per_char));
}

void draw_toggle(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plate_with_legend(c, L, e, e.h * 0.5f - 10);
  c.text("ON", 0, -e.h * 0.5f + 2, 5.0f, 0.9f, L.mark);
  save(c, e.type, 0);
  // Off (down) and on (up): a bat handle from its collar; a three-frame
  // strip has the handle level between.
  const int n = e.frames[0];
  strip(e.type, 1, n, 24, 32, [&](canvas& s, int k) {
    s.disc(0, 0, 6, L.rim);
    s.disc(0, 0, 4.5f, L.bezel);
    const float d = 2.0f * k / (n - 1) - 1.0f;
    s.line(0, 0, 0, 12 * d, 4.0f, col(220, 220, 224));
    s.disc(0, 12 * d, 3.0f, kWhite);
  });
}

void draw_key(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.disc(0, 0, e.w * 0.5f, L.face);
  // Off, right, left, both and start, in that order clockwise.
  static const char* pos[5] = {"OFF", "R", "L", "BOTH", "START"};
  for (int k = 0; k < 5; k++) {
    const pt p = polar(-80 + k * 40.0f, 26);
    c.text(pos[k], p.x, p.y - 2.5f, 5.0f, 0.9f, L.mark, true, 3.8f);
  }
  c.disc(0, 0, 15, L.bezel);
  save(c, e.type, 0);
  strip(e.type, 1, 5, 40, 40, [&](canvas& s, int k) {
    const pt p = polar(-80 + k * 40.0f, 13), q = polar(-80 + k * 40.0f + 180, 13);
    s.disc(0, 0, 13, L.rim);
    s.line(q.x, q.y, p.x, p.y, 6.0f, col(200, 200, 180));
    s.disc(p.x, p.y, 2.0f, kWhite);
  });
}

void draw_selector(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.disc(0, 0, e.w * 0.5f, L.face);
  static const char* pos[4] = {"OFF", "LEFT", "BOTH", "RIGHT"};
  static const float ang[4] = {180, -90, 0, 90};
  for (int k = 0; k < 4; k++) label_at(c, L, pos[k], ang[k], e.w * 0.5f - 9, 6.0f);
  c.text(e.legend, 0, -22, 6.0f, 1.0f, L.mark);
  save(c, e.type, 0);
  strip(e.type, 1, 4, 48, 48, [&](canvas& s, int k) {
    const pt p = polar(ang[k], 20), q = polar(ang[k] + 180, 12);
    s.disc(0, 0, 13, L.rim);
    s.line(q.x, q.y, p.x, p.y, 7.0f, col(200, 60, 40));
    s.polygon({{p.x + polar(ang[k] + 90, 5).x, p.y + polar(ang[k] + 90, 5).y},
               {p.x + polar(ang[k] - 90, 5).x, p.y + polar(ang[k] - 90, 5).y},
               {polar(ang[k], 24).x, polar(ang[k], 24).y}},
              kWhite);
  });
}

// Levers run from -40 (their calibration's y1) to 40 (y2).
void draw_lever(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  // A lever's legend as large as its plate allows below the track: the
  // levers sit on panels at 0.7 of their size.
  plate_with_legend(c, L, e, -e.h * 0.5f + 3, 11.0f);
  c.rounded_rect(-3, -48, 3, 48, 3, col(6, 6, 8));
  save(c, e.type, 0);
  const rgba knob = e.type == 51 || e.type == 52 ? kRed : e.type == 49 || e.type == 50 ? kBlue
                   : e.type == 53 || e.type == 54 || e.type == 55 ? col(230, 230, 230)
                   : e.type == 56 || e.type == 57 ? col(200, 200, 200) : kBlack;
  const int n = e.frames[0];
  // The throttle's three knobs are those of the leftmost, a middle and the
  // rightmost lever, picked by the lever's place: they carry no engine
  // number, which would misname the middle engines.
  strip(e.type, 1, n, 28, 20, [&](canvas& s, int k) {
    if (n == 3 && k == 2) {
      s.polygon({{-7, 0}, {5, 4}, {5, -4}}, kWhite);  // the indicator beside the handle
    } else if (k < n / 2 || n == 1) {
      s.rounded_rect(-12, -8, 12, 8, 5, knob);
      s.rounded_rect(-12, 3, 12, 8, 3, {knob.r + 0.2f, knob.g + 0.2f, knob.b + 0.2f, 1});
    } else {
      s.rect(-2, -10, 2, 10, col(170, 170, 176));  // the shaft the drawer stretches
    }
  });
  if (e.frames[3]) digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

void draw_flap_lever(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plate_with_legend(c, L, e, -e.h * 0.5f + 3);
  c.rounded_rect(-3, -42, 3, 42, 3, col(6, 6, 8));
  static const char* pos[4] = {"UP", "10", "20", "30"};
  for (int k = 0; k < 4; k++) c.text(pos[k], 16, 35 - k * 23.3f - 3.5f, 7.0f, 1.0f, L.mark, true, 5.0f);
  save(c, e.type, 0);
  strip(e.type, 1, 2, 28, 16, [&](canvas& s, int k) {
    if (k == 0) {
      s.rounded_rect(-12, -6, 12, 6, 2, col(230, 230, 230));
      s.rect(-12, -1, 12, 1, col(120, 120, 120));
    } else {
      s.rect(-2, -8, 2, 8, col(170, 170, 176));
    }
  });
}

void draw_flap_linear(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plate_with_legend(c, L, e, 0);
  for (int k = 0; k <= 3; k++) c.rect(-6, 30 - k * 20.0f - 0.6f, 2, 30 - k * 20.0f + 0.6f, L.mark);
  c.text("UP", 9, 27, 6.0f, 1.0f, L.mark, true, 4.5f);
  c.text("DN", 9, -33, 6.0f, 1.0f, L.mark, true, 4.5f);
  save(c, e.type, 0);
  strip(e.type, 1, 1, 14, 8, [&](canvas& s, int) { s.polygon({{7, 0}, {-5, 4}, {-5, -4}}, kWhite); });
}

void draw_flap_round(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  // Up at -45 degrees, full at 90 (the calibration's y1 and y2).
  for (int k = 0; k <= 3; k++) tick(c, -45 + 45.0f * k, r - 10, r - 5, L.sw, L.mark);
  c.text("0", polar(-45, r - 16).x, polar(-45, r - 16).y - 3, 6.0f, 1.0f, L.mark);
  c.text("F", polar(90, r - 16).x, polar(90, r - 16).y - 3, 6.0f, 1.0f, L.mark);
  c.text(e.legend, 0, -r * 0.5f, 6.0f, 1.0f, L.mark, true, 5.0f);
  save(c, e.type, 0);
  needle_strip(e.type, 1, r - 8, L, 1);
}

void draw_trim_wheel(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plate_with_legend(c, L, e, 0);
  const bool across = e.type == 68 || e.type == 70;  // rudder and aileron wheels turn sideways
  if (across) {
    c.text("L", -e.w * 0.5f + 5, -3, 6.0f, 1.0f, L.mark, true, 4.5f);
    c.text("R", e.w * 0.5f - 5, -3, 6.0f, 1.0f, L.mark, true, 4.5f);
  } else {
    c.text("DN", 0, e.h * 0.5f - 9, 6.0f, 1.0f, L.mark, true, 4.5f);
    c.text("UP", 0, -e.h * 0.5f + 3, 6.0f, 1.0f, L.mark, true, 4.5f);
  }
  save(c, e.type, 0);
  if (across) {
    strip(e.type, 1, 10, 72, 24, [&](canvas& s, int k) {
      s.rounded_rect(-34, -10, 34, 10, 6, col(30, 30, 32));
      for (int b = -5; b <= 5; b++) {
        const float x = (b + k / 10.0f) * 6.0f;
        if (std::fabs(x) < 31) s.rect(x - 1, -9, x + 1, 9, col(110, 110, 116));
      }
    });
    return;
  }
  // Ten phases of the wheel's ribs moving along its face.
  strip(e.type, 1, 10, 24, 72, [&](canvas& s, int k) {
    s.rounded_rect(-10, -34, 10, 34, 6, col(30, 30, 32));
    for (int b = -5; b <= 5; b++) {
      const float y = (b + k / 10.0f) * 6.0f;
      if (std::fabs(y) < 31) s.rect(-9, y - 1, 9, y + 1, col(110, 110, 116));
    }
  });
}

void draw_trim_pointer(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plate_with_legend(c, L, e, -e.h * 0.5f + 2);
  if (e.type == 69 || e.type == 71) {
    // Rudder and aileron pointers move across, 15 units each way.
    for (int k = -3; k <= 3; k++) c.rect(k * 5.0f - 0.5f, 2, k * 5.0f + 0.5f, k ? 7.0f : 9.0f, L.mark);
    save(c, e.type, 0);
    strip(e.type, 1, 1, 8, 14, [&](canvas& s, int) { s.polygon({{0, 7}, {4, -5}, {-4, -5}}, kWhite); });
    return;
  }
  const int ticks = e.type == 73 ? 4 : 5;  // the rotor trim's pointer runs 20 units each way
  for (int k = -ticks; k <= ticks; k++) c.rect(-10, k * 5.0f - 0.5f, k ? -5.0f : -2.0f, k * 5.0f + 0.5f, L.mark);
  if (e.type == 67) c.text("T/O", 6, -3, 5.0f, 0.9f, kGreen, true, 4.0f);
  save(c, e.type, 0);
  strip(e.type, 1, 1, 14, 8, [&](canvas& s, int) { s.polygon({{-7, 0}, {5, 4}, {5, -4}}, kWhite); });
}

void draw_gear_handle(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plate_with_legend(c, L, e, -e.h * 0.5f + 3);
  c.text("UP", -e.w * 0.5f + 10, e.h * 0.5f - 14, 6.0f, 1.0f, L.mark, true, 4.5f);
  c.text("DN", -e.w * 0.5f + 10, -e.h * 0.5f + 10, 6.0f, 1.0f, L.mark, true, 4.5f);
  save(c, e.type, 0);
  // Up, down, and (three frames) a spare down; the throw and the knob scale with the plate.
  const float fh = e.h - 24.0f, reach = fh * 0.375f, knob = fh * 0.1f;
  strip(e.type, 1, e.frames[0], 32, (int)fh, [&](canvas& s, int k) {
    const float d = k ? -1.0f : 1.0f;
    s.rect(-2.5f, std::min(0.0f, (reach - 2) * d), 2.5f, std::max(0.0f, (reach - 2) * d), col(190, 190, 196));
    s.disc(0, reach * d, knob, kWhite);
    s.disc(0, reach * d, knob * 0.625f, col(200, 200, 200));
  });
}

// A lamp strip: frame 0 dark, then lit; a three-frame gear lamp shows red in transit, then green.
void draw_lamp_strip(int type, int frames, int fw, int fh, const std::string& legend, rgba lit) {
  strip(type, 1, frames, fw, fh, [&](canvas& s, int k) {
    const bool on = k > 0;
    const rgba shade = on ? (k == 1 && frames == 3 ? kRed : lit) : col(40, 40, 40);
    s.rounded_rect(-fw * 0.5f + 1, -fh * 0.5f + 1, fw * 0.5f - 1, fh * 0.5f - 1, 2, shade);
    if (!legend.empty())
      s.text(legend, 0, -3.5f, 7.0f, 1.1f, on ? kBlack : col(150, 150, 150), true,
             std::min(5.2f, (fw - 4.0f) / (float)legend.size()));
  });
}

void draw_small(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3, L.bezel);
  // The legend engraved on the housing too, so the unlit lamp still reads.
  const std::size_t n = std::max<std::size_t>(std::strlen(e.legend), 1);
  if (e.legend[0]) c.text(e.legend, 0, -3.5f, 7.0f, 1.0f, col(150, 150, 150), true, std::min(5.2f, (e.w - 6.0f) / n));
  save(c, e.type, 0);
  const int fw = e.w - 4, fh = e.h - 4;
  switch (e.what) {
    case lamp: {
      const bool red = e.type == 138 || e.type == 361 || e.type == 356 || e.type == 610;
      draw_lamp_strip(e.type, 2, fw, fh, e.legend, red ? kRed : kAmber);
      break;
    }
    case gear_lamp: draw_lamp_strip(e.type, e.frames[0], fw, fh, "", kGreen); break;
    case push_button:
    case ap_button:
      strip(e.type, 1, e.frames[0], fw, fh, [&](canvas& s, int k) {
        const rgba face = k == 0 ? col(60, 62, 66) : k == 1 ? col(250, 250, 250) : kGreen;
        s.rounded_rect(-fw * 0.5f + 1, -fh * 0.5f + 1, fw * 0.5f - 1, fh * 0.5f - 1, 3, col(90, 92, 96));
        s.rounded_rect(-fw * 0.5f + 2.5f, -fh * 0.5f + 2.5f, fw * 0.5f - 2.5f, fh * 0.5f - 2.5f, 2, face);
        s.text(e.legend, 0, -3.5f, 7.0f, 1.1f, k ? kBlack : kWhite, true,
               std::min(5.2f, (fw - 5.0f) / (float)std::max<std::size_t>(std::strlen(e.legend), 1)));
      });
      break;
    default: break;
  }
}

// A selector knob of n positions spread over the upper half, a dot at each;
// frame k points at position k.
void draw_rotary(const entry& e, const look& L) {
  const int n = e.frames[0];
  auto at = [n](int k) { return n > 1 ? -90.0f + 180.0f * k / (n - 1) : 0.0f; };
  canvas c(e.w, e.h);
  c.centre();
  c.disc(0, 0, e.w * 0.5f, L.face);
  for (int k = 0; k < n; k++) {
    const pt p = polar(at(k), e.w * 0.5f - 4);
    c.disc(p.x, p.y, 1.6f, L.mark);
  }
  c.text(e.legend, 0, -e.h * 0.5f + 3, 6.0f, 1.0f, L.mark, true, std::min(4.5f, (e.w - 6.0f) / (float)std::max<std::size_t>(std::strlen(e.legend), 1)));
  save(c, e.type, 0);
  strip(e.type, 1, n, 32, 32, [&](canvas& s, int k) {
    const pt p = polar(at(k), 13), q = polar(at(k) + 180, 8);
    s.disc(0, 0, 11, L.rim);
    s.line(q.x, q.y, p.x, p.y, 5.0f, col(230, 230, 230));
    s.disc(p.x, p.y, 2.0f, kWhite);
  });
}

void draw_ap_knob(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.disc(0, 0, 15, L.rim);
  c.disc(0, 0, 12, col(30, 30, 32));
  for (int k = 0; k < 12; k++) tick(c, k * 30.0f, 10, 12, 1.2f, col(90, 90, 96));
  save(c, e.type, 0);
  if (e.frames[0]) {
    // The bank ring: a pointer at its limit, 10 to 30 degrees and auto.
    strip(e.type, 1, 7, e.w, e.h, [&](canvas& s, int k) {
      s.ring(0, 0, 13, 16, col(70, 70, 76));
      const pt p = polar(-90 + k * 25.0f, 14.5f);
      s.disc(p.x, p.y, 2.2f, kWhite);
    });
  }
}

void draw_ap_counter(const entry& e, const look& L) {
  const int dig = e.type == 286 || e.type == 289 ? 4 : 3;
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3, L.face);
  c.text(e.legend, 0, e.h * 0.5f - 8, 6.0f, 1.0f, L.mark, true, 4.5f);
  save(c, e.type, 0);
  drum_strip(e.type, 1, dig, 12, 1);
  drum_cover(e.type, 3, 1, L, dig * 13.0f - 1.0f);
}

void draw_drum_box(const entry& e, const look& L) {
  const int dig = e.type == 548 || e.type == 549 ? 4 : 3;
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3, L.face);
  c.text(e.legend, -e.w * 0.5f + 6, -3.5f, 7.0f, 1.1f, L.mark, true, 5.0f);
  save(c, e.type, 0);
  drum_strip(e.type, 1, dig, 12, 0);
  drum_cover(e.type, 3, 1, L, 12.0f * dig);
}

void draw_tape(const entry& e, const look& L) {
  // The tape rows of its calibration: value v lies at row t_bot + (v -
  // v_bot) x (t_top - t_bot) / (v_top - v_bot), counted from the bottom.
  const int file = e.type == 87 ? 1 : e.type == 88 ? 3 : 5;
  const tape_geo& g = TAPES[file][0];
  const int h = e.type == 87 ? 1024 : 512, w = 48;
  canvas tape(w, h);
  tape.origin(0, (float)h);
  tape.rect(0, 0, (float)w, (float)h, col(40, 42, 46));
  const float per = (g.t_top - g.t_bot) / (g.v_top - g.v_bot);
  const float minor = e.type == 87 ? 5 : e.type == 88 ? 0.05f : 250;
  const int every = e.type == 87 ? 4 : e.type == 88 ? 2 : 4;  // labelled minor ticks
  const int n = (int)std::lround((g.v_top - g.v_bot) / minor);
  for (int k = 0; k <= n; k++) {
    const float v = g.v_bot + k * minor, t = g.t_bot + (v - g.v_bot) * per;
    const bool big = k % 2 == 0;
    const float row = std::round(t);  // marks on whole texel rows
    tape.rect(big ? w - 12.0f : w - 7.0f, row - 1.0f, (float)w, row + 1.0f, kWhite);
    if (k % every == 0) {
      std::string s;
      if (e.type == 88) s = num((int)std::lround(v * 10) / 10) + "." + num((int)std::lround(v * 10) % 10);
      else if (e.type == 130) s = num((int)std::lround(std::fabs(v) / 1000)) + (std::fabs(v) >= 1 && std::lround(std::fabs(v)) % 1000 ? ".5" : "");
      else s = num((int)std::lround(v));
      tape.text(s, 16, t - 4.5f, 9.0f, 1.3f, kWhite, true, 6.0f);
    }
  }
  save(tape, e.type, 1);
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 4, L.bezel);
  c.text(e.legend, 0, -e.h * 0.5f + 3, 7.0f, 1.1f, L.mark);
  save(c, e.type, 0);
  canvas mask(56, 160);
  mask.centre();
  cover_with_window(mask, L, 28, 80, 0, 0, 48, 152);
  mask.polygon({{28, 0}, {20, 5}, {20, -5}}, kAmber);  // the index
  save(mask, e.type, 3);
}

// ---- radios -----------------------------------------------------------------------------------

void head_case(canvas& c, const look& L, const entry& e) {
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 4, L.bezel);
  c.rounded_rect(-e.w * 0.5f + 3, -e.h * 0.5f + 3, e.w * 0.5f - 3, e.h * 0.5f - 3, 3, col(26, 26, 28));
  screw_heads(c, L, std::min(e.w, e.h) * 0.5f - 5);
}
void read_out_window(canvas& c, float x, float y, float w) { c.rect(x - w * 0.5f, y - 8, x + w * 0.5f, y + 8, col(4, 6, 6)); }

// The GPS heads: the read-out windows behind the text rows, the type
// buttons and the cursor and step buttons where the head's drawer looks for
// them (slot units about the centre, y up).
void gps_face(canvas& c, const entry& e, const look& L) {
  const int f = e.type == 232 ? 0 : e.type == 233 ? 1 : 2;
  static const float bx[3][8] = {{64, 64, 64, 64, 63, 63, 53, 73}, {-65, -65, -65, -65, -25, -5, 15, 35},
                                 {-50, -25, -50, -25, 25, 25, 0, 50}};
  static const float by[3][8] = {{12, -3, -18, -33, 40, 20, 30, 30}, {25, 10, -5, -20, -45, -45, -45, -45},
                                 {-16, -16, -33, -33, -16, -33, -16, -16}};
  static const float os[3][2] = {{-7, -4}, {17, -6}, {10, -4}};
  static const char* label[8] = {"APT", "VOR", "NDB", "FIX", "+", "-", "<", ">"};
  const float osx = os[f][0], osy = os[f][1];
  // Name, identifier and bearing, distance; speed and time; the deviation row.
  c.rect(osx - 68, osy - 2, osx + 56, osy + 31, col(4, 6, 6));
  if (f < 2) c.rect(osx - 30, osy - 11, osx + 32, osy - 2, col(4, 6, 6));
  for (int b = 0; b < 8; b++) {
    const float s = b < 4 ? 8.0f : 6.0f;
    c.rounded_rect(bx[f][b] - s + 1, by[f][b] - s + 1, bx[f][b] + s - 1, by[f][b] + s - 1, 2, col(70, 72, 76));
    c.text(label[b], bx[f][b], by[f][b] - 2.5f, 5.0f, 0.9f, L.mark, true, b < 4 ? 3.8f : 4.0f);
  }
  c.text(e.legend, f == 0 ? 40 : f == 1 ? -40 : 60, e.h * 0.5f - 10, 6.0f, 1.0f, L.mark, true, 4.8f);
}

// The flight-plan units: the screen, the line keys beside it, two rows of
// function keys, the sign key and the keyboard, where the unit's drawer
// looks for them.
void fms_face(canvas& c, const entry& e, const look& L) {
  const bool small = e.type == 390;
  const float txt = small ? -19 : 0, sel = small ? -15 : -2, big = small ? 6 : 9, sma = small ? 5 : 7;
  const float top = small ? 2 : 12, bot = small ? -10 : -6, dy = small ? 10 : 15, osx = small ? -4 : -5,
              osy = small ? 1 : 0;
  const rgba key = col(70, 72, 76);
  c.rect(-66, txt + 22, 86, txt + 79, col(4, 6, 6));
  for (int row = 0; row < 3; row++)
    for (float x : {-76.0f, 76.0f}) {
      const float y = sel + 61 - 10.0f * (float)row;
      c.rounded_rect(x - 4, y - 4, x + 4, y + 4, 1.5f, key);
    }
  static const char* fun[2][5] = {{"CLR", "PRV", "NXT", "DEL", "ACT"}, {"APT", "VOR", "NDB", "FIX", "L/L"}};
  for (int r = 0; r < 2; r++)
    for (int k = 0; k < 5; k++) {
      const float x = -56.0f + 23.0f * (float)k, y = r ? bot : top;
      c.rounded_rect(x - big + 1, y - big + 1, x + big - 1, y + big - 1, 2, key);
      c.text(fun[r][k], x, y - 2.5f, 5.0f, 0.9f, L.mark, true, small ? 3.4f : 4.0f);
    }
  static const char* keys[5][8] = {{"1", "2", "3", "A", "B", "C", "D", "E"}, {"4", "5", "6", "F", "G", "H", "I", "J"},
                                   {"7", "8", "9", "K", "L", "M", "N", "O"}, {"<", "0", "END", "P", "Q", "R", "S", "T"},
                                   {"LD", "SV", "U", "V", "W", "X", "Y", "Z"}};
  auto small_key = [&](float x, float y, const char* t) {
    c.rounded_rect(x - sma + 1, y - sma + 1, x + sma - 1, y + sma - 1, 1.5f, key);
    c.text(t, x, y - 2.5f, 5.0f, 0.9f, L.mark, true, std::strlen(t) > 2 ? 3.0f : 4.0f);
  };
  for (int i = 0; i < 8; i++)
    for (int j = 0; j < 5; j++) small_key((float)i * 17 - 55 + osx, -26 - (float)j * dy + osy, keys[j][i]);
  small_key(7 * 17 - 55 + osx, dy - 22 + osy, "+-");
}

void draw_radio(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  head_case(c, L, e);
  switch (e.what) {
    case gps:
      gps_face(c, e, L);
      break;
    default:  // the flight-plan computer: a screen and keys
      fms_face(c, e, L);
      break;
  }
  save(c, e.type, 0);
  if (e.what == gps && e.frames[0] == 4)
    strip(e.type, 1, 4, 24, 12, [&](canvas& s, int k) {
      static const char* kind[4] = {"APT", "VOR", "NDB", "FIX"};
      s.text(kind[k], 0, -3.5f, 7.0f, 1.1f, kGreen, true, 5.0f);
    });
  if (e.what == gps && e.frames[0] == 2)  // a ring round a type button: dark, lit
    strip(e.type, 1, 2, 20, 20, [&](canvas& s, int k) { s.ring(0, 0, 8, 9.5f, k ? kGreen : col(50, 52, 56)); });
  if (e.frames[3]) {
    if (e.what == gps || e.what == fms) text_grid(e.type, 4);
    else digit_grid(e.type, e.fam, 4, digit_rows(e.type));
  }
}

// ---- transponders, audio panels and marker lamps --------------------------------------------
// The controls sit where the transponder and audio drawers test the mouse:
// the art draws the fixed parts (windows, keys, the concentric knob, lamp
// sockets), the strips the parts that move.

void plain_case(canvas& c, const look& L, const entry& e) {
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 4, L.bezel);
  c.rounded_rect(-e.w * 0.5f + 2, -e.h * 0.5f + 2, e.w * 0.5f - 2, e.h * 0.5f - 2, 3, col(26, 26, 28));
}
// A read-out window behind digit cells whose left edges run from x0 to x1, centred on y.
void digit_window(canvas& c, float x0, float x1, float y) {
  c.rect(x0 - 3, y - 7, x1 + kDigitCell + 3, y + 7, col(4, 6, 6));
}
void lamp_socket(canvas& c, float x, float y) { c.disc(x, y, 4.5f, col(12, 14, 12)); }
void key_cap(canvas& c, float x, float y, float s, const std::string& label, const look& L) {
  c.rounded_rect(x - s + 1, y - s + 1, x + s - 1, y + s - 1, 1.5f, L.rim);
  c.text(label, x, y - s * 0.55f, s * 1.1f, 1.0f, kBlack, true, s * 0.8f);
}

void draw_transponder(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plain_case(c, L, e);
  const float lh = 5.0f;  // legend height
  switch (e.type) {
    case 239:  // a knob under each digit
      digit_window(c, -38, 31, 10);
      for (float x : {-37.0f, -14.0f, 9.0f, 32.0f}) {
        c.disc(x, -11, 8, L.rim);
        c.disc(x, -11, 6, col(40, 40, 44));
      }
      c.rounded_rect(-74, 2, -62, 14, 2, L.rim);
      c.text("ID", -68, 6, lh, 1.0f, kBlack);
      lamp_socket(c, -66, -6);
      c.text(e.legend, -66, -19, lh, 1.0f, L.mark);
      break;
    case 240:  // selector, buttons and one concentric knob
      digit_window(c, -25, 5, 17);
      c.disc(16, -21, 14, L.rim);
      c.disc(16, -21, 12, col(40, 40, 44));
      c.disc(16, -21, 5, L.rim);
      lamp_socket(c, -34, -31);
      c.text("1 2", 28, 30, lh, 1.0f, L.mark);
      c.text(e.legend, -46, 28, lh, 1.0f, L.mark, false);
      break;
    default: {  // keypads
      const bool large = e.type == 241;
      const float s = large ? 7 : 5;
      const float cx[3] = {large ? -30.0f : -41.0f, large ? -16.0f : -27.0f, large ? -2.0f : -13.0f};
      const float cy[3] = {large ? 11.0f : 10.0f, large ? -4.0f : 0.0f, large ? -19.0f : -10.0f};
      static const char* keys[9] = {"1", "2", "3", "4", "5", "6", "7", "0", "C"};
      for (int k = 0; k < 9; k++) key_cap(c, cx[k % 3], cy[k / 3], s, keys[k], L);
      if (large) {
        digit_window(c, 27, 51, 12);
        c.rounded_rect(10, -22, 24, -8, 2, L.rim);
        c.text("ID", 17, -17.5f, lh, 1.0f, kBlack);
        lamp_socket(c, -16, 21);
      } else {
        digit_window(c, 12, 36, 8);
        c.rounded_rect(-2, -14, 10, -4, 2, L.rim);
        c.text("ID", 4, -11, 4.0f, 0.9f, kBlack);
        lamp_socket(c, 4, 8);
      }
      break;
    }
  }
  save(c, e.type, 0);
  // Layer 1: the mode knob's positions, then on the airline head the
  // selector at 1 and 2 and a button released and pressed.
  const int n = e.frames[0];
  const int knob_positions = e.type == 240 ? 4 : n;
  strip(e.type, 1, n, 20, 20, [&](canvas& f, int k) {
    if (k < knob_positions) {
      f.disc(0, 0, 8, L.rim);
      f.disc(0, 0, 6.5f, col(30, 30, 32));
      const pt p = polar(-60 + k * 120.0f / (knob_positions - 1), 7.5f);
      f.line(0, 0, p.x, p.y, 2.0f, kWhite);
    } else if (k < 6) {  // the 1/2 selector
      f.disc(0, 0, 7, L.rim);
      const pt p = polar(k == 4 ? -40.0f : 40.0f, 7);
      f.line(0, 0, p.x, p.y, 2.0f, kBlack);
    } else {  // a button, pressed darker and lower
      const float d = k == 7 ? 1.0f : 0.0f;
      f.rounded_rect(-6, -6 - d, 6, 6 - d, 2, k == 7 ? L.bezel : L.rim);
    }
  });
  // Layer 2: the reply lamp in the left half; the right half stays empty.
  strip(e.type, 2, 1, 16, 8, [&](canvas& f, int) { f.disc(-4, 0, 3.5f, kAmber); });
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

void draw_audio_panel(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plain_case(c, L, e);
  save(c, e.type, 0);
  // Layer 1: each selector as a pair of frames, off and on, then on the
  // light-aircraft face the volume switch, the power lamp and the "all" switch.
  static const char* names[8] = {"C1", "C2", "N1", "N2", "A1", "A2", "DME", "MKR"};
  const bool ga = e.type == 211;
  const int fw = ga ? 12 : 18, fh = ga ? 10 : 12;
  strip(e.type, 1, e.frames[0], fw, fh, [&](canvas& f, int k) {
    const bool on = k % 2 == 1;
    if (k < 16) {
      f.rounded_rect(-fw * 0.5f + 0.5f, -fh * 0.5f + 0.5f, fw * 0.5f - 0.5f, fh * 0.5f - 0.5f, 1.5f,
                     on ? kGreen : col(50, 52, 56));
      const float h = fh * 0.5f, adv = std::min(h * 0.75f, (fw - 2.0f) / (float)std::strlen(names[k / 2]));
      f.text(names[k / 2], 0, -h * 0.5f, h, 0.9f, on ? kBlack : kWhite, true, adv);
    } else if (k < 18 || k >= 20) {  // a toggle: the lever down or up
      f.disc(0, 0, 2.5f, L.rim);
      f.line(0, 0, 0, on ? 4.5f : -4.5f, 1.8f, kWhite);
    } else {  // the power lamp
      f.disc(0, 0, 3.5f, on ? kGreen : col(20, 30, 20));
    }
  });
}

void draw_markers(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  plain_case(c, L, e);
  static const char* letters[3] = {"O", "M", "I"};
  for (int k = 0; k < 3; k++) {
    lamp_socket(c, -11.0f + 11.0f * k, 0);
    c.text(letters[k], -11.0f + 11.0f * k, -11, 4.0f, 0.9f, L.mark);
  }
  save(c, e.type, 0);
  // Layer 2: the outer, middle and inner lamps lit, each fitting its 11-unit spacing.
  strip(e.type, 2, 3, 10, 10, [&](canvas& f, int k) {
    const rgba m[3] = {kBlue, kAmber, kWhite};
    f.disc(0, 0, 4.5f, m[k]);
  });
}

// An autopilot target read-out: a digit window, the knob beside it on the
// right (types 290 to 293), or a glass display with its lit face (592 to 595).
void draw_ap_readout(const entry& e, const look& L) {
  const bool glass = e.frames[0] > 0;
  const int t = glass ? e.type - 302 : e.type;
  const int dig = t == 292 ? 5 : t == 293 ? 4 : 3;
  const float left = (glass ? 6.0f : 0.0f) + (t == 292 ? -20.0f : t == 293 ? -15.0f : -10.0f);
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3, L.bezel);
  // The window leaves a cell on the left for the vertical speed's minus sign.
  c.rect(left - (t == 293 ? 9.0f : 1.0f), -7, left + dig * 8.0f + 1, 9, col(8, 8, 10));
  c.text(e.legend, left + dig * 4.0f, 10, 5.0f, 0.9f, L.mark, true, 4.0f);
  if (!glass) {
    c.disc(26, 0, 7, L.rim);
    c.disc(26, 0, 5, col(30, 30, 32));
  }
  save(c, e.type, 0);
  if (glass)
    strip(e.type, 1, 1, e.w - 4, e.h - 4, [&](canvas& s, int) {
      s.rounded_rect(-e.w * 0.5f + 3, -e.h * 0.5f + 3, e.w * 0.5f - 3, e.h * 0.5f - 3, 2, col(10, 26, 20));
    });
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

// A flap light: the lamp on the left (29 units from the centre), its legend
// to the right.
void draw_flap_light(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3, L.bezel);
  c.text(e.legend, 8, -3.5f, 7.0f, 1.0f, L.mark, true, 5.0f);
  save(c, e.type, 0);
  strip(e.type, 1, 2, 14, 14, [&](canvas& s, int k) { s.disc(0, 0, 6, k ? (e.type == 601 ? kAmber : kGreen) : col(40, 40, 40)); });
}

// The synchroscope: a dial whose disc (layer 2) turns with the propellers' mismatch.
void draw_synchroscope(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  c.text(e.legend, 0, -r * 0.55f, 6.0f, 1.0f, L.mark, true, 4.5f);
  save(c, e.type, 0);
  strip(e.type, 2, 1, e.w - 16, e.h - 16, [&](canvas& s, int) {
    s.ring(0, 0, r - 14, r - 10, L.mark);
    for (int k = 0; k < 4; k++) {
      const pt p = polar(k * 90.0f, r - 12);
      s.disc(p.x, p.y, 3, kWhite);
    }
  });
}

// ---- NAV, COM, ADF and DME heads ------------------------------------------------------------
// The windows, knobs and switches stand where the heads' drawer places its
// read-outs and tests the mouse; read-out x is the first digit cell's left edge.

struct head_parts {
  bool nav, com, adf, dme, ff;
};
head_parts parts_of(int type) {
  switch (type) {
    case 215: case 217: return {true, false, false, false, false};
    case 216: case 218: return {true, false, false, false, true};
    case 219: case 221: return {false, true, false, false, false};
    case 220: case 222: return {false, true, false, false, true};
    case 223: case 225: return {true, true, false, false, false};
    case 224: case 226: return {true, true, false, false, true};
    case 227: case 229: return {false, false, true, false, false};
    case 228: case 230: return {false, false, true, false, true};
    case 236: case 238: return {false, false, false, true, true};
    default: return {false, false, false, true, false};
  }
}

void readout_window(canvas& c, float x, float y, int places, int cell) {
  c.rounded_rect(x - 2, y - 7, x + places * cell + 2, y + 7, 1.5f, col(4, 6, 6));
}
void dual_knob_art(canvas& c, const look& L, float x, float y, float r) {
  c.disc(x, y, r, L.rim);
  c.disc(x, y, r - 1.5f, col(40, 40, 44));
  c.disc(x, y, r * 0.5f, L.rim);
  c.disc(x, y, r * 0.5f - 1.2f, col(56, 56, 60));
}

void draw_radio_head(const entry& e, const look& L) {
  const int cell = digit_cell(e.type);
  canvas c(e.w, e.h);
  c.centre();
  // The case without screw heads: the knobs and buttons fill the corners.
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 4, L.bezel);
  c.rounded_rect(-e.w * 0.5f + 3, -e.h * 0.5f + 3, e.w * 0.5f - 3, e.h * 0.5f - 3, 3, col(26, 26, 28));
  const float top = e.h * 0.5f - 4;
  if (e.what == radio_head) {
    const bool big = e.type == 231;
    const float sx[3] = {big ? -45.0f : -35.0f, big ? -18.0f : -13.0f, 9.0f};
    const float sy1 = big ? -6 : 1, sy2 = big ? -26 : -11, fy = big ? 19 : 13;
    readout_window(c, big ? -54 : -46, fy, 6, cell);
    readout_window(c, big ? 24 : 10, fy, 6, cell);
    static const char* what[3] = {"NAV", "COM", "ADF"};
    for (int k = 0; k < 3; k++) {
      if (big) c.text(what[k], sx[k], sy1 + 11, 5.0f, 0.9f, L.mark, true, 4.0f);
      if (!big) {
        // The small head's buttons are printed on its face.
        c.rounded_rect(sx[k] - 6, sy1 - 6, sx[k] + 6, sy1 + 6, 2, col(60, 62, 66));
        c.rounded_rect(sx[k] - 6, sy2 - 6, sx[k] + 6, sy2 + 6, 2, col(60, 62, 66));
        c.text(what[k], sx[k], sy1 - 2.5f, 5.0f, 0.8f, L.mark, true, 3.6f);
        c.text(std::string(what[k]).substr(0, 1) + "2", sx[k], sy2 - 2.5f, 5.0f, 0.8f, L.mark, true, 3.6f);
        c.rounded_rect(-6, 8, 6, 20, 2, col(70, 72, 76));
        c.text("<>", 0, 11.5f, 5.0f, 0.9f, kWhite, true, 3.6f);
      }
    }
    dual_knob_art(c, L, big ? 54 : 37, big ? -18 : 0, big ? 14 : 12);
    save(c, e.type, 0);
    if (big) {
      // Six source buttons (off, on) and the flip-flop (released, pressed).
      strip(e.type, 1, 14, 20, 20, [&](canvas& s, int k) {
        const float h = k >= 12 ? 7.5f : 9.0f;
        s.rounded_rect(-h, -h, h, h, 2, k % 2 ? col(250, 250, 250) : col(70, 72, 76));
        static const char* name[6] = {"N1", "N2", "C1", "C2", "A1", "A2"};
        s.text(k >= 12 ? "<>" : name[k / 2], 0, -3, 6.0f, 1.0f, k % 2 ? kBlack : kWhite, true, 4.2f);
      });
    }
    strip(e.type, 2, 1, 8, 8, [&](canvas& s, int) { s.disc(0, 0, 3, kGreen); });
    digit_grid(e.type, e.fam, 4, digit_rows(e.type), cell);
    return;
  }

  const head_parts p = parts_of(e.type);
  if (e.what == dme_head && !p.ff) {
    const int t = e.type;
    // Read-out windows of every mode the head can show.
    if (t == 237) {
      readout_window(c, -76, 4, 6, cell);
      readout_window(c, -28, 4, 3, cell);
      readout_window(c, 2, 4, 3, cell);
    } else if (t == 235) {
      readout_window(c, -76, 4, 6, cell);
      readout_window(c, -22, 4, 6, cell);
    } else {
      readout_window(c, -76, 10, 6, cell);
      readout_window(c, -76, -4, 6, cell);
      readout_window(c, -22, 10, 3, cell);
    }
    if (t != 237) dual_knob_art(c, L, 64, t == 235 ? -7 : -5, 13);
    if (t == 235) c.text("F S", 38, -top + 1, 5.0f, 0.9f, L.mark, true, 6.0f);
    if (t == 237) c.text("N1 N2", 62, -top + 1, 5.0f, 0.9f, L.mark, true, 4.0f);
    c.text(e.legend, -62, -top + 1, 6.0f, 1.0f, L.mark, true, 4.8f);
    save(c, t, 0);
    // The switches: a lever left or right (454: three mode positions, then
    // the NAV1/NAV2 lever).
    const int n = e.frames[0];
    const int fw = t == 237 ? 32 : t == 235 ? 24 : 36, fh = t == 237 ? 16 : 12;
    strip(t, 1, n, fw, fh, [&](canvas& s, int k) {
      const int positions = (t == 454 && k < 3) ? 3 : 2;
      const int at = (t == 454 && k >= 3) ? k - 3 : k;
      const float span = (t == 454 && k >= 3) ? 24.0f : (float)fw;
      s.rounded_rect(-span * 0.5f + 1, -fh * 0.5f + 2, span * 0.5f - 1, fh * 0.5f - 2, 2, col(50, 52, 56));
      const float x = -span * 0.5f + span * (at + 0.5f) / positions;
      s.rounded_rect(x - 4, -fh * 0.5f + 1, x + 4, fh * 0.5f - 1, 2, kWhite);
    });
  } else {
    head_parts q = p;
    // The layout of the drawer: base positions, the BC family's, then the
    // NAV-COM shift.
    struct spot {
      float x, y;
    };
    spot nav_d = q.ff ? spot{-23, 26} : spot{-13, 14}, com_d = nav_d;
    spot adf_d = q.ff ? spot{-10, 25} : spot{-6, 8};
    spot nav_k = q.ff ? spot{15, -22} : spot{9, -14}, com_k = nav_k;
    spot adf_k = q.ff ? spot{15, -22} : spot{0, -10};
    const spot dme_k = {15, -22};
    if (q.nav && q.com) {
      nav_d.x += 40;
      nav_k.x += 40;
      com_d.x -= 39;
      com_k.x -= 39;
    }
    auto part_art = [&](spot d, spot k, int places, const char* name, bool knob) {
      if (places) {
        readout_window(c, d.x, d.y, places, cell);
        if (q.ff) readout_window(c, d.x, d.y - 10, places, cell);
      }
      if (knob) dual_knob_art(c, L, k.x, k.y, 12);
      if (q.ff) {
        c.text("STO", k.x - 30, k.y + 6, 4.5f, 0.8f, L.mark, true, 3.4f);
        c.text("TST", k.x - 30, k.y - 12, 4.5f, 0.8f, L.mark, true, 3.4f);
      }
      if (!name[0]) return;
      if (q.ff) c.text(name, d.x + places * cell * 0.5f, d.y - 27, 5.0f, 0.9f, L.mark, true, 4.2f);
      else c.text(name, d.x - 14, d.y - 3, 5.0f, 0.9f, L.mark, true, 4.2f);
    };
    if (q.nav) part_art(nav_d, nav_k, 6, "NAV", true);
    if (q.com) part_art(com_d, com_k, 6, "COM", true);
    if (q.adf) {
      part_art(adf_d, adf_k, 3, "ADF", q.ff);
      if (!q.ff)
        for (int d = 0; d < 3; d++) {
          const float x = adf_k.x + (d - 1) * 18.0f;
          c.rounded_rect(x - 7, adf_k.y - 7, x + 7, adf_k.y + 7, 2, col(60, 62, 66));
          c.polygon({{x - 4, adf_k.y - 1}, {x + 1, adf_k.y + 4}, {x - 4, adf_k.y + 4}}, kWhite);
          c.polygon({{x + 4, adf_k.y + 1}, {x - 1, adf_k.y - 4}, {x + 4, adf_k.y - 4}}, kWhite);
        }
    }
    if (q.dme) {
      part_art({-32, 24}, dme_k, 0, "", true);
      readout_window(c, -32, 24, 6, cell);
      readout_window(c, -32, 12, 6, cell);
      c.text(e.type == 236 ? "F/S" : "N1/2", 26, 5, 4.5f, 0.8f, L.mark, true, 3.4f);
    }
    if (!q.ff && e.legend[0]) c.text(e.legend, -34, -16, 5.0f, 0.9f, L.mark, true, 4.2f);
    save(c, e.type, 0);
    if (q.ff) {
      // Power knob 0..2 (ADF 0..3), flip-flop pressed and released, the sto
      // and tes buttons released and pressed.
      const int n = e.frames[0], power_frames = n == 8 ? 4 : 3;
      strip(e.type, 1, n, 20, 20, [&](canvas& s, int k) {
        if (k < power_frames) {
          s.disc(0, 0, 9, L.rim);
          s.disc(0, 0, 7.5f, col(36, 36, 40));
          const pt tip = polar(-60.0f + 40.0f * k, 7.0f);
          s.line(0, 0, tip.x, tip.y, 2.0f, kWhite);
          return;
        }
        const int b = k - power_frames;  // 0 pressed, 1 released, 2 released, 3 pressed
        const bool pressed = b == 0 || b == 3;
        const float h = b < 2 ? 6.0f : 5.0f;
        s.rounded_rect(-h, -h, h, h, 1.5f, pressed ? col(200, 200, 200) : col(80, 82, 86));
        if (b < 2) s.text("<>", 0, -3, 6.0f, 1.0f, pressed ? kBlack : kWhite, true, 4.0f);
        else s.disc(0, 0, 1.5f, pressed ? kBlack : kWhite);
      });
    }
  }
  if (e.what == dme_head) {
    // Unit labels: 2 speed, 3 distance, 4 time, 5 frequency.
    strip(e.type, 2, 6, 18, 8, [&](canvas& s, int k) {
      static const char* unit[6] = {"-", "-", "KT", "NM", "MIN", "MHZ"};
      s.text(unit[k], 0, -3, 6.0f, 0.9f, kAmber, true, 4.2f);
    });
  }
  digit_grid(e.type, e.fam, 4, digit_rows(e.type), cell);
}

// ---- the small gauges -----------------------------------------------------------------------

// A read-out plate: a legend over a dark window around the digits.
void draw_digital_box(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3, L.bezel);
  c.rect(-e.w * 0.5f + 4, -8, e.w * 0.5f - 4, 8, col(4, 6, 6));
  c.text(e.legend, 0, e.h * 0.5f - 7.5f, 5.0f, 0.9f, L.mark, true, 4.2f);
  save(c, e.type, 0);
  if (e.frames[0])  // the thermometer: C and F legends, its unit button up and held
    strip(e.type, 1, e.frames[0], 16, 16, [&](canvas& s, int k) {
      // The unit letter in the frame's right half, clear of the last digit.
      if (k < 2) s.text(k ? "F" : "C", 4, -3.5f, 7.0f, 1.2f, kWhite);
      else s.disc(0, 0, 7, k == 3 ? L.rim : col(70, 72, 76));
    });
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

// The scale of each round dial: its sweep in degrees and its tick count.
struct dial_sweep {
  int type;
  float a0, a1;
  int ticks;
};
constexpr dial_sweep kDialSweeps[] = {
    {348, -135, 135, 4},  {329, -124, 80, 12}, {378, -90, 270, 12}, {337, -218, 38, 8},  {397, -218, 38, 8},
    {419, -135, 135, 9},  {420, 0, 324, 9},    {421, -245, 65, 10}, {499, 0, 330, 11},
};

void draw_round_dial(const entry& e, const look& L) {
  const float r = e.w * 0.5f;
  dial_sweep d{e.type, -135, 135, 6};
  for (const dial_sweep& x : kDialSweeps)
    if (x.type == e.type) d = x;
  canvas c(e.w, e.h);
  c.centre();
  bezel(c, L, r);
  for (int k = 0; k <= d.ticks; k++) tick(c, d.a0 + (d.a1 - d.a0) * k / d.ticks, r - (k % 2 ? 9.0f : 12.0f), r - 5, L.sw, L.mark);
  c.text(e.legend, 0, -r * 0.45f, 6.0f, L.sw * 0.7f, L.mark, true, 4.6f);
  if (e.type == 419) c.disc(0, 0, 9, L.rim);  // the selector's knob
  save(c, e.type, 0);
  // Needle 0 long and white, needle 1 short and amber.
  strip(e.type, 2, e.frames[1], 12, (int)(2 * r - 8), [&](canvas& s, int k) {
    if (k == 0) needle(s, r - 8, 4.0f, L.needle);
    else needle(s, r * 0.6f, 4.0f, kAmber);
  });
  if (e.frames[2]) {
    canvas cover(e.w, e.h);
    cover.centre();
    cover.ring(0, 0, r - 4, r, L.bezel);
    cover.disc(0, 0, 3.5f, L.rim);
    save(cover, e.type, 3);
  }
}

void draw_clock_timer(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 6, L.bezel);
  c.rect(-e.w * 0.5f + 6, -3, e.w * 0.5f - 6, 15, col(4, 6, 6));
  save(c, e.type, 0);
  // The mode button (up, held) and the start/stop/reset button (up, held).
  strip(e.type, 1, 4, 16, 16, [&](canvas& s, int k) {
    s.disc(0, 0, 7.5f, k % 2 ? L.rim : col(70, 72, 76));
    s.text(k < 2 ? "M" : "S", 0, -3, 6.0f, 1.0f, kWhite);
  });
  if (e.frames[2]) {
    // The mode legends: (UT,) LT, DT, ET.
    static const char* kModes[4] = {"UT", "LT", "DT", "ET"};
    const int first = e.frames[2] == 4 ? 0 : 1;
    // Low in a tall frame, below the digits' line when drawn at y = 2.
    strip(e.type, 3, e.frames[2], 20, 16, [&](canvas& s, int k) { s.text(kModes[first + k], 0, -7.5f, 5.0f, 0.9f, kAmber, true, 4.0f); });
  }
  digit_grid(e.type, e.fam, 4, digit_rows(e.type));
}

void draw_small_parts(const entry& e, const look& L) {
  const float hw = e.w * 0.5f, hh = e.h * 0.5f;
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-hw, -hh, hw, hh, 3, e.type == 332 ? L.bezel : L.face);
  if (e.type == 339) c.text(e.legend, 0, -3.5f, 7.0f, 1.0f, col(150, 150, 150), true, 5.2f);
  if (e.type == 449) c.text(e.legend, 0, -hh + 2.5f, 5.0f, 0.9f, L.mark, true, 4.2f);
  if (e.type == 418) c.text(e.legend, 0, hh - 8, 5.0f, 0.9f, L.mark, true, 4.2f), c.disc(0, -19, 12, L.rim);
  if (e.type == 332) {
    // The scope: one unit a nautical mile, rings at 22 and 44.
    c.disc(0, 0, 46, col(4, 8, 6));
    c.ring(0, 0, 21.5f, 22.5f, col(40, 90, 60));
    c.ring(0, 0, 43.5f, 44.5f, col(40, 90, 60));
    c.polygon({{0, 6}, {-4, -4}, {4, -4}}, L.mark);
  }
  save(c, e.type, 0);
  switch (e.type) {
    case 339:
      // One frame: the lamp lit.
      strip(e.type, 1, 1, e.w - 4, e.h - 4, [&](canvas& s, int) {
        s.rounded_rect(-hw + 3, -hh + 3, hw - 3, hh - 3, 2, kRed);
        s.text(e.legend, 0, -3.5f, 7.0f, 1.1f, kBlack, true, 5.2f);
      });
      break;
    case 437:
      // Fast (a circle), on speed (a bar), slow (a chevron).
      strip(e.type, 2, 3, 24, 16, [&](canvas& s, int k) {
        if (k == 0) s.ring(0, 0, 4, 6.5f, kGreen);
        else if (k == 1) s.rounded_rect(-9, -3, 9, 3, 1.5f, kGreen);
        else s.polygon({{-9, 5}, {9, 5}, {0, -5}}, kAmber);
      });
      break;
    case 449:
      strip(e.type, 1, 2, 24, 5, [&](canvas& s, int k) { s.rect(-11, -2, 11, 2, k ? kBlue : col(30, 32, 36)); });
      break;
    case 332:
      strip(e.type, 1, 1, 4, 4, [&](canvas& s, int) { s.disc(0, 0, 1.8f, kGreen); });
      break;
    case 418:
      drum_strip(e.type, 1, 3, 12, 1);
      drum_cover(e.type, 3, 2, L, 3 * 13.0f - 1.0f);
      break;
    default: break;
  }
  if (e.frames[2] && e.type != 418) {
    canvas cover(e.w, e.h);
    cover.centre();
    cover.rounded_rect(-hw, -hh, hw, hh, 3, L.bezel);
    if (e.type == 332) cover.cut_disc(0, 0, 46);
    else cover.cut_rect(-hw + 4, -hh + 10, hw - 4, hh - 4);
    save(cover, e.type, 3);
  }
}

// The short tapes: their calibration file, the tape's height, the value
// between ticks and the ticks between labels.
struct small_tape {
  int type, file, h;
  float minor;
  int every;
};
constexpr small_tape kSmallTapes[] = {{89, 0, 512, 2.5f, 4}, {330, 2, 256, 0.5f, 2}, {335, 4, 512, 125, 4}};

void draw_linear_gauge(const entry& e, const look& L) {
  small_tape d = kSmallTapes[0];
  for (const small_tape& x : kSmallTapes)
    if (x.type == e.type) d = x;
  const tape_geo& g = TAPES[d.file][0];
  const bool radalt = e.type == 335;
  // The radar altimeter's window is short: the lamp sits above it, the
  // decision-height drums below.
  const float win_w = radalt ? 40 : 48, win_h = radalt ? 72 : 152;
  const int w = (int)win_w;
  canvas tape(w, d.h);
  tape.origin(0, (float)d.h);
  tape.rect(0, 0, (float)w, (float)d.h, col(40, 42, 46));
  const float per = (g.t_top - g.t_bot) / (g.v_top - g.v_bot);
  const int n = (int)std::lround((g.v_top - g.v_bot) / d.minor);
  for (int k = 0; k <= n; k++) {
    const float v = g.v_bot + k * d.minor, t = g.t_bot + (v - g.v_bot) * per, row = std::round(t);
    tape.rect(k % 2 ? w - 7.0f : w - 12.0f, row - 1.0f, (float)w, row + 1.0f, kWhite);
    if (k % d.every == 0) tape.text(num((int)std::lround(radalt ? v / 100 : v)), 15, t - 4.5f, 9.0f, 1.3f, kWhite, true, 6.0f);
  }
  save(tape, e.type, 1);
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 4, L.bezel);
  c.text(e.legend, 0, -e.h * 0.5f + 3, 7.0f, 1.1f, L.mark);
  if (radalt) c.disc(12, -46, 8, L.rim);  // the decision-height knob
  save(c, e.type, 0);
  // The window (frame 0) and, for the radar altimeter, the drums' frame
  // (frame 1: a rim around the 20 x 13 drums, clear elsewhere).
  const int fw = (int)win_w + 8, fh = (int)win_h + 8;
  strip(e.type, 3, e.frames[2], fw, fh, [&](canvas& m, int k) {
    if (k == 0) {
      cover_with_window(m, L, fw * 0.5f, fh * 0.5f, 0, 0, win_w, win_h);
      m.polygon({{fw * 0.5f, 0}, {fw * 0.5f - 8, 5}, {fw * 0.5f - 8, -5}}, kAmber);  // the index
    } else {
      m.rounded_rect(-13, -9, 13, 9, 2, L.bezel);
      m.cut_rect(-10, -6.5f, 10, 6.5f);
    }
  });
  if (radalt) {
    // The decision-height lamp and the bug beside the tape.
    strip(e.type, 2, 2, 12, 10, [&](canvas& s, int k) {
      if (k == 0) s.rounded_rect(-5, -4, 5, 4, 1.5f, kAmber);
      else s.polygon({{-5, 4}, {-5, -4}, {4, 0}}, kAmber);
    });
    // Three narrow wheels fill the 20-unit window the drawer clips them to.
    drum_strip(e.type, 4, 3, 6.6f, 0);
  }
}

// The orbiter's entry displays: a dark glass screen in a thin bezel. The
// primary display takes its text font from layer 3 and its digit font from
// layer 4; the plan and profile displays cut their symbols from layer 1
// (vehicle, predictor, and on the profile a trail dot) and take their text
// font from layer 4.
void draw_orbiter_display(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  const float hw = e.w * 0.5f, hh = e.h * 0.5f;
  c.rounded_rect(-hw, -hh, hw, hh, 6, L.bezel);
  c.rect(-hw + 4, -hh + 4, hw - 4, hh - 4, col(4, 6, 8));
  save(c, e.type, 0);
  if (e.frames[2] > 0) text_grid(e.type, 3);
  if (e.type == 188) {
    // Cells of 6: the primary display's read-outs stand 30 units apart, and
    // the angle of attack's four places (with its point) end a cell before
    // the airspeed's first. Leading zeros are blank, as on the glass.
    digit_grid(e.type, kGlassFont, 4, digit_rows(e.type), 6);
    return;
  }
  strip(e.type, 1, e.frames[0], 16, 16, [&](canvas& s, int k) {
    if (k == 0) {
      // The vehicle seen from above, nose up.
      s.polygon({{0, 7}, {-6, -6}, {6, -6}}, kWhite);
    } else if (k == 1) {
      s.ring(0, 0, 3.2f, 4.6f, kGreen);
    } else {
      s.disc(0, 0, 2.2f, kGreen);
    }
  });
  text_grid(e.type, 4);
}

// The tail-number plate: a dark engraved plate in a thin metal rim; the
// registration is written on it from the text font, six cells from the
// plate's left quarter.
void draw_tail_plate(const entry& e, const look& L) {
  canvas c(e.w, e.h);
  c.centre();
  const float hw = e.w * 0.5f, hh = e.h * 0.5f;
  c.rounded_rect(-hw, -hh, hw, hh, 3.0f, L.bezel);
  c.rounded_rect(-hw + 2, -hh + 2, hw - 2, hh - 2, 2.0f, col(18, 18, 20));
  save(c, e.type, 0);
  text_grid(e.type, 4);
}

// ---- glass flight display elements ----------------------------------------------------------
// One look: a dark screen, lit symbology in white, green, cyan, magenta and
// amber, numbers 9 units high at size 1. The panel leaves the elements'
// base images out (a display without power shows nothing), so the first
// layer each element draws carries its screen.
const rgba kScreen = col(10, 12, 16), kScreenEdge = col(44, 48, 56), kTapeGrey = col(58, 64, 74);

void glass_screen(const entry& e) {
  canvas c(e.w, e.h);
  c.centre();
  c.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, kScreenEdge);
  c.rect(-e.w * 0.5f + 1, -e.h * 0.5f + 1, e.w * 0.5f - 1, e.h * 0.5f - 1, kScreen);
  save(c, e.type, 0);
}
// A clear image of w x h (an element whose screen lies under another's).
void glass_clear(int type, int layer, int w, int h) {
  canvas c(w, h);
  save(c, type, layer);
}
// A lit read-out box: its outline and legends; `legend` left of the digits.
void glass_box(int type, int layer, int frames, int w, int h, const std::vector<std::string>& legends,
               float legend_x) {
  strip(type, layer, frames, w, h, [&](canvas& c, int k) {
    c.rect(-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f, kScreenEdge);
    c.rect(-w * 0.5f + 1, -h * 0.5f + 1, w * 0.5f - 1, h * 0.5f - 1, kScreen);
    const std::string& s = legends[std::min<size_t>(k, legends.size() - 1)];
    if (!s.empty()) c.text(s, legend_x, -4.5f, 9.0f, 1.2f, kCyanGlass, false, 6.0f);
  });
}

// The heading strip: 2 units a degree from -35 at the left edge to 395 at
// the right, ticks every 5, numbers every 30 in tens of degrees.
void glass_heading_tape(const entry& e) {
  // The head-up display's tape is only its lit marks over the outside view.
  const bool hud = e.type == 558;
  glass_screen(e);
  const int w = 860, h = 28;
  canvas c(w, h);
  c.origin(0, h * 0.5f);
  if (!hud) c.rect(0, -h * 0.5f, (float)w, h * 0.5f, kTapeGrey);
  const rgba ink = hud ? kHudGreen : kWhite;
  for (int d = -35; d <= 395; d += 5) {
    const float x = (d + 35) * 2.0f;
    c.rect(x - 0.7f, -h * 0.5f, x + 0.7f, -h * 0.5f + (d % 10 ? 4.0f : 7.0f), ink);
    if (d % 30 == 0) {
      const int shown = ((d % 360) + 360) % 360 / 10;
      c.text(num(shown), x, -3.0f, 9.0f, 1.3f, ink);
    }
  }
  save(c, e.type, 1);
  strip(e.type, 2, 3, 12, h, [&](canvas& m, int k) {
    if (k == 0) m.polygon({{0, -h * 0.5f + 1}, {4, -h * 0.5f + 6}, {0, -h * 0.5f + 11}, {-4, -h * 0.5f + 6}}, ink);
    else if (k == 1) m.polygon({{-5, h * 0.5f}, {5, h * 0.5f}, {5, h * 0.5f - 6}, {2, h * 0.5f - 6}, {0, h * 0.5f - 3},
                                {-2, h * 0.5f - 6}, {-5, h * 0.5f - 6}}, hud ? ink : kMagenta);
    else m.polygon({{0, h * 0.5f - 1}, {4, h * 0.5f - 8}, {-4, h * 0.5f - 8}}, hud ? ink : kGreenGlass);
  });
  // The window: an outline with the lubber line at its centre.
  canvas win(120, h);
  win.centre();
  if (!hud) {
    win.rect(-60, -h * 0.5f, 60, h * 0.5f, kScreenEdge);
    win.rect(-59, -h * 0.5f + 1, 59, h * 0.5f - 1, kScreen);
  }
  win.rect(-0.8f, -h * 0.5f, 0.8f, -h * 0.5f + 12, hud ? kHudGreen : kYellow);
  save(win, e.type, 3);
  digit_grid(e.type, hud ? kHudFont : kGlassFont, 4, digit_rows(e.type));
}

// The rose's card, its nine moving frames and the window or cover; the
// geometry is the one its calibration file states.
void glass_rose(const entry& e) {
  const pivot_line* l = lines_of(e.type);
  const bool half = e.type == 168 || e.type == 557;
  const float R = half ? 96.0f : 72.0f, dot = l[3].a, cy = l[0].b;
  glass_screen(e);
  canvas card((int)(2 * R), (int)(2 * R));
  card.centre();
  // The full rose's card is its screen; the half rose's window lies under it.
  rose(card, look_of(HM), R - 1, e.type == 169 ? kScreen : col(0, 0, 0, 0));
  save(card, e.type, 1);
  // Every moving part runs along the frame's upright axis, so the frames
  // stay narrow: nine of them fit the widest texture.
  const int fh = (int)(2 * R);
  strip(e.type, 2, 9, 112, fh, [&](canvas& c, int k) {
    const rgba ink = (k == 5 || k == 6) ? kMagenta : kGreenGlass;
    switch (k) {
      case 0: case 5:  // course pointer: head at the top, tail at the bottom
        c.rect(-1.2f, R - 44, 1.2f, R - 20, ink);
        c.polygon({{0, R - 14}, {6, R - 24}, {-6, R - 24}}, ink);
        c.rect(-1.2f, -R + 20, 1.2f, -R + 44, ink);
        break;
      case 1: case 6:  // deviation bar
        c.rect(-1.4f, -R + 46, 1.4f, R - 46, ink);
        break;
      case 2:  // deviation scale: dots every `dot` units across the course
        for (int n : {-2, -1, 1, 2}) c.ring(0, n * dot, 2.0f, 3.2f, kWhite);
        break;
      case 3: c.polygon({{0, 30}, {6, 20}, {-6, 20}}, kWhite); break;       // TO
      case 4: c.polygon({{0, -30}, {6, -20}, {-6, -20}}, kWhite); break;    // FROM
      case 7: c.polygon({{0, R - 2}, {3, R - 8}, {0, R - 14}, {-3, R - 8}}, kWhite); break;  // track
      default:  // heading bug on the rim
        c.polygon({{-6, R + 0.0f}, {6, R + 0.0f}, {6, R - 6}, {2, R - 6}, {0, R - 3}, {-2, R - 6}, {-6, R - 6}},
                  kMagenta);
        break;
    }
  });
  if (half) {
    // The window the card is clipped to, with the lubber line above the
    // card's centre and the aircraft at it.
    const float ww = 200, wh = 120;
    canvas win((int)ww, (int)wh);
    win.centre();
    // The head-up display's rose has no screen behind it: only its lit
    // marks lie over the outside view.
    const bool hud = e.type == 557;
    if (!hud) win.rect(-ww * 0.5f, -wh * 0.5f, ww * 0.5f, wh * 0.5f, kScreen);
    win.polygon({{0, cy + R - 1}, {5, cy + R + 8}, {-5, cy + R + 8}}, hud ? kHudGreen : kYellow);
    win.rect(-0.8f, cy + 4, 0.8f, std::min(cy + 20, wh * 0.5f - 1), kWhite);
    win.rect(-10, cy + 10, 10, cy + 12, kWhite);
    save(win, e.type, 3);
  } else {
    // The cover: opaque outside the card, the lubber line and the aircraft.
    const int cw = (int)(2 * R + 16);
    canvas cov(cw, cw);
    cov.centre();
    cov.rect(-cw * 0.5f, -cw * 0.5f, cw * 0.5f, cw * 0.5f, kScreen);
    cov.cut_disc(0, 0, R);
    cov.polygon({{0, R - 1}, {5, R + 8}, {-5, R + 8}}, kYellow);
    cov.rect(-0.8f, -14, 0.8f, 10, kWhite);
    cov.rect(-12, 0, 12, 2, kWhite);
    save(cov, e.type, 3);
  }
  // The heading read-out stands above the window; the head-up display's
  // in its own font, with no box behind it.
  digit_grid(e.type, e.type == 557 ? kHudFont : kGlassBoxed, 4, digit_rows(e.type));
}

// The speed and altitude tapes: the drum wheels the counter files name, the
// window frames, the tape's grey ground (its texture width is the tape's
// half-height) and the tick and number font.
void glass_tape(const entry& e) {
  const bool speed = e.type == 170;
  const counter_geo& g = COUNTERS[speed ? 11 : 10];
  const int wheels = speed ? 3 : 4;
  glass_screen(e);
  drum_strip(e.type, 1, wheels, g.cell_w, g.gap);
  // The drums stand at x -9 (speed) or 6 (altitude), centred there.
  const float dw = wheels * g.cell_w, dx = speed ? -9.0f : 6.0f;
  const int fw = speed ? 72 : 96, fh = 22;
  strip(e.type, 2, speed ? 5 : 6, fw, fh, [&](canvas& c, int k) {
    const float x0 = dx - dw * 0.5f - 1, x1 = dx + dw * 0.5f + 1;
    switch (k) {
      case 0: c.rect(x0, -fh * 0.5f + 1, x1, fh * 0.5f - 1, kBlack); break;  // behind the drums
      case 1:  // the outline and the pointer toward the ticks
        c.rect(x0 - 1, -fh * 0.5f, x1 + 1, fh * 0.5f, kWhite);
        c.cut_rect(x0, -fh * 0.5f + 1, x1, fh * 0.5f - 1);
        if (speed) c.polygon({{x1 + 1, 4}, {x1 + 6, 0}, {x1 + 1, -4}}, kWhite);
        else c.polygon({{x0 - 1, 4}, {x0 - 6, 0}, {x0 - 1, -4}}, kWhite);
        break;
      case 2:  // the bug beside the ticks
        if (speed) c.polygon({{16, 6}, {22, 6}, {22, -6}, {16, -6}, {19, 0}}, kMagenta);
        else c.polygon({{-46, 6}, {-40, 6}, {-43, 0}, {-40, -6}, {-46, -6}}, kMagenta);
        break;
      case 3:  // never-exceed mark; the altitude's ground
        if (speed) c.rect(16, -fh * 0.5f, 20, fh * 0.5f, kRed);
        else c.rect(-46, -2, 0, 2, kAmber);
        break;
      case 4:  // the stall mark
        if (speed) c.rect(16, -fh * 0.5f, 20, fh * 0.5f, kAmber);
        else c.rect(-46, -1, -40, 1, kAmber);
        break;
      default: c.rect(-1, -1, 1, 1, kScreenEdge); break;
    }
  });
  canvas bg(64, 136);
  bg.centre();
  bg.rect(-32, -68, 32, 68, kScreenEdge);
  bg.rect(-31, -67, 31, 67, kTapeGrey);
  save(bg, e.type, 3);
  digit_grid(e.type, kGlassFont, 4, digit_rows(e.type));
}

// The speed trend: base, stem, head down and head up, frames of 8 x 12.
void glass_trend(const entry& e) {
  glass_clear(e.type, 0, e.w, e.h);
  strip(e.type, 1, 4, 8, 12, [&](canvas& c, int k) {
    if (k == 0) c.rect(-4, -1, 4, 1, kMagenta);
    else if (k == 1) c.rect(-1, -6, 1, 6, kMagenta);
    else if (k == 2) c.polygon({{-4, 4}, {4, 4}, {0, -4}}, kMagenta);
    else c.polygon({{-4, -4}, {4, -4}, {0, 4}}, kMagenta);
  });
}

void draw_efis(const entry& e) {
  switch (e.type) {
    case 167: glass_heading_tape(e); return;
    case 168: case 169: glass_rose(e); return;
    case 170: case 171: glass_tape(e); return;
    case 445: glass_trend(e); return;
    default: break;
  }
  glass_screen(e);
  const int w = e.w, h = e.h;
  auto font = [&](int rows) { digit_grid(e.type, kGlassFont, 4, rows); };
  switch (e.type) {
    case 173: case 174: {  // the deviation scale and its pointer
      const bool lat = e.type == 173;
      canvas sc(lat ? 96 : 16, lat ? 16 : 96);
      sc.centre();
      sc.rect(-sc.w() * 0.5f, -sc.h() * 0.5f, sc.w() * 0.5f, sc.h() * 0.5f, kScreen);
      for (int n : {-2, -1, 1, 2}) sc.ring(lat ? n * 15.0f : 0, lat ? 0 : n * 15.0f, 2.0f, 3.2f, kWhite);
      sc.rect(lat ? -0.8f : -6, lat ? -6 : -0.8f, lat ? 0.8f : 6, lat ? 6 : 0.8f, kWhite);
      save(sc, e.type, 1);
      strip(e.type, 2, 1, 12, 12, [&](canvas& c, int) { c.polygon({{0, 5}, {5, 0}, {0, -5}, {-5, 0}}, kMagenta); });
      return;
    }
    case 175: case 588: {
      glass_box(e.type, 1, 1, w, h, {""}, 0);
      strip(e.type, 2, 1, 16, 16, [&](canvas& c, int) {
        c.rect(-1, -6, 1, 6, kWhite);
        c.polygon({{0, -8}, {4, -2}, {-4, -2}}, kWhite);
      });
      font(e.type == 175 ? 9 : 6);
      return;
    }
    case 176: case 177:
      glass_box(e.type, 1, 3, w, h, {e.type == 176 ? "VOR1" : "VOR2", e.type == 176 ? "ADF1" : "ADF2", "NAV"},
                -w * 0.5f + 3);
      text_grid(e.type, 4, 3);
      return;
    case 178:
      glass_box(e.type, 1, 2, w, h, {"WPT", ""}, -w * 0.5f + 3);
      // Narrow cells: the hour and minute windows stand 10 units apart.
      text_grid(e.type, 4, 3, 5);
      return;
    case 183: {
      canvas sc(48, 80);
      sc.centre();
      sc.rect(-24, -40, 24, 40, kScreen);
      for (int k = 0; k <= 4; k++) sc.rect(-13, 40 - k * 20.0f - 0.7f, -8, 40 - k * 20.0f + 0.7f, kWhite);
      sc.rect(-6.6f, -40, -6, 40, kScreenEdge);
      save(sc, e.type, 1);
      // The bar's colour (the drawer stretches the first third), the pointer
      // moving and settled.
      strip(e.type, 2, 3, 12, 12, [&](canvas& c, int k) {
        if (k == 0) c.rect(-6, -6, 6, 6, kCyanGlass);
        else c.polygon({{-6, 0}, {2, 5}, {2, -5}}, k == 1 ? kAmber : kGreenGlass);
      });
      font(6);
      return;
    }
    case 184:
      strip(e.type, 1, 3, w, h, [&](canvas& c, int k) {
        static const char* says[3] = {"DOWN", "TRANS", "UP"};
        const rgba ink = k == 0 ? kGreenGlass : k == 1 ? kAmber : kWhite;
        c.rect(-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f, ink);
        c.rect(-w * 0.5f + 1, -h * 0.5f + 1, w * 0.5f - 1, h * 0.5f - 1, kScreen);
        c.text(says[k], 0, -4.5f, 9.0f, 1.3f, ink);
      });
      return;
    case 451: case 452:
      glass_box(e.type, 1, 2, w, h, {"", e.type == 451 ? "CRS1" : "CRS2"}, -w * 0.5f + 3);
      font(6);
      return;
    case 586: glass_box(e.type, 1, 2, w, h, {"IN", "HPA"}, 19); font(6); return;
    case 587: glass_box(e.type, 1, 1, w, h, {""}, 0); font(9); return;
    case 179: glass_box(e.type, 1, 1, w, h, {"GS"}, -w * 0.5f + 3); font(6); return;
    case 180: glass_box(e.type, 1, 1, w, h, {"M"}, -w * 0.5f + 3); font(6); return;
    case 182: glass_box(e.type, 1, 1, w, h, {"DH"}, -w * 0.5f + 3); font(6); return;
    case 596: glass_box(e.type, 1, 1, w, h, {"HDG"}, -w * 0.5f + 3); font(6); return;
    default:  // 181, 590, 591: the vertical-speed read-outs
      glass_box(e.type, 1, 1, w, h, {""}, 0);
      font(6);
      return;
  }
}

// ---- the ECAM systems display ----------------------------------------------------------------
// The glass look: a dark screen in a grey edge. The text font's rows are
// white for text and numbers, green for an item in order and amber for an
// item in alarm; the markers point up at the scale above them.
void ecam_markers(int type) {
  strip(type, 1, 2, 10, 10, [&](canvas& c, int k) {
    c.polygon({{0, 5}, {4, -3}, {-4, -3}}, k == 0 ? kWhite : kCyanGlass);
  });
}
// The pages' lines stand 10 units apart: glyphs of 8.5 keep them apart.
void ecam_font(int type) {
  const rgba rows[3] = {kWhite, kGreenGlass, kAmber};
  text_grid(type, 4, 3, kTextCell, rows, 8.5f);
}
// A page button, unlit and lit, its legend on it when it has one.
void ecam_button(int type, int layer, int w, int h, const char* legend) {
  strip(type, layer, 2, w, h, [&](canvas& c, int k) {
    const rgba edge = k ? kGreenGlass : kScreenEdge;
    c.rect(-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f, edge);
    c.rect(-w * 0.5f + 1.5f, -h * 0.5f + 1.5f, w * 0.5f - 1.5f, h * 0.5f - 1.5f, k ? col(20, 70, 30) : kScreen);
    if (*legend) c.text(legend, 0, -3.0f, 6.0f, 1.0f, k ? kGreenGlass : kWhite);
  });
}

void draw_ecam(const entry& e) {
  if (e.type >= 206) {
    canvas c(e.w, e.h);
    c.centre();
    c.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, col(30, 32, 36));
    save(c, e.type, 0);
    ecam_button(e.type, 1, e.w - 4, e.h - 4, e.legend);
    return;
  }
  canvas c(e.w, e.h);
  c.centre();
  c.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, kScreenEdge);
  c.rect(-e.w * 0.5f + 2, -e.h * 0.5f + 2, e.w * 0.5f - 2, e.h * 0.5f - 2, kScreen);
  if (e.type == 194) {
    // The page legends under the row of buttons at y -72.
    static const char* const legends[5] = {"ENG", "FUEL", "FCON", "HYD", "FAIL"};
    for (int k = 0; k < 5; k++) c.text(legends[k], -58.0f + 28.0f * (float)k, -93.0f, 6.0f, 1.0f, kCyanGlass);
    ecam_button(e.type, 2, 20, 20, "");
  }
  save(c, e.type, 0);
  if (e.frames[0] > 0) ecam_markers(e.type);
  ecam_font(e.type);
}

// ---- the head-up display ----------------------------------------------------------------
// One light green on a clear ground; the drawer lights it in the HUD's
// brightness.

// A strip of n frames of fw x fh whose frame k is drawn level by draw(c, k)
// into a canvas of fh x fw and stored a quarter turn counter-clockwise when
// turned(k): the drawer turns those frames back by 90 degrees.
template <class F, class T>
void strip_turned(int type, int layer, int n, int fw, int fh, F draw, T turned) {
  canvas out(fw * n, fh);
  for (int k = 0; k < n; k++) {
    const bool q = turned(k);
    canvas level(q ? fh : fw, q ? fw : fh);
    level.centre();
    draw(level, k);
    const std::vector<unsigned char> px = level.bytes();
    const int W = level.w();
    for (int j = 0; j < fh; j++)
      for (int i = 0; i < fw; i++) {
        // Turned counter-clockwise: the stored (i, j) is the level (W - 1 - j, i).
        const int si = q ? W - 1 - j : i, sj = q ? i : j;
        const unsigned char* p = &px[((size_t)sj * W + si) * 4];
        if (p[3] == 0) continue;
        out.blend(fw * k + i, j, col(p[0], p[1], p[2]), p[3] / 255.0f);
      }
  }
  save(out, type, layer);
}

// A rung of the ladder at pitch p, level, 140 units long: the horizon one
// solid across, the others two arms with end ticks toward the horizon,
// dashed below it, labelled on both sides.
void hud_rung(canvas& c, int p) {
  const rgba g = kHudGreen;
  if (p == 0) {
    c.rect(-70, -0.8f, 70, 0.8f, g);
    return;
  }
  const float tick = p > 0 ? -5.0f : 5.0f;
  for (float side : {-1.0f, 1.0f}) {
    if (p > 0) {
      c.rect(std::min(side * 18, side * 50), -0.8f, std::max(side * 18, side * 50), 0.8f, g);
    } else {
      for (float a = 18; a < 50; a += 8)
        c.rect(std::min(side * a, side * (a + 5)), -0.8f, std::max(side * a, side * (a + 5)), 0.8f, g);
    }
    c.line(side * 50, 0, side * 50, tick, 1.4f, g);
    c.text(num(std::abs(p)), side * 60, p > 0 ? -4.5f : -4.5f, 9.0f, 1.2f, g);
  }
}

// The nine symbols: 0 aircraft reference, 1 flight path, 2 backward flight
// path, 3 lateral cue, 4 vertical cue, 5 roll index, 6 slip index, 7 stall
// margin, 8 attitude flag; drawn level, 0, 1, 2, 4 and 7 stored turned.
void hud_symbol(canvas& c, int k) {
  const rgba g = kHudGreen;
  switch (k) {
    case 0:
      c.line(-16, 0, -6, 0, 1.4f, g);
      c.line(-6, 0, -3, -4, 1.4f, g);
      c.line(-3, -4, 0, 0, 1.4f, g);
      c.line(0, 0, 3, -4, 1.4f, g);
      c.line(3, -4, 6, 0, 1.4f, g);
      c.line(6, 0, 16, 0, 1.4f, g);
      break;
    case 1:
      c.ring(0, 0, 4.0f, 5.4f, g);
      c.line(-15, 0, -5, 0, 1.4f, g);
      c.line(5, 0, 15, 0, 1.4f, g);
      c.line(0, 5, 0, 10, 1.4f, g);
      break;
    case 2:
      c.ring(0, 0, 4.0f, 5.4f, g);
      c.line(-3.5f, -3.5f, 3.5f, 3.5f, 1.2f, g);
      c.line(-3.5f, 3.5f, 3.5f, -3.5f, 1.2f, g);
      break;
    case 3: c.rect(-1, -14, 1, 14, g); break;
    case 4: c.rect(-14, -1, 14, 1, g); break;
    case 5: c.polygon({{0, 0}, {6, -9}, {-6, -9}}, g); break;
    case 6: c.rect(-6, -14, 6, -11, g); break;
    case 7:
      c.line(-12, 0, 12, 0, 1.4f, g);
      c.line(-12, 0, -12, -6, 1.4f, g);
      c.line(12, 0, 12, -6, 1.4f, g);
      break;
    default:
      c.rect(-17, -7, 17, 7, g);
      c.cut_rect(-16, -6, 16, 6);
      c.text("ATT", 0, -4.5f, 9.0f, 1.3f, g);
      break;
  }
}

void hud_horizon_art(const entry& e) {
  strip_turned(e.type, 1, 25, 28, 140, [](canvas& c, int i) { hud_rung(c, 60 - 5 * i); }, [](int) { return true; });
  strip_turned(e.type, 2, 9, 40, 40, hud_symbol, [](int k) { return k == 0 || k == 1 || k == 2 || k == 4 || k == 7; });
  // The clip box: corner marks at its edges.
  canvas box(e.w, e.h);
  box.centre();
  const float hw = e.w * 0.5f - 1, hh = e.h * 0.5f - 1;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      box.line(sx * hw, sy * hh, sx * (hw - 12), sy * hh, 1.2f, kHudGreen);
      box.line(sx * hw, sy * hh, sx * hw, sy * (hh - 12), 1.2f, kHudGreen);
    }
  save(box, e.type, 3);
  digit_grid(e.type, kHudFont, 4, digit_rows(e.type));
}

// The tapes: green drums on a clear ground, their outline frames, the tape
// window (its texture width is the tape's half-height) and the font.
void hud_tape(const entry& e) {
  const bool speed = e.type == 555;
  const counter_geo& g = COUNTERS[speed ? 13 : 12];
  const int wheels = speed ? 3 : 4;
  drum_strip(e.type, 1, wheels, g.cell_w, g.gap, col(0, 0, 0, 0.0f), kHudGreen);
  const float dw = wheels * g.cell_w, dx = speed ? 24.0f : -40.0f;
  const int fw = speed ? 96 : 128, fh = 22;
  strip(e.type, 2, speed ? 5 : 6, fw, fh, [&](canvas& c, int k) {
    const float x0 = dx - dw * 0.5f - 1, x1 = dx + dw * 0.5f + 1;
    if (k == 0) {
      c.rect(x0 - 1, -fh * 0.5f, x1 + 1, fh * 0.5f, kHudGreen);
      c.cut_rect(x0, -fh * 0.5f + 1, x1, fh * 0.5f - 1);
    } else {
      c.rect(x0, -1, x1, 1, kHudGreen);
    }
  });
  canvas win(64, 136);
  win.centre();
  const float sx = speed ? 5.0f : -19.0f;
  win.rect(sx - 0.7f, -64, sx + 0.7f, 64, kHudGreen);
  win.polygon({{sx + (speed ? 1.0f : -1.0f), 0}, {sx + (speed ? 8.0f : -8.0f), 4}, {sx + (speed ? 8.0f : -8.0f), -4}},
              kHudGreen);
  save(win, e.type, 3);
  digit_grid(e.type, kHudFont, 4, digit_rows(e.type));
}

// A read-out's frame (a strip of legends), green outline on a clear ground;
// each legend from legend_x, or centred when legend_x is NAN.
void hud_box(int type, int w, int h, const std::vector<std::string>& legends, float legend_x) {
  strip(type, 1, (int)legends.size(), w, h, [&](canvas& c, int k) {
    c.rect(-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f, kHudGreen);
    c.cut_rect(-w * 0.5f + 1, -h * 0.5f + 1, w * 0.5f - 1, h * 0.5f - 1);
    if (legends[k].empty()) return;
    if (std::isnan(legend_x)) c.text(legends[k], 0, -4.5f, 9.0f, 1.2f, kHudGreen);
    else c.text(legends[k], legend_x, -4.5f, 9.0f, 1.2f, kHudGreen, false, 6.0f);
  });
}

void draw_hud(const entry& e) {
  switch (e.type) {
    case 557: glass_rose(e); return;
    case 558: glass_heading_tape(e); return;
    case 561: glass_trend(e); return;
    default: break;
  }
  glass_clear(e.type, 0, e.w, e.h);
  switch (e.type) {
    case 553: {
      // The combiner: a faint tinted plate with a brighter edge.
      canvas c(e.w, e.h);
      c.centre();
      c.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, col(150, 230, 190, 0.35f));
      c.clear_rect(-e.w * 0.5f + 2, -e.h * 0.5f + 2, e.w * 0.5f - 2, e.h * 0.5f - 2);
      c.rect(-e.w * 0.5f + 2, -e.h * 0.5f + 2, e.w * 0.5f - 2, e.h * 0.5f - 2, col(150, 230, 190, 0.10f));
      save(c, e.type, 1);
      return;
    }
    case 554: hud_horizon_art(e); return;
    case 555: case 556: hud_tape(e); return;
    case 559: case 560: {
      const bool lat = e.type == 559;
      canvas sc(e.w, e.h);
      sc.centre();
      for (int n : {-2, -1, 1, 2}) sc.ring(lat ? n * 10.4f : 0, lat ? 0 : n * 10.4f, 2.0f, 3.2f, kHudGreen);
      save(sc, e.type, 1);
      strip(e.type, 2, 1, 12, 12, [&](canvas& c, int) { c.polygon({{0, 5}, {5, 0}, {0, -5}, {-5, 0}}, kHudGreen); });
      return;
    }
    case 564: hud_box(e.type, e.w, e.h, {"IN", "HPA"}, 17.0f); break;
    case 567:
      hud_box(e.type, e.w, 16, {"KT"}, -e.w * 0.5f + 3);
      strip(e.type, 2, 1, 16, 24, [&](canvas& c, int) {
        c.rect(-0.8f, -4, 0.8f, 11, kHudGreen);
        c.polygon({{0, -11}, {5, -3}, {-5, -3}}, kHudGreen);
      });
      break;
    case 569: case 570: case 571: hud_box(e.type, e.w, e.h, {e.legend}, NAN); return;
    case 572: hud_box(e.type, e.w, e.h, {"NAV1", "NAV2", "ILS1", "ILS2", "GPS"}, NAN); return;
    default: hud_box(e.type, e.w, e.h, {e.legend}, -e.w * 0.5f + 3); break;
  }
  digit_grid(e.type, kHudFont, 4, digit_rows(e.type));
}

// The synthetic view insets: a dark frame round the picture's rectangle,
// which the drawer fills; the guide's 30 x 30 steering pad below it.
void draw_inset(const entry& e) {
  struct pic {
    float dx, dy, yc;
  };
  const pic p = e.type == 191 ? pic{83, 83, 0} : e.type == 435 ? pic{74, 52, 18} : pic{74, 64, 7};
  canvas c(e.w, e.h);
  c.centre();
  c.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, kScreenEdge);
  c.rect(-e.w * 0.5f + 2, -e.h * 0.5f + 2, e.w * 0.5f - 2, e.h * 0.5f - 2, col(28, 30, 34));
  c.rect(-p.dx - 1, p.yc - p.dy - 1, p.dx + 1, p.yc + p.dy + 1, kScreenEdge);
  c.rect(-p.dx, p.yc - p.dy, p.dx, p.yc + p.dy, kScreen);
  if (e.type == 435) {
    c.rect(-15, -77, 15, -47, kScreenEdge);
    c.rect(-14, -76, 14, -48, col(18, 20, 24));
    c.line(-14, -62, 14, -62, 0.8f, kTapeGrey);
    c.line(0, -76, 0, -48, 0.8f, kTapeGrey);
  }
  save(c, e.type, 0);
}

// ---- the moving maps -------------------------------------------------------------------------
// The map displays' sheets follow the texture cells their drawer reads on a
// 512 x 512 grid, with t counted from the image's bottom: the pointer strip
// of 36 frames, the symbol cells from (392, 144) in 16-texel steps, the
// sideways label font from s = 456 (a 6-texel column a font row, 4 texels a
// character) and the heading digits at s = 458 + 12 i, t = 226 + 6 d.

// Pixel fonts for the map's small text, sharper at its size than drawn
// outlines: digits 5 x 9 for the heading box, and 3 x 5 capitals, digits
// and signs for the labels. Rows from the top, '#' lit.
const char* const kDigits5x9[10][9] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},
    {".###.", "#...#", "....#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {".###.", "#...#", "....#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."},
    {"#####", "#....", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"#####", "....#", "....#", "...#.", "...#.", "..#..", "..#..", "..#..", "..#.."},
    {".###.", "#...#", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", "....#", ".###."},
};
const char* small_glyph(char ch) {
  static const struct {
    char c;
    const char* rows;  // five rows of three
  } kSmall[] = {
      {'0', "###" "#.#" "#.#" "#.#" "###"}, {'1', ".#." "##." ".#." ".#." "###"}, {'2', "##." "..#" ".#." "#.." "###"},
      {'3', "##." "..#" ".#." "..#" "##."}, {'4', "#.#" "#.#" "###" "..#" "..#"}, {'5', "###" "#.." "##." "..#" "##."},
      {'6', ".##" "#.." "###" "#.#" "###"}, {'7', "###" "..#" ".#." ".#." ".#."}, {'8', "###" "#.#" "###" "#.#" "###"},
      {'9', "###" "#.#" "###" "..#" "##."}, {'A', ".#." "#.#" "###" "#.#" "#.#"}, {'B', "##." "#.#" "##." "#.#" "##."},
      {'C', ".##" "#.." "#.." "#.." ".##"}, {'D', "##." "#.#" "#.#" "#.#" "##."}, {'E', "###" "#.." "##." "#.." "###"},
      {'F', "###" "#.." "##." "#.." "#.."}, {'G', ".##" "#.." "#.#" "#.#" ".##"}, {'H', "#.#" "#.#" "###" "#.#" "#.#"},
      {'I', "###" ".#." ".#." ".#." "###"}, {'J', "..#" "..#" "..#" "#.#" ".#."}, {'K', "#.#" "#.#" "##." "#.#" "#.#"},
      {'L', "#.." "#.." "#.." "#.." "###"}, {'M', "#.#" "###" "###" "#.#" "#.#"}, {'N', "##." "#.#" "#.#" "#.#" "#.#"},
      {'O', ".#." "#.#" "#.#" "#.#" ".#."}, {'P', "##." "#.#" "##." "#.." "#.."}, {'Q', ".#." "#.#" "#.#" "##." ".##"},
      {'R', "##." "#.#" "##." "#.#" "#.#"}, {'S', ".##" "#.." ".#." "..#" "##."}, {'T', "###" ".#." ".#." ".#." ".#."},
      {'U', "#.#" "#.#" "#.#" "#.#" "###"}, {'V', "#.#" "#.#" "#.#" "#.#" ".#."}, {'W', "#.#" "#.#" "###" "###" "#.#"},
      {'X', "#.#" "#.#" ".#." "#.#" "#.#"}, {'Y', "#.#" "#.#" ".#." ".#." ".#."}, {'Z', "###" "..#" ".#." "#.." "###"},
      {'%', "#.#" "..#" ".#." "#.." "#.#"}, {'(', ".#." "#.." "#.." "#.." ".#."}, {')', ".#." "..#" "..#" "..#" ".#."},
      {'-', "..." "..." "###" "..." "..."}, {'_', "..." "..." "..." "..." "###"}, {'+', "..." ".#." "###" ".#." "..."},
      {'=', "..." "###" "..." "###" "..."}, {'|', ".#." ".#." ".#." ".#." ".#."}, {':', "..." ".#." "..." ".#." "..."},
      {'<', "..#" ".#." "#.." ".#." "..#"}, {'.', "..." "..." "..." "..." ".#."}, {'>', "#.." ".#." "..#" ".#." "#.."},
      {',', "..." "..." "..." ".#." "#.."}, {'`', "#.." ".#." "..." "..." "..."}, {'*', "..." "#.#" ".#." "#.#" "..."},
  };
  for (const auto& g : kSmall)
    if (g.c == ch) return g.rows;
  return nullptr;
}

// A pixel glyph (rows from the top, w wide) standing on its side in the
// sheet: its foot toward s_hi, its left toward t_lo, `lift` texels off the
// foot and `in` texels in from the left.
void sideways_pixels(canvas& sheet, const char* const* rows, int w, int h, int s_hi, int t_lo, int lift, int in) {
  for (int r = 0; r < h; r++)
    for (int u = 0; u < w; u++) {
      if (rows[r][u] != '#') continue;
      const int v = h - 1 - r + lift;  // up the glyph
      sheet.blend(s_hi - 1 - v, sheet.h() - 1 - (t_lo + in + u), kWhite, 1.0f);
    }
}
void sideways_small(canvas& sheet, char ch, int s_hi, int t_lo) {
  const char* g = small_glyph(ch);
  if (!g) return;
  const char* rows[5] = {g, g + 3, g + 6, g + 9, g + 12};
  sideways_pixels(sheet, rows, 3, 5, s_hi, t_lo, 0, 0);
}

// One map symbol about (0, 0), 16 units across: 1 airport, 2 NDB, 3 VOR,
// 11 fix, 21-24 traffic, 25 ship, 0 the plan map's own aircraft.
void map_symbol(canvas& c, int what, float k) {
  switch (what) {
    case 0: c.polygon({{0, 9 * k}, {3 * k, -6 * k}, {0, -3 * k}, {-3 * k, -6 * k}}, kWhite); break;
    case 1: c.ring(0, 0, 4 * k, 5.6f * k, kCyanGlass); for (float a : {0.0f, 90.0f}) { const pt p = polar(a, 7 * k); c.line(-p.x, -p.y, p.x, p.y, 1.4f * k, kCyanGlass); } break;
    case 2: for (int n = 0; n < 12; n++) { const pt p = polar(n * 30.0f, 5.5f * k); c.disc(p.x, p.y, 0.9f * k, kCyanGlass); } c.disc(0, 0, 1.4f * k, kCyanGlass); break;
    case 3: {
      std::vector<pt> hex;
      for (int n = 0; n < 6; n++) hex.push_back(polar(30.0f + 60.0f * n, 6.0f * k));
      for (int n = 0; n < 6; n++) c.line(hex[n].x, hex[n].y, hex[(n + 1) % 6].x, hex[(n + 1) % 6].y, 1.3f * k, kGreenGlass);
      c.disc(0, 0, 1.2f * k, kGreenGlass);
      break;
    }
    case 11: {
      const pt a{0, 6 * k}, b{5.2f * k, -3 * k}, d{-5.2f * k, -3 * k};
      c.line(a.x, a.y, b.x, b.y, 1.3f * k, kWhite); c.line(b.x, b.y, d.x, d.y, 1.3f * k, kWhite); c.line(d.x, d.y, a.x, a.y, 1.3f * k, kWhite);
      break;
    }
    case 21: case 23: {
      const std::vector<pt> dia = {{0, 6}, {6, 0}, {0, -6}, {-6, 0}};
      for (int n = 0; n < 4; n++) c.line(dia[n].x, dia[n].y, dia[(n + 1) % 4].x, dia[(n + 1) % 4].y, 1.3f, kCyanGlass);
      c.polygon({{-2, what == 21 ? -7.5f : 7.5f}, {2, what == 21 ? -7.5f : 7.5f}, {0, what == 21 ? -5.0f : 5.0f}}, kCyanGlass);
      break;
    }
    case 22: case 24:
      c.polygon({{0, 6}, {6, 0}, {0, -6}, {-6, 0}}, kAmber);
      c.polygon({{-2, what == 22 ? -7.5f : 7.5f}, {2, what == 22 ? -7.5f : 7.5f}, {0, what == 22 ? -5.0f : 5.0f}}, kAmber);
      break;
    case 25: c.polygon({{-7, 0}, {7, 0}, {5, -3}, {-5, -3}}, kWhite); c.rect(-1, 0, 1, 5, kWhite); c.polygon({{1, 5}, {5, 1}, {1, 1}}, kWhite); break;
    default: break;
  }
}

// The 13 moving frames of one set, about the rose centre of radius r.
void map_pointer(canvas& c, int k, float r) {
  switch (k) {
    case 0: c.rect(-1, -r + 10, 1, -12, kMagenta); c.rect(-1, 12, 1, r - 14, kMagenta); c.polygon({{-5, r - 14}, {5, r - 14}, {0, r - 2}}, kMagenta); break;
    case 1: c.rect(-1.2f, -10, 1.2f, 10, kMagenta); break;
    case 2: for (int n : {-2, -1, 1, 2}) c.ring(0, n * 14.0f, 1.6f, 2.8f, kWhite); break;
    case 3: c.polygon({{-4, r * 0.45f}, {4, r * 0.45f}, {0, r * 0.45f + 7}}, kWhite); break;
    case 4: c.polygon({{-4, -r * 0.45f}, {4, -r * 0.45f}, {0, -r * 0.45f - 7}}, kWhite); break;
    case 5: case 6: case 7: case 8: {
      const rgba ink = k < 7 ? kGreenGlass : kCyanGlass;
      const bool dbl = k == 6 || k == 8;
      for (float x : dbl ? std::vector<float>{-2.2f, 2.2f} : std::vector<float>{0.0f}) {
        c.rect(x - 0.7f, 16, x + 0.7f, r - 6, ink);
        c.rect(x - 0.7f, -r + 4, x + 0.7f, -16, ink);
      }
      c.polygon({{-4.5f, r - 8}, {4.5f, r - 8}, {0, r + 1}}, ink);
      break;
    }
    case 9: c.rect(-6, r, -2, r + 5, kMagenta); break;
    case 10: c.rect(2, r, 6, r + 5, kMagenta); break;
    case 11: c.polygon({{-4, r + 7}, {4, r + 7}, {0, r}}, kWhite); break;
    case 12: c.polygon({{0, r - 1}, {3, r - 5}, {0, r - 9}, {-3, r - 5}}, kGreenGlass); break;
    default: break;
  }
}

// The rose: a tick every 5 degrees, longer every 10, a number every 30.
void map_rose(canvas& c, float r, rgba ink) {
  for (int d = 0; d < 360; d += 5) {
    const pt a = polar((float)d, r), b = polar((float)d, r - (d % 10 ? 4.0f : 8.0f));
    c.line(a.x, a.y, b.x, b.y, 1.1f, ink);
    if (d % 30 == 0) {
      const pt t = polar((float)d, r - 16);
      c.text(num(d / 10), t.x, t.y - 4, 8.0f, 1.2f, ink);
    }
  }
}

void map_display(const entry& e) {
  const float bw = (float)e.w, bh = (float)e.h;
  const pivot_line* l = lines_of(e.type);
  const float arc_y = l[0].b, r_arc = bh * 0.5f - arc_y - 12.0f, r_full = bh * 0.5f - 20.0f;
  const rgba ink = e.fam == GA ? kWhite : e.fam == BC ? kCyanGlass : kGreenGlass;
  glass_screen(e);
  // The masks: the arc's and the full rose's window cut round their centres,
  // the north-up one only a frame.
  strip(e.type, 1, 3, e.w, e.h, [&](canvas& c, int k) {
    c.rect(-bw * 0.5f, -bh * 0.5f, bw * 0.5f, bh * 0.5f, kScreen);
    if (k == 0) c.cut_disc(0, arc_y, r_arc);
    if (k == 1) c.cut_disc(0, 0, r_full);
    if (k == 2) c.cut_rect(-bw * 0.5f + 3, -bh * 0.5f + 3, bw * 0.5f - 3, bh * 0.5f - 3);
    c.rect(-bw * 0.5f, -bh * 0.5f, bw * 0.5f, -bh * 0.5f + 1, kScreenEdge);
    c.rect(-bw * 0.5f, bh * 0.5f - 1, bw * 0.5f, bh * 0.5f, kScreenEdge);
    if (k == 1) c.polygon({{0, 8}, {3, -6}, {0, -3}, {-3, -6}}, kWhite);
    if (k == 0) c.polygon({{0, arc_y + 8}, {3, arc_y - 6}, {0, arc_y - 3}, {-3, arc_y - 6}}, kWhite);
  });
  const int rs = (int)(2 * r_arc + 4);
  strip(e.type, 2, 2, rs, rs, [&](canvas& c, int k) { map_rose(c, k == 0 ? r_arc : r_full, ink); });
  // The sheet.
  canvas sh(512, 512);
  for (int f = 0; f < 27; f++) {
    if (f == 13) continue;
    sh.origin((f + 0.5f) * 512.0f / 36.0f, 256.0f);
    map_pointer(sh, f % 14, f < 14 ? r_arc : r_full);
  }
  sh.origin(0, 512.0f);  // texels from the lower-left corner
  struct cell {
    int what, col, row;
  };
  for (const cell& s : {cell{1, 1, 8}, cell{2, 0, 5}, cell{3, 1, 6}, cell{11, 3, 5}, cell{21, 0, 2}, cell{22, 1, 2},
                        cell{23, 2, 2}, cell{24, 3, 2}, cell{25, 0, 7}}) {
    sh.origin(392.0f + 16.0f * s.col + 8.0f, 512.0f - (144.0f + 16.0f * s.row + 8.0f));
    map_symbol(sh, s.what, 1.0f);
  }
  for (int row = 0; row < 4; row++)
    for (int c = 0; c < 53; c++) sideways_small(sh, kTextChars[c], 456 + 6 * (row + 1), 4 * c);
  for (int i = 0; i < 3; i++)
    for (int d = 0; d < 10; d++) sideways_pixels(sh, kDigits5x9[d], 5, 9, 458 + 12 * (i + 1), 226 + 6 * d, 1, 0);
  save(sh, e.type, 3);
  // The heading boxes, which straddle the display's top edge.
  const float top_arc = bh * 0.5f - arc_y, top_full = bh * 0.5f;
  const int fh = (int)(2 * (top_arc + 12));
  strip(e.type, 4, 4, 40, fh, [&](canvas& c, int k) {
    const float y = (k < 2 ? top_arc : top_full) + 2.0f;
    c.rect(-11, y - 8, 11, y + 8, kWhite);
    c.rect(-10, y - 7, 10, y + 7, kScreen);
    if (k % 2) c.polygon({{-3, y - 8}, {3, y - 8}, {0, y - 12}}, kWhite);
    else c.rect(-0.7f, y - 12, 0.7f, y - 8, kWhite);
  });
}

void plan_map(const entry& e) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 4.0f, col(40, 42, 46));
  c.rect(-45, -43, 20, 43, kScreen);
  save(c, e.type, 0);
  strip(e.type, 1, 2, 16, 16, [&](canvas& b, int k) {
    b.rounded_rect(-7, -7, 7, 7, 2.0f, col(90, 92, 96));
    b.rounded_rect(-5.5f, -5.5f, 5.5f, 5.5f, 1.5f, k ? kGreenGlass : col(30, 32, 36));
  });
  canvas top(66, 10);
  top.centre();
  top.rect(-33, -5, 33, 5, col(20, 24, 30));
  top.rect(-33, -5, 33, -4.3f, kScreenEdge);
  save(top, e.type, 2);
  // The strip: font cells 4 texels wide over the lower 24 rows, symbols
  // 12 x 24 from s = 212.
  canvas st(512, 64);
  st.origin(0, 64.0f);
  for (int k = 0; k < 53; k++)
    if (kTextChars[k] != ' ' && kTextChars[k] != '/') st.glyph(kTextChars[k], 4.0f * k + 0.3f, 2.0f, 3.4f, 19.0f, 0.9f, kWhite);
  for (int k : {0, 2, 3, 4, 9}) {
    static const int what[10] = {0, -1, 1, 3, 2, -1, -1, -1, -1, 11};
    st.origin(212.0f + 12.0f * k + 6.0f, 64.0f - 12.0f);
    map_symbol(st, what[k], 0.75f);
  }
  save(st, e.type, 3);
  digit_grid(e.type, kGlassFont, 4, 4);
}

void radar_display(const entry& e) {
  canvas c(e.w, e.h);
  c.centre();
  c.rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, kScreenEdge);
  c.rect(-41, -43, 41, 43, col(4, 6, 8));
  save(c, e.type, 0);
  // Range rings every 10 nm (73 units to 40 nm) about the aircraft.
  canvas o(160, 160);
  o.centre();
  for (int n = 1; n <= 4; n++) o.ring(0, 0, 73.0f * n / 4.0f - 0.5f, 73.0f * n / 4.0f + 0.5f, col(200, 200, 200, 0.6f));
  o.polygon({{0, 6}, {3, -4}, {-3, -4}}, kWhite);
  save(o, e.type, 2);
}

void map_buttons(const entry& e) {
  canvas c(e.w, e.h);
  c.centre();
  c.rounded_rect(-e.w * 0.5f, -e.h * 0.5f, e.w * 0.5f, e.h * 0.5f, 3.0f, col(40, 42, 46));
  const char* legends[6] = {"WXR", "TFC", "APT", "FIX", "VOR", "NDB"};
  for (int k = 0; k < 6; k++) {
    const float x = -50.0f + 20.0f * k;
    c.rounded_rect(x - 8, -9, x + 8, 7, 2.0f, col(70, 72, 76));
    c.text(legends[k], x, -1.0f, 5.0f, 0.9f, kWhite, true, 4.4f);
  }
  save(c, e.type, 0);
  // The lamp under the legend: dark, lit.
  strip(e.type, 1, 2, 16, 16, [&](canvas& b, int k) { b.rect(-6, -6, 6, -3.5f, k ? kGreenGlass : col(20, 22, 24)); });
}

void draw_moving_map(const entry& e) {
  if (e.type == 331) return plan_map(e);
  if (e.type == 333) return radar_display(e);
  if (e.type == 192) return map_buttons(e);
  map_display(e);
}

bool write_art() {
  for (const entry& e : kArt) {
    const look L = look_of(e.fam);
    switch (e.what) {
      case asi_adaptive: case asi_preset: draw_asi(e, L); break;
      case dial_engine: case dial_engine_dig: case dial_ecam: draw_engine_dial(e, L); break;
      case engine_tape: draw_engine_tape(e, L); break;
      case dial_dual: draw_dual(e, L); break;
      case dial_rotor: draw_rotor(e, L); break;
      case vsi_adaptive: draw_vsi_adaptive(e, L); break;
      case tape_vertical: draw_tape(e, L); break;
      case horizon: draw_horizon(e, L); break;
      case altimeter: draw_altimeter(e, L); break;
      case turn_coordinator: draw_turn(e, L); break;
      case heading_dg: draw_dg(e, L); break;
      case vsi_round: draw_vsi_round(e, L); break;
      case vsi_element: draw_vsi_element(e, L); break;
      case ball: draw_ball(e, L); break;
      case globe: draw_globe(e, L); break;
      case vor: draw_vor(e, L); break;
      case rmi: draw_rmi(e, L); break;
      case hsi_glass: draw_hsi_glass(e, L); break;
      case hsi_mech: draw_hsi_mech(e, L); break;
      case radalt_round: draw_radalt(e, L); break;
      case drum_box: draw_drum_box(e, L); break;
      case compass: draw_compass(e, L); break;
      case fuel_twin: draw_fuel_twin(e, L); break;
      case square_gauge: draw_square(e, L); break;
      case suction: draw_suction(e, L); break;
      case instrument_art::clock: draw_clock(e, L); break;
      case toggle: draw_toggle(e, L); break;
      case key: draw_key(e, L); break;
      case selector: draw_selector(e, L); break;
      case lever: draw_lever(e, L); break;
      case flap_lever: draw_flap_lever(e, L); break;
      case flap_linear: draw_flap_linear(e, L); break;
      case flap_round: draw_flap_round(e, L); break;
      case trim_wheel: draw_trim_wheel(e, L); break;
      case trim_pointer: draw_trim_pointer(e, L); break;
      case digital_box: draw_digital_box(e, L); break;
      case round_dial: draw_round_dial(e, L); break;
      case clock_timer: draw_clock_timer(e, L); break;
      case small_parts: draw_small_parts(e, L); break;
      case linear_gauge: draw_linear_gauge(e, L); break;
      case gear_handle: draw_gear_handle(e, L); break;
      case gear_lamp: case lamp: case push_button: case ap_button: draw_small(e, L); break;
      case ap_knob: draw_ap_knob(e, L); break;
      case navcom_head: case radio_head: case radio_single: case dme_head: draw_radio_head(e, L); break;
      case ap_readout: draw_ap_readout(e, L); break;
      case flap_light: draw_flap_light(e, L); break;
      case synchroscope: draw_synchroscope(e, L); break;
      case ap_counter: draw_ap_counter(e, L); break;
      case rotary: draw_rotary(e, L); break;
      case transponder: draw_transponder(e, L); break;
      case audio_panel: draw_audio_panel(e, L); break;
      case markers: draw_markers(e, L); break;
      case orbiter_display: draw_orbiter_display(e, L); break;
      case efis: draw_efis(e); break;
      case hud: draw_hud(e); break;
      case inset: draw_inset(e); break;
      case tail_plate: draw_tail_plate(e, L); break;
      case ecam: draw_ecam(e); break;
      case moving_map: draw_moving_map(e); break;
      default: draw_radio(e, L); break;
    }
  }
  return art_failures == 0;
}

// The size of a family's dials: the width its drawn art uses most.
int family_size(int fam) {
  int best = 96, best_n = 0;
  for (const entry& a : kArt) {
    if (a.fam != fam) continue;
    int n = 0;
    for (const entry& b : kArt)
      if (b.fam == fam && b.w == a.w) n++;
    if (n > best_n) best = a.w, best_n = n;
  }
  return best;
}

// The family an image name carries ("_BC", "_HM"); the light aircraft's otherwise.
int family_of_name(const std::string& rel) {
  if (rel.find("_BC") != std::string::npos) return BC;
  if (rel.find("_HM") != std::string::npos) return HM;
  return GA;
}

bool file_exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Every type without drawn art gets a plain face: its number and image name
// on a dial of its family's size, clear around the dial, so each type has an
// image to place on a panel. Drawn art, and a face already there, stay.
bool write_labelled_faces() {
  std::vector<bool> drawn(INS_TYPES, false);
  for (const entry& e : kArt)
    if (e.type >= 0 && e.type < INS_TYPES) drawn[(size_t)e.type] = true;
  for (int t = 0; t < INS_TYPES; t++) {
    if (drawn[(size_t)t] || file_exists(art_file(t, 0))) continue;
    const int fam = family_of_name(ins_path[t]);
    const look L = look_of(fam);
    const int size = family_size(fam);
    canvas c(size, size);
    c.centre();
    const float r = size * 0.5f - 1.0f;
    c.disc(0, 0, r, L.bezel);
    c.disc(0, 0, r * 0.86f, L.face);
    std::string name = ins_path[t].substr(ins_path[t].rfind(':') + 1);
    name = name.substr(0, name.size() - 4);
    for (char& ch : name) ch = (char)std::toupper((unsigned char)ch);
    const float h = std::min(L.font, 1.6f * r * 0.86f / (0.75f * (float)std::max<size_t>(name.size(), 1)));
    c.text(std::to_string(t), 0, r * 0.15f, L.font * 1.4f, L.sw, L.mark);
    c.text(name, 0, -r * 0.35f, h, L.sw * 0.7f, L.mark);
    save(c, t, 0);
  }
  return art_failures == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_instruments <bitmaps folder>\n");
    return 2;
  }
  root = argv[1];
  art_dir = root;
  if (!make_dirs(root) || !write_calibration() || !write_panels() || !write_art() ||
      !write_labelled_faces()) {
    std::fprintf(stderr, "make_instruments: could not write under %s\n", root.c_str());
    return 1;
  }
  return 0;
}
