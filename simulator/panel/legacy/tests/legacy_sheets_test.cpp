// The default legacy sheets the build writes, checked against the cell
// tables the drawers read; and plug-in text in the legacy fonts, drawn from
// them on an aircraft without sheets of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "platform/testkit/testkit_text_read.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/io/plugins/host_callbacks.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/panel/tests/panel_fixture.h"

using namespace legacy_atlas;

namespace {

const std::string DIR = "Resources/bitmaps/legacy custom panels/";

// A 24-bit sheet as stored: rows from the bottom.
struct bitmap {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  bool ink(int s, int t) const {
    const unsigned char* p = &rgb[((size_t)t * w + s) * 3];
    return !(p[0] == 255 && p[1] == 0 && p[2] == 255);
  }
  bool lit(int s, int t) const {  // the blend sheet: not black
    const unsigned char* p = &rgb[((size_t)t * w + s) * 3];
    return p[0] + p[1] + p[2] > 0;
  }
};
bitmap read_sheet(const std::string& name) {
  bitmap sh;
  std::ifstream in(DIR + name, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 54) return sh;
  auto u32 = [&](size_t at) { return (int)(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (unsigned)b[at + 3] << 24); };
  sh.w = u32(18), sh.h = u32(22);
  const int off = u32(10), row = (sh.w * 3 + 3) & ~3;
  if (sh.w != 512 || sh.h != 512 || (size_t)off + (size_t)row * sh.h > b.size()) return sh;
  sh.rgb.resize((size_t)sh.w * sh.h * 3);
  for (int t = 0; t < sh.h; t++)
    for (int s = 0; s < sh.w; s++)
      for (int k = 0; k < 3; k++) sh.rgb[((size_t)t * sh.w + s) * 3 + k] = b[(size_t)off + (size_t)t * row + s * 3 + 2 - k];
  return sh;
}

// Which texels the atlas gives to some cell of a sheet.
struct cells {
  std::vector<bool> in = std::vector<bool>(512 * 512, false);
  void add(float s0, float t0, float s1, float t1) {
    for (int t = std::max(0, (int)t0); t < std::min(512, (int)std::ceil(t1)); t++)
      for (int s = std::max(0, (int)s0); s < std::min(512, (int)std::ceil(s1)); s++) in[(size_t)t * 512 + s] = true;
  }
  void add_sprites(bool linear) {
    for (int type = 0; type <= 484; type++)
      for (int state = 0; state <= 16; state++) {
        const sprite p = sprite_of(type, state);
        if (!p.empty() && p.linear == linear) add(p.s - p.ds, p.t - p.dt, p.s + p.ds, p.t + p.dt);
      }
  }
  void add_charset(int charset) {
    const charset_info& c = *charset_of(charset);
    for (int k = 0; k < cells_of(c.map); k++)
      add(c.s0 + (float)(k % c.per_row) * c.w, c.t0 + (float)(k / c.per_row) * c.h,
          c.s0 + (float)(k % c.per_row + 1) * c.w, c.t0 + (float)(k / c.per_row + 1) * c.h);
  }
};

// Whether any texel of the rectangle holds ink.
bool inked(const bitmap& sh, float s0, float t0, float s1, float t1) {
  for (int t = (int)std::ceil(t0); t < (int)t1; t++)
    for (int s = (int)std::ceil(s0); s < (int)s1; s++)
      if (sh.ink(s, t)) return true;
  return false;
}

class LegacySheets : public panel_fixture::DrawTest {};

TEST_F(LegacySheets, EverySheetLoadsAtFullSize) {
  const char* names[] = {"panel_test_nearest.bmp", "panel_test_nearest_LIT.bmp", "panel_test_linear.bmp",
                         "panel_test_linear_LIT.bmp", "panel_blend_linear.bmp", "panel_compass_rose.bmp",
                         "panel_HSI_rose.bmp", "panel_interface_glyphs.bmp"};
  for (int k = 0; k < 8; k++) {
    const int tex = k == 7 ? 482 : 470 + k;
    ren.tex_dx_vis[tex] = ren.tex_dy_vis[tex] = 0;
    EXPECT_EQ(OGL_texbmp(tex_load, tex, filt_magenta_key, std::string("legacy custom panels:") + names[k]), 1)
        << names[k];
    EXPECT_EQ(ren.tex_dx_vis[tex], 512) << names[k];
    EXPECT_EQ(ren.tex_dy_vis[tex], 512) << names[k];
  }
  // The same headers as an independent reader sees them.
  std::string cmd = testkit::python() + " -c \"import struct,sys\nfor n in sys.argv[1:]:\n b=open(n,'rb').read(30)\n"
                    " assert b[:2]==b'BM' and struct.unpack('<iiHH',b[18:30])==(512,512,1,24), n\"";
  for (const char* n : names) cmd += " '" + DIR + n + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(LegacySheets, InkLiesInTheAtlasCellsAndFillsThem) {
  const bitmap nearest = read_sheet("panel_test_nearest.bmp"), linear = read_sheet("panel_test_linear.bmp");
  const bitmap glyphs = read_sheet("panel_interface_glyphs.bmp"), blend = read_sheet("panel_blend_linear.bmp");
  ASSERT_FALSE(nearest.rgb.empty() || linear.rgb.empty() || glyphs.rgb.empty() || blend.rgb.empty());

  // Every glyph cell of the grid charsets holds ink, the blank ones none.
  for (int cs : {109, 110, 111, 112, 113, 114, 115, 116, 117}) {
    const charset_info& c = *charset_of(cs);
    const bitmap& sh = c.from == sheet::linear ? linear : nearest;
    for (int k = 0; k < cells_of(c.map); k++) {
      const float s = c.s0 + (float)(k % c.per_row) * c.w, t = c.t0 + (float)(k / c.per_row) * c.h;
      EXPECT_EQ(inked(sh, s, t, s + c.w, t + c.h), cell_char(c.map, k) != ' ') << cs << " cell " << k;
    }
  }
  for (const prop_glyph& g : PROP_GLYPHS)
    EXPECT_EQ(inked(glyphs, (float)g.s, (float)g.t, (float)(g.s + g.w), (float)(g.t + PROP_HEIGHT)), g.code != ' ')
        << "charset 100 byte " << g.code;
  for (int k = 0; k < NEEDLE_KINDS; k++) {
    const needle_kind& n = NEEDLES[k];
    EXPECT_TRUE(inked(linear, n.s1, n.t1, n.s2, n.t2)) << "needle " << k;
  }

  // Nothing is painted outside the cells.
  cells near_cells, lin_cells, glyph_cells, blend_cells;
  for (int cs : {109, 110, 111, 112, 113, 114, 115, 118}) near_cells.add_charset(cs);
  near_cells.add_sprites(false);
  for (int cs : {116, 117}) lin_cells.add_charset(cs);
  lin_cells.add_sprites(true);
  for (const needle_kind& n : NEEDLES) lin_cells.add(n.s1, n.t1, n.s2, n.t2);
  for (const texel_rect& r : {DRUM_STRIP, COMPASS_STRIP, HEADING_STRIP, MINUS_SPRITE, CARD_1, CARD_2, ASI_CAPTION,
                              MARK_PLAIN, MARK_NUMBERED})
    lin_cells.add(r.s1, r.t1, r.s2, r.t2);
  glyph_cells.add_charset(101);
  for (const prop_glyph& g : PROP_GLYPHS) glyph_cells.add((float)g.s, (float)g.t, (float)(g.s + g.w), (float)(g.t + PROP_HEIGHT));
  blend_cells.add(COMPASS_MASK_S1, COMPASS_MASK_T1, COMPASS_MASK_S2, COMPASS_MASK_T2);
  for (const texel_rect& r : {PITCH_CARD_ROUND, PITCH_CARD_GLASS, BANK_CARD_ROUND, BANK_CARD_GLASS, DIRECTOR_SPRITES})
    lin_cells.add(r.s1, r.t1, r.s2, r.t2);
  for (const texel_rect& r : {COVER_ROUND, COVER_GLASS}) near_cells.add(r.s1, r.t1, r.s2, r.t2);
  blend_cells.add(HORIZON_SHADOW.s1, HORIZON_SHADOW.t1, HORIZON_SHADOW.s2, HORIZON_SHADOW.t2);
  for (const texel_rect& r : {MAP_NDB, MAP_VOR, MAP_FIX, MAP_AIRPORT}) {
    near_cells.add(r.s1, r.t1, r.s2, r.t2);
    EXPECT_TRUE(inked(nearest, r.s1, r.t1, r.s2, r.t2)) << "map symbol at " << r.s1 << ", " << r.t1;
  }
  lin_cells.add(MAP_SHIP.s1, MAP_SHIP.t1, MAP_SHIP.s2, MAP_SHIP.t2);
  EXPECT_TRUE(inked(linear, MAP_SHIP.s1, MAP_SHIP.t1, MAP_SHIP.s2, MAP_SHIP.t2));
  int stray = 0;
  for (int t = 0; t < 512; t++)
    for (int s = 0; s < 512; s++) {
      const size_t at = (size_t)t * 512 + s;
      stray += (nearest.ink(s, t) && !near_cells.in[at]) + (linear.ink(s, t) && !lin_cells.in[at]) +
               (glyphs.ink(s, t) && !glyph_cells.in[at]) + (blend.lit(s, t) && !blend_cells.in[at]);
    }
  EXPECT_EQ(stray, 0);
  EXPECT_TRUE(blend.lit(180, 20));
}

// Whether any texel of the rectangle is light: art on the strips' black.
bool bright(const bitmap& sh, float s0, float t0, float s1, float t1) {
  for (int t = (int)std::ceil(t0); t < (int)t1; t++)
    for (int s = (int)std::ceil(s0); s < (int)s1; s++) {
      const unsigned char* p = &sh.rgb[((size_t)t * sh.w + s) * 3];
      if (sh.ink(s, t) && p[0] > 128 && p[1] > 128) return true;
    }
  return false;
}

TEST_F(LegacySheets, StripsCardsAndScaleSprites) {
  const bitmap linear = read_sheet("panel_test_linear.bmp"), nearest = read_sheet("panel_test_nearest.bmp");
  ASSERT_FALSE(linear.rgb.empty() || nearest.rgb.empty());
  // Each drum digit, and the 0 above the 9, has ink within its 9 texels.
  for (int d = 0; d <= 10; d++) {
    const float t = DRUM_T0 + DRUM_PITCH * (float)d;
    EXPECT_TRUE(bright(linear, DRUM_STRIP.s1, t - 4, DRUM_STRIP.s2, t + 4)) << "drum " << d;
  }
  // Every heading's window shows art on both sides of its centre.
  for (int h = 0; h <= 360; h += 5) {
    const float c = 164 - 0.4f * (float)h, k = 41 + 1.2f * (float)h;
    EXPECT_TRUE(bright(linear, c - 20, COMPASS_STRIP.t1, c - 1, COMPASS_STRIP.t2)) << h;
    EXPECT_TRUE(bright(linear, c + 1, COMPASS_STRIP.t1, c + 20, COMPASS_STRIP.t2)) << h;
    EXPECT_TRUE(bright(linear, k - 40, HEADING_STRIP.t1, k - 1, HEADING_STRIP.t2)) << h;
    EXPECT_TRUE(bright(linear, k + 1, HEADING_STRIP.t1, std::min(k + 40, 512.0f), HEADING_STRIP.t2)) << h;
  }
  for (const texel_rect& r : {MINUS_SPRITE, CARD_1, CARD_2, ASI_CAPTION, MARK_PLAIN, MARK_NUMBERED})
    EXPECT_TRUE(inked(linear, r.s1, r.t1, r.s2, r.t2)) << r.s1 << ", " << r.t1;
  // The numbered mark is the brighter one; the bar's texel is white.
  const auto at = [](const bitmap& b, int s, int t) { return (int)b.rgb[((size_t)t * 512 + s) * 3]; };
  EXPECT_GT(at(linear, 331, 103), at(linear, 339, 103));
  EXPECT_GE(at(nearest, (int)BAR_TEXEL_S, (int)BAR_TEXEL_T), 250);
  // The roses fill their sheets: marks near the rim at the top and at 90.
  const bitmap rose = read_sheet("panel_compass_rose.bmp"), hsi = read_sheet("panel_HSI_rose.bmp");
  ASSERT_FALSE(rose.rgb.empty() || hsi.rgb.empty());
  for (const bitmap* b : {&rose, &hsi}) {
    EXPECT_TRUE(inked(*b, 254, 490, 258, 512));
    EXPECT_TRUE(inked(*b, 490, 254, 512, 258));
    EXPECT_FALSE(inked(*b, 200, 200, 230, 230));
  }
  EXPECT_TRUE(inked(hsi, 254, 256 + 100, 258, 256 + 115));
  EXPECT_FALSE(inked(rose, 254, 256 + 100, 258, 256 + 115));
}

// The avionics heads' sprites: each cell the drawers take a lit button,
// knob, lamp, label or annunciator from holds art, and the engage lamps the
// drawer tints (armed or engaged) are light enough to take the tint.
TEST_F(LegacySheets, AvionicsSpritesHoldArt) {
  const bitmap nearest = read_sheet("panel_test_nearest.bmp");
  ASSERT_FALSE(nearest.rgb.empty());
  struct cells_of_type {
    int type, first, last;
  };
  const cells_of_type cells[] = {{211, 0, 7}, {212, 0, 7}, {231, 0, 5}, {231, 10, 15}, {232, 0, 3}, {233, 0, 3},
                                 {234, 0, 3}, {235, 0, 4}, {236, 1, 4},  {239, 0, 4},  {240, 0, 4}, {241, 0, 4},
                                 {475, 0, 4}, {242, 0, 1}, {243, 0, 1},  {244, 0, 1},  {245, 0, 1}, {251, 0, 1},
                                 {256, 0, 1}, {265, 0, 1}, {268, 0, 1},  {269, 0, 1},  {401, 0, 1}, {441, 0, 1},
                                 {272, 1, 1}, {273, 1, 1}, {279, 1, 1},  {280, 1, 1},  {281, 1, 1}, {402, 1, 1},
                                 {444, 1, 1}};
  for (const cells_of_type& c : cells)
    for (int st = c.first; st <= c.last; st++) {
      const sprite p = sprite_of(c.type, st);
      ASSERT_FALSE(p.empty()) << c.type << " state " << st;
      EXPECT_TRUE(inked(nearest, p.s - p.ds, p.t - p.dt, p.s + p.ds, p.t + p.dt)) << c.type << " state " << st;
    }
  const auto light_texels = [&](const sprite& p) {
    int n = 0;
    for (int t = (int)(p.t - p.dt); t < (int)(p.t + p.dt); t++)
      for (int s = (int)(p.s - p.ds); s < (int)(p.s + p.ds); s++) {
        const unsigned char* q = &nearest.rgb[((size_t)t * 512 + s) * 3];
        n += nearest.ink(s, t) && std::min({q[0], q[1], q[2]}) >= 200;
      }
    return n;
  };
  for (int type : {242, 243, 244, 245, 246, 247, 263, 264, 265, 399, 400, 401})
    EXPECT_GE(light_texels(sprite_of(type, 2)), 24) << type;
  EXPECT_TRUE(bright(nearest, REPLY_LAMP.s1 + 2, REPLY_LAMP.t1 + 2, REPLY_LAMP.s2 - 2, REPLY_LAMP.t2 - 2));
}

TEST_F(LegacySheets, DigitsReadBackAtFourTimes) {
  const bitmap nearest = read_sheet("panel_test_nearest.bmp");
  ASSERT_FALSE(nearest.rgb.empty());
  for (int cs : {110, 112, 113, 114, 115}) {
    const charset_info& c = *charset_of(cs);
    constexpr int K = 4, cw = 6, ch = 11;
    const int w = 10 * cw * K, h = ch * K;
    std::vector<unsigned char> page((size_t)w * h, 255);
    for (int d = 0; d < 10; d++) {
      const int k = c.map == cell_map::text ? text_cell('0' + d) : d;
      const int s0 = (int)c.s0 + (k % c.per_row) * cw, t0 = (int)c.t0 + (k / c.per_row) * ch;
      for (int y = 0; y < h; y++)
        for (int x = 0; x < cw * K; x++)
          if (nearest.ink(s0 + x / K, t0 + (h - 1 - y) / K)) page[(size_t)y * w + d * cw * K + x] = 0;
    }
    EXPECT_EQ(testkit::read_text_line(page, w, h, "0123456789"), "0123456789") << "charset " << cs;
  }
}

// ---- plug-in text -------------------------------------------------------------------------

// The horizons' art where their drawers sample it.
TEST_F(LegacySheets, HorizonCardsCoversAndShadow) {
  const bitmap linear = read_sheet("panel_test_linear.bmp"), nearest = read_sheet("panel_test_nearest.bmp");
  const bitmap blend = read_sheet("panel_blend_linear.bmp");
  ASSERT_FALSE(linear.rgb.empty() || nearest.rgb.empty() || blend.rgb.empty());
  auto blue = [&](int s, int t) {
    const unsigned char* p = &linear.rgb[((size_t)t * 512 + s) * 3];
    return p[2] > p[0] + 60;
  };
  auto brown = [&](int s, int t) {
    const unsigned char* p = &linear.rgb[((size_t)t * 512 + s) * 3];
    return p[0] > p[2] + 40;
  };
  // Sky above the horizon row 384, ground below, across every window
  // centre of the pitch range that fits the sheet, beside the ladder.
  struct card {
    int s;
    float k;
  };
  for (const card& c : {card{320 - 40, 0.9f}, card{448 - 45, 1.6f}})
    for (int deg = -80; deg <= 80; deg += 20) {
      const int t = (int)std::lround(384 + c.k * (float)deg);
      if (deg == 0 || t < 262 || t > 506) continue;
      EXPECT_TRUE(deg >= 0 ? blue(c.s, t) : brown(c.s, t)) << "card at s " << c.s << ", " << deg << " degrees";
    }
  EXPECT_TRUE(blue(320, 390) && brown(320, 378) && blue(448, 390) && brown(448, 378));
  // The ladder: a mark at 10 degrees up on each card.
  EXPECT_TRUE(bright(linear, 318, 384 + 9 - 1, 322, 384 + 9 + 2));
  EXPECT_TRUE(bright(linear, 446, 384 + 16 - 1, 450, 384 + 16 + 2));
  // The bank cards: clear inside, marks at 30 degrees on the ring.
  for (float cs : {64.0f, 192.0f}) {
    EXPECT_FALSE(inked(linear, cs - 20, 428, cs + 20, 468)) << cs;
    const float s = cs + 55 * std::sin(30 * 3.14159265f / 180), t = 448 + 55 * std::cos(30 * 3.14159265f / 180);
    EXPECT_TRUE(bright(linear, s - 2, t - 2, s + 2, t + 2)) << cs;
  }
  // The symbols' wings on their centre rows; nothing over the centre below them.
  EXPECT_TRUE(inked(linear, 10, 221, 20, 223) && inked(linear, 10, 179, 20, 181));
  EXPECT_FALSE(inked(linear, 36, 193, 41, 216));
  EXPECT_TRUE(inked(linear, 116, 219, 120, 223));  // the single-cue bars' apex
  // The covers: a clear face, the case around it, the knob at the lower right.
  EXPECT_FALSE(inked(nearest, 254 - 40, 430 - 40, 254 + 40, 430 + 40));
  EXPECT_TRUE(inked(nearest, 252, 430 + 68, 256, 430 + 72));
  EXPECT_TRUE(inked(nearest, 302, 378, 306, 382));
  EXPECT_FALSE(inked(nearest, 406 - 55, 449 - 55, 406 + 55, 449 + 50));
  EXPECT_TRUE(inked(nearest, 343, 420, 345, 424));
  // The shadow: black over the middle of the face, light at the rim.
  EXPECT_FALSE(blend.lit(256, 256) || blend.lit(256 + 4 * 40, 256));
  EXPECT_TRUE(blend.lit(256 + 4 * 62, 256) && blend.lit(256, 256 + 4 * 62) && blend.lit(256, 44));
}

class LegacyPluginText : public panel_fixture::DrawTest {};

TEST_F(LegacyPluginText, LegacyFontsDrawFromTheDefaultSheets) {
  veh[0].old_cus_layers = 0;
  ins_size = 1;
  mnw.win_x = mnw.win_y = 0;
  ren.cockpit_lite_on = 0;
  for (int tex = 470; tex <= 476; tex++) ren.tex_dx_vis[tex] = 0;
  float rgb[3] = {0.25f, 0.5f, 1.0f};
  char text[] = "AB";
  gl_record::start();
  AVDrawString(rgb, 10, 20, text, nullptr, 5);
  const auto q = panel_fixture::quads();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[0][0].x, 10);
  EXPECT_FLOAT_EQ(q[0][0].y, 18);
  EXPECT_FLOAT_EQ(q[0][0].s * 512, 1 + 11 * 6);  // A in charset 109
  EXPECT_FLOAT_EQ(q[0][0].t * 512, 450);
  EXPECT_EQ(o_tex[0], 470);
  EXPECT_NEAR(gl_record::got().prims[0].colour[2], 1.0f, 1e-3);  // colour 93 from the plug-in
  for (int tex = 470; tex <= 476; tex++) EXPECT_EQ(ren.tex_dx_vis[tex], 512) << tex;
  EXPECT_EQ(veh[0].old_cus_layers, 0);

  gl_record::start();
  AVDrawNumber(rgb, 10, 20, -7.25, 2, 1, 1, 6);
  EXPECT_EQ(panel_fixture::quads().size(), 4u);  // sign, two digits and the point in charset 110
  EXPECT_FLOAT_EQ(panel_fixture::quads()[0][0].x, 5);
}

// The glass deviation scales: a dot ring where the pointer stands at one
// and two dots either side (11 texels a dot across, 17 up), hollow, with
// nothing between the centre bar and the first dot.
TEST_F(LegacySheets, DeviationScaleDots) {
  const bitmap nearest = read_sheet("panel_test_nearest.bmp");
  ASSERT_FALSE(nearest.rgb.empty());
  for (int type : {173, 174}) {
    const sprite p = sprite_of(type, 0);
    const bool across = type == 173;
    const float pitch = across ? 11 : 17;
    // The texel at `along` from the centre along the scale, `off` across it.
    const auto ink_at = [&](float along, float off) {
      const float s = p.s + (across ? along : off), t = p.t + (across ? off : along);
      return nearest.ink((int)std::floor(s), (int)std::floor(t));
    };
    EXPECT_TRUE(ink_at(0.5f, 0.5f)) << type;
    for (int k : {-2, -1, 1, 2}) {
      const float d = pitch * (float)k;
      EXPECT_TRUE(ink_at(d + 2.5f, 0.5f)) << type << " dot " << k;
      EXPECT_TRUE(ink_at(d - 2.5f, 0.5f)) << type << " dot " << k;
      EXPECT_FALSE(ink_at(d + 0.5f, 0.5f)) << type << " dot " << k << " is hollow";
    }
    EXPECT_FALSE(ink_at(pitch * 0.5f, 0.5f)) << type;
    EXPECT_FALSE(ink_at(-pitch * 0.5f, 0.5f)) << type;
  }
}

// The glass flight-display elements' sprites: both bearing-source labels
// of each side and both gear symbols hold art, and the labels of the two
// sides, whose cells share two rows, keep their ink out of the shared rows.
TEST_F(LegacySheets, EfisElementSpritesHoldArt) {
  const bitmap nearest = read_sheet("panel_test_nearest.bmp");
  ASSERT_FALSE(nearest.rgb.empty());
  for (int type : {176, 177, 184})
    for (int st = 0; st < 2; st++) {
      const sprite p = sprite_of(type, st);
      ASSERT_FALSE(p.empty()) << type << " state " << st;
      EXPECT_TRUE(inked(nearest, p.s - p.ds, p.t - p.dt, p.s + p.ds, p.t + p.dt)) << type << " state " << st;
    }
  for (int st = 0; st < 2; st++) {
    const sprite hi = sprite_of(176, st), lo = sprite_of(177, st);
    EXPECT_FALSE(inked(nearest, hi.s - hi.ds, hi.t - hi.dt, hi.s + hi.ds, lo.t + lo.dt)) << st;
  }
}

}  // namespace
