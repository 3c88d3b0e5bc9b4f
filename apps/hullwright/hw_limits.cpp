// The instrument limits window: for each of the 26 custom instruments, the
// scale of its needle gauge (tab 0) and the format of its digital readout
// (tab 1).
#include <sstream>
#include <string>
#include <vector>

#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"

namespace hw_limits {
const int kDigits[kInstruments][2] = {
    {4, 0}, {4, 2}, {5, 0}, {5, 0}, {5, 0}, {3, 0}, {3, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 0}, {4, 0}, {4, 0},
    {3, 0}, {3, 0}, {3, 0}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {5, 0}, {3, 2}, {3, 2},
};

hw_spot gauge(int i, gauge_field f) {
  const float x = row_x(i), y = row_y(i);
  const int d = kDigits[i][0], e = kDigits[i][1];
  switch (f) {
    case USE: return {x + 80, y, 0, 0};
    // The value fields end at a fixed column, whatever their width; their
    // names head the columns, as a row has no room for them.
    case LO_VAL: return {x + 150 - 10.0f * (float)d, y, d, e};
    case HI_VAL: return {x + 218 - 10.0f * (float)d, y, d, e};
    case LO_ANG: return {x + 236, y, 3, 0};
    case HI_ANG: return {x + 284, y, 4, 0};
    case MIRROR: return {x + 342, y + 15, 0, 0};
    case NON_LIN: return {x + 342, y, 0, 0};
    case LABEL: return {x + 342, y - 15, 0, 0};
    case DOUB_VAL: return {x + 474 - 10.0f * (float)d, y, d, e};
  }
  return {x, y, 0, 0};
}

hw_spot readout(int i, readout_field f) {
  const float x = row_x(i), y = row_y(i);
  switch (f) {
    case DIG_USE: return {x + 80, y, 0, 0};
    case OFFSET: return {x + 104, y, 6, 3};
    case SCALE: return {x + 224, y, 6, 3};
    case DIG: return {x + 341, y, 1, 0};
    case DEC: return {x + 405, y, 1, 0};
  }
  return {x, y, 0, 0};
}

std::vector<std::string> name_lines(int i) {
  std::vector<std::string> lines;
  std::string word;
  std::istringstream words(HW_text(467 + i));
  while (words >> word) {
    if (!lines.empty() && str_dx(lines.back() + " " + word) <= kNameDx)
      lines.back() += " " + word;
    else
      lines.push_back(word);
  }
  lines.push_back(HW_caption(HW_text(94)));
  return lines;
}
}  // namespace hw_limits

namespace {
using namespace hw_limits;

int num(const hw_spot& s, float* v, const std::string& label) {
  return BTN_flt(s.x, s.y, v, s.dig, s.dec, 1, label);
}
int box(const hw_spot& s, int* v, const std::string& label) { return BTN_bool(s.x, s.y, v, label, 0); }

// The row's name before its check box, which keeps the help.
void use_box(int i, const hw_spot& s, int* v) {
  HW_caption_lines(s.x - 12.0f, s.y, name_lines(i));
  box(s, v, HW_help(HW_text(94)));
}

void gauges(veh_struct& v, int i) {
  use_box(i, gauge(i, USE), &v.cus_rnd_use[i]);
  if (!v.cus_rnd_use[i]) return;
  num(gauge(i, LO_VAL), &v.cus_rnd_lo_val[i], "");
  num(gauge(i, HI_VAL), &v.cus_rnd_hi_val[i], "");
  num(gauge(i, LO_ANG), &v.cus_rnd_lo_ang[i], "");
  num(gauge(i, HI_ANG), &v.cus_rnd_hi_ang[i], "");
  box(gauge(i, MIRROR), &v.cus_rnd_mirror[i], HW_text(297));
  box(gauge(i, NON_LIN), &v.cus_non_lin[i], "|-halve over");
  box(gauge(i, LABEL), &v.cus_rnd_label[i], HW_text(298));
  if (v.cus_non_lin[i])
    num(gauge(i, DOUB_VAL), &v.cus_doub_val[i],
        "{ A fast aircraft's airspeed dial often compresses its high end to fit more speeds on the dial: "
        "give the speed above which the scale is halved.");
}

// The value fields' names over the first row of a column that shows them:
// the two values' names end where their fields end, the angles' begin where theirs do.
void gauge_heads(int i) {
  const float y = row_y(i) + 32.0f;
  BTN_util_draw_label(gauge(i, LO_VAL).x + 10.0f * (float)gauge(i, LO_VAL).dig, y, 0, "-" + HW_caption(HW_text(284)));
  BTN_util_draw_label(gauge(i, HI_VAL).x + 10.0f * (float)gauge(i, HI_VAL).dig, y, 0, "-" + HW_caption(HW_text(285)));
  BTN_util_draw_label(gauge(i, LO_ANG).x - 8.0f, y, 1, HW_caption(HW_text(292)));
  BTN_util_draw_label(gauge(i, HI_ANG).x - 2.0f, y, 1, HW_caption(HW_text(293)));
}

void readouts(veh_struct& v, int i) {
  use_box(i, readout(i, DIG_USE), &v.cus_dig_use[i]);
  if (!v.cus_dig_use[i]) return;
  num(readout(i, OFFSET), &v.cus_dig_offset[i], HW_text(347));
  num(readout(i, SCALE), &v.cus_dig_scale[i], HW_text(394));
  const hw_spot d = readout(i, DIG), e = readout(i, DEC);
  BTN_int_range(d.x, d.y, &v.cus_dig_dig[i], 1, 1, 6, HW_text(395));
  BTN_int_range(e.x, e.y, &v.cus_dig_dec[i], 1, 0, 6, HW_text(396));
}
}  // namespace

void HW_limits_window(int tab) {
  float x2 = 0, y2 = 0;
  HW_panel(-1, -1, mnw.win_dx / 2.0f - 16.0f, -1, "", &x2, &y2);
  HW_panel(x2, -1, -1, -1, "");
  veh_struct& v = veh[0];
  for (int i = 0; i < kInstruments; i++) {
    if (tab == 0) gauges(v, i);
    if (tab == 1) readouts(v, i);
  }
  if (tab != 0) return;
  for (int column = 0; column < 2; column++)
    for (int i = 13 * column; i < 13 * column + 13; i++)
      if (v.cus_rnd_use[i]) {
        gauge_heads(13 * column);
        break;
      }
}
