// The least form of the network: no socket is open yet, so nothing waits,
// arrives, is applied or is sent. The data output has no graph or file
// columns yet: only its switches are taken in.
#include "simulator/io/network.h"

#include "platform/hl_types.h"

void net_interrupt(long) {}
int NET_waiting() { return 0; }
void NET_listen() {}
void NET_close() {}
void NET_send(const char*, const char*, int, int) {}

void set_dataoutput_params() {
  mnw.disk_out = 0;
  for (int channel : mnw.Bdisk)
    if (channel) mnw.disk_out = 1;
  mnw.dis_travelled = 0.0f;
}
