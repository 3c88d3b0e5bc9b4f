// The head-up display's approach boxes and terrain grid as the lines they
// make: which runways get an outline and boxes, where the boxes stand on
// the glide path and how they fade, the grid's two strengths, and the clip
// to the HUD glass in the forward view with the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/panel/glass/hud_hoops.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr float NM = 1852.0f;

// One airport of one runway: east-west (heading 90 from its own end), its
// own end's threshold at x 0 and the other at x 3000, 45 m wide, 10 m up.
void one_runway(const char* num, int entries) {
  vec_apt.assign(1, vec_apt_struct{});
  vec_rwy_geo.assign(1, vec_rwy_geo_struct{});
  vec_rwy_struct r{};
  std::strncpy(r.num_str, num, 3);
  r.psi_true = 90.0f;
  r.geo_ind = 0;
  vec_apt[0].rwy.push_back(r);
  for (int k = 0; k < entries; k++) {
    const float x = entries > 1 ? 3000.0f * k / (entries - 1) : 0.0f;
    vec_rwy_pol_struct p{};
    p.xyz[0][0] = p.xyz[1][0] = x;
    p.xyz[0][1] = p.xyz[1][1] = 10.0f;
    p.xyz[0][2] = -22.5f;
    p.xyz[1][2] = 22.5f;
    vec_rwy_geo[0].vec_rwy_pol.push_back(p);
  }
  apt_lcl_to_wrl[0] = 0;
  apt_lcl_max = 0;
}

class ApproachBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    con.nmtomtrs = NM;
    con.mtrstonm = 1.0f / NM;
    con.degtorad = (float)M_PI / 180.0f;
    env.planet = 0;
    env.lo_x = env.lo_z = -55500.0f;
    env.hi_x = env.hi_z = 55500.0f;
    ren.hud_brt = 1.0f;
    ren.current_alpha = 1.0f;
    ren.night_vision_on = 0;
    ren.ic_plot = ren.jc_plot = 225;
    // The aircraft 5 km west of the runway, heading east.
    flt[0].dob_x = -5000.0;
    flt[0].dob_z = 0.0;
    flt[0].psi = 90.0f;
    ren.view_xyz[0] = -5000.0f;
    ren.view_xyz[1] = 100.0f;
    ren.view_xyz[2] = 0.0f;
  }
  // The lines of the runways alone (the grid's are dimmer and half alpha).
  std::vector<hoops_segment> runway_lines() {
    std::vector<hoops_segment> all, out;
    hud_hoops_segments(all);
    for (const hoops_segment& s : all)
      if (s.g >= 0.75f) out.push_back(s);
    return out;
  }
  static int outline(const std::vector<hoops_segment>& s) {
    int n = 0;
    for (const hoops_segment& x : s) n += x.g == 1.0f ? 1 : 0;
    return n;
  }
};

TEST_F(ApproachBoxes, BoxesStandOnTheGlidePathAndFade) {
  one_runway("09", 4);
  const auto s = runway_lines();
  ASSERT_EQ(s.size(), 4u + 2u * 15u * 3u);
  EXPECT_EQ(outline(s), 4);
  // The first box of the own end: 185.2 m before the threshold, its centre
  // 9.26 m above the threshold's mid height, 10 m half height, 20 m half width.
  const hoops_segment& left = s[4];
  EXPECT_NEAR(left.a[0], -185.2f, 0.01f);
  EXPECT_NEAR(left.a[1], 10.0f + 9.26f + 10.0f, 0.01f);
  EXPECT_NEAR(left.b[1], 10.0f + 9.26f - 10.0f, 0.01f);
  EXPECT_NEAR(left.a[2], -20.0f, 0.01f);
  EXPECT_NEAR(left.alpha, 0.5f - 0.1f / 6.0f, 1e-4f);
  EXPECT_FLOAT_EQ(left.g, 0.75f);
  // Every box's centre rises 0.05 m a metre, a 2.862-degree path.
  for (int b = 0; b < 15; b++) {
    const hoops_segment& bar = s[4 + 3 * b + 2];
    const float d = -bar.a[0];
    EXPECT_NEAR(d, (0.1f + 0.2f * b) * NM, 0.05f) << b;
    const float half = std::max(10.0f, 0.01f * d);
    EXPECT_NEAR(bar.a[1] + half - 10.0f, 0.05f * d, 0.01f) << b;
  }
  // The last: 5,370.8 m out, half height 53.708 m, half width 107.416 m.
  const hoops_segment& last = s[4 + 3 * 14];
  EXPECT_NEAR(last.a[0], -5370.8f, 0.05f);
  EXPECT_NEAR(last.a[1] - last.b[1], 2.0f * 53.708f, 0.01f);
  EXPECT_NEAR(last.a[2], -107.416f, 0.01f);
  EXPECT_NEAR(last.alpha, 0.5f - 2.9f / 6.0f, 1e-4f);
  // The other end's boxes stand beyond it, to the east.
  EXPECT_NEAR(s[4 + 45].a[0], 3000.0f + 185.2f, 0.05f);
  EXPECT_EQ(apt_lcl, apt_lcl_max + 1);
}

TEST_F(ApproachBoxes, WhichRunwaysAndEnds) {
  struct row {
    const char* name;
    const char* num;
    int entries;
    float eye_x;
    size_t lines;
  };
  // The own end exactly 6 nm from the eye, the other farther: the outline alone.
  const row rows[] = {
      {"x runway", "xAB", 4, -5000.0f, 0u},
      {"no polygons", "09", 0, -5000.0f, 0u},
      {"one entry: both ways", "09", 1, -5000.0f, 4u + 90u},
      {"end at 6 nm", "09", 4, -6.0f * NM, 4u},
  };
  for (const row& r : rows) {
    one_runway(r.num, r.entries);
    ren.view_xyz[0] = r.eye_x;
    const auto s = runway_lines();
    // A single entry's outline collapses onto the line across the runway.
    EXPECT_EQ(s.size(), r.lines) << r.name;
    if (r.entries == 1 && s.size() == 94u) {
      EXPECT_NEAR(s[4].a[0], -185.2f, 0.05f);
      EXPECT_NEAR(s[4 + 45].a[0], 185.2f, 0.05f);
    }
  }
  // A runway whose geometry index lies outside the list is skipped.
  one_runway("09", 4);
  vec_apt[0].rwy[0].geo_ind = 7;
  EXPECT_TRUE(runway_lines().empty());
}

TEST_F(ApproachBoxes, WindowTestReachesTwoKilometresBehind) {
  // Heading north, the runway's first point 1,500 m south of the aircraft
  // passes; 2,500 m south fails unless its last point passes.
  flt[0].psi = 0.0f;
  flt[0].dob_x = 0.0;
  flt[0].dob_z = 0.0;
  struct row {
    float first_z, last_z;
    bool drawn;
  };
  const row rows[] = {{1500.0f, 1500.0f, true}, {2500.0f, 2500.0f, false}, {2500.0f, 1900.0f, true}};
  for (const row& r : rows) {
    one_runway("36", 2);
    auto& pol = vec_rwy_geo[0].vec_rwy_pol;
    for (int k = 0; k < 2; k++) pol[0].xyz[k][0] = pol[1].xyz[k][0] = 0.0f;
    pol[0].xyz[0][2] = r.first_z;
    pol[0].xyz[1][2] = r.first_z;
    pol[1].xyz[0][2] = r.last_z;
    pol[1].xyz[1][2] = r.last_z;
    EXPECT_EQ(outline(runway_lines()) == 4, r.drawn) << r.first_z << " " << r.last_z;
  }
}

TEST_F(ApproachBoxes, GridIsBrighterNearTheCamera) {
  apt_lcl_max = -1;
  std::vector<hoops_segment> s;
  hud_hoops_segments(s);
  ASSERT_FALSE(s.empty());
  int bright = 0, dim = 0;
  for (const hoops_segment& x : s) {
    ASSERT_FLOAT_EQ(x.alpha, 0.5f);
    // The grid holds no heights here: a line's start is its vertex, so its
    // cell is found by the line's order instead; count the strengths.
    if (x.g == 0.5f) bright++;
    else if (x.g == 0.25f) dim++;
    else ADD_FAILURE() << x.g;
  }
  // Heading east from the camera's cell (225, 225) the window starts 2
  // columns behind it: columns 223 to 244 and rows 206 to 244 lie within
  // 20 cells, two lines a cell.
  EXPECT_GT(dim, 0);
  EXPECT_EQ(bright, 2 * 22 * 39);
}

TEST_F(ApproachBoxes, ClippedToTheGlassInTheForwardViewWithPanel) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  one_runway("09", 4);
  veh[0].HUD_ctr_x = 512.0f;
  veh[0].HUD_ctr_y[0] = 384.0f;
  veh[0].HUD_ctr_y[8] = 300.0f;
  veh[0].HUD_del_x = 150.0f;
  veh[0].HUD_del_y = 100.0f;
  mnw.look_up = 20.0f;
  mnw.win_x = mnw.win_y = 0.0f;
  ins_size = 1.0f;
  for (int view : {1500, 1524}) {
    ren.view_type_act = view;
    gl_record::start();
    HUD_HOOPS_plot();
    const auto& got = gl_record::got();
    if (view == 1500) {
      ASSERT_EQ(got.scissor.size(), 1u);
      EXPECT_NEAR(got.scissor[0][1], (384.0f - 20.0f - 100.0f) * mnw.xy_scale, 1.0f);
      EXPECT_NEAR(got.scissor[0][3], 200.0f * mnw.xy_scale, 1.0f);
    } else {
      EXPECT_TRUE(got.scissor.empty());
    }
    ASSERT_EQ(got.prims.size(), 1u);
    EXPECT_EQ(got.prims[0].mode, (GLenum)GL_LINES);
  }
}

}  // namespace
