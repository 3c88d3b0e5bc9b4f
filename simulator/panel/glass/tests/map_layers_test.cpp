// The map's layers from the world as drawn: traffic and its alert sound,
// the ships, the GPS's airport, the route, the plan map's symbols, the
// places of symbols against a sphere, and the layer buttons.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/clouds.h"
#include "simulator/panel/glass/tests/map_support.h"
#include "simulator/ui/set_struct.h"

using namespace map_support;

namespace {

class MapLayers : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    map_slot(186);
    nav.map_mode = 4;  // north up
    nav.map_range_sel = 0;
  }
};
class MapOptionButtons : public MapTest {};

// Aircraft p at north metres north of the user and up feet above.
void traffic(int p, float north, float up_ft) {
  flt[p].dob_z = -north;
  flt[p].dob_y = up_ft * 0.3048;
  if (set.numacf <= p) set.numacf = p + 1;
}

// An airport, an NDB, a VOR and a fix north of the aircraft, 0.6 nm apart.
void one_of_each() {
  add_airport(1, 34.01, -117.5, "APT");
  add_nav(2, 34.02, -117.5, "NDB");
  add_nav(3, 34.03, -117.5, "VOR");
  add_nav(11, 34.04, -117.5, "FIX");
}

int count_traffic(const std::vector<symbol>& syms) {
  int n = 0;
  for (const symbol& s : syms) n += s.row == 2;
  return n;
}

TEST_F(MapLayers, TrafficSymbolByHeightAndDistance) {
  struct row {
    float up_ft, nm;
    int typ;
  };
  const row rows[] = {{400, 3, 22}, {600, 3, 21}, {400, 5, 21}, {0, 3, 24}, {0, 5, 23}, {-300, 3, 24}, {-700, 3, 23}};
  for (const row& r : rows) {
    traffic(1, r.nm * 1852.0f, r.up_ft);
    draw();
    const auto syms = symbols();
    ASSERT_EQ(count_traffic(syms), 1) << r.up_ft << " ft " << r.nm << " nm";
    for (const symbol& s : syms) {
      if (s.row != 2) continue;
      EXPECT_EQ(21 + s.col, r.typ) << r.up_ft << " ft " << r.nm << " nm";
    }
  }
}

TEST_F(MapLayers, AlertSoundsOncePerConflict) {
  traffic(1, 0.9f * 1852.0f, -80);
  for (int k = 0; k < 10; k++) draw();
  ASSERT_EQ(rec().sounds.size(), 1u);
  EXPECT_EQ(rec().sounds[0], (std::array<float, 3>{69, 1, 1}));
  flt[1].dob_z = -3.0 * 1852.0;
  draw();
  flt[1].dob_z = -0.9 * 1852.0;
  draw();
  EXPECT_EQ(rec().sounds.size(), 2u);
  // Two maps in one frame of a new conflict: once.
  flt[1].dob_z = -3.0 * 1852.0;
  draw();
  flt[1].dob_z = -0.9 * 1852.0;
  draw();
  map_slot(371, 4);
  nav.map_mode = 4;
  draw();
  EXPECT_EQ(rec().sounds.size(), 3u);
}

TEST_F(MapLayers, NoAlertOnTheGround) {
  flt[0].onground_any = 1;
  traffic(1, 0.5f * 1852.0f, 0);
  for (int k = 0; k < 3; k++) draw();
  EXPECT_TRUE(rec().sounds.empty());
  const auto syms = symbols();
  ASSERT_EQ(count_traffic(syms), 1);
}

TEST_F(MapLayers, PluginCountBoundsTheTraffic) {
  env.boat_x[0] = 1000.0f, env.boat_z[0] = 0.0f;
  env.boat_x[1] = -1000.0f, env.boat_z[1] = 0.0f;
  for (int p = 1; p < ACF_COUNT; p++) traffic(p, 0.5f * 1852.0f + 300.0f * (float)p, 50);
  set.numacf = 20;  // more than the simulator keeps records for
  struct row {
    int answer, traffic;
  };
  for (const row& r : {row{1, 0}, row{0, 0}, row{50, 9}, row{4, 3}}) {
    map_forget_traffic_alert();
    rec().sounds.clear();
    rec().plugin_planes = r.answer;
    draw();
    const auto syms = symbols();
    EXPECT_EQ(count_traffic(syms), r.traffic) << r.answer;
    int ships = 0;
    for (const symbol& s : syms) ships += s.col == 0 && s.row == 7;
    EXPECT_EQ(ships, 2) << r.answer;
    EXPECT_EQ(rec().sounds.size(), r.traffic ? 1u : 0u) << r.answer;
  }
}

TEST_F(MapLayers, SeaplaneBaseOnlyWhileTheGpsSelectsIt) {
  const int land = add_airport(1, 34.02, -117.5, "LAND");
  const int sea = add_airport(16, 33.98, -117.5, "SEA");
  auto airports = [] {
    std::vector<std::string> out;
    for (const symbol& s : symbols())
      if (s.row == 8) out.push_back(s.label);
    return out;
  };
  draw();
  EXPECT_EQ(airports(), std::vector<std::string>{"LAND"});
  nav.gps_type = 1;
  nav.gps_apt_index = sea;
  draw();
  EXPECT_EQ(airports(), (std::vector<std::string>{"LAND", "SEA"}));
  nav.gps_apt_index = land;
  draw();
  EXPECT_EQ(airports(), std::vector<std::string>{"LAND"});
  nav.gps_apt_index = 99;  // beyond the list
  draw();
  EXPECT_EQ(airports(), std::vector<std::string>{"LAND"});
}

TEST_F(MapLayers, RouteLegsFromTheActiveEntry) {
  for (int i = 0; i <= 5; i++) nav.fms_lat[i] = 34.0f + 0.01f * (float)(i + 1), nav.fms_lon[i] = -117.5f;
  struct row {
    int next;
    size_t legs;
  };
  for (const row& r : {row{3, 3}, row{0, 6}, row{-5, 6}, row{200, 0}}) {
    nav.fms_next_index = r.next;
    draw();
    ASSERT_EQ(rec().lines.size(), r.legs) << r.next;
    for (size_t k = 1; k < r.legs; k++) {
      EXPECT_FLOAT_EQ(rec().lines[k].x1, rec().lines[k - 1].x2);
      EXPECT_FLOAT_EQ(rec().lines[k].y1, rec().lines[k - 1].y2);
    }
  }
  // From entry 2 to 3: 0.01 degree north each, 10 nm over 100 units.
  nav.fms_next_index = 3;
  draw();
  EXPECT_NEAR(rec().lines[0].y2 - rec().lines[0].y1, 0.6f * 10.0f, 0.05f);
  // The first leg from the aircraft.
  nav.fms_next_index = 0;
  draw();
  EXPECT_NEAR(rec().lines[0].x1, 0.0f, 1e-3f);
  EXPECT_NEAR(rec().lines[0].y1, 0.0f, 1e-3f);
  // An unset entry draws no leg, and the next starts at latitude and longitude 0.
  nav.fms_lat[2] = nav.fms_lon[2] = 0.0f;
  draw();
  ASSERT_EQ(rec().lines.size(), 5u);
  EXPECT_GT(std::hypot(rec().lines[2].x1, rec().lines[2].y1), 1.0e3f);
}

TEST_F(MapLayers, PlanMapShowsEverythingLocalButNoTraffic) {
  map_slot(331);
  panel_fixture::book_layer(3, 512, 64, 512, 64);
  nav.arg_mode = 8;
  nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = nav.EFIS_tcas = 0;
  one_of_each();
  traffic(1, 1000, 0);
  env.boat_x[0] = 500.0f, env.boat_z[0] = 0.0f;
  nav.EFIS_tcas = 1;
  draw();
  std::vector<int> cells;
  for (const symbol& s : symbols(true)) cells.push_back(s.col);
  EXPECT_EQ(cells, (std::vector<int>{2, 0, 4, 3, 9}));
  // Its own symbol where the aircraft stands.
  const auto own = symbols(true)[1];
  EXPECT_NEAR(own.x, 0.0f, 0.5f);
  EXPECT_NEAR(own.y, 0.0f, 0.5f);
  EXPECT_EQ(own.label, "");
}

TEST_F(MapLayers, SymbolsStandWhereTheSphereHasThem) {
  panel_fixture::book_layer(1, 6000, 2000, 8192, 2048);  // a box of +-1000 units
  add_nav(3, 34.1, -117.4, "VOR");
  nav.fms_lat[0] = 34.1f, nav.fms_lon[0] = -117.4f;
  draw();
  const auto syms = symbols();
  ASSERT_EQ(syms.size(), 1u);
  const double R = con.planet_rad, d2r = M_PI / 180.0;
  const double p1 = 34.0 * d2r, p2 = 34.1 * d2r, dl = 0.1 * d2r;
  const double h = std::pow(std::sin((p2 - p1) / 2), 2) + std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
  const double dist = 2 * R * std::asin(std::sqrt(h));
  const double brg =
      std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl)) / d2r;
  const map_frame f = efis_map_frame();
  const double on_map = std::hypot(syms[0].x, syms[0].y) / f.pix_per_meter;
  EXPECT_NEAR(on_map / dist, 1.0, 0.003);
  EXPECT_NEAR(std::atan2(syms[0].x, syms[0].y) / d2r, brg, 0.1);
  // The route's end on the symbol at 10 nm over 100 units.
  panel_fixture::book_layer(1, 600, 200, 1024, 256);
  draw();
  const auto s10 = symbols();
  ASSERT_EQ(s10.size(), 1u);
  ASSERT_EQ(rec().lines.size(), 1u);
  EXPECT_NEAR(rec().lines[0].x2, s10[0].x, 1.0f);
  EXPECT_NEAR(rec().lines[0].y2, s10[0].y, 1.0f);
}

TEST_F(MapLayers, OneBatchForSymbolsLabelsTrafficAndShips) {
  one_of_each();
  traffic(1, 1000, 300);
  env.boat_x[0] = 500.0f, env.boat_z[0] = 0.0f;
  nav.EFIS_wxr = 0;
  rec().sprites_drawn = false;  // the mask's texture stays out of the count
  draw();
  EXPECT_LE(gl_record::got().binds, 1);
  int batches = 0;
  size_t quads = 0;
  for (const auto& p : gl_record::got().prims) {
    bool symbol = false;
    for (size_t k = 0; k + 3 < p.v.size(); k += 4)
      symbol |= std::fabs(p.v[k + 1].y - p.v[k].y - 16.0f) < 1e-3f && std::fabs(p.v[k + 2].x - p.v[k + 1].x - 16.0f) < 1e-3f;
    if (symbol) batches++, quads = p.v.size() / 4;
  }
  EXPECT_EQ(batches, 1);
  EXPECT_EQ(symbols().size(), 6u);
  EXPECT_GE(quads, 6u + 12u);  // six symbols and their labels' glyphs
}

// A storm cell put into the cloud volume at (east, north) metres of the
// aircraft shows on the screen where the map has that point.
TEST_F(MapLayers, WeatherStandsWhereTheStormIs) {
  drawkit_support::fresh_frame();
  map_slot(186);
  nav.map_range_sel = 0;  // 10 nm over 100 units: 5 km is 27 units
  rec().sprites_drawn = false;  // the masks' images are not loaded here
  OGL_assigncolor(44, 1.0f, 1.0f, 1.0f);  // the instrument light, which the panel pass sets
  ren.all_bucs_dx = ren.all_bucs_dz = 40000.0f;
  ren.all_bucs_dh = 10000.0f;
  ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0.0f;
  atm.prim_layer = 0;
  atm.base_h_MSL[0] = 3000.0f;
  ren.act_puf_rad = 0.0f;
  flt[0].dob_x = flt[0].dob_z = 0.0;
  std::memset(parcel_rho, 0, sizeof parcel_rho);
  auto storm = [](float east, float north) {
    int i, j, k;
    cloud_cell(east, -north, 3000.0f, &i, &j, &k);
    for (int di = -1; di <= 1; di++)
      for (int dk = -1; dk <= 1; dk++) parcel_rho[(i + di + 256) % 256][j][(k + dk + 256) % 256] = 1.0f;
  };
  // Where the red of the picture lies from the rose centre, in units.
  auto red_at = [](float* x, float* y) {
    drawkit_support::fresh_frame();
    map_slot(186);
    radar_tex_update();
    draw();
    const auto f = drawkit_support::block((int)X0 - 90, (int)Y0 - 100, 180, 200);
    double n = 0, sx = 0, sy = 0;

    for (int r = 0; r < 200; r++)
      for (int c = 0; c < 180; c++) {
        const unsigned char* p = &f[((size_t)r * 180 + (size_t)c) * 3];
        if (p[0] > 60 && p[0] > p[1] + 40) n++, sx += c - 90, sy += r - 100;
      }
    *x = n ? (float)(sx / n) : NAN;
    *y = n ? (float)(sy / n) : NAN;
    return n;
  };
  float x, y;
  storm(0, -5000);
  ASSERT_GT(red_at(&x, &y), 4.0);
  EXPECT_NEAR(x, 0.0f, 3.0f);
  EXPECT_NEAR(y, -27.0f, 3.0f);
  std::memset(parcel_rho, 0, sizeof parcel_rho);
  storm(5000, 0);
  ASSERT_GT(red_at(&x, &y), 4.0);
  EXPECT_NEAR(x, 27.0f, 3.0f);
  EXPECT_NEAR(y, 0.0f, 3.0f);
  // Heading up at 90: east straight above.
  nav.map_mode = 0;
  flt[0].psi = 90.0f;
  ASSERT_GT(red_at(&x, &y), 4.0);  // the rose centre on the slot's: no calibration here
  EXPECT_NEAR(x, 0.0f, 3.0f);
  EXPECT_NEAR(y, 27.0f, 3.0f);
}

// ---- the layer buttons -------------------------------------------------------------

int* const OPTIONS[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};

void button_slot() {
  panel_fixture::make_slot(5, 192, X0, Y0);
  panel_fixture::book_layer(1, 16, 32, 16, 32);
}

void press() {
  rec().sprites.clear();
  update_EFIS_mode();
}

TEST_F(MapOptionButtons, EachButtonFlipsItsOptionAndShowsIt) {
  for (int k = 0; k < 6; k++) {
    button_slot();
    for (int* o : OPTIONS) *o = 0;
    // The far corner of the hot spot counts as well.
    click_at(-50.0f + 20.0f * (float)k + (k % 2 ? 7.0f : -7.0f), k % 2 ? 6.0f : -8.0f);
    press();
    ASSERT_EQ(rec().sprites.size(), 6u);
    for (int j = 0; j < 6; j++) {
      EXPECT_EQ(*OPTIONS[j], j == k ? 1 : 0) << "button " << k << " option " << j;
      EXPECT_EQ(rec().sprites[(size_t)j].val, j == k ? 1 : 0) << "button " << k;
      EXPECT_EQ(rec().sprites[(size_t)j].x, -50.0f + 20.0f * (float)j);
      EXPECT_EQ(rec().sprites[(size_t)j].y, -1.0f);
    }
  }
}

TEST_F(MapOptionButtons, OddValuesTwoSlotsAndNoPower) {
  button_slot();
  nav.EFIS_apt = 7;
  click_at(-10, -1);
  press();
  EXPECT_EQ(nav.EFIS_apt, 0);
  // Two slots holding the same click: flipped twice.
  press();
  press();
  EXPECT_EQ(nav.EFIS_apt, 0);
  // Just outside the hot spot: nothing.
  click_at(-10, -8.01f);
  press();
  EXPECT_EQ(nav.EFIS_apt, 0);
  for (float bus : {0.1f, 0.0f}) {
    flt[0].ENGN_bat_volt[0] = bus;
    click_at(-10, -1);
    gl_record::start();
    press();
    EXPECT_EQ(nav.EFIS_apt, 0);
    EXPECT_TRUE(rec().sprites.empty());
  }
  flt[0].ENGN_bat_volt[0] = 1.0f;
  set.avionics = 0;
  press();
  EXPECT_EQ(nav.EFIS_apt, 0);
  EXPECT_TRUE(rec().sprites.empty());
}

}  // namespace
