// Air traffic control: the controllers' phrases.
#pragma once

#include <string>

// Starts a controller phrase in `input` (the call sign and facility prefix)
// before the caller appends its sentence; `us` is the speaking station.
void start_command_string(std::string* input, int us);
