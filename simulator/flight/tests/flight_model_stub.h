// The flight model's stand-in for the flight-loop tests and the test build
// of Aviora: the body rates the test sets, no forces but an optional
// constant gravity, and one explicit Euler step of the velocity per call.
// It takes the place of set_vel_flight through the linker's wrap.
#pragma once

#include <utility>
#include <vector>

struct flight_model_stub_state {
  float P = 0.0f, Q = 0.0f, R = 90.0f;  // body rates held, deg/s
  bool gravity = false;                 // constant gravity con.g (or 9.8 when 0) downward
  std::vector<std::pair<int, float>> calls;  // each call's sub-step index and period
};

flight_model_stub_state& flight_model_stub();
