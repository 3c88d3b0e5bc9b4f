// Lines about outside input (datagrams, plug-in calls, files) that a sender
// may repeat as fast as it likes: each kind of line is written once a second
// at most, and the next one of its kind says how many were held back.
#pragma once

#include <string>

// Whether a line of `kind` may be written at `now` (seconds of any clock
// that only moves forward). True: write it, and *held is the number held
// back since the last line of the kind. False: the line is counted and not
// written. Kinds beyond the table's room share one last entry.
bool LOG_once_a_second(const std::string& kind, float now, int* held);
