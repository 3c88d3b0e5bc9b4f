# Test sources whose test is compiled on its own in a unity build
# (AVIORA_UNITY_BATCH), not together with the other tests of its program:
# each keeps private helpers, constants or fixtures under names a source of
# another test of the same program uses too. Names relative to the source
# tree.
set(AVIORA_UNITY_APART
  apps/hullwright/tests/hw_body_grid_test.cpp
  platform/tests/math_fun_test.cpp
  simulator/aircraft/airfoil_io_test.cpp
  simulator/aircraft/tests/acf_autoset_test.cpp
  simulator/aircraft/tests/old_design_test.cpp
  simulator/flight/tests/engine_behaviour_test.cpp
  simulator/panel/tests/flight_instruments_shots_test.cpp
  simulator/render/tests/autogen_e2e_test.cpp
  simulator/shell/tests/gear_e2e_test.cpp
  simulator/shell/tests/launch_e2e_test.cpp
  simulator/world/tests/atc_e2e_test.cpp
  tools/tests/instrument_art_test.cpp
)
