// Propeller discs and blades: one annular ring per blade element for the
// distribution of the slipstream, the disc area, and the blades' mass and
// moment of inertia about the hub (with rotor tip weights).
#include <cstdio>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"

void acf_build_props(int p) {
  veh_struct& v = veh[p];
  FILE* out = (p == 0) ? cyc : nullptr;
  const float pi = con.pi;
  const int points = intlim(v.num_thrustpoints, 0, 8);
  for (int en = 0; en < points; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const char* name = acf_part_name(en);
    // The blade radius at a fractional element position, each element
    // foreshortened by its own sweep.
    auto r = [&](float f) { return get_el_base_loc(p, en, f, 'X'); };
    const int els = intlim(v.els[en], 0, 10);

    if (out)
      std::fprintf(out, "The %s DISC AREA is broken down into rings for propwash distribution as follows:\n",
                   name);
    for (int el = 0; el < els; el++) {
      const float r_in = r((float)el), r_out = r((float)el + 1.0f);
      v.ringarea[en][el] = pi * r_out * r_out - pi * r_in * r_in;
      if (out)
        std::fprintf(out,
                     "   element number %2d (lat arm=%7.2f mtrs):   ring area=%8.3f square meters.\n",
                     el + 1, r((float)el + 0.5f), v.ringarea[en][el]);
    }
    const float r_tip = (els > 0) ? r((float)els) : 0.0f;
    v.discarea[en] = pi * r_tip * r_tip;
    if (out)
      std::fprintf(out, "                                         TOTAL DISC AREA=%8.3f square meters.\n\n",
                   v.discarea[en]);

    // Semi-span x mean chord x mean thickness x 0.6 x blades x 2700 kg/m3.
    float mass = v.semilen_SEG[en];
    mass *= (v.Ctip[en] + v.Croot[en]) * 0.5f;
    mass *= (v.afl[en].t_rat[0] * v.Croot[en] + v.afl[en].t_rat[1] * v.Ctip[en]) * 0.5f;
    mass *= 0.6f;
    mass *= v.num_blades[en];
    mass *= v.rotor_mi_rat * 2700.0f;
    v.prop_mass[en] = mass;
    const float arm = 0.707f * v.semilen_SEG[en];
    v.mi_prop_rpm[en] = v.prop_mass[en] * arm * arm;
    if (out)
      std::fprintf(out, "Before any tip weights, the %s weighs %10.2f kg, and the MI is %10.2f kg*m*m.\n", name,
                   v.prop_mass[en], v.mi_prop_rpm[en]);

    if (v.prop_type[en] == 6) v.mi_prop_rpm[en] *= 2.0f;  // a lift fan
    if (v.prop_type[en] == 3 || v.prop_type[en] == 7) {   // rotors carry tip weights
      const float tip_arm = 0.85f * v.semilen_SEG[en];
      v.mi_prop_rpm[en] += v.tip_weight * v.num_blades[en] * tip_arm * tip_arm;
      if (out)
        std::fprintf(out,
                     "The mass of %s            tip weights is %10.2f kg total (all blades) centered at "
                     "location %10.2f m.\n",
                     name, v.tip_weight * v.num_blades[en], tip_arm);
    }
    if (out)
      std::fprintf(out,
                   "The SEMI-SPAN  of the blades is %7.2f m, and the moment of inertia in rotation about "
                   "the HUB (for RPM change) is %10.2f kg*m*m.\n\n\n",
                   v.semilen_SEG[en], v.mi_prop_rpm[en]);
  }
}
