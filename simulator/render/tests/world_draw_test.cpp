// The sky's tables and positions, the rendering set-up from the generated
// data, and whole frames drawn under X (day and night).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/tests/bitmap_files.h"
#include "frame/tests/drawkit_support.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/io/network.h"
#include "frame/tests/gl_record.h"
#include "simulator/render/camera.h"
#include "simulator/render/frame.h"
#include "simulator/render/overlay.h"
#include "simulator/render/render_services.h"
#include "simulator/render/terrain.h"
#include "simulator/shell/world_pass.h"
#include "simulator/world/terrain_height.h"
#include "simulator/render/sky.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"

#include "simulator/world/region.h"
#include "platform/testkit/testkit.h"

// The plug-in drawing hooks as a test plug-in answers them: every call is
// recorded, and the answer of each phase is the test's to set.
std::array<int, 20> hook_answer;
std::vector<int> hook_calls;
extern "C" int __wrap__Z16AVPDoDrawingHooki(int phase) {
  hook_calls.push_back(phase);
  return (phase >= 0 && phase < 20) ? hook_answer[phase] : 1;
}

// The 2-D overlay tints the whole frame (sun glare whitens it), which would
// hide what these tests read of the world's passes: it is drawn only where
// a test asks for it.
bool draw_overlay = false;
extern "C" void __real__Z22WORLD_scene_2d_overlayv();
extern "C" void __wrap__Z22WORLD_scene_2d_overlayv() {
  if (draw_overlay) __real__Z22WORLD_scene_2d_overlayv();
}

// What a change of the texture resolution reloads, counted instead of loaded.
std::vector<int> planes_loaded;
int regions_loaded = 0, flights_started = 0;
extern "C" int __wrap__Z10load_planei(int p) {
  planes_loaded.push_back(p);
  return 1;
}
extern "C" void __wrap__Z11load_regioni(int) { regions_loaded++; }
extern "C" void __wrap__Z10init_flt_0ii(int, int) { flights_started++; }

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
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    static bool once = false;
    env.planet = 0;
    con.planet_rad = 6378145.0f;
    con.planet_deg_mtrs = 111120.0f;
    con.sl_r_met = 1.225f;
    con.nmtomtrs = 1852.0f;
    con.mtrstonm = 1.0f / 1852.0f;
    hook_answer.fill(1);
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

  void fly(float hours, int date, float psi, float the, float vis = 40000.0f, int dome_renders = 0) {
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
    atm.vis_rep = vis;
    atm.vis_frmult = 1;
    mnw.prd_FM = 0.05f;
    ren.FOV = 60;
    ren.view_menu_TYPE = 1500;
    ren.elum_renders = dome_renders;
    glViewport(0, 0, 1024, 768);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    glFinish();
  }
};

TEST_F(WorldDraw, StartUpLoadsTheFixedTexturesStarsAndTables) {
  for (int t : {176, 225, 226, 386, 387}) EXPECT_GT(ren.tex_vram[t], 0) << t;
  // Of the runways' markings, the moon's phases and the sea's frames only
  // those a frame shows are loaded, when each is first needed.
  for (int t : {50, 145, 228, 239, 250, 251, 362}) EXPECT_EQ(ren.tex_vram[t], 0) << t;
  need_texture(239);
  EXPECT_GT(ren.tex_vram[239], 0);
  EXPECT_EQ(ren.tex_vram[240], 0);
  EXPECT_EQ(ren.tex_vram[481], 3072);
  for (int g = 0; g < 6; g++) EXPECT_GT(ren.DL_stars[g], 0) << g;
  for (int k = 0; k < 5; k++)
    EXPECT_EQ(std::memcmp(ren.raw_mon_amb[k], ren.raw_mon_dir[k], sizeof ren.raw_mon_amb[k]), 0);
  // night near black, day bright, for the clean sky's ambient light
  EXPECT_LT(ren.raw_sun_amb[0][0][2], 0.1f);
  EXPECT_GT(ren.raw_sun_amb[0][255][1], 0.3f);
}

// The images a day's flight at an airport never shows (the chute, flames,
// the aurora, runway snow, the windshield's frost, scratches and cracks)
// wait for the first drawing that shows one. Loaded there, in the
// middle of the world's drawing, the image draws just as an image loaded
// before would: its load leaves the state the drawing set up alone.
TEST_F(WorldDraw, RarelyShownImagesWaitForTheDrawingThatShowsThem) {
  const int put_off[] = {198, 208, 211, 212, 215, 217, 219, 220, 222};
  fly(12.0f, 172, 0.0f, 0.0f);
  for (int t : put_off) EXPECT_EQ(ren.tex_vram[t], 0) << t << " is not drawn by day";

  auto frost = [] {
    drawkit_support::fresh_frame();
    glClear(GL_COLOR_BUFFER_BIT);
    mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
    ren.glare_rat = 0.0f;
    // the frost blends as the drawing before it left the blending
    OGL_setstate(1, 0, 3, 5, 9, 11);
    OGL_windshield_effects(1, 0.0f, 1.0f);
    glFinish();
    return drawkit_support::block(0, 0, 1024, 768);
  };
  const std::vector<unsigned char> loaded_there = frost();
  EXPECT_GT(ren.tex_vram[217], 0) << "the frost's image";
  EXPECT_EQ(ren.tex_vram[222], 0) << "no crack drawn, none loaded";
  const std::vector<unsigned char> loaded_before = frost();
  EXPECT_TRUE(loaded_there == loaded_before);
  long lit = 0;
  for (unsigned char c : loaded_there) lit += c > 0;
  EXPECT_GT(lit, 1024 * 768) << "the frost covers the view";
}

TEST_F(WorldDraw, APlanetSwitchReloadsOnlyThePlanetImages) {
  auto redness = [] {
    std::vector<unsigned char> px((size_t)(ren.tex_dx_tot[386] * ren.tex_dy_tot[386] * 4));
    glBindTexture(GL_TEXTURE_2D, 386);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    OGL_state_changed();
    long r = 0, b = 0;
    for (size_t k = 0; k + 3 < px.size(); k += 4) {
      r += px[k];
      b += px[k + 2];
    }
    return (double)r / (double)std::max(b, 1L);
  };
  const double earth = redness();
  const int vram = ren.tex_vram[225];
  ren.tex_vram[225] = 12345;  // a reload of the fixed textures would rewrite it
  planes_loaded.clear();
  regions_loaded = flights_started = 0;
  env.planet = 1;
  init_world_rendering(2);
  EXPECT_GT(redness(), earth * 1.5) << "the red planet's images";
  EXPECT_TRUE(planes_loaded.empty() && regions_loaded == 0 && flights_started == 0);
  EXPECT_EQ(ren.tex_vram[225], 12345);
  env.planet = 0;
  init_world_rendering(2);
  EXPECT_NEAR(redness(), earth, 1e-6);
  EXPECT_EQ(ren.tex_vram[225], 12345);
  ren.tex_vram[225] = vram;
}

TEST_F(WorldDraw, AResolutionChangeReloadsEverythingOnceAndOnlyOnce) {
  auto reset = [] {
    planes_loaded.clear();
    regions_loaded = flights_started = 0;
  };
  const int res = mnw.tex_res, numacf = set.numacf;
  set.numacf = 3;
  reset();
  init_world_rendering(2);
  EXPECT_TRUE(planes_loaded.empty() && regions_loaded == 0 && flights_started == 0)
      << "no change, no work";

  const int vram = ren.tex_vram[225];
  ren.tex_vram[225] = 12345;  // the fixed textures' reload rewrites it
  mnw.tex_res = res == 2 ? 1 : 2;
  init_world_rendering(2);
  EXPECT_EQ(planes_loaded, (std::vector<int>{0, 1, 2})) << "every aircraft handled";
  EXPECT_EQ(regions_loaded, 1);
  EXPECT_EQ(flights_started, 1);
  EXPECT_NE(ren.tex_vram[225], 12345) << "the fixed textures at the new resolution";

  reset();
  init_world_rendering(2);
  EXPECT_TRUE(planes_loaded.empty() && regions_loaded == 0 && flights_started == 0) << "once only";

  // back to the resolution the other tests drew with
  mnw.tex_res = res;
  init_world_rendering(2);
  EXPECT_EQ(ren.tex_vram[225], vram);
  set.numacf = numacf;
}

TEST_F(WorldDraw, SkyAndLightTablesComeFromTheirPixels) {
  // a sky image whose every pixel says where it is, and a light image whose
  // bands say which band and row they are
  std::vector<unsigned char> sky(64 * 256 * 3), light(39 * 512 * 3);
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 64; x++) {
      unsigned char* p = &sky[(y * 64 + x) * 3];
      p[0] = (unsigned char)(x * 3), p[1] = (unsigned char)(255 - y), p[2] = (unsigned char)y;
    }
  for (int r = 0; r < 512; r++)
    for (int x = 0; x < 39; x++) {
      unsigned char* p = &light[(r * 39 + x) * 3];
      p[0] = (unsigned char)(x * 6), p[1] = (unsigned char)(r % 200), p[2] = (unsigned char)(r / 2);
    }
  static ren_struct saved;
  saved = ren;
  const std::string app = app_path, bmp = bmp_path;
  bool loaded;
  {
    bitmap_files::folder f;
    bitmap_files::write_file(f.dir + "sky.bmp", bitmap_files::make_bmp(64, 256, sky));
    bitmap_files::write_file(f.dir + "light.bmp", bitmap_files::make_bmp(39, 512, light));
    loaded = load_sky_condition(2, "sky.bmp", "light.bmp");
    // images too small for the tables are refused and change nothing
    const float before = ren.raw_sun_dir[2][300][0];
    bitmap_files::write_file(f.dir + "short_sky.bmp", bitmap_files::make_bmp(64, 255, sky));
    bitmap_files::write_file(f.dir + "narrow_light.bmp", bitmap_files::make_bmp(38, 512, light));
    EXPECT_FALSE(load_sky_condition(2, "short_sky.bmp", "light.bmp"));
    EXPECT_FALSE(load_sky_condition(2, "sky.bmp", "narrow_light.bmp"));
    EXPECT_EQ(ren.raw_sun_dir[2][300][0], before);
    EXPECT_EQ(ren.raw_sky_256[2][0][0][0][0], win_gamma[0]);
  }
  app_path = app;
  bmp_path = bmp;
  ASSERT_TRUE(loaded);
  // frame 0 at the file's bottom, row 0 its lowest line
  for (auto [f, x, y] : {std::array{0, 0, 0}, {0, 32, 5}, {7, 63, 15}, {15, 10, 9}}) {
    const int line = 16 * f + y;
    EXPECT_EQ(ren.raw_sky_256[2][f][x][y][0], win_gamma[line]) << f << " " << x << " " << y;
    EXPECT_EQ(ren.raw_sky_256[2][f][x][y][1], win_gamma[255 - line]);
    EXPECT_EQ(ren.raw_sky_256[2][f][x][y][2], win_gamma[x * 3]);
  }
  // each table reads its band's column, row by row, a byte / 255
  float (*tables[9])[512][3] = {ren.raw_sun_amb, ren.raw_sun_dir, ren.raw_sun_rgb,
                                ren.raw_mon_rgb, ren.raw_wat_rgb, ren.raw_cld_drk,
                                ren.raw_cld_lgt, ren.raw_mon_amb, ren.raw_mon_dir};
  const int column[9] = {3, 8, 13, 18, 23, 28, 33, 38, 38};
  for (int t = 0; t < 9; t++)
    for (int r : {0, 255, 511}) {
      EXPECT_FLOAT_EQ(tables[t][2][r][0], win_gamma[r / 2] / 255.0f) << t << " " << r;
      EXPECT_FLOAT_EQ(tables[t][2][r][1], win_gamma[r % 200] / 255.0f) << t << " " << r;
      EXPECT_FLOAT_EQ(tables[t][2][r][2], win_gamma[column[t] * 6] / 255.0f) << t << " " << r;
    }
  ren = saved;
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


// Brightness of a pixel at (x, y) from the window's bottom-left corner.
int brightness(int x, int y) {
  const auto p = drawkit_support::pixel(x, y);
  return p[0] + p[1] + p[2];
}

// Puts the region's centre under the fixture's aircraft (34 N, 0 E), so that
// the region frame and the aircraft's level frame agree; gives back what it
// replaced.
struct centred_region {
  float lat = env.lat_sou, lon = env.lon_wes;
  centred_region() {
    env.lat_sou = 33.0f;
    env.lon_wes = -1.5f;
  }
  ~centred_region() {
    env.lat_sou = lat;
    env.lon_wes = lon;
  }
};

TEST_F(WorldDraw, TheSunIsARoundDisc) {
  centred_region centre;
  // At the fixture's lowest texture resolution the sun's image is a few
  // texels across. The sun straight ahead, in air clear enough for no halo.
  mnw.locl_date_jan1 = 163;
  mnw.zulu_time = 17.0f * 3600.0f;
  flt[0].dob_lat = 34.0;
  flt[0].dob_lon = 0.0;
  sky_compute_positions(1.0f);
  hook_answer[2] = 0;
  // one dome render: a dome projection has no glare, which would brighten
  // the sky round the disc
  fly(17.0f, 163, sky_pos.psi[0], sky_pos.the[0], 50000.0f, 1);
  hook_answer[2] = 1;
  save_shot("sun.png");
  // the quad's half-size on the screen: 0.04 of the distance
  const double c = 0.04 / std::tan(30.0 * D2R) * 512.0;
  const int in = (int)std::lround(0.25 * c), out = (int)std::lround(0.55 * c);
  const int cx = 512, cy = 384;
  const int sky = brightness(cx + (int)(2 * c), cy);
  const int on_axis[4] = {brightness(cx + in, cy), brightness(cx - in, cy), brightness(cx, cy + in),
                          brightness(cx, cy - in)};
  const int corner[4] = {brightness(cx + out, cy + out), brightness(cx - out, cy + out),
                         brightness(cx + out, cy - out), brightness(cx - out, cy - out)};
  for (int k = 0; k < 4; k++) {
    EXPECT_GT(on_axis[k], sky + 120) << "the disc reaches out on every side: " << k;
    EXPECT_LT(std::abs(corner[k] - sky), 40) << "round, not square: the quad's corner " << k << " shows sky";
  }
}

TEST_F(WorldDraw, TheHorizonFollowsAPinholeCamera) {
  // a sky of one colour over a horizon row of another: the band below the
  // horizon takes the horizon row's colour, the dome above turns to the sky's
  unsigned char saved[16][64][16][3];
  std::memcpy(saved, ren.raw_sky_256[0], sizeof saved);
  for (int f = 0; f < 16; f++)
    for (int x = 0; x < 64; x++)
      for (int y = 0; y < 16; y++) {
        unsigned char* p = ren.raw_sky_256[0][f][x][y];
        p[0] = y == 0 ? 200 : 0;
        p[1] = 0;
        p[2] = y == 0 ? 0 : 200;
      }
  hook_answer[2] = 0;
  const float half = std::tan(30.0 * D2R);
  for (float pitch : {-20.0f, -10.0f, -3.0f, 0.0f, 4.0f, 12.0f, 20.0f}) {
    fly(12.0f, 172, 0.0f, pitch);
    const double R = con.planet_rad, h = ren.view_ele;
    const double dip = std::acos(R / (R + h));
    const double want = 384.0 + std::tan(-dip - pitch * D2R) / (half * 0.75) * 384.0;
    int row = -1;
    for (int y = 0; y < 768 && row < 0; y++)
      if (drawkit_support::pixel(512, y)[2] > 1) row = y;
    EXPECT_NEAR(row, want, 1.0) << "pitch " << pitch;
  }
  hook_answer[2] = 1;
  std::memcpy(ren.raw_sky_256[0], saved, sizeof saved);
}

TEST_F(WorldDraw, DrawingHooksComeInOrderAndVetoOnlyTheirPass) {
  auto terrain_strips = [] {
    int n = 0;
    for (const auto& p : gl_record::got().prims) n += p.mode == GL_TRIANGLE_STRIP;
    return n;
  };
  hook_calls.clear();
  gl_record::start();
  draw_overlay = true;
  fly(12.0f, 172, 90.0f, -10.0f);
  draw_overlay = false;
  // 10 and 11 round the aircraft seen from outside, in the sky pass
  EXPECT_EQ(hook_calls, (std::vector<int>{1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_GT(terrain_strips(), 0);
  const size_t prims = gl_record::got().prims.size();

  hook_answer[2] = 0;
  gl_record::start();
  fly(12.0f, 172, 90.0f, -10.0f);
  EXPECT_EQ(terrain_strips(), 0);
  EXPECT_GT(gl_record::got().prims.size(), 0u) << "the sky is still drawn";
  EXPECT_LT(gl_record::got().prims.size(), prims);
  hook_answer[2] = 1;
}

TEST_F(WorldDraw, NearAndFarClipFollowTheHeight) {
  fly(12.0f, 172, 90.0f, 0.0f);  // 300 m up
  EXPECT_NEAR(frame_last.near_clip, 50.0f, 1.0f) << "a quarter of the height, at most 50 m";
  EXPECT_GE(frame_last.far_clip, 1.05f * 1852.0f);
  fly(12.0f, 172, 90.0f, 0.0f, 500.0f);
  EXPECT_NEAR(frame_last.far_clip, 1.05f * 1852.0f, 1.0f);
}

// Tracks the view for a number of passes of 0.05 s.
void passes(int n) {
  for (int k = 0; k < n; k++) WORLD_view_per_frame();
}

TEST_F(WorldDraw, CameraViewsAndLimits) {
  mnw.prd_FM = 0.05f;
  flt[0].dob_x = 1000;
  flt[0].dob_y = 500;
  flt[0].dob_z = -2000;
  flt[0].psi = 0;
  flt[0].the = 0;
  flt[0].phi = 0;
  veh[0].size_x = 10;
  veh[0].size_tot = 2;
  ren.local_y_vp = 0;

  // chase: along the heading up to 10 m/s, the path from 20 m/s, between at 15
  ren.circ_dist = 30;
  for (auto [speed, bearing] : {std::pair{5.0f, 180.0f}, {15.0f, 225.0f}, {25.0f, 270.0f}}) {
    flt[0].vx = speed;  // flying east, nose north
    flt[0].vy = flt[0].vz = 0;
    flt[0].V_msc = speed;
    ren.view_menu_TYPE = 1518;
    passes(200);
    const float dx = ren.view_xyz[0] - 1000, dz = ren.view_xyz[2] + 2000;
    float b = (float)(std::atan2(dx, -dz) / D2R);
    if (b < 0) b += 360;
    EXPECT_NEAR(b, bearing, 1.0f) << speed << " m/s";
  }

  // a fixed point 4 s ahead, put off by 1.5 times the span on each axis
  flt[0].vx = flt[0].vy = 0;
  flt[0].vz = -100;
  flt[0].V_msc = 100;
  ren.view_menu_TYPE = 1521;
  WORLD_view_per_frame();
  EXPECT_NEAR(ren.view_xyz[0], 1015.0f, 0.01f);
  EXPECT_NEAR(ren.view_xyz[1], 515.0f, 0.01f);
  EXPECT_NEAR(ren.view_xyz[2], -2385.0f, 0.01f);
  passes(20);
  EXPECT_NEAR(ren.view_xyz[2], -2385.0f, 0.01f) << "the camera stays where it was put";

  // outside views never go below 1.7 m over the ground under the eye
  ren.local_y_vp = 600;
  passes(1);
  EXPECT_GE(ren.view_xyz[1], 601.7f - 0.01f);
  ren.local_y_vp = 0;

  // zoom limits and the rate of approach
  ren.view_menu_TYPE = 1500;
  passes(1);
  ren.zoom_req = 0.5f;
  passes(1);
  EXPECT_EQ(ren.zoom_req, 1.0f);
  ren.zoom_req = 10000.0f;
  passes(1);
  EXPECT_EQ(ren.zoom_req, 5000.0f);
  EXPECT_NEAR(ren.zoom_act, 1.3f, 1e-4f) << "at most 6 x prd of itself a pass";

  // the attitude is folded past the vertical
  flt[0].the = 100;
  flt[0].psi = 10;
  flt[0].phi = 20;
  passes(1);
  EXPECT_NEAR(ren.basic_the, 80.0f, 1e-3f);
  EXPECT_NEAR(ren.basic_psi, 190.0f, 1e-3f);
  EXPECT_NEAR(ren.basic_phi, 160.0f, 1e-3f);

  // values that are not numbers are dropped
  flt[0].the = 0;
  ren.view_xyz[1] = NAN;
  ren.FOV = NAN;
  passes(1);
  EXPECT_TRUE(std::isfinite(ren.view_xyz[1]));
  EXPECT_TRUE(std::isfinite(ren.final_the));
  EXPECT_EQ(ren.FOV, 45.0f);
  ren.FOV = 200.0f;
  passes(1);
  EXPECT_EQ(ren.FOV, 160.0f);
  ren.FOV = 60.0f;

  // the side views look aside
  flt[0].psi = 0;
  ren.view_menu_TYPE = 1508;
  passes(1);
  EXPECT_NEAR(ren.final_psi, 90.0f, 1e-3f);
  ren.view_menu_TYPE = 1500;
  passes(1);
}

TEST_F(WorldDraw, APeerThatSuppliesTheCameraKeepsItWhereItPutsIt) {
  mnw.prd_FM = 0.05f;
  flt[0].dob_x = 1000;
  flt[0].dob_y = 500;
  flt[0].dob_z = -2000;
  flt[0].the = flt[0].phi = 0;
  flt[0].psi = 90;
  ren.view_menu_TYPE = 1500;
  passes(1);

  // the peer's eye far from the aircraft, looking north-west and up
  net.getting_camera = 1;
  ren.view_xyz[0] = 5000;
  ren.view_xyz[1] = 800;
  ren.view_xyz[2] = 3000;
  ren.basic_psi = 315;
  ren.basic_the = 10;
  ren.basic_phi = 0;
  passes(5);
  EXPECT_EQ(ren.view_xyz[0], 5000.0f);
  EXPECT_EQ(ren.view_xyz[2], 3000.0f);
  EXPECT_NEAR(ren.final_psi, 315.0f, 1e-3f);
  EXPECT_NEAR(ren.final_the, 10.0f, 1e-3f);

  // what the peer sends that is not a number gives way to the last good camera
  ren.view_xyz[1] = NAN;
  ren.basic_psi = INFINITY;
  passes(1);
  EXPECT_EQ(ren.view_xyz[1], 800.0f);
  EXPECT_EQ(ren.basic_psi, 315.0f);

  // once the peer stops, the cockpit view takes the eye back to the aircraft
  net.getting_camera = 0;
  passes(1);
  EXPECT_NEAR(ren.view_xyz[0], 1000.0f, 5.0f);
  EXPECT_NEAR(ren.basic_psi, 90.0f, 1e-3f);
}

// The runway view glides to the runway end nearest the aircraft (taxiway
// segments left out); the tower view to the tower, else the beacon, else the
// first start location.
TEST_F(WorldDraw, RunwayAndTowerViewsUseTheLocalAirport) {
  mnw.prd_FM = 0.05f;
  env.lat_sou = 34;
  env.lon_wes = -118;
  vec_apt.assign(1, vec_apt_struct{});
  vec_apt_struct& a = vec_apt[0];
  a.h = 100.0f;
  const double lat = 34.5, lon = -117.5;
  vec_rwy_struct rwy{}, taxi{};
  rwy.lat = (float)lat;
  rwy.lon = (float)lon;
  rwy.psi_true = 90.0f;
  rwy.len = 2000.0f;
  std::memcpy(rwy.num_str, "09", 2);
  double cx, cy, cz;
  xyz_with_latlonel(&cx, &cy, &cz, lat, lon, a.h);
  taxi = rwy;
  taxi.len = 100.0f;
  taxi.num_str[0] = 'x';
  double tlat, tlon, tele;
  latlonel_with_xyz(&tlat, &tlon, &tele, cx - 1300.0, cy, cz);
  taxi.lat = (float)tlat;
  taxi.lon = (float)tlon;
  a.rwy = {taxi, rwy};
  msc.loc_apt_wrl = 0;
  flt[0].dob_x = cx - 1200.0;
  flt[0].dob_y = cy + 50.0;
  flt[0].dob_z = cz;
  flt[0].vx = flt[0].vy = flt[0].vz = 0;
  ren.local_y_vp = -1000;
  ren.view_menu_TYPE = 1516;
  WORLD_view_per_frame();
  EXPECT_NEAR(ren.spot_x, cx - 995.0, 1.0);
  EXPECT_NEAR(ren.spot_y, cy, 0.5);
  EXPECT_NEAR(ren.spot_z, cz, 1.0);
  passes(200);
  EXPECT_NEAR(ren.view_xyz[0], cx - 995.0, 2.0) << "the camera glides to the spot";

  // the tower view, with each fallback in turn
  struct where {
    double lat, lon, up;
  };
  a.sta.assign(1, vec_sta_struct{});
  a.sta[0].lat = (float)(lat + 0.01);
  a.sta[0].lon = (float)lon;
  for (const where w : {where{lat + 0.02, lon + 0.01, 30.0}, where{lat - 0.02, lon, 20.0},
                        where{lat + 0.01, lon, 1.8}}) {
    a.twr_lat = a.twr_lon = a.bcn_lat = a.bcn_lon = 0.0f;
    if (w.up == 30.0) {
      a.twr_lat = (float)w.lat;
      a.twr_lon = (float)w.lon;
      a.twr_hgt = 30.0f;
    } else if (w.up == 20.0) {
      a.bcn_lat = (float)w.lat;
      a.bcn_lon = (float)w.lon;
    }
    double x, y, z;
    xyz_with_latlonel(&x, &y, &z, (float)w.lat, (float)w.lon, a.h + w.up);
    ren.view_menu_TYPE = 1515;
    passes(400);
    EXPECT_NEAR(ren.view_xyz[0], x, 1.0) << w.up;
    EXPECT_NEAR(ren.view_xyz[1], y, 1.0) << w.up;
    EXPECT_NEAR(ren.view_xyz[2], z, 1.0) << w.up;
  }
  vec_apt.clear();
  ren.view_menu_TYPE = 1500;
  passes(1);
}

TEST_F(WorldDraw, ReplayToggleTellsTheInstructorStation) {
  const int sock = OS_udp_open(0);
  ASSERT_GE(sock, 0);
  net.use_ip[17] = 1;
  std::snprintf(net.their_ip_str[17], sizeof net.their_ip_str[17], "127.0.0.1");
  std::snprintf(net.their_port_str[17], sizeof net.their_port_str[17], "%d", OS_udp_port(sock));
  NET_re_init();
  ASSERT_TRUE(net.got_ip[17]);
  auto take = [&] {
    std::vector<std::string> got;
    unsigned char buf[3000];
    while (OS_udp_waiting(sock)) {
      const int n = OS_udp_receive(sock, buf, sizeof buf, nullptr, nullptr);
      if (n < 0) break;
      got.emplace_back((const char*)buf, 4);
    }
    return got;
  };
  mnw.replay_mode = 0;
  // inside the loaded region, so that coming back needs no other region
  flt[0].dob_lat = env.lat_sou + 1.0;
  flt[0].dob_lon = env.lon_wes + 1.5;
  flt[0].psi = 77;
  ren.view_menu_ACTION = 1533;
  WORLD_view_per_frame();
  EXPECT_EQ(mnw.replay_mode, 5);
  EXPECT_EQ(take(), std::vector<std::string>{"STOP"});
  flt[0].psi = 100;
  ren.view_menu_ACTION = 1533;
  WORLD_view_per_frame();
  EXPECT_EQ(mnw.replay_mode, 0);
  EXPECT_EQ(take(), std::vector<std::string>{"RFLY"});
  EXPECT_NEAR(flt[0].psi, 77.0f, 0.01f) << "the kept situation comes back";
  net.use_ip[17] = 0;
  NET_close();
  OS_udp_close(sock);
}

TEST_F(WorldDraw, TheViewConeKeepsTheCellsAheadAndDropsThoseBehind) {
  fly(12.0f, 172, 0.0f, -5.0f);  // over (4000, 0), looking north
  auto cell = [](float x, float z) {
    return std::pair{(int)std::lround(x / 200.0f + 225), (int)std::lround(-z / 200.0f + 200)};
  };
  const auto [ia, ja] = cell(4000, -3000);
  const auto [ib, jb] = cell(4000, 8000);
  const auto [ic, jc] = cell(20000, -3000);
  EXPECT_EQ(ter_inrange[ia][ja], 1) << "ahead";
  EXPECT_EQ(ter_inrange[ib][jb], 0) << "8 km behind";
  EXPECT_EQ(ter_inrange[ic][jc], 0) << "far off to the side";
}

TEST(WaterTexture, SeaStateFromWindAndWavesAndFrameFromPhase) {
  struct Case {
    float wind, amp, phase;
    int want;
  };
  const Case cases[] = {{0, 0, 0.0f, 251}, {0, 1.5f, 0.0f, 251 + 96}, {20, 0, 0.0f, 251 + 96},
                        {5, 0, 0.0f, 251 + 32}, {0, 0, 1.0f, 266}, {0, 0, 0.5f, 259}};
  mnw.prd_FM = 0.0f;
  for (const Case& c : cases) {
    atm.set_wind_spd_kts[0] = c.wind;
    atm.wave_amp = c.amp;
    set_water_phase(c.phase);
    EXPECT_EQ(water_tex(), c.want) << c.wind << " kt, " << c.amp << " m, phase " << c.phase;
  }
  atm.set_wind_spd_kts[0] = 0;
  atm.wave_amp = 0;
}

star_lists parse(const std::string& text) {
  return parse_star_catalogue((const unsigned char*)text.data(), 0, (int)text.size());
}

TEST(StarCatalogue, StarsGoToTheirBandsAndTheCatalogueEndsWhereItSays) {
  // Sirius on its sphere of 1759.4 m
  star_lists l = parse("6.7525 -16.716 -1.46 Sirius\n2.5302 +89.264 1.97 Polaris\n99\n");
  ASSERT_EQ(l.band[0].size(), 1u);
  EXPECT_NEAR(l.band[0][0][0], -1652.5f, 0.1f);
  EXPECT_NEAR(l.band[0][0][1], 329.8f, 0.1f);
  EXPECT_NEAR(l.band[0][0][2], 506.1f, 0.1f);
  EXPECT_EQ(l.band[1].size(), 1u);
  EXPECT_FALSE(l.made[2]);

  // a first star of magnitude 2: list 0 opened empty, list 1 holds it
  l = parse("1 0 2.0 A\n99\n");
  EXPECT_TRUE(l.made[0]);
  EXPECT_TRUE(l.band[0].empty());
  EXPECT_EQ(l.band[1].size(), 1u);

  // a jump over several bands leaves every list between, empty
  l = parse("1 0 0.5 A\r\n2 0 7.9 B\r\n99\r\n");
  for (int n = 0; n < 6; n++) EXPECT_TRUE(l.made[n]) << n;
  EXPECT_EQ(l.band[0].size(), 1u);
  EXPECT_EQ(l.band[5].size(), 1u);
  EXPECT_TRUE(l.band[3].empty());

  // 24 hours still adds; above 24 hours closes, and nothing after it counts
  l = parse("24 0 1 A\n25 0 1 B\n3 0 1 C\n99\n");
  EXPECT_EQ(l.band[0].size(), 1u);

  // "99" without a line end is a star line (and 99 hours closes); a
  // catalogue without an end marker or a closing line ends with the data,
  // even in the middle of a number
  l = parse("1 0 1 A\n99");
  EXPECT_EQ(l.band[0].size(), 1u);
  l = parse("1 0 1 A\n2 0 1 B\n3 -1");
  EXPECT_EQ(l.band[0].size(), 3u);
  l = parse("");
  EXPECT_FALSE(l.made[0]);
}

// A midsummer sky at 34 degrees north at `hour` local time, no cloud layers,
// seen from 100 m: the sun and moon placed for the colour tests.
void clear_sky_at(int hour) {
  mnw.locl_time = mnw.zulu_time = hour * 3600.0f;
  mnw.locl_date_jan1 = 172;
  flt[0].dob_lat = 34.0;
  flt[0].dob_lon = 0.0;
  atm.cld_type[0] = atm.cld_type[1] = 0;
  ren.view_ele = 100;
  sky_compute_positions(1.0f);
}

// Tables that differ at every condition, frame, column, row and channel:
// each texel of the sky blends its own column, row and channel of the two
// frames of the time of day, over the weighted conditions.
TEST(SkyColours, EachTexelBlendsItsOwnPlaceOfTheTables) {
  static unsigned char saved[5][16][64][16][3];
  std::memcpy(saved, ren.raw_sky_256, sizeof saved);
  for (int k = 0; k < 5; k++)
    for (int f = 0; f < 16; f++)
      for (int i = 0; i < 64; i++)
        for (int j = 0; j < 16; j++)
          for (int c = 0; c < 3; c++)
            ren.raw_sky_256[k][f][i][j][c] = (unsigned char)((k * 71 + f * 37 + i * 13 + j * 29 + c * 101) % 256);
  // morning, half hazy, half cloudless, no fog blended in
  clear_sky_at(8);
  sky_compute_colors(0.375f, 1.0f, 7.5f);
  int f1, f2;
  float fr1, fr2;
  get_time_frames(&f1, &f2, &fr1, &fr2, sky_pos.the[0]);
  ASSERT_GT(fr1 * fr2, 0.0f);
  int weighted = 0;
  for (float w : sky_cond_weight) weighted += w > 0.0f;
  ASSERT_GE(weighted, 2);
  for (int j = 0; j < 16; j++)
    for (int i = 0; i < 64; i++)
      for (int c = 0; c < 3; c++) {
        float want = 0.0f;
        for (int k = 0; k < 5; k++)
          want += sky_cond_weight[k] * (fr1 * ren.raw_sky_256[k][f1][i][j][c] + fr2 * ren.raw_sky_256[k][f2][i][j][c]);
        ASSERT_NEAR(ren.sky_256[j][i][c], std::min(want, 255.0f), 1.0f) << i << "," << j << "," << c;
      }
  std::memcpy(ren.raw_sky_256, saved, sizeof saved);
}

TEST(SkyColours, VisibilityBlendsCleanAndFoggyAndFillsTheSkyWithFogAtOneMile) {
  // clean sky all 40, foggy all 200, the rest 0: the blend is plain to see
  static unsigned char saved[5][16][64][16][3];
  std::memcpy(saved, ren.raw_sky_256, sizeof saved);
  std::memset(ren.raw_sky_256, 0, sizeof ren.raw_sky_256);
  std::memset(ren.raw_sky_256[0], 40, sizeof ren.raw_sky_256[0]);
  std::memset(ren.raw_sky_256[2], 200, sizeof ren.raw_sky_256[2]);
  // midday, where no moonlight dims the fog
  clear_sky_at(12);
  sky_compute_colors(1.0f, 1.0f, 7.5f);
  for (int j : {0, 7, 15})
    for (int c = 0; c < 3; c++) EXPECT_NEAR(ren.sky_256[j][10][c], 120, 2) << j;
  sky_compute_colors(1.0f, 1.0f, 1.0f);
  for (int j : {0, 7, 15})
    for (int c = 0; c < 3; c++) EXPECT_NEAR(ren.sky_256[j][40][c], 255.0f * ren.fog_rgb[c], 1.0f) << j;
  EXPECT_NEAR(ren.fog_rgb[0], 200.0f / 255.0f, 0.01f);
  // a sun elevation that is not a number keeps every index in its table
  int i1, i2;
  float r1, r2;
  get_time_pixels(&i1, &i2, &r1, &r2, NAN);
  EXPECT_TRUE(i1 >= 0 && i2 <= 511);
  get_time_frames(&i1, &i2, &r1, &r2, NAN);
  EXPECT_TRUE(i1 >= 0 && i2 <= 15);
  std::memcpy(ren.raw_sky_256, saved, sizeof saved);
}


// ---- meteors, aurora and the planet from orbit -------------------------------------------

// The globe is built only once OpenGL is up, which the window here is.
void place_globe() {
  const int inited = g_OGL_inited;
  g_OGL_inited = 1;
  SP_finish_planet();
  g_OGL_inited = inited;
}

void build_globe() {
  place_globe();
  planet_globe_list();
}

// The frame's pixels, 3 bytes each, rows from the bottom.
std::vector<unsigned char> frame_pixels() { return drawkit_support::block(0, 0, 1024, 768); }

// The brightest pixel (r + g + b) within 2 pixels of (x, y) in a frame.
int brightest_near(const std::vector<unsigned char>& px, int x, int y) {
  int best = 0;
  for (int v = y - 2; v <= y + 2; v++)
    for (int u = x - 2; u <= x + 2; u++) {
      if (u < 0 || u >= 1024 || v < 0 || v >= 768) continue;
      const size_t k = ((size_t)v * 1024 + (size_t)u) * 3;
      best = std::max(best, px[k] + px[k + 1] + px[k + 2]);
    }
  return best;
}

// Pixels of the upper half where the second frame is greener than the first.
int greener_above(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  int n = 0;
  for (size_t k = 1024 * 384 * 3; k + 2 < a.size(); k += 3)
    if (b[k + 1] > a[k + 1] + 8) n++;
  return n;
}

TEST_F(WorldDraw, TheAuroraShowsToTheNorthInADarkClearSkyOnly) {
  centred_region centre;
  mnw.puff01 = 0;
  hook_answer[2] = 0;
  // the frame with the aurora and the same frame without it
  auto with_and_without = [&](float hours, float psi) {
    atm.plot_aurora = 0;
    fly(hours, 354, psi, 15.0f);  // new moon, long night
    const std::vector<unsigned char> off = frame_pixels();
    atm.plot_aurora = 1;
    sky_reset_state();
    HL_srand(5);
    fly(hours, 354, psi, 15.0f);
    return greener_above(off, frame_pixels());
  };
  EXPECT_GT(with_and_without(0.0f, 0.0f), 20000) << "midnight, looking north";
  save_shot("aurora.png");
  EXPECT_EQ(with_and_without(0.0f, 180.0f), 0) << "looking south";
  EXPECT_EQ(with_and_without(12.0f, 0.0f), 0) << "by day";
  atm.cld_type[0] = 5;  // under an overcast's tops
  atm.base_h_MSL[0] = 200;
  atm.tops_h_MSL[0] = 600;
  EXPECT_EQ(with_and_without(0.0f, 0.0f), 0) << "under an overcast";
  atm.cld_type[0] = 0;
  atm.plot_aurora = 1;
  hook_answer[2] = 1;
}

TEST_F(WorldDraw, TheAuroraRibbonsStartSizedAndStayInRange) {
  centred_region centre;
  atm.plot_aurora = 1;
  sky_reset_state();
  HL_srand(9);
  hook_answer[2] = 0;
  fly(0.0f, 354, 0.0f, 15.0f);
  ASSERT_TRUE(sky_aurora_started);
  for (const aurora_ribbon& a : sky_aurora) {
    EXPECT_NEAR(a.dx, 1759.4f, 10.0f);
    EXPECT_NEAR(a.dy, 0.5f * 1759.4f, 10.0f);
  }
  // a long night: springs and pushes keep the ribbons near their mean size,
  // the split and the opacity in 0..1
  for (int k = 0; k < 300; k++) {
    mnw.prd_FM = 0.05f;
    sky_draw(20000.0f, 1.0f, 1.0f, 20.0f);
  }
  for (const aurora_ribbon& a : sky_aurora) {
    EXPECT_GT(a.dx, 0.8f * 1759.4f);
    EXPECT_LT(a.dx, 1.2f * 1759.4f);
    EXPECT_TRUE(a.cx >= 0.0f && a.cx <= 1.0f);
    EXPECT_TRUE(a.al >= 0.0f && a.al <= 1.0f);
  }
  hook_answer[2] = 1;
}

TEST(SkyMeteors, StartOnTheTickAtTheRateOfTheCode) {
  mnw.x1_pix = -100;
  mnw.x2_pix = 1124;
  mnw.y1_pix = 0;
  mnw.y2_pix = 768;
  // one meteor in 10 / time_between_shots of the ticks
  const struct {
    int code;
    float seconds;
  } rates[] = {{0, 300}, {1, 600}, {2, 300}, {3, 150}, {4, 30}};
  for (const auto& r : rates) {
    atm.meteorite_code = r.code;
    HL_srand(11);
    mnw.puff01 = 1;
    const int ticks = 60000;
    int started = 0;
    for (int k = 0; k < ticks; k++) {
      if (!sky_meteor_step()) continue;
      started++;
      const sky_meteor_state& m = sky_meteor;
      ASSERT_TRUE(m.sx >= -100 && m.sx <= 1124 && m.sy >= 0 && m.sy <= 768);
      ASSERT_TRUE(m.dx >= -16 && m.dx <= 16 && m.dy >= -16 && m.dy <= -4) << "falling";
      ASSERT_EQ(m.burn_time, 0.0f);
    }
    EXPECT_NEAR(started, ticks * 10.0f / r.seconds, 0.12f * ticks * 10.0f / r.seconds) << "code " << r.code;
  }
  // between the ticks none starts
  mnw.puff01 = 0;
  atm.meteorite_code = 4;
  int started = 0;
  for (int k = 0; k < 1000; k++) started += sky_meteor_step();
  EXPECT_EQ(started, 0);
  atm.meteorite_code = 2;
}

TEST_F(WorldDraw, AMeteorStreaksByItsStepEachRenderAndBurnsOutAfterTwoSeconds) {
  centred_region centre;
  mnw.x1_pix = 0;
  mnw.x2_pix = 1024;
  mnw.y1_pix = 0;
  mnw.y2_pix = 768;
  mnw.puff01 = 0;
  atm.plot_aurora = 0;
  hook_answer[2] = 0;
  sky_reset_state();
  sky_meteor = {300, 700, 12, -8, 0};
  fly(0.0f, 354, 0.0f, 40.0f);  // a dark sky
  EXPECT_EQ(sky_meteor.sx, 312.0f);
  EXPECT_EQ(sky_meteor.sy, 692.0f);
  // the streak from (312, 692) to (324, 684): bright on the sky
  EXPECT_GT(brightest_near(frame_pixels(), 318, 688), 500);
  EXPECT_LT(brightest_near(frame_pixels(), 318, 660), 100);
  int renders = 1;
  while (sky_meteor.burn_time < 2.0f && renders < 100) {
    fly(0.0f, 354, 0.0f, 40.0f);
    renders++;
  }
  EXPECT_NEAR(renders, 40, 1) << "2 s at 0.05 s a render";
  EXPECT_EQ(sky_meteor.sx, 300.0f + 12.0f * renders);
  const std::vector<unsigned char> last = frame_pixels();
  fly(0.0f, 354, 0.0f, 40.0f);
  EXPECT_EQ(sky_meteor.sx, 300.0f + 12.0f * renders) << "burnt out: it moves no more";
  // the last streak, and nothing where it was after that
  const int x = (int)sky_meteor.sx + 6, y = (int)sky_meteor.sy - 4;
  EXPECT_GT(brightest_near(last, x, y), 500);
  EXPECT_LT(brightest_near(frame_pixels(), x, y), 100);
  atm.plot_aurora = 1;
  hook_answer[2] = 1;
}

TEST_F(WorldDraw, ThePlanetShowsFromOrbitAndNotFromLowLevel) {
  centred_region centre;
  place_globe();
  hook_answer[2] = 0;
  // 300 m up, looking down: only the fogged band is below the horizon
  fly(12.0f, 172, 0.0f, -30.0f);
  EXPECT_FALSE(frame_last.planet_drawn);
  EXPECT_EQ(ren.DL_planet_real, 0) << "the globe's list is compiled when a frame first shows it";
  auto colours_below = [](int top) {
    std::vector<unsigned char> px = drawkit_support::block(0, 0, 1024, top);
    std::set<int> seen;
    for (size_t k = 0; k + 2 < px.size(); k += 3) seen.insert(px[k] << 16 | px[k + 1] << 8 | px[k + 2]);
    return seen.size();
  };
  EXPECT_LE(colours_below(200), 2u) << "one fog colour";

  // 300 km up at noon, looking north and down: the lit, textured globe
  // below the horizon, black space above it
  hook_answer[2] = 1;
  flt[0].dob_y = 300000;
  mnw.locl_date_jan1 = 172;
  mnw.zulu_time = mnw.locl_time = 12.0f * 3600.0f;
  flt[0].the = -20.0f;
  flt[0].psi = 0.0f;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();
  glFinish();
  save_shot("orbit.png");
  EXPECT_TRUE(frame_last.planet_drawn);
  EXPECT_GT(ren.DL_planet_real, 0);
  EXPECT_EQ(ren.ground_is_vis, 0) << "too high for the terrain";
  const double R = con.planet_rad, h = ren.view_ele;
  const double dip = std::acos(R / (R + h));
  const double half = std::tan(30.0 * D2R);
  const int horizon = (int)(384.0 + std::tan(-dip + 20.0 * D2R) / (half * 0.75) * 384.0);
  ASSERT_GT(horizon, 250);
  ASSERT_LT(horizon, 700);
  EXPECT_GT(colours_below(horizon - 30), 200u) << "textured";
  std::vector<unsigned char> px = drawkit_support::block(0, 0, 1024, horizon - 30);
  long sum = 0;
  for (unsigned char c : px) sum += c;
  // in the thin air up there no light is scattered into the shadows: the
  // globe is lit by the sun alone
  EXPECT_GT(sum / (long)px.size(), 15) << "lit by the sun";
  EXPECT_LT(brightness(512, std::min(767, horizon + 40)), 30) << "space above the limb";
}

TEST_F(WorldDraw, TheGlobeBindsBothItsImagesWhateverIsBoundWhenItIsBuilt) {
  // a list only holds the binds that reach OpenGL while it is compiled
  OGL_bind(386, 0);
  gl_record::start();
  build_globe();
  EXPECT_EQ(gl_record::got().binds, 2);
  OGL_bind(0, 0);
}



// Where the sun's disc lies on the screen (its bright pixels' centre) when
// the view is aimed at it along the aircraft's own horizon, with the
// region's centre at (lat_sou + 1, lon_wes + 1.5) and the aircraft at 34 N, 0 E.
std::pair<double, double> sun_on_screen(float lat_sou, float lon_wes) {
  const float keep_lat = env.lat_sou, keep_lon = env.lon_wes;
  env.lat_sou = lat_sou;
  env.lon_wes = lon_wes;
  const double lat = 34.0, lon = 0.0;
  mnw.locl_date_jan1 = 163;
  mnw.zulu_time = mnw.locl_time = 15.5f * 3600.0f;
  flt[0].dob_lat = lat;
  flt[0].dob_lon = lon;
  sky_compute_positions(1.0f);
  // the sun's direction in the aircraft's east, north and up, then in the
  // region frame
  const double ps = sky_pos.psi[0] * D2R, th = sky_pos.the[0] * D2R;
  const double enu[3] = {std::sin(ps) * std::cos(th), std::cos(ps) * std::cos(th), std::sin(th)};
  double p[3], pe[3], pn[3], pu[3];
  xdob_xyz_with_latlonel(&p[0], &p[1], &p[2], lat, lon, 0.0);
  xdob_xyz_with_latlonel(&pe[0], &pe[1], &pe[2], lat, lon + 0.001, 0.0);
  xdob_xyz_with_latlonel(&pn[0], &pn[1], &pn[2], lat + 0.001, lon, 0.0);
  xdob_xyz_with_latlonel(&pu[0], &pu[1], &pu[2], lat, lon, 1000.0);
  double d[3];
  for (int c = 0; c < 3; c++) {
    const double e = (pe[c] - p[c]) / std::hypot(pe[0] - p[0], pe[1] - p[1], pe[2] - p[2]);
    const double n = (pn[c] - p[c]) / std::hypot(pn[0] - p[0], pn[1] - p[1], pn[2] - p[2]);
    d[c] = enu[0] * e + enu[1] * n + enu[2] * (pu[c] - p[c]) / 1000.0;
  }
  flt[0].dob_x = p[0];
  flt[0].dob_y = p[1] + 300.0;
  flt[0].dob_z = p[2];
  flt[0].psi = (float)(std::atan2(d[0], -d[2]) / D2R);
  flt[0].the = (float)(std::asin(d[1]) / D2R);
  flt[0].phi = 0;
  atm.vis_rep = 50000.0f;
  atm.vis_frmult = 1;
  mnw.prd_FM = 0.05f;
  ren.FOV = 60;
  ren.view_menu_TYPE = 1500;
  hook_answer[2] = 0;
  glViewport(0, 0, 1024, 768);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();
  glFinish();
  hook_answer[2] = 1;
  env.lat_sou = keep_lat;
  env.lon_wes = keep_lon;
  const std::vector<unsigned char> px = frame_pixels();
  double sx = 0, sy = 0, n = 0;
  for (int y = 234; y < 534; y++)
    for (int x = 362; x < 662; x++) {
      const size_t k = ((size_t)y * 1024 + x) * 3;
      if (px[k] + px[k + 1] + px[k + 2] < 450) continue;
      sx += x;
      sy += y;
      n++;
    }
  if (n < 20) return {-1.0, -1.0};
  return {sx / n, sy / n};
}

TEST_F(WorldDraw, FarFromTheRegionsCentreTheSunStandsOverTheAircraftsOwnHorizon) {
  const auto centred = sun_on_screen(33.0f, -1.5f);
  EXPECT_NEAR(centred.first, 511.5, 6.0);
  EXPECT_NEAR(centred.second, 383.5, 6.0);
  // the region's centre 3 degrees south and 2 west of the aircraft: the
  // region frame leans against the aircraft's level by 3.6 degrees, some
  // 60 pixels, and the sun stays where the aircraft's own sky puts it
  for (auto [lat_sou, lon_wes] : {std::pair{30.0f, -3.5f}, {36.0f, 1.5f}}) {
    const auto off = sun_on_screen(lat_sou, lon_wes);
    EXPECT_NEAR(off.first, centred.first, 1.0) << lat_sou << " " << lon_wes;
    EXPECT_NEAR(off.second, centred.second, 1.0) << lat_sou << " " << lon_wes;
  }
}

}  // namespace

namespace {

// What lies under the aircraft is found anew in every render: whatever an
// earlier start or pass said, a frame over plain terrain leaves no deck,
// runway or object top under it. A peer that supplies the terrain keeps its
// surface code.
TEST_F(WorldDraw, EveryFrameForgetsWhatLayUnderTheAircraft) {
  for (int peer : {0, 1}) {
    net.getting_terrain = peer;
    env.over_obs = env.over_carr = env.over_frig = 1;
    env.obj_y_top = 999.0f;
    env.roughness = 0.5f;
    env.surf_tex = 166;
    env.rwy_wrl_over = 3;
    fly(12.0f, 172, 0.0f, 0.0f);
    EXPECT_EQ(env.over_obs, 0) << peer;
    EXPECT_EQ(env.over_carr, 0) << peer;
    EXPECT_EQ(env.over_frig, 0) << peer;
    EXPECT_EQ(env.roughness, 0.0f) << peer;
    EXPECT_EQ(env.rwy_wrl_over, -999) << peer;
    EXPECT_EQ(env.surf_tex, peer ? 166 : 49) << peer;
  }
  net.getting_terrain = 0;
  // the full check now gives the terrain, not the object top
  float vx, vy, vz;
  int i = 0, j = 0, ci = 0, cj = 0;
  const float x = (float)flt[0].dob_x, z = (float)flt[0].dob_z;
  const float terrain = find_local_y(x, z, &vx, &vy, &vz, &i, &j, 0);
  EXPECT_NEAR(find_local_y(x, z, &vx, &vy, &vz, &ci, &cj, 1), terrain, 0.5f);
}

// The sky's visibility runs through the primary cloud layer, whichever of
// the two that is: the reported visibility below it, the greatest terrain
// visibility above it, linear through the layer and its 600-ft margins.
TEST_F(WorldDraw, TheSkyClearsThroughThePrimaryLayer) {
  constexpr float buffer = 182.88f, max_vis = 46300.0f, vis = 20000.0f;
  const struct {
    int type0, type1, prim;
    float base1, tops1;
  } cases[] = {
      {0, 3, 1, 200.0f, 600.0f},    // layer 0 absent: layer 1's interpolation
      {3, 0, 0, 5000.0f, 6000.0f},  // layer 0 from 0 to 0 m: clear above it
      {0, 3, 1, 5000.0f, 6000.0f},  // below the primary layer: the reported visibility
  };
  for (const auto& c : cases) {
    atm.cld_type[0] = c.type0;
    atm.cld_type[1] = c.type1;
    atm.prim_layer = c.prim;
    atm.base_h_MSL[0] = atm.tops_h_MSL[0] = 0.0f;
    atm.base_h_MSL[1] = c.base1;
    atm.tops_h_MSL[1] = c.tops1;
    fly(12.0f, 172, 0.0f, 0.0f, vis);
    const float b = atm.base_h_MSL[c.prim], t = atm.tops_h_MSL[c.prim];
    const float E = ren.view_ele;
    const float want = E <= b - buffer ? vis
                       : E >= t + buffer ? max_vis
                                         : vis + (max_vis - vis) * (E - (b - buffer)) / (t - b + 2 * buffer);
    EXPECT_NEAR(atm.vis_sky, want, 1.0f) << c.prim << " " << c.base1 << " at " << E;
  }
  atm.cld_type[0] = atm.cld_type[1] = 0;
  atm.prim_layer = 0;
  atm.base_h_MSL[1] = atm.tops_h_MSL[1] = 0.0f;
}

// From 100 km up with 20 km of visibility the ground is out of sight, and
// the world update of the next pass does not say otherwise: only the frame
// decides it.
TEST_F(WorldDraw, OnlyTheFrameDecidesWhetherTheGroundIsInSight) {
  fly(12.0f, 172, 0.0f, -30.0f, 20000.0f);
  EXPECT_EQ(ren.ground_is_vis, 1);
  flt[0].dob_y = 100000.0;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();
  EXPECT_EQ(ren.ground_is_vis, 0);
  WORLD_math_all_cases();
  EXPECT_EQ(ren.ground_is_vis, 0) << "the per-pass world update";
  fly(12.0f, 172, 0.0f, -30.0f, 20000.0f);
  EXPECT_EQ(ren.ground_is_vis, 1);
}

// The globe is compiled in the state the terrain is drawn in: fogged, one
// image, lit by light 0, opaque, depth-tested and depth-written, whatever
// the state was before.
TEST_F(WorldDraw, TheGlobeIsCompiledLitFoggedAndDepthTested) {
  OGL_setstate(1, 0, 3, 7, 9, 11);
  gl_record::start();
  build_globe();
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  GLboolean writes = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
  EXPECT_TRUE(writes);
  EXPECT_EQ(OGL_state_check(), "");
}

}  // namespace
