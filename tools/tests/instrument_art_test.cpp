// Checks the instrument art the build drew into the data tree (the tests run
// from its root): every type the two default panels place and every needle
// gauge has its images with the frames its drawer cuts, the files are sound
// PNGs with the gamma the loader expects, pivots and knobs lie on their
// images, tapes print their values on the rows their calibration names,
// the digits read as digits, and the panels' instruments sit on the panel
// face without covering each other.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/testkit/testkit_text_read.h"
#include "simulator/panel/calibration_files.h"
#include "tools/instrument_art_table.h"
#include "tools/make_aircraft_designs.h"
#include "tools/png_file.h"

namespace {

namespace fs = std::filesystem;
using instrument_art::kArt;

const std::string kBitmaps = "Resources/bitmaps/";

// An image read through libpng as 8-bit RGBA, rows from the top.
struct image {
  int w = 0, h = 0;
  double gamma = 0.0;
  std::vector<unsigned char> px;
  unsigned char alpha(int x, int y) const { return px[((std::size_t)y * w + x) * 4 + 3]; }
  const unsigned char* at(int x, int y) const { return &px[((std::size_t)y * w + x) * 4]; }
};

bool read_png(const std::string& path, image& out) {
  return read_rgba_png_file(path, &out.w, &out.h, &out.px, &out.gamma);
}

// The file of type t's base image (layer 0) or of its layer k.
std::string art_file(int type, int layer) {
  std::string rel = ins_path[type];
  if (layer > 0) rel = rel.substr(0, rel.size() - 4) + "-" + std::to_string(layer) + ".png";
  std::replace(rel.begin(), rel.end(), ':', '/');
  return kBitmaps + rel;
}

// The types the two default panels place.
std::set<int> panel_types() {
  std::set<int> types;
  for (auto build : {aircraft_designs::build_trainer, aircraft_designs::build_jumbo, aircraft_designs::build_twin_jet}) {
    static veh_struct v;
    v = veh_struct{};
    build(v);
    for (int t : v.ins_type)
      if (t >= 0) types.insert(t);
  }
  return types;
}

// Every type the needle-gauge drawer serves.
std::set<int> needle_gauge_types() {
  std::set<int> types;
  auto range = [&](int a, int b) {
    for (int t = a; t <= b; t++) types.insert(t);
  };
  range(74, 88), range(196, 205), range(294, 314), range(461, 463), range(538, 543), range(573, 582);
  for (int t : {322, 323, 440, 527, 584, 598, 599, 607, 608}) types.insert(t);
  return types;
}

// The texels more than half opaque in frame f of an image cut into `frames` frames.
int frame_ink(const image& im, int frames, int f) {
  const int fw = im.w / frames;
  int ink = 0;
  for (int y = 0; y < im.h; y++)
    for (int x = f * fw; x < (f + 1) * fw; x++) ink += im.alpha(x, y) > 128;
  return ink;
}

TEST(InstrumentArt, EveryPanelTypeAndNeedleGaugeHasItsImagesWithWholeFrames) {
  std::set<int> wanted = panel_types();
  const std::set<int> gauges = needle_gauge_types();
  wanted.insert(gauges.begin(), gauges.end());
  EXPECT_GE(wanted.size(), 140u);
  for (int t : wanted) {
    const instrument_art::entry* e = instrument_art::find(t);
    ASSERT_NE(e, nullptr) << "no art for type " << t;
    image base;
    ASSERT_TRUE(read_png(art_file(t, 0), base)) << art_file(t, 0);
    EXPECT_EQ(base.w, e->w) << t;
    EXPECT_EQ(base.h, e->h) << t;
    for (int k = 1; k <= 4; k++) {
      const int n = e->frames[k - 1];
      image layer;
      const bool there = read_png(art_file(t, k), layer);
      ASSERT_EQ(there, n > 0) << art_file(t, k);
      if (!there) continue;
      // The moving maps' sheet is 512 texels square whatever its 36 frames
      // come to: the symbols and fonts in it are addressed on that grid.
      const bool map_sheet = k == 3 && ((t >= 185 && t <= 187) || (t >= 371 && t <= 373));
      if (map_sheet) {
        EXPECT_EQ(layer.w, 512) << art_file(t, k);
        EXPECT_EQ(layer.h, 512) << art_file(t, k);
        continue;
      }
      ASSERT_EQ(layer.w % n, 0) << art_file(t, k) << " does not cut into " << n << " frames";
    }
  }
}

// The frame counts the drawers cut their strips into; each frame of such a
// strip holds a picture of its own.
TEST(InstrumentArt, StripsHoldTheFrameCountsTheirDrawersCut) {
  struct strip {
    int type, layer, frames;
  };
  const strip strips[] = {
      {90, 2, 6},   {93, 2, 6},   {94, 2, 4},   {99, 2, 4},   {122, 2, 3},  {129, 2, 3},  {440, 2, 3},
      {131, 2, 6},  {153, 2, 2},  {121, 2, 27}, {231, 1, 14}, {239, 1, 4},  {241, 1, 5},  {244, 1, 3},
      {247, 1, 3},  {253, 1, 3},  {256, 1, 3},  {259, 1, 3},  {262, 1, 3},  {265, 1, 3},  {443, 1, 3},
      {355, 1, 2},  {138, 1, 2},  {356, 1, 2},  {357, 1, 2},  {358, 1, 2},  {359, 1, 2},  {360, 1, 2},
      {361, 1, 2},  {609, 1, 2},  {610, 1, 2},  {34, 1, 5},   {394, 1, 4},  {66, 1, 10},  {21, 1, 3},
      {23, 1, 3},   {80, 2, 3},   {85, 2, 3},   {74, 2, 3},   {48, 1, 6},   {342, 1, 8},  {340, 2, 3},
      {349, 2, 2},  {101, 2, 2},  {212, 1, 16}, {214, 2, 3},  {495, 1, 7},  {368, 1, 2},  {29, 1, 2},
      {110, 2, 10}, {117, 2, 10}, {119, 2, 13}, {120, 2, 26}, {583, 2, 13}, {482, 2, 6},  {156, 4, 4},
      {240, 1, 8},  {475, 1, 4},  {211, 1, 22}, {213, 2, 3},
      {189, 1, 2},  {190, 1, 3},
      // The glass display: the heading marks, the roses' nine moving parts,
      // the tape windows, the trend, the bearing sources, flap and gear.
      {167, 2, 3},  {168, 2, 9},  {169, 2, 9},  {170, 2, 5},  {445, 1, 4},  {176, 1, 3},  {183, 2, 3},
      {184, 1, 3},  {586, 1, 2},
      // The moving map: masks, roses, heading boxes; the plan map's button
      // and the layer buttons' lamp.
      {186, 1, 3},  {186, 2, 2},  {186, 4, 4},  {331, 1, 2},  {192, 1, 2},
  };
  for (const strip& s : strips) {
    image im;
    ASSERT_TRUE(read_png(art_file(s.type, s.layer), im)) << s.type;
    ASSERT_EQ(im.w % s.frames, 0) << s.type << " layer " << s.layer;
    for (int f = 0; f < s.frames; f++)
      EXPECT_GT(frame_ink(im, s.frames, f), 8)
          << "type " << s.type << " layer " << s.layer << ": frame " << f << " is empty";
  }
}

// The transponders' reply lamp is cut from the left half of layer 2 only;
// the marker lamps are blue, amber and white, outer to inner.
TEST(InstrumentArt, ReplyLampsFillTheLeftHalfAndMarkerLampsTheirColours) {
  for (int type : {239, 240, 241, 475}) {
    image im;
    ASSERT_TRUE(read_png(art_file(type, 2), im)) << type;
    int left = 0, right = 0;
    for (int y = 0; y < im.h; y++)
      for (int x = 0; x < im.w; x++) (x < im.w / 2 ? left : right) += im.alpha(x, y) > 128;
    EXPECT_GT(left, 8) << type;
    EXPECT_EQ(right, 0) << type;
  }
  for (int type : {213, 214}) {
    image im;
    ASSERT_TRUE(read_png(art_file(type, 2), im)) << type;
    const int fw = im.w / 3;
    const unsigned char* m[3] = {im.at(fw / 2, im.h / 2), im.at(fw + fw / 2, im.h / 2), im.at(2 * fw + fw / 2, im.h / 2)};
    EXPECT_GT(m[0][2], m[0][0] + 100) << "outer lamp blue";
    EXPECT_GT(m[1][0], m[1][2] + 100) << "middle lamp amber";
    EXPECT_GT(std::min({m[2][0], m[2][1], m[2][2]}), 200) << "inner lamp white";
  }
}

// The glass HSIs cut their source legends out of the strip of moving
// elements by texel rectangles (columns from the left, rows from the
// bottom): each rectangle holds a legend, and the needle frames leave the
// legend columns free.
TEST(InstrumentArt, GlassHsiLegendsFillTheRectanglesTheDrawerCuts) {
  struct rect {
    int type, s1, s2, t1, t2;
  };
  const rect rects[] = {
      {119, 176, 184, 96, 128}, {119, 200, 208, 96, 128}, {119, 192, 200, 64, 96}, {119, 176, 208, 3, 13},
      {119, 176, 208, 53, 63},  {583, 184, 192, 64, 96},  {583, 176, 208, 33, 43}, {120, 288, 312, 0, 12},
      {120, 288, 312, 60, 72},  {120, 288, 300, 134, 162}, {120, 300, 312, 188, 216}, {121, 288, 324, 0, 18},
      {121, 288, 324, 90, 108}, {121, 288, 324, 180, 198}, {121, 288, 324, 198, 216},
  };
  for (const rect& r : rects) {
    image im;
    ASSERT_TRUE(read_png(art_file(r.type, 2), im)) << r.type;
    ASSERT_GE(im.w, r.s2) << r.type;
    ASSERT_GE(im.h, r.t2) << r.type;
    int ink = 0;
    for (int t = r.t1; t < r.t2; t++)
      for (int x = r.s1; x < r.s2; x++) ink += im.alpha(x, im.h - 1 - t) > 128;
    EXPECT_GT(ink, 10) << "type " << r.type << " legend " << r.s1 << "-" << r.s2 << " by " << r.t1 << "-" << r.t2;
  }
}

// Needle frames stand on their pivot at the frame's centre and run up:
// nothing below the pivot but its root.
TEST(InstrumentArt, NeedlesRunUpFromTheirFramesCentre) {
  for (const auto& [type, frames] : std::vector<std::pair<int, int>>{
           {80, 3}, {85, 3}, {294, 1}, {295, 1}, {538, 1}, {539, 1}, {299, 1}, {607, 1}, {338, 1}, {328, 1}}) {
    image im;
    ASSERT_TRUE(read_png(art_file(type, 2), im));
    const int fw = im.w / frames;
    for (int f = 0; f < frames; f++) {
      int above = 0, below = 0;
      for (int y = 0; y < im.h; y++)
        for (int x = f * fw; x < (f + 1) * fw; x++) {
          if (im.alpha(x, y) < 128) continue;
          if (y < im.h / 2 - 1) above++;
          else if (y > im.h / 2 + 3) below++;
        }
      EXPECT_GT(above, 20) << type << " frame " << f;
      EXPECT_EQ(below, 0) << type << " frame " << f;
    }
  }
}

TEST(InstrumentArt, EveryImageIsASoundPngWithTheLoadersGamma) {
  std::vector<std::string> files;
  for (const auto& p : fs::recursive_directory_iterator(kBitmaps + "cockpit"))
    if (p.path().extension() == ".png") files.push_back(p.path().string());
  ASSERT_GT(files.size(), 400u);
  for (const std::string& f : files) {
    image im;
    ASSERT_TRUE(read_png(f, im)) << f;
    EXPECT_NEAR(im.gamma, 1.0 / 2.2, 1e-4) << f;
  }
  // The outside checker sees every chunk and the compressed data; it is
  // given the files in batches so that the command lines stay short.
  ASSERT_EQ(std::system("pngcheck -q /dev/null >/dev/null 2>&1; command -v pngcheck >/dev/null"), 0)
      << "pngcheck is missing: bash tools/install-deps.sh";
  for (std::size_t k = 0; k < files.size(); k += 100) {
    std::string cmd = "pngcheck -q";
    for (std::size_t j = k; j < std::min(files.size(), k + 100); j++) cmd += " '" + files[j] + "'";
    cmd += " > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
}

// The lines of a calibration file after its three header lines.
std::vector<std::array<float, 2>> calibration_lines(const std::string& rel) {
  std::string p = rel;
  std::replace(p.begin(), p.end(), ':', '/');
  std::ifstream f(kBitmaps + p);
  std::string line;
  for (int k = 0; k < 3; k++) std::getline(f, line);
  std::vector<std::array<float, 2>> out;
  while (std::getline(f, line)) {
    std::istringstream s(line);
    std::array<float, 2> v{};
    if (s >> v[0] >> v[1]) out.push_back(v);
  }
  return out;
}

TEST(InstrumentArt, PivotsAndKnobsLieInsideTheirImages) {
  auto inside = [](int type, float x, float y) {
    const instrument_art::entry* e = instrument_art::find(type);
    return e && std::fabs(x) <= e->w * 0.5f && std::fabs(y) <= e->h * 0.5f;
  };
  int pivots = 0;
  for (const cus_file& c : CUS_FILES) {
    const instrument_art::entry* e = instrument_art::find(c.type);
    if (!e) continue;
    const auto lines = calibration_lines(c.file);
    ASSERT_EQ((int)lines.size(), c.lines) << c.file;
    // Levers and the flap dial keep their travel or angles in the file.
    if ((c.type >= 47 && c.type <= 65) || c.type == 453 || c.type == 458) continue;
    EXPECT_TRUE(inside(c.type, lines[0][0], lines[0][1])) << c.file;
    // The mirrored pivot of the twin fuel gauge's right needle.
    if (c.type == 349) {
      EXPECT_TRUE(inside(c.type, -lines[0][0], lines[0][1]));
    }
    // Dials whose scale the program draws: ticks and numbers on the face.
    if (c.lines >= 2 && lines[1][0] >= 1.0f) {
      EXPECT_LT(lines[1][0] + 6.0f, e->w * 0.5f) << c.file;
      EXPECT_LT(lines[1][1], lines[1][0]) << c.file;
      EXPECT_GE(lines[1][1], 8.0f) << c.file;
    }
    pivots++;
  }
  EXPECT_GE(pivots, 40);
  // Knobs and buttons the drawers place on the art.
  const std::array<float, 3> knobs[] = {{94, -50, -55}, {99, -50, -56}, {99, 48, -56}, {334, 43, -47},
                                        {153, -55, -58}, {153, 55, -58}, {334, -41, 42}};
  for (const auto& k : knobs) EXPECT_TRUE(inside((int)k[0], k[1], k[2])) << k[0] << " " << k[1] << " " << k[2];
}

// Opaque ink of a contrasting colour at (x, row from the bottom).
bool mark_at(const image& im, int x, int row, const unsigned char* background) {
  const int y = im.h - 1 - row;
  if (x < 0 || x >= im.w || y < 0 || y >= im.h) return false;
  const unsigned char* p = im.at(x, y);
  return std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) + std::abs(p[2] - background[2]) > 200;
}

TEST(InstrumentArt, TapesPrintTheirValuesOnTheRowsTheirFilesName) {
  struct tape {
    int type, file, row;  // the tape's image, its calibration file and row
    float first, step;    // the values checked
    int count, x;         // how many, and the column of the long ticks
  };
  const tape tapes[] = {
      {87, 1, 0, 0, 20, 21, 40},      // airspeed: every 20 kt to 400
      {88, 3, 0, 0, 0.1f, 21, 40},    // Mach: every 0.1 to 2
      {130, 5, 0, -6000, 500, 25, 40},  // vertical speed: every 500 ft/min
      {94, 6, 0, 940, 10, 13, 18},    // the altimeter's millibars
      {94, 6, 1, 27.5f, 0.5f, 9, 29},  // and inches of mercury
  };
  for (const tape& t : tapes) {
    const auto lines = calibration_lines(TAPE_FILES[t.file].file);
    ASSERT_GT((int)lines.size(), t.row);
    // The four numbers of a tape row: rows of two values.
    std::string p = TAPE_FILES[t.file].file;
    std::replace(p.begin(), p.end(), ':', '/');
    std::ifstream f(kBitmaps + p);
    std::string line;
    for (int k = 0; k < 3 + t.row; k++) std::getline(f, line);
    std::getline(f, line);
    float tb = 0, tt = 0, vb = 0, vt = 0;
    std::istringstream(line) >> tb >> tt >> vb >> vt;
    image im;
    ASSERT_TRUE(read_png(art_file(t.type, 1), im));
    const unsigned char* bg = im.at(t.x, im.h - 1 - (int)tb + 2);
    const unsigned char background[3] = {bg[0], bg[1], bg[2]};
    for (int k = 0; k < t.count; k++) {
      const float v = t.first + k * t.step;
      const int row = (int)std::lround(tb + (v - vb) * (tt - tb) / (vt - vb));
      EXPECT_TRUE(mark_at(im, t.x, row, background)) << t.type << ": " << v << " at row " << row;
      EXPECT_FALSE(mark_at(im, t.x, row + 2, background) && mark_at(im, t.x, row - 2, background))
          << t.type << ": a tick wider than a mark at " << v;
    }
  }
  // The pitch cards: horizon and ten-degree lines where the calibration's
  // slope puts them, counted from the card's centre.
  for (const auto& [type, file] : std::vector<std::pair<int, int>>{{90, 8}, {93, 15}}) {
    const auto lines = calibration_lines(TAPE_FILES[file].file);
    image im;
    ASSERT_TRUE(read_png(art_file(type, 1), im));
    std::string p = TAPE_FILES[file].file;
    std::replace(p.begin(), p.end(), ':', '/');
    std::ifstream f(kBitmaps + p);
    std::string line;
    for (int k = 0; k < 4; k++) std::getline(f, line);
    float tb = 0, tt = 0, vb = 0, vt = 0;
    std::istringstream(line) >> tb >> tt >> vb >> vt;
    const float per_degree = (tt - tb) / (vt - vb);
    const int centre = im.h / 2;
    for (int d : {-30, -20, -10, 0, 10, 20, 30}) {
      const int y = centre - (int)std::lround(d * per_degree);
      const unsigned char* c = im.at(im.w / 2, y);
      EXPECT_GT(c[0] + c[1] + c[2], 600) << type << ": no line at " << d << " degrees";
      const unsigned char* between = im.at(im.w / 2, centre - (int)std::lround((d + 2.5f) * per_degree));
      EXPECT_LT(between[0] + between[1] + between[2], 600) << type << " at " << d + 2.5f;
    }
  }
  // The compass card: -52 at its right end, 412 at its left, a unit a degree.
  image card;
  ASSERT_TRUE(read_png(art_file(106, 1), card));
  ASSERT_EQ(card.w, 464);
  const unsigned char* bg = card.at(2, card.h - 2);  // below the marks and letters
  const unsigned char background[3] = {bg[0], bg[1], bg[2]};
  for (int h = -50; h <= 410; h += 10) {
    const int x = card.w - (h + 52);
    EXPECT_TRUE(mark_at(card, x, card.h - 10, background)) << "heading " << h;
    EXPECT_FALSE(mark_at(card, x + 3, card.h - 10, background)) << "heading " << h;
  }
}

// ---- panels --------------------------------------------------------------------------------

// The instrument types that may sit on the glare shield rather than on the face.
bool on_glare_shield(int type) {
  static const std::set<int> shield = {106, 244, 247, 253, 256, 259, 262, 265, 443, 494, 495, 496, 497,
                                       286, 287, 288, 289, 493, 476,
                                       // the legacy trainer's autopilot row
                                       245, 251, 254, 273, 275, 276, 283, 291,
                                       // the legacy airliner's compass and speed-select display
                                       108, 290};
  return shield.count(type) > 0;
}

// What a legacy display draws about its slot beyond its image, as x0, y0,
// x1, y1 from the slot's centre at the slot's size k, or all zero where its
// drawing stays on its image. The horizontal-situation and entry displays
// write their pages at fixed offsets; the synthetic-vision display's speed
// and altitude tapes keep their size while its HSI, vertical-speed tape,
// read-outs and mode handles below the picture scale with the slot.
std::array<float, 4> legacy_drawn_extent(int type, float k) {
  if (type == 189 || type == 190) return {-112, -112, 112, 140};
  if (type == 191) return {std::min(-114.0f, -114 * k), -160 * k, std::max(118.0f, 118 * k), std::max(138.0f, 138 * k)};
  return {0, 0, 0, 0};
}

TEST(PanelLayout, EveryImageLiesOnTheFaceAndNoTwoOverlap) {
  struct held {
    int type;
    float x, y, size;
  };
  struct aircraft {
    void (*build)(veh_struct&);
    const char* panel;
    int min_slots;
    bool legacy;  // drawn by the legacy drawers
  };
  for (const aircraft& a :
       {aircraft{aircraft_designs::build_trainer, "Panel_General", 40, false},
        aircraft{aircraft_designs::build_jumbo, "Panel_Airliner", 40, false},
        aircraft{aircraft_designs::build_twin_jet, "Panel_Airliner", 20, false},
        aircraft{aircraft_designs::build_orbiter, "Panel_Airliner", 3, false},
        aircraft{aircraft_designs::build_trainer_legacy, "Panel_General", 50, true},
        aircraft{aircraft_designs::build_jumbo_legacy, "Panel_Airliner", 70, true},
        aircraft{aircraft_designs::build_orbiter_legacy, "Panel_Airliner", 13, true}}) {
    static veh_struct v;
    v = veh_struct{};
    a.build(v);
    image panel;
    ASSERT_TRUE(read_png(kBitmaps + "cockpit/-panels-/" + a.panel + ".png", panel));
    ASSERT_EQ(panel.w, 1024);
    ASSERT_EQ(panel.h, 768);
    // The face's top edge per column, counted up from the bottom.
    std::vector<int> top((std::size_t)panel.w, 0);
    for (int x = 0; x < panel.w; x++)
      while (top[(std::size_t)x] < panel.h && panel.alpha(x, panel.h - 1 - top[(std::size_t)x]) == 255)
        top[(std::size_t)x]++;
    struct rect {
      int x0, y0, x1, y1, slot;
    };
    std::vector<rect> placed;
    int slots = 0;
    std::vector<held> items;
    for (int s = 0; s < 300; s++) items.push_back({v.ins_type[s], v.ins_x[s], v.ins_y[s], v.ins_size[s]});
    // The glass hangs where the first combiner slot stands (the HUD's
    // centre where a design has none).
    float glass_y = v.HUD_ctr_y[0];
    for (int s = 0; s < 300; s++)
      if (v.ins_type[s] == 553) {
        glass_y = v.ins_y[s];
        break;
      }
    for (int s = 0; s < (int)items.size(); s++) {
      const int t = items[(std::size_t)s].type;
      if (t < 0) continue;
      if (s < 300) slots++;
      if (t >= 553 && t <= 572) {
        // A head-up slot stands in the windscreen, its centre inside the glass.
        EXPECT_LE(std::fabs(v.ins_x[s] - v.HUD_ctr_x), v.HUD_del_x) << a.panel << " slot " << s << " type " << t;
        EXPECT_LE(std::fabs(v.ins_y[s] - glass_y), v.HUD_del_y) << a.panel << " slot " << s << " type " << t;
        continue;
      }
      image im;
      ASSERT_TRUE(read_png(art_file(t, 0), im)) << t;
      // Placed as the panel compositor places it: scaled, centred on the slot.
      const float k = items[(std::size_t)s].size;
      const rect r{(int)(items[(std::size_t)s].x - im.w * k * 0.5f), (int)(items[(std::size_t)s].y - im.h * k * 0.5f),
                   0, 0, s};
      rect box{r.x0, r.y0, r.x0 + (int)(im.w * k), r.y0 + (int)(im.h * k), s};
      // A display that draws past its image takes the room it draws in.
      const std::array<float, 4> e = a.legacy ? legacy_drawn_extent(t, k) : std::array<float, 4>{0, 0, 0, 0};
      const float cx = items[(std::size_t)s].x, cy = items[(std::size_t)s].y;
      box = {std::min(box.x0, (int)std::floor(cx + e[0])), std::min(box.y0, (int)std::floor(cy + e[1])),
             std::max(box.x1, (int)std::ceil(cx + e[2])), std::max(box.y1, (int)std::ceil(cy + e[3])), s};
      ASSERT_GE(box.x0, 0) << a.panel << " slot " << s;
      ASSERT_LE(box.x1, panel.w) << a.panel << " slot " << s;
      ASSERT_GE(box.y0, 0) << a.panel << " slot " << s;
      // The face's lowest and highest top edge under the image.
      int low = panel.h, high = 0;
      for (int x = box.x0; x < box.x1; x++) {
        low = std::min(low, top[(std::size_t)x]);
        high = std::max(high, top[(std::size_t)x]);
      }
      if (on_glare_shield(t)) {
        // On the shield: down at its edge, at most a hand's width above it.
        EXPECT_GE(box.y0, high - 40) << a.panel << " slot " << s << " type " << t;
        // The magnetic compass, drawn at twice its size so that its card's
        // numbers read, stands on the shield as tall as it is.
        const bool compass = t == 106 || t == 108;
        if (!compass) EXPECT_LE(box.y1, low + 64) << a.panel << " slot " << s << " type " << t;
      } else {
        EXPECT_LE(box.y1, low) << a.panel << " slot " << s << " type " << t;
      }
      // A clear image (the speed trend drawn over its tape) covers nothing.
      bool clear = e == std::array<float, 4>{0, 0, 0, 0};
      for (int y = 0; y < im.h && clear; y++)
        for (int x = 0; x < im.w && clear; x++) clear = im.alpha(x, y) == 0;
      if (clear) continue;
      for (const rect& q : placed) {
        // The systems display's engine-page gauges stand on its screen.
        if (v.ins_type[q.slot] == 194 && (t == 198 || t == 205)) continue;
        EXPECT_FALSE(box.x0 < q.x1 && q.x0 < box.x1 && box.y0 < q.y1 && q.y0 < box.y1)
            << a.panel << ": slot " << s << " (type " << t << ") covers slot " << q.slot;
      }
      placed.push_back(box);
    }
    EXPECT_GE(slots, a.min_slots) << a.panel;
  }
}

// ---- legibility ------------------------------------------------------------------------------

// Glyphs cut from a font image (cells of cw x ch from the bottom row) put
// side by side at 4 x nearest, dark on white, read by the outside
// recogniser as one line of digits.
std::string read_digits(const image& font, const std::vector<std::array<int, 2>>& cells, int cw, int ch) {
  const int scale = 4;
  const int w = (int)cells.size() * cw * scale, h = ch * scale;
  std::vector<unsigned char> page((std::size_t)w * h, 255);
  for (std::size_t k = 0; k < cells.size(); k++)
    for (int y = 0; y < ch * scale; y++)
      for (int x = 0; x < cw * scale; x++) {
        const int sx = cells[k][0] + x / scale, sy = font.h - cells[k][1] - ch + y / scale;
        const unsigned char* p = font.at(sx, sy);
        // Light ink on dark or clear ground: the ink's weight darkens the page.
        const int lum = (p[0] + p[1] + p[2]) / 3;
        const int ink = p[3] * lum / 255;
        page[(std::size_t)y * w + (int)k * cw * scale + x] = (unsigned char)(255 - ink);
      }
  return testkit::read_text_line(page, w, h, "0123456789");
}

TEST(DigitLegibility, EveryFontsTenDigitsReadBack) {
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  const int cw = instrument_art::kDigitCell, rh = instrument_art::kDigitRow;
  // The read-out grids of the three looks, on their base row and the
  // highest row a read-out uses.
  for (int type : {80, 82, 84, 121, 583, 175}) {
    image font;
    ASSERT_TRUE(read_png(art_file(type, 4), font)) << type;
    for (int row : {0, instrument_art::digit_rows(type) - 1}) {
      std::vector<std::array<int, 2>> cells;
      for (int d = 0; d < 10; d++) cells.push_back({d * cw, row * rh});
      EXPECT_EQ(read_digits(font, cells, cw, rh), "0123456789") << "type " << type << " row " << row;
    }
  }
  // The drum wheels: cells 1 to 10 of a wheel read 0 to 9.
  image drum;
  ASSERT_TRUE(read_png(art_file(85, 1), drum));
  std::vector<std::array<int, 2>> cells;
  for (int d = 0; d < 10; d++) cells.push_back({0, (d + 1) * 12});
  EXPECT_EQ(read_digits(drum, cells, 12, 12), "0123456789") << "drum";
  // The text font: columns 1 to 10 are the digits.
  image text;
  ASSERT_TRUE(read_png(art_file(374, 4), text));
  cells.clear();
  for (int d = 0; d < 10; d++) cells.push_back({(d + 1) * instrument_art::kTextCell, 0});
  EXPECT_EQ(read_digits(text, cells, instrument_art::kTextCell, rh), "0123456789") << "text";
}

// The autopilot controls, levers, flaps, trims, synchroscope and rocket
// buttons of every family have their strips with the frames their drawers
// cut, none of them empty, and a digit font where they print numbers.
TEST(InstrumentArt, CockpitControlsHaveTheirStrips) {
  struct want {
    std::vector<int> types;
    int layer, frames;
  };
  const want wants[] = {
      {{242, 243, 244, 245, 246, 247, 399, 400, 401, 441, 442, 443, 257, 258, 259, 254, 255, 256, 266, 267, 268,
        269, 270, 271, 251, 252, 253, 260, 261, 262, 263, 264, 265},
       1, 3},
      {{272, 273, 402, 444, 277, 276, 280, 281, 275, 278, 279}, 1, 2},
      {{495}, 1, 7},
      {{290, 291, 292, 293, 592, 593, 594, 595, 59}, 4, 16},
      {{592, 593, 594, 595, 47, 49, 51, 53}, 1, 1},
      {{50, 52, 54, 55, 56, 57, 60, 61, 62, 63, 64}, 1, 2},
      {{48}, 1, 6},
      {{58, 59, 458}, 1, 3},
      {{601, 602, 603, 604}, 1, 2},
      {{66, 68, 70, 72}, 1, 10},
      {{65, 67, 69, 71, 73}, 1, 1},
      {{605}, 2, 1},
      {{380, 381, 382, 383, 384, 385}, 1, 2},
  };
  for (const want& w : wants)
    for (int t : w.types) {
      image base, im;
      ASSERT_TRUE(read_png(art_file(t, 0), base)) << t;
      ASSERT_TRUE(read_png(art_file(t, w.layer), im)) << t << " layer " << w.layer;
      ASSERT_EQ(im.w % w.frames, 0) << t << " layer " << w.layer;
      for (int f = 0; f < w.frames; f++)
        EXPECT_GT(frame_ink(im, w.frames, f), 8)
            << "type " << t << " layer " << w.layer << ": frame " << f << " is empty";
    }
}

// Every switch and annunciator type has a layer-1 strip of as many frames
// as its rule shows, each frame inked.
TEST(InstrumentArt, SwitchAndLampStripsHaveTheFramesTheirRulesShow) {
  const std::vector<std::pair<int, std::vector<int>>> by_frames = {
      {2, {417, 455, 492, 493, 413, 36,  414, 377, 379, 17,  18,  387, 388, 436, 1,   456, 29,  30,
           31,  32,  33,  447, 9,   411, 8,   446, 15,  16,  4,   3,   466, 467, 468, 469, 470, 471,
           472, 7,   389, 450, 2,   10,  13,  459, 533, 140, 416, 24,  26,  20,  486, 530, 531, 19,
           473, 457, 38,  422, 476, 355, 138, 376, 356, 357, 358, 359, 367, 609, 610, 360, 361, 362,
           363, 364, 365, 366, 386, 368}},
      {3, {12, 14, 6, 25, 27, 37, 403, 369, 370, 21, 22, 23, 487, 11, 393, 423, 424, 425, 426, 427, 428}},
      {4, {398, 438, 415, 394, 395, 429, 430, 431, 432, 439}},
      {5, {488, 34, 35, 396, 433}},
      {6, {5}},
      {7, {28}},
  };
  int types = 0;
  for (const auto& [frames, list] : by_frames)
    for (int t : list) {
      types++;
      const instrument_art::entry* e = instrument_art::find(t);
      ASSERT_NE(e, nullptr) << "no art for type " << t;
      EXPECT_EQ(e->frames[0], frames) << t;
      image im;
      ASSERT_TRUE(read_png(art_file(t, 1), im)) << t;
      ASSERT_EQ(im.w % frames, 0) << t;
      for (int f = 0; f < frames; f++)
        EXPECT_GT(frame_ink(im, frames, f), 8) << "type " << t << ": frame " << f << " is empty";
    }
  EXPECT_EQ(types, 97 + 19);
}

// The small gauges: every type has its images with the frames its drawer
// cuts, every frame holds a picture, and the digit fonts have six rows.
TEST(InstrumentArt, SmallGaugesHaveTheirStripsAndSixRowFonts) {
  struct strip {
    int type, layer, frames;
  };
  const strip strips[] = {
      {342, 1, 8}, {342, 2, 3}, {340, 2, 3}, {341, 2, 3}, {343, 1, 4}, {344, 1, 4}, {345, 1, 4}, {346, 1, 4},
      {345, 3, 3}, {346, 3, 4}, {351, 1, 4}, {437, 2, 3}, {449, 1, 2}, {420, 2, 2}, {499, 2, 2}, {418, 3, 2},
      {349, 2, 2}, {334, 2, 2}, {339, 1, 1}, {332, 1, 1}, {106, 1, 1}, {107, 1, 1}, {108, 1, 1}, {548, 1, 1},
      {549, 1, 1}, {418, 1, 1}, {328, 2, 1}, {324, 2, 1}, {606, 2, 1}, {325, 2, 1}, {326, 2, 1}, {327, 2, 1},
      {585, 2, 1}, {412, 2, 1}, {352, 2, 1}, {353, 2, 1}, {347, 2, 1}, {348, 2, 1}, {329, 2, 1}, {378, 2, 1},
      {337, 2, 1}, {397, 2, 1}, {419, 2, 1}, {421, 2, 1}, {338, 2, 1}, {89, 1, 1},  {330, 1, 1}, {335, 1, 1},
      {335, 2, 2}, {335, 3, 2}, {335, 4, 1},
  };
  for (const strip& s : strips) {
    image im;
    ASSERT_TRUE(read_png(art_file(s.type, s.layer), im)) << s.type << " layer " << s.layer;
    ASSERT_EQ(im.w % s.frames, 0) << s.type << " layer " << s.layer;
    for (int f = 0; f < s.frames; f++)
      EXPECT_GT(frame_ink(im, s.frames, f), 2)
          << "type " << s.type << " layer " << s.layer << ": frame " << f << " is empty";
  }
  for (int type : {315, 404, 464, 465, 316, 405, 537, 535, 317, 406, 318, 407, 319, 408, 320, 409, 321, 410, 536,
                   534, 597, 600, 336, 141, 350, 546, 547, 351, 340, 341, 342, 343, 344, 345, 346}) {
    image font;
    ASSERT_TRUE(read_png(art_file(type, 4), font)) << type;
    EXPECT_EQ(font.h, 6 * instrument_art::kDigitRow) << type;
    ASSERT_NE(instrument_art::find(type), nullptr) << type;
  }
}

}  // namespace

namespace {

// Every instrument type has an image to place: drawn art, or a labelled face
// that is a dial with ink on it and clear corners.
TEST(InstrumentArt, EveryTypeHasAnImageAndTypesWithoutArtAPlainFace) {
  std::set<int> drawn;
  for (const auto& e : kArt) drawn.insert(e.type);
  int faces = 0;
  for (int t = 0; t < INS_TYPES; t++) {
    image im;
    ASSERT_TRUE(read_png(art_file(t, 0), im)) << t << " " << ins_path[t];
    if (drawn.count(t)) continue;
    faces++;
    EXPECT_EQ(im.w, im.h) << t;
    EXPECT_EQ(im.alpha(0, 0), 0) << t;
    EXPECT_EQ(im.alpha(im.w / 2, im.h / 2), 255) << t;
    int marks = 0;  // light ink on the dark face: the number and the name
    for (int y = 0; y < im.h; y++)
      for (int x = 0; x < im.w; x++) marks += im.at(x, y)[0] > 150 && im.alpha(x, y) > 200;
    EXPECT_GT(marks, 10) << t;
  }
  EXPECT_EQ(faces, INS_TYPES - (int)drawn.size());
}

}  // namespace
