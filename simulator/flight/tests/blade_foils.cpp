#include "simulator/flight/tests/blade_foils.h"

#include "platform/hl_types.h"
#include "simulator/flight/tests/design_fixture.h"
#include "simulator/flight/tests/fm_harness.h"

void load_design_with_foils(void (*build)(veh_struct&)) {
  design_fixture::load(build);
  fm_harness::place(0.0, veh[0].h_eqlbm, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}
