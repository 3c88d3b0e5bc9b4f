// The ECAM systems display's pages, drawn by update_ECAM_display in the
// current slot (positions in slot units from its origin).
#pragma once

#include <string>

// The pages a display slot selects by nav.mode_ecam: 1 fuel, 2 flight
// controls, 3 hydraulics, 4 failures.
void ecam_fuel_page();
void ecam_fcon_page();
void ecam_hyd_page();
void ecam_fail_page();
// The rotorcraft page: its warnings (with speech and the master caution)
// or the value lines of nav.mode_ecam.
void ecam_rotorcraft_page();
// The text of the last warning the rotorcraft page raised ("" before any).
const std::string& ecam_warn_str();
