// The planet constants of Earth and Mars.
#include "simulator/world/nav_db.h"

void set_planet_specs(int planet) {
  env.planet = planet;
  if (planet == 0) {
    con.planet_mu = 3.986012e14f;
    con.planet_rad = 6378145.0f;
    con.planet_mu_air = 1.7894e-5f;
    con.planet_rho_water = 1000.0f;
    con.sl_T_cel = 15.0f;
    con.sl_P_pas = 101325.0f;
    con.sl_r_met = 1.225f;
    nav.baro_setting_HG = 29.92f;
  } else if (planet == 1) {
    con.planet_mu = 4.2845e13f;
    con.planet_rad = 3396200.0f;
    con.planet_mu_air = 1.7894e-5f;
    con.planet_rho_water = 1000.0f;
    con.sl_T_cel = -60.0f;
    con.sl_P_pas = 920.0f;
    con.sl_r_met = 0.01505f;
    nav.baro_setting_HG = 0.3676f;
  }
  // Sixty nautical miles to the degree, scaled by the planet's radius.
  con.planet_deg_mtrs = (float)((double)con.nmtomtrs * 60.0 * (double)con.planet_rad / 6378145.0);
}
