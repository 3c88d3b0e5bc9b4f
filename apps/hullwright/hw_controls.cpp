// The controls window: how large and how far the control surfaces are, the
// trim, the flaps with their coefficients and detents, the blown flaps and
// the slats.
#include <cmath>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"

namespace hw_controls {
// Looked up as kSpot[f], so the order here must follow the field enumeration. Each entry gives x,
// y and the two digit counts that rng and num hand to the button. The entries with no digits serve
// the check box and the two lists, which read the position alone.
const hw_spot kSpot[FIELDS] = {
    {110, 215, 3, 1}, {160, 215, 3, 1}, {110, 165, 3, 2}, {160, 165, 3, 2}, {110, 115, 3, 2},
    {160, 115, 3, 2}, {110, 65, 3, 2},  {160, 65, 3, 2},  {410, 215, 3, 2}, {410, 165, 3, 2},
    {410, 115, 3, 2}, {410, 65, 3, 2},  {460, 165, 3, 2}, {460, 115, 3, 2}, {460, 65, 3, 2},
    {880, 615, 3, 2}, {930, 615, 3, 2}, {870, 565, 4, 3}, {870, 515, 4, 3}, {870, 465, 4, 3},
    {680, 415, 1, 0}, {775, 415, 3, 1}, {760, 265, 3, 2}, {670, 215, 3, 2}, {850, 215, 3, 0},
    {770, 165, 0, 0}, {780, 65, 2, 0},  {200, 265, 0, 0}, {720, 615, 0, 0},
};
// One row per flap type 0 to 5, giving lift, drag and moment coefficients for a fully effective
// flap. The window scales a row down when the flap's chord ratio is small.
const float kFlapFactors[6][3] = {{0.83f, 0.14f, -0.25f}, {1.23f, 0.08f, -0.38f}, {1.45f, 0.06f, -0.42f},
                                  {1.6f, 0.1f, -0.46f},   {1.9f, 0.14f, -0.5f},   {1.0f, 0.14f, -0.29f}};

// Turns engine thrust into an equivalent air speed over the blown surfaces: it sums their span,
// makes an area of it and solves thrust = density * area * speed squared. With 10 m of span the
// area is 5, and 6125 N gives sqrt(6125 / 6.125), about 31.6 m/s before the change of unit.
float blown_flap_speed(const veh_struct& v) {
  float span = 0.0f;  // metres
  for (int n = 8; n <= 27; n++) {
    // Passing over parts without elements also keeps the division by els[n] below from dividing by
    // zero.
    if (!v.part_eq[n] || v.els[n] <= 0) continue;
    for (int e = 0; e < v.els[n] && e < 10; e++) {
      // A flap element counts whatever the switch says; the other surfaces count only with
      // blow_all_controls set. An element with both a flap and an aileron is still added once.
      const bool blown = v.flap[n][e] || (v.blow_all_controls &&
                                          (v.ail1[n][e] || v.ail2[n][e] || v.elev[n][e] || v.rudd[n][e]));
      // An element stands for an equal share of its part's length: 12 ft in 6 elements adds 2 ft,
      // about 0.61 m.
      if (blown) span += v.semilen_SEG[n] / (float)v.els[n] * con.fttomtrs;
    }
  }
  // The area grows with the square of the span, as if the blown depth were a twentieth of it.
  const float area = 0.05f * span * span;
  // The maximum thrust is taken per engine, so no engines means no thrust. The negated tests below
  // turn away NaN as well as zero and negative values.
  const float thrust = v.thrust_max * con.lbstontn * (float)v.num_engines * v.blown_flap_throt_red;
  // Without a flapped area, or without thrust to blow over it, nothing is added.
  if (!(area > 0.0f) || !(thrust > 0.0f)) return 0.0f;
  const float speed = std::sqrt(thrust / (1.225f * area)) * con.msctokts;
  // An overflow to infinity becomes 0, so the design never stores a speed that is not a number.
  return std::isfinite(speed) ? speed : 0.0f;
}
}  // namespace hw_controls

namespace {
using namespace hw_controls;

// Hands back the button's own result, which the window takes as "this value changed" for the two
// flap chords.
int rng(field f, float* var, float lo, float hi, const std::string& label) {
  return BTN_flt_range(kSpot[f].x, kSpot[f].y, var, kSpot[f].dig, kSpot[f].dec, lo, hi, label);
}
// The same without limits. A sign of 1 is for values that can be negative, such as the flap
// moment, whose factors are all below zero.
int num(field f, float* var, int sign, const std::string& label) {
  return BTN_flt(kSpot[f].x, kSpot[f].y, var, kSpot[f].dig, kSpot[f].dec, sign, label);
}

// Pointers to members let one loop draw all eight surfaces from any design. A null travel2 or
// engage means that the row has no such box.
struct surface_row {
  float veh_struct::*root;
  float veh_struct::*tip;
  float veh_struct::*travel1;
  float veh_struct::*travel2;  // or none
  float veh_struct::*engage;   // or none
  int root_text, travel_text;
};
// Row r is drawn at kRowY[r], so the order here is the order on screen. Only the two spoiler rows
// have an engage ratio.
const surface_row kSurfaces[8] = {
    {&veh_struct::ail1_cratR, &veh_struct::ail1_cratT, &veh_struct::ail1_up, &veh_struct::ail1_dn, nullptr, 126, 137},
    {&veh_struct::ail2_cratR, &veh_struct::ail2_cratT, &veh_struct::ail2_up, &veh_struct::ail2_dn, nullptr, 127, 138},
    {&veh_struct::elev_cratR, &veh_struct::elev_cratT, &veh_struct::elev_up, &veh_struct::elev_dn, nullptr, 128, 139},
    {&veh_struct::rudd_cratR, &veh_struct::rudd_cratT, &veh_struct::rudd_lr, nullptr, nullptr, 129, 133},
    {&veh_struct::spo1_cratR, &veh_struct::spo1_cratT, &veh_struct::spo1_up, nullptr, &veh_struct::roll_to_eng_spo1,
     130, 134},
    {&veh_struct::spo2_cratR, &veh_struct::spo2_cratT, &veh_struct::spo2_up, nullptr, &veh_struct::roll_to_eng_spo2,
     401, 419},
    {&veh_struct::yawb_cratR, &veh_struct::yawb_cratT, &veh_struct::yawb_ud, nullptr, nullptr, 131, 135},
    {&veh_struct::sbrk_cratR, &veh_struct::sbrk_cratT, &veh_struct::sbrk_up, nullptr, nullptr, 132, 136},
};

// For a box that shares its label with a neighbour: the neighbour gets the full text and this one
// just the part picked out here, so the caption is not drawn twice.
std::string help_only(int text) {
  std::string out;
  label_part(HW_text(text), &out, 0, 0);
  return out;
}

void surfaces(veh_struct& v) {
  for (int r = 0; r < 8; r++) {
    const surface_row& s = kSurfaces[r];
    const float y = kRowY[r];
    BTN_flt_range(kRootX, y, &(v.*s.root), 3, 2, 0.0f, 0.5f, HW_text(s.root_text));
    BTN_flt_range(kTipX, y, &(v.*s.tip), 3, 2, 0.0f, 0.5f, help_only(s.root_text));
    // With two travels the second box carries the full label and the first its help; a single
    // travel has to carry the full label itself.
    if (s.travel2) {
      BTN_flt(kTravel1X, y, &(v.*s.travel1), 3, 1, 0, help_only(s.travel_text));
      BTN_flt(kTravel2X, y, &(v.*s.travel2), 3, 1, 0, HW_text(s.travel_text));
    } else {
      BTN_flt(kTravel1X, y, &(v.*s.travel1), 3, 1, 0, HW_text(s.travel_text));
    }
    if (s.engage) BTN_flt(kEngageX, y, &(v.*s.engage), 3, 2, 0, "roll input to engage|(ratio)");
  }
}

void trim(veh_struct& v) {
  rng(HSTB_UP, &v.hstb_trim_up, 0, 90, HW_text(140));
  rng(HSTB_DN, &v.hstb_trim_dn, 0, 90, HW_text(141));
  // The two limits of an axis share one label: the first box holds the name, the second, whose
  // text begins with the bar, holds the unit. Both are sizes from 0 to 1, so the first direction
  // is not entered as a negative.
  rng(MIN_TRIM_ELEV, &v.min_trim_elev, 0, 1, "elevator trim up then down");
  rng(MAX_TRIM_ELEV, &v.max_trim_elev, 0, 1, "|(ratio to full deflection of the elevator)");
  rng(MIN_TRIM_AILN, &v.min_trim_ailn, 0, 1, "aileron trim left then right");
  rng(MAX_TRIM_AILN, &v.max_trim_ailn, 0, 1, "|(ratio to full deflection of the ailerons)");
  rng(MIN_TRIM_RUDD, &v.min_trim_rudd, 0, 1, "rudder trim left then right");
  rng(MAX_TRIM_RUDD, &v.max_trim_rudd, 0, 1, "|(ratio to full deflection of the rudder)");
  // Unlike the limits above, this one carries a direction, hence the range from -1 to 1.
  rng(TAKEOFF_TRIM, &v.takeoff_trim, -1, 1,
      "takeoff trim { This is the fraction of the total trim travel available that the trim will go to when "
      "the 'takeoff trim' joystick button is hit, if you have a joystick button assigned to set to takeoff "
      "trim.");
  rng(ELEV_SPEEDRAT, &v.elev_trim_speedrat, 0.01f, 9.99f, "trim speed ratio");
  rng(AILN_SPEEDRAT, &v.ailn_trim_speedrat, 0.01f, 9.99f, "trim speed ratio");
  rng(RUDD_SPEEDRAT, &v.rudd_trim_speedrat, 0.01f, 9.99f, "trim speed ratio");
  // The tabs keep their unsigned fields, which stored designs have always had.
  num(ELEV_TAB, &v.elev_tab, 0,
      "|trim tab adjust { 0 is centered, -1.0 is for full down elevator, +1.0 is for full up elvator.");
  num(AILN_TAB, &v.ailn_tab, 0,
      "|trim tab adjust { 0 is centered, -1.0 is for full left aileron, +1.0 is for right up aileron.");
  num(RUDD_TAB, &v.rudd_tab, 0,
      "|trim tab adjust { 0 is centered, -1.0 is for full left rudder, +1.0 is for right up rudder.");
}
}  // namespace

void HW_controls_window() {
  veh_struct& v = veh[0];
  float x2 = 0, y2 = 0, unused = 0;
  // The right edge of this panel, x2, is where the three panels beside it begin. Each of those
  // returns in y2 the height at which the next one starts, so they must be drawn in this order.
  HW_panel(-1, -1, 565, -1, HW_text(418), &x2, &unused);
  HW_panel(x2, -1, -1, 100, HW_text(422), &unused, &y2);
  HW_panel(x2, y2, -1, 190, HW_text(421), &unused, &y2);
  HW_panel(x2, y2, -1, -1, HW_text(420));
  BTN_frame2(15, 598, 450, 203, 136, "");

  surfaces(v);
  trim(v);

  // The check keeps the text number within 150 to 155. The description is drawn before the type
  // list is handled, so a new pick shows its text on the next pass.
  if (v.flap_type >= 0 && v.flap_type <= 5) OGL_string(42, 612, 565, HW_text(150 + v.flap_type), 180, 100);
  bool new_flap = false;
  if (rng(FLAP_CRATR, &v.flap_cratR, 0.0f, 0.5f, HW_text(156))) new_flap = true;
  if (rng(FLAP_CRATT, &v.flap_cratT, 0.0f, 0.5f, HW_text(536))) new_flap = true;
  num(FLAP_CL, &v.flap_cl, 0, HW_text(157));
  num(FLAP_CD, &v.flap_cd, 0, HW_text(158));
  num(FLAP_CM, &v.flap_cm, 1, HW_text(159));
  // The limit of 7 goes with the eight entries of flap_dn that the loop below can reach, 0 to 7.
  BTN_int_range(kSpot[FLAP_DETENTS].x, kSpot[FLAP_DETENTS].y, &v.flap_detents, 1, 0, 7, HW_text(165));
  rng(FLAP_DEFTIME, &v.flap_deftime, 0.1f, 99.9f, HW_text(160));
  num(BLOWN_MIN_ENGAG, &v.blown_flap_min_engag, 0, HW_text(161));
  rng(BLOWN_THROT_RED, &v.blown_flap_throt_red, 0.0f, 1.0f, HW_text(162));
  num(BLOWN_ADD_SPEED, &v.blown_flap_add_speed, 0, HW_text(163));
  BTN_bool(kSpot[BLOW_ALL].x, kSpot[BLOW_ALL].y, &v.blow_all_controls, HW_text(328), 0);
  num(SLAT_INC, &v.slat_inc, 0, HW_text(164));
  BTN_textlist(kSpot[CON_SMOOTH].x, kSpot[CON_SMOOTH].y, &v.con_smooth, HW_list(144), HW_text(148));
  if (BTN_textlist(kSpot[FLAP_TYPE].x, kSpot[FLAP_TYPE].y, &v.flap_type, HW_list(145), HW_text(149)))
    new_flap = true;

  // A new type or chord fills the coefficients in; typed ones stand until then.
  if (new_flap && v.flap_type >= 0 && v.flap_type <= 5) {
    const float crat = (v.flap_cratR + v.flap_cratT) * 0.5f;
    // Effectiveness rises in a straight line from 0 at no chord to 1 at a chord ratio of 0.35.
    // Root 0.2 and tip 0.15 average 0.175, so the factor is 0.5, and type 3 gets lift 0.8, drag
    // 0.05 and moment -0.23.
    const float erat = interp(0.0f, 0.0f, 0.35f, 1.0f, crat, 0);
    v.flap_cl = erat * kFlapFactors[v.flap_type][0];
    v.flap_cd = erat * kFlapFactors[v.flap_type][1];
    v.flap_cm = erat * kFlapFactors[v.flap_type][2];
  }
  // Each detent at least a degree past the one before.
  for (int c = 0; c <= v.flap_detents && c < 8; c++) {
    const hw_spot s = detent(c);
    // The first position may go up to -30; after one at 10 the next starts at 11. The limit reads
    // the box just handled, so a change to one detent moves the next one's limit in the same pass.
    const float lo = c == 0 ? -30.0f : v.flap_dn[c - 1] + 1.0f;
    BTN_flt_range(s.x, s.y, &v.flap_dn[c], s.dig, s.dec, lo, 90.0f, HW_text(537));
  }
  // Worked out afresh on each pass, after the fields it depends on, so the value in the box
  // follows the thrust, the throttle ratio and the blown surfaces rather than what is typed there.
  v.blown_flap_add_speed = blown_flap_speed(v);
}
