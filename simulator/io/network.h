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
// Sends a datagram with the 4-character label and data_len bytes of data to
// peer slot ip_index_to.
void NET_send(const char* label, const char* data, int data_len, int ip_index_to);
// Restarts the data output: the graph's history and time base, mnw.disk_out
// from the channels that go to the data-output file (with its column
// headings), and mnw.dis_travelled = 0.
void set_dataoutput_params();
