// The design windows that edit what makes the aircraft fly: each is a block
// of the pass, drawn and hit-tested once a pass while it is open, writing
// veh[0] in place. Every window keeps the positions of its fields in constant
// tables that its drawing code reads, so that whatever drives a window from
// outside (a test, a script) finds the fields where the user sees them.
#pragma once

#include <string>

// A field's place: the left edge of its first digit column and its baseline
// (a check box or list: its centre and baseline), digits and decimals.
struct hw_spot {
  float x, y;
  int dig, dec;
};

// Text entry n of the program's texts, "" outside the table.
std::string HW_text(int n);
// A titled panel of the open window (x, y, dx, dy; negative: the default),
// below the tab row; where the next panel to the right and above begins.
void HW_panel(float x, float y, float dx, float dy, const std::string& title, float* x2 = nullptr,
              float* y2 = nullptr);

// ---- weight and balance (window 620) --------------------------------------------------------
namespace hw_weight {
enum field {
  CG_FWD, CG, CG_AFT, CG_Y, M_EMPTY, M_FUEL, M_JATO, M_JETT, M_MAX, M_DISP, DISP_RAT, M_DISP_Y,
  JETT_SLUNG, JETT_WATER, JETT_ACF, NUM_TANKS,
  TANK_RAT0, TANK_Z0, TANK_X0, TANK_Y0, TANK_RAT1, TANK_Z1, TANK_X1, TANK_Y1,
  TANK_RAT2, TANK_Z2, TANK_X2, TANK_Y2, JETT_Z, JETT_X, JETT_Y, JETT_LEN,
  MANUAL_GYR, JXX, JYY, JZZ, FIELDS
};
extern const hw_spot kSpot[FIELDS];
}  // namespace hw_weight
void HW_weight_window();
