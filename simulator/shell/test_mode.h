// The simulator's headless test mode, which every end-to-end test of the
// simulator runs it in (AVIORA_TEST_MODE=1 in its environment): alerts are
// written to the error log and answered at once, the run folder gets a
// resolution file and the terms marker so that no first-start question
// waits, and nothing is sent to an address outside the loopback network.
#pragma once

// 1 in the test mode.
int SIM_test_mode();
// For tests inside a test program: switches the mode on or off.
void SIM_set_test_mode(int on);
// Before the frame starts: the alert answers and the seeded run folder.
void SIM_test_mode_prepare();
