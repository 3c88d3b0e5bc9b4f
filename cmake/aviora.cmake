# Helpers shared by every folder's CMakeLists.

# The options a test or benchmark executable may take:
#   LIBS libs...        what it links
#   PROGRAM kind        built as one of the programs (SIMULATOR, AIRCRAFT_EDITOR,
#                       SCENERY_EDITOR, BRIEFING, AIRFOIL_EDITOR): HL_PROGRAM_<kind>=1
#   WRAP symbols...     calls to these symbols go to __wrap_<symbol> (the linker's --wrap)
#   DEFINES defs...     further compile definitions
#   DEPENDS targets...  built before it (the data tree, the programs it starts)
#   RUN_DIR             AVIORA_RUN_DIR is defined as the data tree's folder
#   TIMEOUT seconds     a test's own time limit, for the long end-to-end flights
#   SERIAL              the test runs alone (several programs timed against each other)
function(_aviora_executable name extra_libs)
  cmake_parse_arguments(X "RUN_DIR;SERIAL" "PROGRAM;TIMEOUT" "LIBS;LABELS;WRAP;DEFINES;DEPENDS" ${ARGN})
  add_executable(${name} ${X_UNPARSED_ARGUMENTS})
  set(libs ${X_LIBS})
  # A test is built as one of the programs; the simulator unless it says otherwise.
  if(extra_libs MATCHES "hl_testkit" AND NOT libs MATCHES "hl_records_")
    list(APPEND libs hl_records_simulator)
  endif()
  target_link_libraries(${name} PRIVATE ${libs} ${extra_libs})
  if(X_PROGRAM)
    target_compile_definitions(${name} PRIVATE HL_PROGRAM_${X_PROGRAM}=1)
  endif()
  if(X_DEFINES)
    target_compile_definitions(${name} PRIVATE ${X_DEFINES})
  endif()
  if(X_RUN_DIR)
    target_compile_definitions(${name} PRIVATE AVIORA_RUN_DIR="${AVIORA_RUN_DIR}")
  endif()
  if(X_WRAP)
    list(JOIN X_WRAP ",--wrap=" wraps)
    target_link_options(${name} PRIVATE "LINKER:--wrap=${wraps}")
  endif()
  if(X_DEPENDS)
    add_dependencies(${name} ${X_DEPENDS})
  endif()
endfunction()

# aviora_test(NAME SOURCES... [options above] [LABELS labels...])
# A GoogleTest executable registered with CTest, started in the data tree so
# tests that open files see the layout the programs see; the test kit's main
# moves each test program into a scratch copy of it. Every test runs with the
# alert sink, so no alert can wait for a button.
function(aviora_test name)
  if(NOT AVIORA_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "RUN_DIR;SERIAL" "PROGRAM;TIMEOUT" "LIBS;LABELS;WRAP;DEFINES;DEPENDS" ${ARGN})
  _aviora_executable(${name} "hl_testkit;GTest::gtest" ${ARGN})
  include(GoogleTest)
  # The tests of the readers of outside input and of the flight model also
  # run in the sanitizer build (tools/sanitize.sh), labelled "sanitize".
  if(name IN_LIST AVIORA_SANITIZED_TESTS)
    list(APPEND T_LABELS sanitize)
    add_dependencies(sanitized_tests ${name})
  endif()
  # Every test runs between the data tree's before and after listings.
  set(props PROPERTIES FIXTURES_REQUIRED run_tree)
  # The simulator's peer socket takes any free port in tests, so that tests
  # running side by side never share one.
  # No test needs a sound card: the dummy audio driver counts as working sound.
  list(APPEND props ENVIRONMENT "AVIORA_NET_PORT=0" ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(T_TIMEOUT)
    list(APPEND props TIMEOUT ${T_TIMEOUT})
  endif()
  # Tests that run several programs against each other's timing run alone.
  if(T_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${AVIORA_RUN_DIR}
                       DISCOVERY_TIMEOUT 60 ${props})
endfunction()

# aviora_benchmark(NAME SOURCES... [options above])
function(aviora_benchmark name)
  if(NOT AVIORA_BENCHMARKS)
    return()
  endif()
  _aviora_executable(${name} "benchmark::benchmark;benchmark::benchmark_main" ${ARGN})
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

# aviora_fuzz(NAME SOURCES... LIBS libs... CORPUS folders... [DEPENDS targets...]
#             [DEFINES defs...])
# A fuzz target for one reader of outside input. With AVIORA_FUZZ (a clang
# build) it is the libFuzzer program NAME_fuzz; with the tests it is also
# NAME_replay, which feeds each corpus file to the target once, registered
# as the test fuzz_replay_NAME. The corpus folders are written to
# fuzz/NAME.corpus in the build tree for tools/fuzz.sh.
function(aviora_fuzz name)
  cmake_parse_arguments(F "" "" "LIBS;CORPUS;DEPENDS;DEFINES" ${ARGN})
  set(source ${F_UNPARSED_ARGUMENTS})
  set(libs hl_fuzz_support ${F_LIBS})
  if(AVIORA_FUZZ)
    add_executable(${name}_fuzz ${source})
    target_link_libraries(${name}_fuzz PRIVATE ${libs})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    # tools/fuzz.sh finds every target in one folder, wherever it is declared.
    set_target_properties(${name}_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzz_targets ${name}_fuzz)
    target_compile_definitions(${name}_fuzz PRIVATE ${F_DEFINES})
    if(F_DEPENDS)
      add_dependencies(${name}_fuzz ${F_DEPENDS})
    endif()
  endif()
  if(AVIORA_TESTS)
    add_executable(${name}_replay ${source} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${libs})
    target_compile_definitions(${name}_replay PRIVATE ${F_DEFINES})
    if(F_DEPENDS)
      add_dependencies(${name}_replay ${F_DEPENDS})
    endif()
    add_dependencies(fuzz_replays ${name}_replay)
    add_test(NAME fuzz_replay_${name} COMMAND ${name}_replay ${F_CORPUS})
    set_tests_properties(fuzz_replay_${name} PROPERTIES LABELS fuzz FIXTURES_REQUIRED run_tree)
  endif()
  string(REPLACE ";" "\n" lines "${F_CORPUS}")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.corpus "${lines}\n")
endfunction()
