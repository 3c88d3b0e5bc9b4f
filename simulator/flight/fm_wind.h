// The air's velocity at a point: the mean wind of the weather, a drifting
// and wandering turbulence field of sinusoids, ridge lift on sloping terrain
// and the rising air of thermals.
#pragma once

// Wind at a world point (m; x east, y up, z south), m/s in world axes. With
// init_cycle set it first advances the field's state by one flight-model
// step (mnw.prd_FM); calls without it never change the state.
void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz, int init_cycle);

// The air's velocity relative to the user's aircraft at a point given in its
// axes (m, right, up, aft from the centre of gravity), in its axes, without
// the part its rotation adds. init_cycle is passed on.
void ret_wind_spds_acf(float x_acf, float y_acf, float z_acf, float* wind_x_acf, float* wind_y_acf,
                       float* wind_z_acf, int init_cycle);

// Whether the field is the same at every point now: without turbulence the
// mean wind, ridge lift and thermal are one value over the whole aircraft,
// so ret_wind_spds_acf gives every point the same air and a pass over many
// points may ask for it once.
bool wind_same_everywhere();

// The field's state, for the data output and the tests.
struct wind_state {
  float wind_os_x, wind_os_y, wind_os_z;  // drift with the mean wind, m, within +-1000
  float term_os_x, term_os_y, term_os_z;  // wandering target, m
  float crnt_os_x, crnt_os_y, crnt_os_z;  // wandering offset, m
  float totl_os_x, totl_os_y, totl_os_z;  // total offset, m
  float totl_os_t;                        // phase time, s
  float trb_rat, therm_vy, slope_vy;
};
const wind_state& wind_state_now();

// Test hook: the state back to zero, as at program start.
void wind_reset_for_tests();
