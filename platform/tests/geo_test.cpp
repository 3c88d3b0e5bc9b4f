/*
 * Checks the inline geometry, aircraft-part and texture helpers of hl_inline.h against results
 * worked out by hand. Most of the helpers get their settings from shared globals (con, env, flt,
 * veh, ren, landuse), so a test first stores the values it needs and then calls the helper. Geo
 * refills the planet constants before each of its tests, which lets one of them switch planets
 * without upsetting the next, and GeoAircraft clears aircraft 2 in the same way. Tests without a
 * fixture set what they need themselves. Position and angle conversions are run forward and then
 * back, so that the two directions have to agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/hl_inline.h"

namespace {

// Earth, with the region's reference point at 47N 122W.
class Geo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: radtodeg is worked out from pi, and degtorad from radtodeg.
    con.pi = 3.14159265358979f;
    con.radtodeg = 180.0f / con.pi;
    con.degtorad = 1.0f / con.radtodeg;
    con.planet_rad = 6378145.0f;
    env.planet = 0;
    // The reference point is derived from these two limits: 46 + 1 gives 47N and -123.5 + 1.5
    // gives 122W.
    env.lat_sou = 46.0f;
    env.lon_wes = -123.5f;
  }
};

// One degree north can be checked by hand: z = -6378145 * sin(1 degree) = -111313.98, and y =
// 6378145 * (cos(1 degree) - 1) = -971.42. One degree west at 47N is shorter by cos(47 degrees) =
// 0.682, which gives x = -75915.95.
TEST_F(Geo, LatLonElevationToLocalFrame) {
  struct { double lat, lon, ele, x, y, z; } cases[] = {
      {47, -122, 0, 0, 0, 0},                             // the reference point
      {48, -122, 0, 0, -971.42, -111313.98},              // north is -z, below the tangent plane
      {47.5, -121.3, 1234.5, 52653.40, 772.23, -55905.12},
      {47, -122 + 359, 0, -75915.95, -451.83, -484.53},   // 359 east is 1 west
  };
  for (auto& c : cases) {
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, c.lat, c.lon, c.ele);
    // Nonzero expectations are written to two decimals, so they get 0.1 m of slack; an expected
    // zero has to come out as zero but for rounding in double.
    EXPECT_NEAR(x, c.x, c.x == 0 ? 1e-6 : 0.1) << c.lat << " " << c.lon;
    EXPECT_NEAR(y, c.y, c.y == 0 ? 1e-6 : 0.1) << c.lat << " " << c.lon;
    EXPECT_NEAR(z, c.z, c.z == 0 ? 1e-6 : 0.1) << c.lat << " " << c.lon;
  }
}

TEST_F(Geo, RoundTripsWithinAMillimetre) {
  // The rows include a point below sea level, a high one and points close to the edges of the
  // region. back_lon is separate from lon because the inverse gives its own range: 237 goes in and
  // 237 - 360 = -123 comes out.
  struct { double lat, lon, ele, back_lon; } cases[] = {
      {47, -122, 0, -122},        {48, -122, 0, -122},          {47.5, -121.3, 1234.5, -121.3},
      {46.01, -123.49, -50, -123.49}, {47.99, -120.51, 12000, -120.51},
      {47, 237, 0, -123},          // comes back in -180..180
  };
  for (auto& c : cases) {
    double x, y, z, lat, lon, ele;
    xdob_xyz_with_latlonel(&x, &y, &z, c.lat, c.lon, c.ele);
    xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
    // 1 mm is about 9e-9 degrees of latitude.
    EXPECT_NEAR(lat, c.lat, 9e-9) << c.lat << " " << c.lon;
    // A degree of longitude is shorter than one of latitude by cos(47 degrees) = 0.68, so 1 mm is
    // 9e-9 / 0.68, about 1.3e-8 degrees.
    EXPECT_NEAR(lon, c.back_lon, 1.3e-8) << c.lat << " " << c.lon;
    EXPECT_NEAR(ele, c.ele, 1e-3) << c.lat << " " << c.lon;
  }
  // The float forms round the same results.
  float fx, fy, fz, flat, flon, fele;
  xyz_with_latlonel(&fx, &fy, &fz, 48.0, -122.0, 0.0);
  // Floats near 111314 are 1/128 = 0.0078 apart, so 0.01 allows a single step of rounding.
  EXPECT_NEAR(fz, -111313.98f, 0.01f);
  latlonel_with_xyz(&flat, &flon, &fele, fx, fy, fz);
  EXPECT_NEAR(flat, 48.0f, 1e-5f);
  EXPECT_NEAR(flon, -122.0f, 1e-5f);
}

TEST_F(Geo, MarsUsesItsOwnReferencePoint) {
  // The planet number and the radius are separate settings and have to be changed together.
  env.planet = 1;
  con.planet_rad = 3396200.0f;
  // On this planet the offsets from the two limits are 2.5 and 3 degrees, where Earth has 1 and
  // 1.5.
  env.lat_sou = 10.0f;
  env.lon_wes = 20.0f;  // reference 12.5N 23E
  double x, y, z, lat, lon, ele;
  xdob_xyz_with_latlonel(&x, &y, &z, 12.5, 23.0, 0.0);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
  EXPECT_NEAR(z, 0, 1e-6);
  xdob_xyz_with_latlonel(&x, &y, &z, 13.5, 23.0, 0.0);
  // One degree north of the reference again, now on the smaller radius: about -59272 m.
  EXPECT_NEAR(z, -3396200.0 * std::sin(HL_DEGTORAD), 0.01);
  xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
  EXPECT_NEAR(lat, 13.5, 1e-8);
}

// Angles go to a quaternion and back. The scalar part comes first and heading sits in the last
// element: 90 degrees gives cos(45) = 0.70711 in q[0] and sin(45) = 0.70711 in q[3].
TEST_F(Geo, QuaternionsAndEulerAngles) {
  float q[4];
  init_quaternion(90, 0, 0, q);
  EXPECT_NEAR(q[0], 0.70711f, 1e-5f);
  EXPECT_NEAR(q[1], 0.0f, 1e-6f);
  EXPECT_NEAR(q[2], 0.0f, 1e-6f);
  EXPECT_NEAR(q[3], 0.70711f, 1e-5f);

  // Headings come back in 0..360 and roll in -180..180, so 270, 359 and -179 must return as they
  // went in. Pitch stays short of 90, where heading and roll can no longer be told apart.
  struct { float psi, the, phi; } cases[] = {
      {0, 0, 0}, {90, 0, 0}, {270, 10, -30}, {45, -60, 170}, {359, 5, 5}, {180, 80, -179},
  };
  for (auto& c : cases) {
    float psi, the, phi;
    init_quaternion(c.psi, c.the, c.phi, q);
    quat_to_euler(q, &psi, &the, &phi);
    EXPECT_NEAR(psi, c.psi, 2e-3f) << c.psi << " " << c.the << " " << c.phi;
    EXPECT_NEAR(the, c.the, 2e-3f) << c.psi << " " << c.the << " " << c.phi;
    EXPECT_NEAR(phi, c.phi, 2e-3f) << c.psi << " " << c.the << " " << c.phi;
  }

  // Composing two turns of heading.
  float a[4], b[4], ab[4], psi, the, phi;
  init_quaternion(30, 0, 0, a);
  init_quaternion(60, 0, 0, b);
  // Turns about the same axis add up, 30 + 60 = 90, in either order, so this does not show which
  // of the two factors is applied first.
  mul_quat(a, b, ab);
  quat_to_euler(ab, &psi, &the, &phi);
  EXPECT_NEAR(psi, 90.0f, 1e-3f);
}

TEST_F(Geo, QuaternionOffUnitLengthIsScaledBeforeConversion) {
  float q[4], psi, the, phi;
  init_quaternion(120, 35, -20, q);
  // Doubling all four elements makes each product of two of them four times as large: the sine of
  // the pitch, 0.574, would read as 2.29.
  for (float& v : q) v *= 2.0f;
  quat_to_euler(q, &psi, &the, &phi);
  // quat_to_euler writes the scaled quaternion back into its argument, so the caller's q is of
  // unit length afterwards.
  EXPECT_NEAR(std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]), 1.0f, 1e-6f);
  EXPECT_NEAR(psi, 120.0f, 2e-3f);
  EXPECT_NEAR(the, 35.0f, 2e-3f);  // from the unscaled terms it would come out as 90
  EXPECT_NEAR(phi, -20.0f, 2e-3f);

  // A quaternion of zero length cannot be scaled to unit length; it gives three zero angles and no
  // NaN.
  float zero[4] = {0, 0, 0, 0};
  quat_to_euler(zero, &psi, &the, &phi);
  EXPECT_EQ(psi, 0.0f);
  EXPECT_EQ(the, 0.0f);
  EXPECT_EQ(phi, 0.0f);
}

TEST_F(Geo, RotationsAgree) {
  // rx3d and rz3d take degrees. A point 1 east turned by 90 ends at z = 1, which is south, so
  // positive angles turn clockwise seen from above.
  EXPECT_NEAR(rx3d(1, 0, 90), 0.0f, 1e-6f);
  EXPECT_NEAR(rz3d(1, 0, 90), 1.0f, 1e-6f);
  // Heading alone: any_to_wrl turns x and z like rx3d and rz3d.
  const float h = 37.0f * con.degtorad;
  float x, y, z;
  // any_to_wrl takes ready-made sines and cosines, the heading pair first; the two pairs of 0 and
  // 1 stand for no pitch and no roll.
  any_to_wrl(3, 4, 5, &x, &y, &z, std::sin(h), std::cos(h), 0, 1, 0, 1);
  EXPECT_NEAR(x, rx3d(3, 5, 37), 1e-5f);
  EXPECT_NEAR(y, 4.0f, 1e-6f);
  EXPECT_NEAR(z, rz3d(3, 5, 37), 1e-5f);
  // Pitched up 30 degrees, the nose (-z) rises.
  flt[1].sin_psi = 0, flt[1].cos_psi = 1;
  flt[1].sin_the = 0.5f, flt[1].cos_the = std::sqrt(0.75f);
  flt[1].sin_phi = 0, flt[1].cos_phi = 1;
  // veh_to_wrl finds its sines and cosines in flt, at the index given last, so they must be stored
  // before the call.
  veh_to_wrl(0, 0, -1, &x, &y, &z, 1);
  EXPECT_NEAR(y, 0.5f, 1e-6f);
  // A rotation keeps length: 0.5 squared from the rise plus 0.75 from the level part is 1.
  EXPECT_NEAR(pythag(x, y, z), 1.0f, 1e-6f);

  float n[3];
  const float ax[3] = {2, 0, 0}, az[3] = {0, 0, 3};
  find_normal_vects(ax, az, n);
  // The cross product of (2, 0, 0) and (0, 0, 3) is (0, -6, 0), which scales to -1 in y; swapping
  // the two vectors would turn the normal over.
  EXPECT_FLOAT_EQ(n[1], -1.0f);
  find_normal_vects(ax, ax, n);  // no product: straight up
  EXPECT_EQ(n[0], 0.0f);
  EXPECT_EQ(n[1], 1.0f);
  EXPECT_EQ(n[2], 0.0f);
}

TEST(GeoEdge, ClockwiseSquare) {
  // North edge at z = -10 (north is -z), run east, south, west, north.
  const float sq[5][2] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}};
  // inside_cw_reg judges a point against one edge only, so a point is in the square when it passes
  // all four. The first corner is repeated at the end of sq so that e + 1 needs no wrapping.
  auto inside_all = [&](float x, float z, float dis) {
    for (int e = 0; e < 4; e++)
      if (!inside_cw_reg(sq[e][0], sq[e][1], sq[e + 1][0], sq[e + 1][1], x, z, dis)) return false;
    return true;
  };
  // dis moves the edges outward, or inward when negative. With 2 the edge at 10 acts as if at 12
  // and lets 11 in; with -2 it acts as if at 8 and shuts 9 out.
  struct { float x, z, dis; bool in; } cases[] = {
      {0, 0, 0, true},      {9.9f, 9.9f, 0, true},  {10, 0, 0, false},  // on an edge: outside
      {11, 0, 0, false},    {11, 0, 2, true},       {9, 0, -2, false},   // margins widen and narrow
      {-9, -9, -0.5f, true}, {0, -9.5f, -1, false},
  };
  for (auto& c : cases) EXPECT_EQ(inside_all(c.x, c.z, c.dis), c.in) << c.x << " " << c.z << " " << c.dis;
  // Two equal corners give no direction to have a side of, so the answer is 0 even with a margin
  // of 100.
  EXPECT_EQ(inside_cw_reg(3, 3, 3, 3, 0, 0, 100), 0);  // an edge of zero length
}

TEST(GeoCode, PositionCodes) {
  // Latitude takes the upper four digits and longitude the lower four, both as fractions of the
  // degree above the given corner: 0.5 becomes 5000 and 0.25 becomes 2500.
  EXPECT_EQ(lat_lon_to_code(47.5, -122.75, 47.0, -123.0), 5000 * 10000 + 2500);
  // Each part is held to 0..9999, since 10000 in the longitude would carry into the latitude
  // digits. Here latitude is a degree too low and gives 0, and longitude is two degrees east and
  // gives 9999.
  EXPECT_EQ(lat_lon_to_code(46.0, -121.0, 47.0, -123.0), 9999);  // clamped to the tile
  EXPECT_EQ(lat_lon_to_code(48.5, -124.0, 47.0, -123.0), 9999 * 10000);
  float lat, lon;
  code_to_lat_lon(5000 * 10000 + 2500, &lat, &lon, 47.0f, -123.0f);
  EXPECT_NEAR(lat, 47.5f, 1e-4f);
  EXPECT_NEAR(lon, -122.75f, 1e-4f);
  code_to_lat_lon(-1, &lat, &lon, 47.0f, -123.0f);  // raised to 9999
  // A part of 0 decodes to the corner itself and 9999 to the full degree, -123 + 1 = -122.
  EXPECT_FLOAT_EQ(lat, 47.0f);
  EXPECT_FLOAT_EQ(lon, -122.0f);
}

// The cell at (10, 20) is judged by its four corners, up to (11, 21). A single corner of 14 or 15
// makes it wet, and 16 does not.
TEST(GeoGrid, WetCells) {
  landuse[10][20] = 3;
  landuse[10][21] = 3;
  landuse[11][21] = 15;
  landuse[11][20] = 3;
  EXPECT_EQ(poly_is_wet(10, 20), 1);
  landuse[11][21] = 16;
  EXPECT_EQ(poly_is_wet(10, 20), 0);
  landuse[10][20] = 14;
  EXPECT_EQ(poly_is_wet(10, 20), 1);
  // landuse is shared and no fixture clears it, so the test puts its corners back to 0.
  landuse[10][20] = landuse[10][21] = landuse[11][21] = landuse[11][20] = 0;
}

TEST(GeoTexture, ShadowAndWater) {
  ren.shad_yc = 100;
  ren.lgt_dx_by_dy = 0.5f;
  ren.lgt_dz_by_dy = -0.25f;
  ren.shad_x1 = -50;
  ren.shad_z1 = -60;
  ren.shad_dspm = 0.01f;
  ren.shad_dtpm = 0.02f;
  const float v[3] = {10, 20, 30};
  float st[2];
  ret_shadow_st(v, st);
  // The vertex lies 100 - 20 = 80 below shad_yc, so its shadow shifts by 80 * 0.5 = 40 to x = 50.
  // That is 100 from shad_x1, and 100 * 0.01 gives 1.0.
  EXPECT_FLOAT_EQ(st[0], (80 * 0.5f + 10 + 50) * 0.01f);
  EXPECT_FLOAT_EQ(st[1], (80 * -0.25f + 30 + 60) * 0.02f);
  const float* p = ret_shadow_st(v);
  EXPECT_FLOAT_EQ(p[0], st[0]);
  EXPECT_FLOAT_EQ(p[1], st[1]);

  // A wave heading of 90 degrees turns the texture a quarter turn.
  ren.wave_osx_units = 1;
  ren.wave_osz_units = 2;
  // These two already hold the texture scale, so 0.1 and 0 are the sine and cosine of 90 degrees
  // times 0.1.
  ren.sin_wave_psi_tpu = 0.1f;
  ren.cos_wave_psi_tpu = 0.0f;
  ret_water_st(v, st);
  // The offsets are taken off first, 10 - 1 = 9 and 30 - 2 = 28; the quarter turn then swaps the
  // two and negates z.
  EXPECT_FLOAT_EQ(st[0], -28 * 0.1f);
  EXPECT_FLOAT_EQ(st[1], 9 * 0.1f);
}

class GeoAircraft : public ::testing::Test {
 protected:
  void SetUp() override {
    // Zeroed structures mean no engines, parts, weapons or failures, so a test states only what
    // differs. degtorad is set too, because this fixture does not run Geo's SetUp.
    std::memset(&veh[2], 0, sizeof veh[2]);
    std::memset(&flt[2], 0, sizeof flt[2]);
    con.degtorad = 0.017453292f;
  }
};

TEST_F(GeoAircraft, EngineKinds) {
  // Kinds 0 and 1 are reciprocating, 2 and 8 turbine, 3 electric, 4 and 5 jet, 6 and 7 rocket. The
  // prop column is 1 exactly where one of the first three columns is.
  struct { int kind; int recip, turbo, elec, prop, jet, roc; } cases[] = {
      {0, 1, 0, 0, 1, 0, 0}, {1, 1, 0, 0, 1, 0, 0}, {2, 0, 1, 0, 1, 0, 0},
      {3, 0, 0, 1, 1, 0, 0}, {4, 0, 0, 0, 0, 1, 0}, {5, 0, 0, 0, 0, 1, 0},
      {6, 0, 0, 0, 0, 0, 1}, {7, 0, 0, 0, 0, 0, 1}, {8, 0, 1, 0, 1, 0, 0},
  };
  for (auto& c : cases) {
    veh[2].engn_type[3] = c.kind;
    EXPECT_EQ(en_is_recip(2, 3), c.recip) << c.kind;
    EXPECT_EQ(en_is_turbo(2, 3), c.turbo) << c.kind;
    EXPECT_EQ(en_is_elec(2, 3), c.elec) << c.kind;
    EXPECT_EQ(en_is_prop(2, 3), c.prop) << c.kind;
    EXPECT_EQ(en_is_jet(2, 3), c.jet) << c.kind;
    EXPECT_EQ(en_is_roc(2, 3), c.roc) << c.kind;
  }
}

// have_this_part takes the aircraft, the part and a search type that narrows what counts. Parts 0
// and 1 are the engines here, 2 and 3 the thrust points beyond them, and part 12 exists through
// part_eq.
TEST_F(GeoAircraft, PartsAndWeapons) {
  veh_struct& v = veh[2];
  flt_struct& f = flt[2];
  v.num_engines = 2;
  v.num_thrustpoints = 4;
  v.engn_type[0] = 0;  // reciprocating
  v.engn_type[1] = 4;  // jet
  v.part_eq[12] = 1;

  EXPECT_EQ(have_this_part(2, 0, 1), 1);
  EXPECT_EQ(have_this_part(2, 1, 1), 0);  // a jet turns no propeller
  EXPECT_EQ(have_this_part(2, 1, 3), 1);
  EXPECT_EQ(have_this_part(2, 3, 5), 1);  // thrust point beyond the engines
  EXPECT_EQ(have_this_part(2, 3, 0), 0);
  EXPECT_EQ(have_this_part(2, 3, 6), 1);
  // With four thrust points the last is 3, so 4 is out of range; part 1 is an engine, which type 6
  // leaves out.
  EXPECT_EQ(have_this_part(2, 4, 6), 0);
  EXPECT_EQ(have_this_part(2, 1, 6), 0);
  EXPECT_EQ(have_this_part(2, 0, 9), 0);  // unknown search type
  EXPECT_EQ(have_this_part(2, 12, 0), 1);
  EXPECT_EQ(have_this_part(2, 13, 0), 0);

  // In the simulator failed parts and propellers tilted away count as absent.
  f.fail_stat[59 + 0] = 6;
  EXPECT_EQ(have_this_part(2, 0, 0), 0);
  f.fail_stat[59 + 0] = 0;
  // Part 12 fails through entry 123 + 12, whereas part 0 failed through 59 + 0.
  f.fail_stat[123 + 12] = 6;
  EXPECT_EQ(have_this_part(2, 12, 0), 0);
  v.hide_prop_at_90_vect = 1;
  f.vert_disc_cant_vector[0] = 90;
  EXPECT_EQ(have_this_part(2, 0, 0), 0);
  f.vert_disc_cant_vector[0] = 89;
  EXPECT_EQ(have_this_part(2, 0, 0), 1);

  v.wpn[23].type = 1;
  v.wpn[24].type = 1;
  EXPECT_EQ(wpn_can_exist(2, 23), 1);
  // Slot 24 has a type as well, so it is refused for its number; slot 22 is refused because its
  // type is still 0.
  EXPECT_EQ(wpn_can_exist(2, 24), 0);
  EXPECT_EQ(wpn_can_exist(2, 22), 0);
}

TEST_F(GeoAircraft, ElementBases) {
  veh_struct& v = veh[2];
  flt_struct& f = flt[2];
  // A surface swept 30 degrees with no dihedral, on the left side.
  v.Xarm[20] = 1;
  v.Yarm[20] = 2;
  v.Zarm[20] = 3;
  v.element_len[20] = 2;
  v.lat_sign[20] = -1;
  f.sin_act_sweep[20] = 0.5f;
  f.cos_act_sweep[20] = std::sqrt(0.75f);
  // No dihedral means a cosine of 1, which the zeroed structure does not hold.
  f.cos_act_dihed[20] = 1;
  // The distance counts elements: 1.5 elements of length 2 are 3 along the surface. Sweep splits
  // that into 3 * 0.866 sideways and 3 * 0.5 = 1.5 aft, and lat_sign turns only the sideways part,
  // so X = 1 - 2.598.
  EXPECT_NEAR(get_el_base_loc(2, 20, 1.5f, 'X'), 1 - 3 * std::sqrt(0.75f), 1e-5f);
  EXPECT_NEAR(get_el_base_loc(2, 20, 1.5f, 'Y'), 2, 1e-6f);
  EXPECT_NEAR(get_el_base_loc(2, 20, 1.5f, 'Z'), 3 + 1.5f, 1e-6f);

  // A blade of three elements, the second swept 90 degrees.
  v.els[1] = 3;
  v.element_len[1] = 1;
  v.bladesweep[1][1] = 90;
  // The blade is followed element by element, each with its own sweep: the first adds 1 to X, and
  // half of the second, swept 90 degrees, adds 0.5 to Z.
  EXPECT_NEAR(get_el_base_loc(2, 1, 1.5f, 'X'), 1.0f, 1e-5f);
  EXPECT_NEAR(get_el_base_loc(2, 1, 1.5f, 'Z'), 0.5f, 1e-5f);
  EXPECT_EQ(get_el_base_loc(2, 1, 1.5f, 'Y'), 0.0f);
  // The whole blade gives X = 1 + 0 + 1, as the third element is unswept again.
  EXPECT_NEAR(get_el_base_loc(2, 1, 10.0f, 'X'), 2.0f, 1e-5f);  // stops at the last element
}

}  // namespace
