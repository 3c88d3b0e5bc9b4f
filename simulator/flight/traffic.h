// Program-flown traffic: aircraft 1 to 9 of update type 1 steered without a
// flight model (update_with_AI in flight_loop.h moves one of them a frame).
//
// Modes (flt[p].ai_app_mode): 0 cruise, straight ahead; 1 to the approach
// fix 6 nautical miles out on the traffic runway's centreline; 2 the final
// approach to that runway; 3 the tow plane of the user's glider.
#pragma once

// The turn a traffic aircraft flies at speed v (m/s) and bank phi (deg):
// the bank kept at least 0.01 deg from zero (its sign kept, + for 0), the
// radius v^2 / (g tan phi) kept at least 500 m in size (sign of the bank),
// and the turn rate (deg/s) that radius gives.
struct traffic_turn {
  float radius, rate;
};
traffic_turn traffic_turn_at(float v, float phi);
