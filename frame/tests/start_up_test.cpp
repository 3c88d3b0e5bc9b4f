// The start-up's own steps: virtual screen, tables, paths, the resolution
// file, the driver's report and the interface colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_app.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"

namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(VirtualScreen, ScaleAndOffsets) {
  struct {
    int x_res, y_res, scale_from_res;
    float scale, x_off, y_off;
  } cases[] = {
      {1280, 1024, 1, 1.25f, 0.0f, 51.2f},  // the simulator
      {2048, 768, 1, 1.0f, 512.0f, 0.0f},   // the smaller ratio wins
      {1024, 768, 1, 1.0f, 0.0f, 0.0f},
      {1280, 1024, 0, 1.0f, 128.0f, 256.0f},  // an editor: one pixel a unit
  };
  for (const auto& c : cases) {
    mnw.x_res_now = c.x_res;
    mnw.y_res_now = c.y_res;
    MACIBM_virtual_screen(c.scale_from_res);
    EXPECT_FLOAT_EQ(mnw.xy_scale, c.scale) << c.x_res << "x" << c.y_res;
    EXPECT_FLOAT_EQ(mnw.x_off, c.x_off) << c.x_res << "x" << c.y_res;
    EXPECT_NEAR(mnw.y_off, c.y_off, 1e-4f) << c.x_res << "x" << c.y_res;
    // Sideways the visible range grows at both ends, but upwards only at the top: y1_pix stays 0.
    EXPECT_FLOAT_EQ(mnw.x1_pix, -c.x_off);
    EXPECT_FLOAT_EQ(mnw.x2_pix, 1024.0f + c.x_off);
    EXPECT_EQ(mnw.y1_pix, 0.0f);
    EXPECT_NEAR(mnw.y2_pix, 768.0f + c.y_off, 1e-4f);
  }
}

// Zeroing has to come first: it would wipe the constants if it followed, and it gives the fields
// that MACIBM_init_tables skips their 0.
TEST(Tables, ConstantsAndUnitFactors) {
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  EXPECT_EQ(ins_size, 1.0f);
  EXPECT_EQ(ren.current_alpha, 1.0f);
  EXPECT_FLOAT_EQ(con.pi, 3.1415927f);
  EXPECT_FLOAT_EQ(con.radtodeg, 57.29578f);
  EXPECT_FLOAT_EQ(con.degtorad * con.radtodeg, 1.0f);
  EXPECT_NEAR(con.g, 9.798279f, 1e-5f);
  EXPECT_FLOAT_EQ(con.c, 299792458.0f);
  EXPECT_NEAR(con.nmtomtrs, 1852.0f, 0.01f);
  EXPECT_NEAR(con.ktstomsc, 0.514444f, 1e-5f);
  EXPECT_NEAR(con.rpmtorsc, 0.10471976f, 1e-7f);
  EXPECT_NEAR(con.lbstontn, 4.4444f, 1e-3f);
  EXPECT_NEAR(con.hg_topas, 3386.53f, 0.05f);
  EXPECT_FLOAT_EQ(con.kgstolbs * con.lbstokgs, 1.0f);
  // The planet and atmosphere fields are left to other code.
  EXPECT_EQ(con.planet_rad, 0.0f);
  EXPECT_EQ(con.lcl_sig, 0.0f);
}

TEST(Tables, SineCosineGammaAndColours) {
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  // The index is in whole degrees and 360 is itself an entry, so each table needs at least 361.
  EXPECT_FLOAT_EQ(lookup_sin[90], 1.0f);
  EXPECT_FLOAT_EQ(lookup_cos[180], -1.0f);
  EXPECT_NEAR(lookup_sin[360], 0.0f, 1e-6f);
  EXPECT_NEAR(lookup_cos[60], 0.5f, 1e-6f);
  const int gamma[][2] = {{0, 0}, {1, 3}, {128, 145}, {255, 255}};
  for (const auto& g : gamma) EXPECT_EQ(win_gamma[g[0]], g[1]) << g[0];
  for (int i = 1; i < 256; i++) EXPECT_GE(win_gamma[i], win_gamma[i - 1]);
  const float want[][4] = {{64, 0, 0.2f, 0}, {1, 0.8f, 0, 0}, {70, 0.49f, 0.43f, 0.24f},
                           {91, 1, 1, 0.9f}, {44, 0, 0, 0},   {30, 0, 0, 0}};
  for (const auto& w : want)
    for (int k = 0; k < 3; k++) EXPECT_EQ(col_rgb[(int)w[0]][k], w[k + 1]) << w[0];
}

TEST(Tables, RandomTableIsTheSameEveryRun) {
  HL_srand(1);
  MACIBM_init_random(0);
  // The first draw after seeding with 1 is 16838, which gives about 0.5138. The factor 0.9999
  // keeps even a draw of 32767 below 1.
  EXPECT_FLOAT_EQ(randrat[0], 16838.0f * 0.9999f / 32767.0f);
  float first[10000];
  std::memcpy(first, randrat, sizeof first);
  // One more draw records where filling the table left the generator; extra draws in the second
  // fill would show here even if the tables matched.
  int next = HL_rand();
  HL_srand(1);
  MACIBM_init_random(0);
  EXPECT_EQ(std::memcmp(first, randrat, sizeof first), 0);
  EXPECT_EQ(HL_rand(), next);  // without the clock the generator is not advanced
}

// Fields deep inside the arrays are dirtied too, so a clear that covers only part of a record
// fails. The text in stl outlives the call, so the test empties it itself to leave nothing for
// later tests.
TEST(Tables, RecordsAreZeroedWhole) {
  mnw.top_win = 7;
  con.pi = 3.0f;
  veh[9].num_engines = 2;
  pat.snap[11999].chr_dat[0] = 1;
  stl.text[5] = "kept";
  MACIBM_init_zero_records();
  EXPECT_EQ(mnw.top_win, 0);
  EXPECT_EQ(con.pi, 0.0f);
  EXPECT_EQ(veh[9].num_engines, 0);
  EXPECT_EQ(pat.snap[11999].chr_dat[0], 0);
  EXPECT_EQ(stl.text[5], "kept");
  stl.text[5].clear();
}

// The buffer starts at the first multiple of 16 at or after scratch_array_raw: an address ending
// in hex 8 moves up by 8, one ending in 0 stays.
TEST(Tables, ScratchBufferIsAligned) {
  MACIBM_init_buffers();
  EXPECT_EQ((uintptr_t)scratch_array % 16, 0u);
  EXPECT_GE(scratch_array, scratch_array_raw);
  EXPECT_LT(scratch_array, scratch_array_raw + 16);
}

TEST(Paths, ProgramFolderFromTheRunningProgram) {
  const std::string exe = OS_exe_path();
  MACIBM_init_paths(exe);
  ASSERT_FALSE(app_path.empty());
  EXPECT_EQ(app_path, exe.substr(0, exe.rfind('/') + 1));
  EXPECT_EQ(wrk_path, app_path);
  EXPECT_EQ(bmp_path, app_path + "Resources:bitmaps:");
  EXPECT_EQ(res_path, app_path + "Resources:Preferences:Solvanes 7 Resolution.prf");
  EXPECT_EQ(gen_path, app_path + "Resources:Preferences:" + FRAME_program.prefs_name);
  EXPECT_EQ(eul_path, app_path + "Resources:Preferences:Solvanes 7 EULA.prf");  // the simulator
  EXPECT_EQ(key_path, app_path + "Instructions:keys:");
  EXPECT_EQ(fms_path, app_path + "Output:FMS plans:");
  EXPECT_EQ(aut_path, app_path + "Custom Scenery:AutoGen:");
}

// The text up to and including the last slash or backslash is kept. With neither present, the
// first character is what remains, so "Aviora" gives "A".
TEST(Paths, CutAfterTheLastSeparator) {
  const char* cases[][2] = {
      {"/opt/sol:vanes/Aviora", "/opt/sol:vanes/"},
      {"C:\\Solvanes\\Aviora.exe", "C:\\Solvanes\\"},
      {"/Aviora", "/"},
      {"Aviora", "A"},
  };
  for (const auto& c : cases) {
    MACIBM_init_paths(c[0]);
    EXPECT_EQ(app_path, c[1]) << c[0];
  }
  MACIBM_init_paths(std::string(600, 'x') + "/Aviora");  // cut at 500 characters: no folder left
  EXPECT_EQ(app_path, "x");
}

class ResolutionFile : public ::testing::Test {
 protected:
  // MACIBM_init_paths also sets res_path, so the test's own file name must be assigned after it.
  // Zeroing the records keeps one test's settings out of the next.
  void SetUp() override {
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    MACIBM_init_paths(dir_ + "/Aviora");
    res_path = app_path + "resolution.prf";
    MACIBM_init_zero_records();
  }
  void TearDown() override { OS_remove_tree(dir_); }
  std::string dir_;
};

// SetUp zeroed the records, so these values come from MACIBM_init_resolution itself. The scale of
// 1 shows that it sets up the virtual screen too.
TEST_F(ResolutionFile, MissingFileLeavesTheStartValues) {
  MACIBM_init_resolution();
  EXPECT_EQ(mnw.x_res_now, 1024);
  EXPECT_EQ(mnw.y_res_now, 768);
  EXPECT_EQ(mnw.col_res_now, 32);
  EXPECT_EQ(mnw.set_res_now, 1);
  EXPECT_EQ(mnw.lang, -1);
  EXPECT_EQ(mnw.keylist_up, 1);
  EXPECT_EQ(mnw.tex_res, 3);
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.02f);
  EXPECT_FLOAT_EQ(mnw.prd_UI, 0.02f);
  EXPECT_FLOAT_EQ(mnw.xy_scale, 1.0f);
}

TEST_F(ResolutionFile, WrittenAndReadBack) {
  MACIBM_init_resolution();
  ASSERT_EQ(handle_prefs(0, 7, res_path), 1);
  EXPECT_EQ(read_all(dir_ + "/resolution.prf"),
            "I\n740 version\n  1024   768    32     1    -1     1    0.020000    0.020000");

  mnw.x_res_req = 800;  // too narrow: becomes 1024
  mnw.y_res_req = 1024;
  mnw.lang = 2;
  mnw.prd_FM = 0.05f;
  ASSERT_EQ(handle_prefs(0, 7, res_path), 1);
  // Wiping the records between writing and reading proves that what follows came from the file. A
  // 1024x1024 screen has ratios 1 and 1.333, so the scale is 1 and the 256 units above 768 become
  // y_off.
  MACIBM_init_zero_records();
  MACIBM_init_resolution();
  EXPECT_EQ(mnw.x_res_now, 1024);
  EXPECT_EQ(mnw.y_res_now, 1024);
  EXPECT_EQ(mnw.lang, 2);
  EXPECT_FLOAT_EQ(mnw.prd_FM, 0.05f);
  EXPECT_FLOAT_EQ(mnw.xy_scale, 1.0f);
  EXPECT_FLOAT_EQ(mnw.y_off, 256.0f);
}

TEST_F(ResolutionFile, AFailedContextMakesTheNextStartUseTheDefaults) {
  mnw.x_res_req = 2048;
  mnw.lang = 4;
  ASSERT_EQ(handle_prefs(0, 7, res_path), 1);
  // What the start-up leaves after the window or context could not be made.
  ASSERT_TRUE(ouf_open(res_path, 21, -999));
  ASSERT_TRUE(ouf.close());
  // The mark 'i' is followed by -999 as four bytes, lowest first: hex FFFFFC19. That stands where
  // a saved file has version 740, and the start-up then falls back on the defaults without an
  // alert.
  EXPECT_EQ(read_all(dir_ + "/resolution.prf"), std::string("i\x19\xfc\xff\xff", 5));
  MACIBM_init_zero_records();
  MACIBM_init_resolution();
  EXPECT_EQ(mnw.x_res_now, 1024);
  EXPECT_EQ(mnw.lang, -1);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST(DriverReport, ExtensionsAreMatchedByWholeNames) {
  const std::string list =
      "GL_ARB_multitexture_extra GL_EXT_texture_env_add GL_SGIS_texture_edge_clamp "
      "GL_EXT_texture_compression_s3tc GL_NV_fog_distance";
  gl_found f = MACIBM_parse_gl("4.5 (Compatibility Profile) Mesa", list);
  EXPECT_EQ(f.opengl_12, 0);
  EXPECT_EQ(f.mul_tex, 0);  // only a longer name that begins with it
  EXPECT_EQ(f.env_add, 1);
  EXPECT_EQ(f.clamp_SGI, 1);
  EXPECT_EQ(f.clamp_ARB, 0);
  EXPECT_EQ(f.dis_fog, 1);  // the last name, with no blank after it
  EXPECT_EQ(f.comp_S3, 1);
  EXPECT_EQ(f.comp_ARB, 0);

  // The flag is set for 1.2 and 1.5 but not for 2.1 or the 4.5 above, so 0 does not mean an older
  // driver.
  const struct {
    const char* version;
    int v12;
  } versions[] = {{"1.2.1", 1}, {"1.5 Mesa", 1}, {"1.1", 0}, {"2.1", 0}, {"", 0}};
  for (const auto& v : versions) EXPECT_EQ(MACIBM_parse_gl(v.version, "").opengl_12, v.v12) << v.version;

  // A list far longer than any fixed buffer is searched whole.
  std::string long_list;
  for (int i = 0; i < 800; i++) long_list += "GL_EXT_padding_" + std::to_string(i) + " ";
  long_list += "GL_ARB_multitexture";
  EXPECT_GT(long_list.size(), 5000u);
  EXPECT_EQ(MACIBM_parse_gl("1.3", long_list).mul_tex, 1);
  EXPECT_FALSE(gl_has_extension("GL_ARB_multitexture", "GL_ARB_multi"));
}

TEST(InterfaceSheet, ColoursComeFromItsTexels) {
  MACIBM_init_buffers();
  std::memset(scratch_array, 0, IMAGE_BUFFER_BYTES);
  auto put = [](int x, int y, unsigned char r, unsigned char g, unsigned char b) {
    unsigned char* p = scratch_array + ((size_t)y * 512 + x) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
  };
  // Colours go down the column one every 8 rows: 30 at 155, 31 at 147, 34 at 123. Colour 42 at 67
  // is eleven steps down rather than twelve, which fits 35 having no texel of its own.
  put(319, 155, 255, 0, 0);
  put(319, 147, 51, 0, 0);    // 31
  put(319, 123, 153, 0, 255);  // 34
  put(319, 67, 0, 51, 0);
  put(395, 115, 0, 0, 255);
  put(395, 107, 102, 102, 102);  // no colour's texel
  MACIBM_init_interface_colours();
  EXPECT_EQ(col_rgb[30][0], 1.0f);
  EXPECT_EQ(col_rgb[42][1], 0.2f);
  EXPECT_EQ(col_rgb[43][2], 1.0f);
  // Bytes are divided by 255, so 51 gives 0.2 and 153 gives 0.6; their mean is the 0.4 expected
  // below.
  EXPECT_EQ(col_rgb[31][0], 0.2f);
  // Colour 35 is the mean of 31 and 34.
  EXPECT_FLOAT_EQ(col_rgb[35][0], 0.4f);
  EXPECT_FLOAT_EQ(col_rgb[35][1], 0.0f);
  EXPECT_FLOAT_EQ(col_rgb[35][2], 0.5f);
}

TEST(InterfaceSheet, TheDataTreeHoldsTheSheetAndTheBlankTexture) {
  // The tests run in the data tree; paths relative to it.
  app_path.clear();
  bmp_path = "Resources:bitmaps:";
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  // The buffers must be set up before this, since the decoded image is left in scratch_array. The
  // texel checks below see the blank image because it was loaded last.
  ASSERT_EQ(OGL_texbmp(-102, 468, -110, "interface.png"), 1);
  EXPECT_EQ(ren.tex_dx_vis[468], 512.0f);
  ASSERT_EQ(OGL_texbmp(-102, 478, -107, "blank.bmp"), 1);
  EXPECT_EQ(ren.tex_dx_vis[478], 8.0f);
  EXPECT_EQ(ren.tex_dy_vis[478], 8.0f);
  EXPECT_EQ(scratch_array[0], 255);  // white
  EXPECT_EQ(scratch_array[3], 255);  // opaque
  EXPECT_EQ(OGL_texbmp(-102, 479, -107, "no such image.bmp"), 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

}  // namespace
