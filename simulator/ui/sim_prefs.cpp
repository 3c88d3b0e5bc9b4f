// The simulator's main field list: the format of its main preference file and
// the front of its situation and replay files. Fields follow the header
// without gaps, in this order. `a` marks what every kind of file stores when
// read, `isprf` what only the main preference file stores (a situation or
// replay carries the writer's settings too, but loading one leaves them alone).
#include <cstddef>

#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_prefs.h"

set_struct set;

namespace {

void ints(int apply, int* v, int n, int opr) {
  for (int i = 0; i < n; i++) int_io(apply, &v[i], opr);
}
void flts(int apply, float* v, int n, int opr) {
  for (int i = 0; i < n; i++) flt_io(apply, &v[i], opr);
}

// A value that is never stored and always written as 0.
void reserved(int n, int opr) {
  for (int i = 0; i < n; i++) {
    int zero = 0;
    int_io(0, &zero, opr);
  }
}

void main_fields(int isprf, int opr) {
  const int a = 1;
  PRF_sim_shared_head(isprf, opr);

  int* options[] = {&set.text_out,       &set.warn_frame,    &set.warn_oV,
                    &set.warn_oG,        &set.warn_oVfe,     &set.warn_oVle,
                    &set.warn_bb,        &set.drawtexlites,  &set.draw_g_load,
                    &set.numacf,         &set.drawtlines,    &set.drawfires,
                    &set.drawboats,      &set.drawobjects,   &set.drawvectors,
                    &set.drawcars,       &set.start_running, &set.auto_coord_helos,
                    &set.reset_on_crash, &set.start_ramp,    &set.warn_text};
  for (int* v : options) int_io(isprf, v, opr);
  // The number of aircraft bounds every walk over the aircraft records.
  if (isprf) PRF_check_range(opr, set.numacf, 0, ACF_COUNT);
  char* paths[] = {set.acf_path_shuttle, set.acf_path_tow, set.acf_path_ref_airforce,
                   set.acf_path_ref_navy, set.acf_path_carry};
  for (char* p : paths) {
    str_io(isprf, p, opr, 500);
    if (isprf) PRF_check_path(opr, p, 500);
  }
  flt_io(isprf, &set.ref_v_ktas, opr);
  flt_io(isprf, &set.ref_alt_ft, opr);
  flt_io(isprf, &set.ref_psi_true, opr);
  flt_io(isprf, &set.car_v_ktas, opr);
  flt_io(isprf, &set.car_alt_ft, opr);
  flt_io(isprf, &set.car_psi_true, opr);
  int_io(isprf, &set.mapW_tab, opr);
  int_io(isprf, &set.draw_apt_acf, opr);

  int_io(a, &nav.mode_thro, opr);
  int_io(a, &nav.mode_hdng, opr);
  int_io(a, &nav.mode_alt_, opr);
  int_io(a, &nav.mode_hnav, opr);
  int_io(a, &nav.mode_vnav, opr);
  int_io(a, &nav.loc_is_back, opr);
  flt_io(a, &nav.asi_hold_kts_mac, opr);
  flt_io(a, &nav.hdg_hold_mag, opr);
  flt_io(a, &nav.vvi_hold_fpm, opr);
  flt_io(a, &nav.alt_hold_ft_dial, opr);
  flt_io(a, &nav.alt_hold_ft_use, opr);
  flt_io(a, &nav.syn_hold_deg, opr);
  int_io(a, &set.battery, opr);
  int_io(a, &set.avionics, opr);
  int_io(a, &set.fuel_tank_sel, opr);
  ints(a, nav.Nfreq, 6, opr);
  ints(a, nav.NfreqSTDBY, 6, opr);
  ints(a, nav.Cfreq, 6, opr);
  ints(a, nav.CfreqSTDBY, 6, opr);
  flts(a, nav.OBS_mag, 6, opr);
  int_io(a, &nav.transponder, opr);
  int_io(a, &nav.gps_type, opr);
  int_io(a, &nav.gps_use_index, opr);
  int_io(a, &nav.gps_apt_index, opr);
  int_io(a, &nav.gps_vor_index, opr);
  int_io(a, &nav.gps_ndb_index, opr);
  int_io(a, &nav.gps_fix_index, opr);
  flt_io(a, &nav.baro_setting_HG, opr);
  int_io(a, &nav.km_is_mach, opr);

  flt_io(isprf, &mnw.prd_max, opr);
  int* equipment[] = {&mnw.eq_ped_nobrk,    &mnw.eq_ped_wibrk,    &mnw.eq_collective_box,
                      &mnw.eq_radio_stack,     &mnw.eq_throttle_box,   &mnw.eq_seat_device,
                      &mnw.eq_rcjoy,        &mnw.eq_extra_device, &mnw.eq_console_yoke,
                      &mnw.eq_console_pedals,   &mnw.eq_console_quadrant,    &mnw.eq_console_centre,
                      &mnw.eq_console_switches, &mnw.eq_console_brake_toggle};
  for (int* v : equipment) int_io(isprf, v, opr);
  reserved(1, opr);
  int_io(isprf, &mnw.start_qfl, opr);
  int_io(isprf, &mnw.track_net, opr);
  int_io(isprf, &mnw.track_cpu, opr);
  int_io(isprf, &mnw.tex_res, opr);
  int_io(isprf, &env.planet, opr);
  // The planet picks every per-planet constant.
  if (isprf) PRF_check_range(opr, env.planet, 0, 1);
  flt_io(isprf, &rel.real_MTBF_hours, opr);
  int_io(isprf, &net.auto_set_mp, opr);
  ints(isprf, net.mp_dig, 4, opr);
  reserved(95, opr);
  // Fields added since: a file written before them ends here, and reading it
  // leaves them as they are.
  if (isprf && PRF_more_fields(opr)) {
    str_io(isprf, set.lwf_server, opr, sizeof set.lwf_server);
    PRF_check_string(opr, set.lwf_server, sizeof set.lwf_server);
  }
}
constexpr int reads_longer = 0, writes_main = 1, has_situations = 1;

}  // namespace

const prf_program PRF_program = {&set,        sizeof set,     reads_longer,
                                 writes_main, has_situations, main_fields};
