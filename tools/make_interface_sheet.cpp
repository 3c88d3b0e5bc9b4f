// Draws the interface sheet: the Latin bitmap font, proportional and
// monospaced, the texels the interface colours are read from, and the art
// of every widget, menu mark, file icon and cursor at the cell its drawing
// code reads (interface_sheet_layout.h).
//
//   make_interface_sheet <output.png>
//
// The font is a pixel font drawn here, legible at 1:1. Glyphs are white with
// full alpha on transparent texels, so text takes the colour it is drawn in.
// Each proportional glyph stays inside its advance less one column, and
// each monospaced glyph inside five columns, so neighbouring glyphs never
// touch at the narrowest pitch (6 units).
//
// The widget art is drawn at one texel a unit, as the widgets show it: flat
// shaded faces with dark outlines on the dark window colours, anti-aliased
// edges, and frames whose middles repeat without seams when stretched.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tools/interface_sheet_layout.h"
#include "tools/png_file.h"

namespace {

using namespace interface_sheet;

// Glyphs as rows of '#' (ink) and '.' separated by '/': rows 0 to 6 stand
// on the baseline (row 6 is its bottom row), rows 7 and 8 hang below it.
struct glyph {
  char ch;
  const char* rows;
};

// The monospaced set, five columns wide.
const glyph kMono[] = {
    {' ', ""},
    {'0', ".###./#...#/#..##/#.#.#/##..#/#...#/.###."},
    {'1', "..#../.##../..#../..#../..#../..#../.###."},
    {'2', ".###./#...#/....#/...#./..#../.#.../#####"},
    {'3', ".###./#...#/....#/..##./....#/#...#/.###."},
    {'4', "...#./..##./.#.#./#..#./#####/...#./...#."},
    {'5', "#####/#..../####./....#/....#/#...#/.###."},
    {'6', "..##./.#.../#..../####./#...#/#...#/.###."},
    {'7', "#####/....#/...#./..#../.#.../.#.../.#..."},
    {'8', ".###./#...#/#...#/.###./#...#/#...#/.###."},
    {'9', ".###./#...#/#...#/.####/....#/...#./.##.."},
    {'A', ".###./#...#/#...#/#####/#...#/#...#/#...#"},
    {'a', "...../...../.###./....#/.####/#...#/.####"},
    {'B', "####./#...#/#...#/####./#...#/#...#/####."},
    {'b', "#..../#..../####./#...#/#...#/#...#/####."},
    {'C', ".###./#...#/#..../#..../#..../#...#/.###."},
    {'c', "...../...../.###./#..../#..../#...#/.###."},
    {'D', "####./#...#/#...#/#...#/#...#/#...#/####."},
    {'d', "....#/....#/.####/#...#/#...#/#...#/.####"},
    {'E', "#####/#..../#..../####./#..../#..../#####"},
    {'e', "...../...../.###./#...#/#####/#..../.###."},
    {'F', "#####/#..../#..../####./#..../#..../#...."},
    {'f', "..##./.#..#/.#.../###../.#.../.#.../.#..."},
    {'G', ".###./#...#/#..../#.###/#...#/#...#/.####"},
    {'g', "...../...../.####/#...#/#...#/#...#/.####/....#/.###."},
    {'H', "#...#/#...#/#...#/#####/#...#/#...#/#...#"},
    {'h', "#..../#..../####./#...#/#...#/#...#/#...#"},
    {'I', ".###./..#../..#../..#../..#../..#../.###."},
    {'i', "..#../...../.##../..#../..#../..#../.###."},
    {'J', "..###/...#./...#./...#./...#./#..#./.##.."},
    {'j', "...#./...../..##./...#./...#./...#./...#./#..#./.##.."},
    {'K', "#...#/#..#./#.#../##.../#.#../#..#./#...#"},
    {'k', "#..../#..../#..#./#.#../##.../#.#../#..#."},
    {'L', "#..../#..../#..../#..../#..../#..../#####"},
    {'l', ".##../..#../..#../..#../..#../..#../.###."},
    {'M', "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#"},
    {'m', "...../...../##.#./#.#.#/#.#.#/#.#.#/#.#.#"},
    {'N', "#...#/#...#/##..#/#.#.#/#..##/#...#/#...#"},
    {'n', "...../...../####./#...#/#...#/#...#/#...#"},
    {'O', ".###./#...#/#...#/#...#/#...#/#...#/.###."},
    {'o', "...../...../.###./#...#/#...#/#...#/.###."},
    {'P', "####./#...#/#...#/####./#..../#..../#...."},
    {'p', "...../...../####./#...#/#...#/#...#/####./#..../#...."},
    {'Q', ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#"},
    {'q', "...../...../.####/#...#/#...#/#...#/.####/....#/....#"},
    {'R', "####./#...#/#...#/####./#.#../#..#./#...#"},
    {'r', "...../...../#.##./##..#/#..../#..../#...."},
    {'S', ".####/#..../#..../.###./....#/....#/####."},
    {'s', "...../...../.####/#..../.###./....#/####."},
    {'T', "#####/..#../..#../..#../..#../..#../..#.."},
    {'t', ".#.../.#.../###../.#.../.#.../.#..#/..##."},
    {'U', "#...#/#...#/#...#/#...#/#...#/#...#/.###."},
    {'u', "...../...../#...#/#...#/#...#/#..##/.##.#"},
    {'V', "#...#/#...#/#...#/#...#/#...#/.#.#./..#.."},
    {'v', "...../...../#...#/#...#/#...#/.#.#./..#.."},
    {'W', "#...#/#...#/#...#/#.#.#/#.#.#/#.#.#/.#.#."},
    {'w', "...../...../#...#/#...#/#.#.#/#.#.#/.#.#."},
    {'X', "#...#/#...#/.#.#./..#../.#.#./#...#/#...#"},
    {'x', "...../...../#...#/.#.#./..#../.#.#./#...#"},
    {'Y', "#...#/#...#/.#.#./..#../..#../..#../..#.."},
    {'y', "...../...../#...#/#...#/#...#/#...#/.####/....#/.###."},
    {'Z', "#####/....#/...#./..#../.#.../#..../#####"},
    {'z', "...../...../#####/...#./..#../.#.../#####"},
    {'!', "..#../..#../..#../..#../..#../...../..#.."},
    {'@', ".###./#...#/#.###/#.#.#/#.###/#..../.###."},
    {'#', ".#.#./.#.#./#####/.#.#./#####/.#.#./.#.#."},
    {'$', "..#../.####/#.#../.###./..#.#/####./..#.."},
    {'%', "##..#/##..#/...#./..#../.#.../#..##/#..##"},
    {'^', "..#../.#.#./#...#"},
    {'&', ".##../#..#./#.#../.#.../#.#.#/#..#./.##.#"},
    {'*', "...../..#../#.#.#/.###./#.#.#/..#.."},
    {'(', "...#./..#../.#.../.#.../.#.../..#../...#."},
    {')', ".#.../..#../...#./...#./...#./..#../.#..."},
    {'-', "...../...../...../#####"},
    {'_', "...../...../...../...../...../...../...../#####"},
    {'+', "...../..#../..#../#####/..#../..#.."},
    {'=', "...../...../#####/...../#####"},
    {'[', ".###./.#.../.#.../.#.../.#.../.#.../.###."},
    {']', ".###./...#./...#./...#./...#./...#./.###."},
    {'|', "..#../..#../..#../..#../..#../..#../..#../..#../..#.."},
    {'\\', "#..../#..../.#.../..#../...#./....#/....#"},
    {'\'', "..#../..#../.#..."},
    {':', "...../...../..#../...../...../..#.."},
    {';', "...../...../..#../...../...../..#../..#../.#..."},
    {'<', "...#./..#../.#.../#..../.#.../..#../...#."},
    {'.', "...../...../...../...../...../...../..#.."},
    {'>', ".#.../..#../...#./....#/...#./..#../.#..."},
    {',', "...../...../...../...../...../...../..#../.#..."},
    {'?', ".###./#...#/....#/...#./..#../...../..#.."},
    {'/', "....#/....#/...#./..#../.#.../#..../#...."},
    {'`', ".#.../..#.."},
};

// The proportional set where it differs from the monospaced one: narrower
// glyphs for the narrow advances, wider ones for some wide letters.
const glyph kProportional[] = {
    {',', "//////#/#"},
    {'.', "//////#"},
    {'!', "#/#/#/#/#//#"},
    {'\'', "#/#"},
    {':', "//#///#"},
    {';', "//#///#/#"},
    {'`', "#./.#"},
    {'I', "#/#/#/#/#/#/#"},
    {'i', "#//#/#/#/#/#"},
    {'l', "#/#/#/#/#/#/.#"},
    {'(', "..#/.#./#../#../#../.#./..#"},
    {')', "#../.#./..#/..#/..#/.#./#.."},
    {'*', "/#.#/.#./#.#"},
    {'[', "###/#../#../#../#../#../###"},
    {']', "###/..#/..#/..#/..#/..#/###"},
    {'|', ".#./.#./.#./.#./.#./.#./.#./.#./.#."},
    {'f', ".##/#../###/#../#../#../#.."},
    {'r', "//#.#/##./#../#../#.."},
    {'t', ".#./.#./###/.#./.#./.#./..#"},
    {'$', ".#../.###/#.#./.##./..##/###./.#.."},
    {'/', "...#/..#./..#./.#../.#../#.../#..."},
    {'?', ".##./#..#/...#/..#./.#..//.#.."},
    {'E', "####/#.../#.../###./#.../#.../####"},
    {'F', "####/#.../#.../###./#.../#.../#..."},
    {'J', "...#/...#/...#/...#/...#/#..#/.##."},
    {'L', "#.../#.../#.../#.../#.../#.../####"},
    {'S', ".###/#.../#.../.##./...#/...#/###."},
    {'c', "//.###/#.../#.../#.../.###"},
    {'j', "..#.//.##./..#./..#./..#./..#./..#./##.."},
    {'k', "#.../#.../#..#/#.#./##../#.#./#..#"},
    {'s', "//.###/#.../.##./...#/###."},
    {'A', "..##../.#..#./#....#/#....#/######/#....#/#....#"},
    {'C', ".####./#....#/#...../#...../#...../#....#/.####."},
    {'D', "#####./#....#/#....#/#....#/#....#/#....#/#####."},
    {'G', ".####./#....#/#...../#..###/#....#/#....#/.####."},
    {'H', "#....#/#....#/#....#/######/#....#/#....#/#....#"},
    {'N', "#....#/##...#/#.#..#/#..#.#/#...##/#....#/#....#"},
    {'U', "#....#/#....#/#....#/#....#/#....#/#....#/.####."},
    {'V', "#....#/#....#/#....#/.#..#./.#..#./..##../..##.."},
    {'X', "#....#/.#..#./..##../..##../..##../.#..#./#....#"},
    {'O', ".####./#....#/#....#/#....#/#....#/#....#/.####."},
    {'Q', ".####./#....#/#....#/#....#/#..#.#/#...#./.###.#"},
    {'m', "//###.##./#..#..#/#..#..#/#..#..#/#..#..#"},
    {'w', "//#.....#/#.....#/#..#..#/#..#..#/.##.##."},
    {'M', "#.....#/##...##/#.#.#.#/#..#..#/#.....#/#.....#/#.....#"},
    {'W', "#.....#/#.....#/#.....#/#..#..#/#..#..#/#.#.#.#/.#...#."},
};

// The advance of each character in the proportional set.
int chr_dx(char c) {
  switch (c) {
    case ',': case '.':
      return 2;
    case '!': case '\'': case ':': case ';': case '`': case 'I': case 'i': case 'l':
      return 3;
    case ' ': case '(': case ')': case '*': case '[': case ']': case '|': case 'f': case 'r':
    case 't':
      return 4;
    case '$': case '/': case '?': case 'E': case 'F': case 'J': case 'L': case 'S': case 'c':
    case 'j': case 'k': case 's':
      return 5;
    case '<': case '>': case 'A': case 'C': case 'D': case 'G': case 'H': case 'N': case 'T':
    case 'U': case 'V': case 'X': case 'Y':
      return 7;
    case '#': case '%': case '&': case 'O': case 'Q': case 'm': case 'w':
      return 8;
    case '@': case 'M': case 'W':
      return 9;
    default:
      return 6;
  }
}

const char* find(const glyph* set, std::size_t n, char c) {
  for (std::size_t i = 0; i < n; i++)
    if (set[i].ch == c) return set[i].rows;
  return nullptr;
}

struct sheet {
  std::vector<unsigned char> rgba = std::vector<unsigned char>(kWidth * kHeight * 4);
  // Texel (s, t) counted from the bottom-left; rows are stored top first.
  unsigned char* at(int s, int t) { return &rgba[((kHeight - 1 - t) * kWidth + s) * 4]; }
  void set(int s, int t, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    unsigned char* p = at(s, t);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
  }
};

// Draws a glyph into cell `cell` of the set at `origin_s`; false when its
// ink would pass `max_width` columns or the cell.
bool draw_glyph(sheet& img, int origin_s, int cell, const char* rows, int max_width) {
  int s0 = origin_s + (cell % kCellsPerRow) * kCellW;
  int t0 = (cell / kCellsPerRow) * kCellH;
  int row = 0, col = 0;
  for (const char* p = rows; *p; p++) {
    if (*p == '/') {
      row++;
      col = 0;
      continue;
    }
    if (*p == '#') {
      if (col >= max_width || row > 6 + kBaseline) return false;
      img.set(s0 + col, t0 + kBaseline + 6 - row, 255, 255, 255, 255);
    }
    col++;
  }
  return true;
}

bool write_png(const char* path, const sheet& img) {
  return write_rgba_png_file(path, kWidth, kHeight, img.rgba.data(), kGammaTimes100000);
}

// ---- widget art ------------------------------------------------------------------------
//
// Every widget cell is painted here in cell coordinates (x to the right, y
// up, from the cell's lower-left corner; a texel covers [i, i+1) x [j, j+1)).
// Shapes are anti-aliased by 4 x 4 samples a texel. The frames that the
// widgets stretch are drawn so that their middle tiles repeat seamlessly:
// every edge detail lies in a border and the middles are uniform.

struct colour {
  float r, g, b, a;
};
constexpr colour rgb(int r, int g, int b, float a = 1.0f) {
  return {(float)r, (float)g, (float)b, a};
}
colour mix(colour p, colour q, float f) {
  f = f < 0 ? 0 : (f > 1 ? 1 : f);
  return {p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f,
          p.a + (q.a - p.a) * f};
}
colour with_alpha(colour c, float a) { return {c.r, c.g, c.b, a}; }

// The interface's own shades, around the window background (colour 30).
constexpr colour kInk = rgb(12, 14, 18);          // outlines
constexpr colour kDark = rgb(20, 23, 28);         // engraved dark side (colour 31)
constexpr colour kEdge = rgb(77, 87, 102);        // frames (colour 43)
constexpr colour kLight = rgb(102, 112, 128);     // engraved light side (colour 33)
constexpr colour kBody = rgb(47, 53, 64);         // window body
constexpr colour kWell = rgb(23, 26, 32);         // recessed fields
constexpr colour kWellEdge = rgb(62, 70, 84);
constexpr colour kFaceTop = rgb(96, 108, 128);    // raised faces
constexpr colour kFaceBottom = rgb(68, 77, 93);
constexpr colour kText = rgb(235, 237, 242);      // symbols on faces
constexpr colour kAccent = rgb(140, 204, 255);    // colour 41
constexpr colour kGold = rgb(255, 209, 77);       // colour 37
constexpr colour kShadow = rgb(0, 0, 0);
constexpr colour kWhite = rgb(255, 255, 255);

struct canvas {
  sheet& img;
  int s0, t0, w, h;

  // Composites `c` over the texel by coverage `cover` (0..1).
  void blend(int i, int j, colour c, float cover) {
    int s = s0 + i, t = t0 + j;
    if (i < 0 || j < 0 || i >= w || j >= h || s >= kWidth || t >= kHeight) return;
    float a = c.a * cover;
    if (a <= 0.0f) return;
    unsigned char* p = img.at(s, t);
    float da = p[3] / 255.0f;
    float oa = a + da * (1.0f - a);
    auto ch = [&](float src, unsigned char dst) {
      return (unsigned char)(int)((src * a + dst * da * (1.0f - a)) / oa + 0.5f);
    };
    p[0] = ch(c.r, p[0]);
    p[1] = ch(c.g, p[1]);
    p[2] = ch(c.b, p[2]);
    p[3] = (unsigned char)(int)(oa * 255.0f + 0.5f);
  }

  // Fills the texels inside a shape, with a colour that may vary by place.
  template <class Inside, class Paint>
  void fill(Inside inside, Paint paint) {
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++) {
        int n = 0;
        for (int b = 0; b < 4; b++)
          for (int a = 0; a < 4; a++) n += inside(i + (a + 0.5f) / 4, j + (b + 0.5f) / 4) ? 1 : 0;
        if (n) blend(i, j, paint(i + 0.5f, j + 0.5f), n / 16.0f);
      }
  }
  template <class Inside>
  void fill(Inside inside, colour c) {
    fill(inside, [c](float, float) { return c; });
  }
  // Paints a soft shadow: alpha falls off with the distance outside a shape.
  template <class Distance>
  void glow(Distance dist, colour c, float reach) {
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++) {
        float d = dist(i + 0.5f, j + 0.5f);
        if (d < reach) {
          float f = d <= 0 ? 1.0f : 1.0f - d / reach;
          blend(i, j, c, f * f);
        }
      }
  }
};

// ---- shapes: inside tests and distances in cell coordinates ----

// Signed distance to a rounded rectangle [x0, x1] x [y0, y1] of corner radius r.
float rrect_distance(float x, float y, float x0, float y0, float x1, float y1, float r) {
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float ox = qx > 0 ? qx : 0, oy = qy > 0 ? qy : 0;
  float inside = qx > qy ? qx : qy;
  return std::sqrt(ox * ox + oy * oy) + (inside < 0 ? inside : 0) - r;
}
auto rrect(float x0, float y0, float x1, float y1, float r) {
  return [=](float x, float y) { return rrect_distance(x, y, x0, y0, x1, y1, r) <= 0; };
}
auto rect(float x0, float y0, float x1, float y1) {
  return [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}
auto disc(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
float segment_distance(float x, float y, float ax, float ay, float bx, float by) {
  float vx = bx - ax, vy = by - ay, wx = x - ax, wy = y - ay;
  float l = vx * vx + vy * vy;
  float t = l > 0 ? (wx * vx + wy * vy) / l : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  float dx = wx - t * vx, dy = wy - t * vy;
  return std::sqrt(dx * dx + dy * dy);
}
struct point {
  float x, y;
};
auto polygon(std::vector<point> p) {
  return [p](float x, float y) {
    bool in = false;
    for (std::size_t i = 0, k = p.size() - 1; i < p.size(); k = i++)
      if ((p[i].y > y) != (p[k].y > y) &&
          x < (p[k].x - p[i].x) * (y - p[i].y) / (p[k].y - p[i].y) + p[i].x)
        in = !in;
    return in;
  };
}
// Distance to a polygon's outline (for outlines drawn around filled shapes).
float polygon_edge_distance(const std::vector<point>& p, float x, float y) {
  float d = 1e9f;
  for (std::size_t i = 0, k = p.size() - 1; i < p.size(); k = i++)
    d = std::min(d, segment_distance(x, y, p[k].x, p[k].y, p[i].x, p[i].y));
  return d;
}
// A triangle pointing up, down, left or right, centred on (cx, cy).
std::vector<point> triangle(float cx, float cy, float half_base, float height, char dir) {
  float h2 = height * 0.5f;
  switch (dir) {
    case 'u':
      return {{cx - half_base, cy - h2}, {cx + half_base, cy - h2}, {cx, cy + h2}};
    case 'd':
      return {{cx - half_base, cy + h2}, {cx, cy - h2}, {cx + half_base, cy + h2}};
    case 'l':
      return {{cx + h2, cy - half_base}, {cx + h2, cy + half_base}, {cx - h2, cy}};
    default:
      return {{cx - h2, cy - half_base}, {cx + h2, cy}, {cx - h2, cy + half_base}};
  }
}
auto vertical(colour top, colour bottom, float y0, float y1) {
  return [=](float, float y) { return mix(bottom, top, (y - y0) / (y1 - y0)); };
}

// ---- shared pieces ----

// A raised face: dark outline, a gradient body and a light top edge.
void raised(canvas& c, float x0, float y0, float x1, float y1, float r, colour top = kFaceTop,
            colour bottom = kFaceBottom) {
  c.fill(rrect(x0, y0, x1, y1, r), kInk);
  c.fill(rrect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1 > 0 ? r - 1 : 0),
         vertical(top, bottom, y0 + 1, y1 - 1));
  c.fill([&](float x, float y) {
    return y >= y1 - 2 && y < y1 - 1 && rrect_distance(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1,
                                                       r - 1 > 0 ? r - 1 : 0) <= -0.5f;
  }, with_alpha(kWhite, 0.22f));
}
// A recessed well: light rim, dark body, shadowed top edge.
void recessed(canvas& c, float x0, float y0, float x1, float y1, float r) {
  c.fill(rrect(x0, y0, x1, y1, r), kWellEdge);
  c.fill(rrect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1 > 0 ? r - 1 : 0), kWell);
  c.fill([&](float x, float y) {
    return y >= y1 - 2 && y < y1 - 1 && rrect_distance(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1,
                                                       r - 1 > 0 ? r - 1 : 0) <= 0;
  }, with_alpha(kShadow, 0.55f));
}
// A filled polygon with an outline of the given width.
void outlined(canvas& c, const std::vector<point>& p, colour fill, colour line, float width) {
  auto in = polygon(p);
  c.fill([&](float x, float y) { return in(x, y) || polygon_edge_distance(p, x, y) <= width; },
         line);
  c.fill([&](float x, float y) { return in(x, y) && polygon_edge_distance(p, x, y) > width * 0.5f; },
         fill);
}
// A drop shadow under a rounded rectangle, offset downward.
void drop_shadow(canvas& c, float x0, float y0, float x1, float y1, float r, float down,
                 float reach, float strength) {
  c.glow([=](float x, float y) { return rrect_distance(x, y, x0, y0 - down, x1, y1 - down, r); },
         with_alpha(kShadow, strength), reach);
}

canvas cell_canvas(sheet& img, const char* name) {
  for (const art_cell& a : kArt)
    if (std::strcmp(a.name, name) == 0) return canvas{img, a.s, a.t, a.w, a.h};
  std::fprintf(stderr, "make_interface_sheet: no cell named %s\n", name);
  std::exit(1);
}

// ---- bars ----

void draw_bars(sheet& img) {
  {  // The menu bar: the screen's top 18 units, a shadow below it.
    canvas c = cell_canvas(img, "menu bar");
    c.fill(rect(0, 8, 100, 26), vertical(rgb(64, 73, 90), rgb(46, 52, 64), 8, 25));
    c.fill(rect(0, 7, 100, 8), kInk);
    c.fill(rect(0, 8, 100, 9), with_alpha(kLight, 0.35f));
    for (int j = 0; j < 7; j++) c.fill(rect(0, (float)j, 100, j + 1.0f), with_alpha(kShadow, 0.06f * (j + 1)));
  }
  {  // The window's top bar: a ledge the tabs stand on, ending inside the frame.
    canvas c = cell_canvas(img, "window top bar");
    c.fill(rect(6, 16, 94, 17), kEdge);
    c.fill(rect(6, 15, 94, 16), kInk);
    for (int j = 0; j < 4; j++)
      c.fill(rect(6, 11.0f + j, 94, 12.0f + j), with_alpha(kShadow, 0.08f * (j + 1)));
  }
  {  // Push buttons, raised and pressed.
    canvas up = cell_canvas(img, "button");
    drop_shadow(up, 2, 3, 50, 23, 4, 1, 3, 0.45f);
    raised(up, 1, 3, 51, 23, 4);
    canvas down = cell_canvas(img, "button pressed");
    down.fill(rrect(1, 2, 51, 22, 4), kInk);
    down.fill(rrect(2, 3, 50, 21, 3), vertical(rgb(44, 50, 61), rgb(58, 66, 80), 3, 21));
    down.fill(rect(4, 19, 48, 20), with_alpha(kShadow, 0.4f));
    down.fill(rect(4, 3, 48, 4), with_alpha(kAccent, 0.35f));
  }
  {  // The start-up progress bar: a groove and its fill.
    canvas track = cell_canvas(img, "progress track");
    recessed(track, 1, 2, 27, 14, 4);
    canvas fill = cell_canvas(img, "progress fill");
    fill.fill(rrect(3, 4, 25, 12, 2), vertical(rgb(170, 220, 255), rgb(80, 140, 210), 4, 12));
    fill.fill(rect(4, 10, 24, 11), with_alpha(kWhite, 0.35f));
  }
  {  // The slide scale's groove (its centre 5 units above the scale's line).
    canvas c = cell_canvas(img, "slider track");
    recessed(c, 2, 14, 63, 21, 3);
  }
  {  // The slide scale's fill, white so that it takes the colour it is drawn in.
    // Its rounded end stops 5 texels short of the cell's end, where the
    // thumb's outline begins when the fill runs up to the thumb's centre.
    canvas c = cell_canvas(img, "slider fill");
    c.fill(rrect(4, 6, 11, 11, 2), vertical(rgb(255, 255, 255), rgb(196, 196, 196), 6, 11));
  }
  {  // Value, name and text fields.
    canvas c = cell_canvas(img, "field");
    recessed(c, 2, 5, 49, 22, 2);
  }
  {  // The pop-up list field: a face with a drop-down mark at its right end.
    canvas c = cell_canvas(img, "pop-up field");
    drop_shadow(c, 3, 3, 65, 21, 4, 1, 3, 0.45f);
    raised(c, 2, 3, 66, 21, 4, rgb(84, 95, 114), rgb(62, 71, 86));
    c.fill(rect(47, 6, 48, 18), with_alpha(kInk, 0.8f));
    c.fill(rect(48, 6, 49, 18), with_alpha(kWhite, 0.12f));
    outlined(c, triangle(56.5f, 11.5f, 4, 4, 'd'), rgb(200, 210, 225), with_alpha(kInk, 0.0f), 0);
  }
  {  // The panel editor's bar.
    canvas c = cell_canvas(img, "panel editor bar");
    drop_shadow(c, 3, 4, 97, 52, 6, 2, 4, 0.45f);
    raised(c, 2, 4, 98, 52, 6, rgb(72, 82, 99), rgb(52, 59, 72));
    c.fill(rect(10, 9, 90, 10), with_alpha(kInk, 0.45f));
  }
  {  // The scroll slider's vertical track.
    canvas c = cell_canvas(img, "scroll track");
    recessed(c, 6, 3, 14, 37, 3);
  }
}

// ---- boxes ----

// A window: drop shadow in the margins, a rim, a body and a title band.
void window_box(canvas& c, bool close_boxes) {
  const float x0 = 9, y0 = 14, x1 = 91, y1 = 96;
  drop_shadow(c, x0, y0, x1, y1, 5, 4, 10, 0.5f);
  c.fill(rrect(x0, y0, x1, y1, 5), kInk);
  c.fill(rrect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 4), kEdge);
  c.fill(rrect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 3), kBody);
  // The title band, 22 units under the top edge.
  auto band = [=](float x, float y) {
    return y >= 74 && rrect_distance(x, y, x0 + 2, y0 + 2, x1 - 2, y1 - 2, 3) <= 0;
  };
  if (close_boxes)
    c.fill(band, vertical(rgb(76, 88, 108), rgb(56, 64, 79), 74, 94));
  else
    c.fill(band, vertical(rgb(62, 71, 86), rgb(52, 60, 73), 74, 94));
  c.fill(rect(x0 + 2, 73, x1 - 2, 74), kInk);
  c.fill(rect(x0 + 2, 72, x1 - 2, 73), with_alpha(kLight, 0.3f));
  c.fill(rect(x0 + 5, 93, x1 - 5, 94), with_alpha(kWhite, 0.18f));
}

void draw_boxes(sheet& img) {
  {
    canvas c = cell_canvas(img, "window with close boxes");
    window_box(c, true);
  }
  {
    canvas c = cell_canvas(img, "window");
    window_box(c, false);
  }
  {  // A sub-window: a raised group with a header strip for its title.
    canvas c = cell_canvas(img, "sub-window");
    drop_shadow(c, 9, 14, 91, 96, 4, 3, 8, 0.4f);
    c.fill(rrect(9, 14, 91, 96, 4), kInk);
    c.fill(rrect(10, 15, 90, 95, 3), rgb(55, 62, 75));
    c.fill([](float x, float y) { return y >= 76 && rrect_distance(x, y, 10, 15, 90, 95, 3) <= 0; },
           rgb(64, 73, 89));
    c.fill(rect(10, 75, 90, 76), with_alpha(kInk, 0.7f));
    c.fill(rect(13, 94, 87, 95), with_alpha(kWhite, 0.15f));
  }
  {  // The help balloon: dark, with an accent rim.
    canvas c = cell_canvas(img, "help balloon");
    drop_shadow(c, 9, 14, 91, 96, 6, 4, 9, 0.55f);
    c.fill(rrect(9, 14, 91, 96, 6), with_alpha(kAccent, 0.85f));
    c.fill(rrect(10, 15, 90, 95, 5), rgb(24, 30, 40));
  }
  {  // An inset panel: sunk into the window, engraved rim.
    canvas c = cell_canvas(img, "inset panel");
    c.fill(rrect(9, 14, 91, 96, 4), kLight);
    c.fill(rrect(9, 15, 90, 96, 4), kDark);
    c.fill(rrect(10, 15, 90, 95, 3), rgb(33, 37, 45));
    c.fill(rect(12, 94, 88, 95), with_alpha(kShadow, 0.35f));
  }
  {  // The name list: a dark well.
    canvas c = cell_canvas(img, "name list");
    recessed(c, 2, 2, 66, 66, 3);
  }
  {  // An open menu.
    canvas c = cell_canvas(img, "menu panel");
    drop_shadow(c, 8, 13, 34, 40, 3, 4, 8, 0.55f);
    c.fill(rrect(8, 13, 34, 40, 3), kInk);
    c.fill(rrect(9, 14, 33, 39, 2), kEdge);
    c.fill(rrect(10, 15, 32, 38, 1), rgb(52, 59, 72));
  }
  {  // The panel editor's box.
    canvas c = cell_canvas(img, "panel editor box");
    drop_shadow(c, 6, 9, 38, 40, 4, 3, 6, 0.45f);
    c.fill(rrect(6, 9, 38, 40, 4), kInk);
    c.fill(rrect(7, 10, 37, 39, 3), rgb(58, 66, 80));
    c.fill(rect(9, 38, 35, 39), with_alpha(kWhite, 0.15f));
  }
}

// ---- single cells ----

void draw_controls(sheet& img) {
  {  // Menu check marks: an empty box, and the box ticked.
    for (int on = 0; on < 2; on++) {
      canvas c = cell_canvas(img, on ? "menu item checked" : "menu item unchecked");
      c.fill(rrect(4.5f, 4.5f, 13.5f, 13.5f, 1.5f), with_alpha(kLight, 0.9f));
      c.fill(rrect(5.5f, 5.5f, 12.5f, 12.5f, 1), rgb(32, 36, 44));
      if (on) {
        auto tick = [](float x, float y) {
          return segment_distance(x, y, 6.5f, 9.5f, 8.5f, 7.0f) <= 1.0f ||
                 segment_distance(x, y, 8.5f, 7.0f, 12.5f, 12.5f) <= 1.0f;
        };
        c.fill(tick, kAccent);
      }
    }
  }
  {  // The sub-menu arrow.
    canvas c = cell_canvas(img, "sub-menu arrow");
    c.fill(polygon(triangle(10, 9, 4, 5, 'r')), with_alpha(kText, 0.9f));
  }
  {  // Digit arrows: small buttons above and below each digit.
    canvas up = cell_canvas(img, "digit up");
    raised(up, 2, 5, 12, 16, 2);
    up.fill(polygon(triangle(7, 10.5f, 3, 3.5f, 'u')), kText);
    canvas down = cell_canvas(img, "digit down");
    raised(down, 2, 1, 12, 12, 2);
    down.fill(polygon(triangle(7, 6.5f, 3, 3.5f, 'd')), kText);
    // The flat ones of the panel editor: 4 texels high.
    canvas fu = cell_canvas(img, "flat digit up");
    fu.fill(rrect(2, 0, 12, 4, 1.5f), kFaceBottom);
    fu.fill(polygon(triangle(7, 2, 3, 2.5f, 'u')), kText);
    canvas fd = cell_canvas(img, "flat digit down");
    fd.fill(rrect(2, 0, 12, 4, 1.5f), kFaceBottom);
    fd.fill(polygon(triangle(7, 2, 3, 2.5f, 'd')), kText);
  }
  {  // Close boxes, at rest and pressed.
    for (int pressed = 0; pressed < 2; pressed++) {
      canvas c = cell_canvas(img, pressed ? "close box pressed" : "close box");
      float o = pressed ? 1.0f : 0.0f;
      c.fill(rrect(2, 2, 16, 16, 3), kInk);
      if (pressed)
        c.fill(rrect(3, 3, 15, 15, 2), vertical(rgb(120, 40, 40), rgb(150, 56, 56), 3, 15));
      else
        c.fill(rrect(3, 3, 15, 15, 2), vertical(rgb(196, 84, 78), rgb(150, 52, 50), 3, 15));
      auto cross = [o](float x, float y) {
        return segment_distance(x, y, 6, 6 - o, 12, 12 - o) <= 1.0f ||
               segment_distance(x, y, 6, 12 - o, 12, 6 - o) <= 1.0f;
      };
      c.fill(cross, pressed ? rgb(220, 200, 200) : rgb(250, 240, 238));
    }
  }
  {  // Tabs: selected (lighter, with a gold top edge) and not.
    for (int on = 0; on < 2; on++) {
      canvas c = cell_canvas(img, on ? "tab selected" : "tab");
      auto shape = [](float x, float y) {
        return y >= 1 && rrect_distance(x, y, 6, -6, 92, 25, 6) <= 0;
      };
      c.fill(shape, kInk);
      auto inner = [](float x, float y) {
        return y >= 1 && rrect_distance(x, y, 7, -6, 91, 24, 5) <= 0;
      };
      if (on) {
        c.fill(inner, vertical(rgb(84, 96, 117), rgb(62, 71, 86), 1, 24));
        c.fill([](float x, float y) { return y >= 22 && rrect_distance(x, y, 7, -6, 91, 24, 5) <= 0; },
               kGold);
      } else {
        c.fill(inner, vertical(rgb(52, 59, 72), rgb(40, 46, 56), 1, 24));
        c.fill([](float x, float y) { return y >= 23 && rrect_distance(x, y, 7, -6, 91, 24, 5) <= 0; },
               with_alpha(kLight, 0.5f));
      }
    }
  }
  {  // The slide scale's thumb: a knob with grip lines.
    canvas c = cell_canvas(img, "slider thumb");
    drop_shadow(c, 4, 5, 16, 21, 3, 1, 3, 0.5f);
    raised(c, 4, 5, 16, 21, 3, rgb(140, 152, 172), rgb(96, 107, 126));
    for (int k = 0; k < 3; k++) c.fill(rect(7.0f + 2 * k, 9, 8.0f + 2 * k, 17), with_alpha(kInk, 0.55f));
  }
  {  // The scroll slider's arrows and thumb.
    canvas up = cell_canvas(img, "scroll up");
    raised(up, 1, 4, 17, 20, 3);
    up.fill(polygon(triangle(9, 12, 4, 4.5f, 'u')), kText);
    canvas down = cell_canvas(img, "scroll down");
    raised(down, 1, 2, 17, 18, 3);
    down.fill(polygon(triangle(9, 10, 4, 4.5f, 'd')), kText);
    canvas th = cell_canvas(img, "scroll thumb");
    raised(th, 2, 1, 16, 25, 3, rgb(128, 140, 160), rgb(90, 101, 119));
    for (int k = 0; k < 3; k++) th.fill(rect(5, 10.0f + 2 * k, 13, 11.0f + 2 * k), with_alpha(kInk, 0.5f));
  }
  {  // The map's pan disc and zoom buttons.
    canvas c = cell_canvas(img, "pan disc");
    c.glow([](float x, float y) { return std::sqrt((x - 28) * (x - 28) + (y - 26.5f) * (y - 26.5f)) - 26; },
           with_alpha(kShadow, 0.5f), 3);
    c.fill(disc(28, 28, 27), kInk);
    c.fill(disc(28, 28, 26), [](float x, float y) {
      float d = std::sqrt((x - 24) * (x - 24) + (y - 33) * (y - 33)) / 34;
      return mix(rgb(100, 112, 132), rgb(56, 64, 78), d);
    });
    c.fill(disc(28, 28, 19), with_alpha(kInk, 0.35f));
    c.fill(disc(28, 28, 18), rgb(62, 71, 86));
    for (char dir : {'u', 'd', 'l', 'r'}) {
      float cx = 28 + (dir == 'r' ? 21 : dir == 'l' ? -21 : 0);
      float cy = 28 + (dir == 'u' ? 21 : dir == 'd' ? -21 : 0);
      c.fill(polygon(triangle(cx, cy, 4, 4.5f, dir)), kText);
    }
    c.fill(disc(28, 28, 3), with_alpha(kAccent, 0.9f));
    for (int in = 0; in < 2; in++) {
      canvas z = cell_canvas(img, in ? "zoom in" : "zoom out");
      drop_shadow(z, 2, 2, 28, 16, 3, 1, 2, 0.4f);
      raised(z, 2, 2, 28, 16, 3);
      z.fill(rect(10, 8, 20, 10), kText);
      if (in) z.fill(rect(14, 4, 16, 14), kText);
    }
  }
  {  // The file selector's icon: an open folder with a sheet in it.
    canvas c = cell_canvas(img, "file icon");
    // It keeps two texels clear on the left, where the field's label ends.
    outlined(c, {{5, 4}, {5, 21}, {11, 21}, {13, 19}, {22, 19}, {22, 4}}, rgb(214, 168, 70), kInk, 1);
    outlined(c, {{8, 7}, {8, 22}, {19, 22}, {19, 7}}, rgb(245, 245, 240), kInk, 1);
    for (int k = 0; k < 4; k++) c.fill(rect(10, 18.0f - 3 * k, 17, 19.0f - 3 * k), rgb(150, 160, 176));
    outlined(c, {{4, 3}, {7, 14}, {25, 14}, {22, 3}}, rgb(236, 190, 86), kInk, 1);
  }
  {  // Check boxes and radio buttons, each "on" cell whole (it is drawn over the "off" one).
    for (int on = 0; on < 2; on++) {
      canvas c = cell_canvas(img, on ? "check box checked" : "check box");
      recessed(c, 3, 3, 15, 15, 2);
      if (on) {
        auto tick = [](float x, float y) {
          return segment_distance(x, y, 5.5f, 9.0f, 8.0f, 6.0f) <= 1.2f ||
                 segment_distance(x, y, 8.0f, 6.0f, 13.0f, 13.0f) <= 1.2f;
        };
        c.fill(tick, kAccent);
      }
      canvas r = cell_canvas(img, on ? "radio button chosen" : "radio button");
      r.fill(disc(9, 9, 6.5f), kWellEdge);
      r.fill(disc(9, 9, 5.5f), kWell);
      r.fill([](float x, float y) { return y > 11 && (x - 9) * (x - 9) + (y - 9) * (y - 9) <= 5.5f * 5.5f; },
             with_alpha(kShadow, 0.4f));
      if (on) r.fill(disc(9, 9, 3.2f), kAccent);
    }
  }
}

// ---- file-type icons: 12 x 12 pixel art, top row first ----

struct pixel_icon {
  const char* name;
  const char* rows[12];
};
// Letters name the colours below; '.' is transparent.
const pixel_icon kIcons[] = {
    {"folder",
     {"............", "............", ".kkkk.......", "kyyyyk......", "kyyyykkkkkk.", "kYYYYYYYYYYk",
      "kyyyyyyyyyyk", "kyyyyyyyyyyk", "kyyyyyyyyyyk", "kyyyyyyyyyyk", ".kkkkkkkkkk.", "............"}},
    {"aircraft file",
     {".....kk.....", ".....bb.....", ".....bb.....", "....kbbk....", "..kkbbbbkk..", "kkbbbbbbbbkk",
      "kbbbbbbbbbbk", ".kkkkbbkkkk.", ".....bb.....", "....kbbk....", "...kbbbbk...", "...kkkkkk..."}},
    {"airfoil file",
     {"............", "............", "............", "...kkkkk....", ".kkwwwwwkkk.", "kwwwwwwwwwwk",
      "kwwwwwwwwkk.", ".kkwwwwkk...", "...kkkk.....", "............", "............", "............"}},
    {"scenery file",
     {"............", "........k...", ".......kwk..", "......kwwgk.", "...k.kggggk.", "..kwkggggggk",
      ".kwgggggggk.", "kggggggggggk", "kggrrggggggk", "kbbbbbbbbbbk", "kbbbbbbbbbbk", "kkkkkkkkkkkk"}},
    {"weapon file",
     {"............", "............", "..k.....k...", ".kwk...kwk..", "kkkkkkkkkkk.", "kwwwwwwwwwrk",
      "kwwwwwwwwwrk", "kkkkkkkkkkk.", ".kwk...kwk..", "..k.....k...", "............", "............"}},
    {"situation file",
     {"..k.........", "..kkkkkk....", "..kooooook..", "..koooooook.", "..kooooook..", "..kkkkkk....",
      "..k.........", "..k.........", "..k.........", "..k.........", ".kkk........", "kkkkk......."}},
    {"movie file",
     {"kkkkkkkkkkkk", "kwkwkwkwkwkk", "kkkkkkkkkkkk", "kbbbkkbbbbkk", "kbbbkkbbbbkk", "kbbbkkbbbbkk",
      "kbbbkkbbbbkk", "kbbbkkbbbbkk", "kkkkkkkkkkkk", "kwkwkwkwkwkk", "kkkkkkkkkkkk", "............"}},
    {"flight plan",
     {"........kkkk", "........kwwk", "........kwwk", ".......akkkk", "......a.....", ".....a......",
      "....a.......", "...a........", "kkkk........", "kaak........", "kaak........", "kkkk........"}},
    {"object file",
     {".....kk.....", "...kkwwkk...", ".kkwwwwwwkk.", "kwwwwwwwwwwk", "kmkkwwwwkkgk", "kmmmkkkkgggk",
      "kmmmmkggggk.", "kmmmmkggggk.", "kmmmmkggggk.", ".kkmmkggkk..", "...kkkkk....", "............"}},
};

// The scenery editor's object symbols, 14 x 16: white takes the colour they are drawn in, the
// dark outline keeps them readable on land and water alike.
struct map_symbol {
  const char* name;
  const char* rows[16];
};
const map_symbol kObjectSymbols[] = {
    {"map cooling tower", {"..............", "..kkkkkkkkkk..", "..kwwwwwwwwk..", "...kwwwwwwk...", "...kwwwwwwk...",
                           "....kwwwwk....", "....kwwwwk....", "....kwwwwk....", "....kwwwwk....", "...kwwwwwwk...",
                           "...kwwwwwwk...", "..kwwwwwwwwk..", "..kwwwwwwwwk..", ".kwwwwwwwwwwk.", ".kkkkkkkkkkkk.",
                           ".............."}},
    {"map stacks", {"..kkk.....kkk.", "..kwk.....kwk.", "..kwk.....kwk.", "..kwk.....kwk.", "..kwk.....kwk.",
                    "..kwk.....kwk.", "..kwk.....kwk.", "..kwk.....kwk.", "..kwk.....kwk.", "..kwk.....kwk.",
                    "kkkwkkkkkkkwkk", "kwwwwwwwwwwwwk", "kwwwwwwwwwwwwk", "kwwwwwwwwwwwwk", "kwwwwwwwwwwwwk",
                    "kkkkkkkkkkkkkk"}},
    {"map custom object", {"..............", "......kk......", "....kkwwkk....", "..kkwwwwwwkk..", "kkwwwwwwwwwwkk",
                           "kwkkwwwwwwkkwk", "kwwwkkwwkkwwwk", "kwwwwwkkwwwwwk", "kwwwwwkwwwwwwk", "kwwwwwkwwwwwwk",
                           "kwwwwwkwwwwwwk", "kkwwwwkwwwwwkk", "..kkwwkwwwkk..", "....kkkwkk....", "......kk......",
                           ".............."}},
    {"map building", {"..............", "kkkkkkkkkkkkkk", "kwwwwwwwwwwwwk", "kwkkwkkwkkwkkk", "kwkkwkkwkkwkkk",
                      "kwwwwwwwwwwwwk", "kwkkwkkwkkwkkk", "kwkkwkkwkkwkkk", "kwwwwwwwwwwwwk", "kwkkwkkwkkwkkk",
                      "kwkkwkkwkkwkkk", "kwwwwwwwwwwwwk", "kwwwwkkkkwwwwk", "kwwwwkwwkwwwwk", "kkkkkkkkkkkkkk",
                      ".............."}},
};

colour icon_colour(char ch) {
  switch (ch) {
    case 'k': return rgb(14, 16, 20);
    case 'y': return rgb(226, 178, 74);
    case 'Y': return rgb(246, 206, 110);
    case 'b': return rgb(150, 200, 250);
    case 'w': return rgb(235, 237, 242);
    case 'g': return rgb(96, 176, 96);
    case 'r': return rgb(220, 70, 60);
    case 'o': return rgb(250, 150, 60);
    case 'a': return rgb(140, 204, 255);
    case 'm': return rgb(150, 160, 176);
    default: return rgb(0, 0, 0, 0.0f);
  }
}

void draw_object_symbols(sheet& img) {
  for (const map_symbol& m : kObjectSymbols) {
    canvas c = cell_canvas(img, m.name);
    for (int row = 0; row < 16; row++)
      for (int col = 0; col < 14 && m.rows[row][col]; col++)
        if (m.rows[row][col] != '.') c.blend(col, 15 - row, icon_colour(m.rows[row][col]), 1.0f);
  }
}

void draw_file_icons(sheet& img) {
  for (const pixel_icon& icon : kIcons) {
    canvas c = cell_canvas(img, icon.name);
    for (int row = 0; row < 12; row++)
      for (int col = 0; col < 12 && icon.rows[row][col]; col++)
        if (icon.rows[row][col] != '.') c.blend(col, 11 - row, icon_colour(icon.rows[row][col]), 1.0f);
  }
}

// ---- cursors: white with a black outline, centred in their 30 x 30 cells ----

// Draws a shape made of parts (each an inside test), outlined: every part
// gets its black rim first and its white fill after, in order, so that
// later parts draw their rims over earlier ones.
template <class Part>
void outlined_parts(canvas& c, const std::vector<Part>& parts, float rim) {
  for (const Part& p : parts) {
    c.fill([&](float x, float y) { return p(x, y, rim); }, kInk);
    c.fill([&](float x, float y) { return p(x, y, 0.0f); }, kWhite);
  }
}

using part = std::function<bool(float, float, float)>;

part capsule(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y, float grow) { return segment_distance(x, y, ax, ay, bx, by) <= r + grow; };
}
part rounded(float x0, float y0, float x1, float y1, float r) {
  return [=](float x, float y, float grow) { return rrect_distance(x, y, x0, y0, x1, y1, r) <= grow; };
}
part poly_part(std::vector<point> p) {
  auto in = polygon(p);
  return [=](float x, float y, float grow) {
    return in(x, y) || (grow > 0 && polygon_edge_distance(p, x, y) <= grow);
  };
}

// A straight arrow pointing one way: a shaft and a head.
void arrow_cursor(sheet& img, const char* name, char dir) {
  canvas c = cell_canvas(img, name);
  // Drawn pointing up, then turned.
  auto turn = [dir](point p) -> point {
    float x = p.x - 15, y = p.y - 15;
    switch (dir) {
      case 'd': return {15 - x, 15 - y};
      case 'l': return {15 - y, 15 + x};
      case 'r': return {15 + y, 15 - x};
      default: return {15 + x, 15 + y};
    }
  };
  std::vector<point> shape = {{12, 4}, {18, 4}, {18, 15}, {23, 15}, {15, 26}, {7, 15}, {12, 15}};
  for (point& p : shape) p = turn(p);
  std::vector<part> parts = {poly_part(shape)};
  outlined_parts(c, parts, 1.5f);
}

// A curved arrow around a knob: counter-clockwise to decrease, clockwise to
// increase, with a minus or plus sign in the middle; large or small.
void knob_cursor(sheet& img, const char* name, bool increase, bool large) {
  canvas c = cell_canvas(img, name);
  const float cx = 15, cy = large ? 13.5f : 14.5f, R = large ? 10.0f : 7.0f;
  const float w = large ? 2.0f : 1.6f;
  // The arc runs over the top from 195 to -15 degrees; the head sits at the
  // end it points to.
  const float pi = 3.14159265f;
  const float a0 = 195 * pi / 180, a1 = -15 * pi / 180;
  auto on_arc = [=](float x, float y, float grow) {
    float dx = x - cx, dy = y - cy;
    float ang = std::atan2(dy, dx);
    if (ang < -pi / 2) ang += 2 * pi;
    if (ang < a1 || ang > a0) return false;
    return std::fabs(std::sqrt(dx * dx + dy * dy) - R) <= w + grow;
  };
  const float end = increase ? a1 : a0;
  const float ex = cx + R * std::cos(end), ey = cy + R * std::sin(end);
  // The direction of travel at that end: clockwise to increase.
  const float tx = increase ? std::sin(end) : -std::sin(end);
  const float ty = increase ? -std::cos(end) : std::cos(end);
  const float hl = large ? 6.5f : 5.0f, hw = large ? 5.0f : 4.0f;
  std::vector<point> head = {{ex + tx * hl, ey + ty * hl},
                             {ex - ty * hw - tx * 0.5f, ey + tx * hw - ty * 0.5f},
                             {ex + ty * hw - tx * 0.5f, ey - tx * hw - ty * 0.5f}};
  std::vector<part> parts = {on_arc, poly_part(head)};
  outlined_parts(c, parts, 1.4f);
  // The sign under the arc's middle.
  const float s = large ? 3.5f : 2.5f, sy = cy - (large ? 1.0f : 0.5f);
  std::vector<part> sign = {rounded(cx - s, sy - 1.0f, cx + s, sy + 1.0f, 0.4f)};
  if (increase) sign.push_back(rounded(cx - 1.0f, sy - s, cx + 1.0f, sy + s, 0.4f));
  for (const part& p : sign) c.fill([&](float x, float y) { return p(x, y, 1.2f); }, kInk);
  for (const part& p : sign) c.fill([&](float x, float y) { return p(x, y, 0.0f); }, kWhite);
}

// Hands: a pointing hand for buttons and switches (its finger bent while
// the button is held), an open hand for levers and a gripping one.
void hand_cursor(sheet& img, const char* name, int pose) {
  canvas c = cell_canvas(img, name);
  std::vector<part> parts;
  if (pose == 0 || pose == 1) {  // pointing, pressing
    const float tip = pose == 0 ? 27.0f : 22.0f;
    parts.push_back(rounded(8, 3, 22, 15, 4));                   // palm
    parts.push_back(capsule(8.5f, 9, 5, 14.5f, 2.3f));           // thumb
    parts.push_back(capsule(19.5f, 11, 19.5f, 14, 2.2f));        // little finger
    parts.push_back(capsule(16, 11, 16, 15.5f, 2.2f));           // ring finger
    parts.push_back(capsule(12.5f, 11, 12.5f, 16.5f, 2.2f));     // middle finger
    parts.push_back(capsule(10.5f, 12, 10.5f, tip - 2.3f, 2.3f));  // index finger
  } else {                                                        // lever hands
    const bool grip = pose == 3;
    parts.push_back(rounded(7, 3, 22, 15, 4));  // palm
    if (grip) {
      // Curled fingers: four knuckles across the top, the thumb over them.
      for (int k = 0; k < 4; k++)
        parts.push_back(capsule(9.5f + 3.6f * k, 14.5f, 9.5f + 3.6f * k, 16.0f, 2.2f));
      parts.push_back(capsule(7.5f, 11.5f, 14.5f, 11.5f, 2.0f));
    } else {
      parts.push_back(capsule(7.5f, 8, 3.5f, 14, 2.3f));  // thumb, spread
      const float tips[4] = {24.5f, 26.5f, 25.5f, 22.5f};
      for (int k = 0; k < 4; k++)
        parts.push_back(capsule(9.5f + 3.7f * k, 12, 9.5f + 3.7f * k + (k - 1.5f) * 0.8f, tips[k], 2.0f));
    }
  }
  outlined_parts(c, parts, 1.3f);
  // The cuff below the palm.
  c.fill(rect(9, 1, 21, 3), kInk);
}

void draw_cursors(sheet& img) {
  knob_cursor(img, "knob small decrease", false, false);
  knob_cursor(img, "knob small increase", true, false);
  knob_cursor(img, "knob large decrease", false, true);
  knob_cursor(img, "knob large increase", true, true);
  arrow_cursor(img, "down", 'd');
  arrow_cursor(img, "up", 'u');
  arrow_cursor(img, "left", 'l');
  arrow_cursor(img, "right", 'r');
  hand_cursor(img, "button hand", 0);
  hand_cursor(img, "button hand pressed", 1);
  hand_cursor(img, "lever hand", 2);
  hand_cursor(img, "lever hand gripping", 3);
}

// ---- map symbols ----

// A ring of radius r and width w around (cx, cy).
auto ring(float cx, float cy, float r, float w) {
  return [=](float x, float y) {
    const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return d <= r && d >= r - w;
  };
}
auto line(float ax, float ay, float bx, float by, float w) {
  return [=](float x, float y) { return segment_distance(x, y, ax, ay, bx, by) <= w * 0.5f; };
}

void draw_map_symbols(sheet& img) {
  const colour W = kWhite;
  {  // NDB: a dotted ring around a dot
    canvas c = cell_canvas(img, "map NDB");
    c.fill(disc(7, 8, 2), W);
    for (int k = 0; k < 12; k++) {
      const float a = k * 0.5235988f;
      c.fill(disc(7 + 5.5f * std::cos(a), 8 + 5.5f * std::sin(a), 1.0f), W);
    }
  }
  {  // small VOR: a hexagon with a centre dot
    canvas c = cell_canvas(img, "map small VOR");
    std::vector<point> hex;
    for (int k = 0; k < 6; k++) hex.push_back({7 + 6 * std::cos(k * 1.0471976f), 8 + 6 * std::sin(k * 1.0471976f)});
    c.fill([&](float x, float y) { return polygon_edge_distance(hex, x, y) <= 0.75f; }, W);
    c.fill(disc(7, 8, 1.3f), W);
  }
  {  // compass rose: ring, ticks every 10 degrees, north arrow up
    canvas c = cell_canvas(img, "map compass rose");
    const float cx = 35.5f, cy = 35.5f;
    c.fill(ring(cx, cy, 34, 1.5f), W);
    for (int k = 0; k < 36; k++) {
      const float a = k * 0.17453292f, in = (k % 9 == 0) ? 26 : (k % 3 == 0 ? 29 : 31);
      c.fill(line(cx + in * std::sin(a), cy + in * std::cos(a), cx + 33 * std::sin(a), cy + 33 * std::cos(a), 1.2f), W);
    }
    c.fill(polygon({{cx - 4, cy + 20}, {cx + 4, cy + 20}, {cx, cy + 31}}), W);
    c.fill(disc(cx, cy, 2), W);
  }
  {  // glide slope: a chevron
    canvas c = cell_canvas(img, "map glide slope");
    c.fill(line(2, 4, 7, 12, 2), W);
    c.fill(line(7, 12, 12, 4, 2), W);
  }
  {  // marker: an ellipse across the course
    canvas c = cell_canvas(img, "map marker");
    c.fill([](float x, float y) {
      const float u = (x - 7) / 6.5f, v = (y - 8) / 3.5f;
      const float d = u * u + v * v;
      return d <= 1.0f && d >= 0.45f;
    }, W);
  }
  {  // DME: a square with a dot
    canvas c = cell_canvas(img, "map DME");
    c.fill([](float x, float y) { return rect(1, 2, 13, 14)(x, y) && !rect(2.5f, 3.5f, 11.5f, 12.5f)(x, y); }, W);
    c.fill(disc(7, 8, 1.3f), W);
  }
  {  // object: an obstacle, a tall wedge
    canvas c = cell_canvas(img, "map object");
    c.fill(polygon({{3, 2}, {11, 2}, {7, 14}}), W);
  }
  {  // fix: a triangle
    canvas c = cell_canvas(img, "map fix");
    const std::vector<point> tri = triangle(7, 7.5f, 6, 10, 'u');
    c.fill([&](float x, float y) { return polygon_edge_distance(tri, x, y) <= 0.8f; }, W);
  }
  {  // airport: a ring with four runway stubs
    canvas c = cell_canvas(img, "map airport");
    c.fill(ring(7, 8, 5.5f, 2), W);
    c.fill(line(7, 0.5f, 7, 3, 2), W);
    c.fill(line(7, 13, 7, 15.5f, 2), W);
    c.fill(line(0, 8, 1.8f, 8, 2), W);
    c.fill(line(12.2f, 8, 14, 8, 2), W);
  }
  {  // aircraft, nose up
    canvas c = cell_canvas(img, "map aircraft");
    c.fill(line(7, 1, 7, 15, 2.2f), W);
    c.fill(polygon({{0.5f, 8}, {13.5f, 8}, {7, 11}}), W);
    c.fill(line(4, 2, 10, 2, 1.6f), W);
  }
  for (const char* ship : {"map frigate", "map carrier"}) {  // a hull, bow up
    canvas c = cell_canvas(img, ship);
    c.fill(polygon({{2, 1}, {13, 1}, {13, 38}, {7.5f, 50}, {2, 38}}), W);
  }
  {  // platform: legs under a deck
    canvas c = cell_canvas(img, "map platform");
    c.fill([](float x, float y) { return rect(1, 1, 13, 15)(x, y) && !rect(3, 3, 11, 13)(x, y); }, W);
    c.fill(line(1, 1, 13, 15, 1.5f), W);
    c.fill(line(13, 1, 1, 15, 1.5f), W);
  }
  {  // rig: a deck with a derrick
    canvas c = cell_canvas(img, "map rig");
    c.fill(rect(1, 1, 13, 6), W);
    c.fill(polygon({{4, 6}, {10, 6}, {7, 15}}), W);
  }
  {  // fire: a flame
    canvas c = cell_canvas(img, "map fire");
    c.fill([](float x, float y) {
      const float u = (x - 7) / 5.5f, v = (y - 6) / 5.0f;
      return u * u + v * v <= 1.0f || polygon({{2, 6}, {12, 6}, {7, 15.5f}})(x, y);
    }, W);
  }
}

// The panel editor box's icons: a key on a raised face, lit when on.
void draw_box_icons(sheet& img) {
  auto face = [](canvas& c, bool on, bool pressed) {
    c.fill(rrect(1, 2, 17, 18, 3), kInk);
    c.fill(rrect(2, 3, 16, 17, 2), pressed ? vertical(kFaceBottom, kFaceBottom, 3, 17)
                                           : vertical(kFaceBottom, kFaceTop, 3, 17));
    if (on) c.fill(rect(4, 15, 14, 16), kGold);
  };
  for (int on = 0; on < 2; on++) {  // the panel picture: a panel with two dials
    canvas c = cell_canvas(img, on ? "panel picture on" : "panel picture off");
    face(c, on, false);
    c.fill(rect(4, 5, 14, 13), on ? kAccent : kLight);
    c.fill([](float x, float y) { return (x - 6.5f) * (x - 6.5f) + (y - 9) * (y - 9) <= 3.2f; }, kInk);
    c.fill([](float x, float y) { return (x - 11.5f) * (x - 11.5f) + (y - 9) * (y - 9) <= 3.2f; }, kInk);
  }
  const char* up[3] = {"folder up", "folder up pressed", "folder up disabled"};
  for (int k = 0; k < 3; k++) {  // an arrow up out of a folder
    canvas c = cell_canvas(img, up[k]);
    face(c, false, k == 1);
    const colour ink = k == 2 ? kLight : kText;
    c.fill(rect(4, 5, 14, 9), k == 2 ? kFaceBottom : rgb(226, 178, 74));
    c.fill(polygon(triangle(9, 12, 3.5f, 4, 'u')), ink);
    c.fill(rect(8, 8, 10, 12), ink);
  }
  for (int on = 0; on < 2; on++) {  // a bar: the box folded to its title
    canvas c = cell_canvas(img, on ? "minimise on" : "minimise off");
    face(c, on, false);
    c.fill(rect(5, 6, 13, 8), kText);
  }
}

// The body editor's station column: arrows, clipboard icons and the backdrop
// of the half section (a faint grid around the centre line).
void draw_station_art(sheet& img) {
  for (int right = 0; right < 2; right++) {
    canvas c = cell_canvas(img, right ? "station right" : "station left");
    c.fill(polygon(triangle(right ? 12 : 8, 5, 4, 7, right ? 'r' : 'l')), kText);
    c.fill(rect(right ? 3 : 10, 4, right ? 10 : 17, 6), kText);
  }
  for (int pressed = 0; pressed < 2; pressed++) {
    canvas copy = cell_canvas(img, pressed ? "station copy pressed" : "station copy");
    canvas paste = cell_canvas(img, pressed ? "station paste pressed" : "station paste");
    for (canvas* c : {&copy, &paste}) {
      c->fill(rrect(1, 1, 19, 19, 3), kInk);
      c->fill(rrect(2, 2, 18, 18, 2), pressed ? vertical(kFaceBottom, kFaceBottom, 2, 18)
                                              : vertical(kFaceTop, kFaceBottom, 2, 18));
    }
    const colour ink = pressed ? kGold : kText;
    // Copy: two sheets, one over the other; paste: a sheet onto a board.
    copy.fill(rect(5, 7, 12, 15), with_alpha(ink, 0.55f));
    copy.fill(rect(8, 4, 15, 12), ink);
    paste.fill(rect(5, 4, 15, 14), with_alpha(ink, 0.55f));
    paste.fill(rect(8, 13, 12, 16), ink);
    paste.fill(rect(8, 6, 13, 11), ink);
  }
  canvas c = cell_canvas(img, "station backdrop");
  c.fill(rect(0, 0, 40, 76), with_alpha(kWell, 0.6f));
  c.fill([](float x, float y) {
    const float gx = std::fmod(x, 10.0f), gy = std::fmod(y - 38, 10.0f);
    return gx < 1 || (gy >= 0 ? gy : gy + 10) < 1;
  }, with_alpha(kLight, 0.15f));
  c.fill(rect(0, 37.5f, 40, 38.5f), with_alpha(kLight, 0.35f));
}

void draw_widget_art(sheet& img) {
  draw_station_art(img);
  draw_object_symbols(img);
  draw_box_icons(img);
  draw_bars(img);
  draw_boxes(img);
  draw_controls(img);
  draw_file_icons(img);
  draw_map_symbols(img);
  draw_cursors(img);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_interface_sheet <output.png>\n");
    return 2;
  }
  sheet img;
  // Transparent white: filtered edges of glyphs fade out without darkening.
  for (int t = 0; t < kHeight; t++)
    for (int s = 0; s < kWidth; s++) img.set(s, t, 255, 255, 255, 0);

  for (int cell = 0; cell < kCells; cell++) {
    char c = kCellChars[cell];
    const char* mono = find(kMono, sizeof kMono / sizeof kMono[0], c);
    const char* prop = find(kProportional, sizeof kProportional / sizeof kProportional[0], c);
    if (!mono) {
      std::fprintf(stderr, "make_interface_sheet: no glyph for '%c'\n", c);
      return 1;
    }
    if (!draw_glyph(img, kMonoOriginS, cell, mono, 5) ||
        !draw_glyph(img, 0, cell, prop ? prop : mono, chr_dx(c) - 1)) {
      std::fprintf(stderr, "make_interface_sheet: the glyph '%c' is wider than its advance\n", c);
      return 1;
    }
  }

  draw_widget_art(img);

  for (const colour_texel& k : kColours)
    for (int t = k.t - 3; t <= k.t + 4; t++)
      for (int s = k.s - 3; s <= k.s + 4; s++) img.set(s, t, k.r, k.g, k.b, 255);

  if (!write_png(argv[1], img)) {
    std::fprintf(stderr, "make_interface_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
