// The planet window: the constants of the planet being flown, and the
// standard sets of Earth and Mars. The gravity follows from the
// gravitational parameter and the radius every pass.
#include <cmath>

#include "frame/hl_btn.h"
#include "platform/hl_types.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/windows.h"

void manage_env() {
  // A radius or parameter of 0 would make the gravity infinite or undefined.
  con.planet_rad = std::fmax(con.planet_rad, 1000.0f);
  con.planet_mu = std::fmax(con.planet_mu, 1.0e9f);
  con.lcl_g = con.planet_mu / (con.planet_rad * con.planet_rad);
  BTN_fillwin(1, 19);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 13, -1.0f, -1.0f, -1.0f, -1.0f, "", &x2, &y2);
  if (BTN_action(300.0f, 365.0f, 0, 1, "Set to Earth Standard")) SIM_planet_standard(0);
  if (BTN_action(300.0f, 315.0f, 0, 1, "Set to Mars Standard")) SIM_planet_standard(1);
  BTN_flt(250.0f, 265.0f, &con.lcl_g, 8, 4, 0, "G|(m/s, controlled by planet mu and radius)");
  // Shown through copies, so that a value not edited keeps every bit.
  float mu = con.planet_mu / 1.0e14f, rad = con.planet_rad / 1000.0f;
  const float mu_was = mu, rad_was = rad;
  BTN_flt(100.0f, 365.0f, &mu, 6, 5, 0, "planet mu|(x10^14)");
  BTN_flt(100.0f, 315.0f, &rad, 6, 0, 0, "planet radius|(km)");
  BTN_flt(100.0f, 265.0f, &con.planet_mu_air, 8, 7, 0, "viscosity of air");
  BTN_flt(100.0f, 215.0f, &con.planet_rho_water, 4, 0, 0, "density of water|(kg/mmm)");
  BTN_flt(100.0f, 165.0f, &con.sl_T_cel, 4, 0, 1, "temperature at sea level|(deg C)");
  BTN_flt(100.0f, 115.0f, &con.sl_P_pas, 8, 0, 0, "pressure at sea level|(pascals)");
  BTN_flt(100.0f, 65.0f, &con.sl_r_met, 8, 4, 0, "density of air at sea level|(kg/mmm)");
  if (mu != mu_was) con.planet_mu = std::fmax(mu, 0.00001f) * 1.0e14f;
  if (rad != rad_was) con.planet_rad = std::fmax(rad, 1.0f) * 1000.0f;
}
