// Small reaction thrusters: maneuvering rockets, JATO bottles and puffers.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/flight/fm_accumulators.h"
#include "simulator/flight/fm_dump.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/ui/set_struct.h"

// Each pair of modes pushes along one axis, forward or back. The arms are zero, so the push is
// given no lever about the centre of gravity.
void maneuvering_rockets() {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  if (!(f.rocket_timeout > mnw.totl_time)) return;
  switch (f.rocket_mode) {
    case 380: addFaprop(0, v.puff_xyz[2], 0.0f, 0.0f); break;
    case 381: addFaprop(0, -v.puff_xyz[2], 0.0f, 0.0f); break;
    case 382: addFsprop(0, v.puff_xyz[0], 0.0f, 0.0f); break;
    case 383: addFsprop(0, -v.puff_xyz[0], 0.0f, 0.0f); break;
    case 384: addFnprop(0, v.puff_xyz[1], 0.0f, 0.0f); break;
    case 385: addFnprop(0, -v.puff_xyz[1], 0.0f, 0.0f); break;
    default: break;
  }
  if (mnw.cyc_out) prop_forcerep("After manuevering rockets:");
}

void jato_thrust() {
  if (!set.jato_on) return;
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float th = v.jato_theta * con.degtorad;
  // Forward thrust is negative axial force. A bottle of 1000 N at 30 degrees gives 866 N forward
  // and 500 N up.
  addFaprop(0, -v.jato_thrust * std::cos(th), 0.0f, v.jato_Y);
  addFnprop(0, v.jato_thrust * std::sin(th), 0.0f, v.jato_Z);
  // The time is taken off after the force is added, so the sub-step in which the bottle runs out
  // still has full thrust.
  f.jato_left -= mnw.prd_FM;
  if (f.jato_left < 0.0f) set.jato_on = 0;
  if (mnw.cyc_out) prop_forcerep("After JATO:");
}

void puffer_moments() {
  const veh_struct& v = veh[0];
  if (!set.puffers_on || !(v.puff_LMN[0] > 0.0f || v.puff_LMN[1] > 0.0f || v.puff_LMN[2] > 0.0f)) return;
  flt_struct& f = flt[0];
  // Puffers add pure moments in proportion to the control deflections, without any net force.
  f.L += v.puff_LMN[0] * f.FC_roll;
  f.M += v.puff_LMN[1] * f.FC_ptch;
  f.N += v.puff_LMN[2] * f.FC_hdng;
  if (mnw.cyc_out) prop_forcerep("After puffers:");
}
