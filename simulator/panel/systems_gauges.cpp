// The systems gauges: suction, the cabin-pressurisation selectors and
// gauges (with the highest altitude the selected cabin can be held at), the
// water bars of fire-fighting aircraft, the DME read-outs and the
// lightning detector's ring of recent lightning strikes.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/small_gauges.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atmosphere.h"

namespace {

void needle(float ang, int frame, int frames) { plot_ins_overlay(0, 0, ang, frame, (float)frames, 0, 1, 2); }
void cover(int lit) { plot_ins_overlay(0, 0, 0, 0, 1, lit, 0, 3); }

constexpr float MAX_ALT_FT = 100000.0f;

// The lightning detector's strikes, each shown within 44 nm.
constexpr float SCOPE_RANGE_NM = 44.0f;
strike_record g_strikes;

}  // namespace

float max_allowable_alt_ft(float cabin_alt_ft, float max_press_diff) {
  const int planet = env.planet;
  const float outside = find_standard_press(planet, cabin_alt_ft * con.fttomtrs) - max_press_diff;
  auto press_at = [planet](float ft) { return find_standard_press(planet, ft * con.fttomtrs); };
  if (!(outside < press_at(0.0f))) return 0.0f;
  if (!(outside > press_at(MAX_ALT_FT))) return MAX_ALT_FT;
  // The standard pressure falls with height: halve the bracket until it is
  // well under a foot.
  float lo = 0.0f, hi = MAX_ALT_FT;
  for (int k = 0; k < 24; k++) {
    const float mid = 0.5f * (lo + hi);
    if (press_at(mid) > outside) lo = mid;
    else hi = mid;
  }
  return 0.5f * (lo + hi);
}

float knots_per_mach() {
  const float root = fltlim(std::sqrt(std::fmax(std::isfinite(con.lcl_sig) ? con.lcl_sig : 0.0f, 0.0f)), 0.01f, 1.0f);
  const float k = con.lcl_a * con.msctokts * root;
  return std::isfinite(k) && k > 0.0f ? k : 0.0f;
}

void update_suction() { needle(flt[0].vacuum * 225.0f - 180.0f, 0, 1); }

void update_cabin_press() {
  const float alt = set.cabin_alt_act_ft;
  switch (ins_type) {
    case 418: {
      const float step = but_scroll(0, 0, -19, 15, 50, 500, 1);
      set.cabin_alt_set_ft = fltlim(set.cabin_alt_set_ft + step, 0.0f, 12500.0f);
      set.max_allowable_alt_ft = max_allowable_alt_ft(set.cabin_alt_set_ft, veh[0].max_press_diff);
      plot_solid_0_10_vert(4, 20, set.cabin_alt_set_ft * 0.01f, 3, 0, 2, 0);
      plot_solid_0_10_vert(4, 2, set.max_allowable_alt_ft * 0.01f, 3, 1, 2, 0);
      break;
    }
    case 419: {
      // A click alone does nothing; held, 1,000 fpm per second.
      const float step = but_scroll(0, 0, 0, 25, 0, 1000, 1);
      set.cabin_vvi_set_fpm = fltlim(set.cabin_vvi_set_fpm + step, 250.0f, 2500.0f);
      needle((set.cabin_vvi_set_fpm - 250.0f) * 0.12f - 135.0f, 0, 1);
      break;
    }
    case 420:
      needle(alt * 0.036f, 1, 2);
      needle(alt * 0.36f, 0, 2);
      cover(0);
      break;
    case 421: {
      const float x = std::fabs(set.cabin_vvi_act_fpm / 4000.0f);
      const float s = set.cabin_vvi_act_fpm < 0.0f ? -1.0f : 1.0f;
      needle(fltlim(s * 170.0f * std::pow(x, 0.6f), -155.0f, 155.0f) - 90.0f, 0, 1);
      cover(0);
      break;
    }
    case 499: {
      // A cabin below sea level reads 0 on the compressed scale.
      const float kft = fltmax2(alt * 0.001f, 0.0f);
      needle(10.0f * std::pow(kft, 1.1f - 0.004f * kft), 0, 2);
      needle(fltlim(set.cabin_alt_set_ft * 0.033f, 0.0f, 330.0f), 1, 2);
      break;
    }
    default:
      break;
  }
}

void update_water_quan() {
  for (int i = 0; i < 10; i++) plot_ins_overlay(0, 6.0f * i - 26.0f, 0, 0, 2, 0, 0, 1);
  if (bus_powered()) {
    const float cap = veh[0].m_jettison;
    // No capacity lights nothing; more water than capacity lights all ten.
    const int lit = cap > 0.0f ? intlim(intround(flt[0].m_jettison / cap * 10.0f), 0, 10) : 0;
    for (int i = 0; i < lit; i++) plot_ins_overlay(0, 6.0f * i - 26.0f, 0, 1, 2, 1, 0, 1);
  }
  cover(1);
}

void update_dme_dig_disp() {
  const int r = (ins_type == 547 || ins_type == 549) ? 1 : 0;
  const float nm = nav.dme_dist_nm[r];
  if (ins_type == 546 || ins_type == 547) NUM_plot_number(-13, 0, nm, 4, 1, 0);
  if (ins_type == 548 || ins_type == 549) plot_solid_0_10_vert(0, 0, nm * 10.0f, 4, 0, 1, 0);
}

void record_strike(strike_record& s) {
  const int inprog = mnw.totl_time < atm.strike_stop_time;
  if (inprog && !s.o_inprog) {
    s.next = (s.next + 1) % strike_record::STRIKES;
    s.x[s.next] = atm.strike_xyz[0][0][0];
    s.z[s.next] = atm.strike_xyz[0][0][2];
    s.t_exp[s.next] = mnw.totl_time + strike_record::LIFE_S;
  }
  s.o_inprog = inprog;
}

void update_lightning_detector() {
  strike_record& s = g_strikes;
  if (gauge_bus_live()) {
    record_strike(s);
    const float psi = flt[0].psi * con.degtorad;
    for (int k = 0; k < strike_record::STRIKES; k++) {
      if (!(s.t_exp[k] > mnw.totl_time)) continue;
      const float dx = (float)(s.x[k] - flt[0].dob_x);  // east
      const float dy = (float)(flt[0].dob_z - s.z[k]);  // north
      const float dis = std::sqrt(dx * dx + dy * dy) * con.mtrstonm;
      if (!(dis < SCOPE_RANGE_NM)) continue;
      // One unit a nautical mile, the nose up.
      const float crs = std::atan2(dx, dy) - psi;
      plot_ins_overlay(dis * std::sin(crs), dis * std::cos(crs), 0, 0, 1, 1, 0, 1);
    }
  }
  cover(0);
}
