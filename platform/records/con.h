// Planet constants, sea-level and local atmosphere, unit factors.
#pragma once

struct con_struct {
  float pi, radtodeg, degtorad;
  float sl_P_pas, sl_T_cel, sl_r_met;
  float planet_rad, planet_mu_air, planet_rho_water, planet_mu, g;
  float lcl_a, lcl_sig;
  int metric_temp, metric_press;
};
