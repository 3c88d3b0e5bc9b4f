// The digital engine read-outs: one number per slot, the value of one engine
// chosen by the slot's type, centred on the slot origin.
#include <cmath>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"

namespace {

struct readout {
  int type_a, type_b;  // the engine-panel and the glass-page type
  int digits, decimals;
  float (*value)(int en);
};

const flt_struct& F() { return flt[0]; }

const readout kReadouts[] = {
    {315, 404, 4, 0, [](int e) { return F().POINT_tac_rad[e] * con.rsctorpm; }},
    {464, 465, 4, 0, [](int e) { return F().ENGN_tacrad[e] * con.rsctorpm; }},
    {316, 405, 3, 0, [](int e) { return F().ENGN_N1_[e]; }},
    {537, 535, 3, 0, [](int e) { return F().ENGN_N2_[e]; }},
    {317, 406, 4, 2, [](int e) { return F().ENGN_MPR[e]; }},
    {318, 407, 3, 2, [](int e) { return F().ENGN_EPR[e]; }},
    {319, 408, 3, 0, [](int e) { return F().ENGN_TRQ_nm[e] / veh[0].trq_max_eng * 100.0f; }},
    {320, 409, 4, 0, [](int e) { return F().ENGN_FF_kgs[e] * con.kgstolbs * 3600.0f; }},
    {321, 410, 4, 0, [](int e) { return F().ENGN_ITT[e]; }},
    {536, 534, 4, 0, [](int e) { return F().ENGN_EGT[e]; }},
    {597, 600, 4, 0, [](int e) { return F().ENGN_CHT[e]; }},
};

}  // namespace

void update_num_eng(int en) {
  const readout* r = nullptr;
  for (const readout& x : kReadouts)
    if (x.type_a == ins_type || x.type_b == ins_type) r = &x;
  if (!r) {
    APP_alert("Bad update_num_eng type!", "", "", slot_path(), ALERT_FATAL);
    return;
  }
  if (!gauge_bus_live()) return;
  // A slot beyond the eight engines has no engine to show.
  if (en < 0 || en > 7) return;
  const float v = r->value(en);
  // A value that is no number (a torque with no maximum) shows nothing
  // rather than a row of zeros.
  if (!std::isfinite(v)) return;
  const int t = layer_tex(4);
  if (!tex_loaded(t)) return;
  const float cells = (float)(r->digits + (r->decimals > 0 ? 1 : 0));
  const float cell_w = ren.tex_dx_vis[t] * inv_num_NUM;
  NUM_plot_number(-cells * 0.5f * cell_w, 0.0f, v, r->digits, r->decimals, 0);
}
