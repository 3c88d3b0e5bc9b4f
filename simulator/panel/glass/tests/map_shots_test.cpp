// The twin jet's moving map on the screen, loaded as the program loads it
// and drawn by the panel walk over the default region's world lists: a VOR
// where the map's geometry puts it, the heliport only while the GPS
// selects it, the VOR layer switched by clicks on its button, and the
// heading box read back by the text recogniser. Pictures are saved when
// AVIORA_SHOT_DIR names a folder.
#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/panel/glass/moving_map.h"
#include "simulator/panel/tests/facts_lists.h"
#include "simulator/panel/tests/panel_shots_support.h"
#include "simulator/world/nav_db.h"

namespace {

using namespace panel_shots;

// The world lists from the facts table, and the region's local lists.
void default_region_lists() {
  facts_lists::earth_world_lists();
  facts_lists::default_region_local_lists();
}

int apt_index(const char* id) {
  for (int i = 0; i < (int)vec_apt.size(); i++)
    if (std::strncmp(vec_apt[(size_t)i].apt_id, id, 5) == 0) return i;
  return -1;
}

// The twin jet on KSBD's runway 06, north up at 20 nm.
void twin_jet_at_ksbd() {
  load(aircraft_designs::kTwinJetPath, "twin jet");
  default_region_lists();
  set_planet_specs(0);
  env.lat_sou = 33;
  env.lon_wes = -119;
  env.mag_var = 12;
  flt[0].dob_lat = 34.0953;
  flt[0].dob_lon = -117.2350;
  double y;
  xdob_xyz_with_latlonel(&flt[0].dob_x, &y, &flt[0].dob_z, flt[0].dob_lat, flt[0].dob_lon, 0);
  flt[0].psi = 72;
  flt[0].onground_any = 1;
  set.numacf = 1;
  for (int r = 0; r < 6; r++) nav.type[r] = nav.ntf[r] = 0;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 1;
  nav.gps_type = 0;
  nav.fms_next_index = 0;
  for (int i = 0; i < 100; i++) nav.fms_lat[i] = nav.fms_lon[i] = 0;
  nav.map_mode = 4;
  nav.map_mode_is_HSI = 0;
  nav.map_range_sel = 1;
  nav.EFIS_wxr = nav.EFIS_tcas = 0;
  nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  for (int e = 0; e < 6; e++) env.boat_x[e] = env.boat_z[e] = 1.0e7f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -1000;
  mnw.mouse_clicked = 0;
}

// Where a point lies on the north-up map: the slot centre is the full
// rose's, 100 units below the display's top edge.
std::array<float, 2> on_map(double lat, double lon) {
  const auto c = slot_of(186);
  float dx, dz;
  map_flat_offset(lat, lon, &dx, &dz);
  const float k = 100.0f / (20.0f * con.nmtomtrs);
  return {c[0] + dx * k, c[1] - dz * k};
}

struct blob {
  int count;
  float x, y;
};
// The pixels of a symbol's colour (green well above red: the VOR's green,
// an airport's cyan; the white labels do not count) that differ between
// two frames inside a box round (cx, cy).
bool symbol_ink(const frame& f, int x, int y) {
  const unsigned char* p = &f[((std::size_t)y * W + x) * 3];
  return p[1] > p[0] + 60;
}
blob changed(const frame& a, const frame& b, float cx, float cy, int half) {
  blob out{0, 0, 0};
  for (int y = (int)cy - half; y <= (int)cy + half; y++)
    for (int x = (int)cx - half; x <= (int)cx + half; x++)
      if (symbol_ink(a, x, y) != symbol_ink(b, x, y)) out.count++, out.x += (float)x, out.y += (float)y;
  if (out.count) out.x /= (float)out.count, out.y /= (float)out.count;
  return out;
}

TEST(MapShots, VorWhereTheMapPutsItAndItsButtonSwitchesIt) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_at_ksbd();
  const frame with = draw();
  keep(with, "map_twin_jet_north_up");
  const auto vor = on_map(34.30, -117.40);
  const auto button = slot_of(192);
  click(button[0] + 30.0f, button[1] - 1.0f);
  EXPECT_EQ(nav.EFIS_vor, 0);
  const frame without = draw();
  keep(without, "map_twin_jet_no_vor");
  const blob b = changed(with, without, vor[0], vor[1], 9);
  EXPECT_GT(b.count, 10);
  EXPECT_NEAR(b.x, vor[0], 2.0f);
  EXPECT_NEAR(b.y, vor[1], 2.0f);
  click(button[0] + 30.0f, button[1] - 1.0f);
  EXPECT_EQ(nav.EFIS_vor, 1);
  const frame back = draw();
  EXPECT_EQ(changed(with, back, vor[0], vor[1], 9).count, 0);
}

TEST(MapShots, HeliportOnlyWhileTheGpsSelectsIt) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_at_ksbd();
  const int heli = apt_index("AV1H");
  ASSERT_GE(heli, 0);
  const frame plain = draw();
  nav.gps_type = 1;
  nav.gps_apt_index = nav.gps_use_index = heli;
  const frame chosen = draw();
  keep(chosen, "map_twin_jet_heliport");
  const auto at = on_map(vec_apt[(size_t)heli].rwy[0].lat, vec_apt[(size_t)heli].rwy[0].lon);
  const blob b = changed(plain, chosen, at[0], at[1], 9);
  EXPECT_GT(b.count, 10);
  EXPECT_NEAR(b.x, at[0], 2.0f);
  EXPECT_NEAR(b.y, at[1], 2.0f);
}

TEST(MapShots, HeadingBoxReadsTheMagneticHeading) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_at_ksbd();
  nav.map_mode = 0;
  const frame shot = draw();
  keep(shot, "map_twin_jet_heading_up");
  // The digits stand 4 units below the display's top edge, 9 left of the
  // rose centre, 6 x 12 units each.
  const auto c = slot_of(186);
  const int x = (int)c[0], y = (int)c[1] + 96;
  EXPECT_EQ(read_box(shot, x - 10, y - 2, x + 10, y + 14, 8, "0123456789"), "084");
}

}  // namespace
