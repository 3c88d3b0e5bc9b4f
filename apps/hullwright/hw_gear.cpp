// The landing gear window: tab 0 the six gear parts as columns with the
// steering, brakes, water rudder and ground attitude beside them and the
// default skids; tab 1 the ten gear doors, each outline's corners dragged in
// a small drawing.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"

namespace hw_gear {
// The digit rows 46 apart, each field's arrows just clear of the next row's.
const hw_spot kColumn[COLUMN_FIELDS] = {
    {8, 660, 0, 0},   {0, 625, 5, 2},   {0, 579, 5, 2},  {0, 533, 5, 2},  {20, 487, 3, 0}, {20, 441, 3, 0},
    {20, 395, 3, 0},  {20, 349, 3, 0},  {10, 303, 4, 2}, {10, 257, 4, 2}, {10, 211, 4, 2}, {20, 165, 3, 0},
    {20, 119, 2, 1},  {30, 73, 3, 1},   {45, 34, 0, 0},  {45, 15, 0, 0},
};
// The wheels' two friction fields share their panel's one row: their
// captions, unit and all, stand before each in lines of their own.
const hw_spot kRight[RIGHT_FIELDS] = {
    {820, 615, 3, 1}, {835, 665, 0, 0}, {820, 615, 3, 1}, {820, 515, 3, 1}, {820, 465, 3, 0},
    {820, 415, 3, 1}, {820, 365, 3, 0}, {820, 265, 4, 1}, {820, 215, 4, 1}, {830, 165, 3, 1},
    {800, 70, 4, 3},  {930, 70, 3, 2},  {870, 25, 0, 0},
};
// Offsets from the corner of one door's panel in both x and y, unlike kColumn, where y is already
// a window position. One table so serves all ten doors.
const hw_spot kDoor[DOOR_FIELDS] = {
    {100, 252, 3, 1}, {45, 202, 4, 1}, {100, 202, 3, 1}, {145, 202, 3, 1},
    {80, 152, 4, 1},  {135, 152, 4, 1}, {92, 302, 0, 0},
};

namespace {
// The door corner being dragged and its door, -9 for none. All the doors share this one pair, so
// at most one corner in the window moves at a time, and each door compares b_sel with its own
// number before it moves anything.
int c_sel = -9, b_sel = -9;  // kept for the whole run
}  // namespace
// Gives the corner 0 to 3 of the door that door_selected names, or -9 when nothing is held.
int corner_selected() { return c_sel; }
int door_selected() { return b_sel; }

// Overwrites the present gear: parts 67 to 70 get type 1, parts 71 and 72 get 0, and of the bodies
// 61 to 66 only 61 and 62 stay on. Those two are then reshaped as tubes, body 61 with the tire
// radius of part 67 and body 62 with that of part 68.
void default_skids() {
  veh_struct& v = veh[0];
  for (int n = 67; n <= 72; n++) v.gear_type[n] = n <= 70 ? 1 : 0;
  for (int f = 61; f <= 66; f++) v.part_eq[f] = f <= 62 ? 1 : 0;
  // Both tables below are shares of this length, so the skids grow with the spacing of parts 67
  // and 69. At a length of 10 the stations run from z -6 to 12; at 0 they all fall on one z.
  const float skidlen = ret_gear_znodef(0, 69) - ret_gear_znodef(0, 67);
  // Fore and aft share of the skid length, the nose's rise and whether the
  // station is a whole circle or the closed end.
  static const float kz[8] = {-0.6f, -0.58f, -0.55f, -0.52f, -0.48f, 0.5f, 1.18f, 1.2f};
  // The rise is in the same shares: at a length of 10 the first station sits 0.48 up, and from the
  // fifth on the tube is level.
  static const float ky[8] = {0.048f, 0.03f, 0.013f, 0.005f, 0.0f, 0.0f, 0.0f, 0.0f};
  // A station that is not round gets radius 0, so its ten points meet in one and close the tube's
  // end.
  static const bool round[8] = {false, true, true, true, true, true, true, false};
  for (int f = 61; f <= 62; f++) {
    const float R = v.tire_radius[f + 6];
    for (int s = 0; s < 8; s++) {
      const float rad = round[s] ? R : 0.0f;
      for (int r = 0; r < 10; r++) {
        // Ten points over nine steps of 40 degrees: point 9 lands on point 0 again and closes the
        // ring. Point 0 is at the top, where the cosine is 1.
        const float a = 2.0f * (float)M_PI * (float)r / 9.0f;
        v.body_Z[f][s][r] = kz[s] * skidlen;
        v.body_X[f][s][r] = rad * std::sin(a);
        v.body_Y[f][s][r] = rad * std::cos(a) + ky[s] * skidlen;
      }
    }
  }
}
}  // namespace hw_gear

namespace {
using namespace hw_gear;

// Draws the type list for any part, then stops if the type is 0 or less, so an absent part can
// still be given a type. max_en is the highest part present.
void gear_column(int n, int max_en) {
  veh_struct& v = veh[0];
  const float x = column_x(n);
  std::string label;
  label_part(HW_text(167), &label, n == 67, n == 72);
  BTN_textlist(x + kColumn[TYPE].x, type_y(n), &v.gear_type[n], HW_list(166), label);
  if (v.gear_type[n] <= 0) return;
  // The type list stands in all six columns, so its label ends at 72. The fields below stand only
  // in columns with a gear, so theirs ends at max_en.
  const int first = n == 67, last = n == max_en;
  auto lab = [&](const std::string& text) {
    std::string out;
    label_part(text, &out, first, last);
    return out;
  };
  // Inside this function flt is this helper and hides the global flt array of flight states.
  auto flt = [&](column_field f, float* var, int sign, const std::string& text) {
    BTN_flt(x + kColumn[f].x, kColumn[f].y, var, kColumn[f].dig, kColumn[f].dec, sign, lab(text));
  };
  auto rng = [&](column_field f, float* var, float lo, float hi, int text) {
    BTN_flt_range(x + kColumn[f].x, kColumn[f].y, var, kColumn[f].dig, kColumn[f].dec, lo, hi, lab(HW_text(text)));
  };
  flt(ZARM, &v.Zarm[n], 1, xyz_name(HW_text(169), 'z'));
  flt(XARM, &v.Xarm[n], 1, xyz_name(HW_text(170), 'x'));
  flt(YARM, &v.Yarm[n], 1, xyz_name(HW_text(171), 'y'));
  flt(LAT_E, &v.gear_latE[n], 1, HW_text(172));
  flt(LON_E, &v.gear_lonE[n], 1, HW_text(173));
  flt(LAT_R, &v.gear_latR[n], 1, HW_text(174));
  flt(LON_R, &v.gear_lonR[n], 1, HW_text(175));
  flt(LEGLEN, &v.gear_leglen[n], 0, HW_text(176));
  rng(TIRE_RADIUS, &v.tire_radius[n], 0.01f, 99.99f, 177);
  rng(TIRE_WIDTH, &v.tire_swidth[n], 0.01f, 99.99f, 93);
  flt(AXI_R, &v.gear_axiR[n], 1, HW_text(178));
  flt(STRUT_COMP, &v.strut_comp[n], 1, HW_text(465));
  rng(CYCLE_TIME, &v.gear_cyctim[n], 0.1f, 99.9f, 179);
  // Gear part n goes with body n - 6, 67 with 61 up to 72 with 66, the same pairing default_skids
  // relies on.
  BTN_bool(x + kColumn[FAIRING].x, kColumn[FAIRING].y, &v.part_eq[n - 6], lab(HW_text(168)), 0);
  BTN_bool(x + kColumn[STEERS].x, kColumn[STEERS].y, &v.gear_steers[n], lab(HW_text(51)), 0);
}

int right(right_field f, float* var, int sign, const std::string& label) {
  return BTN_flt(kRight[f].x, kRight[f].y, var, kRight[f].dig, kRight[f].dec, sign, label);
}

// Reads has_gear once, so the panel titles and the fields chosen under them agree for the whole
// pass.
void gear_tab() {
  veh_struct& v = veh[0];
  const bool gear = v.has_gear != 0;
  float x2 = 0, y2 = 0, unused = 0;
  // The left panel hands back x2, where the right-hand panels begin, and each of those hands back
  // the y2 at which the next one starts. The order of these calls is therefore the stacking order.
  HW_panel(-1, -1, 700, -1, "", &x2, &unused);
  HW_panel(x2, -1, -1, 100, gear ? HW_text(497) : "", &unused, &y2);
  HW_panel(x2, y2, -1, 190, HW_text(426), &unused, &y2);
  HW_panel(x2, y2, -1, 240, gear ? HW_text(425) : "", &unused, &y2);
  HW_panel(x2, y2, -1, -1, gear ? HW_text(424) : "GROUND ATTITUDE");

  // Found before any column is drawn, since each column needs it for its labels. With parts 67, 68
  // and 70 present it is 70; with none it stays 67.
  int max_en = 67;
  for (int n = 67; n <= 72; n++)
    if (have_this_part(0, n, 6)) max_en = n;
  for (int n = 67; n <= 72; n++) gear_column(n, max_en);

  // Without gear the ground attitude is typed by hand, in the panel that otherwise holds the
  // steering fields.
  if (!gear) {
    right(GROUND_ATTITUDE, &v.the_eqlbm, 1, "-ground attitude|(deg)");
  } else {
    BTN_bool(kRight[RETRACT].x, kRight[RETRACT].y, &v.gear_retract, HW_text(180), 0);
    BTN_flt_range(kRight[DOOR_SIZE].x, kRight[DOOR_SIZE].y, &v.gear_door_size, 3, 1, 1.0f, 99.9f, HW_text(181));
    right(STEER_LOW, &v.nw_steerdeg1, 0, HW_text(182));
    right(STEER_CUTOFF, &v.nw_cutoff_omega, 0, HW_text(183));
    right(STEER_HIGH, &v.nw_steerdeg2, 0, HW_text(184));
    right(SIDE_K, &v.nw_side_k, 0, HW_text(498));
  }
  right(WATER_RUD_ARM, &v.water_rud_longarm, 0, HW_text(185));
  right(WATER_RUD_AREA, &v.water_rud_area, 0, HW_text(186));
  right(WATER_RUD_MAXDEF, &v.water_rud_maxdef, 0, HW_text(187));
  if (gear) {
    for (const auto& [f, var, text] : {std::tuple{ROLL_CO, &v.roll_co, 495}, std::tuple{BRAKE_CO, &v.brake_co, 496}}) {
      HW_caption_lines(kRight[f].x - 12.0f, kRight[f].y, HW_words(HW_caption(HW_text(text))));
      right(f, var, 0, HW_help(HW_text(text)));
    }
  }
  // Runs after the columns are drawn, so the new gear types show from the next pass.
  if (BTN_action(kRight[DEFAULT_SKIDS].x, kRight[DEFAULT_SKIDS].y, 0, 1, "set to default skids")) default_skids();
}

void door(int b) {
  veh_struct& v = veh[0];
  // Done before the scale is worked out, which divides by this size.
  if (v.gear_door_size < 1.0f) v.gear_door_size = 1.0f;
  const float x = door_x(b), y = door_y(b);
  HW_panel(x, y, 192, 340, "");
  if (v.gear_door_typ[b] != 0) {
    const float x1 = box_x1(b), y1 = box_y1(b), x2 = x1 + kBoxDx, y2 = y1 + kBoxDy;
    // The box height stands for one door size. With a box 110 high and a size of 2, one unit is 55
    // pixels. z runs sideways from the middle, y downwards from 0 at the top edge.
    const float mid = (x1 + x2) * 0.5f, scale = kBoxDy / v.gear_door_size;
    BTN_frame2(15, x1 - 6.0f, y1 - 6.0f, 172.0f, 122.0f, "");
    auto fld = [&](door_field f, float* var, const std::string& label) {
      BTN_flt(x + kDoor[f].x, y + kDoor[f].y, var, kDoor[f].dig, kDoor[f].dec, 1, label);
    };
    fld(AXI_ROT, &v.gear_door_axi_rot[b], HW_text(189));
    fld(LOC_Z, &v.gear_door_loc[b][2], xyz_name(HW_text(190), 'z'));
    fld(LOC_X, &v.gear_door_loc[b][0], xyz_name(HW_text(538), 'x'));
    fld(LOC_Y, &v.gear_door_loc[b][1], xyz_name(HW_text(538), 'y'));
    fld(EXT_ANG, &v.gear_door_ext_ang[b], HW_text(191));
    fld(RET_ANG, &v.gear_door_ret_ang[b], HW_text(539));

    // Let go before the press and drag tests below, so a released corner no longer follows the
    // pointer.
    if (mnw.mouse_lifted) c_sel = b_sel = -9;
    float dis_min = 9.9e9f;
    for (int c = 0; c <= 10; c++) {
      OGL_line(57, 0.5f, x1 + (float)c * 16.0f, y1, x1 + (float)c * 16.0f, y2);
      OGL_line(57, 0.5f, x1, y1 + (float)c * 11.0f, x2, y1 + (float)c * 11.0f);
    }
    const bool pressed_in = mnw.mouse_clicked && mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 && mnw.my <= y2;
    for (int i = 0; i < 4; i++) {
      float* corner = v.gear_door_geo[b][i];
      // The index wraps from 3 back to 0, so the fourth side closes the outline.
      const float* next = v.gear_door_geo[b][intwrap(i + 1, 0, 3)];
      const float px = mid + corner[2] * scale, py = y2 + corner[1] * scale;
      const float nx = mid + next[2] * scale, ny = y2 + next[1] * scale;
      OGL_line(42, 1.0f, px, py, nx, ny);
      OGL_line(42, 1.0f, px - 2, py - 2, px + 3, py - 2);
      OGL_line(42, 1.0f, px + 3, py - 2, px + 3, py + 3);
      OGL_line(42, 1.0f, px + 3, py + 3, px - 2, py + 3);
      OGL_line(42, 1.0f, px - 2, py + 3, px - 2, py - 2);
      if (pressed_in) {
        // There is no grab radius: a press anywhere in the box takes the nearest corner, and on a
        // tie the lower-numbered one.
        const float d = pythag(mnw.mx - px, mnw.my - py);
        if (d < dis_min) {
          dis_min = d;
          c_sel = i;
          b_sel = b;
        }
      }
      // Applied on every pass, not only while dragging. At size 2, z is held to 1.5 either way and
      // y to -2 to 0. Shrinking the door size pulls corners in for good: a y of -3 at size 4
      // becomes -2 at size 2 and stays there when the size goes up again.
      corner[2] = fltlim(corner[2], -0.75f * v.gear_door_size, 0.75f * v.gear_door_size);
      corner[1] = fltlim(corner[1], -v.gear_door_size, 0.0f);
    }
    // The dragged corner follows the pointer; the clamp above holds it from the next pass.
    if (mnw.now_dragging && b_sel == b && c_sel >= 0) {
      // The inverse of the px and py mapping above: at 55 pixels a unit, a pointer 55 right of the
      // middle gives z 1. Change both together or the corner drifts from the pointer.
      v.gear_door_geo[b][c_sel][2] = (mnw.mx - mid) / scale;
      v.gear_door_geo[b][c_sel][1] = (mnw.my - y2) / scale;
    }
  }
  // Outside the type test, so a door of type 0, which shows nothing else, can be given a type.
  BTN_textlist(x + kDoor[DOOR_TYPE].x, y + kDoor[DOOR_TYPE].y, &v.gear_door_typ[b], HW_list(188), HW_text(540));
}
}  // namespace

void HW_gear_window(int tab) {
  if (tab == 0) gear_tab();
  if (tab == 1)
    for (int b = 0; b < 10; b++) door(b);
}
