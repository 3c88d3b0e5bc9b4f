// The data channels' outputs and inputs.
#include "simulator/io/dataout/dataout.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/io/net/net_internal.h"
#include "simulator/io/net/network.h"

// Moves channels of eight values between the simulator's live fields and the network, the data
// file, the graph and the screen. in_out_dat picks the handler for one channel, and walk calls it
// for the selected ones in rising order with a running count. Outgoing values pass through value,
// which puts the part rule and the clamp on top of raw_value; incoming ones go from DATA_received
// through v_global_rcv to apply_record and apply, which tests a value before it writes. Both
// directions use net_data, so DATA_pass fills and sends a batch in one call.
data_graph grf;
float v_global_rcv[8];

namespace {

float empty_slot = DATA_NO_VALUE;

bool near(float v, float to, float by) { return std::fabs(v - to) < by; }

// Whether value k (0 to 7) of a channel of rule use_type belongs to a part
// the user's aircraft has.
bool exists(int use_type, int k) {
  if (use_type >= 0 && use_type <= 6) return have_this_part(0, k, use_type) != 0;
  // Values 0 to 5 stand for parts 67 to 72. Values 6 and 7 have no part behind them and pass,
  // since the channels with this rule leave those slots empty.
  if (use_type == 7) return k >= 6 || have_this_part(0, 67 + k, 6) != 0;
  if (use_type == 9) return have_this_part(0, 8 + k, 9) != 0;
  if (use_type == 10) return k >= 4 || have_this_part(0, 16 + k, 10) != 0;
  return true;
}

// The weapon guided in flight: the highest of the 24 attach points in action.
const wpn_struct& weapon_in_flight() {
  // With nothing in flight w stays 0, so the reference is still valid. The loop does not stop at a
  // hit: with points 3 and 11 in action, 11 is returned.
  int w = 0;
  for (int k = 0; k <= 23; k++)
    if (veh[0].wpn[k].type != 0 && veh[0].wpn[k].free_flyer != 0 && veh[0].wpn[k].action_mode == 1) w = k;
  return veh[0].wpn[w];
}

// The field a slot stands for now (the indexed references are taken as the
// channel is evaluated, their index held within its array).
struct field_at {
  float* f = nullptr;
  int* i = nullptr;
};
// Both pointers stay null for empty, rate and weapon slots, so raw_value and apply must deal with
// those before they call this and follow a pointer.
field_at field_of(const data_slot& s) {
  switch (s.where) {
    case DW_FIELD: return {s.f, s.i};
    case DW_STEER: return {s.f + intlim(veh[0].steer_gear, 0, 72), nullptr};
    case DW_DME: {
      // With DME_01 at 1, a slot built on nav.dme_dist_nm[0] reads element 1. A slot has a float
      // or an int field, so each pointer is tested before it is shifted.
      const int n = intlim(nav.DME_01, 0, 5);
      return {s.f ? s.f + n : nullptr, s.i ? s.i + n : nullptr};
    }
    default: return {};
  }
}

// Value k of the channel before the existence rule and the clamp.
float raw_value(const data_slot& s) {
  if (s.where == DW_EMPTY) return empty_slot;
  // A period of 0 gives 0 instead of a division by zero; 0.02 s gives 50.
  if (s.where == DW_RATE) return mnw.prd_FM > 0.0f ? 1.0f / mnw.prd_FM : 0.0f;
  if (s.where == DW_WEAPON) {
    const wpn_struct& w = weapon_in_flight();
    const float v[8] = {w.del_psi, w.del_the, w.Rrad, w.Qrad, w.rudd_rat, w.elev_rat, w.V_msc, w.dist_targ};
    return v[s.weapon_value & 7];
  }
  const field_at at = field_of(s);
  // An int slot's factor is a marker, not a multiplier, so the number goes out as it is.
  if (at.i) return (float)*at.i;
  return *at.f * s.factor.value();
}

float clamp(float v) {
  if (v > DATA_CLAMP) return DATA_CLAMP;
  if (v < -DATA_CLAMP) return -DATA_CLAMP;
  return v;  // a NaN passes
}

// Value k as every output shows it.
float value(const data_channel& c, int k) {
  const data_slot& s = c.v[k];
  if (s.where == DW_EMPTY) return DATA_NO_VALUE;
  if (!exists(c.use_type, k)) return DATA_NO_VALUE;
  return clamp(raw_value(s));
}

// A NaN is near nothing, so it counts as a value and is shown, not skipped.
bool is_no_value(float v) { return near(v, DATA_NO_VALUE, 0.001f); }

// The title text of the label: the characters after its last bar.
std::string title_text(const data_channel& c) {
  const std::string& t = stl.text[c.text];
  const size_t bar = t.rfind('|');
  return bar == std::string::npos ? t : t.substr(bar + 1);
}

// Cells are six characters apart and five wide; value 1 uses cells 2 and 3, which start at
// characters 12 and 18. The length test comes first because substr throws when it starts past the
// end.
std::string title_row(const std::string& titles, int cell) {
  std::string r = titles.size() > (size_t)(6 * cell) ? titles.substr(6 * cell, 5) : "";
  r.resize(5, ' ');
  return r;
}

// Applies received value v to slot s. False when v is refused: not finite
// or outside what the field accepts.
bool apply(const data_slot& s, float v) {
  // These slots have no field to write. They count as accepted, so a peer that fills them causes
  // no log line.
  if (s.where == DW_EMPTY || s.where == DW_RATE || s.where == DW_WEAPON) return true;
  // The bounds are in the unit sent, so they are tested before the factor is taken out: a clock
  // slot with factor 1/3600 accepts 0 to 24 and stores a received 6 as 21600. Testing first also
  // keeps the int conversion below within range.
  if (!std::isfinite(v) || v < s.lo || v > s.hi) return false;
  const field_at at = field_of(s);
  if (at.i) {
    *at.i = (int)v;
  } else if (s.whole) {
    *at.f = std::trunc(v);
  } else {
    const float k = s.factor.value();
    // Refusing before the write leaves the field with its old value.
    if (k == 0.0f || !std::isfinite(v / k)) return false;
    *at.f = v / k;
  }
  return true;
}

// Applies the eight values one by one, so an absent or refused value does not hold back the rest
// of the record.
void apply_record(int index, const data_channel& c) {
  int flag = 0;
  for (int k = 0; k < 8; k++) {
    const float v = v_global_rcv[k];
    if (near(v, DATA_NO_VALUE, 0.01f)) continue;
    if (!apply(c.v[k], v)) {
      net_log("DATA", "a value is outside what its field accepts");
      continue;
    }
    if (c.mask[k] == 'x') flag = 1;
  }
  // Written for each record, also with 0: a record whose 'x' values were all absent or refused
  // clears the flag again.
  if (c.flag) *c.flag = flag;
  if (mnw.track_net && xer) {
    std::fprintf(xer, "We are now recieving UDP data into index #%d.\nThe data is (looked at as floats): ", index);
    // These are the fields read back after the write, so a refused value shows what the field
    // already held.
    for (int k = 0; k < 8; k++) std::fprintf(xer, "%s%g", k ? " " : "", (double)raw_value(c.v[k]));
    std::fprintf(xer, ". (-999.0=do not apply)\n                       conversion: ");
    for (int k = 0; k < 8; k++)
      std::fprintf(xer, "%s%g", k ? " " : "", (double)(c.v[k].whole ? DATA_IS_INT : c.v[k].factor.value()));
    std::fprintf(xer,
                 ". (-998.0=integer)\n   Let this input control Aviora: %d. (0/1 for yes/no if not -990) "
                 "Data inputs with an 'x' can control the sim, others do not: %s.\n\n",
                 flag, c.mask);
    std::fflush(xer);
  }
}

void build_record(int index, const data_channel& c, int n) {
  if (n < 0 || n >= 200) return;
  net_data[n].index = index;
  for (int k = 0; k < 8; k++) {
    const float v = value(c, k);
    // A part the aircraft lacks goes out as 0; the no-value marker, which a receiver would skip,
    // is not sent.
    net_data[n].data[k] = is_no_value(v) ? 0.0f : v;
  }
}

// Absent values get no cell at all, not a blank one. header_cells leaves out values by the same
// part rule, which keeps headings and columns in line.
void file_cells(const data_channel& c) {
  if (!dat) return;
  for (int k = 0; k < 8; k++) {
    const float v = value(c, k);
    if (!is_no_value(v)) std::fprintf(dat, "%13.5f | ", (double)v);
  }
}

void header_cells(int index) {
  if (!dat) return;
  for (int k = 0; k < 8; k++) {
    std::string r1, r2;
    DATA_titles(index, k, &r1, &r2);
    if (r1.empty()) continue;
    for (char& ch : r1)
      if (ch == ' ') ch = '_';
    for (char& ch : r2)
      if (ch == ' ') ch = '_';
    std::fprintf(dat, "  %s,%s | ", r1.c_str(), r2.c_str());
  }
}

void graph_sample(const data_channel& c, int slot) {
  if (slot < 0 || slot >= DATA_GRAPH_SLOTS) return;
  // Slot 0 moves the ring on, from 1799 back to 0, and the other slots write into that same
  // sample. It must therefore come first in a pass, as it does when walk counts from 0.
  if (slot == 0) {
    grf.cntr = (grf.cntr + 1) % DATA_GRAPH_SAMPLES;
    grf.time[grf.cntr] = mnw.totl_time - grf.time_start;
  }
  for (int k = 0; k < 8; k++) grf.value[slot][k][grf.cntr] = value(c, k);
}

constexpr int kValueColour[8] = {55, 60, 46, 45, 67, 47, 50, 65};

void legend(int index, float x) {
  for (int k = 0; k < 8; k++) {
    std::string r1, r2;
    DATA_titles(index, k, &r1, &r2);
    if (r1.empty()) continue;
    const float y = 85.0f - 10.0f * (float)k;
    OGL_string(kValueColour[k], x, y, r1, 9999.0f, 100);
    OGL_string(kValueColour[k], x + 84.0f, y, r2, 9999.0f, 100);
  }
}

// Rows 0 to 7 fill the left column and 8 to 15 the right, 38 units apart: row 9 is the second on
// the right, at y_off + 687.
void screen_place(int row, float* x, float* y) {
  const int r = row < 8 ? row : row - 8;
  *x = row < 8 ? 3.0f - mnw.x_off : mnw.x_off + 740.0f;
  *y = mnw.y_off + 725.0f - 38.0f * (float)r;
}

void screen_values(const data_channel& c, int row) {
  float x, y;
  screen_place(row, &x, &y);
  for (int k = 0; k < 8; k++) {
    const float v = value(c, k);
    if (!is_no_value(v)) OGL_number(42, x + 36.0f * (float)k, y, v, 5, dec_needed(v), 101);
  }
}

void screen_box(int index, int row) {
  float x, y;
  screen_place(row, &x, &y);
  OGL_grayrect(x - 2.0f, y - 12.0f, x + 283.0f, y + 19.0f, 0.5f);
  for (int k = 0; k < 8; k++) {
    std::string r1, r2;
    DATA_titles(index, k, &r1, &r2);
    if (r1.empty()) continue;
    OGL_string(42, x + 36.0f * (float)k, y + 10.0f, r1, 9999.0f, 100);
    OGL_string(42, x + 36.0f * (float)k, y - 10.0f, r2, 9999.0f, 100);
  }
}

// Calls kind out_type for every channel 0 to 111 selected in `on`, in rising
// order, counting them from 0; at most `most` of them. The count.
int walk(const int* on, int out_type, int most) {
  // The count goes along as the call's data argument and so becomes the record number, graph slot
  // or display row: with channels 3, 17 and 20 selected they get 0, 1 and 2.
  int n = 0;
  for (int c = 0; c < DATA_CHANNELS && n < most; c++)
    if (on[c]) in_out_dat(out_type, c, n++);
  return n;
}

void send_records(int first, int n) {
  // A record is a 4-byte index and eight 4-byte floats, 36 bytes. The buffer holds 77 of them, so
  // n must not exceed that.
  unsigned char wire[DATA_RECORDS_PER_DATAGRAM * 36];
  for (int k = 0; k < n; k++) {
    unsigned char* p = wire + k * 36;
    auto put = [&p](uint32_t v) {
      *p++ = (unsigned char)(v >> 24);
      *p++ = (unsigned char)(v >> 16);
      *p++ = (unsigned char)(v >> 8);
      *p++ = (unsigned char)v;
    };
    put((uint32_t)net_data[first + k].index);
    for (float d : net_data[first + k].data) {
      uint32_t u;
      // Copies the float's bits unchanged, so that put can send them highest byte first like the
      // index.
      std::memcpy(&u, &d, 4);
      put(u);
    }
  }
  NET_send("DATA", (const char*)wire, n * 36, 20);
}

}  // namespace

std::string DATA_channel_name(int index) {
  const data_channel* c = DATA_channel(index);
  if (!c) return "";
  const std::string& t = stl.text[c->text];
  const size_t bar = t.rfind('|');
  return bar == std::string::npos ? "" : t.substr(0, bar);
}

void DATA_titles(int index, int k, std::string* row1, std::string* row2) {
  row1->clear();
  row2->clear();
  const data_channel* c = DATA_channel(index);
  if (!c || k < 0 || k > 7) return;
  const std::string titles = title_text(*c);
  *row2 = title_row(titles, 2 * k + 1);
  const std::string r1 = title_row(titles, 2 * k);
  // A title has to reach the fifth character of its cell; a blank there marks a value without one.
  // The second row is already filled by now, so callers test the first.
  if (r1[4] == ' ' || !exists(c->use_type, k)) return;
  *row1 = r1;
}

void in_out_dat(int out_type, int index, int data) {
  if (out_type < 0 || out_type > 8) {
    APP_alert("Bad argument to sub_out_dat!", "", "", "", ALERT_FATAL);
    return;
  }
  const data_channel* c = DATA_channel(index);
  if (!c) return;
  switch (out_type) {
    case 0: apply_record(index, *c); break;
    case 1: build_record(index, *c, data); break;
    case 2: file_cells(*c); break;
    case 3: header_cells(index); break;
    case 4: graph_sample(*c, data); break;
    case 5: legend(index, (float)data); break;
    case 6: screen_values(*c, data); break;
    case 7: screen_box(index, data); break;
    // One number carries both coordinates: 215700 draws at x 215, y 700.
    case 8: OGL_string(39, (float)(data / 1000), (float)(data % 1000), DATA_channel_name(index), 9999.0f, 100); break;
    default: break;
  }
}

void set_dataoutput_params() {
  // Samples not yet taken hold the no-value marker, so they can be told from a real 0.
  for (auto& slot : grf.value)
    for (auto& v : slot)
      for (float& s : v) s = DATA_NO_VALUE;
  mnw.disk_out = 0;
  for (int c = 0; c < DATA_CHANNELS; c++)
    if (mnw.Bdisk[c]) mnw.disk_out = 1;
  if (mnw.disk_out && dat) {
    std::fputs("\n", dat);
    walk(mnw.Bdisk, 3, DATA_CHANNELS);
    std::fputs("\n", dat);
  }
  grf.time_start = mnw.totl_time;
  mnw.dis_travelled = 0.0f;
}

void DATA_pass(bool network_due) {
  // With one of these slots in use, an open window does not stop the graph and the file; a pause
  // or a replay still does.
  const bool master_view = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17];
  const bool running = mnw.replay_mode == 0 && !mnw.paused && (master_view || mnw.top_win <= 0);
  // More than five graph channels (only a preference file can ask for them): the first five.
  if (running && mnw.puff20) walk(mnw.Bgraf, 4, DATA_GRAPH_SLOTS);
  if (running && mnw.puff10 && dat) {
    if (walk(mnw.Bdisk, 2, DATA_CHANNELS) > 0) std::fputs("\n", dat);
  }
  // The file is written in large blocks and flushed once a second.
  if (mnw.puff1 && dat) std::fflush(dat);
  // Not tied to running, so records also go out during a pause or a replay. With 112 channels
  // selected, two datagrams leave, of 77 and 35 records.
  if (net.use_ip[20] && network_due) {
    const int n = walk(mnw.Binet, 1, DATA_CHANNELS);
    // A batch that does not fit one datagram goes out in several.
    for (int first = 0; first < n; first += DATA_RECORDS_PER_DATAGRAM)
      send_records(first, n - first < DATA_RECORDS_PER_DATAGRAM ? n - first : DATA_RECORDS_PER_DATAGRAM);
  }
}

// Draws the boxes before the values, since a box drawn later would cover its numbers. Both walks
// use the same selection and limit, so the rows match.
void DATA_draw_screen() {
  // The first sixteen selected channels fill the two columns.
  for (int pass : {7, 6}) walk(mnw.Breal, pass, DATA_SCREEN_ROWS);
}

void DATA_received(const unsigned char* payload, int len) {
  // An incomplete record at the end is dropped by the division.
  const int n = len / 36;
  for (int i = 0; i < n && i < 200; i++) {
    const unsigned char* r = payload + 36 * i;
    net_data[i].index = net_i32(r, 0);
    for (int k = 0; k < 8; k++) net_data[i].data[k] = net_f32(r, 4 + 4 * k);
  }
  for (int i = 0; i < n && i < 200; i++) {
    for (int k = 0; k < 8; k++) v_global_rcv[k] = net_data[i].data[k];
    if (mnw.track_net && xer) {
      std::fprintf(xer, "We have received net UDP input, and will apply the data to index #%d.\n"
                        "The data is (looked at as floats):", net_data[i].index);
      for (float v : v_global_rcv) std::fprintf(xer, " %g", (double)v);
      std::fprintf(xer, "\n");
    }
    if (!DATA_channel(net_data[i].index)) {
      net_log("DATA", "its channel is not one of 0 to 111");
      continue;
    }
    in_out_dat(0, net_data[i].index, 0);
  }
}

void DATA_select_received(const char* label, const unsigned char* payload, int len) {
  const int n = len / 4;
  if (n >= 200) net_log(label, "it lists 200 channels or more");
  if (mnw.track_net && xer)
    std::fprintf(xer,
                 "   OK we will now handle the DSEL message. len=%d, and sizeof(xint)=4, so we have %d "
                 "selections in this message.\n",
                 len, n);
  // "DSEL" and "USEL" choose the network's channels, "DCOC" and "UCOC" the screen's.
  int* to = label[1] == 'S' ? mnw.Binet : mnw.Breal;
  // Only the channels listed are set or cleared; the others keep their state.
  const int on = label[0] == 'D' ? 1 : 0;
  for (int c = 0; c < n; c++) {
    const int sel = payload[4 * c];  // the low byte of the number, in host order
    if (mnw.track_net && xer) std::fprintf(xer, "      DSEL #%d=%d\n", c, sel);
    if (sel >= 200) {
      net_log(label, "a channel is 200 or more");
      continue;
    }
    to[sel] = on;
  }
}

void util_inet_string(float y, const std::string& string1, const std::string& string2) {
  OGL_string(54, 215.0f, y, string1, 600.0f, 100);
  OGL_string(46, 233.0f, y - 10.0f, string2, 600.0f, 100);
}

void motion_platform() {
  const flt_struct& f = flt[0];
  // This order is the message's layout: seven floats, highest byte first, with the pressed key
  // sent as a float too.
  const float v[7] = {f.the, f.psi, f.phi, f.g_side, f.g_nrml, f.g_axil, (float)mnw.key_pressed};
  unsigned char wire[28];
  for (int k = 0; k < 7; k++) {
    uint32_t u;
    std::memcpy(&u, &v[k], 4);
    for (int b = 0; b < 4; b++) wire[4 * k + b] = (unsigned char)(u >> (24 - 8 * b));
  }
  NET_send("MOTI", (const char*)wire, 28, 19);
}
