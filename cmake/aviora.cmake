# Helpers shared by every folder's CMakeLists.

include(${CMAKE_CURRENT_LIST_DIR}/unity_apart.cmake)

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

# In a fuzz build everything is instrumented for the fuzzer's coverage; the
# tests' own sources are never fuzzed, and their instrumentation would only
# lengthen their compile and their run (the code under test keeps it, and
# every sanitizer check stays).
function(_aviora_test_no_coverage target)
  if(AVIORA_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

# AVIORA_TEST_CXX (continuous integration's build: clang++) compiles the
# tests' own sources, and their precompiled header, with another compiler
# than the build's; the libraries and programs they test, and every link,
# keep the build's. The tests' sources are mostly the test framework's
# macros and templates, which clang compiles in 40 % less CPU time than g++,
# and clang reads only what a source uses of the precompiled header, where
# g++ maps all of it each run; both compilers use the same standard library,
# so the objects link together. The build's own launcher (e.g. ccache) is
# kept.
function(_aviora_test_compiler target)
  if(NOT AVIORA_TEST_CXX)
    return()
  endif()
  set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
    sh ${CMAKE_SOURCE_DIR}/cmake/test_compiler.sh ${CMAKE_CXX_COMPILER} ${AVIORA_TEST_CXX_PATH}
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endfunction()

# AVIORA_TEST_CODE_OPT (continuous integration's build: -O1) compiles the
# tests' own sources with less optimisation than the libraries and programs
# they test, which keep the build's: the tests' macros and fixtures are most
# of what the build compiles, while their time runs in the code under test.
function(_aviora_test_code_opt target)
  if(AVIORA_TEST_CODE_OPT)
    target_compile_options(${target} PRIVATE ${AVIORA_TEST_CODE_OPT})
  endif()
  _aviora_test_no_coverage(${target})
  _aviora_test_compiler(${target})
  # Only the tests' own sources are built as unity builds: the libraries are
  # static archives from which each program takes just the objects it calls
  # (tests define their own versions of some library functions, and others
  # wrap calls between the library's files with the linker's --wrap, which
  # sees no call made inside one object), so their files stay separate.
  if(AVIORA_UNITY_BATCH GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${AVIORA_UNITY_BATCH})
  endif()
endfunction()

# With AVIORA_TEST_PCH (continuous integration's build) the test framework,
# the standard headers and the records, which nearly every test source
# includes and which take most of a test batch's compile time, are compiled
# once for all the tests. A test with C sources (layouts checked by a C
# compiler) reads the headers itself. Through ccache the compiles that use
# the header are cached only with its sloppiness "pch_defines,time_macros"
# set (the header's own compile and the rest are cached either way).
function(_aviora_test_pch target)
  if(NOT AVIORA_TEST_PCH)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    if(src MATCHES "\\.c$")
      return()
    endif()
  endforeach()
  if(NOT TARGET hl_test_pch)
    # Compiled as the tests are, without a program's definition: the
    # headers do not depend on it, and a test's own definitions (its
    # program, its data tree) may be added to the compiler run that
    # reads the header.
    if(NOT EXISTS ${CMAKE_BINARY_DIR}/hl_test_pch.cpp)
      file(WRITE ${CMAKE_BINARY_DIR}/hl_test_pch.cpp "")
    endif()
    add_library(hl_test_pch OBJECT ${CMAKE_BINARY_DIR}/hl_test_pch.cpp)
    target_link_libraries(hl_test_pch PRIVATE GTest::gtest)
    target_include_directories(hl_test_pch PRIVATE ${CMAKE_SOURCE_DIR})
    if(AVIORA_TEST_CODE_OPT)
      target_compile_options(hl_test_pch PRIVATE ${AVIORA_TEST_CODE_OPT})
    endif()
    _aviora_test_no_coverage(hl_test_pch)
    _aviora_test_compiler(hl_test_pch)
    target_precompile_headers(hl_test_pch PRIVATE
      <gtest/gtest.h> <algorithm> <cmath> <cstdio> <cstdlib> <cstring> <filesystem>
      <fstream> <functional> <map> <sstream> <string> <vector>
      [["platform/hl_types.h"]] [["platform/testkit/testkit.h"]])
  endif()
  target_precompile_headers(${target} REUSE_FROM hl_test_pch)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     AND NOT AVIORA_TEST_CXX)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# aviora_test(NAME SOURCES... [options above] [LABELS labels...])
# A GoogleTest test registered with CTest, started in the data tree so tests
# that open files see the layout the programs see; the test kit's main moves
# each test program into a scratch copy of it. Every test runs with the
# alert sink, so no alert can wait for a button.
#
# The tests of one folder share test programs: linking a program costs more
# than compiling most tests, so each folder links as few as the tests' link
# options allow. Tests built as different programs (their records), with
# different wrapped symbols or definitions, and (in the sanitizer build) those run
# under the sanitizers and the others, get programs of their own. NAME is an
# object library for the test's own sources, so a folder can still give it
# definitions and dependencies; the tests of one program that compile alike
# are compiled together, in the first one's target, and a source named by
# several tests of one program is compiled once, in the program. Each
# test's GoogleTest suites are registered with CTest under their own names,
# with the test's labels, time limit and the rest.
function(aviora_test name)
  if(NOT AVIORA_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "RUN_DIR;SERIAL" "PROGRAM;TIMEOUT" "LIBS;LABELS;WRAP;DEFINES;DEPENDS" ${ARGN})
  set(libs ${T_LIBS})
  # A test is built as one of the programs; the simulator unless it says otherwise.
  if(NOT libs MATCHES "hl_records_")
    list(APPEND libs hl_records_simulator)
  endif()
  add_library(${name} OBJECT)
  target_link_libraries(${name} PRIVATE ${libs} hl_testkit GTest::gtest)
  _aviora_test_code_opt(${name})
  if(T_PROGRAM)
    target_compile_definitions(${name} PRIVATE HL_PROGRAM_${T_PROGRAM}=1)
  endif()
  if(T_DEFINES)
    target_compile_definitions(${name} PRIVATE ${T_DEFINES})
  endif()
  if(T_RUN_DIR)
    target_compile_definitions(${name} PRIVATE AVIORA_RUN_DIR="${AVIORA_RUN_DIR}")
  endif()
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  set(sources)
  foreach(src ${T_UNPARSED_ARGUMENTS})
    get_filename_component(src ${src} ABSOLUTE)
    list(APPEND sources ${src})
  endforeach()
  # The tests of the readers of outside input and of the flight model also
  # run in the sanitizer build (tools/sanitize.sh), labelled "sanitize".
  set(sanitized OFF)
  if(name IN_LIST AVIORA_SANITIZED_TESTS)
    list(APPEND T_LABELS sanitize)
    set(sanitized ON)
  endif()
  # The records a test links are those of the program it is built as.
  set(records ${libs})
  list(FILTER records INCLUDE REGEX "^hl_records_")
  set(wraps ${T_WRAP})
  list(SORT wraps)
  list(REMOVE_DUPLICATES wraps)
  set(defines ${T_DEFINES})
  list(SORT defines)
  # What a program hands to the frame (frame/hl_app.h) is defined once in a
  # program: tests that define it in sources of their own keep their own.
  set(hooks)
  foreach(src ${sources})
    if(src MATCHES "\\.(cpp|cc)$")
      file(STRINGS ${src} defined REGEX "^[a-z].* APPLICATION_[a-z_]+\\(.*\\) *{")
      if(defined)
        list(APPEND hooks ${src})
      endif()
    endif()
  endforeach()
  set(key "${T_PROGRAM}|${wraps}|${defines}|${records}|${hooks}")
  if(AVIORA_SANITIZE)
    string(APPEND key "|${sanitized}")
  endif()
  foreach(field SOURCES LABELS TIMEOUT SERIAL RUN_DIR PROGRAM WRAP DEFINES)
    if(field STREQUAL "SOURCES")
      set(value "${sources}")
    else()
      set(value "${T_${field}}")
    endif()
    set_property(TARGET ${name} PROPERTY AVIORA_TEST_${field} "${value}")
  endforeach()
  set_property(TARGET ${name} PROPERTY AVIORA_TEST_LIBS "${libs}")
  set_property(TARGET ${name} PROPERTY AVIORA_TEST_SANITIZED ${sanitized})
  # The folder's programs are made once all its tests are known.
  get_property(keys DIRECTORY PROPERTY AVIORA_TEST_KEYS)
  if(NOT keys)
    cmake_language(DEFER CALL _aviora_test_programs)
  endif()
  list(FIND keys "${key}" index)
  if(index EQUAL -1)
    list(LENGTH keys index)
    set_property(DIRECTORY APPEND PROPERTY AVIORA_TEST_KEYS "${key}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY AVIORA_TEST_GROUP_${index} ${name})
endfunction()

# The GoogleTest suites a test's sources define, as a filter of their tests.
function(_aviora_test_suites name out)
  get_target_property(sources ${name} AVIORA_TEST_SOURCES)
  set(suites)
  foreach(src ${sources})
    if(src MATCHES "\\.(cpp|cc)$")
      file(READ ${src} text)
      string(REGEX MATCHALL "TEST(_F|_P)?\\([ \t\r\n]*[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*," found "${text}")
      foreach(f ${found})
        string(REGEX REPLACE "^TEST(_F|_P)?\\([ \t\r\n]*([A-Za-z0-9_]+).*" "\\2" suite "${f}")
        list(APPEND suites ${suite})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(${out} "${suites}" PARENT_SCOPE)
endfunction()

# Makes the test programs of the current folder from the tests it declared.
function(_aviora_test_programs)
  get_property(keys DIRECTORY PROPERTY AVIORA_TEST_KEYS)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/tests$" "" folder "${folder}")
  string(REPLACE "/" "_" folder "${folder}")
  list(LENGTH keys count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    get_property(tests DIRECTORY PROPERTY AVIORA_TEST_GROUP_${index})
    # Tests that share a suite name cannot be told apart by a filter of
    # suites: such a test gets a program of its own, as does one whose
    # suites were not found.
    set(groups)
    set(taken)
    set(group_tests)
    foreach(t ${tests})
      _aviora_test_suites(${t} suites)
      set(clash OFF)
      foreach(s ${suites})
        if(s IN_LIST taken)
          set(clash ON)
        endif()
      endforeach()
      set_property(TARGET ${t} PROPERTY AVIORA_TEST_SUITES "${suites}")
      if(clash OR NOT suites)
        list(APPEND groups "${t}")
      else()
        list(APPEND taken ${suites})
        list(APPEND group_tests ${t})
      endif()
    endforeach()
    if(group_tests)
      string(REPLACE ";" "," joined "${group_tests}")
      list(PREPEND groups "${joined}")
    endif()
    foreach(group ${groups})
      string(REPLACE "," ";" group "${group}")
      set(program ${folder}_tests)
      set(n 1)
      while(TARGET ${program})
        math(EXPR n "${n} + 1")
        set(program ${folder}_tests_${n})
      endwhile()
      _aviora_test_program(${program} "${group}")
    endforeach()
  endforeach()
endfunction()

# The compile requirements the libraries of a test hand on to the compile
# of whatever links them (definitions, options, features, headers), through
# every library they hand on in turn. Include folders are left out: the
# project's headers are found from the source tree's root, and the
# packages' folders only add places to look for headers of their own.
# Names that are not targets (yet) are left out: see _aviora_test_check_hosts.
function(_aviora_test_lib_requirements libs out)
  set(queue ${libs})
  set(seen)
  set(reqs)
  while(queue)
    list(POP_FRONT queue lib)
    if(lib IN_LIST seen OR lib MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    foreach(p INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_FEATURES
              INTERFACE_PRECOMPILE_HEADERS)
      get_target_property(v ${lib} ${p})
      if(v)
        foreach(item ${v})
          list(APPEND reqs "${p}=${item}")
        endforeach()
      endif()
    endforeach()
    get_target_property(more ${lib} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND queue ${more})
    endif()
  endwhile()
  list(SORT reqs)
  list(REMOVE_DUPLICATES reqs)
  set(${out} "${reqs}" PARENT_SCOPE)
endfunction()

# What decides how a test's own sources compile: what its target carries
# (a folder may give NAME definitions or options of its own), whether it
# has C sources (which read no precompiled header), and what its libraries
# hand on. Tests of one program with the same key compile their sources
# together; a test with a source of cmake/unity_apart.cmake has a key of its
# own.
function(_aviora_test_compile_key t out)
  set(key)
  foreach(p COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS COMPILE_FEATURES INCLUDE_DIRECTORIES
            SYSTEM_INCLUDE_DIRECTORIES PRECOMPILE_HEADERS C_STANDARD CXX_STANDARD CXX_EXTENSIONS
            POSITION_INDEPENDENT_CODE CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN
            INTERPROCEDURAL_OPTIMIZATION)
    get_target_property(v ${t} ${p})
    string(APPEND key "${p}=${v}|")
  endforeach()
  get_target_property(sources ${t} AVIORA_TEST_SOURCES)
  foreach(src ${sources})
    if(src MATCHES "\\.c$")
      string(APPEND key "C|")
      break()
    endif()
  endforeach()
  foreach(src ${sources})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    if(rel IN_LIST AVIORA_UNITY_APART)
      string(APPEND key "${t}|")
      break()
    endif()
  endforeach()
  get_target_property(libs ${t} AVIORA_TEST_LIBS)
  _aviora_test_lib_requirements("${libs}" reqs)
  string(APPEND key "${reqs}")
  string(MD5 key "${key}")
  set(${out} ${key} PARENT_SCOPE)
endfunction()

# Once every library is known: the tests compiled together must get the same
# requirements from their libraries (a library declared after a test's
# folder was not seen when the folder's tests were put together).
function(_aviora_test_check_hosts)
  get_property(hosts GLOBAL PROPERTY AVIORA_TEST_HOSTS)
  foreach(host ${hosts})
    get_target_property(members ${host} AVIORA_TEST_MEMBERS)
    set(first)
    foreach(t ${members})
      get_target_property(libs ${t} AVIORA_TEST_LIBS)
      _aviora_test_lib_requirements("${libs}" reqs)
      get_target_property(own ${t} COMPILE_DEFINITIONS)
      if(own)
        foreach(d ${own})
          list(APPEND reqs "INTERFACE_COMPILE_DEFINITIONS=${d}")
        endforeach()
        list(SORT reqs)
        list(REMOVE_DUPLICATES reqs)
      endif()
      if(NOT DEFINED first)
        set(first "${reqs}")
        set(first_test ${t})
      elseif(NOT reqs STREQUAL first)
        message(FATAL_ERROR "The tests ${first_test} and ${t} are compiled together, but their "
          "libraries hand them different definitions or options (${first} / ${reqs}): "
          "give the tests the definitions themselves, or link the library privately.")
      endif()
    endforeach()
  endforeach()
endfunction()

# One test program for the tests of one group.
function(_aviora_test_program program tests)
  list(GET tests 0 first)
  foreach(field PROGRAM WRAP DEFINES)
    get_target_property(${field} ${first} AVIORA_TEST_${field})
  endforeach()
  # Each test's libraries in its own order, one test's after the other's.
  set(LIBS)
  foreach(t ${tests})
    get_target_property(libs ${t} AVIORA_TEST_LIBS)
    list(APPEND LIBS ${libs})
  endforeach()
  # Sources named by more than one test of the group are compiled once, here.
  set(seen)
  set(shared)
  foreach(t ${tests})
    get_target_property(sources ${t} AVIORA_TEST_SOURCES)
    foreach(src ${sources})
      if(src IN_LIST seen)
        list(APPEND shared ${src})
      endif()
    endforeach()
    list(APPEND seen ${sources})
  endforeach()
  list(REMOVE_DUPLICATES shared)
  add_executable(${program} ${shared})
  _aviora_test_code_opt(${program})
  # Every compiler run of a test source maps the precompiled header and the
  # compiler's own start-up, which cost as much as a small test: the tests
  # of the program whose sources compile alike are compiled as one unity
  # build, in the target of the first of them, which takes the others'
  # libraries and what they need built first. The others keep their targets
  # (a folder may have named them) with the test kit's header as their only
  # source: they compile nothing.
  set(keys)
  foreach(t ${tests})
    _aviora_test_compile_key(${t} key)
    list(FIND keys ${key} k)
    if(k EQUAL -1)
      list(LENGTH keys k)
      list(APPEND keys ${key})
      set(host_${k} ${t})
    endif()
    set(host ${host_${k}})
    if(t STREQUAL host)
      set_property(GLOBAL APPEND PROPERTY AVIORA_TEST_HOSTS ${t})
      get_property(checking GLOBAL PROPERTY AVIORA_TEST_CHECKING)
      if(NOT checking)
        set_property(GLOBAL PROPERTY AVIORA_TEST_CHECKING ON)
        cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _aviora_test_check_hosts)
      endif()
    endif()
    set_property(TARGET ${host} APPEND PROPERTY AVIORA_TEST_MEMBERS ${t})
    get_target_property(sources ${t} AVIORA_TEST_SOURCES)
    if(shared)
      list(REMOVE_ITEM sources ${shared})
    endif()
    if(NOT t STREQUAL host)
      if(sources)
        target_sources(${host} PRIVATE ${sources})
      endif()
      target_sources(${t} PRIVATE ${CMAKE_SOURCE_DIR}/platform/testkit/testkit.h)
      get_target_property(libs ${t} AVIORA_TEST_LIBS)
      target_link_libraries(${host} PRIVATE ${libs})
      get_target_property(deps ${t} MANUALLY_ADDED_DEPENDENCIES)
      if(deps)
        add_dependencies(${host} ${deps})
      endif()
    elseif(sources)
      target_sources(${t} PRIVATE ${sources})
    else()
      target_sources(${t} PRIVATE ${CMAKE_SOURCE_DIR}/platform/testkit/testkit.h)
    endif()
  endforeach()
  set(run_dir OFF)
  foreach(t ${tests})
    get_target_property(host_sources ${t} SOURCES)
    if(host_sources MATCHES "\\.(c|cc|cpp)(;|$)")
      _aviora_test_pch(${t})
    endif()
    get_target_property(r ${t} AVIORA_TEST_RUN_DIR)
    if(r)
      set(run_dir ON)
    endif()
  endforeach()
  target_link_libraries(${program} PRIVATE ${tests} ${LIBS} hl_testkit GTest::gtest)
  _aviora_test_pch(${program})
  # What a test needs built before it runs (the programs and libraries it
  # starts or loads) is asked of its program too: a build of only the
  # programs (the sanitizer build's) would leave it out otherwise.
  foreach(t ${tests})
    get_target_property(deps ${t} MANUALLY_ADDED_DEPENDENCIES)
    if(deps)
      add_dependencies(${program} ${deps})
    endif()
  endforeach()
  if(PROGRAM)
    target_compile_definitions(${program} PRIVATE HL_PROGRAM_${PROGRAM}=1)
  endif()
  if(DEFINES)
    target_compile_definitions(${program} PRIVATE ${DEFINES})
  endif()
  if(run_dir)
    target_compile_definitions(${program} PRIVATE AVIORA_RUN_DIR="${AVIORA_RUN_DIR}")
  endif()
  if(WRAP)
    list(JOIN WRAP ",--wrap=" wraps)
    target_link_options(${program} PRIVATE "LINKER:--wrap=${wraps}")
  endif()
  # The program lists its tests once, after it is linked; each test's
  # GoogleTest suites are registered under their own names with that test's
  # labels, time limit and the rest (cmake/gtest_list.cmake).
  list(LENGTH tests count)
  set(groups "set(group_count ${count})\n")
  set(n 0)
  foreach(t ${tests})
    math(EXPR n "${n} + 1")
    get_target_property(sanitized ${t} AVIORA_TEST_SANITIZED)
    if(sanitized)
      add_dependencies(sanitized_tests ${program})
    endif()
    foreach(field LABELS TIMEOUT SERIAL SUITES)
      get_target_property(${field} ${t} AVIORA_TEST_${field})
    endforeach()
    # Every test runs between the data tree's before and after listings.
    set(props FIXTURES_REQUIRED run_tree)
    # The simulator's peer socket takes any free port in tests, so that tests
    # running side by side never share one.
    # No test needs a sound card: the dummy audio driver counts as working sound.
    list(APPEND props ENVIRONMENT "AVIORA_NET_PORT=0" ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
    if(LABELS)
      list(APPEND props LABELS "${LABELS}")
    endif()
    # The long end-to-end flights, with time limits of their own, start
    # first, so that none of them is the last to end (one that runs alone
    # takes its time wherever it runs).
    if(TIMEOUT)
      list(APPEND props TIMEOUT ${TIMEOUT})
      if(NOT SERIAL)
        list(APPEND props COST ${TIMEOUT})
      endif()
    endif()
    # Tests that run several programs against each other's timing run alone.
    if(SERIAL)
      list(APPEND props RUN_SERIAL TRUE)
    endif()
    set(suites)
    if(count GREATER 1)
      set(suites "${SUITES}")
    endif()
    string(APPEND groups "set(group_${n}_suites [==[${suites}]==])\n"
                         "set(group_${n}_props [==[${props}]==])\n")
  endforeach()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${program})
  file(CONFIGURE OUTPUT ${base}_groups.cmake CONTENT "${groups}" @ONLY)
  # The groups' digest is part of the command, so that a change to a test's
  # labels or time limit lists the program's tests again.
  string(MD5 digest "${groups}")
  add_custom_command(TARGET ${program} POST_BUILD
    BYPRODUCTS ${base}_tests.cmake
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${program}>
            -D TEST_WORKING_DIR=${AVIORA_RUN_DIR} -D TEST_DISCOVERY_TIMEOUT=60
            -D GROUPS_FILE=${base}_groups.cmake -D GROUPS_DIGEST=${digest}
            -D CTEST_FILE=${base}_tests.cmake
            -P ${CMAKE_SOURCE_DIR}/cmake/gtest_list.cmake
    VERBATIM)
  file(WRITE ${base}_include.cmake
    "if(EXISTS \"${base}_tests.cmake\")\n"
    "  include(\"${base}_tests.cmake\")\n"
    "else()\n"
    "  add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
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
  # In a build of both, the target's sources are compiled once for the
  # fuzz program and the replay.
  if(AVIORA_FUZZ AND AVIORA_TESTS)
    add_library(${name}_fuzz_objects OBJECT ${source})
    target_link_libraries(${name}_fuzz_objects PRIVATE ${libs})
    target_compile_definitions(${name}_fuzz_objects PRIVATE ${F_DEFINES})
    if(F_DEPENDS)
      add_dependencies(${name}_fuzz_objects ${F_DEPENDS})
    endif()
    set(source $<TARGET_OBJECTS:${name}_fuzz_objects>)
  endif()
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
    # The replays' main, compiled once for all of them.
    if(NOT TARGET fuzz_replay_main)
      add_library(fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
      target_link_libraries(fuzz_replay_main PRIVATE hl_fuzz_support)
    endif()
    add_executable(${name}_replay ${source} $<TARGET_OBJECTS:fuzz_replay_main>)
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

# aviora_data_command(OUTPUT files... COMMAND ... DEPENDS ... [COMMENT text] [VERBATIM])
# A build step in which one of the generators writes its part of the data
# tree (the arguments of add_custom_command). With AVIORA_DATA_TREE_FROM, the
# data tree of a build of the same sources (the sanitizer build takes the
# ordinary build's), that tree is copied in once and the step only marks its
# outputs done: the generators are then neither compiled nor run a second
# time for data they would write byte for byte the same.
function(aviora_data_command)
  if(NOT AVIORA_DATA_TREE_FROM)
    add_custom_command(${ARGN})
    return()
  endif()
  cmake_parse_arguments(D "VERBATIM" "COMMENT" "OUTPUT;COMMAND;DEPENDS" ${ARGN})
  set(copied ${CMAKE_CURRENT_BINARY_DIR}/data_tree_copied.stamp)
  get_property(made DIRECTORY PROPERTY AVIORA_DATA_TREE_COPIED)
  if(NOT made)
    set_property(DIRECTORY PROPERTY AVIORA_DATA_TREE_COPIED ON)
    add_custom_command(OUTPUT ${copied}
      COMMAND ${CMAKE_COMMAND} -DFROM=${AVIORA_DATA_TREE_FROM} -DTO=${AVIORA_RUN_DIR}
              -P ${CMAKE_SOURCE_DIR}/cmake/copy_data_tree.cmake
      COMMAND ${CMAKE_COMMAND} -E touch ${copied}
      DEPENDS ${CMAKE_SOURCE_DIR}/cmake/copy_data_tree.cmake
      COMMENT "Copying the data tree of ${AVIORA_DATA_TREE_FROM}"
      VERBATIM)
  endif()
  add_custom_command(OUTPUT ${D_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E touch ${D_OUTPUT}
    DEPENDS ${copied}
    VERBATIM)
endfunction()

# aviora_seed_command(FOLDER folder OUTPUT files... COMMAND ... DEPENDS ...
#                     [COMMENT text] [VERBATIM])
# A build step in which a generator writes fuzzing seeds into FOLDER of the
# build tree (the arguments of add_custom_command). With
# AVIORA_DATA_TREE_FROM the folder is copied from the same place in the
# build that laid out that data tree instead, the very files that build's
# own replays read: the generators, and the libraries only they link (the
# aircraft editor's design file and records), are then neither compiled nor
# run again under the sanitizers (the other compiler would write the same
# files but for the last bit of a few floats).
function(aviora_seed_command)
  cmake_parse_arguments(S "" "FOLDER" "" ${ARGN})
  if(NOT AVIORA_DATA_TREE_FROM)
    add_custom_command(${S_UNPARSED_ARGUMENTS})
    return()
  endif()
  cmake_parse_arguments(S "VERBATIM" "FOLDER;COMMENT" "OUTPUT;COMMAND;DEPENDS" ${ARGN})
  get_filename_component(from_build ${AVIORA_DATA_TREE_FROM} DIRECTORY)
  file(RELATIVE_PATH folder ${CMAKE_BINARY_DIR} ${S_FOLDER})
  add_custom_command(OUTPUT ${S_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DFROM=${from_build}/${folder} -DTO=${S_FOLDER}
            -P ${CMAKE_SOURCE_DIR}/cmake/copy_build_folder.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${S_OUTPUT}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/copy_build_folder.cmake
    COMMENT "Copying ${folder} of ${from_build}"
    VERBATIM)
endfunction()
