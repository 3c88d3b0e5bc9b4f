// The network: peer datagrams received, applied and sent.
#pragma once

// Event 1 (data waiting): receives one datagram into the next receive slot.
void net_interrupt(long event);
// The number of datagrams waiting on the program's sockets, asked with no
// wait; the frame delivers one notification for each, once a pass.
int NET_waiting();
// Applies the received datagrams slot by slot.
void NET_listen();
// Closes the socket, if the network was started.
void NET_close();
