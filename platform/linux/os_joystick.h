// Game controllers: the attached devices, opened by their order of
// attachment, read once a pass. Handles are small non-negative numbers; -1
// is no device.
#pragma once

// Hat position bits, as the hat reports them; none set is centred.
inline constexpr int OS_HAT_UP = 1, OS_HAT_RIGHT = 2, OS_HAT_DOWN = 4, OS_HAT_LEFT = 8;

// Starts the controllers' subsystem, reading them also while the window has
// no focus. False when it cannot start.
bool OS_joy_start();
// Closes every opened device and stops the subsystem.
void OS_joy_stop();
// The devices attached now.
int OS_joy_count();
// Opens the device at `index` (0 .. count - 1); -1 when it cannot be opened.
int OS_joy_open(int index);
void OS_joy_close(int handle);
// What the device has.
int OS_joy_axes(int handle);
int OS_joy_hats(int handle);
int OS_joy_buttons(int handle);
// Reads every opened device's state; once a pass, before the getters.
void OS_joy_update();
// An axis, -32,768 .. 32,767; 0 for anything the device does not have.
int OS_joy_axis(int handle, int axis);
// A hat's position bits (OS_HAT_*).
int OS_joy_hat(int handle, int hat);
// 1 while a button is down.
int OS_joy_button(int handle, int button);
// False once the device has been unplugged.
bool OS_joy_attached(int handle);

// Test hooks: a device made in software that the getters read as a real one.
// Attach returns its number for the setters (-1 when refused); it is
// attached after the devices already there.
int OS_joy_attach_virtual(int axes, int buttons, int hats);
bool OS_joy_set_virtual_axis(int virt, int axis, int value);
bool OS_joy_set_virtual_button(int virt, int button, int down);
bool OS_joy_set_virtual_hat(int virt, int hat, int bits);
bool OS_joy_detach_virtual(int virt);
