// The electrical supply of the user's aircraft, which lights, gyros,
// actuators, the autopilot and the instruments ask for.
#pragma once

// The electrical supply ratio of the user's aircraft's bus, 0 to 1.
float tot_volt_avail();
// The bus is live for the instruments: avionics on and the ratio above 0.1.
bool gauge_bus_live();
