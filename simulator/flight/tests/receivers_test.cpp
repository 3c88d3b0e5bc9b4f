// The radio receivers against geometry worked out by hand: stations at and
// near the region's reference point (47 N, 9.5 E, where north is the
// frame's -z), the aircraft placed by distances in nautical miles. The
// period is one second, so the needles' and the DME's lags settle in one
// step unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/world_step.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr double kRefLat = 47.0, kRefLon = 9.5;
constexpr double kDeg = 3.14159265358979323846 / 180.0;

int glide_calls = 0;

}  // namespace

extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float, float) { glide_calls += slot == 48; }

namespace {

void radio_fresh() {
  flight_fresh();
  WORLD_reset_world_step();
  vec_nav.clear();
  nav_hash.clear();
  vec_fix.clear();
  vec_apt.clear();
  msc.log_index = -1;
  mnw.menu_up = -1;
  mnw.prd_FM = 1.0f;
  set.avionics = set.battery = 1;
  veh[0].num_engines = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  glide_calls = 0;
}

// The frame point `north_nm` and `east_nm` from the reference point, at
// height y: its latitude and longitude.
void frame_ll(double north_nm, double east_nm, double y, double* lat, double* lon) {
  double e;
  xdob_latlonel_with_xyz(lat, lon, &e, east_nm * 1852.0, y, -north_nm * 1852.0);
}

// A station `north_nm` and `east_nm` from the reference point in the region frame.
int add(int type, double north_nm, double east_nm, float h, int frq, float range_nm, float psi, const char* id) {
  vec_nav_struct n = zero_nav;
  n.type = type;
  double lat, lon;
  frame_ll(north_nm, east_nm, 0.0, &lat, &lon);
  n.lat = (float)lat;
  n.lon = (float)lon;
  n.h = h;
  n.frq = frq;
  n.sqr_range_deg = (range_nm / 60.0f) * (range_nm / 60.0f);
  n.psi_true = psi;
  std::strncpy(n.nav_id, id, 5);
  n.inreg = 1;
  vec_nav.push_back(n);
  nav_hash.emplace(frq, (int32_t)vec_nav.size() - 1);
  return (int)vec_nav.size() - 1;
}

// The aircraft at a latitude, longitude and elevation, its frame position to match.
void place_ll(double lat, double lon, double ele, float psi = 0.0f) {
  flt_struct& f = flt[0];
  f.dob_lat = lat;
  f.dob_lon = lon;
  f.dob_ele = ele;
  xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, lat, lon, ele);
  f.psi = psi;
}
// The aircraft `north_nm` and `east_nm` from the reference point in the
// region frame, `ele` metres up.
void place(double north_nm, double east_nm, double ele, float psi = 0.0f) {
  flt_struct& f = flt[0];
  f.dob_x = east_nm * 1852.0;
  f.dob_y = ele;
  f.dob_z = -north_nm * 1852.0;
  frame_ll(north_nm, east_nm, ele, &f.dob_lat, &f.dob_lon);
  f.dob_ele = ele;
  f.psi = psi;
}

double deg(double rad) { return rad / kDeg; }

TEST(Receivers, VorNeedleAndFlag) {
  struct row {
    double north_nm, east_nm;
    float hdef;
    int ntf;
  } rows[] = {
      // 10 nm south, 0.5 nm east on course 360: 2.862 degrees right of the
      // course line, so the course lies left.
      {-10.0, 0.5, (float)(-deg(std::atan2(0.5, 10.0)) / 3.0 * 2.5), 1},
      {10.0, 0.0, 0.0f, 2},   // north of the station on 360: FROM
      {0.0, -10.0, 2.5f, 1},  // abeam west: +90, still TO
      {0.0, 10.0, -2.5f, 1},  // abeam east
      {-10.0, -0.2, (float)(deg(std::atan2(0.2, 10.0)) / 3.0 * 2.5), 1},
  };
  for (const row& r : rows) {
    radio_fresh();
    add(3, 0, 0, 0, 11345, 130, 0.0f, "VOR1");
    nav.Nfreq[0] = 11345;
    place(r.north_nm, r.east_nm, 1000.0);
    WORLD_math_in_flight();
    EXPECT_EQ(nav.type[0], 3);
    EXPECT_EQ(nav.ntf[0], r.ntf) << r.north_nm << " " << r.east_nm;
    EXPECT_NEAR(nav.hdef_dot[0], r.hdef, 0.002f) << r.north_nm << " " << r.east_nm;
    EXPECT_STREQ(nav.nav_id[0], "VOR1");
  }
  // The first case is -2.385 dots.
  EXPECT_NEAR(-deg(std::atan2(0.5, 10.0)) / 3.0 * 2.5, -2.385, 0.001);
  // The selected course and the station's variation turn the course line:
  // on radial 090 (course 090) south-west of the station, 45 degrees off.
  radio_fresh();
  add(3, 0, 0, 0, 11345, 130, 5.0f, "VOR1");
  nav.Nfreq[0] = 11345;
  nav.OBS_mag[0] = 85.0f;
  place(0.0, -10.0, 1000.0);
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.course_true[0], 90.0f, 1e-3f);
  EXPECT_NEAR(nav.hdef_dot[0], 0.0f, 0.01f);
  // Unpowered, the needle settles to nothing though the station is received.
  set.avionics = 0;
  place(-10.0, 0.5, 1000.0);
  WORLD_math_in_flight();
  EXPECT_EQ(nav.type[0], 3);
  EXPECT_EQ(nav.hdef_dot[0], 0.0f);
}

TEST(Receivers, GlideSlopeDotsAndItsCode) {
  // Glide-slope antenna at the reference point on course 360; the aircraft
  // 5 nm south on the centre line, at angles above the antenna.
  struct row {
    double above_deg;
    float vdef;
  } rows[] = {{3.35, 1.25f}, {3.0, 0.0f}, {2.65, -1.25f}, {3.75, 2.5f}, {1.0, -2.5f}};
  for (const row& r : rows) {
    radio_fresh();
    add(4, 1.5, 0, 0, 11170, 18, 0.0f, "ILS1");
    add(6, 0, 0, 0, 11170, 10, 300000.0f, "ILS1");
    nav.Nfreq[0] = 11170;
    place(-5.0, 0.0, 5.0 * 1852.0 * std::tan(r.above_deg * kDeg));
    WORLD_math_in_flight();
    EXPECT_EQ(nav.type[0], 4);
    EXPECT_EQ(nav.ntf[0], 1);
    EXPECT_NEAR(nav.slope[0], 3.0f, 1e-5f);
    EXPECT_NEAR(nav.vdef_dot[0], r.vdef, 0.01f) << r.above_deg;
    EXPECT_NEAR(nav.hdef_dot[0], 0.0f, 0.01f);
  }
  // A packed code of 300,270.5 rounds to heading 271 and 3.00 degrees; the
  // antenna is received only from its approach side.
  for (double east : {10.0, -10.0}) {
    radio_fresh();
    add(6, 0, 0, 0, 11170, 30, 300270.5f, "GS");
    nav.Nfreq[0] = 11170;
    place(0.0, east, 1000.0);
    WORLD_math_in_flight();
    EXPECT_EQ(nav.type[0], east > 0 ? 4 : 0) << east;
    if (east > 0) EXPECT_NEAR(nav.slope[0], 3.0f, 1e-5f);
  }
  // The callout: established, descending, below the path under 1,000 ft,
  // on the two-second pulse.
  radio_fresh();
  add(4, 1.5, 0, 0, 11170, 18, 0.0f, "ILS1");
  add(6, 0, 0, 0, 11170, 10, 300000.0f, "ILS1");
  nav.Nfreq[0] = 11170;
  veh[0].warn1_EQ = 1;
  set.warn_bb = 1;
  flt[0].vvi_ind_fpm = -700.0f;
  flt[0].y_agl_mtr = 150.0f;
  mnw.puff05 = 1;
  place(-2.0, 0.0, 2.0 * 1852.0 * std::tan(1.5 * kDeg));
  WORLD_math_in_flight();
  EXPECT_EQ(glide_calls, 1);
  nav.HSIsel = 1;  // another receiver on the HSI: silent
  WORLD_math_in_flight();
  EXPECT_EQ(glide_calls, 1);
}

TEST(Receivers, WhichStationOfAFrequencyIsReceived) {
  // Two VORs on one frequency: the later one in the database wins unless
  // the earlier one is 0.2 square degrees nearer.
  struct row {
    double north_nm;
    const char* id;
  } rows[] = {{-6.0, "LATE"}, {-20.0, "EARL"}};
  for (const row& r : rows) {
    radio_fresh();
    add(3, 0, 0, 0, 11345, 200, 0.0f, "EARL");
    add(3, 18.0, 0, 0, 11345, 200, 0.0f, "LATE");
    nav.Nfreq[0] = 11345;
    place(r.north_nm, 0.0, 1000.0);
    WORLD_math_in_flight();
    EXPECT_STREQ(nav.nav_id[0], r.id) << r.north_nm;
  }
  // A nearer DME on the frequency keeps the farther VOR from being taken.
  radio_fresh();
  add(12, 0, 0, 0, 11345, 200, 0.0f, "DME");
  add(3, 30.0, 0, 0, 11345, 200, 0.0f, "VOR");
  nav.Nfreq[0] = 11345;
  place(-3.0, 0.0, 1000.0);
  WORLD_math_in_flight();
  EXPECT_EQ(nav.type[0], 12);
  EXPECT_EQ(nav.has_dme[0], 1);
  // Both localisers of a runway on one frequency: the first is taken
  // whatever its course, the second replaces it only within 90 degrees of
  // the heading.
  for (float psi : {0.0f, 180.0f}) {
    radio_fresh();
    add(4, 1.0, 0, 0, 10990, 18, 180.0f, "SOUT");
    add(4, -1.0, 0, 0, 10990, 18, 0.0f, "NORT");
    nav.Nfreq[0] = 10990;
    place(0.0, 0.1, 1000.0, psi);
    WORLD_math_in_flight();
    EXPECT_STREQ(nav.nav_id[0], psi == 0.0f ? "NORT" : "SOUT");
    EXPECT_NEAR(nav.course_true[0], psi == 0.0f ? 0.0f : 180.0f, 1e-3f);
  }
  // Out of range, or on another frequency: nothing.
  radio_fresh();
  add(3, 0, 0, 0, 11345, 40, 0.0f, "VOR");
  nav.Nfreq[0] = 11345;
  nav.Nfreq[1] = 11350;
  place(-45.0, 0.0, 1000.0);
  WORLD_math_in_flight();
  EXPECT_EQ(nav.type[0], 0);
  EXPECT_EQ(nav.type[1], 0);
  // A database read anew in place of the old one is searched anew.
  vec_nav[0].lat -= 40.0f / 60.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.type[0], 3);
  // Across the date line the station 0.4 degrees away is near.
  radio_fresh();
  env.lon_wes = 178.0f;
  env.lat_sou = 46.0f;
  vec_nav_struct n = zero_nav;
  n.type = 3;
  n.lat = 47.0f;
  n.lon = -179.8f;
  n.frq = 11345;
  n.sqr_range_deg = 4.0f;
  vec_nav.push_back(n);
  nav_hash.emplace(11345, 0);
  nav.Nfreq[0] = 11345;
  place_ll(47.0, 179.8, 1000.0);
  WORLD_math_in_flight();
  EXPECT_EQ(nav.type[0], 3);
}

TEST(Receivers, AdfNeedle) {
  radio_fresh();
  add(2, 10.0, 10.0, 0, 338, 50, 0.0f, "NDB");
  add(3, -10.0, -10.0, 0, 11345, 50, 0.0f, "VOR");
  nav.Nfreq[2] = 338;
  nav.Nfreq[3] = 11345;
  place(0.0, 0.0, 1000.0);
  WORLD_math_in_flight();
  EXPECT_EQ(nav.type[2], 2);
  EXPECT_EQ(nav.type[3], 2);  // a VOR on an ADF frequency is a station like any other
  EXPECT_NEAR(nav.rel_bearing[2], 45.0f, 0.1f);
  EXPECT_NEAR(nav.rel_bearing[3], -135.0f, 0.1f);
  // 60 degrees of bank bends 45 degrees relative to atan(0.5 tan 45).
  flt[0].cos_phi = 0.5f;
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.rel_bearing[2], (float)deg(std::atan(0.5)), 0.1f);
  EXPECT_NEAR(nav.rel_bearing[2], 26.57f, 0.1f);
  // Nothing on the frequency: the needle parks at 90.
  nav.Nfreq[2] = 339;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.type[2], 0);
  EXPECT_EQ(nav.rel_bearing[2], 90.0f);
}

TEST(Receivers, EachFailureSilencesOnlyItsPart) {
  struct expect {
    int type0, type1, type2, type3, type5, dme0, ntf4;
    float slope0;
  };
  const expect all = {4, 4, 2, 2, 4, 1, 1, 3.0f};
  struct row {
    int slot;
    expect e;
  } rows[] = {
      {-1, all},
      {9, {0, 4, 2, 2, 4, 0, 1, 0.0f}},
      {10, {4, 0, 2, 2, 4, 1, 1, 3.0f}},
      {11, {4, 4, 0, 2, 4, 1, 1, 3.0f}},
      {12, {4, 4, 2, 0, 4, 1, 1, 3.0f}},
      {13, {4, 4, 2, 2, 4, 1, 0, 3.0f}},
      {14, {4, 4, 2, 2, 0, 0, 1, 3.0f}},
      {15, {12, 12, 2, 2, 0 + 12, 1, 1, 0.0f}},
      {16, {4, 4, 2, 2, 4, 1, 1, 0.0f}},  // the localiser alone, no glide path
  };
  for (const row& r : rows) {
    radio_fresh();
    add(4, 1.5, 0, 0, 11170, 18, 0.0f, "ILS");
    add(6, 0, 0, 0, 11170, 10, 300000.0f, "ILS");
    add(12, 0, 0, 0, 11170, 18, 0.0f, "ILS");
    add(2, 5.0, 5.0, 0, 338, 50, 0.0f, "NDB");
    nav.Nfreq[0] = nav.Nfreq[1] = nav.Nfreq[5] = 11170;
    nav.Nfreq[2] = nav.Nfreq[3] = 338;
    nav.gps_type = 2;
    nav.gps_use_index = 3;
    if (r.slot >= 0) flt[0].fail_stat[r.slot] = 6;
    place(-5.0, 0.0, 800.0);
    WORLD_math_in_flight();
    EXPECT_EQ(nav.type[0], r.e.type0) << r.slot;
    EXPECT_EQ(nav.type[1], r.e.type1) << r.slot;
    EXPECT_EQ(nav.type[2], r.e.type2) << r.slot;
    EXPECT_EQ(nav.type[3], r.e.type3) << r.slot;
    EXPECT_EQ(nav.type[5], r.e.type5) << r.slot;
    EXPECT_EQ(nav.has_dme[0], r.e.dme0) << r.slot;
    EXPECT_EQ(nav.ntf[4], r.e.ntf4) << r.slot;
    EXPECT_EQ(nav.slope[0], r.e.slope0) << r.slot;
  }
}

TEST(Receivers, MarkersOnlyOverheadAndAirborne) {
  radio_fresh();
  add(7, 0, 0, 0, 0, 0, 0.0f, "OM");
  add(8, 3.0, 0, 0, 0, 0, 0.0f, "MM");
  add(9, 6.0, 0, 0, 0, 0, 0.0f, "IM");
  struct row {
    double north_nm;
    int onground, om, mm, im;
  } rows[] = {{0.3, 0, 1, 0, 0}, {0.6, 0, 0, 0, 0}, {3.2, 0, 0, 1, 0}, {6.1, 0, 0, 0, 1},
              {6.2, 0, 0, 0, 0}, {0.0, 1, 0, 0, 0}, {6.0, 1, 0, 0, 0}};
  for (const row& r : rows) {
    place(r.north_nm, 0.0, 300.0);
    flt[0].onground_any = r.onground;
    WORLD_math_in_flight();
    EXPECT_EQ(nav.ovr_OM, r.om) << r.north_nm;
    EXPECT_EQ(nav.ovr_MM, r.mm) << r.north_nm;
    EXPECT_EQ(nav.ovr_IM, r.im) << r.north_nm << " " << r.onground;
  }
}

TEST(Receivers, DmeSlantRangeSpeedAndTime) {
  radio_fresh();
  add(12, 0, 0, 0, 11345, 130, 0.0f, "DME");
  nav.Nfreq[5] = 11345;
  place(0.0, 0.0, 10000.0 * 0.3048);
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.dme_dist_nm[5], 3048.0f / 1852.0f, 0.001f);  // 1.646 nm straight down
  // The offset comes off the slant range; the reading stays within 0..999.
  vec_nav[0].psi_true = 0.5f;
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.dme_dist_nm[5], 3048.0f / 1852.0f - 0.5f, 0.001f);
  vec_nav[0].psi_true = 5.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.dme_dist_nm[5], 0.0f);
  vec_nav[0].psi_true = -2000.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.dme_dist_nm[5], 999.0f);
  EXPECT_LE(nav.dme_sped[5], 999.0f);

  // Closing at 100 m/s: 194.4 kt once the lag has settled, and the time
  // to the station follows.
  radio_fresh();
  add(12, 0, 0, 0, 11345, 130, 0.0f, "DME");
  nav.Nfreq[5] = 11345;
  mnw.prd_FM = 0.02f;
  const double start_m = 5.0 * 1852.0;
  for (int k = 0; k <= 1000; k++) {
    flt[0].dob_x = 0.0;
    flt[0].dob_y = 0.0;
    flt[0].dob_z = start_m - 2.0 * k;
    xdob_latlonel_with_xyz(&flt[0].dob_lat, &flt[0].dob_lon, &flt[0].dob_ele, 0.0, 0.0, flt[0].dob_z);
    WORLD_math_in_flight();
  }
  EXPECT_NEAR(nav.dme_sped[5], 100.0f * 3600.0f / 1852.0f, 0.5f);
  EXPECT_NEAR(nav.dme_sped[5], 194.4f, 0.5f);
  EXPECT_NEAR(nav.dme_time[5], nav.dme_dist_nm[5] / nav.dme_sped[5] * 60.0f, 0.01f);
  // No time passing changes nothing and divides by nothing.
  const float d = nav.dme_dist_nm[5], v = nav.dme_sped[5];
  mnw.prd_FM = 0.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.dme_dist_nm[5], d);
  EXPECT_EQ(nav.dme_sped[5], v);
  mnw.prd_FM = -0.02f;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.dme_sped[5], v);
}

TEST(Receivers, GpsDistanceCourseAndNeedle) {
  // 1 degree of the equator is 60 nm of great circle.
  radio_fresh();
  env.lat_sou = -1.0f;
  env.lon_wes = -1.0f;
  vec_fix.push_back({0.0f, 1.0f, "EQ1", 1});
  nav.gps_type = 11;
  place_ll(0.0, 0.0, 3000.0, 90.0f);
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.dme_dist_nm[4], 60.0f, 0.01f);
  EXPECT_NEAR(nav.gps_crnt_course_true, 90.0f, 0.01f);
  EXPECT_EQ(nav.ntf[4], 1);
  EXPECT_NEAR(nav.rel_bearing[4], 0.0f, 0.01f);

  // Near the destination the distance is the flat one of the region frame,
  // here far from the region's middle where the two differ.
  radio_fresh();
  vec_fix.push_back({40.1f, 12.0f, "NEAR", 1});
  nav.gps_type = 11;
  place_ll(40.0, 12.0, 1000.0);
  WORLD_math_in_flight();
  const float flat = std::hypot(nav.X_nav[4] - (float)flt[0].dob_x, nav.Z_nav[4] - (float)flt[0].dob_z) / 1852.0f;
  EXPECT_NEAR(nav.dme_dist_nm[4], flat, 0.001f);
  EXPECT_GT(std::fabs(flat - 6.0f), 0.003f);

  // The course goes direct on a new destination, region or flight; otherwise
  // the pilot's course stays. 1 degree off over 10 nm is 0.698 dots.
  radio_fresh();
  env.mag_var = 0.0f;
  vec_fix.push_back({(float)(kRefLat + 10.0 / 60.0), (float)kRefLon, "TEN", 1});
  vec_fix.push_back({(float)(kRefLat - 10.0 / 60.0), (float)kRefLon, "SOU", 1});
  nav.gps_type = 11;
  place(0.0, 0.0, 1000.0);
  WORLD_math_in_flight();
  const float direct = nav.OBS_mag[4];
  EXPECT_NEAR(direct, 0.0f + env.mag_var, 0.01f);
  nav.OBS_mag[4] = direct + 1.0f;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.OBS_mag[4], direct + 1.0f);
  EXPECT_NEAR(nav.hdef_dot[4], -10.0f * std::sin(1.0f * (float)kDeg) * 4.0f, 0.002f);
  EXPECT_NEAR(nav.hdef_dot[4], -0.698f, 0.002f);
  nav.gps_use_index = 1;
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.gps_crnt_course_true, 180.0f, 0.01f);
  EXPECT_NEAR(nav.OBS_mag[4], 180.0f + env.mag_var, 0.01f);
  nav.OBS_mag[4] = 170.0f;
  env.lat_sou = 45.0f;  // the region moved
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.OBS_mag[4], nav.gps_crnt_course_true + env.mag_var, 0.01f);
  nav.OBS_mag[4] = 170.0f;
  mnw.first_miss_cycle = 1;
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.OBS_mag[4], nav.gps_crnt_course_true + env.mag_var, 0.01f);

  // A flight-plan index is held to the plan; an airport without a runway
  // gives no signal; an index beyond its database steers to 0, 0.
  radio_fresh();
  nav.gps_type = 13;
  nav.fms_disp_index = 5000;
  nav.fms_lat[99] = (float)kRefLat + 0.1f;
  nav.fms_lon[99] = (float)kRefLon;
  place(0.0, 0.0, 1000.0);
  WORLD_math_in_flight();
  EXPECT_NEAR(nav.dme_dist_nm[4], 6.0f, 0.05f);
  radio_fresh();
  vec_apt.push_back(zero_apt);
  nav.gps_type = 1;
  WORLD_math_in_flight();
  EXPECT_EQ(nav.ntf[4], 0);
  nav.gps_use_index = 7;
  place(0.0, 0.0, 1000.0);
  WORLD_math_in_flight();
  EXPECT_EQ(nav.ntf[4], 1);
  EXPECT_GT(nav.dme_dist_nm[4], 2000.0f);
}

TEST(Transponder, RepliesAndTheLight) {
  radio_fresh();
  mnw.prd_FM = 0.02f;
  // Off: the reply time is held at 0 and nothing lights.
  set.tran_wink_time_left = 3.0f;
  set.tran_alpha = 1.0f;
  for (int k = 0; k < 200; k++) RADIO_transponder();
  EXPECT_EQ(set.tran_wink_time_left, 0.0f);
  EXPECT_LT(set.tran_alpha, 0.001f);

  // On: about one reply a second after the last one ended, each up to half
  // a second long: 1,000 s give 800 of them.
  HL_srand(7);
  set.tran_mode = 1;
  set.tran_ID = 1;
  int replies = 0;
  for (int k = 0; k < 50000; k++) {
    const float before = set.tran_wink_time_left;
    RADIO_transponder();
    if (set.tran_wink_time_left > before) {
      EXPECT_LT(before - mnw.prd_FM, 0.0f);  // the last one has ended
      replies++;
    }
  }
  EXPECT_NEAR(replies, 800, 100);
  EXPECT_EQ(set.tran_ID, 0);  // the ident ended with the first reply's wait

  // The light follows with a quarter-second lag: 1 - 0.92^12.5 of the way
  // at 0.02-s steps, 1 - 1/e as the step shrinks.
  struct row {
    float prd;
    int steps;
    float want;
  } rows[] = {{0.02f, 12, 1.0f - std::pow(0.92f, 12.0f)}, {0.02f, 13, 1.0f - std::pow(0.92f, 13.0f)},
              {0.0005f, 500, 0.632f}};
  for (const row& r : rows) {
    set.tran_alpha = 0.0f;
    mnw.prd_FM = r.prd;
    for (int k = 0; k < r.steps; k++) {
      set.tran_wink_time_left = 100.0f;
      RADIO_transponder();
    }
    EXPECT_NEAR(set.tran_alpha, r.want, 0.001f) << r.prd;
  }
  EXPECT_LT(1.0f - std::pow(0.92f, 12.0f), 0.647f);
  EXPECT_GT(1.0f - std::pow(0.92f, 13.0f), 0.647f);
}

}  // namespace
