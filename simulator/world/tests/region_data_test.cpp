// The default region as the program sees it: loaded from the generated
// scenery files with its land textures under the X display, compared with
// the analytic ground the generator sampled.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_init.h"
#include "frame/hl_land_use.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit_earth.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/terrain.h"
#include "simulator/world/terrain_height.h"
#include "simulator/render/terrain_tex_paths.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"
#include "simulator/world/objects.h"
#include "tools/scenery_surface.h"
#include "tools/scenery_vectors.h"

namespace {

// Lies about 1.1 degrees north and 1.8 degrees east of the region's corner at 33, -119, so well
// inside the two by three degrees that get loaded.
constexpr double kKsbdLat = 34.0953, kKsbdLon = -117.2350;

// The answer is kept in `made`: 0 before the first call, -1 after a failure, 1 after success.
// Later calls only report it, so the fixture can ask before every test and again at teardown.
bool open_window() {
  static int made = 0;
  if (made == 0) {
    // Set before anything can fail, so each early return below leaves a remembered failure and no
    // call tries a second time.
    made = -1;
    const char* d = std::getenv("DISPLAY");
    if (!d || !*d) return false;
    MACIBM_init_buffers();
    MACIBM_init_zero_records();
    MACIBM_init_tables();
    if (!OS_create_window("Aviora", 640, 480, 32) || !OS_make_gl_current()) return false;
    // Sets GL state, so it has to follow OS_make_gl_current: without a current context GL calls
    // have no effect.
    MACIBM_gl_fixed_state();
    g_OGL_inited = 1;
    made = 1;
  }
  return made == 1;
}

class DefaultRegion : public ::testing::Test {
 protected:
  // The region is loaded once here and shared by the suite's tests, so a test that changes it, or
  // a setting such as mnw.tex_res, leaves the change to those after it.
  static void SetUpTestSuite() {
    THREAD_Init();
    if (!open_window()) return;
    app_path.clear();
    bmp_path = "Resources:bitmaps:";
    ear_path = "Resources:Earth nav data:";
    cus_path = "Custom Scenery:";
    aut_path = "Custom Scenery:AutoGen:";
    testkit::earth_units();
    set.numacf = 1;
    mnw.tex_res = 3;
    ren.ground_is_vis = 1;
    testkit::clear_alerts();
    MACIBM_read_land_use();
    // A corner at 0, 0 is far from KSBD, so the check below cannot stay or shift by one degree: it
    // has to reload around the position.
    env.lat_sou = 0.0f;
    env.lon_wes = 0.0f;
    check_for_shift(kKsbdLat, kKsbdLon);
    alerts_after_load = (int)testkit::alerts().size();
  }
  static void TearDownTestSuite() {
    THREAD_Cleanup();
    if (open_window()) OS_destroy_window();
  }
  void SetUp() override {
    TESTKIT_NEED_WINDOW(open_window());
  }
  static int alerts_after_load;

  // The local-frame height of the ground at a surface point, back as an
  // elevation above sea level.
  static double elevation_under(double lat, double lon, int* i, int* j) {
    double x, y, z;
    // The analytic height goes in because x and z of a raised point depend on it in this flat
    // frame: a degree from the centre, 1000 m of elevation moves the point about 17 m sideways.
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, scenery_surface::height(lat, lon));
    float v[3];
    const float gy = find_local_y((float)x, (float)z, &v[0], &v[1], &v[2], i, j, 0);
    double la, lo, e;
    xdob_latlonel_with_xyz(&la, &lo, &e, x, gy, z);
    return e;
  }
};
// Stays -1 if the load never ran, which cannot be mistaken for a load without alerts.
int DefaultRegion::alerts_after_load = -1;

TEST_F(DefaultRegion, LoadsWithoutAnAlertAndFindsTheGroundUnderKsbd) {
  EXPECT_EQ(alerts_after_load, 0);
  EXPECT_FLOAT_EQ(env.lat_sou, 33.0f);
  EXPECT_FLOAT_EQ(env.lon_wes, -119.0f);
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, kKsbdLat, kKsbdLon, 0.0);
  float v[3];
  int i = 0, j = 0;
  const float gy = find_local_y((float)x, (float)z, &v[0], &v[1], &v[2], &i, &j, 0);
  // KSBD is about 27 km from the region's middle at 34, -117.5. The sphere falls d^2/2R, about 55
  // m, over that distance, so ground at 353 m has a local y near 297 m.
  EXPECT_LT(gy, 353.0f - 40.0f) << "the frame's curvature lowers the raw height";
  double lat, lon, ele;
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x, gy, z);
  // 1159 ft is 353.26 m, while the file holds whole metres. Together the two checks confine the
  // result to 352.76 to 353.5 m.
  EXPECT_NEAR(ele, 1159 * 0.3048, 0.5);
  EXPECT_NEAR(ele, 353.0, 0.5);
}

TEST_F(DefaultRegion, TheMeshFollowsTheGroundEverywhereAndOnEveryPad) {
  // The mesh of straight pieces departs from the ground by at most
  // L^2/8 times its largest second derivative (L the cell diagonal), plus
  // the half metre of whole-metre elevations.
  double curv = 1.0 / 6371000.0;
  const double step = 0.0025;  // about 250 m
  // The second differences read the ground one step to each side, so both loops stay a step inside
  // the region's borders.
  for (double lat = 33.0 + step; lat < 35.0 - step; lat += 0.01)
    for (double lon = -119.0 + step; lon < -116.0 - step; lon += 0.01) {
      const double h0 = scenery_surface::height(lat, lon);
      const double dn = step * scenery_surface::kMetresPerDegLat;
      const double de = dn * std::cos(lat * scenery_surface::kPi / 180.0);
      const double hnn = (scenery_surface::height(lat + step, lon) - 2 * h0 +
                          scenery_surface::height(lat - step, lon)) / (dn * dn);
      const double hee = (scenery_surface::height(lat, lon + step) - 2 * h0 +
                          scenery_surface::height(lat, lon - step)) / (de * de);
      curv = std::max({curv, std::fabs(hnn), std::fabs(hee)});
    }
  // A cell is 0.005 degrees of latitude, 556 m, by 1/150 degree of longitude, about 615 m at 34
  // north, which gives a diagonal near 829 m.
  const double L = 830.0;
  // With no curvature but the planet's own this comes to 0.5 + 0.014 * 1.5, about 0.52 m; hilly
  // ground raises it.
  const double bound = 0.5 + L * L / 8.0 * curv * 1.5;
  SCOPED_TRACE(::testing::Message() << "bound " << bound << " m");

  HL_srand(7);
  // Kept from one random point to the next, so each query starts at a cell that may be far away
  // and has to find its way across the region.
  int i = 0, j = 0;
  double worst = 0;
  for (int k = 0; k < 4000; k++) {
    const double lat = 33.0 + 2.0 * HL_rand() / 32767.0, lon = -119.0 + 3.0 * HL_rand() / 32767.0;
    const double err = std::fabs(elevation_under(lat, lon, &i, &j) - scenery_surface::height(lat, lon));
    worst = std::max(worst, err);
    ASSERT_LE(err, bound) << lat << ", " << lon;
  }
  for (const auto& p : scenery_surface::pads()) {
    // The pad list is not limited to this region, and a pad outside it has no mesh to measure.
    if (p.lat < 33.0 || p.lat > 35.0 || p.lon < -119.0 || p.lon > -116.0) continue;
    // Fractions of the flat radius, stepping north from the centre. All stay on the level part, so
    // only the rounding to whole metres is allowed for, not the curvature bound.
    for (double d : {0.0, 0.3, 0.6}) {
      const double dlat = d * p.r_flat / scenery_surface::kMetresPerDegLat;
      i = j = 0;
      EXPECT_NEAR(elevation_under(p.lat + dlat, p.lon, &i, &j), p.elev, 0.5 + 1e-3);
    }
  }
  RecordProperty("worst_error_m", std::to_string(worst));
}

TEST_F(DefaultRegion, ShipsEndOnCoastalWater) {
  for (int b : {0, 1, 3, 4}) {
    SCOPED_TRACE(b);
    double lat, lon, ele;
    xdob_latlonel_with_xyz(&lat, &lon, &ele, env.boat_x[b], env.boat_y[b], env.boat_z[b]);
    EXPECT_NEAR(ele, 0.0, 100.0);
    EXPECT_EQ(scenery_surface::land_use(lat, lon), scenery_surface::USE_SEA);
    // The coast distance is negative at sea, so this and the next check put the ship between 0 and
    // 12 km offshore.
    EXPECT_LT(scenery_surface::coast_distance(lat, lon), 0.0);
    EXPECT_GT(scenery_surface::coast_distance(lat, lon), -12000.0) << "near the coast";
  }
}

TEST_F(DefaultRegion, MasksAreQuartersOfTheirImagesAndOnlyChangedSlotsReload) {
  // The airport slot: its first mask (pattern 1) is the lower-left quarter
  // of its first mask file, its pattern 3 the upper-right one.
  const int slot = ren.tex_of_use[scenery_surface::USE_AIRPORT];
  std::string tex, b[4];
  border_get_tex_paths(slot, &tex, &b[0], &b[1], &b[2], &b[3], (float)kKsbdLat, (float)kKsbdLon);
  // Read again as the mesh read it, under the mask's own index.
  const int m = 7000 + 14 * slot;
  // Leaves the decoded four-byte pixels in scratch_array and the image's size under index m; both
  // are taken at once, before another read can replace them.
  ASSERT_EQ(OGL_texbmp(tex_scaled, m, filt_bright_alpha, b[0]), 1);
  const int full = (int)ren.tex_dx_tot[m], w = full / 2, h = (int)ren.tex_dy_tot[m] / 2;
  ASSERT_GE(w, 16);
  std::vector<unsigned char> src(scratch_array, scratch_array + (size_t)full * h * 2 * 4);
  for (int pattern : {1, 3}) {
    const int tex_id = 7000 + 14 * slot + pattern - 1;
    const int ci = (pattern == 1) ? 0 : 1, cj = (pattern == 1) ? 0 : 1;
    std::vector<unsigned char> got((size_t)w * h);
    glBindTexture(GL_TEXTURE_2D, (GLuint)tex_id);
    // GL pads rows to four bytes by default; with 1 each row is exactly w bytes, as the size of
    // `got` and the index y * w + x assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, got.data());
    int wrong = 0;
    // Compares alpha only, byte 3 of each source pixel. With w = h = 64, the first pixel of
    // pattern 3 is row 64, column 64 of a 128-wide image: byte (64 * 128 + 64) * 4 + 3 = 33027.
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if (got[(size_t)y * w + x] != src[((size_t)(cj * h + y) * full + ci * w + x) * 4 + 3]) wrong++;
    EXPECT_EQ(wrong, 0) << "pattern " << pattern;
  }

  // The same place again: nothing reloads. Another resolution: every used
  // land slot does.
  const int before = terrain_slot_loads;
  load_region(1);
  EXPECT_EQ(terrain_slot_loads, before);
  int used = 0;
  bool has[49];
  mesh_normals_and_slots(has);
  // Water slots are left out of the expected count even where the mesh uses them.
  for (int t = 0; t < ren.num_land_texes; t++) used += (has[t] && !ren.tex_is_water[t]) ? 1 : 0;
  // Whichever value is current, the new one differs: the suite's 3 becomes 0, and 0 would become
  // 1.
  mnw.tex_res = (mnw.tex_res == 0) ? 1 : 0;
  load_region(1);
  EXPECT_EQ(terrain_slot_loads, before + used);
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

TEST_F(DefaultRegion, BuiltInObjectsStandInTheCellsUnderThem) {
  // The buildings, radio towers and the power plant of the scenery files.
  // Every instance lies in the cell the ground query finds under it, on the ground.
  std::vector<int> count(vec_mod.size(), 0);
  std::vector<std::array<float, 3>> first(vec_mod.size());
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++)
      for (const vec_ins_struct& o : buc[i][j].vec_ins) {
        // Checked first because o.mod indexes `count` and `first` below.
        ASSERT_GE(o.mod, 0);
        ASSERT_LT(o.mod, (int)vec_mod.size());
        float v[3];
        // The search starts from the corner rather than from i, j, so the cell it returns is found
        // independently of the bucket being checked.
        int ci = 0, cj = 0;
        const float gy = find_local_y(o.xyzpsi[0], o.xyzpsi[2], &v[0], &v[1], &v[2], &ci, &cj, 0);
        EXPECT_EQ(ci, i);
        EXPECT_EQ(cj, j);
        EXPECT_NEAR(o.xyzpsi[1], gy, 0.01f);
        if (count[o.mod]++ == 0) first[o.mod] = {o.xyzpsi[0], o.xyzpsi[1], o.xyzpsi[2]};
      }
  auto instances_of = [&](const std::string& prefix) {
    int n = 0;
    for (size_t m = 0; m < vec_mod.size(); m++)
      if (vec_mod[m].path.compare(0, prefix.size(), prefix) == 0) n += count[m];
    return n;
  };
  EXPECT_EQ(instances_of("block"), 36);
  EXPECT_EQ(instances_of("radio tower"), 3);
  EXPECT_EQ(instances_of("cooling tower"), 1);
  EXPECT_EQ(instances_of("stacks"), 2);
}

// The default region's highways as the generator wrote them.
class LinearLists : public DefaultRegion {
 protected:
  // (x, z) of a point as the reader places it: decoded from its position
  // code and put at the height of the region's grid node there.
  static std::array<float, 2> xz_of(const scenery_vectors::latlon& p, int lat_file, int lon_file) {
    // Position codes count in 1/9999 degree, about 11 m of latitude, so a raw point can lie
    // several metres from where the reader puts it. The test allows 0.05 m, hence the trip through
    // the code.
    float lat, lon;
    code_to_lat_lon(scenery_vectors::position_code(p, lat_file, lon_file), &lat, &lon, (float)lat_file,
                    (float)lon_file);
    const int iR = intlim((int)((lon - env.lon_wes) * 450.0f / 3.0f), 0, 450);
    const int jR = intlim((int)((lat - env.lat_sou) * 400.0f / 2.0f), 0, 400);
    double x, y, z;
    // The node's local y, not its elevation above sea level, is passed as the elevation. The two
    // differ by about 785 m at 100 km from the centre, which would move the point some 12 m.
    xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, planexyz[iR][jR][1]);
    return {(float)x, (float)z};
  }
};

TEST_F(LinearLists, StraightHighwayPiecesAreEighteenMetresEitherSideOfTheirLine) {
  // The highway polylines of the files, as the reader sees their points.
  std::vector<std::array<float, 4>> segments;
  for (const auto& ch : scenery_vectors::file_chains()) {
    if (ch.list != scenery_vectors::ROADS) continue;
    for (size_t k = 0; k + 1 < ch.pts.size(); k++) {
      const auto a = xz_of(ch.pts[k], ch.lat_file, ch.lon_file), b = xz_of(ch.pts[k + 1], ch.lat_file, ch.lon_file);
      segments.push_back({a[0], a[1], b[0], b[1]});
    }
  }
  ASSERT_GE(segments.size(), 10u);
  // Distance to the nearest segment, with u clamped so that points beyond an end measure to that
  // end. A repeated point gives NaN, which std::min passes over by keeping `best`.
  auto off_line = [&](float x, float z) {
    double best = 1e30;
    for (const auto& s : segments) {
      const double dx = s[2] - s[0], dz = s[3] - s[1];
      const double u = std::clamp(((x - s[0]) * dx + (z - s[1]) * dz) / (dx * dx + dz * dz), 0.0, 1.0);
      best = std::min(best, std::hypot(x - (s[0] + u * dx), z - (s[1] + u * dz)));
    }
    return best;
  };
  int straight = 0, pieces = 0;
  for (int i = 0; i < 450; i++)
    for (int j = 0; j < 400; j++) {
      const auto& L = buc[i][j].vec_roads;
      for (size_t r = 0; r < L.size(); r++) {
        const float* e = L[r].data;
        // An element holds the road's two edge points, at 0 to 2 and 3 to 5; their midpoint is the
        // centre line.
        const float mx = 0.5f * (e[0] + e[3]), mz = 0.5f * (e[2] + e[5]);
        if (e[8] == 0.0f) continue;
        ASSERT_LT(off_line(mx, mz), 0.05) << "cell " << i << ", " << j << " element " << r;
        // -999 closes a chain, so the next element in the cell's list belongs to another road and
        // no span joins them.
        if (e[8] == -999.0f || r + 1 >= L.size()) continue;
        const float* n = L[r + 1].data;
        const float nx = 0.5f * (n[0] + n[3]), nz = 0.5f * (n[2] + n[5]);
        const float len = std::hypot(nx - mx, nz - mz);
        // Element 7 is the distance to the next element in units of 72 m: 144 m gives 2.0, with a
        // tolerance of 4e-4.
        EXPECT_NEAR(e[7], len / 72.0f, 2e-4f + 1e-4f * e[7]) << "span, cell " << i << ", " << j;
        pieces++;
        if (r == 0 || L[r - 1].data[8] == -999.0f || len < 1.0f) continue;
        const float* p = L[r - 1].data;
        const float px = 0.5f * (p[0] + p[3]), pz = 0.5f * (p[2] + p[5]);
        // Both are headings clockwise from north, which is -z here. Where they differ the road
        // bends and its edges need not be 18 m out, so only straight joints are measured. Due
        // south, headings of opposite sign near pi also fail the comparison and are merely not
        // counted.
        const float hin = std::atan2(mx - px, pz - mz), hout = std::atan2(nx - mx, mz - nz);
        if (std::fabs(hin - hout) > 1e-4f || std::hypot(mx - px, mz - pz) < 1.0f) continue;
        straight++;
        EXPECT_NEAR(std::hypot(e[3] - mx, e[5] - mz), 18.0f, 0.05f) << "cell " << i << ", " << j;
        EXPECT_NEAR(std::hypot(e[0] - mx, e[2] - mz), 18.0f, 0.05f) << "cell " << i << ", " << j;
      }
    }
  // Without these minimums, empty road lists would pass, since every check above sits inside the
  // loops.
  EXPECT_GT(pieces, 200);
  EXPECT_GT(straight, 100);
}

}  // namespace
