// State the network's own files share.
#pragma once

#include <cstddef>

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
  int data_port[NET_RING] = {};  // the sender's port
  int buffer_filled = 0;
  int applying_slot = -1;  // the ring slot NET_listen applies, -1 outside it
};
extern net_state g_net;

// A dropped datagram: one error-log line per label and reason a second at
// most, then the count of those held back. reason is a fixed text.
void net_log(const char* label, const char* reason);

// Raises the count of aircraft in use to `count` (10 at most); each one
// brought into use gets a design and flies as traffic. A lower count
// changes nothing. One design is read a pass: the rest of the aircraft
// come into use in the passes after, one each.
void net_raise_aircraft_count(int count);
// A new pass: the next aircraft asked for comes into use.
void net_next_aircraft_pass();
// Aircraft p, still waiting to come into use, has been given its design's
// name and path by a peer: it comes into use with that design, read in its
// turn, not with a random one.
void net_design_named_for_waiting(int p);

// Host-order numbers read from a payload at a byte offset.
int net_i32(const unsigned char* p, int at);
float net_f32(const unsigned char* p, int at);
double net_f64(const unsigned char* p, int at);

// The discovery and slot messages.
void handle_PING(int ip_from, const char* ip_from_str);
void handle_ECHO(const char* ip_from_str);
void handle_ISET(const unsigned char* payload, int len);

// The farthest from the equator a peer may place anything.
inline constexpr double kPlaceableLat = 89.9;
// A place and attitude within what a peer may put an aircraft or object at.
bool placeable(const double* lle, const float* angles);
// A path below the program folder: ended within cap bytes, relative, no "..".
bool plain_relative_path(const char* path, size_t cap);

// The instructor's commands: failures, the object model, the replay, the
// placement of an aircraft, a message and quit.
void handle_FAIL_RECO(const char* label, const unsigned char* payload);
void handle_OBJN(const unsigned char* payload, int len);
void handle_replay(const char* label);
void handle_PMAP(const unsigned char* payload, int len);
void handle_MESS(const unsigned char* payload, int len);
void handle_QUIT();
// The quit a "QUIT" asked for, once the ring was applied.
void net_quit_if_asked();
