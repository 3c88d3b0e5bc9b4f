// The simulator's entry and ordered start-up.
#pragma once

// Runs the whole program: start-up, passes until the end-of-program flag is
// set, shutdown. A previous instance ends it at once. Always 0.
int WinMain(void* instance, void* prev_instance, const char* cmd_line, int show);
// The ordered start-up: the simulator's records, the frame, then the
// simulator's own steps, each announced on the start-up screen.
void init_sim();

// The steps of init_sim after the first flight start, which stand on their own.
void SIM_ship_lists();
void SIM_radio_preset();
void SIM_terms_notice();
