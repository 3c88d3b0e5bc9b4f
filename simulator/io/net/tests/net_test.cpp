// The peer network on the loopback address: byte order, the receive ring and
// its dispatch, the slot table, the state messages and discovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"

using bytes = std::vector<unsigned char>;

// What the handlers hand to other subsystems.
static int g_loads, g_restarts, g_random, g_shell;
static std::vector<std::string> g_shell_labels;
extern "C" int __wrap__Z10load_planei(int) { return ++g_loads, 1; }
extern "C" void __wrap__Z10init_flt_0ii(int, int) { g_restarts++; }
extern "C" void __wrap__Z16get_random_planei(int p) {
  // The name is filled in as well as counted: the tests expect an aircraft that already has a
  // design to come into use without asking for another.
  g_random++;
  std::snprintf(veh[p].name, sizeof veh[p].name, "Random.acf");
}
extern "C" void __wrap__Z19init_flt_p_other_aii(int p) { flt[p].update_type = 1; }
extern "C" void __wrap__Z16MACIBM_startwindiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    int, const std::string&) {}
// A shell message whose handling runs the event loop (a dialog): the loop's
// poll and dispatch run inside it. The first one may bring a flood of
// further messages while it runs.
static int g_depth, g_max_depth, g_flood_sock = -1, g_flood_port;
extern "C" int __wrap__Z18SHELL_peer_messagePKcS0_i(const char* label, const char* payload, int) {
  g_shell++;
  g_shell_labels.push_back(std::string(label, 4) + " " + payload);
  g_depth++;
  g_max_depth = std::max(g_max_depth, g_depth);
  if (g_flood_sock >= 0) {
    const int sock = g_flood_sock;
    // Cleared before the passes below, so the flood is sent once and not again by each message it
    // brings.
    g_flood_sock = -1;
    unsigned to = 0;
    OS_ip_aton("127.0.0.1", &to);
    // The 9 bytes are the label (4), slot 17 as \x11 (1), "302" (3) and the ending zero (1). The
    // literal is split because a hex escape would otherwise swallow the digits after it.
    for (int k = 0; k < 150; k++) OS_udp_send(sock, to, g_flood_port, "MENU\x11" "302", 9);
  }
  // Stands for the dialog's own event loop. The poll may go on filling the ring here, but if
  // NET_listen applied anything, this function would be entered again and g_max_depth would pass
  // 1.
  for (int pass = 0; pass < 5; pass++) {
    for (int n = 0; n < 200 && NET_waiting(); n++) net_interrupt(1);
    NET_listen();
  }
  g_depth--;
  return 1;
}

namespace {

bytes read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(f), {});
}
// The wire images hold payloads in network byte order without the label and slot byte, so
// datagram() has to put those in front before one can be received.
bytes wire(const char* label) { return read_file(std::string(NET_WIRE_DIR) + "/" + label); }

// Lays out a datagram as the dispatch reads it: label in bytes 0-3, slot in byte 4, payload from
// byte 5. Without a payload it is 5 bytes, the shortest that is applied.
bytes datagram(const char* label, int slot, const bytes& payload = {}) {
  bytes d(label, label + 4);
  d.push_back((unsigned char)slot);
  d.insert(d.end(), payload.begin(), payload.end());
  return d;
}

unsigned loopback(int last) {
  unsigned a = 0;
  const std::string t = "127.0.0." + std::to_string(last);
  OS_ip_aton(t.c_str(), &a);
  return a;
}

// Copies instead of casting a pointer, because fields aren't aligned: the tests read a double at
// offset 228, which is no multiple of 8.
template <class T>
T at(const bytes& b, size_t off) {
  T v;
  std::memcpy(&v, b.data() + off, sizeof v);
  return v;
}
template <class T>
void put(bytes& b, size_t off, T v) {
  std::memcpy(b.data() + off, &v, sizeof v);
}

// Gives each test an open simulator socket, a second socket that plays the peer, and freshly set
// globals. The handlers work on global state, so a field a test changes and SetUp doesn't reset
// carries over into the next test.
class Net : public ::testing::Test {
 protected:
  std::FILE* log = nullptr;
  int peer = -1;
  void SetUp() override {
    setenv("AVIORA_NET_PORT", "0", 1);
    std::memset(&net, 0, sizeof net);
    for (auto& f : flt) f = flt_struct{};
    for (auto& v : veh) v.name[0] = v.path[0] = 0;
    // With the clock at 100, -9999 lies far outside the thirty seconds within which a peer counts
    // as heard. It also serves as the mark for a slot whose bookkeeping was not touched.
    for (float& t : net.con_time) t = -9999.0f;
    set.numacf = 1;
    mnw.top_win = 0;
    mnw.paused = 0;
    mnw.real_time = 100.0f;
    app_path = "/prog/";
    g_loads = g_restarts = g_random = g_shell = 0;
    g_shell_labels.clear();
    log = std::tmpfile();
    // The simulator's log goes to a temporary file, which log_text() reads back.
    xer = log;
    NET_reset_for_tests();
    NET_re_init();
    ASSERT_TRUE(NET_is_open());
    peer = OS_udp_open(0);
    // Cleared last, so that alerts from starting the network don't count against the test.
    testkit::clear_alerts();
  }
  void TearDown() override {
    OS_udp_close(peer);
    NET_close();
    // Detached before the file is closed, so nothing can log to a closed stream.
    xer = nullptr;
    std::fclose(log);
  }
  // Returns the whole log since SetUp, not just what is new, so callers that count lines get
  // running totals. Reading to the end of the file also lets the simulator write to the same
  // stream again, which C forbids straight after a read that stopped earlier.
  std::string log_text() {
    std::fflush(log);
    std::rewind(log);
    std::string s;
    char buf[512];
    while (std::fgets(buf, sizeof buf, log)) s += buf;
    return s;
  }
  // A datagram from the test's socket on 127.0.0.1 to the simulator's port.
  void send(const bytes& d) {
    OS_udp_send(peer, loopback(1), NET_bound_port(), d.data(), (int)d.size());
  }
  // One pass of the frame: the poll fills the ring, then the dispatch.
  void pass() {
    // The limit of 200 polls keeps a socket that never runs dry from hanging the test.
    for (int n = 0; n < 200 && NET_waiting(); n++) net_interrupt(1);
    NET_listen();
  }
  // Puts the datagram straight into the ring, past the socket, so a test can choose the sender's
  // address. A from of 0 means 127.0.0.1. The dispatch runs at once and also takes whatever was
  // already in the ring.
  void receive(const bytes& d, unsigned from = 0) {
    NET_ring_put(d.data(), (int)d.size(), from ? from : loopback(1));
    NET_listen();
  }
  // A slot pointing at the test's socket.
  void point(int slot) {
    net.use_ip[slot] = 1;
    std::snprintf(net.their_ip_str[slot], sizeof net.their_ip_str[slot], "127.0.0.1");
    std::snprintf(net.their_port_str[slot], sizeof net.their_port_str[slot], "%d",
                  OS_udp_port(peer));
    // Has to come after the texts are written: it turns them into the numeric address and sets
    // got_ip.
    update_ip_with_str(slot);
  }
  // Empties the peer's socket and returns what the simulator sent, one entry a datagram. It asks
  // whether something is waiting before each read, so an empty socket ends the loop.
  std::vector<bytes> taken() {
    std::vector<bytes> got;
    unsigned char buf[3000];
    for (int k = 0; k < 500 && OS_udp_waiting(peer); k++) {
      const int n = OS_udp_receive(peer, buf, sizeof buf, nullptr, nullptr);
      if (n < 0) break;
      got.emplace_back(buf, buf + n);
    }
    return got;
  }
};

// The empty subclasses share the fixture but give each topic a suite name of its own, so one topic
// can be run by itself.
class UdpRing : public Net {};
class UdpSlots : public Net {};
class UdpState : public Net {};
class UdpDiscovery : public Net {};

// ---- byte order ------------------------------------------------------------------

TEST(UdpWire, WireImagesBecomeHostNumbersAndBack) {
  bytes v = wire("VEHN");
  const bytes w = v;
  EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3]}), (std::vector<int>{0, 0, 0, 1}));
  rev_bytes(v.data(), (int)v.size(), "VEHN");
  EXPECT_EQ(at<int>(v, 0), 1);
  EXPECT_EQ(std::string((const char*)v.data() + 4), "Aircraft/Jets/B.acf");
  EXPECT_TRUE(std::equal(v.begin() + 4, v.end(), w.begin() + 4)) << "path and padding untouched";

  bytes i = wire("ISET"), iw = i;
  rev_bytes(i.data(), 32, "ISET");
  EXPECT_EQ(at<int>(i, 0), 3);
  EXPECT_EQ(at<int>(i, 28), 1);
  EXPECT_TRUE(std::equal(i.begin() + 4, i.begin() + 28, iw.begin() + 4)) << "24-27 unswapped";

  bytes a = wire("PAPT"), aw = a;
  rev_bytes(a.data(), 20, "PAPT");
  EXPECT_TRUE(std::equal(a.begin(), a.begin() + 8, aw.begin())) << "4-7 unswapped";
  EXPECT_EQ(at<int>(a, 8), 601);

  bytes s = wire("SNAP"), sw = s;
  rev_bytes(s.data(), 260, "SNAP");
  EXPECT_EQ(at<float>(s, 0), 43200.0f);
  EXPECT_EQ(at<double>(s, 8), 34.25);
  EXPECT_EQ(at<double>(s, 16), -117.5);
  EXPECT_EQ(at<double>(s, 24), 812.5);
  // The floats start at offset 32, so index 7 is at 32 + 28 = 60.
  EXPECT_EQ(at<float>(s, 32 + 4 * 7), 271.0f);
  EXPECT_TRUE(std::equal(s.begin() + 136, s.end(), sw.begin() + 136)) << "256-259 unswapped";

  bytes t = wire("STAT"), tw = t;
  rev_bytes(t.data(), 328, "STAT");
  // The first 172 bytes are single-byte fields with nothing to swap. The floats follow: 260 is 172
  // + 4 * 22, and 284 is 172 + 4 * 28.
  EXPECT_TRUE(std::equal(t.begin(), t.begin() + 172, tw.begin()));
  EXPECT_EQ(at<float>(t, 260), 43200.0f);
  EXPECT_EQ(at<float>(t, 284), 101325.0f);

  bytes h = wire("VEHA");
  rev_bytes(h.data(), 400, "VEHA");
  EXPECT_EQ(at<int>(h, 0), 7);
  // The offsets fit a 4-byte number, 11 records of three doubles and 11 of three floats: 4 + 264 +
  // 132 = 400. Record 9 starts at 4 + 216 = 220, and its second double is at 228.
  EXPECT_EQ(at<double>(h, 4 + 24 * 9 + 8), 29.0);
  EXPECT_EQ(at<double>(h, 260), 1234.0);
  EXPECT_EQ(at<float>(h, 268 + 12 * 9), 10.0f);
  EXPECT_EQ(at<float>(h, 396), 30.0f);

  // Swapping twice must restore the bytes, because one function serves both sending and receiving.
  // The VEH1 test below relies on it to edit a message in host order.
  for (const char* label : {"VEHN", "ISET", "PAPT", "SNAP", "STAT", "VEHA", "VEH1"}) {
    bytes x = wire(label);
    const bytes orig = x;
    rev_bytes(x.data(), (int)x.size(), label);
    rev_bytes(x.data(), (int)x.size(), label);
    EXPECT_EQ(x, orig) << label << " is its own inverse";
  }
  for (const char* label : {"PMAP", "MESS", "LSIT", "MENU"}) {
    bytes x = wire(label);
    const bytes orig = x;
    rev_bytes(x.data(), (int)x.size(), label);
    EXPECT_EQ(x, orig) << label << " is text";
  }
}

// ---- the ring and the dispatch ---------------------------------------------------------

TEST_F(UdpRing, RingKeepsWhatFitsAndDropsTheRest) {
  // An unknown label of each size; only the bookkeeping shows it was applied.
  struct c {
    size_t size;
    bool applied;
  } cases[] = {{2799, true}, {2800, false}, {3000, false}, {5, true}};
  for (const c& k : cases) {
    // The label and slot take 5 bytes, so the payload is cut by 5 to make the whole datagram
    // k.size long.
    bytes d = datagram("ZZZZ", 30, bytes(k.size - 5, 0x41));
    net.con_time[30] = -9999.0f;
    send(d);
    pass();
    // Applying a datagram stamps its slot with the current time even when the label is unknown,
    // which makes con_time the witness here.
    EXPECT_EQ(net.con_time[30] == mnw.real_time, k.applied) << k.size;
  }
  // Nothing waiting: the ring does not move and nothing is applied.
  net_interrupt(1);
  NET_listen();
  EXPECT_EQ(NET_applied_last_pass(), 0);
}

TEST_F(UdpRing, OverflowKeepsTheNewestInSlotOrder) {
  // The k-th message lands in slot (k + 1) % 100: 0 in slot 1, 98 in slot 99, 99 in slot 0.
  // Message 100 then overwrites 0 in slot 1, and 149 overwrites 49 in slot 50, so 50 to 149
  // survive.
  for (int k = 0; k < 150; k++) {
    const std::string n = std::to_string(k);
    bytes d = datagram("MENU", 17, bytes(n.begin(), n.end()));
    d.push_back(0);
    send(d);
    // Polling after each send moves the messages into the ring one by one and keeps them from
    // piling up in the socket's buffer.
    net_interrupt(1);
  }
  NET_listen();
  // Slot 0 holds the 100th, slots 1-50 the last fifty after the wrap, the
  // rest the 51st to the 99th: applied in slot order.
  std::vector<std::string> want{"MENU 99"};
  for (int k = 100; k < 150; k++) want.push_back("MENU " + std::to_string(k));
  for (int k = 50; k < 99; k++) want.push_back("MENU " + std::to_string(k));
  EXPECT_EQ(g_shell_labels, want);
}

TEST_F(UdpRing, ShortAndEmptyDatagrams) {
  receive(bytes{0, 'I', 'N', 'G', 3, 1, 2});  // first byte 0: an empty slot
  EXPECT_EQ(NET_applied_last_pass(), 0);
  // Four bytes hold a label but no slot byte, so this is refused with a warning and slot 0 keeps
  // its old time.
  receive(bytes{'P', 'I', 'N', 'G'});
  EXPECT_EQ(NET_applied_last_pass(), 0);
  EXPECT_NE(log_text().find("Warning! Bad UDP data!"), std::string::npos);
  EXPECT_EQ(net.con_time[0], -9999.0f);
  receive(datagram("ZZZZ", 2));
  EXPECT_EQ(NET_applied_last_pass(), 1);
  EXPECT_EQ(net.con_time[2], mnw.real_time);
  EXPECT_EQ(net.con_ip_int[2], (int)loopback(1));
  // Slot bytes beyond the tables are applied without the bookkeeping.
  receive(datagram("ZZZZ", 200));
  EXPECT_EQ(NET_applied_last_pass(), 1);
}

TEST_F(UdpRing, NothingIsAppliedWhileAnAlertIsUp) {
  mnw.top_win = 996;
  receive(datagram("ZZZZ", 3));
  EXPECT_EQ(net.con_time[3], -9999.0f);
  mnw.top_win = 0;
  // The datagram stayed in the ring while the alert was up, so this call applies it without a new
  // send.
  NET_listen();
  EXPECT_EQ(net.con_time[3], mnw.real_time);
}

TEST_F(UdpRing, HandlersThatRunTheEventLoopNeverNestTheDispatch) {
  // SetUp doesn't reset these, so the test does it itself.
  g_depth = g_max_depth = 0;
  g_flood_sock = peer;
  g_flood_port = NET_bound_port();
  send(datagram("MENU", 17, {'3', '0', '2', 0}));
  for (int k = 0; k < 3; k++) pass();
  EXPECT_EQ(g_max_depth, 1) << "one dialog at a time";
  // The flood is applied by the outer call and the next pass, not inside.
  EXPECT_GE(g_shell, 100);
  EXPECT_LE(g_shell, 151);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

// ---- slots -----------------------------------------------------------------------------

TEST_F(UdpSlots, AddressesReadAsTheClassicParserReadsThem) {
  struct c {
    const char* text;
    const char* want;  // nullptr: unresolved
  } cases[] = {{"10.1", "10.0.0.1"},          {"0x7f.0.0.1", "127.0.0.1"},
               {"010.0.0.1", "8.0.0.1"},      {"255.255.255.255", nullptr},
               {"", nullptr},                 {"host.example", nullptr}};
  for (const c& k : cases) {
    net.use_ip[25] = 1;
    // 16 bytes hold the longest dotted address, 15 characters, and its ending zero. The 6 bytes of
    // the port hold five digits and a zero, so "99999" fits as text and has to be refused by its
    // value.
    std::snprintf(net.their_ip_str[25], 16, "%s", k.text);
    std::snprintf(net.their_port_str[25], 6, "49000");
    update_ip_with_str(25);
    EXPECT_EQ(net.got_ip[25], k.want ? 1 : 0) << k.text;
    if (k.want) EXPECT_STREQ(net.their_ip_str[25], k.want);
  }
  for (const char* port : {"0", "abc", "", "99999"}) {
    std::snprintf(net.their_ip_str[25], 16, "127.0.0.1");
    std::snprintf(net.their_port_str[25], 6, "%s", port);
    update_ip_with_str(25);
    EXPECT_EQ(net.got_ip[25], 0) << port;
  }
  int addr = 0;
  ip_str_to_int(&addr, "nonsense");
  EXPECT_EQ(addr, -1);
  // A second start keeps the socket and its port.
  const int port = NET_bound_port();
  NET_re_init();
  EXPECT_EQ(NET_bound_port(), port);
}

TEST_F(UdpSlots, PeersGetAircraftOneToNineInTheOrderHeard) {
  // each heard in a pass of its own
  for (int k = 1; k <= 10; k++) {
    NET_listen();
    // A peer in slots 0 to 8 is known by its address, whatever aircraft number it names. Nine fit
    // beside the user's own aircraft 0; the tenth gets -1.
    EXPECT_EQ(p_them_to_p_us(0, (int)loopback(10 + k), 0), k <= 9 ? k : -1);
  }
  EXPECT_EQ(p_them_to_p_us(4, (int)loopback(13), 7), 3) << "a peer keeps its aircraft";
  EXPECT_EQ(set.numacf, 10);
  for (auto& f : flt) f = flt_struct{};
  set.numacf = 3;
  // From slot 9 the aircraft number in the message is taken as it is. Naming aircraft 5 raises the
  // count to 6, since aircraft are numbered from 0, and marks it 2, flown by a peer.
  EXPECT_EQ(p_them_to_p_us(9, 0, 5), 5);
  EXPECT_EQ(set.numacf, 6);
  EXPECT_EQ(flt[5].update_type, 2);
  // A message from slot 17 takes an aircraft back from a peer: the user's own returns to type 0,
  // another to 1.
  flt[0].update_type = flt[4].update_type = 2;
  EXPECT_EQ(p_them_to_p_us(17, 0, 0), 0);
  EXPECT_EQ(p_them_to_p_us(17, 0, 4), 4);
  EXPECT_EQ(flt[0].update_type, 0);
  EXPECT_EQ(flt[4].update_type, 1);
  EXPECT_EQ(p_them_to_p_us(20, 0, 10), -1);
}

TEST_F(UdpSlots, SendingWithoutASocketDoesNothing) {
  point(3);
  NET_close();
  NET_send("TEST", "", 0, 3);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  EXPECT_TRUE(taken().empty());
}

TEST_F(UdpSlots, HasMultiplayerWhileAPeerWasHeardWithinThirtySeconds) {
  EXPECT_EQ(has_multiplayer(), 0);
  point(0);
  EXPECT_EQ(has_multiplayer(), 0);
  // Knowing a peer's address isn't enough; this call is what records it as heard at the current
  // time.
  p_them_to_p_us(0, (int)loopback(1), 0);
  EXPECT_EQ(has_multiplayer(), 1);
  mnw.real_time += 31.0f;
  EXPECT_EQ(has_multiplayer(), 0);
}

// ---- state messages ----------------------------------------------------------------------

bytes stat_payload() { return wire("STAT"); }

TEST_F(UdpState, StatFromAPeerWithTheWeatherWindowOpenSetsOnlyTheTime) {
  mnw.top_win = 4;
  // 111 is a marker: if the weather in the message were taken, it would be overwritten.
  atm.tops_h_MSL[0] = 111.0f;
  mnw.zulu_time = 0.0f;
  receive(datagram("STAT", 2, stat_payload()));
  EXPECT_EQ(mnw.zulu_time, 43200.0f);
  EXPECT_EQ(atm.tops_h_MSL[0], 111.0f);
  mnw.top_win = 0;
}

TEST_F(UdpState, StatOutsideItsRangesIsIgnoredWhole) {
  struct c {
    const char* what;
    size_t off;
    int byte;       // -1: a float
    float value;
  } cases[] = {{"count 0", 1, 0, 0},       {"count 11", 1, 11, 0},
               {"failure 7", 40, 7, 0},    {"cloud top -1", 172, -1, -1.0f},
               {"NaN", 200, -1, NAN},      {"-300 C", 280, -1, -300.0f},
               {"time past a day", 260, -1, 90000.0f}};
  for (const c& k : cases) {
    bytes p = stat_payload();
    if (k.byte >= 0) {
      p[k.off] = (unsigned char)k.byte;
    } else {
      // Writes the float's bytes highest first, as on the wire. For -1.0 the bits are 0xBF800000,
      // so the shifts by 24, 16, 8 and 0 give BF 80 00 00.
      uint32_t v;
      std::memcpy(&v, &k.value, 4);
      for (int i = 0; i < 4; i++) p[k.off + i] = (unsigned char)(v >> (24 - 8 * i));
    }
    // The image carries the time 43200, so a 5 that survives shows that one bad field stops even
    // the valid ones from being applied.
    mnw.zulu_time = 5.0f;
    receive(datagram("STAT", 17, p));
    EXPECT_EQ(mnw.zulu_time, 5.0f) << k.what;
  }
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

TEST_F(UdpState, StatPausesOnlyFromTheInstructorSlot) {
  bytes p = stat_payload();
  // Byte 0 is the pause flag. The same payload is sent twice, so the slot byte alone decides the
  // outcome: 3 is a peer, 17 the instructor.
  p[0] = 1;
  receive(datagram("STAT", 3, p));
  EXPECT_EQ(mnw.paused, 0);
  receive(datagram("STAT", 17, p));
  EXPECT_EQ(mnw.paused, 1);
  EXPECT_EQ(set.numacf, 2);
  EXPECT_GE(g_random, 1) << "an aircraft without a design gets one";
}

bytes snap_payload(double lat) {
  bytes s = wire("SNAP");
  s[137] = 3;
  uint64_t v;
  std::memcpy(&v, &lat, 8);
  for (int i = 0; i < 8; i++) s[8 + i] = (unsigned char)(v >> (56 - 8 * i));
  return s;
}

// A message that raises the count of aircraft brings one into use a pass,
// each with its design: a pass never waits for more than one design. The
// message for an aircraft not yet in use is dropped; the peer sends again.
TEST_F(UdpState, AircraftComeIntoUseOneDesignAPass) {
  receive(datagram("GSET", 17, {0, 0, 0, 5, 0x41, 0x20, 0, 0}));  // 10.0
  EXPECT_EQ(set.numacf, 2);
  // Aircraft 0 is the user's and gets no random design, so the number of designs stays one below
  // the count of aircraft.
  EXPECT_EQ(g_random, 1);
  for (int pass = 3; pass <= 10; pass++) {
    NET_listen();
    EXPECT_EQ(set.numacf, pass);
    EXPECT_EQ(g_random, pass - 1);
  }
  NET_listen();
  EXPECT_EQ(set.numacf, 10);
  for (int p = 1; p <= 9; p++) EXPECT_EQ(flt[p].update_type, 1) << p;

  // Aircraft that have their design come into use at once.
  set.numacf = 1;
  receive(datagram("SNAP", 19, snap_payload(45.5)));
  EXPECT_EQ(set.numacf, 4);
  EXPECT_EQ(g_random, 9);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

// A design a peer names for an aircraft still waiting to come into use is
// the one it comes into use with, read in its turn: no random one first,
// whichever pass the name arrives in.
TEST_F(UdpState, ADesignNamedForAWaitingAircraftIsReadInItsTurn) {
  receive(datagram("GSET", 17, {0, 0, 0, 5, 0x40, 0x80, 0, 0}));  // 4.0
  // 156 bytes are the aircraft number (4) and the path field (152). The zeros left after the path
  // end the text.
  bytes v(156, 0);
  const std::string path = "Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf";
  std::memcpy(v.data() + 4, path.data(), path.size());
  v[3] = 3;
  receive(datagram("VEHN", 9, v));  // the pass that brings aircraft 2 into use
  EXPECT_EQ(set.numacf, 3);
  // Aircraft 3 isn't in use yet, so its design is noted but not read. The next pass reads it,
  // which keeps to one design a pass.
  EXPECT_EQ(g_loads, 0);
  NET_listen();
  EXPECT_EQ(set.numacf, 4);
  EXPECT_EQ(g_random, 2) << "aircraft 1 and 2";
  EXPECT_EQ(g_loads, 1);
  EXPECT_STREQ(veh[3].name, "Jumbo-400.acf");
  EXPECT_STREQ(veh[3].path, "/prog/Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf");
  receive(datagram("VEHN", 9, v));
  EXPECT_EQ(g_loads, 1) << "named again, read once";
  EXPECT_EQ(flt[3].update_type, 2) << "flown by the peer once in use";
}

TEST_F(UdpState, SnapLatitudeIsTakenByItsWholePartShortOfThePoles) {
  set.numacf = 1;
  // Slot byte 200 lies beyond the tables, so the message is applied but no time is recorded for a
  // slot.
  receive(datagram("SNAP", 200, snap_payload(45.5)));
  EXPECT_EQ(set.numacf, 2) << "one design a pass";
  NET_listen();
  NET_listen();
  EXPECT_EQ(set.numacf, 4);
  // Aircraft 1 to 3 come into use as traffic: none is left to the user's
  // flight model.
  for (int p = 1; p <= 3; p++) EXPECT_EQ(flt[p].update_type, 1) << p;
  EXPECT_EQ(g_random, 3);
  EXPECT_EQ(net.con_time[0], -9999.0f);
  // An external visual's master (slot byte 9) flies aircraft 3 as a peer.
  receive(datagram("SNAP", 9, snap_payload(-89.9)));
  EXPECT_EQ(flt[3].update_type, 2);
  EXPECT_EQ(log_text().find("SNAP dropped"), std::string::npos) << "-89.9 passes the check";
  int dropped = 0;
  // The check drops the fraction first: -89.9 becomes -89 and passes, while 90.9 and -90.5 become
  // 90 and -90 and are dropped.
  for (double pole : {90.0, 90.9, -90.5, 91.0}) {
    mnw.real_time += 2.0f;  // past the log's second
    receive(datagram("SNAP", 9, snap_payload(pole)));
    const std::string log = log_text();
    int lines = 0;
    for (size_t at = log.find("SNAP dropped"); at != std::string::npos; at = log.find("SNAP dropped", at + 1))
      lines++;
    EXPECT_EQ(lines, ++dropped) << pole;
  }
}

TEST_F(UdpState, Veh1PlacesOnlyAircraftInUseAndInRange) {
  struct c {
    int numacf;
    double lat;
    float heading;
    bool placed;
  } cases[] = {{2, 34.0, 90.0f, false}, {3, 34.0, 90.0f, true}, {3, 95.0, 90.0f, false},
               {3, 34.0, INFINITY, false}};
  for (const c& k : cases) {
    set.numacf = k.numacf;
    flt[2] = flt_struct{};
    // The wire image is for aircraft 2, which is in use only from a count of 3. The speed of 7 is
    // a marker that placing the aircraft sets to zero.
    flt[2].vx = 7.0f;
    bytes v = wire("VEH1");
    // Swapped to host order so the fields can be set as plain numbers, then swapped back for
    // sending.
    rev_bytes(v.data(), 40, "VEH1");
    put<double>(v, 4, k.lat);
    put<float>(v, 28, k.heading);
    rev_bytes(v.data(), 40, "VEH1");
    receive(datagram("VEH1", 20, v));
    EXPECT_EQ(flt[2].update_type == 2, k.placed) << k.lat << " " << k.heading;
    EXPECT_EQ(flt[2].vx == 0.0f, k.placed);
  }
}

TEST_F(UdpState, VehnLoadsTheNamedDesignOnce) {
  bytes v(156, 0);
  const std::string path = "Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf";
  v[3] = 0;
  std::memcpy(v.data() + 4, path.data(), path.size());
  // The message names aircraft 0, but it comes from a peer in slot 0, so the design goes to
  // aircraft 1, the first one free for peers. The slashes of the path become colons behind
  // app_path.
  receive(datagram("VEHN", 0, v));
  receive(datagram("VEHN", 0, v));
  EXPECT_STREQ(veh[1].name, "Jumbo-400.acf");
  EXPECT_STREQ(veh[1].path, "/prog/Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf");
  EXPECT_EQ(g_loads, 1);
  // An absolute path and steps to a parent folder, written with either separator, must be refused.
  // They name aircraft 2, whose name has to stay empty.
  for (const char* bad : {"/etc/passwd", "Aircraft/../../x.acf", "Aircraft:..:x.acf"}) {
    bytes b(156, 0);
    std::memcpy(b.data() + 4, bad, std::strlen(bad));
    b[3] = 2;
    receive(datagram("VEHN", 9, b));
  }
  // The path field is full and has no ending zero, so the message must be dropped before the path
  // is read as text.
  bytes unended(156, 'a');
  std::memset(unended.data(), 0, 4);
  receive(datagram("VEHN", 9, unended));
  EXPECT_EQ(g_loads, 1);
  EXPECT_EQ(veh[2].name[0], 0);
}

// ---- discovery ---------------------------------------------------------------------

TEST_F(UdpDiscovery, DiscoveryAnswersOthersAndFilesAnswers) {
  net.auto_set_mp = 1;
  net.our_ip_int = (int)loopback(1);
  // The answer to a probe goes to the port set for slot 21, so it is pointed at the test's socket.
  std::snprintf(net.their_port_str[21], 6, "%d", OS_udp_port(peer));
  receive(datagram("PING", 21));
  EXPECT_EQ(net.use_ip[21], 0) << "our own probe";
  net.our_ip_int = (int)loopback(99);
  receive(datagram("PING", 21));
  EXPECT_EQ(net.use_ip[21], 1);
  EXPECT_STREQ(net.their_ip_str[21], "127.0.0.1");
  const auto got = taken();
  // One answer for two probes: the probe from our own address got none.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(std::string(got[0].begin(), got[0].begin() + 4), "ECHO");

  receive(datagram("ECHO", 21), loopback(5));
  EXPECT_EQ(net.use_ip[0], 1);
  EXPECT_STREQ(net.their_ip_str[0], "127.0.0.5");
  receive(datagram("ECHO", 21), loopback(5));
  EXPECT_EQ(net.use_ip[1], 0) << "a known peer is filed once";
  // With slots 0 to 8 all taken, a new peer replaces the one in the last of them, slot 8.
  for (int s = 1; s <= 8; s++) net.use_ip[s] = 1;
  receive(datagram("ECHO", 21), loopback(6));
  EXPECT_STREQ(net.their_ip_str[8], "127.0.0.6");
}

TEST_F(UdpDiscovery, IsetActsAfterTheNextStart) {
  point(3);
  bytes i = wire("ISET");
  receive(datagram("ISET", 30, i));
  EXPECT_EQ(net.use_ip[3], 1);
  EXPECT_STREQ(net.their_port_str[3], "49001");
  // Slot 3 held the test socket's port before the message. If that happened to be 49001 too, the
  // check above would prove nothing.
  EXPECT_NE(std::to_string(OS_udp_port(peer)), "49001");
  NET_re_init();
  EXPECT_EQ(net.got_ip[3], 1);
  bytes bad = i;
  // Slot 40 is outside the table, and the second message fills all 16 bytes of the address with no
  // ending zero. Both must be ignored, so slot 4 stays unused.
  bad[3] = 40;
  receive(datagram("ISET", 30, bad));
  bytes unended = i;
  std::memset(unended.data() + 4, 'x', 16);
  unended[3] = 4;
  receive(datagram("ISET", 30, unended));
  EXPECT_EQ(net.use_ip[4], 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

}  // namespace
