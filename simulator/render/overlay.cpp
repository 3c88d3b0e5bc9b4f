// The 2-D overlay pass: the last drawing of every channel pass, on top of the
// world, the windshield and the panel. Coordinates are the drawing kit's
// virtual screen, 1024 across, y upward.
#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_movie.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/render/overlay.h"
#include "simulator/render/scenery.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/map_window.h"

namespace {

// Draws the flat layer over the finished scene and handles the mouse on it in the same call.
// WORLD_scene_2d_overlay runs from the instruments and control cues through the messages and
// panels to tint. The large panels share one space through its local flag filled: replay bar
// first, then text display, checklist, and controllers' menu or spoken text, where one that draws
// keeps out the later ones. This struct holds what must last between calls, the tint strengths and
// the checklist box, and overlay_reset replaces its single instance with a fresh one.
struct overlay_state {
  // The first three are lagged and carry over from call to call; sunglare is recomputed in each
  // tint call.
  float g_redout = 0, g_blackout = 0, o2_blackout = 0, sunglare = 0;
  // the checklist box: its bottom and width are fixed when it is first shown
  float x = 200, dy = 60, y = 0, dx = 0;
  // Once this is set, later changes of mnw.y_off no longer move the checklist box.
  bool box_placed = false;
  float gray_x1 = 2, gray_x2 = 1022;
};
overlay_state o;

// The replay buttons: modes 1 to 9 at these x positions, and the message a
// peer at slot 17 is sent for each ("" none).
constexpr float kModeX[9] = {428, 448, 471, 489, 512, 535, 553, 576, 596};
constexpr const char* kModeMsg[9] = {"", "R_FR", "R_RR", "R_SR", "STOP", "R_SF", "R_RF", "R_FF", ""};

void cross(float x, float y) {
  OGL_line(0, 0.5f, x - 5.0f, y, x + 5.0f, y);
  OGL_line(0, 0.5f, x, y - 5.0f, x, y + 5.0f);
}

void triangle(int col, float a, float x1, float y1, float x2, float y2, float x3, float y3) {
  OGL_line(col, a, x1, y1, x2, y2);
  OGL_line(col, a, x2, y2, x3, y3);
  OGL_line(col, a, x3, y3, x1, y1);
}

// Icons stay within 10 units either side of x and 5 above and below, inside the click square
// tested in replay_controls. Modes 2, 3 and 4 mirror 8, 7 and 6.
void mode_icon(int mode, float x, float y, float a) {
  const int c = 42;
  switch (mode) {
    case 1:
    case 9: OGL_framerect(c, a, x - 5, y - 5, 10, 10); break;
    case 2:
      triangle(c, a, x - 10, y, x, y + 5, x, y - 5);
      triangle(c, a, x, y, x + 10, y + 5, x + 10, y - 5);
      break;
    case 3: triangle(c, a, x - 5, y, x + 5, y + 5, x + 5, y - 5); break;
    case 4:
      OGL_framerect(c, a, x - 5, y - 5, 4, 10);
      triangle(c, a, x, y, x + 10, y + 5, x + 10, y - 5);
      break;
    case 5:
      OGL_framerect(c, a, x - 5, y - 5, 4, 10);
      OGL_framerect(c, a, x + 1, y - 5, 4, 10);
      break;
    case 6:
      triangle(c, a, x - 10, y + 5, x, y, x - 10, y - 5);
      OGL_framerect(c, a, x + 1, y - 5, 4, 10);
      break;
    case 7: triangle(c, a, x - 5, y + 5, x + 5, y, x - 5, y - 5); break;
    case 8:
      triangle(c, a, x - 10, y + 5, x, y, x - 10, y - 5);
      triangle(c, a, x, y + 5, x + 10, y, x, y - 5);
      break;
    default: break;
  }
}

// The clock and thumb are drawn before the mouse is read, so a drag shows in them on the next
// call.
void replay_controls(float y_top) {
  const float t = mnw.totl_time;
  // Truncation leaves whole minutes, and the remainder is seconds: 125.5 gives m = 2 and s = 5.5.
  const int m = (int)(t / 60.0f);
  const float s = t - 60.0f * (float)m;
  OGL_grayrect(418, y_top - 50, 606, y_top - 25, 0.5f);
  OGL_grayrect(4, y_top - 62, 1020, y_top - 50, 0.5f);
  OGL_number(42, 498, y_top - 50, (float)m, 2, 0, 101);
  OGL_string(42, 509, y_top - 50, ":", 0, 101);
  OGL_number(42, 514, y_top - 50, s, 4, 2, 101);
  OGL_framerect(42, 1, 8, y_top - 58, 1008, 3);
  // replay_thumb_x gives the thumb's centre, so the 3-wide mark starts one unit to its left.
  OGL_framerect(42, 1, replay_thumb_x() - 1.0f, y_top - 61, 3, 9);

  // The band that takes a drag reaches 10 units below the gray bar and 2 above it, so the pointer
  // may stray a little.
  if (mnw.now_dragging && mnw.mx >= 0 && mnw.mx <= 1024 && mnw.my >= y_top - 72 && mnw.my <= y_top - 48)
    mnw.totl_time = replay_drag_time(mnw.mx);

  const float y = y_top - 35;
  for (int mode = 1; mode <= 9; mode++) {
    const float x = kModeX[mode - 1];
    mode_icon(mode, x, y, mnw.replay_mode == mode ? 1.0f : 0.5f);
    if (mnw.mouse_clicked && std::fabs(mnw.mx - x) <= 10 && std::fabs(mnw.my - y) <= 10) {
      mnw.replay_mode = mode;
      // Modes 1 and 9 have empty entries and send nothing; the others go out only when both flags
      // of slot 17 are set.
      if (kModeMsg[mode - 1][0] && net.use_ip[17] && net.got_ip[17]) NET_send(kModeMsg[mode - 1], "", 0, 17);
    }
  }
}

bool carb_ice() {
  for (int en = 0; en < intlim(veh[0].num_engines, 0, 8); en++)
    if (flt[0].ENGN_crbice[en] > 0.01f) return true;
  return false;
}

// Parts 67 to 72 use fail_stat entries 37 to 42. A part the aircraft lacks is skipped whatever its
// entry holds.
bool tyre_blown() {
  for (int c = 67; c <= 72; c++)
    if (have_this_part(0, c, 0) && flt[0].fail_stat[c - 30] == 6) return true;
  return false;
}

// The line is drawn before the click is handled, so a step is spoken at once but shows on the next
// call.
void checklist() {
  if (!o.box_placed) {
    o.y = mnw.y_off + 560;
    // The 200 repeats the starting value of o.x, so both must change together to keep the box
    // centred; the width comes to 624.
    o.dx = 1024 - 2 * 200;
    o.box_placed = true;
  }
  const float b = o.y + o.dy;
  // The current line is always one the checklist holds.
  const int last = intlim(msc.checklist_max, 0, 199);
  msc.checklist_now = intlim(msc.checklist_now, 0, last);
  OGL_grayrect(o.x, o.y, o.x + o.dx, b + 4, 0.5f);
  OGL_string(42, o.x + 9, b - 9, "< >", o.dx - 20, 101);
  OGL_string(42, o.x + 10, b - 25, stl.buff_checklist[msc.checklist_now], o.dx - 20, 101);
  OGL_framerect(42, 1, o.x + 8, b - 12, 9, 10);
  OGL_framerect(42, 1, o.x + 19, b - 12, 9, 10);
  if (!mnw.mouse_clicked || mnw.my < b - 12 || mnw.my > b - 2) return;
  int step = 0;
  if (mnw.mx >= o.x + 8 && mnw.mx <= o.x + 18) step = -1;
  if (mnw.mx >= o.x + 19 && mnw.mx <= o.x + 29) step = 1;
  if (!step) return;
  msc.checklist_now = intlim(msc.checklist_now + step, 0, last);
  SPEECH_speakstring(stl.buff_checklist[msc.checklist_now], 0);
}

// Blends all effects into one quad. Its opacity is their clamped sum and its colour their shares
// of it: red-out adds red, glare adds equally to all channels, and the black-outs add no colour,
// so they darken.
void tint() {
  const float g = flt[0].g_nrml, p = mnw.prd_FM;
  // Moves v by the fraction k towards target: from 0 to a target of 1 with k = 0.02 gives 0.02. A
  // result that is not finite restarts at 0, since it would otherwise persist in the state.
  auto lag = [](float v, float k, float target) {
    const float r = (1.0f - k) * v + k * target;
    return std::isfinite(r) ? r : 0.0f;
  };
  // Red-out starts at -2.5 g and aims for full strength at -3.5 g.
  o.g_redout = lag(o.g_redout, p, fltlim(-g - 2.5f, 0.0f, 1.0f));
  // Black-out starts at 7 g and is full at 10 g; 8.5 g aims for 0.5.
  o.g_blackout = lag(o.g_blackout, p, fltlim((g - 7.0f) * 0.333333343f, 0.0f, 1.0f));
  // Starts at a cabin altitude of 12,500 ft and is full at 15,000 ft, with a tenth of the other
  // lags' rate.
  if (veh[0].has_press_controls)
    o.o2_blackout = lag(o.o2_blackout, 0.1f * p, fltlim((set.cabin_alt_act_ft - 12500.0f) * 0.0004f, 0.0f, 1.0f));
  o.sunglare = ren.glare_rat * 0.75f;
  // Clearing the stored values makes the effects build up from 0 again afterwards. Glare is left
  // alone.
  if (!set.draw_g_load || mnw.first_miss_cycle) o.g_redout = o.g_blackout = o.o2_blackout = 0.0f;
  const float a = fltlim(o.g_redout + o.g_blackout + o.o2_blackout + o.sunglare, 0.0f, 1.0f);
  // The negated test also returns on a NaN, and it keeps a zero opacity out of the divisions
  // below.
  if (!(a > 0.01f)) return;
  // With red-out 0.3 and glare 0.1, a is 0.4, r is 0.75 and w is 0.25, so the colour is (1, 0.25,
  // 0.25).
  const float r = o.g_redout / a, w = o.sunglare / a;
  OGL_setstate(1, 0, 3, 5, 9, 11);
  OGL_setcolorRGBA(fltlim(r + w, 0, 1), fltlim(w, 0, 1), fltlim(w, 0, 1), a, 0);
  const float x1 = mnw.x1_pix, y1 = mnw.y1_pix, x2 = mnw.x2_pix, y2 = mnw.y2_pix;
  glBegin(GL_QUADS);
  glVertex2f(x1, y1);
  glVertex2f(x1, y2);
  glVertex2f(x2, y2);
  glVertex2f(x2, y1);
  glEnd();
}

}  // namespace

// Maps the recorded span linearly to x from 10 to 1013: for 0 to 100 s, a time of 50 gives 511.5.
// An empty span must return first because it is the divisor.
float replay_thumb_x() {
  if (pat.lotime == pat.hitime) return 511.5f;
  return fltlim(10.0f + (mnw.totl_time - pat.lotime) * 1003.0f / (pat.hitime - pat.lotime), 10.0f, 1013.0f);
}

// The inverse of replay_thumb_x: for 0 to 100 s, mx = 511.5 gives 50. Ordering the two limits
// keeps the clamp valid even if lotime is above hitime.
float replay_drag_time(float mx) {
  if (pat.lotime == pat.hitime) return pat.lotime;
  const float t = pat.lotime + (mx - 10.0f) * (pat.hitime - pat.lotime) / 1003.0f;
  return fltlim(t, fltmin2(pat.lotime, pat.hitime), fltmax2(pat.lotime, pat.hitime));
}

void overlay_reset() { o = overlay_state(); }

void WORLD_scene_2d_overlay() {
  const int vt = ren.view_type_act;
  if (vt == 1500 || vt == 1524) {
    set_lit_ins(2);
    // Type 553 has its own scan so that types 554 to 572 are drawn after it, whatever their slot
    // order.
    for (int n = 0; n < 300; n++)
      if (veh[0].ins_type[n] == 553) HUD_reg_plot(n);
    for (int n = 0; n < 300; n++)
      if (veh[0].ins_type[n] >= 554 && veh[0].ins_type[n] <= 572) HUD_reg_plot(n);
    mnw.win_x = mnw.win_y = 0;
    ins_size = 1.0f;
  }

  // Pixels divided by the scale give virtual units: 900 pixels at a scale of 1.25 are 720 high,
  // with the centre at 360. A scale of 0 or less counts as 1.
  float cx = 512.0f, cy = (float)mnw.y_res_now * 0.5f / (mnw.xy_scale > 0 ? mnw.xy_scale : 1.0f);
  if ((vt >= 1500 && vt <= 1513) || vt == 1520) {
    cx = veh[0].HUD_ctr_x;
    cy = veh[0].HUD_ctr_y[background_slot()] - mnw.look_up;
  }
  if (mnw.replay_mode == 0 && mnw.mouse_is_joy) {
    OGL_framerect(0, 0.5f, cx - 100, cy - 100, 200, 200);
    cross(cx, cy);
  }
  const bool remote = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17] || net.getting_rawjoy ||
                      net.getting_astab || net.getting_flightcons;
  // The cross itself shows the control position here: a YK_roll of 0.5 puts it 50 units right, and
  // positive YK_ptch moves it down.
  if (!mnw.mouse_is_joy && !mnw.has_joy && !mnw.eq_console_yoke && !remote && mnw.replay_mode == 0)
    cross(cx + 100.0f * mnw.YK_roll, cy - 100.0f * mnw.YK_ptch);

  bool filled = false;
  const float y_top = (float)mnw.y_res_now / (mnw.xy_scale > 0 ? mnw.xy_scale : 1.0f);

  if (mnw.replay_mode && !mnw.movie_in_prog) {
    filled = true;
    replay_controls(y_top);
  }

  // filled is captured by reference, and only the replay bar can have set it by now. The panels
  // further down therefore do not hide these messages.
  auto line = [&](int text, float x, float y) {
    if (!filled) gray_string(71, x, y, stl.text[text]);
  };
  if (set.warn_text) {
    // Each warning has a fixed row, so one appearing or clearing does not shift the rest.
    if (mnw.track_net) line(377, 898, y_top - 30);
    if (mnw.disk_out) line(378, 898, y_top - 40);
    if (tyre_blown()) line(379, 898, y_top - 50);
    if (carb_ice()) line(384, 898, y_top - 60);
    if (flt[0].over_g) line(380, 898, y_top - 70);
    if (flt[0].over_vne) line(381, 898, y_top - 80);
    if (flt[0].over_vfe) line(382, 898, y_top - 90);
    if (flt[0].over_vle) line(383, 898, y_top - 100);
  }
  // Where the take just finished was written, for a few seconds.
  if (!filled && !MOV_note().empty()) gray_string(71, 512, y_top - 40, MOV_note());
  if (set.cat_waiting) line(565, 512, y_top - 50);
  if (set.tow_waiting) line(566, 512, y_top - 60);
  if (set.tow_inprog) line(567, 512, y_top - 70);
  if (set.win_waiting) line(568, 512, y_top - 80);
  if (set.win_inprog) line(569, 512, y_top - 90);
  if (set.car_inprog) line(570, 512, y_top - 100);
  if (mnw.paused) line(571, 512, y_top - 110);

  if (mnw.typing_message) {
    BTN_enterstring(62, y_top - 120, net.str_mess_snd, (int)sizeof net.str_mess_snd, 1, "");
    // Forces a terminator into the last byte, so the message ends within its buffer whatever was
    // typed.
    net.str_mess_snd[sizeof net.str_mess_snd - 1] = 0;
  }

  if (!filled && stl.has_text_disp && stl.show_text_disp) {
    filled = true;
    OGL_grayrect(10, mnw.y_off + 430, 1014, mnw.y_off + 750, 0.5f);
    OGL_string(42, 15, mnw.y_off + 735, stl.buff_text_disp, 994, 101);
  }
  if (!filled && stl.has_checklist && stl.show_checklist) {
    filled = true;
    checklist();
  }

  if (!filled) {
    const bool in_menu = mnw.mx >= o.gray_x1 && mnw.mx <= o.gray_x2 && mnw.my >= mnw.y_off + 444 &&
                         mnw.my <= mnw.y_off + 747;
    // The click is handled before the menu is drawn, and menu_up is read again below, so a change
    // made by the click counts in this pass.
    if (mnw.mouse_clicked && atc.menu_up && in_menu) plot_atc_options(1);
    if (atc.menu_up) {
      OGL_grayrect(o.gray_x1, mnw.y_off + 444, o.gray_x2, mnw.y_off + 747, 0.5f);
      plot_atc_options(0);
      filled = true;
    } else if (set.text_out && mnw.real_time < stl.verbal_timeout) {
      OGL_grayrect(o.gray_x1, mnw.y_off + 660, o.gray_x2, mnw.y_off + 747, 0.5f);
      filled = true;
      OGL_string(42, 25, mnw.y_off + 725, stl.verbal_string, 974, 100);
    }
  }

  // The hook is the last operand, so phase 17 is issued only while the space is free; phase 18 is
  // issued in every call.
  if (!atc.menu_up && !filled && AVPDoDrawingHook(17)) {
    DATA_draw_screen();
    float y = mnw.y_off + 735;
    for (int k = 0; k < 3; k++)
      if (mnw.Psumm[k]) part_rep(k, &y);
  }
  AVPDoDrawingHook(18);

  if (ren.night_vision_on) {
    // Each call draws a new texture offset of 0 to 1 and a span of 2 to 4, so the grain changes
    // from pass to pass.
    const float s1 = (float)HL_rand() / (float)HL_RAND_MAX, s2 = s1 + 2.0f + 2.0f * (float)HL_rand() / HL_RAND_MAX;
    const float t1 = (float)HL_rand() / (float)HL_RAND_MAX, t2 = t1 + 2.0f + 2.0f * (float)HL_rand() / HL_RAND_MAX;
    const float x1 = mnw.x1_pix, y1 = mnw.y1_pix, x2 = mnw.x2_pix, y2 = mnw.y2_pix;
    OGL_2dquad(223, 46, 0.1f, x1, y1, s1, t1, x1, y2, s1, t2, x2, y2, s2, t2, x2, y1, s2, t1, 1, 1);
  }

  // Comes last so that the tint also covers the text and panels.
  tint();
}
