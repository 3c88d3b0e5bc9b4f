#include "frame/hl_menu.h"

#include <cstring>

#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"

namespace {

constexpr int KOREAN = 5;
constexpr int FRENCH = 1;
constexpr int TITLE_MAX = 40;  // titles are cut to this many characters
constexpr int ITEM_MAX = 40;   // item texts must be shorter than this
constexpr int COLUMN_ROWS = 60;

// The running x of the next title on the bar.
float bar_x = 10.0f;

bool is_simulator() { return hl_program == PROGRAM_SIMULATOR; }

bool valid_menu(int m) { return m >= 0 && m < MENU_COUNT; }

bool present(int m, int k) { return !stl.item_name[m][k].empty(); }

// Separators and zero-height items can be neither hovered nor chosen.
bool choosable(int m, int k) {
  const std::string& t = stl.item_name[m][k];
  return !t.empty() && t[0] != '-' && t[0] != '=';
}

bool in_item(int m, int k, float x, float y) {
  return flt_box(x, y, mnw.itemx1[m][k], mnw.itemy1[m][k], mnw.itemx2[m][k], mnw.itemy2[m][k]);
}

bool in_title(int m, float x, float y) {
  return flt_box(x, y, mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m]);
}

int charset_of(bool korean) { return korean ? 103 : 100; }

// ---- reading ------------------------------------------------------------------------

// A menu file line: a number, blanks, and the rest as the text. A line
// without a blank is all number.
void split_line(const std::string& line, int& number, std::string& text) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) {
    number = str_to_int(line);
    text.clear();
    return;
  }
  number = str_to_int(line.substr(0, blank));
  const std::size_t start = line.find_first_not_of(' ', blank);
  text = start == std::string::npos ? std::string() : line.substr(start);
}

hl_ifstream& current_stream() { return inf[inf_use ? 1 : 0]; }

// ---- layout ---------------------------------------------------------------------------

// How far each menu's item boxes may hold a laid-out box: from there on a
// box holds -9999 or, until the first reading of the menus after the
// program started, the zero every record starts with (or what a caller put
// there itself). Reading the menus resets the boxes only this far.
int g_boxes_used[MENU_COUNT];
// The records were zeroed since: the next reading resets every box.
bool g_boxes_unknown = false;

// An item box edge as it stands; -9999 for a box never written since the
// program started (beyond the laid-out part, all four edges still zero).
float laid(const float (&edge)[MENU_COUNT][MENU_ITEMS], int m, int k) {
  if (k < g_boxes_used[m]) return edge[m][k];
  const bool untouched = mnw.itemx1[m][k] == 0.0f && mnw.itemy1[m][k] == 0.0f &&
                         mnw.itemx2[m][k] == 0.0f && mnw.itemy2[m][k] == 0.0f;
  return untouched ? MENU_NO_BOX : edge[m][k];
}

void set_item_box(int m, int k, float x1, float y1, float x2, float y2) {
  // The boxes passed over on the way are not laid out.
  for (int g = g_boxes_used[m]; g < k; g++) {
    mnw.itemx1[m][g] = mnw.itemy1[m][g] = mnw.itemx2[m][g] = mnw.itemy2[m][g] = MENU_NO_BOX;
  }
  if (k >= g_boxes_used[m]) g_boxes_used[m] = k + 1;
  mnw.itemx1[m][k] = x1;
  mnw.itemy1[m][k] = y1;
  mnw.itemx2[m][k] = x2;
  mnw.itemy2[m][k] = y2;
}

void layout_menu(int m, bool korean) {
  const float h = korean ? 14.0f : 12.0f;
  const float c = korean ? 14.0f : 7.0f;
  float W = 0.0f;
  for (int k = 0; k < MENU_ITEMS; k++)
    if (present(m, k)) W = fltmax2(W, (float)stl.item_name[m][k].size() * c + 25.0f);

  for (int k = 0; k < MENU_ITEMS; k++) {
    if (!present(m, k)) continue;
    const char first = stl.item_name[m][k][0];
    const float s = first == '-' ? 2.0f : first == '=' ? 0.0f : h;
    float x1, y1, x2, y2;
    if (k == 0) {
      if (mnw.menu_prnt[m] < 0) {
        y2 = mnw.menuy1[m];
        y1 = y2 - h;
      } else {
        y1 = mnw.menuy1[m];
        y2 = mnw.menuy2[m];
      }
      x1 = mnw.menux1[m];
      x2 = x1 + W;
    } else {
      // An item after a gap is placed from the gap's box.
      y2 = laid(mnw.itemy1, m, k - 1);
      y1 = y2 - s;
      x1 = laid(mnw.itemx1, m, k - 1);
      x2 = laid(mnw.itemx2, m, k - 1);
    }
    if (k % COLUMN_ROWS == 0 && k > 0) {
      x1 += W;
      x2 += W;
      y1 = laid(mnw.itemy1, m, 0);
      y2 = laid(mnw.itemy2, m, 0);
    }
    set_item_box(m, k, x1, y1, x2, y2);
  }

  // Keep the menu on the design area: left of x = 1019, above y = 5.
  float dx = 0.0f, dy = 0.0f;
  for (int k = 0; k < MENU_ITEMS; k++) {
    if (!present(m, k)) continue;
    dx = fltmax2(dx, mnw.itemx2[m][k] + 5.0f - 1024.0f);
    dy = fltmax2(dy, 5.0f - mnw.itemy1[m][k]);
  }
  for (int k = 0; k < MENU_ITEMS; k++) {
    if (!present(m, k)) continue;
    mnw.itemx1[m][k] -= dx;
    mnw.itemx2[m][k] -= dx;
    mnw.itemy1[m][k] += dy;
    mnw.itemy2[m][k] += dy;
  }
}

// ---- drawing ------------------------------------------------------------------------

struct menu_box {
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

menu_box bounding_box(int m) {
  menu_box b;
  bool any = false;
  for (int k = 0; k < MENU_ITEMS; k++) {
    if (!present(m, k)) continue;
    if (!any) {
      b = {mnw.itemx1[m][k], mnw.itemy1[m][k], mnw.itemx2[m][k], mnw.itemy2[m][k]};
      any = true;
      continue;
    }
    b.x1 = fltmin2(b.x1, mnw.itemx1[m][k]);
    b.y1 = fltmin2(b.y1, mnw.itemy1[m][k]);
    b.x2 = fltmax2(b.x2, mnw.itemx2[m][k]);
    b.y2 = fltmax2(b.y2, mnw.itemy2[m][k]);
  }
  return b;
}

bool item_enabled(int m, int k) { return !is_simulator() || APP_menu_item_enabled(m, k) != 0; }

// The last choosable, enabled item under the mouse; the top edge of a row
// belongs to the row above it.
int hovered_item(int m) {
  int hover = -1;
  for (int k = 0; k < MENU_ITEMS; k++) {
    if (!choosable(m, k) || !item_enabled(m, k)) continue;
    if (flt_box(mnw.mx, mnw.my, mnw.itemx1[m][k], mnw.itemy1[m][k], mnw.itemx2[m][k],
                mnw.itemy2[m][k] - 1.0f))
      hover = k;
  }
  return hover;
}

void shade(float x1, float y1, float x2, float y2) {
  OGL_fillrect(32, 0.25f, x1, y1, x2 - x1, y2 - y1);
}

void draw_item(int m, int k) {
  const std::string& text = stl.item_name[m][k];
  const float x1 = mnw.itemx1[m][k], y1 = mnw.itemy1[m][k], x2 = mnw.itemx2[m][k];
  if (text[0] == '-') {
    OGL_line(31, 1.0f, x1, y1 + 1.0f, x2 - 1.0f, y1 + 1.0f);
    OGL_line(33, 1.0f, x1, y1, x2 - 1.0f, y1);
    return;
  }
  const int color = item_enabled(m, k) ? 34 : 35;
  const int charset = charset_of(mnw.is_korean[m][k] != 0);
  const float left = m == MENU_POPUP ? x1 + 3.0f : x1 + 18.0f;
  // A trailing key hint in brackets stands at the right edge.
  const std::size_t hint = text.rfind('[');
  if (hint != std::string::npos && hint > 0) {
    const std::string hint_text = text.substr(hint);
    OGL_string(color, left, y1 + 3.0f, text.substr(0, hint), 9999.0f, charset);
    OGL_string(color, x2 - 10.0f - str_dx(hint_text), y1 + 3.0f, hint_text, 9999.0f, charset);
  } else {
    OGL_string(color, left, y1 + 3.0f, text, 9999.0f, charset);
  }
  const int state = MENU_check_state(m, k, mnw.item_code[m][k]);
  if (state == 0 || state == 1)
    BTN_util_element(x1 + 8.0f, y1 + 6.0f, 109.0f, state ? 206.0f : 187.0f, 9.0f, 9.0f, 0);
}

void draw_open_menu(int m) {
  const menu_box b = bounding_box(m);
  const int hover = hovered_item(m);
  BTN_frame2(17, b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1, "");
  if (mnw.menu_prnt[m] < 0) shade(mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m]);
  if (hover >= 0)
    shade(mnw.itemx1[m][hover], mnw.itemy1[m][hover], mnw.itemx2[m][hover],
          mnw.itemy2[m][hover]);

  // Column borders where a new column starts.
  for (int k = 1; k < MENU_ITEMS; k++) {
    if (!present(m, k) || mnw.itemx1[m][k] == mnw.itemx1[m][k - 1]) continue;
    const float x = mnw.itemx1[m][k];
    OGL_line(31, 1.0f, x - 1.0f, b.y1 - 1.0f, x - 1.0f, b.y2);
    OGL_line(33, 1.0f, x, b.y2, x, b.y1 - 1.0f);
  }
  for (int k = 0; k < MENU_ITEMS; k++)
    if (present(m, k)) draw_item(m, k);

  // An arrow on each item that opens a sub-menu.
  for (int sub = 0; sub < MENU_COUNT; sub++)
    if (mnw.menu_prnt[sub] == m)
      BTN_util_element(mnw.menux2[sub] - 8.0f, mnw.menuy1[sub] + 6.0f, 167.0f, 187.0f, 9.0f, 9.0f, 0);
}

// ---- keys ---------------------------------------------------------------------------

// Keys that type a character on a US keyboard: the blank, digits, letters
// and the punctuation keys. Only these add to the typed text.
bool types_a_character(unsigned param) {
  return param == 0x20 || (param >= '0' && param <= '9') || (param >= 'A' && param <= 'Z') ||
         (param >= 0xBA && param <= 0xC0) || (param >= 0xDB && param <= 0xDD);
}

// F10 and Alt are system keys: they never reach the key handler as key
// presses, which is why Insert stands in for F10.
bool is_system_key(unsigned param) { return param == 0x79 || param == 0x12; }

}  // namespace

// ---- the menu model ---------------------------------------------------------------------

void char_string_to_int_string(std::string* menu_str) {
  const std::string& in = *menu_str;
  if (in.empty() || in[0] == '-' || in[0] == '=') return;
  std::string out;
  std::size_t at = 0;
  while (at < in.size()) {
    while (at < in.size() && in[at] == ' ') at++;
    if (at >= in.size()) break;
    int v = chr_to_int(in[at++]);
    for (int n = 1; n < 3 && at < in.size() && in[at] != ' '; n++)
      v = v * 10 + chr_to_int(in[at++]);
    if (v >= 0) {
      out += (char)(v / 127 + 1);
      out += (char)(v % 127 + 1);
    }
  }
  *menu_str = out;
}

void MACIBM_create_menu(int m, int i, const std::string& stl_string) {
  if (i == 0) i = -1;
  if (!valid_menu(m) || (i > 0 && !valid_menu(i / MENU_ITEMS))) {
    APP_alert("Menu index out of range in create_menu!", "", "", stl_string, ALERT_FATAL);
    return;
  }
  stl.menu_name[m] = stl_string.substr(0, TITLE_MAX);
  const std::string& title = stl.menu_name[m];
  if (i < 0) {
    mnw.menu_prnt[m] = -1;
    if (m == 0) bar_x = 10.0f;
    const float w =
        mnw.lang == KOREAN ? (float)((int)title.size() / 2) * 16.0f : str_dx(title);
    mnw.menux1[m] = bar_x;
    mnw.menux2[m] = bar_x + w + 20.0f;
    mnw.menuy1[m] = mnw.y_off + 750.0f;
    mnw.menuy2[m] = mnw.y_off + 768.0f;
    bar_x = mnw.menux2[m];
  } else {
    const int parent = i / MENU_ITEMS, item = i % MENU_ITEMS;
    mnw.menu_prnt[m] = parent;
    mnw.menux1[m] = laid(mnw.itemx1, parent, item);
    mnw.menuy1[m] = laid(mnw.itemy1, parent, item);
    mnw.menux2[m] = laid(mnw.itemx2, parent, item);
    mnw.menuy2[m] = laid(mnw.itemy2, parent, item);
  }
}

void MACIBM_append_menu(int m, int i, int code, const std::string& stl_string, int is_name) {
  if (!valid_menu(m)) {
    APP_alert("Menu index out of range in append_menu!", "", "", stl_string, ALERT_FATAL);
    return;
  }
  if (i < 0 || i >= MENU_ITEMS) {
    APP_alert("Item index out of range in append_menu!", "", "", stl_string, ALERT_FATAL);
    return;
  }
  if ((int)stl_string.size() >= ITEM_MAX) {
    APP_alert("Menu name too long in append_menu!", "", "", stl_string, ALERT_FATAL);
    return;
  }
  stl.item_name[m][i] = stl_string;
  mnw.item_code[m][i] = code;
  mnw.is_korean[m][i] = (mnw.lang == KOREAN && is_name == 0) ? 1 : 0;
  layout_menu(m, mnw.is_korean[m][i] != 0);
}

void MENU_boxes_zeroed() { g_boxes_unknown = true; }

void MACIBM_read_menus(const std::string& name) {
  for (int m = 0; m < MENU_COUNT; m++) {
    mnw.menu_prnt[m] = -1;
    mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = MENU_NO_BOX;
    // The pop-up list's boxes are set by the choice fields themselves: all
    // of them are reset, and all count as laid out.
    const bool all = g_boxes_unknown || m == MENU_POPUP;
    const int used = all ? MENU_ITEMS : g_boxes_used[m];
    for (int k = 0; k < used; k++)
      mnw.itemx1[m][k] = mnw.itemy1[m][k] = mnw.itemx2[m][k] = mnw.itemy2[m][k] = MENU_NO_BOX;
    g_boxes_used[m] = m == MENU_POPUP ? MENU_ITEMS : 0;
  }
  g_boxes_unknown = false;
  const std::string path = men_path + LANG_folder(mnw.lang) + name;
  if (!inf_open(path, 0, 1, 1)) {
    APP_alert("Cannot open file!", shown_path(path),
              "Trash this copy and re-install " + std::string(FRAME_program.name) + ".", "",
              ALERT_FATAL);
    return;
  }
  const bool korean = mnw.lang == KOREAN;
  std::string line, text;
  int number = 0;
  str_scan_to_EOL(line);  // the third line is free
  for (int m = 0;; m++) {
    str_scan_to_EOL(line);
    if (line.empty()) break;
    split_line(line, number, text);
    // The menu and its parent come from the file: both must be menus there are.
    if (m >= MENU_COUNT || (number > 0 && number / MENU_ITEMS >= MENU_COUNT)) {
      APP_alert(m >= MENU_COUNT ? "Too many menus in the menu file!"
                                : "Menu parent out of range in the menu file!",
                path, line, "", ALERT_FATAL);
      break;
    }
    if (korean) char_string_to_int_string(&text);
    // The file gives the whole menu: items of an earlier file beyond its own go.
    for (int k = 0; k < MENU_ITEMS; k++) {
      stl.item_name[m][k].clear();
      mnw.item_code[m][k] = 0;
      mnw.is_korean[m][k] = 0;
    }
    MACIBM_create_menu(m, number, text);
    for (int i = 0;; i++) {
      str_scan_to_EOL(line);
      if (line.empty()) break;
      split_line(line, number, text);
      if (korean) char_string_to_int_string(&text);
      MACIBM_append_menu(m, i, number, text, 0);
    }
  }
  current_stream().close();
}

// ---- clicks -----------------------------------------------------------------------------

void MACIBM_handleclick(int enter_close) {
  const bool sim = is_simulator();
  const int w = mnw.top_win;

  // A program window closes by its close boxes, or by Return.
  if (w != 0 && (w < 996 || w > 999)) {
    const bool on_box = fltrange(mnw.my, mnw.win_dy - 20.0f, mnw.win_dy) &&
                        (fltrange(mnw.mx, 0.0f, 25.0f) ||
                         fltrange(mnw.mx, mnw.win_dx - 25.0f, mnw.win_dx));
    if (enter_close == 1 || on_box) {
      BTN_zap_boxes(1);
      OGL_sbuf();
      // An instructor station goes back to its map rather than the main view.
      const int next = (sim && net.use_ip[17] && w != 19) ? 19 : 0;
      MACIBM_startwind(next, "MACIBM_handleclick, close the window");
      return;
    }
  }

  const int up = valid_menu(mnw.menu_up) ? mnw.menu_up : -1;

  // Titles on the bar, and the items that open sub-menus of the open menu.
  if (w == 0) {
    for (int m = 0; m < MENU_POPUP; m++) {
      if (mnw.menu_prnt[m] != -1 && (up < 0 || mnw.menu_prnt[m] != up)) continue;
      if (!in_title(m, mnw.mx, mnw.my)) continue;
      mnw.menu_up = (mnw.menu_up == m) ? -1 : m;
      mnw.mouse_clicked = 0;
      return;
    }
  }

  if (up >= 0) {
    for (int k = 0; k < MENU_ITEMS; k++) {
      if (!choosable(up, k) || !in_item(up, k, mnw.mx, mnw.my)) continue;
      const int code = mnw.item_code[up][k];
      if (!sim || APP_menu_hook(code)) {
        if (up == MENU_POPUP) {
          select_popup_code = active_popup_code;
          active_popup_code = 0;
          popup_menu_select = k;
        } else {
          APPLICATION_handlemenu(code);
        }
      }
      mnw.menu_up = -1;
      mnw.mouse_clicked = 0;
      return;
    }
  }

  // Elsewhere: the open menu closes and the click goes on to the window.
  mnw.menu_up = -1;
}

// ---- keys -------------------------------------------------------------------------------

void MACIBM_handlekey(unsigned param) {
  if (is_system_key(param)) return;

  int int_key = -9999;
  switch (param) {
    case 0x25: int_key = 0x7B00; break;
    case 0x26: int_key = 0x7E00; break;
    case 0x27: int_key = 0x7C00; break;
    case 0x28: int_key = 0x7D00; break;
    case 0x61: case 0x62: case 0x63: case 0x64: case 0x65: case 0x66:
      int_key = 0x5300 + 0x100 * (int)(param - 0x61);
      break;
    case 0x68: int_key = 0x5B00; break;
    case 0x2D: int_key = 0x6D00; break;
    case 0x7A: int_key = 0x6700; break;
    case 0x7B: int_key = 0x6F00; break;
    case 0x0D: int_key = 0x2400; break;
    case 0x10: int_key = -999; break;
    case 0x2E: case 0x08: int_key = 29999; break;
    case 0x09: int_key = 0x3000; break;
    default:
      if (param >= 0x70 && param <= 0x78) {
        static const int fkeys[9] = {0x7A00, 0x7800, 0x6300, 0x7600, 0x6000,
                                     0x6100, 0x6200, 0x6400, 0x6500};
        int_key = fkeys[param - 0x70];
      }
      break;
  }

  // The character: the key's low byte, the punctuation keys as their
  // shifted characters, then Shift decides the case and the digit row.
  int chr = (int)(param & 0xFF);
  switch (chr) {
    case 0xBD: chr = '_'; break;
    case 0xBB: chr = '+'; break;
    case 0xDB: chr = '{'; break;
    case 0xDD: chr = '}'; break;
    case 0xBA: chr = ':'; break;
    case 0xBC: chr = '<'; break;
    case 0xBE: chr = '>'; break;
    case 0xBF: chr = '?'; break;
    case 0xC0: chr = '`'; break;
    case 0xDC: chr = '\\'; break;
    case 0xDE: chr = '"'; break;
    default: break;
  }
  if (mnw.lang == FRENCH && param == 0x36) chr = '_';
  const bool shift = OS_shift_down();
  if (!shift) {
    static const char from[] = "_+{}:<>?~|\"", to[] = "-=[];,./`\\'";
    if (chr >= 'A' && chr <= 'Z') chr += 'a' - 'A';
    for (int k = 0; from[k]; k++)
      if (chr == from[k]) {
        chr = to[k];
        break;
      }
  } else {
    static const char digits[] = "1234567890", shifted[] = "!@#$%^&*()";
    for (int k = 0; digits[k]; k++)
      if (chr == digits[k]) {
        chr = shifted[k];
        break;
      }
    if (chr == '`')
      chr = '~';
    else if (chr == '\\')
      chr = '|';
  }

  // Function keys: F1 to F9, Insert (in place of F10), F11 and F12; 12 more with Shift.
  int fn = -1;
  if (param >= 0x70 && param <= 0x78) fn = 50 + (int)(param - 0x70);
  if (param == 0x2D) fn = 59;
  if (param == 0x7A) fn = 60;
  if (param == 0x7B) fn = 61;
  if (fn >= 0) {
    APPLICATION_handlekey(4, fn + (shift ? 12 : 0));
    return;
  }

  const bool arrow = param >= 0x25 && param <= 0x28;
  int kind = OS_ctrl_down() ? 3 : 0;
  if (param == 0x09 || arrow || (param >= 0x61 && param <= 0x66) || param == 0x68) kind = 1;
  if (shift && arrow) {
    static const int shifted_arrow[4] = {50001, 50000, 50003, 50002};  // left, up, right, down
    int_key = shifted_arrow[param - 0x25];
  }
  if (param == 0x0D) return_hit = 1;
  // These keys move on from a text field rather than type into it.
  const bool ends_entry =
      chr == '+' || chr == '=' || chr == '-' || chr == '_' || param == 0x09 || arrow;
  if (ends_entry) mnw.entry_field = -1;
  mnw.key_pressed = chr;
  if (mnw.top_win != 999 && mnw.entry_field < 0)
    APPLICATION_handlekey(kind, kind == 1 ? int_key : chr);

  if (!ends_entry) {
    int n = (int)std::strlen((const char*)g_cs_input);
    if (param == 0x08 || param == 0x2E) {
      if (n > 0) g_cs_input[n - 1] = 0;
    } else if (types_a_character(param) && chr >= 0x20 && chr <= 0x7E) {
      // At 499 characters a typed character takes the last one's place.
      n = intlim(n, 0, 498);
      g_cs_input[n] = (signed char)chr;
      g_cs_input[n + 1] = 0;
    }
  }
  if (return_hit) MACIBM_handleclick(1);
}

// ---- drawing ----------------------------------------------------------------------------

void MACIBM_draw_menus() {
  const int up = valid_menu(mnw.menu_up) ? mnw.menu_up : -1;
  const bool bar = (up >= 0 && up != MENU_POPUP) ||
                   (mnw.top_win == 0 && (!is_simulator() || mnw.my > mnw.y_off + 750.0f));
  if (bar) {
    BTN_frame1(0, mnw.x_res_now * 0.5f - mnw.x_off, mnw.y_off + 768.0f - 9.0f,
               (float)mnw.x_res_now, 0);
    const int charset = charset_of(mnw.lang == KOREAN);
    for (int m = 0; m < MENU_COUNT; m++)
      if (mnw.menu_prnt[m] == -1 && !stl.menu_name[m].empty())
        OGL_string(34, mnw.menux1[m] + 10.0f, mnw.menuy1[m] + 6.0f, stl.menu_name[m], 9999.0f,
                   charset);
  }
  if (up >= 0) draw_open_menu(up);
}
