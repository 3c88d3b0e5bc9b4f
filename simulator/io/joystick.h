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
