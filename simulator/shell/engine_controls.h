// The engine controls every source of engine commands shares (keys, joystick
// axes, panel levers, the serial console, the autopilot, the flight start):
// the FADEC tests, the four per-engine requests of the user's aircraft with
// their limits, the combined throttle and prop-mode lever, and fuel flow.
// Engine indices are the caller's to keep within 0 to 7.
#pragma once

// 1 when engine e of aircraft p has a FADEC: fitted (collective without
// pre-rotation, or the FADEC switch option), the engine present, and of a
// propeller-driving kind or kind 7.
int eng_has_fadec(int p, int e);
// 1 when the FADEC switch of engine e is on and its FADEC has not failed.
int fadec_is_running(int p, int e);
// The user's throttle, prop speed, mixture and blade-pitch requests, each
// held within its band.
void set_thro(int en, float val);
void set_prop(int en, float val);
void set_mixt(int en, float val);
void set_ptch(int en, float val);
// The combined lever from full reverse (0) to full forward (1): when
// dragging, the position sets the prop mode and the throttle; always returns
// the position that matches the present mode and throttle.
float set_thro_prop(float flt_dat, int en, int dragging);
// Fuel flow (kg/s) of engine en of the user's aircraft at this power (W) or thrust (N).
float fuelburn_kgpersec(float pow_thr, int en);
