// The weight and balance window: the centre-of-gravity range, the weights,
// the fuel tanks, the jettisonable load and the radii of gyration.
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "platform/hl_types.h"

namespace hw_weight {
// Indexed by the field constants, so the order here must match theirs. Each tank takes four
// entries in a row, its ratio and then its Z, X and Y, which the tank loop relies on.
const hw_spot kSpot[FIELDS] = {
    {100, 565, 5, 2}, {100, 515, 5, 2}, {300, 565, 5, 2}, {300, 515, 5, 2},  // cg
    {100, 415, 9, 1}, {100, 365, 9, 1}, {100, 315, 9, 1}, {100, 265, 9, 1},  // weights
    {100, 215, 9, 1}, {100, 115, 9, 1}, {300, 115, 3, 2}, {140, 65, 5, 2},
    {260, 285, 0, 0}, {260, 265, 0, 0}, {260, 245, 0, 0},                    // load kinds
    {480, 565, 1, 0},                                                        // tanks
    {480, 515, 4, 3}, {660, 565, 5, 2}, {660, 515, 5, 2}, {660, 465, 5, 2},
    {480, 340, 4, 3}, {660, 390, 5, 2}, {660, 340, 5, 2}, {660, 290, 5, 2},
    {480, 165, 4, 3}, {660, 215, 5, 2}, {660, 165, 5, 2}, {660, 115, 5, 2},
    {890, 565, 5, 2}, {890, 515, 5, 2}, {890, 465, 5, 2}, {890, 365, 5, 2},  // load position
    {785, 215, 0, 0}, {890, 165, 5, 2}, {890, 115, 5, 2}, {890, 65, 5, 2},   // gyration
};
}  // namespace hw_weight

namespace {
using namespace hw_weight;

// Looks up the place and digit counts by field, so a caller gives only the value, sign flag and
// caption. The result is that of the button.
int number(field f, float* v, int sign, const std::string& label) {
  return BTN_flt(kSpot[f].x, kSpot[f].y, v, kSpot[f].dig, kSpot[f].dec, sign, label);
}
// As number(), but with explicit limits in place of a sign flag.
int range(field f, float* v, float lo, float hi, const std::string& label) {
  return BTN_flt_range(kSpot[f].x, kSpot[f].y, v, kSpot[f].dig, kSpot[f].dec, lo, hi, label);
}
int box(field f, int* v, const std::string& label) { return BTN_bool(kSpot[f].x, kSpot[f].y, v, label, 0); }
std::string xyz(int entry, char axis) { return xyz_name(HW_text(entry), axis); }
}  // namespace

void HW_weight_window() {
  veh_struct& v = veh[0];
  // The default centre of gravity always lies within its limits.
  if (v.cgZ_fwd > v.cgZ) v.cgZ_fwd = v.cgZ;
  // A default centre moved past a limit drags that limit along: with an aft limit of 12 and a
  // default of 13, the aft limit becomes 13. This runs before the fields are drawn, so a click
  // that breaks the order is corrected at the start of the next pass.
  if (v.cgZ_aft < v.cgZ) v.cgZ_aft = v.cgZ;
  // Shown only: a click on its digits changes this copy and nothing stored.
  float m_jato = v.jato_thrust * v.jato_dur * v.jato_sfc / 3600.0f;

  HW_panel(10, 10, 400, 150, HW_text(429));
  HW_panel(10, 170, 400, 290, HW_text(428));
  HW_panel(10, 470, 400, -1, HW_text(427));
  HW_panel(420, 10, 340, -1, HW_text(430));
  HW_panel(770, 10, -1, 250, "Radii of Gyration");
  HW_panel(770, 270, -1, -1, HW_text(431));

  number(CG_FWD, &v.cgZ_fwd, 1, xyz(192, 'z'));
  number(CG, &v.cgZ, 1, xyz(599, 'z'));
  number(CG_AFT, &v.cgZ_aft, 1, xyz(193, 'z'));
  number(CG_Y, &v.cgY, 1, xyz(194, 'y'));
  // The lower limit of 0.1 keeps the empty weight from being entered as zero; the maximum weight
  // has the same limits.
  range(M_EMPTY, &v.m_empty, 0.1f, 100000000.0f, HW_text(195));
  number(M_FUEL, &v.m_fuel_tot, 0, HW_text(196));
  // Worked out afresh on each pass from the thrust, duration and consumption: 1000 for 36 at 2
  // gives 1000 * 36 * 2 / 3600 = 20.
  number(M_JATO, &m_jato, 0, HW_text(197));
  number(M_JETT, &v.m_jettison, 0, HW_text(198));
  range(M_MAX, &v.m_max, 0.1f, 100000000.0f, HW_text(199));
  number(M_DISP, &v.m_displaced, 0, HW_text(200));
  number(DISP_RAT, &v.disp_rat, 0,
         "|displacement adjust ratio { This is the fraction of the total weight of the aircraft that the "
         "bouyancy of the craft can scale across. For example, if the bouyancy control can take you from 80% "
         "to 120% of the weight of the craft, then enter 0.20 here.");
  number(M_DISP_Y, &v.m_displaced_y, 1, xyz(503, 'y'));

  // At most one kind of jettisonable load: the one clicked clears the others.
  if (box(JETT_SLUNG, &v.jett_is_slung, HW_text(201))) v.jett_is_acf = v.jett_is_water = 0;
  // The slung box has already been drawn when this one is clicked, so it shows its cleared state
  // on the next pass. The position fields further down test the new flags at once.
  if (box(JETT_WATER, &v.jett_is_water, HW_text(343))) v.jett_is_acf = v.jett_is_slung = 0;
  if (box(JETT_ACF, &v.jett_is_acf, HW_text(646))) v.jett_is_water = v.jett_is_slung = 0;

  // The upper limit of 3 matches the tank loop and its caption table; raising it alone would show
  // no further tank.
  BTN_int_range(kSpot[NUM_TANKS].x, kSpot[NUM_TANKS].y, &v.num_tanks, 1, 0, 3, HW_text(202));
  // The second and third tanks share their position labels.
  static const int kTankLabels[3][3] = {{203, 204, 205}, {206, 207, 208}, {206, 207, 208}};
  for (int t = 0; t < 3; t++) {
    // With num_tanks at 2, tanks 0 and 1 are drawn. A hidden tank keeps its ratio and position,
    // which return when the count is raised again.
    if (v.num_tanks <= t) continue;
    // Tank 2 starts at TANK_RAT0 + 8, and adding 1, 2 and 3 to the base gives its Z, X and Y.
    const field base = (field)(TANK_RAT0 + 4 * t);
    range(base, &v.tank_rat[t], 0.0f, 1.0f, HW_text(317));
    number((field)(base + 1), &v.tank_Z[t], 1, xyz(kTankLabels[t][0], 'z'));
    number((field)(base + 2), &v.tank_X[t], 1, xyz(kTankLabels[t][1], 'x'));
    number((field)(base + 3), &v.tank_Y[t], 1, xyz(kTankLabels[t][2], 'y'));
  }
  // A water load shows no position fields. The array is ordered x, y, z, so the Z field edits
  // element 2, X element 0 and Y element 1.
  if (v.jett_is_slung || v.jett_is_acf) {
    number(JETT_Z, &v.jett_xyz[2], 1, xyz(209, 'z'));
    number(JETT_X, &v.jett_xyz[0], 1, xyz(210, 'x'));
    number(JETT_Y, &v.jett_xyz[1], 1, xyz(211, 'y'));
  }
  // Only a slung load has a length to set; for the other kinds the stored value stays but is
  // hidden.
  if (v.jett_is_slung) number(JETT_LEN, &v.jett_len, 1, HW_text(344));

  box(MANUAL_GYR, &v.manual_rad_gyr,
      "|use your own radii of gyration { If you check this, then Aviora will use your radii of gyration "
      "(for everything except fuel) for it's flight model. Otherwise, it will predict the radius of "
      "gyration itself. In either case, the radius of gyration of the fuel load is continuously updated "
      "during flight, based on the tank locations to the left. See the file 'Aviora.out' after flying the "
      "plane with this option turned OFF to see what radii of gyration Aviora guesses for your aircraft.");
  // Read after the box above, so ticking it shows the three fields in the same pass. Unticking it
  // hides them without changing their values.
  if (v.manual_rad_gyr) {
    // The suffixes follow the axes of rotation: Jxx is pitch, Jyy is yaw and Jzz is roll.
    number(JXX, &v.Jxx_unitmass, 1, "radius of gyration in pitch|(ft)");
    number(JYY, &v.Jyy_unitmass, 1, "radius of gyration in yaw|(ft)");
    number(JZZ, &v.Jzz_unitmass, 1, "radius of gyration in roll|(ft)");
  }
}
