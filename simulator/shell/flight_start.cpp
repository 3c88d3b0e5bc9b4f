// The least form of the flight starts: there is no flight model or aircraft
// library yet, so a start only marks the next update as the first of a flight.
#include "simulator/shell/flight_start.h"

#include "platform/hl_types.h"

void init_flt_0(int, int) { mnw.first_miss_cycle = 1; }
void get_random_plane(int) {}
void init_flt_p_other_ai(int) {}
