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
// Opens (or reopens) the UDP socket and takes in the addresses of the slots in use.
void NET_re_init();
// 1 once the socket is open.
int NET_is_open();
// The address and port text of peer slot i into its address; got_ip[i] says
// whether they could be read. With no window open the text is rewritten in
// its normal form.
void update_ip_with_str(int i);
// *i = the address of the text as the address parser gives it (0 when unreadable).
void ip_str_to_int(int* i, const char* str);
// Sends a datagram: the 4-character label, the slot byte and data_len bytes
// of data (already in the wire byte order) to peer slot ip_index_to; nothing
// when the slot is not in use, has no address, or the socket is not open. A
// slot outside 0 to 39 or a datagram of 2800 bytes or more is fatal.
void NET_send(const char* label, const char* data, int data_len, int ip_index_to);
// 1 when one of the peer slots 0 to 8 is in use and heard from within 30 s.
int has_multiplayer();
// Restarts the data output: the graph's history and time base, mnw.disk_out
// from the channels that go to the data-output file (with its column
// headings), and mnw.dis_travelled = 0.
void set_dataoutput_params();
// The data input and output window (window 3) with the network slots.
void manage_dat();
// Sends the motion-platform message to slot 19.
void motion_platform();
// Data channel index (0..199): out_type 1 fills record data of net_data, 2
// writes the channel to the data-output file, 4 stores it for the graph.
void in_out_dat(int out_type, int index, int data);
