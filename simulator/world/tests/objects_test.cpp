// Object models: the object file reader on small fixtures, the loader's keys,
// cells and texture slots, the normals, the built-in objects, hard roofs and
// smoke, and instances drawn under X.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_cockpit.h"
#include "simulator/render/objects_draw.h"
#include "simulator/render/scenery.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/objects.h"
#include "simulator/world/terrain_height.h"

// Puffs asked for by the smoke sources.
struct puff_call {
  // The order of the fields is that of the braces in the wrapper below.
  float x, y, z, vx, vy, vz, size;
  int colour;
};
std::vector<puff_call> puffs;
// Takes the place of spawn_puff through the linker's wrap option, which sends calls of a symbol to
// the same name with __wrap_ in front. The name holds the mangled parameter list, seven floats, an
// int and a float, so a change to that signature needs a new name here.
extern "C" void __wrap__Z10spawn_pufffffffffif(float x, float y, float z, float vx, float vy, float vz,
                                               float size, int colour, float) {
  puffs.push_back({x, y, z, vx, vy, vz, size, colour});
}

namespace {

namespace fs = std::filesystem;

// The same folder appears as "objtest/" for the file system and as "objtest:" in the loader's
// paths.
const std::string kDir = "objtest/";

void make_parent(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  // A bare name such as "lone.obj" has no parent, and then there is no folder to make.
  if (!parent.empty()) fs::create_directories(parent);
}

void write_file(const std::string& path, const std::string& text) {
  make_parent(path);
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // loader opens it.
  std::ofstream(path, std::ios::binary) << text;
}

// A small solid-colour bitmap at a relative path.
void write_bmp(const std::string& path, int r, int g, int b) {
  make_parent(path);
  // Goes through the shared scratch_array and overwrites its first 192 bytes, three for each of
  // the 64 pixels.
  for (int k = 0; k < 8 * 8; k++) {
    scratch_array[3 * k] = (unsigned char)r;
    scratch_array[3 * k + 1] = (unsigned char)g;
    scratch_array[3 * k + 2] = (unsigned char)b;
  }
  OGL_make_bmp(path, 8, 8);
}

// The command codes of one level of detail in stored order; the tests compare whole sequences, so
// an extra or missing command shows up.
std::vector<int> codes(int M, int L = 0) {
  std::vector<int> c;
  for (const auto& a : vec_mod[M].vec_lod[L].vec_act) c.push_back(a.act);
  return c;
}

size_t instances() {
  size_t n = 0;
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) n += buc[i][j].vec_ins.size();
  return n;
}

// A flat region of 1,000 m cells at height 50 m, the cells empty.
void flat_ground() {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = (float)(i - GRID_NI / 2) * 1000.0f;
      planexyz[i][j][1] = 50.0f;
      // z falls as j grows, while x rises with i; the point with both indices at half the grid
      // lies at the origin.
      planexyz[i][j][2] = (float)(GRID_NJ / 2 - j) * 1000.0f;
      buc[i][j].vec_ins.clear();
    }
}

// A model made by hand, for the builders and the generator.
int bare_model() {
  // The caller gets an index and not a reference, because a later push_back may move the models in
  // memory.
  vec_mod.push_back(zero_mod);
  vec_mod.back().vec_lod.push_back(zero_lod);
  vec_mod.back().mod_type = 1;
  return (int)vec_mod.size() - 1;
}

// Gives each test no models, empty cells, flat ground at 50 m and no recorded puffs or alerts.
// Models, cells and texture slots are globals, so without this one test's leftovers would change
// the indices and slots the next one expects.
class Objects : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a display the test is skipped here, before the GL code is reached.
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    objects_reset();
    objects_draw_reset();
    flat_ground();
    // The program folder is the scratch data tree the test runs in.
    app_path = fs::current_path().string() + "/";
    // Set for each test, since the texture slot test points it at other packages.
    stl.custom_scene_path = app_path + "objtest:";
    net.getting_terrain = 0;
    env.over_obs = 0;
    puffs.clear();
    testkit::clear_alerts();
  }
  // Writes the text as a file of the test package and builds it at the origin. The result is the
  // model's index, or -1 when it was not loaded. A name used twice in one test finds the first
  // model again unless the models are cleared between.
  int load(const std::string& name, const std::string& text, int build_type = OBJ_BUILD_AUTOGEN) {
    write_file(kDir + name, text);
    return build_obs(0, 0, 0, 0, app_path + "objtest:" + name, OBJ_TYPE_FILE, build_type);
  }
};

// ---------------------------------------------------------------- ObjectFile

using ObjectFile = Objects;

TEST_F(ObjectFile, EntriesBecomeTheirCommands) {
  struct row {
    const char* what;
    const char* text;
    std::vector<int> live;  // the commands kept after compiling
  };
  // Adjacent lights are joined: 1 opens the run, a 14 follows for each light and 18 closes it,
  // where separate runs would need a 1 and an 18 around each. In the second row attr_reset comes
  // after the light, and the quad follows as shape 5, one normal 13 and four vertices 17.
  const row rows[] = {
      {"three lights share one run", "A\n700\nx\nnone\nlight\n0 1 0 1 1 1\nlight\n0 2 0 1 1 1\nlight\n0 3 0 1 1 1\nend\n",
       {1, 14, 14, 14, 18}},
      {"upper and mixed case, ATTR_reset lower, unknown ATTR word ignored",
       "A\n700\nx\nnone\nLIGHT\n0 1 0 1 1 1\nattr_reset\nATTR_whatever\nQuad_Hard\n0 0 0 0 0\n0 0 1 0 1\n1 0 1 1 1\n1 0 0 1 0\nend\n",
       {1, 14, 18, 5, 13, 17, 17, 17, 17}},
      {"smoke keeps its operands", "A\n700\nx\nnone\nsmoke_black 1 2 3 4\nend\n", {6}},
      {"version 2 light", "I\n2\nnone\n1 10 0 0\n0 5 0\n99\n", {1, 14, 18}},
  };
  for (const row& r : rows) {
    const int M = load("entries.obj", r.text);
    ASSERT_GE(M, 0) << r.what;
    EXPECT_EQ(codes(M), r.live) << r.what;
    // The rows share one file name and models are found again by their path, so without this the
    // second row would get the first row's model.
    vec_mod.clear();
    objects_reset();
  }
}

TEST_F(ObjectFile, OperandsAsStored) {
  // Version 2: texture numbers a b c d give (b, d), (b, c), (a, c), (a, d);
  // light colours on the 0..10 scale.
  int M = load("v2.obj", "I\n2\ntex\n5 0.1 0.2 0.3 0.4\n0 0 0\n0 0 1\n1 0 1\n1 0 0\n1 10 0 0\n0 5 0\n99\n");
  ASSERT_GE(M, 0);
  const auto& a = vec_mod[M].vec_lod[0].vec_act;
  ASSERT_EQ(codes(M), (std::vector<int>{5, 13, 17, 17, 17, 17, 1, 14, 18}));
  // With a to d at 0.1 to 0.4, the first corner (b, d) is (0.2, 0.4) and the third (a, c) is (0.1,
  // 0.3).
  const float st[4][2] = {{0.2f, 0.4f}, {0.2f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.4f}};
  for (int k = 0; k < 4; k++) {
    // Commands 0 and 1 are the shape and its normal, so the corners start at 2, with texture
    // coordinates in dat[3] and dat[4].
    EXPECT_FLOAT_EQ(a[2 + k].dat[3], st[k][0]) << k;
    EXPECT_FLOAT_EQ(a[2 + k].dat[4], st[k][1]) << k;
  }
  // Command 7 is the light, after the shape's six commands and the run's opening. Its height 5 is
  // kept as it is, while its red of 10 is scaled to 1.0.
  EXPECT_FLOAT_EQ(a[7].dat[1], 5.0f);
  EXPECT_FLOAT_EQ(a[7].dat[3], 1.0f);
  EXPECT_FLOAT_EQ(a[7].dat[4], 0.0f);
  EXPECT_FLOAT_EQ(a[7].dat[5], 0.0f);
  EXPECT_EQ(vec_mod[M].mod_type, 2);
  EXPECT_EQ(vec_mod[M].tex1, 478) << "no texture files: untextured";
  EXPECT_EQ(vec_mod[M].tex2, 479);

  // Version 700: the first ATTR_LOD sets LOD 0's band, the second opens LOD 1.
  M = load("lod.obj",
           "A\n700\nthird line\n\nnone\nATTR_LOD 0 100\nlight\n0 1 0 1 1 1\nATTR_LOD 100 2000\nlight\n0 9 0 1 1 1\nend\n");
  ASSERT_GE(M, 0);
  ASSERT_EQ(vec_mod[M].vec_lod.size(), 2u);
  // The band's limits are stored squared, so a distance can be compared without a square root: 100
  // becomes 10,000 and 2000 becomes 4,000,000. Both levels hold the shared limit of 100.
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].dis_near_sqr, 0.0f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].dis_far_sqr, 10000.0f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[1].dis_near_sqr, 10000.0f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[1].dis_far_sqr, 4000000.0f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[1].vec_act[1].dat[1], 9.0f);
}

TEST_F(ObjectFile, FaultsStopTheProgramExceptInAPeersFile) {
  struct row {
    const char* what;
    const char* text;
    const char* first_line;
  };
  // The case of the prefix matters here: an unknown word starting with ATTR_ is ignored, as the
  // test above shows, but attr_x is a fault. The comma row fails in scanning a number, so its
  // alert has another first line.
  const row rows[] = {
      {"lower-case attr word", "A\n700\nx\nnone\nattr_x\nend\n", "Bad polygon type in the following:"},
      {"unknown word", "A\n700\nx\nnone\nblob\nend\n", "Bad polygon type in the following:"},
      {"file ends before end", "A\n700\nx\nnone\nlight\n0 1 0 1 1 1\n", "Bad polygon type in the following:"},
      {"version 2 code 0", "I\n2\nnone\n0\n99\n", "Bad polygon type in the following:"},
      {"a comma between numbers", "A\n700\nx\nnone\nlight\n0,1 0 1 1 1\nend\n", "File-scanning error!"},
  };
  for (const row& r : rows) {
    write_file(kDir + "bad.obj", r.text);
    const size_t models = vec_mod.size();
    // Catches the fatal alert and hands back its lines, so the test can go on. After it the number
    // of models must be as before: a half-read model is not left in the list.
    const auto lines = testkit::fatal_lines([] { build_obs(0, 0, 0, 0, kDir + "bad.obj", OBJ_TYPE_FILE, OBJ_BUILD_AUTOGEN); });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], r.first_line) << r.what;
    EXPECT_EQ(vec_mod.size(), models) << r.what;
    EXPECT_EQ(inf_use, 0) << r.what;
    // The same file from a peer is turned away without stopping anything.
    testkit::clear_alerts();
    // The build type alone decides the outcome: for a peer's file the same text gives -1 and no
    // fatal alert.
    EXPECT_EQ(build_obs(0, 0, 0, 0, kDir + "bad.obj", OBJ_TYPE_FILE, OBJ_BUILD_PEER), -1) << r.what;
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0) << r.what;
    EXPECT_EQ(vec_mod.size(), models) << r.what;
  }
  // A count of zero stores nothing for its shape.
  const int M = load("zero.obj", "A\n700\nx\nnone\npolygon 0\nlight\n0 1 0 1 1 1\nend\n");
  ASSERT_GE(M, 0);
  // These are the light's commands alone; the polygon of zero points has left no start, normal or
  // vertex.
  EXPECT_EQ(codes(M), (std::vector<int>{1, 14, 18}));
}

TEST_F(ObjectFile, TheGeneratedObjectsLoadWithTheirTextures) {
  const std::string folder = "Custom Scenery/AutoGen/custom objects/";
  int files = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    // The directory is listed with slashes, but the loader is given the colon form of the same
    // path.
    const int M = build_obs(0, 0, 0, 0, app_path + "Custom Scenery:AutoGen:custom objects:" + name, OBJ_TYPE_FILE,
                            OBJ_BUILD_AUTOGEN);
    ASSERT_GE(M, 0) << name;
    // Own textures start at OBJ_TEX_FIRST. A missing image would leave the fallbacks 478 or 479,
    // which lie below it, so this shows that both images were found.
    EXPECT_GE(vec_mod[M].tex1, OBJ_TEX_FIRST) << name;
    EXPECT_GE(vec_mod[M].tex2, OBJ_TEX_FIRST) << name;
    // Searches all levels of detail, so a command may stand in whichever level the file puts it.
    auto has = [&](int code) {
      for (const auto& l : vec_mod[M].vec_lod)
        for (const auto& a : l.vec_act)
          if (a.act == code) return true;
      return false;
    };
    if (name == "terminal.obj") {
      EXPECT_EQ(vec_mod[M].vec_lod.size(), 2u);
      EXPECT_TRUE(has(14));
    }
    if (name == "tank_farm.obj") EXPECT_TRUE(has(6));
    if (name == "water_tower.obj") EXPECT_TRUE(has(14));
    if (name == "shed.obj") EXPECT_TRUE(has(5));
    files++;
  }
  // Guards against an empty or incomplete folder, which would pass the loop unnoticed. The number
  // has to change when a generated object is added or removed.
  EXPECT_EQ(files, 9);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

// ---------------------------------------------------------------- ObjectBuild

using ObjectBuild = Objects;

TEST_F(ObjectBuild, OneModelPerFileAndAnInstanceInTheCellUnderEachPlacement) {
  write_file(kDir + "shed.obj", "I\n2\nnone\n5 0 1 0 1\n0 0 0\n0 0 1\n1 0 1\n1 0 0\n99\n");
  // Two places in different cells, so each cell must hold exactly one instance.
  const float at[2][2] = {{1500.0f, -2500.0f}, {-7300.0f, 4100.0f}};
  const int M = build_obs(at[0][0], at[0][1], 30, 0, kDir + "shed.obj", OBJ_TYPE_FILE, OBJ_BUILD_SCENERY);
  ASSERT_GE(M, 0);
  fs::remove(kDir + "shed.obj");  // the second placement must not read it again
  EXPECT_EQ(build_obs(at[1][0], at[1][1], 60, 0, kDir + "shed.obj", OBJ_TYPE_FILE, OBJ_BUILD_SCENERY), M);
  EXPECT_EQ(vec_mod.size(), 1u);
  ASSERT_EQ(instances(), 2u);
  for (int k = 0; k < 2; k++) {
    float vx, vy, vz;
    int i = 0, j = 0;
    // Asks for the cell with the same ground query the test ground answers for any point, rather
    // than working out i and j by hand.
    find_local_y(at[k][0], at[k][1], &vx, &vy, &vz, &i, &j, 0);
    ASSERT_EQ(buc[i][j].vec_ins.size(), 1u) << k;
    const vec_ins_struct& o = buc[i][j].vec_ins[0];
    EXPECT_EQ(o.mod, M);
    EXPECT_FLOAT_EQ(o.xyzpsi[0], at[k][0]);
    EXPECT_NEAR(o.xyzpsi[1], 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(o.xyzpsi[2], at[k][1]);
    // The headings given were 30 and 60: position and heading belong to the instance, while the
    // model is shared.
    EXPECT_FLOAT_EQ(o.xyzpsi[3], 30.0f * (k + 1));
  }
  // A file that is not there: no model, no instance.
  EXPECT_EQ(build_obs(0, 0, 0, 0, kDir + "missing.obj", OBJ_TYPE_FILE, OBJ_BUILD_SCENERY), -1);
  EXPECT_EQ(vec_mod.size(), 1u);
  EXPECT_EQ(instances(), 2u);
}

TEST_F(ObjectBuild, KeysPathsAndTheirSafety) {
  struct key_row {
    const char* path;
    float dh;
    const char* key;
  };
  // A block's key takes the whole tens of its height, so 25 gives 2 and 5 gives 0, and a height of
  // zero adds no number. The helipad's key counts tenths instead: 12.34 gives 123, which keeps
  // nearly equal pads apart.
  const key_row keys[] = {
      {"block", 25.0f, "block2"},
      {"block", 5.0f, "block0"},
      {"block", 0.0f, "block"},
      {"HELIPAD SO GIVE EXACT HEIGHT!", 12.34f, "HELIPAD SO GIVE EXACT HEIGHT!123"},
  };
  for (const auto& k : keys) EXPECT_EQ(object_key(k.path, k.dh), k.key) << k.path << " " << k.dh;

  // Two heights of one class share a model; the next class gets its own.
  const int a = build_obs(0, 0, 0, 21, "block", 2, OBJ_BUILD_SCENERY);
  // 21 and 28 both give "block2", and the other heading makes no difference to the key; 31 gives
  // "block3".
  EXPECT_EQ(build_obs(10, 0, 0, 28, "block", 90, OBJ_BUILD_SCENERY), a);
  EXPECT_NE(build_obs(20, 0, 0, 31, "block", 2, OBJ_BUILD_SCENERY), a);

  struct safe_row {
    std::string path;
    bool safe;
  };
  // Refused are a ".." step with either separator, a leading slash or colon, a control character,
  // an empty path and a length of 500 or more; 499 characters still pass.
  const safe_row paths[] = {
      {"Custom Scenery:pkg:objects:hut.obj", true},
      {"Custom Scenery/pkg/../../../etc/passwd", false},
      {"..:secret.obj", false},
      {"/etc/passwd", false},
      {":abs.obj", false},
      {std::string("bad\x01name.obj"), false},
      {std::string(499, 'a'), true},
      {std::string(500, 'a'), false},
      {"", false},
  };
  for (const auto& p : paths) EXPECT_EQ(object_path_is_safe(p.path), p.safe) << p.path.substr(0, 40);
  // The file really exists, so the refusal of the first path below comes from its ".." and not
  // from a missing file. The same file under its plain name loads.
  write_file("outside.obj", "I\n2\nnone\n99\n");
  EXPECT_EQ(build_obs(0, 0, 0, 0, kDir + "../outside.obj", OBJ_TYPE_FILE, OBJ_BUILD_PEER), -1);
  EXPECT_GE(build_obs(0, 0, 0, 0, "outside.obj", OBJ_TYPE_FILE, OBJ_BUILD_PEER), 0);
}

TEST_F(ObjectBuild, AnAircraftsCockpitObjectWithTexturesFromItsFolder) {
  write_bmp("Aircraft/Jumbo/panelwood.bmp", 120, 80, 40);
  write_file("Aircraft/Jumbo/Jumbo-400_cockpit.obj", "I\n2\npanelwood\n1 10 10 10\n0 1 0\n99\n");
  std::string path = app_path + "Aircraft:Jumbo:Jumbo-400.acf";
  // Cuts off ".acf", so that adding "_cockpit.obj" gives Jumbo-400_cockpit.obj.
  nuke_ext(path);
  const int M = acf_cockpit_model(path + "_cockpit.obj");
  ASSERT_GE(M, 0);
  // The colons after app_path have become backslashes in the stored path; code that looks the
  // model up by path has to use this form.
  EXPECT_EQ(vec_mod[M].path, app_path + "Aircraft\\Jumbo\\Jumbo-400_cockpit.obj");
  EXPECT_EQ(vec_mod[M].tex1, OBJ_TEX_FIRST);
  EXPECT_EQ(instances(), 0u) << "a cockpit object is not placed";
  EXPECT_EQ(acf_cockpit_model(app_path + "Aircraft:Jumbo:Other_cockpit.obj"), -1);
}

TEST_F(ObjectBuild, TextureSlotsByFullPath) {
  // The image and its LIT partner are loaded as a pair and take two neighbouring slots, 500 and
  // 501. The other package has no wallLIT.bmp, so its model gets slot 502 and the fallback 479.
  write_bmp(kDir + "custom object textures/wall.bmp", 200, 0, 0);
  write_bmp(kDir + "custom object textures/wallLIT.bmp", 0, 0, 200);
  write_bmp("other/custom object textures/wall.bmp", 0, 200, 0);
  const int a = load("a.obj", "I\n2\nwall\n99\n", OBJ_BUILD_SCENERY);
  ASSERT_GE(a, 0);
  EXPECT_EQ(vec_mod[a].tex1, 500);
  EXPECT_EQ(vec_mod[a].tex2, 501);
  // tex_ind is the next free slot, counted from zero; the texture number is 500 plus the slot.
  EXPECT_EQ(tex_ind, 2);
  // Another file naming the same texture in the same package shares it.
  EXPECT_EQ(vec_mod[load("b.obj", "I\n2\nwall\n99\n", OBJ_BUILD_SCENERY)].tex1, 500);
  // The same word in another package is another image.
  stl.custom_scene_path = app_path + "other:";
  write_file("other/c.obj", "I\n2\nwall\n99\n");
  const int c = build_obs(0, 0, 0, 0, app_path + "other:c.obj", OBJ_TYPE_FILE, OBJ_BUILD_SCENERY);
  ASSERT_GE(c, 0);
  EXPECT_EQ(vec_mod[c].tex1, 502);
  EXPECT_EQ(vec_mod[c].tex2, 479);
  // Once every slot is used, new models stay untextured instead of
  // changing the picture of models that use slot 0.
  tex_ind = OBJ_TEX_SLOTS;
  write_bmp("third/custom object textures/roof.bmp", 9, 9, 9);
  stl.custom_scene_path = app_path + "third:";
  write_file("third/d.obj", "I\n2\nroof\n99\n");
  std::string log;
  int d = -1;
  log = testkit::logged([&] { d = build_obs(0, 0, 0, 0, app_path + "third:d.obj", OBJ_TYPE_FILE, OBJ_BUILD_SCENERY); });
  ASSERT_GE(d, 0);
  EXPECT_EQ(vec_mod[d].tex1, 478);
  // The shortage is reported in the log and the model still loads, with the fallback texture 478.
  EXPECT_NE(log.find("500 object texture slots"), std::string::npos) << log;
  // A peer's file names its textures beside itself; a key without a
  // folder has an empty folder.
  write_bmp("near.bmp", 1, 2, 3);
  // Makes room again after the full table. Slots 0 to 2 are in use, so the next image must get
  // slot 3, which is texture 503.
  tex_ind = 3;
  write_file("lone.obj", "I\n2\nnear\n99\n");
  const int e = build_obs(0, 0, 0, 0, "lone.obj", OBJ_TYPE_FILE, OBJ_BUILD_PEER);
  ASSERT_GE(e, 0);
  EXPECT_EQ(vec_mod[e].tex1, 503);
  EXPECT_EQ(obj_tex_name_reg[3], app_path + "near.bmp");
}

// Newell's normal of a polygon, unit length.
std::array<float, 3> newell(const std::vector<std::array<float, 3>>& p) {
  // Sums one term per edge, the last edge closing back to the first point. The result points at a
  // viewer who sees the corners counter-clockwise, so the tests negate it for clockwise faces. The
  // polygon must have an area, or the length divided by is zero.
  std::array<float, 3> n{0, 0, 0};
  for (size_t k = 0; k < p.size(); k++) {
    const auto& a = p[k];
    const auto& b = p[(k + 1) % p.size()];
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  const float l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  return {n[0] / l, n[1] / l, n[2] / l};
}

// A model of one shape whose vertices are given; the normals filled in.
int shape(int start, const std::vector<std::array<float, 3>>& v, bool normal_each, bool normal_even) {
  const int M = bare_model();
  int C = 0;
  build_cmd(M, 0, &C, start);
  // Without either flag the whole shape gets a single normal; otherwise one goes before each
  // vertex, or before vertices 0, 2, 4 and so on.
  if (!normal_each && !normal_even) build_cmd(M, 0, &C, 13);
  for (size_t k = 0; k < v.size(); k++) {
    if (normal_each || (normal_even && k % 2 == 0)) build_cmd(M, 0, &C, 13);
    build_cmd(M, 0, &C, 17);
    // build_cmd leaves in C the index of the command it has just added, which is the vertex to
    // fill.
    for (int c = 0; c < 3; c++) vec_mod[M].vec_lod[0].vec_act[C].dat[c] = v[k][c];
  }
  build_cmd(M, 0, &C, 21);
  // Runs after the last vertex is stored, since a normal is worked out from vertices that come
  // after it.
  compute_obs_normals(M, 0);
  return M;
}

std::vector<std::array<float, 3>> normals_of(int M) {
  std::vector<std::array<float, 3>> n;
  for (const auto& a : vec_mod[M].vec_lod[0].vec_act)
    if (a.act == 13) n.push_back({a.dat[0], a.dat[1], a.dat[2]});
  return n;
}

void expect_same(const std::array<float, 3>& a, const std::array<float, 3>& b, const std::string& what) {
  for (int c = 0; c < 3; c++) EXPECT_NEAR(a[c], b[c], 1e-4f) << what << " component " << c;
}

TEST_F(ObjectBuild, NormalsFaceOutOfClockwiseFaces) {
  build_cmd_reset();
  // A tilted quad, clockwise seen from its outside.
  const std::vector<std::array<float, 3>> quad = {{0, 0, 0}, {0, 2, 1}, {3, 2, 1}, {3, 0, 0}};
  // Code 3 is a triangle and takes the first three corners. For the quad the sums are (0, 6, -12),
  // or (0, 0.447, -0.894) at unit length, so the stored normal must be (0, -0.447, 0.894).
  for (int code : {3, 4, 5, 9}) {
    const auto v = code == 3 ? std::vector<std::array<float, 3>>(quad.begin(), quad.begin() + 3) : quad;
    const int M = shape(code, v, false, false);
    const auto n = newell(v);
    expect_same(normals_of(M)[0], {-n[0], -n[1], -n[2]}, "shape " + std::to_string(code));
  }
  // A quad strip over a fold: each pair's normal is that of the quad it closes.
  const std::vector<std::array<float, 3>> strip = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 1}, {2, 1, 1}};
  {
    const int M = shape(10, strip, false, true);
    const auto n = normals_of(M);
    ASSERT_EQ(n.size(), 3u);
    // A strip's vertices zigzag, so walking round the quad swaps its last two: 0, 1, 3, 2. The
    // first pair closes no quad and takes the normal of the one it opens.
    const auto q1 = newell({strip[0], strip[1], strip[3], strip[2]});
    const auto q2 = newell({strip[2], strip[3], strip[5], strip[4]});
    expect_same(n[0], {-q1[0], -q1[1], -q1[2]}, "first pair");
    expect_same(n[1], {-q1[0], -q1[1], -q1[2]}, "second pair");
    expect_same(n[2], {-q2[0], -q2[1], -q2[2]}, "third pair");
  }
  // A triangle strip: drawn triangles alternate their order.
  {
    const int M = shape(11, strip, false, true);
    const auto n = normals_of(M);
    ASSERT_EQ(n.size(), 3u);
    const auto t0 = newell({strip[0], strip[1], strip[2]});
    // Every second triangle of a strip is wound the other way, so its first two vertices change
    // places; in plain order its normal would point inwards. The normal before vertex 2 is that of
    // triangle 1, 2, 3, and the one before vertex 4 that of 3, 4, 5.
    const auto t1 = newell({strip[2], strip[1], strip[3]});
    const auto t3 = newell({strip[4], strip[3], strip[5]});
    expect_same(n[0], {-t0[0], -t0[1], -t0[2]}, "first triangle, from vertices 0, 1, 2");
    expect_same(n[1], {-t1[0], -t1[1], -t1[2]}, "vertex 2");
    expect_same(n[2], {-t3[0], -t3[1], -t3[2]}, "vertex 4");
  }
  // A triangle fan: the normal before a vertex is that of the triangle it opens.
  {
    const std::vector<std::array<float, 3>> fan = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    const int M = shape(12, fan, true, false);
    const auto n = normals_of(M);
    const auto t = newell({fan[0], fan[1], fan[2]});
    expect_same(n[1], {-t[0], -t[1], -t[2]}, "fan vertex 1");
  }
  // Shapes too short for the rule get (0, 1, 0) and reach nothing outside.
  for (int code : {4, 10, 11, 12}) {
    // Two vertices make no face. Code 4 has a single normal here, the strips one before vertex 0
    // and the fan one before each vertex.
    const int M = shape(code, {{0, 0, 0}, {1, 0, 0}}, code == 12, code == 10 || code == 11);
    for (const auto& n : normals_of(M)) expect_same(n, {0, 1, 0}, "short shape " + std::to_string(code));
  }
}

TEST_F(ObjectBuild, RingNormalsPointOutward) {
  const int M = bare_model();
  int C = 0;
  build_default_object(5, 100, "cooling tower", M, 0, &C);
  compute_obs_normals(M, 0);
  const auto& a = vec_mod[M].vec_lod[0].vec_act;
  int checked = 0;
  for (size_t k = 1; k + 2 < a.size(); k++) {
    // The normal right after a start has no previous pair to span from, so it is left out.
    if (a[k].act != 13 || a[k - 1].act == 10 || a[k - 1].act == 9) continue;
    // The pattern is normal, vertex, vertex, normal, so two commands before this normal lies the
    // first vertex of the previous pair.
    if (a[k + 1].act != 17 || a[k - 2].act != 17) continue;
    // The quad this pair closes spans from the previous pair's angle to this one's.
    const float* top = a[k + 1].dat;
    const float* prev = a[k - 2].dat;
    // The sum of two points on a ring points halfway between them. The angle is counted from -z
    // towards +x, and the next line turns it back into a direction in x and z.
    const float mid = std::atan2(top[0] + prev[0], -(top[2] + prev[2]));
    const float out[2] = {std::sin(mid), -std::cos(mid)};
    // The vertical part is left out, because a sloping wall tilts the normal up or down without
    // turning it away from the axis.
    const float horiz = std::sqrt(a[k].dat[0] * a[k].dat[0] + a[k].dat[2] * a[k].dat[2]);
    ASSERT_GT(horiz, 0.0f);
    const float cosang = (a[k].dat[0] * out[0] + a[k].dat[2] * out[1]) / horiz;
    EXPECT_GT(cosang, std::cos(1.0f * 3.14159265f / 180.0f)) << "command " << k;
    checked++;
  }
  // Shows that the loop tested the expected normals and did not skip its way to a pass.
  EXPECT_EQ(checked, 5 * 12);
}

// ---------------------------------------------------------------- command builders and built-ins

using BuiltInObjects = Objects;

TEST_F(BuiltInObjects, BuildersJoinRunsAndBoxesHaveTheirCommands) {
  build_cmd_reset();
  int M = bare_model(), C = 0;
  // The three points go through one builder and must come out as a single run, the same joining
  // that the file reader's lights show.
  for (int k = 0; k < 3; k++) build_obs_point(M, 0, &C, 0, (float)k, 0, 1, 1, 1);
  EXPECT_EQ(codes(M), (std::vector<int>{1, 14, 14, 14, 18}));
  M = bare_model();
  build_obs_point(M, 0, &C, 0, 0, 0, 1, 1, 1);
  // A line cannot go into a run of points, so the open run is closed with 18 before 2 starts the
  // lines.
  build_obs_line(M, 0, &C, 0, 0, 0, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(codes(M), (std::vector<int>{1, 14, 18, 2, 15, 15, 19}));
  M = bare_model();
  build_obs_cube(M, 0, &C, 1, 0, 1, 1, 2, 1, 0, 94, 0, 0);
  EXPECT_EQ(vec_mod[M].vec_lod[0].vec_act.size(), 17u);
  M = bare_model();
  build_obs_cube(M, 0, &C, 1, 0, 1, 1, 2, 1, 0, 94, 0, 1);
  // The last argument adds a roof of seven commands to the 17 of the walls. The size is asserted
  // because commands 19 and 20, the roof's first corners, are read below.
  ASSERT_EQ(vec_mod[M].vec_lod[0].vec_act.size(), 24u);
  // A hangar's roof keeps the wall window.
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].vec_act[19].dat[4], 0.5f);
  EXPECT_FLOAT_EQ(vec_mod[M].vec_lod[0].vec_act[20].dat[4], 1.0f);
}

struct line_at {
  float y, r, g, b;
};
// Each line is stored as two ends, so a line gives two entries here.
std::vector<line_at> lines_of(int M) {
  std::vector<line_at> out;
  for (const auto& a : vec_mod[M].vec_lod[0].vec_act)
    if (a.act == 15) out.push_back({a.dat[1], a.dat[3], a.dat[4], a.dat[5]});
  return out;
}
std::vector<std::array<float, 4>> lights_of(int M) {
  std::vector<std::array<float, 4>> out;
  for (const auto& a : vec_mod[M].vec_lod[0].vec_act)
    if (a.act == 14) out.push_back({a.dat[0], a.dat[1], a.dat[2], a.dat[3]});
  return out;
}

TEST_F(BuiltInObjects, RadioTowerBracingAndLights) {
  int M = bare_model(), C = 0;
  build_default_object(3, 12, "radio tower", M, 0, &C);
  std::vector<std::pair<float, float>> bracing;  // height, green
  // Keeps the ends strictly between the ground and the top, which leaves out the lines that run
  // the full height.
  for (const auto& l : lines_of(M))
    if (l.y > 0 && l.y < 12) bracing.push_back({l.y, l.g});
  // Four heights with three sides each and two ends per side: 2, 5, 8 and 11 m, 3 m apart. At 11 m
  // green is 0.1 instead of 0.8, so the colour changes along the tower.
  ASSERT_EQ(bracing.size(), 4u * 3u * 2u);
  for (const auto& [y, g] : bracing) {
    EXPECT_TRUE(y == 2 || y == 5 || y == 8 || y == 11) << y;
    EXPECT_FLOAT_EQ(g, y == 11 ? 0.1f : 0.8f) << y;
  }
  auto lights = lights_of(M);
  ASSERT_EQ(lights.size(), 2u);
  EXPECT_FLOAT_EQ(lights[0][1], 2.0f);
  EXPECT_FLOAT_EQ(lights[0][3], 9.9f);
  EXPECT_FLOAT_EQ(lights[1][1], 12.0f);
  EXPECT_FLOAT_EQ(lights[1][3], 9.8f);

  M = bare_model();
  // At 2 m the first bracing would lie at the top itself, so there is none, and the light that a
  // taller tower has at 2 m is left out too. What remains is the top light, told by its 9.8.
  build_default_object(3, 2, "radio tower", M, 0, &C);
  for (const auto& l : lines_of(M)) EXPECT_TRUE(l.y == 0 || l.y == 2) << "no bracing: " << l.y;
  lights = lights_of(M);
  ASSERT_EQ(lights.size(), 1u);
  EXPECT_FLOAT_EQ(lights[0][3], 9.8f);
  EXPECT_FLOAT_EQ(lights[0][1], 2.0f);
}

TEST_F(BuiltInObjects, CoolingTowerSmokeAndStrobes) {
  const int M = bare_model();
  int C = 0;
  build_default_object(5, 100, "cooling tower", M, 0, &C);
  int smoke = 0;
  for (const auto& a : vec_mod[M].vec_lod[0].vec_act)
    if (a.act == 7) {
      smoke++;
      // The smoke starts 2 m below the rim of the 100 m tower.
      EXPECT_FLOAT_EQ(a.dat[1], 98.0f);
      EXPECT_FLOAT_EQ(a.dat[3], 20.0f);
    }
  EXPECT_EQ(smoke, 1);
  const auto lights = lights_of(M);
  // Twelve steps round the rim and a thirteenth light that closes the circle on the first one's
  // place, which the last two checks confirm.
  ASSERT_EQ(lights.size(), 13u);
  for (const auto& l : lights) {
    EXPECT_NEAR(std::hypot(l[0], l[2]), 33.0f, 1e-3f);
    EXPECT_FLOAT_EQ(l[1], 101.0f);
    EXPECT_FLOAT_EQ(l[3], 9.8f);
  }
  EXPECT_NEAR(lights.front()[0], lights.back()[0], 1e-3f);
  EXPECT_NEAR(lights.front()[2], lights.back()[2], 1e-3f);
}

TEST_F(BuiltInObjects, TypesTexturesAndTheInvalidType) {
  struct row {
    int type;
    float dh;
    const char* name;
    int mod_type, tex1, tex2;
  };
  const row rows[] = {
      {1, 30, "Field", 2, 190, 191},       {2, 40, "block", 2, 190, 191},     {6, 60, "stacks", 2, 193, 479},
      {9, 0, "NAVAID: NDB", 2, 193, 479},  {10, 0, "NAVAID: VOR", 1, 193, 479}, {11, 0, "NAVAID: ILS", 2, 193, 479},
      {12, 0, "NAVAID: SLO", 2, 193, 479}, {13, 0, "NAVAID: MAR", 2, 193, 479}, {94, 0, "hangar", 2, 193, 479},
      {105, 30, "HELIPAD SO GIVE EXACT HEIGHT!", 3, 190, 191},
  };
  for (const row& r : rows) {
    // Each row has a different name, so each builds a model of its own and none is found again by
    // its key.
    const int M = build_obs(0, 0, 0, r.dh, r.name, r.type, OBJ_BUILD_SCENERY);
    ASSERT_GE(M, 0) << r.type;
    EXPECT_EQ(vec_mod[M].mod_type, r.mod_type) << r.type;
    EXPECT_EQ(vec_mod[M].tex1, r.tex1) << r.type;
    EXPECT_EQ(vec_mod[M].tex2, r.tex2) << r.type;
  }
  // 7 is not among the built-in types and the name is no file, so the build stops with a fatal
  // alert whose third line names the object.
  const auto lines = testkit::fatal_lines([] { build_obs(0, 0, 0, 0, "gasworks", 7, OBJ_BUILD_SCENERY); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Invalid object type!");
  EXPECT_EQ(lines[2], "gasworks");
}

// ---------------------------------------------------------------- hard roofs and smoke

using HardSurfaces = Objects;

TEST_F(HardSurfaces, RoofsHoldTheAircraftOnlyInsideTheirClockwiseOutline) {
  const int M = build_obs(0, 0, 0, 20, "block", 2, OBJ_BUILD_AUTOGEN);  // half-width 6 m, 20 m tall
  ASSERT_GE(M, 0);
  const auto c = codes(M);
  // Asserted because the corners are swapped by index further down: the shape is command 0, its
  // normal 1 and the corners 2 to 5.
  ASSERT_EQ(c, (std::vector<int>{5, 13, 17, 17, 17, 17}));
  struct row {
    const char* what;
    float ax, az, psi;
    int getting_terrain;
    bool over;
  };
  // The block stands at (100, 200) with a half-width of 6 m, so 103, 201 lies inside, 110 outside
  // and 106 exactly on an edge, which does not count as over the roof.
  const row rows[] = {
      {"inside", 103, 201, 0, 0, true},
      {"outside", 110, 200, 0, 0, false},
      {"on an edge", 106, 200, 0, 0, false},
      {"peer supplies the terrain", 103, 201, 0, 1, false},
  };
  for (const row& r : rows) {
    // The surface starts at 49, so the 156 expected below must come from the roof. over_obs is
    // cleared by hand before each call so that an earlier hit cannot pass for a new one.
    env.over_obs = 0, env.obj_y_top = 0, env.surf_tex = 49;
    flt[0].dob_x = r.ax, flt[0].dob_z = r.az;
    net.getting_terrain = r.getting_terrain;
    poly_hard(M, 0, 0, 100, 7, 200, r.psi);
    EXPECT_EQ(env.over_obs, r.over ? 1 : 0) << r.what;
    if (r.over) {
      // The object's base at 7 m plus the roof's 20 m.
      EXPECT_FLOAT_EQ(env.obj_y_top, 27.0f) << r.what;
      EXPECT_EQ(env.surf_tex, 156) << r.what;
    }
  }
  net.getting_terrain = 0;
  // Counter-clockwise corners hold nothing.
  auto& a = vec_mod[M].vec_lod[0].vec_act;
  // Exchanging the second and fourth corners keeps the outline and reverses its direction. The
  // aircraft is then put at the centre, so the direction alone can decide the result.
  std::swap(a[3], a[5]);
  env.over_obs = 0;
  flt[0].dob_x = 100, flt[0].dob_z = 200;
  poly_hard(M, 0, 0, 100, 7, 200, 0);
  EXPECT_EQ(env.over_obs, 0);
  // Puts the corners back, because the model stays in the list.
  std::swap(a[3], a[5]);
  // A long roof turned by 90 degrees lies along x in the world.
  const int H = build_obs(0, 0, 0, 0, "hangar", 94, OBJ_BUILD_AUTOGEN);  // roof 1 m by 20 m at the ridge
  ASSERT_GE(H, 0);
  // Keeps the last shape with code 5, which is the roof; poly_hard has to be given the command
  // where its shape starts.
  int C = -1;
  for (int k = 0; k < (int)vec_mod[H].vec_lod[0].vec_act.size(); k++)
    if (vec_mod[H].vec_lod[0].vec_act[k].act == 5) C = k;
  ASSERT_GE(C, 0);
  // 15 m along x and 0.2 m off the axis is inside the narrow ridge only after the turn. The second
  // check exchanges the two and must miss, so a heading that was ignored would fail both.
  flt[0].dob_x = 15, flt[0].dob_z = 0.2f;
  env.over_obs = 0;
  poly_hard(H, 0, C, 0, 0, 0, 90);
  EXPECT_EQ(env.over_obs, 1) << "along the turned ridge";
  flt[0].dob_x = 0.2f, flt[0].dob_z = 15;
  env.over_obs = 0;
  poly_hard(H, 0, C, 0, 0, 0, 90);
  EXPECT_EQ(env.over_obs, 0) << "where the ridge lay before it was turned";
}

TEST_F(HardSurfaces, SmokeRisesFromTheTurnedSource) {
  const int M = bare_model();
  int C = 0;
  build_cmd(M, 0, &C, 6);
  const float src[4] = {10, 5, 0, 3};
  for (int k = 0; k < 4; k++) vec_mod[M].vec_lod[0].vec_act[C].dat[k] = src[k];
  // The source lies 10 m along the object's x. A heading of 90 turns that into 10 m along +z, so
  // the puff starts at (100, 5, 210) and not at (110, 5, 200).
  poly_puff(M, 0, C, 100, 0, 200, 90);
  ASSERT_EQ(puffs.size(), 1u);
  EXPECT_NEAR(puffs[0].x, 100.0f, 1e-3f);
  EXPECT_NEAR(puffs[0].y, 5.0f, 1e-3f);
  EXPECT_NEAR(puffs[0].z, 210.0f, 1e-3f);
  EXPECT_EQ(puffs[0].vx, 0.0f);
  EXPECT_EQ(puffs[0].vy, 3.0f);
  EXPECT_EQ(puffs[0].vz, 0.0f);
  EXPECT_EQ(puffs[0].size, 3.0f);
  EXPECT_EQ(puffs[0].colour, 14);
}

// ---------------------------------------------------------------- drawing

class ObjectDraw : public Objects {
 protected:
  const float eye[3] = {0, 60, 300};
  void SetUp() override {
    Objects::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this test the GL calls
    // below would run with no window.
    if (IsSkipped()) return;
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, 1024.0 / 768.0, 1.0, 20000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye[0], eye[1], eye[2], 0, 60, 0, 0, 1, 0);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    // The fog starts far beyond the 20,000 m far plane, so it cannot change the colours read back.
    glFogf(GL_FOG_START, 1e6f);
    glFogf(GL_FOG_END, 2e6f);
    // The same eye as in gluLookAt; the distances in the level of detail test are measured from
    // it.
    for (int k = 0; k < 3; k++) ren.view_xyz[k] = eye[k];
    ren.deg_per_mtr_x = ren.deg_per_mtr_z = 0;
    ren.zoom_act = 1;
    ren.lite_rat_on = 0;
    set.drawtexlites = 0;
    veh[0].cockpit_M = -1;
    init_rand_rat();
    mnw.totl_time = 0;
    mnw.puff05 = 0;
    atm.vis_rep = 40000;
    atm.cld_type[0] = 0;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Where a world point lands in the window.
  std::array<int, 2> project(float x, float y, float z) {
    GLdouble mv[16], pr[16], wx, wy, wz;
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
    return {(int)wx, (int)wy};
  }
  // The points of light drawn since the record started: position and colour.
  std::vector<gl_record::vertex> points() {
    std::vector<gl_record::vertex> v;
    for (const auto& p : gl_record::got().prims)
      if (p.mode == GL_POINTS) v.insert(v.end(), p.v.begin(), p.v.end());
    return v;
  }
  // Starts a new record, draws one instance and counts its points. The 1 after the three zeros
  // asks for the lights; the last check of the lighting order test passes 0 there and gets none.
  int lights_drawn(int M, float x, float z) {
    gl_record::start();
    plot_build_obj(M, 0, x, 0, z, 0, 0, 0, 1, 1, 0);
    return (int)points().size();
  }
};

TEST_F(ObjectDraw, InstancesShowTheirColourAndTheLitTextureAtNight) {
  write_bmp(kDir + "custom object textures/red.bmp", 200, 0, 0);
  write_bmp(kDir + "custom object textures/redLIT.bmp", 0, 0, 200);
  write_file(kDir + "panel.obj",
             "A\n700\nx\nred\nATTR_no_cull\nATTR_emission_rgb 1 1 1\nquad\n-10 0 0 0 0\n-10 20 0 0 1\n10 20 0 1 1\n10 0 0 1 0\nend\n");
  add_env_avail = 1;  // additive texture combining, which the display offers
  const float at[2][2] = {{-40, 0}, {45, -100}};
  for (const auto& p : at)
    ASSERT_GE(build_obs(p[0], p[1], 0, 0, app_path + "objtest:panel.obj", OBJ_TYPE_FILE, OBJ_BUILD_SCENERY), 0);
  // Opens the full range of cells and marks each one as in range, so no instance is left out
  // because of where the camera stands.
  ren.i1_plot = 0, ren.i2_plot = GRID_NI - 1, ren.j1_plot = 0, ren.j2_plot = GRID_NJ - 1;
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) ter_inrange[i][j] = 1;
  for (int night = 0; night <= 1; night++) {
    ren.lite_rat_on = night ? 0.5f : 0.0f;
    // glClear leaves the depth buffer as it is while depth writes are off, so they are turned on
    // first; old depths would hide the second pass.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    plot_cus_spec();
    glFinish();
    for (const auto& p : at) {
      const auto w = project(p[0], 60, p[1]);  // the quad's centre: ground 50 m + 10 m
      const auto c = drawkit_support::pixel(w[0], w[1]);
      EXPECT_GT(c[0], 150) << "night " << night << " at " << p[0];
      EXPECT_LT(c[1], 40) << "night " << night << " at " << p[0];
      // At night the blue of redLIT is added and the red stays above 150, so the lit image does
      // not replace the day one.
      if (night)
        EXPECT_GT(c[2], 150) << "the lit texture is added at " << p[0];
      else
        EXPECT_LT(c[2], 40) << "by day at " << p[0];
    }
  }
}

TEST_F(ObjectDraw, TheLaterLevelOfDetailWinsAtTheSharedDistance) {
  const int M = load("lod2.obj",
                     "A\n700\nx\nnone\nATTR_LOD 0 100\nlight\n0 1 0 1 1 1\nATTR_LOD 100 2000\nlight\n0 9 0 1 1 1\nend\n");
  ASSERT_GE(M, 0);
  ren.lite_rat_on = 1;
  struct row {
    float distance;
    int lights;
    float y;
  };
  // At 50 m the near level's light at height 1 is drawn. At exactly 100 m both levels fit and just
  // the second's light at height 9 may appear. 2,500 m is beyond both.
  for (const row& r : {row{50, 1, 1}, row{100, 1, 9}, row{1500, 1, 9}, row{2500, 0, 0}}) {
    gl_record::start();
    // Placed at eye height straight ahead, so the distance is exactly the row's. The recorded y is
    // the height in the model, hence 1 and 9 whatever the instance's height.
    plot_build_obj(M, 0, eye[0], eye[1], eye[2] - r.distance, 0, 0, 0, 1, 1, 0);
    const auto p = points();
    ASSERT_EQ((int)p.size(), r.lights) << r.distance;
    if (r.lights) EXPECT_FLOAT_EQ(p[0].y, r.y) << r.distance;
  }
}

// A list's lines go without the polygon offset of the pass that draws them
// (it moves no line); the list hands the pass its offset back as it found
// it, on or off, however often it is called, and the lines still show.
TEST_F(ObjectDraw, ListLinesHandThePassItsPolygonOffsetBack) {
  const int M = load("mast.obj",
                     "A\n700\nx\nnone\nline\n0 0 0 10 10 10\n0 20 0 10 10 10\n"
                     "quad\n-5 0 0 0 0\n-5 5 0 0 1\n5 5 0 1 1\n5 0 0 1 0\nend\n");
  ASSERT_GE(M, 0);
  // A first call outside the checks: the fixture's very first instance
  // comes out dark, lines or not.
  plot_build_obj(M, 0, 0, 50, 0, 0, 0, 0, 0, 1, 0);
  GLint stack_before = 0;
  // The depth before any checked call: a push without its pop inside the list would leave it
  // deeper afterwards.
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &stack_before);
  for (const bool offset : {true, false}) {
    OGL_poly_offset(offset ? 2 : 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Drawn twice, so that a state the first call fails to restore is also met by a second call.
    for (int call = 0; call < 2; call++) plot_build_obj(M, 0, 0, 50, 0, 0, 0, 0, 0, 1, 0);
    glFinish();
    EXPECT_EQ(glIsEnabled(GL_POLYGON_OFFSET_FILL) == GL_TRUE, offset);
    GLfloat factor = 0.0f;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    // The pass with the offset comes first and sets this factor; turning the offset off afterwards
    // leaves the number standing, so -10 is expected both times.
    EXPECT_FLOAT_EQ(factor, -10.0f) << "offset " << offset;
    GLint stack_after = -1;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &stack_after);
    EXPECT_EQ(stack_after, stack_before) << "offset " << offset;
    // The mast's middle, 10 m up from the object's 50 m.
    const auto w = project(0, 60, 0);
    int brightest = 0;
    // A thin line may land a pixel beside the rounded position, so the brightest of nine pixels is
    // taken.
    for (int dx = -1; dx <= 1; dx++)
      for (int dy = -1; dy <= 1; dy++) brightest = std::max(brightest, (int)drawkit_support::pixel(w[0] + dx, w[1] + dy)[0]);
    EXPECT_GT(brightest, 40) << "offset " << offset;
  }
  // The offset is global GL state and would otherwise reach the tests that follow.
  OGL_poly_offset(0);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(ObjectDraw, FlashingAndTrafficLights) {
  const int M = load("lights.obj", "A\n700\nx\nnone\nlight\n0 1 0 -10 -5 0\nend\n");
  ASSERT_GE(M, 0);
  ren.lite_rat_on = 1;
  // One tenth of every second, phased by the instance's z.
  for (float z : {0.0f, 3.0f}) {
    int shown = 0;
    float first = -1;
    for (int k = 0; k < 100; k++) {
      // A hundred samples 0.01 s apart cover one second, so a light shown for a tenth of it
      // appears in about ten. One more or less is allowed for rounding at the ends of the flash.
      mnw.totl_time = 10.0f + k * 0.01f;
      if (lights_drawn(M, 0, z)) {
        shown++;
        if (first < 0) first = k * 0.01f;
        const auto& c = gl_record::got().colours.back();
        // The negative colours -10 and -5 mark a flashing light and are drawn as 1.0 and 0.5.
        EXPECT_FLOAT_EQ(c[0], 1.0f);
        EXPECT_FLOAT_EQ(c[1], 0.5f);
        EXPECT_FLOAT_EQ(c[2], 0.0f);
      }
    }
    EXPECT_NEAR(shown, 10, 1) << z;
    EXPECT_NEAR(first, z == 0 ? 0.0f : 0.65f, 0.011f) << z;
  }
  const int T = load("traffic.obj", "A\n700\nx\nnone\nlight\n0 1 0 97 97 97\nend\n");
  ASSERT_GE(T, 0);
  const std::array<float, 3> green{0, 1, 0}, yellow{1, 1, 0}, red{1, 0, 0};
  for (int s = 0; s < 10; s++) {
    // Samples the middle of each second, away from the changes. The start at 100 is a whole number
    // of 10 s cycles, so s is the place in the cycle: green for 0 to 3, yellow for 4 and 5, red
    // for 6 to 9.
    mnw.totl_time = 100.0f + s + 0.5f;
    ASSERT_EQ(lights_drawn(T, 0, 0), 1);
    const auto& c = gl_record::got().colours.back();
    const auto want = s < 4 ? green : s < 6 ? yellow : red;
    for (int k = 0; k < 3; k++) EXPECT_FLOAT_EQ(c[k], want[k]) << "second " << s;
  }
}

TEST_F(ObjectDraw, ModelsLightUpInTheOrderOfTheirDraws) {
  std::vector<int> models;
  for (int k = 0; k < 6; k++) {
    const int M = load("lamp" + std::to_string(k) + ".obj", "A\n700\nx\nnone\nlight\n0 1 0 10 10 10\nend\n");
    ASSERT_GE(M, 0);
    models.push_back(M);
  }
  std::vector<std::pair<float, int>> order;
  // Each model has its own fixed threshold between 0 and 1, drawn from its index. Sorting by it
  // gives the order in which the lights should come on.
  for (int M : models) order.push_back({flt_seedrand(0, 1, M), M});
  std::sort(order.begin(), order.end());
  for (size_t step = 0; step < order.size(); step++) {
    // The share is set to the threshold itself, so a model must already be lit when the two are
    // equal. At step 2 the first three models show a light and the rest do not.
    ren.lite_rat_on = order[step].first;
    for (size_t k = 0; k < order.size(); k++)
      EXPECT_EQ(lights_drawn(order[k].second, 0, 0), k <= step ? 1 : 0) << "step " << step << " model " << k;
  }
  // By day no light is drawn whatever the share.
  ren.lite_rat_on = 1;
  gl_record::start();
  plot_build_obj(models[0], 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_TRUE(points().empty());
}

}  // namespace
