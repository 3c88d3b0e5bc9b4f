# With AVIORA_LIBRARY_PCH (continuous integration's build) the records
# (platform/hl_types.h) and the standard headers most sources include are
# compiled once, as a precompiled header read by every library, program and
# generator source: reading the records is most of such a source's compile
# time, more than its optimisation. Each source stays a compiler run and an
# object of its own, so the static libraries keep the objects programs pick
# from them and the linker's --wrap still sees calls between files.
#
# A target is left out when it has a precompiled header already (the tests),
# is compiled with an optimisation of its own (a header compiled at one
# level is refused at another), is position-independent (shared libraries
# and what they link), or has C sources.
function(_aviora_library_pch_targets dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(pch ${t} PRECOMPILE_HEADERS)
    get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(pic ${t} POSITION_INDEPENDENT_CODE)
    get_target_property(options ${t} COMPILE_OPTIONS)
    get_target_property(sources ${t} SOURCES)
    if(pch OR reuse OR pic OR options MATCHES "(^|;)-O" OR NOT sources)
      continue()
    endif()
    set(cpp OFF)
    set(c OFF)
    foreach(src ${sources})
      if(src MATCHES "\\.c$")
        set(c ON)
      elseif(src MATCHES "\\.(cpp|cc|cxx)$")
        set(cpp ON)
      endif()
    endforeach()
    if(cpp AND NOT c)
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _aviora_library_pch_targets(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

option(AVIORA_LIBRARY_PCH "Compile the records and common standard headers once for the libraries and programs" OFF)
if(AVIORA_LIBRARY_PCH)
  _aviora_library_pch_targets(${CMAKE_SOURCE_DIR} targets)
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/hl_library_pch.cpp)
    file(WRITE ${CMAKE_BINARY_DIR}/hl_library_pch.cpp "")
  endif()
  add_library(hl_library_pch OBJECT ${CMAKE_BINARY_DIR}/hl_library_pch.cpp)
  target_precompile_headers(hl_library_pch PRIVATE
    <algorithm> <cmath> <cstdint> <cstring> [["platform/hl_types.h"]])
  foreach(t ${targets})
    target_precompile_headers(${t} REUSE_FROM hl_library_pch)
    # Through ccache, as for the tests' header (cmake/aviora.cmake).
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${t} PRIVATE -fpch-preprocess)
    endif()
  endforeach()
endif()
