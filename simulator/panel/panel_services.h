// What the panel and the radios do for the key commands: switches pressed as
// if clicked, trims, and the radio and transponder tuning steps.
#pragma once

// The panel's switches. With manual_type -1 the panel walk's current slot
// is hit-tested, changed and drawn; any other value operates the switch of
// that instrument type once, as a click on it would, without drawing or
// looking at the mouse (it becomes the current ins_type). en is the engine
// of per-engine switches or the gear leg of gear lamps.
void update_dashbool(int manual_type, int en);
// Moves a trim as the joystick trim-button function joy_button would.
void update_trims(int joy_button, int continuous_press);
// The key commands by slot (10 to 20 the autopilot modes) that the
// autopilot panel's engage buttons run whatever key the user bound; the
// shell installs its own.
void PANEL_set_slot_command(void (*command)(int slot));
// COM and NAV frequencies in units of 10 kHz: part 1 steps the whole MHz by
// inc (COM 118 to 136, NAV 108 to 117, wrapping), part 2 the fraction one
// channel of the 25 kHz raster up (inc >= 0) or down, wrapping within .00 to .99.
void COMinc(int* in, int inc, int part);
void NAVinc(int* in, int inc, int part);
// The hundreds (part 1), tens (2) or units (3) digit of an ADF frequency by
// inc, each digit wrapping within 0 to 9; three digits kept.
void ADFinc(int* in, int inc, int part);
// The thousands (1) to units (4) digit of the transponder code by inc, each
// wrapping within 0 to 7.
void XPNinc(int* in, int inc, int part);
// The transponder; 1 presses its ident button.
void update_XPNDR(int manual_press);
// The GPS: 10 to 13 choose the airport, VOR, NDB or fix page, 3 the next page.
void update_GPS(int input);
