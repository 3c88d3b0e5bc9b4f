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
