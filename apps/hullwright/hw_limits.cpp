// The instrument limits window: for each of the 26 custom instruments, the
// scale of its needle gauge (tab 0) and the format of its digital readout
// (tab 1).
#include <string>

#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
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
    case USE: return {x + 5, y, 0, 0};
    // The value fields end at a fixed column, whatever their width.
    case LO_VAL: return {x + 90 - 10.0f * (float)d, y, d, e};
    case HI_VAL: return {x + 160 - 10.0f * (float)d, y, d, e};
    case LO_ANG: return {x + 205, y, 3, 0};
    case HI_ANG: return {x + 255, y, 4, 0};
    case MIRROR: return {x + 315, y + 15, 0, 0};
    case NON_LIN: return {x + 315, y, 0, 0};
    case LABEL: return {x + 315, y - 15, 0, 0};
    case DOUB_VAL: return {x + 440 - 10.0f * (float)d, y, d, e};
  }
  return {x, y, 0, 0};
}

hw_spot readout(int i, readout_field f) {
  const float x = row_x(i), y = row_y(i);
  switch (f) {
    case DIG_USE: return {x + 5, y, 0, 0};
    case OFFSET: return {x + 70, y, 6, 3};
    case SCALE: return {x + 190, y, 6, 3};
    case DIG: return {x + 320, y, 1, 0};
    case DEC: return {x + 345, y, 1, 0};
  }
  return {x, y, 0, 0};
}
}  // namespace hw_limits

namespace {
using namespace hw_limits;

int num(const hw_spot& s, float* v, const std::string& label) {
  return BTN_flt(s.x, s.y, v, s.dig, s.dec, 1, label);
}
int box(const hw_spot& s, int* v, const std::string& label) { return BTN_bool(s.x, s.y, v, label, 0); }

void gauges(veh_struct& v, int i, const std::string& label) {
  box(gauge(i, USE), &v.cus_rnd_use[i], label);
  if (!v.cus_rnd_use[i]) return;
  num(gauge(i, LO_VAL), &v.cus_rnd_lo_val[i], HW_text(284));
  num(gauge(i, HI_VAL), &v.cus_rnd_hi_val[i], HW_text(285));
  num(gauge(i, LO_ANG), &v.cus_rnd_lo_ang[i], HW_text(292));
  num(gauge(i, HI_ANG), &v.cus_rnd_hi_ang[i], HW_text(293));
  box(gauge(i, MIRROR), &v.cus_rnd_mirror[i], HW_text(297));
  box(gauge(i, NON_LIN), &v.cus_non_lin[i], "|-halve over");
  box(gauge(i, LABEL), &v.cus_rnd_label[i], HW_text(298));
  if (v.cus_non_lin[i])
    num(gauge(i, DOUB_VAL), &v.cus_doub_val[i],
        "{ A fast aircraft's airspeed dial often compresses its high end to fit more speeds on the dial: "
        "give the speed above which the scale is halved.");
}

void readouts(veh_struct& v, int i, const std::string& label) {
  box(readout(i, DIG_USE), &v.cus_dig_use[i], label);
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
    const std::string label = HW_text(467 + i) + HW_text(94);
    if (tab == 0) gauges(v, i, label);
    if (tab == 1) readouts(v, i, label);
  }
}
