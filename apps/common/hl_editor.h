// What the editors share beyond the frame: the question about unsaved
// changes, number fields and check boxes placed on the editors' field grid,
// the runway lighting and surface codes of the scenery tools.
//
// The text, number and glyph-width routines the editors also rely on
// (chr_dx, chr_is_int, str_to_int, int_scan, str_scan_to_EOL, chr_scan,
// init_rand_rat, fltnear) are the platform's and the drawing kit's own; every
// program has them.
#pragma once

#include <string>

// ---- the save prompt ------------------------------------------------------------------

// Asks what to do with the unsaved changes of the document `name` before the
// caller throws them away, in window 997: 1 Save, 2 Don't Save, 3 Cancel.
// Without can_cancel there is no Cancel button. Runs the frame's passes
// itself until a button is clicked, then returns to window 0; when something
// else takes the window away, the answer is 3 and the window stays.
int MACIBM_nuke_alert(std::string name, int can_cancel);

// ---- fields on the editors' grid ------------------------------------------------------

// The x and y of grid column i and row j for a field of `dig` digits:
// columns 75 units apart from 75, rows 50 apart from 25, and 10 units to the
// left for each digit, so fields of a column end at the same place.
inline float BTN_grid_x(float i, int dig) { return 75.0f * i + 75.0f - 10.0f * (float)dig; }
inline float BTN_grid_y(float j) { return 50.0f * j + 25.0f; }

// A number field at grid position (i, j) with the range its digits can show
// (negative values too when sign is non-zero); 1 in the pass a click changed it.
int BTN_fltij(float i, float j, float* var, int dig, int dec, int sign, std::string label0);
// A check box on a one-byte flag; 1 in the pass it was toggled.
int BTN_xchr(float x, float y, char* var, std::string label0);

// ---- identifier cells and icons -------------------------------------------------------

// `dim` identifier characters (blank, digits, capitals, '-') in cells of 10
// units from x, the left label before them: a click on a cell's upper part
// steps its character one code down, on its lower part one code up, wrapping.
void BTN_chars(float x, float y, char* chars, int dim, std::string label0);
// An icon of the interface sheet, the cell at (sc_on, tc_on) while var is
// set, else (sc_off, tc_off): 1 in the pass it was clicked while no menu is open.
int BTN_icon(float x_center, float y_center, float sc_off, float tc_off, float sc_on, float tc_on, float sdx,
             float sdy, int color, int var, std::string label0);

// ---- the file field over character buffers -------------------------------------------

// The frame's file field (icon, dialog, name) on a name and a path buffer of
// 500 characters each, copied back in every pass. 1 in the pass the dialog
// ran. A chosen name or path of 500 characters or more is refused with a
// message and both buffers stay as they were (0 then).
int BTN_select_file(float x, float y, char* c_file, char* c_path, int file_type, int open_save,
                    std::string label0);

// ---- runway codes of the scenery tools ------------------------------------------------

// The 6-digit runway lighting code of both runway ends (index 0 and 1):
// approach-slope lights gls 0..3, runway lights rwy 0..5, approach lights
// app 0..7; end 0 gives the upper three digits. A value out of its range
// adds nothing.
int lgts_to_code(const int gls[2], const int rwy[2], const int app[2]);
// The surface texture of an airport-database surface code (1..13); 162 for
// any other code.
int tex_with_code(int code);
// The surface code of a texture number; 0 for a number that is no surface.
int code_with_tex(int tex);
