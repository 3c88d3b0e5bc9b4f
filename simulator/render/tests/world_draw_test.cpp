// The sky's tables and positions, the rendering set-up from the generated
// data, and whole frames drawn under X (day and night).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/render/frame.h"
#include "simulator/render/sky.h"
#include "simulator/render/world_rendering.h"

namespace {

constexpr double D2R = M_PI / 180.0;

TEST(SkyTables, RowsAndFramesByElevationAndTimeOfDay) {
  struct Case {
    float the, hours;
    int row1, frame1;
    float rrat2, frat2;
  } cases[] = {
      {-20, 8, 0, 0, 0.0f, 0.0f},     {-20, 15, 510, 14, 0.99f, 0.99f},
      {30, 8, 255, 7, 0.5f, 0.5f},    {30, 15, 255, 7, 0.5f, 0.5f},
      {0, 8, 159, 4, 0.99375f, 0.99375f},
  };
  for (const Case& c : cases) {
    mnw.locl_time = c.hours * 3600.0f;
    int i1, i2;
    float r1, r2;
    get_time_pixels(&i1, &i2, &r1, &r2, c.the);
    EXPECT_EQ(i1, c.row1) << c.the << " " << c.hours;
    EXPECT_EQ(i2, c.row1 + 1);
    EXPECT_NEAR(r2, c.rrat2, 0.002);
    EXPECT_NEAR(r1 + r2, 1.0f, 1e-5);
    get_time_frames(&i1, &i2, &r1, &r2, c.the);
    EXPECT_EQ(i1, c.frame1) << c.the << " " << c.hours;
    EXPECT_NEAR(r2, c.frat2, 0.002);
    EXPECT_LE(i2, 15);
  }
  // a value that is no number still gives rows in range
  int i1, i2;
  float r1, r2;
  get_time_pixels(&i1, &i2, &r1, &r2, NAN);
  EXPECT_TRUE(i1 >= 0 && i2 <= 511);
}

// The sun by the almanac's low-precision formula, local mean time (no
// equation of time): elevation and azimuth in degrees.
void almanac_sun(int year, int month, int day, double ut_hours, double lat, double lon,
                 double* elev, double* azi) {
  const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
  const double jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  const double n = jdn - 0.5 + ut_hours / 24.0 - 2451545.0;
  const double L = 280.460 + 0.9856474 * n, g = (357.528 + 0.9856003 * n) * D2R;
  const double lam = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * D2R;
  const double eps = (23.439 - 0.0000004 * n) * D2R;
  const double dec = std::asin(std::sin(eps) * std::sin(lam));
  const double H = ((ut_hours + lon / 15.0) - 12.0) * 15.0 * D2R, phi = lat * D2R;
  *elev = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(H)) / D2R;
  *azi = std::atan2(-std::sin(H), std::tan(dec) * std::cos(phi) - std::sin(phi) * std::cos(H)) / D2R;
  if (*azi < 0) *azi += 360.0;
}

TEST(SkyPositions, SunFollowsTheAlmanacOnTheSolsticeDates) {
  struct Place {
    double lat, lon;
  } places[] = {{0, 0}, {34.1, -117.2}, {45, 0}, {60, 10}, {-34, 151}};
  struct Date {
    int month, day, day_of_year;
  } dates[] = {{6, 13, 163}, {12, 25, 358}};
  int compared = 0;
  for (const Date& d : dates)
    for (const Place& p : places)
      for (int q = 0; q < 96; q++) {
        const double ut = q * 0.25;
        double elev, azi;
        almanac_sun(2025, d.month, d.day, ut, p.lat, p.lon, &elev, &azi);
        if (elev < 5 || elev > 75) continue;
        mnw.locl_date_jan1 = d.day_of_year;
        mnw.zulu_time = (float)(ut * 3600.0);
        flt[0].dob_lat = p.lat;
        flt[0].dob_lon = p.lon;
        sky_compute_positions(1.0f);
        EXPECT_NEAR(sky_pos.the[0], elev, 0.5) << p.lat << " " << p.lon << " " << ut;
        double dazi = std::fmod(sky_pos.psi[0] - azi + 540.0, 360.0) - 180.0;
        EXPECT_NEAR(dazi, 0.0, 0.5) << p.lat << " " << p.lon << " " << ut;
        compared++;
      }
  EXPECT_GT(compared, 200);
}

TEST(SkyPositions, MoonPhaseRunsThroughTheLunationWithFullOppositeTheSun) {
  flt[0].dob_lat = 45;
  flt[0].dob_lon = 0;
  mnw.zulu_time = 0;
  mnw.locl_date_jan1 = 0;
  sky_compute_positions(1.0f);
  EXPECT_EQ(sky_pos.moon_tex, 228);  // new: moon01, at the sun's hour angle
  EXPECT_NEAR(sky_pos.azi[1], sky_pos.azi[0], 1e-3);
  mnw.locl_date_jan1 = 15;  // the day after the middle of the lunation
  sky_compute_positions(1.0f);
  EXPECT_EQ(sky_pos.moon_tex, 239);  // full: moon12
  EXPECT_GT(sky_pos.moon_brt, 0.95f);
  EXPECT_NEAR(std::fabs(std::fmod(sky_pos.azi[1] - sky_pos.azi[0] + 540.0f, 360.0f) - 180.0f), 180.0f, 10.0f);
  mnw.locl_date_jan1 = 16;  // no drop to dark overnight
  sky_compute_positions(1.0f);
  EXPECT_GT(sky_pos.moon_brt, 0.9f);
}

std::string shot_dir() {
  const char* d = std::getenv("AVIORA_SHOT_DIR");
  return d ? std::string(d) + "/" : std::string();
}

void save_shot(const std::string& name) {
  const std::string dir = shot_dir();
  if (dir.empty()) return;
  std::vector<unsigned char> px = drawkit_support::block(0, 0, 1024, 768);
  testkit::png_spec spec;
  spec.width = 1024;
  spec.height = 768;
  for (int y = 767; y >= 0; y--) spec.rows.emplace_back(px.begin() + y * 1024 * 3, px.begin() + (y + 1) * 1024 * 3);
  testkit::write_png(dir + name, spec);
}

class WorldDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!drawkit_support::have_display() || !drawkit_support::open_window()) GTEST_SKIP();
    static bool once = false;
    env.planet = 0;
    ear_path = "Resources:Earth nav data:";
    mar_path = "Resources:Mars nav data:";
    if (!once) {
      once = true;
      world_rendering_reset_watch();
      init_world_rendering(2);
      init_world_rendering(1);
      init_world_rendering(3);
      make_region();
    }
  }

  // A region of 200 m cells: sea to the west, rolling land to the east.
  static void make_region() {
    for (int i = 0; i < GRID_NI; i++)
      for (int j = 0; j < GRID_NJ; j++) {
        const float x = 200.0f * (i - 225), z = -200.0f * (j - 200);
        const float h = x < -2000 ? 0.0f : 40.0f * (1 + std::sin(x / 900.0f) * std::cos(z / 700.0f)) * fminf(1.0f, (x + 2000.0f) / 2000.0f);
        planexyz[i][j][0] = x;
        planexyz[i][j][1] = h;
        planexyz[i][j][2] = z;
        planenrml[i][j][0] = 0;
        planenrml[i][j][1] = 1;
        planenrml[i][j][2] = 0;
        PLOT_planetex[i][j] = (i < 215) ? 0 : 2;
      }
    env.lo_x = -45000;
    env.hi_x = 45000;
    env.lo_z = -40000;
    env.hi_z = 40000;
    std::memset(ren.tex_is_water, 0, sizeof ren.tex_is_water);
    ren.tex_is_water[0] = 1;
    ren.num_land_texes = 3;
    for (int s = 0; s < 3; s++) ren.tex_tiles[s] = 1;
    // land slot 2: a plain field texture
    static unsigned char field[16 * 16 * 3];
    for (int k = 0; k < 16 * 16; k++) {
      field[3 * k] = (unsigned char)(70 + (k * 37 % 23));
      field[3 * k + 1] = (unsigned char)(110 + (k * 53 % 29));
      field[3 * k + 2] = 50;
    }
    glBindTexture(GL_TEXTURE_2D, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 16, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, field);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    OGL_state_changed();
    ren.tex_vram[2] = 16 * 16 * 3;
  }

  void fly(float hours, int date, float psi, float the) {
    mnw.locl_date_jan1 = date;
    mnw.zulu_time = mnw.locl_time = hours * 3600.0f;
    flt[0].dob_lat = 34.0;
    flt[0].dob_lon = 0.0;
    flt[0].dob_x = 4000;
    flt[0].dob_y = 300;
    flt[0].dob_z = 0;
    flt[0].psi = psi;
    flt[0].the = the;
    flt[0].phi = 0;
    atm.vis_rep = 40000;
    atm.vis_frmult = 1;
    mnw.prd_FM = 0.05f;
    ren.FOV = 60;
    ren.view_menu_TYPE = 1500;
    ren.elum_renders = 0;
    glViewport(0, 0, 1024, 768);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    glFinish();
  }
};

TEST_F(WorldDraw, StartUpLoadsTheFixedTexturesStarsAndTables) {
  for (int t : {50, 145, 176, 225, 226, 228, 250, 251, 362, 386, 387}) EXPECT_GT(ren.tex_vram[t], 0) << t;
  EXPECT_EQ(ren.tex_vram[481], 3072);
  for (int g = 0; g < 6; g++) EXPECT_GT(ren.DL_stars[g], 0) << g;
  for (int k = 0; k < 5; k++)
    EXPECT_EQ(std::memcmp(ren.raw_mon_amb[k], ren.raw_mon_dir[k], sizeof ren.raw_mon_amb[k]), 0);
  // night near black, day bright, for the clean sky's ambient light
  EXPECT_LT(ren.raw_sun_amb[0][0][2], 0.1f);
  EXPECT_GT(ren.raw_sun_amb[0][255][1], 0.3f);
}

TEST_F(WorldDraw, AMissingSkyImageKeepsTheTables) {
  const float before = ren.raw_sun_dir[2][300][0];
  EXPECT_FALSE(load_sky_condition(2, "skycolors:Earth:no_such.bmp", "skycolors:Earth:no_such.bmp"));
  EXPECT_EQ(ren.raw_sun_dir[2][300][0], before);
}

TEST_F(WorldDraw, DayShowsBlueSkyOverLitLandAndSea) {
  fly(17.0f, 163, 285.0f, 12.0f);
  save_shot("day.png");
  const auto top = drawkit_support::pixel(512, 740);
  EXPECT_GT(top[2], top[0]) << "sky is blue";
  EXPECT_GT(top[2], 100);
  const auto low = drawkit_support::pixel(512, 60);
  EXPECT_NE(low, top);
  EXPECT_GT(low[0] + low[1] + low[2], 60) << "the ground is lit";
  EXPECT_EQ(ren.ground_is_vis, 1);
  EXPECT_GE(frame_last.near_clip, 1.0f);
  EXPECT_LE(frame_last.near_clip, 500.0f);
  EXPECT_GE(frame_last.far_clip, 1.05f * 1852.0f);
}

TEST_F(WorldDraw, NightShowsStarsAndTheMoonInADarkSky) {
  mnw.locl_date_jan1 = 162;
  mnw.zulu_time = 22.0f * 3600.0f;
  flt[0].dob_lat = 34.0;
  sky_compute_positions(1.0f);
  fly(22.0f, 162, sky_pos.psi[1], sky_pos.the[1] - 10.0f);
  save_shot("night.png");
  std::vector<unsigned char> px = drawkit_support::block(0, 384, 1024, 384);
  int bright = 0, dark = 0;
  for (size_t k = 0; k + 2 < px.size(); k += 3) {
    const int s = px[k] + px[k + 1] + px[k + 2];
    if (s > 300) bright++;
    if (s < 60) dark++;
  }
  EXPECT_GT(dark, 1024 * 384 / 2) << "the night sky is dark";
  EXPECT_GT(bright, 20) << "stars and moon";
}

TEST_F(WorldDraw, InAnOvercastTheVisibilityDropsAndStarsHide) {
  atm.cld_type[0] = 5;
  atm.base_h_MSL[0] = 200;
  atm.tops_h_MSL[0] = 600;
  fly(0.0f, 162, 180.0f, 35.0f);
  EXPECT_EQ(atm.vis_ground, 100.0f);
  EXPECT_EQ(atm.vis_sky, 100.0f);
  EXPECT_EQ(ren.stars_are_vis, 0);
  atm.cld_type[0] = 0;
}

TEST_F(WorldDraw, DomeRendersAreKeptInRange) {
  for (auto [set_to, want] : {std::pair{3, 3}, {0, 1}, {9, 4}, {-2, 1}}) {
    ren.elum_renders = set_to;
    WORLD_scene_all_cases();
    EXPECT_EQ(frame_last.renders, want);
  }
  ren.elum_renders = 0;
}

}  // namespace
