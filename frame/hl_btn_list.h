// Lists and text entry: the pop-up choice field, the scrolling name list and
// the one-line text field. Like every widget (hl_btn.h) each is called once a
// pass by the open window's routine, draws itself, tests the frame's mouse
// and keyboard state and changes the caller's variable in the same call.
// Positions are window-relative virtual units, y upward. Main thread only.
#pragma once

#include <string>

// ---- pop-up choice field -------------------------------------------------------------

// Shows entry *sel of `stl_list` (entries separated by '-', at most 100, no
// '|') centred on x at the baseline y; a click opens the whole list as the
// pop-up menu 1519 with the current entry's row at the field, and the row
// the user then chooses is stored in *sel by the next call, which returns 1.
// The field's identity is its position, y * 1024 + x rounded. label0 is
// "label1|label2{ help". A '|' in the list or a 101st entry is fatal.
int BTN_textlist(float x, float y, int* sel, std::string stl_list, std::string label0);
// The same for lists of names found on disk: a '|' is shown as it is and
// entries past the 100th are left off.
int BTN_textlist_of_names(float x, float y, int* sel, const std::string& stl_list,
                          const std::string& label0);

// ---- scrolling name list ---------------------------------------------------------------

// The layout of the name list: its 280 x 220 box, 21 rows 10 units apart.
inline constexpr int NAME_LIST_ROWS = 10;  // rows each side of the middle row
// List kinds: navaids (vec_nav), airports (vec_apt), and the file listing
// (g_file with g_file_type icons) of a window and of the two file dialogs.
inline constexpr int NAME_LIST_NAVAIDS = 993;
inline constexpr int NAME_LIST_AIRPORTS = 994;
inline constexpr int NAME_LIST_FILES = 995;

// Draws the entries ind1..ind2 around *center_index in a box whose left edge
// is x and whose vertical middle is y; the middle row is the chosen entry.
// A click on a row makes it the middle row; the slider at the right scrolls.
// Airports and navaids get a name and an identifier search field below the
// box, typed into str_input (the frame's g_cs_input) while mnw.entry_field
// is 0 (name) or 1 (identifier). 1 in the pass of a click on a row or a
// search field. *center_index ends clamped into ind1..ind2 (unless ind2 <
// ind1: then only the box is drawn).
int BTN_big_name_list(int win_type, float x, float y, int* center_index, int ind1, int ind2,
                      char* str_input);

// ---- text field ----------------------------------------------------------------------

// A one-line field of `dim` characters (6 units each) whose text starts at
// x, baseline y, labelled on its right. A click gives it the keyboard focus
// (mnw.entry_field = this_field) and loads its text into g_cs_input; while it
// has the focus the typed text, cut to dim - 1 characters, becomes *input. 1
// in the pass the field took the focus. dim is 1 to 500.
int BTN_enterstring(float x, float y, std::string* input, int dim, int this_field,
                    std::string label0);
// The same bound to a character array, which must hold dim characters.
int BTN_enterstring(float x, float y, char* chr_input, int dim, int this_field,
                    std::string label0);
