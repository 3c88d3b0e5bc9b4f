// The widget set every window, dialog and editor screen is drawn with.
//
// A widget is a plain function that the open window's routine calls once in
// every pass of the event procedure, after the frame has taken in the pass's
// input. In that one call it draws itself, tests the mouse state of the frame
// (mnw.mx, mnw.my, mnw.mouse_clicked, mnw.now_dragging, mnw.menu_up) against
// its own rectangles and, when hit, changes the caller's variable through the
// pointer it was given. A widget that can act returns 1 in the pass in which
// it acted, else 0. Nothing is registered and nothing outlives a pass but
// what the caller keeps.
//
// Positions are virtual units relative to the lower-left corner of the
// current window, y upward. Art comes from the interface sheet (texture 468),
// cells named by texel positions on its 512 x 512 grid.
//
// A label is one string "label1|label2{ help": label1 is drawn before the
// widget, label2 after it, and the help text goes to stl.help_message while
// the mouse is over the widget. Main thread only.
#pragma once

#include <string>

// ---- labels and art ------------------------------------------------------------------

// Splits "label1|label2{ help" into its parts; missing parts are empty.
void label0to12h(std::string label0, std::string* label1, std::string* label2,
                 std::string* help);
// Draws a label: side 0 ends at x, side 2 starts at x (both may break a long
// label onto two lines), side 1 starts at x on one line. A leading '-' keeps
// the label on one line and is not drawn.
void BTN_util_draw_label(float x, float y, int side, std::string label0);
// One cell of the interface sheet as a quad centred on (xc, yc): texels
// sc - sdx .. sc + sdx by tc - sdy .. tc + sdy, one texel a unit, tinted.
void BTN_util_element(float xc, float yc, float sc, float tc, float sdx, float sdy, int color);

// ---- tiled frames --------------------------------------------------------------------

// The vertical column (type 6 only), dy_control high; whole-number centre.
void BTN_frame0(int type, float x_center, float y_center, float dy_control);
// A horizontal bar of kind `type`, dx_control long (rounded to even), tinted.
void BTN_frame1(int type, float x_center, float y_center, float dx_control, int color);
// A box of kind `type` around (x, y, dx, dy) with the title label0 on top.
void BTN_frame2(int type, float x, float y, float dx, float dy, std::string label0);

// ---- windows -------------------------------------------------------------------------

// Frames the whole window, titled stl.win_name: with close boxes when bar is
// not 0. fill_type 1 adds the top bar, 19 nothing, any other an inner box of
// that type.
void BTN_fillwin(int bar, int fill_type);
// A titled sub-window; negative x, y mean 10, negative dx, dy fill the window
// (tab_dy kept free above for a row of tabs). Writes where the next
// sub-window to the right (*x2) and above (*y2) begins.
void BTN_subwin(float tab_dy, int win_type, float x, float y, float dx, float dy,
                std::string str, float* x2, float* y2);
// The field box of a number field with an up and a down arrow box over each
// of num_boxes digit columns.
void BTN_util_draw_boxed_button(float x_center, float y_center, float dx_control, float box_os,
                                int num_boxes);
// The window's two close boxes, pressed or not.
void BTN_zap_boxes(int pressed);

// ---- tabs and buttons ----------------------------------------------------------------

// Tab tab_this of row `row` along the window's top; a press on it sets
// *tab_variable. 1 in the pass it was pressed.
int BTN_tab(int tab_this, int row, int* tab_variable, std::string label);
// A push button centred on (x_center, y_center); `pressed` shows it held.
// A press while no menu is open returns 1; with show_press the pressed look
// is put on screen at once, before the caller acts.
int BTN_action(float x_center, float y_center, int pressed, int show_press, std::string label0);
