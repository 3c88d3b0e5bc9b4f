# Build step behind aviora_seed_command: copies a folder of generated seeds
# FROM another build of these sources into TO.
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${FROM}")
  message(FATAL_ERROR "${FROM} is missing: build that build's fuzzing seeds first, "
                      "or configure without AVIORA_DATA_TREE_FROM")
endif()
file(REMOVE_RECURSE "${TO}")
get_filename_component(parent "${TO}" DIRECTORY)
file(COPY "${FROM}" DESTINATION "${parent}")
