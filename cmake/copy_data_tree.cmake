# Build step behind aviora_data_command: copies the data tree FROM (another
# build's run folder) into TO, leaving out what every build links for itself:
# the programs and the plug-ins.
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${FROM}/Resources/bitmaps")
  message(FATAL_ERROR "${FROM} holds no data tree (no Resources/bitmaps): build it first, "
                      "or configure without AVIORA_DATA_TREE_FROM")
endif()
set(programs Aviora Hullwright Landwright Metbook Wingwright)
file(GLOB entries RELATIVE "${FROM}" "${FROM}/*")
foreach(entry ${entries})
  if(entry IN_LIST programs)
    continue()
  endif()
  file(COPY "${FROM}/${entry}" DESTINATION "${TO}" PATTERN "*.so" EXCLUDE)
endforeach()
