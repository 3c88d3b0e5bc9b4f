// The engines window: tab 0 the throttle range, the propeller options and
// the power, speed and thrust figures with their timing; tab 1 the engine
// and thrust-point counts and one column per thrust point; tab 2 the red-line
// temperatures, the speeds the engine sounds were recorded at and the smoke.
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"

namespace hw_engines {
namespace {
// Each yields a lambda that finds the field in whatever design it is given, so the tables hold no
// address of a particular aircraft. The return type follows the field, float or int; array
// elements such as idle_rat[0] work too.
#define FV(field) [](veh_struct& v) { return &v.field; }
#define IV(field) [](veh_struct& v) { return &v.field; }
// number, signed number, range, check box
#define NUM(x, y, d, p, text, field) {{x, y, d, p}, 'n', 0, 0, text, nullptr, FV(field), nullptr}
#define SNUM(x, y, d, p, text, field) {{x, y, d, p}, 's', 0, 0, text, nullptr, FV(field), nullptr}
// A row takes its label from text number `text`, or from `lit` when that is -1. The rows that pass
// a literal pass -1 with it.
#define RNG(x, y, d, p, lo, hi, text, lit, field) {{x, y, d, p}, 'r', lo, hi, text, lit, FV(field), nullptr}
// Check boxes are ints, so the accessor goes in the last slot and the float slot stays null.
#define BOX(x, y, text, lit, field) {{x, y, 0, 0}, 'b', 0, 0, text, lit, nullptr, IV(field)}
#define LNUM(x, y, d, p, lit, field) {{x, y, d, p}, 'n', 0, 0, -1, lit, FV(field), nullptr}

// Shared by the propeller and the jet row, which differ in the field they set and their place.
const char kFuelIntro[] =
    "fuel intro time|(sec) { This is how long fuel introduction takes to ramp from none to idle during the "
    "engine-start process.";
}  // namespace

// The four throttle and idle rows must stay first: tab0 picks them out by index to join their
// units into their labels. Positions are absolute, so a row moved here must also fit the panel
// drawn under it.
const hw_row kTab0[] = {
    NUM(118, 615, 3, 2, 42, throt_max_FWD),
    NUM(262, 615, 3, 2, 43, throt_max_REV),
    NUM(118, 565, 3, 2, 345, idle_rat[0]),
    NUM(262, 565, 3, 2, 346, idle_rat[1]),
    BOX(145, 500, 90, nullptr, props_linked),
    BOX(145, 470, 146, nullptr, beta_prop_EQ),
    BOX(145, 440, 44, nullptr, auto_feather_EQ),
    BOX(145, 410, 88, nullptr, rev_thrust_EQ),
    BOX(145, 380, 45, nullptr, drive_by_wire_EQ),
    BOX(145, 350, -1,
        "all engines|feather when prop control at minimum { Check this to have the prop go to it's feathered "
        "pith when the prop control is pulled back to minimum.",
        feather_with_prop_EQ),
    SNUM(150, 315, 3, 1, 322, feathered_pitch),
    SNUM(150, 265, 3, 1, 46, reversed_pitch),
    RNG(150, 215, 3, 2, 0.01f, 9.99f, 47, nullptr, rotor_mi_rat),
    NUM(150, 165, 3, 0, 48, tip_weight),
    NUM(150, 115, 3, 2, 49, tip_mach_des_100),
    NUM(150, 65, 3, 2, 50, tip_mach_des_50),
    NUM(400, 615, 7, 2, 53, power_max),
    RNG(440, 565, 3, 2, 0.0f, 0.99f, 576, nullptr, trans_loss),
    NUM(620, 615, 5, 0, 55, crit_alt_prop),
    NUM(620, 565, 5, 2, 56, MP_max),
    NUM(420, 515, 5, 0, 57, RSC_redline_ENGN),
    NUM(620, 515, 5, 0, 59, RSC_maxgreen_ENGN),
    NUM(420, 465, 5, 0, 58, RSC_idlespeed_ENGN),
    NUM(620, 465, 5, 0, 60, RSC_mingreen_ENGN),
    NUM(410, 315, 6, 0, 62, thrust_max),
    NUM(410, 265, 6, 0, 63, burner_inc),
    NUM(430, 215, 4, 2, 66, max_mach_eff),
    NUM(620, 315, 5, 0, 55, crit_alt_jet),
    NUM(620, 265, 5, 2, 64, face_jet),
    NUM(640, 215, 3, 2, 95, lift_fan_rat),
    NUM(440, 115, 8, 1, 67, rock_max_sl),
    NUM(650, 115, 8, 1, 54, rock_max_opt),
    NUM(860, 115, 8, 1, 68, rock_max_vac),
    NUM(440, 65, 6, 0, 69, rock_h_opt),
    NUM(650, 65, 4, 1, 70, face_rocket),
    RNG(920, 615, 3, 1, 0.1f, 99.9f, -1, kFuelIntro, fuel_intro_time_prop),
    RNG(920, 565, 3, 1, 0.1f, 99.9f, 61, nullptr, throt_time_prop),
    RNG(920, 515, 3, 1, 0.1f, 99.9f, 65, nullptr, inertia_rat_prop),
    RNG(920, 315, 3, 1, 0.1f, 99.9f, -1, kFuelIntro, fuel_intro_time_jet),
    RNG(920, 265, 3, 1, 0.1f, 99.9f, 61, nullptr, throt_time_jet),
    RNG(920, 215, 3, 1, 0.1f, 99.9f, 348, nullptr, spool_time_jet),
};
// Counted from the table, so an added row is drawn without further change. kThrottleRows is fixed
// by hand and must match the leading throttle rows.
const int kTab0Rows = (int)(sizeof kTab0 / sizeof kTab0[0]);
const int kThrottleRows = 4;

const hw_row kTab2[] = {
    LNUM(200, 615, 4, 0, "redline ITT|(degrees C by default, but you may enter values here in any units you like)",
         max_ITT),
    LNUM(200, 565, 4, 0, "redline EGT|(degrees F by default, but you may enter values here in any units you like)",
         max_EGT),
    LNUM(200, 515, 4, 0, "redline CHT|(degrees F by default, but you may enter values here in any units you like)",
         max_CHT),
    LNUM(600, 615, 3, 0,
         "redline oil temp|(degrees F by default, but you may enter values here in any units you like)", max_OILT),
    LNUM(600, 565, 3, 0,
         "redline oil pressure|(psi by default, but you may enter values here in any units you like)", max_OILP),
    NUM(500, 415, 3, 0, 578, snd_kias),
    NUM(480, 365, 5, 0, 579, snd_rpm_prp),
    NUM(480, 315, 5, 0, 580, snd_rpm_eng),
    NUM(480, 265, 5, 2, 581, snd_n1),
    RNG(500, 65, 3, 2, 0.01f, 9.99f, -1, "exhaust dirtiness|(ratio to default)", exhaust_rat),
};
const int kTab2Rows = (int)(sizeof kTab2 / sizeof kTab2[0]);

const hw_spot kEngines = {125, 672, 1, 0}, kThrustPoints = {300, 672, 1, 0};
// Two fields share a row only where both fit the column's 108 units with
// nothing between them; the lists stand on rows of their own.
const hw_spot kColumn[COLUMN_FIELDS] = {
    {43, 616, 0, 0}, {43, 638, 0, 0}, {9, 550, 1, 0}, {43, 594, 0, 0}, {90, 562, 0, 0}, {90, 542, 0, 0},
    {9, 500, 5, 3},  {40, 550, 3, 2}, {9, 450, 5, 2}, {9, 400, 5, 2},  {9, 350, 5, 2},  {9, 300, 4, 1},
    {66, 300, 3, 1}, {9, 250, 4, 1},  {75, 250, 0, 0}, {9, 200, 3, 1}, {56, 200, 3, 1}, {9, 150, 3, 1},
    {56, 150, 3, 1}, {9, 100, 5, 0},  {9, 50, 3, 0},  {56, 50, 4, 0},
};
// Indexed by engine type 0 to 8. Type 3 has 0 here and gets no fuel consumption field in its
// column.
const float kDefaultSFC[9] = {0.44f, 0.40f, 0.702f, 0.0f, 0.85f, 0.55f, 9.97f, 13.5f, 0.604f};
}  // namespace hw_engines

namespace {
using namespace hw_engines;

// Draws the panels before the rows so that the fields lie on top of them. Each panel starts from
// the edges returned by an earlier one, while the rows keep their own fixed places.
void tab0() {
  float x2 = 0, y2 = 0, x3 = 0, y3 = 0, y4 = 0;
  HW_panel(-1, -1, 300, 523, HW_text(405), &x2, &y2);
  HW_panel(-1, y2, 300, -1, HW_text(404));
  HW_panel(x2, -1, -1, 156, HW_text(408), &x3, &y3);
  HW_panel(x2, y3, -1, 190, HW_text(407), &x3, &y4);
  HW_panel(x2, y4, -1, -1, HW_text(406));
  for (int k = 0; k < kTab0Rows; k++) {
    if (k >= kThrottleRows) {
      HW_row(kTab0[k]);
      continue;
    }
    // Two throttle fields share a row of the narrow panel: each takes its
    // unit into the label before it, leaving nothing to run into the next.
    const std::string joined = HW_caption(HW_text(kTab0[k].text)) + HW_help(HW_text(kTab0[k].text));
    // The table is constant, so a copy takes the new label. Its literal points into `joined`,
    // which therefore has to live until HW_row has returned.
    hw_row r = kTab0[k];
    r.text = -1;
    r.literal = joined.c_str();
    HW_row(r);
  }
}

// The panels are stacked from the bottom up, as y grows upwards: smoke at row 65, recording speeds
// at 265 to 415, temperatures at 515 to 615. Changing a panel's height means checking the rows
// against it.
void tab2() {
  float x2 = 0, y2 = 0;
  HW_panel(-1, -1, -1, 150, "EXHAUST SMOKINESS", &x2, &y2);
  HW_panel(-1, y2, -1, 300, "RECORDING SPEEDS", &x2, &y2);
  HW_panel(-1, y2, -1, -1, "ENGINE TEMPERATURES");
  for (int k = 0; k < kTab2Rows; k++) HW_row(kTab2[k]);
}

// Each field's label text, and the rows of captions: the fields of a row
// in the order their captions go down (the first field's baseline is the row's).
const int kText[COLUMN_FIELDS] = {526, 527, 71, 40, 89, 92, 72, 91, 73, 74, 75,
                                  76,  77,  78, 647, 79, 80, 81, 82, 83, 84, 85};
// A row's height comes from its first field, even when that field is not shown. CLUTCH and DUCTED
// sit a little above and below BLADES, yet their captions belong to the same row.
const std::vector<std::vector<column_field>> kCaptionRows = {
    {ENGN_TYPE}, {PROP_TYPE}, {DIRECTION}, {BLADES, GEAR_RAT, CLUTCH, DUCTED}, {SFC}, {ZARM}, {XARM}, {YARM},
    {VERT_CANT, SIDE_CANT}, {SEMILEN, INC_VECT}, {CROOT, CTIP}, {MIN_PITCH, MAX_PITCH}, {DES_RPM},
    {DES_KTS_ACF, DES_KTS_PRP},
};

// One thrust point's column; `shown` gathers the fields any column drew, whose
// captions then stand once before the first column.
void column(int e, bool (&shown)[COLUMN_FIELDS]) {
  // Works on the design in place: the chords and the direction are converted for display, edited,
  // then converted back at the end. An early return between those steps would leave the chords
  // twelve times too large.
  veh_struct& v = veh[0];
  // A thrust point without a propeller is marked with type 9, just past the list's 0 to 8. If it
  // gets one later, the limit brings that 9 back to 8.
  const bool prop = have_this_part(0, e, 6) != 0;
  if (prop)
    v.prop_type[e] = intlim(v.prop_type[e], 0, 8);
  else
    v.prop_type[e] = 9;
  const float x = column_x(e);
  // The least propeller design speed: 10 percent above the aircraft's design speed, but not under
  // 400. At 500 it is 550, at 200 it stays 400. It is taken before the aircraft speed is edited
  // below, so a change there counts from the next pass.
  const float v_min = fltmax2(400.0f, 1.1f * v.des_kts_acf[e]);
  const bool engine = have_this_part(0, e, 0) != 0;
  // Needs both an engine and a type other than 3; otherwise the consumption field and its caption
  // are left out.
  const bool fuel = engine && v.engn_type[e] != 3;
  // Propeller type 6 hides the clutch and the gear ratio. Taken before the type list is handled,
  // so a new pick changes the fields on the next pass.
  const bool fan = v.prop_type[e] == 6;
  // Shifts the field into this column and marks it as shown. A field placed without going through
  // here would be left without a caption.
  auto at = [&](column_field f) {
    shown[f] = true;
    return hw_spot{x + kColumn[f].x, kColumn[f].y, kColumn[f].dig, kColumn[f].dec};
  };
  // The boxes get just the help half of the text, since tab1 draws the caption once for all
  // columns.
  auto help = [&](column_field f) { return HW_help(HW_text(kText[f])); };
  auto flt = [&](column_field f, float* var, int sign) {
    const hw_spot s = at(f);
    return BTN_flt(s.x, s.y, var, s.dig, s.dec, sign, help(f));
  };
  auto rng = [&](column_field f, float* var, float lo, float hi) {
    const hw_spot s = at(f);
    return BTN_flt_range(s.x, s.y, var, s.dig, s.dec, lo, hi, help(f));
  };
  auto box = [&](column_field f, int* var) {
    const hw_spot s = at(f);
    return BTN_bool(s.x, s.y, var, help(f), 0);
  };
  auto list = [&](column_field f, int* var, int items) {
    const hw_spot s = at(f);
    return BTN_textlist(s.x, s.y, var, HW_list(items), help(f));
  };

  if (prop) list(PROP_TYPE, &v.prop_type[e], 294);
  // A pick, even of the type already chosen, starts the fuel consumption afresh.
  if (engine && list(ENGN_TYPE, &v.engn_type[e], 86)) v.SFC[e] = kDefaultSFC[intlim(v.engn_type[e], 0, 8)];
  // The chords are typed in inches and kept in feet.
  v.Croot[e] *= 12.0f;
  // Both chords are scaled even without a propeller, because the division at the end is just as
  // unconditional. A chord of 1.5 ft is shown as 18.
  v.Ctip[e] *= 12.0f;
  // The list needs 0 or 1 where the design keeps a sign: negative is item 1, anything else item 0.
  // A stored zero therefore comes back as 1.0.
  int direction = v.prop_dir[e] < 0.0f ? 1 : 0;
  if (prop) {
    rng(BLADES, &v.num_blades[e], 2.0f, 9.0f);
    list(DIRECTION, &direction, 87);
    if (!fan) box(CLUTCH, &v.prop_clutch_EQ[e]);
    box(DUCTED, &v.is_ducted[e]);
  }
  if (fuel) flt(SFC, &v.SFC[e], 0);
  if (prop && !fan) rng(GEAR_RAT, &v.prop_gear_rat[e], 0.01f, 9.99f);
  // These three arrays run in step: entry k gives the axis letter, the column field and the value.
  // Keep them in the same order, or a label would name the wrong axis.
  const char axes[3] = {'z', 'x', 'y'};
  const column_field arms[3] = {ZARM, XARM, YARM};
  float* const arm[3] = {&v.Zarm[e], &v.Xarm[e], &v.Yarm[e]};
  for (int k = 0; k < 3; k++) {
    const hw_spot s = at(arms[k]);
    BTN_flt(s.x, s.y, arm[k], s.dig, s.dec, 1, HW_help(xyz_name(HW_text(kText[arms[k]]), axes[k])));
  }
  flt(VERT_CANT, &v.vert_cant_init[e], 1);
  flt(SIDE_CANT, &v.side_cant_init[e], 1);
  // Length, chords, pitch, speed and turning rate describe a propeller, so a thrust point without
  // one skips them; the cants and the vectoring box are drawn for each.
  if (prop) rng(SEMILEN, &v.semilen_SEG[e], 0.1f, 999.9f);
  box(INC_VECT, &v.inc_vect[e][0]);
  if (prop) {
    rng(CROOT, &v.Croot[e], 0.1f, 99.9f);
    rng(CTIP, &v.Ctip[e], 0.1f, 99.9f);
    rng(MIN_PITCH, &v.min_pitch[e], -90.0f, 90.0f);
    rng(MAX_PITCH, &v.max_pitch[e], 0.0f, 90.0f);
    rng(DES_RPM, &v.des_rpm_prp[e], 100.0f, 99999.0f);
    flt(DES_KTS_ACF, &v.des_kts_acf[e], 1);
    // The lower limit moves with the aircraft's design speed, see v_min.
    rng(DES_KTS_PRP, &v.des_kts_prp[e], v_min, 9999.0f);
  }
  // Back to feet, undoing the scaling above for both chords whether or not they were edited.
  v.Croot[e] /= 12.0f;
  v.Ctip[e] /= 12.0f;
  v.prop_dir[e] = direction == 1 ? -1.0f : 1.0f;
}

// The columns come first because they fill in `shown`, from which the captions are then chosen.
void tab1() {
  veh_struct& v = veh[0];
  HW_panel(-1, -1, -1, -1, HW_text(409));
  BTN_int_range(kEngines.x, kEngines.y, &v.num_engines, 1, 0, 8, HW_text(39));
  BTN_int_range(kThrustPoints.x, kThrustPoints.y, &v.num_thrustpoints, 1, 0, 8, HW_text(52));
  // Cleared on each pass, so a caption goes away once no column draws its field.
  bool shown[COLUMN_FIELDS] = {};
  // The second bound keeps a count above 8 read from a file within the eight columns.
  for (int e = 0; e < v.num_thrustpoints && e < 8; e++) column(e, shown);
  // Each field's caption with its unit, once, while some column shows it.
  for (const std::vector<column_field>& row : kCaptionRows) {
    // Only captions in use are gathered, so the rest close up. If each propeller is of type 6, the
    // blades row holds BLADES and DUCTED alone, without gear ratio and clutch.
    std::vector<std::string> lines;
    for (column_field f : row)
      if (shown[f]) lines.push_back(HW_caption(HW_text(kText[f])));
    HW_caption_lines(kCaptionX, kColumn[row[0]].y, lines);
  }
}
}  // namespace

// Draws one tab per call; a number other than 0, 1 or 2 draws nothing.
void HW_engines_window(int tab) {
  if (tab == 0) tab0();
  if (tab == 1) tab1();
  if (tab == 2) tab2();
}
