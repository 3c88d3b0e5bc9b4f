// The serial cockpit console.
#pragma once

// Opens and configures the console's port when one is configured.
void init_hardware_out();
// Closes the console's port if it is open.
void close_hardware_out(int final_close);
// The console's exchange of one pass: its switches into the joystick's
// button slots, its yoke and pedals into the controls.
void update_hardware_out();
