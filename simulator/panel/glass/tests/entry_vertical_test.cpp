// The orbiter's vertical situation display: titles and tabs, the trail and
// its sampling, the vehicle on the frame's edge, the predictor's filter,
// and the slot size.
#include <vector>

#include "simulator/panel/glass/tests/entry_support.h"

using entry_support::EntryTest;
using entry_support::rec;

namespace {

class EntryVertical : public EntryTest {
 protected:
  void draw(float dis, float alt_ft, float vel_fs, float size = 1.0f) {
    orb.dis_nm = dis;
    flt[0].dob_y = alt_ft * con.fttomtrs;
    flt[0].V_msc = vel_fs * con.fttomtrs;
    entry_support::slot(190, size);
    entry_support::clear();
    update_orb_vert();
  }
  // The sprites of one frame of the strip: 0 vehicle, 1 predictor, 2 trail.
  static std::vector<entry_support::sprite_call> sprites(int frame) {
    std::vector<entry_support::sprite_call> out;
    for (const auto& s : rec().sprites)
      if (s.val == frame) out.push_back(s);
    return out;
  }
};

TEST_F(EntryVertical, TitlesAndTabsOfEveryPage) {
  const char* titles[7] = {
      "Entry Trajectory 1: Relative Velocity", "Entry Trajectory 2: Relative Velocity",
      "Entry Trajectory 3: Relative Velocity", "  Entry Trajectory 4: Total Energy   ",
      "  Entry Trajectory 5: Total Energy   ", "   Vertical Situation 1: Altitude    ",
      "   Vertical Situation 2: Altitude    ",
  };
  const char* tabs[7] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};
  const float tab_x[7] = {-100, -70, -40, -10, 20, 50, 80};
  for (int p = 0; p <= 6; p++) {
    draw(0.5f * (nomin_dis[p] + nomin_dis[p + 1]), 10000.0f, 5000.0f);
    ASSERT_EQ(orb.EFIS_mode, p);
    const auto& t = rec().texts;
    ASSERT_GE(t.size(), 8u);
    EXPECT_EQ(t[0].s, titles[p]);
    EXPECT_EQ(t[0].s.size(), 37u);
    EXPECT_EQ(t[0].x, -90.0f);
    EXPECT_EQ(t[0].y, 140.0f);
    ASSERT_GE(rec().rects.size(), 8u);
    for (int i = 0; i < 7; i++) {
      const auto& tab = rec().rects[(size_t)i];
      EXPECT_TRUE(tab.filled);
      EXPECT_EQ(tab.colour, i == p ? 52 : 64) << p << " tab " << i;
      EXPECT_EQ(tab.x, tab_x[i]);
      EXPECT_EQ(tab.y, -112.0f);
      EXPECT_EQ(tab.dx, 21.0f);
      EXPECT_EQ(tab.dy, 10.0f);
      EXPECT_EQ(t[(size_t)i + 1].s, tabs[i]);
      EXPECT_EQ(t[(size_t)i + 1].x, tab_x[i] + 4.0f);
      EXPECT_EQ(t[(size_t)i + 1].y, -113.0f);
    }
    const auto& frame = rec().rects[7];
    EXPECT_FALSE(frame.filled);
    EXPECT_EQ(frame.colour, 64);
    EXPECT_EQ((std::array<float, 4>{frame.x, frame.y, frame.dx, frame.dy}),
              (std::array<float, 4>{-67, -98, 178, 196}));
    // The profile and its corridor: the same diagonal on every page.
    ASSERT_EQ(rec().lines.size() >= 3, true);
    const int colours[3] = {64, 52, 64};
    for (int k = 0; k < 3; k++) {
      const auto& l = rec().lines[(size_t)k];
      EXPECT_EQ(l.colour, colours[k]);
      EXPECT_NEAR(l.x1, -47.0f + 20.0f * (float)(k - 1), 1e-4f);
      EXPECT_NEAR(l.y1, -78.0f, 1e-4f);
      EXPECT_NEAR(l.x2, 91.0f + 20.0f * (float)(k - 1), 1e-3f);
      EXPECT_NEAR(l.y2, 78.0f, 1e-4f);
    }
  }
}

TEST_F(EntryVertical, TrailSamplesOnSimulatedTime) {
  const struct {
    float dis;
    float interval;
  } pages[] = {{800.0f, 30.0f}, {300.0f, 15.0f}};
  for (const auto& pg : pages) {
    orb = entry_state{};
    std::vector<float> samples, sample_x;
    for (int k = 0; k <= 70; k++) {
      mnw.totl_time = 100.0f + (float)k;
      const float before = orb.last_time;
      draw(pg.dis - (float)k, 50000.0f, 8000.0f);
      if (orb.last_time != before) {
        samples.push_back(mnw.totl_time);
        sample_x.push_back(sprites(0).at(0).x);
      }
      // Paused: the same time again takes no sample.
      const int index = orb.orb_index;
      draw(pg.dis - (float)k, 50000.0f, 8000.0f);
      EXPECT_EQ(orb.orb_index, index);
    }
    std::vector<float> want;
    for (float t = 100.0f; t <= 170.0f; t += pg.interval + 1.0f) want.push_back(t);
    EXPECT_EQ(samples, want) << pg.dis;
    // Six dots: each where the vehicle was at its sample, the ones not yet
    // sampled where the trail was reset.
    const auto dots = sprites(2);
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_EQ(dots[0].num_vals, 3);
    EXPECT_EQ(dots[0].layer, 1);
    for (size_t k = 0; k < 6; k++)
      EXPECT_EQ(dots[k].x, k < sample_x.size() ? sample_x[k] : sample_x[0]) << pg.dis << " dot " << k;
  }
}

TEST_F(EntryVertical, PageChangeCollapsesTheTrailAndSkipsTheAltitudePages) {
  mnw.totl_time = 100.0f;
  draw(160.0f, 80000.0f, 5000.0f);  // page 4
  mnw.totl_time = 116.0f;
  draw(140.0f, 80000.0f, 5000.0f);
  mnw.totl_time = 132.0f;
  draw(120.0f, 80000.0f, 5000.0f);
  const std::vector<entry_support::sprite_call> page4 = sprites(2);
  // Down to the first altitude page: no trail and no predictor, but the
  // vehicle and the profile.
  mnw.totl_time = 133.0f;
  draw(50.0f, 20000.0f, 1500.0f);
  EXPECT_EQ(orb.EFIS_mode, 5);
  EXPECT_TRUE(sprites(2).empty());
  EXPECT_TRUE(sprites(1).empty());
  EXPECT_EQ(sprites(0).size(), 1u);
  EXPECT_GE(rec().lines.size(), 3u);
  // Back on page 4 the old trail is still there.
  mnw.totl_time = 134.0f;
  draw(61.0f, 80000.0f, 5000.0f);
  const auto back = sprites(2);
  ASSERT_EQ(back.size(), 6u);
  for (size_t k = 0; k < 6; k++) EXPECT_EQ(back[k].x, page4[k].x) << k;
  // Up to page 3: all six dots on the vehicle and its tab lit at once.
  mnw.totl_time = 135.0f;
  draw(200.0f, 80000.0f, 5000.0f);
  EXPECT_EQ(orb.EFIS_mode, 3);
  const auto vehicle = sprites(0).at(0);
  for (const auto& d : sprites(2)) {
    EXPECT_EQ(d.x, vehicle.x);
    EXPECT_EQ(d.y, vehicle.y);
  }
  EXPECT_EQ(rec().rects[3].colour, 52);
  EXPECT_EQ(rec().rects[4].colour, 64);
}

TEST_F(EntryVertical, VehicleAboveTheFrameBlinksOnItsEdge) {
  flt[0].the = 12.0f;
  struct row {
    float t;
    bool shown;
  };
  const row rows[] = {{100.0f, true}, {100.25f, true}, {100.5f, false}, {100.9f, false}, {101.0f, true}};
  for (const row& r : rows) {
    mnw.totl_time = r.t;
    draw(800.0f, 200000.0f, 40000.0f);  // page 1, far above its speeds
    const auto v = sprites(0);
    ASSERT_EQ(v.size(), r.shown ? 1u : 0u) << r.t;
    if (r.shown) {
      EXPECT_EQ(v[0].y, 98.0f);
      EXPECT_EQ(v[0].ang, 12.0f);
      EXPECT_EQ(v[0].rotated, 1);
    }
    const auto dots = sprites(2);
    ASSERT_EQ(dots.size(), 6u) << r.t;
    for (const auto& d : dots) EXPECT_EQ(d.y, 98.0f);
  }
  // Inside the frame it shows on odd half-seconds too.
  mnw.totl_time = 100.5f;
  draw(800.0f, 200000.0f, 16000.0f);
  EXPECT_EQ(sprites(0).size(), 1u);
}

TEST_F(EntryVertical, PredictorFilterAndItsClamp) {
  // On the profile at page 1's far end: no offset, no change.
  orb.old_mode = 1;
  orb.x_predictor = 500.0f;
  draw(1099.99f, 100000.0f, 19000.0f);
  const float h = mnw.prd_FM * 0.5f;
  EXPECT_NEAR(orb.x_predictor, 500.0f * (1.0f - h), 0.05f);
  auto pred = sprites(1);
  ASSERT_EQ(pred.size(), 1u);
  EXPECT_EQ(pred[0].x, -67.0f);  // 91 - 178, held to the frame
  EXPECT_NEAR(pred[0].y, 78.0f, 0.01f);
  // A second slot in the same frame finds no change of the offset and
  // shrinks the predictor by 1 - prd_FM / 2.
  const float first = orb.x_predictor;
  update_orb_vert();
  EXPECT_FLOAT_EQ(orb.x_predictor, first * (1.0f - h));
  // Negative: to the right of the vehicle, held at the frame's right edge.
  orb.x_predictor = -10.0f;
  draw(1099.99f, 100000.0f, 19000.0f);
  EXPECT_NEAR(sprites(1).at(0).x, 91.0f + 10.0f * (1.0f - h), 0.1f);
  orb.x_predictor = -500.0f;
  draw(1099.99f, 100000.0f, 19000.0f);
  EXPECT_EQ(sprites(1).at(0).x, 111.0f);
}

TEST_F(EntryVertical, VehicleWithoutAPlaceFeedsNeitherTrailNorPredictor) {
  draw(800.0f, 100000.0f, 16000.0f);
  const entry_state before = orb;
  const struct {
    const char* what;
    float dis, vel;
  } rows[] = {{"no distance yet on page 1", NAN, 16000.0f}, {"speed not a number", 800.0f, NAN}};
  for (const auto& r : rows) {
    mnw.totl_time += 100.0f;
    draw(r.dis, 100000.0f, r.vel);
    EXPECT_EQ(orb.orb_index, before.orb_index) << r.what;
    EXPECT_EQ(orb.x_predictor, before.x_predictor) << r.what;
    EXPECT_EQ(orb.o_energy_offset, before.o_energy_offset) << r.what;
    for (int k = 0; k < 6; k++) EXPECT_TRUE(std::isfinite(orb.orb_path_y[k]));
    if (std::isnan(r.dis)) EXPECT_EQ(sprites(0).at(0).x, -47.0f);
  }
  // Inside 4 nm on the last page the vehicle stands at the near end.
  draw(2.0f, 500.0f, 300.0f);
  EXPECT_EQ(orb.EFIS_mode, 6);
  EXPECT_EQ(sprites(0).at(0).x, -47.0f);
}

TEST_F(EntryVertical, HalfSizeSlotDrawsAtHalfSize) {
  draw(300.0f, 100000.0f, 9000.0f, 1.0f);
  const entry_support::record full = rec();
  orb.old_mode = 999;
  draw(300.0f, 100000.0f, 9000.0f, 0.5f);
  const entry_support::record& half = rec();
  ASSERT_EQ(half.rects.size(), full.rects.size());
  for (size_t k = 0; k < half.rects.size(); k++) {
    EXPECT_FLOAT_EQ(half.rects[k].x, full.rects[k].x * 0.5f);
    EXPECT_FLOAT_EQ(half.rects[k].y, full.rects[k].y * 0.5f);
    EXPECT_FLOAT_EQ(half.rects[k].dx, full.rects[k].dx * 0.5f);
    EXPECT_FLOAT_EQ(half.rects[k].dy, full.rects[k].dy * 0.5f);
  }
  ASSERT_EQ(half.lines.size(), full.lines.size());
  for (size_t k = 0; k < half.lines.size(); k++) {
    EXPECT_FLOAT_EQ(half.lines[k].x1, full.lines[k].x1 * 0.5f);
    EXPECT_FLOAT_EQ(half.lines[k].y2, full.lines[k].y2 * 0.5f);
  }
  ASSERT_EQ(half.texts.size(), full.texts.size());
  for (size_t k = 0; k < half.texts.size(); k++) {
    EXPECT_EQ(half.texts[k].x, full.texts[k].x);
    EXPECT_EQ(half.texts[k].y, full.texts[k].y);
  }
  ASSERT_EQ(half.sprites.size(), full.sprites.size());
  for (size_t k = 0; k < half.sprites.size(); k++) EXPECT_EQ(half.sprites[k].y, full.sprites[k].y);
}

}  // namespace
