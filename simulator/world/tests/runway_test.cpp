// The runways of the local airports: corners against spherical geodesy,
// pavement strips with their markings, the airport lights, level ground
// under the runways, and the generated default airports as laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/runway_corners.h"
#include "simulator/world/runway_geo.h"
#include "simulator/world/terrain_height.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/region.h"
#include "simulator/world/objects.h"
#include "simulator/world/runways.h"

namespace {

// The great-circle helpers measure on this radius and earth() gives the same one to the code under
// test, so distances from the two can be compared to centimetres. The value is a whole number
// below 2^24, so the cast to float there loses nothing.
constexpr double kR = 6378145.0;
constexpr double kD2R = 0.017453292519943295;

// Sets the globals of the region frame, so it has to run before an airport is built or a point
// converted. The arguments are the south-west corner; the frame's reference point lies one degree
// north and one and a half degrees east of it, so (44, -120) gives 45 N, 118.5 W.
void earth(float lat_sou, float lon_wes) {
  env.planet = 0;
  con.planet_rad = (float)kR;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.nmtomtrs = 1852.0f;
  con.fttomtrs = 0.3048f;
  env.lat_sou = lat_sou;
  env.lon_wes = lon_wes;
}

// A bare spec is an unlit, unmarked east-west strip of 1500 by 45 m; each test changes just the
// fields it is about.
struct rwy_spec {
  double lat, lon;
  const char* num = "09x";
  float psi = 90.0f, len = 1500.0f, width = 45.0f;
  float disp = 0.0f, blast = 0.0f;
  int code = 0, surf = 162, markings = 0;
};

vec_rwy_struct runway(const rwy_spec& s) {
  vec_rwy_struct r = zero_rwy;
  // The doubles narrow to float here. Near 45 degrees neighbouring floats are about 3.8e-6 degrees
  // apart, some 0.4 m of latitude, so a centre can land up to 0.2 m from its spec. 45.0 and -118.5
  // are exact in float, which suits the tests with centimetre tolerances.
  r.lat = (float)s.lat;
  r.lon = (float)s.lon;
  // Exactly three bytes are copied and no terminator, so num needs three characters; a shorter
  // number is padded, as in 09x.
  std::memcpy(r.num_str, s.num, 3);
  r.psi_true = s.psi;
  r.len = s.len;
  r.width = s.width;
  r.disp = s.disp;
  r.blast = s.blast;
  r.code = s.code;
  r.surf_tex = s.surf;
  r.markings = s.markings;
  return r;
}

// One airport at elevation h with the given runways, set up as the region
// loader does: strips for all runways, then the lights.
void build_airport(float h, const std::vector<rwy_spec>& rws, int type = 1) {
  vec_apt.clear();
  vec_rwy_geo.clear();
  vec_apt_struct a = zero_apt;
  a.apt_type = type;
  a.h = h;
  a.apt_name = "Test Field";
  for (const rwy_spec& s : rws) a.rwy.push_back(runway(s));
  vec_apt.push_back(a);
  // This is the highest local index, not a count: 0 means one airport.
  apt_lcl_max = 0;
  apt_lcl_to_wrl[0] = 0;
  for (int r = 0; r < (int)rws.size(); r++) {
    // The size before the call is the slot that the call fills, so the index must be taken first.
    vec_apt[0].rwy[r].geo_ind = (int)vec_rwy_geo.size();
    set_up_runway_geo(0, r, vec_apt[0].rwy[r].geo_ind);
  }
  // Edge lights are dropped where they stand on another runway's pavement, so the strips of all
  // runways must exist before the first light is placed. In a single loop the first runway would
  // not see one that crosses it.
  for (int r = 0; r < (int)rws.size(); r++) set_up_runway_lit(0, r, vec_apt[0].rwy[r].geo_ind);
}

// The reference points into vec_rwy_geo, which build_airport clears, so it must not be held across
// another build.
const std::vector<vec_rwy_pol_struct>& strip(int r) { return vec_rwy_geo[vec_apt[0].rwy[r].geo_ind].vec_rwy_pol; }
const std::vector<vec_apt_lit_struct>& lights(int r) { return vec_rwy_geo[vec_apt[0].rwy[r].geo_ind].vec_apt_lit; }

// Returns a copy, so the codes of one build can be kept and compared with those of the next.
std::vector<int> texes(int r) {
  std::vector<int> t;
  for (const auto& e : strip(r)) t.push_back(e.tex);
  return t;
}

// Great-circle helpers on the sphere of the region frame.
struct ll {
  double lat, lon;
};
ll to_ll(double x, double y, double z) {
  double a, o, e;
  xdob_latlonel_with_xyz(&a, &o, &e, x, y, z);
  return {a, o};
}
// The haversine form keeps its precision for points a few metres apart, where an arc cosine of a
// value near 1 would lose most digits; the 45 m runway width is checked to 5 cm with it.
double haversine(ll a, ll b) {
  const double p1 = a.lat * kD2R, p2 = b.lat * kD2R, dp = p2 - p1, dl = (b.lon - a.lon) * kD2R;
  const double h = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  return 2 * kR * std::asin(std::sqrt(h));
}
// Initial true bearing from a to b, in [0, 360). atan2 gives -180 to 180, so a full turn is added
// before fmod: due west comes out as -90 and becomes 270.
double bearing(ll a, ll b) {
  const double p1 = a.lat * kD2R, p2 = b.lat * kD2R, dl = (b.lon - a.lon) * kD2R;
  const double y = std::sin(dl) * std::cos(p2);
  const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
  return std::fmod(std::atan2(y, x) / kD2R + 360.0, 360.0);
}
// Signed distance of q from the great circle a -> b (positive to the right)
// and its distance along it from a.
void track(ll a, ll b, ll q, double* cross, double* along) {
  const double d13 = haversine(a, q) / kR;
  // The angle at a between the path and q. Its sine gives the side, positive to the right; its
  // cosine turns negative when q lies behind a, which is how the approach lights get a negative
  // distance along.
  const double t = (bearing(a, q) - bearing(a, b)) * kD2R;
  const double xt = std::asin(std::sin(d13) * std::sin(t));
  *cross = xt * kR;
  *along = std::acos(std::cos(d13) / std::cos(xt)) * kR * (std::cos(t) < 0 ? -1 : 1);
}

// ---- corners -----------------------------------------------------------------------------

TEST(RunwayCorners, AgreeWithSphericalGeodesy) {
  earth(44.0f, -120.0f);  // reference point 45 N, 118.5 W
  rwy_spec s{45.0, -117.5};
  s.len = 3000.0f;
  build_airport(100.0f, {s});
  // Meridians converge: one degree east of the reference point at 45 N turns north by 1 x sin 45 =
  // 0.7071 degrees, so a true heading of 90 becomes 89.2929 in the frame.
  EXPECT_NEAR(z_north_os(45.0f, -117.5f) + 90.0f, 89.2929f, 1e-3f);
  double la[4], lo[4], el[4];
  float px[4], py[4];
  runway_corners(0, 0, la, lo, el, px, py);
  const ll west{(la[0] + la[1]) / 2.0, (lo[0] + lo[1]) / 2.0}, east{(la[2] + la[3]) / 2.0, (lo[2] + lo[3]) / 2.0};
  // A great circle changes its bearing on the way. Over 3000 m at 45 N the change is 0.027
  // degrees, so each end is off 90 by 0.0135, more than the tolerance; the mean of both ends is
  // the heading at the centre.
  EXPECT_NEAR((bearing(west, east) + std::fmod(bearing(east, west) + 180.0, 360.0)) / 2, 90.0, 0.01);
  EXPECT_NEAR(haversine(west, east), 3000.0, 0.5);
  EXPECT_NEAR(haversine({la[0], lo[0]}, {la[1], lo[1]}), 45.0, 0.05);
  // The corners stay on the centre's plane, which leans on the reference's.
  EXPECT_NEAR(el[0] - 100.0, -18.34, 0.01);
  EXPECT_NEAR(el[1] - 100.0, -18.34, 0.01);
  // The centre is 78.7 km east of the reference, so its vertical leans by 78.7 / 6378 = 0.01234
  // rad. Over 1500 m that is 18.512 m, and the sphere falling away adds 1500 x 1500 / (2 x
  // 6378145) = 0.176 m at both ends: -18.512 + 0.176 = -18.34 in the west, 18.512 + 0.176 = 18.69
  // in the east.
  EXPECT_NEAR(el[2] - 100.0, 18.69, 0.01);
  EXPECT_NEAR(el[3] - 100.0, 18.69, 0.01);
  // The map's and the flattening's corners are the same in floats.
  float fa[4], fo[4], fe[4];
  plot_build_rwy(0, 0, fa, fo, fe, 0);
  for (int k = 0; k < 4; k++) {
    EXPECT_EQ(fa[k], (float)la[k]);
    EXPECT_EQ(fo[k], (float)lo[k]);
    EXPECT_EQ(fe[k], (float)el[k]);
  }

  s.lon = -118.5;
  build_airport(100.0f, {s});
  runway_corners(0, 0, la, lo, el, px, py);
  // With the centre on the reference meridian the lean is gone and just the 0.18 m of curvature is
  // left, the same at both ends.
  for (int k = 0; k < 4; k++) EXPECT_NEAR(el[k] - 100.0, 0.18, 0.01) << k;
}

TEST(RunwayCorners, StandWhereTheHeadingAndBlastPadsPutThem) {
  earth(44.0f, -120.0f);
  rwy_spec s{45.0, -118.5};
  s.psi = 0.0f;
  s.len = 1000.0f;
  build_airport(0.0f, {s});
  double la[4], lo[4], el[4];
  float px[4], py[4];
  // The order follows the heading: 0 and 1 are the own end, left then right, and 2 and 3 the far
  // end. Heading north puts corner 0 in the south-west, heading 090 in the north-west.
  runway_corners(0, 0, la, lo, el, px, py);
  EXPECT_LT(la[0], 45.0f);  // corner 0 south-west, the own end's corners south
  EXPECT_LT(lo[0], -118.5f);
  EXPECT_LT(la[1], 45.0f);
  EXPECT_GT(lo[1], -118.5f);
  EXPECT_GT(la[2], 45.0f);
  EXPECT_GT(la[3], 45.0f);

  s.psi = 90.0f;
  s.blast = 200.0500f;
  build_airport(0.0f, {s});
  runway_corners(0, 0, la, lo, el, px, py);
  EXPECT_LT(lo[0], -118.5f);  // west end, north side
  EXPECT_GT(la[0], 45.0f);
  const ll c{45.0, -118.5};
  // Half the runway plus the pads of 200 ft and 500 ft.
  EXPECT_NEAR(haversine(c, {(la[0] + la[1]) / 2.0, (lo[0] + lo[1]) / 2.0}), 500.0 + 60.96, 0.05);
  EXPECT_NEAR(haversine(c, {(la[2] + la[3]) / 2.0, (lo[2] + lo[3]) / 2.0}), 500.0 + 152.40, 0.05);
}

TEST(RunwayCorners, PackedLengthsUnpackToWholeFeetAtBothEnds) {
  // One float holds two lengths: the whole part is the own end's feet, and the fraction times
  // 10000 the other end's, so 1200.03 is 1200 and 300. Rounding must carry: 99.99996 is 999999.6
  // ten-thousandths, which round to 100 and 0. Negative and non-finite values give 0 at both ends.
  const struct {
    float packed, own, other;
  } cases[] = {{1200.03f, 1200, 300}, {200.0500f, 200, 500}, {0.1000f, 0, 1000}, {1000.1000f, 1000, 1000},
               {99.99996f, 100, 0},   {-5.5f, 0, 0},         {NAN, 0, 0},
               {INFINITY, 0, 0}};
  for (const auto& c : cases) {
    // Starting from -1 makes an output that is left unwritten fail, since 0 is a valid result.
    float a = -1, b = -1;
    runway_packed_feet(c.packed, &a, &b);
    EXPECT_EQ(a, c.own) << c.packed;
    EXPECT_EQ(b, c.other) << c.packed;
  }
}

// ---- strips ------------------------------------------------------------------------------

class RunwayStrips : public ::testing::Test {
 protected:
  void SetUp() override {
    earth(44.0f, -120.0f);
    // Strips and lights are built only while the ground is visible; with 0 the vectors stay empty.
    ren.ground_is_vis = 1;
  }
};

TEST_F(RunwayStrips, ElementsMarksAndSurfaces) {
  const double lat = 45.0, lon = -118.5;
  auto rw = [&](float len, float width, const char* num, int markings, int surf, float disp = 0) {
    rwy_spec s{lat, lon, num};
    s.len = len, s.width = width, s.markings = markings, s.surf = surf, s.disp = disp;
    return s;
  };
  // A number piece is 70 + 2 x number: 09 gives 88 and its far end, 27, gives 124. The number 00
  // counts as 36, giving 142 with 106 for the far end's 18. The step of two leaves the code in
  // between for concrete.
  const int P = 70;  // the number pieces start after this code
  const struct {
    const char* what;
    rwy_spec s;
    // An element is one cross line of the strip, so n segments take n + 1 elements. 300 / 60 is 5
    // segments and 6 elements; 2000 / 45 is 44 segments and 45 elements; a runway shorter than
    // three widths still gets 3 segments and 4 elements. The precision markings bring 45 to 49.
    int elements;                        // -1: not checked
    // In the displaced case 100 ft is 30.5 m, less than one 45 m segment, yet it takes a whole
    // element: 57 comes first and the threshold's 61, which is 60 plus one for concrete, moves to
    // second place.
    std::vector<std::pair<int, int>> tex;  // element (negative from the end) and texture
    int markings_after;
  } cases[] = {
      {"300 x 60 plain", rw(300, 60, "09x", 0, 162), 6, {{0, 156}, {4, 156}}, 0},
      {"100 x 60 raised to three segments", rw(100, 60, "09x", 0, 162), 4, {}, 0},
      {"09L precision", rw(2000, 45, "09L", 3, 162), 49,
       {{0, 60}, {1, 64}, {2, P + 18}, {3, 144}, {4, 152}, {6, 146}, {8, 150}, {12, 148},
        {-5, 144}, {-4, P + 54}, {-3, 68}, {-2, 60}, {-1, 50}, {20, 162}},
       3},
      {"00 gives 36 and 18", rw(2000, 45, "00x", 2, 162), -1, {{1, 70}, {2, P + 72}, {-4, P + 36}, {-3, 70}}, 2},
      {"one-segment displacement", rw(2000, 45, "09x", 2, 163, 100.0f), -1, {{0, 57}, {1, 61}}, 2},
      {"grass", rw(2000, 45, "09x", 3, 164), 45, {{0, 172}, {1, 164}, {-2, 172}}, 0},
      {"taxiway", rw(2000, 45, "xA1", 3, 162), 45, {{0, 156}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    build_airport(100.0f, {c.s});
    const std::vector<int> t = texes(0);
    if (c.elements >= 0) {
      EXPECT_EQ((int)t.size(), c.elements);
    }
    for (auto [k, want] : c.tex) {
      // negative: counted back from the end, -1 the last element
      const int i = (k >= 0) ? k : (int)t.size() + k;
      ASSERT_LT(i, (int)t.size());
      EXPECT_EQ(t[i], want) << "element " << i;
    }
    // The set-up writes back to the runway: grass and taxiways ask for markings 3 here and end
    // with 0.
    EXPECT_EQ(vec_apt[0].rwy[0].markings, c.markings_after);
  }
}

TEST_F(RunwayStrips, ConcreteIsAsphaltPlusOneAndStripsEndOnTheCorners) {
  for (int markings = 0; markings <= 3; markings++) {
    SCOPED_TRACE(markings);
    rwy_spec s{45.0, -117.9};
    s.len = 2500, s.width = 60, s.markings = markings, s.disp = 300.0500f, s.blast = 200.0400f;
    s.num = "27C";
    s.psi = 263.0f;
    build_airport(250.0f, {s});
    const std::vector<int> asphalt = texes(0);
    s.surf = 163;
    build_airport(250.0f, {s});
    const std::vector<int> concrete = texes(0);
    ASSERT_EQ(asphalt.size(), concrete.size());
    for (size_t k = 0; k < asphalt.size(); k++) EXPECT_EQ(concrete[k], asphalt[k] + 1) << k;

    double la[4], lo[4], el[4];
    float px[4], py[4];
    runway_corners(0, 0, la, lo, el, px, py);
    const auto& p = strip(0);
    for (int c = 0; c < 4; c++) {
      double x, y, z;
      // The corners are converted at the airport's 250 m, not at el[c]. The runway's plane leaves
      // that elevation by about 9 m at the ends, which would shift x by some 7 cm and miss the 1
      // cm limit.
      xdob_xyz_with_latlonel(&x, &y, &z, la[c], lo[c], 250.0);
      const float* q = (c < 2) ? p.front().xyz[c] : p.back().xyz[c - 2];
      EXPECT_LT(std::hypot(q[0] - x, q[2] - z), 0.01) << "corner " << c;
    }
  }
}

TEST_F(RunwayStrips, PointsOnPavementAreFoundOnOtherRunwaysOnly) {
  // Two east-west runways 200 m apart; the second lies north.
  const double dlat = 200.0 / (kR * kD2R);
  // Naming the second one xB1 makes it a taxiway, so the flag that includes taxiways can be tried
  // on it.
  rwy_spec a{45.0, -118.4}, b{45.0 + dlat, -118.4};
  b.num = "xB1";
  build_airport(100.0f, {a, b});
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, 45.0 + dlat, -118.4, 100.0);
  const float edge_south = (float)z + 22.5f;  // b's south edge (z grows south)
  // in_runway leaves out the runway whose geometry index it is given, so a runway's own lights do
  // not count as standing on other pavement; -1 leaves out none.
  const int ga = vec_apt[0].rwy[0].geo_ind, gb = vec_apt[0].rwy[1].geo_ind;
  // Pavement counts with a margin: a point 3 m outside the edge is still on it and one 6 m outside
  // is not.
  EXPECT_EQ(in_runway(0, ga, 1, (float)x, edge_south + 3.0f), 1);
  EXPECT_EQ(in_runway(0, ga, 1, (float)x, edge_south + 6.0f), 0);
  EXPECT_EQ(in_runway(0, ga, 0, (float)x, (float)z), 0) << "taxiways count only when asked";
  EXPECT_EQ(in_runway(0, gb, 1, (float)x, (float)z), 0) << "its own runway is skipped";
  EXPECT_EQ(in_runway(0, -1, 1, (float)x, (float)z), 1);

  ren.ground_is_vis = 0;
  build_airport(100.0f, {a, b});
  // Hidden ground still uses one slot per runway, so geo_ind stays a valid index; just the strip
  // and the lights in the slot are empty.
  EXPECT_EQ(vec_rwy_geo.size(), 2u);
  EXPECT_EQ(vec_apt[0].rwy[1].geo_ind, 1);
  EXPECT_TRUE(strip(1).empty());
  EXPECT_TRUE(lights(1).empty());
  EXPECT_EQ(in_runway(0, -1, 1, (float)x, (float)z), 0) << "an empty strip holds nothing";
}

// ---- lights ------------------------------------------------------------------------------

class RunwayLights : public RunwayStrips {};

// Lights of one kind (the code without its end), and of one end.
std::vector<vec_apt_lit_struct> of(const std::vector<vec_apt_lit_struct>& all, std::vector<int> kinds, int end) {
  std::vector<vec_apt_lit_struct> out;
  for (const auto& l : all) {
    // A colour is (end + 1) x 1000 + kind: 1089 is kind 89 at end 0, 2059 is kind 59 at end 1. A
    // light seen from everywhere has no thousands, so 66 gives end -1 and is found only when the
    // caller asks for both ends.
    const int k = l.color % 1000, e = l.color / 1000 - 1;
    if (std::find(kinds.begin(), kinds.end(), k) != kinds.end() && (end < 0 || e == end)) out.push_back(l);
  }
  return out;
}

// Position of a light along an east-west runway from its west edge, and
// north of its centre line, metres.
struct ew {
  double along, north;
};
// Reading x as east and z as south holds because these runways are centred on the reference point,
// where the frame's axes match true directions.
ew place(const vec_apt_lit_struct& l, double west_x, double cz) { return {l.xyz[0] - west_x, cz - l.xyz[2]}; }

TEST_F(RunwayLights, EdgeCentreAndPerimeterRowsByTheCode) {
  const double lat = 45.0, lon = -118.5;
  double cx, cy, cz;
  xdob_xyz_with_latlonel(&cx, &cy, &cz, lat, lon, 100.0);
  const struct {
    const char* what;
    const char* num;
    float len, width;
    // Each half of the code serves one end. As used in these tests, its middle digit is the runway
    // light kind plus one and its last digit the approach kind plus one: 126 is runway kind 1 with
    // approach kind 5, 132 is runway kind 2 with approach kind 1.
    int code;
    // The spacing is at most 30 m, so the count of gaps rounds up: 1500 / 30 is 50 gaps and 51
    // lights, 800 / 30 is 26.7, so 27 gaps and 28 lights. The helipad's 20 / 3 gives 7 gaps and 8
    // lights.
    int per_end_edge;     // edge lights per edge and end
    // Amber covers the last 600 m, or the far half if that is shorter. The middle of 27 gaps is
    // 13.5, and the counts fit a limit cut to 13 for both ends: lights 14 to 27 are amber for end
    // 0, which is 14, and 0 to 12 for end 1, which is 13.
    int amber[2];         // amber ones per edge of each end
    double amber_from;    // they stand this far from the far end or more
  } cases[] = {
      {"1500 m", "09x", 1500, 45, 121121, 51, {20, 20}, 900.0},
      {"800 m: the far half", "09x", 800, 45, 121121, 28, {14, 13}, 400.0},
      {"helipad: 3 m spacing", "H1x", 20, 20, 121121, 8, {4, 3}, 10.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rwy_spec s{lat, lon, c.num};
    s.len = c.len, s.width = c.width, s.code = c.code;
    build_airport(100.0f, {s});
    const double west = cx - c.len / 2;
    for (int e = 0; e < 2; e++) {
      const auto edge = of(lights(0), {89, 59}, e);
      EXPECT_EQ((int)edge.size(), 2 * c.per_end_edge) << "end " << e;
      const auto amber = of(lights(0), {59}, e);
      EXPECT_EQ((int)amber.size(), 2 * c.amber[e]) << "end " << e;
      for (const auto& l : amber) {
        const double a = place(l, west, cz).along;
        if (e == 0) {
          EXPECT_GT(a, c.amber_from);
        } else {
          EXPECT_LT(a, c.len - c.amber_from);
        }
      }
    }
  }
  // 1500 m: the amber zone ends exactly at index 30 (end 0) and 20 (end 1).
  rwy_spec s{lat, lon};
  s.code = 121121;
  build_airport(100.0f, {s});
  auto amber0 = of(lights(0), {59}, 0), amber1 = of(lights(0), {59}, 1);
  double min0 = 1e9, max1 = -1e9;
  for (const auto& l : amber0) min0 = std::min(min0, place(l, cx - 750, cz).along);
  for (const auto& l : amber1) max1 = std::max(max1, place(l, cx - 750, cz).along);
  // The light exactly on the limit is not amber: at end 0 the zone starts at 900 m and the first
  // amber light stands one gap later, at 930 m.
  EXPECT_NEAR(min0, 31 * 30.0, 0.1);
  EXPECT_NEAR(max1, 19 * 30.0, 0.1);

  // A taxiway with kind 5 gets the blue perimeter only; one with kind 1 nothing.
  s.num = "xA1";
  s.code = 161161;
  build_airport(100.0f, {s});
  // 51 lights on each long side at 30 m, and four across each end.
  EXPECT_EQ(lights(0).size(), 2u * 51 + 2u * 4);
  for (const auto& l : lights(0)) EXPECT_EQ(l.color, 66) << "blue, seen from everywhere";
  s.code = 121121;
  build_airport(100.0f, {s});
  EXPECT_TRUE(lights(0).empty());
}

TEST_F(RunwayLights, BarsFlasherAndLightsOnOtherPavement) {
  const double lat = 45.0, lon = -118.5;
  double cx, cy, cz;
  xdob_xyz_with_latlonel(&cx, &cy, &cz, lat, lon, 100.0);
  // Approach kind 5 with runway kind 1: no bars, a flasher 500 m out.
  rwy_spec s{lat, lon};
  s.code = 126126;
  build_airport(100.0f, {s});
  EXPECT_TRUE(of(lights(0), {58, 53, 86}, -1).empty());
  const auto fl = of(lights(0), {85}, 0);
  ASSERT_EQ(fl.size(), 1u);
  EXPECT_NEAR(place(fl[0], cx - 750, cz).along, -500.0, 0.1);
  EXPECT_NEAR(place(fl[0], cx - 750, cz).north, 0.0, 0.1);

  // Full bars: runway kind 2, approach kind 1; 300 ft displaced at the own end.
  s.code = 132132;
  s.disp = 300.0f;
  build_airport(100.0f, {s});
  const double thr = 300 * 0.3048;
  for (int e = 0; e < 2; e++) {
    const auto green = of(lights(0), {58}, e);
    // Twelve lights span the 45 m width with 11 gaps of 4.09 m, and two more stand beyond each
    // edge at the same spacing: 16, from -30.7 to 30.7 m.
    ASSERT_EQ(green.size(), 16u) << e;
    std::vector<double> north;
    for (const auto& l : green) {
      const ew p = place(l, cx - 750, cz);
      // 6 m out in the approach from this end's threshold line, 1 m above
      // the curved ground at the airport's elevation
      EXPECT_NEAR(p.along, e == 0 ? thr - 6.0 : 1500.0 + 6.0, 0.05);
      // Height is read through latitude and longitude because y is measured from a flat plane. 750
      // m from the centre the ground has already dropped 4.4 cm below that plane, more than the
      // tolerance.
      double la, lo, el;
      xdob_latlonel_with_xyz(&la, &lo, &el, l.xyz[0], l.xyz[1], l.xyz[2]);
      EXPECT_NEAR(el, 101.0, 0.01);
      north.push_back(p.north);
    }
    // The lights come in the order they were stored, so they are sorted before neighbours are
    // compared.
    std::sort(north.begin(), north.end());
    for (size_t k = 1; k < north.size(); k++) EXPECT_NEAR(north[k] - north[k - 1], 45.0 / 11, 0.01);
    EXPECT_NEAR(north.front(), -22.5 - 2 * 45.0 / 11, 0.01);
    EXPECT_NEAR(north.back(), 22.5 + 2 * 45.0 / 11, 0.01);
    // the runway-end bar facing this end, 2 m past the other threshold line
    for (const auto& l : of(lights(0), {53}, e))
      EXPECT_NEAR(place(l, cx - 750, cz).along, e == 0 ? 1502.0 : thr - 2.0, 0.05);
    EXPECT_EQ(of(lights(0), {86}, e).size(), 2u);
  }
  for (const auto& l : lights(0)) EXPECT_TRUE(l.color / 1000 == 1 || l.color / 1000 == 2) << l.color;

  // A north-south runway crossing the middle: edge lights of the first
  // runway there go, its centre-line lights stay.
  s = rwy_spec{lat, lon};
  s.code = 141141;  // edge and centre line
  rwy_spec x{lat, lon, "18x"};
  x.psi = 180.0f;
  x.len = 1000.0f;
  x.width = 60.0f;
  build_airport(100.0f, {s, x});
  int edge_on = 0, centre_on = 0;
  for (const auto& l : lights(0)) {
    const ew p = place(l, cx - 750, cz);
    // The crossing runway reaches 30 m to each side, and the edge lights stand every 30 m, so 35 m
    // takes in those at 720, 750 and 780 m and stops well short of 690 and 810.
    if (std::fabs(p.along - 750.0) > 35.0) continue;
    const int k = l.color % 1000;
    if (k == 89 || k == 59) edge_on++;
    if (k == 87 || k == 88) centre_on++;
  }
  EXPECT_EQ(edge_on, 0);
  EXPECT_GT(centre_on, 0);
}

// ---- flattening ----------------------------------------------------------------------------

class RunwayFlattening : public ::testing::Test {
 protected:
  // Tests with several cases call this again before each one, since levelled cells, changed
  // airport types and placed objects would otherwise carry over into the next.
  void SetUp() override {
    earth(33.0f, -119.0f);
    ren.ground_is_vis = 0;
    region_planes_to_handle = 1;
    MP_shift_and_clear(1);
    MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
    vec_apt.clear();
    // The bounds come from the grid's corners. At 150 columns and 200 rows per degree, column 450
    // is three degrees east and row 400 two degrees north. z grows southward, so its high bound is
    // row 0.
    env.lo_x = planexyz[0][0][0];
    env.hi_x = planexyz[450][0][0];
    env.hi_z = planexyz[0][0][2];
    env.lo_z = planexyz[0][400][2];
  }
  // The ground of file (0, 0): `elev` metres at each vertex, urban land use.
  template <class F>
  void ground(F elev) {
    // One degree is 150 by 200 cells, hence vertices 0 to 150 and 0 to 200; both loops go one
    // vertex further.
    for (int i = 0; i <= 151; i++)
      for (int j = 0; j <= 201; j++) {
        set_vertex(i, j, elev(i, j));
        landuse[i][j] = 81;
      }
  }
  static void set_vertex(int i, int j, double e) {
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, 33.0 + j / 200.0, -119.0 + i / 150.0, e);
    planexyz[i][j][0] = (float)x, planexyz[i][j][1] = (float)y, planexyz[i][j][2] = (float)z;
  }
  // Undoes set_vertex. y alone would not do, as it falls behind the elevation with distance from
  // the reference point.
  static double elevation(int i, int j) {
    double a, o, e;
    xdob_latlonel_with_xyz(&a, &o, &e, planexyz[i][j][0], planexyz[i][j][1], planexyz[i][j][2]);
    return e;
  }
  // An airport with one runway centred at (lat, lon).
  static void add(int type, float h, double lat, double lon, float psi = 90.0f, float len = 500.0f) {
    vec_apt_struct a = zero_apt;
    a.apt_type = type;
    a.h = h;
    rwy_spec s{lat, lon, "09x"};
    s.psi = psi, s.len = len;
    a.rwy.push_back(runway(s));
    vec_apt.push_back(a);
    // The bound is the last index, so it moves up with each airport, and local numbers equal world
    // numbers here.
    apt_lcl_max = (int)vec_apt.size() - 1;
    apt_lcl_to_wrl[apt_lcl_max] = apt_lcl_max;
  }
  static double metres_lat(double m) { return m / (kR * kD2R); }
};

TEST_F(RunwayFlattening, LevelsTheCellsTheCentreLineEnters) {
  // Cells about 620 m wide and 555 m tall; the runway is 500 m by 45 m.
  const double col = -119.0 + 60 / 150.0, row = 33.0 + 100 / 200.0;
  const struct {
    const char* what;
    double lat, lon;
    // The runway reaches 22.5 m to each side of its centre line. Centred 30 m north of the row
    // edge it stays 7.5 m clear and only row 100 is levelled; at 10 m it reaches 12.5 m over the
    // edge and row 99 is levelled as well.
    std::vector<std::pair<int, int>> cells;
  } cases[] = {
      {"mid-cell", row + 0.5 / 200, col + 0.5 / 150, {{60, 100}}},
      {"across a column edge, 30 m north of a row edge", row + metres_lat(30), col, {{59, 100}, {60, 100}}},
      {"across a column edge, 10 m north of a row edge", row + metres_lat(10), col,
       {{59, 99}, {59, 100}, {60, 99}, {60, 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The ground slopes both ways, so a vertex that was wrongly moved or left alone shows up as a
    // wrong elevation.
    ground([](int i, int j) { return 200.0 + 0.5 * i + 0.3 * j; });
    add(1, 150.0f, c.lat, c.lon);
    flatten_runways_of_file(33, 0, -119, 0);
    for (int i = 50; i < 70; i++)
      for (int j = 90; j < 110; j++) {
        const bool want = std::find(c.cells.begin(), c.cells.end(), std::make_pair(i, j)) != c.cells.end();
        EXPECT_EQ(is_apt[i][j], want ? 1 : 0) << i << "," << j;
        if (want)
          for (int di = 0; di <= 1; di++)
            for (int dj = 0; dj <= 1; dj++) {
              EXPECT_NEAR(elevation(i + di, j + dj), 150.0, 0.02);
              // Levelling works on vertices, which neighbouring cells share, so an unmarked cell
              // beside the runway gets a slope and the new land use on its shared corners.
              EXPECT_EQ(landuse[i + di][j + dj], 84);
            }
      }
    // A vertex of no levelled cell keeps its ground and land use.
    EXPECT_NEAR(elevation(55, 95), 200.0 + 0.5 * 55 + 0.3 * 95, 0.02);
    EXPECT_EQ(landuse[55][95], 81);
  }
}

TEST_F(RunwayFlattening, RaisedPadsSeaplaneBasesAndOverlappingAirports) {
  const double lat = 33.5 + 0.5 / 200, lon = -118.6 + 0.5 / 150;  // mid-cell (60, 100)
  // A heliport 30 m above the terrain stands on a building; 20 m is levelled.
  for (float above : {30.0f, 20.0f}) {
    SCOPED_TRACE(above);
    SetUp();
    ground([](int, int) { return 0.0; });
    add(17, above, lat, lon);
    flatten_runways_of_file(33, 0, -119, 0);
    // 25 just tells the two cases apart; the test shows no more than that the limit lies between
    // 20 and 30 m. Above it the ground stays, the airport's type changes from 17 to 20, and an
    // object as tall as the gap is placed.
    if (above > 25.0f) {
      EXPECT_EQ(vec_apt[0].apt_type, 20);
      ASSERT_EQ(obs_lis.size(), 1u);
      EXPECT_EQ(obs_lis[0].typ, 105);
      EXPECT_NEAR(obs_lis[0].dh, 30.0f, 0.05f);
      EXPECT_EQ(is_apt[60][100], 0);
      EXPECT_NEAR(elevation(60, 100), 0.0, 0.02);
    } else {
      EXPECT_EQ(vec_apt[0].apt_type, 17);
      EXPECT_TRUE(obs_lis.empty());
      EXPECT_EQ(is_apt[60][100], 1);
      EXPECT_NEAR(elevation(60, 100), 20.0, 0.02);
    }
  }
  // A seaplane base is levelled but not marked.
  SetUp();
  ground([](int, int) { return 10.0; });
  add(16, 5.0f, lat, lon);
  flatten_runways_of_file(33, 0, -119, 0);
  EXPECT_NEAR(elevation(60, 100), 5.0, 0.02);
  EXPECT_EQ(is_apt[60][100], 0);
  EXPECT_EQ(landuse[60][100], 81);

  // Where airports overlap, the lower elevation wins.
  const struct {
    // The first airport is at 100 m. A second at 120 m must not raise the ground again, and one at
    // 80 m must lower it, so the result does not hang on the order of the airports.
    float second;
    double want;
  } overlaps[] = {{120.0f, 100.0}, {80.0f, 80.0}};
  for (const auto& o : overlaps) {
    SCOPED_TRACE(o.second);
    SetUp();
    ground([](int, int) { return 50.0; });
    add(1, 100.0f, lat, lon);
    add(1, o.second, lat, lon);
    flatten_runways_of_file(33, 0, -119, 0);
    EXPECT_NEAR(elevation(60, 100), o.want, 0.02);
    EXPECT_NEAR(elevation(61, 101), o.want, 0.02);
  }
}

// ---- the generated airports ----------------------------------------------------------------

class GeneratedAirports : public ::testing::Test {
 protected:
  // Loading runs once for the suite, and its tests read the result without changing it. Paths,
  // frame, threads and ground visibility must be set before load_region. A failed airport list
  // skips the region, and each test then stops at its check of loaded.
  static void SetUpTestSuite() {
    app_path.clear();
    ear_path = "Resources:Earth nav data:";
    earth(33.0f, -119.0f);
    testkit::clear_alerts();
    cus_path = "Custom Scenery:";
    set.numacf = 1;
    THREAD_Init();
    loaded = IO_apt(0, "") == 1;
    ren.ground_is_vis = 1;
    ren.num_land_texes = 0;  // no land textures without a display
    region_planes_to_handle = 1;
    if (loaded) load_region(1);
  }
  static void TearDownTestSuite() { THREAD_Cleanup(); }
  // Gives the index of the first airport whose first four characters match, or -1, which callers
  // must rule out before indexing.
  static int find(const char* id) {
    for (int a = 0; a < (int)vec_apt.size(); a++)
      if (std::strncmp(vec_apt[a].apt_id, id, 4) == 0) return a;
    return -1;
  }
  static bool loaded;
};
bool GeneratedAirports::loaded = false;

TEST_F(GeneratedAirports, ApproachRowsAndIndicatorsLineUpWithTheRunways) {
  ASSERT_TRUE(loaded);
  for (const char* id : {"KSBD", "KEDW"}) {
    SCOPED_TRACE(id);
    const int a = find(id);
    ASSERT_GE(a, 0);
    const vec_rwy_struct& R = vec_apt[a].rwy[0];
    const auto& g = vec_rwy_geo[R.geo_ind];
    ASSERT_FALSE(g.vec_rwy_pol.empty());
    auto mid = [](const vec_rwy_pol_struct& e) {
      return to_ll((e.xyz[0][0] + e.xyz[1][0]) / 2.0, (e.xyz[0][1] + e.xyz[1][1]) / 2.0,
                   (e.xyz[0][2] + e.xyz[1][2]) / 2.0);
    };
    // These are the ends of the pavement, blast pads included, not the thresholds; the distances
    // expected below are corrected for that.
    const ll end[2] = {mid(g.vec_rwy_pol.front()), mid(g.vec_rwy_pol.back())};
    float blas[2], disp[2];
    runway_packed_feet(R.blast, &blas[0], &blas[1]);
    runway_packed_feet(R.disp, &disp[0], &disp[1]);
    for (int e = 0; e < 2; e++) {
      SCOPED_TRACE(e);
      // Pairs of approach lights by their distance out.
      std::map<long, std::vector<double>> rows;
      int far = 0;
      for (const auto& l : of(g.vec_apt_lit, {90}, e)) {
        double cross, along;
        track(end[e], end[1 - e], to_ll(l.xyz[0], l.xyz[1], l.xyz[2]), &cross, &along);
        // Keeps the lights near the centre line, so that the outer ones do not spoil the pairing
        // by distance.
        if (std::fabs(cross) > 3.0) continue;
        // Rounding to whole metres brings the two lights of a pair under one key despite small
        // float differences.
        rows[std::lround(along)].push_back(cross);
        far = std::max(far, (int)-along);
      }
      int pairs = 0;
      for (const auto& [at, c] : rows)
        if (c.size() == 2) {
          EXPECT_LT(std::fabs(c[0] + c[1]) / 2, 0.6) << at;
          pairs++;
        }
      EXPECT_GE(pairs, 20);
      // The outermost row is due 525 m out, but along counts from the end of the blast pad, so the
      // pad's length comes off. The 2 m allow for far being cut to whole metres and for position
      // error.
      EXPECT_GE(far, 525 - 2 - (int)(blas[e] * 0.3048));
      // The four-unit indicator on the pilot's left, 200 m past the threshold.
      const auto papi = of(g.vec_apt_lit, {77, 78, 79, 80}, e);
      ASSERT_EQ(papi.size(), 4u);
      for (const auto& l : papi) {
        double cross, along;
        track(end[e], end[1 - e], to_ll(l.xyz[0], l.xyz[1], l.xyz[2]), &cross, &along);
        // The kind gives the unit's place: 80 stands 10 m outside the runway edge, and each lower
        // kind 8 m further out, to 34 m for 77.
        const double off = 10.0 + 8.0 * (80 - l.color % 1000);
        EXPECT_NEAR(along, (blas[e] + disp[e]) * 0.3048 + 200.0, 0.6);
        EXPECT_NEAR(cross, -(R.width / 2 + off), 0.6);
      }
    }
  }
  // KSBD's far end has rows to 525 m, its own end to 1,025 m.
  const auto& g = vec_rwy_geo[vec_apt[find("KSBD")].rwy[0].geo_ind];
  // The counts fit a pair every 25 m: 1025 / 25 = 41 rows and 525 / 25 = 21 rows, with eight more
  // lights at each end.
  EXPECT_EQ(of(g.vec_apt_lit, {90}, 0).size(), 2u * 41 + 8);
  EXPECT_EQ(of(g.vec_apt_lit, {90}, 1).size(), 2u * 21 + 8);
}

TEST_F(GeneratedAirports, TheGroundUnderKsbdsRunwayIsLevelAndMarked) {
  ASSERT_TRUE(loaded);
  const int a = find("KSBD");
  ASSERT_GE(a, 0);
  const auto& p = vec_rwy_geo[vec_apt[a].rwy[0].geo_ind].vec_rwy_pol;
  ASSERT_FALSE(p.empty());
  const float* n = p.front().xyz[0];
  const float* f = p.back().xyz[1];
  int i = 0, j = 0, cells = 0, oi = -1, oj = -1;
  // Walks the centre line in 400 steps, taking the middle of each end's two points, and checks a
  // cell when the walk enters it. The start values of -1 make sure the first cell is checked too.
  for (int k = 0; k <= 400; k++) {
    const float t = k / 400.0f;
    const float x = 0.5f * (n[0] + p.front().xyz[1][0]) * (1 - t) + 0.5f * (f[0] + p.back().xyz[0][0]) * t;
    const float z = 0.5f * (n[2] + p.front().xyz[1][2]) * (1 - t) + 0.5f * (f[2] + p.back().xyz[0][2]) * t;
    float v[3];
    find_local_y(x, z, &v[0], &v[1], &v[2], &i, &j, 0);
    if (i == oi && j == oj) continue;
    oi = i, oj = j, cells++;
    EXPECT_EQ(is_apt[i][j], 1) << i << "," << j;
    for (int di = 0; di <= 1; di++)
      for (int dj = 0; dj <= 1; dj++) {
        const float* V = planexyz[i + di][j + dj];
        double la, lo, e;
        xdob_latlonel_with_xyz(&la, &lo, &e, V[0], V[1], V[2]);
        EXPECT_NEAR(e, 353.3, 0.05);
      }
  }
  // Without this the test could pass on a walk that hardly left its first cell.
  EXPECT_GE(cells, 5);
}

TEST_F(GeneratedAirports, KsbdsHangarsAndTowerStandInTheirCells) {
  ASSERT_TRUE(loaded);
  const int a = find("KSBD");
  ASSERT_GE(a, 0);
  const std::string tower_key = object_key(vec_apt[a].apt_name, vec_apt[a].twr_hgt);
  double tx, ty, tz;
  // The elevation is left at 0 although the field lies at 353 m. This far from the reference point
  // that moves x by about 1.4 m and z by 0.6 m, well within the 5 m allowed.
  xdob_xyz_with_latlonel(&tx, &ty, &tz, 34.097387, -117.235819, 0.0);
  double ax, ay, az;
  xdob_xyz_with_latlonel(&ax, &ay, &az, 34.0953, -117.2350, 0.0);
  int towers = 0, hangars = 0;
  for (int i = 0; i < GRID_NI; i++)
    for (int j = 0; j < GRID_NJ; j++)
      for (const vec_ins_struct& o : buc[i][j].vec_ins) {
        float v[3];
        int ci = 0, cj = 0;
        // The cell is worked out again from the object's position and must be the one whose bucket
        // holds it.
        find_local_y(o.xyzpsi[0], o.xyzpsi[2], &v[0], &v[1], &v[2], &ci, &cj, 0);
        const std::string& key = vec_mod[o.mod].path;
        if (key == tower_key) {
          towers++;
          EXPECT_EQ(ci, i);
          EXPECT_EQ(cj, j);
          EXPECT_NEAR(o.xyzpsi[0], (float)tx, 5.0f);
          EXPECT_NEAR(o.xyzpsi[2], (float)tz, 5.0f);
        }
        // Hangars share one key wherever they stand, so distance picks out those of this airport.
        if (key == "hangar" && std::hypot(o.xyzpsi[0] - ax, o.xyzpsi[2] - az) < 3000.0) {
          hangars++;
          EXPECT_EQ(ci, i);
          EXPECT_EQ(cj, j);
        }
      }
  // Exactly one, so a tower placed twice fails as well as a missing one.
  EXPECT_EQ(towers, 1) << tower_key;
  EXPECT_GE(hangars, 4);
}

}  // namespace
