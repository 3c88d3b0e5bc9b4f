# Registers the GoogleTest tests of one test program with CTest, run after
# the program is linked:
#   cmake -D TEST_EXECUTABLE=... -D TEST_WORKING_DIR=... -D TEST_DISCOVERY_TIMEOUT=...
#         -D GROUPS_FILE=... -D CTEST_FILE=... -P gtest_list.cmake
# The program lists its tests once; GROUPS_FILE sets group_count and, for
# each group i from 1, group_<i>_suites (the suites of one aviora_test; empty:
# every test of the program) and group_<i>_props (that test's CTest
# properties). A listed test belongs to a group when a GoogleTest filter of
# "Suite.*:*/Suite.*" for one of its suites would select it. The tests are
# written as the GoogleTest module writes them for a filtered listing per
# group (names, command lines and properties alike), group after group, so
# each aviora_test keeps its labels and time limit.
cmake_minimum_required(VERSION 3.25)
include(${GROUPS_FILE})

if(NOT EXISTS "${TEST_EXECUTABLE}")
  message(FATAL_ERROR "Test program not found: ${TEST_EXECUTABLE}")
endif()
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}")
endif()

# Test names may hold square brackets and semicolons: the names are written
# between bracket guards no name closes, and placeholders stand in for
# the brackets while the listing is a CMake list.
set(open_guard "[=[")
set(close_guard "]=]")
set(counter 1)
while(output MATCHES "${close_guard}")
  math(EXPR counter "${counter} + 1")
  string(REPEAT "=" ${counter} equals)
  set(open_guard "[${equals}[")
  set(close_guard "]${equals}]")
endwhile()
function(stand_in bracket placeholder var)
  set(${var} "" PARENT_SCOPE)
  if(output MATCHES "\\${bracket}")
    while(output MATCHES "${placeholder}")
      string(APPEND placeholder "_")
    endwhile()
    string(REPLACE "${bracket}" "${placeholder}" output "${output}")
    set(output "${output}" PARENT_SCOPE)
    set(${var} "${placeholder}" PARENT_SCOPE)
  endif()
endfunction()
stand_in("[" "__osb" open_sb)
stand_in("]" "__csb" close_sb)
string(REPLACE [[;]] [[\;]] output "${output}")
string(REPLACE "\n" ";" output "${output}")

# Every listed test once: its raw name (what a filter sees) and its CTest name.
set(raw_names)
set(test_names)
set(disabled)
foreach(line ${output})
  if(line MATCHES "gtest_main\\.cc")
    continue()
  endif()
  if(NOT line MATCHES "^  ")
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
    if(line MATCHES "#")
      string(REGEX REPLACE "/.*" "" pretty_suite "${line}")
      string(REGEX REPLACE ".*/[0-9]+[ .#]+TypeParam = (.*)" "\\1" type_parameter "${line}")
      set(template "@pretty_suite@.@pretty_test@<@type_parameter@>")
    else()
      set(pretty_suite "${suite}")
      set(template "@pretty_suite@.@pretty_test@")
    endif()
    string(REGEX REPLACE "^DISABLED_" "" pretty_suite "${pretty_suite}")
  else()
    string(STRIP "${line}" test)
    if(test MATCHES "#")
      string(REGEX REPLACE "/[0-9]+[ #]+GetParam\\(\\) = " "/" pretty_test "${test}")
    else()
      string(REGEX REPLACE " +#.*" "" pretty_test "${test}")
    endif()
    string(REGEX REPLACE "^DISABLED_" "" pretty_test "${pretty_test}")
    string(REGEX REPLACE " +#.*" "" test "${test}")
    string(CONFIGURE "${template}" name)
    if(open_sb)
      string(REPLACE "${open_sb}" "[" name "${name}")
    endif()
    if(close_sb)
      string(REPLACE "${close_sb}" "]" name "${name}")
    endif()
    list(APPEND raw_names "${suite}.${test}")
    list(APPEND test_names "${name}")
    if(suite MATCHES "^DISABLED_" OR test MATCHES "^DISABLED_")
      list(APPEND disabled "${suite}.${test}")
    endif()
  endif()
endforeach()

# One command of the CTest file, its arguments quoted where they need it.
set(script)
function(add_command command name)
  set(args)
  foreach(arg ${ARGN})
    if(arg MATCHES "[^-./:a-zA-Z0-9_]")
      string(APPEND args " [==[${arg}]==]")
    else()
      string(APPEND args " ${arg}")
    endif()
  endforeach()
  string(APPEND script "${command}(${name} ${args})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

list(LENGTH raw_names count)
foreach(group RANGE 1 ${group_count})
  set(suites ${group_${group}_suites})
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET raw_names ${i} raw)
    if(suites)
      set(selected OFF)
      foreach(s ${suites})
        string(FIND "${raw}" "/${s}." inner)
        if(raw MATCHES "^${s}\\." OR NOT inner EQUAL -1)
          set(selected ON)
          break()
        endif()
      endforeach()
      if(NOT selected)
        continue()
      endif()
    endif()
    list(GET test_names ${i} name)
    set(guarded "${open_guard}${name}${close_guard}")
    add_command(add_test "${guarded}" "${TEST_EXECUTABLE}" "--gtest_filter=${raw}"
                "--gtest_also_run_disabled_tests")
    if(raw IN_LIST disabled)
      add_command(set_tests_properties "${guarded}" PROPERTIES DISABLED TRUE)
    endif()
    add_command(set_tests_properties "${guarded}" PROPERTIES
                WORKING_DIRECTORY "${TEST_WORKING_DIR}"
                SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
                ${group_${group}_props})
  endforeach()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
