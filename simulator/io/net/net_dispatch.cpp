// Applying the received datagrams: frame, bookkeeping and the label table;
// peer discovery and the slot message.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_log_limit.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/flight/snap.h"
#include "simulator/io/net/net_internal.h"
#include "simulator/shell/peer_messages.h"
#include "simulator/shell/test_mode.h"

namespace {

// Empties the ring of received datagrams, one slot after another, whenever NET_listen runs. A
// datagram is a four-character label, an index byte and a payload; apply strips the first five
// bytes, puts the payload in host order and picks a handler from the label table. Messages of
// fixed layout must pass a length check before their fields are copied into a shared struct such
// as net_veh1, which the handler then reads. A slot is waiting while its first byte is not zero,
// and g_net.applying_slot shows that a peer's message is being carried out. The handlers at the
// end answer peers and fill the address slots.
int g_listening = 0;  // a call of NET_listen is running further up the stack
// Datagrams of the current or last pass that had a full label and index, whether or not the label
// has a handler. NET_listen sets it back to 0.
int g_applied = 0;

enum handling {
  H_PING, H_ECHO, H_DATA, H_DSEL, H_ISET, H_VEHN, H_VEH1, H_VEHA, H_STAT, H_SNAP, H_SHELL,
  H_FAIL, H_GSET, H_PAPT, H_SOUN, H_OBJN, H_OBJL, H_REPLAY, H_PMAP, H_MESS, H_QUIT, H_NONE
};
char g_label[5] = {0};  // the label being applied, for the drop line

// The length of labels must be a multiple of four, because find steps by four and would otherwise
// jump over the ending zero.
struct row {
  const char* labels;  // one or more four-character labels, run together
  handling h;
};
// In test order. Labels handled elsewhere get only the bookkeeping here.
constexpr row kTable[] = {
    {"PING", H_PING},
    {"ECHO", H_ECHO},
    {"DATA", H_DATA},
    {"DSELUSELDCOCUCOC", H_DSEL},
    {"FAIL", H_FAIL},
    {"RECO", H_FAIL},
    {"GSET", H_GSET},
    {"ISET", H_ISET},
    {"PAPT", H_PAPT},
    {"SOUN", H_SOUN},
    {"VEHN", H_VEHN},
    {"VEH1", H_VEH1},
    {"VEHA", H_VEHA},
    {"OBJN", H_OBJN},
    {"OBJL", H_OBJL},
    {"STAT", H_STAT},
    {"SNAP", H_SNAP},
    {"RFLYR_FRR_RRR_SRPAUSR_SFR_RFR_FFSTOP", H_REPLAY},
    {"LSIT", H_SHELL},
    {"PMAP", H_PMAP},
    {"MENU", H_SHELL},
    {"CHAR", H_SHELL},
    {"MOUS", H_SHELL},
    {"MESS", H_MESS},
    {"QUIT", H_QUIT},
};

// Compares only at every fourth character: "USEL" matches the second step of the DSEL row, while
// "SELU" matches nothing. The first matching row wins.
handling find(const char* label) {
  for (const row& r : kTable)
    for (const char* l = r.labels; *l; l += 4)
      if (std::memcmp(l, label, 4) == 0) return r.h;
  return H_NONE;
}

void fill_vehN(const unsigned char* p) {
  net_vehN.p = net_i32(p, 0);
  std::memcpy(net_vehN.path, p + 4, sizeof net_vehN.path);
}
// On the wire the index takes 4 bytes, the three doubles fill 4 to 27 and the three floats 28 to
// 39, which makes the 40 bytes apply checks for.
void fill_veh1(const unsigned char* p) {
  net_veh1.p = net_i32(p, 0);
  for (int k = 0; k < 3; k++) net_veh1.lat_lon_ele[k] = net_f64(p, 4 + 8 * k);
  for (int k = 0; k < 3; k++) net_veh1.psi_the_phi[k] = net_f32(p, 28 + 4 * k);
}
// All ten positions come before all ten attitudes, with the viewpoint's position between them at
// 244. The longitude of aircraft 2 is at 4 + 48 + 8 = 60; the last float ends at 400.
void fill_vehA(const unsigned char* p) {
  net_vehA.num_p = net_i32(p, 0);
  for (int i = 0; i < 10; i++)
    for (int k = 0; k < 3; k++) net_vehA.lat_lon_ele[i][k] = net_f64(p, 4 + 24 * i + 8 * k);
  net_vehA.lat_view = net_f64(p, 244);
  net_vehA.lon_view = net_f64(p, 252);
  net_vehA.ele_view = net_f64(p, 260);
  for (int i = 0; i < 10; i++)
    for (int k = 0; k < 3; k++) net_vehA.psi_the_phi[i][k] = net_f32(p, 268 + 12 * i + 4 * k);
  net_vehA.psi_view = net_f32(p, 388);
  net_vehA.the_view = net_f32(p, 392);
  net_vehA.phi_view = net_f32(p, 396);
}
void fill_gset(const unsigned char* p) {
  net_gset.index = net_i32(p, 0);
  net_gset.change_it_to = net_f32(p, 4);
}
void fill_objL(const unsigned char* p) {
  net_objL.index = net_i32(p, 0);
  for (int k = 0; k < 3; k++) net_objL.lat_lon_ele[k] = net_f64(p, 4 + 8 * k);
  for (int k = 0; k < 3; k++) net_objL.psi_the_phi[k] = net_f32(p, 28 + 4 * k);
  net_objL.on_ground = net_i32(p, 40);
  net_objL.smoke_size = net_f32(p, 44);
}
void fill_papt(const unsigned char* p) {
  std::memcpy(net_papt.apt_ID, p, sizeof net_papt.apt_ID);
  net_papt.type_start = net_i32(p, 8);
  net_papt.lcl_rwy_ram = net_i32(p, 12);
  net_papt.backwards = net_i32(p, 16);
}

void fill_stat(const unsigned char* p) {
  stat_struct& s = net_stat;
  std::memcpy(s.chr_dat, p, 3);
  std::memcpy(s.cld_type, p + 3, 2);
  std::memcpy(s.fail_stat, p + 5, 167);
  float f[39];
  // The three character groups fill 3 + 2 + 167 = 172 bytes, and 39 floats of 4 bytes follow,
  // giving the 328 bytes checked for.
  for (int k = 0; k < 39; k++) f[k] = net_f32(p, 172 + 4 * k);
  // The order of this list is the wire order, so moving an entry loads its value into the wrong
  // field. Entry 22, z_time, is read from byte 172 + 88 = 260.
  float* out[39] = {&s.tops_h_MSL[0], &s.tops_h_MSL[1], &s.base_h_MSL[0], &s.base_h_MSL[1],
                    &s.set_wind_alt_mtrs[0], &s.set_wind_alt_mtrs[1], &s.set_wind_alt_mtrs[2],
                    &s.set_wind_dir_mag[0], &s.set_wind_dir_mag[1], &s.set_wind_dir_mag[2],
                    &s.set_wind_spd_kts[0], &s.set_wind_spd_kts[1], &s.set_wind_spd_kts[2],
                    &s.set_shear_dir[0], &s.set_shear_dir[1], &s.set_shear_dir[2],
                    &s.set_shear_spd_kts[0], &s.set_shear_spd_kts[1], &s.set_shear_spd_kts[2],
                    &s.set_turb_inc[0], &s.set_turb_inc[1], &s.set_turb_inc[2], &s.z_time,
                    &s.local_date, &s.vis_rep, &s.rain_set, &s.tstm_set, &s.sl_T_cel, &s.sl_P_pas,
                    &s.wave_amp, &s.wave_dir, &s.cld_buc00_origin_x, &s.cld_buc00_origin_z,
                    &s.m_fuel[0], &s.m_fuel[1], &s.m_fuel[2], &s.m_fixed, &s.m_jettison,
                    &s.cgz_ref_to_default};
  for (int k = 0; k < 39; k++) *out[k] = f[k];
}

// One waiting datagram of ring slot b.
void apply(int b) {
  unsigned char* slot = g_net.data_read[b];
  const int size = g_net.data_size[b];
  // Counted before the length check, so short datagrams enter the receive rate too.
  mnw.bps_rcv += size;
  // The payload length without label and index; a datagram of exactly 5 bytes has length 0 and is
  // still applied.
  const int len = size - 5;
  char label[5] = {0};
  // Copied out before the payload is moved over it; the fifth character stays zero, so the label
  // can be used as a string.
  std::memcpy(label, slot, 4);
  if (len < 0) {
    // A sender of empty or cut datagrams tends to send them in floods: one
    // line a second, with the count of those held back.
    int held = 0;
    if (xer && LOG_once_a_second("net short datagram", mnw.real_time, &held)) {
      std::string shown;
      for (int k = 0; k < 4; k++) shown += (slot[k] >= 32 && slot[k] < 127) ? (char)slot[k] : '?';
      std::fprintf(xer,
                   "Warning! Bad UDP data! A datagram of %d bytes (label %s) is shorter than its "
                   "4-byte label and 1-byte index%s",
                   size, shown.c_str(), held > 0 ? "" : ".\n");
      if (held > 0) std::fprintf(xer, " (%d more like it since).\n", held);
      std::fflush(xer);
    }
    return;
  }
  // Must be read before the move below, which overwrites this byte with payload.
  const int seltype = slot[4];
  const handling h = find(label);
  unsigned char* payload = slot;
  // Nothing reads the payload of a label without a handler here, so it is
  // neither moved nor turned into host order.
  if (h != H_NONE) {
    // Source and target overlap, which memmove allows and memcpy does not.
    std::memmove(slot, slot + 5, (size_t)len);
    // Ends text payloads and makes the first byte of an empty payload read as 0, which
    // handle_FAIL_RECO relies on.
    slot[len] = 0;
    rev_bytes(payload, len, label);
  }
  const unsigned ip_from = g_net.data_ip[b];
  char ip_from_str[16] = {0};
  if (h == H_PING || h == H_ECHO || mnw.track_net) ip_int_to_str((int)ip_from, ip_from_str);
  // Only the 40 slot bytes the tables hold are noted; higher ones are still applied.
  if (seltype < 40) {
    net.con_ip_int[seltype] = (int)ip_from;
    net.con_time[seltype] = mnw.real_time;
  }
  if (mnw.track_net && xer) {
    std::fprintf(xer,
                 "\nRECEIVE: time=%g. Recieving label %.4s. The length is %d, and char-4 is %d, "
                 "ip_from_str=%s, going into buffer=%d. (ip int=%d, our ip int=%d)\n",
                 (double)mnw.totl_time, label, size, seltype, ip_from_str, b, (int)ip_from,
                 net.our_ip_int);
    std::fflush(xer);
  }
  g_applied++;
  // Kept for NET_peer_may_write_files, which may be called from deep inside a handler and has no
  // label of its own.
  std::memcpy(g_label, label, 4);
  switch (h) {
    case H_PING:
      handle_PING((int)ip_from, ip_from_str);
      break;
    case H_ECHO:
      handle_ECHO(ip_from_str);
      break;
    case H_DATA:
      DATA_received(payload, len);
      break;
    case H_DSEL:
      DATA_select_received(label, payload, len);
      break;
    case H_ISET:
      handle_ISET(payload, len);
      break;
    case H_VEHN:
      if (util_load_struct(label, len, 156)) {
        fill_vehN(payload);
        handle_VEHN(seltype, (int)ip_from);
      }
      break;
    case H_VEH1:
      if (util_load_struct(label, len, 40)) {
        fill_veh1(payload);
        handle_VEH1();
      }
      break;
    case H_VEHA:
      if (util_load_struct(label, len, 400)) {
        fill_vehA(payload);
        handle_VEHA();
      }
      break;
    case H_STAT:
      if (util_load_struct(label, len, 328)) {
        fill_stat(payload);
        handle_STAT(seltype);
      }
      break;
    case H_SNAP:
      if (util_load_struct(label, len, 260)) {
        // The snapshot is read from its wire image; the sender's aircraft
        // index is mapped by the handler, whatever it is.
        rev_bytes(payload, len, label);
        // The index is set aside and zeroed so that the reader does not judge it, then put back as
        // chr_dat[1]. net_snap is replaced only when the whole snapshot reads.
        const unsigned char p_them = payload[137];
        payload[137] = 0;
        snap_struct s{};
        if (snap_from_wire(payload, len, &s)) {
          s.chr_dat[1] = (char)p_them;
          net_snap = s;
          handle_SNAP(seltype, (int)ip_from);
        } else {
          net_log(label, "the snapshot does not read");
        }
      }
      break;
    case H_SHELL:
      SHELL_peer_message(label, (const char*)payload, len);
      break;
    case H_FAIL:
      // FAIL and RECO share this handler, which tells them apart by the label.
      handle_FAIL_RECO(label, payload);
      break;
    case H_GSET:
      if (util_load_struct(label, len, 8)) {
        fill_gset(payload);
        handle_GSET();
      }
      break;
    case H_PAPT:
      if (util_load_struct(label, len, 20)) {
        fill_papt(payload);
        handle_PAPT();
      }
      break;
    case H_SOUN:
      if (util_load_struct(label, len, 500)) {
        std::memcpy(net_soun.path, payload, sizeof net_soun.path);
        handle_SOUN();
      }
      break;
    case H_OBJN:
      handle_OBJN(payload, len);
      break;
    case H_OBJL:
      if (util_load_struct(label, len, 48)) {
        fill_objL(payload);
        handle_OBJL();
      }
      break;
    case H_REPLAY:
      handle_replay(label);
      break;
    case H_PMAP:
      handle_PMAP(payload, len);
      break;
    case H_MESS:
      handle_MESS(payload, len);
      break;
    case H_QUIT:
      handle_QUIT();
      break;
    case H_NONE:
      break;
  }
}

}  // namespace

int NET_applied_last_pass() { return g_applied; }

// Slot 0 is a valid slot, so -1 is the idle value and the test is for 0 or more.
int NET_applying() { return g_net.applying_slot >= 0; }

// Limits peers to one file-writing command a second; calls made outside a peer's message are let
// through at once. A refusal does not restart the second: granted at 10.0, refused at 10.6,
// granted again at 11.0.
int NET_peer_may_write_files() {
  static float last = 0.0f;
  static int any = 0;
  if (!NET_applying()) return 1;
  // Without the flag a first command in the clock's first second would be refused, and the last
  // test keeps a clock that has gone back from blocking commands.
  if (any && mnw.real_time - last < 1.0f && mnw.real_time >= last) {
    net_log(g_label, "a command that writes files came within a second of the last");
    return 0;
  }
  any = 1;
  last = mnw.real_time;
  return 1;
}

void NET_listen() {
  // A handler that leads back here returns at once, so the slot in progress is not applied twice.
  // Waiting datagrams stay in the ring for a later call.
  if (mnw.top_win == 996 || g_listening) return;
  g_listening = 1;
  g_applied = 0;
  net_next_aircraft_pass();
  for (int b = 0; b < NET_RING; b++) {
    if (g_net.data_read[b][0] == 0) continue;
    g_net.applying_slot = b;
    apply(b);
    g_net.applying_slot = -1;
    // Frees the slot only after the handler is done with the payload, which lies in the slot
    // itself. The move in apply may have left a payload byte here, so the clearing cannot be
    // skipped.
    g_net.data_read[b][0] = 0;
  }
  // Comes after the loop, when no slot is marked as being applied.
  net_quit_if_asked();
  if (mnw.track_net && mnw.puff1 && xer) {
    std::fprintf(xer, "WE ARE SENDING   %6.2f kilo-bytes per second\n", mnw.bps_snd / 1000.0);
    std::fprintf(xer, "WE ARE RECEIVING %6.2f kilo-bytes per second\n", mnw.bps_rcv / 1000.0);
    std::fflush(xer);
    // The counters gather bytes from one report to the next, so they must start again from zero
    // here.
    mnw.bps_snd = mnw.bps_rcv = 0;
  }
  g_listening = 0;
}

// ---- discovery and slot set-up ---------------------------------------------------------

void handle_PING(int ip_from, const char* ip_from_str) {
  if (!net.auto_set_mp || ip_from == net.our_ip_int) return;
  // In the test mode only this machine's loopback peers are answered.
  if (SIM_test_mode() && !OS_ip_is_loopback((unsigned)ip_from)) return;
  // Slot 21 serves for the reply and is overwritten by each answered ping. The address text must
  // be in place before update_ip_with_str, and that call before the send.
  net.use_ip[21] = 1;
  std::snprintf(net.their_ip_str[21], sizeof net.their_ip_str[21], "%s", ip_from_str);
  update_ip_with_str(21);
  NET_send("ECHO", "", 0, 21);
}

void handle_ECHO(const char* ip_from_str) {
  if (!net.auto_set_mp) return;
  // A peer already in use in slots 0 to 8 keeps its slot, so repeated echoes do not fill the
  // table.
  for (int s = 0; s <= 8; s++)
    if (net.use_ip[s] && std::strcmp(net.their_ip_str[s], ip_from_str) == 0) return;
  // The search runs downward, so the lowest free slot wins: with 0 and 1 in use, s ends at 2. With
  // all nine in use it stays 8 and that peer is replaced.
  int s = 8;
  for (int k = 8; k >= 0; k--)
    if (!net.use_ip[k]) s = k;
  net.use_ip[s] = 1;
  std::snprintf(net.their_ip_str[s], sizeof net.their_ip_str[s], "%s", ip_from_str);
  update_ip_with_str(s);
}

void handle_ISET(const unsigned char* payload, int len) {
  if (!util_load_struct("ISET", len, 32)) return;
  // Read into a local first, so a message refused below leaves net_iset and the address tables as
  // they were. The port text ends at byte 26 and use_ip starts at 28, with two bytes between them
  // unread.
  iset_struct r{};
  r.index = net_i32(payload, 0);
  std::memcpy(r.their_ip_str, payload + 4, 16);
  std::memcpy(r.their_port_str, payload + 20, 6);
  r.use_ip = net_i32(payload, 28);
  if (r.index < 0 || r.index >= 40) return net_log("ISET", "its slot is outside 0 to 39");
  // Both texts need a zero within their fields, since they are later used as strings and would run
  // on into what follows.
  if (!std::memchr(r.their_ip_str, 0, 16) || !std::memchr(r.their_port_str, 0, 6))
    return net_log("ISET", "a text is not ended within its field");
  net_iset = r;
  std::memcpy(net.their_ip_str[r.index], r.their_ip_str, 16);
  std::memcpy(net.their_port_str[r.index], r.their_port_str, 6);
  net.use_ip[r.index] = r.use_ip;
}
