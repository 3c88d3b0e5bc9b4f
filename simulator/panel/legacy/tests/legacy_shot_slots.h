// The legacy shots' window and where they find a slot of the loaded design
// on the screen.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "frame/tests/drawkit_support.h"
#include "platform/hl_types.h"

namespace legacy_shots {

// The panel's window opened, no menu up and the hot spots not outlined;
// false without a display.
inline bool open_panel_window() {
  if (!drawkit_support::have_display() || !drawkit_support::open_window()) return false;
  mnw.menu_up = -1;
  msc.show_hotspots = 0;
  return true;
}

// A point of a slot, in the slot's own units, on the screen.
struct slot_point {
  std::array<float, 2> at;
  float size;
  float x(float u) const { return at[0] + u * size; }
  float y(float v) const { return at[1] + v * size; }
};

// The n-th slot of `type` of the user's aircraft in slot order; a failure
// when it has none.
inline slot_point slot_at(int type, int nth = 0) {
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == type && nth-- == 0) return {{veh[0].ins_x[s], veh[0].ins_y[s]}, veh[0].ins_size[s]};
  ADD_FAILURE() << "no slot of type " << type;
  return {{0, 0}, 1};
}

}  // namespace legacy_shots
