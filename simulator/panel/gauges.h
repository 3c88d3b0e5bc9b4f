// The needle gauges behind update_eng_asi: engine gauges in their round,
// read-out, tape and engine-page forms, the airspeed and Mach dials, the
// adaptive vertical-speed dials, the rotor tachometers and the dual gauges.
// One slot's gauge is described by its parameters; the scale, the needles
// and the read-outs are all placed by the same needle law, so they agree.
#pragma once

// The gauge of the current slot, recomputed on every call.
struct gauge_params {
  int cus_sel = -1;  // gauge kind (index of the aircraft's overrides); -1 none
  float lo_val_ned = 0, hi_val_ned = 0;
  // Needle angles in degrees (round forms) or heights in unscaled slot
  // units (linear forms) at the two ends of the travel.
  float lo_ang_ned = 0, hi_ang_ned = 0;
  int dig = 0, dec = 0;
  float value = 0;
  float xc = 0, yc = 0;  // the needle's pivot, slot units
  int en = 0;
  bool is_ecam = false, is_asi = false, is_vvi = false, is_mach = false, is_round = false;
  bool lit_all = false, lit_scale = false, draw_scale = false;
};

// The flags, kind defaults and aircraft overrides of the current slot's
// type for engine en and side (the dual gauges' right half is side 1).
gauge_params gauge_setup(int en, int side);
// The needle law with the gauge's own parameters; a value that is no
// finite number reads the low end of the scale.
float gauge_angle(const gauge_params& g, float val);

// The scale's spacing: the labelled value range, the tick step, the spacing
// of the numbered ticks and the divisor of the printed numbers. ticks is 0
// when no scale can be laid out (ends that are no finite numbers).
struct scale_layout {
  float lo_val_lab = 0, hi_val_lab = 0, range = 0, step = 0, modnum = 0, units = 0;
  bool ticks = false;
  bool one_tick = false;  // a sweep of no size: the coarsest spacing, one tick
};
scale_layout gauge_scale_layout(const gauge_params& g);
// The scale pass: limit marks, then ticks and numbers.
void gauge_scale(const gauge_params& g);

// The preset airspeed dials' law: degrees 0..360 for a speed on dial type
// 74 to 79 or 527; any other type is a fatal alert.
float asi_to_ang(int type, float v);
// The highest permitted indicated airspeed at the present height, in knots
// (the maximum operating Mach number at the local speed of sound and air
// density), held to 0..Vne.
float asi_barber_kts();
// Airspeed and Mach dials: drum, barber pole and needle.
void gauge_airspeed(const gauge_params& g);
// Engine read-outs: the drum of the read-out forms, the bar, pointer and
// number of the linear forms; a is the needle law's result.
void gauge_readout(const gauge_params& g, float a);
// Adaptive vertical-speed dials and the further needles of the tachometers.
void gauge_vsi(const gauge_params& g);
void gauge_rotor(const gauge_params& g, float a);

// A gear ratio as a divisor or factor: one too close to zero counts as 1.
inline float gear_ratio(float r) { return (r < 1.0e-6f && r > -1.0e-6f) ? 1.0f : r; }
