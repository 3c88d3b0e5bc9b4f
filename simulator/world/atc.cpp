// The least form of the controllers: no call sign or facility is known yet,
// so a phrase starts empty and is the caller's sentence alone.
#include "simulator/world/atc.h"

void start_command_string(std::string* input, int) { input->clear(); }
