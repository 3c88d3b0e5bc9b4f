// The world pass the loop runs every pass, windows open or not: the clocks,
// sound, joystick, weather, replay and data outputs. Where the local calendar
// time comes from, and the reset of its pass-to-pass state.
#pragma once

// The world pass of this pass.
void WORLD_math_all_cases();
// Fills the local hour, minute, second, month (0..11) and day (1..31).
using world_clock_source = void (*)(int* hour, int* minute, int* second, int* month, int* mday);
// nullptr: the computer's clock.
void WORLD_set_clock_source(world_clock_source src);
// The state kept between passes back to its start (for tests).
void WORLD_reset_world_math();
