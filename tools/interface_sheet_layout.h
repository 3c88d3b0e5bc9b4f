// Where things lie on the interface sheet ("Resources:bitmaps:interface.png"),
// shared by its generator and its test. Texel coordinates count from the
// bottom-left of the image (the bottom row is the texture's first row).
#pragma once

namespace interface_sheet {

inline constexpr int kWidth = 512;
inline constexpr int kHeight = 512;

// The Latin font: 91 cells of 8 x 11 texels, 21 a row from the bottom-left.
// The proportional glyphs start at texel 0, the monospaced ones at 168.
inline constexpr int kCellW = 8;
inline constexpr int kCellH = 11;
inline constexpr int kCellsPerRow = 21;
inline constexpr int kCells = 91;
inline constexpr int kMonoOriginS = 168;
// The glyphs' baseline, in texels above the bottom of a cell: two rows are
// left below it for descenders.
inline constexpr int kBaseline = 2;

// The characters in cell order.
inline constexpr char kCellChars[] =
    " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"
    "!@#$%^&*()-_+=[]|\\':;<.>,?/`";
static_assert(sizeof kCellChars - 1 == kCells);

// The interface colours read from the sheet at start-up: one texel each.
// Each is painted as an 8 x 8 swatch around its texel.
struct colour_texel {
  int index;  // the colour number
  int s, t;   // the texel
  unsigned char r, g, b;
};
inline constexpr colour_texel kColours[] = {
    {30, 319, 155, 41, 46, 56},     // window background and margins
    {31, 319, 147, 20, 23, 28},     // engraved line, dark side
    {32, 319, 139, 115, 166, 255},  // hover shade (drawn translucent)
    {33, 319, 131, 102, 112, 128},  // engraved line, light side
    {34, 319, 123, 235, 237, 242},  // menu text
    {36, 319, 115, 255, 255, 255},  // window titles
    {37, 319, 107, 255, 209, 77},   // selected tab or item
    {38, 319, 99, 179, 189, 204},   // unselected tab or item
    {39, 319, 91, 217, 230, 255},   // labels on windows
    {40, 319, 83, 242, 242, 224},   // values and list text
    {41, 319, 75, 140, 204, 255},   // accent
    {42, 319, 67, 230, 255, 230},   // text over the scene
    {43, 395, 115, 77, 87, 102},    // frames
};

// The widget art: every cell the widgets, menus and cursors draw from, as
// its lower-left texel and size. A cell may reach past the top of the sheet
// (the bars of the top row are 26 texels high from row 487); the texture's
// edge clamp repeats the top row there.
enum class cell_kind {
  element,  // drawn once, as it is
  bar,      // tiled along s: end caps of `border` texels, the middle repeats
  column,   // tiled along t likewise
  box,      // tiled both ways: borders of `border` texels on every side
};

struct art_cell {
  const char* name;
  int s, t, w, h;
  cell_kind kind = cell_kind::element;
  float border = 0;
};

// A cell given by its centre and half-sizes, as the widgets name them.
constexpr art_cell centred(const char* name, int sc, int tc, int ds, int dt) {
  return {name, sc - ds, tc - dt, 2 * ds, 2 * dt};
}
constexpr art_cell bar(const char* name, int s, int t, int w, int h, float border) {
  return {name, s, t, w, h, cell_kind::bar, border};
}
constexpr art_cell box(const char* name, int s, int t, int size) {
  return {name, s, t, size, size, cell_kind::box, 0.4f * size};
}
// The cursor sprites: 30 x 30 at column c and row r of their grid.
constexpr art_cell cursor(const char* name, int c, int r) {
  return {name, 32 * c + 200, 32 * r + 293, 30, 30};
}
// The file-type icons of the name list: 12 x 12 centred on row 63.
constexpr art_cell file_type_icon(const char* name, int sc) { return centred(name, sc, 63, 6, 6); }
// Map symbols: 14 x 16 in cell (i, j) of a grid 18 texels apart from
// (378, 220). The cells both maps use are listed with the map's symbols
// below; these are the scenery editor's own object kinds.
constexpr art_cell map_icon(const char* name, int i, int j) {
  return {name, 18 * i + 378, 18 * j + 220, 14, 16};
}

inline constexpr art_cell kArt[] = {
    // Horizontal bars.
    bar("menu bar", 1, 487, 100, 26, 10),
    bar("window top bar", 102, 487, 100, 26, 20),
    bar("button", 304, 486, 52, 26, 10),
    bar("button pressed", 304, 459, 52, 26, 10),
    bar("progress track", 112, 161, 28, 16, 10),
    bar("progress fill", 83, 161, 28, 16, 10),
    bar("slider track", 240, 242, 65, 24, 10),
    bar("slider fill", 289, 219, 16, 16, 7),
    bar("field", 262, 133, 51, 26, 10),
    bar("pop-up field", 357, 487, 68, 26, 26),
    bar("panel editor bar", 339, 0, 100, 56, 25),
    // The vertical track of the scroll slider.
    {"scroll track", 102, 248, 20, 40, cell_kind::column, 10},
    // Boxes with titles.
    box("window with close boxes", 1, 358, 100),
    box("window", 102, 358, 100),
    box("sub-window", 203, 358, 100),
    box("help balloon", 304, 358, 100),
    box("inset panel", 405, 358, 100),
    box("name list", 1, 289, 68),
    box("menu panel", 70, 315, 42),
    box("panel editor box", 440, 12, 44),
    // Single cells.
    centred("menu item checked", 109, 206, 9, 9),
    centred("menu item unchecked", 109, 187, 9, 9),
    centred("sub-menu arrow", 167, 187, 9, 9),
    centred("digit up", 90, 206, 7, 9),
    centred("digit down", 90, 187, 7, 9),
    centred("flat digit up", 148, 145, 7, 2),
    centred("flat digit down", 148, 136, 7, 2),
    centred("close box", 129, 187, 9, 9),
    centred("close box pressed", 129, 206, 9, 9),
    centred("tab selected", 253, 499, 49, 13),
    centred("tab", 253, 472, 49, 13),
    centred("slider thumb", 272, 278, 10, 11),
    centred("scroll up", 92, 277, 9, 11),
    centred("scroll thumb", 92, 252, 9, 13),
    centred("scroll down", 92, 227, 9, 11),
    centred("pan disc", 206, 189, 28, 28),
    centred("zoom out", 225, 115, 15, 9),
    centred("zoom in", 256, 115, 15, 9),
    centred("file icon", 221, 146, 13, 13),
    centred("check box", 148, 187, 9, 9),
    centred("check box checked", 148, 206, 9, 9),
    centred("radio button", 92, 132, 9, 9),
    centred("radio button chosen", 92, 151, 9, 9),
    file_type_icon("folder", 40),
    file_type_icon("aircraft file", 54),
    file_type_icon("airfoil file", 68),
    file_type_icon("scenery file", 82),
    file_type_icon("weapon file", 96),
    file_type_icon("situation file", 110),
    file_type_icon("movie file", 124),
    file_type_icon("flight plan", 138),
    file_type_icon("object file", 152),
    // The panel editor box's title-bar icons, 18 x 20.
    centred("panel picture off", 477, 138, 9, 10),
    centred("panel picture on", 477, 161, 9, 10),
    centred("folder up", 477, 92, 9, 10),
    centred("folder up pressed", 477, 115, 9, 10),
    centred("folder up disabled", 477, 69, 9, 10),
    centred("minimise off", 166, 143, 9, 10),
    centred("minimise on", 166, 166, 9, 10),
    // The body editor's station columns: the arrows that copy a station onto
    // its neighbour (20 x 10), the clipboard's copy and paste icons at rest
    // and pressed (20 x 20), and the backdrop behind a column's section.
    centred("station left", 22, 84, 10, 5),
    centred("station right", 61, 84, 10, 5),
    centred("station copy", 21, 126, 10, 10),
    centred("station paste", 61, 126, 10, 10),
    centred("station copy pressed", 21, 105, 10, 10),
    centred("station paste pressed", 61, 105, 10, 10),
    {"station backdrop", 21, 175, 40, 76},
    map_icon("map cooling tower", 2, 1),
    map_icon("map stacks", 3, 0),
    map_icon("map custom object", 3, 1),
    map_icon("map building", 3, 2),
    cursor("knob small decrease", 0, 1),
    cursor("knob small increase", 1, 1),
    cursor("knob large decrease", 0, 0),
    cursor("knob large increase", 1, 0),
    cursor("down", 2, 1),
    cursor("up", 3, 1),
    cursor("left", 2, 0),
    cursor("right", 3, 0),
    cursor("button hand", 4, 1),
    cursor("button hand pressed", 5, 1),
    cursor("lever hand", 4, 0),
    cursor("lever hand gripping", 5, 0),
    // The map's symbols, light on a clear ground so that the map's colour
    // tints them; ships bow up, the compass rose north up.
    {"map NDB", 378, 256, 14, 16},
    {"map small VOR", 378, 274, 14, 16},
    {"map compass rose", 306, 219, 71, 71},
    {"map glide slope", 396, 238, 14, 16},
    {"map marker", 396, 256, 14, 16},
    {"map DME", 450, 274, 14, 16},
    {"map object", 396, 220, 14, 16},
    {"map fix", 378, 220, 14, 16},
    {"map airport", 378, 238, 14, 16},
    {"map aircraft", 414, 256, 14, 16},
    {"map frigate", 485, 238, 15, 51},
    {"map carrier", 467, 238, 15, 51},
    {"map platform", 450, 256, 14, 16},
    {"map rig", 450, 238, 14, 16},
    {"map fire", 450, 220, 14, 16},
};

// The sheet is written with this gamma (1/2.2), which the loader's gamma
// correction to a 2.2 display leaves unchanged, so the colours above are
// the colours read back.
inline constexpr int kGammaTimes100000 = 45455;

}  // namespace interface_sheet
