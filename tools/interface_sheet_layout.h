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

// The sheet is written with this gamma (1/2.2), which the loader's gamma
// correction to a 2.2 display leaves unchanged, so the colours above are
// the colours read back.
inline constexpr int kGammaTimes100000 = 45455;

}  // namespace interface_sheet
