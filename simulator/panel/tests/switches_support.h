// What the switch and lamp tests share: a fresh aircraft with a slot at a
// fixed origin, the mouse placed and pressed on it, and the frame a pass
// drew, read back from the recorded quad of its overlay strip.
#pragma once

#include <cmath>
#include <cstring>

#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/ui/set_struct.h"

namespace switches_support {

constexpr float X0 = 400, Y0 = 300;

// The frame a pass showed and the strip it cut it from; frame -1 when
// nothing was drawn.
struct shown {
  int frame = -1, frames = 0;
  bool operator==(const shown& o) const { return frame == o.frame && frames == o.frames; }
};

// The layer is booked with its visible width equal to its texture's, so a
// frame's texture columns are frame / frames .. (frame + 1) / frames.
inline shown drawn() {
  shown out;
  for (const auto& q : panel_fixture::quads()) {
    const float s1 = std::fmin(q[0].s, q[2].s), s2 = std::fmax(q[0].s, q[2].s);
    if (s2 <= s1) continue;
    out.frames = (int)std::lround(1.0f / (s2 - s1));
    out.frame = (int)std::lround(s1 * out.frames);
  }
  return out;
}

// An aircraft with nothing set, the bus live, the clock at 10 s with a
// 0.02 s flight-model period, and slot 0 current at (X0, Y0).
inline void fresh() {
  std::memset((void*)&veh[0], 0, sizeof veh[0]);
  std::memset((void*)&flt[0], 0, sizeof flt[0]);
  std::memset((void*)&set, 0, sizeof set);
  std::memset((void*)&nav, 0, sizeof nav);
  veh[0].num_engines = 1;
  set.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  panel_fixture::mouse_at_rest();
  mnw.cursor_type = 0;
  mnw.totl_time = 10.0f;
  mnw.prd_FM = 0.02f;
  panel_fixture::make_slot(0, 29, X0, Y0);
  panel_fixture::book_layer(1, 64, 16, 64, 16);
  // The mouse away from the slot.
  mnw.mx = 10;
  mnw.my = 10;
}

// The mouse at slot point (x, y): pressed this pass (click), held, or only there.
inline void mouse(float x, float y, bool click, bool hold) {
  mnw.mx = X0 + x * ins_size;
  mnw.my = Y0 + y * ins_size;
  mnw.mouse_clicked = click;
  mnw.now_dragging = hold;
}
inline void mouse_away() { mouse(-300, -250, false, false); }

}  // namespace switches_support
