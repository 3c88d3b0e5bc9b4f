// The data input and output window: the channel grid, the graph, and the
// peer slots of the multiplayer copies and of the other machines; and the
// element report over the 3-D view.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/io/dataout/dataout.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"

namespace {

// A value keeps its colour by its index, 0 to 7, both in its trace and in its legend number, so
// the two can be matched by eye.
constexpr int kValueColour[8] = {55, 60, 46, 45, 67, 47, 50, 65};
// The graph's traces are drawn through this texture, an index no loaded
// image uses (just below the instrument layers).
constexpr int kTraceTexture = 7941;

// State that outlives a single pass: which traces are shown, the zoom, the scroll position and the
// mouse clock. The frame edges are worked out again on every pass of graph().
struct graph_view {
  int show[DATA_GRAPH_SLOTS][8];
  float zoom = 1.0f, d_t = 5.0f, left_time = 0.0f, rel_time = 0.0f;
  float last_time = -1.0f;  // not yet started
  float x_lo = 0, x_hi = 0, y_lo = 0, y_hi = 0, y_c = 0;
  // Members rather than locals so that clearing them each pass keeps their storage. They hold four
  // floats per segment: x1, y1, x2, y2.
  std::vector<float> segments[8];  // the traces of one pass, by value colour
  graph_view() {
    for (auto& s : show)
      for (int& v : s) v = 1;
  }
};
graph_view g;

// ---- tab 0: the channel grid ------------------------------------------------------

void channel_place(int c, float* x, float* y) {
  struct column {
    float x;
    int first, last;
    // Channels that leave one empty row above themselves, which splits the column into groups.
    std::vector<int> gap_before;
  };
  static const column columns[] = {{60, 0, 29, {2, 4, 7, 10, 13, 18, 23}},
                                   {300, 30, 62, {37, 45, 55, 57, 61}},
                                   {540, 63, 94, {70, 76, 82, 86}},
                                   {780, 95, 111, {99, 101, 105, 108}}};
  // The four ranges join without a hole from 0 to 111. For a channel outside them x and y are left
  // as the caller set them.
  for (const column& col : columns) {
    if (c < col.first || c > col.last) continue;
    // The row is the channel's place in the column plus one for every gap at or above it. Channel
    // 45: 45 - 30 = 15, plus the gaps at 37 and 45, gives row 17, so y = 680 - 18 * 17 = 374.
    int r = c - col.first;
    for (int gap : col.gap_before)
      if (c >= gap) r++;
    *x = col.x;
    *y = 680.0f - 18.0f * (float)r;
    return;
  }
}

void channel_grid() {
  OGL_string(39, 380.0f, mnw.win_dy - 40.0f, stl.text[255], 9999.0f, 100);
  for (int c = 0; c < DATA_CHANNELS; c++) {
    float x = 0, y = 0;
    channel_place(c, &x, &y);
    BTN_bool(x, y, &mnw.Binet[c], stl.text[533], 0);
    BTN_bool(x + 18.0f, y, &mnw.Bdisk[c], stl.text[534], 0);
    BTN_bool(x + 36.0f, y, &mnw.Bgraf[c], stl.text[535], 0);
    BTN_bool(x + 54.0f, y, &mnw.Breal[c], stl.text[536], 0);
    // Three-digit numbers start 6 further left, so that they end level with the two-digit ones.
    if (c < 100)
      OGL_number(39, x - 24.0f, y, (float)c, 2, 0, 101);
    else
      OGL_number(39, x - 30.0f, y, (float)c, 3, 0, 101);
    // Both coordinates travel in one int, x in the thousands and y below: 128 and 680 become
    // 128680. This works only while y stays within 0 to 999; the grid's rows run from 680 down to
    // 14.
    in_out_dat(8, c, (int)(x + 68.0f) * 1000 + (int)y);
  }
  // Runs after the boxes, so a tick made in this pass is already counted.
  DATA_keep_selection_counts();
  for (int k = 0; k < 3; k++) BTN_bool(780.0f, 86.0f - 18.0f * (float)k, &mnw.Psumm[k], stl.text[113 + k], 0);
}

// ---- tab 1: the graph -------------------------------------------------------------

bool sample_empty(float v) { return std::fabs(v - DATA_NO_VALUE) <= 0.01f; }

void graph() {
  g.x_lo = 10.0f;
  g.x_hi = mnw.win_dx - 10.0f;
  g.y_lo = 152.0f;
  g.y_hi = mnw.win_dy - 62.0f;
  g.y_c = (g.y_lo + g.y_hi) / 2.0f;
  float x2, y2;
  BTN_subwin(0.0f, 15, g.x_lo, g.y_lo, g.x_hi - g.x_lo, g.y_hi - g.y_lo, "", &x2, &y2);

  // the recorded extent and each slot's scale
  float earliest = 9.9e9f, latest = 0.0f, scale[DATA_GRAPH_SLOTS];
  // One walk over the samples finds the recorded time span and the largest magnitude of each slot.
  // Hidden traces count too, so switching one off does not rescale the others.
  for (int s = 0; s < DATA_GRAPH_SLOTS; s++) {
    // Starting at 1 keeps the later division away from zero and stops values smaller than 1 from
    // being stretched to full height.
    scale[s] = 1.0f;
    for (int v = 0; v < 8; v++)
      for (int k = 0; k < DATA_GRAPH_SAMPLES; k++) {
        const float x = grf.value[s][v][k];
        if (sample_empty(x)) continue;
        earliest = fltmin2(earliest, grf.time[k]);
        latest = fltmax2(latest, grf.time[k]);
        scale[s] = fltmax2(scale[s], std::fabs(x));
      }
  }
  // With no sample at all the starting values are still crossed; both become 0 so that the limits
  // below stay in order.
  if (earliest > latest) earliest = latest = 0.0f;

  // the mouse moves the time line and, beyond the edges, scrolls
  if (mnw.my > g.y_lo && mnw.my < g.y_hi) {
    const float now = time_sec();
    // The clock advances only while the mouse is within the graph's height. The first pass counts
    // as no time.
    const float step = g.last_time < 0.0f ? 0.0f : now - g.last_time;
    g.last_time = now;
    g.rel_time = fltlim((mnw.mx - g.x_lo) / (g.x_hi - g.x_lo) * g.d_t, 0.0f, g.d_t);
    // A step of a second or more means the mouse was away or the window was not drawn; scrolling
    // by it would make the view jump. Otherwise the view moves ten recorded seconds per real
    // second.
    if (step < 1.0f) {
      if (mnw.mx < g.x_lo) g.left_time -= 10.0f * step;
      if (mnw.mx > g.x_hi) g.left_time += 10.0f * step;
    }
  }
  // The furthest scroll puts the latest sample at the right edge: a record from 100 to 130 s stops
  // at 125. A record shorter than the window, say 100 to 103 s, gives 100 for both limits, so the
  // view cannot scroll.
  const float left_hi = fltmax2(earliest, latest - g.d_t);
  g.left_time = fltlim(g.left_time, earliest, left_hi);
  BTN_flt_range(975.0f, 80.0f, &g.zoom, 3, 0, 1.0f, 999.0f, stl.text[281]);
  BTN_flt_range(955.0f, 30.0f, &g.left_time, 5, 0, earliest, left_hi, stl.text[282]);

  // the time axis
  const float width = g.x_hi - g.x_lo;
  // Takes seconds from the left edge of the view, not recorded time, so left_time must be
  // subtracted first.
  const auto x_of = [&](float t) { return g.x_lo + t / g.d_t * width; };
  BTN_frame1(9, (g.x_lo + g.x_hi) / 2.0f, 133.0f, width + 20.0f, 0);
  BTN_frame1(9, (g.x_lo + g.x_hi) / 2.0f, 118.0f, width + 20.0f, 0);
  for (int i = 1; i < (int)g.d_t; i++)
    OGL_number(40, x_of((float)i) - 15.0f, 130.0f, g.left_time + (float)i, 5, 0, 101);
  OGL_number(40, x_of(g.rel_time) - 15.0f, 115.0f, g.left_time + g.rel_time, 5, 1, 101);

  // the sample under the mouse line
  const float t_mouse = g.left_time + g.rel_time;
  // Stays -1 when no pair of neighbouring samples encloses the mouse time; the legend then shows
  // no numbers.
  int under = -1;
  for (int k = 0; k < DATA_GRAPH_SAMPLES; k++) {
    // The samples form a ring, so the last one's neighbour is the first.
    const int k2 = (k + 1) % DATA_GRAPH_SAMPLES;
    if (grf.time[k] <= t_mouse && grf.time[k2] >= t_mouse) under = k;
  }

  OGL_line(42, 1.0f, g.x_lo, g.y_c, g.x_hi, g.y_c);
  OGL_line(42, 0.5f, x_of(g.rel_time), g.y_lo, x_of(g.rel_time), g.y_hi);

  // the traces: every segment of one colour in one batch
  const float half = ((g.y_hi - 2.0f) - (g.y_lo + 2.0f)) / 2.0f;
  for (auto& seg : g.segments) seg.clear();
  for (int s = 0; s < DATA_GRAPH_SLOTS; s++)
    for (int v = 0; v < 8; v++) {
      if (!g.show[s][v]) continue;
      const float* val = grf.value[s][v];
      // Batched by value index, not by slot: the same value of different channels shares a colour
      // and one batch.
      std::vector<float>& seg = g.segments[v];
      for (int k = 0; k < DATA_GRAPH_SAMPLES; k++) {
        const int k2 = (k + 1) % DATA_GRAPH_SAMPLES;
        // A segment needs both ends, so a missing sample leaves a break in the trace rather than a
        // dive to the marker value.
        if (sample_empty(val[k]) || sample_empty(val[k2])) continue;
        const float t1 = grf.time[k] - g.left_time, t2 = grf.time[k2] - g.left_time;
        // Drops segments not wholly inside the view, and the pair where the ring passes from its
        // newest sample back to its oldest, whose times run backwards.
        if (t1 < 0.0f || t2 > g.d_t || !(t1 < t2)) continue;
        // Zero lands on the centre line. At zoom 1 the slot's largest magnitude reaches 2 short of
        // the frame: with scale 100, a value of 50 gives (0.5 + 1) * half, three quarters of the
        // way up.
        seg.insert(seg.end(), {x_of(t1), (val[k] / scale[s] * g.zoom + 1.0f) * half + g.y_lo + 2.0f, x_of(t2),
                               (val[k2] / scale[s] * g.zoom + 1.0f) * half + g.y_lo + 2.0f});
      }
    }
  OGL_line_batch batches[8];
  // The batches point into the segment vectors, so nothing may be added to those before the draw
  // call.
  for (int v = 0; v < 8; v++)
    batches[v] = {kValueColour[v], g.segments[v].data(), (int)g.segments[v].size() / 4};
  OGL_lines_image(kTraceTexture, g.x_lo, g.y_lo, width, g.y_hi - g.y_lo, batches, 8);

  // the legend of each graph slot
  int s = 0;
  // Slot s is taken to be the s-th ticked channel in rising order, so s advances only on ticked
  // channels.
  for (int c = 0; c < DATA_CHANNELS && s < DATA_GRAPH_SLOTS; c++) {
    if (!mnw.Bgraf[c]) continue;
    const float x = 56.0f + 175.0f * (float)s;
    BTN_frame2(15, x - 8.0f, 10.0f, 128.0f, 92.0f, "");
    in_out_dat(5, c, (int)x);
    if (under >= 0)
      for (int v = 0; v < 8; v++) {
        const float val = grf.value[s][v][under];
        if (sample_empty(val)) continue;
        // Even values have their switch left of the box and odd ones right. A switch appears only
        // if its value has a sample under the mouse line.
        BTN_bool(v % 2 == 0 ? x - 20.0f : x + 135.0f, 83.0f - 10.0f * (float)v, &g.show[s][v], "", 0);
        OGL_number(kValueColour[v], x + 42.0f, 85.0f - 10.0f * (float)v, val, 5, dec_needed(val), 101);
      }
    s++;
  }
}

// ---- tabs 2 and 3: the peer slots --------------------------------------------------

const char* slot_phrase(int slot, char* buf, size_t n) {
  // Indexed by slot - 14, so the order must follow slots 14 to 20.
  static const char* const others[] = {
      "someone talking to a master machine, is external view",
      "someone talking to a master machine, is external cockpit",
      "someone talking to a master machine, is external anything",
      "someone talking to a master machine, is external IOS",
      "someone talking to an IOS",
      "someone talking to a motion platform",
      "someone talking to a data output sender"};
  if (slot <= 8)
    std::snprintf(buf, n, "a multiplayer in your multiplayer airplane %d", slot + 1);
  else if (slot <= 13)
    std::snprintf(buf, n, "someone talking to an external monitor %d", slot - 8);
  else
    std::snprintf(buf, n, "%s", others[slot - 14]);
  return buf;
}

void peer_slots(int first, int last) {
  float x2 = 0, y2 = 0, x3, y3;
  BTN_subwin(0.0f, 15, 200.0f, 10.0f, -1.0f, 612.0f, "", &x2, &y2);
  BTN_subwin(0.0f, 15, x2, y2, -1.0f, -1.0f, "", &x3, &y3);
  OGL_string(46, 20.0f, 680.0f, stl.text[256], 900.0f, 100);
  OGL_string(46, 20.0f, 670.0f, stl.text[257], 900.0f, 100);
  OGL_string(46, 20.0f, 660.0f, stl.text[258], 900.0f, 100);
  char ours[16];
  ip_int_to_str(net.our_ip_int, ours);
  OGL_string(45, 290.0f, 660.0f, ours, 9999.0f, 100);

  float y = 600.0f;
  for (int s = first; s <= last; s++) {
    if (s > first) y -= s >= 14 ? 40.0f : 20.0f;
    // Slots 0 to 8 share text 266; from slot 9 on each has its own, 267 to 278. Only slots 8 and
    // 13 to 20 have a second line.
    const int line1 = s <= 8 ? 266 : s <= 12 ? 267 + (s - 9) : 271 + (s - 13);
    const int line2 = s == 8 ? 700 : s >= 13 ? 701 + (s - 13) : -1;
    util_inet_string(y, stl.text[line1], line2 >= 0 ? stl.text[line2] : "");
    if (net.use_ip[s]) {
      BTN_enterstring(20.0f, y, net.their_ip_str[s], 16, s, "");
      BTN_enterstring(130.0f, y, net.their_port_str[s], 6, s + 40, "");
    }
    // The flag already holds its new state when the exclusion rules are applied.
    if (BTN_bool(185.0f, y, &net.use_ip[s], stl.text[709], 0)) DATA_slot_switched(s);
    DATA_clean_address(net.their_ip_str[s]);
  }
  // The first slot tells the two tabs apart: the automatic addresses belong to the multiplayer
  // tab, the data rate to the other one, and only while slot 19 or 20 is on.
  if (first == 0) {
    BTN_bool(185.0f, 50.0f, &net.auto_set_mp, "auto-set multiplayer IP addresses|", 0);
    if (net.auto_set_mp)
      for (int k = 0; k < 4; k++) BTN_int_range(14.0f + 46.0f * (float)k, 20.0f, &net.mp_dig[k], 3, 0, 255, "");
  } else if (net.use_ip[19] || net.use_ip[20]) {
    BTN_flt_range(100.0f, 50.0f, &net.data_rate, 2, 0, 1.0f, 50.0f, stl.text[116]);
  }
  for (int s = first; s <= last; s++) {
    const std::string line = DATA_transmission_line(s);
    if (!line.empty()) OGL_string(54, 215.0f, 140.0f - 10.0f * (float)(s - first), line, 900.0f, 100);
  }
  NET_re_init();
  // Update type 2 is kept only while one of slots 14 to 17 is on; otherwise it falls back to 0.
  if (!(net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17]) && flt[0].update_type == 2)
    flt[0].update_type = 0;
}

// ---- the element report ------------------------------------------------------------

float y_lowest = 0.0f;
// The backdrop has to be drawn before the text it lies behind, when the report's height is not yet
// known, so the bottom edge left by earlier drawing is used.
bool y_lowest_set = false;

void row_label(float y, const char* label) { OGL_string(42, 289.0f, y, label, 9999.0f, 100); }

}  // namespace

void DATA_keep_selection_counts() {
  for (auto [on, most] : {std::pair<int*, int>{mnw.Bgraf, DATA_GRAPH_SLOTS}, {mnw.Breal, DATA_SCREEN_ROWS}}) {
    // At most one tick is removed per list and call, the lowest-numbered one, whichever was ticked
    // last. With a limit of 4, ticks on 3, 10, 20, 30 and 40 would lose 3.
    int n = 0, lowest = -1;
    for (int c = 0; c < 200; c++)
      if (on[c]) {
        if (lowest < 0) lowest = c;
        n++;
      }
    if (n > most) on[lowest] = 0;
  }
}

void DATA_slot_switched(int slot) {
  const auto off = [](int a, int b) {
    for (int s = a; s <= b; s++) net.use_ip[s] = 0;
  };
  // Slots 14 to 17 exclude one another as well as slots 9 to 13 and 18. Slots 0 to 8, 19 and 20
  // are never touched here.
  if ((slot >= 9 && slot <= 13) || slot == 18) off(14, 17);
  if (slot >= 14 && slot <= 17) {
    // The range cleared next includes this slot, so its own state is saved and put back.
    const int keep = net.use_ip[slot];
    off(9, 18);
    net.use_ip[slot] = keep;
  }
}

void DATA_clean_address(char* text) {
  for (int k = 0; k < 15; k++) {
    const char c = text[k];
    if (c == 0) break;
    if (!((c >= '0' && c <= '9') || c == '.')) text[k] = '.';
  }
  text[15] = 0;
}

std::string DATA_transmission_line(int slot) {
  if (slot < 0 || slot > 20) return "";
  // Multiplayer slots 0 to 8 read aircraft 1 to 9, since aircraft 0 is the user's own; the others
  // read the connection records.
  const float when = slot <= 8 ? flt[slot + 1].last_time_rcvd : net.con_time[slot];
  const int from = slot <= 8 ? flt[slot + 1].ip_from_int : net.con_ip_int[slot];
  const float seconds = mnw.real_time - when;
  // A time of 0 means nothing was received. The negated comparisons also give an empty line if
  // either number is not a number.
  if (!(when > 0.0f) || !(seconds < 30.0f)) return "";
  char phrase[96], address[16], text[256];
  ip_int_to_str(from, address);
  std::snprintf(text, sizeof text, "Got a transmission from %s from IP address %s  %4.1f seconds ago.",
                slot_phrase(slot, phrase, sizeof phrase), address, (double)seconds);
  return text;
}

void manage_dat() {
  BTN_fillwin(1, 1);
  BTN_tab(0, 0, &set.datW_tab, stl.text[8]);
  BTN_tab(1, 0, &set.datW_tab, stl.text[372]);
  BTN_tab(2, 0, &set.datW_tab, stl.text[373]);
  BTN_tab(3, 0, &set.datW_tab, stl.text[263]);
  switch (set.datW_tab) {
    case 0: channel_grid(); break;
    case 1: graph(); break;
    case 2: peer_slots(0, 8); break;
    case 3: peer_slots(9, 20); break;
    default: break;
  }
}

// Draws the parts of one group and moves *y below them, so that a following call can continue
// there. Parts that are absent or have no elements take no space.
void part_rep(int index, float* y) {
  if (!y_lowest_set) {
    y_lowest = *y;
    y_lowest_set = true;
  }
  OGL_grayrect(287.0f, *y + 9.0f, 737.0f, y_lowest - 2.0f, 0.5f);
  const int first = index == 0 ? 0 : index == 1 ? 8 : 16;
  const int last = index == 0 ? 7 : index == 1 ? 15 : 19;
  const bool props = index == 0;
  const flt_struct& f = flt[0];
  for (int p = first; p <= last; p++) {
    if (!have_this_part(0, p, 6)) continue;
    const int n = intlim(veh[0].els[p], 0, 10);
    // A part without elements has nothing to report (and no last element).
    if (n == 0) continue;
    OGL_string(42, 289.0f, *y, stl.text[820 + p], 9999.0f, 100);
    if (props)
      OGL_string(42, 361.0f, *y, "(blade at 12 O'Clock looking along direction of thrust)", 9999.0f, 101);
    // Moves down before drawing, so *y always rests on the last row written. Columns are 36 apart:
    // element 3 of a row starting at 388 stands at 496.
    const auto row = [&](const char* label, float x0, int dig, int dec, int count, auto value) {
      *y -= 10.0f;
      row_label(*y, label);
      for (int e = 0; e < count; e++) OGL_number(42, x0 + 36.0f * (float)e, *y, value(e), dig, dec, 101);
    };
    row("Element:", 406.0f, 1, 0, n, [](int e) { return (float)e; });
    row("V (KTAS)", 388.0f, 4, 0, n, [&](int e) { return f.v_el[p][e][0] * con.msctokts; });
    row("Alpha (deg)", 388.0f, 4, 1, n, [&](int e) { return f.alpha_el[p][e][0]; });
    row("Flow Dir (deg)", 388.0f, 4, 1, n, [&](int e) { return f.del_dir[p][e][0]; });
    if (props) {
      row("Propwash (KTAS)", 394.0f, 3, 0, n, [&](int e) { return f.RING_DVinc[p][e] * con.msctokts; });
      // Uses the last reported element, n - 1, at each of four positions, and shows 0 while the
      // divisor con.lcl_a is not positive.
      row("Tip Speed (Mach)", 388.0f, 4, 3, 4,
          [&](int k) { return con.lcl_a > 0.0f ? f.v_el[p][n - 1][k] / con.lcl_a : 0.0f; });
      OGL_string(42, 540.0f, *y, "(data at 4 clock positions)", 9999.0f, 101);
      row("Q center (span)", 388.0f, 4, 3, 4, [&](int k) { return f.Q_centroid_loc[p][k]; });
    } else {
      row("Downwash (deg)", 388.0f, 4, 1, n, [&](int e) { return f.downwash_deg[p][e]; });
      row("Propwash (part)", 394.0f, 3, 2, n, [&](int e) { return f.propwash_rat[p][e]; });
      row("Q center (span)", 388.0f, 4, 3, 1, [&](int) { return f.Q_centroid_loc[p][0]; });
    }
    // Taken before the gap to the next part, so the backdrop ends at the last row.
    y_lowest = *y;
    *y -= 20.0f;
  }
}
