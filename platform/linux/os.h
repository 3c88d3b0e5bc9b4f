// The operating-system layer: the only code that talks to SDL2, POSIX or the
// speech engine. Everything above it sees these plain functions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Seconds of a monotonic wall clock, from an arbitrary start.
double OS_clock_sec();
// Microseconds of the same clock, for the profiler and the governor.
int64_t OS_clock_usec();
// Seconds of processor time the calling thread has used so far.
double OS_thread_cpu_sec();

// Full path of the running program file.
std::string OS_exe_path();

// A system message box, used for alerts before the program's window exists.
// Returns at once when there is no display to show it on.
void OS_message_box(const char* title, const char* text, bool fatal);

// Number of processors the workers may use (at least 1).
int OS_processor_count();
