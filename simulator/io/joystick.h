// Joysticks and the weapons' fire trigger.
#pragma once

// Starts joystick input and finds the joysticks.
void JOY_init();
// Releases the joysticks, if they were started.
void JOY_close();
// The fire trigger: start_fire sets mnw.fire_key_is_down, stop_fire clears it.
void start_fire();
void stop_fire();
// Polls the joysticks and the cockpit console and applies them to the controls.
void JOY_get();
// A joystick-button function (codes 1 to 117) pressed or released once, or
// held down and let go as a repeating button is.
void JOY_press_one(int function);
void JOY_press_always(int function);
void JOY_release_one(int function);
void JOY_release_always(int function);
