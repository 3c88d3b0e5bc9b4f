// The settings-window tests keep a picture of each window for a reviewer
// when AVIORA_SHOT_DIR names a folder.
#pragma once

#include <cstdlib>
#include <string>

#include "frame/tests/list_support.h"

inline void keep_window_shot(const std::string& name) {
  if (const char* dir = std::getenv("AVIORA_SHOT_DIR"))
    list_support::write_png(std::string(dir) + "/" + name + ".png", list_support::frame_now());
}
