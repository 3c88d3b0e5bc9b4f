// The orbiter's primary flight display: the five tape blocks, their tapes'
// parameters, labels and three-place read-outs, and the slot origin after.
#include <vector>

#include "simulator/panel/glass/tests/entry_support.h"

using entry_support::EntryTest;
using entry_support::rec;
using entry_support::X0;
using entry_support::Y0;

namespace {

// Feeds chosen flight values to the orbiter's primary display and checks what comes out through
// two records. The textured quads give the read-out glyphs, which cells() decodes back from
// texture coordinates; the service calls held in rec() give the tapes, backgrounds and labels.
// Flight values must be set before draw(), which empties rec() and then calls update_orb_prim.
// Blocks are told apart by their offset from the slot origin or by their place in call order.
constexpr int B = NUM_lead_zero, P = NUM_period, M = NUM_dash;

struct cell {
  int glyph, row;
  float x;  // left edge, slot units from the block's read-out origin (-9)
};

class EntryPrimary : public EntryTest {
 protected:
  void draw(float size = 1.0f) {
    // slot() books layer 4 with 8-unit cells (424 / 53), so the narrower font has to be booked
    // after it; cells() accepts only quads 6 units wide.
    entry_support::slot(188, size);
    // A digit font of 6-unit cells, so the blocks' read-outs keep apart.
    panel_fixture::book_layer(4, 96, 36, 128, 64);
    entry_support::clear();
    gl_record::start();
    update_orb_prim();
  }
  // The read-out cells of the block at (bx, by).
  std::vector<cell> cells(float bx, float by) const {
    std::vector<cell> out;
    // One glyph's share of the texture: 16 columns in 96 of 128 units, 3 rows of 12 in 64. A quad
    // with s = 0.234375 is glyph 5 (0.234375 / 0.046875). These must change together with the font
    // booked in draw().
    const float ds = (96.0f / 128.0f) / 16.0f, dt = 12.0f / 64.0f;
    for (const auto& q : panel_fixture::quads()) {
      if (std::fabs(q[2].x - q[0].x - 6.0f * ins_size) > 0.01f) continue;
      const float x = (q[0].x - X0) / ins_size - bx + 9.0f;
      // Adding half the 12-unit cell height gives the cell's centre, which the next test compares
      // with 56.
      const float y = (q[0].y + 6.0f * ins_size - Y0) / ins_size - by;
      // The left limit lets in a sign cell at -6. The right one keeps out the digits of the
      // airspeed block, which start 30 units right of the angle of attack's.
      if (std::fabs(y - 56.0f) > 0.6f || x < -6.5f || x > 24.5f) continue;
      out.push_back({(int)std::lround(q[0].s / ds), (int)std::lround(q[0].t / dt), x});
    }
    return out;
  }
};

TEST_F(EntryPrimary, ReadoutsShowThreePlacesOfTheMagnitude) {
  struct row {
    const char* what;
    float value;
    int block;  // 0 angle of attack (one decimal), 1 airspeed, 2 vertical speed, 3 altitude
    std::vector<int> glyphs, rows;
    float first_x;
  };
  // Values are cut, not rounded: 250.7 reads 250 and 35500 ft reads 35. Only three whole places
  // are kept, so 1234 reads 234. Leading zeros are blanks, even the last one, and a minus adds a
  // dash one cell to the left, at -6.
  const row rows[] = {
      {"250.7 kt", 250.7f, 1, {2, 5, 0}, {2, 1, 0}, 0},
      {"5 kt", 5.0f, 1, {B, B, 5}, {2, 1, 0}, 0},
      {"0 kt", 0.0f, 1, {B, B, B}, {2, 1, 0}, 0},
      {"12.34 deg", 12.34f, 0, {1, 2, P, 3}, {2, 1, 0, 0}, 0},
      {"5.6 deg", 5.6f, 0, {B, 5, P, 6}, {2, 1, 0, 0}, 0},
      {"0.4 deg", 0.4f, 0, {B, B, P, 4}, {2, 1, 0, 0}, 0},
      {"-3.0 deg", -3.0f, 0, {M, B, 3, P, 0}, {0, 2, 1, 0, 0}, -6},
      {"-6000 fpm", -6000.0f, 2, {M, 1, 0, 0}, {0, 2, 1, 0}, -6},
      {"35500 ft", 35500.0f, 3, {B, 3, 5}, {2, 1, 0}, 0},
      {"1234 kt", 1234.0f, 1, {2, 3, 4}, {2, 1, 0}, 0},
  };
  const float bx[4] = {-100, -70, 70, 100};
  for (const row& r : rows) {
    // Clears the value the previous row left in another block.
    flt[0] = flt_struct{};
    // Fast enough that the angle of attack is not faded.
    flt[0].V_msc = 100.0f;
    if (r.block == 0) flt[0].alpha = r.value;
    if (r.block == 1) flt[0].v_ind_kts = r.value;
    if (r.block == 2) flt[0].vvi_ind_fpm = r.value;
    if (r.block == 3) flt[0].h_ind_ft = r.value;
    draw();
    std::vector<int> glyphs, font_rows;
    const std::vector<cell> cs = cells(bx[r.block], 70.0f);
    for (const cell& c : cs) {
      glyphs.push_back(c.glyph);
      font_rows.push_back(c.row);
    }
    EXPECT_EQ(glyphs, r.glyphs) << r.what;
    EXPECT_EQ(font_rows, r.rows) << r.what;
    // front() on an empty vector is undefined; the glyph comparison has already failed in that
    // case.
    if (!cs.empty()) EXPECT_NEAR(cs.front().x, r.first_x, 0.51f) << r.what;
  }
}

TEST_F(EntryPrimary, TapesTakeTheBlocksParameters) {
  flt[0].V_msc = 0.5f;
  flt[0].alpha = 10.0f;
  flt[0].v_ind_kts = 180.0f;
  flt[0].vvi_ind_fpm = -6000.0f;
  flt[0].h_ind_ft = 35500.0f;
  flt[0].g_axil = -1.0f;
  // Only the block origins and backgrounds follow the size: at 0.5 the block at -100 stands at 400
  // - 50 = 350, while tape and text arguments stay as they are.
  for (float size : {1.0f, 0.5f}) {
    draw(size);
    struct want {
      float bx, by, x_num, input;
      int dig;
      float sma;
      int big, num;
      float ppu;
      int dir;
    };
    const float dec = con.g * con.mtrstoft;
    // In drawing order, with inputs already converted: 10 deg at 0.5 m/s fades to 5, -6000 ft/min
    // / 60 is -100 ft/s, 35500 ft / 1000 is 35.5, and an axial load of -1 g becomes a positive
    // deceleration.
    const want w[5] = {
        {-100, 70, 3, 5.0f, 2, 1, 5, 5, 5, 2},     {-70, 70, -1, 180.0f, 3, 5, 10, 10, 2, 1},
        {70, 70, -9, -100.0f, 5, 1, 10, 10, 5, 2}, {100, 70, -13, 35.5f, 6, 1, 2, 2, 10, 1},
        {-100, -70, -1, dec, 3, 1, 5, 5, 5, 2},
    };
    const auto& tapes = rec().tapes;
    ASSERT_EQ(tapes.size(), 5u);
    for (int k = 0; k < 5; k++) {
      const auto& t = tapes[(size_t)k];
      EXPECT_FLOAT_EQ(t.ox, X0 + w[k].bx * size) << k;
      EXPECT_FLOAT_EQ(t.oy, Y0 + w[k].by * size) << k;
      EXPECT_EQ(t.x_num, w[k].x_num) << k;
      EXPECT_EQ(t.x_tic, 8.0f);
      EXPECT_EQ(t.y_ctr, 0.0f);
      EXPECT_EQ(t.y_siz, 50.0f);
      EXPECT_NEAR(t.input, w[k].input, 1e-3f) << k;
      EXPECT_EQ(t.dig, w[k].dig) << k;
      EXPECT_EQ(t.sma, w[k].sma) << k;
      EXPECT_EQ(t.big, w[k].big) << k;
      EXPECT_EQ(t.num, w[k].num) << k;
      EXPECT_EQ(t.ppu, w[k].ppu) << k;
      EXPECT_EQ(t.dir, w[k].dir) << k;
    }
    // Each block's background under its tape, its label and unit beside it.
    const char* labels[5][2] = {{"ALPH", "deg"}, {"KIAS", "kt"}, {"VERT", "ft-s"}, {"ALT", "k-ft"}, {"DEC", "ftss"}};
    const float label_x[5][2] = {{-12, -9}, {-12, -6}, {-12, -12}, {-9, -12}, {-9, -12}};
    ASSERT_EQ(rec().rects.size(), 5u);
    ASSERT_EQ(rec().texts.size(), 10u);
    for (int k = 0; k < 5; k++) {
      const auto& bg = rec().rects[(size_t)k];
      EXPECT_EQ(bg.colour, 63);
      EXPECT_TRUE(bg.filled);
      EXPECT_FLOAT_EQ(bg.x, -12 * size);
      EXPECT_FLOAT_EQ(bg.y, -50 * size);
      EXPECT_FLOAT_EQ(bg.dx, 24 * size);
      EXPECT_FLOAT_EQ(bg.dy, 100 * size);
      EXPECT_FLOAT_EQ(bg.ox, X0 + w[k].bx * size);
      for (int j = 0; j < 2; j++) {
        // Each block writes its label and then its unit, so block k owns texts 2k and 2k + 1.
        const auto& t = rec().texts[(size_t)(2 * k + j)];
        EXPECT_EQ(t.s, labels[k][j]);
        EXPECT_EQ(t.x, label_x[k][j]);
        EXPECT_EQ(t.y, j == 0 ? 60.0f : -64.0f);
        EXPECT_FLOAT_EQ(t.oy, Y0 + w[k].by * size);
      }
    }
  }
}

TEST_F(EntryPrimary, AngleOfAttackFadesOutBelowOneMetrePerSecond) {
  flt[0].alpha = 12.0f;
  // Below 1 m/s the angle is multiplied by the speed: 12 at 0.5 m/s gives 6. At zero the tenths
  // place goes blank too, though 6.0 still shows its 0.
  const struct {
    float v;
    float input;
    std::vector<int> glyphs;
  } rows[] = {{5.0f, 12.0f, {1, 2, P, 0}}, {0.5f, 6.0f, {B, 6, P, 0}}, {0.0f, 0.0f, {B, B, P, B}}};
  for (const auto& r : rows) {
    flt[0].V_msc = r.v;
    draw();
    ASSERT_FALSE(rec().tapes.empty());
    EXPECT_FLOAT_EQ(rec().tapes[0].input, r.input) << r.v;
    std::vector<int> glyphs;
    for (const cell& c : cells(-100, 70)) glyphs.push_back(c.glyph);
    EXPECT_EQ(glyphs, r.glyphs) << r.v;
  }
}

TEST_F(EntryPrimary, OriginIsRestoredExactly) {
  flt[0].h_ind_ft = NAN;
  flt[0].g_axil = 1e30f;
  entry_support::slot(188, 0.37f);
  // Set after slot(), which places the origin at (X0, Y0). draw() is not used here because it
  // would set the slot again.
  mnw.win_x = 411.13f;
  mnw.win_y = 297.71f;
  update_orb_prim();
  // Exact on purpose: adding a scaled offset and subtracting it again can leave a rounding error
  // in a float.
  EXPECT_EQ(mnw.win_x, 411.13f);
  EXPECT_EQ(mnw.win_y, 297.71f);
  ASSERT_EQ(rec().tapes.size(), 5u);
  // An altitude that is not a number reaches its tape as 0.
  EXPECT_EQ(rec().tapes[3].input, 0.0f);
}

}  // namespace
