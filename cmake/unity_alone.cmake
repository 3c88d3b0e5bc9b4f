# Test sources compiled on their own in a unity build (AVIORA_UNITY_BATCH):
# each keeps private helpers, constants or fixtures under names another file
# of its test uses too, so the two cannot share one compiler run. Names
# relative to the source tree.
set(AVIORA_UNITY_ALONE
  apps/hullwright/tests/hw_airfoils_test.cpp
  apps/hullwright/tests/hw_controls_test.cpp
  apps/hullwright/tests/hw_engines_test.cpp
  apps/hullwright/tests/hw_gear_test.cpp
  apps/hullwright/tests/hw_identity_test.cpp
  apps/hullwright/tests/hw_lifting_test.cpp
  apps/hullwright/tests/hw_limits_test.cpp
  apps/hullwright/tests/hw_misc_test.cpp
  apps/hullwright/tests/hw_stability_test.cpp
  apps/hullwright/tests/hw_vectoring_test.cpp
  simulator/flight/tests/wing_phase_test.cpp
  simulator/panel/legacy/tests/legacy_sheets_test.cpp
  simulator/panel/tests/annunciator_lamps_test.cpp
  simulator/panel/tests/gauges_pixels_test.cpp
  simulator/shell/tests/keys_test.cpp
)

# Source properties belong to the folder whose target compiles the source:
# the list is marked in every folder.
function(_aviora_unity_alone dir)
  set(files)
  foreach(f ${AVIORA_UNITY_ALONE})
    list(APPEND files ${CMAKE_SOURCE_DIR}/${f})
  endforeach()
  if(files)
    set_source_files_properties(${files} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _aviora_unity_alone(${sub})
  endforeach()
endfunction()
if(AVIORA_UNITY_BATCH GREATER 0)
  _aviora_unity_alone(${CMAKE_SOURCE_DIR})
endif()
