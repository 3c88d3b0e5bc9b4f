// What the mouse does on the current slot: boxes, push buttons, two-half
// scroll buttons, rotary knobs and dragged levers. The panel has no widget
// objects; each drawer asks while it draws.
#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"

namespace {

// The lever and flap-handle instruments show the lever hand.
void hand_cursor() { mnw.cursor_type = (ins_type >= 47 && ins_type <= 64) ? 11 : 10; }

// The mouse relative to slot point (x, y), screen units.
float mouse_dx(float x) { return mnw.mx - (x * ins_size + mnw.win_x); }
float mouse_dy(float y) { return mnw.my - (y * ins_size + mnw.win_y); }

// constant_drag picks which press counts: nonzero answers for as long as now_dragging is set
// inside the box, zero only while mouse_clicked is set. Outside the box the answer is 0 either
// way.
int clicked_or_held(int inside, int constant_drag) {
  if (!inside) return 0;
  return constant_drag ? (mnw.now_dragging != 0) : (mnw.mouse_clicked != 0);
}

// A knob's target and how it turns.
struct knob {
  float* target;
  // click is applied once for a click; rate is multiplied by prd_FM while the button is held, so
  // the turning speed does not hang on the frame rate.
  float click, rate;
  float lo, hi;   // clamp range, or the wrap period 0..360 when wraps
  bool wraps;
  bool reversed;  // the increase half lowers the target
};

float* obs_of_hsi() {
  // The HSI shows NAV 1, NAV 2 or the GPS (radio 4); a stored source out of
  // range is held to the radios there are.
  const int sel = nav.HSIsel == 2 ? 4 : intlim(nav.HSIsel, 0, 5);
  return &nav.OBS_mag[sel];
}

// Fills k with a pointer to the live setting, so update_rhe writes straight into it. On false k is
// left unset and must not be read.
bool knob_of(int type, knob& k) {
  switch (type) {
    case 40: case 250: case 274: k = {&ren.hud_brt, 0.1f, 0.3f, 0.1f, 1.0f, false, false}; return true;
    case 39: case 248: case 249: k = {&ren.pan_brt, 0.1f, 0.3f, 0.1f, 1.0f, false, false}; return true;
    case 500: case 501: case 502: k = {&ren.ins_brt, 0.1f, 0.3f, 0.1f, 1.0f, false, false}; return true;
    case 42: case 503: case 506: k = {&nav.OBS_mag[0], 1.0f, 30.0f, 0.0f, 360.0f, true, false}; return true;
    case 43: case 504: case 507: k = {&nav.OBS_mag[1], 1.0f, 30.0f, 0.0f, 360.0f, true, false}; return true;
    case 375: case 505: case 508: k = {obs_of_hsi(), 1.0f, 30.0f, 0.0f, 360.0f, true, false}; return true;
    case 44: case 509: case 511: k = {&nav.card_psi_mag[2], 1.0f, 30.0f, 0.0f, 360.0f, true, true}; return true;
    case 45: case 510: case 512: k = {&nav.card_psi_mag[3], 1.0f, 30.0f, 0.0f, 360.0f, true, true}; return true;
    case 41: case 513: case 514: k = {&nav.baro_setting_HG, 0.01f, 0.1f, 0.0f, 35.0f, false, false}; return true;
    case 46: case 515: case 516:
      // The decision-height bug runs fine below 500 ft and fast above.
      k = {&nav.radalt_bug_ft, 10.0f, nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f, 0.0f, 2500.0f, false, false};
      // The rate is chosen anew at each call: with prd_FM at 0.05 a held knob moves the bug 5 ft
      // from 480 ft but 25 ft from 500 ft.
      return true;
    case 517: case 518: k = {&nav.ah_adjust, 1.0f, 10.0f, -5.0f, 5.0f, false, false}; return true;
    case 478: k = {&nav.hdg_hold_mag, 1.0f, 30.0f, 0.0f, 360.0f, true, false}; return true;
    case 519: k = {&flt[0].dg_drift[0], 1.0f, 30.0f, 0.0f, 360.0f, true, true}; return true;
    default: return false;
  }
}

}  // namespace

// Corners are in slot units about the slot's origin and are scaled by ins_size here; the edges
// count as inside. While a menu is up the answer is 0, which also silences the buttons, scrolls
// and knobs that ask through this test.
int in_ins_box(float x1, float y1, float x2, float y2) {
  const float s = ins_size;
  if (msc.show_hotspots) OGL_framerect(54, 0.5f, x1 * s, y1 * s, (x2 - x1) * s, (y2 - y1) * s);
  if (mnw.menu_up != -1) return 0;
  const float dx = mnw.mx - mnw.win_x, dy = mnw.my - mnw.win_y;
  return (dx >= x1 * s && dx <= x2 * s && dy >= y1 * s && dy <= y2 * s) ? 1 : 0;
}

int but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag) {
  const int inside = in_ins_box(x1, y1, x2, y2);
  if (inside) hand_cursor();
  return clicked_or_held(inside, constant_drag);
}

int but_bool(float x, float y, float s, int constant_drag) {
  return but_mouse_region(x - s, y - s, x + s, y + s, constant_drag);
}

// Returns the signed step for the caller to add; nothing is stored here. Type 0 splits the square
// along its falling diagonal, type 1 into lower and upper halves, type 2 into left and right. The
// cursor is set on hovering too, before any press.
float but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going) {
  if (!in_ins_box(x - s, y - s, x + s, y + s)) return 0.0f;
  float step = 0.0f;
  if (mnw.mouse_clicked) step = rate1;
  // Comes after the click test so that a held button's timed step replaces the single one.
  if (mnw.delay_dragging && keep_going) step = rate2 * mnw.prd_FM;
  const float mdx = mouse_dx(x), mdy = mouse_dy(y);
  switch (but_typ) {
    case 0:
      // The lower left half decreases. With the mouse 3 left and 2 up, -3 < -2 holds and the step
      // is negative; exactly on the diagonal neither half answers and the cursor stays as it was.
      if (mdx < -mdy) {
        mnw.cursor_type = s > 10.0f ? 4 : 2;
        return -step;
      }
      if (mdx > -mdy) {
        mnw.cursor_type = s > 10.0f ? 5 : 3;
        return step;
      }
      return 0.0f;
    case 1:
      if (mdy < 0.0f) {
        mnw.cursor_type = 6;
        return -step;
      }
      if (mdy > 0.0f) {
        mnw.cursor_type = 7;
        return step;
      }
      return 0.0f;
    case 2:
      if (mdx < 0.0f) {
        mnw.cursor_type = 8;
        return -step;
      }
      if (mdx > 0.0f) {
        mnw.cursor_type = 9;
        return step;
      }
      return 0.0f;
    default:
      return 0.0f;
  }
}

// Gives -2 or 2 for a click on the inner square, -1 or 1 for the ring around it, and 0 otherwise.
// Holding the button does not repeat, since both calls pass keep_going 0.
int but_dual_knob(float x, float y) {
  // The inner square's cursor is told apart from one an earlier control of
  // the frame left, so that only the inner knob's own cursor is put back.
  const int before = mnw.cursor_type;
  mnw.cursor_type = -1;
  float delta = but_scroll(0, x, y, 5.0f, 2.0f, 2.0f, 0);
  const int inner_cursor = mnw.cursor_type;
  if (inner_cursor == -1) mnw.cursor_type = before;
  // The outer square also covers the inner one, so it is asked only when the inner gave nothing;
  // otherwise one click could count twice. Merely hovering over the inner knob gets here too, and
  // the outer call then replaces its cursor, which is why line order matters for the restore
  // below.
  if (delta == 0.0f) {
    delta = but_scroll(0, x, y, 15.0f, 1.0f, 1.0f, 0);
    if (delta == 0.0f && (inner_cursor == 2 || inner_cursor == 3)) mnw.cursor_type = inner_cursor;
  }
  return (int)delta;
}

void update_rhe(float x, float y, int lcl_type) {
  knob k;
  if (!knob_of(lcl_type, k)) {
    __MACIBM_alert(0, "Bad update_rhe type!", "", "", slot_path(), ALERT_FATAL, "p_update", 315);
    return;
  }
  float step = 0.0f;
  if (in_ins_box(x - 10.0f, y - 10.0f, x + 10.0f, y + 10.0f)) {
    if (mnw.mouse_clicked) step = k.click;
    if (mnw.delay_dragging) step = k.rate * mnw.prd_FM;
    const float mdx = mouse_dx(x), mdy = mouse_dy(y);
    if (mdx < -mdy) {
      mnw.cursor_type = 2;
      step = -step;
    } else if (mdx > -mdy) {
      mnw.cursor_type = 3;
    } else {
      step = 0.0f;
    }
  }
  // This runs on each draw, with a step of 0 when the mouse is elsewhere, so a stored value
  // outside its range is brought back even if nobody touches the knob.
  float v = *k.target + (k.reversed ? -step : step);
  v = k.wraps ? fltwrap(v, 0.0f, 360.0f) : fltlim(v, k.lo, k.hi);
  *k.target = v;
}

// Draws one lever and lets the mouse move it. top_sett is the value at height top_trav and
// bot_sett the value at bot_trav; either end may be the higher one. With grab_all set the lever
// follows the mouse without a press.
void plot_eng_slider(float x, float top_sett, float bot_sett, float top_trav, float bot_trav, float semi_width,
                     int grab_all, float* val, int han, float num_hans) {
  const float s = ins_size;
  if (s != 0.0f) {
    const float mx = (mnw.mx - mnw.win_x) / s, my = (mnw.my - mnw.win_y) / s;
    const float lo_trav = std::min(top_trav, bot_trav), hi_trav = std::max(top_trav, bot_trav);
    // The grab band reaches 10 units past both ends of the travel, so the end settings are easy to
    // reach.
    if (mx >= x - semi_width && mx <= x + semi_width && my >= lo_trav - 10.0f && my <= hi_trav + 10.0f) {
      mnw.cursor_type = 11;
      if (mnw.now_dragging || grab_all)
        *val = interp(top_trav, top_sett, bot_trav, bot_sett, my, 0);
    }
  }
  // The inverse of the mapping above, taken after the drag so the handle moves in the same frame.
  // With settings 1 and 0 at heights 50 and -50, a mouse at 25 gives 0.75, which puts the handle
  // back at 25.
  const float y_han = interp(top_sett, top_trav, bot_sett, bot_trav, *val, 0);

  const int t = layer_tex(1);
  if (num_hans > 1.0f && tex_loaded(t)) {
    // The lever's stem has its own frame in the strip: three past the handle's when there are six
    // frames, otherwise the next one.
    const int frame = han + (num_hans == 6.0f ? 3 : 1);
    const float fw = ren.tex_dx_vis[t] / num_hans;
    const float s1 = (float)frame * fw / ren.tex_dx_tot[t], s2 = s1 + fw / ren.tex_dx_tot[t];
    const float tm = ren.tex_dy_vis[t] * 0.5f / ren.tex_dy_tot[t];
    const float X = x * s + mnw.win_x, hw = fw * s * 0.5f;
    // The stem starts halfway between the travel's centre and the handle: with the centre at 0 and
    // the handle at 30 it spans 15 to 30. All corners share the texture row tm, so one row of
    // texels is stretched along it.
    const float ya = (y_han + (top_trav + bot_trav) * 0.5f) * 0.5f * s + mnw.win_y;
    const float yb = y_han * s + mnw.win_y;
    slot_draw_state(t);
    slot_colour(0);
    // Below the centre of travel yb lies under ya and the quad's winding flips, so culling would
    // drop the stem on one side.
    glDisable(GL_CULL_FACE);
    glBegin(GL_QUADS);
    glTexCoord2f(s1, tm);
    glVertex2f(X - hw, ya);
    glTexCoord2f(s1, tm);
    glVertex2f(X - hw, yb);
    glTexCoord2f(s2, tm);
    glVertex2f(X + hw, yb);
    glTexCoord2f(s2, tm);
    glVertex2f(X + hw, ya);
    glEnd();
    glEnable(GL_CULL_FACE);
  }
  // Drawn last so the handle covers the stem's end. Passing rotated as 1 with angle 0 skips the
  // pixel rounding, which keeps the handle on the stem's unrounded position.
  plot_ins_overlay(x, y_han, 0.0f, han, num_hans, 0, 1, 1);
}
