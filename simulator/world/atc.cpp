// The least form of the controllers: no call sign or facility is known yet,
// so a phrase starts empty and is the caller's sentence alone; the flight
// plan's dialogue, the controllers' answers and the signal officer are silent.
#include "simulator/world/atc.h"

void start_command_string(std::string* input, int) { input->clear(); }
void handle_plan(int) {}
void controller_respond(std::string) {}
void LSO_respond() {}
