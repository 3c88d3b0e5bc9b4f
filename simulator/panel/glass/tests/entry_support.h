// What the entry displays' tests share: the drawing services the displays
// call, recorded on the way through (the test program links them wrapped),
// a slot with its layers booked, and a destination airport.
#pragma once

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
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace entry_support {

struct text_call {
  float x, y;
  std::string s;
  float ox, oy;  // the slot origin at the call
  int row = 0;     // the font row
};
struct sprite_call {
  float x, y, ang;
  int val, num_vals, lit, rotated, layer;
};
struct line_call {
  int colour;
  float x1, y1, x2, y2;
};
struct rect_call {
  int colour;
  bool filled;
  float x, y, dx, dy, ox, oy;
};
struct circle_call {
  int colour;
  float x, y, r;
};
struct tape_call {
  float x_num, x_tic, y_ctr, y_siz, input;
  int dig;
  float sma;
  int big, num;
  float ppu;
  int dir;
  float ox, oy;
};
struct record {
  std::vector<text_call> texts;
  std::vector<sprite_call> sprites;
  std::vector<line_call> lines;
  std::vector<rect_call> rects;
  std::vector<circle_call> circles;
  std::vector<std::array<float, 4>> clips;
  std::vector<tape_call> tapes;
  int clip_ends = 0;
  bool on = false;
  bool empty() const {
    return texts.empty() && sprites.empty() && lines.empty() && rects.empty() && circles.empty() && tapes.empty();
  }
  // The first text equal to s, or nullptr.
  const text_call* text(const std::string& s) const {
    for (const text_call& t : texts)
      if (t.s == s) return &t;
    return nullptr;
  }
};
record& rec();

inline void clear() {
  const bool on = rec().on;
  rec() = record{};
  rec().on = on;
}

constexpr float X0 = 400.0f, Y0 = 300.0f;

// Slot 7 of `type` current at (X0, Y0) with all four layers booked: strips
// of 64-unit frames and fonts of 53 glyphs.
inline void slot(int type, float size = 1.0f) {
  panel_fixture::make_slot(7, type, X0, Y0, size);
  panel_fixture::book_layer(1, 192, 32, 256, 32);
  panel_fixture::book_layer(2, 64, 64, 64, 64);
  panel_fixture::book_layer(3, 424, 12, 512, 16);
  panel_fixture::book_layer(4, 424, 36, 512, 64);
}

// One airport "XENT" at the region's middle, elevation h metres, with
// `runways` runways whose index 6 (or the last) heads psi_true and is len
// metres long; the others head 0. The GPS holds it.
inline void destination(float psi_true = 90.0f, int runways = 7, float len = 4500.0f, float h = 0.0f) {
  testkit::earth_units();
  env.lat_sou = env.lon_wes = 0.0f;
  vec_apt.clear();
  vec_apt_struct a{};
  a.apt_type = 1;
  std::snprintf(a.apt_id, sizeof a.apt_id, "%s", "XENT");
  a.h = h;
  for (int k = 0; k < runways; k++) {
    vec_rwy_struct r{};
    r.lat = (float)hl_ref_lat();
    r.lon = (float)hl_ref_lon();
    r.psi_true = k == (runways > 6 ? 6 : runways - 1) ? psi_true : 0.0f;
    r.len = len;
    a.rwy.push_back(r);
  }
  vec_apt.push_back(a);
  nav.gps_type = 1;
  nav.gps_use_index = 0;
  std::snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "%s", "XENT");
}

class EntryTest : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    orb = entry_state{};
    std::memset(&nav, 0, sizeof nav);
    env.mag_var = 0.0f;
    mnw.prd_FM = 0.02f;
    mnw.totl_time = 100.0f;
    mnw.first_miss_cycle = 0;
    destination();
    clear();
    rec().on = true;
  }
  void TearDown() override { rec().on = false; }
};

}  // namespace entry_support
