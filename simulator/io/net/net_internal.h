// State the network's own files share.
#pragma once

#include "simulator/io/net/network.h"

struct net_state {
  int sock = -1;
  int port_notice_given = 0, port_refused = 0;
  unsigned their_address[40] = {};
  int their_port[40] = {};
  // The receive ring; a slot whose first byte is 0 is empty.
  unsigned char data_read[NET_RING][NET_DGRAM_MAX] = {};
  int data_size[NET_RING] = {};
  unsigned data_ip[NET_RING] = {};
  int buffer_filled = 0;
};
extern net_state g_net;

// A dropped datagram: one error-log line per label and reason a second at
// most, then the count of those held back. reason is a fixed text.
void net_log(const char* label, const char* reason);

// Host-order numbers read from a payload at a byte offset.
int net_i32(const unsigned char* p, int at);
float net_f32(const unsigned char* p, int at);
double net_f64(const unsigned char* p, int at);

// The discovery and slot messages.
void handle_PING(int ip_from, const char* ip_from_str);
void handle_ECHO(const char* ip_from_str);
void handle_ISET(const unsigned char* payload, int len);
