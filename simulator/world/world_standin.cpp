// The least forms of the world data: the planets' constants, no navigation
// data and no scenery region yet.
#include "platform/hl_types.h"
#include "simulator/world/world_services.h"

void set_planet_specs(int planet) {
  env.planet = planet == 1 ? 1 : 0;
  if (env.planet == 0) {
    con.planet_rad = 6378145.0f;
    con.planet_mu = 3.986012e14f;
    con.sl_P_pas = 101325.0f;
    con.sl_T_cel = 15.0f;
    nav.baro_setting_HG = 29.92f;
  } else {
    con.planet_rad = 3396200.0f;
    con.planet_mu = 4.282837e13f;
    con.sl_P_pas = 600.0f;
    con.sl_T_cel = -63.0f;
    nav.baro_setting_HG = con.sl_P_pas * con.pasto_hg;
  }
  con.g = con.planet_mu / (con.planet_rad * con.planet_rad);
}

void read_planet_nav() {}
void load_region(int) {}
