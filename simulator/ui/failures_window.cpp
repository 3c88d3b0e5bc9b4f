// The failures window: a mode and, where the mode needs one, a value for each
// of the 167 failure slots, the mean time between failures of the random
// mode, and a button that repairs everything. The flight loop carries the
// failures out; this window only writes the slots.
#include <string>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_lang.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

void util_set_fail_sit(int c, float x, float y, std::string label2) {
  // The value field follows the mode as it stood before this pass's list.
  int mode = (unsigned char)flt[0].fail_stat[c];
  const std::string value_label = mode >= 1 && mode <= 4 ? stl.text[88 + mode] : std::string();
  BTN_textlist(x, y, &mode, stl.text[93], label2);
  if (!value_label.empty()) BTN_flt(x + 78.0f, y, &flt[0].fail_tm_v[c], 6, 2, 0, value_label);
  flt[0].fail_stat[c] = (signed char)mode;
}

namespace {

// Where slot c's row goes and what it is labelled; false when the slot has
// no row (an engine the aircraft lacks, or a slot no tab shows).
bool fail_row(int c, float* x, int* row, int* text) {
  const int engines = veh[0].num_engines;
  struct group {
    int first, last;
    float x;
    int row0;       // the row of `first`
    int text;       // the label, or with `per_slot` text + c
    bool per_slot;
    bool engine;    // one slot per engine, shown below num_engines only
  } static const groups[] = {
      {0, 8, 160, 0, 292, true, false},     {9, 16, 480, 0, 971, true, false},
      {17, 31, 160, 0, 284, true, false},   {32, 41, 480, 0, 284, true, false},
      {42, 49, 800, 0, 284, true, false},   {50, 50, 800, 8, 199, false, false},
      {51, 58, 160, 0, 334, false, true},   {59, 66, 160, 8, 335, false, true},
      {67, 74, 480, 0, 584, false, true},   {75, 82, 480, 8, 338, false, true},
      {99, 106, 160, 0, 336, false, true},  {107, 114, 160, 8, 337, false, true},
      {115, 122, 480, 0, 520, false, true}, {123, 130, 480, 8, 523, false, true},
      {131, 142, 160, 0, 697, true, false}, {143, 150, 480, 0, 697, true, false},
      {151, 166, 800, 0, 697, true, false},
  };
  for (const group& g : groups) {
    if (c < g.first || c > g.last) continue;
    if (g.engine && c - g.first >= engines) return false;
    *x = g.x;
    *row = g.row0 + c - g.first;
    *text = g.per_slot ? g.text + c : g.text;
    return true;
  }
  return false;
}

}  // namespace

void manage_rel() {
  BTN_fillwin(1, 1);
  const int tab_text[6] = {544, 976, 977, 893, 894, 895};
  for (int t = 0; t < 6; t++) BTN_tab(t, 0, &set.relW_tab, stl.text[tab_text[t]]);
  if (set.relW_tab == 0)
    BTN_flt(mnw.win_dx * 0.5f - 100.0f, mnw.win_dy * 0.5f, &rel.real_MTBF_hours, 5, 0, 0, stl.text[190]);

  if (BTN_action(918.0f, mnw.win_dy - 35.0f, 0, 1, stl.text[283])) {
    for (signed char& s : flt[0].fail_stat) s = 0;
    flt[0].over_g = flt[0].over_vne = flt[0].over_vfe = flt[0].over_vle = 0;
  }

  static const int range[6][2] = {{0, -1}, {0, 16}, {17, 50}, {51, 82}, {99, 130}, {131, 166}};
  const int tab = set.relW_tab >= 0 && set.relW_tab < 6 ? set.relW_tab : 0;
  for (int c = range[tab][0]; c <= range[tab][1]; c++) {
    float x = 0.0f;
    int row = 0, text = 0;
    if (fail_row(c, &x, &row, &text))
      util_set_fail_sit(c, x, mnw.win_dy - 90.0f - 40.0f * (float)row, stl.text[text]);
  }
  // The skid distances start again from nothing whenever the window was open.
  for (int p = 67; p <= 72; p++) flt[0].tire_drag_dis[p] = 0.0f;
}
