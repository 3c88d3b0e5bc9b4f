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

// The centre of tab `tab` of row `row` in a window `win_dy` high.
inline float BTN_tab_x(int tab) { return 62.0f + 88.0f * (float)tab; }
inline float BTN_tab_y(float win_dy, int row) { return win_dy - 38.0f - 30.0f * (float)row; }
// Tab tab_this of row `row` along the window's top; a press on it sets
// *tab_variable. 1 in the pass it was pressed. A caption too long for the
// tab widens it to the right and moves the row's later tabs over as much.
int BTN_tab(int tab_this, int row, int* tab_variable, std::string label);
// A push button centred on (x_center, y_center); `pressed` shows it held.
// A press while no menu is open returns 1; with show_press the pressed look
// is put on screen at once, before the caller acts.
int BTN_action(float x_center, float y_center, int pressed, int show_press, std::string label0);

// ---- check boxes and value fields ------------------------------------------------------
// These act only while no menu or pop-up list is open (mnw.menu_up -1). For
// the digit fields (x, y) is the left edge of the first digit and the digits'
// baseline; each digit is a 10-unit column with an up and a down arrow.

// A check box (or a radio button when is_radio is not 0) centred on
// (x, y + 4) for an on/off flag; a press flips *var between 0 and 1.
int BTN_bool(float x, float y, int* var, std::string label0, int is_radio);
// One radio button of a group sharing *var: chosen while *var is target; a
// press makes it so.
int BTN_is_int(float x, float y, int* var, int target, std::string label0);
// A field of `dig` digits, `dec` of them decimals: a press on a column's
// upper half adds that digit's step, on its lower half takes it off. The
// value is kept within lo..hi in every pass, pressed or not. 1 in the pass a
// press stepped it, even when the limit then took the step back.
int BTN_flt_range(float x, float y, float* var, int dig, int dec, float lo, float hi,
                  std::string label0);
// The same field calling before_step(arg), when given, just before each
// digit step it makes: a caller records the value the step changes.
int BTN_flt_range_stepped(float x, float y, float* var, int dig, int dec, float lo, float hi,
                          std::string label0, void (*before_step)(const char*), const char* arg);
// The same field limited to what its digits can show (negative too when
// sign is not 0). dig must be 1 to 10.
int BTN_flt(float x, float y, float* var, int dig, int dec, int sign, std::string label0);
// The limits of that field into *lo and *hi; a digit count outside 1 to 10
// is a fatal alert (naming label0) and false.
bool BTN_flt_limits(int dig, int dec, int sign, const std::string& label0, float* lo, float* hi);
// The field for an integer; the value is truncated toward zero.
int BTN_int_range(float x, float y, int* var, int dig, float lo, float hi, std::string label0);
// A number shown in a field without arrows.
void BTN_display_number(float x, float y, float var, int dig, int dec, std::string label0);

// ---- sliders, pan-and-zoom and the file selector ---------------------------------------

// 1 while a slide scale holds the drag: set by the scale that took it,
// cleared by any changeable scale drawn while the button is up.
extern int slider_grabbed;

// A horizontal scale from x to x + dx_max on the centre line y, data1 at its
// left end and data2 at its right end, with a fill bar in colour col (15:
// none) and the text `overwrite` above it. With allow_change a thumb shows
// the value and a drag over the scale sets *data; 1 in such a pass.
int BTN_slide_scale(float x, float y, float dx_max, int col, float data1, float data2,
                    float* data, int allow_change, std::string label0, std::string overwrite);
// A vertical scroll bar from lo_y to hi_y over the indices lo_ind..hi_ind,
// the first at the top; its arrows step *center_index by one a press, a drag
// on the track sets it (1 in such a pass). x_center and the track's middle
// (lo_y + hi_y) / 2 must be whole numbers.
int BTN_vert_slider(float x_center, float lo_y, float hi_y, int lo_ind, int hi_ind,
                    int* center_index);
// The pan disc of a 2-D map centred on (x, y) with its zoom buttons below:
// a press on the disc pans the map view (mnw.map_os_x, mnw.map_os_z), the
// buttons go to the program's handle_pan_zoom.
void BTN_pan_zoom(float x, float y);
// A file field: the file icon before x opens the file dialog (open_save 998
// open, 999 save) for file_type, which may change *stl_file and *stl_path;
// the name is shown from x. 1 in the pass the icon was pressed.
int BTN_select_file(float x, float y, std::string* stl_file, std::string* stl_path, int file_type,
                    int open_save, std::string label0);

// Each program that shows a 2-D map provides its pan and zoom command
// handler: 31745 zooms in, 31746 zooms out.
void handle_pan_zoom(int z_type);
