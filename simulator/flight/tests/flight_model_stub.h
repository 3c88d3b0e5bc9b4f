// Controls of the flight model's stand-in: the body rates it holds and
// whether a constant gravity pulls the aircraft down.
#pragma once

struct flight_model_stub_state {
  float P = 0.0f, Q = 0.0f, R = 90.0f;  // body rates held, deg/s
  bool gravity = false;                 // constant gravity con.g (or 9.8 when 0) downward
};

flight_model_stub_state& flight_model_stub();
