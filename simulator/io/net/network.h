// The network: one UDP socket, the ring of received datagrams, the 40 peer
// slots, sending, and applying what peers send.
#pragma once

// What the lower rooms call here is declared with the other hooks.
#include "simulator/ui/sim_hooks.h"

#include <cstdint>
#include <string>

#include "platform/records/net.h"

// The data channels ride on the network; their callers find them here too.
#include "simulator/io/dataout/dataout.h"

// The port the socket is bound to: AVIORA_NET_PORT when it is set (0 asks
// for any free port), otherwise 49000.
inline constexpr int NET_PORT = 49000;
inline constexpr int NET_RING = 100;        // receive slots
inline constexpr int NET_DGRAM_MAX = 2800;  // a datagram this long or longer is dropped
inline constexpr int NET_SOCK_BUFFER = 280000;

// Event 1 (data waiting): receives one datagram into the next receive slot.
// Nothing moves when no datagram waits.
void net_interrupt(long event);
// 1 while a datagram waits on the socket (asked with no wait).
int NET_waiting();
// Applies the received datagrams slot by slot. Returns at once while an
// alert is up or while a call of it is already running further up the stack.
void NET_listen();
// Closes the socket, if the network was started.
void NET_close();
// Binds the socket on its first call; every call refreshes the slots in use.
// A port taken by another program leaves the network off (one notice a run).
void NET_re_init();
// 1 once the socket is open.
int NET_is_open();
// The port the socket is bound to, 0 without one.
int NET_bound_port();
// The address and port text of peer slot i into its address; got_ip[i] says
// whether they could be read. With no window open the text is rewritten in
// its normal form.
void update_ip_with_str(int i);
// *i = the address of the text (network order), all ones when unreadable.
// Shorter forms (a, a.b, a.b.c) and octal or hexadecimal parts are read.
void ip_str_to_int(int* i, const char* str);
// The address as dotted-decimal text into str (at least 16 bytes).
void ip_int_to_str(int i, char* str);
// 1 while a peer in one of the slots 0 to 8 flies with this copy.
int has_multiplayer();
// Host order to wire order of a payload of len bytes for the label, in place
// (its own inverse): 32-bit groups outside the label's texts and doubles,
// then the doubles, are reversed.
void rev_bytes(unsigned char* payload, int len, const char* label);
// 1 when the payload length equals the record size; otherwise one line in
// the error log and 0.
int util_load_struct(const char* label, int len_int, int str_int);
// The local aircraft for aircraft p_them of the sender, -1 when it has none;
// also sets the aircraft's update type and raises the aircraft count. An
// aircraft still waiting for its design is -1 too; it is put in *waiting
// when that is given (otherwise *waiting is -1).
int p_them_to_p_us(int seltype_from, int ip_add_from_int, int p_them, int* waiting = nullptr);

// Record handlers, run after the payload was taken into its record.
void handle_VEHN(int seltype_from, int ip_add_from_int);
void handle_VEH1();
void handle_VEHA();
void handle_STAT(int seltype_from);
void handle_SNAP(int seltype_from, int ip_add_from_int);

// The settings, object, airport-start and sound messages: each applies its
// record; a message outside its ranges is dropped with a line in the log.
extern gset_struct net_gset;
extern objN_struct net_objN;
extern objL_struct net_objL;
extern soun_struct net_soun;
inline constexpr int NET_OBJECTS = 200;
inline constexpr int NET_SOUNDS = 100;
inline constexpr int NET_SOUND_SLOT0 = 120;  // sound slot of network sound 0
extern obj7_struct arr_obj7[NET_OBJECTS];
extern std::string sound_string[NET_SOUNDS];
void handle_GSET();
void handle_OBJL();
void handle_PAPT();
void handle_SOUN();

// 1 while NET_listen applies a datagram.
int NET_applying();
// Whether a command that writes files may run now: always outside
// NET_listen; inside it at most once a second, the rest dropped with the
// log line.
int NET_peer_may_write_files();
// Whether peer slot s is in use and resolves to the address and port the
// datagram being applied came from (a relay must not go back to it).
int NET_slot_is_sender(int s);

// For tests: empties the ring, forgets the peers' aircraft and the notices.
void NET_reset_for_tests();
// For tests and the fuzz target: stores a datagram in the next ring slot as
// a receipt would (at most 2799 bytes kept; longer ones blank the slot).
void NET_ring_put(const unsigned char* datagram, int len, unsigned addr, int port = 0);
// The number of datagrams applied by the last NET_listen.
int NET_applied_last_pass();
