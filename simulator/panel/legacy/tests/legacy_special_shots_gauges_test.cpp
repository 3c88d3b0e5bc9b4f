// The legacy airliner's angle-of-attack cue lamps and knots/Mach button and
// the legacy orbiter's globe on the screen: the lamps found on the picture,
// a click posted through the window's events, and the globe's centre read
// against a planet map coded by colour. Pictures are kept when
// AVIORA_SHOT_DIR names a folder.
#include <GL/gl.h>

#include <array>
#include <cmath>
#include <vector>

#include "simulator/panel/legacy/tests/legacy_shot_slots.h"
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;
using namespace legacy_shots;

namespace {

// The planet map's two halves (west, east of the prime meridian), coded in
// blocks of 8 across by 4 up, each a colour of its own.
constexpr int MAP_W = 64, MAP_H = 32, BLOCKS_S = 8, BLOCKS_T = 4;

std::array<int, 3> block_colour(int half, int i, int j) { return {40 + 25 * i, 40 + 60 * j, half ? 230 : 60}; }

// The map's colour at latitude lat, longitude lon (degrees).
std::array<int, 3> map_colour(double lat, double lon) {
  const int half = lon >= 0 ? 1 : 0;
  const double s = (lon + 180.0) / 180.0 - half, t = (lat + 90.0) / 180.0;
  return block_colour(half, (int)(s * BLOCKS_S), (int)(t * BLOCKS_T));
}

// Textures `tex` of w x h texels of one colour each from paint(s, t).
template <typename F>
void put_texture(int tex, int w, int h, F paint) {
  std::vector<unsigned char> rgba;
  for (int t = 0; t < h; t++)
    for (int s = 0; s < w; s++) {
      const std::array<int, 4> c = paint(s, t);
      for (int k = 0; k < 4; k++) rgba.push_back((unsigned char)c[(size_t)k]);
    }
  glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  OGL_state_changed();
}

std::array<int, 3> pixel_at(const frame& f, float x, float y) {
  const unsigned char* p = &f[((std::size_t)(int)y * W + (int)x) * 3];
  return {p[0], p[1], p[2]};
}

// The pixels of the box of half-size r about (x, y) that frame `a` has
// brighter than frame `b`, and of those the ones whose green leads.
struct gain {
  int n = 0, green = 0;
};
gain gained(const frame& a, const frame& b, float x, float y, float rx, float ry) {
  gain g;
  for (int j = (int)(y - ry); j <= (int)(y + ry); j++)
    for (int i = (int)(x - rx); i <= (int)(x + rx); i++) {
      if (lum(a, i, j) - lum(b, i, j) < 30) continue;
      g.n++;
      const auto c = pixel_at(a, (float)i, (float)j);
      g.green += c[1] > c[0] + 40 && c[1] > c[2] + 40;
    }
  return g;
}

class LegacySpecialShots : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window()); }
};

TEST_F(LegacySpecialShots, CueLampsShowOnSpeedAtTheOptimumAngle) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_GT(veh[0].Vso_kts, 0.0f);
  ASSERT_GT(veh[0].stall_warn_aoa, 0.0f);
  const slot_point cue = slot_at(437);
  flt[0].V_msc = 70;
  flt[0].alpha = 0.6f * veh[0].stall_warn_aoa;
  flt[0].v_ind_kts = 0.1f * veh[0].Vso_kts;  // too slow for the lamps
  const frame dark = draw();
  flt[0].v_ind_kts = 1.3f * veh[0].Vso_kts;
  const frame on = draw();
  keep(on, "legacy_airliner_aoa_cue_on_speed");
  // The on-speed ring lights green; neither chevron lights.
  const gain middle = gained(on, dark, cue.x(0), cue.y(0), 10 * cue.size, 8 * cue.size);
  EXPECT_GT(middle.n, 20 * cue.size * cue.size);
  EXPECT_GT(middle.green, middle.n * 3 / 4);
  EXPECT_LT(gained(on, dark, cue.x(0), cue.y(19), 10 * cue.size, 5 * cue.size).n, 3);
  EXPECT_LT(gained(on, dark, cue.x(0), cue.y(-19), 10 * cue.size, 5 * cue.size).n, 3);
  // Four degrees past the optimum only the too-slow chevron above lights.
  flt[0].alpha = 0.6f * veh[0].stall_warn_aoa + 4;
  const frame slow = draw();
  keep(slow, "legacy_airliner_aoa_cue_slow");
  EXPECT_GT(gained(slow, dark, cue.x(0), cue.y(19), 10 * cue.size, 5 * cue.size).n, 10 * cue.size * cue.size);
  EXPECT_LT(gained(slow, dark, cue.x(0), cue.y(0), 4 * cue.size, 4 * cue.size).n, 3);
}

TEST_F(LegacySpecialShots, AClickOnTheKnotsMachButtonConvertsTheSpeedTarget) {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  const slot_point button = slot_at(476);
  standard_air(35000, &con.lcl_a, &con.lcl_sig);
  nav.km_is_mach = 0;
  nav.asi_hold_kts_mac = 250;
  draw();
  keep(click(button.x(0), button.y(0)), "legacy_airliner_knots_mach_clicked");
  EXPECT_EQ(nav.km_is_mach, 1);
  // 250 kt at 35,000 ft is Mach 0.779, which the autopilot panel holds in
  // its steps of 0.01.
  EXPECT_NEAR(nav.asi_hold_kts_mac, 0.779f, 0.0015f);
  // A frame without a click changes nothing; the next click goes back, to
  // the knot.
  draw();
  EXPECT_EQ(nav.km_is_mach, 1);
  click(button.x(0), button.y(0));
  draw();
  EXPECT_EQ(nav.km_is_mach, 0);
  EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f, 0.5f);
}

TEST_F(LegacySpecialShots, TheGlobesCentreShowsTheMapAtTheAircraftsPosition) {
  load(aircraft_designs::kOrbiterLegacyPath, "orbiter legacy");
  const slot_point globe = slot_at(477);
  for (int half = 0; half < 2; half++)
    put_texture(386 + half, MAP_W, MAP_H, [&](int s, int t) {
      const std::array<int, 3> c = block_colour(half, s * BLOCKS_S / MAP_W, t * BLOCKS_T / MAP_H);
      return std::array<int, 4>{c[0], c[1], c[2], 255};
    });
  // No silhouette at first, so the centre shows the planet.
  put_texture(180, 1, 1, [](int, int) { return std::array<int, 4>{0, 0, 0, 0}; });
  if (ren.DL_planet_map != 0) glDeleteLists((GLuint)ren.DL_planet_map, 1);
  ren.DL_planet_map = 0;

  const struct {
    double lat, lon;
    const char* name;
  } places[] = {{28.5, -80.7, "west"}, {-33.9, 151.2, "east"}, {63.0, 10.0, "north"}};
  for (const auto& p : places) {
    flt[0].dob_lat = p.lat;
    flt[0].dob_lon = p.lon;
    flt[0].psi = 0;
    const frame f = draw();
    keep(f, std::string("legacy_orbiter_globe_") + p.name);
    const std::array<int, 3> want = map_colour(p.lat, p.lon), got = pixel_at(f, globe.x(0), globe.y(0));
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[(size_t)k], want[(size_t)k], 8) << p.name << " channel " << k;
  }

  // The silhouette lies over the centre in amber.
  put_texture(180, 1, 1, [](int, int) { return std::array<int, 4>{255, 255, 255, 255}; });
  const frame with = draw();
  keep(with, "legacy_orbiter_globe_silhouette");
  const std::array<int, 3> c = pixel_at(with, globe.x(0), globe.y(0));
  EXPECT_GT(c[0], c[1]);
  EXPECT_GT(c[1], c[2] + 40);
}

}  // namespace
