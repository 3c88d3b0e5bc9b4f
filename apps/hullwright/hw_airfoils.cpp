// The airfoil window: the root and tip airfoils of each propeller and
// lifting part for two Reynolds-number sets, loaded as soon as chosen, and
// the wings' variable-geometry switches with one second angle at a time.
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_io.h"

namespace hw_airfoils {
const hw_spot kRow[ROW_FIELDS] = {
    {104, 25, 0, 0}, {104, 0, 0, 0}, {485, 25, 0, 0}, {485, 0, 0, 0},
    {795, 34, 0, 0}, {795, 16, 0, 0}, {795, -2, 0, 0}, {960, 16, 0, 0},
};
namespace {
int dis = -1;
}  // namespace
int shown_angle() { return dis; }

int part_of(int tab, int b) {
  static const int kWings[7] = {9, 11, 13, 15, 17, 18, 19};
  if (b < 0 || b > 7) return -1;
  if (tab == 0) return b;
  if (tab == 1) return b < 7 ? kWings[b] : -1;
  return 20 + b;
}

float row_y(int b) { return mnw.win_dy - 116.0f - 75.0f * (float)b; }
}  // namespace hw_airfoils

namespace {
using namespace hw_airfoils;

// A chooser over a 40-character name field: 1 when it was pressed.
int foil_chooser(float x, float y, char (&name)[kNameSize], const std::string& label) {
  return HW_name_chooser(x, y, name, sizeof name, 2, label);
}

std::string name_of(const char (&name)[kNameSize]) { return std::string(name, strnlen(name, sizeof name)); }

void row(int tab, int b) {
  veh_struct& v = veh[0];
  const int en = part_of(tab, b);
  if (en < 0) return;
  const float y = row_y(b);
  const int title = tab == 0 ? 432 : tab == 2 ? 122 : 438 + b;
  HW_panel(10, y - 12.0f, -1, 66, HW_text(title));
  if (!have_this_part(0, en, 6)) return;

  auto at_x = [&](row_field f) { return kRow[f].x; };
  auto at_y = [&](row_field f) { return y + kRow[f].y; };
  // Either root chooser loads the root from its set-0 file; likewise the tips.
  if (foil_chooser(at_x(ROOT0), at_y(ROOT0), v.Rafl0[en], HW_text(397)) ||
      foil_chooser(at_x(ROOT1), at_y(ROOT1), v.Rafl1[en], HW_text(398)))
    load_foil_for_part(name_of(v.Rafl0[en]), 0, en, 0, 0);
  if (foil_chooser(at_x(TIP0), at_y(TIP0), v.Tafl0[en], HW_text(399)) ||
      foil_chooser(at_x(TIP1), at_y(TIP1), v.Tafl1[en], HW_text(433)))
    load_foil_for_part(name_of(v.Tafl0[en]), 0, en, 1, 0);
  if (tab == 0) return;

  // One second angle for all rows: the kind last turned on. The boxes stand
  // 18 apart, so each name keeps to one line; the angle's name and unit go
  // in their words before the field, clear of them.
  auto flag = [&](row_field f, int* var, int text) {
    std::string line1, line2, help;
    label0to12h(HW_text(text), &line1, &line2, &help);
    return BTN_bool(at_x(f), at_y(f), var, "|-" + HW_caption(HW_text(text)) + "{ " + help, 0) && *var;
  };
  if (flag(VARSWEEP, &v.varsweep[en], 212)) dis = 0;
  if (flag(VARDIHED, &v.vardihed[en], 213)) dis = 1;
  if (flag(VARINC, &v.varinc[en], 583)) dis = 2;
  const float fx = at_x(SECOND_ANGLE), fy = at_y(SECOND_ANGLE);
  auto second = [&](float* var, int dig, float lim, int text) {
    HW_caption_lines(fx - 12.0f, fy, HW_words(HW_caption(HW_text(text))));
    BTN_flt_range(fx, fy, var, dig, 1, -lim, lim, HW_help(HW_text(text)));
  };
  if (v.varsweep[en] && dis == 0) second(&v.sweep2[en], 3, 90.0f, 214);
  if (v.vardihed[en] && dis == 1) second(&v.dihed2[en], 4, 180.0f, 215);
  if (v.varinc[en] && dis == 2) second(&v.inc2[en], 3, 90.0f, 582);
}
}  // namespace

void HW_airfoil_window(int tab) {
  for (int b = 0; b < 8; b++) row(tab, b);
}
