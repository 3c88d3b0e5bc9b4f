// The map: degrees against screen units and back, the pan and zoom rules,
// the drag of airport items, and the small drawing and number helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_shell.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

// Calls the map's functions directly on the globals they read, with no window and no frame passes.
// earth_file describes a one-degree square and puts the view's origin on its south-west corner;
// setup_for_mode then has to run before the map's rectangle is read, and map_pix_per_meter is
// filled last, once the zoom is set. Despite its name, that field holds screen units per degree
// here. The airport tests build on LandwrightMap, whose place makes the first click of a drag; the
// later steps only move the pointer and call drag_airport_items again.
void earth_file(float lat_sou, float lon_wes) {
  env.planet = 0;
  env.lat_sou = lat_sou;
  env.lon_wes = lon_wes;
  env.lo_x = lon_wes;
  env.hi_x = lon_wes + 1;
  env.lo_z = lat_sou;
  env.hi_z = lat_sou + 1;
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  mnw.map_zoom = 1;
  mnw.map_os_x = lon_wes;
  mnw.map_os_z = lat_sou;
}

// An airport whose tower stands on its runway, in airport mode, the map
// centred on it at `zoom`.
struct LandwrightMap : ::testing::Test {
  // The click lands dx screen units east of the tower.
  void place(float zoom, float dx = 1.0f) {
    earth_file(33, -119);
    set.mainW_tab = 3;
    setup_for_mode(3);
    mnw.map_zoom = zoom;
    mnw.map_pix_per_meter = map_pix_per_degree();
    const float cx = 0.5f * (mnw.map_x1_pix + mnw.map_x2_pix), cy = 0.5f * (mnw.map_y1_pix + mnw.map_y2_pix);
    // The view's origin is its lower left corner, so half the map's height and width, turned into
    // degrees, are taken off the wanted centre. Longitude also divides by the cosine of the
    // latitude, as a degree east is narrower there.
    mnw.map_os_z = 33.5f - (cy - mnw.map_y1_pix) / mnw.map_pix_per_meter;
    mnw.map_os_x = -118.5f - (cx - mnw.map_x1_pix) / (mnw.map_pix_per_meter * std::cos(33.5f * 0.0174533f));
    vec_apt.assign(1, zero_apt);
    vec_apt_struct& a = vec_apt[0];
    vec_rwy_struct r = zero_rwy;
    r.lat = 33.5f;
    r.lon = -118.5f;
    r.psi_true = 90;
    r.len = 5000;
    r.width = 150;
    a.rwy.push_back(r);
    a.twr_lat = 33.5f;
    a.twr_lon = -118.5f;
    // No airport is selected beforehand, so an index of 0 afterwards can only come from the click.
    set.apt_index = -1;
    mnw.mx = ret_x_pix(-118.5f, 33.5f) + dx;
    mnw.my = ret_y_pix(33.5f) + 1.0f;
    // mouse_clicked is up for this one call, which does the grabbing; now_dragging stays up, so
    // the calls a test makes afterwards carry on the same drag.
    mnw.mouse_clicked = 1;
    mnw.now_dragging = 1;
    drag_airport_items(0);
    mnw.mouse_clicked = 0;
  }
  // The drag state is global and outlives a test. One call with the button up comes before vec_apt
  // is emptied, while the airport the drag refers to still exists.
  void TearDown() override {
    mnw.now_dragging = 0;
    drag_airport_items(0);
    vec_apt.clear();
  }
};

TEST_F(LandwrightMap, ScreenAndDegreesAreInverses) {
  // Squares north and south of the equator, west and east of Greenwich, and one near the pole at a
  // high zoom, where a degree of longitude is narrow.
  struct { float lat_sou, lon_wes, zoom, lat, lon; } cases[] = {
      {33, -119, 1, 33.25f, -118.6f}, {-41, 174, 37.5f, -40.02f, 174.9f}, {70, 0, 300, 70.99f, 0.01f}};
  for (const auto& c : cases) {
    earth_file(c.lat_sou, c.lon_wes);
    setup_for_mode(0);
    mnw.map_zoom = c.zoom;
    mnw.map_pix_per_meter = map_pix_per_degree();
    EXPECT_NEAR(ret_lat(ret_y_pix(c.lat)), c.lat, 1e-4) << c.lat;
    EXPECT_NEAR(ret_lon(ret_x_pix(c.lon, c.lat), ret_y_pix(c.lat)), c.lon, 1e-4) << c.lon;
  }
  // Zoom 1: a degree of latitude is the smaller side of the map; a degree of
  // longitude at 60 degrees is half as wide as at the equator.
  earth_file(0, 10);
  setup_for_mode(0);
  const float side = std::min(mnw.map_x2_pix - mnw.map_x1_pix, mnw.map_y2_pix - mnw.map_y1_pix);
  EXPECT_FLOAT_EQ(map_pix_per_degree(), side);
  mnw.map_pix_per_meter = map_pix_per_degree();
  EXPECT_FLOAT_EQ(ret_y_pix(1) - ret_y_pix(0), side);
  const float at0 = ret_x_pix(11, 0) - ret_x_pix(10, 0), at60 = ret_x_pix(11, 60) - ret_x_pix(10, 60);
  EXPECT_NEAR(at60, 0.5f * at0, 1e-3);
}

TEST_F(LandwrightMap, PanAndZoomKeepTheCentreAndStayNearTheFile) {
  earth_file(33, -119);
  setup_for_mode(0);
  mnw.map_pix_per_meter = map_pix_per_degree();
  const float cx = 0.5f * (mnw.map_x1_pix + mnw.map_x2_pix), cy = 0.5f * (mnw.map_y1_pix + mnw.map_y2_pix);
  const float lat0 = ret_lat(cy), lon0 = ret_lon(cx, cy);
  // Each 31745 multiplies the zoom by 1.1, so five of them give about 1.61 while the point in the
  // middle stays put.
  for (int k = 0; k < 5; k++) handle_pan_zoom(31745);
  EXPECT_NEAR(mnw.map_zoom, std::pow(1.1f, 5), 1e-4);
  EXPECT_NEAR(ret_lat(cy), lat0, 1e-4);
  EXPECT_NEAR(ret_lon(cx, cy), lon0, 1e-4);
  const float z = mnw.map_os_z;
  handle_pan_zoom(32256);
  // Pan steps shrink with the zoom: at 1.61 this one moves the view about 0.062 degree north. The
  // next, a tenth as long, goes back south, which leaves 0.09 / zoom.
  EXPECT_NEAR(mnw.map_os_z - z, 0.1f / mnw.map_zoom, 1e-5);
  handle_pan_zoom(50002);
  EXPECT_NEAR(mnw.map_os_z - z, 0.09f / mnw.map_zoom, 1e-5);
  for (int k = 0; k < 500; k++) handle_pan_zoom(31744);
  // The square ends at -118 in the east; one more width of a degree gives the limit of -117.
  EXPECT_LE(mnw.map_os_x, -117.0f) << "within the file widened by its width";
  // Thirty steps out against five in are sure to reach the lower limit.
  for (int k = 0; k < 30; k++) handle_pan_zoom(31746);
  EXPECT_EQ(mnw.map_zoom, 1.0f) << "below 1: back to the file's corner";
  EXPECT_EQ(mnw.map_os_x, -119.0f);
  EXPECT_EQ(mnw.map_os_z, 33.0f);
}

TEST_F(LandwrightMap, ATowerOnARunwayIsGrabbedAndFollowsInsideTheMap) {
  place(20);
  EXPECT_EQ(dragging_twr, 1);
  // The click is on both the tower and the runway beneath it; the tower wins, and only one item is
  // held at a time.
  EXPECT_EQ(dragging_rwy, 0);
  EXPECT_EQ(set.apt_index, 0);
  const float ppd = mnw.map_pix_per_meter;
  mnw.my += 0.01f * ppd;  // 0.01 degree north
  drag_airport_items(0);
  EXPECT_NEAR(vec_apt[0].twr_lat, 33.51f, 1e-4);
  EXPECT_NEAR(vec_apt[0].twr_lon, -118.5f, 1e-4);
  EXPECT_EQ(vec_apt[0].rwy[0].lat, 33.5f);
  // Out of the map: the tower waits; back in, it follows with its offset.
  const float mx = mnw.mx;
  mnw.mx = mnw.map_x1_pix - 20.0f;
  drag_airport_items(0);
  EXPECT_NEAR(vec_apt[0].twr_lat, 33.51f, 1e-4);
  EXPECT_EQ(dragging_twr, 1);
  mnw.mx = mx;
  // The pointer is now 0.02 degree north of where it grabbed, so the tower ends at 33.52: the time
  // spent outside the map adds nothing.
  mnw.my += 0.01f * ppd;
  drag_airport_items(0);
  EXPECT_NEAR(vec_apt[0].twr_lat, 33.52f, 1e-4);
}

TEST_F(LandwrightMap, ARunwayAwayFromTheTowerIsGrabbedByItsOutline) {
  // The runway has heading 90 and so runs east and west: 30 units east of the tower the click is
  // clear of it but still on the strip.
  place(20, 30.0f);
  EXPECT_EQ(dragging_twr, 0);
  EXPECT_EQ(dragging_rwy, 1);
  EXPECT_EQ(set.rwy_index, 0);
  mnw.mx += 10.0f;
  drag_airport_items(0);
  EXPECT_GT(vec_apt[0].rwy[0].lon, -118.5f);
  EXPECT_EQ(vec_apt[0].twr_lon, -118.5f);
}

TEST_F(LandwrightMap, NothingIsGrabbedBelowZoomFifteen) {
  place(10);
  // The same click that grabs the tower at zoom 20 takes nothing here, and leaves the airport
  // selection alone too.
  EXPECT_EQ(dragging_twr + dragging_sta + dragging_rwy, 0);
  EXPECT_EQ(set.apt_index, -1);
}

TEST(MapPrimitives, IconCellsRoundingRandomAndMinimum) {
  // Cells lie 18 apart both ways and are 14 by 16 in size: cell (2, 1) starts at 378 + 36 = 414
  // and 220 + 18 = 238, and ends at 428 and 254.
  struct { int i, j; float s1, t1, s2, t2; } cells[] = {{0, 0, 378, 220, 392, 236}, {2, 1, 414, 238, 428, 254}};
  for (const auto& c : cells) {
    float s1, t1, s2, t2;
    thing_st(c.i, c.j, &s1, &t1, &s2, &t2);
    EXPECT_EQ(s1, c.s1);
    EXPECT_EQ(t1, c.t1);
    EXPECT_EQ(s2, c.s2);
    EXPECT_EQ(t2, c.t2);
  }
  struct { int in, step, out; } near[] = {{7, 5, 5}, {8, 5, 10}, {-8, 5, -10}};
  for (const auto& n : near) EXPECT_EQ(intnear(n.in, n.step), n.out) << n.in;
  // int_seedrand draws on the ratios this fills, so it comes first. Both bounds can occur, and one
  // seed must give one number each time.
  init_rand_rat();
  for (int seed : {0, 17, 199, 9999}) {
    const int v = int_seedrand(0, 3, seed);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 3);
    EXPECT_EQ(int_seedrand(0, 3, seed), v);
  }
  EXPECT_EQ(fltmin5(3, 1, 2, 5, 4), 1.0f);
  EXPECT_EQ(fltmin3(3, 2, 5), 2.0f);
}

std::vector<std::vector<float>> g_emitted;
void record(float s, float t, float x, float y) { g_emitted.push_back({s, t, x, y}); }

TEST(MapPrimitives, ATexturedQuadIsTwoTrianglesInTheirOrder) {
  // Node (i, j) at (10i, 100j) on the screen; corner k has s = k, t = 10k.
  static float xyz[GRID_NI][GRID_NJ][3];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      // x depends on i alone and y on j alone, so each recorded vertex names its node: (10, 200)
      // is node (1, 2).
      xyz[i][j][0] = 10.0f * i;
      xyz[i][j][1] = 100.0f * j;
    }
  const float st[4][2] = {{0, 0}, {1, 10}, {2, 20}, {3, 30}};
  g_emitted.clear();
  const map_emitter kept = map_emit;
  map_emit = record;
  // Only a pointer to node (1, 1) is handed over; the neighbours are found by the grid's stride,
  // so the array needs the full grid dimensions although nine nodes are filled.
  terrain_poly_2d_3d(&xyz[1][1][0], st);
  map_emit = kept;
  // (i, j+1), (i+1, j), (i, j) with corners 1, 3, 0; (i, j+1), (i+1, j+1), (i+1, j) with 1, 2, 3.
  const std::vector<std::vector<float>> want = {{1, 10, 10, 200}, {3, 30, 20, 100}, {0, 0, 10, 100},
                                                {1, 10, 10, 200}, {2, 20, 20, 200}, {3, 30, 20, 100}};
  EXPECT_EQ(g_emitted, want);
}

TEST(MapPrimitives, ColourSamplesOfTheScratchImage) {
  if (!scratch_array) MACIBM_init_buffers();
  // Rows are 1024 pixels of four bytes: column 7 of row 5 starts at byte (5 * 1024 + 7) * 4 =
  // 20508.
  unsigned char* p = scratch_array + ((std::size_t)5 * 1024 + 7) * 4;
  p[0] = 255, p[1] = 51, p[2] = 0, p[3] = 9;
  unsigned char c[3];
  get_color_sample_255(c, 7, 5);
  EXPECT_EQ(c[0], 255);
  EXPECT_EQ(c[1], 51);
  EXPECT_EQ(c[2], 0);
  float f[3];
  get_color_sample_rat(f, 7, 5);
  EXPECT_FLOAT_EQ(f[0], 1.0f);
  // 51 / 255 = 0.2.
  EXPECT_FLOAT_EQ(f[1], 0.2f);
}

}  // namespace
