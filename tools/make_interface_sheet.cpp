// Draws the interface sheet: the Latin bitmap font, proportional and
// monospaced, and the texels the interface colours are read from.
//
//   make_interface_sheet <output.png>
//
// The font is a pixel font drawn here, legible at 1:1. Glyphs are white with
// full alpha on transparent texels, so text takes the colour it is drawn in.
// Each proportional glyph stays inside its advance less one column, and
// each monospaced glyph inside five columns, so neighbouring glyphs never
// touch at the narrowest pitch (6 units).
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/interface_sheet_layout.h"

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
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_gAMA_fixed(png, info, kGammaTimes100000);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; y++)
    png_write_row(png, const_cast<png_bytep>(&img.rgba[(std::size_t)y * kWidth * 4]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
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

  for (const colour_texel& k : kColours)
    for (int t = k.t - 3; t <= k.t + 4; t++)
      for (int s = k.s - 3; s <= k.s + 4; s++) img.set(s, t, k.r, k.g, k.b, 255);

  if (!write_png(argv[1], img)) {
    std::fprintf(stderr, "make_interface_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
