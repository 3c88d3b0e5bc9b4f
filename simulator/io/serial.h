// The serial cockpit console: yoke, pedals, throttle quadrant, switch panel
// and avionics centre console on one serial port. Command and value bytes
// come in; four-byte display records go out, only when they changed.
#pragma once

#include <string>

// Opens the console's port when a console part is declared and the link is
// closed; otherwise does nothing. A port that cannot be opened leaves one
// line in the error log and the link closed (the equipment tab tries again).
void init_hardware_out();
// Closes the link if it is open; the argument is not used.
void close_hardware_out(int final_close);
// The console's exchange of one pass: the ADF timer, the display records of
// a building pass, then the console's input.
void update_hardware_out();

// The device the console is on: AVIORA_CONSOLE_PORT when set, else the
// first serial port for net.ser_com 0 and the second for any other value.
std::string console_port_name();
// 1 while the link is open.
int console_link_open();

// The link's steps, each doing nothing while the link is closed.
// Reads what has arrived (at most 200 bytes a pass) and interprets it.
void UTIL_console_read();
// One command byte and the byte after it as its value.
void UTIL_console_bytes(unsigned char command, unsigned char value);
// Appends one record to the pass's output at *num (24 records at most).
void UTIL_console_build(int* num, unsigned char data1, unsigned char data2, unsigned char data3,
                        unsigned char data4);
// Writes the records among the first num bytes that changed since the last
// sending pass, less their absent (255) bytes.
void UTIL_console_send(int num);
