// The airfoil editor's one screen: the parameter fields of the edited airfoil
// (veh[0].afl[0], set [0][0]) on the left, and on the right the lift, drag
// and moment curves generated from them over angle of attack, with a scan
// line that follows the mouse and the coefficients under it.
#pragma once

#include <string>

// The plot box on the virtual screen (y grows upward).
inline constexpr float screen_x1 = 370.0f, screen_y1 = 20.0f;
inline constexpr float screen_x2 = 1004.0f, screen_y2 = 730.0f;
// In the full range: x of -20 and of +20 degrees, so that the whole circle
// has one scale across the box.
inline constexpr float screen_x_n160 = screen_x1 + (screen_x2 - screen_x1) * 4.0f / 9.0f;
inline constexpr float screen_x_p160 = screen_x2 - (screen_x2 - screen_x1) * 4.0f / 9.0f;

// Plot scale of each coefficient, set every pass.
extern float cls, cds, cms;
// The coefficient the grid is labelled for: 0 lift, 1 drag, 2 moment; the
// group of the field edited last.
extern int scale_type;
// x of the scan line; it stays where it was while the mouse is outside the box.
extern float scan_x;

// Back to the start: lift grid, scan line to the middle of the box at the next pass.
void AFL_window_reset();

// One vertex of the line strip being drawn: the point of table row i at the
// plotted value v (the coefficient times its scale); dropped outside the box.
void elementpoint(int i, float v);

// x of table row i in the plot, and the row under an x of the box (truncated
// toward zero), for the range being shown.
float AFL_row_x(int i);
int AFL_x_row(float x);

// A number field with limits at grid position (i, j); 1 in the pass a click
// changed the value.
int BTN_flt_rangeij(float i, float j, float* var, int dig, int dec, float lo, float hi,
                    std::string label);
