# Unity builds of the libraries (continuous integration's build and its
# sanitizer build): each static or object library's sources are compiled in
# batches of AVIORA_LIBRARY_UNITY_BATCH, one compiler run a batch, so the
# records and the other headers every source of a room includes are read and
# compiled once a batch instead of once a source. 0 (the default, and the
# README's build): one compiler run a source.
#
# A library built this way is still a static archive, but of fewer, larger
# objects, and the tests and the small programs depend on which object a
# function is in: a call the tests wrap with the linker's --wrap is wrapped
# only where the linker resolves it, never inside the object that defines the
# function; and a program takes every source of an object it needs, with all
# they call and define. Which sources may share an object is worked out from
# the symbols of a build with one object a source, by
# tools/library_unity_batches.py, into cmake/library_unity_batches.cmake; a
# source in none of its batches (a new one, one with compile definitions or
# options of its own, a generated one) is compiled on its own. A new WRAP the
# batches did not take into account stops the configuration: the tool, run
# again, keeps the new wrapped function's callers out of its batch.
set(AVIORA_LIBRARY_UNITY_BATCH 0 CACHE STRING "Library sources compiled together in a unity build; 0: none")
include(${CMAKE_CURRENT_LIST_DIR}/library_unity_batches.cmake)

# The symbols the folder's programs wrap, appended to the global property
# AVIORA_LIBRARY_UNITY_WRAPS.
function(_aviora_library_unity_wraps dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(options ${target} LINK_OPTIONS)
    foreach(option ${options})
      if(option MATCHES "--wrap=")
        string(REGEX MATCHALL "--wrap=[^,]+" wraps "${option}")
        list(TRANSFORM wraps REPLACE "^--wrap=" "")
        set_property(GLOBAL APPEND PROPERTY AVIORA_LIBRARY_UNITY_WRAPS ${wraps})
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _aviora_library_unity_wraps(${sub})
  endforeach()
endfunction()

function(_aviora_library_unity)
  _aviora_library_unity_wraps(${CMAKE_SOURCE_DIR})
  get_property(wraps GLOBAL PROPERTY AVIORA_LIBRARY_UNITY_WRAPS)
  list(REMOVE_DUPLICATES wraps)
  list(REMOVE_ITEM wraps ${AVIORA_LIBRARY_UNITY_WRAPPED})
  if(wraps)
    list(JOIN wraps " " wraps)
    message(FATAL_ERROR "Tests wrap ${wraps}, which cmake/library_unity_batches.cmake does not "
            "take into account: run tools/library_unity_batches.py on a build with "
            "AVIORA_LIBRARY_UNITY_BATCH=0 (or configure with it).")
  endif()
  set(batched)
  foreach(batch ${AVIORA_LIBRARY_UNITY_BATCHES})
    string(REPLACE ":" ";" batch "${batch}")
    list(GET batch 0 target)
    list(GET batch 1 files)
    if(NOT TARGET ${target})
      continue()
    endif()
    # The tests' own targets (their unity builds are AVIORA_UNITY_BATCH's)
    # are left as they are.
    if(NOT target IN_LIST batched)
      get_target_property(unity ${target} UNITY_BUILD)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(unity OR links MATCHES "GTest::")
        continue()
      endif()
      list(APPEND batched ${target})
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(paths)
    foreach(src ${sources})
      get_filename_component(path ${src} ABSOLUTE BASE_DIR ${dir})
      list(APPEND paths ${path})
    endforeach()
    string(REPLACE "," ";" files "${files}")
    set(members)
    foreach(f ${files})
      if(${CMAKE_SOURCE_DIR}/${f} IN_LIST paths)
        list(APPEND members ${CMAKE_SOURCE_DIR}/${f})
      endif()
    endforeach()
    # A part of a batch holds too: batches of the size asked for.
    while(members)
      list(LENGTH members count)
      if(NOT count GREATER AVIORA_LIBRARY_UNITY_BATCH)
        set(part ${members})
        set(members)
      else()
        list(SUBLIST members 0 ${AVIORA_LIBRARY_UNITY_BATCH} part)
        list(SUBLIST members ${AVIORA_LIBRARY_UNITY_BATCH} -1 members)
      endif()
      list(LENGTH part count)
      if(count LESS 2)
        continue()
      endif()
      # Named by its sources: libraries compiling the same sources (with
      # different definitions) batch them alike.
      string(MD5 group "${part}")
      set_source_files_properties(${part} DIRECTORY ${dir} PROPERTIES UNITY_GROUP ${group})
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endwhile()
  endforeach()
endfunction()

if(AVIORA_LIBRARY_UNITY_BATCH GREATER 0)
  _aviora_library_unity()
endif()

# A build with one object a library source has what the batches were worked
# out from (its build.ninja and objects): its test checks that they still
# hold (a wrapped function's new caller in its batch, a program that now
# needs a batch's source and not its neighbour) and cover every wrapped
# symbol.
if(AVIORA_TESTS AND NOT AVIORA_LIBRARY_UNITY_BATCH GREATER 0 AND CMAKE_GENERATOR MATCHES "Ninja")
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND)
    add_test(NAME LibraryUnityBatches.HoldForEveryProgram
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/library_unity_batches.py
                     --check ${CMAKE_BINARY_DIR})
  endif()
endif()
