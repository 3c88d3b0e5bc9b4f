// The data channels' outputs and inputs: network records, the data-output
// file, the graph, the on-screen display and the data window.
#pragma once

// What the lower rooms call here is declared with the other hooks.
#include "simulator/ui/sim_hooks.h"

#include <string>

#include "simulator/io/dataout/dataout_table.h"

// The graph's history: 5 graph slots of 8 values, 1,800 samples (90 s at 20 a second).
inline constexpr int DATA_GRAPH_SLOTS = 5;
inline constexpr int DATA_GRAPH_SAMPLES = 1800;
inline constexpr int DATA_SCREEN_ROWS = 16;
inline constexpr int DATA_RECORDS_PER_DATAGRAM = 77;  // 77 x 36 + 5 bytes fit a datagram
struct data_graph {
  float value[DATA_GRAPH_SLOTS][8][DATA_GRAPH_SAMPLES];
  float time[DATA_GRAPH_SAMPLES];  // s since time_start
  float time_start;
  int cntr;  // the newest sample
};
extern data_graph grf;

// The values a received record carries, applied by output kind 0.
extern float v_global_rcv[8];

// Evaluates channel `index` (0 to 111; any other number does nothing) for
// output kind out_type: 0 applies v_global_rcv, 1 builds record `data` of
// net_data, 2 writes the value cells of the data-output file, 3 its header
// cells, 4 stores a graph sample in graph slot `data`, 5 draws the graph
// legend at x = data, 6 and 7 the on-screen values and box at display row
// `data`, 8 the channel's name at x * 1000 + y.
void in_out_dat(int out_type, int index, int data);
// Restarts the data output: the graph's history and time base, mnw.disk_out
// from the channels that go to the data-output file (with its column
// headings), and mnw.dis_travelled = 0.
void set_dataoutput_params();
// The data pass of the world math: graph samples, file rows and, when the
// network's gate opened, the "DATA" batch to slot 20 (several datagrams
// when more than 77 channels are selected).
void DATA_pass(bool network_due);
// Received "DATA" and channel-select payloads (host order already).
void DATA_received(const unsigned char* payload, int len);
void DATA_select_received(const char* label, const unsigned char* payload, int len);
// The channel's name and the two title rows of value k (0 to 7); a value
// without a title gives an empty first row.
std::string DATA_channel_name(int index);
void DATA_titles(int index, int k, std::string* row1, std::string* row2);
// The two-line caption of the data window's network pages.
void util_inet_string(float y, const std::string& string1, const std::string& string2);
// The data input and output window (window 3).
void manage_dat();
// The motion-platform message to slot 19.
void motion_platform();
// The window's rules, one pass each: more than 5 graph or 16 screen
// channels clear the lowest-numbered one; a slot's in-use box clicked
// switches off the roles it excludes; an address text keeps only digits and
// points; the transmission log's line of a slot ("" when nothing came within
// 30 s).
void DATA_keep_selection_counts();
void DATA_slot_switched(int slot);
void DATA_clean_address(char* text);
std::string DATA_transmission_line(int slot);
