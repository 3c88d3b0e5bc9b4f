// The planet and unit constants of Earth that the world's readers work in,
// for a test, benchmark or fuzz target that runs them without the program's
// start-up. Header only, so a target that does not link the kit can use it.
#pragma once

#include "platform/hl_types.h"

namespace testkit {

inline void earth_units() {
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.nmtomtrs = 1852.0f;
  con.fttomtrs = 0.3048f;
}

}  // namespace testkit
