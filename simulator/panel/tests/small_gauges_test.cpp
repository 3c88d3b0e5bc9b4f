// The small gauges as their drawing calls record them: the frames of each
// image layer with their angles and places, the digit cells of the
// read-outs, the drums and tapes handed on, the sounds started and tuned,
// and what the buttons and knobs change.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atmosphere.h"

using panel_fixture::book_layer;
using panel_fixture::make_slot;

namespace {

struct overlay_call {
  float x, y, ang;
  int frame;
  float frames;
  int lit, rotated, layer;
};
struct drum_call {
  float x, y, val;
  int dig, mask;
};
struct tape_call {
  float x, y, val;
  int lit;  // -1 for the vertical tapes, which have no light argument
};
struct sound_call {
  char what;  // 'p' play, 'f' frequency and volume, 's' stop
  int slot;
  float frq, vol;
};
std::vector<overlay_call> g_overlays;
std::vector<drum_call> g_drums;
std::vector<tape_call> g_tapes;
std::vector<sound_call> g_sounds;

}  // namespace

extern "C" {
void __real__Z16plot_ins_overlayfffifiii(float, float, float, int, float, int, int, int);
void __wrap__Z16plot_ins_overlayfffifiii(float x, float y, float ang, int val, float n, int lit, int rot,
                                          int layer) {
  g_overlays.push_back({x, y, ang, val, n, lit, rot, layer});
  __real__Z16plot_ins_overlayfffifiii(x, y, ang, val, n, lit, rot, layer);
}
void __wrap__Z20plot_solid_0_10_vertfffiiii(float x, float y, float val, int dig, int mask, int, int) {
  g_drums.push_back({x, y, val, dig, mask});
}
void __wrap__Z20plot_solid_tape_vertfffii(float x, float y, float val, int, int) {
  g_tapes.push_back({x, y, val, -1});
}
void __wrap__Z20plot_solid_tape_horzfffiii(float x, float y, float val, int, int, int lit) {
  g_tapes.push_back({x, y, val, lit});
}
void __wrap__Z17SOUND_play_bufferiff(int slot, float f, float v) { g_sounds.push_back({'p', slot, f, v}); }
void __wrap__Z17SOUND_set_frq_voliff(int slot, float f, float v) { g_sounds.push_back({'f', slot, f, v}); }
void __wrap__Z17SOUND_stop_bufferi(int slot) { g_sounds.push_back({'s', slot, 0, 0}); }
}

namespace {

constexpr float X0 = 500, Y0 = 400;
// Digit font: cells 8 texels wide and 12 high in a 128 x 128 texture.
constexpr float CELL = 8.0f / 128.0f, ROW = 12.0f / 128.0f;
constexpr int L = NUM_lead_zero, P = NUM_period, D = NUM_dash, C = NUM_colon;

struct cell {
  int col, row;
  float x, y;  // left edge and middle height, slot units
};

// The digit cells drawn since the last start, in drawing order.
std::vector<cell> cells() {
  std::vector<cell> out;
  for (const gl_record::primitive& p : gl_record::got().prims) {
    if (p.mode != GL_QUADS) continue;
    for (size_t k = 0; k + 3 < p.v.size(); k += 4) {
      const gl_record::vertex& a = p.v[k];
      const gl_record::vertex& b = p.v[k + 1];
      const gl_record::vertex& d = p.v[k + 3];
      if (std::fabs(b.y - a.y - 12.0f * ins_size) > 0.01f || std::fabs(d.x - a.x - 8.0f * ins_size) > 0.01f) continue;
      out.push_back({(int)std::lround(a.s / CELL), (int)std::lround(a.t / ROW), (a.x - X0) / ins_size,
                     (a.y + 6.0f * ins_size - Y0) / ins_size});
    }
  }
  return out;
}
std::vector<int> cols(const std::vector<cell>& c) {
  std::vector<int> out;
  for (const cell& x : c) out.push_back(x.col);
  return out;
}
// The cells on line y.
std::vector<int> cols_at(float y) {
  std::vector<int> out;
  for (const cell& x : cells())
    if (std::fabs(x.y - y) < 0.6f) out.push_back(x.col);
  return out;
}

std::vector<overlay_call> layer(int n) {
  std::vector<overlay_call> out;
  for (const overlay_call& o : g_overlays)
    if (o.layer == n) out.push_back(o);
  return out;
}

class SmallGauge : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    for (int e = 0; e < 8; e++) set.generator[e] = 0;
    panel_fixture::mouse_at_rest();
    mnw.mx = mnw.my = -10000;
    mnw.prd_FM = 0.02f;
    mnw.totl_time = 100;
    clear();
  }
  static void clear() {
    g_overlays.clear();
    g_drums.clear();
    g_tapes.clear();
    g_sounds.clear();
    gl_record::start();
  }
  // Slot 0 of `type` at (X0, Y0), each layer booked with its own shape.
  static void slot(int type, float size = 1.0f) {
    make_slot(0, type, X0, Y0, size);
    book_layer(1, 48, 12, 64, 16);
    book_layer(2, 24, 40, 32, 64);
    book_layer(3, 64, 64, 64, 64);
    book_layer(4, 128, 72, 128, 128);
    clear();
  }
  static void power_off() { set.battery = 0; }
  // The mouse over slot point (x, y).
  static void mouse_at(float x, float y) {
    mnw.mx = X0 + x * ins_size;
    mnw.my = Y0 + y * ins_size;
  }
  static void click_at(float x, float y) {
    mouse_at(x, y);
    mnw.mouse_clicked = 1;
  }
  static void release() {
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.mx = mnw.my = -10000;
  }
};

bool same_angle(float a, float b, float tol) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return std::fabs(d) <= tol;
}

class DigitalReadouts : public SmallGauge {};

}  // namespace

// ---- digital engine read-outs ----------------------------------------------------------

TEST_F(DigitalReadouts, CellsOfEachKindCentredOnTheSlot) {
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
    std::vector<int> want;
  };
  auto torque = [] { veh[0].trq_max_eng = 0; flt[0].ENGN_TRQ_nm[0] = 100; };
  const row rows[] = {
      {"prop 2,400.7 rpm", 315, [] { flt[0].POINT_tac_rad[0] = 2400.7f / con.rsctorpm; }, {2, 4, 0, 0}},
      {"engine 850 rpm", 464, [] { flt[0].ENGN_tacrad[0] = 850.0f / con.rsctorpm; }, {L, 8, 5, 0}},
      {"prop 12,345 rpm keeps four digits", 404, [] { flt[0].POINT_tac_rad[0] = 12345.0f / con.rsctorpm; }, {2, 3, 4, 5}},
      {"N1 -2.5", 316, [] { flt[0].ENGN_N1_[0] = -2.5f; }, {D, L, L, 2}},
      {"N2 101.9", 537, [] { flt[0].ENGN_N2_[0] = 101.9f; }, {1, 0, 1}},
      {"MP 8.5", 317, [] { flt[0].ENGN_MPR[0] = 8.5f; }, {L, 8, P, 5, 0}},
      {"EPR 0.75", 318, [] { flt[0].ENGN_EPR[0] = 0.75f; }, {L, P, 7, 5}},
      {"torque 50 % of 200", 319, [] { veh[0].trq_max_eng = 200; flt[0].ENGN_TRQ_nm[0] = 100; }, {L, 5, 0}},
      {"fuel flow 0.05 kg/s is 396.83 lb/h", 320, [] { flt[0].ENGN_FF_kgs[0] = 0.05f; }, {L, 3, 9, 6}},
      {"ITT 0", 321, [] {}, {L, L, L, L}},
      {"EGT", 536, [] { flt[0].ENGN_EGT[0] = 1234; }, {1, 2, 3, 4}},
      {"CHT", 600, [] { flt[0].ENGN_CHT[0] = 380; }, {L, 3, 8, 0}},
      {"torque without a maximum shows nothing", 408, torque, {}},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    slot(r.type);
    update_num_eng(0);
    const std::vector<cell> c = cells();
    EXPECT_EQ(cols(c), r.want) << r.what;
    // Centred: the printed cells (the dash stands outside) span -w/2..w/2.
    int n = 0;
    for (const cell& x : c)
      if (x.col != D) n++;
    for (const cell& x : c)
      if (x.col != D) {
        EXPECT_NEAR(x.x, -4.0f * n, 0.51f) << r.what;
        break;
      }
  }
}

TEST_F(DigitalReadouts, NothingWithoutAvionicsOrBusOrEngine) {
  struct row {
    const char* what;
    std::function<void()> prep;
    int en;
  };
  const row rows[] = {
      {"avionics off", [] { set.avionics = 0; }, 0},
      {"bus at 0.1", [] { flt[0].ENGN_bat_volt[0] = 0.1f; }, 0},
      {"a ninth engine", [] {}, 8},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    flt[0].ENGN_N1_[0] = 55;
    slot(316);
    update_num_eng(r.en);
    EXPECT_TRUE(cells().empty()) << r.what;
  }
  // Scaled with the slot; one texture bind and one batch of quads.
  SetUp();
  slot(316, 2.0f);
  flt[0].ENGN_N1_[0] = 55;
  update_num_eng(0);
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, 5, 5}));
  EXPECT_NEAR(cells()[0].x, -12, 0.51f);
  EXPECT_EQ(gl_record::got().prims.size(), 1u);
  EXPECT_LE(gl_record::got().binds, 1);
}

TEST_F(DigitalReadouts, AnUnknownTypeIsFatal) {
  slot(324);
  ins_path[324] = "Resources:panel:sqr_egt.png";
  EXPECT_EQ(testkit::fatal_lines([] { update_num_eng(0); }),
            (std::vector<std::string>{"Bad update_num_eng type!", "", "", "Resources:panel:sqr_egt.png"}));
}

// ---- flight-condition gauges --------------------------------------------------------------

namespace {

class FlightConditionGauges : public SmallGauge {
 protected:
  // The only needle (layer 2) drawn by `draw` for slot `type`.
  float needle_of(int type, const std::function<void()>& draw) {
    slot(type);
    draw();
    const std::vector<overlay_call> n = layer(2);
    EXPECT_EQ(n.size(), 1u) << type;
    return n.empty() ? NAN : n[0].ang;
  }
  // A variometer pass at time t with the aircraft at height y and speed v.
  void vario_pass(int type, float t, double y, float v) {
    mnw.totl_time = t;
    flt[0].dob_y = y;
    flt[0].V_msc = v;
    slot(type);
    update_totenergy();
  }
  // A custom variometer scale of 100 fpm per degree, so the angle shows the reading.
  static void wide_vario_scale() {
    veh[0].cus_rnd_use[23] = 1;
    veh[0].cus_rnd_lo_val[23] = -20000;
    veh[0].cus_rnd_hi_val[23] = 20000;
    veh[0].cus_rnd_lo_ang[23] = -200;
    veh[0].cus_rnd_hi_ang[23] = 200;
  }
  static void agl_ft(float ft) { flt[0].y_agl_mtr = ft / con.mtrstoft; }
};

}  // namespace

TEST_F(FlightConditionGauges, NeedlesOfTheGMeterAndAngleOfAttack) {
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
    std::function<void()> draw;
    float want;
  };
  auto g = [](float n) { return [n] { flt[0].g_nrml = n; }; };
  auto aoa = [](float a, float v) { return [a, v] { flt[0].alpha = a; flt[0].V_msc = v; }; };
  const row rows[] = {
      {"1 g", 329, g(1), update_Gmeter, -73},
      {"3 g", 329, g(3), update_Gmeter, -39},
      {"10 deg at 50 m/s", 378, aoa(10, 50), update_AOA, 30},
      {"40 deg is held at 30", 378, aoa(40, 50), update_AOA, -90},
      {"at rest the vane reads 0", 378, aoa(10, 0), update_AOA, 90},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    EXPECT_NEAR(needle_of(r.type, r.draw), r.want, 0.01f) << r.what;
  }
}

TEST_F(FlightConditionGauges, CompassTapesAndTheStallLamp) {
  struct row {
    int type;
    bool power;
    float x, y;
    int lit;
  };
  flt[0].com_ind_mag = 123;
  const row rows[] = {{106, true, 0, 0, 1}, {108, true, 9, 3, 1}, {107, false, 0, 0, 0}};
  for (const row& r : rows) {
    set.battery = r.power;
    slot(r.type);
    update_compass();
    ASSERT_EQ(g_tapes.size(), 1u) << r.type;
    EXPECT_EQ(g_tapes[0].x, r.x);
    EXPECT_EQ(g_tapes[0].y, r.y);
    EXPECT_EQ(g_tapes[0].val, 123);
    EXPECT_EQ(g_tapes[0].lit, r.lit) << r.type;
  }
  for (int power = 0; power <= 1; power++)
    for (int warn = 0; warn <= 1; warn++) {
      set.battery = power;
      flt[0].stall_warning = warn;
      slot(339);
      update_stall();
      EXPECT_EQ(layer(1).size(), (size_t)(power && warn)) << power << warn;
    }
}

TEST_F(FlightConditionGauges, ApproachCueSymbols) {
  struct row {
    const char* what;
    float a;
    float kts;
    std::vector<int> frames;  // slow 2, on speed 1, fast 0
  };
  const row rows[] = {
      {"10.5: slow and on speed", 10.5f, 60, {2, 1}},
      {"9: on speed", 9, 60, {1}},
      {"6.9: fast", 6.9f, 60, {0}},
      {"clean and fast: nothing", 6.9f, 200, {}},
  };
  for (const row& r : rows) {
    SetUp();
    veh[0].stall_warn_aoa = 15;
    veh[0].Vso_kts = 50;
    veh[0].gear_retract = 1;
    flt[0].V_msc = 50;
    flt[0].alpha = r.a;
    flt[0].v_ind_kts = r.kts;
    slot(437);
    update_AOA();
    std::vector<int> got;
    for (const overlay_call& o : layer(2)) {
      got.push_back(o.frame);
      EXPECT_EQ(o.lit, 1);
      EXPECT_EQ(o.y, o.frame == 2 ? 19.0f : o.frame == 1 ? 0.0f : -19.0f);
    }
    EXPECT_EQ(got, r.frames) << r.what;
  }
  // The gear handle down alone or flaps alone make an approach.
  flt[0].v_ind_kts = 200;
  flt[0].gear_handle = 1;
  slot(437);
  update_AOA();
  EXPECT_EQ(layer(2).size(), 1u);
}

TEST_F(FlightConditionGauges, VariometerReadsTheRateOfTotalEnergy) {
  con.g = 9.7983f;
  // A steady 5 m/s climb: 984 fpm, beyond the scale, so the needle rests at 38.
  vario_pass(337, 50, 1000, 60);
  vario_pass(337, 50.02f, 1000.1, 60);
  ASSERT_EQ(layer(2).size(), 1u);
  EXPECT_NEAR(layer(2)[0].ang, 38, 0.01f);
  EXPECT_EQ(layer(3).size(), 1u);

  wide_vario_scale();
  // A level slowdown from 50 to 45 m/s in 1 s: -237.5 W/kg, -4,771 fpm.
  vario_pass(337, 60, 1000, 50);
  vario_pass(337, 61, 1000, 45);
  const float want = -237.5f / 9.7983f * con.msctofpm;
  EXPECT_NEAR(want, -4771, 1);
  EXPECT_NEAR(layer(2)[0].ang * 100, want, std::fabs(want) * 0.001f);
  // A second variometer in the same pass shows the same reading.
  vario_pass(397, 61.0005f, 1000, 40);
  EXPECT_NEAR(layer(2)[0].ang * 100, want, std::fabs(want) * 0.001f);

  // Clock jumps back (a replay) or forward by more than a second (a
  // reposition): the reading starts again from 0 instead of a huge swing.
  for (float jump : {-5.0f, 30.0f}) {
    vario_pass(337, 100, 1000, 50);
    vario_pass(337, 100.02f, 1000.1, 50);
    EXPECT_GT(layer(2)[0].ang, 5) << jump;
    vario_pass(337, 100.02f + jump, 3000, 80);
    EXPECT_NEAR(layer(2)[0].ang, 0, 1e-4f) << jump;
  }
}

TEST_F(FlightConditionGauges, VariometerTones) {
  con.g = 9.81f;
  set.tot_ener_audio = 1;
  const float per_fpm = 1.0f / con.msctofpm;  // m/s of climb per fpm
  // One pass of 0.1 s at a climb of fpm, after a pass that seeds the level.
  auto climb = [&](int type, float fpm) {
    const double y = flt[0].dob_y;
    mnw.totl_time += 0.1f;
    flt[0].dob_y = y + fpm * per_fpm * 0.1;
    slot(type);
    update_totenergy();
  };
  vario_pass(337, 200, 500, 50);
  vario_pass(337, 200.1f, 500, 50);  // level: no tone
  g_sounds.clear();
  flt[0].dob_y = 500;
  mnw.totl_time = 200.1f;
  climb(337, 290);
  ASSERT_EQ(g_sounds.size(), 2u);
  EXPECT_EQ(g_sounds[0].what, 'p');
  EXPECT_EQ(g_sounds[0].slot, 37);
  EXPECT_NEAR(g_sounds[0].vol, 0.01f, 1e-6f);
  EXPECT_EQ(g_sounds[1].what, 'f');
  EXPECT_NEAR(g_sounds[1].frq, 0.5f, 0.002f);
  EXPECT_NEAR(g_sounds[1].vol, 0.5f, 0.002f);
  climb(337, 1500);
  ASSERT_EQ(g_sounds.size(), 1u);
  EXPECT_EQ(g_sounds[0].frq, 2.0f);
  // Into a 290 fpm sink: the climb tone stops and the sink tone starts, its
  // pitch rising with the sink on type 337 and falling on type 397.
  climb(337, -290);
  ASSERT_EQ(g_sounds.size(), 3u);
  EXPECT_EQ(g_sounds[0].what, 's');
  EXPECT_EQ(g_sounds[0].slot, 37);
  EXPECT_EQ(g_sounds[1].what, 'p');
  EXPECT_EQ(g_sounds[1].slot, 36);
  EXPECT_NEAR(g_sounds[2].frq, 0.5f, 0.002f);
  climb(397, -290);
  ASSERT_EQ(g_sounds.size(), 1u);
  EXPECT_NEAR(g_sounds[0].frq, 310.0f / 600.0f, 0.002f);
  // Audio off: the tone stops.
  set.tot_ener_audio = 0;
  climb(397, -290);
  ASSERT_EQ(g_sounds.size(), 1u);
  EXPECT_EQ(g_sounds[0].what, 's');
  EXPECT_EQ(g_sounds[0].slot, 36);
}

TEST_F(FlightConditionGauges, RadarAltimeterNeedleDecisionHeightAndLamp) {
  nav.radalt_bug_ft = 200;
  mnw.puff2 = 0;
  // The lamp flashes from the start until clicked; a click stops the flashing.
  slot(334);
  click_at(-41, 42);
  update_radalt();
  release();
  for (float ft : {250.0f, 1250.0f}) {
    agl_ft(ft);
    slot(334);
    update_radalt();
    const std::vector<overlay_call> n = layer(2);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_NEAR(n[0].ang, ft == 250 ? 82.5f : 202.0f, 0.01f) << ft;
    EXPECT_NEAR(n[1].ang, 66.0f, 0.01f);  // the bug at 200 ft
    EXPECT_TRUE(layer(1).empty());
  }
  // Descending through 200 ft: one call and a steady lamp.
  agl_ft(300);
  slot(334);
  update_radalt();
  int calls = 0;
  for (float ft : {190.0f, 150.0f, 120.0f}) {
    agl_ft(ft);
    slot(334);
    mnw.puff2 = 1;
    update_radalt();
    for (const sound_call& s : g_sounds) calls += s.what == 'p' && s.slot == 49;
    ASSERT_EQ(layer(1).size(), 1u) << ft;
    EXPECT_EQ(layer(1)[0].lit, 1);
  }
  EXPECT_EQ(calls, 1);
  agl_ft(300);
  slot(334);
  update_radalt();
  EXPECT_TRUE(layer(1).empty());
  // Without avionics the needle rests at 0 and a later power-up on the
  // ground neither calls nor flashes.
  set.avionics = 0;
  agl_ft(50);
  slot(334);
  update_radalt();
  EXPECT_EQ(layer(2)[0].ang, 0.0f);
  set.avionics = 1;
  agl_ft(0);
  slot(334);
  update_radalt();
  EXPECT_TRUE(g_sounds.empty());
  EXPECT_EQ(layer(1).size(), 1u);  // below the decision height: steady
  // Climbing above 2,500 ft and back sets the lamp flashing again.
  agl_ft(3000);
  slot(334);
  update_radalt();
  agl_ft(2400);
  mnw.puff2 = 1;
  int lit = 0;
  for (int k = 0; k < 4; k++) {
    slot(334);
    update_radalt();
    lit += (int)layer(1).size();
  }
  EXPECT_EQ(lit, 2);
  mnw.puff2 = 0;
}

TEST_F(FlightConditionGauges, RadarAltimeterKnobAndDigits) {
  struct row {
    const char* what;
    float bug;
    bool held;
    float want;
  };
  const row rows[] = {
      {"held below 500 ft", 480, true, 482},
      {"held above 500 ft", 520, true, 530},
      {"a click", 480, false, 490},
      {"held at the top", 2499, true, 2500},
  };
  for (const row& r : rows) {
    nav.radalt_bug_ft = r.bug;
    slot(334);
    mouse_at(43 + 5, -47);  // the increase half of the knob
    if (r.held) mnw.now_dragging = mnw.delay_dragging = 1;
    else mnw.mouse_clicked = 1;
    update_radalt();
    release();
    EXPECT_NEAR(nav.radalt_bug_ft, r.want, 1e-3f) << r.what;
  }
  nav.radalt_bug_ft = 200;
  slot(335);
  mouse_at(12 - 5, -46);  // the decrease half of the tape's knob
  mnw.mouse_clicked = 1;
  update_radalt();
  release();
  EXPECT_EQ(nav.radalt_bug_ft, 190.0f);
  ASSERT_EQ(g_drums.size(), 1u);
  EXPECT_EQ(g_drums[0].val, 200.0f);  // drawn before the knob turned
  ASSERT_EQ(gl_record::got().scissor.size(), 1u);

  nav.radalt_bug_ft = 200;
  agl_ft(812);
  slot(336);
  update_radalt();
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, 8, 1, 2, L, 2, 0, 0}));
  agl_ft(3000);
  slot(336);
  update_radalt();
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, 2, 0, 0}));
  EXPECT_EQ(cells()[0].x, 24);
}

TEST_F(FlightConditionGauges, BarometerAndThermometerDigits) {
  nav.baro_setting_HG = 29.92f;
  con.metric_press = 0;
  slot(141);
  update_baro_pressdig();
  EXPECT_EQ(cols(cells()), (std::vector<int>{2, 9, 9, 2}));
  con.metric_press = 1;
  slot(141);
  update_baro_pressdig();
  EXPECT_EQ(cols(cells()), (std::vector<int>{1, 0, 1, 3}));
  power_off();
  slot(141);
  update_baro_pressdig();
  EXPECT_TRUE(cells().empty());
  set.battery = 1;

  con.lcl_T_cel = -5.4f;
  slot(351);
  update_thermo();
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, 2, 2}));
  ASSERT_EQ(layer(1).size(), 2u);
  EXPECT_EQ(layer(1)[1].frame, 1);  // the Fahrenheit legend
  slot(351);
  click_at(30, 0);
  update_thermo();
  release();
  EXPECT_EQ(cols(cells()), (std::vector<int>{D, L, L, 5}));
  EXPECT_EQ(layer(1)[1].frame, 0);
  slot(351);
  click_at(30, 0);
  update_thermo();
  release();
}

// ---- square engine gauges and fuel gauges ---------------------------------------------------

namespace {

class SquareAndFuelGauges : public SmallGauge {
 protected:
  // The needle angle of the square gauge `type` for engine en.
  float square(int type, int en = 0) {
    slot(type);
    cus_dat_1[type] = 3;
    cus_dat_2[type] = -4;
    update_sqr_eng(en);
    const std::vector<overlay_call> n = layer(2);
    EXPECT_EQ(n.size(), 1u);
    if (n.empty()) return NAN;
    EXPECT_EQ(n[0].x, 3);
    EXPECT_EQ(n[0].y, -4);
    EXPECT_EQ(layer(3).size(), 1u);
    return n[0].ang;
  }
  // Overrides for the fuel kinds 18..21 that tell them apart: kind k reads
  // empty at k degrees and full at k + 100 degrees.
  static void tell_fuel_kinds_apart() {
    for (int k = 18; k <= 21; k++) {
      veh[0].cus_rnd_use[k] = 1;
      veh[0].cus_rnd_lo_val[k] = 0;
      veh[0].cus_rnd_hi_val[k] = 1;
      veh[0].cus_rnd_lo_ang[k] = (float)k;
      veh[0].cus_rnd_hi_ang[k] = (float)k + 100.0f;
    }
  }
  static void tanks(int n, std::vector<float> cap, std::vector<float> now) {
    veh[0].num_tanks = n;
    veh[0].m_fuel_tot = 1000;
    for (int k = 0; k < (int)cap.size(); k++) {
      veh[0].tank_rat[k] = cap[k] / 1000.0f;
      flt[0].m_fuel[k] = now[k];
    }
  }
  // One round fuel gauge of the pass: its needle angle.
  float round_fuel(int* counter) {
    slot(348);
    update_fuel(counter);
    const std::vector<overlay_call> n = layer(2);
    EXPECT_EQ(n.size(), 1u);
    return n.empty() ? NAN : n[0].ang;
  }
};

}  // namespace

TEST_F(SquareAndFuelGauges, NeedleKindsPowerOverridesAndMirror) {
  struct row {
    const char* what;
    int type, en;
    std::function<void()> prep;
    float want;
  };
  auto egt = [](float v) { return [v] { veh[0].max_EGT = 800; flt[0].ENGN_EGT[0] = v; }; };
  auto oil_mirror = [] {
    veh[0].num_engines = 4;
    for (int e = 0; e < 4; e++) flt[0].ENGN_OILP[e] = 100;
    veh[0].cus_rnd_use[14] = veh[0].cus_rnd_mirror[14] = 1;
    veh[0].cus_rnd_lo_val[14] = 0;
    veh[0].cus_rnd_hi_val[14] = 100;
    veh[0].cus_rnd_lo_ang[14] = -60;
    veh[0].cus_rnd_hi_ang[14] = 60;
  };
  auto amps = [](float timeout) {
    return [timeout] {
      flt[0].ENGN_bat_amp[0] = -1;
      flt[0].ENGN_bat_volt[0] = 1;
      set.amm_is_volt_timeout[0] = timeout;
    };
  };
  const row rows[] = {
      {"EGT 400 of 800", 324, 0, egt(400), 0},
      {"EGT 1,000 is held at the top", 324, 0, egt(1000), 30},
      {"EGT unpowered rests at the low end", 324, 0, [&] { egt(400)(); set.battery = 0; }, -30},
      {"oil pressure mirrored: engine 0", 326, 0, oil_mirror, 60},
      {"oil pressure mirrored: engine 1", 326, 1, oil_mirror, 300},
      {"oil pressure mirrored: engine 2", 326, 2, oil_mirror, 60},
      {"oil pressure mirrored: engine 3", 326, 3, oil_mirror, 300},
      {"ammeter reads amps", 328, 0, amps(0), -30},
      {"ammeter reads volts while the button is held", 328, 0, amps(100.04f), 30},
      {"ammeter back on amps after the timeout", 328, 0, amps(100), -30},
      {"Celsius thermometer at 20", 352, 0, [] { con.lcl_T_cel = 20; }, 0},
      {"Fahrenheit thermometer at 20 C reads 68", 353, 0, [] { con.lcl_T_cel = 20; }, 24},
      {"oil quantity half", 325, 0, [] { flt[0].ENGN_OILQ[0] = 0.5f; }, 0},
      {"a ninth engine rests", 325, 8, [] {}, -30},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    EXPECT_NEAR(square(r.type, r.en), r.want, 1e-3f) << r.what;
  }
  // The needle is clipped to the 64 x 64 face.
  ASSERT_EQ(gl_record::got().scissor.size(), 1u);
  EXPECT_EQ(gl_record::got().scissor[0][2], 64);
  // The thermometer drawer hands its linear types on.
  con.lcl_T_cel = 20;
  slot(353);
  update_thermo();
  ASSERT_EQ(layer(2).size(), 1u);
  EXPECT_NEAR(layer(2)[0].ang, 24, 1e-3f);
}

TEST_F(SquareAndFuelGauges, FuelGaugesPickTanksAndFuelTankWeapons) {
  tell_fuel_kinds_apart();
  // Two tanks, no weapons: the third gauge shows tank 0 again, the fourth tank 1.
  tanks(2, {400, 600}, {200, 600});
  int counter = 0;
  EXPECT_NEAR(round_fuel(&counter), 18 + 50, 1e-3f);
  EXPECT_NEAR(round_fuel(&counter), 19 + 100, 1e-3f);
  EXPECT_NEAR(round_fuel(&counter), 18 + 50, 1e-3f);
  EXPECT_NEAR(round_fuel(&counter), 19 + 100, 1e-3f);
  EXPECT_EQ(counter, 2);

  // A fuel-tank weapon on slot 5: the third gauge shows it, a fourth reads empty.
  veh[0].wpn[5].type = 23;
  veh[0].wpn[5].fuel_warhead_mass_max = 300;
  veh[0].wpn[5].fuel_warhead_mass_now = 75;
  counter = 2;
  EXPECT_NEAR(round_fuel(&counter), 21 + 25, 1e-3f);
  EXPECT_NEAR(round_fuel(&counter), 21, 1e-3f);
  // Dropped, it reads empty.
  veh[0].wpn[5].free_flyer = veh[0].wpn[5].action_mode = 1;
  counter = 2;
  EXPECT_NEAR(round_fuel(&counter), 21, 1e-3f);

  // A tank of no capacity reads empty; so does a weapon of no capacity.
  tanks(2, {0, 600}, {50, 600});
  counter = 0;
  EXPECT_NEAR(round_fuel(&counter), 18, 1e-3f);
  veh[0].wpn[5] = {};
  veh[0].wpn[5].type = 23;
  counter = 2;
  EXPECT_NEAR(round_fuel(&counter), 21, 1e-3f);
  // A design claiming more tanks than the three it can hold: past the
  // third, the gauges start again at tank 0.
  veh[0].wpn[5] = {};
  tanks(9, {400, 600, 1000}, {400, 300, 250});
  counter = 2;
  EXPECT_NEAR(round_fuel(&counter), 20 + 25, 1e-3f);
  EXPECT_NEAR(round_fuel(&counter), 18 + 100, 1e-3f);
  EXPECT_EQ(counter, 1);

  // Without overrides the round gauge runs from -135 to 135.
  for (int k = 18; k <= 21; k++) veh[0].cus_rnd_use[k] = 0;
  counter = 0;
  EXPECT_NEAR(round_fuel(&counter), 135, 1e-3f);
}

TEST_F(SquareAndFuelGauges, TwinLinearAndDigitalFuelGauges) {
  // Three tanks, a twin gauge then a single one: the single shows tank 2.
  tanks(3, {400, 400, 200}, {200, 400, 50});
  int counter = 0;
  cus_dat_1[349] = 20;
  cus_dat_2[349] = -5;
  slot(349);
  update_fuel(&counter);
  std::vector<overlay_call> n = layer(2);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NEAR(n[0].ang, 90, 1e-3f);  // half of tank 0
  EXPECT_EQ(n[0].x, 20);
  EXPECT_EQ(n[0].frame, 0);
  EXPECT_NEAR(n[1].ang, -45, 1e-3f);  // tank 1 full
  EXPECT_EQ(n[1].x, -20);
  EXPECT_EQ(n[1].frame, 1);
  EXPECT_EQ(layer(3).size(), 1u);
  EXPECT_EQ(counter, 2);
  slot(347);
  update_fuel(&counter);
  ASSERT_EQ(layer(2).size(), 1u);
  EXPECT_NEAR(layer(2)[0].ang, -15, 1e-3f);  // a quarter of tank 2
  EXPECT_EQ(counter, 3);

  // A twin whose tank 1 has no capacity points its right needle to -90.
  tanks(2, {400, 0}, {0, 0});
  counter = 0;
  slot(349);
  update_fuel(&counter);
  n = layer(2);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NEAR(n[0].ang, 135, 1e-3f);
  EXPECT_NEAR(n[1].ang, -90, 1e-3f);

  // Digital: 100 kg in pounds, six places; nothing without the bus.
  tanks(1, {400}, {100});
  counter = 0;
  slot(350);
  update_fuel(&counter);
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, L, L, 2, 2, 0}));
  EXPECT_EQ(cells()[0].x, -20);
  power_off();
  counter = 0;
  slot(350);
  update_fuel(&counter);
  EXPECT_TRUE(cells().empty());
  EXPECT_EQ(counter, 1);
}

TEST_F(SquareAndFuelGauges, AnUnknownTypeIsFatal) {
  slot(340);
  ins_path[340] = "Resources:panel:clock_GA.png";
  EXPECT_EQ(testkit::fatal_lines([] { update_sqr_eng(0); }),
            (std::vector<std::string>{"Bad update_sqr_eng type!", "", "", "Resources:panel:clock_GA.png"}));
}

// ---- systems gauges ------------------------------------------------------------------------

namespace {

class SystemsGauges : public SmallGauge {
 protected:
  std::vector<float> needles_of(int type, const std::function<void()>& draw) {
    slot(type);
    draw();
    std::vector<float> out;
    for (const overlay_call& o : layer(2)) out.push_back(o.ang);
    return out;
  }
  // A strike at world (x, z) that lasts one pass, then the pass after it.
  void strike(float x, float z) {
    atm.strike_xyz[0][0][0] = x;
    atm.strike_xyz[0][0][2] = z;
    atm.strike_stop_time = mnw.totl_time + 0.5f;
    slot(332);
    update_lightning_detector();
    atm.strike_stop_time = 0;
    slot(332);
    update_lightning_detector();
  }
  // The strike dots drawn by one pass of the scope.
  std::vector<overlay_call> dots() {
    slot(332);
    update_lightning_detector();
    EXPECT_EQ(layer(3).size(), 1u);
    return layer(1);
  }
};

}  // namespace

TEST_F(SystemsGauges, SuctionAndCabinGaugeNeedles) {
  struct row {
    const char* what;
    int type;
    std::function<void()> prep;
    std::vector<float> want;
  };
  auto vvi = [](float f) { return [f] { set.cabin_vvi_act_fpm = f; }; };
  auto alt = [](float a, float sel) { return [a, sel] { set.cabin_alt_act_ft = a; set.cabin_alt_set_ft = sel; }; };
  const float deep = -170.0f * std::pow(0.25f, 0.6f) - 90.0f;
  const row rows[] = {
      {"suction 0.8", 338, [] { flt[0].vacuum = 0.8f; }, {0}},
      {"cabin rate 0", 421, vvi(0), {-90}},
      {"cabin rate -1,000", 421, vvi(-1000), {deep}},
      {"cabin rate +4,000 stops at 155 from zero", 421, vvi(4000), {65}},
      {"cabin altimeter 2,500 ft", 420, alt(2500, 0), {90, 900}},
      {"combined gauge at 1,000 ft, selection 12,500", 499, alt(1000, 12500), {10, 330}},
      {"combined gauge below sea level reads 0", 499, alt(-300, 0), {0, 0}},
  };
  for (const row& r : rows) {
    SetUp();
    r.prep();
    const int t = r.type;
    const std::vector<float> got =
        needles_of(t, t == 338 ? std::function<void()>(update_suction) : std::function<void()>(update_cabin_press));
    ASSERT_EQ(got.size(), r.want.size()) << r.what;
    for (size_t k = 0; k < got.size(); k++) EXPECT_NEAR(got[k], r.want[k], 0.05f) << r.what << " " << k;
  }
  EXPECT_NEAR(deep, -164.0f, 0.05f);
}

TEST_F(SystemsGauges, CabinSelectorsTurnWithinTheirRanges) {
  struct row {
    const char* what;
    int type;
    float start, dx;  // the mouse right (+) or left (-) of the knob centre
    bool held;
    float want;
  };
  const row rows[] = {
      {"rate: a click does nothing", 419, 500, 5, false, 500},
      {"rate: held, 20 fpm a pass", 419, 500, 5, true, 520},
      {"rate: held down at the bottom", 419, 255, -5, true, 250},
      {"rate: held up at the top", 419, 2490, 5, true, 2500},
      {"altitude: a click 50 ft", 418, 2000, 5, false, 2050},
      {"altitude: a click down at 0", 418, 0, -5, false, 0},
      {"altitude: held up at the top", 418, 12495, 5, true, 12500},
  };
  for (const row& r : rows) {
    float& v = r.type == 419 ? set.cabin_vvi_set_fpm : set.cabin_alt_set_ft;
    v = r.start;
    slot(r.type);
    mouse_at(r.dx, r.type == 418 ? -19 : 0);
    if (r.held) mnw.now_dragging = mnw.delay_dragging = 1;
    else mnw.mouse_clicked = 1;
    update_cabin_press();
    release();
    EXPECT_NEAR(v, r.want, 1e-3f) << r.what;
  }
  // The selector needle: 250 fpm at -135, 2,500 at 135.
  set.cabin_vvi_set_fpm = 2500;
  EXPECT_NEAR(needles_of(419, update_cabin_press)[0], 135, 1e-3f);
}

TEST_F(SystemsGauges, MaximumAllowableAltitudeByStandardPressure) {
  env.planet = 0;
  // The standard atmosphere's sea-level pressure and its value near 22,420 ft.
  EXPECT_NEAR(find_standard_press(0, 0), 101325, 150);
  EXPECT_NEAR(find_standard_press(0, 22420 * 0.3048f), 101325 - 59295, 600);
  EXPECT_LT(find_standard_press(1, 0), 1000);
  EXPECT_GT(find_standard_press(1, 0), 500);
  struct row {
    float cabin_ft, diff_pa, want_ft, tol_ft;
  };
  const row rows[] = {{0, 59295, 22420, 700}, {8000, 59295, 43350, 700}, {2000, 0, 2000, 5}, {0, 200000, 100000, 0}};
  for (const row& r : rows) EXPECT_NEAR(max_allowable_alt_ft(r.cabin_ft, r.diff_pa), r.want_ft, r.tol_ft) << r.cabin_ft;
  // The selector keeps it and shows both on drums, in hundreds of feet.
  veh[0].max_press_diff = 59295;
  set.cabin_alt_set_ft = 8000;
  slot(418);
  update_cabin_press();
  EXPECT_NEAR(set.max_allowable_alt_ft, 43350, 700);
  ASSERT_EQ(g_drums.size(), 2u);
  EXPECT_EQ(g_drums[0].val, 80);
  EXPECT_NEAR(g_drums[1].val, set.max_allowable_alt_ft * 0.01f, 1e-3f);
}

TEST_F(SystemsGauges, WaterBarsAndDmeReadouts) {
  struct row {
    float cap, now;
    bool power;
    size_t lit;
  };
  const row rows[] = {{1000, 460, true, 5}, {1000, 440, true, 4}, {1000, 1000, true, 10}, {1000, 2000, true, 10},
                      {0, 100, true, 0},    {1000, 460, false, 0}};
  for (const row& r : rows) {
    veh[0].m_jettison = r.cap;
    flt[0].m_jettison = r.now;
    set.battery = r.power;
    slot(449);
    update_water_quan();
    size_t lit = 0;
    for (const overlay_call& o : layer(1)) lit += o.lit;
    EXPECT_EQ(layer(1).size(), 10 + lit);
    EXPECT_EQ(lit, r.lit) << r.now << " of " << r.cap;
    EXPECT_EQ(layer(3).size(), 1u);
  }
  set.battery = 1;

  nav.dme_dist_nm[0] = 12.34f;
  nav.dme_dist_nm[1] = 0;
  slot(546);
  update_dme_dig_disp();
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, 1, 2, P, 3}));
  EXPECT_EQ(cells()[0].x, -13);
  slot(547);
  update_dme_dig_disp();
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, L, L, P, L}));
  slot(548);
  update_dme_dig_disp();
  ASSERT_EQ(g_drums.size(), 1u);
  EXPECT_NEAR(g_drums[0].val, 123.4f, 1e-3f);
  EXPECT_EQ(g_drums[0].dig, 4);
}

TEST_F(SystemsGauges, LightningDetectorPlotsRecentStrikesAroundTheNose) {
  const float nm = 1852;
  mnw.totl_time = 10000;
  flt[0].dob_x = 5000;
  flt[0].dob_z = -7000;
  // 10 nm north, heading east: left of the nose.
  flt[0].psi = 90;
  strike(5000, -7000 - 10 * nm);
  std::vector<overlay_call> d = dots();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0].x, -10, 1e-2f);
  EXPECT_NEAR(d[0].y, 0, 1e-2f);
  EXPECT_EQ(d[0].lit, 1);
  // 30 nm on 045, heading 045: straight ahead; 50 nm away: not shown.
  flt[0].psi = 45;
  const float k = 30 * nm / std::sqrt(2.0f);
  strike(5000 + k, -7000 - k);
  strike(5000 + 50 * nm, -7000);
  d = dots();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_NEAR(d[1].x, 0, 1e-2f);
  EXPECT_NEAR(d[1].y, 30, 1e-2f);
  // A strike that lasts several passes takes one record.
  atm.strike_xyz[0][0][0] = 5000;
  atm.strike_xyz[0][0][2] = -7000 - 5 * nm;
  atm.strike_stop_time = mnw.totl_time + 1;
  for (int p = 0; p < 3; p++) dots();
  atm.strike_stop_time = 0;
  EXPECT_EQ(dots().size(), 3u);
  // Strikes leave the screen 120 s after they struck.
  mnw.totl_time += 120;
  EXPECT_TRUE(dots().empty());
  // Thirty-one strikes: the newest thirty are kept.
  for (int s = 0; s < 31; s++) strike(5000 + (s + 1) * 0.5f * nm, -7000);
  EXPECT_EQ(dots().size(), 30u);
  // Without avionics nothing is recorded and only the face is drawn.
  mnw.totl_time += 200;
  set.avionics = 0;
  strike(5000, -7000 - nm);
  EXPECT_TRUE(dots().empty());
  set.avionics = 1;
  EXPECT_TRUE(dots().empty());
}

// ---- clocks and timers -------------------------------------------------------------------

namespace {

class ClocksAndTimers : public SmallGauge {
 protected:
  void SetUp() override {
    SmallGauge::SetUp();
    mnw.locl_time = 3600 + 2 * 60;   // 01:02 local
    mnw.zulu_time = 3 * 3600 + 240;  // 03:04 universal
    mnw.locl_date_jan1 = 45;         // 15 February
    mnw.timr_time = 5 * 60 + 6;      // 5:06 on the timer
    mnw.timer_running = 0;
  }
  // One pass of the clock-timer `type`, with a click on its left (-1) or
  // right (1) button or none (0): what it shows, as its cells.
  std::vector<int> timer_pass(int type, int button) {
    slot(type);
    const float dx = type == 343 ? 16 : type == 344 ? 13 : type == 345 ? 15 : 12;
    const float y = type == 343 ? -15 : type == 344 ? -11 : -22;
    if (button) click_at(button * dx, y);
    update_timer();
    release();
    return cols(cells());
  }
};

// The cells of two two-digit numbers and the colon between them.
std::vector<int> shows(int a, int b) {
  auto two = [](int n, std::vector<int>& out) {
    out.push_back(n >= 10 ? n / 10 : L);
    out.push_back(n >= 1 ? n % 10 : L);
  };
  std::vector<int> out;
  two(a, out);
  out.push_back(C);
  two(b, out);
  return out;
}

}  // namespace

TEST_F(ClocksAndTimers, ClockHandsMoveContinuously) {
  mnw.locl_time = 13 * 3600 + 45 * 60 + 30;
  slot(340);
  update_clock();
  const std::vector<overlay_call> h = layer(2);
  ASSERT_EQ(h.size(), 3u);
  const float want[3] = {412.75f, 273.0f, 180.0f};
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(h[k].ang, want[k], 1e-3f) << k;
    EXPECT_EQ(h[k].frame, 2 - k);
    EXPECT_EQ(h[k].frames, 3);
    EXPECT_EQ(h[k].rotated, 1);
  }
}

TEST_F(ClocksAndTimers, ChronographLinesButtonsAndSweep) {
  mnw.locl_time = 5 * 60;  // 00:05
  mnw.timr_time = 125.7f;
  slot(342);
  update_HM_chrono();
  EXPECT_EQ(cols_at(15), shows(0, 5));
  EXPECT_EQ(cols_at(-18), shows(2, 5));
  const std::vector<cell> c = cells();
  EXPECT_EQ(c[0].x, -11);
  EXPECT_EQ(c[2].x, -1);
  EXPECT_EQ(c[3].x, 3);
  ASSERT_EQ(layer(2).size(), 1u);
  EXPECT_NEAR(layer(2)[0].ang, 125.7f * 6, 1e-2f);
  ASSERT_EQ(layer(1).size(), 4u);
  EXPECT_EQ(layer(1)[0].frames, 8);

  // The GMT button, then the date button held: the date for 3 s after.
  slot(342);
  click_at(34, -40);
  update_HM_chrono();
  release();
  EXPECT_EQ(cols_at(15), shows(3, 4));
  EXPECT_EQ(layer(1)[3].frame, 3);
  slot(342);
  mouse_at(37, 34);
  mnw.now_dragging = 1;
  update_HM_chrono();
  release();
  EXPECT_EQ(cols_at(15), shows(2, 15));
  EXPECT_EQ(layer(1)[1].frame, 7);
  mnw.totl_time += 3.1f;
  slot(342);
  update_HM_chrono();
  EXPECT_EQ(cols_at(15), shows(3, 4));
  slot(342);
  click_at(34, -40);  // back to local time
  update_HM_chrono();
  release();

  // Without power: the start button and the reset still work, the sweep
  // moves, no digits.
  power_off();
  slot(342);
  click_at(-34, -40);
  update_HM_chrono();
  release();
  EXPECT_EQ(mnw.timer_running, 1);
  EXPECT_EQ(layer(1)[2].frame, 1);
  EXPECT_TRUE(cells().empty());
  EXPECT_EQ(layer(2).size(), 1u);
  slot(342);
  mouse_at(-37, 34);
  mnw.now_dragging = 1;
  update_HM_chrono();
  release();
  EXPECT_EQ(mnw.timr_time, 0.0f);
  EXPECT_EQ(mnw.timer_running, 1);  // the reset zeroes a running timer
  EXPECT_EQ(layer(1)[0].frame, 5);
}

TEST_F(ClocksAndTimers, DatesFollowTheCalendar) {
  struct row {
    int day, month, date;
  };
  const row rows[] = {{0, 1, 1}, {45, 2, 15}, {58, 2, 28}, {59, 3, 1}, {364, 12, 31}, {365, 1, 1}};
  for (const row& r : rows) {
    mnw.locl_date_jan1 = r.day;
    slot(342);
    mouse_at(37, 34);
    mnw.now_dragging = 1;
    update_HM_chrono();
    release();
    EXPECT_EQ(cols_at(15), shows(r.month, r.date)) << r.day;
  }
}

TEST_F(ClocksAndTimers, ClockTimerModesAndTheTimerCycle) {
  const std::vector<int> local = shows(1, 2), utc = shows(3, 4), date = shows(2, 15), timer = shows(5, 6);
  // The right button shows the timer, whatever the mode; a first press on
  // a timer standing at 5:06 zeroes it.
  EXPECT_EQ(timer_pass(343, 1), shows(0, 0));
  mnw.timr_time = 306;
  // Type 343 cycles local time, date, timer.
  EXPECT_EQ(timer_pass(343, -1), local);
  EXPECT_EQ(timer_pass(343, -1), date);
  EXPECT_EQ(timer_pass(343, -1), timer);
  EXPECT_EQ(timer_pass(343, -1), local);
  // Type 346 also shows universal time, with a legend of four frames.
  EXPECT_EQ(timer_pass(346, -1), date);
  EXPECT_EQ(timer_pass(346, -1), timer);
  EXPECT_EQ(timer_pass(346, -1), utc);
  ASSERT_EQ(layer(3).size(), 1u);
  EXPECT_EQ(layer(3)[0].frame, 0);
  EXPECT_EQ(layer(3)[0].frames, 4);
  // Type 345 shows universal time's legend as local time's.
  EXPECT_EQ(timer_pass(345, 0), utc);
  EXPECT_EQ(layer(3)[0].frame, 0);
  EXPECT_EQ(timer_pass(346, -1), local);
  EXPECT_EQ(cells()[0].x, -14);
  EXPECT_NEAR(cells()[0].y, 5, 0.51f);

  // Right button from local time at 0: timer shown and started; then stop,
  // zero, start.
  mnw.timr_time = 0;
  EXPECT_EQ(timer_pass(344, 1), shows(0, 0));
  EXPECT_EQ(mnw.timer_running, 1);
  mnw.timr_time = 75;  // the flight loop runs it
  timer_pass(344, 1);
  EXPECT_EQ(mnw.timer_running, 0);
  EXPECT_EQ(timer_pass(344, 0), shows(1, 15));
  timer_pass(344, 1);
  EXPECT_EQ(mnw.timr_time, 0.0f);
  EXPECT_EQ(mnw.timer_running, 0);
  timer_pass(344, 1);
  EXPECT_EQ(mnw.timer_running, 1);
  // Buttons drawn held while pressed, from a strip of four.
  slot(344);
  mouse_at(13, -11);
  mnw.now_dragging = 1;
  update_timer();
  release();
  ASSERT_EQ(layer(1).size(), 2u);
  EXPECT_EQ(layer(1)[0].frame, 0);
  EXPECT_EQ(layer(1)[1].frame, 3);
  // No bus: buttons but no digits.
  power_off();
  EXPECT_TRUE(timer_pass(344, 0).empty());
  EXPECT_EQ(layer(1).size(), 2u);
}
