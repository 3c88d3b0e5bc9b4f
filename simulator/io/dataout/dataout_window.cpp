// The data input and output window and the element report.
#include "simulator/io/dataout/dataout.h"

void manage_dat() {}

void part_rep() {}
