// The widgets' common parts: labels, single cells of the interface sheet,
// the three tiled frame painters every face, field and border is built from,
// windows and sub-windows with their close boxes, the digit arrow boxes of
// the number fields, tabs and push buttons.
#include "frame/hl_btn.h"

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

constexpr int kSheet = 468;            // the interface sheet's texture id
constexpr float kTexel = 1.0f / 512.0f;  // one texel of the sheet in texture coordinates
constexpr const char* kSource = "HL_BTN";

void fatal(const std::string& line1, const std::string& line4, int line) {
  __MACIBM_alert(0, line1, "", "", line4, ALERT_FATAL, kSource, line);
}

// One textured quad from the sheet, lower-left (x1, y1) to upper-right
// (x2, y2), texels (s1, t1) to (s2, t2).
void sheet_quad(int color, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                float t2) {
  s1 *= kTexel;
  s2 *= kTexel;
  t1 *= kTexel;
  t2 *= kTexel;
  OGL_2dquad(kSheet, color, 1.0f, x1, y1, s1, t1, x1, y2, s1, t2, x2, y2, s2, t2, x2, y1, s2, t1,
             1, 5);
}

// The tiles of a frame all come from the sheet in one colour: one state
// set for all of them, then each tile as a texel rectangle.
void tiles_state(int color) { OGL_2dquad_state(kSheet, color, 1.0f, 1, 5); }
void tile(float x1, float y1, float x2, float y2, float s1, float t1, float s2, float t2) {
  OGL_2drect_st(x1, y1, x2, y2, s1 * kTexel, t1 * kTexel, s2 * kTexel, t2 * kTexel);
}

// One piece of a tiled frame along one axis: positions p0..p1 from the
// frame's start, texels c0..c1 from the cell's start.
struct piece {
  float p0, p1, c0, c1;
};

// The number of whole middle tiles in a frame `length` long.
int whole_tiles(float length, float border, float tile) {
  const int n = (int)((length - 2.0f * border) / tile);
  return n < 0 ? 0 : n;
}

// Piece i (-1 .. n+1) of a frame `length` long cut from a cell `cell` long
// with end caps of `border`: the caps at both ends, whole middle tiles
// between them, and the last tile cut short where the far cap begins.
piece tile_piece(int i, int n, float length, float border, float cell) {
  if (i < 0) return {0.0f, border, 0.0f, border};
  if (i > n) return {length - border, length, cell - border, cell};
  const float tile = cell - 2.0f * border;
  const float p0 = border + (float)i * tile;
  const float w = fltmax2(fltmin2(tile, length - border - p0), 0.0f);
  return {p0, p0 + w, border, border + w};
}

struct bar_type {
  int type;
  float border, width, height, s, t, shadow, y_shift;
};
constexpr bar_type kBars[] = {
    {0, 10, 100, 26, 1, 487, 0, -3},    {1, 20, 100, 26, 102, 487, 0, -3},
    {2, 10, 52, 26, 304, 486, 0, 0},    {3, 10, 52, 26, 304, 459, 0, 0},
    {4, 10, 28, 16, 112, 161, 0, 0},    {5, 10, 28, 16, 83, 161, 0, 0},
    {7, 10, 65, 24, 240, 242, 0, 0},    {8, 7, 16, 16, 289, 219, 0, 0},
    {9, 10, 51, 26, 262, 133, 2, 0},    {10, 26, 68, 26, 357, 487, 2, 0},
    {11, 25, 100, 56, 339, 0, 0, 0},
};

struct box_type {
  int type;
  float s, t, size, shadow_lr, shadow_below, shadow_above;
  int title_color;
  float title_drop;
};
constexpr box_type kBoxes[] = {
    {11, 1, 358, 100, 9, 14, 4, 36, 13},   {12, 102, 358, 100, 9, 14, 4, 39, 16},
    {13, 203, 358, 100, 9, 14, 4, 39, 16}, {14, 304, 358, 100, 9, 14, 4, 39, 16},
    {15, 405, 358, 100, 9, 14, 4, 42, 16}, {16, 1, 289, 68, 2, 2, 2, 39, 16},
    {17, 70, 315, 42, 8, 13, 2, 39, 16},   {18, 440, 12, 44, 6, 9, 4, 39, 16},
};

// The column of the scroll slider's track.
constexpr float kColumnS = 102, kColumnT = 248, kColumnW = 20, kColumnH = 40;
constexpr float kColumnBorder = 10, kColumnShadow = 4;

bool whole(float v) { return (float)intround(v) == v; }

// Close boxes only while a program window is up, not an alert or the file dialog.
bool program_window_up() { return mnw.top_win != 0 && (mnw.top_win < 996 || mnw.top_win > 999); }

}  // namespace

// ---- labels and art ------------------------------------------------------------------

void label0to12h(std::string label0, std::string* label1, std::string* label2,
                 std::string* help) {
  const size_t len = label0.size();
  const size_t brace_at = label0.rfind('{');
  const size_t brace = brace_at == std::string::npos ? len : brace_at;
  const size_t bar_at = label0.rfind('|');
  const size_t bar = bar_at == std::string::npos ? brace : bar_at;
  *label1 = label0.substr(0, bar);
  *label2 = bar + 1 < brace ? label0.substr(bar + 1, brace - bar - 1) : std::string();
  *help = brace + 2 < len ? label0.substr(brace + 2) : std::string();
}

void BTN_util_draw_label(float x, float y, int side, std::string label0) {
  if (label0.empty()) return;
  bool may_break = side != 1 && label0.size() > 12;
  if (label0[0] == '-') {
    label0.erase(0, 1);
    may_break = false;
  }
  std::string line1 = label0, line2;
  if (may_break) {
    const int len = (int)label0.size(), middle = len / 2;
    int best = -1;
    for (int p = 1; p < len; p++) {
      const char c = label0[(size_t)p];
      if (c != ' ' && c != '-' && c != '/') continue;
      if (best < 0 || int_abs(p - middle) < int_abs(best - middle)) best = p;
    }
    if (best > 0 && best < len - 1) {
      line1 = label0.substr(0, (size_t)best);
      line2 = label0.substr((size_t)best + 1);
      y += 5.0f;
    }
  }
  const int color = 39;
  if (side == 1) {
    OGL_string(color, x, y, line1, 9999.0f, 100);
    return;
  }
  const float x1 = side == 0 ? x - str_dx(line1) : x;
  OGL_string(color, x1, y, line1, 9999.0f, 100);
  if (!line2.empty()) {
    const float x2 = side == 0 ? x - str_dx(line2) : x;
    OGL_string(color, x2, y - 10.0f, line2, 9999.0f, 100);
  }
}

void BTN_util_element(float xc, float yc, float sc, float tc, float sdx, float sdy, int color) {
  sheet_quad(color, xc - sdx, yc - sdy, xc + sdx, yc + sdy, sc - sdx, tc - sdy, sc + sdx,
             tc + sdy);
}

// ---- tiled frames --------------------------------------------------------------------

void BTN_frame0(int type, float x_center, float y_center, float dy_control) {
  if (type != 6) {
    fatal("Bad BTN_frame0 call!", "", __LINE__);
    return;
  }
  if (!whole(x_center)) {
    fatal("BTN_frame0 non-int x_center!", "", __LINE__);
    return;
  }
  if (!whole(y_center)) {
    fatal("BTN_frame0 non-int y_center!", "", __LINE__);
    return;
  }
  const float length = fltnear(dy_control, 2.0f) + 2.0f * kColumnShadow;
  const float y0 = y_center - length * 0.5f;
  const float x1 = x_center - kColumnW * 0.5f, x2 = x_center + kColumnW * 0.5f;
  const int n = whole_tiles(length, kColumnBorder, kColumnH - 2.0f * kColumnBorder);
  tiles_state(0);
  for (int i = -1; i <= n + 1; i++) {
    const piece p = tile_piece(i, n, length, kColumnBorder, kColumnH);
    glBegin(GL_QUADS);
    tile(x1, y0 + p.p0, x2, y0 + p.p1, kColumnS, kColumnT + p.c0, kColumnS + kColumnW,
         kColumnT + p.c1);
    glEnd();
  }
}

void BTN_frame1(int type, float x_center, float y_center, float dx_control, int color) {
  const bar_type* b = nullptr;
  for (const bar_type& k : kBars)
    if (k.type == type) b = &k;
  if (!b) {
    fatal("Bad BTN_frame1 call!", "", __LINE__);
    return;
  }
  const float length = fltnear(dx_control, 2.0f) + 2.0f * b->shadow;
  const float x0 = x_center - length * 0.5f;
  const float y1 = y_center + b->y_shift - b->height * 0.5f, y2 = y1 + b->height;
  const int n = whole_tiles(length, b->border, b->width - 2.0f * b->border);
  tiles_state(color);
  for (int i = -1; i <= n + 1; i++) {
    const piece p = tile_piece(i, n, length, b->border, b->width);
    glBegin(GL_QUADS);
    tile(x0 + p.p0, y1, x0 + p.p1, y2, b->s + p.c0, b->t, b->s + p.c1, b->t + b->height);
    glEnd();
  }
}

void BTN_frame2(int type, float x, float y, float dx, float dy, std::string label0) {
  const box_type* b = nullptr;
  for (const box_type& k : kBoxes)
    if (k.type == type) b = &k;
  if (!b) {
    fatal("Bad BTN_frame2 call!", label0, __LINE__);
    return;
  }
  const float border = 0.4f * b->size, middle = 0.2f * b->size;
  const float x0 = x - b->shadow_lr, y0 = y - b->shadow_below;
  const float w = dx + 2.0f * b->shadow_lr, h = dy + b->shadow_below + b->shadow_above;
  const int n = whole_tiles(w, border, middle), m = whole_tiles(h, border, middle);
  // The box is the widgets' most drawn art: all its tiles in one batch.
  tiles_state(0);
  glBegin(GL_QUADS);
  for (int j = -1; j <= m + 1; j++) {
    const piece r = tile_piece(j, m, h, border, b->size);
    for (int i = -1; i <= n + 1; i++) {
      const piece c = tile_piece(i, n, w, border, b->size);
      tile(x0 + c.p0, y0 + r.p0, x0 + c.p1, y0 + r.p1, b->s + c.c0, b->t + r.c0, b->s + c.c1,
           b->t + r.c1);
    }
  }
  glEnd();
  OGL_string(b->title_color, x + dx * 0.5f - str_dx(label0) * 0.5f, y + dy - b->title_drop,
             label0, 9999.0f, 100);
  if (type == 11 && program_window_up()) BTN_zap_boxes(0);
}

// ---- windows -------------------------------------------------------------------------

void BTN_fillwin(int bar, int fill_type) {
  BTN_frame2(bar ? 11 : 12, 0.0f, 0.0f, mnw.win_dx, mnw.win_dy, stl.win_name);
  if (fill_type == 1)
    BTN_frame1(1, mnw.win_dx * 0.5f, mnw.win_dy - 50.0f, mnw.win_dx, 0);
  else if (fill_type != 19)
    BTN_frame2(fill_type, 10.0f, 10.0f, mnw.win_dx - 20.0f, mnw.win_dy - 40.0f, "");
}

void BTN_subwin(float tab_dy, int win_type, float x, float y, float dx, float dy,
                std::string str, float* x2, float* y2) {
  if (x < 0.0f) x = 10.0f;
  if (y < 0.0f) y = 10.0f;
  if (dx < 0.0f) dx = mnw.win_dx - 10.0f - x;
  if (dy < 0.0f) dy = mnw.win_dy - 28.0f - y - tab_dy;
  BTN_frame2(win_type, x, y, dx, dy, str);
  *x2 = x + dx + 10.0f;
  *y2 = y + dy + 10.0f;
}

void BTN_util_draw_boxed_button(float x_center, float y_center, float dx_control, float box_os,
                                int num_boxes) {
  BTN_frame1(9, x_center, y_center, dx_control, 0);
  // The aircraft editor's panel window has no room for full arrow boxes.
  const bool flat = hl_program == PROGRAM_AIRCRAFT_EDITOR && mnw.top_win == 602;
  for (int i = 0; i < num_boxes; i++) {
    const float x = x_center + box_os + 5.0f + 10.0f * (float)i - 5.0f * (float)num_boxes;
    if (flat) {
      BTN_util_element(x, y_center - 10.0f, 148, 136, 7, 2, 0);
      BTN_util_element(x, y_center + 11.0f, 148, 145, 7, 2, 0);
    } else {
      BTN_util_element(x, y_center - 13.0f, 90, 187, 7, 9, 0);
      BTN_util_element(x, y_center + 15.0f, 90, 206, 7, 9, 0);
    }
  }
}

void BTN_zap_boxes(int pressed) {
  const float t = pressed ? 206.0f : 187.0f;
  BTN_util_element(16.0f, mnw.win_dy - 10.0f, 129, t, 9, 9, 0);
  BTN_util_element(mnw.win_dx - 16.0f, mnw.win_dy - 10.0f, 129, t, 9, 9, 0);
}

// ---- tabs and buttons ----------------------------------------------------------------

namespace {
// A caption starts 35 left of its tab's centre and must end before the next
// tab, drawn over this one from 39 right of the centre.
constexpr float kTabCaptionDx = 72.0f;
// Per row of tabs: the last tab drawn, the window it was drawn in and how
// far the captions too long for their tab have pushed the tabs after them.
struct tab_row {
  int last = -1, win = -1;
  float shift = 0.0f;
};
tab_row g_tab_rows[4];
}  // namespace

int BTN_tab(int tab_this, int row, int* tab_variable, std::string label) {
  // A window draws its tabs left to right each pass: a tab no later than the
  // last one drawn starts the row anew.
  tab_row& r = g_tab_rows[intlim(row, 0, 3)];
  if (tab_this <= r.last || r.win != mnw.top_win) r.shift = 0.0f;
  r.last = tab_this;
  r.win = mnw.top_win;
  const float x = BTN_tab_x(tab_this) + r.shift;
  const float y = BTN_tab_y(mnw.win_dy, row);
  // A caption longer than the tab widens it to the right, and the tabs
  // after it move over by as much.
  const float extra = fltmax2(0.0f, std::ceil(str_dx(label) - kTabCaptionDx));
  r.shift += extra;
  int result = 0;
  // The hit area reaches further left than right, so a press near the
  // boundary belongs to the tab to the right, which is drawn over this one.
  if (mnw.mouse_clicked &&
      flt_box(mnw.mx, mnw.my, x - 50.0f, y - 13.0f, x + 40.0f + extra, y + 13.0f)) {
    *tab_variable = tab_this;
    result = 1;
  }
  const bool selected = *tab_variable == tab_this;
  // A wide tab: the face drawn again further right, each copy over the last
  // one's right edge.
  for (float dx = 0.0f;; dx = fltmin2(dx + 80.0f, extra)) {
    BTN_util_element(x + dx, y, 253, selected ? 499.0f : 472.0f, 49, 13, 0);
    if (dx >= extra) break;
  }
  OGL_string(selected ? 37 : 38, x - 35.0f, y - 4.0f, label, 9999.0f, 100);
  return result;
}

int BTN_action(float x_center, float y_center, int pressed, int show_press, std::string label0) {
  std::string label1, label2, help;
  label0to12h(label0, &label1, &label2, &help);
  // The button holds the label it shows, not its help text.
  const float text_dx = str_dx(label1);
  const float width = text_dx + 21.0f;
  auto face = [&](int type) {
    BTN_frame1(type, x_center, y_center, width, 0);
  };
  auto label = [&] { BTN_util_draw_label(x_center - text_dx * 0.5f, y_center - 4.0f, 1, label1); };
  face(2);
  if (pressed) face(3);
  label();
  if (mnw.menu_up != -1 || !mnw.mouse_clicked ||
      !flt_box(mnw.mx, mnw.my, x_center - width * 0.5f, y_center - 10.0f, x_center + width * 0.5f,
               y_center + 10.0f))
    return 0;
  if (!pressed && show_press) {
    // The pressed look goes on screen now, while the caller does the work.
    face(3);
    label();
    OGL_sbuf();
  }
  return 1;
}
