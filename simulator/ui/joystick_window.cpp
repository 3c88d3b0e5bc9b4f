// The joystick and equipment window. Every change goes into the records at
// once; the joysticks keep running while it is open, so what it shows is live.
#include "simulator/ui/joystick_window.h"

#include <cmath>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/io/serial.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

namespace {

// The button slot, 0 to 95, whose function the list edits. It is kept here and not in the saved
// records, so the choice survives a change of tab but starts at 0 in each run.
int button_sel = 0;

// Leaves the range inside out: an ordinary reading is both below lo and above hi, so the first one
// can replace both ends. Until that happens lo < hi fails, which axis_rows takes as the sign of an
// axis without a range.
void reset_calibration(int i) {
  mnw.lo_raw_dat[i] = 9.9e9f;
  mnw.hi_raw_dat[i] = -9.9e9f;
}

// Where function code c's radio button sits: columns of 37 lines, an empty
// line before each group.
void function_place(int c, float* x, float* y) {
  static const int group_starts[] = {1, 24, 38, 57, 66, 74, 85, 90, 96, 106, 109, 115};
  int p = c;
  for (int g : group_starts)
    if (c >= g) p++;
  *x = 462.0f + 150.0f * (float)(p / 37);
  *y = mnw.win_dy - 72.0f - 19.0f * (float)(p % 37);
}

// The axis rows: function, live raw value on its calibrated range, reverse.
void axis_rows() {
  if (BTN_action(188.0f, mnw.win_dy - 78.0f, 0, 0, stl.text[589])) {
    for (int i = 0; i < 15; i++) reset_calibration(i);
    __MACIBM_alert(14, stl.text[590], stl.text[591], stl.text[592], stl.text[593], ALERT_MESSAGE, __FILE__,
                   __LINE__);
  }
  // Both flags are worked out afresh from the fifteen assignments, so taking away the last pedal
  // axis clears them.
  mnw.eq_ped_nobrk = mnw.eq_ped_wibrk = 0;
  for (int i = 0; i < 15; i++) {
    const float y = mnw.win_dy - 133.0f - 40.0f * (float)i;
    int& use = mnw.joy_AXIS_use[i];
    if (BTN_textlist(50.0f, y, &use, stl.text[3], "")) reset_calibration(i);
    // The code indexes mnw.axis elsewhere, whose highest entry used here is 26; the preference
    // file applies the same limits.
    use = intlim(use, 0, 26);
    float raw = mnw.joy_raw_dat[i];
    float lo = mnw.lo_raw_dat[i], hi = mnw.hi_raw_dat[i];
    if (!(lo < hi)) lo = raw - 1.0f, hi = raw + 1.0f;  // not yet moved: the value in the middle
    // The scale works on a local copy of the reading, so drawing it cannot alter joy_raw_dat. An
    // axis with function 0 gets the other colour.
    BTN_slide_scale(110.0f, y, 156.0f, use ? 46 : 58, lo, hi, &raw, 0, stl.text[572], "");
    BTN_bool(275.0f, y, &mnw.joy_rev_axis[i], stl.text[6], 0);
    if (use == 3) mnw.eq_ped_nobrk = 1;
    if (use == 6 || use == 7) mnw.eq_ped_wibrk = 1;
  }
  // Brake axes win: with functions 3 and 6 both assigned, only eq_ped_wibrk stays set.
  if (mnw.eq_ped_wibrk) mnw.eq_ped_nobrk = 0;
}

// The calibration tab's null-zone learning: each zone decays by about a
// second's time constant and follows the largest recent excursion of its
// axis, at most 0.2.
void learn_null_zones() {
  for (int k = 0; k < 3; k++) {
    float& n = mnw.joy_null_rat[k];
    // At 0.05 seconds a pass the factor is 0.95, which leaves about 36 percent after twenty
    // passes. The limit keeps a pass longer than a second from turning the zone negative.
    n *= 1.0f - fltlim(mnw.prd_UI, 0.0f, 1.0f);
    const float a = std::fabs(mnw.axis[k + 1]);
    // A zone of 0.10 that has decayed to 0.095 rises to 0.12 when the axis reads 0.12; a full
    // deflection of 1 gives only 0.2.
    if (a > n) n = fltmin2(a, 0.2f);
  }
}

// The console's own values, shown in the figures.
void console_display_values() {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  // These values go into mnw.axis itself, because the figures read their positions from there.
  if (mnw.eq_console_yoke) {
    mnw.axis[1] = mnw.YK_ptch;
    mnw.axis[2] = mnw.YK_roll;
    mnw.axis[3] = mnw.YK_hdng;
  }
  if (mnw.eq_console_pedals) {
    mnw.axis[6] = f.l_brake_add;
    mnw.axis[7] = f.r_brake_add;
  }
  if (mnw.eq_console_quadrant) {
    // Propeller speed is shown as its place between the two limits: with limits of 100 and 250, a
    // setting of 175 gives 0.5. Equal limits would divide by zero, so the bar then stands at the
    // middle.
    const float span = v.RSC_redline_PROP - v.RSC_mingreen_PROP;
    // Each engine has its own entry in three runs of four: 15 to 18, 19 to 22 and 23 to 26. The
    // table of bars in response_tab relies on the same layout.
    for (int e = 0; e < 4; e++) {
      mnw.axis[15 + e] = v.throt_max_FWD != 0.0f ? f.CONT_thro_ref[e] / v.throt_max_FWD : 0.0f;
      mnw.axis[19 + e] = span != 0.0f ? (f.CONT_prop_rsc[e] - v.RSC_mingreen_PROP) / span : 0.5f;
      mnw.axis[23 + e] = f.CONT_mixt[e];
    }
    mnw.axis[10] = f.CONT_heat[0];
  }
}

void response_tab() {
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(34.0f, 15, -1.0f, -1.0f, -1.0f, 216.0f, "", &x2, &y2);
  BTN_subwin(34.0f, 15, -1.0f, y2, -1.0f, 170.0f, stl.text[403], &x2, &y2);
  BTN_subwin(34.0f, 13, -1.0f, y2, -1.0f, -1.0f, stl.text[403], &x2, &y2);
  static const int response_text[3] = {164, 165, 166}, damping_text[3] = {163, 117, 198};
  for (int k = 0; k < 3; k++) {
    const float y = 620.0f - 40.0f * (float)k;
    BTN_slide_scale(30.0f, y, 160.0f, 46, 0.0f, 1.0f, &mnw.joy_power_rat[k], 1, stl.text[response_text[k]], "");
    // Shown as 1 - damping: the right end is no damping.
    float undamped = 1.0f - mnw.damp_rat[k];
    BTN_slide_scale(330.0f, y, 160.0f, 46, 0.0f, 1.0f, &undamped, 1, stl.text[damping_text[k]], "");
    // The slider changed only the local value, so it has to be turned back and stored: damping of
    // 0.25 shows as 0.75, and dragging that to 1 stores 0.
    mnw.damp_rat[k] = 1.0f - undamped;
  }
  BTN_bool(800.0f, 660.0f, &set.auto_coord_helos, stl.text[162], 0);
  // The zones learn before the console's values are written over mnw.axis, so in this pass they
  // follow the axes as they stood on entry.
  learn_null_zones();
  console_display_values();

  // Zone k belongs to axis k + 1, so zone 1 gives the box its width and zone 0 its height,
  // matching the mark that axes 2 and 1 move below.
  util_cal_scale(0, 126.0f, 334.0f, mnw.joy_null_rat[1], mnw.joy_null_rat[0], "");
  util_cal_scale(1, 126.0f, 264.0f, mnw.joy_null_rat[2], 0.0f, " ailn-elev-rudd");
  // The 3 by 3 mark is shifted by 1 to centre it. Axis 1 is subtracted, so a positive value moves
  // the mark down, by 50 units at 1.
  OGL_framerect(42, 1.0f, 126.0f + 50.0f * mnw.axis[2] - 1.0f, 334.0f - 50.0f * mnw.axis[1] - 1.0f, 3.0f, 3.0f);
  OGL_framerect(42, 1.0f, 126.0f + 50.0f * mnw.axis[3] - 1.0f, 263.0f, 3.0f, 3.0f);
  struct bar {
    float x;
    const char* label;
    int f;
  };
  // The last number is the index into mnw.axis. Entries 4 to 26 each appear once, ordered by kind
  // of control: the shared throttle 4 stands beside the engines' own 15 to 18.
  static const bar bars[] = {{56, "l-brk", 6},  {196, "r-brk", 7}, {226, "thro", 4},  {256, "thro", 15},
                             {286, "thro", 16}, {316, "thro", 17}, {346, "thro", 18}, {376, "prop", 8},
                             {406, "prop", 19}, {436, "prop", 20}, {466, "prop", 21}, {496, "prop", 22},
                             {526, "coll", 5},  {556, "mixt", 9},  {586, "mixt", 23}, {616, "mixt", 24},
                             {646, "mixt", 25}, {676, "mixt", 26}, {706, "heat", 10}, {736, "vect", 11},
                             {766, "swee", 12}, {796, "sbrk", 13}, {826, "disp", 14}};
  for (const bar& b : bars) util_cal_scale(2, b.x, 284.0f, 0.0f, mnw.axis[b.f], b.label);
  OGL_string(42, 20.0f, 210.0f, stl.text[mnw.framerateOK ? 279 : 280], 300.0f, 100);
}

void equipment_tab() {
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(34.0f, 13, -1.0f, -1.0f, 480.0f, -1.0f, "", &x2, &y2);
  BTN_subwin(34.0f, 13, 500.0f, -1.0f, -1.0f, -1.0f, "", &x2, &y2);
  // Once a second the console is closed before the controls and opened
  // after them, so that a change of equipment or port takes effect.
  const bool reopen = mnw.puff1 != 0;
  // The test is stored in reopen so that this close and the opening at the end go together. An
  // early return between them would leave the hardware closed.
  if (reopen) close_hardware_out(0);
  struct box {
    float y;
    int* var;
    int text;
  };
  const box boxes[] = {{660, &mnw.eq_collective_box, 150}, {630, &mnw.eq_radio_stack, 151},
                       {600, &mnw.eq_throttle_box, 152},   {570, &mnw.eq_seat_device, 153},
                       {540, &mnw.eq_rcjoy, 155},          {510, &mnw.eq_extra_device, 156},
                       {472, &mnw.eq_console_yoke, 160},   {434, &mnw.eq_console_pedals, 161},
                       {396, &mnw.eq_console_centre, 13},  {358, &mnw.eq_console_switches, 612},
                       {320, &mnw.eq_console_brake_toggle, 12}};
  for (const box& b : boxes) BTN_bool(160.0f, b.y, b.var, stl.text[b.text], 0);
  BTN_textlist(250.0f, 396.0f, &net.ser_com, stl.text[167], stl.text[168]);
  BTN_textlist(160.0f, 282.0f, &mnw.eq_console_quadrant, stl.text[159], stl.text[157]);
  // Runs after the boxes, so ticking the console pedals sets the flags in the same pass, whatever
  // the axis assignments gave.
  if (mnw.eq_console_pedals) {
    mnw.eq_ped_wibrk = 1;
    mnw.eq_ped_nobrk = 0;
  }
  BTN_int_range(180.0f, 85.0f, &ren.elum_renders, 1, 0.0f, 4.0f, stl.text[621]);
  BTN_int_range(300.0f, 85.0f, &ren.elum_dx, 4, 1.0f, 1024.0f, stl.text[622]);
  BTN_int_range(355.0f, 85.0f, &ren.elum_dy, 4, 1.0f, 1024.0f, stl.text[623]);
  BTN_flt_range(150.0f, 35.0f, &ren.elum_ref_psi, 3, 0, -180.0f, 180.0f, stl.text[624]);
  BTN_flt_range(200.0f, 35.0f, &ren.elum_ref_the, 3, 0, -180.0f, 180.0f, "");
  BTN_flt_range(250.0f, 35.0f, &ren.elum_ref_phi, 3, 0, -180.0f, 180.0f, stl.text[625]);
  if (reopen) init_hardware_out();
}

}  // namespace

int JOY_window_button_slot() { return button_sel; }

// For types 0 and 1, x and y are the centre and the fill grows both ways: ratx 0.2 fills 20 of 100
// units. For type 2 they are the middle of the foot and the fill grows upward. The frame lies one
// unit outside a full fill. Ratios are not limited here, so one above 1 draws past the frame.
void util_cal_scale(int cal_type, float x, float y, float ratx, float raty, const std::string& label) {
  switch (cal_type) {
    case 0:
      OGL_framerect(42, 1.0f, x - 51.0f, y - 51.0f, 101.0f, 101.0f);
      OGL_fillrect(42, 0.4f, x - 50.0f * ratx, y - 50.0f * raty, 100.0f * ratx, 100.0f * raty);
      break;
    case 1:
      OGL_framerect(42, 1.0f, x - 51.0f, y - 11.0f, 101.0f, 21.0f);
      OGL_fillrect(42, 0.4f, x - 50.0f * ratx, y - 10.0f, 100.0f * ratx, 20.0f);
      break;
    default:
      OGL_framerect(42, 1.0f, x - 11.0f, y - 1.0f, 21.0f, 101.0f);
      OGL_fillrect(42, 0.4f, x - 10.0f, y, 20.0f, 100.0f * raty);
      break;
  }
  if (!label.empty()) OGL_string(42, x - str_dx(label) / 2.0f, cal_type == 1 ? y - 20.0f : y - 10.0f, label, 9999.0f, 100);
}

void JOY_assign_axis() {
  // A console yoke brings its own calibration: only the buttons are set here.
  if (!mnw.eq_console_yoke) axis_rows();
  button_sel = intlim(button_sel, 0, 95);
  for (int i = 0; i < 96; i++) {
    const float x = 350.0f + 40.0f * (float)(i / 32), y = mnw.win_dy - 100.0f - 20.0f * (float)(i % 32);
    if (BTN_action(x, y, button_sel == i, 0, "Joy")) button_sel = i;
    // Only a fresh press selects a slot. A button held down or stuck does not pull the selection
    // back from a slot clicked on screen. When several go down in one pass, the highest slot wins.
    if (mnw.n_button_pressed[i] && !mnw.o_button_pressed[i]) button_sel = i;
  }
  for (int c = 0; c <= 117; c++) {
    float x = 0.0f, y = 0.0f;
    function_place(c, &x, &y);
    // All 118 buttons share the selected slot's entry. They come after the slot loop, so they
    // already show a slot chosen in this pass.
    BTN_is_int(x, y, &mnw.joy_BUTN_use[button_sel], c, stl.text[1000 + c]);
  }
}

void manage_joy() {
  BTN_fillwin(1, 1);
  BTN_tab(0, 0, &set.joyW_tab, stl.text[374]);
  BTN_tab(1, 0, &set.joyW_tab, stl.text[375]);
  BTN_tab(2, 0, &set.joyW_tab, stl.text[376]);
  // A tab value other than 0 or 1, even one out of range, shows the equipment.
  switch (set.joyW_tab) {
    case 0: JOY_assign_axis(); break;
    case 1: response_tab(); break;
    default: equipment_tab(); break;
  }
}
