// The legacy panel's engine and airspeed gauges with their adaptive scales:
// needles, counters and numbers recorded on their way out, marks, numbers
// and limit arcs read back from the recorded drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/legacy/legacy_atlas.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace legacy_gauge_test {

// One recorded call of the needle routine, its arguments in call order. draw() empties all four
// records before it calls the gauge, so after a draw they hold that gauge's calls alone.
struct needle_call {
  float x, y, angle;
  int kind;
};
struct counter_call {
  float x, y, fnum;
  int dig;
};
std::vector<needle_call> needles;
std::vector<counter_call> counters;
std::vector<float> numbers;
std::vector<std::string> strings;

}  // namespace legacy_gauge_test

using namespace legacy_gauge_test;

// The __wrap_ prefix is the linker's --wrap convention: calls to the mangled name land here
// instead of in the real routine. The rest of the name encodes the parameter types (fffi is three
// floats and an int), so a changed signature needs a changed name. Nothing is forwarded, so
// needles leave no quads in the recorded drawing.
extern "C" void __wrap__Z19OLD_plot_INS_needlefffi(float x, float y, float angle, int kind) {
  needles.push_back({x, y, angle, kind});
}
extern "C" void __wrap__Z25OLD_plot_solid_tape_groupfffi(float x, float y, float fnum, int dig) {
  counters.push_back({x, y, fnum, dig});
}
// Keeps just the value; where and how the number is drawn is dropped. Scale numbers are read back
// from their quads by labels() instead.
extern "C" void __wrap__Z14OLD_OGL_numberifffiiii(int, float, float, float input, int, int, int, int) {
  numbers.push_back(input);
}
// A null caption is stored as an empty string, because building a std::string from a null pointer
// is undefined.
extern "C" void __wrap__Z14OLD_OGL_stringiffPKcfi(int, float, float, const char* input, float, int) {
  strings.push_back(input ? input : "");
}

namespace legacy_gauge_test {

// reset() places the slot here and the readers below subtract the same point, so the positions the
// tests compare are relative to the gauge's centre.
constexpr float CX = 400, CY = 300;  // the slot origin of every gauge here
const float NaN = std::numeric_limits<float>::quiet_NaN();

// The recorded quads of GL_QUADS batches (arc strips left out).
std::vector<std::vector<gl_record::vertex>> quads() {
  // Each batch is cut into groups of four vertices; the k + 3 bound drops an incomplete group at
  // the end.
  std::vector<std::vector<gl_record::vertex>> out;
  for (const gl_record::primitive& p : gl_record::got().prims)
    if (p.mode == GL_QUADS)
      for (size_t k = 0; k + 3 < p.v.size(); k += 4) out.push_back({p.v[k], p.v[k + 1], p.v[k + 2], p.v[k + 3]});
  return out;
}

// A scale mark read back: its angle from the centre (degrees, -180..180),
// its distance from the centre, its height over the centre (tapes), and
// whether it is a numbered one.
struct mark {
  float angle, radius, x1, x2, y;
  bool numbered;
};
// Marks are told from other quads by their texture coordinates alone, so this depends on where the
// atlas keeps them. The order drawn is kept, which lets tests use front() and back() as the
// scale's ends.
std::vector<mark> marks() {
  std::vector<mark> out;
  for (const auto& q : quads()) {
    const float s = q[0].s * 512, t = q[0].t * 512;
    // The first vertex decides: its texture coordinates, scaled by 512, must fall in the marks'
    // narrow window. Within it, s below 335 is the numbered kind and the rest are plain.
    if (s < 329 || s > 342 || t < 97.5f || t > 98.5f) continue;
    float x = 0, y = 0;
    for (const auto& v : q) x += v.x / 4, y += v.y / 4;
    const float xmin = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), xmax = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    // atan2 takes x before y, so 0 degrees is straight up and angles grow clockwise: a mark right
    // of the centre reads 90, one left of it -90. The position is the mean of the four corners, so
    // the radius is that of the mark's middle.
    out.push_back({std::atan2(x - CX, y - CY) * 57.29578f, std::hypot(x - CX, y - CY), xmin - CX, xmax - CX, y - CY,
                   s < 335});
  }
  return out;
}
std::vector<mark> numbered(const std::vector<mark>& m) {
  std::vector<mark> out;
  for (const mark& k : m)
    if (k.numbered) out.push_back(k);
  return out;
}

// The scale's numbers in the order drawn, the points counted apart, and
// where each number's first glyph stands.
struct label {
  std::string text;
  float x, y;
};
// Set by labels(), which starts it again from zero, so it must be read after the labels() call it
// belongs to.
int points = 0;
std::vector<label> labels() {
  points = 0;
  std::vector<label> out;
  float last_x = 0, last_y = 0;
  for (const auto& q : quads()) {
    const float t = q[0].t * 512;
    const legacy_atlas::charset_info* cs = nullptr;
    // A quad is a glyph if its t lies in the row of either character set, with half a unit of
    // slack below the row's start. Quads in neither row, such as marks, are skipped.
    for (int c : {116, 117})
      if (t >= legacy_atlas::charset_of(c)->t0 - 0.5f && t < legacy_atlas::charset_of(c)->t0 + 10.5f) cs = legacy_atlas::charset_of(c);
    if (!cs) continue;
    // The glyph's column in its set, rounded to the nearest cell so that small float errors in s
    // don't pick the neighbour.
    const int k = (int)std::lround((q[0].s * 512 - cs->s0) / cs->w);
    const char ch = legacy_atlas::cell_char(cs->map, k);
    if (ch == '.') {
      points++;
      continue;
    }
    // A glyph joins the current number if it is on the same line and 5 units right of the last
    // digit; otherwise it starts a new one. Points leave last_x alone, so digits read on across
    // them and 1.20 comes back as "120". The set's shift is taken off to give the place the number
    // was put at.
    if (out.empty() || q[0].y != last_y || std::fabs(q[0].x - last_x - 5) > 0.01f)
      out.push_back({"", q[0].x - CX - cs->shift, q[0].y - CY});
    out.back().text += ch;
    last_x = q[0].x, last_y = q[0].y;
  }
  return out;
}
std::vector<std::string> texts(const std::vector<label>& l) {
  std::vector<std::string> out;
  for (const label& k : l) out.push_back(k.text);
  return out;
}

// The limit arcs: each strip's colour and the angles (degrees) of its
// first and last vertex pairs, with its pair count.
struct strip {
  std::array<float, 4> colour;
  float from, to;
  int pairs;
  float r_in, r_out;
};
// A strip's vertices come in pairs, inner then outer, so v[0] and v[1] give the two radii and
// v[size - 2] is the inner vertex of the last pair. Angles follow the same clockwise-from-up rule
// as marks().
std::vector<strip> strips() {
  std::vector<strip> out;
  for (const auto& p : gl_record::got().prims) {
    if (p.mode != GL_QUAD_STRIP || p.v.size() < 2) continue;
    auto ang = [](const gl_record::vertex& v) { return std::atan2(v.x - CX, v.y - CY) * 57.29578f; };
    out.push_back({p.colour, ang(p.v[0]), ang(p.v[p.v.size() - 2]), (int)p.v.size() / 2,
                   std::hypot(p.v[0].x - CX, p.v[0].y - CY), std::hypot(p.v[1].x - CX, p.v[1].y - CY)});
  }
  return out;
}

class LegacyGaugeTest : public panel_fixture::DrawTest {
 protected:
  // The set-up proper is in reset(), so that table tests can start each row from the same aircraft
  // without running the base fixture again.
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    reset();
  }
  // A powered single of zeroed limits, its gauge at the slot origin.
  void reset() {
    panel_fixture::powered_aircraft();
    panel_fixture::make_slot(0, 294, CX, CY);
    ren.cockpit_lite_on = 0;
    ren.current_alpha = 1;
    ren.night_vision_on = 0;
    mnw.tex_res = 2;
    // With no panel image available the gauges draw their own scales; tests that want just the
    // needles set element 0.
    std::memset(ren.view_bmp_avail, 0, sizeof ren.view_bmp_avail);
    // Angular speeds are stored in radians per second; rsctorpm, 60 over two pi, turns them into
    // rpm.
    con.radtodeg = 57.29578f, con.degtorad = 1 / 57.29578f;
    con.rsctorpm = 60 / 6.2831853f;
    con.kgstolbs = 2.2046226f, con.sl_P_pas = 101325, con.msctokts = 1.943844f;
    // Sea-level air: speed of sound in metres per second and a density ratio of 1.
    con.lcl_a = 340.29f, con.lcl_sig = 1;
    veh[0].num_engines = 1;
    // The arc tests recognise limits by these colours: 1 red, 2 yellow, 13 green, 16 blue. Colours
    // 0 and 45 are both white, so a test can't tell them apart.
    OGL_assigncolor(0, 1, 1, 1);
    OGL_assigncolor(1, 0.8f, 0, 0);
    OGL_assigncolor(2, 1, 1, 0.2f);
    OGL_assigncolor(13, 0, 0.8f, 0);
    OGL_assigncolor(16, 0.4f, 0.4f, 1);
    OGL_assigncolor(45, 1, 1, 1);
    testkit::clear_alerts();
  }
  // Records and recorder both start afresh, so results needed after a second draw must be copied
  // first. Note the order: the gauge takes the offsets before engine and ec, while here they come
  // last because few tests need them.
  void draw(int type, int en = 0, int ec = 0, float dx = 0, float dy = 0) {
    needles.clear(), counters.clear(), numbers.clear(), strings.clear();
    gl_record::start();
    OLD_update_eng_asi(type, dx, dy, en, ec);
  }
  // The propeller of engine en turning at rpm.
  static void prop_rpm(int en, float rpm) { flt[0].POINT_tac_rad[en] = rpm / con.rsctorpm; }
  // The tachometer's top end follows from this as 1.2 times the red line: 2,700 rpm gives a scale
  // to 3,240.
  static void prop_redline(float rpm) { veh[0].RSC_redline_PROP = rpm / con.rsctorpm; }
};
class LegacyEngineGauges : public LegacyGaugeTest {};
class LegacyScales : public LegacyGaugeTest {};

// Brings an angle into the range above -180 up to and including 180, so 330 becomes -30. It steps
// by whole turns, so it expects finite angles of a few turns at most.
float wrap180(float a) {
  while (a > 180) a -= 360;
  while (a <= -180) a += 360;
  return a;
}

TEST_F(LegacyEngineGauges, TypesOutsideTheTablesAreFatal) {
  for (int type : {310, 170, 0, 87, 465})
    EXPECT_EQ(testkit::fatal_lines([&] { OLD_update_eng_asi(type, 0, 0, 0, 0); })[0], "Bad OLD_update_eng_asi argument!")
        << type;
  // The control case: a type from the tables raises no alert, which shows that the alerts above
  // come from the type and not from the set-up.
  EXPECT_EQ(testkit::fatal_lines([&] { OLD_update_eng_asi(295, 0, 0, 0, 0); })[0], "no alert");
}

TEST_F(LegacyEngineGauges, ForwardPanelImageCarriesThePanelScales) {
  prop_redline(2700);
  ren.view_bmp_avail[0] = 1;
  draw(301);
  EXPECT_TRUE(marks().empty());
  EXPECT_TRUE(strips().empty());
  EXPECT_EQ(needles.size(), 1u);
  EXPECT_EQ(counters.size(), 1u);
  // The ec form of 1 draws its scale and caption even though the panel image is still marked
  // available.
  draw(295, 0, 1);
  EXPECT_FALSE(marks().empty());
  ASSERT_EQ(needles.size(), 1u);
  EXPECT_EQ(needles[0].kind, 39);
  EXPECT_EQ(strings, std::vector<std::string>{"N1"});
}

TEST_F(LegacyEngineGauges, RangesAndNeedleAngles) {
  struct row {
    const char* what;
    int type, en;
    void (*set)();
    float angle;  // of the main needle
  };
  // Each angle is the value's share of the range times the sweep. Airspeed: (110 - 40) / 140 of
  // 330 degrees is 165. Custom ranges use element 4 for type 294, 5 for 295 and 7 for 296. A high
  // end of 10 under a low end of 20 becomes 21, so 20.5 is mid-scale, 0 degrees.
  const row rows[] = {
      {"adaptive airspeed 40..180 at 110 kt", 80, 0,
       [] { veh[0].Vso_kts = 55, veh[0].Vne_kts = 163, flt[0].v_ind_kts = 110; }, 165},
      {"the same thrust-vectored: 0..180", 80, 0,
       [] { veh[0].Vso_kts = 55, veh[0].Vne_kts = 163, veh[0].vect_EQ = 1, flt[0].v_ind_kts = 90; }, 165},
      {"Mach 0.82 raised to 0..1", 86, 0, [] { veh[0].Mmo = 0.82f, flt[0].Mach = 0.5f; }, 165},
      {"custom range without size: low + 1", 296, 0,
       [] { veh[0].cus_rnd_use[7] = 1, veh[0].cus_rnd_lo_val[7] = 20, veh[0].cus_rnd_hi_val[7] = 10;
            veh[0].cus_rnd_lo_ang[7] = -135, veh[0].cus_rnd_hi_ang[7] = 135, flt[0].ENGN_MPR[0] = 20.5f; }, 0},
      {"two-rate, value at the doubling", 294, 0,
       [] { veh[0].cus_rnd_use[4] = veh[0].cus_non_lin[4] = 1, veh[0].cus_rnd_lo_val[4] = 0;
            // Below the doubling value each unit counts twice: 100 * 2 + 100 = 300 parts over 300
            // degrees, so 100 stands at 200 and 150 at 250.
            veh[0].cus_rnd_hi_val[4] = 200, veh[0].cus_doub_val[4] = 100;
            veh[0].cus_rnd_lo_ang[4] = 0, veh[0].cus_rnd_hi_ang[4] = 300, prop_rpm(0, 100); }, 200},
      {"two-rate, above the doubling at half rate", 294, 0,
       [] { veh[0].cus_rnd_use[4] = veh[0].cus_non_lin[4] = 1, veh[0].cus_rnd_lo_val[4] = 0;
            veh[0].cus_rnd_hi_val[4] = 200, veh[0].cus_doub_val[4] = 100;
            veh[0].cus_rnd_lo_ang[4] = 0, veh[0].cus_rnd_hi_ang[4] = 300, prop_rpm(0, 150); }, 250},
      {"two-rate of no size: the straight rule", 294, 0,
       [] { veh[0].cus_rnd_use[4] = veh[0].cus_non_lin[4] = 1, veh[0].cus_rnd_lo_val[4] = 0;
            // A doubling value of -200 makes the parts cancel, -200 * 2 + 400 = 0. The needle then
            // follows the plain rule, 100 / 200 * 300 = 150, instead of dividing by zero.
            veh[0].cus_rnd_hi_val[4] = 200, veh[0].cus_doub_val[4] = -200;
            veh[0].cus_rnd_lo_ang[4] = 0, veh[0].cus_rnd_hi_ang[4] = 300, prop_rpm(0, 100); }, 150},
      {"mirrored, engine 1", 295, 1,
       [] { veh[0].cus_rnd_use[5] = veh[0].cus_rnd_mirror[5] = 1, veh[0].cus_rnd_lo_val[5] = 0;
            // The plain angle is 50 / 100 * 200 = 100. Engine 1 shows 360 - 100 = 260, while
            // engine 2 in the next row keeps 100.
            veh[0].cus_rnd_hi_val[5] = 100, veh[0].cus_rnd_lo_ang[5] = 0, veh[0].cus_rnd_hi_ang[5] = 200;
            flt[0].ENGN_N1_[1] = 50; }, 260},
      {"mirrored, engine 2", 295, 2,
       [] { veh[0].cus_rnd_use[5] = veh[0].cus_rnd_mirror[5] = 1, veh[0].cus_rnd_lo_val[5] = 0;
            veh[0].cus_rnd_hi_val[5] = 100, veh[0].cus_rnd_lo_ang[5] = 0, veh[0].cus_rnd_hi_ang[5] = 200;
            flt[0].ENGN_N1_[2] = 50; }, 100},
      {"tail-rotor propeller: engine 1's high end halved", 294, 1,
       [] { prop_redline(2500), veh[0].prop_type[1] = 5, veh[0].prop_gear_rat[0] = 2, veh[0].prop_gear_rat[1] = 4;
            // A red line of 2,500 gives a top end of 3,000. Gear ratios of 2 and 4 scale engine
            // 1's to 1,500, so 1,500 rpm is full scale. With the second ratio 0, taken as 1, the
            // top is 6,000 and 3,000 rpm is mid-scale.
            prop_rpm(1, 1500); }, 135},
      {"the same on engine 0", 294, 0,
       [] { prop_redline(2500), veh[0].prop_type[1] = 5, veh[0].prop_gear_rat[0] = 2, veh[0].prop_gear_rat[1] = 4;
            prop_rpm(0, 1500); }, 0},
      {"a gear ratio of 0 counts as 1", 294, 1,
       [] { prop_redline(2500), veh[0].prop_type[1] = 5, veh[0].prop_gear_rat[0] = 2, veh[0].prop_gear_rat[1] = 0;
            prop_rpm(1, 3000); }, 0},
  };
  for (const row& w : rows) {
    // The setters fill in just the fields their row needs, so leftovers from the row before would
    // change the range.
    reset();
    veh[0].num_engines = 3;
    ren.view_bmp_avail[0] = 1;  // no scale pass: the ends stay as the range made them
    w.set();
    draw(w.type, w.en);
    // The main needle is the last one drawn; an airspeed dial with a Mach limit draws its
    // maximum-speed needle before it.
    ASSERT_FALSE(needles.empty()) << w.what;
    EXPECT_NEAR(needles.back().angle, w.angle, 0.01f) << w.what;
  }
}

TEST_F(LegacyEngineGauges, AirspeedNeedlesAndCounter) {
  // 35,000 ft of the 1976 standard atmosphere: the maximum speed is 263.1 kt.
  con.lcl_a = 296.54f, con.lcl_sig = 0.30987f;
  // The maximum is 0.82 * 296.54 m/s * 1.943844, about 472.7 kt, times the square root of the
  // density ratio 0.30987, about 0.5567, which gives 263.1 kt.
  veh[0].Mmo = 0.82f, veh[0].Vso_kts = 100, veh[0].Vne_kts = 400;
  flt[0].v_ind_kts = 250, flt[0].Mach = 0.8f;
  draw(85);
  ASSERT_EQ(needles.size(), 2u);
  // 80..420 kt, snapped to 100 by the scale's numbers every 50.
  EXPECT_EQ(needles[0].kind, 2);
  // The range is 320 kt wide after the snap, 100 to 420, over 330 degrees: the maximum stands near
  // 168.2 and the 250 kt needle near 154.7.
  EXPECT_NEAR(needles[0].angle, (263.1f - 100) / 320 * 330, 0.1f);
  EXPECT_EQ(needles[1].kind, 1);
  EXPECT_NEAR(needles[1].angle, (250.0f - 100) / 320 * 330, 0.01f);
  EXPECT_NEAR(n_ang_bar, needles[0].angle, 1e-4);
  EXPECT_FLOAT_EQ(n_vel_ind, 250);
  EXPECT_FLOAT_EQ(n_mach_no, 0.8f);
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_FLOAT_EQ(counters[0].x, -10);
  EXPECT_FLOAT_EQ(counters[0].y, -21);
  EXPECT_EQ(counters[0].dig, 3);

  // The preset dials' law, drawn for the type asked whatever the slot's.
  veh[0].Mmo = 0;
  flt[0].v_ind_kts = 120;
  ins_type = 80;
  draw(74);
  ASSERT_EQ(needles.size(), 1u);
  EXPECT_NEAR(needles[0].angle, 206, 0.01f);
  EXPECT_EQ(ins_type, 80);
  EXPECT_TRUE(marks().empty());
}

TEST_F(LegacyEngineGauges, FormsAndRotors) {
  // Torque against a maximum of 1 or less: newton metres times 100.
  veh[0].trq_max_eng = 0.5f;
  flt[0].ENGN_TRQ_nm[0] = 7;
  draw(319);
  EXPECT_EQ(numbers, std::vector<float>{700});
  EXPECT_TRUE(needles.empty());
  // With the battery this low the display goes blank: no number and no quads at all.
  flt[0].ENGN_bat_volt[0] = 0.1f;
  draw(319);
  EXPECT_TRUE(numbers.empty());
  EXPECT_TRUE(quads().empty());

  // ECAM tapes of three engines: the last carries scale and caption, none a counter.
  veh[0].num_engines = 3;
  for (int e = 0; e < 3; e++) {
    // ec 1 asks for the tape with scale and caption, ec 2 for the bare tape; the offset sets the
    // three side by side.
    draw(309, e, e == 2 ? 1 : 2, 6.0f * e, -10);
    EXPECT_EQ(marks().empty(), e != 2) << e;
    EXPECT_EQ(strings.size(), e == 2 ? 1u : 0u) << e;
    EXPECT_TRUE(counters.empty()) << e;
  }
  // A panel tape: its counter above, its bar from the low end to the value.
  flt[0].ENGN_N1_[0] = 50;
  draw(309);
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_FLOAT_EQ(counters[0].y, 43);
  const auto bar = quads();
  // One quad in all means that the panel form draws neither marks nor numbers of its own, just the
  // bar.
  ASSERT_EQ(bar.size(), 1u);
  // min and max make the check hold whichever way the bar's edge runs. At 50 of 0..100 it fills
  // half of 81 units, from -48 to -7.5.
  EXPECT_FLOAT_EQ(std::min(bar[0][0].y, bar[0][1].y) - CY, -48);
  EXPECT_FLOAT_EQ(std::max(bar[0][0].y, bar[0][1].y) - CY, -48 + 81 * 0.5f);

  // The helicopter's rotor and two engines.
  veh[0].num_engines = 2;
  veh[0].RSC_redline_ENGN = 3000 / con.rsctorpm;
  draw(322);
  EXPECT_EQ(needles.size(), 3u);
  // The gyroplane: each rotor thrust point reads its own speed.
  veh[0].num_engines = 1, veh[0].num_thrustpoints = 3;
  veh[0].engn_type[0] = 0;
  veh[0].prop_type[1] = 3, veh[0].prop_type[2] = 7;
  // The rotors' speeds appear tenfold, so 100 and 200 rpm read as 1,000 and 2,000 on a scale to
  // 3,600, which is 1.2 times the engine red line of 3,000.
  flt[0].POINT_tac_rad[1] = 100 / con.rsctorpm, flt[0].POINT_tac_rad[2] = 200 / con.rsctorpm;
  ren.view_bmp_avail[0] = 1;
  veh[0].cus_rnd_mirror[4] = 1;
  draw(323);
  ASSERT_EQ(needles.size(), 3u);
  // The plain angle is -135 + 75 = -60, and mirroring gives 420. Needle angles aren't brought back
  // into one turn, so the expected value isn't either.
  EXPECT_NEAR(needles[1].angle, 360 - (-135 + 1000 / 3600.0f * 270), 0.01f);  // thrust point 1, mirrored
  EXPECT_NEAR(needles[2].angle, -135 + 2000 / 3600.0f * 270, 0.01f);
}

TEST_F(LegacyEngineGauges, OutsideValuesKeepEveryNeedleFinite) {
  prop_redline(2700);
  // No intake area and no sea-level pressure leave the pressure-ratio range with a zero divisor.
  veh[0].face_jet = 0, con.sl_P_pas = 0, veh[0].thrust_max = 1e5f;
  const float values[] = {NaN, std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
  for (float v : values) {
    flt[0].ENGN_N1_[0] = flt[0].ENGN_EPR[0] = flt[0].v_ind_kts = flt[0].Mach = flt[0].vvi_ind_fpm = v;
    prop_rpm(0, v);
    for (int type : {294, 297, 302, 80, 86, 440, 309}) {
      draw(type);
      for (const needle_call& n : needles) EXPECT_TRUE(std::isfinite(n.angle)) << type << " at " << v;
      // The cap bounds the work as well as the picture: a wild range must not turn into an endless
      // run of marks.
      EXPECT_LE(marks().size(), 400u);
    }
  }
  // A far-from-zero custom scale, and one beyond any reading: no scale, no stall.
  veh[0].cus_rnd_use[5] = 1, veh[0].cus_rnd_lo_val[5] = 1e9f, veh[0].cus_rnd_hi_val[5] = 1e9f + 1;
  veh[0].cus_rnd_lo_ang[5] = -135, veh[0].cus_rnd_hi_ang[5] = 135;
  draw(295);
  EXPECT_TRUE(marks().empty());
  EXPECT_EQ(needles.size(), 1u);
  veh[0].cus_rnd_lo_val[5] = NaN, veh[0].cus_rnd_hi_val[5] = 1e6f;
  draw(295);
  EXPECT_LE(marks().size(), 400u);
  ins_size = 0;
  draw(295);
  EXPECT_LE(marks().size(), 400u);
}

// ---- scales ---------------------------------------------------------------------------

TEST_F(LegacyScales, LadderPicksMarksAndNumbers) {
  struct row {
    const char* what;
    int type;
    float size;
    void (*set)();
    int marks;
    float first, last;  // angles of the first and last marks
    std::vector<std::string> numbers;
    int points;
  };
  // Counts up to and including the last value, provided the step lands on it: list(0, 30, 5) ends
  // with "30".
  auto list = [](int from, int to, int by) {
    std::vector<std::string> out;
    for (int n = from; n <= to; n += by) out.push_back(std::to_string(n));
    return out;
  };
  // Marks every 100 rpm from 0 to 3,200 are 33, and one at the top end, 3,240, makes 34; at size 2
  // the step is 50, giving 65 + 1. The pressure-ratio scale has its last mark at 2.0, short of its
  // 2.4 end, hence 270 / 1.4 degrees from the start. Its texts are 100 to 200 because labels()
  // leaves out the points.
  const row rows[] = {
      {"propeller RPM to 3,240", 294, 1, [] { veh[0].RSC_redline_PROP = 2700 / con.rsctorpm; }, 34, -135, 135,
       list(0, 30, 5), 0},
      {"the same at size 2", 294, 2, [] { veh[0].RSC_redline_PROP = 2700 / con.rsctorpm; }, 66, -135, 135,
       list(0, 32, 2), 0},
      {"vertical speed", 440, 1, [] {}, 21, 110, 80, {"10", "5", "0", "5", "10"}, 0},
      {"Mach 0..1", 86, 1, [] { veh[0].Mmo = 0.82f; }, 21, 0, -30, list(0, 100, 20), 6},
      {"EPR 1.0..2.4", 297, 1, [] { veh[0].thrust_max = 1.4f * 101325, veh[0].face_jet = 1; }, 21, -135,
       -135 + 270 / 1.4f, list(100, 200, 20), 6},
      // A shrunk dial keeps its marks; its numbers, which keep their size,
      // stand far enough apart to read ("40" and "60" would run together).
      {"N1 at size 1", 295, 1, [] {}, 21, -135, 135, list(0, 100, 20), 0},
      {"N1 at size 0.5", 295, 0.5f, [] {}, 21, -135, 135, list(0, 100, 50), 0},
      {"EPR at size 0.5", 297, 0.5f, [] { veh[0].thrust_max = 1.4f * 101325, veh[0].face_jet = 1; }, 21, -135,
       -135 + 270 / 1.4f, list(100, 200, 50), 3},
  };
  for (const row& w : rows) {
    reset();
    ins_size = w.size;
    w.set();
    draw(w.type);
    const std::vector<mark> m = marks();
    // The count must hold before going on, since front() and back() need at least one mark.
    ASSERT_EQ((int)m.size(), w.marks) << w.what;
    EXPECT_NEAR(m.front().angle, wrap180(w.first), 0.05f) << w.what;
    EXPECT_NEAR(m.back().angle, wrap180(w.last), 0.05f) << w.what;
    // This call also sets points, so it has to come before the next check.
    EXPECT_EQ(texts(labels()), w.numbers) << w.what;
    EXPECT_EQ(points, w.points) << w.what;
    EXPECT_EQ(numbered(m).size(), w.numbers.size()) << w.what;
  }
}

TEST_F(LegacyScales, LowEndSnapsToANumberedValue) {
  veh[0].Vso_kts = 70, veh[0].Vne_kts = 170;  // 50..190
  flt[0].v_ind_kts = 60;
  draw(80);
  ASSERT_EQ(needles.size(), 1u);
  // The low end moves from 50 up to 60, the first number on the scale, so 60 kt stands at the very
  // start. From 50 it would stand at 10 / 140 * 330, about 23.6 degrees.
  EXPECT_NEAR(needles[0].angle, 0, 1e-3);
  EXPECT_EQ(texts(labels()).front(), "60");
  // Numbers stand at radius 35 on a dial of size 1, the marks from 42 to 57.
  for (const mark& k : marks()) EXPECT_NEAR(k.radius, 49.5f, 0.01f);
}

TEST_F(LegacyScales, EcamTapeAndMirroredDial) {
  draw(309, 0, 1);
  const std::vector<mark> m = marks();
  ASSERT_EQ(m.size(), 21u);
  for (size_t i = 0; i < m.size(); i++) {
    EXPECT_FLOAT_EQ(m[i].x1, 1);
    EXPECT_FLOAT_EQ(m[i].x2, 11);
    // One unit of height per percent: marks every 5 from -40 at zero up to 60 at a hundred.
    EXPECT_NEAR(m[i].y, -40 + 5.0f * (float)i, 1e-3);
  }
  const std::vector<label> l = labels();
  EXPECT_EQ(texts(l), std::vector<std::string>({"0", "20", "40", "60", "80", "100"}));
  EXPECT_FLOAT_EQ(l.back().x, 16 - 8);
  EXPECT_FLOAT_EQ(l.back().y, 60 - 5);

  // A mirrored tachometer on engine 1: arcs, red line and marks at 360 minus.
  prop_redline(2700);
  veh[0].RSC_mingreen_PROP = 2100 / con.rsctorpm, veh[0].RSC_maxgreen_PROP = 2600 / con.rsctorpm;
  veh[0].cus_rnd_mirror[4] = 1;
  draw(294, 0);
  const std::vector<mark> plain = marks();
  const std::vector<strip> plain_arcs = strips();
  draw(294, 1);
  const std::vector<mark> mirrored = marks();
  const std::vector<strip> mirrored_arcs = strips();
  ASSERT_EQ(plain.size(), mirrored.size());
  // A mark and its mirror image add up to nothing or to a whole turn, and wrap180 makes both cases
  // zero.
  for (size_t i = 0; i < plain.size(); i++) EXPECT_NEAR(wrap180(mirrored[i].angle + plain[i].angle), 0, 0.01f) << i;
  ASSERT_EQ(plain_arcs.size(), 2u);
  ASSERT_EQ(mirrored_arcs.size(), 2u);
  // The mirrored strips run from the mirrored upper ends: 2,600 rpm and
  // the red line's 2,700 rpm plus 0.1 rad.
  EXPECT_NEAR(mirrored_arcs[0].from, -(-135 + 2600 / 3240.0f * 270), 0.01f);
  // The red line stands at -135 + 2700 / 3240 * 270 = 90 degrees and its strip reaches 0.1 rad,
  // about 5.7 degrees, past it; mirrored, that far end comes first.
  EXPECT_NEAR(mirrored_arcs[1].from, -(90 + 0.1f * 57.29578f), 0.01f);
  for (size_t i = 0; i < 2; i++) EXPECT_EQ(mirrored_arcs[i].pairs, plain_arcs[i].pairs) << i;
}

TEST_F(LegacyScales, DegenerateSpansDrawOneNumberedMark) {
  // The sweep starts at 30 degrees, so these ends give one of zero width and one that runs
  // backwards.
  for (float hi_ang : {30.0f, -60.0f}) {
    reset();
    veh[0].cus_rnd_use[5] = 1, veh[0].cus_rnd_lo_val[5] = 0, veh[0].cus_rnd_hi_val[5] = 100;
    veh[0].cus_rnd_lo_ang[5] = 30, veh[0].cus_rnd_hi_ang[5] = hi_ang;
    draw(295);
    const std::vector<mark> m = marks();
    ASSERT_EQ(m.size(), 1u) << hi_ang;
    EXPECT_TRUE(m[0].numbered) << hi_ang;
  }
}

TEST_F(LegacyScales, AirspeedArcsInOrder) {
  veh[0].Vso_kts = 50, veh[0].Vs_kts = 60, veh[0].Vfe_kts = 100, veh[0].Vno_kts = 140, veh[0].Vne_kts = 170;
  veh[0].Vmca_kts = 70, veh[0].Vyse_kts = 90;
  draw(80);  // 30..190 kt over 0..330 degrees, its low end snapped to 40
  const std::vector<strip> s = strips();
  ASSERT_EQ(s.size(), 6u);
  struct want {
    float r, g, b;
    float from, to;  // knots
    float r_in, r_out;
  };
  // In drawing order: yellow Vno to Vne, green Vs to Vno, white Vso to Vfe, then lines at Vne
  // (red), Vmca (red) and Vyse (blue). Equal ends mark a line, which crosses the radii of all the
  // arcs.
  const want w[] = {{1, 1, 0.2f, 140, 170, 49, 52}, {0, 0.8f, 0, 60, 140, 49, 52}, {1, 1, 1, 50, 100, 51, 54},
                    {0.8f, 0, 0, 170, 170, 49, 54}, {0.8f, 0, 0, 70, 70, 49, 54},   {0.4f, 0.4f, 1, 90, 90, 49, 54}};
  auto deg = [](float kts) { return (kts - 40) / 150 * 330; };
  for (size_t i = 0; i < 6; i++) {
    EXPECT_NEAR(s[i].colour[0], w[i].r, 1e-3) << i;
    EXPECT_NEAR(s[i].colour[1], w[i].g, 1e-3) << i;
    EXPECT_NEAR(s[i].colour[2], w[i].b, 1e-3) << i;
    EXPECT_NEAR(s[i].r_in, w[i].r_in, 1e-3) << i;
    EXPECT_NEAR(s[i].r_out, w[i].r_out, 1e-3) << i;
    const bool radial = w[i].from == w[i].to;
    // A line is a narrow strip reaching 0.06 rad to either side of its speed; arcs run exactly
    // from speed to speed.
    const float from = deg(w[i].from) - (radial ? 0.06f * 57.29578f : 0), to = deg(w[i].to) + (radial ? 0.06f * 57.29578f : 0);
    EXPECT_NEAR(wrap180(s[i].from - from), 0, 0.01f) << i;
    // The strip ends at its last whole 0.1 rad step that fits.
    const float last = wrap180(to - s[i].to);
    EXPECT_GE(last, -0.01f) << i;
    EXPECT_LT(last, 0.1f * 57.29578f) << i;
    if (radial) EXPECT_EQ(s[i].pairs, 2) << i;
  }
  // No Vyse, no blue; no Vso, no white.
  veh[0].Vyse_kts = 0;
  draw(80);
  EXPECT_EQ(strips().size(), 5u);
  veh[0].Vso_kts = 0;
  draw(80);
  EXPECT_EQ(strips().size(), 4u);
}

}  // namespace legacy_gauge_test
