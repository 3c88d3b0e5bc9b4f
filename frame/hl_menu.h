// The menu bar, its menus and items, clicks and keys.
//
// Menus 0 to 1519 with up to 300 items each; menu 1519 is the pop-up list of
// the choice fields. A menu is either on the bar (its parent -1) or the
// sub-menu of one item of another menu, whose box is then its title box. An
// item is present when its text is not empty; a text beginning with '-' is
// a separator line, one beginning with '=' an item of no height. Boxes are in
// the 2-D drawing space, y upward; a box not laid out holds -9999 in all four
// corners.
#pragma once

#include <string>

inline constexpr int MENU_COUNT = 1520;
inline constexpr int MENU_ITEMS = 300;
inline constexpr int MENU_POPUP = 1519;  // the pop-up list of the choice fields
inline constexpr float MENU_NO_BOX = -9999.0f;

// Resets the parents and boxes of every menu and reads the menu file `name`
// from the current language's folder of the menus folder. A menu the file
// gives is replaced whole; menus it does not give keep their texts. A file
// that cannot be opened, or holds more menus or items than there are or a
// parent outside the menus, is fatal.
void MACIBM_read_menus(const std::string& name);
// The records were zeroed: the next MACIBM_read_menus resets every item box,
// not only those laid out since the last reading.
void MENU_boxes_zeroed();
// Makes menu m with a title (cut to 40 characters): i <= 0 puts it on the
// bar after the menus made before it, i > 0 makes it the sub-menu of item
// i mod 300 of menu i / 300.
void MACIBM_create_menu(int m, int i, const std::string& stl_string);
// Sets item i of menu m and lays the whole menu out again. is_name 1 marks a
// text that is never in the Korean encoding. An index out of range or a text
// of 40 characters or more is fatal.
void MACIBM_append_menu(int m, int i, int code, const std::string& stl_string, int is_name);

// A click at the mouse (enter_close 0) or Return (1): closes a program
// window by its close boxes (or by Return), opens and closes menus from
// their titles, sends a chosen item's code to the program, and closes an
// open menu on a click elsewhere (the click then goes on to the window).
void MACIBM_handleclick(int enter_close);
// One key press, given as its Windows virtual-key code, to the program's
// key hook as a kind and a code, and to the typed text of the text fields.
void MACIBM_handlekey(unsigned param);
// Draws the menu bar and the open menu; once a pass, after the program's update.
void MACIBM_draw_menus();

// Korean menu texts are given as glyph numbers separated by blanks; each
// number becomes two bytes, n / 127 + 1 and n mod 127 + 1. Empty texts and
// texts beginning with '-' or '=' stay as they are.
void char_string_to_int_string(std::string* menu_str);
