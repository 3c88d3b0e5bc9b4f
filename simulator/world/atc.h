// Air traffic control: the controllers' phrases.
#pragma once

#include <string>

// Starts a controller phrase in `input` (the call sign and facility prefix)
// before the caller appends its sentence; `us` is the speaking station.
void start_command_string(std::string* input, int us);

// One step of the filed flight plan's dialogue; ack 1 right after the
// pilot's check-in call, 0 for the controller's own periodic step.
void handle_plan(int ack);
// The controller's answer to a pilot's request text.
void controller_respond(std::string request);
// The landing signal officer's calls on a carrier approach.
void LSO_respond();
