// The body editor's window: the bar with its three view tabs and, for the
// station view, up to twelve stations side by side as half sections whose
// nodes are dragged, typed, copied and locked, with the part's own fields;
// for the three-view and the end views, the whole body in projection over
// optional tracing pictures, its nodes dragged one at a time.
#include <cmath>
#include <cstdio>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_body.h"
#include "apps/hullwright/hw_body_view.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_btn.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

constexpr int FUSELAGE = 44, WEAPON_WIN = 908, COLUMNS = 12, STATIONS = 20;
constexpr float EDIT_DXY = 70, Y_REF = 237;

// The view's state lives as long as the program and carries over from one
// body to the next.
int s_os = 0;
int r_use[STATIONS] = {};
int copied = -1;
int did_start_in_station = 0;
int did_edit = 0;

std::string text(int n) { return (n >= 0 && n < 1200) ? stl.text[n] : std::string(); }

float& X(int en, int s, int r) { return veh[0].body_X[en][s][r]; }
float& Y(int en, int s, int r) { return veh[0].body_Y[en][s][r]; }
float& Z(int en, int s, int r) { return veh[0].body_Z[en][s][r]; }

int existence_label(int en) {
  if (en == FUSELAGE) return 120;
  if (en >= 45 && en <= 52) return 123;
  if (en >= 53 && en <= 60) return 121;
  return -1;  // fairings: always drawn as their flag says, no box
}

// The bodies of the same kind that the copy buttons offer.
void copy_group(int en, int* first, int* count) {
  *first = *count = 0;
  if (en >= 45 && en <= 52) *first = 45, *count = 8;
  if (en >= 53 && en <= 60) *first = 53, *count = 8;
  if (en >= 61 && en <= 66) *first = 61, *count = 6;
}

void part_fields(int en, bool weapon, int sdim, int rdim) {
  OGL_string(39, 275, 396,
             "(Double-click on a node to 'LOCK' it, preventing smoothing operations from moving that node)",
             9999, 100);
  if (BTN_action(mnw.win_dx / 2, 18, 0, 0, text(300))) {
    set.fuse_osx = set.fuse_osy = 0;
    set.fuse_zoom = 1;
  }
  if (en == FUSELAGE) BTN_flt(100, 469, &veh[0].fuse_cd, 4, 3, 0, text(125));
  BTN_flt_range(100, 519, &veh[0].body_r[en], 4, 2, 0.1f, 999.9f, text(124));
  BTN_display_number(310, 519, HW_body_volume(en, sdim, rdim),
                     6, 0, "body volume|(ft^3)");
  const int win = mnw.top_win;
  if (win != 613 && win != 614 && !weapon) {
    BTN_flt(690, 569, &veh[0].Zarm[en], 5, 2, 1, xyz_name(text(532), 'z'));
    BTN_flt(690, 519, &veh[0].Xarm[en], 5, 2, 1, xyz_name(text(533), 'x'));
    BTN_flt(690, 469, &veh[0].Yarm[en], 5, 2, 1, xyz_name(text(534), 'y'));
  }
  if (weapon) return;
  BTN_flt(880, 569, &veh[0].part_psi[en], 5, 2, 1, "heading offset|(deg)");
  BTN_flt(880, 519, &veh[0].part_the[en], 5, 2, 1, "pitch offsett|(deg)");
  BTN_flt(880, 469, &veh[0].part_phi[en], 5, 2, 1, "roll offset|(deg)");
  int first = 0, count = 0;
  copy_group(en, &first, &count);
  for (int k = 0; k < count; k++)
    if (BTN_action(524, 599 - 20.0f * k, 0, 0, text(301 + k))) {
      copy_body(first + k, en);
      veh[0].part_eq[en] = veh[0].part_eq[first + k];
    }
}

void scroll(int en, int sdim) {
  if (en == FUSELAGE) {
    const float wx = mnw.win_dx;
    BTN_util_element(28, Y_REF, 22, 84, 10, 5, 0);
    BTN_util_element(wx - 28, Y_REF, 61, 84, 10, 5, 0);
    if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, 18, 227, 38, 247)) s_os--;
    if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, wx - 38, 227, wx - 18, 247)) s_os++;
  }
  s_os = intlim(s_os, 0, intmax2(sdim - COLUMNS, 0));
}

void station_buttons(int en, int s, int sdim, int rdim, float x) {
  BTN_util_element(x + 35, 236, 41, 213, 20, 38, 0);
  if (s != 0) BTN_util_element(x + 15, 155, 22, 84, 10, 5, 0);
  if (s != sdim - 1) BTN_util_element(x + 55, 155, 61, 84, 10, 5, 0);
  if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, x + 5, 145, x + 65, 165)) {
    const bool right = mnw.mx >= x + 45;
    const int dest = intlim(right ? s + 1 : s - 1, 0, sdim - 1);
    copy_station(en, s, dest, rdim);
    if (dest != s) BTN_util_element(right ? x + 55 : x + 15, 155, right ? 61 : 22, 84, 10, 5, 13);
  }
  BTN_util_element(x + 15, 135, 21, 126, 10, 10, 0);
  BTN_util_element(x + 55, 135, 61, 126, 10, 10, 0);
  if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, x + 5, 125, x + 65, 145)) {
    if (mnw.mx >= x + 45) {
      if (copied != -1 && copied < sdim) copy_station(en, copied, s, rdim);
      BTN_util_element(x + 55, 135, 61, 105, 10, 10, 0);
    } else {
      copied = s;
      BTN_util_element(x + 15, 135, 21, 105, 10, 10, 0);
    }
  }
}

// A click picks the nearest node of the half ring (the lowest radius on a
// tie) and puts it under the pointer; the drag carries it along.
void edit_nodes(int en, int s, int sdim, int half, float x, float scale) {
  if (!flt_box(mnw.mx, mnw.my, x, 167, x + EDIT_DXY, 307)) return;
  if (mnw.mouse_clicked) {
    // A drag whose release never came is closed as it stands.
    if (did_start_in_station && UNDO_command_open()) UNDO_CompleteCommand();
    did_start_in_station = 1;
    did_edit = 1;
    UNDO_BeginCommand("Edit point.");
  }
  if (!mnw.now_dragging && !mnw.mouse_clicked) return;
  const float x_ft = (mnw.mx - x - set.fuse_osx - 2) / scale;
  const float y_ft = (mnw.my - Y_REF - set.fuse_osy + 2) / scale;
  if (mnw.mouse_clicked) {
    float best = 9999;
    for (int r = 0; r < half; r++) {
      const float d = pythag(x_ft - X(en, s, r), y_ft - Y(en, s, r));
      if (d < best) best = d, r_use[s] = r;
    }
  }
  if (!did_start_in_station) return;
  const int r = r_use[s];
  if (mnw.mouse_double_clicked) HW_node_lock(en, s, r) = HW_node_lock(en, s, r) ? 0 : 1;
  X(en, s, r) = x_ft;
  Y(en, s, r) = y_ft;
  if (Y(en, s, 0) < Y(en, s, half - 1)) flt_switch(&Y(en, s, 0), &Y(en, s, half - 1));
  if (s == 0 || s == sdim - 1)
    for (int k = 0; k < half; k++) X(en, s, k) = 0, Y(en, s, k) = y_ft;
}

void mirror(int en, int s, int rdim, int half) {
  for (int r = 0; r < half; r++) {
    X(en, s, rdim - 1 - r) = -X(en, s, r);
    Y(en, s, rdim - 1 - r) = Y(en, s, r);
    Z(en, s, rdim - 1 - r) = Z(en, s, r);
    HW_node_lock(en, s, rdim - 1 - r) = HW_node_lock(en, s, r);
  }
  X(en, s, 0) = 0;
  X(en, s, half - 1) = 0;
}

void draw_half_section(int en, int s, int half, float x, float scale) {
  OGL_scissors(x, 167, EDIT_DXY, 140);
  int x1 = 0, y1 = 0;
  for (int r = 0; r < half; r++) {
    // Held to a range an int holds: a node far outside is clipped anyway.
    const int sx = static_cast<int>(fltlim(x + set.fuse_osx + std::round(X(en, s, r) * scale), -1e6f, 1e6f));
    const int sy = static_cast<int>(fltlim(Y_REF + set.fuse_osy + std::round(Y(en, s, r) * scale), -1e6f, 1e6f));
    if (r > 0) OGL_line(40, 1, x1, y1, sx, sy);
    if (HW_node_lock(en, s, r))
      OGL_fillrect(40, 1, sx - 2, sy - 2, 5, 5);
    else
      OGL_framerect(40, 1, sx - 2, sy - 2, 5, 5);
    x1 = sx;
    y1 = sy;
  }
  OGL_scissors_end();
}

void station_column(int en, int s, int sdim, int rdim, float x, float scale) {
  const int half = rdim / 2;
  r_use[s] = intlim(r_use[s], 0, half - 1);
  const float o_z = Z(en, s, 0);
  if (BTN_flt_undo(x + 7, 100, &X(en, s, r_use[s]), 5, 2, 1, xyz_name(text(535), 'x'), "Edit X"))
    UNDO_CompleteCommand();
  if (BTN_flt_undo(x + 7, 58, &Y(en, s, r_use[s]), 5, 2, 1, xyz_name(text(535), 'y'), "Edit Y"))
    UNDO_CompleteCommand();
  if (BTN_flt_undo(x + 7, 335, &Z(en, s, 0), 5, 2, 1, xyz_name(text(535), 'z'), "Edit Z")) {
    for (int r = 1; r < rdim; r++) Z(en, s, r) += Z(en, s, 0) - o_z;
    UNDO_CompleteCommand();
  }
  station_buttons(en, s, sdim, rdim, x);
  edit_nodes(en, s, sdim, half, x, scale);
  if (mnw.mouse_lifted && did_start_in_station) {
    did_start_in_station = 0;
    if (did_edit)
      UNDO_CompleteCommand();
    else
      UNDO_AbortCommand();
  }
  mirror(en, s, rdim, half);
  draw_half_section(en, s, half, x, scale);
}

// A coordinate that is not a number (from a damaged file) becomes 0 before
// anything is computed or drawn from it.
void finite_nodes(int en, int sdim, int rdim) {
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++)
      for (float* v : {&X(en, s, r), &Y(en, s, r), &Z(en, s, r)})
        if (!std::isfinite(*v)) *v = 0;
}

void limit_nodes(int en, int sdim, int rdim) {
  const float lim = veh[0].body_r[en];
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      X(en, s, r) = r < rdim / 2 ? fltlim(X(en, s, r), 0, lim) : fltlim(X(en, s, r), -lim, 0);
      Y(en, s, r) = fltlim(Y(en, s, r), -lim, lim);
    }
}

void station_view(int en, int sdim, int rdim) {
  const bool weapon = mnw.top_win == WEAPON_WIN;
  float x2 = 0, y2 = 0;
  const float wx = mnw.win_dx, wy = mnw.win_dy;
  BTN_subwin(64, 13, 10, 34, wx - 20, 396, text(weapon ? 466 : 414), &x2, &y2);
  BTN_subwin(64, 13, 10, 440, 584, wy - 532, text(412), &x2, &y2);
  BTN_subwin(64, 13, 604, 440, wx - 614, wy - 532, text(413), &x2, &y2);
  const int label = existence_label(en);
  if (!weapon && label >= 0) BTN_bool(255, 638, &veh[0].part_eq[en], text(label), 0);
  if (!weapon && veh[0].part_eq[en] == 0) return;
  finite_nodes(en, sdim, rdim);
  part_fields(en, weapon, sdim, rdim);
  scroll(en, sdim);
  // The radius field holds body_r at 0.1 or more; a pan or zoom from a
  // damaged preference file must not make the drawing useless either.
  if (!std::isfinite(set.fuse_osx)) set.fuse_osx = 0;
  if (!std::isfinite(set.fuse_osy)) set.fuse_osy = 0;
  float scale = EDIT_DXY / veh[0].body_r[en] * set.fuse_zoom;
  if (!std::isfinite(scale) || scale <= 0) scale = 1;
  for (int c = 0; c < COLUMNS; c++) {
    const int s = c + s_os;
    if (s < 0 || s >= sdim) continue;
    station_column(en, s, sdim, rdim, 80.0f * c + 37, scale);
  }
  limit_nodes(en, sdim, rdim);
}

// ---- the three-view and the end views --------------------------------------------------------

constexpr int TOP_TEX = 496, SIDE_TEX = 497;

// The node picked last in these views: its subview (1..3), station and
// radius. Kept across frames, windows and bodies.
int v_sel = 0, s_sel = 0, r_sel = 0;

struct subview {
  float yc, x_lo, x_hi, h;
  int title;
};

// The extent of the body: Z from zmin to zmax (0 always inside), and the
// largest |X| or |Y|.
struct extent {
  float zmin = 0, zmax = 0, rmax = 0;
};

extent body_extent(int en, int sdim, int rdim) {
  extent e;
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      e.zmin = fltmin2(e.zmin, Z(en, s, r));
      e.zmax = fltmax2(e.zmax, Z(en, s, r));
      e.rmax = fltmax3(e.rmax, std::fabs(X(en, s, r)), std::fabs(Y(en, s, r)));
    }
  return e;
}

// Which nodes subview v draws: the top view the radii away from the
// bottom, the side view the left half ring, the bottom view the radii
// around the bottom pole; the front and rear end views their half of the
// stations (the middle one in both).
bool drawn(bool three, int v, int s, int r, int sdim, int rdim) {
  if (three) {
    if (v == 1) return r < rdim / 4 || r > 3 * rdim / 4;
    if (v == 2) return r >= rdim / 2;
    return r >= rdim / 4 && r <= 3 * rdim / 4;
  }
  return v == 1 ? s <= sdim / 2 : s >= sdim / 2;
}

void screen_point(bool three, int v, const subview& w, const extent& e, float k, int en, int s, int r,
                  float* sx, float* sy) {
  if (three) {
    *sx = w.x_lo + set.fuse_osx + (Z(en, s, r) - e.zmin) * k;
    const float across = v == 2 ? Y(en, s, r) : (v == 1 ? X(en, s, r) : -X(en, s, r));
    *sy = w.yc + set.fuse_osy + across * k;
  } else {
    *sx = w.x_lo + set.fuse_osx + X(en, s, r) * k;
    *sy = w.yc + set.fuse_osy + Y(en, s, r) * k;
  }
  // Held to a range the drawing takes: a node far outside is clipped anyway.
  *sx = fltlim(*sx, -1e6f, 1e6f);
  *sy = fltlim(*sy, -1e6f, 1e6f);
}

// The tracing picture of a texture slot, its aspect kept, filling the
// subview's height from its left edge whatever the pan and zoom.
void tracing_picture(int tex, const subview& w) {
  const float vis_dx = ren.tex_dx_vis[tex], vis_dy = ren.tex_dy_vis[tex];
  const float tot_dx = ren.tex_dx_tot[tex], tot_dy = ren.tex_dy_tot[tex];
  if (vis_dx <= 0 || vis_dy <= 0 || tot_dx <= 0 || tot_dy <= 0) return;
  const float wd = 2 * w.h * vis_dx / vis_dy, s = vis_dx / tot_dx, t = vis_dy / tot_dy;
  OGL_2dquad(tex, 45, 0.5f, w.x_lo, w.yc - w.h, 0, 0, w.x_lo, w.yc + w.h, 0, t, w.x_lo + wd, w.yc + w.h, s, t,
             w.x_lo + wd, w.yc - w.h, s, 0, 1, 5);
}

// Loads a tracing picture chosen in the open dialog into slot tex; the
// flag keeps its value when the dialog is cancelled and is 0 after a file
// the loader would not take.
void load_picture(int tex, int* flag) {
  std::string file, path;
  if (!dialog_opensave(DIALOG_OPEN, 16, &file, &path)) return;
  const bool fits = HW_picture_fits(path);
  if (!fits) std::fprintf(stderr, "Hullwright: %s is not a 24-bit picture of at most 1024 by 1024\n", path.c_str());
  *flag = (fits && OGL_texbmp(-100, tex, -109, path)) ? 1 : 0;
}

void plan_buttons(int en, int sdim, int rdim) {
  if (BTN_action(680, mnw.win_dy - 92, 0, 0, text(310)) && s_sel < sdim) {
    UNDO_Command cmd("Reset one station offsets.");
    for (int r = 0; r < rdim; r++) Z(en, s_sel, r) = Z(en, s_sel, 0);
    cmd.Commit();
  }
  if (BTN_action(885, mnw.win_dy - 92, 0, 0, text(311))) {
    UNDO_Command cmd("Reset all stations.");
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) Z(en, s, r) = Z(en, s, 0);
    cmd.Commit();
  }
  if (BTN_action(120, 18, 0, 1, text(312))) load_picture(TOP_TEX, &set.has_t_pln_fuse_top);
  if (BTN_action(308, 18, 0, 1, text(333))) set.has_t_pln_fuse_top = 0;
  if (BTN_action(520, 18, 0, 1, text(313))) load_picture(SIDE_TEX, &set.has_t_pln_fuse_lft);
  if (BTN_action(714, 18, 0, 1, text(334))) set.has_t_pln_fuse_lft = 0;
}

// The picked node follows the pointer inside its own subview, within the
// body's extent; the poles stay on the centre plane and the mirror follows.
void drag_node(bool three, int v, const subview& w, const extent& e, float k, int en, int rdim) {
  if (!flt_box(mnw.mx, mnw.my, w.x_lo, w.yc - w.h, w.x_hi, w.yc + w.h)) return;
  const int s = s_sel, r = r_sel;
  if (mnw.mouse_double_clicked) HW_node_lock(en, s, r) = HW_node_lock(en, s, r) ? 0 : 1;
  const float d1 = three ? fltlim((mnw.mx - w.x_lo - set.fuse_osx) / k + e.zmin, e.zmin, e.zmax)
                         : fltlim((mnw.mx - w.x_lo - set.fuse_osx) / k, -e.rmax, e.rmax);
  const float d2 = fltlim((mnw.my - w.yc - set.fuse_osy) / k, -e.rmax, e.rmax);
  if (!three)
    X(en, s, r) = d1, Y(en, s, r) = d2;
  else if (v == 1)
    Z(en, s, r) = d1, X(en, s, r) = d2;
  else if (v == 2)
    Z(en, s, r) = d1, Y(en, s, r) = d2;
  else
    Z(en, s, r) = d1, X(en, s, r) = -d2;
  if (r == 0 || r == rdim - 1 || r == rdim / 2 || r == rdim / 2 - 1) X(en, s, r) = 0;
  const int m = rdim - 1 - r;
  X(en, s, m) = -X(en, s, r);
  Y(en, s, m) = Y(en, s, r);
  Z(en, s, m) = Z(en, s, r);
  HW_node_lock(en, s, m) = HW_node_lock(en, s, r);
  did_edit = 1;
}

void plan_views(int en, int sdim, int rdim) {
  const bool three = set.body_edit_view == 1;
  float best = 9999;
  if (mnw.mouse_clicked) {
    did_edit = 0;
    UNDO_BeginCommand("Edit vertex.");
  }
  plan_buttons(en, sdim, rdim);
  finite_nodes(en, sdim, rdim);
  if (!std::isfinite(set.fuse_osx)) set.fuse_osx = 0;
  if (!std::isfinite(set.fuse_osy)) set.fuse_osy = 0;
  const extent e = body_extent(en, sdim, rdim);
  static const subview three_views[3] = {{553, 20, 1004, 94, 415}, {346, 20, 1004, 94, 416}, {139, 20, 1004, 94, 417}};
  static const subview end_views[2] = {{346, 20, 497, 301, 361}, {346, 527, 1004, 301, 363}};
  const subview* views = three ? three_views : end_views;
  const int count = three ? 3 : 2;
  for (int v = 1; v <= count; v++) {
    const subview& w = views[v - 1];
    // A body without extent has no scale of its own: it is drawn at one
    // pixel a foot and a drag stores nothing.
    float k = (three ? fltmin2((w.x_hi - w.x_lo) / (e.zmax - e.zmin), w.h / e.rmax) : w.h / e.rmax) * set.fuse_zoom;
    const bool scaled = std::isfinite(k) && k > 0;
    if (!scaled) k = 1;
    BTN_frame2(15, w.x_lo - 10, w.yc - w.h - 10, (w.x_hi - w.x_lo) + 20, (w.h + 10) * 2, text(w.title));
    if (three && v != 2 && set.has_t_pln_fuse_top) tracing_picture(TOP_TEX, w);
    if (three && v == 2 && set.has_t_pln_fuse_lft) tracing_picture(SIDE_TEX, w);
    OGL_scissors(w.x_lo, w.yc - w.h, w.x_hi - w.x_lo, 2 * w.h);
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) {
        if (!drawn(three, v, s, r, sdim, rdim)) continue;
        float sx = 0, sy = 0, nx = 0, ny = 0;
        screen_point(three, v, w, e, k, en, s, r, &sx, &sy);
        screen_point(three, v, w, e, k, en, s, intwrap(r + 1, 0, rdim - 1), &nx, &ny);
        OGL_line(42, 1, sx, sy, nx, ny);
        screen_point(three, v, w, e, k, en, intmin2(s + 1, sdim - 1), r, &nx, &ny);
        OGL_line(42, 1, sx, sy, nx, ny);
        if (HW_node_lock(en, s, r))
          OGL_fillrect(42, 1, sx - 2, sy - 2, 5, 5);
        else
          OGL_framerect(42, 1, sx - 2, sy - 2, 5, 5);
        if (mnw.mouse_clicked) {
          const float d = pythag(mnw.mx - sx, mnw.my - sy);
          if (d < best) best = d, v_sel = v, s_sel = s, r_sel = r;
        }
      }
    OGL_scissors_end();
    // The pick may come from another body with more stations or radii.
    if (mnw.now_dragging && v_sel == v && scaled && s_sel < sdim && r_sel < rdim)
      drag_node(three, v, w, e, k, en, rdim);
  }
  if (mnw.mouse_lifted && UNDO_command_open()) {
    if (did_edit)
      UNDO_CompleteCommand();
    else
      UNDO_AbortCommand();
  }
}

}  // namespace

float HW_body_volume(int en, int sdim, int rdim) {
  if (en < 0 || en >= 73) return 0;
  sdim = intlim(sdim, 0, STATIONS);
  rdim = intlim(rdim, 0, 18);
  // Each station's trapezoids keep their signs, so a re-entrant outline
  // counts its true area rather than the sum of the pieces' magnitudes.
  auto area = [&](int t) {
    float a = 0;
    for (int r = 0; r + 1 < rdim; r++) a += 0.5f * (X(en, t, r) + X(en, t, r + 1)) * (Y(en, t, r + 1) - Y(en, t, r));
    return std::fabs(a);
  };
  float v = 0;
  for (int s = 0; s + 1 < sdim; s++) v += (Z(en, s + 1, 0) - Z(en, s, 0)) * (0.5f * area(s) + 0.5f * area(s + 1));
  return v;
}

int HW_body_first_station() { return s_os; }
int HW_body_picked_radius(int s) { return (s >= 0 && s < STATIONS) ? r_use[s] : 0; }
int HW_body_clipboard() { return copied; }
int HW_body_plan_pick(int* s, int* r) {
  *s = s_sel, *r = r_sel;
  return v_sel;
}
void HW_body_view_reset() {
  s_os = 0;
  v_sel = s_sel = r_sel = 0;
  copied = -1;
  did_start_in_station = did_edit = 0;
  for (int& r : r_use) r = 0;
}

void BODY_update(int en, int sdim, int rdim) {
  sdim = intlim(sdim, 0, STATIONS);
  rdim = intlim(rdim, 0, 18);
  BTN_frame1(1, mnw.win_dx * 0.5f, mnw.win_dy - 80, mnw.win_dx, 0);
  BTN_tab(0, 1, &set.body_edit_view, text(356));
  BTN_tab(1, 1, &set.body_edit_view, text(357));
  BTN_tab(2, 1, &set.body_edit_view, text(360));
  if (en < 0 || en >= 73 || rdim < 4) return;
  if (set.body_edit_view == 0)
    station_view(en, sdim, rdim);
  else
    plan_views(en, sdim, rdim);
}
