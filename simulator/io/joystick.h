// Joysticks, the mouse as a stick, and the weapons' fire trigger.
#pragma once

// Starts joystick input and opens up to three attached controllers.
void JOY_init();
// Releases the joysticks, if they were started.
void JOY_close();
// The fire trigger: start_fire sets mnw.fire_key_is_down, stop_fire clears it.
void start_fire();
void stop_fire();
// 1 on the first call that finds the fire key down after it was up.
int in_single_fire();
// The fire key is down.
int in_contin_fire();
// Once a pass: reads the controllers into the raw axes and button slots,
// calibrates and shapes the assigned axes into mnw.axis, flies the mouse,
// runs the serial console and the button functions.
void JOY_get();
// A pitch (0), roll (1) or yaw (2) deflection through that axis's null zone
// and response curve.
float JOY_curve(float input, int axis);
// A joystick-button function (codes 1 to 117) pressed or released once, or
// held down and let go as a repeating button is.
void JOY_press_one(int function);
void JOY_press_always(int function);
void JOY_release_one(int function);
void JOY_release_always(int function);
