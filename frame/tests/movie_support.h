// What the movie tests start from: the movie settings of a first start and
// the program folder the takes go to.
#pragma once

#include <string>

#include "platform/hl_types.h"

namespace movie_support {

inline void first_start_settings(const std::string& program_folder) {
  app_path = program_folder;
  stl.movie_entered_name = stl.movie_entered_path = "untitled";
  mnw.movie_dx = 320;
  mnw.movie_dy = 240;
  mnw.movie_framerate = 20.0f;
  mnw.movie_take = 0;
}

}  // namespace movie_support
