// The legacy airliner's moving map on the screen, loaded as the program
// loads it, on the ramp at KSBD over the region's world lists from the facts
// table: the airport symbol where the map's geometry puts it, the VOR labels
// within range, the airport layer switched off by a click on its button,
// and close traffic in red with the alert requested once. Pictures are kept
// when AVIORA_SHOT_DIR names a folder.
#include <cmath>
#include <cstring>
#include <vector>

#include "frame/hl_app.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/testkit/testkit_earth.h"
#include "simulator/panel/glass/moving_map.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/facts_lists.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/world/nav_db.h"

using namespace panel_shots;

namespace {

std::vector<int> alert_sounds;

}  // namespace

// The alert is recorded, not played.
extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float, float) { alert_sounds.push_back(slot); }

namespace {

int apt_index(const char* id) {
  for (int i = 0; i < (int)vec_apt.size(); i++)
    if (std::strncmp(vec_apt[(size_t)i].apt_id, id, 5) == 0) return i;
  return -1;
}

// A slot of the panel: its centre on the screen and its scale.
struct slot_place {
  float x, y, size;
};
slot_place slot_place_of(int type) {
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == type) return {veh[0].ins_x[s], veh[0].ins_y[s], veh[0].ins_size[s]};
  ADD_FAILURE() << "no slot of type " << type;
  return {0, 0, 1};
}

// The legacy airliner by KSBD, heading 060, the map at 20 nm
// with every layer but the weather on.
void airliner_at_ksbd() {
  load(aircraft_designs::kJumboLegacyPath, "airliner legacy");
  ASSERT_EQ(veh[0].old_cus_layers, 1);
  facts_lists::earth_world_lists();
  facts_lists::default_region_local_lists();
  testkit::earth_units();
  set_planet_specs(0);
  env.lat_sou = 33;
  env.lon_wes = -119;
  env.mag_var = 12;
  const int ksbd = apt_index("KSBD");
  ASSERT_GE(ksbd, 0);
  // 2.5 nm south-west of the runway's middle, so that the airport's
  // symbol stands clear of the aircraft's own.
  const double back = 2.5 / 60.0;
  flt[0].dob_lat = vec_apt[(size_t)ksbd].rwy[0].lat - back * std::cos(60 * M_PI / 180);
  flt[0].dob_lon = vec_apt[(size_t)ksbd].rwy[0].lon - back * std::sin(60 * M_PI / 180) / std::cos(34.1 * M_PI / 180);
  double y;
  xdob_xyz_with_latlonel(&flt[0].dob_x, &y, &flt[0].dob_z, flt[0].dob_lat, flt[0].dob_lon, 0);
  flt[0].psi = flt[0].h_path = 60;
  flt[0].psi_ind_mag[1] = 48;
  flt[0].onground_any = 1;
  set.numacf = 1;
  set.drawboats = 0;
  for (int r = 0; r < 6; r++) nav.type[r] = nav.ntf[r] = 0;
  nav.gps_type = 0;
  nav.fms_next_index = 0;
  for (int i = 0; i < 100; i++) nav.fms_lat[i] = nav.fms_lon[i] = 0;
  nav.map_mode_is_HSI = 0;
  nav.map_range_sel = 1;
  nav.arg_mode = 8;
  nav.EFIS_wxr = 0;
  nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  for (int e = 0; e < 6; e++) env.boat_x[e] = env.boat_z[e] = 1.0e7f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -1000;
  mnw.mouse_clicked = 0;
  alert_sounds.clear();
}

// Where a point lies on the tall map (layout 6, heading up): the aircraft
// 0.15 of the frame's height above its bottom, the range over 0.85 of it.
std::array<float, 2> on_tall_map(double lat, double lon) {
  const slot_place p = slot_place_of(185);
  const float h = 230 * p.size, bottom = -115 * p.size;
  const float ppm = 0.85f * h / (map_range_nm(nav.map_range_sel) * con.nmtomtrs);
  float dx, dz;
  map_flat_offset(lat, lon, &dx, &dz);
  const float r = (360.0f - flt[0].psi);
  return {p.x + ppm * rx3d(dx, dz, r), p.y + bottom + 0.15f * h - ppm * rz3d(dx, dz, r)};
}

bool white(const frame& f, int x, int y) {
  const unsigned char* px = &f[((std::size_t)y * W + x) * 3];
  return px[0] > 180 && px[1] > 180 && px[2] > 180;
}
bool red(const frame& f, int x, int y) {
  const unsigned char* px = &f[((std::size_t)y * W + x) * 3];
  return px[0] > 180 && px[1] < 110 && px[2] < 110;
}
// Pixels of a kind in the box of half-size `half` round (cx, cy).
template <class F>
int ink(const frame& f, float cx, float cy, int half, F kind) {
  int n = 0;
  for (int y = (int)std::lround(cy) - half; y <= (int)std::lround(cy) + half; y++)
    for (int x = (int)std::lround(cx) - half; x <= (int)std::lround(cx) + half; x++) n += kind(f, x, y);
  return n;
}

class LegacyGlassShots : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  }
};

TEST_F(LegacyGlassShots, MapShowsKsbdAndTheVorLabelsInRange) {
  airliner_at_ksbd();
  const frame f = draw();
  keep(f, "legacy_airliner_map_ksbd");
  const int ksbd = apt_index("KSBD");
  const auto at = on_tall_map(vec_apt[(size_t)ksbd].rwy[0].lat, vec_apt[(size_t)ksbd].rwy[0].lon);
  // White ink of the symbol in its 14 x 14 box.
  EXPECT_GT(ink(f, at[0], at[1], 7, white), 8);
  // The region's VORs: within 20 nm only one, which lies behind the
  // wedge the map shows at this heading; nothing of it is drawn.
  const slot_place p = slot_place_of(185);
  int av2 = -1;
  for (int k = 0; k <= vor_lcl_max; k++) {
    const vec_nav_struct& n = vec_nav[(size_t)vor_lcl_to_wrl[k]];
    if (std::strncmp(n.nav_id, "AV2", 6) == 0) av2 = vor_lcl_to_wrl[k];
    const auto v = on_tall_map(n.lat, n.lon);
    if (std::fabs(v[0] - p.x) < 95 * p.size && std::fabs(v[1] - p.y) < 115 * p.size)
      EXPECT_EQ(ink(f, v[0], v[1], 7, white), 0) << n.nav_id;
  }
  // Turned towards it, it shows with its label under it. (The
  // airport layer is off for this picture: an airport's label would run
  // into it.)
  ASSERT_GE(av2, 0);
  flt[0].psi = flt[0].h_path = 330;
  nav.EFIS_apt = 0;
  const frame turned = draw();
  keep(turned, "legacy_airliner_map_ksbd_330");
  const auto v = on_tall_map(vec_nav[(size_t)av2].lat, vec_nav[(size_t)av2].lon);
  EXPECT_GT(ink(turned, v[0], v[1], 7, white), 8);
  // The label's ink under the symbol, which goes with the VOR layer.
  const int X = (int)std::lround(v[0]), Y = (int)std::lround(v[1]);
  auto label_ink = [&](const frame& g) {
    int n = 0;
    for (int y = Y - 15; y < Y - 4; y++)
      for (int x = X - 9; x < X + 9; x++) n += white(g, x, y);
    return n;
  };
  EXPECT_GT(label_ink(turned), 15) << X << ", " << Y;
  nav.EFIS_vor = 0;
  EXPECT_EQ(label_ink(draw()), 0);
}

TEST_F(LegacyGlassShots, MapClickOnAptHidesTheAirportsNextFrame) {
  airliner_at_ksbd();
  const frame before = draw();
  const int ksbd = apt_index("KSBD");
  const auto at = on_tall_map(vec_apt[(size_t)ksbd].rwy[0].lat, vec_apt[(size_t)ksbd].rwy[0].lon);
  ASSERT_GT(ink(before, at[0], at[1], 7, white), 8);
  // The option panel's third button, APT, at (-58 + 40 .. -44 + 40, -9 .. 5).
  const slot_place opt = slot_place_of(192);
  click(opt.x + (-51 + 40) * opt.size, opt.y - 2 * opt.size);
  EXPECT_EQ(nav.EFIS_apt, 0);
  const frame after = draw();
  keep(after, "legacy_airliner_map_no_airports");
  // The symbol's ink is gone; the heading line through it stays.
  EXPECT_LT(ink(after, at[0], at[1], 7, white), ink(before, at[0], at[1], 7, white) - 8);
  EXPECT_EQ(ink(after, at[0], at[1] + 10, 3, white), ink(before, at[0], at[1] + 10, 3, white));
}

TEST_F(LegacyGlassShots, MapTrafficCloseAboveIsRedAndAlertsOnce) {
  airliner_at_ksbd();
  flt[0].onground_any = 0;
  set.numacf = 2;
  // 0.5 nm straight ahead, 50 ft above.
  const float d = 0.5f * con.nmtomtrs, a = flt[0].psi * con.degtorad;
  std::memset(&flt[1], 0, sizeof flt[1]);
  flt[1].dob_x = flt[0].dob_x + d * std::sin(a);
  flt[1].dob_z = flt[0].dob_z - d * std::cos(a);
  flt[1].dob_y = flt[0].dob_y + 50 / con.mtrstoft;
  nav.map_range_sel = 0;
  const frame f = draw();
  keep(f, "legacy_airliner_map_traffic");
  draw();
  EXPECT_EQ(alert_sounds, std::vector<int>{69});
  // The "o" 2 units left of and below the projected point, in red.
  const slot_place p = slot_place_of(185);
  const float h = 230 * p.size, ppm = 0.85f * h / (10 * con.nmtomtrs);
  const float x = p.x, y = p.y - 115 * p.size + 0.15f * h + d * ppm;
  EXPECT_GT(ink(f, x, y, 6, red), 3);
}

}  // namespace
