// Where the legacy shots find a slot of the loaded design on the screen.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "platform/hl_types.h"

namespace legacy_shots {

// A point of a slot, in the slot's own units, on the screen.
struct slot_point {
  std::array<float, 2> at;
  float size;
  float x(float u) const { return at[0] + u * size; }
  float y(float v) const { return at[1] + v * size; }
};

// The first slot of `type` of the user's aircraft; a failure when it has none.
inline slot_point slot_at(int type) {
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == type) return {{veh[0].ins_x[s], veh[0].ins_y[s]}, veh[0].ins_size[s]};
  ADD_FAILURE() << "no slot of type " << type;
  return {{0, 0}, 1};
}

}  // namespace legacy_shots
