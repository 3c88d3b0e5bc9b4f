/*
 * Builds a design into aircraft slot 0, fills the tables of parts whose airfoil name matches a
 * built-in section, then runs the setup passes and places the aircraft motionless.
 */
#include "simulator/flight/tests/blade_foils.h"

#include <cstring>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_airfoil.h"
#include "simulator/aircraft/acf_angles.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_io.h"
#include "simulator/flight/tests/fm_harness.h"
#include "tools/airfoil_set.h"

void load_design_with_foils(void (*build)(veh_struct&)) {
  veh_struct& v = veh[0];
  std::memset(static_cast<void*>(&v), 0, sizeof v);
  build(v);
  for (int part = 0; part < 44; part++) {
    if (!have_this_part(0, part, 6)) continue;
    for (const airfoil_set::section& s : airfoil_set::kSections) {
      // A name that matches no section leaves that part's tables as build left them, without an
      // error.
      if (std::strcmp(v.Rafl0[part], s.file_name) != 0) continue;
      airfoil_struct& a = v.afl[part];
      airfoil_set::put_section(s, &a);
      a.t_rat[1] = a.t_rat[0];
      a.mach_div[1] = a.mach_div[0];
      // The first pass copies entry [0][0] onto itself, so the source stays intact for the other
      // three.
      for (int rt = 0; rt < 2; rt++)
        for (int re = 0; re < 2; re++) {
          a.clM[rt][re] = a.clM[0][0];
          a.clB[rt][re] = a.clB[0][0];
          a.almin[rt][re] = a.almin[0][0];
          a.almax[rt][re] = a.almax[0][0];
          gen_cl_cd_cm(&a, rt, re);
        }
      // One Reynolds number: the first set covers everything below the second.
      a.re_num[0][0] = a.re_num[1][0] = 0.0f;
      a.re_num[0][1] = a.re_num[1][1] = 99.9f;
    }
  }
  ACF_autoset(0);
  acf_build_up(0);
  update_def_angles(0);
  flt[0].m_fuel[0] = 0.0f;
  // v refers to veh[0], so this height includes any change the setup passes made.
  fm_harness::place(0.0, v.h_eqlbm, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}
