// The lifting-part windows: wings and stabilisers, the additional lifting
// parts and the pylons. Each shows the part's geometry, its elements with the
// control surfaces they carry (or, for pylons, which thrust points have one)
// and the whole aircraft drawn from above and the side.
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/acf_draw.h"

namespace hw_lifting {
// Window positions looked up by geometry_field; the entries must keep the order of its constants.
const hw_spot kGeometry[GEOMETRY_FIELDS] = {
    {100, 615, 5, 2}, {100, 565, 5, 2}, {100, 515, 5, 2}, {290, 565, 5, 2},
    {290, 515, 5, 2}, {480, 615, 5, 2}, {480, 565, 5, 2}, {480, 515, 5, 2},
};
const hw_spot kIsLeft = {80, 465, 0, 0}, kElements = {40, 365, 2, 0};
// x is an offset from the element's own column, y a window position. The first entry is the
// incidence; the boxes follow in rows 20 apart, from 330 down to 30.
const hw_spot kElement[ELEMENT_FIELDS] = {
    {0, 365, 3, 1}, {16, 330, 0, 0}, {16, 310, 0, 0}, {16, 290, 0, 0}, {16, 270, 0, 0}, {16, 250, 0, 0},
    {16, 230, 0, 0}, {16, 210, 0, 0}, {16, 190, 0, 0}, {16, 170, 0, 0}, {16, 150, 0, 0}, {16, 130, 0, 0},
    {16, 110, 0, 0}, {16, 90, 0, 0},  {16, 70, 0, 0},  {16, 50, 0, 0},  {16, 30, 0, 0},
};

// Turns a window and tab into a part number. In window 607 tabs 0 to 3 give 9, 11, 13 and 15, and
// tabs 4 to 6 give 17, 18 and 19. Window 608 gives 20 to 27. The pylon tabs give 28 and 36, eight
// apart because each tab holds one part for each of up to eight thrust points.
int part_of(int win, int tab) {
  if (win == 607) return tab <= 3 ? 9 + 2 * tab : tab + 13;
  if (win == 608) return 20 + tab;
  return 28 + 8 * tab;
}
}  // namespace hw_lifting

namespace {
using namespace hw_lifting;
using flags = int32_t (veh_struct::*)[73][10];

// The check boxes of an element in row order (after its incidence), with
// their captions.
struct element_box {
  element_field row;
  flags member;
  int text;
};
// The row places a box on the screen, but the boxes are handled in this order, so the ailerons
// come before the flap.
const element_box kBoxes[] = {
    {AIL1, &veh_struct::ail1, 113},         {AIL2, &veh_struct::ail2, 114},
    {SPO1, &veh_struct::spo1, 115},         {SPO2, &veh_struct::spo2, 392},
    {YAWB, &veh_struct::yawb, 119},         {ELEV, &veh_struct::elev, 117},
    {RUDD, &veh_struct::rudd, 118},         {FLAP, &veh_struct::flap, 111},
    {SLAT, &veh_struct::slat, 112},         {SBRK, &veh_struct::sbrk, 116},
    {INC_AIL1, &veh_struct::inc_ail1, 335}, {INC_AIL2, &veh_struct::inc_ail2, 147},
    {INC_ELEV, &veh_struct::inc_elev, 142}, {INC_RUDD, &veh_struct::inc_rudd, 143},
    {INC_VECT, &veh_struct::inc_vect, 336}, {INC_TRIM, &veh_struct::inc_trim, 296},
};

int geometry(geometry_field f, float* var, float lo, float hi, const std::string& label) {
  const hw_spot& s = kGeometry[f];
  return BTN_flt_range(s.x, s.y, var, s.dig, s.dec, lo, hi, label);
}

// The count is edited first, so a new number of elements is drawn in the same pass. The loop also
// stops at 10, the size of the element arrays, whatever count the design holds.
void elements(int n) {
  veh_struct& v = veh[0];
  BTN_int_range(kElements.x, kElements.y, &v.els[n], kElements.dig, 2, 10, HW_text(109));
  for (int e = 0; e < v.els[n] && e < 10; e++) {
    const float x = element_x(e);
    std::string label;
    label_part(HW_text(110), &label, e == 0, 0);
    BTN_flt(x + kElement[INCIDENCE].x, kElement[INCIDENCE].y, &v.incidence[n][e], 3, 1, 1, label);
    for (const element_box& b : kBoxes) {
      label_part(HW_text(b.text), &label, e == 0, 0);
      int* var = &(v.*b.member)[n][e];
      if (!BTN_bool(x + kElement[b.row].x, kElement[b.row].y, var, label, 0)) continue;
      // An element carries ailerons or a flap, not both.
      if (b.row == AIL1 || b.row == AIL2) v.flap[n][e] = 0;
      // The ailerons were drawn before the flap, so they show as cleared only from the next pass.
      if (b.row == FLAP) v.ail2[n][e] = v.ail1[n][e] = 0;
    }
  }
}
}  // namespace

void HW_lifting_window(int win, int tab) {
  veh_struct& v = veh[0];
  const int n = part_of(win, tab);
  // A pylon's position is shown and typed as an offset from the first engine.
  const bool pylon = win == 609;
  // The offset lives in the design itself between here and the matching addition. With the engine
  // at 12 and the pylon at 14.5 the field shows 2.5, and typing 3 stores 15.
  if (pylon) v.Xarm[n] -= v.Xarm[0], v.Yarm[n] -= v.Yarm[0], v.Zarm[n] -= v.Zarm[0];

  float x2 = 0, y2 = 0, unused = 0;
  HW_panel(-1, -1, 580, 406, HW_text(411), &x2, &y2);
  HW_panel(-1, y2, 580, -1, HW_text(410));
  BTN_subwin(HW_tab_dy(), 15, x2, -1, -1, -1, "", &unused, &unused);

  geometry(SEMILEN, &v.semilen_SEG[n], 0.0f, 999.99f, HW_text(101));
  geometry(CROOT, &v.Croot[n], 0.0f, 999.99f, HW_text(102));
  geometry(CTIP, &v.Ctip[n], 0.0f, 999.99f, HW_text(103));
  geometry(SWEEP, &v.sweep1[n], -90.0f, 90.0f, HW_text(104));
  geometry(DIHED, &v.dihed1[n], -180.0f, 180.0f, HW_text(105));
  geometry(ZARM, &v.Zarm[n], -999.99f, 999.99f, xyz_name(HW_text(106), 'z'));
  geometry(XARM, &v.Xarm[n], -999.99f, 999.99f, xyz_name(HW_text(107), 'x'));
  geometry(YARM, &v.Yarm[n], -999.99f, 999.99f, xyz_name(HW_text(108), 'y'));
  if (win == 608) BTN_bool(kIsLeft.x, kIsLeft.y, &v.is_left[n], HW_text(358), 0);
  // Must run before the aircraft is drawn below, or the pylon would appear at its offset. A return
  // put in between would leave the offset in the design.
  if (pylon) v.Xarm[n] += v.Xarm[0], v.Yarm[n] += v.Yarm[0], v.Zarm[n] += v.Zarm[0];

  if (pylon) {
    // Box i switches part n + i, so the first tab covers 28 to 35 and the second 36 to 43. The
    // geometry fields above edit only part n.
    for (int i = 0; i < v.num_thrustpoints && i < 8; i++) {
      const hw_spot b = pylon_box(i);
      BTN_bool(b.x, b.y, &v.part_eq[n + i], i == 0 ? HW_text(385) : std::string(), 0);
    }
  } else if (have_this_part(0, n, 6)) {
    // A part the design does not have shows its geometry fields alone.
    elements(n);
  }
  plot_plane_2D(600.0f, 10.0f, mnw.win_dx - 10.0f, mnw.win_dy - 28.0f - HW_tab_dy(), 0);
}
