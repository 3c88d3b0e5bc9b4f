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
#include "simulator/panel/panel_services.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/render/atmosphere.h"
#include "simulator/ui/set_struct.h"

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
    std::memset(&veh[0], 0, sizeof veh[0]);
    std::memset(&flt[0], 0, sizeof flt[0]);
    veh[0].num_engines = 1;
    set.avionics = 1;
    set.battery = 1;
    for (int e = 0; e < 8; e++) set.generator[e] = 0;
    flt[0].ENGN_bat_volt[0] = 1.0f;
    mnw.menu_up = -1;
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
    mnw.mx = mnw.my = -10000;
    mnw.prd_FM = 0.02f;
    mnw.totl_time = 100;
    msc.show_hotspots = 0;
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
  SetUp();
  slot(316, 2.0f);
  flt[0].ENGN_N1_[0] = 55;
  update_num_eng(0);
  EXPECT_EQ(cols(cells()), (std::vector<int>{L, 5, 5}));
}

TEST_F(DigitalReadouts, AnUnknownTypeIsFatal) {
  slot(324);
  ins_path[324] = "Resources:panel:sqr_egt.png";
  EXPECT_EQ(testkit::fatal_lines([] { update_num_eng(0); }),
            (std::vector<std::string>{"Bad update_num_eng type!", "", "", "Resources:panel:sqr_egt.png"}));
}
