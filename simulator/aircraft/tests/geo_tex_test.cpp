// The bitmap steps of the aircraft build in a real OpenGL context: paint
// templates and touch-up, the texture loads with their fallbacks and flags,
// and the shadow seen from above. These tests need an X display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/hl_init.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "simulator/aircraft/tests/geo_fixture.h"
#include "simulator/ui/set_struct.h"
#include "tools/bmp_image.h"
#include "tools/make_aircraft_designs.h"

namespace {

// A 24-bit BMP read back byte for byte: size and pixels (row 0 the first stored).
struct bmp_file {
  int w = 0, h = 0;
  std::size_t bytes = 0;
  std::vector<unsigned char> data;
  bool load(const std::string& path) {
    data.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    bytes = data.size();
    if (bytes < 54) return false;
    std::memcpy(&w, &data[18], 4);
    std::memcpy(&h, &data[22], 4);
    return true;
  }
  // Red of pixel (i, j); the sheets are grey or coloured by the test alone.
  int red(int i, int j) const { return data[54 + ((std::size_t)j * w + i) * 3 + 2]; }
};

void write_bmp(const std::string& path, int w, int h, int seed = 0) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  bmp_image::Image im(w, h);
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) im.raw(i, j, (unsigned char)(i * 7 + seed), (unsigned char)(j * 3 + seed), 40);
  ASSERT_TRUE(bmp_image::write_bmp(path, im));
}

class Kit : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_DISPLAY();
    ASSERT_TRUE(OS_create_window("Solvanes", 64, 64, 32));
    ASSERT_TRUE(OS_make_gl_current());
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    acf_test::reset(0);
    mnw.tex_res = 4;
    dir = testkit::scratch_folder();
    app_path = dir;
    bmp_path = dir + "bitmaps:";
    wpn_path = dir + "weapons:";
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (dir + "plane:Check.acf").c_str());
    write_bmp(dir + "bitmaps/blank.bmp", 8, 8);
    testkit::clear_alerts();
  }
  void TearDown() override { OS_destroy_window(); }

  static void design() { geo_test::template_design(0); }
  std::string file(const std::string& name) const { return dir + "plane/Check" + name; }
  std::string dir;
};

using PaintFiles = Kit;

using geo_test::wing_probe;
wing_probe probe(int e) { return geo_test::element_probe(0, 9, e); }

TEST_F(PaintFiles, TemplatesGoBesideTheDesignAndNeverOverAPaint) {
  design();
  std::filesystem::create_directories(dir + "plane");
  load_plane_geo(0, 1, 0, 0);
  bmp_file t;
  ASSERT_TRUE(t.load(file("_paint.bmp")));
  EXPECT_EQ(t.bytes, 3145782u);
  EXPECT_EQ(t.w, 1024);
  EXPECT_EQ(t.h, 1024);
  const wing_probe plain = probe(0), ail = probe(1);
  EXPECT_EQ(t.red(600, 300), 100);  // outside every outline
  EXPECT_EQ(t.red((plain.le + plain.te) / 2, plain.row), 255);
  EXPECT_EQ(t.red((ail.hinge + ail.te) / 2, ail.row), 200);
  EXPECT_EQ(t.red(ail.hinge, ail.row), 0);
  EXPECT_EQ(t.red((ail.le + ail.hinge) / 2, ail.row), 255);
  // The fuselage's first station line, on both sides.
  const int col0 = (int)(1024.0f * geo[0].st[44][0][4][0]), row0 = (int)(1024.0f * geo[0].st[44][0][4][1]);
  EXPECT_EQ(t.red(col0, row0), 220);
  EXPECT_EQ(t.red(col0, row0 - 252), 220);
  bmp_file t2;
  ASSERT_TRUE(t2.load(file("_paint2.bmp")));
  EXPECT_EQ(t2.bytes, 786486u);
  EXPECT_EQ(t2.h, 256);

  // Once a paint exists, the template goes beside it.
  load_plane_geo(0, 1, 0, 0);
  bmp_file again;
  ASSERT_TRUE(again.load(file("_paint.bmpnew")));
  bmp_file kept;
  ASSERT_TRUE(kept.load(file("_paint.bmp")));
  EXPECT_EQ(kept.data, t.data);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST_F(PaintFiles, TouchUpKeepsEveryInsidePixel) {
  design();
  write_bmp(file("_paint.bmp"), 1024, 1024, 3);
  bmp_file before;
  ASSERT_TRUE(before.load(file("_paint.bmp")));
  // Where the template draws inside (255) the paint must stay as it was.
  load_plane_geo(0, 0, 1, 0);
  bmp_file after;
  ASSERT_TRUE(after.load(file("_paint.bmp")));
  ASSERT_EQ(after.bytes, before.bytes);
  std::filesystem::remove(file("_paint.bmp"));
  load_plane_geo(0, 1, 0, 0);
  bmp_file templ;
  ASSERT_TRUE(templ.load(file("_paint.bmp")));
  int inside = 0;
  for (int j = 0; j < 1024; j++)
    for (int i = 0; i < 1024; i++)
      if (templ.red(i, j) == 255) {
        inside++;
        ASSERT_EQ(after.red(i, j), before.red(i, j)) << i << "," << j;
      }
  EXPECT_GT(inside, 10000);
  const wing_probe ail = probe(1);
  EXPECT_EQ(after.red(ail.hinge, ail.row), 0);          // the hinge line drawn
  EXPECT_EQ(after.red(ail.te + 30, ail.row), 100);      // past the trailing edge, greyed
  EXPECT_EQ(after.red(600, 300), before.red(600, 300));  // outside every rectangle, left alone

  // A paint of another size is reported and left alone.
  write_bmp(file("_paint.bmp"), 512, 512, 5);
  bmp_file small;
  ASSERT_TRUE(small.load(file("_paint.bmp")));
  load_plane_geo(0, 0, 1, 0);
  EXPECT_EQ(testkit::count_alerts(16), 1);
  EXPECT_EQ(testkit::count_alerts(17), 0);
  bmp_file still;
  ASSERT_TRUE(still.load(file("_paint.bmp")));
  EXPECT_EQ(still.data, small.data);
}

TEST_F(PaintFiles, TexturesFallBackAndFlagTheLitSheets) {
  design();
  for (int k = 0; k < 8; k++) ren.tex_dx_vis[424 + k] = -1.0f;
  load_plane_geo(1, 0, 0, 0);
  EXPECT_EQ(ren.tex_dx_vis[424], 8.0f);  // blank.bmp
  EXPECT_EQ(ren.tex_dx_vis[426], 8.0f);
  EXPECT_EQ(veh[0].has_litemap_tex_1, 0);
  EXPECT_EQ(veh[0].has_litemap_tex_2, 0);
  EXPECT_EQ(ren.tex_dx_vis[425], -1.0f);  // nothing loaded
  write_bmp(file("_paint.bmp"), 16, 16);
  write_bmp(file("_paint_LIT.bmp"), 32, 32);
  load_plane_geo(1, 0, 0, 0);
  EXPECT_EQ(ren.tex_dx_vis[424], 16.0f);
  EXPECT_EQ(ren.tex_dx_vis[425], 32.0f);
  EXPECT_EQ(veh[0].has_litemap_tex_1, 1);
  EXPECT_EQ(veh[0].has_litemap_tex_2, 0);
}

TEST_F(PaintFiles, LegacyPanelSheets) {
  design();
  const char* own[7] = {"_test_nearest.bmp", "_test_nearest_LIT.bmp", "_test_linear.bmp", "_test_linear_LIT.bmp",
                        "_blend_linear.bmp", "_compass_rose.bmp", "_HSI_rose.bmp"};
  for (const char* n : {"panel_test_nearest", "panel_test_nearest_LIT", "panel_test_linear", "panel_test_linear_LIT",
                        "panel_blend_linear", "panel_compass_rose", "panel_HSI_rose"})
    write_bmp(dir + "bitmaps/legacy custom panels/" + n + ".bmp", 32, 32);
  const struct {
    int own_sheet;       // the one sheet beside the design, -1 none
    int layers;          // old_cus_layers
    float sizes[7];      // what 470..476 show: 16 own, 32 the legacy folder's, 0 nothing
  } cases[] = {
      {-1, 0, {0, 0, 0, 0, 0, 0, 0}},
      {6, 1, {32, 32, 32, 32, 32, 32, 16}},
      {0, 1, {16, 16, 32, 32, 32, 32, 32}},
  };
  for (const auto& c : cases) {
    for (int k = 0; k < 7; k++) {
      ren.tex_dx_vis[470 + k] = 0.0f;
      std::filesystem::remove(file(own[k]));
    }
    if (c.own_sheet >= 0) write_bmp(file(own[c.own_sheet]), 16, 16);
    load_plane_geo(1, 0, 0, 0);
    EXPECT_EQ(veh[0].old_cus_layers, c.layers) << c.own_sheet;
    for (int k = 0; k < 7; k++) EXPECT_EQ(ren.tex_dx_vis[470 + k], c.sizes[k]) << c.own_sheet << " " << k;
  }
}

TEST_F(PaintFiles, AWeaponsBitmapIsItsFileWithTheBitmapExtension) {
  design();
  veh_struct& v = veh[0];
  v.wpn[2].type = v.wpn[3].type = 1;
  std::snprintf(v.wpn_name[2], sizeof v.wpn_name[2], "Bomb 500.wpn");
  std::snprintf(v.wpn_name[3], sizeof v.wpn_name[3], "../Bomb 500.wpn");  // not a plain name
  write_bmp(dir + "weapons/Bomb 500.bmp", 32, 32);
  load_plane_geo(1, 0, 0, 0);
  // Both reduced alike by the texture setting: the weapon's own four times
  // as wide as blank.bmp.
  EXPECT_GT(ren.tex_dx_vis[7701 + 3], 0.0f);
  EXPECT_EQ(ren.tex_dx_vis[7701 + 2], 4.0f * ren.tex_dx_vis[7701 + 3]);
}

// ---- the shadow ----------------------------------------------------------------------

class AircraftShadow : public Kit {
 protected:
  void SetUp() override {
    Kit::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    app_path = testkit::original_folder();
    afl_path = app_path + "Airfoils:";
    acf_path = app_path + "Aircraft:";
    bmp_path = app_path + "Resources:bitmaps:";
    wav_path = app_path + "Resources:sounds:";  // a design's load fills its sound slots
    std::snprintf(set.def_pln_path, sizeof set.def_pln_path, "%s", aircraft_designs::kTrainerPath);
    std::snprintf(set.def_pln_file, sizeof set.def_pln_file, "Trainer Four.acf");
    std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (app_path + aircraft_designs::kTrainerPath).c_str());
    set.numacf = 1;
  }
};

TEST_F(AircraftShadow, TheTrainersWingSeenFromAbove) {
  mnw.tex_res = 2;
  ASSERT_EQ(load_plane(0), 1);
  const veh_struct& v = veh[0];
  const float sx = v.size_x, sz = v.size_z;
  load_plane_geo(0, 0, 0, 0);
  EXPECT_NEAR(sx, v.size_x * 132.0f / 128.0f, 1e-5f);
  EXPECT_NEAR(sz, v.size_z * 132.0f / 128.0f, 1e-5f);
  // The shadow as uploaded, 128 pixels square, is still in the image buffer
  // after a build with textures.
  load_plane_geo(1, 0, 0, 0);
  const int dim = 128;
  std::vector<unsigned char> drawn((std::size_t)dim * dim * 4);
  geo_draw_shadow(0, dim, drawn.data());  // the outline before smoothing
  auto alpha_in = [&](const unsigned char* img, float x, float z) {
    const int i = (int)(dim * (x / v.size_x * 0.5f + 0.5f)), j = (int)(dim * (0.5f - z / v.size_z * 0.5f));
    return (int)img[((std::size_t)j * dim + i) * 4 + 3];
  };
  auto alpha = [&](float x, float z) { return alpha_in(scratch_array, x, z); };
  // The right wing's middle, halfway out and at its quarter chord.
  const int en = 9;
  const float half = 0.5f * (float)v.els[en];
  const float x = get_el_base_loc(0, en, half, 'X'), z = get_el_base_loc(0, en, half, 'Z');
  const float chord = 0.5f * (v.Croot[en] + v.Ctip[en]);
  // Smoothed in place with the fraction dropped, the inside settles a step
  // or two below full.
  EXPECT_GE(alpha(x, z + 0.25f * chord), 250);
  EXPECT_GE(alpha(-x, z + 0.25f * chord), 250);
  EXPECT_EQ(alpha_in(drawn.data(), x, z + 0.25f * chord), 255);
  EXPECT_EQ(alpha_in(drawn.data(), -x, z + 0.25f * chord), 255);
  // Ahead of the wing's leading edge, out by the tip: nothing.
  EXPECT_EQ(alpha(0.95f * v.size_x, z - 1.5f * chord), 0);
  EXPECT_EQ(alpha(0.95f * v.size_x, z + 2.5f * chord), 0);
}

}  // namespace
