// The pop-up choice field, the scrolling name list with its search fields,
// and the text field.
#include "frame/hl_btn_list.h"

#include <cstring>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_menu.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"

namespace {

// Draws three widgets in immediate mode: each call paints its widget and applies the frame's
// pointer and key state to the caller's variable. A pop-up choice spans several passes: a click
// marks the field active, later passes write the rows into the shared menu tables, and the chosen
// row is picked up through select_popup_code. The name list runs slider, row click and search
// before it draws, so its rows show the final centre. Search fields and text fields share
// mnw.entry_field as the focus, and the typed characters arrive in a buffer that is reloaded or
// emptied when the focus moves.
constexpr const char* kSource = "HL_BTN";
constexpr int kMaxEntries = 100;  // entries of a pop-up choice field
constexpr float kRow = 12.0f;     // height of a row of the pop-up list

// Name list box, relative to its left edge and vertical middle.
constexpr float kListDx = io_x_rgt - io_x_lft;  // 280
constexpr float kListHalf = io_y_top;           // 110
constexpr float kRowDy = 10.0f;

// The row offset under the pointer, kept between calls.
int selection_os = 0;

// The caller passes its own __LINE__, so the alert names the place of the failure and not this
// helper.
void fatal(const std::string& line1, const std::string& line2, const std::string& line4, int line) {
  __MACIBM_alert(0, line1, line2, "", line4, ALERT_FATAL, kSource, line);
}

bool simulator() { return hl_program == PROGRAM_SIMULATOR; }

// A blinking text cursor: a vertical line at x from y1 to y2.
void text_cursor(int color, float x, float y1, float y2) {
  OGL_line(color, mnw.pulse_alpha, x, y1, x, y2);
  MNW_caret_blinks();
}

// Shortens in place. With len 4, "ABCDE" becomes "ABCD"; text of len characters or fewer is left
// untouched.
void cut(char* text, int len) {
  if ((int)strnlen(text, C_STR_LEN) > len) text[len] = 0;
}

// ---- pop-up choice field -----------------------------------------------------------------

// Splits the list into its entries; 0 when the list is refused (the fatal
// alert has been raised).
bool split_list(const std::string& stl_list, const std::string& label0, bool names,
                std::vector<std::string>* items) {
  // Starting with one blank entry means the result is never empty: an empty list gives one blank
  // choice, and "A-B-" gives three entries, the last one blank.
  items->assign(1, std::string());
  for (char c : stl_list) {
    if (c == '-') {
      // Tested at the separator, before the entry is added: 99 dashes give 100 entries, and the
      // 100th dash either ends a list of names or raises the alert.
      if ((int)items->size() >= kMaxEntries) {
        if (names) break;
        fatal("BTN_text_list overflow!", stl_list, label0, __LINE__);
        return false;
      }
      items->emplace_back();
      continue;
    }
    if (c == '|' && !names) {
      fatal("Found | char in text string!", stl_list, label0, __LINE__);
      return false;
    }
    items->back() += c;
  }
  return true;
}

int textlist(float x, float y, int* sel, const std::string& stl_list, const std::string& label0,
             bool names) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  std::vector<std::string> items;
  if (!split_list(stl_list, label0, names, &items)) return 0;

  // Every use of *sel as an index below relies on this clamp, since the list may have become
  // shorter since the last call.
  const int max_index = (int)items.size() - 1;
  *sel = intlim(*sel, 0, max_index);
  float widest = 0.0f;
  for (const std::string& s : items) widest = fltmax2(widest, str_dx(s));
  const float max_dx = (float)intround(widest);
  // With x 50 and y 100 the code is 102450. dialog_opensave computes the same formula to learn
  // whether its folder menu is open, so both must change together.
  const int this_popup_code = intround(y * 1024.0f + x);

  BTN_frame1(10, x + 10.0f, y + 5.0f, max_dx + 28.0f, 45);
  BTN_util_draw_label(x - max_dx * 0.5f - 5.0f, y, 0, label1);
  BTN_util_draw_label(x + max_dx * 0.5f + 25.0f, y, 2, label2);

  // The box is centred on x + 10, like the frame, which leaves room for the frame's right end.
  // With x 100 and max_dx 60 it runs from 65 to 155.
  const bool hot = flt_box(mnw.mx, mnw.my, x + 10.0f - max_dx * 0.5f - 15.0f, y - 2.0f,
                           x + 10.0f + max_dx * 0.5f + 15.0f, y + 8.0f);
  if (mnw.mouse_clicked && active_popup_code != this_popup_code && hot)
    active_popup_code = this_popup_code;

  int result = 0;
  if (select_popup_code == this_popup_code) {
    // The row comes from the list laid out in an earlier pass.
    *sel = intlim(popup_menu_select, 0, max_index);
    // Clearing the code makes the choice count once; otherwise each later pass would report it
    // again.
    select_popup_code = 0;
    result = 1;
  }

  if (active_popup_code == this_popup_code) {
    const int m = MENU_POPUP;
    mnw.menu_up = m;
    mnw.menu_prnt[m] = -1;
    const float x1 = x - max_dx * 0.5f - 3.0f;
    const float x2 = x1 + max_dx + 8.0f;
    // The last row's bottom less a margin of 4. With five entries, *sel 1 and y 200, the last row
    // sits at 200 - 36 = 164 and y1 is 160.
    const float y1 = y - (float)(max_index - *sel) * kRow - 4.0f;
    mnw.menux1[m] = x1;
    mnw.menux2[m] = x2;
    mnw.menuy1[m] = y1;
    mnw.menuy2[m] = y1 + (float)(max_index + 1) * kRow + 2.0f;
    // All the menu's names are cleared first, so that none remain from a longer list shown
    // earlier.
    for (int k = 0; k < MENU_ITEMS; k++) stl.item_name[m][k].clear();
    for (int v = 0; v <= max_index; v++) {
      const float bottom = y - (float)(v - *sel) * kRow;
      mnw.itemx1[m][v] = x1;
      mnw.itemx2[m][v] = x2;
      mnw.itemy1[m][v] = bottom;
      mnw.itemy2[m][v] = bottom + kRow;
      stl.item_name[m][v] = items[(size_t)v];
    }
    // Off the window's bottom or the screen's top: one row a pass until it fits.
    if (mnw.itemy1[m][max_index] < 0.0f) (*sel)++;
    // Both tests read the rows as laid out above, before any shift. A list too tall for both edges
    // trips both, and the two steps cancel out.
    if (mnw.itemy2[m][0] > (float)mnw.y_res_now) (*sel)--;
  } else {
    const std::string& shown = items[(size_t)*sel];
    OGL_string(34, x - str_dx(shown) * 0.5f, y, shown, 9999.0f, 100);
    if (hot) stl.help_message = help;
  }
  return result;
}

// ---- name list ---------------------------------------------------------------------------

bool file_kind(int win_type) {
  return win_type == NAME_LIST_FILES || win_type == 998 || win_type == 999;
}

// The icon cell's centre s on the interface sheet for a file-listing kind; 0 none.
float icon_s(int kind) {
  // The position in this table sets the cell, not the kind's value: kind 4 is second and gives 54,
  // kind 5 is last and gives 152.
  static const int kinds[] = {1, 4, 2, 17, 3, 6, 7, 9, 5};
  for (int i = 0; i < 9; i++)
    if (kinds[i] == kind) return 40.0f + 14.0f * (float)i;
  return 0.0f;
}

// The array's size bounds the read, so an identifier that fills its array without a terminating
// zero is still read correctly.
template <std::size_t N>
std::string id_text(const char (&id)[N]) {
  return std::string(id, strnlen(id, N));
}

// The entry's name and identifier for the list kind; false for an entry the
// kind's table does not hold.
bool entry_texts(int win_type, int entry, std::string* name, std::string* id) {
  if (win_type == NAME_LIST_NAVAIDS) {
    if (entry < 0 || entry >= (int)vec_nav.size()) return false;
    *name = vec_nav[(size_t)entry].nav_name;
    *id = id_text(vec_nav[(size_t)entry].nav_id);
    return true;
  }
  if (win_type == NAME_LIST_AIRPORTS) {
    if (entry < 0 || entry >= (int)vec_apt.size()) return false;
    *name = vec_apt[(size_t)entry].apt_name;
    *id = id_text(vec_apt[(size_t)entry].apt_id);
    return true;
  }
  if (entry < 0 || entry >= G_FILE_MAX) return false;
  *name = g_file[entry];
  id->clear();
  return true;
}

// The search fields under an airport or navaid list.
int search_fields(int win_type, float x, float y, int* center_index, int ind2, char* str_input) {
  // Becomes 1 only for a click on a search field. Typing moves *center_index but still returns 0.
  int result = 0;
  BTN_frame1(9, x + 116.0f, y - 128.0f, 232.0f, 0);
  BTN_frame1(9, x + 260.0f, y - 128.0f, 40.0f, 0);
  if (mnw.mouse_clicked && fltrange(mnw.my, y - 138.0f, y - 118.0f)) {
    int field = -1;
    if (fltrange(mnw.mx, x, x + 232.0f)) field = 0;
    if (fltrange(mnw.mx, x + 240.0f, x + 280.0f)) field = 1;
    if (field >= 0) {
      mnw.entry_field = field;
      // The buffer is shared by both fields, so it is emptied to keep one field's text out of the
      // other.
      str_input[0] = 0;
      result = 1;
    }
  }
  if (mnw.entry_field != 0 && mnw.entry_field != 1) return result;

  const bool by_id = mnw.entry_field == 1;
  if (by_id) {
    cut(str_input, 4);
    for (char* p = str_input; *p; p++) xchr_to_upper(p);
  }
  // Searching only on a key press leaves the centre free to be scrolled or clicked in other
  // passes. Emptying the field returns the list to entry 0.
  if (mnw.key_hit) {
    *center_index = 0;
    if (by_id) {
      get_index_from_id(str_input, mnw.search_type, center_index, 0.0f, 0.0f);
    } else {
      // The row whose name comes first at or after the typed text; the
      // list need not be in name order (the airports are in file order).
      std::string name, id, best;
      bool found = false;
      // One scan keeps the smallest name not before the typed text. For "chicago", "austin",
      // "boston" and the text "b", chicago is taken, austin is skipped and boston replaces
      // chicago, giving index 2. Of equal names the first stays.
      for (int k = 0; str_input[0] && k <= ind2 && entry_texts(win_type, k, &name, &id); k++) {
        if (lo_case_strcmp(name.c_str(), str_input) < 0) continue;
        if (found && lo_case_strcmp(name.c_str(), best.c_str()) >= 0) continue;
        found = true;
        best = name;
        *center_index = k;
      }
      // When every name comes before the typed text, the list goes to its last entry.
      if (!found && str_input[0]) *center_index = ind2;
    }
  }
  const std::string typed(str_input, strnlen(str_input, C_STR_LEN));
  const float tx = by_id ? x + 246.0f : x + 6.0f;
  OGL_string(40, tx, y - 132.0f, typed, 9999.0f, 100);
  text_cursor(40, tx + str_dx(typed), y - 126.0f, y - 132.0f);
  return result;
}

// ---- text field --------------------------------------------------------------------------

int enterstring(float x, float y, std::string* input, int dim, int this_field,
                const std::string& label0) {
  // With no window open in the simulator, the field is drawn on a grey panel without its label and
  // takes typing without having the focus.
  const bool over_view = simulator() && mnw.top_win == 0;
  const float width = 6.0f * (float)dim;
  int color = 40;
  if (over_view) {
    OGL_grayrect(x - 2.0f, y - 3.0f, x + width + 2.0f, y + 8.0f, 0.5f);
    color = 42;
  } else {
    BTN_frame1(9, x + 3.0f * (float)dim - 2.0f, y + 3.0f, width + 10.0f, 0);
    BTN_util_draw_label(x + width + 6.0f, y, 2, label0);
  }
  OGL_string(color, x, y, *input, 9999.0f, 100);

  if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, x, y, x + width, y + 8.0f) &&
      mnw.entry_field != this_field) {
    mnw.entry_field = this_field;
    // Loading must go with the focus change: from the next pass on, the buffer overwrites *input,
    // and would otherwise put another field's text there.
    C_to_C(input->c_str(), (char*)g_cs_input);
    return 1;
  }
  if (over_view || mnw.entry_field == this_field) {
    text_cursor(color, x + 1.0f + str_dx(*input), y + 6.0f, y - 1.0f);
    // One of the dim places is kept for the terminating zero, as the character array form needs:
    // dim 5 allows 4 characters. The text was drawn above, so a change shows from the next pass.
    cut((char*)g_cs_input, intlim(dim - 1, 0, C_STR_LEN - 1));
    *input = std::string((const char*)g_cs_input);
  }
  return 0;
}

}  // namespace

int BTN_textlist(float x, float y, int* sel, std::string stl_list, std::string label0) {
  return textlist(x, y, sel, stl_list, label0, false);
}

int BTN_textlist_of_names(float x, float y, int* sel, const std::string& stl_list,
                          const std::string& label0) {
  return textlist(x, y, sel, stl_list, label0, true);
}

int BTN_big_name_list(int win_type, float x, float y, int* center_index, int ind1, int ind2,
                      char* str_input) {
  x = (float)intround(x);
  y = (float)intround(y);
  BTN_frame2(16, x, y - kListHalf, kListDx, 2.0f * kListHalf, "");
  // Leaving here keeps an empty list from reaching the final clamp with its limits reversed.
  if (ind2 < ind1) return 0;
  // Runs before the click test, so a row is counted from the scrolled centre. Its result is
  // dropped: scrolling alone does not count as a choice.
  if (ind1 < ind2) BTN_vert_slider(x + 296.0f, y - kListHalf, y + kListHalf, ind1, ind2, center_index);

  int result = 0;
  const bool in_list = flt_box(mnw.mx, mnw.my, x, y - kListHalf, x + kListDx, y + kListHalf);
  if (in_list) {
    // The sign flips because y runs upward while entries run downward: a pointer 23 units below
    // the middle gives offset 2, the second row under the centre.
    selection_os = -intround((mnw.my - y) / kRowDy);
    // A click on a row without an entry chooses nothing.
    const int clicked = *center_index + selection_os;
    if (mnw.mouse_clicked && clicked >= ind1 && clicked <= ind2) {
      *center_index = clicked;
      result = 1;
    }
  }

  const bool searchable = win_type == NAME_LIST_NAVAIDS || win_type == NAME_LIST_AIRPORTS;
  if (searchable && search_fields(win_type, x, y, center_index, ind2, str_input)) result = 1;

  // entry_texts treats any kind other than navaids and airports as files, so unknown kinds must be
  // stopped before the rows are drawn.
  if (!searchable && !file_kind(win_type)) {
    fatal("Bad big_name_list type!", "", "", __LINE__);
    return 0;
  }
  // The rows show the centre as the click and the search left it.
  const int center = *center_index;
  for (int c = -NAME_LIST_ROWS; c <= NAME_LIST_ROWS; c++) {
    const int entry = center + c;
    // Near either end some rows stay blank: with the centre on ind1, the ten rows above it have no
    // entry.
    if (entry < ind1 || entry > ind2) continue;
    std::string name, id;
    if (!entry_texts(win_type, entry, &name, &id)) continue;
    const float row_y = y - kRowDy * (float)c;
    OGL_string(40, x + 20.0f, row_y - 3.0f, name, 9999.0f, 100);
    if (searchable) {
      OGL_string(40, x + 242.0f, row_y - 3.0f, id, 9999.0f, 100);
    } else {
      const float s = icon_s(g_file_type[entry]);
      if (s > 0.0f) BTN_util_element(x + 10.0f, row_y, s, 63, 6, 6, 45);
    }
    // The offset is remembered from the last pointer position over any list, so in_list is needed
    // to keep an old one from lighting a row.
    if (c == selection_os && in_list) OGL_fillrect(15, 0.25f, x + 18.0f, row_y - 5.0f, 258, 10);
  }
  OGL_framerect(40, 1.0f, x + 18.0f, y - 5.0f, 258, 11);
  *center_index = intlim(*center_index, ind1, ind2);
  return result;
}

int BTN_enterstring(float x, float y, std::string* input, int dim, int this_field,
                    std::string label0) {
  return enterstring(x, y, input, dim, this_field, label0);
}

int BTN_enterstring(float x, float y, char* chr_input, int dim, int this_field,
                    std::string label0) {
  std::string input(chr_input, strnlen(chr_input, C_STR_LEN));
  const int result = enterstring(x, y, &input, dim, this_field, label0);
  // The text is copied back in every pass, whether or not the field has the focus.
  C_to_C(input.c_str(), chr_input);
  return result;
}
