/*
 * Labels a designator for display: "09x" appends "RWY 09 " to the output.
 */
#include "simulator/world/runway_callsign.h"

void rway_to_cs(std::string c_input, std::string* c_output) {
  if (c_input.empty() || !c_output) return;
  if (c_input.back() == 'x') c_input.back() = ' ';
  *c_output += (c_input[0] == 'H' ? "PAD " : "RWY ") + c_input;
}
