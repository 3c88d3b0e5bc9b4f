// The cloud volume and its puffs, the cloud drawing, colours and shadow
// image, the radar picture, smoke and dust puffs, lightning and the ground
// light maps; the drawing ones under X.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/render/clouds.h"
#include "simulator/render/flash.h"
#include "simulator/render/frame.h"
#include "simulator/render/puffs.h"
#include "simulator/render/sky.h"
#include "simulator/render/weather.h"
#include "simulator/render/world_rendering.h"

// The sound layer plays nothing yet: its calls are recorded.
struct sound_call {
  int slot;
  float frq, vol;
};
std::vector<sound_call> sounds;
extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float frq, float vol) { sounds.push_back({slot, frq, vol}); }

// Power for the lights.
extern "C" float __wrap__Z14tot_volt_availv() { return 28.0f; }

// The ground: flat at a height the test sets.
float ground_y = 0.0f;
extern "C" float __wrap__Z12find_local_yffPfS_S_PiS0_i(float, float, float* vx, float* vy, float* vz, int*, int*,
                                                        int) {
  *vx = *vy = *vz = 0;
  return ground_y;
}

namespace {

double rho_sum() {
  double s = 0;
  const float* v = &parcel_rho[0][0][0];
  for (size_t n = 0; n < sizeof parcel_rho / sizeof(float); n++) s += v[n] * (double)(n % 977 + 1);
  return s;
}

class Clouds : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    static bool once = false;
    if (!once) {
      once = true;
      init_rand_rat();
    }
    con.fttomtrs = 0.3048f;
    con.nmtomtrs = 1852.0f;
    con.mtrstonm = 1.0f / 1852.0f;
    con.ktstomsc = 0.514444f;
    con.planet_rad = 6378145.0f;
    con.planet_deg_mtrs = 111120.0f;
    con.sl_r_met = 1.225f;
    con.sl_T_cel = 15.0f;
    env.planet = 0;
    ren.sel_cld_num_rat = ren.sel_cld_rad_rat = 1.0f;
    ren.shadow_build_tex = ren.shadow_final_tex = 0;
    atm = atm_struct{};
    atm.cld_type[0] = 4;
    atm.base_h_MSL[0] = 2000;
    atm.tops_h_MSL[0] = 2914.4f;
    atm.base_h_MSL[1] = 6000;
    atm.tops_h_MSL[1] = 6000;
    atm.weather_seed = 7;
    atm.vis_sky = 20000;
    ground_y = 0;
    sounds.clear();
    cloud_forget();
    cloud_init_once();
  }
  // A rebuild notices itself: it puts the field back at the origin.
  bool rebuilds() {
    ren.cld_buc00_origin_x = 123.0f;
    cloud_update_vars();
    return ren.cld_buc00_origin_x == 0.0f;
  }
  static void clear_buckets() {
    for (auto& row : puff_buck)
      for (auto& b : row) {
        b.puff.clear();
        b.view_index.clear();
        b.shad_index.clear();
        b.puff_number = b.p1 = b.p2 = 0;
      }
  }
  static void put_puff(int bi, int bj, float x, float y, float z, float r) {
    puff_buck_struct& b = puff_buck[bi][bj];
    puff_struct p = zero_puff;
    p.xyzr[0] = x;
    p.xyzr[1] = y;
    p.xyzr[2] = z;
    p.xyzr[3] = r;
    b.puff.push_back(p);
    b.puff_number = (int)b.puff.size();
    b.view_index.push_back(b.puff_number - 1);
    b.shad_index.push_back(b.puff_number - 1);
  }
};

class CloudVolume : public Clouds {};
class CloudColours : public Clouds {
 protected:
  // A soft round puff image, as the data tree's.
  static void soft_puff_image() {
    static unsigned char img[64 * 64 * 4];
    for (int y = 0; y < 64; y++)
      for (int x = 0; x < 64; x++) {
        const float r = std::sqrt((x - 31.5f) * (x - 31.5f) + (y - 31.5f) * (y - 31.5f)) / 30.0f;
        unsigned char* p = img + 4 * (y * 64 + x);
        p[0] = p[1] = p[2] = 255;
        p[3] = (unsigned char)(255 * fltlim(1 - r, 0, 1));
      }
    OGL_bind(206, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, img);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  // The puff image, no puffs, and the sun where the shadow tests put it.
  static void empty_sky_and_the_test_sun() {
    soft_puff_image();
    clear_buckets();
    ren.sin_azi_any = 0;
    ren.cos_azi_any = 1;
    ren.cos_dec_any = 1;
    ren.sin_dec_any = 0;
    ren.current_alpha = 1;
  }
};
class WeatherRadar : public Clouds {};

// ---- volume ------------------------------------------------------------------------------

TEST_F(CloudVolume, NoVolumetricLayerLeavesTheVolumeAndBucketsEmpty) {
  for (int t : {0, 1, 2}) {
    // What an earlier weather left, down to single cells and a negative zero.
    parcel_rho[0][0][0] = 1.0f;
    parcel_rho[17][40][200] = 0.3f;
    parcel_rho[255][63][255] = -0.0f;
    cloud_volume_written();
    atm.cld_type[0] = t;
    atm.cld_type[1] = t;
    cloud_reset_geo();
    EXPECT_EQ(rho_sum(), 0.0) << t;
    EXPECT_FALSE(std::signbit(parcel_rho[255][63][255])) << t;
    for (auto& row : puff_buck)
      for (auto& b : row) EXPECT_EQ(b.puff_number, 0);
  }
  // A field the rebuild itself made goes with its sheet.
  atm.cld_type[0] = 4;
  cloud_reset_geo();
  ASSERT_NE(rho_sum(), 0.0);
  atm.cld_type[0] = 0;
  cloud_reset_geo();
  EXPECT_EQ(rho_sum(), 0.0);
}

TEST_F(CloudVolume, OneSeedOneFieldAndPuffsOnlyWhereDense) {
  struct Case {
    int type0, type1;
    float threshold;
  } cases[] = {{3, 0, 0.08f}, {4, 0, 0.08f}, {3, 5, 0.2f}};
  for (const Case& c : cases) {
    atm.cld_type[0] = c.type0;
    atm.cld_type[1] = c.type1;
    cloud_reset_geo();
    const double first = rho_sum();
    cloud_reset_geo();
    EXPECT_EQ(rho_sum(), first) << "one seed, one field";
    atm.weather_seed = 8;
    cloud_reset_geo();
    EXPECT_NE(rho_sum(), first) << "another seed, another field";
    atm.weather_seed = 7;
    cloud_reset_geo();
    const float sheet0 = std::trunc(63 * (atm.base_h_MSL[0] + ren.act_puf_rad) / 12192.0f) * 12192.0f / 63;
    int total = 0;
    bool near_threshold = false;
    for (int bi = 0; bi < 8; bi++)
      for (int bj = 0; bj < 8; bj++) {
        const puff_buck_struct& b = puff_buck[bi][bj];
        EXPECT_LE(b.puff_number, 3000);
        total += b.puff_number;
        for (const puff_struct& p : b.puff) {
          int i, j, k;
          cloud_cell(bi * ren.cld_buc_dx + p.xyzr[0], -bj * ren.cld_buc_dz + p.xyzr[2], p.xyzr[1], &i, &j, &k);
          EXPECT_GT(parcel_rho[i][j][k], c.threshold);
          if (parcel_rho[i][j][k] < c.threshold + 0.02f) near_threshold = true;
          EXPECT_GE(p.xyzr[3], 500.0f);
          EXPECT_LE(p.xyzr[3], 1500.0f);
          EXPECT_GE(p.xyzr[1], sheet0 - 0.01f) << "no puff below the lower sheet";
        }
      }
    EXPECT_GT(total, 100) << c.type0 << c.type1;
    EXPECT_TRUE(near_threshold) << "the threshold is where the puffs stop";
  }
  // the field's border stays clear: cell 0 empty, cell 255 faint
  for (int j = 0; j < 64; j++)
    for (int n = 0; n < 256; n++) {
      EXPECT_EQ(parcel_rho[0][j][n], 0.0f);
      EXPECT_EQ(parcel_rho[n][j][0], 0.0f);
      EXPECT_LT(parcel_rho[255][j][n], 0.06f);
      EXPECT_LT(parcel_rho[n][j][255], 0.06f);
    }
}

// A rebuild keeps nothing of the weather before it: its volume and puffs
// are those of the same rebuild after one that emptied the volume, whatever
// stood where (a sheet lower or higher, two sheets, cells written from
// outside), down to the generator's next draw.
TEST_F(CloudVolume, ARebuildLeavesNothingOfTheWeatherBefore) {
  struct Weather {
    int type0, type1;
    float base0, base1;
  };
  const Weather after = {4, 5, 3000, 7000};
  struct Result {
    std::vector<float> volume;
    std::vector<std::vector<float>> puffs;
    int next_draw;
  };
  auto rebuild = [](const Weather& w) {
    atm.cld_type[0] = w.type0;
    atm.cld_type[1] = w.type1;
    atm.base_h_MSL[0] = w.base0;
    atm.base_h_MSL[1] = w.base1;
    HL_srand(11);
    cloud_reset_geo();
  };
  auto result = [] {
    const float* v = &parcel_rho[0][0][0];
    Result r{std::vector<float>(v, v + sizeof parcel_rho / sizeof(float)), {}, 0};
    for (auto& row : puff_buck)
      for (auto& b : row) {
        std::vector<float> xyzr;
        for (const puff_struct& p : b.puff) xyzr.insert(xyzr.end(), p.xyzr, p.xyzr + 4);
        r.puffs.push_back(xyzr);
      }
    r.next_draw = HL_rand();
    return r;
  };
  rebuild({0, 0, 0, 0});
  rebuild(after);
  const Result want = result();
  const struct {
    Weather before;
    bool written;
    const char* what;
  } cases[] = {
      {{3, 0, 500, 0}, false, "a lower sheet"},
      {{3, 0, 9000, 0}, false, "a higher sheet"},
      {{5, 3, 6900, 700}, false, "two sheets, the second lowest"},
      {{0, 0, 0, 0}, true, "cells written from outside"},
      {after, true, "the same weather and cells written from outside"},
  };
  for (const auto& c : cases) {
    rebuild(c.before);
    if (c.written) {
      parcel_rho[3][0][9] = 0.9f;
      parcel_rho[200][20][100] = 1.0f;
      parcel_rho[255][63][255] = -0.0f;
      cloud_volume_written();
    }
    rebuild(after);
    const Result got = result();
    EXPECT_TRUE(std::memcmp(got.volume.data(), want.volume.data(), want.volume.size() * sizeof(float)) == 0)
        << c.what;
    EXPECT_EQ(got.puffs, want.puffs) << c.what;
    EXPECT_EQ(got.next_draw, want.next_draw) << c.what;
  }
}

TEST_F(CloudVolume, TwoLayersOnOneLevelAreShapedTwice) {
  // Layer 1 draws its noise with the seed one above layer 0's, so a lone
  // layer 0 with that seed shows layer 1's noise shaped once.
  atm.cld_type[0] = 3;
  atm.cld_type[1] = 0;
  atm.rain_set = atm.tstm_set = 0;
  cloud_reset_geo();
  const int jc = (int)(63 * (atm.base_h_MSL[0] + ren.act_puf_rad) / ren.all_bucs_dh);
  const float basic = 0.1f, slope = 0.3f;
  const float first = parcel_rho[128][jc][128];
  atm.weather_seed = 8;
  cloud_reset_geo();
  const float noise1 = (parcel_rho[128][jc][128] - basic) / slope;
  atm.weather_seed = 7;
  atm.cld_type[1] = 3;
  atm.base_h_MSL[1] = atm.base_h_MSL[0] + 50;
  cloud_reset_geo();
  ASSERT_GT(first, 0.0f);
  EXPECT_NEAR(parcel_rho[128][jc][128], fltlim(slope * (first + noise1) + basic, 0, 1), 1e-4);
}

TEST_F(CloudVolume, RebuildsOnlyBeyondTheTolerances) {
  ren.shadow_build_tex = 0;
  EXPECT_TRUE(rebuilds()) << "the first check builds";
  EXPECT_FALSE(rebuilds());
  struct Case {
    const char* what;
    float* field;
    float by;
    bool rebuild;
  } cases[] = {
      {"base +100 m", &atm.base_h_MSL[0], 100, false},
      {"base +101 m", &atm.base_h_MSL[0], 101, true},
      {"tops", &atm.tops_h_MSL[0], 3000, false},
      {"rain +0.1", &atm.rain_set, 0.1f, false},
      {"rain +0.11", &atm.rain_set, 0.11f, true},
      {"count ratio +0.002", &ren.sel_cld_num_rat, 0.002f, true},
  };
  for (const Case& c : cases) {
    cloud_forget();
    cloud_update_vars();
    *c.field += c.by;
    EXPECT_EQ(rebuilds(), c.rebuild) << c.what;
    *c.field -= c.by;
  }
  cloud_forget();
  cloud_update_vars();
  atm.weather_seed++;
  EXPECT_TRUE(rebuilds()) << "seed +1";
}

TEST_F(CloudVolume, RatiosAndCellLookupSaturate) {
  for (float r : {100000.0f, NAN, INFINITY, -5.0f}) {
    ren.sel_cld_num_rat = r;
    ren.sel_cld_rad_rat = r;
    cloud_reset_geo();
    EXPECT_GE(ren.max_puf_num, 30) << r;
    EXPECT_LE(ren.max_puf_num, 29970) << r;
    EXPECT_TRUE(std::isfinite(ren.act_puf_rad)) << r;
  }
  int i, j, k;
  for (float v : {NAN, 1e30f, -1e30f, -1.0f}) {
    cloud_cell(v, v, v, &i, &j, &k);
    EXPECT_TRUE(i >= 0 && i < 256 && j >= 0 && j < 64 && k >= 0 && k < 256) << v;
  }
  cloud_cell(-400.0f, 0, 0, &i, &j, &k);
  EXPECT_EQ(i, 255) << "west of the origin wraps to the far side";
  EXPECT_EQ(cloud_mod(-9, 8), 7);
}

// ---- ambient values and drift ---------------------------------------------------------------

TEST_F(CloudVolume, AmbientPrecipitationFollowsTheTemperatureAndTheFieldDrifts) {
  std::memset(parcel_rho, 0, sizeof parcel_rho);
  flt[0].dob_x = 5000;
  flt[0].dob_z = -5000;
  flt[0].dob_ele = 3000;
  ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0;
  int i, j, k;
  cloud_cell(5000, -5000, 3000, &i, &j, &k);
  for (int a = i - 1; a <= i + 1; a++)
    for (int b = j - 1; b <= 63; b++)
      for (int c = k - 1; c <= k + 1; c++) parcel_rho[a][b][c] = 1.0f;
  cloud_volume_written();
  mnw.prd_FM = 1.0f;  // the ambient values reach their targets in one step
  struct Case {
    float T, rain, snow;
  } cases[] = {{-1, 0, 1}, {1, 1, 0}, {0, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    con.lcl_T_cel = c.T;
    weather_step();
    EXPECT_NEAR(atm.rain_rat_amb, c.rain, 1e-4) << c.T;
    EXPECT_NEAR(atm.snow_rat_amb, c.snow, 1e-4) << c.T;
    EXPECT_NEAR(atm.level_rat_amb, 1.0f, 1e-4);
  }
  // 20 kt from the west at every height: the field moves east and wraps
  for (int l = 0; l < 3; l++) {
    atm.set_wind_alt_mtrs[l] = 1000.0f * (l + 1);
    atm.set_wind_dir_mag[l] = 270;
    atm.set_wind_spd_kts[l] = 20;
  }
  env.mag_var = 0;
  mnw.prd_FM = 0.5f;
  ren.cld_buc00_origin_x = 0;
  weather_step();
  EXPECT_NEAR(ren.cld_buc00_origin_x, 20 * 0.514444f * 0.5f, 0.05f);
  ren.cld_buc00_origin_x = ren.all_bucs_dx / 2 - 1;
  weather_step();
  EXPECT_LT(ren.cld_buc00_origin_x, -ren.all_bucs_dx / 2 + 10);
  EXPECT_EQ(ren.shad_x1, ren.cld_buc00_origin_x);
  EXPECT_FLOAT_EQ(ren.shad_dspm, 1.0f / ren.all_bucs_dx);
}

// ---- drawing ------------------------------------------------------------------------------

class CloudDrawing : public Clouds {
 protected:
  void SetUp() override {
    Clouds::SetUp();
    if (IsSkipped()) return;
    clear_buckets();
    ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0;
    ren.final_psi = 0;
    ren.final_the = 0;
    ren.view_oct = 1;
    for (int a = 0; a < 3; a++) {
      ren.xyz_lo_cone_sky[a] = -30000;
      ren.xyz_hi_cone_sky[a] = 30000;
    }
    atm.strike_alpha = 0;
  }
  // The heights of the sheets drawn, in order, without repeats.
  std::vector<int> sheets_drawn(float eye_y) {
    ren.view_xyz[0] = 100;
    ren.view_xyz[1] = eye_y;
    ren.view_xyz[2] = -100;
    ren.view_ele = eye_y;
    gl_record::start();
    cloud_plot();
    std::vector<int> order;
    for (const auto& p : gl_record::got().prims) {
      if (p.mode != GL_QUADS || p.v.empty()) continue;
      const int h = (int)std::lround(p.v[0].y / 1000.0f) * 1000;
      if (order.empty() || order.back() != h) order.push_back(h);
    }
    return order;
  }
};

TEST_F(CloudDrawing, BucketsFromTheFarSideOfEachOctant) {
  // i 0..1 east, j 0..1 north; the first three buckets of each octant
  struct Case {
    int oct;
    std::vector<std::pair<int, int>> first;
  } cases[] = {
      {1, {{1, 1}, {0, 1}, {1, 0}}}, {2, {{1, 1}, {1, 0}, {0, 1}}}, {3, {{1, 0}, {1, 1}, {0, 0}}},
      {4, {{1, 0}, {0, 0}, {1, 1}}}, {5, {{0, 0}, {1, 0}, {0, 1}}}, {6, {{0, 0}, {0, 1}, {1, 0}}},
      {7, {{0, 1}, {0, 0}, {1, 1}}}, {8, {{0, 1}, {1, 1}, {0, 0}}},
  };
  std::vector<std::pair<int, int>> got;
  for (const Case& c : cases) {
    cloud_bucket_order(c.oct, 0, 1, 0, 1, &got);
    ASSERT_EQ(got.size(), 4u);
    for (size_t n = 0; n < 3; n++) EXPECT_EQ(got[n], c.first[n]) << "octant " << c.oct << " #" << n;
  }
}

TEST_F(CloudDrawing, TheSheetNearerInHeightComesLastAndAnOvercastOnlyFromAbove) {
  atm.cld_type[0] = 1;
  atm.base_h_MSL[0] = atm.tops_h_MSL[0] = 2000;
  atm.cld_type[1] = 2;
  atm.base_h_MSL[1] = atm.tops_h_MSL[1] = 6000;
  EXPECT_EQ(sheets_drawn(2500), (std::vector<int>{6000, 2000})) << "near the lower sheet";
  EXPECT_EQ(sheets_drawn(5500), (std::vector<int>{2000, 6000})) << "near the upper sheet";
  EXPECT_EQ(sheets_drawn(4000), (std::vector<int>{2000, 6000})) << "half way: layer 0 first";

  atm.cld_type[0] = 5;
  atm.tops_h_MSL[0] = 3000;
  atm.cld_type[1] = 0;
  EXPECT_TRUE(sheets_drawn(2500).empty()) << "an overcast from below has no sheet";
  EXPECT_EQ(sheets_drawn(3500), (std::vector<int>{3000})) << "from above it lies at its tops";
}

TEST_F(CloudDrawing, APuffExactlyAtTheVisibilityIsNotDrawn) {
  atm.cld_type[0] = 4;
  ren.view_xyz[0] = 100;
  ren.view_xyz[1] = 2000;
  ren.view_xyz[2] = -100;
  ren.view_ele = 2000;
  put_puff(0, 0, 3100, 0, -4100, 300);
  atm.vis_sky = 1e6f;
  cloud_plot();
  // the visibility whose square is the puff's squared distance, or the
  // largest one below it
  const float d2 = puff_buck[0][0].puff[0].dis_sqr_view;
  float v = std::sqrt(d2);
  while (v * v > d2) v = std::nextafter(v, 0.0f);
  while (std::nextafter(v, 1e9f) * std::nextafter(v, 1e9f) <= d2) v = std::nextafter(v, 1e9f);
  auto drawn = [&](float vis) {
    atm.vis_sky = vis;
    gl_record::start();
    cloud_plot();
    int quads = 0;
    for (const auto& p : gl_record::got().prims)
      if (p.mode == GL_QUADS) quads += (int)p.v.size() / 4;
    return quads;
  };
  EXPECT_EQ(drawn(v), 0);
  // an eye that is not a place draws nothing
  ren.view_xyz[1] = NAN;
  EXPECT_EQ(drawn(1e6f), 0);
  ren.view_xyz[1] = 2000;
  EXPECT_EQ(drawn(v * 1.001f), 1);
  EXPECT_NEAR(puff_buck[0][0].puff[0].rgba[3], 1 - 1 / (1.001f * 1.001f), 1e-3);
}

// A puff large on screen is drawn as an octagon round the part of its image
// that shows: the pixels are those of its whole square.
class PuffOctagons : public CloudDrawing {
 protected:
  void TearDown() override {
    cloud_puff_image_forget();
    CloudDrawing::TearDown();
  }
  // Puff image 206 loaded as the loader does a data-tree puff (alpha from
  // the brightness, its smaller levels made alongside): a round glow that
  // reaches 0 at `edge` of the half-width, or (edge 0) solid to the edges.
  static void load_image(float edge) {
    for (int y = 0; y < 64; y++)
      for (int x = 0; x < 64; x++) {
        const float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
        const float r = edge > 0 ? std::sqrt(dx * dx + dy * dy) / edge : 0.5f;
        unsigned char* p = scratch_array + 4 * (y * 64 + x);
        p[0] = p[1] = p[2] = 255;
        p[3] = (unsigned char)std::lround(255 * (r >= 1 ? 0 : std::pow(1 - r * r, 1.5)));
      }
    ren.tex_dx_tot[206] = ren.tex_dy_tot[206] = 64;
    OGL_load_tex("puff", 206, 0, filt_bright_alpha_mip, GL_RGBA, scratch_array);
    OGL_mini_me("puff", 206, filt_bright_alpha_mip, GL_RGBA, scratch_array);
  }
  // Puffs from 30 to 400 pixels wide, some overlapping, one across the
  // window's edge, in front of an eye looking north.
  void place_puffs() {
    struct P {
      float x, y, dist, r;
    } puffs[] = {{0, 0, 1500, 300},   {250, 120, 1800, 260}, {-700, -300, 2000, 250}, {900, 350, 2200, 300},
                 {-300, 200, 4000, 200}, {100, -150, 2500, 100}, {400, -200, 3000, 100}, {-150, 300, 3000, 50},
                 {-1200, 0, 3500, 120}, {60, 40, 2600, 90}};
    for (const P& q : puffs) {
      put_puff(0, 0, 5000 + q.x, 2000 + q.y, -500 - q.dist, q.r);
      puff_struct& p = puff_buck[0][0].puff.back();
      p.rgba[0] = 0.95f;
      p.rgba[1] = 0.9f;
      p.rgba[2] = 0.85f;
    }
    ren.view_xyz[0] = 5000;
    ren.view_xyz[1] = 2000;
    ren.view_xyz[2] = -500;
    ren.view_ele = 2000;
    atm.cld_type[0] = 4;
    atm.vis_sky = 20000;
  }
  // The frame of the puffs, the quads drawn and their corners at a corner
  // of the image.
  std::vector<unsigned char> frame(int* quads, int* image_corners = nullptr) {
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.375, 0.375, 1, 100000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
    OGL_setstate(1, 0, 3, 4, 9, 10);  // depth writes on, or the clear leaves the depth alone
    glClearColor(0.3f, 0.5f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_record::start();
    cloud_plot();
    glFinish();
    *quads = 0;
    int corners = 0;
    for (const auto& p : gl_record::got().prims) {
      if (p.mode != GL_QUADS) continue;
      *quads += (int)p.v.size() / 4;
      for (const auto& v : p.v) corners += (v.s == 0 || v.s == 1) && (v.t == 0 || v.t == 1);
    }
    if (image_corners) *image_corners = corners;
    return drawkit_support::block(0, 0, 1024, 768);
  }
};

TEST_F(PuffOctagons, DrawTheSamePixelsAsTheWholeSquares) {
  struct Case {
    float edge;
    bool octagons;  // whether any puff is drawn as one
  } cases[] = {{0.92f, true}, {0.7f, true}, {0.0f, false}};
  for (const Case& c : cases) {
    clear_buckets();
    place_puffs();
    load_image(c.edge);
    int square_quads = 0, trimmed_quads = 0, corners = 0;
    cloud_puff_image_forget();
    frame(&square_quads);  // the drawing order settles
    const std::vector<unsigned char> squares = frame(&square_quads);
    cloud_puff_image_read();
    const std::vector<unsigned char> trimmed = frame(&trimmed_quads, &corners);
    EXPECT_EQ(square_quads, 10) << c.edge;
    // an octagon is three quads and leaves the image's corners out
    const int octagons = (trimmed_quads - square_quads) / 2;
    EXPECT_EQ(corners, 4 * (10 - octagons)) << c.edge;
    if (c.octagons)
      EXPECT_GT(trimmed_quads, square_quads) << c.edge;
    else
      EXPECT_EQ(trimmed_quads, square_quads) << c.edge;
    int worst = 0, changed = 0, cloud = 0;
    for (size_t k = 0; k < squares.size(); k++) {
      const int d = std::abs(squares[k] - trimmed[k]);
      worst = std::max(worst, d);
      changed += d > 0;
    }
    for (size_t k = 0; k < squares.size(); k += 3)
      cloud += std::abs(squares[k] - 77) + std::abs(squares[k + 1] - 128) + std::abs(squares[k + 2] - 204) > 6;
    EXPECT_GT(cloud, 100000) << "the puffs cover much of the frame";
    EXPECT_LE(worst, 1) << c.edge;
    EXPECT_LT(changed, 200) << c.edge;
    RecordProperty("octagon_pixels_changed_" + std::to_string((int)(c.edge * 100)), changed);
  }
}

// A puff a quarter wider than the image on screen samples its image's
// largest level alone: its pixels are those its own filters give, the
// smaller puffs keep them, and the image keeps its filters afterwards.
TEST_F(PuffOctagons, WidePuffsSampleTheLargestLevelAloneWithTheSamePixels) {
  clear_buckets();
  place_puffs();
  load_image(0.92f);
  int quads = 0;
  // The reference: the image read while its filters are the same, so that
  // every puff samples with the image's own filters.
  OGL_bind(206, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  cloud_puff_image_read();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  frame(&quads);  // the drawing order settles
  const std::vector<unsigned char> own = frame(&quads);
  const size_t own_prims = gl_record::got().prims.size();
  cloud_puff_image_read();
  const std::vector<unsigned char> level0 = frame(&quads);
  EXPECT_GT(gl_record::got().prims.size(), own_prims) << "the wide puffs are a batch of their own";
  int worst = 0, changed = 0;
  for (size_t k = 0; k < own.size(); k++) {
    const int d = std::abs(own[k] - level0[k]);
    worst = std::max(worst, d);
    changed += d > 0;
  }
  EXPECT_EQ(worst, 0) << changed << " bytes changed";
  GLint filter = 0;
  OGL_bind(206, 0);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_LINEAR_MIPMAP_LINEAR);
}

// ---- colours and shadow -------------------------------------------------------------------

TEST_F(CloudColours, ElevenCoveringPuffsLeaveUnderOnePercent) {
  clear_buckets();
  // light straight down: the column's puffs cover each other
  ren.sin_azi_any = 0;
  ren.cos_azi_any = 1;
  ren.cos_dec_any = 1;
  ren.sin_dec_any = 0;
  for (int c = 0; c < 3; c++) {
    ren.cld_lgt[c] = 1;
    ren.cld_drk[c] = 0;
  }
  for (int n = 0; n < 12; n++) put_puff(2, 3, 5000, 1000.0f + 900.0f * n, -5000, 1000);
  ren.shadow_final_tex = 0;
  cloud_reset_colors(1, 1);
  const puff_buck_struct& b = puff_buck[2][3];
  EXPECT_NEAR(b.puff[11].rgba[0], 1.0f, 1e-5) << "the top puff is fully lit";
  EXPECT_NEAR(b.puff[0].rgba[0], std::pow(0.65f, 11.0f), 2e-4) << "the lowest has 0.65^11 of the light";
  EXPECT_LT(b.puff[0].rgba[0], 0.01f);
  // colours stay between shade and light even when the shade is brighter
  ren.cld_lgt[0] = 0.2f;
  ren.cld_drk[0] = 0.9f;
  cloud_reset_colors(1, 1);
  for (const puff_struct& p : b.puff) {
    EXPECT_GE(p.rgba[0], 0.2f);
    EXPECT_LE(p.rgba[0], 0.9f);
  }
}

TEST_F(CloudColours, ShadowImagesShadeNothingBeforeTheirFirstCapture) {
  // The frame that first names a shadow draws the ground with it before any
  // capture: whatever an image buffer held then must not show on the ground.
  std::memset(scratch_array, 0, (size_t)512 * 512 * 3);
  cloud_shadow_textures();
  static unsigned char tex[512 * 512 * 3];
  for (int t = CLOUD_SHADOW_BUILD_TEX; t <= CLOUD_SHEET_SHADOW_TEX; t++) {
    std::memset(tex, 0, sizeof tex);
    OGL_bind(t, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, tex);
    int white = 0;
    for (unsigned char b : tex) white += b == 255;
    EXPECT_EQ(white, (int)sizeof tex) << t;
    EXPECT_EQ(ren.tex_vram[t], 786432) << t;
  }
}

TEST_F(CloudColours, TheShadowImageShowsBlotsWhereThePuffsStand) {
  empty_sky_and_the_test_sun();
  // three puffs stacked over one spot of bucket (3, 2), one over bucket (6, 6)
  for (int n = 0; n < 3; n++) put_puff(3, 2, 4000, 3000.0f + 500 * n, -6000, 1500);
  put_puff(6, 6, 2000, 3000, -9000, 1500);
  ren.shadow_build_tex = CLOUD_SHADOW_BUILD_TEX;
  ren.shadow_final_tex = CLOUD_SHADOW_FINAL_TEX;
  const float kx = 512.0f / ren.all_bucs_dx, kz = -512.0f / ren.all_bucs_dz;
  auto texel = [&](float X, float Z) {
    static unsigned char tex[512 * 512 * 3];
    OGL_bind(CLOUD_SHADOW_FINAL_TEX, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, tex);
    const int u = (int)(X * kx), v = (int)(Z * kz);
    return (int)tex[3 * (v * 512 + u)];
  };
  struct Case {
    float alpha;
    int lo, hi;  // blot's red at the puffs' centre
  } cases[] = {{0.999f, 0, 60}, {0.05f, 225, 255}};
  for (const Case& c : cases) {
    ren.shadow_alpha = c.alpha;
    // the image is made off screen: the window's pixels stay as they were
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    cloud_reset_colors(1, 1);
    const auto window = drawkit_support::pixel(200, 200);
    EXPECT_NEAR(window[0], 51, 2);
    EXPECT_NEAR(window[2], 153, 2);
    const int blot = texel(3 * ren.cld_buc_dx + 4000, -2 * ren.cld_buc_dz - 6000);
    EXPECT_GE(blot, c.lo) << c.alpha;
    EXPECT_LE(blot, c.hi) << c.alpha;
    EXPECT_LE(texel(6 * ren.cld_buc_dx + 2000, -6 * ren.cld_buc_dz - 9000), c.hi) << c.alpha;
    EXPECT_GT(texel(10000, -80000), 240) << "clear sky casts no shadow";
  }
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
}

// The shadow image is built a hundredth of the puffs a pass, each pass on
// top of the last one's: after a whole cycle it holds every blot, as one
// pass over all of them makes it (up to the blending's rounding), however
// each pass takes up the last one's picture.
TEST_F(CloudColours, AStagedCycleEndsWithTheImageOfOneWholePass) {
  empty_sky_and_the_test_sun();
  ren.shadow_alpha = 0.8f;
  // A row of puffs in each of three buckets, each bucket's drawn over
  // several passes of the cycle, and a stack of them over one spot.
  const int buckets[3][2] = {{1, 1}, {3, 2}, {6, 6}};
  for (const auto& k : buckets)
    for (int n = 0; n < 8; n++) put_puff(k[0], k[1], 1000.0f + 1200.0f * n, 3000.0f + 100 * n, -6000, 1500);
  for (int n = 0; n < 4; n++) put_puff(3, 2, 9000, 3500.0f + 400 * n, -9000, 1500);
  ren.shadow_build_tex = CLOUD_SHADOW_BUILD_TEX;
  ren.shadow_final_tex = CLOUD_SHADOW_FINAL_TEX;
  auto image = [] {
    std::vector<unsigned char> tex(512 * 512 * 3);
    OGL_bind(CLOUD_SHADOW_FINAL_TEX, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, tex.data());
    return tex;
  };
  cloud_reset_colors(1, 1);
  const std::vector<unsigned char> whole = image();
  // the full pass leaves the cycle at its start: its first pass clears
  for (int pass = 0; pass < 100; pass++) cloud_reset_colors(1, 0);
  const std::vector<unsigned char> staged = image();
  int worst = 0, blots = 0;
  for (size_t k = 0; k < whole.size(); k++) {
    worst = std::max(worst, std::abs(whole[k] - staged[k]));
    blots += whole[k] < 200;
  }
  EXPECT_GT(blots, 1000) << "the puffs cast their blots";
  EXPECT_LE(worst, 3);
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
}

// ---- radar --------------------------------------------------------------------------------

TEST_F(WeatherRadar, StepsAndTheRepeatedPicture) {
  std::memset(parcel_rho, 0, sizeof parcel_rho);
  atm.prim_layer = 0;
  ren.act_puf_rad = 1000;
  const int k = (int)((atm.base_h_MSL[0] + 1000) * 63 / ren.all_bucs_dh);
  struct Case {
    float d;
    int step;
    std::array<int, 4> rgba;
  } cases[] = {{0.35f, 0, {0, 0, 0, 0}},
               {0.37f, 1, {0, 229, 0, 255}},
               {0.55f, 2, {0, 127, 0, 255}},
               {0.7f, 3, {255, 255, 0, 255}},
               {0.85f, 4, {255, 0, 0, 255}},
               {1.0f, 4, {255, 0, 0, 255}}};
  int n = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(radar_step(c.d), c.step) << c.d;
    parcel_rho[10 + 20 * n][k][30] = c.d;
    n++;
  }
  cloud_volume_written();
  radar_tex_update();
  static unsigned char tex[256 * 256 * 4];
  OGL_bind(RADAR_TEX, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, tex);
  n = 0;
  for (const Case& c : cases) {
    const unsigned char* t = tex + 4 * (30 * 256 + 10 + 20 * n);
    EXPECT_EQ((std::array<int, 4>{t[0], t[1], t[2], t[3]}), c.rgba) << c.d;
    n++;
  }
  EXPECT_EQ(ren.tex_vram[RADAR_TEX], 262144);

  // the quad reaches from the far corner to (x2, y2) with texture
  // coordinates -1..1: the repeating picture shows four times
  gl_record::start();
  radar_tex_plot(0, 0, 400, 400, 100, 100, 200, 250, 45, 1, 0);
  const auto& prims = gl_record::got().prims;
  ASSERT_FALSE(prims.empty());
  const auto& q = prims.back().v;
  ASSERT_EQ(q.size(), 4u);
  EXPECT_FLOAT_EQ(q[0].x, 0);
  EXPECT_FLOAT_EQ(q[0].y, -50);
  EXPECT_FLOAT_EQ(q[0].s, -1);
  EXPECT_FLOAT_EQ(q[0].t, -1);
  EXPECT_FLOAT_EQ(q[2].x, 200);
  EXPECT_FLOAT_EQ(q[2].y, 250);
  EXPECT_FLOAT_EQ(q[2].s, 1);
  EXPECT_FLOAT_EQ(q[2].t, 1);
}

TEST_F(WeatherRadar, AnEmptiedVolumeShowsAClearPicture) {
  // A sheet's echoes shown, then weather without one: the picture clears,
  // whatever the image buffer held before (here an opaque white image).
  atm.prim_layer = 0;
  cloud_reset_geo();
  atm.cld_type[0] = 0;
  std::memset(scratch_array, 255, 256 * 256 * 4);
  cloud_reset_geo();
  static unsigned char tex[256 * 256 * 4];
  std::memset(tex, 7, sizeof tex);
  OGL_bind(RADAR_TEX, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, tex);
  int lit = 0;
  for (unsigned char b : tex) lit += b != 0;
  EXPECT_EQ(lit, 0);
}

// ---- puffs --------------------------------------------------------------------------------

class Puffs : public Clouds {
 protected:
  void SetUp() override {
    Clouds::SetUp();
    if (IsSkipped()) return;
    puff_clear();
    mnw.prd_FM = 0.1f;
    frame_render_index = 0;
    atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0;
    atm.set_wind_dir_mag[0] = 270;  // from the west
    env.mag_var = 0;
    for (int a = 0; a < 3; a++) {
      ren.xyz_lo_cone_sky[a] = -1e5f;
      ren.xyz_hi_cone_sky[a] = 1e5f;
    }
  }
  // A puff put exactly where the test wants it.
  static vec_puf_struct& place(float y, float vy, int colour, float size = 10, float alpha = 1) {
    spawn_puff(0, y, 0, 0, vy, 0, size, colour, alpha);
    vec_puf_struct& p = vec_puf.back();
    p.s_x = p.s_z = 0;
    p.s_y = y;
    p.s_vx = p.s_vz = 0;
    p.s_vy = vy;
    p.s_size = size;
    p.s_dsize = 0.05f * size;
    p.s_alpha = alpha;
    p.s_rot = 0;
    return p;
  }
};

TEST_F(Puffs, SpawnTakesTheLowestFreeSlotAndDropsWhatCannotBeDrawn) {
  for (int n = 0; n < 4; n++) spawn_puff(0, 100, 0, 1, 0, 0, 5, 0, 1);
  ASSERT_EQ(vec_puf.size(), 4u);
  puff_release(2);
  puff_release(1);
  spawn_puff(0, 100, 0, 1, 0, 0, 5, 0, 1);
  EXPECT_EQ(vec_puf[1].in_play, 1);
  EXPECT_EQ(vec_puf[2].in_play, 0);
  EXPECT_EQ(vec_puf.size(), 4u);
  const vec_puf_struct& p = vec_puf[1];
  EXPECT_GE(p.s_size, 2.5f);
  EXPECT_LE(p.s_size, 7.5f);
  EXPECT_GE(p.s_alpha, 0.5f);
  EXPECT_LE(p.s_alpha, 2.0f);
  EXPECT_NEAR(p.s_vx, 1.0f, 0.211f);
  EXPECT_EQ(p.s_miny, ground_y);
  for (float bad : {0.0f, -3.0f, NAN, INFINITY}) spawn_puff(0, 100, 0, 1, 0, 0, bad, 0, 1);
  spawn_puff(NAN, 100, 0, 1, 0, 0, 5, 0, 1);
  EXPECT_EQ(vec_puf[2].in_play, 0) << "nothing spawned";
  puff_clear();
  for (int n = 0; n < PUFF_SLOTS + 10; n++) spawn_puff(0, 100, 0, 1, 0, 0, 5, 0, 1);
  EXPECT_EQ((int)vec_puf.size(), PUFF_SLOTS);
}

TEST_F(Puffs, StillAirDriftsThemDownwindAndTheGroundSpreadsThem) {
  vec_puf_struct& p = place(100, 0, 0);
  const float a0 = p.s_alpha * p.s_size;
  plot_puffs();
  EXPECT_NEAR(p.s_x, 2.0f * 0.1f, 1e-4) << "2 m/s toward the east, downwind of a westerly";
  EXPECT_NEAR(p.s_z, 0.0f, 1e-4);
  // a moving puff grows and fades, keeping opacity times size
  p.s_vx = 50;
  const float before = p.s_alpha * p.s_size;
  const float size0 = p.s_size;
  plot_puffs();
  EXPECT_GT(p.s_size, size0);
  EXPECT_NEAR(p.s_alpha * p.s_size, before - 0.1f * 0.1f / std::sqrt(size0) * size0, 1e-3);
  (void)a0;

  vec_puf_struct& q = place(10.5f, -10, 20);
  plot_puffs();
  EXPECT_FLOAT_EQ(q.s_y, ground_y + q.s_size) << "held above the ground";
  EXPECT_NEAR(std::hypot(q.s_vx, q.s_vz), 10 * (1 - 2 * 0.1f), 0.2f) << "the fall turned sideways";
  EXPECT_GT(q.s_vy, 0.0f);
  EXPECT_EQ(q.s_color, 24) << "downwash becomes dust on the ground";
}

TEST_F(Puffs, WaterPutsOutFiresNearbyAndUnseenPuffsMoveWithoutSpin) {
  scn.fire_on[0] = scn.fire_on[1] = 1;
  scn.firexyz[0][0] = 60;
  scn.firexyz[0][1] = 0;
  scn.firexyz[0][2] = 0;
  scn.firexyz[1][0] = 150;
  scn.firexyz[1][1] = 0;
  scn.firexyz[1][2] = 0;
  vec_puf_struct& w = place(50, 0, 3);
  plot_puffs();
  EXPECT_EQ(scn.fire_on[0], 0) << "within 100 m";
  EXPECT_EQ(scn.fire_on[1], 1) << "farther away";
  EXPECT_LT(w.s_y, 50.0f);

  vec_puf_struct& s = place(500, 0, 11);
  s.s_vx = 20;
  for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = ren.xyz_hi_cone_sky[a] = 9000;
  plot_puffs();
  EXPECT_GT(s.s_x, 1.0f) << "it moves";
  EXPECT_EQ(s.s_rot, 0.0f) << "but does not spin";
  // a second render of the same frame draws without moving anything
  frame_render_index = 1;
  const float x = s.s_x;
  plot_puffs();
  EXPECT_EQ(s.s_x, x);
  frame_render_index = 0;
}

// ---- lightning, flash, ground maps and glare -------------------------------------------------

class Lightning : public Clouds {
 protected:
  void SetUp() override {
    Clouds::SetUp();
    if (IsSkipped()) return;
    cloud_reset_geo();
    for (auto& a : parcel_rho)
      for (auto& b : a)
        for (float& c : b) c = 0.5f;
    cloud_volume_written();
    ren.view_xyz[0] = ren.view_xyz[2] = 0;
    ren.view_xyz[1] = 500;
    atm.tstm_set = 1;
    atm.prim_layer = 0;
    mnw.totl_time = 100;
    atm.strike_stop_time = 0;
  }
};

TEST_F(Lightning, ThunderByDistanceAndNoneWithoutADenseCellOverGround) {
  struct Case {
    float nm, frq, vol;
    bool heard;
  } cases[] = {{4, 1, 1, true}, {10, 0.5f, 0.5f, true}, {20, 0, 0, false}};
  for (const Case& c : cases) {
    sounds.clear();
    ASSERT_TRUE(lightning_strike(c.nm, 1.0f));
    ASSERT_EQ(sounds.size(), c.heard ? 1u : 0u) << c.nm;
    if (!c.heard) continue;
    EXPECT_EQ(sounds[0].slot, 29);
    EXPECT_NEAR(sounds[0].frq, c.frq, 1e-5) << c.nm;
    EXPECT_NEAR(sounds[0].vol, c.vol, 1e-5) << c.nm;
  }
  EXPECT_GT(atm.strike_stop_time, mnw.totl_time + 0.199f);
  EXPECT_LT(atm.strike_stop_time, mnw.totl_time + 0.401f);
  EXPECT_LT(atm.strike_xyz[0][199][1], atm.strike_xyz[0][0][1]) << "the bolt falls";

  ground_y = atm.base_h_MSL[0] + 10;
  EXPECT_FALSE(lightning_strike(4, 1)) << "the ground above the cloud base";
  ground_y = 0;
  std::memset(parcel_rho, 0, sizeof parcel_rho);
  EXPECT_FALSE(lightning_strike(4, 1)) << "no dense cell";
}

TEST_F(Lightning, NoneAtAFreezingSeaLevelAndTheStrikeFadesOverItsLastFifthOfASecond) {
  con.sl_T_cel = 0;
  mnw.puff1 = 1;
  sounds.clear();
  for (int n = 0; n < 50; n++) {
    lightning_step(true);
    EXPECT_EQ(atm.strike_alpha, 0.0f);
  }
  struct Case {
    float before_end, alpha;
  } cases[] = {{0.3f, 1}, {0.2f, 1}, {0.1f, 0.5f}, {0.0f, 0}, {-0.1f, 0}};
  mnw.puff1 = 0;
  for (const Case& c : cases) {
    atm.strike_stop_time = mnw.totl_time + c.before_end;
    lightning_step(true);
    EXPECT_NEAR(atm.strike_alpha, c.alpha, 1e-3) << c.before_end;
  }
}

TEST_F(Lightning, GlareAndTheGroundMapsFollowTheLight) {
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1;
  sky_pos.the[0] = sky_pos.the[2] = 30;
  sky_pos.psi[0] = sky_pos.psi[2] = 120;
  atm.vis_sky = 50000;
  ren.elum_renders = 0;
  atm.cld_type[0] = 4;
  ren.view_ele = 1000;
  struct Glare {
    float the, psi, glare;
  } glare[] = {{30, 120, 0.99f}, {30, 140, 0}, {50, 120, 0}, {30, 110, 0.495f}};
  for (const Glare& g : glare) {
    ren.final_the = g.the;
    ren.final_psi = g.psi;
    glare_step();
    EXPECT_NEAR(ren.glare_rat, g.glare, 1e-4) << g.the << " " << g.psi;
  }
  atm.cld_type[0] = 5;
  atm.tops_h_MSL[0] = 3000;
  ren.final_the = 30;
  ren.final_psi = 120;
  glare_step();
  EXPECT_EQ(ren.glare_rat, 0.0f) << "under an overcast's tops";

  // the sun's elevation picks the ground layer
  ren.sel_plot_shadows = 1;
  for (int c = 0; c < 3; c++) {
    ren.cld_lgt[c] = 1;
    ren.cld_drk[c] = 0.3f;
  }
  flt[0].lan_lite = flt[0].tax_lite = 0;
  struct Maps {
    float sun;
    int type0;
    int reflect, shadow_tex;
  } maps[] = {{-3, 4, 0, 0}, {-2, 4, 1, 0}, {5, 4, 1, 0}, {20, 4, 0, 422}, {20, 5, 0, 0}, {20, 2, 0, 423}};
  for (const Maps& m : maps) {
    sky_pos.the[0] = m.sun;
    atm.cld_type[0] = m.type0;
    atm.cld_type[1] = 0;
    atm.prim_layer = 0;
    ground_light_maps();
    EXPECT_EQ(ren.plot_sun_reflect, m.reflect) << m.sun;
    EXPECT_EQ(ren.shadow_final_tex, m.shadow_tex) << m.sun << " type " << m.type0;
  }
}

TEST_F(Lightning, TheLandingLightPoolLiesWhereTheBeamMeetsTheGround) {
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.1f;
  sky_pos.the[0] = -20;
  ren.sel_plot_shadows = 0;
  flt_struct& f = flt[0];
  f.lan_lite = 1;
  f.dob_x = f.dob_z = 0;
  f.dob_y = 100;
  f.the = f.phi = f.psi = 0;
  f.sin_psi = f.sin_the = f.sin_phi = 0;
  f.cos_psi = f.cos_the = f.cos_phi = 1;
  veh_struct& v = veh[0];
  v.lanlite1_xyz[0] = v.lanlite1_xyz[1] = v.lanlite1_xyz[2] = 0;
  v.has_lanlite2 = 0;
  v.lan_lite_the_ref = -10;
  v.lan_lite_the_off = v.lan_lite_psi_ref = v.lan_lite_psi_off = 0;
  v.lan_lite_width = 5;
  v.lan_lite_steers = 0;
  ground_y = 0;
  ground_light_maps();
  ASSERT_EQ(ren.plot_lan_litemap, 1);
  // near edge 15 degrees down from 100 m: 373.2 m ahead; half the length beyond
  const double near_edge = 100.0 / std::tan(15 * M_PI / 180);
  const double the_l = -10 + 90;
  const double semi_w = std::sqrt(100.0 * 100 + std::pow(std::tan(the_l * M_PI / 180) * 100, 2)) * std::tan(5 * M_PI / 180);
  const double semi_l = semi_w / std::cos(the_l * M_PI / 180);
  EXPECT_NEAR(ren.light_x_cen, 0, 1e-2);
  EXPECT_NEAR(ren.light_z_cen, -(near_edge + semi_l / 2), 0.5);
  // a beam of no width or a light on the ground draws no pool
  v.lan_lite_width = 0.05f;
  ground_light_maps();
  EXPECT_EQ(ren.plot_lan_litemap, 0);
  v.lan_lite_width = 5;
  ground_y = 100;
  ground_light_maps();
  EXPECT_EQ(ren.plot_lan_litemap, 0);
  ground_y = 0;
}

// ---- whole frames -----------------------------------------------------------------------

// A broken volumetric layer in the whole world frame, by day over flat land.
class CloudFrame : public Clouds {
 protected:
  void SetUp() override {
    Clouds::SetUp();
    if (IsSkipped()) return;
    static bool loaded = false;
    ear_path = "Resources:Earth nav data:";
    mar_path = "Resources:Mars nav data:";
    if (!loaded) {
      loaded = true;
      world_rendering_reset_watch();
      init_world_rendering(2);
      init_world_rendering(1);
      init_world_rendering(3);
      for (int i = 0; i < GRID_NI; i++)
        for (int j = 0; j < GRID_NJ; j++) {
          planexyz[i][j][0] = 200.0f * (i - 225);
          planexyz[i][j][1] = 0;
          planexyz[i][j][2] = -200.0f * (j - 200);
          planenrml[i][j][0] = planenrml[i][j][2] = 0;
          planenrml[i][j][1] = 1;
          PLOT_planetex[i][j] = 0;
        }
      env.lo_x = -45000;
      env.hi_x = 45000;
      env.lo_z = -40000;
      env.hi_z = 40000;
      std::memset(ren.tex_is_water, 0, sizeof ren.tex_is_water);
      ren.num_land_texes = 1;
      ren.tex_tiles[0] = 1;
    }
    atm.cld_type[0] = 4;
    atm.cld_type[1] = 0;
    atm.base_h_MSL[0] = 2000;
    atm.tops_h_MSL[0] = 2914.4f;
    atm.vis_rep = 20000;
    atm.vis_frmult = 1;
    ren.sel_cld_rad_rat = 0.5f;
    ren.sel_cld_num_rat = 1;
    ren.sel_plot_shadows = 1;
  }
  void draw(float y) {
    mnw.locl_date_jan1 = 172;
    mnw.zulu_time = mnw.locl_time = 11.0f * 3600.0f;
    flt[0].dob_lat = 34.0;
    flt[0].dob_lon = 0.0;
    flt[0].dob_x = 3000;
    flt[0].dob_y = y;
    flt[0].dob_z = -3000;
    flt[0].dob_ele = y;
    flt[0].psi = 200;  // toward the sun
    flt[0].the = flt[0].phi = 0;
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
  // The frame with the puffs and the same frame with none drawn: rows
  // holding cloud pixels, counted, and the cloud pixels' mean brightness.
  struct cloud_rows {
    int above = 0, below = 0;
    double brightness = 0;
  };
  cloud_rows compare(float y, const char* shot) {
    draw(y);
    draw(y);  // the colour walk and the drawing order settle
    const std::vector<unsigned char> with = drawkit_support::block(0, 0, 1024, 768);
    if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
      testkit::write_frame_png(std::string(d) + "/" + shot, 1024, 768, with);
    std::vector<std::vector<int32_t>> kept(64);
    for (int b = 0; b < 64; b++) kept[b].swap(puff_buck[b / 8][b % 8].view_index);
    draw(y);
    const std::vector<unsigned char> without = drawkit_support::block(0, 0, 1024, 768);
    for (int b = 0; b < 64; b++) kept[b].swap(puff_buck[b / 8][b % 8].view_index);
    cloud_rows r;
    int n = 0;
    for (int row = 0; row < 768; row++)
      for (int x = 0; x < 1024; x++) {
        const unsigned char* a = &with[3 * (row * 1024 + x)];
        const unsigned char* b = &without[3 * (row * 1024 + x)];
        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) <= 12) continue;
        (row > 384 ? r.above : r.below)++;
        r.brightness += (a[0] + a[1] + a[2]) / 3.0;
        n++;
      }
    if (n) r.brightness /= n;
    return r;
  }
};

TEST_F(CloudFrame, ALitBrokenLayerShowsAboveTheHorizonFromBelowAndBelowItFromAbove) {
  draw(500);  // builds the field
  float low = 1e9f, high = -1e9f;
  for (auto& row : puff_buck)
    for (auto& b : row)
      for (const puff_struct& p : b.puff) {
        low = fminf(low, p.xyzr[1] - p.xyzr[3]);
        high = fmaxf(high, p.xyzr[1] + p.xyzr[3]);
      }
  ASSERT_LT(low, high) << "the layer has puffs";
  const float sheet = std::trunc(63 * (atm.base_h_MSL[0] + ren.act_puf_rad) / 12192.0f) * 12192.0f / 63;
  EXPECT_GE(low, sheet - 1.5f * ren.act_puf_rad - 0.01f);

  const cloud_rows below = compare(low - 500, "clouds_from_below.png");
  RecordProperty("cloud_pixels_from_below", below.above);
  EXPECT_GT(below.above, 2000) << "the layer shows in the sky";
  EXPECT_EQ(below.below, 0) << "nothing under the horizon from below the layer";
  EXPECT_GT(below.brightness, 110) << "lit by the sun";

  const cloud_rows above = compare(high + 500, "clouds_from_above.png");
  RecordProperty("cloud_pixels_from_above", above.below);
  EXPECT_GT(above.below, 2000) << "the layer shows under the horizon";
  EXPECT_EQ(above.above, 0) << "nothing over the horizon from above the layer";
  EXPECT_GT(above.brightness, 110);
}

}  // namespace
