// The entry point's loop, shared by the programs whose start is the frame's alone.
#pragma once

// Starts the frame, runs passes until the program is asked to quit, shuts
// down in order. Returns the process exit status: 0, or 1 when a fatal error
// object reached the top.
// A program may run its own steps just before the frame starts and just after.
int MACIBM_run(void (*before_init)() = nullptr, void (*after_init)() = nullptr);
