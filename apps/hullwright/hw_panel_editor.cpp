// The panel editor's window, one pass a frame: the panel picture with the
// design's instruments over it, placed, selected, dragged with the guides,
// duplicated and dropped off with the mouse, and the floating box beside it
// with the palette of instrument images, the fields of one selected
// instrument and the buttons that lay out the default panel or import
// another design's.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "apps/common/hl_editor.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_io.h"

// Runs the panel editor as one pass a frame, driven by three flags that live between frames: one
// for moving instruments, one for the marquee and one for moving the floating box. PANEL_update
// first applies the zoom and any running drag, then ends drags on a mouse lift, then handles a new
// click between drawing the picture and drawing the instruments, and draws the box last. A press
// on an instrument or on bare panel opens an undo command that stays open until the lift completes
// it. The palette type, the palette folder and the listing are shared by the panel click and the
// box.
int ins_type_glo = 0, ins_list_loc = 0;
std::string ins_ref_path, ins_wrk_path;
int int_osx = 0, int_osy = 0, int_dragging = 0;
std::set<int> orig_sel;
int sel_osx[300], sel_osy[300];
float sel_x = 0, sel_y = 0, mar_x = 0, mar_y = 0;
int sel_dragging = 0, mar_dragging = 0, mar_shift = 0;
std::vector<pnl_lockresult> gXResult, gYResult;

namespace {

constexpr int SLOTS = 300;
constexpr int HUD_HORIZON = 554;
constexpr int INSTRUMENT_IMAGES = 19;
constexpr int BOX_W = 332, BOX_H = 266, TITLE_H = 312;

// The frame's listing of the palette folder: its entry count.
int g_listed = 0;

std::string text(int n) { return (n >= 0 && n < 1200) ? stl.text[n] : std::string(); }

// The image size of instrument type t, a type out of range taken as 0.
float image_w(int t) { return ren.tex_dx_vis[HW_INS_TEX + intlim(t, 0, INS_TYPES - 1)]; }
float image_h(int t) { return ren.tex_dy_vis[HW_INS_TEX + intlim(t, 0, INS_TYPES - 1)]; }

// Image paths are compared with one separator kind, without their
// extension, in lower case. The length of p without its extension (a dot
// in a folder's name starts none), and a character in the compared form:
std::size_t stem_length(const std::string& p) {
  const std::size_t dot = p.find_last_of('.');
  if (dot == std::string::npos) return p.size();
  // A separator after the last dot means the dot belongs to a folder: "a.b/c" keeps all 5
  // characters, while "a/b.png" gives 3.
  for (std::size_t k = dot + 1; k < p.size(); k++)
    if (is_a_dir_char(p[k])) return p.size();
  return dot;
}
// The cast matters: tolower is undefined for negative values, which a plain char above 127 can
// have.
char comparable_char(char c) { return is_a_dir_char(c) ? '/' : (char)std::tolower((unsigned char)c); }

// The form two image paths are compared in.
std::string comparable(const std::string& p) {
  // "Dir/Dial.PNG" becomes "dir/dial".
  std::string out(stem_length(p), '\0');
  for (std::size_t k = 0; k < out.size(); k++) out[k] = comparable_char(p[k]);
  return out;
}

// Whether comparable(p) == want, without building comparable(p): the
// palette weighs every instrument type's path against the chosen image
// each frame.
bool comparable_equals(const std::string& p, const std::string& want) {
  // The lengths are compared first, which rejects most unlike paths cheaply and keeps want[k] in
  // range below. want must already be in the compared form.
  const std::size_t len = stem_length(p);
  if (len != want.size()) return false;
  for (std::size_t k = 0; k < len; k++)
    if (comparable_char(p[k]) != want[k]) return false;
  return true;
}

bool has_image_ext(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = (char)std::tolower((unsigned char)c);
  return tail == ".png" || tail == ".bmp";
}

bool in_drop_area(int n) {
  const float b = BIG_PANEL_CHANGE();
  const float x = veh[0].ins_x[n], y = veh[0].ins_y[n];
  // Tests the instrument's own position, not its rectangle. As ins_y counts from a 768-high panel,
  // a picture 256 units taller accepts y from -255 to 767.
  return x >= 1 && x <= 1023 && y >= 1 - b && y <= 1023 - b;
}

// The box's geometry at one moment: its origin and the size of the palette image, which sticks out
// to the left of ix. It is a copy, so it has to be taken again after the box moves or the palette
// type changes.
struct box_place {
  float ix, iy, dv, dh;
  bool in_box(float x, float y) const { return flt_box(x, y, ix - dv, iy, ix + BOX_W, iy + BOX_H); }
  // The title strip overlaps the top 10 pixels of the box (256 to 266) and reaches 9 pixels past
  // its right edge.
  bool in_title(float x, float y) const { return flt_box(x, y, ix + 9, iy + 256, ix + 341, iy + TITLE_H); }
  // Clicks there do not reach the panel.
  bool closed(float x, float y) const { return (set.show_editor && in_box(x, y)) || in_title(x, y); }
  float preview_x() const { return std::trunc(ix + 10 - dv); }
  // Centres the image on half the box height, 266 / 2 = 133. Truncation keeps it on whole pixels.
  float preview_y() const { return std::trunc(iy + 133 - dh / 2); }
};

box_place place() { return {set.interface_x, set.interface_y, image_w(ins_type_glo), image_h(ins_type_glo)}; }

void too_many() {
  __MACIBM_alert(602, "You have too many instruments on this panel to create a new one.",
                 "Delete an instrument before creating new ones.", "", "", ALERT_MESSAGE, __FILE__, __LINE__);
}

// Records how far the mouse is from each selected instrument, in panel units. The offsets are
// stored by slot, so this must run again whenever other slots are to be dragged.
void grab_offsets() {
  const float px = SCREEN_TO_PANEL_X(mnw.mx), py = SCREEN_TO_PANEL_Y(mnw.my);
  for (int n : glo_ins_sel) {
    sel_osx[n] = (int)std::trunc(px - veh[0].ins_x[n]);
    sel_osy[n] = (int)std::trunc(py - veh[0].ins_y[n]);
  }
}

void create_from_preview(const box_place& b) {
  if (!set.show_editor) return;
  if (!flt_box(mnw.mx, mnw.my, b.preview_x(), b.preview_y(), b.preview_x() + b.dv, b.preview_y() + b.dh))
    return;
  // Checked before the command begins, so a full panel leaves no open undo step, and the
  // allocation below finds a slot.
  if (count_free_slots() == 0) {
    too_many();
    return;
  }
  // The snapshot is taken before the slot is claimed, so Undo empties it again.
  UNDO_BeginCommand("Create instrument.");
  const int slot = allocate_instrument(ins_type_glo);
  veh[0].ins_size[slot] = 1.0f;
  veh[0].ins_x[slot] = SCREEN_TO_PANEL_X(mnw.mx);
  veh[0].ins_y[slot] = SCREEN_TO_PANEL_Y(mnw.my) - BIG_PANEL_CHANGE();
  sel_osx[slot] = 0;
  // ins_y is lower than the mouse's panel y by this amount, so the drag has to subtract it again
  // to keep the instrument under the mouse.
  sel_osy[slot] = (int)std::trunc(BIG_PANEL_CHANGE());
  glo_ins_sel = {slot};
  sel_x = mnw.mx;
  sel_y = mnw.my;
  sel_dragging = 1;
}

void drag_selection() {
  veh_struct& a = veh[0];
  const bool snap = !has_capslock();
  if (snap) {
    // The guides are rebuilt on each pass from the instruments that stay put. Selected ones are
    // left out, or the drag would snap to itself.
    LOCK_clear();
    for (int n = 0; n < SLOTS; n++) {
      int x1, y1, x2, y2;
      if (a.ins_type[n] == -1 || glo_ins_sel.count(n)) continue;
      if (calc_instrument_position(n, &x1, &y1, &x2, &y2)) LOCK_add(x1, y1, x2, y2);
    }
  }
  float mx = mnw.mx, my = mnw.my;
  if (has_shiftkey()) {
    // Shift holds the drag to the axis with the longer travel since the press: 30 right and 10 up
    // moves only sideways. A tie moves vertically.
    if (std::fabs(mx - sel_x) > std::fabs(my - sel_y))
      my = sel_y;
    else
      mx = sel_x;
  }
  const float px = SCREEN_TO_PANEL_X(mx), py = SCREEN_TO_PANEL_Y(my);
  float dx = 0, dy = 0, bestH = 9999, bestV = 9999;
  gXResult.clear();
  gYResult.clear();
  for (int n : glo_ins_sel) {
    // Positions are worked out afresh from the mouse, so the snap correction of the last pass does
    // not add up. The alignment needs the new position, so it follows.
    a.ins_x[n] = px - sel_osx[n];
    a.ins_y[n] = py - sel_osy[n];
    int x1, y1, x2, y2;
    if (snap && calc_instrument_position(n, &x1, &y1, &x2, &y2))
      LOCK_align(x1, y1, x2, y2, &dx, &dy, gXResult, gYResult, &bestH, &bestV);
  }
  // The corrections are screen pixels: in panel units they shrink with the zoom.
  for (int n : glo_ins_sel) {
    // The whole selection gets the same correction, which keeps its arrangement: 4 pixels at zoom
    // 2 move each instrument 2 units.
    a.ins_x[n] += dx / panel_scroll_zoom;
    a.ins_y[n] += dy / panel_scroll_zoom;
  }
}

void drag_marquee() {
  const float l = fltmin2(mar_x, mnw.mx), r = fltmax2(mar_x, mnw.mx);
  const float b = fltmin2(mar_y, mnw.my), t = fltmax2(mar_y, mnw.my);
  std::set<int> touched;
  bool any = false;
  for (int n = 0; n < SLOTS; n++) {
    int x1, y1, x2, y2;
    if (!calc_instrument_position(n, &x1, &y1, &x2, &y2)) continue;
    any = true;
    // Overlap is enough, and a shared edge counts; the instrument need not lie wholly inside.
    if (x1 <= r && x2 >= l && y1 <= t && y2 >= b) touched.insert(n);
  }
  // With no instrument placed at all, the selection is left as it is.
  if (!any) return;
  if (!mar_shift) {
    glo_ins_sel = touched;
    return;
  }
  // Starts from the selection at the press on each pass, so shrinking the marquee undoes its
  // toggles. With {3, 5} selected and {5, 8} touched, the result is {3, 8}.
  glo_ins_sel = orig_sel;
  for (int n : touched)
    if (!glo_ins_sel.erase(n)) glo_ins_sel.insert(n);
}

void release() {
  if (sel_dragging) {
    // Only what was dragged off the panel goes; others already outside stay.
    for (auto it = glo_ins_sel.begin(); it != glo_ins_sel.end();) {
      if (in_drop_area(*it)) {
        ++it;
        continue;
      }
      // Type -1 marks the slot as empty. This happens before the command is completed, so the
      // removal belongs to the same step as the drag.
      veh[0].ins_type[*it] = -1;
      it = glo_ins_sel.erase(it);
    }
  }
  // Moving the box opens no undo command, so there is none to complete for it.
  if (sel_dragging || mar_dragging) UNDO_CompleteCommand();
  sel_dragging = mar_dragging = int_dragging = 0;
}

void draw_panel_picture() {
  const float h = ren.tex_dy_vis[HW_PANEL_TEX], ht = ren.tex_dy_tot[HW_PANEL_TEX];
  // The part of the texture height that holds the picture: 768 of 1024 gives 0.75. An unknown
  // total height counts as fully used.
  const float t = ht > 0 ? h / ht : 1.0f;
  const float x1 = PANEL_TO_SCREEN_X(0), x2 = PANEL_TO_SCREEN_X(1024);
  const float y1 = PANEL_TO_SCREEN_Y(0), y2 = PANEL_TO_SCREEN_Y(h);
  OGL_2dquad(HW_PANEL_TEX, 0, 1.0f, x1, y1, 0, 0, x1, y2, 0, t, x2, y2, 1, t, x2, y1, 1, 0, 1, 6);
}

// The duplicate of an Alt-click: the copies take the drag, the originals stay.
void duplicate_selection() {
  // The room for all copies is checked first, so a duplicate is made whole or not at all.
  if ((int)glo_ins_sel.size() > count_free_slots()) {
    too_many();
    return;
  }
  veh_struct& a = veh[0];
  std::set<int> copies;
  for (int n : glo_ins_sel) {
    const int c = allocate_instrument(a.ins_type[n]);
    if (c < 0) {
      APP_alert("Preflighting slot count failed.", "", "", "", ALERT_FATAL);
      ALERT_stop();
    }
    a.ins_size[c] = a.ins_size[n];
    a.ins_x[c] = a.ins_x[n];
    a.ins_y[c] = a.ins_y[n];
    copies.insert(c);
  }
  // The offsets taken for the originals belong to other slots, so they are taken again for the
  // copies.
  glo_ins_sel = copies;
  grab_offsets();
}

// A click on the panel; the slot it hit when the palette should follow, else -1.
int click(const box_place& b) {
  const bool closed = b.closed(mnw.mx, mnw.my);
  int hit = -1;
  // Searches from the last slot down because higher slots are drawn later: the instrument on top
  // gets the click.
  for (int n = SLOTS - 1; n >= 0 && !closed; n--) {
    int x1, y1, x2, y2;
    if (veh[0].ins_type[n] == -1 || !calc_instrument_position(n, &x1, &y1, &x2, &y2)) continue;
    if (flt_box(mnw.mx, mnw.my, x1, y1, x2, y2)) {
      hit = n;
      break;
    }
  }
  if (hit < 0) {
    if (closed) return -1;
    UNDO_BeginCommand("Marquee Select");
    mar_x = mnw.mx;
    mar_y = mnw.my;
    // Kept for the Shift marquee, which toggles against this selection and not against its own
    // last result.
    orig_sel = glo_ins_sel;
    mar_shift = has_shiftkey();
    mar_dragging = 1;
    if (!mar_shift) {
      sel_dragging = 0;
      glo_ins_sel.clear();
    }
    return -1;
  }
  const bool shift = has_shiftkey();
  // Shift on a selected instrument takes it out as a complete step of its own, and no drag starts.
  if (shift && glo_ins_sel.count(hit)) {
    UNDO_Command cmd("Deselect");
    glo_ins_sel.erase(hit);
    cmd.Commit();
    grab_offsets();
    return -1;
  }
  // An instrument just created from the preview has already opened its command in this pass.
  if (!sel_dragging) UNDO_BeginCommand(shift ? "Toggle Select" : "Select");
  // A plain click on an instrument that is already selected changes nothing here, so a whole group
  // can be dragged by one member.
  if (shift)
    glo_ins_sel.insert(hit);
  else if (!glo_ins_sel.count(hit))
    glo_ins_sel = {hit};
  sel_dragging = 1;
  sel_x = mnw.mx;
  sel_y = mnw.my;
  ins_type_glo = veh[0].ins_type[hit];
  grab_offsets();
  if (has_optionkey()) duplicate_selection();
  return hit;
}

void draw_instruments() {
  veh_struct& a = veh[0];
  // Slot order is drawing order, so a higher slot covers a lower one.
  for (int n = 0; n < SLOTS; n++) {
    int x1, y1, x2, y2;
    const int t = a.ins_type[n];
    if (t == -1 || !calc_instrument_position(n, &x1, &y1, &x2, &y2)) continue;
    // The HUD horizon stays where the view centre is; a moved one goes back.
    if (t == HUD_HORIZON && a.ins_x[n] >= 0 && a.ins_x[n] <= mnw.x_res_now && a.ins_y[n] >= 0 &&
        a.ins_y[n] <= mnw.y_res_now) {
      // The rectangle was calculated before this, so the move back shows from the next pass.
      // Outside the tested range the instrument keeps its place and can be dropped off the panel.
      a.ins_x[n] = a.HUD_ctr_x;
      a.ins_y[n] = a.HUD_ctr_y[0];
    }
    const int tex = HW_INS_TEX + intlim(t, 0, INS_TYPES - 1);
    const float s = ren.tex_dx_tot[tex] > 0 ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 1.0f;
    const float u = ren.tex_dy_tot[tex] > 0 ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 1.0f;
    OGL_2dquad(tex, glo_ins_sel.count(n) ? 71 : 0, 1.0f, x1, y1, 0, 0, x1, y2, 0, u, x2, y2, s, u, x2, y1, s,
               0, 1, 5);
  }
  if (!has_optionkey()) return;
  // While Alt is held, each instrument shows its running number within its type, in slot order:
  // types 12, 40, 12 are numbered 1, 1, 2.
  std::vector<int> per_type(INS_TYPES, 0);
  for (int n = 0; n < SLOTS; n++) {
    const int t = a.ins_type[n];
    if (t < 0 || t >= INS_TYPES) continue;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%1.0f", (float)++per_type[t]);
    const float sx = PANEL_TO_SCREEN_X(a.ins_x[n]);
    const float sy = PANEL_TO_SCREEN_Y(a.ins_y[n] + BIG_PANEL_CHANGE());
    OGL_grayrect(sx - 2, sy - 3, sx + str_dx(buf) + 2, sy + 11, 0.5f);
    OGL_string(13, sx, sy, buf, 9999, 100);
  }
}

void draw_guides() {
  static const int colour[4] = {0, 13, 16, 1};
  // The line runs from the dragged centre to the matched instrument. With extent 100 to 140, a
  // centre at 50 draws to 140, across the whole instrument, and a centre at 200 draws to 100.
  for (const pnl_lockresult& m : gXResult)
    OGL_line(colour[intlim(m.type, 0, 3)], 0.7f, m.pos, m.val, m.pos, m.val < m.min ? m.max : m.min);
  for (const pnl_lockresult& m : gYResult)
    OGL_line(colour[intlim(m.type, 0, 3)], 0.7f, m.val, m.pos, m.val < m.min ? m.max : m.min, m.pos);
  if (!mar_dragging) return;
  const float x1 = mar_x, y1 = mar_y, x2 = mnw.mx, y2 = mnw.my;
  OGL_2dquad(0, 63, 0.5f, x1, y1, 0, 0, x1, y2, 0, 1, x2, y2, 1, 1, x2, y1, 1, 0, 0, 5);
}

// The palette moves to the image of the palette type.
void palette_follow() {
  const std::string path = bmp_path + ins_path[intlim(ins_type_glo, 0, INS_TYPES - 1)];
  std::string folder = path;
  set_dir_chars(folder);
  const size_t cut = folder.find_last_of('/');
  if (cut == std::string::npos) return;
  folder.resize(cut + 1);
  // wrk_path tells the listing call which folder to read. The call refills the shared listing, so
  // list_palette has to run afterwards in the same pass.
  wrk_path = folder;
  const int n = opensave_getitems(INSTRUMENT_IMAGES);
  const std::string want = comparable(path);
  for (int i = 0; i < n; i++)
    if (comparable_equals(g_path[i], want)) {
      // The palette changes folder only when the image is found there; otherwise it stays where it
      // was.
      ins_list_loc = i;
      ins_wrk_path = folder;
    }
}

void list_palette() {
  wrk_path = ins_wrk_path;
  g_listed = opensave_getitems(INSTRUMENT_IMAGES);
  // Only the shown names lose their extension. Image matching uses g_path and drops the extension
  // itself.
  for (int i = 0; i < g_listed; i++)
    if (g_file_type[i] != OPENSAVE_FOLDER && has_image_ext(g_file[i])) g_file[i].resize(g_file[i].size() - 4);
}

// Calling it twice restores the colours, so the calls must stay paired: a return between them
// would leave the rows swapped.
void swap_colour_rows() {
  for (int k = 0; k < 3; k++) std::swap(col_rgb[39][k], col_rgb[43][k]);
}

void import_panel() {
  // A cancelled dialog or a failed load returns before the command begins, so neither adds an undo
  // step.
  if (!dialog_opensave(998, 4, veh[1].name, veh[1].path)) return;
  if (!IO_acf(0, 1, 0)) return;
  UNDO_Command cmd("Undo Import.");
  veh_struct& d = veh[0];
  const veh_struct& s = veh[1];
  copy_panel_extras(d, s);
  for (int n = 0; n < SLOTS; n++) {
    d.ins_type[n] = s.ins_type[n];
    d.ins_size[n] = s.ins_size[n];
    d.ins_x[n] = s.ins_x[n];
    d.ins_y[n] = s.ins_y[n];
  }
  MACIBM_startwind(602, "from APPLICATION_handlemenu");
  cmd.Commit();
}

void fields_or_buttons(const box_place& b) {
  if (glo_ins_sel.size() == 1) {
    const int s = *glo_ins_sel.begin();
    const char* step = "Nudge or Resize Instrument";
    swap_colour_rows();
    if (BTN_flt_range_undo(b.ix + 59, b.iy + 284, &veh[0].ins_size[s], 3, 2, 0.25f, 4.0f, text(34), step))
      UNDO_CompleteCommand();
    if (BTN_flt_undo(b.ix + 124, b.iy + 284, &veh[0].ins_x[s], 4, 0, 1, text(35), step))
      UNDO_CompleteCommand();
    if (BTN_flt_undo(b.ix + 184, b.iy + 284, &veh[0].ins_y[s], 4, 0, 1, text(36), step))
      UNDO_CompleteCommand();
    swap_colour_rows();
    return;
  }
  // The two buttons overlap; the import button lies on top, so a click
  // there is the import's alone.
  const int defaults = BTN_action(b.ix + 150, b.iy + 287, 0, 0, text(289));
  // Drawing order and priority are opposite here: the default button is drawn first but its result
  // is kept, and acted on only if the import button was not clicked.
  if (BTN_action(b.ix + 200, b.iy + 287, 0, 0, text(320)))
    import_panel();
  else if (defaults)
    set_default_instruments();
}

// The title bar's move and buttons, the box, the palette list and the preview.
void draw_box(const box_place& b) {
  if (mnw.mouse_clicked && b.in_title(mnw.mx, mnw.my)) {
    int_osx = (int)std::trunc(mnw.mx - set.interface_x);
    int_osy = (int)std::trunc(mnw.my - set.interface_y);
    int_dragging = 1;
    mar_dragging = 0;
  }
  if (BTN_icon(b.ix + 306, b.iy + 287, 166, 143, 166, 166, 9, 10, 0, !set.show_editor, "{ Minimize editor"))
    set.show_editor = !set.show_editor;
  if (BTN_icon(b.ix + 266, b.iy + 287, 477, 138, 477, 161, 9, 10, 0, set.show_panel, text(291)))
    set.show_panel = !set.show_panel;
  const float ux = b.ix + 286, uy = b.iy + 287;
  // The button works only below the root folder, so the palette cannot climb above it.
  if (set.show_editor && ins_wrk_path.size() > ins_ref_path.size()) {
    if (BTN_icon(ux, uy, 477, 92, 477, 115, 9, 10, 0, 0, text(323))) {
      BTN_util_element(ux, uy, 477, 115, 9, 10, 0);
      OGL_sbuf();
      set_dir_chars(ins_wrk_path);
      const size_t root = ins_ref_path.size();
      // Walks back to the character after the previous separator. With root "r/", the path
      // "r/a/b/" is cut at 4 to "r/a/".
      size_t i = ins_wrk_path.size() - 1;  // the final separator
      while (i > root && !is_a_dir_char(ins_wrk_path[i - 1])) i--;
      ins_wrk_path.resize(i);
    }
  } else {
    BTN_util_element(ux, uy, 477, 69, 9, 10, 0);
  }
  if (!set.show_editor) return;
  BTN_frame2(18, b.ix - b.dv, b.iy, b.dv + BOX_W, BOX_H, "");
  static char search[C_STR_LEN];
  const int n = g_listed;
  const int clicked =
      BTN_big_name_list(NAME_LIST_FILES, b.ix + 20, b.iy + 133, &ins_list_loc, 0, n - 1, search);
  if (ins_list_loc >= 0 && ins_list_loc < n) {
    // A folder opens only on a click, not by merely being the highlighted entry. Its contents are
    // listed on the next pass, and the palette type stays.
    if (g_file_type[ins_list_loc] == OPENSAVE_FOLDER) {
      if (clicked) ins_wrk_path += g_file[ins_list_loc] + "/";
    } else {
      // ins_path entries are relative to bmp_path, so that prefix is cut off. The minimum keeps
      // substr from throwing when a path is shorter than the prefix.
      const std::string want =
          comparable(g_path[ins_list_loc].substr(std::min(bmp_path.size(), g_path[ins_list_loc].size())));
      // An image that belongs to no type selects type 0; if several types share an image, the last
      // one wins.
      ins_type_glo = 0;
      for (int t = 0; t < INS_TYPES; t++)
        if (comparable_equals(ins_path[t], want)) ins_type_glo = t;
    }
  }
  // The type may have changed: the preview has the new type's size.
  const box_place p = place();
  const int tex = HW_INS_TEX + intlim(ins_type_glo, 0, INS_TYPES - 1);
  const float s = ren.tex_dx_tot[tex] > 0 ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 1.0f;
  const float u = ren.tex_dy_tot[tex] > 0 ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 1.0f;
  const float x1 = p.preview_x(), y1 = p.preview_y(), x2 = x1 + p.dv, y2 = y1 + p.dh;
  OGL_2dquad(tex, 0, 1.0f, x1, y1, 0, 0, x1, y2, 0, u, x2, y2, s, u, x2, y1, s, 0, 1, 5);
}

}  // namespace

int count_free_slots() {
  int n = 0;
  for (int i = 0; i < SLOTS; i++)
    if (veh[0].ins_type[i] == -1) n++;
  return n;
}

// Sets only the type. Size and position are still those of the slot's last use, so the caller must
// fill them in.
int allocate_instrument(int slot_type) {
  for (int i = 0; i < SLOTS; i++)
    if (veh[0].ins_type[i] == -1) {
      veh[0].ins_type[i] = slot_type;
      return i;
    }
  return -1;
}

void PANEL_update() {
  screen_l = screen_b = 0;
  screen_r = (float)mnw.x_res_now;
  screen_t = (float)mnw.y_res_now;
  OGL_scissors(0, 0, screen_r, screen_t);
  // Each wheel step doubles the zoom, and the loop uses the steps up: three steps from 1 give 8,
  // where further ones stop. The next loop halves in the same way.
  for (; mnw.mouse_wheel > 0; mnw.mouse_wheel--) do_panel_zoom(1, 2, 8, mnw.mx, mnw.my);
  for (; mnw.mouse_wheel < 0; mnw.mouse_wheel++) do_panel_zoom(1, 0.5f, 8, mnw.mx, mnw.my);
  if (ins_ref_path.empty()) ins_ref_path = bmp_path + "cockpit:";
  if (ins_wrk_path.empty()) ins_wrk_path = ins_ref_path;

  // Comes before the drags, so a new instrument can follow the mouse in the pass that created it.
  if (mnw.mouse_clicked && !sel_dragging && !int_dragging) create_from_preview(place());
  if (int_dragging && mnw.now_dragging) {
    set.interface_x = mnw.mx - int_osx;
    set.interface_y = mnw.my - int_osy;
  }
  gXResult.clear();
  gYResult.clear();
  if (sel_dragging && mnw.now_dragging) drag_selection();
  if (mar_dragging && mnw.now_dragging) drag_marquee();
  // The left limit is the image's width because the preview column lies left of the box's origin;
  // the other limits keep the box and title bar in the window.
  set.interface_x = fltlim(set.interface_x, image_w(ins_type_glo), mnw.x_res_now - (float)BOX_W);
  set.interface_y = fltlim(set.interface_y, 0, mnw.y_res_now - (float)TITLE_H);
  if (mnw.mouse_lifted) release();

  if (set.show_panel) draw_panel_picture();
  int hit = -1;
  // Handled before the instruments are drawn, so a new selection is highlighted in the same pass.
  if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, screen_l, screen_b, screen_r, screen_t))
    hit = click(place());
  draw_instruments();
  if (hit >= 0) palette_follow();
  draw_guides();
  OGL_scissors_end();

  // While a drag or a marquee runs the box's widgets do not see the mouse.
  const int clicked = mnw.mouse_clicked, dragging = mnw.now_dragging, delayed = mnw.delay_dragging;
  // Also true for a drag that this pass's click has just started, so one click does not act on
  // both the panel and a widget below it.
  const bool hide = sel_dragging || mar_dragging;
  if (hide) mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
  list_palette();
  // Taken again here, since the click may have changed the palette type and with it the preview's
  // size.
  const box_place b = place();
  // The title bar goes under the fields and buttons that sit on it.
  BTN_frame1(11, b.ix + 175, b.iy + 284, BOX_W, 0);
  fields_or_buttons(b);
  draw_box(b);
  // The real mouse state is put back, as the zeros were meant for the box's widgets alone.
  if (hide) {
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = dragging;
    mnw.delay_dragging = delayed;
  }
  BTN_zap_boxes(1);
}
