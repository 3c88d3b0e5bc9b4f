// The serial cockpit console.
#pragma once

// Opens and configures the console's port when one is configured.
void init_hardware_out();
// Closes the console's port if it is open.
void close_hardware_out(int final_close);
