// The weapon attachment window: 24 slots on two tabs of twelve rows, each
// with its position, angles, weapon file, and the control and part the
// weapon rides on.
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/aircraft/acf_weapon.h"

namespace hw_weapons {
const hw_spot kSlot[SLOT_FIELDS] = {
    {40, 0, 5, 2}, {110, 0, 5, 2}, {180, 0, 5, 2}, {680, 0, 4, 1}, {740, 0, 4, 1},
    {800, 0, 4, 1}, {275, 0, 0, 0}, {620, 4, 0, 0}, {870, 0, 0, 0}, {935, 0, 0, 0},
};
}  // namespace hw_weapons

namespace {
using namespace hw_weapons;

const char kParts[] =
    "wing1L-wing1R-wing2L-wing2R-wing3L-wing3R-wing4L-wing4R-hstbL-hstbR-vstb1-vstb2-gear1-gear2-gear3-gear4-gear5";
const char kControls[] =
    "none-flap-slat-ail1-ail2-elev-rudd-spo1-spo2-yawb-sbrk-stab-gear1-gear2-gear3-gear4-gear5-gear6";

void slot(int en, int tab) {
  veh_struct& v = veh[0];
  auto at = [&](slot_field f) { return slot_spot(en, tab, f); };
  auto num = [&](slot_field f, float* var) {
    const hw_spot s = at(f);
    BTN_flt(s.x, s.y, var, s.dig, s.dec, 1, "");
  };
  num(Z, &v.z_wpn_att[en]);
  num(X, &v.x_wpn_att[en]);
  num(Y, &v.y_wpn_att[en]);
  num(PSI, &v.psi_wpn_att[en]);
  num(THE, &v.the_wpn_att[en]);
  num(PHI, &v.phi_wpn_att[en]);
  // A press reads the slot's file again, the chosen one or, when the dialog
  // was cancelled, the one it had: the slot takes the file's kind and body.
  if (HW_name_chooser(at(WEAPON_FILE).x, at(WEAPON_FILE).y, v.wpn_name[en], sizeof v.wpn_name[en], 3, HW_text(645))) {
    IO_wpn(0, 0, en, std::string(v.wpn_name[en], strnlen(v.wpn_name[en], sizeof v.wpn_name[en])), "", 0);
    load_plane_geo(1, 0, 0, 0);
  }
  if (BTN_action(at(CLEAR).x, at(CLEAR).y, 0, 0, HW_text(612))) {
    // The angles, control and part stay for the next weapon put here.
    std::memset(v.wpn_name[en], 0, sizeof v.wpn_name[en]);
    v.z_wpn_att[en] = v.x_wpn_att[en] = v.y_wpn_att[en] = 0.0f;
    v.wpn[en].type = 0;
  }
  if (v.wpn_att_con[en] >= 1 && v.wpn_att_con[en] <= 11)
    BTN_textlist(at(PART).x, at(PART).y, &v.wpn_att_prt[en], kParts, "");
  BTN_textlist(at(CONTROL).x, at(CONTROL).y, &v.wpn_att_con[en], kControls, "|attach");
}
}  // namespace

void HW_weapons_window(int tab) {
  HW_panel(-1, -1, -1, -1, "");
  OGL_string(39, 40, 585, HW_text(541), 9999.0f, 100);
  OGL_string(39, 715, 585, "heading, pitch, and roll offsets (deg)", 9999.0f, 100);
  const int t = tab == 1 ? 1 : 0;
  for (int en = 12 * t; en < 12 * t + 12; en++) slot(en, t);
}
