// The key commands by slot, for code that issues a command itself rather
// than through the key the user bound to it.
#pragma once

// Carries out the command of key-map slot s (1 reverse thrust, 9 autopilot
// off, 10 to 20 the autopilot modes, ...) on the user's aircraft.
void slot_command(int s);
