# Helpers shared by every folder's CMakeLists.

# aviora_test(NAME SOURCES... [LIBS libs...] [LABELS labels...])
# A GoogleTest executable registered with CTest, run from the data tree so
# tests that open files see the layout the programs see. Every test runs
# with the alert sink, so no alert can wait for a button.
function(aviora_test name)
  if(NOT AVIORA_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  # A test is built as one of the programs; the simulator unless it says otherwise.
  if(NOT T_LIBS MATCHES "hl_records_")
    list(APPEND T_LIBS hl_records_simulator)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} hl_testkit GTest::gtest)
  include(GoogleTest)
  set(props "")
  if(T_LABELS)
    set(props PROPERTIES LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${AVIORA_RUN_DIR}
                       DISCOVERY_TIMEOUT 60 ${props})
endfunction()

# aviora_benchmark(NAME SOURCES... LIBS libs...)
function(aviora_benchmark name)
  if(NOT AVIORA_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# aviora_program(TARGET OUTPUT_NAME KIND SOURCES... LIBS libs...)
# KIND is one of simulator, aircraft_editor, scenery_editor, briefing,
# airfoil_editor. The program is put in the data tree's folder. LIBS name
# the program's own hooks (what it hands to the frame, frame/hl_app.h).
function(aviora_program target output kind)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  string(TOUPPER ${kind} upper)
  add_executable(${target} ${P_UNPARSED_ARGUMENTS})
  target_compile_definitions(${target} PRIVATE HL_PROGRAM_${upper}=1)
  target_link_libraries(${target} PRIVATE hl_records_${kind} ${P_LIBS})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output}
                        RUNTIME_OUTPUT_DIRECTORY ${AVIORA_RUN_DIR})
endfunction()
