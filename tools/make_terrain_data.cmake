# Build step behind aviora_terrain_data: makes the folders the terrain
# generator names, then runs it. Called as
#   cmake -DTOOL=<generator> -DOUT=<bitmaps folder>/terrain -P make_terrain_data.cmake
if(NOT TOOL OR NOT OUT)
  message(FATAL_ERROR "make_terrain_data.cmake needs -DTOOL=... and -DOUT=...")
endif()

# The table is written last; without it the step counts as not done.
file(REMOVE "${OUT}/land_use.txt")

execute_process(COMMAND "${TOOL}" --folders
                OUTPUT_VARIABLE folders RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "terrain generator failed to list its folders (${rc})")
endif()
string(REPLACE "\n" ";" folders "${folders}")
foreach(folder IN LISTS folders)
  if(NOT folder STREQUAL "")
    file(MAKE_DIRECTORY "${OUT}/${folder}")
  endif()
endforeach()

execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "terrain generator failed (${rc})")
endif()
