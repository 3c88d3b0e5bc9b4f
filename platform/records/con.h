// Planet constants, sea-level and local atmosphere, unit factors.
#pragma once

struct con_struct {
  float pi, radtodeg, degtorad;
  float pim2, pid2;
  float R;  // gas constant of air, J/(kg K)
  float c;  // speed of light, m/s

  // unit factors, each with its reciprocal
  float lb_per_gallon_gas;
  float lbstokgs, kgstolbs, fttomtrs, mtrstoft, hptowatt, watttohp;
  float ktstofps, fpstokts, ktstomsc, msctokts, rpmtorsc, rsctorpm, fpmtomsc, msctofpm;
  float nmtomtrs, mtrstonm, sftosmtr, smtrtosf, lbstontn, ntntolbs, ftlbtonm, nmtoftlb;
  float endtomed, medtoend, enptomep, meptoenp, enItomtI, mtltoenl;
  float pasto_hg, hg_topas, milto_hg, hg_tomil, nm_to_sm, sm_to_nm, lbhtokgs, kgstolbh;

  float sl_P_pas, sl_T_cel, sl_r_met;
  float planet_rad, planet_mu_air, planet_rho_water, planet_mu, g;
  float planet_deg_mtrs;  // metres per degree of latitude on the current planet
  float lcl_a, lcl_sig;
  int metric_temp, metric_press;
  float lcl_g, lcl_T_cel, lcl_r_met;  // local gravity (m/s2), temperature (C), density (kg/m3)
  float lcl_P_pas, lcl_T_cel_total;  // local pressure (Pa), total air temperature (C)
};
