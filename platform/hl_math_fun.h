// The program clock and the frame profiler.
#pragma once

#include <string>

// Seconds since the program started, from a monotonic wall clock.
float time_sec();
// While the main view is up: one line in the error log with the label and
// the seconds since the previous call; with is_last also the total since the
// previous total.
void profile_chart(const std::string& loc, int is_last);
