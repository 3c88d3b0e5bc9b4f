// The vehicle shapes and the flash ticks of the car pass (plot_cars and
// init_a_car_geo are declared with the other scenery drawers).
#pragma once

struct vehicle_size {
  float width, height, length;  // metres
};
// The full width, height and length of vehicle type 0..11.
vehicle_size vehicle_dimensions(int type);
// Flips the beacon, flasher, headlight and indicator flags whose tick is set
// in this frame (mnw.puff5, puff20, puff10, puff2).
void car_flash_tick();
// Sets the flags: flash0, flash1 (flash2 its opposite), flash3, blinkon.
void car_flash_set(int f0, int f1, int f3, int blink);

// The vehicle model seed s (0 or more) picks: s mod 10, where models 8 and
// 9 come up at only 40 % of their share (s mod 8 otherwise).
int vehicle_model_of(int seed);
// Puts a vehicle into the pass's list (vec_any_car, ren.car_size) when it
// lies within scn.sqr_max_dis_moving of the viewer horizontally (lites 1,
// a driving car) or within scn.sqr_max_dis_parked (lites 0). The list only
// grows; entries past ren.car_size are reused.
void list_vehicle(int type, float x, float y, float z, float psi, signed char lites, signed char brakes,
                  signed char blinker);
