// Autogen: the autogen file reader on small fixtures, the placement of what the
// lists grow on a flat hand-built region (recorded on the way to OpenGL),
// the lights, the road cars' motion and the airport-edge cars and people,
// and what top-down views of trees, forest and people show under X.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/autogen.h"
#include "simulator/render/frame.h"
#include "simulator/render/objects_draw.h"
#include "simulator/render/scenery.h"
#include "simulator/render/tests/top_down_view.h"
#include "simulator/render/vehicles.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/objects.h"

extern "C" int __wrap__Z16AVPDoDrawingHooki(int) { return 1; }

namespace {

namespace fs = std::filesystem;

// A flat region of 1 km cells at height 0: cell (i, j) spans x 1000 (i - 225)
// eastward and z -1000 (j - 200) northward; every cell in view, land use 1
// drawn with slot 3.
constexpr int SLOT = 3;
constexpr int CI = 225, CJ = 200;
float cell_x(int i) { return 1000.0f * (float)(i - CI); }
float cell_z(int j) { return -1000.0f * (float)(j - CJ); }
void flat_region() {
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++) {
      planexyz[i][j][0] = cell_x(i);
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = cell_z(j);
      landuse[i][j] = 1;
      is_apt[i][j] = 0;
      ter_inrange[i][j] = 1;
      PLOT_planetex[i][j] = SLOT;
      buc[i][j].vec_ins.clear();
    }
  ren.tex_of_use[1] = SLOT;
  ren.tex_of_use[14] = 0;
}

void write_file(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The relative path of a program-folder path in ':' form.
std::string platform_path(const std::string& p) {
  std::string r = p.substr(app_path.size());
  std::replace(r.begin(), r.end(), ':', '/');
  return r;
}

// An autogen file with the common header, read into slot t.
void grab(const std::string& body, int t = SLOT) {
  const std::string path = app_path + "agtest:spec.txt";
  write_file(platform_path(path), "I\n1 version\n" + body);
  grab_tex_specs(path, t);
}

const std::vector<ag_obj_struct>& list(int kind, int t = SLOT) { return ag[t][kind].obj; }

std::vector<gl_record::vertex> vertices(GLenum mode) {
  std::vector<gl_record::vertex> out;
  for (const auto& p : gl_record::got().prims)
    if (p.mode == mode) out.insert(out.end(), p.v.begin(), p.v.end());
  return out;
}

class Autogen : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    objects_reset();
    objects_draw_reset();
    init_rand_rat();
    init_tex_specs();
    flat_region();
    app_path = fs::current_path().string() + "/";
    aut_path = app_path + "Custom Scenery:AutoGen:";
    bmp_path = app_path + "Resources:bitmaps:";
    const std::string objs = platform_path(aut_path) + "custom objects/";
    const std::string box = "A\n700\nx\nnone\nlight\n0 1 0 1 1 1\nend\n";
    for (const char* n : {"house", "shed", "my house"}) write_file(objs + n + ".obj", box);
    env.planet = 0;
    con.mtrstonm = 1.0f / 1852.0f;
    con.fttomtrs = 0.3048f;
    atm.vis_rep = 50000.0f;
    atm.cld_type[0] = 0;
    msc.loc_apt_wrl = -1;
    ren.aglevel = 5, ren.agdist = 20;
    ren.i1_plot = CI - 3, ren.i2_plot = CI + 3, ren.j1_plot = CJ - 3, ren.j2_plot = CJ + 3;
    ren.ic_plot = CI, ren.jc_plot = CJ;
    ren.view_xyz[0] = 0, ren.view_xyz[1] = 500, ren.view_xyz[2] = 0;
    ren.local_y_vp = 0;
    ren.lite_rat_on = 0.0f;
    ren.shadow_final_tex = 0;
    ren.lgt_dx_by_dy = ren.lgt_dz_by_dy = 0.0f;
    ren.zoom_act = 1.0f;
    ren.num_tex_units = 4;
    ren.car_size = 0;
    set.drawobjects = 1, set.drawtexlites = 0;
    scn.sqr_max_dis_moving = scn.sqr_max_dis_parked = 1e12f;
    mnw.prd_FM = 0.05f;
    frame_render_index = 0;
    testkit::clear_alerts();
    OGL_state_changed();
  }
};

// ---------------------------------------------------------------- AutogenSpec

using AutogenSpec = Autogen;

TEST_F(AutogenSpec, EntriesAsStored) {
  // Keywords in any case; "object" is no keyword and is passed over word by word.
  grab("OBJ 0.5 0.5 0 1 90 house\nObj 0.25 0.5 0 1 0 house\nobject 0.7 words\nobj 0.5 0.5 0 0.5 0 my house\n"
       "lit 0.5 0.5 0 1 10 10 5 0\ncar 0.4 0.6 0.1 0.3 270 a remark\nend\ntre 0.5 0.5 0 1 3\n");
  ASSERT_EQ(list(AG_OBJECTS).size(), 3u);
  const int house = list(AG_OBJECTS)[0].index1;
  ASSERT_GE(house, 0);
  EXPECT_EQ(list(AG_OBJECTS)[0].psi, 90.0f);
  EXPECT_EQ(list(AG_OBJECTS)[1].index1, house) << "one model per file";
  EXPECT_EQ(list(AG_OBJECTS)[1].index2, house);
  // The name is the rest of the line, its blank kept.
  const int mine = list(AG_OBJECTS)[2].index1;
  ASSERT_GE(mine, 0);
  EXPECT_NE(vec_mod[(size_t)mine].path.find("my house.obj"), std::string::npos);
  const ag_obj_struct& l = list(AG_LIGHTS).at(0);
  EXPECT_FLOAT_EQ(l.y, 10.0f);
  EXPECT_FLOAT_EQ(l.r, 1.0f);
  EXPECT_FLOAT_EQ(l.g, 0.5f);
  EXPECT_FLOAT_EQ(l.b, 0.0f);
  const ag_obj_struct& c = list(AG_CARS).at(0);
  EXPECT_FLOAT_EQ(c.rat_x, 0.4f);
  EXPECT_FLOAT_EQ(c.rat_z, 0.6f);
  EXPECT_FLOAT_EQ(c.ran_xz, 0.1f);
  EXPECT_FLOAT_EQ(c.chance, 0.3f);
  EXPECT_FLOAT_EQ(c.psi, 270.0f);
  EXPECT_TRUE(list(AG_TREES).empty()) << "reading stops at end";

  // A ran names the alternative of the obj before it; a tre right after it is kept.
  grab("obj 0.5 0.5 0 1 0 house\nran shed\ntre 0.5 0.5 0.5 0.5 7\nfor 0.3 0.3 0.1 1 2\n");
  ASSERT_EQ(list(AG_OBJECTS).size(), 1u);
  EXPECT_NE(list(AG_OBJECTS)[0].index2, list(AG_OBJECTS)[0].index1);
  EXPECT_GE(list(AG_OBJECTS)[0].index2, 0);
  ASSERT_EQ(list(AG_TREES).size(), 1u);
  EXPECT_EQ(list(AG_TREES)[0].tre_type, 7);
  ASSERT_EQ(list(AG_FOREST).size(), 1u);
  EXPECT_EQ(list(AG_FOREST)[0].tre_type, 2);

  // The header and end alone, and a missing file: six empty lists.
  grab("end\n");
  for (int k = 0; k < 6; k++) EXPECT_TRUE(list(k).empty()) << k;
  grab("tre 0.5 0.5 0 1 1\n");
  grab_tex_specs(app_path + "agtest:none.txt", SLOT);
  for (int k = 0; k < 6; k++) EXPECT_TRUE(list(k).empty()) << k;
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(AutogenSpec, RoadPointsChainIntoLoops) {
  grab("roa 0.2 0.2 0 1\nroa 0.2 0.8 0 1\nroa 0.8 0.8 0 1\nret 0.8 0.2 0 1\n"
       "roa 0.1 0.1 0 1\nret 0.9 0.9 0 1\n");
  const auto& r = list(AG_ROADS);
  ASSERT_EQ(r.size(), 6u);
  const int next[6] = {1, 2, 3, 0, 5, 4};
  for (int n = 0; n < 6; n++) {
    EXPECT_EQ(r[(size_t)n].nex_road, next[n]) << n;
    EXPECT_EQ(r[(size_t)n].act_road, n) << n;
    EXPECT_FLOAT_EQ(r[(size_t)n].act_ratio, 0.1f + 0.8f * randrat[n]) << n;
  }
}

TEST_F(AutogenSpec, FaultsTheFileCannotMeanAreLoggedAndMended) {
  struct row {
    const char* what;
    const char* body;
    int objects;
    std::vector<int> next;  // nex_road of the road points
  };
  const row rows[] = {
      {"a ran with no obj before it is skipped", "tre 0.5 0.5 0 1 0\nran shed\nobj 0.5 0.5 0 1 0 house\n", 1, {}},
      {"a ret as the first road point is skipped", "ret 0.5 0.5 0 1\nroa 0.2 0.2 0 1\nret 0.4 0.4 0 1\n", 0, {1, 0}},
      {"an open chain is closed on its first point", "roa 0.2 0.2 0 1\nroa 0.4 0.4 0 1\nroa 0.6 0.6 0 1\n", 0,
       {1, 2, 0}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string log = testkit::logged([&] { grab(r.body); });
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("agtest/spec.txt"), std::string::npos) << log;
    EXPECT_EQ((int)list(AG_OBJECTS).size(), r.objects);
    std::vector<int> next;
    for (const auto& e : list(AG_ROADS)) next.push_back(e.nex_road);
    EXPECT_EQ(next, r.next);
    EXPECT_TRUE(testkit::alerts().empty());
  }
}

// A damaged file is refused with a line (the AutogenDamaged tests of the
// reader); only a slot the program itself gets wrong is fatal.
TEST_F(AutogenSpec, FatalFaults) {
  EXPECT_EQ(testkit::fatal_lines([] { grab_tex_specs(app_path + "agtest:spec.txt", 49); }),
            (std::vector<std::string>{"Too large a tex_index!", "", "", ""}));
  EXPECT_EQ(tex_list_path("terrain:town x:town0_000.bmp"), bmp_path + "terrain:town x:town0_000.txt");
}

// ---------------------------------------------------------------- AutogenPlacement

using AutogenPlacement = Autogen;

// The tree feet the pass draws (the first vertex of each tree's eight).
std::vector<std::array<float, 3>> tree_feet() {
  gl_record::start();
  plot_cus_spec();
  std::vector<std::array<float, 3>> out;
  const auto v = vertices(GL_QUADS);
  for (size_t k = 0; k + 8 <= v.size(); k += 8)
    if (v[k].y + 14.0f == v[k + 1].y) out.push_back({v[k].x + 7.0f, v[k].y, v[k].z});
  return out;
}

TEST_F(AutogenPlacement, TheSameViewPlacesTheSameThingsAfterAReload) {
  const std::string body = "tre 0.5 0.5 0.4 0.6 1\ntre 0.2 0.7 0.1 0.5 2\nobj 0.5 0.5 0.3 0.5 0 house\n";
  grab(body);
  const auto first = tree_feet();
  ASSERT_GT(first.size(), 10u);
  EXPECT_LT(first.size(), 98u) << "the chance leaves some out";
  const int objects = ag_tally.objects;
  EXPECT_GT(objects, 5);
  EXPECT_EQ(tree_feet(), first);
  init_tex_specs();
  grab(body);
  EXPECT_EQ(tree_feet(), first);
  EXPECT_EQ(ag_tally.objects, objects);
  // The objects are placed once a cell, but a list edited in place is seen.
  ag[SLOT][AG_OBJECTS].obj.at(0).chance = 0.0f;
  tree_feet();
  EXPECT_EQ(ag_tally.objects, 0);
}

TEST_F(AutogenPlacement, ChanceDensityReachAndCellsThatGrowNothing) {
  // Chance 1, no shift: the same point of every eligible cell.
  grab("tre 0.25 0.75 0 1 0\n");
  auto feet = tree_feet();
  ASSERT_EQ(feet.size(), 49u);
  for (const auto& f : feet) {
    const float fx = std::fmod(f[0] + 1e6f, 1000.0f), fz = std::fmod(-f[2] + 1e6f, 1000.0f);
    EXPECT_NEAR(fx, 250.0f, 0.01f);
    EXPECT_NEAR(fz, 750.0f, 0.01f);
  }
  grab("tre 0.25 0.75 0 0 0\n");
  EXPECT_TRUE(tree_feet().empty()) << "chance 0";

  // Density 1 uses entries 0, 5 and 10 of twelve.
  std::string twelve;
  for (int k = 0; k < 12; k++) twelve += "tre 0.5 0.5 0 1 " + std::to_string(k) + "\n";
  grab(twelve);
  ren.aglevel = 1, ren.agdist = 0;
  gl_record::start();
  plot_cus_spec();
  std::set<int> pictures;
  const auto v = vertices(GL_QUADS);
  for (size_t k = 0; k < v.size(); k += 8)
    pictures.insert((int)std::lround(v[k].s / 0.125f) + 8 * (int)std::lround(v[k].t / 0.125f));
  EXPECT_EQ(pictures, (std::set<int>{0, 5, 10}));
  // agdist 0: the centre cell alone.
  ASSERT_EQ(ag_tally.trees, 3);
  for (size_t k = 0; k < v.size(); k++) {
    EXPECT_GE(v[k].x, cell_x(CI) - 7.0f);
    EXPECT_LE(v[k].x, cell_x(CI + 1) + 7.0f);
  }
  ren.aglevel = 0;
  tree_feet();
  EXPECT_EQ(ag_tally.trees, 0) << "density 0";

  // Cells that grow nothing.
  ren.aglevel = 5;
  grab("tre 0.5 0.5 0 1 0\nfor 0.5 0.5 0 1 0\nobj 0.5 0.5 0 1 0 house\n");
  ren.agdist = 0;
  struct row {
    const char* what;
    void (*change)();
  };
  const row rows[] = {
      {"an eligible cell", [] {}},
      {"an airport cell", [] { is_apt[CI][CJ] = 1; }},
      {"a border quad", [] { PLOT_planetex[CI][CJ] = 7000; }},
      {"a custom land use", [] { landuse[CI][CJ] = 97; }},
      {"a cell out of view", [] { ter_inrange[CI][CJ] = 0; }},
  };
  for (const row& r : rows) {
    flat_region();
    r.change();
    tree_feet();
    const int want = (&r == rows) ? 1 : 0;
    EXPECT_EQ(ag_tally.trees, want) << r.what;
    EXPECT_EQ(ag_tally.forests, want) << r.what;
    EXPECT_EQ(ag_tally.objects, want) << r.what;
  }
}

TEST_F(AutogenPlacement, TheAlternativeObjectStandsWhereTheDrawIsHigh) {
  // One obj with its ran alternative on every cell: the draw that placed it
  // picks the object, whatever the two models' places in the object list.
  grab("obj 0.5 0.5 0 1 0 house\nobj 0.5 0.5 0 1 0 my house\n");  // models 0 and 1
  grab("obj 0.5 0.5 0 1 0 shed\nran house\n");
  const ag_obj_struct& e = list(AG_OBJECTS).at(0);
  ASSERT_GT(e.index1, e.index2 + 1) << "the alternative is not the next model";
  struct row {
    float r;
    int want;
  };
  const row rows[] = {{0.0f, e.index1}, {0.49f, e.index1}, {0.5f, e.index2}, {0.99f, e.index2}};
  for (const row& r : rows) EXPECT_EQ(autogen_object_of(e, r.r), r.want) << r.r;
  // Over the window both stand, each where the draw says.
  int first = 0, second = 0;
  for (int i = CI - 3; i <= CI + 3; i++)
    for (int j = CJ - 3; j <= CJ + 3; j++) {
      float x, z, r;
      ASSERT_TRUE(autogen_place(i, j, 0, e, &x, &z, &r));
      (autogen_object_of(e, r) == e.index1 ? first : second)++;
    }
  EXPECT_GT(first, 10);
  EXPECT_GT(second, 10);
  plot_cus_spec();
  EXPECT_EQ(ag_tally.objects, 49);
}

TEST_F(AutogenPlacement, HeightOnTheCellsTriangles) {
  // A tilted plane y = 0.1 x - 0.05 z with uneven cells: both triangles.
  const float xs[2] = {1000.0f, 1730.0f}, zs[2] = {-400.0f, -980.0f};
  for (int a = 0; a < 2; a++)
    for (int b = 0; b < 2; b++) {
      float* p = planexyz[CI + a][CJ + b];
      p[0] = xs[a] + 40.0f * (float)b, p[2] = zs[b] + 25.0f * (float)a;
      p[1] = 0.1f * p[0] - 0.05f * p[2];
    }
  const float pts[4][2] = {{1050, -450}, {1700, -950}, {1400, -700}, {1100, -900}};
  for (const auto& q : pts) EXPECT_NEAR(hs_h(CI, CJ, q[0], q[1]), 0.1f * q[0] - 0.05f * q[1], 1e-3f);
  // A fold along the diagonal from corner 1 to corner 3: a point near
  // corner 0 stands on corners 0, 1 and 3 and never feels corner 2.
  flat_region();
  planexyz[CI + 1][CJ + 1][1] = 300.0f;
  EXPECT_NEAR(hs_h(CI, CJ, cell_x(CI) + 100.0f, cell_z(CJ) - 100.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(hs_h(CI, CJ, cell_x(CI) + 900.0f, cell_z(CJ) - 900.0f), 0.8f * 300.0f, 1e-2f);
}

TEST_F(AutogenPlacement, LightsAtNightAndThenOnlyTheirShare) {
  std::string lights;
  for (int k = 0; k < 10; k++) lights += "lit 0.5 0.5 0.3 1 6 10 10 10\n";
  grab(lights);
  struct row {
    const char* what;
    float lite_rat_on, vis_m;
    int cloud;
    float base_m;
    int want_night;
  };
  const row rows[] = {
      {"clear day", 0.0f, 50000.0f, 0, 0.0f, 0},
      {"dusk", 0.2f, 50000.0f, 0, 0.0f, 1},
      {"fog by day", 0.0f, 5000.0f, 0, 0.0f, 1},
      {"overcast at 500 m", 0.0f, 50000.0f, 5, 500.0f, 1},
      {"overcast at 1000 m", 0.0f, 50000.0f, 5, 1000.0f, 0},
      {"broken at 300 m", 0.0f, 50000.0f, 4, 300.0f, 0},
  };
  for (const row& r : rows) {
    ren.lite_rat_on = r.lite_rat_on, atm.vis_rep = r.vis_m, atm.cld_type[0] = r.cloud, atm.base_h_MSL[0] = r.base_m;
    EXPECT_EQ(autogen_night_lighting(), r.want_night) << r.what;
    plot_cus_spec();
    if (r.lite_rat_on == 0.0f) {
      EXPECT_EQ(ag_tally.lights, 0) << r.what << ": none shows by day";
    }
  }
  // As the share rises, the lights come on in a fixed order.
  atm.vis_rep = 50000.0f, atm.cld_type[0] = 0;
  std::vector<std::vector<gl_record::vertex>> on;
  for (float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
    ren.lite_rat_on = share;
    gl_record::start();
    plot_cus_spec();
    on.push_back(vertices(GL_POINTS));
    EXPECT_EQ((int)on.back().size(), ag_tally.lights);
  }
  EXPECT_EQ(on.back().size(), 490u);
  for (size_t n = 1; n < on.size(); n++) {
    EXPECT_LT(on[n - 1].size(), on[n].size());
    for (const auto& p : on[n - 1])
      EXPECT_TRUE(std::any_of(on[n].begin(), on[n].end(),
                              [&](const gl_record::vertex& q) { return q.x == p.x && q.z == p.z; }));
  }
  // 6 m up, plus 2 % of the viewer's 500 m, plus 1 m.
  for (const auto& p : on.back()) EXPECT_FLOAT_EQ(p.y, 17.0f);
  ren.aglevel = 0;
  plot_cus_spec();
  EXPECT_EQ(ag_tally.lights, 0) << "density 0";
}

// ---------------------------------------------------------------- AutogenVehicles

using AutogenVehicles = Autogen;

// A loop round the square 0.2 .. 0.8 (side 0.6), clockwise seen from above
// in ratio space: every turn is to the same side.
std::vector<ag_obj_struct> square_loop() {
  std::vector<ag_obj_struct> r(4);
  const float p[4][2] = {{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.2f}};
  for (int n = 0; n < 4; n++) {
    r[(size_t)n].rat_x = p[n][0], r[(size_t)n].rat_z = p[n][1];
    r[(size_t)n].nex_road = (n + 1) % 4;
    r[(size_t)n].act_road = n;
  }
  return r;
}

TEST_F(AutogenVehicles, RoadCarsBrakeAccelerateAndBlink) {
  const float dt = 0.05f, full = 15.0f * dt / (0.6f * 500.0f);
  struct row {
    float ratio, factor;
    int brake, blink;
  };
  const row rows[] = {{0.8f, 0.82f, 1, 1}, {0.2f, 0.82f, 0, 1}, {0.5f, 1.0f, 0, 1}, {0.86f, 0.604f, 1, 2}};
  for (const row& r : rows) {
    auto loop = square_loop();
    loop[0].act_ratio = r.ratio;
    road_car_step(loop, 0, 0, 0, dt);
    EXPECT_NEAR(loop[0].act_ratio - r.ratio, full * r.factor, 1e-6f) << r.ratio;
    EXPECT_EQ(loop[0].act_brake, r.brake) << r.ratio;
    EXPECT_EQ(loop[0].act_blink, r.blink) << r.ratio;
  }
  // The same loop the other way round turns to the negative side.
  auto loop = square_loop();
  std::swap(loop[1].rat_x, loop[3].rat_x);
  std::swap(loop[1].rat_z, loop[3].rat_z);
  loop[0].act_ratio = 0.86f;
  road_car_step(loop, 0, 0, 0, dt);
  EXPECT_EQ(loop[0].act_blink, 0);
  // Straight on: blinker 2.
  loop = square_loop();
  loop[2].rat_x = 0.2f, loop[2].rat_z = 0.9f, loop[0].act_ratio = 0.9f;
  road_car_step(loop, 0, 0, 0, dt);
  EXPECT_EQ(loop[0].act_blink, 2);
  // Past the segment's end the car goes on from the next point.
  loop = square_loop();
  loop[0].act_ratio = 0.9999f;
  road_car_step(loop, 0, 0, 0, dt);
  EXPECT_EQ(loop[0].act_road, 1);
  EXPECT_LT(loop[0].act_ratio, 0.01f);
  // Two points at one place: on to the next point, never an endless step.
  loop = square_loop();
  loop[1].rat_x = loop[0].rat_x, loop[1].rat_z = loop[0].rat_z, loop[0].act_ratio = 0.5f;
  road_car_step(loop, 0, 0, 0, dt);
  EXPECT_EQ(loop[0].act_road, 1);
  EXPECT_TRUE(std::isfinite(loop[0].act_ratio));
  EXPECT_LE(loop[0].act_ratio, 1.0f);
}

TEST_F(AutogenVehicles, RoadCarsMoveOnceAFrameAndAreListedWithParkedCars) {
  grab("roa 0.2 0.2 0 1\nroa 0.2 0.8 0 1\nroa 0.8 0.8 0 1\nret 0.8 0.2 0 1\ncar 0.5 0.5 0 1 90\n");
  ren.agdist = 0;
  const float before = list(AG_ROADS)[0].act_ratio;
  frame_render_index = 0;
  ren.car_size = 0;
  plot_cus_spec();
  const float after_one = list(AG_ROADS)[0].act_ratio;
  EXPECT_GT(after_one, before);
  frame_render_index = 1;  // the frame's second view
  ren.car_size = 0;
  plot_cus_spec();
  EXPECT_EQ(list(AG_ROADS)[0].act_ratio, after_one);
  // One parked car and four road cars in the centre cell.
  ASSERT_EQ(ren.car_size, 5);
  EXPECT_EQ(vec_any_car[0].lites, 0);
  EXPECT_FLOAT_EQ(vec_any_car[0].xyzpsidissqr[0], cell_x(CI) + 500.0f);
  EXPECT_FLOAT_EQ(vec_any_car[0].xyzpsidissqr[3], 90.0f);
  for (int c = 1; c < 5; c++) EXPECT_EQ(vec_any_car[(size_t)c].lites, 1);
  // Density 0: the road cars stand still.
  ren.aglevel = 0, frame_render_index = 0;
  plot_cus_spec();
  EXPECT_EQ(list(AG_ROADS)[0].act_ratio, after_one);
}

TEST_F(AutogenVehicles, AirportEdgesGetACarAndAPersonASide) {
  struct row {
    const char* what;
    void (*change)();
    int want;
  };
  const row rows[] = {
      {"an isolated airport cell", [] { is_apt[CI][CJ] = 1; }, 4},
      {"a corner of a 2 x 2 airport", [] { is_apt[CI][CJ] = is_apt[CI + 1][CJ] = is_apt[CI][CJ + 1] = is_apt[CI + 1][CJ + 1] = 1; }, 8},
      {"the middle of a 3 x 3 airport",
       [] {
         for (int a = -1; a <= 1; a++)
           for (int b = -1; b <= 1; b++) is_apt[CI + a][CJ + b] = 1;
       },
       12},
      {"by water", [] { is_apt[CI][CJ] = 1, landuse[CI + 1][CJ] = 14; }, 0},
      {"on Mars", [] { is_apt[CI][CJ] = 1, env.planet = 1; }, 0},
      {"objects off", [] { is_apt[CI][CJ] = 1, set.drawobjects = 0; }, 0},
      {"at the region's corner", [] { is_apt[0][0] = 1; ren.i1_plot = ren.j1_plot = ren.ic_plot = ren.jc_plot = 0; }, 4},
  };
  ren.aglevel = 0;
  for (const row& r : rows) {
    flat_region();
    env.planet = 0, set.drawobjects = 1;
    ren.i1_plot = CI - 3, ren.j1_plot = CJ - 3, ren.ic_plot = CI, ren.jc_plot = CJ;
    r.change();
    ren.car_size = 0;
    plot_cus_spec();
    EXPECT_EQ(ren.car_size, r.want) << r.what;
    EXPECT_EQ(ag_tally.people, r.want) << r.what;
  }
  // The isolated cell's cars stand 5 m outside each side, facing away from it.
  flat_region();
  ren.i1_plot = CI - 3, ren.j1_plot = CJ - 3, ren.ic_plot = CI, ren.jc_plot = CJ;
  is_apt[CI][CJ] = 1;
  ren.car_size = 0;
  plot_cus_spec();
  ASSERT_EQ(ren.car_size, 4);
  const float x0 = cell_x(CI), x1 = cell_x(CI + 1), z0 = cell_z(CJ), z1 = cell_z(CJ + 1);
  const float psi[4] = {180, 270, 0, 90};
  for (int q = 0; q < 4; q++) {
    const vec_any_car_struct& c = vec_any_car[(size_t)q];
    const float x = c.xyzpsidissqr[0], z = c.xyzpsidissqr[2];
    const bool outside = x < x0 || x > x1 || z > z0 || z < z1;
    EXPECT_TRUE(outside) << q;
    EXPECT_EQ(c.xyzpsidissqr[3], psi[q]) << q;
    EXPECT_EQ(c.blinker, 1);
    EXPECT_EQ(c.lites, 0);
  }
}

TEST_F(AutogenVehicles, Models8And9ComeUpAtFortyPercentOfTheirShare) {
  int count[10] = {};
  for (int s = 0; s < 10000; s++) count[vehicle_model_of(s)]++;
  EXPECT_NEAR(count[8] / 1000.0, 0.4, 0.03);
  EXPECT_NEAR(count[9] / 1000.0, 0.4, 0.03);
}

// ---------------------------------------------------------------- pixels

// A solid image as texture `index`: `rgb` a colour, or magenta for none.
void solid_texture(int index, int filter, int r, int g, int b) {
  mnw.tex_res = 4;  // full size
  const std::string path = "agtest/tex" + std::to_string(index) + ".bmp";
  fs::create_directories("agtest");
  for (int k = 0; k < 64 * 64; k++) {
    scratch_array[3 * k] = (unsigned char)r;
    scratch_array[3 * k + 1] = (unsigned char)g;
    scratch_array[3 * k + 2] = (unsigned char)b;
  }
  OGL_make_bmp(path, 64, 64);
  ASSERT_TRUE(OGL_texbmp(tex_load, index, filter, app_path + "agtest:tex" + std::to_string(index) + ".bmp"));
}

// The frame cleared, bright ambient light and no fog, for a view set next.
void clear_frame() {
  drawkit_support::fresh_frame();
  glViewport(0, 0, 1024, 768);
  const GLfloat bright[4] = {1, 1, 1, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, bright);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 1e6f);
  glFogf(GL_FOG_END, 2e6f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  OGL_state_changed();
}

// Top-down over (cx, cz), `ppm` pixels a metre, north up.
struct top_down {
  float cx, cz, ppm;
  top_down(float x, float z, float k) : cx(x), cz(z), ppm(k) {
    clear_frame();
    look_straight_down(cx, cz, ppm);
  }
  // The window pixel over world (x, z).
  std::array<int, 3> at(float x, float z) const {
    return drawkit_support::pixel((int)((x - cx) * ppm + 512.0f), (int)(384.0f - (z - cz) * ppm));
  }
};
bool dark(std::array<int, 3> p) { return p[0] + p[1] + p[2] < 30; }

TEST_F(AutogenPlacement, TreesFromTheSideAndForestFromAbove) {
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  solid_texture(379, filt_bright_alpha_mip, 250, 20, 20);
  solid_texture(380, filt_bright_alpha_mip, 250, 250, 250);
  for (int s = 1; s < 6; s++) solid_texture(380 + s, filt_magenta_key_mip, 255, 0, 255);
  ren.agdist = 0;
  // One tree west of the middle, one forest patch east of it.
  grab("tre 0.3 0.5 0 1 0\nfor 0.75 0.5 0 1 0\n");
  const float mz = cell_z(CJ) - 500.0f;
  const float tx = cell_x(CI) + 300.0f, fx = cell_x(CI) + 750.0f;

  // A low view from 60 m south of the tree, looking north at it.
  clear_frame();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(40.0, 1024.0 / 768.0, 1.0, 5000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(tx, 5.0, mz + 60.0, tx, 5.0, mz, 0.0, 1.0, 0.0);
  gl_record::start();
  plot_cus_spec();
  GLdouble mv[16], pr[16], wx, wy, wz;
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  auto seen = [&](float x, float y, float z) {
    gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
    return drawkit_support::pixel((int)wx, (int)wy);
  };
  for (float y : {1.0f, 7.0f, 13.0f}) {
    const auto p = seen(tx - 4.0f, y, mz);
    EXPECT_GT(p[0], 150) << y;
    EXPECT_LT(p[1], 100) << y;
  }
  EXPECT_TRUE(dark(seen(tx - 10.0f, 7.0f, mz))) << "beside the tree";
  EXPECT_TRUE(dark(seen(tx, 16.0f, mz))) << "above the tree";

  // From above: the shadow slice is shifted 15 m per unit of the light's
  // slope (30 m west here), the canopy slices show nothing.
  ren.lgt_dx_by_dy = 2.0f, ren.lgt_dz_by_dy = 0.0f;
  const top_down v(cell_x(CI) + 500.0f, mz, 1.0f);
  plot_cus_spec();
  glFinish();
  EXPECT_GT(v.at(fx - 125.0f, mz)[2], 150);
  EXPECT_TRUE(dark(v.at(fx - 135.0f, mz)));
  EXPECT_GT(v.at(fx + 65.0f, mz)[2], 150);
  EXPECT_TRUE(dark(v.at(fx + 75.0f, mz)));
}

TEST_F(AutogenVehicles, PeopleStandAtTheAirportCellsFourSides) {
  solid_texture(195, filt_linear, 250, 250, 20);
  ren.aglevel = 0;
  // A small airport cell: 40 m across around the view's middle.
  const float mx = cell_x(CI) + 500.0f, mz = cell_z(CJ) - 500.0f;
  planexyz[CI][CJ][0] = planexyz[CI][CJ + 1][0] = mx - 20.0f;
  planexyz[CI + 1][CJ][0] = planexyz[CI + 1][CJ + 1][0] = mx + 20.0f;
  planexyz[CI][CJ][2] = planexyz[CI + 1][CJ][2] = mz + 20.0f;
  planexyz[CI][CJ + 1][2] = planexyz[CI + 1][CJ + 1][2] = mz - 20.0f;
  is_apt[CI][CJ] = 1;
  const top_down v(mx, mz, 16.0f);
  plot_cus_spec();
  glFinish();
  ASSERT_EQ(ag_tally.people, 4);
  const float r = randrat[(451 * CJ + CI) % 10000];
  // Each side's point, one metre outside it (the person stands 1 m out).
  const float px[4] = {mx - 20.0f + 40.0f * r, mx + 21.0f, mx + 20.0f - 40.0f * r, mx - 21.0f};
  const float pz[4] = {mz - 21.0f, mz - 20.0f + 40.0f * r, mz + 21.0f, mz + 20.0f - 40.0f * r};
  auto yellow = [](std::array<int, 3> p) { return p[0] > 100 && p[1] > 100 && p[2] < 100; };
  for (int q = 0; q < 4; q++) {
    EXPECT_TRUE(yellow(v.at(px[q], pz[q]))) << q;
    EXPECT_TRUE(dark(v.at(px[q] + (px[q] - mx) * 0.1f, pz[q] + (pz[q] - mz) * 0.1f))) << q << ": 3 m further out";
  }
  EXPECT_TRUE(dark(v.at(mx, mz)));
}

}  // namespace
