// The orbiter's horizontal situation display: the approach points round
// the heading-alignment circle, the passage of the points, the guidance it
// writes, the scale, the predictors, the load read-out and the slot size.
#include <vector>

#include "simulator/panel/glass/tests/entry_support.h"

using entry_support::EntryTest;
using entry_support::rec;

namespace {

constexpr float NM = 1852.0f, R = 2.3f * NM, HALF = 2250.0f;

struct pt {
  float x, z;  // metres east and south of the runway's position
};

class EntryHorizontal : public EntryTest {
 protected:
  // The vehicle at (x, z) metres from the runway's position, nose north.
  void draw_at(pt v, float size = 1.0f, float psi_deg = 0.0f) {
    flt[0].dob_x = v.x;
    flt[0].dob_z = v.z;
    flt[0].sin_psi = std::sin(psi_deg * 0.017453292f);
    flt[0].cos_psi = std::cos(psi_deg * 0.017453292f);
    here = v;
    entry_support::slot(189, size);
    entry_support::clear();
    update_orb_horz();
  }
  float ppm() const { return rec().circles.at(0).r / R; }
  // Where a point with lower label `lower` lies (runway frame), from the
  // label's place on the nose-north plan.
  pt where(const std::string& upper, const std::string& lower, float dx = -2.0f) const {
    const auto& ts = rec().texts;
    for (size_t k = 1; k < ts.size(); k++)
      if (ts[k].s == lower && ts[k - 1].s == upper) {
        const float X = ts[k].x - dx, Y = ts[k].y + 12.0f;
        return {here.x + X / ppm(), here.z - (Y + 115.0f) / ppm()};
      }
    ADD_FAILURE() << "no point labelled " << upper << "/" << lower;
    return {0, 0};
  }
  pt here{};
};

void expect_near(pt got, pt want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 2.0f) << what;
  EXPECT_NEAR(got.z, want.z, 2.0f) << what;
}

// Runway heading 090: touchdown half a runway west, the final-approach
// point 7 nm further, the circle's centre 2.3 nm north of it, fix 1 north
// of the centre and fix 2 west of it.
const pt TD{-HALF, 0}, FA{-HALF - 7 * NM, 0}, CN{FA.x, -R}, F1{FA.x, -2 * R}, F2{FA.x - R, -R};

float nm_between(pt a, pt b) { return std::hypot(a.x - b.x, a.z - b.z) / NM; }
float bearing(pt from, pt to) { return std::atan2(to.x - from.x, -(to.z - from.z)) * 57.29578f; }

TEST_F(EntryHorizontal, ApproachPointsLieRoundTheCircle) {
  draw_at({20 * NM, 20 * NM});
  ASSERT_EQ(rec().circles.size(), 1u);
  EXPECT_EQ(rec().circles[0].colour, 64);
  expect_near(where("o", "1"), F1, "fix 1");
  expect_near(where("o", "2"), F2, "fix 2");
  expect_near(where("o", "3"), FA, "final-approach point");
  expect_near(where("o", "XENT", -11.0f), TD, "touchdown");
  const pt c{here.x + rec().circles[0].x / ppm(), here.z - (rec().circles[0].y + 115.0f) / ppm()};
  expect_near(c, CN, "centre");
  // The final approach from the final-approach point to touchdown.
  ASSERT_EQ(rec().lines.size(), 1u);
  EXPECT_EQ(rec().lines[0].colour, 64);
  EXPECT_NEAR(rec().lines[0].x2 - rec().lines[0].x1, 7 * NM * ppm(), 0.01f);
  EXPECT_NEAR(rec().lines[0].y2, rec().lines[0].y1, 0.01f);
}

TEST_F(EntryHorizontal, GuidanceFollowsThePointsNotYetPassed) {
  env.mag_var = 12.0f;
  const float chord = 2.3f * std::sqrt(2.0f);
  struct step {
    const char* what;
    pt at;
    int first_miss;
    pt next;
    float rest_nm;
    std::vector<std::string> marks;  // upper and lower labels of fixes 1, 2 and the final point
  };
  const step steps[] = {
      {"far away", {60 * NM, 200 * NM}, 0, F1, 2 * chord + 7, {"o", "1", "o", "2", "o", "3"}},
      {"near fix 2 first", {F2.x, F2.z + 0.5f * NM}, 0, FA, 7, {"x", " ", "x", " ", "o", "3"}},
      {"back far away", {60 * NM, 200 * NM}, 0, FA, 7, {"x", " ", "x", " ", "o", "3"}},
      {"at the final point", {FA.x + 0.3f * NM, 0}, 0, TD, 0, {"x", " ", "x", " ", "x", " "}},
      {"a new flight", {60 * NM, 200 * NM}, 1, F1, 2 * chord + 7, {"o", "1", "o", "2", "o", "3"}},
  };
  for (const step& s : steps) {
    mnw.first_miss_cycle = s.first_miss;
    draw_at(s.at);
    EXPECT_NEAR(orb.dis_nm, nm_between(s.at, s.next) + s.rest_nm, 2e-3f) << s.what;
    EXPECT_NEAR(nav.hdg_hold_mag, bearing(s.at, s.next) + 12.0f, 0.01f) << s.what;
    EXPECT_EQ(nav.OBS_mag[4], nav.hdg_hold_mag) << s.what;
    std::vector<std::string> marks;
    for (size_t k = 1; k <= 6; k++) marks.push_back(rec().texts.at(k).s);
    EXPECT_EQ(marks, s.marks) << s.what;
  }
  // West of north the course is not wrapped: bearing -90 plus the variation.
  mnw.first_miss_cycle = 1;
  draw_at({F1.x + 50 * NM, F1.z});
  EXPECT_NEAR(nav.hdg_hold_mag, -90.0f + 12.0f, 0.01f);
}

TEST_F(EntryHorizontal, RunwaySixOrTheLast) {
  const struct {
    int runways, used;
  } rows[] = {{10, 6}, {7, 6}, {3, 2}, {1, 0}};
  for (const auto& r : rows) {
    entry_support::destination(90.0f, r.runways);
    draw_at({20 * NM, 20 * NM});
    EXPECT_EQ(orb.rwy_wrl, r.used) << r.runways;
    expect_near(where("o", "XENT", -11.0f), TD, "touchdown");
  }
}

TEST_F(EntryHorizontal, NoRunwayNoGuidance) {
  vec_nav.assign(1, vec_nav_struct{});
  const struct {
    const char* what;
    int type, index, runways;
    bool title;
  } rows[] = {{"navaid", 2, 0, 7, true}, {"no runways", 1, 0, 0, true},
              {"index past the airports", 1, 1, 7, false}, {"negative index", 1, -1, 7, false},
              {"index past the navaids", 2, 1, 7, false}};
  for (const auto& r : rows) {
    entry_support::destination(90.0f, r.runways);
    nav.gps_type = r.type;
    nav.gps_use_index = r.index;
    orb.dis_nm = 33.0f;
    nav.hdg_hold_mag = nav.OBS_mag[4] = 123.0f;
    draw_at({20 * NM, 20 * NM});
    EXPECT_EQ(orb.dis_nm, 33.0f) << r.what;
    EXPECT_EQ(nav.hdg_hold_mag, 123.0f) << r.what;
    EXPECT_EQ(nav.OBS_mag[4], 123.0f) << r.what;
    EXPECT_TRUE(rec().sprites.empty() && rec().circles.empty()) << r.what;
    ASSERT_EQ(rec().texts.size(), r.title ? 1u : 0u) << r.what;
    if (r.title) {
      EXPECT_EQ(rec().texts[0].s, "Horizontal Situation 1");
      EXPECT_EQ(rec().texts[0].x, -55.0f);
      EXPECT_EQ(rec().texts[0].y, 140.0f);
    }
  }
}

TEST_F(EntryHorizontal, ScaleFitsTheApproachAndShowsTenMilesAhead) {
  // Nose north, the approach all ahead and to the left: the right extent is
  // held at 1 m and does not limit the scale.
  draw_at({TD.x + 5 * NM, 30 * NM});
  const float xlo = F2.x - here.x, zlo = F1.z - here.z;
  EXPECT_NEAR(ppm(), std::fmin(-115.0f / xlo, std::fmin(-250.0f / zlo, 250.0f / (10 * NM))), 1e-7f);
  // Close in, never less than 10 nm ahead.
  const pt close[] = {{FA.x + 1 * NM, 0}, {TD.x, 0.5f * NM}, {F1.x, F1.z + 0.2f * NM}};
  for (const pt& c : close) {
    for (float psi : {0.0f, 90.0f, 200.0f}) {
      draw_at(c, 1.0f, psi);
      EXPECT_LE(ppm(), 250.0f / (10 * NM) * 1.00001f) << psi;
    }
  }
}

TEST_F(EntryHorizontal, PredictorsConvergeAndTheVehicleSitsLow) {
  flt[0].vx = 100.0f;
  flt[0].vz = -50.0f;
  for (int k = 0; k < 3000; k++) draw_at({40 * NM, 40 * NM});
  EXPECT_NEAR(orb.x3_in20sec, 2000.0f, 0.5f);
  EXPECT_NEAR(orb.z3_in20sec, -1000.0f, 0.5f);
  EXPECT_NEAR(orb.x3_in40sec, 4000.0f, 0.5f);
  EXPECT_NEAR(orb.z3_in60sec, -3000.0f, 0.5f);
  const auto& sp = rec().sprites;
  ASSERT_EQ(sp.size(), 4u);
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(sp[(size_t)k].val, 1);
    EXPECT_EQ(sp[(size_t)k].num_vals, 2);
    EXPECT_EQ(sp[(size_t)k].layer, 1);
    EXPECT_NEAR(sp[(size_t)k].x, 2000.0f * (float)(k + 1) * ppm(), 0.02f);
    EXPECT_NEAR(sp[(size_t)k].y, -115.0f + 1000.0f * (float)(k + 1) * ppm(), 0.02f);
  }
  EXPECT_EQ(sp[3].val, 0);
  EXPECT_EQ(sp[3].x, 0.0f);
  EXPECT_EQ(sp[3].y, -115.0f);
  // A velocity that is not a number leaves the predictions as they were.
  flt[0].vx = NAN;
  draw_at({40 * NM, 40 * NM});
  EXPECT_NEAR(orb.x3_in20sec, 2000.0f, 0.5f);
}

TEST_F(EntryHorizontal, LoadReadsOneDigitAndATenth) {
  const struct {
    float g;
    const char* text;
  } rows[] = {{2.5f, "2.5"}, {12.3f, "2.3"}, {-1.0f, "0.0"}, {1.0f, "1.0"}, {NAN, "0.0"}, {1e30f, "0.0"}};
  for (const auto& r : rows) {
    flt[0].g_nrml = r.g;
    draw_at({20 * NM, 20 * NM});
    ASSERT_GE(rec().texts.size(), 2u);
    const auto& label = rec().texts[rec().texts.size() - 2];
    const auto& value = rec().texts.back();
    EXPECT_EQ(label.s, "G-Load:");
    EXPECT_EQ(label.x, -30.0f);
    EXPECT_EQ(label.y, -133.0f);
    EXPECT_EQ(value.s, r.text) << r.g;
    EXPECT_EQ(value.x, 6.0f);
  }
}

TEST_F(EntryHorizontal, HalfSizeSlotDrawsAtHalfSize) {
  draw_at({20 * NM, 20 * NM}, 1.0f);
  const entry_support::record full = rec();
  draw_at({20 * NM, 20 * NM}, 0.5f);
  const entry_support::record& half = rec();
  ASSERT_EQ(half.clips.size(), 1u);
  EXPECT_EQ(half.clips[0], (std::array<float, 4>{-57.5f, -65.0f, 115.0f, 140.0f}));
  EXPECT_EQ(half.clip_ends, 1);
  ASSERT_EQ(half.circles.size(), 1u);
  EXPECT_FLOAT_EQ(half.circles[0].x, full.circles[0].x * 0.5f);
  EXPECT_FLOAT_EQ(half.circles[0].y, full.circles[0].y * 0.5f);
  EXPECT_FLOAT_EQ(half.circles[0].r, full.circles[0].r * 0.5f);
  ASSERT_EQ(half.lines.size(), 1u);
  EXPECT_FLOAT_EQ(half.lines[0].x1, full.lines[0].x1 * 0.5f);
  EXPECT_FLOAT_EQ(half.lines[0].y2, full.lines[0].y2 * 0.5f);
  // Texts and sprites take slot units and scale themselves.
  ASSERT_EQ(half.texts.size(), full.texts.size());
  for (size_t k = 0; k < half.texts.size(); k++) {
    EXPECT_EQ(half.texts[k].x, full.texts[k].x);
    EXPECT_EQ(half.texts[k].y, full.texts[k].y);
  }
  ASSERT_EQ(half.sprites.size(), full.sprites.size());
  EXPECT_EQ(half.sprites.back().y, -115.0f);
}

}  // namespace
