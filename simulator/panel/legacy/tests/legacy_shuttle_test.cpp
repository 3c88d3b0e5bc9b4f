// The legacy orbiter entry displays: the entry display's range scale and
// pages, the horizontal display's approach geometry, latches, steering and
// scale, the destination checks, the primary display's tapes, and the
// entry display's blinking orbiter and guidance, all recorded on their way
// out of the drawers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit_earth.h"
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/tests/legacy_calls.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace {

// One drawing call: what it was, its colour (or kind), place and size or
// value, and the slot origin when it was made.
struct call {
  std::string what;  // "text", "number", "line", "fill", "frame", "circle", "needle", "tape", "clip",
                     // "unclip", "horizon", "hsi"
  int colour;
  float x, y, a, b;
  std::string s;
  float ox, oy;
};
std::vector<call> calls;

void note(const char* what, int colour, float x, float y, float a, float b, std::string s = "") {
  calls.push_back({what, colour, x, y, a, b, std::move(s), mnw.win_x, mnw.win_y});
}

}  // namespace

extern "C" void __wrap__Z14OLD_OGL_stringiffPKcfi(int colour, float x, float y, const char* s, float, int) {
  note("text", colour, x, y, 0, 0, s ? s : "(null)");
}
extern "C" void __wrap__Z14OLD_OGL_numberifffiiii(int colour, float x, float y, float v, int dig, int dec, int,
                                                  int) {
  note("number", colour, x, y, v, (float)(10 * dig + dec));
}
extern "C" void __wrap__Z8OGL_lineifffff(int colour, float, float x1, float y1, float x2, float y2) {
  note("line", colour, x1, y1, x2, y2);
}
extern "C" void __wrap__Z12OGL_fillrectifffff(int colour, float, float x, float y, float dx, float dy) {
  note("fill", colour, x, y, dx, dy);
}
extern "C" void __wrap__Z13OGL_framerectifffff(int colour, float, float x, float y, float dx, float dy) {
  note("frame", colour, x, y, dx, dy);
}
extern "C" void __wrap__Z15OGL_framecircleifff(int colour, float x, float y, float r) {
  note("circle", colour, x, y, r, 0);
}
extern "C" void __wrap__Z12OGL_scissorsffff(float x, float y, float dx, float dy) { note("clip", 0, x, y, dx, dy); }
extern "C" void __wrap__Z16OGL_scissors_endv() { note("unclip", 0, 0, 0, 0, 0); }
extern "C" void __wrap__Z19OLD_plot_INS_needlefffi(float x, float y, float angle, int kind) {
  note("needle", kind, x, y, angle, 0);
}
// The tape: scale colour, the value, its pointer colour and direction code.
extern "C" void __wrap__Z19OLD_plot_clear_tapeiifffffffifiii(int disp, int pointer, float, float, float, float,
                                                             float, float input, float step, int, float, int dir,
                                                             int, int) {
  note("tape", disp, input, step, (float)pointer, (float)dir);
}
extern "C" void __wrap__Z19OLD_update_arthorizv() { note("horizon", 0, 0, 0, 0, 0); }
extern "C" void __wrap__Z17OLD_update_DG_HSIv() { note("hsi", 0, 0, 0, 0, 0); }

namespace {

constexpr float OX = 400, OY = 300;  // the slot origin
constexpr float NM = 1852, R = 2.3f * NM, HALF = 1500;
constexpr int BRIGHT_GREEN = 46, LIGHT_BLUE = 49, GREEN = 52;

class LegacyShuttle : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    std::memset(&set, 0, sizeof set);
    std::memset(&nav, 0, sizeof nav);
    set.battery = set.avionics = 1;
    testkit::earth_units();
    con.mtrstoft = 3.2808399f;
    con.fpstokts = 0.5924838f;
    con.meptoenp = 0.0208854f;
    con.g = 9.8f;
    env.lat_sou = env.lon_wes = 0;
    env.mag_var = 0;
    mnw.prd_FM = 0.02f;
    mnw.totl_time = 100;
    mnw.first_miss_cycle = 0;
    OLD_orb = entry_state{};
    flt[0].cos_psi = 1;  // nose north
    destination(0, 1);
  }
  // Airport "XSHU" at the region's middle with `runways` runways, the
  // seventh (or last) heading psi_true; the GPS holds it.
  static void destination(float psi_true, int runways) {
    vec_apt.clear();
    vec_apt_struct a{};
    a.apt_type = 1;
    for (int k = 0; k < runways; k++) {
      vec_rwy_struct r{};
      r.lat = (float)hl_ref_lat();
      r.lon = (float)hl_ref_lon();
      r.psi_true = k == (runways > 6 ? 6 : runways - 1) ? psi_true : 90.0f;
      r.len = 2 * HALF;
      a.rwy.push_back(r);
    }
    vec_apt.push_back(a);
    nav.gps_type = 1;
    nav.gps_use_index = 0;
    std::snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "%s", "XSHU");
  }
  // The runway's centre in the world frame.
  static void runway_centre(float& x, float& z) {
    double rx, ry, rz;
    xdob_xyz_with_latlonel(&rx, &ry, &rz, hl_ref_lat(), hl_ref_lon(), 0);
    x = (float)rx;
    z = (float)rz;
  }
  static void pass(int type, float size = 1) {
    panel_fixture::make_slot(0, type, OX, OY, size);
    calls.clear();
    if (type == 188) OLD_update_orb_prim();
    if (type == 189) OLD_update_orb_horz();
    if (type == 190) OLD_update_orb_vert();
  }
  // The horizontal display with the aircraft (x, z) metres east and south
  // of the runway's centre.
  void horz_at(float x, float z) {
    float cx, cz;
    runway_centre(cx, cz);
    flt[0].dob_x = cx + x;
    flt[0].dob_z = cz + z;
    here_x = x, here_z = z;
    pass(189);
  }
  static std::vector<call> of(const std::string& what) { return legacy_calls::of(calls, what); }
  static std::vector<std::string> texts() { return legacy_calls::texts(calls); }
  static const call* text(const std::string& s) { return legacy_calls::text(calls, s); }
  // The map's scale: the circle's radius over 2.3 nm.
  static float scale() { return of("circle").at(0).a / R; }
  // The runway-frame position (east, south of the runway's centre) of the
  // map point whose upper label is `upper` and lower label `lower`, found
  // with the aircraft nose north.
  void where(const std::string& upper, const std::string& lower, float& x, float& z, float dx = -2) const {
    const std::vector<call> t = of("text");
    for (size_t k = 1; k < t.size(); k++)
      if (t[k].s == lower && t[k - 1].s == upper) {
        x = here_x + (t[k].x - dx) / scale();
        z = here_z - (t[k].y + 12 + 100) / scale();
        return;
      }
    ADD_FAILURE() << "no point labelled " << upper << "/" << lower;
  }
  float here_x = 0, here_z = 0;
};

TEST_F(LegacyShuttle, RangeScaleStretchesEachPageTowardItsNearEnd) {
  for (int p = 0; p <= 6; p++) {
    OLD_orb.EFIS_mode = p;
    const float lo = OLD_nomin_dis[p + 1], hi = OLD_nomin_dis[p];
    EXPECT_NEAR(OLD_TAEM_disX(lo), -47, 1e-3) << "page " << p;
    EXPECT_NEAR(OLD_TAEM_disX(hi), 91, 1e-3) << "page " << p;
    const float quarter = OLD_TAEM_disX(lo + 0.25f * (hi - lo));
    if (p <= 2) {
      EXPECT_NEAR(quarter, 22, 1e-3) << "page " << p;
    }
    // Inside the near end the power has no value: held at the near end.
    EXPECT_EQ(OLD_TAEM_disX(lo - 1), -47) << "page " << p;
    EXPECT_EQ(OLD_TAEM_disX(NAN), -47) << "page " << p;
  }
  // The stretch differs by page: 0.67 and 0.75 put a quarter further left.
  OLD_orb.EFIS_mode = 3;
  EXPECT_NEAR(OLD_TAEM_disX(166 + 0.25f * 212), 138 * std::pow(0.25, 0.67) - 47, 1e-3);
  for (int p : {-1, 7, 999}) {
    OLD_orb.EFIS_mode = p;
    EXPECT_EQ(OLD_TAEM_disX(500), 0) << "page " << p;
  }
}

TEST_F(LegacyShuttle, RangeToGoPicksThePageAndItsTab) {
  struct {
    float dis;
    const char* tab;
    const char* title;
  } cases[] = {{1100, "ET1", "Entry Trajectory 1: Relative Velocity"},
               {1099.9f, "ET2", "Entry Trajectory 2: Relative Velocity"},
               {300, "ET4", "  Entry Trajectory 4: Total Energy   "},
               {16, "VS1", "   Vertical Situation 1: Altitude    "},
               {15.9f, "VS2", "   Vertical Situation 2: Altitude    "},
               {0, "VS2", "   Vertical Situation 2: Altitude    "}};
  for (const auto& c : cases) {
    OLD_orb.dis_nm = c.dis;
    pass(190);
    ASSERT_NE(text(c.title), nullptr) << c.dis;
    EXPECT_EQ(text(c.title)->colour, GREEN);
    // The current tab's text is bright, the others dim; one filled box is
    // bright behind it.
    for (const call& t : of("text"))
      if (t.s.size() == 3 && (t.s.rfind("ET", 0) == 0 || t.s.rfind("VS", 0) == 0)) {
        EXPECT_EQ(t.colour, t.s == c.tab ? BRIGHT_GREEN : GREEN) << c.dis << " " << t.s;
      }
    int bright_boxes = 0;
    for (const call& f : of("fill")) bright_boxes += f.colour == GREEN;
    EXPECT_EQ(bright_boxes, 1) << c.dis;
    // The plot frame spans -67..111 by -98..98.
    ASSERT_EQ(of("frame").size(), 1u);
    EXPECT_EQ(of("frame")[0].x, -67);
    EXPECT_EQ(of("frame")[0].a, 178);
  }
  // The first page's range labels: 1100 at the left, 5053 right-aligned.
  // The nominal line from its near breakpoint (-47, -78) to its far one
  // (91, 78), the corridor 20 units to each side; a vehicle on the near
  // breakpoint's speed and range sits on the line's lower end.
  OLD_orb.dis_nm = 1100;
  flt[0].V_msc = 19000 / 3.2808399f;
  pass(190);
  std::vector<call> nominal;
  for (const call& l : of("line"))
    if (l.y == -78 && l.b == 78) nominal.push_back(l);
  ASSERT_EQ(nominal.size(), 3u);
  const float offset[3] = {-20, 0, 20};
  const int colour[3] = {64, GREEN, 64};
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(nominal[k].x, -47 + offset[k], 1e-3) << k;
    EXPECT_NEAR(nominal[k].a, 91 + offset[k], 1e-3) << k;
    EXPECT_EQ(nominal[k].colour, colour[k]) << k;
  }
  call orbiter{};
  for (const call& n : of("needle"))
    if (n.colour == 43) orbiter = n;
  EXPECT_NEAR(orbiter.x, -47, 1e-3);
  EXPECT_NEAR(orbiter.y, -78, 0.01f);
  OLD_orb.dis_nm = 2000;
  pass(190);
  ASSERT_NE(text("1100nm"), nullptr);
  EXPECT_EQ(text("1100nm")->x, -65);
  ASSERT_NE(text("5053nm"), nullptr);
  EXPECT_EQ(text("5053nm")->x, 111 - 36);
}

TEST_F(LegacyShuttle, ApproachPointsOfANorthboundRunway) {
  horz_at(0, -30 * NM);
  // Touchdown half a length south of the centre; the final-approach point
  // 7 nm south of it, the circle's centre 2.3 nm west of that, fix 1 west
  // of the centre and fix 2 south of it.
  const float td_z = HALF, fa_z = HALF + 7 * NM;
  struct {
    const char *upper, *lower;
    float x, z, dx;
  } points[] = {{"o", "XSHU", 0, td_z, -11}, {"o", "3", 0, fa_z, -2}, {"o", "1", -2 * R, fa_z, -2},
                {"o", "2", -R, fa_z + R, -2}};
  for (const auto& p : points) {
    float x = 0, z = 0;
    where(p.upper, p.lower, x, z, p.dx);
    EXPECT_NEAR(x, p.x, 3) << p.lower;
    EXPECT_NEAR(z, p.z, 3) << p.lower;
  }
  const call c = of("circle").at(0);
  EXPECT_NEAR(here_x + c.x / scale(), -R, 3);
  EXPECT_NEAR(here_z - (c.y + 100) / scale(), fa_z, 3);
  // Far from every point: fix 1 next, the range its distance plus the
  // legs fix 1 - fix 2 - final-approach point - touchdown.
  const float to_f1 = std::hypot(-2 * R, fa_z + 30 * NM) / NM;
  EXPECT_NEAR(OLD_orb.dis_nm, to_f1 + 2.3f * std::sqrt(2.0f) * 2 + 7, 0.01f);
  EXPECT_EQ(rwy_wrl, 0);
  // Clipped to the map square and released.
  EXPECT_EQ(of("clip").size(), 1u);
  EXPECT_EQ(calls.back().what, "unclip");
}

TEST_F(LegacyShuttle, FixTwoBeforeFixOnePassesBothAndSteersForTheFinalApproach) {
  destination(0, 9);  // the seventh runway is the one flown
  env.mag_var = -60;
  const float fa_z = HALF + 7 * NM;
  horz_at(-R + 0.5f * NM, fa_z + R);  // half a mile east of fix 2
  EXPECT_EQ(rwy_wrl, 6);
  EXPECT_EQ(OLD_orb.has_HACfix1, 1);
  EXPECT_EQ(OLD_orb.has_HACfix2, 1);
  EXPECT_EQ(OLD_orb.has_finalapp, 0);
  float x = 0, z = 0;
  where("x", " ", x, z);  // fix 1 (the first passed point drawn)
  EXPECT_NEAR(x, -2 * R, 3);
  EXPECT_EQ(text("1"), nullptr);
  EXPECT_EQ(text("2"), nullptr);
  EXPECT_NE(text("3"), nullptr);
  // The final-approach point lies R east less half a mile and R north:
  // a bearing under 45 degrees; with the variation of -60 the hold wraps
  // into 0..360.
  const float bearing = std::atan2(R - 0.5f * NM, R) * 57.29578f;
  EXPECT_NEAR(nav.hdg_hold_mag, bearing - 60 + 360, 0.01f);
  // Only a new flight clears the latches; far away again they stay set.
  horz_at(0, -30 * NM);
  EXPECT_EQ(OLD_orb.has_HACfix2, 1);
  mnw.first_miss_cycle = 1;
  horz_at(0, -30 * NM);
  EXPECT_EQ(OLD_orb.has_HACfix1 + OLD_orb.has_HACfix2 + OLD_orb.has_finalapp, 0);
  EXPECT_NE(text("1"), nullptr);
}

TEST_F(LegacyShuttle, MapScaleFitsPointsAheadButNeverWidensForPointsBehind) {
  // North of the runway, nose north: everything lies behind.
  horz_at(0, -30 * NM);
  EXPECT_NEAR(scale(), 200 / (10 * NM), 1e-7);
  // South of the approach, nose north: the circle and the runway lie ahead
  // and fill the 200 units above the aircraft.
  horz_at(0, 60 * NM);
  const float farthest_back = -(60 * NM - HALF);  // touchdown, ahead
  EXPECT_NEAR(scale(), -200 / farthest_back, 1e-7);
  EXPECT_NEAR(of("needle").back().y, -100, 1e-6);
}

TEST_F(LegacyShuttle, DestinationsWithoutAnAirportRunwayDrawTitleOnlyOrNothing) {
  struct {
    const char* what;
    int type, index, runways;
  } cases[] = {{"index -1", 1, -1, 1},
               {"index beyond the list", 1, 1, 1},
               {"a navaid", 2, 0, 1},
               {"an airport without runways", 1, 0, 0}};
  for (const auto& c : cases) {
    destination(0, c.runways);
    nav.gps_type = c.type;
    nav.gps_use_index = c.index;
    nav.hdg_hold_mag = 123;
    OLD_orb.dis_nm = 77;
    pass(189);
    EXPECT_EQ(texts(), std::vector<std::string>{"Horizontal Situation 1"}) << c.what;
    EXPECT_EQ(calls.size(), 1u) << c.what;
    EXPECT_EQ(nav.hdg_hold_mag, 123) << c.what;
    EXPECT_EQ(OLD_orb.dis_nm, 77) << c.what;
    pass(190);
    EXPECT_TRUE(calls.empty()) << c.what;
  }
}

TEST_F(LegacyShuttle, PrimaryTapesDrawWithoutAvionicsTheGlassCentreIsHandedOn) {
  flt[0].alpha = 8;
  flt[0].Mach = 1.5f;
  flt[0].g_axil = -1;
  struct {
    float v_msc, alpha_shown;
  } speeds[] = {{0.5f, 4}, {-3, 0}, {50, 8}};
  for (int avionics : {1, 0})
    for (const auto& v : speeds) {
      set.avionics = avionics;
      flt[0].V_msc = v.v_msc;
      pass(188);
      // The horizon above, the HSI below: their drawers gate themselves.
      ASSERT_EQ(of("horizon").size(), 1u);
      EXPECT_EQ(of("horizon")[0].oy, OY + 70);
      ASSERT_EQ(of("hsi").size(), 1u);
      EXPECT_EQ(of("hsi")[0].oy, OY - 75);
      const std::vector<call> tapes = of("tape");
      ASSERT_EQ(tapes.size(), 5u);
      EXPECT_EQ(tapes[0].x, v.alpha_shown) << v.v_msc;
      EXPECT_EQ(tapes[0].ox, OX - 100);
      EXPECT_EQ(tapes[0].oy, OY + 70);
      // Deceleration: dark scale on light grey, in ft/s^2, negatives shown.
      EXPECT_EQ(tapes[4].colour, 68);
      EXPECT_NEAR(tapes[4].x, 9.8f * 3.2808399f, 1e-3);
      EXPECT_EQ(tapes[4].b, 2);
      EXPECT_EQ(tapes[4].a, 67);
      EXPECT_EQ(tapes[4].oy, OY - 75);
      for (const char* t : {"ALPH", "KIAS", "VERT", "ALT", "DEC", "MACH"}) EXPECT_NE(text(t), nullptr) << t;
      const call* mach = text("MACH");
      EXPECT_EQ(mach->ox, OX);
      EXPECT_EQ(mach->oy, OY);
    }
  // The origin comes back to the slot's.
  EXPECT_EQ(mnw.win_x, OX);
  EXPECT_EQ(mnw.win_y, OY);
}

TEST_F(LegacyShuttle, OrbiterOutsideTheFrameIsPinnedToItsEdgeAndBlinks) {
  flt[0].V_msc = 22000 / 3.2808399f;  // inside page 0's speed range
  flt[0].the = 12;
  struct {
    float dis, time;
    bool drawn;
    float x;
  } cases[] = {{6300, 100.0f, true, 111},   // past the right edge, even half-second
               {6300, 100.5f, false, 0},    // odd half-second
               {6300, 101.25f, true, 111},  // 202.5 -> 202, even
               {3000, 100.5f, true, -999}}; // inside: always
  for (const auto& c : cases) {
    OLD_orb.dis_nm = c.dis;
    mnw.totl_time = c.time;
    pass(190);
    std::vector<call> orbiter;
    for (const call& n : of("needle"))
      if (n.colour == 43) orbiter.push_back(n);
    ASSERT_EQ(orbiter.size(), c.drawn ? 1u : 0u) << c.dis << " at " << c.time;
    if (!c.drawn) continue;
    EXPECT_EQ(orbiter[0].a, 12);
    if (c.x != -999) {
      EXPECT_EQ(orbiter[0].x, c.x);
    } else {
      EXPECT_LT(orbiter[0].x, 111);
    }
  }
  // On a slot of size 0.8 the symbol still stands on the frame's edge: the
  // needle routine, which scales what it is given, gets 111 / 0.8.
  OLD_orb.dis_nm = 6300;
  mnw.totl_time = 100;
  pass(190, 0.8f);
  std::vector<call> small;
  for (const call& n : of("needle"))
    if (n.colour == 43) small.push_back(n);
  ASSERT_EQ(small.size(), 1u);
  EXPECT_NEAR(small[0].x * 0.8f, 111, 1e-3);
  // A range just past 6,282 nm crosses the edge: x above 111 before pinning.
  OLD_orb.EFIS_mode = 0;
  EXPECT_LT(OLD_TAEM_disX(6280), 111);
  EXPECT_GT(OLD_TAEM_disX(6284), 111);
}

TEST_F(LegacyShuttle, TrailRebuildsOnAPageChangeAndSamplesByThePagesInterval) {
  flt[0].V_msc = 22000 / 3.2808399f;
  OLD_orb.dis_nm = 3000;
  pass(190);  // the first pass (page 999 before) rebuilds at the orbiter
  const float x0 = OLD_TAEM_disX(3000);
  for (int k = 0; k < 6; k++) EXPECT_EQ(OLD_orb.orb_path_x[k], x0) << k;
  EXPECT_EQ(OLD_orb.orb_index, 1);  // and takes a point at once
  // Within 30 s nothing is taken; after 30 s the next slot is.
  OLD_orb.dis_nm = 2500;
  mnw.totl_time = 129;
  pass(190);
  EXPECT_EQ(OLD_orb.orb_index, 1);
  mnw.totl_time = 130.5f;
  pass(190);
  EXPECT_EQ(OLD_orb.orb_index, 2);
  EXPECT_EQ(OLD_orb.orb_path_x[1], OLD_TAEM_disX(2500));
  EXPECT_EQ(OLD_orb.orb_path_x[0], x0);
  int dots = 0;
  for (const call& n : of("needle")) dots += n.colour == 41;
  EXPECT_EQ(dots, 7);  // six trail points and the predictor
  // On the altitude pages there is no trail, no predictor.
  OLD_orb.dis_nm = 10;
  pass(190);
  for (const call& n : of("needle")) EXPECT_EQ(n.colour, 43);
  EXPECT_NE(text("energy -nom"), nullptr);
  EXPECT_EQ(text("alp dec"), nullptr);
}

TEST_F(LegacyShuttle, DesiredAngleOfAttackIsFortyFromFourteenThousandFeetASecond) {
  OLD_orb.dis_nm = 800;
  struct {
    float fps, alpha;
  } cases[] = {{14000, 40}, {20000, 40}, {13000, 4.177f + 0.0041f * 13000 - 1.0907e-07f * 13000 * 13000}};
  for (const auto& c : cases) {
    flt[0].V_msc = c.fps / 3.2808399f;
    pass(190);
    const call* desired = nullptr;
    for (const call& t : of("text"))
      if (t.s == ">" && t.colour == LIGHT_BLUE && t.x == -99) desired = &t;
    ASSERT_NE(desired, nullptr) << c.fps;
    EXPECT_NEAR(desired->y, 3.5f * c.alpha - 98, 0.01f) << c.fps;
  }
}

TEST_F(LegacyShuttle, EnergyReferenceOfOneOrLessDividesAsOne) {
  // No number, or a point so far left on ET1 that the line's value is
  // below 1: the ratio is the speed itself.
  for (float x : {NAN, -1.0e5f}) {
    const entry_reference r = entry_reference_on(0, x, 15000, 2.0e6f);
    EXPECT_FALSE(r.energy_ref > 1) << x;
    EXPECT_EQ(r.energy_rat, 15000) << x;
  }
}

}  // namespace
