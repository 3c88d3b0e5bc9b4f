// Where every glyph, needle and sprite of the legacy panel lies on its
// sheet. The drawers and the sheet tool (tools/make_legacy_sheets.cpp) both
// read these tables, so the art and the code cannot drift apart. Texel
// units on a 512 x 512 grid, s from the left edge, t up from the bottom.
// Header-only and free of the program's records, so the tool can use it.
#pragma once

namespace legacy_atlas {

inline constexpr float TEXELS = 512.0f;

// Where a charset's sheet comes from.
enum class sheet { interface_glyphs, korean, nearest, linear, none };
// How a byte picks its cell.
enum class cell_map { proportional, text, digit, temperature, decimal, korean };

inline constexpr int INTERFACE_GLYPH_TEX = 482;
inline constexpr int KOREAN_TEX = 469;
inline constexpr int BLEND_TEX = 474;

struct charset_info {
  int charset;
  sheet from;
  cell_map map;
  float s0, t0;   // origin of cell 0
  float w, h;     // cell size
  int per_row;    // cells to a row
  float shift;    // where the quad stands against the pen
  float pitch;    // number cell pitch at scale 1
};

inline constexpr charset_info CHARSETS[] = {
    {100, sheet::interface_glyphs, cell_map::proportional, 0, 0, 0, 10, 0, 0, 6},
    {101, sheet::interface_glyphs, cell_map::text, 381, 0, 6, 11, 21, 0, 6},
    {103, sheet::korean, cell_map::korean, 0, 0, 13, 13, 40, 0, 14},
    {109, sheet::nearest, cell_map::text, 1, 450, 6, 11, 21, 0, 6},
    {110, sheet::nearest, cell_map::text, 1, 387, 6, 11, 21, 0, 6},
    {111, sheet::nearest, cell_map::text, 1, 324, 6, 11, 21, 0, 6},
    {112, sheet::nearest, cell_map::digit, 1, 178, 6, 11, 21, 0, 6},
    {113, sheet::nearest, cell_map::digit, 1, 158, 6, 11, 21, 0, 6},
    {114, sheet::nearest, cell_map::text, 1, 261, 6, 11, 21, 0, 6},
    {115, sheet::nearest, cell_map::temperature, 1, 138, 6, 11, 21, 0, 6},
    {116, sheet::linear, cell_map::decimal, 25.5f, 148, 6, 11, 21, -1, 6},
    {117, sheet::linear, cell_map::decimal, 25.5f, 130, 6, 11, 21, 1, 6},
    {118, sheet::nearest, cell_map::text, 0, 0, 12, 22, 21, 0, 12},
};

// The charset's row; null for a charset without glyphs.
constexpr const charset_info* charset_of(int charset) {
  for (const charset_info& c : CHARSETS)
    if (c.charset == charset) return &c;
  return nullptr;
}

// The Korean grid: 40 cells of 13 x 13 to a row, 39 rows on the sheet.
inline constexpr int KOREAN_COLUMNS = 40;
inline constexpr int KOREAN_ROWS = 39;

// ---- cell maps -------------------------------------------------------------------------

// The punctuation of the text map, cells 63 onward.
inline constexpr char TEXT_PUNCT[] = "!@#$%^&*()-_+=[]|\\':;<.>,?/`";

constexpr int text_cell(int c) {
  if (c >= '0' && c <= '9') return c - '0' + 1;
  if (c >= 'A' && c <= 'Z') return 11 + 2 * (c - 'A');
  if (c >= 'a' && c <= 'z') return 12 + 2 * (c - 'a');
  for (int k = 0; TEXT_PUNCT[k]; k++)
    if ((unsigned char)TEXT_PUNCT[k] == c) return 63 + k;
  return 0;
}
constexpr int digit_cell(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  switch (c) {
    case '.': return 10;
    case '_': return 11;
    case '-': return 12;
    case ' ': return 13;
    case ':': return 14;
    default: return 0;
  }
}
constexpr int temperature_cell(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  switch (c) {
    case ':': return 10;
    case 'C': return 11;
    case 'F': return 12;
    case '-': return 13;
    default: return 0;
  }
}
constexpr int decimal_cell(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  return c == '.' ? 10 : 0;
}
// The cell of byte c in a grid charset's map (the Korean grid takes the
// code itself).
constexpr int map_cell(cell_map m, int c) {
  switch (m) {
    case cell_map::text: return text_cell(c);
    case cell_map::digit: return digit_cell(c);
    case cell_map::temperature: return temperature_cell(c);
    case cell_map::decimal: return decimal_cell(c);
    default: return c;
  }
}
// The character cell k of a grid map shows; ' ' for a blank cell. Cell 0
// is the fallback of every unlisted byte: the digit 0 where the map has it
// there, else blank.
constexpr char cell_char(cell_map m, int k) {
  if (k == 0) return map_cell(m, '0') == 0 ? '0' : ' ';
  for (int c = 33; c < 127; c++)
    if (map_cell(m, c) == k) return (char)c;
  return map_cell(m, ' ') == k ? ' ' : 0;
}
// The number of cells each grid map uses.
constexpr int cells_of(cell_map m) {
  switch (m) {
    case cell_map::text: return 91;
    case cell_map::digit: return 15;
    case cell_map::temperature: return 14;
    case cell_map::decimal: return 11;
    default: return 0;
  }
}

// ---- charset 100: proportional, five rows of 10 texels -------------------------------

struct prop_glyph {
  int code;  // byte value
  int s, w;
  int t;
};
// Bytes above 127 are letters of the 8-bit Roman encoding: degree sign,
// a grave, a diaeresis, a tilde, c cedilla, e grave, e acute, i grave,
// o grave, o diaeresis, u grave, u diaeresis, n tilde, sharp s.
inline constexpr prop_glyph PROP_GLYPHS[] = {
    {' ', 0, 4, 0}, {'0', 5, 6, 0}, {'1', 11, 6, 0}, {'2', 17, 6, 0}, {'3', 23, 6, 0}, {'4', 29, 6, 0},
    {'5', 35, 6, 0}, {'6', 41, 6, 0}, {'7', 47, 6, 0}, {'8', 53, 6, 0}, {'9', 59, 6, 0}, {'A', 65, 7, 0},
    {'a', 72, 6, 0}, {'B', 78, 6, 0}, {'b', 84, 6, 0}, {'C', 90, 7, 0}, {'c', 97, 5, 0}, {'D', 102, 7, 0},
    {'d', 109, 6, 0}, {'E', 115, 5, 0}, {'e', 120, 6, 0},
    {'F', 0, 5, 11}, {'f', 5, 4, 11}, {'G', 10, 7, 11}, {'g', 17, 6, 11}, {'H', 23, 7, 11}, {'h', 30, 6, 11},
    {'I', 36, 3, 11}, {'i', 39, 3, 11}, {'J', 42, 5, 11}, {'j', 47, 5, 11}, {'K', 52, 6, 11}, {'k', 58, 5, 11},
    {'L', 63, 5, 11}, {'l', 68, 3, 11}, {'M', 71, 8, 11}, {'m', 79, 9, 11}, {'N', 88, 7, 11}, {'n', 95, 6, 11},
    {'O', 101, 8, 11}, {'o', 109, 6, 11}, {'P', 115, 6, 11},
    {'p', 0, 6, 22}, {'Q', 6, 8, 22}, {'q', 14, 6, 22}, {'R', 20, 6, 22}, {'r', 26, 4, 22}, {'S', 30, 5, 22},
    {'s', 35, 5, 22}, {'T', 40, 7, 22}, {'t', 47, 4, 22}, {'U', 51, 7, 22}, {'u', 58, 6, 22}, {'V', 64, 7, 22},
    {'v', 71, 6, 22}, {'W', 77, 9, 22}, {'w', 86, 8, 22}, {'X', 94, 7, 22}, {'x', 101, 6, 22}, {'Y', 107, 7, 22},
    {'y', 114, 6, 22}, {'Z', 120, 6, 22}, {'z', 126, 6, 22},
    {'!', 0, 3, 33}, {'@', 3, 9, 33}, {'#', 12, 8, 33}, {'$', 20, 5, 33}, {'%', 25, 8, 33}, {'^', 33, 6, 33},
    {'&', 39, 8, 33}, {'*', 47, 4, 33}, {'(', 51, 4, 33}, {')', 55, 4, 33}, {'-', 59, 6, 33}, {'_', 65, 6, 33},
    {'+', 71, 6, 33}, {'=', 77, 6, 33}, {'[', 83, 4, 33}, {']', 87, 4, 33}, {'|', 91, 4, 33}, {'\\', 95, 6, 33},
    {'\'', 101, 3, 33}, {':', 104, 3, 33}, {';', 107, 3, 33},
    {'<', 0, 7, 44}, {'.', 7, 3, 44}, {'>', 10, 7, 44}, {',', 17, 3, 44}, {'?', 20, 5, 44}, {'/', 25, 5, 44},
    {'`', 30, 3, 44}, {0xA1, 33, 4, 44}, {0x88, 37, 6, 44}, {0x8A, 43, 6, 44}, {0x8B, 49, 6, 44},
    {0x8D, 55, 5, 44}, {0x8F, 60, 6, 44}, {0x8E, 66, 6, 44}, {0x93, 72, 3, 44}, {0x98, 75, 6, 44},
    {0x9A, 81, 6, 44}, {0x9D, 87, 6, 44}, {0x9F, 93, 6, 44}, {0x96, 99, 6, 44}, {0xA7, 105, 7, 44},
};
inline constexpr int PROP_HEIGHT = 10;

// The entry of each byte: an index into PROP_GLYPHS, the space's for a byte
// without one.
struct prop_index {
  unsigned char of[256];
  constexpr prop_index() : of() {
    for (int c = 0; c < 256; c++) of[c] = 0;
    for (int k = 0; k < (int)(sizeof PROP_GLYPHS / sizeof PROP_GLYPHS[0]); k++)
      of[PROP_GLYPHS[k].code] = (unsigned char)k;
  }
};
inline constexpr prop_index PROP_INDEX{};

// ---- needles ------------------------------------------------------------------------------

// s1..s2 across, t1 at the tail and t2 at the tip; `rat` of the length lies
// behind the pivot; glass kinds are drawn undimmed.
struct needle_kind {
  float s1, s2, t1, t2;
  float rat;
  bool glass;
};
inline constexpr float THIRD = 0.3333f;
inline constexpr needle_kind NEEDLES[] = {
    {88, 99, 0, 98, THIRD, false},     {101, 110, 0, 98, THIRD, false},   {112, 121, 0, 98, THIRD, false},
    {123, 132, 0, 98, THIRD, false},   {134, 145, 0, 98, THIRD, false},   {147, 158, 0, 98, THIRD, false},
    {160, 169, 0, 98, THIRD, false},   {171, 180, 0, 98, THIRD, false},   {182, 191, 0, 98, THIRD, false},
    {193, 220, 0, 88, 0.5f, false},    {193, 204, 90, 133, 0, false},     {222, 233, 0, 98, THIRD, false},
    {235, 244, 0, 98, THIRD, false},   {246, 255, 0, 98, THIRD, false},   {257, 266, 0, 98, THIRD, false},
    {367, 373, 84, 135, 0, true},      {268, 283, 0, 98, 0.5f, false},    {285, 300, 0, 98, 0.5f, false},
    {302, 317, 0, 98, 0.5f, false},    {438, 451, 146, 161, 0.5f, false}, {438, 451, 129, 144, 0.5f, true},
    {453, 466, 146, 161, 0.5f, false}, {453, 466, 129, 144, 0.5f, true},  {468, 481, 146, 161, 0.5f, false},
    {468, 481, 129, 144, 0.5f, true},  {483, 496, 146, 161, 0.5f, false}, {484, 497, 129, 144, 0.5f, true},
    {498, 511, 146, 161, 0.5f, false}, {499, 512, 129, 144, 0.5f, true},  {381, 438, 0, 121, 0.5f, false},
    {447, 504, 0, 121, 0.5f, true},    {440, 445, 0, 121, 0.5f, false},   {506, 512, 0, 121, 0.5f, true},
    {410, 420, 169, 241, 0.5f, false}, {421, 430, 169, 241, 0.5f, true},  {319, 326, 0, 47, THIRD, false},
    {328, 335, 0, 47, THIRD, false},   {337, 343, 0, 47, THIRD, false},   {175, 183, 187, 196, 0.5f, true},
    {375, 379, 84, 135, THIRD, true},  {6, 22, 1, 16, 0.5f, true},        {6, 22, 19, 34, 0.5f, true},
    {6, 22, 37, 52, 0.5f, true},       {6, 22, 55, 70, 0.5f, true},       {402, 421, 129, 161, 0.5f, true},
    {381, 400, 129, 161, 0.5f, true},  {50, 66, 97, 113, 0.5f, true},     {66, 78, 97, 113, 0.5f, true},
    {319, 326, 84, 152, 0, false},     {423, 436, 128, 144, 0.5f, true},  {175, 183, 199, 208, 0.5f, true},
    {352, 357, 84, 117, THIRD, false}, {359, 365, 84, 117, THIRD, false}, {206, 213, 90, 133, THIRD, false},
    {213, 220, 90, 133, THIRD, false}, {344, 350, 84, 135, 0, false},     {345, 352, 0, 47, 0, false},
    {354, 360, 0, 47, 0, false},       {362, 369, 0, 47, 0, false},       {371, 378, 0, 47, THIRD, false},
    {431, 450, 177, 233, 0, false},    {24, 40, 0, 36, 1, false},         {40, 56, 0, 36, 0, false},
    {56, 72, 0, 36, 1, false},         {72, 88, 0, 36, 0, false},         {24, 40, 44, 80, 1, false},
    {40, 56, 44, 80, 0, false},        {56, 72, 44, 80, 1, false},        {72, 88, 44, 80, 0, false},
};
inline constexpr int NEEDLE_KINDS = (int)(sizeof NEEDLES / sizeof NEEDLES[0]);
static_assert(NEEDLE_KINDS == 69);

// ---- handle and lamp sprites ---------------------------------------------------------

// A sprite: the texel centre (s, t), half extents (ds, dt), colour, a shift
// of the quad's centre in unscaled screen units, the sheet, and whether it
// keeps its size whatever the slot's scale. ds 0 draws nothing.
struct sprite {
  float s = 0, t = 0, ds = 0, dt = 0;
  int colour = 12;
  float shift = 0;
  bool linear = false;
  bool fixed = false;
  constexpr bool empty() const { return ds == 0 && dt == 0; }
};

namespace detail {
constexpr sprite near(float s, float t, float ds, float dt, int colour = 0) {
  sprite p;
  p.s = s, p.t = t, p.ds = ds, p.dt = dt, p.colour = colour;
  return p;
}
constexpr sprite lin(float s, float t, float ds, float dt, bool fixed) {
  sprite p = near(s, t, ds, dt);
  p.linear = true;
  p.fixed = fixed;
  return p;
}
constexpr sprite lamp(bool row_b, int k) { return near(15.0f + 32.0f * (float)k, row_b ? 59.0f : 15.0f, 15, 15); }
constexpr sprite switch_cell(int n) { return near(200.0f + 21.0f * (float)n, 318, 11, 11); }

// The autopilot buttons: column i, row r (2 upper, 1 middle, 0 lower, 3 the
// lamp bar).
constexpr sprite autopilot(int i, int r, int state) {
  const float s = 144.0f + 32.0f * (float)i;
  if (r == 3) return near(s, 201, 15, 4, 45);
  if (state < 0 || state > 2) return sprite{};
  const int lit = state == 1 ? 47 : 46;
  sprite p;
  switch (r) {
    case 2: p = state == 0 ? near(s, 180, 15, 9) : near(s, 192, 15, 4, lit); p.shift = state == 0 ? -3.0f : 9.0f; break;
    case 1: p = state == 0 ? near(s, 147, 15, 8) : near(s, 161, 15, 8, lit); p.shift = state == 0 ? 1.0f : 0.0f; break;
    default: p = state == 0 ? near(s, 107, 15, 15) : near(s, 132, 15, 9, lit); p.shift = 1.0f; break;
  }
  return p;
}
constexpr sprite autopilot_type(int type, int state) {
  if (type >= 242 && type <= 244) return autopilot(-1, 2 - (type - 242) % 3, state);
  if (type >= 245 && type <= 265) return autopilot((type - 242) / 3, 2 - (type - 242) % 3, state);
  if (type >= 266 && type <= 268) return autopilot(2, 2 - (type - 266) % 3, state);
  if (type >= 269 && type <= 271) return autopilot(8, 2 - (type - 269) % 3, state);
  if (type >= 399 && type <= 401) return autopilot(11, 2 - (type - 399) % 3, state);
  if (type >= 441 && type <= 443) return autopilot(0, 2 - (type - 441) % 3, state);
  if (type == 272) return autopilot(-1, 3, state);
  if (type >= 273 && type <= 279) return autopilot(type - 272, 3, state);
  if (type == 280) return autopilot(2, 3, state);
  if (type == 281) return autopilot(8, 3, state);
  if (type == 402) return autopilot(11, 3, state);
  if (type == 444) return autopilot(0, 3, state);
  return sprite{};
}

// A cell number picked by the type's rule, when the type has one.
struct pick {
  bool has;
  int n;
};
constexpr pick yes(int n) { return {true, n}; }

// The switch cell of a switch type.
constexpr pick switch_cell_of(int type, int state) {
  switch (type) {
    case 5: case 6: case 37: case 403: case 423: case 424: case 425: case 426: case 427: case 428: return yes(state + 1);
    case 24: case 25: case 26: case 27: return yes(state + 2);
    case 28: return yes(state - 1);
    case 429: case 430: case 431: case 432: case 433: case 438: case 439: return yes(state);
    case 415: case 416: case 422: return yes(2 * state + 1);
    case 38: return yes(state == 0 ? 1 : state == 4 ? 3 : 0);
    case 393: return yes(state == 1 ? 1 : state == 2 ? 3 : 0);
    case 394: return yes(state == 1 ? 1 : state == 2 ? 3 : state == 4 ? 2 : 0);
    case 395: case 398: return yes((state >= 1 && state <= 3) ? state : 0);
    case 396: return yes((state >= 1 && state <= 4) ? state : 0);
    default: return {false, 0};
  }
}

// The lamp cell of a lamp type: row B (1) or A (0), and the cell.
struct lamp_pick {
  bool has;
  bool row_b;
  int k;
};
constexpr lamp_pick lamp_cell_of(int type, int state) {
  if (type == 1 || type == 456) return {true, true, 0};
  if (type == 2) return {true, true, 1};
  if (type == 3 || (type >= 466 && type <= 472)) return {true, true, 2};
  if (type == 4) return {true, true, 3};
  if (type >= 7 && type <= 16) return {true, true, type - 3};
  if (type >= 29 && type <= 33) return {true, false, type - 29};
  if (type == 337 || type == 397) return {true, false, 5};
  if (type == 369 || type == 370) return {true, false, 6 + state};
  if (type >= 387 && type <= 389) return {true, false, type - 379};
  if (type == 411) return {true, false, 11};
  if (type == 436) return {true, false, 12};
  if (type == 446) return {true, false, 13};
  if (type == 17 || type == 447) return {true, false, 14};
  if (type == 18 || type == 450 || type == 459) return {true, false, 15};
  return {false, false, 0};
}

constexpr sprite other(int type, int state) {
  const float st = (float)state;
  switch (type) {
    case 19: return near(470, 226, 22, 5);
    case 20: return near(145, 338, 15, 30);
    case 21: return near(149, 441, 19, 72);
    case 22: case 457: return near(164, 364 - 7 * st, 4, 4, 45);
    case 23: return near(164, 349 - 7 * st, 4, 4, 45);
    case 34: case 35: return near(8 + 15 * st, 205, 8, 8);
    case 47: return lin(203, 218, 16, 16, true);
    case 49: return lin(235, 218, 16, 16, true);
    case 51: return lin(267, 218, 16, 16, true);
    case 53: return lin(299, 218, 16, 16, true);
    case 55: return lin(331, 218, 16, 16, true);
    case 48: return lin(203, 182, 16, 13, true);
    case 50: return lin(235, 182, 16, 13, true);
    case 52: return lin(267, 182, 16, 13, true);
    case 54: return lin(299, 182, 16, 13, true);
    case 56: case 57: return lin(363, 218, 16, 16, true);
    case 58: case 59: case 458: {
      const bool fixed = type != 458;
      if (state == 0) return lin(395, 218, 15, 16, fixed);
      if (state == 1) return lin(430, 153, 6, 6, fixed);
      return sprite{};
    }
    case 60: return lin(331, 182, 16, 13, true);
    case 61: return lin(363, 182, 16, 13, true);
    case 62: case 63: case 64: return lin(395, 182, 15, 13, true);
    case 65: return lin(180, 226, 5, 4, true);
    case 67: case 73: return lin(180, 220, 5, 4, false);
    case 69: case 71: return lin(180, 213, 5, 4, false);
    case 66: case 72: return near(507, 413 + 64 * st, 5, 30);
    case 68: case 70: return near(482, 368 + 10 * st, 30, 5);
    case 91: case 92: case 93: case 101: case 102: case 103: case 104: case 105: return lin(15, 81, 7, 7, false);
    case 131: case 132: case 480: case 481: case 482: case 483:
      switch (state) {
        case 0: return near(69, 123, 6, 5);
        case 1: return near(69, 114, 6, 5);
        case 2: return near(81, 125, 4, 10);
        case 3: return near(90, 125, 4, 10);
        case 4: return near(85, 111, 8, 4);
        default: return sprite{};
      }
    case 154: case 155: case 156:
      switch (state) {
        case 0: return near(401, 323, 15, 15);
        case 1: return near(433, 323, 15, 15);
        case 2: return near(487, 433, 15, 15);
        case 3: return near(487, 400, 15, 15);
        case 4: return near(487, 495, 15, 15);
        case 5: return near(487, 465, 15, 15);
        default: return sprite{};
      }
    case 173: return near(464, 357, 44, 6, 45);
    case 174: return near(502, 307, 6, 44, 45);
    case 176: return near(15 + 33 * st, 112, 14, 6);
    case 177: return near(15 + 33 * st, 101, 14, 6);
    case 184: return near(12 + 27 * st, 124, 12, 5, 45);
    case 185: case 186: case 187: case 371: case 372: case 373: case 191: {
      sprite p = state == 1 ? near(419, 267, 29, 10, 45) : type == 191 ? near(400, 232, 15, 10, 45) : sprite{};
      p.fixed = true;
      return p;
    }
    case 192: return near(400, 232, 15, 10, 45);
    case 206: case 207: case 208: case 209: case 210: return near(337, 266, 15, 11, 45);
    case 211: return near(145 + 32 * st, 238, 15, 8, 45);
    case 212: return near(145 + 32 * st, 217, 15, 8, 45);
    case 213: case 214: return near(399 + 18 * st, 214, 9, 6, 45);
    case 231: case 474:
      if (state < 10) return near(145 + 32 * st, 265, 15, 8);
      return near(145 + 32 * (st - 10), 274, 15, 3, 45);
    case 232: return near(144 + 32 * st, 292, 15, 8, 45);
    case 233: return near(273 + 32 * st, 292, 15, 8, 45);
    case 234: return near(369, 279 - 8 * st, 15, 4, 45);
    case 235: case 237: case 454:
      if (state == 0) return near(436, 233, 10, 8);
      return near(9, 250 - 8 * st, 8, 4, 45);
    case 236: case 238:
      if (state == 0) return sprite{};
      return near(29, 250 - 8 * st, 8, 4, 45);
    case 239: return near(241 + 16 * st, 338, 8, 8);
    case 240: return near(306 + 19 * st, 337, 9, 9);
    case 241: return near(176 + 16 * st, 338, 8, 8);
    case 339: return near(461, 214, 12, 7, 45);
    case 367: return near(399, 355, 20, 5, 45);
    case 376: return near(399, 365, 20, 5, 45);
    case 386: return near(399, 375, 20, 5, 45);
    case 437:
      if (state == 0) return near(112, 247, 13, 7, 45);
      if (state == 1) return near(112, 229, 13, 10, 45);
      if (state == 2) return near(112, 211, 13, 7, 45);
      return sprite{};
    case 475: return near(320 + 10 * st, 322, 5, 5);
    default:
      if (type >= 355 && type <= 366) return near(469, 346 - 10 * (float)(type - 355), 20, 5, 45);
      return sprite{};
  }
}
}  // namespace detail

// The sprite of instrument type `type` in `state`; empty for a type or
// state without one.
constexpr sprite sprite_of(int type, int state) {
  const detail::lamp_pick lamp = detail::lamp_cell_of(type, state);
  if (lamp.has) return detail::lamp(lamp.row_b, lamp.k);
  const detail::pick sw = detail::switch_cell_of(type, state);
  if (sw.has) return detail::switch_cell(sw.n);
  const sprite ap = detail::autopilot_type(type, state);
  if (!ap.empty() || (type >= 242 && type <= 281) || (type >= 399 && type <= 402) || (type >= 441 && type <= 444))
    return ap;
  return detail::other(type, state);
}

// ---- fixed art of the loop's own instruments ---------------------------------------

// The compass window's mask on the blend sheet.
inline constexpr float COMPASS_MASK_S1 = 176, COMPASS_MASK_S2 = 336, COMPASS_MASK_T1 = 0, COMPASS_MASK_T2 = 40;

// ---- strips, cards and scale sprites -------------------------------------------------

struct texel_rect {
  float s1, t1, s2, t2;
};
// The digit drum of the linear sheet: digit d centred on t DRUM_T0 + 9d, a
// second 0 above the 9 so that the roll from 9 to 10 shows it.
inline constexpr float DRUM_T0 = 271, DRUM_PITCH = 9;
inline constexpr texel_rect DRUM_STRIP = {246, 262, 252, 366};
// The magnetic compass card: heading h at s 164 - 0.4 h; the heading card:
// h at s 41 + 1.2 h. Each holds art 20 (40) texels either side of every
// heading 0..360 so that no window runs off its strip.
inline constexpr texel_rect COMPASS_STRIP = {0, 231, 184, 241};
inline constexpr texel_rect HEADING_STRIP = {0, 242, 512, 256};
inline constexpr texel_rect MINUS_SPRITE = {81, 124, 84, 129};
// Round cards of radius 59 (kinds 1 and 2).
inline constexpr texel_rect CARD_1 = {1, 258, 119, 376};
inline constexpr texel_rect CARD_2 = {122, 258, 240, 376};
// The airspeed dials' caption and the scale's two mark sprites.
inline constexpr texel_rect ASI_CAPTION = {26, 114, 46, 122};
inline constexpr texel_rect MARK_PLAIN = {338, 98, 341, 108};
inline constexpr texel_rect MARK_NUMBERED = {330, 98, 333, 108};
// The single white texel of the nearest sheet that the tape bars sample;
// it lies in a switch sprite's cell, whose art keeps it white.
inline constexpr float BAR_TEXEL_S = 85, BAR_TEXEL_T = 103;
// The transponder's reply lamp on the nearest sheet.
inline constexpr texel_rect REPLY_LAMP = {160, 325, 168, 333};

// ---- attitude -------------------------------------------------------------------------

// The pitch cards of the linear sheet, the horizon at t 384 on both: the
// round one about s 320 at 0.9 texel a degree, the glass one about s 448
// at 1.6. The bank cards about (64, 448) and (192, 448), radius 64.
inline constexpr texel_rect PITCH_CARD_ROUND = {256, 256, 384, 512};
inline constexpr texel_rect PITCH_CARD_GLASS = {384, 256, 512, 512};
inline constexpr texel_rect BANK_CARD_ROUND = {0, 384, 128, 512};
inline constexpr texel_rect BANK_CARD_GLASS = {128, 384, 256, 512};
// The flight director's reference symbols and single-cue command bars.
inline constexpr texel_rect DIRECTOR_SPRITES = {0, 169, 157, 225};
// The covers of the nearest sheet: the round one about (254, 430), the
// glass one about (406, 449).
inline constexpr texel_rect COVER_ROUND = {170, 349, 338, 511};
inline constexpr texel_rect COVER_GLASS = {342, 385, 470, 512};
// The round horizons' shadow on the blend sheet: x -64..64 across s 0..512,
// y -54..64 up t 40..512.
inline constexpr texel_rect HORIZON_SHADOW = {0, 40, 512, 512};

// ---- the moving map -------------------------------------------------------------------

// The map's 14 x 14 symbols: NDB, VOR, fix and airport on the nearest
// sheet, the ship on the linear sheet.
inline constexpr texel_rect MAP_NDB = {56, 231, 70, 245};
inline constexpr texel_rect MAP_VOR = {41, 215, 55, 229};
inline constexpr texel_rect MAP_FIX = {41, 231, 55, 245};
inline constexpr texel_rect MAP_AIRPORT = {56, 215, 70, 229};
inline constexpr texel_rect MAP_SHIP = {7, 91, 21, 105};

}  // namespace legacy_atlas
