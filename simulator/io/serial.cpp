// The least form of the serial console: no port is configured yet.
#include "simulator/io/serial.h"

void init_hardware_out() {}
void close_hardware_out(int) {}
void update_hardware_out() {}
