// The weather of every pass, which the world pass runs: the wind at the
// user's aircraft, the cloud layers' limits and the bursts of wind.
#pragma once

// The weather of this pass: the wind at the user's aircraft and its vector,
// the limits of the cloud layers and the weather settings, the primary layer.
void weather_step();
// The gust terms and any burst of wind back to none (for tests).
void weather_reset();
// A burst of wind near the ground: it blows for 10 to 20 s of the simulated
// time, rising and falling as a half sine, toward one of four directions,
// with a downdraft when on_top is set.
struct weather_burst {
  int type = 0;    // 0 none; 1 south, 2 north, 3 east, 4 west
  int on_top = 0;  // a downdraft comes with it
  float strt_time = 0, stop_time = 0;  // s of mnw.totl_time
  float speed = 0, vertv = 0;          // m/s; the downdraft's negative
};
// The burst of this run (the instructor's view of it, and tests).
weather_burst& weather_burst_state();
// The rule that ties precipitation to the cloud types: with hard_clouds 0 the
// lower layer's type is raised by one while the rain setting exceeds what
// the layers can carry (types 3 to 5 carry it) and by one more while the
// thunderstorm setting does; otherwise the two settings are lowered to it.
void limit_cloud_typ_rat(int hard_clouds);
