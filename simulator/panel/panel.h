// The panel core: the per-frame walk over the 300 panel slots of the user's
// aircraft, and the primitives every instrument drawer uses on the current
// slot (sprites, needle angles, digits, text, mouse regions, knobs, tapes
// and drum counters), with the calibration tables they read.
//
// A drawer finds its slot through ins_index, ins_type, ins_size and the slot
// origin mnw.win_x, mnw.win_y. Slot units are virtual-screen units from that
// origin, multiplied by ins_size; one texel of instrument art is one unit.
#pragma once

#include <string>

#include "platform/hl_inline.h"
#include "simulator/panel/calibration_files.h"

// An indication that is not a number (a damaged design, a failed
// computation) reads as 0, so the instrument draws at rest.
inline float finite_or_zero(float v) { return finite_or(v, 0.0f); }

// ---- the panel walk ---------------------------------------------------------

// One pass over the panel: every slot whose type is not -1, in slot order,
// made current and handed to the drawer of its instrument type. A type
// outside 0..610 is the fatal "Bad instrument type!" alert.
void APPLICATION_update_panel();

// Advances a family counter (-1 at the start of a pass) to the next engine
// that suits the current ins_type's gauge family and returns it; 0 when none
// of eight candidates suits.
int get_next_eng(int* current);
// 1 when engine en (0..7) is flagged in an annunciator engine code.
int get_ann_code_eng(int code_to_mod, int en);

// ---- sprites, needle angles, digits ------------------------------------------

// The first texture number of each image layer 1..4 of the slots (300 each).
inline constexpr int PANEL_LAYER_TEX[5] = {0, 7942, 8242, 8542, 8842};
// The texture of image layer 1..4 of the current slot.
int layer_tex(int layer);
// The slot whose layer textures a slot shows (PANEL_LAYER_TEX[n] + that
// slot): itself, unless the aircraft's load has it share those of the first
// slot of its instrument type.
int panel_layer_slot(int slot);
void set_panel_layer_slot(int slot, int from);

// The glyph cells of the panel's digit font (16 across) and text font (53).
inline constexpr int NUM_DIM = 16;
inline constexpr int TXT_DIM = 53;
inline constexpr int NUM_period = 10;
inline constexpr int NUM_underscore = 11;
inline constexpr int NUM_dash = 12;
inline constexpr int NUM_colon = 13;
inline constexpr int NUM_lead_zero = 14;
inline constexpr int NUM_tick = 15;
extern float inv_num_NUM, inv_num_TEXT;

// Frame val (clamped to the strip) of num_vals frames of image layer 1..4,
// centred on slot point (x, y); turned clockwise by ang when rotated, else
// on whole units. lit draws in the instrument light (colour 44). A layer
// that was not loaded, or fewer than one frame, draws nothing.
void plot_ins_overlay(float x, float y, float ang, int val, float num_vals, int lit, int rotated,
                      int layer);
// The needle angle of val between (lo_val_ned, lo_ang_ned) and (hi_val_ned,
// hi_ang_ned), or on the aircraft's non-linear scale cus_sel; mirrored for
// odd engines when the aircraft asks for it.
float val_to_ang(int cus_sel, float lo_val_ned, float lo_ang_ned, float hi_val_ned, float hi_ang_ned,
                 int en, float val);
// One glyph cell (code input, font row dig_from_right) of texture en into an
// open quad batch: left edge x, vertical centre y, screen units.
void NUM_plot_dig_INLOOP(float x, float y, int input, int dig_from_right, int en);
// A number in the slot's layer-4 digit font: num_digits places (at most 6),
// decimals of them after the point; row is the base font row.
void NUM_plot_number(float x, float y, float value, int num_digits, int decimals, int row);
// The same read-out of an integer as stored: n shown with `decimals` of its
// digits after the point (12815 with 2 reads 128.15), base row 0, so no
// scaling to a float can cost the last digit.
void NUM_plot_number_int(float x, float y, int n, int num_digits, int decimals);
// A short text in the slot's digit font, from row 0, its first cell's left
// edge at slot point x and its middle at y: digits, ' ' (the lead-zero
// glyph), '.', '_', '-', ':' and '|'; any other character leaves its cell empty.
void NUM_plot_string(float x, float y, const std::string& text);
// Texels s1..s2 by t1..t2 of texture `texture`, unturned, centred on (x, y).
void plot_ins_region(int texture, float s1, float t1, float s2, float t2, float x, float y);
// A text line in the slot's text font (layer 4; layer 3 for type 188), its
// lower-left corner at slot point (x, y), in font row `row`.
void TEXT_plot_string(float x, float y, const std::string& input, float row);
// The font column of a character; anything outside the font draws the blank.
int text_column(char c);
// The ECAM pages' number: v * 10^dec truncated, its lowest dig digits with
// leading zeros (a negative one's digits read 0), a point before the last
// dec of them; higher digits are dropped.
std::string ecam_number(float v, int dig, int dec);
// A label and a value of dig digits, dec after the point, for the ECAM pages.
void plot_CC_ecam(float x, float y, const std::string& label, float val, int dig, int dec);

// ---- mouse regions, scroll buttons and knobs ------------------------------------

// 1 when the mouse lies in the slot box (x1, y1)..(x2, y2), edges included,
// and no menu is open.
int in_ins_box(float x1, float y1, float x2, float y2);
// The box test with the hand cursor; 1 on a click (constant_drag 0) or while
// the button is held (constant_drag 1).
int but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag);
// A two-half button of half-size s at (x, y): the signed step of this frame.
float but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going);
// The rotary knob of knob type lcl_type centred on slot point (x, y).
void update_rhe(float x, float y, int lcl_type);
// A square push button of half-size s at slot point (x, y).
int but_bool(float x, float y, float s, int constant_drag);
// The two-part tuning knob at (x, y): a click on the inner square (half-size
// 5) gives +-2, on the ring out to half-size 15 +-1, 0 otherwise; over the
// inner square the inner knob's cursor wins. One step a click, no repeat.
int but_dual_knob(float x, float y);
// Degrees brought into 0..360, 360 itself kept (a heading target of 360
// reads 360, not 0).
float wrap_heading_360(float v);
// A lever dragged between top_trav and bot_trav while *val runs from
// top_sett to bot_sett; frame han of num_hans of layer 1 is the handle.
void plot_eng_slider(float x, float top_sett, float bot_sett, float top_trav, float bot_trav,
                     float semi_width, int grab_all, float* val, int han, float num_hans);

// ---- calibration files ----------------------------------------------------------

extern float t_bot_tape[TAPE_COUNT][2], t_top_tape[TAPE_COUNT][2], v_bot_tape[TAPE_COUNT][2],
    v_top_tape[TAPE_COUNT][2], misc1_tape[TAPE_COUNT][2];
extern float s_lft_scroll[SCROLL_COUNT][SCROLL_ROWS], s_rgt_scroll[SCROLL_COUNT][SCROLL_ROWS],
    t_bot_scroll[SCROLL_COUNT][SCROLL_ROWS], t_top_scroll[SCROLL_COUNT][SCROLL_ROWS];
extern float sma_tic_scroll[SCROLL_COUNT], scale_scroll[SCROLL_COUNT];
extern int big_tic_scroll[SCROLL_COUNT], num_mod_scroll[SCROLL_COUNT];
extern float cus_dat_1[611], cus_dat_2[611], cus_dat_3[611], cus_dat_4[611], cus_dat_5[611],
    cus_dat_6[611], cus_dat_7[611], cus_dat_8[611];

// Reads all calibration files of the user's aircraft (its own folder first).
void init_tapes_specs();
// Opens one calibration file (relative name with ':' separators) on the
// input stream, positioned at its first data line; 0 when absent in both
// the aircraft's folder and the program's.
int open_ins_file(int en, const std::string& C_sub_path);
// Reads `lines` pairs of a per-type file into cus_dat_1..8[en].
void init_cus_specs(int en, const std::string& C_sub_path, int lines);

// ---- tapes and drums ----------------------------------------------------------------

void plot_solid_tape_vert(float x, float y, float val, int mask_num, int num_masks);
void plot_solid_tape_horz(float x, float y, float val, int mask_num, int num_masks, int lit);
void plot_solid_0_10_vert(float x, float y, float val, int num_dig, int mask_num, int num_masks, int lit);
void plot_clear_tape(float x_num, float x_tic, float y_ctr, float y_siz, float input, int dig,
                     float sma_tic_mod, int big_tic_mod, int num_mod, float pix_per_unit, int dir);
// The six wheel positions of a drum counter showing val, hundred-thousands
// first: 0..9 and 10 for the upper zero reached while rolling past 9.
void drum_positions(float val, float d[6]);
