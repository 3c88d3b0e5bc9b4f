/*
 * Turns a design's build function into an aircraft 0 that tests can fly without reading any files.
 * The record is cleared, filled by the build function and given its airfoil tables, then derived
 * and built up, each step using what the one before wrote. Engine settings go on last, because
 * loading empties the tanks.
 */
#include "simulator/flight/tests/design_fixture.h"

#include <cstring>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"
#include "tools/airfoil_set.h"

namespace design_fixture {

namespace {
void ignore_alert(const alert_record&) {}
}  // namespace

void load_airfoils(veh_struct& v) {
  for (int p = 0; p < 44; p++) {
    const char* names[2][2] = {{v.Rafl0[p], v.Rafl1[p]}, {v.Tafl0[p], v.Tafl1[p]}};
    for (int rt = 0; rt < 2; rt++)
      for (int re = 0; re < 2; re++)
        for (const airfoil_set::section& s : airfoil_set::kSections) {
          // A name that matches no section copies nothing, so that slot keeps what it held, which
          // is zero after a load.
          if (std::strncmp(s.file_name, names[rt][re], 40) != 0) continue;
          static airfoil_struct one;
          std::memset(&one, 0, sizeof one);
          airfoil_set::put_section(s, &one);
          gen_cl_cd_cm(&one, 0, 0);
          airfoil_struct& a = v.afl[p];
          a.re_num[rt][re] = one.re_num[0][0];
          // Thickness and this Mach value have no second index, so the section for re = 1
          // overwrites that for re = 0: at the root, Rafl1 has the last word.
          a.t_rat[rt] = one.t_rat[0];
          a.mach_div[rt] = one.mach_div[0];
          a.clM[rt][re] = one.clM[0][0];
          a.clB[rt][re] = one.clB[0][0];
          a.almin[rt][re] = one.almin[0][0];
          a.almax[rt][re] = one.almax[0][0];
          std::memcpy(a.cl[rt][re], one.cl[0][0], sizeof one.cl[0][0]);
          std::memcpy(a.cd[rt][re], one.cd[0][0], sizeof one.cd[0][0]);
          std::memcpy(a.cm[rt][re], one.cm[0][0], sizeof one.cm[0][0]);
        }
  }
}

void load(void (*build)(veh_struct&), bool as_written) {
  ALERT_set_sink(ignore_alert);
  fm_harness::init();
  veh_struct& v = veh[0];
  // Clearing comes after init, so nothing init put in this record survives into the design.
  std::memset(static_cast<void*>(&v), 0, sizeof v);
  build(v);
  // The sections first: the automatic settings and the build-up derive blade
  // masses and inertias from their thickness.
  load_airfoils(v);
  if (as_written)
    ACF_derive(0);
  else
    ACF_autoset(0);
  acf_build_up(0);
  // As a flight that starts on the ground: the handle down, every leg out.
  flt[0].gear_handle = 1.0f;
  for (int g = 67; g <= 72; g++) v.gear_deploy[g] = 1.0f;
  update_def_angles(0);
  for (float& m : flt[0].m_fuel) m = 0.0f;
}

void run_engine(int en, float throttle, float w) {
  flt_struct& f = flt[0];
  f.m_fuel[0] = f.m_fuel[1] = 60.0f;
  set.fuel_tank_sel = 4;
  set.battery = 1;
  set.clutch_trq_engag = 1;
  set.clutch_rat[en] = 1.0f;
  f.CONT_mixt[en] = 1.0f;
  f.CONT_ignition[en] = 3;
  f.ENGN_sigma[en] = f.ENGN_oil_lube_rat[en] = f.ENGN_bat_volt[en] = f.ENGN_burning_rat[en] = 1.0f;
  f.CONT_thro_ref[en] = f.CONT_thro_use[en] = throttle;
  // Engine and thrust point get the same speed; a caller whose disc turns slower must set
  // POINT_tac_rad afterwards.
  f.ENGN_tacrad[en] = f.POINT_tac_rad[en] = w;
}

}  // namespace design_fixture
