// What the radio heads' files share: the selections that outlive a frame,
// the read-out formats and the pieces of the one drawer all heads go through.
#pragma once

// The radio the all-in-one heads show and tune (0 NAV1, 1 NAV2, 2 COM1,
// 3 COM2, 4 ADF1, 5 ADF2), and the ADF digit their inner knob changes (1
// hundreds, 2 tens, 3 units); the flip-flop ADF heads keep a digit of their
// own. Shared by every head on the panel, kept for the whole run.
extern int radio_mode;
extern int radio_adf_digit;
extern int ff_adf_digit;

// The layer-1 frames of a BC head's strip: the power knob shows frames
// 0..max_power, then the flip-flop (pressed, released) and the sto and tes
// buttons (released, pressed).
struct bc_strip {
  int frames, max_power, tog_pressed, tog_released, button_released, button_pressed;
};
inline constexpr bc_strip BC_STRIP = {7, 2, 3, 4, 5, 6};
inline constexpr bc_strip BC_ADF_STRIP = {8, 3, 4, 5, 6, 7};

// A NAV, COM or DME frequency (hundredths of a MHz) as ddd.dd, an ADF
// frequency (kHz) as ddd, from the stored integer.
void plot_mhz(float x, float y, int freq);
void plot_khz(float x, float y, int freq);
// The ADF digit cursor under digit `digit` (1..3) of a read-out at (x, y).
void plot_adf_cursor(float x, float y, int digit);
// The ring of the dual knob moves the ADF digit cursor one place (wrapping
// 1..3), the inner knob steps that digit of *freq.
void adf_dual_knob(int delta, int* freq, int* digit);

// The single NAV, COM, NAV-COM and ADF heads and the BC DME heads: their
// controls with or without power, their read-outs with it.
void single_head(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff, bool power);
// The all-in-one heads 231 and 474.
void all_in_one_head(bool power);
// The switches and knobs of the GA DME heads 235, 237 and 454.
void ga_dme_controls(bool power);
// The BC DME heads' knob (tuning receiver w), and their mode or NAV1/NAV2 button.
void bc_dme_knob(int w);
void bc_dme_switch();
// Frequency, distance, ground speed and time of receiver w on a DME head.
void dme_readouts(int w);
