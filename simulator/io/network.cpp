// The least form of the network: no socket is open yet, so nothing waits,
// arrives or is applied.
#include "simulator/io/network.h"

void net_interrupt(long) {}
int NET_waiting() { return 0; }
void NET_listen() {}
void NET_close() {}
