// The entry point's loop, shared by the programs whose start is the frame's alone.
#pragma once

// Starts the frame, runs passes until the program is asked to quit, shuts
// down in order. Returns the process exit status: 0, or 1 when a fatal error
// object reached the top.
int MACIBM_run();
