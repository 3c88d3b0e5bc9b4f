// The instructor's messages and remote input, received on the loopback
// network as the frame's pass applies them. The datagrams are packed by the
// Python packers; what the handlers hand to the flight start, the scenery,
// the objects, the sound and the frame is wrapped so the tests see it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/flight/snap.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/tests/world_files.h"

using bytes = std::vector<unsigned char>;

// ---- what the handlers hand on ------------------------------------------------------------

namespace {
// The two arguments of the flight start and the airport selection as msc holds it at that moment.
// A handler has to store its selection before it starts the flight, or the copy here shows the old
// one.
struct start_call {
  int type1, type2, apt, rwy_ram, backwards;
};
// What the wrapped functions were called with, in call order. SetUp puts an empty one in its
// place, so the counts in a test begin at zero.
struct seen {
  std::vector<start_call> starts;
  std::vector<std::vector<float>> placed;  // init_flt_p: p, psi, x, y, z, v
  std::vector<std::pair<int, std::string>> windows;
  std::vector<std::pair<double, double>> shifts;
  std::vector<std::pair<int, std::string>> fills;
  std::vector<int> plays, keys;
  std::vector<std::pair<float, float>> clicks;
  std::vector<std::string> objects;    // build_obs paths
  std::vector<std::vector<float>> drawn;  // plot_build_obj: M, x, y, z, psi, nite
  int puffs = 0, loads = 0, shots = 0;
};
seen g;
int g_model = 3;  // the model build_obs hands out
}  // namespace

extern "C" {
// The linker sends calls of a wrapped function to the name with __wrap_ before its mangled name.
// That name spells out the parameter types, so a changed signature of the real function needs a
// new name here; extern "C" keeps the compiler from mangling it a second time. The comma counts
// the call and then returns 1.
int __wrap__Z10load_planei(int) { return ++g.loads, 1; }
void __wrap__Z10init_flt_0ii(int a, int b) {
  g.starts.push_back({a, b, msc.loc_apt_wrl, msc.lcl_rwy_ram, msc.backwards});
}
void __wrap__Z10init_flt_pifffffffi(int p, float, float psi, float, float x, float y, float z, float v, int) {
  g.placed.push_back({(float)p, psi, x, y, z, v});
}
// Besides noting the call this stores the window in top_win, because the tests read top_win to see
// whether a handler closed the open window.
void __wrap__Z16MACIBM_startwindiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    int w, const std::string& why) {
  g.windows.emplace_back(w, why);
  mnw.top_win = w;
}
void __wrap__Z15check_for_shiftdd(double lat, double lon) { g.shifts.emplace_back(lat, lon); }
// Both forms of the shift write into the same list, so a test sees the place asked for whichever
// form the handler used. The answer is 1 each time.
int __wrap__Z23check_for_shift_checkeddd(double lat, double lon) {
  g.shifts.emplace_back(lat, lon);
  return 1;
}
// Keeps the slot and the second text; the first text is not recorded.
void __wrap__Z17SOUND_fill_bufferiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES6_(
    int slot, const std::string&, const std::string& name) {
  g.fills.emplace_back(slot, name);
}
void __wrap__Z17SOUND_play_bufferiff(int slot, float, float) { g.plays.push_back(slot); }
void __wrap__Z21APPLICATION_handlekeyii(int, int c) { g.keys.push_back(c); }
// The position is not an argument: it is read from mnw, so the handler must have stored mx and my
// before it reports the click.
void __wrap__Z18MACIBM_handleclicki(int) { g.clicks.emplace_back(mnw.mx, mnw.my); }
int __wrap__Z9build_obsffffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii(
    float, float, float, float, const std::string& path, int, int) {
  g.objects.push_back(path);
  return g_model;
}
// The tests pick these values by position: 0 is the model, 2 the height y, 4 the heading and 5 the
// night flag.
void __wrap__Z14plot_build_objiiffffffiii(int M, int, float x, float y, float z, float psi, float,
                                          float, int nite, int, int) {
  g.drawn.push_back({(float)M, x, y, z, psi, (float)nite});
}
void __wrap__Z10spawn_pufffffffffif(float, float, float, float, float, float, float, int, float) {
  g.puffs++;
}
// A ground height of 321 for every place, unlike the elevations of 5,000 and 500 the tests send,
// so a drawn y of 321 shows that the ground was asked. The two int results are left as the caller
// set them.
float __wrap__Z12find_local_yffPfS_S_PiS0_i(float, float, float* vx, float* vy, float* vz, int*, int*, int) {
  *vx = *vy = *vz = 0.0f;
  return 321.0f;
}
void __wrap__Z14OGL_screenshotv() { g.shots++; }
}

namespace {

// The packers' datagrams, written once into a folder of the run: NAME=EXPR.
const std::map<std::string, std::string> kPacked = {
    {"gset_fov60", "gset(21, 60.0)"},
    {"gset_cars09", "gset(9, 0.9)"},
    {"gset_24", "gset(24, 1.0)"},
    {"gset_numacf0", "gset(5, 0.0)"},
    {"gset_numacf11", "gset(5, 11.0)"},
    {"gset_objects_nan", "gset(11, float('nan'))"},
    {"gset_fov500", "gset(21, 500.0)"},
    {"objn5", "objn(5, 'Custom Scenery/AutoGen/custom objects/office_block.obj')"},
    {"objn200", "objn(200, 'Custom Scenery/AutoGen/custom objects/house.obj')"},
    {"objn_neg", "objn(-1, 'Custom Scenery/AutoGen/custom objects/house.obj')"},
    {"objn_up", "objn(6, 'Custom Scenery/../../house.obj')"},
    {"objn_abs", "objn(6, '/etc/house.obj')"},
    {"objn_unended", "struct.pack('>i', 6) + b'a' * 500"},
    {"objl5_ground", "objl(5, 34.1, -117.2, 5000.0, 45.0, 0.0, 0.0, 1, 0.0)"},
    {"objl5_smoke", "objl(5, 34.1, -117.2, 500.0, 45.0, 0.0, 0.0, 0, 2.0)"},
    {"objl5_lat95", "objl(5, 95.0, -117.2, 500.0)"},
    {"objl5_nan_smoke", "objl(5, 34.1, -117.2, 500.0, 0, 0, 0, 0, float('nan'))"},
    {"objl5_big_smoke", "objl(5, 34.1, -117.2, 500.0, 0, 0, 0, 0, 101.0)"},
    {"papt_601_0_0", "papt('QQA1', 601, 0, 0)"},
    {"papt_601_0_1", "papt('QQA1', 601, 0, 1)"},
    {"papt_600_2", "papt('QQA1', 600, 2, 0)"},
    {"papt_600_3", "papt('QQA1', 600, 3, 0)"},
    {"papt_601_1", "papt('QQA1', 601, 1, 0)"},
    {"papt_604", "papt('QQA1', 604, 0, 0)"},
    {"papt_back2", "papt('QQA1', 601, 0, 2)"},
    {"papt_unknown", "papt('ZZZ9', 601, 0, 0)"},
    {"soun_a", "soun('Resources/sounds/bell.wav')"},
    {"soun_up", "soun('../bell.wav')"},
    {"fail200", "number(200)"},
    {"fail300", "number(300)"},
    {"char65", "number(65)"},
    {"char321", "number(321)"},
    {"pmap_user", "pmap(40, 0, 90, 1000, 100, 0)"},
    {"pmap_3", "pmap(40, 0, 90, 1000, 100, 3)"},
    {"pmap_lon180", "pmap(40, -180, 90, 1000, 100, 0)"},
    {"pmap_abc", "pmap(40, 0, 90, 1000, 100, 0)[:14] + b'abc' + pmap(40, 0, 90, 1000, 100, 0)[17:]"},
    {"pmap_short", "pmap(40, 0, 90, 1000, 100, 0)[:29]"},
    {"pmap_lat95", "pmap(95, 0, 90, 1000, 100, 0)"},
    {"pmap_fast", "pmap(40, 0, 90, 1000, 99999, 0)"},
    {"mous", "mous(512, 384)"},
    {"mous_short", "mous(512, 384)[:7]"},
};

// The first call runs Python once for the whole table; later calls return the remembered folder.
// The folder is remembered before the command runs, so a failed run is reported once and is not
// tried again.
std::string packed_folder() {
  static std::string folder;
  if (!folder.empty()) return folder;
  folder = world_test::test_folder() + "packed/";
  std::string cmd = testkit::python() + " '" + NET_PACKERS + "' --instructor '" + folder + "'";
  // Each pair stands in double quotes for the shell. The expressions may therefore hold single
  // quotes, but a double quote, a dollar sign or a backquote in the table would be taken by the
  // shell.
  for (const auto& [name, expr] : kPacked) cmd += " \"" + name + "=" + expr + "\"";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return folder;
}

// The bytes of one packed payload, without label and slot. A name that is not in the table fails
// the test and gives an empty payload.
bytes packed(const std::string& name) {
  std::ifstream f(packed_folder() + name, std::ios::binary);
  EXPECT_TRUE(f.good()) << name;
  return bytes(std::istreambuf_iterator<char>(f), {});
}
// No terminating zero is added, so a handler given such a payload has to find the end of the text
// from the datagram's length.
bytes text(const std::string& t) { return bytes(t.begin(), t.end()); }
bytes cat(bytes a, const bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The frame is four label characters, one slot byte, then the payload: MENU, 17 and "4200" make 4
// + 1 + 4 = 9 bytes. The label must have at least four characters, as four are copied without a
// check.
bytes datagram(const char* label, int slot, const bytes& payload = {}) {
  bytes d(label, label + 4);
  d.push_back((unsigned char)slot);
  d.insert(d.end(), payload.begin(), payload.end());
  return d;
}

unsigned loopback() {
  unsigned a = 0;
  OS_ip_aton("127.0.0.1", &a);
  return a;
}

// Runs the real receive path: a test socket sends to the simulator's socket, net_interrupt moves
// the datagrams into the ring and NET_listen applies them. What the handlers then do is read from
// g, from the globals and from the error log.
class Instructor : public ::testing::Test {
 protected:
  std::FILE* log = nullptr;
  int peer = -1, listener = -1;
  void SetUp() override {
    // Any free port, so that a running program or another test does not hold it. It has to be set
    // before NET_re_init, which binds the socket.
    setenv("AVIORA_NET_PORT", "0", 1);
    std::memset(&net, 0, sizeof net);
    for (auto& f : flt) f = flt_struct{};
    set.numacf = 1;
    std::memset(&mnw, 0, sizeof mnw);
    // The clock stands still unless a test moves it, so whatever is limited to once a second
    // happens at most once at this time.
    mnw.real_time = 100.0f;
    ren.FOV = 45.0f;
    // The tests compare paths below this folder as text; the wrapped loaders open nothing in it.
    app_path = "/prog/";
    g = seen();
    g_model = 3;
    // The error log goes into an unnamed temporary file that log_text reads back; it is removed
    // when TearDown closes it.
    log = std::tmpfile();
    xer = log;
    NET_reset_for_tests();
    NET_re_init();
    ASSERT_TRUE(NET_is_open());
    // Two sockets with different ports: peer plays the sender, while listener receives what the
    // simulator sends on and can also act as a sender that has a slot.
    peer = OS_udp_open(0);
    listener = OS_udp_open(0);
    testkit::clear_alerts();
  }
  void TearDown() override {
    OS_udp_close(peer);
    OS_udp_close(listener);
    NET_close();
    // Cleared before the file is closed, so that nothing can be written through a closed handle.
    xer = nullptr;
    std::fclose(log);
  }
  // The whole log since SetUp, at each call. Reading goes on to the end of the file, which leaves
  // the position there, so lines the program writes afterwards are appended and overwrite nothing.
  std::string log_text() {
    std::fflush(log);
    std::rewind(log);
    std::string s;
    char buf[512];
    while (std::fgets(buf, sizeof buf, log)) s += buf;
    return s;
  }
  // Datagrams from socket `from` to the simulator, then one pass.
  void send(const std::vector<bytes>& burst, int from = -1) {
    // A negative `from` means the peer socket.
    for (const bytes& d : burst)
      OS_udp_send(from >= 0 ? from : peer, loopback(), NET_bound_port(), d.data(), (int)d.size());
    // Each call takes one datagram off the socket, so the whole burst is in the ring before
    // NET_listen runs and is applied in one pass. The bound ends the loop should a datagram stay
    // on the socket. The ring has 100 slots, so a burst should stay below that.
    for (int n = 0; n < 200 && NET_waiting(); n++) net_interrupt(1);
    NET_listen();
  }
  // One datagram and one pass for it; the slot byte is 17.
  void receive(const char* label, const bytes& payload) { send({datagram(label, 17, payload)}); }
  // Slot s at socket `sock` of the test.
  void point(int s, int sock) {
    // Address and port are given as text, as the settings hold them, and update_ip_with_str turns
    // them into the address used for sending. Without that last call the slot would be in use but
    // unresolved.
    net.use_ip[s] = 1;
    std::snprintf(net.their_ip_str[s], sizeof net.their_ip_str[s], "127.0.0.1");
    std::snprintf(net.their_port_str[s], sizeof net.their_port_str[s], "%d", OS_udp_port(sock));
    update_ip_with_str(s);
  }
  // Takes everything waiting on the socket and returns label and payload joined, leaving out the
  // slot byte: MENU to slot 17 with "4200" comes back as "MENU4200".
  std::vector<std::string> taken(int sock) {
    std::vector<std::string> got;
    unsigned char buf[3000];
    for (int k = 0; k < 500 && OS_udp_waiting(sock); k++) {
      const int n = OS_udp_receive(sock, buf, sizeof buf, nullptr, nullptr);
      // Less than a whole frame, or a failed receive. The length below is unsigned, so n - 5 would
      // wrap to a huge number here.
      if (n < 5) continue;
      got.emplace_back(std::string((const char*)buf, 4) + std::string((const char*)buf + 5, (size_t)n - 5));
    }
    return got;
  }
  // Counts lines, not refused datagrams: with the clock standing still several refusals can share
  // one line, which is why most tests ask for at least one.
  int dropped(const char* label) {
    const std::string l = log_text(), key = std::string("Network message ") + label + " dropped";
    int n = 0;
    for (size_t at = l.find(key); at != std::string::npos; at = l.find(key, at + 1)) n++;
    return n;
  }
};

// The derived fixtures add no state; they group the tests by name.
class InstructorSettings : public Instructor {};
class InstructorObjects : public Instructor {};
class InstructorStarts : public Instructor {};
class InstructorCommands : public Instructor {};
class RemoteInput : public Instructor {};

// ---- settings ---------------------------------------------------------------------------

TEST_F(InstructorSettings, SettingsTakeTheirValueTruncatedOrAreDroppedOutOfRange) {
  // Both start at 1, so that a 0 can be told from a message that did nothing, and a kept 1 from
  // one that was applied.
  set.drawcars = set.drawobjects = 1;
  set.numacf = 3;
  receive("GSET", packed("gset_fov60"));
  EXPECT_EQ(ren.FOV, 60.0f);
  receive("GSET", packed("gset_cars09"));
  EXPECT_EQ(set.drawcars, 0) << "0.9 truncates to 0";
  // The whole struct is compared byte for byte, so a change in any field of ren shows, not just in
  // the one a setting is known to reach.
  const ren_struct r = ren;
  const int tex_res = mnw.tex_res;
  receive("GSET", packed("gset_24"));
  EXPECT_EQ(std::memcmp(&r, &ren, sizeof r), 0) << "index 24 changes nothing";
  EXPECT_EQ(mnw.tex_res, tex_res);
  // An aircraft count below and one above the range, a value that is no number and a field of view
  // too wide. The values checked afterwards are those from before: 3 aircraft, objects on, and the
  // 60 degrees of the first message.
  for (const char* bad : {"gset_numacf0", "gset_numacf11", "gset_objects_nan", "gset_fov500"})
    receive("GSET", packed(bad));
  EXPECT_EQ(set.numacf, 3);
  EXPECT_EQ(set.drawobjects, 1);
  EXPECT_EQ(ren.FOV, 60.0f);
  EXPECT_GE(dropped("GSET"), 1);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

// ---- network objects ---------------------------------------------------------------------

TEST_F(InstructorObjects, PlacedObjectsAreDrawnOnTheGroundWithOnePuffAFrame) {
  receive("OBJL", packed("objl5_ground"));
  plot_OBJ7();
  EXPECT_TRUE(g.drawn.empty()) << "a place without a model draws nothing";
  // The wrapped build_obs hands out model 3, so the model table needs the entries 0 to 3 for that
  // index to lie inside it.
  vec_mod.resize(4);
  receive("OBJN", packed("objn5"));
  ASSERT_EQ(g.objects.size(), 1u);
  EXPECT_EQ(g.objects[0], "Custom Scenery/AutoGen/custom objects/office_block.obj");
  EXPECT_EQ(arr_obj7[5].model_index, 3);
  // Any light above 0 would do for this test's purpose; at 0.5 the drawer is given the night flag
  // 1.
  ren.lite_rat_on = 0.5f;
  plot_OBJ7();
  ASSERT_EQ(g.drawn.size(), 1u);
  EXPECT_EQ(g.drawn[0][0], 3.0f);
  EXPECT_EQ(g.drawn[0][2], 321.0f) << "at the ground height, not at 5,000 m";
  EXPECT_EQ(g.drawn[0][4], 45.0f);
  EXPECT_EQ(g.drawn[0][5], 1.0f) << "night";
  EXPECT_EQ(g.puffs, 0);

  // The same object again, now off the ground and with smoke 2.0. It keeps the model from OBJN, as
  // OBJL carries a place and no model. Three passes give three puffs, although the clock does not
  // move.
  receive("OBJL", packed("objl5_smoke"));
  for (int frame = 0; frame < 3; frame++) plot_OBJ7();
  EXPECT_EQ(g.puffs, 3);
  EXPECT_NE(g.drawn.back()[2], 321.0f) << "off the ground it keeps its elevation";

  // A copy of the whole entry: a refused message must not leave even one field behind, such as a
  // new latitude beside the old longitude.
  const obj7_struct kept = arr_obj7[5];
  for (const char* bad : {"objl5_lat95", "objl5_nan_smoke", "objl5_big_smoke"}) receive("OBJL", packed(bad));
  EXPECT_EQ(std::memcmp(&kept, &arr_obj7[5], sizeof kept), 0);
  EXPECT_GE(dropped("OBJL"), 1);
  vec_mod.clear();
}

TEST_F(InstructorObjects, ObjectModelsOnlyFromPlainPathsIntoTheTable) {
  // Index 200 is one past the last object, 199, and -1 lies before the first. The others are a
  // path that climbs out with "..", an absolute one, and 500 characters with no zero to end them.
  for (const char* bad : {"objn200", "objn_neg", "objn_up", "objn_abs", "objn_unended"})
    receive("OBJN", packed(bad));
  // Nothing reached build_obs, so the refusal comes before any file is looked for.
  EXPECT_TRUE(g.objects.empty());
  EXPECT_EQ(arr_obj7[6].model_index, 0);
  EXPECT_GE(dropped("OBJN"), 1);
  // From here on the wrapped build_obs answers as for a file it cannot read; the -1 is stored in
  // the object's entry.
  g_model = -1;
  receive("OBJN", packed("objn5"));
  EXPECT_EQ(arr_obj7[5].model_index, -1) << "an unreadable file gives no model";
}

// Every new spelling of an object file's path would load a model of its
// own: of 2,000 OBJN with distinct paths, as many as the object table holds
// are loaded, the rest dropped with a line, and a path already loaded is
// still taken.
TEST_F(InstructorObjects, PeersLoadNoMoreObjectFilesThanTheTableHolds) {
  // One packed message is altered in place for each round, which avoids packing 2,000 of them in
  // Python. Its payload is a four-byte index, high byte first, followed by the path.
  const bytes good = packed("objn5");
  const std::string base = "Custom Scenery/AutoGen/custom objects/office_block.obj";
  for (int k = 0; k < 2000; k++) {
    bytes d = good;
    const std::string spelled =
        k == 0 ? base : "Custom Scenery/AutoGen/custom objects/" + std::string((size_t)(k % 5), '_') + "q" + std::to_string(k) + ".obj";
    // The old path is wiped first; otherwise the tail of a longer name would remain behind a
    // shorter one.
    std::fill(d.begin() + 4, d.end(), 0);
    std::memcpy(d.data() + 4, spelled.data(), spelled.size());
    // The low byte of the index. It is enough because k % 200 is at most 199; k = 407 goes to
    // object 7.
    d[3] = (unsigned char)(k % NET_OBJECTS);
    receive("OBJN", d);
  }
  // The paths of k = 0 to 199 fill the table, so the 1,800 after them are refused.
  EXPECT_EQ(g.objects.size(), (size_t)NET_OBJECTS);
  EXPECT_GE(dropped("OBJN"), 1);
  g.objects.clear();
  bytes again = good;
  // The path of k = 0 once more. It reaches build_obs although the table is full: the limit is on
  // distinct paths, not on messages.
  receive("OBJN", again);
  EXPECT_EQ(g.objects.size(), 1u) << "a file already loaded is taken";
}

// ---- airport starts ----------------------------------------------------------------------

// Two airports QQA1, one near the aircraft, each with a runway and three
// start locations, and one with start locations only.
void airports() {
  world_test::use_test_folder();
  // The text of one airport: its header line, a runway line if asked for, and three start
  // locations 0.001 degrees of latitude apart.
  auto apt = [](const char* id, double lat, bool runway) {
    std::string t = std::string("1   1000 1 1 ") + id + " Field\n";
    char line[200];
    if (runway) {
      std::snprintf(line, sizeof line,
                    "10  %.6f -117.200000 06x  72.000 10000 1200.0300  100.0100  200 124126 2 1 3 0.25 1\n",
                    lat);
      t += line;
    }
    for (int k = 0; k < 3; k++) {
      std::snprintf(line, sizeof line, "15  %.6f %.6f 90.00 Gate %d\n", lat + 0.001 * k, -117.21, k + 1);
      t += line;
    }
    return t;
  };
  world_test::write(ear_path + "apt.dat",
                    "I\n715 Test airports\n\n" + apt("QQA1", 34.1, true) + "\n" + apt("QQA1", 36.1, true) +
                        "\n" + apt("QQB2", 35.0, true) + "99\n",
                    false);
  ASSERT_EQ(IO_apt(0, ""), 1);
  // A failed ASSERT leaves this helper but not the test that called it, which then goes on and
  // fails at its own checks.
  ASSERT_EQ(vec_apt.size(), 3u);
  // An airport without runways, which the reader itself refuses, put in by hand.
  vec_apt[2].rwy.clear();
}

TEST_F(InstructorStarts, AirportStartsAtTheNearerAirportOrAreDropped) {
  airports();
  // 0.2 degrees from the QQA1 at 36.1 and 1.8 from the one at 34.1, so index 1 is the nearer. The
  // selection before is 0, which shows that the identifier was looked up and not merely kept.
  flt[0].dob_lat = 35.9;
  flt[0].dob_lon = -117.2;
  msc.loc_apt_wrl = 0;
  mnw.top_win = 2;
  receive("PAPT", packed("papt_601_0_0"));
  ASSERT_EQ(g.starts.size(), 1u);
  EXPECT_EQ(g.windows.size(), 1u) << "the open window closes first";
  EXPECT_EQ(mnw.top_win, 0);
  const start_call& s = g.starts[0];
  EXPECT_EQ(s.type1, 608);
  EXPECT_EQ(s.type2, 601);
  EXPECT_EQ(s.apt, 1) << "the nearer QQA1";
  EXPECT_EQ(s.backwards, 0);
  // The scenery is asked to move to the chosen airport, at latitude 36.1, not to the aircraft's
  // own 35.9.
  ASSERT_EQ(g.shifts.size(), 1u);
  EXPECT_NEAR(g.shifts[0].first, 36.1, 1e-4);

  receive("PAPT", packed("papt_601_0_1"));
  receive("PAPT", packed("papt_600_2"));
  ASSERT_EQ(g.starts.size(), 3u);
  EXPECT_EQ(g.starts[1].backwards, 1) << "the runway's other end";
  EXPECT_EQ(g.starts[2].type2, 600);
  EXPECT_EQ(g.starts[2].rwy_ram, 2) << "the third start location";
  EXPECT_TRUE(g.windows.size() == 1u) << "no window open, none closed";

  // One past the start list, a runway it does not have, a kind or a
  // direction out of range: dropped, the selection unchanged.
  for (const char* bad : {"papt_600_3", "papt_601_1", "papt_604", "papt_back2"}) receive("PAPT", packed(bad));
  EXPECT_EQ(g.starts.size(), 3u);
  // The 2 comes from the last accepted start. A handler that stored its selection before checking
  // it would have left another number, such as the 3 of papt_600_3.
  EXPECT_EQ(msc.lcl_rwy_ram, 2);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  EXPECT_GE(dropped("PAPT"), 1);

  // An unknown identifier starts at the airport selected before; one
  // without runways is dropped.
  msc.loc_apt_wrl = 0;
  // With no match the selection is kept, but it still has to pass the checks for runways that a
  // found airport passes.
  receive("PAPT", packed("papt_unknown"));
  ASSERT_EQ(g.starts.size(), 4u);
  EXPECT_EQ(g.starts[3].apt, 0);
  msc.loc_apt_wrl = 2;
  receive("PAPT", packed("papt_unknown"));
  EXPECT_EQ(g.starts.size(), 4u);
  // With the list empty even selection 0 points past its end, so the handler has to check the list
  // before it uses the index.
  vec_apt.clear();
  msc.loc_apt_wrl = 0;
  receive("PAPT", packed("papt_601_0_0"));
  EXPECT_EQ(g.starts.size(), 4u) << "no airport loaded";
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

// ---- sounds, failures, replay, situations -------------------------------------------------

TEST_F(InstructorCommands, EachSoundLoadsOnceAndAHundredAtMost) {
  // The table is global and SetUp leaves it alone; paths from another test would take entries and
  // move the slot numbers.
  for (auto& s : sound_string) s.clear();
  receive("SOUN", packed("soun_a"));
  receive("SOUN", packed("soun_a"));
  ASSERT_EQ(g.fills.size(), 1u);
  // The first free entry is 0, and its sound slot is NET_SOUND_SLOT0 + 0 = 120. Two messages give
  // one load and two plays.
  EXPECT_EQ(g.fills[0], std::make_pair(120, std::string("Resources/sounds/bell.wav")));
  EXPECT_EQ(g.plays, (std::vector<int>{120, 120}));
  receive("SOUN", packed("soun_up"));
  EXPECT_EQ(g.plays.size(), 2u) << "a path out of the program folder";
  // Entry 0 holds the bell, so filling 1 to 99 makes the table full.
  for (int k = 1; k < 100; k++) sound_string[k] = "taken" + std::to_string(k);
  bytes other(500, 0);
  // The path is 25 characters long, and the zeros already in the buffer end it.
  std::memcpy(other.data(), "Resources/sounds/gong.wav", 25);
  receive("SOUN", other);
  EXPECT_EQ(g.plays.size(), 2u) << "the 101st path is not played";
  EXPECT_EQ(g.fills.size(), 1u);
}

// The file is opened by the sounds folder and the path together: a path
// that makes that too long is refused with a line, and takes no entry.
TEST_F(InstructorCommands, ASoundPathTooLongWithTheSoundsFolderIsRefused) {
  for (auto& s : sound_string) s.clear();
  wav_path = app_path + "Resources:sounds:";  // 23 characters
  // With the 23 characters of the folder, 476 makes 499 and is taken, while 477 makes 500 and is
  // refused. The path alone would fit in each case: even 499 leaves a zero at the end of the 500
  // bytes.
  for (int n : {400, 476, 477, 490, 499}) {
    bytes path(500, 0);
    std::memset(path.data(), 's', (size_t)n);
    receive("SOUN", path);
  }
  ASSERT_EQ(g.fills.size(), 2u);
  EXPECT_EQ(g.fills[1].second.size(), 476u);
  EXPECT_EQ(g.plays.size(), 2u);
  // The two accepted paths hold entries 0 and 1; the refused ones left the next entry free.
  EXPECT_TRUE(sound_string[2].empty());
  const std::string log = log_text();
  const std::string line = "SOUN dropped: its path is too long with the sounds folder before it";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "one line a second\n" << log;
  wav_path.clear();
}

TEST_F(InstructorCommands, FailuresAndTheReplayFollowTheLabel) {
  // The rows run in order on the same aircraft, so each starts from what the one before left: RECO
  // clears the failure that FAIL set in system 44. PAUS and STOP both give mode 5, but STOP also
  // sets the update type to 0; the rows after it show that it stays there. A system of -1 skips
  // the failure check.
  struct c {
    const char* label;
    const char* payload;  // a packed name, or "" for none
    int system, fail, mode, update_type;
  } cases[] = {
      {"FAIL", "fail200", 166, 6, 0, 2}, {"FAIL", "fail300", 44, 6, 0, 2},
      {"RECO", "fail300", 44, 0, 0, 2},  {"R_FF", "", -1, 0, 8, 2},
      {"PAUS", "", -1, 0, 5, 2},         {"STOP", "", -1, 0, 5, 0},
      {"R_RR", "", -1, 0, 3, 0},         {"RFLY", "", -1, 0, 0, 0},
  };
  flt[0].update_type = 2;
  for (const c& k : cases) {
    receive(k.label, *k.payload ? packed(k.payload) : bytes{});
    if (k.system >= 0) EXPECT_EQ(flt[0].fail_stat[k.system], k.fail) << k.label << " " << k.payload;
    EXPECT_EQ(mnw.replay_mode, k.mode) << k.label;
    EXPECT_EQ(flt[0].update_type, k.update_type) << k.label;
  }
}

TEST_F(InstructorCommands, SituationTakesItsAircraftPlaceAndView) {
  const std::string folder = world_test::test_folder();
  sit_path = folder;
  std::snprintf(veh[0].path, sizeof veh[0].path, "Aircraft:Test:Trainer.acf");
  pat.cntr_record = 0;
  std::memset(&pat.snap[0], 0, sizeof pat.snap[0]);
  pat.snap[0].chr_dat[0] = 1;
  pat.snap[0].lat_lon_ele[0] = 35.5;
  pat.snap[0].lat_lon_ele[1] = -118.25;
  pat.snap[0].lat_lon_ele[2] = 900.0;
  // The situation is written by the program's own writer from the values set above, with an
  // aircraft path relative to the program folder.
  ASSERT_EQ(handle_prefs(2, PRF_WRITE, sit_path + "lesson.sit"), 1);
  // Path, snapshot and view are changed after writing, so the values found after LSIT can only
  // have come from the file.
  std::snprintf(veh[0].path, sizeof veh[0].path, "/prog/Aircraft:Other.acf");
  std::memset(&pat.snap[0], 0, sizeof pat.snap[0]);
  ren.view_menu_TYPE = 0;

  receive("LSIT", text("lesson.sit"));
  // The folder from app_path was put before the stored path.
  EXPECT_STREQ(veh[0].path, "/prog/Aircraft:Test:Trainer.acf");
  EXPECT_EQ(g.loads, 1);
  ASSERT_FALSE(g.shifts.empty());
  EXPECT_NEAR(g.shifts.back().first, 35.5, 1e-3) << "the scenery follows the situation's place";
  EXPECT_NEAR(g.shifts.back().second, -118.25, 1e-3);
  EXPECT_NEAR(flt[0].dob_lat, 35.5, 1e-3);
  EXPECT_EQ(ren.view_menu_TYPE, 1500);
  // A name that climbs out of the situation folder and one that has no file; the load count stays
  // at 1 for both.
  for (const char* bad : {"../lesson.sit", "missing.sit"}) receive("LSIT", text(bad));
  EXPECT_EQ(g.loads, 1);

  // An aircraft path that would not fit below the program folder.
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  // With the six characters of "/prog/" in front this becomes 503. The field was zeroed first, so
  // the text is ended.
  std::memset(veh[0].path, 'a', 497);
  ASSERT_EQ(handle_prefs(2, PRF_WRITE, sit_path + "long.sit"), 1);
  std::snprintf(veh[0].path, sizeof veh[0].path, "/prog/Aircraft:Other.acf");
  receive("LSIT", text("long.sit"));
  // The aircraft in use is kept: the length is checked before the path is replaced.
  EXPECT_STREQ(veh[0].path, "/prog/Aircraft:Other.acf");
  EXPECT_EQ(g.loads, 1);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

TEST_F(InstructorCommands, PlacementDecodesTheMapWindowsFields) {
  mnw.top_win = 2;
  // The message is a row of fixed-width fields, and characters after the last one are ignored.
  receive("PMAP", cat(packed("pmap_user"), text("999")));
  EXPECT_EQ(set.cus_lat, 40.0f);
  EXPECT_EQ(set.cus_lon, 0.0f);
  EXPECT_EQ(set.cus_psi, 90.0f);
  EXPECT_EQ(set.cus_alt, 1000.0f);
  EXPECT_EQ(set.cus_v, 100.0f);
  ASSERT_EQ(g.starts.size(), 1u);
  EXPECT_EQ(g.starts[0].type1, 1200);
  EXPECT_EQ(mnw.top_win, 0) << "the window closes";
  // Below sea level: '-' and five digits.
  receive("PMAP", text("50000005400000090-000200010000"));
  // The altitude is characters 17 to 22, here "-00020", after seven for the latitude, seven for
  // the longitude and three for the heading.
  EXPECT_EQ(set.cus_alt, -20.0f);

  mnw.top_win = 2;
  // Four aircraft in use are 0 to 3, so aircraft 3 is the last that can be placed; with two in
  // use, further down, it is refused.
  set.numacf = 4;
  receive("PMAP", packed("pmap_3"));
  ASSERT_EQ(g.placed.size(), 1u);
  EXPECT_EQ(g.placed[0][0], 3.0f);
  EXPECT_EQ(g.placed[0][1], 90.0f);
  EXPECT_EQ(g.placed[0][5], 100.0f);
  EXPECT_EQ(mnw.top_win, 2) << "another aircraft leaves the window open";
  set.numacf = 2;
  receive("PMAP", packed("pmap_3"));
  EXPECT_EQ(g.placed.size(), 1u) << "aircraft 3 is not in use";

  receive("PMAP", packed("pmap_lon180"));
  // Kept as -180 and not turned into the equal +180.
  EXPECT_EQ(set.cus_lon, -180.0f);
  receive("PMAP", packed("pmap_abc"));
  EXPECT_EQ(set.cus_psi, -1.0f) << "a heading that is no number is stored as -1";
  const size_t starts = g.starts.size();
  for (const char* bad : {"pmap_short", "pmap_lat95", "pmap_fast"}) receive("PMAP", packed(bad));
  EXPECT_EQ(g.starts.size(), starts);
  // Still the value from pmap_abc. The refused placements carry a heading of 90, so none of their
  // fields was stored before the check failed.
  EXPECT_EQ(set.cus_psi, -1.0f);
  EXPECT_GE(dropped("PMAP"), 1);
}

// ---- remote input, messages, quit ----------------------------------------------------------

TEST_F(RemoteInput, MenuCommandsRunAsTheMenusHoldThem) {
  // A special start goes on to slot 17, but never back to its sender.
  point(17, listener);
  // Sent from the peer socket while slot 17 points at the listener, so sender and slot differ and
  // the command is passed on. Below it comes from the listener itself: the start still runs, but
  // nothing is sent back.
  receive("MENU", text("4200"));
  EXPECT_EQ(taken(listener), (std::vector<std::string>{"MENU4200"}));
  ASSERT_EQ(g.starts.size(), 1u);
  EXPECT_EQ(g.starts[0].type1, 4200);
  send({datagram("MENU", 17, text("4200"))}, listener);
  EXPECT_TRUE(taken(listener).empty());
  EXPECT_EQ(g.starts.size(), 2u);

  // 0 is the empty message; items the local menus do not hold do nothing.
  testkit::clear_alerts();
  receive("MENU", text("0"));
  ASSERT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(testkit::alerts()[0].type, ALERT_ABOUT);
  airports();
  // The local airport list then has the single entry 0, which leads to airport 0 of the file.
  apt_lcl_max = 0;
  apt_lcl_to_wrl[0] = 0;
  // Airport 0 has the start locations 0 to 2, so 6003 is one past the last, while 6002 further
  // down is taken as kind 600 with location 2.
  for (const char* item : {"95999", "6003", "1234567890", "abc"}) receive("MENU", text(item));
  EXPECT_EQ(testkit::alerts().size(), 1u);
  EXPECT_EQ(g.starts.size(), 2u);
  receive("MENU", text("6002"));
  ASSERT_EQ(g.starts.size(), 3u);
  EXPECT_EQ(g.starts[2].type2, 600);
  EXPECT_EQ(g.starts[2].rwy_ram, 2);
  EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
}

TEST_F(RemoteInput, CommandsThatWriteFilesRunOnceASecond) {
  // Ten equal commands in one burst are applied in one pass at one clock time, so the first takes
  // its screenshot and nine are held back.
  std::vector<bytes> burst(10, datagram("MENU", 17, text("1805")));
  send(burst);
  EXPECT_EQ(g.shots, 1);
  EXPECT_EQ(dropped("MENU"), 1) << "one line for the nine held back";
  mnw.real_time += 1.0f;
  send(burst);
  EXPECT_EQ(g.shots, 2);
  // Called directly, outside NET_listen, where the limit does not apply: both run at the same
  // clock time, and 2 + 2 makes 4.
  APPLICATION_handlemenu(1805);
  APPLICATION_handlemenu(1805);
  EXPECT_EQ(g.shots, 4) << "the user's own commands are not limited";
}

TEST_F(RemoteInput, KeysAndClicksReachTheFrame) {
  receive("CHAR", packed("char65"));
  receive("CHAR", packed("char321"));
  // The second message carries 321 = 256 + 65 and arrives as 65 too: the low byte counts.
  EXPECT_EQ(g.keys, (std::vector<int>{65, 65}));
  receive("MOUS", packed("mous"));
  ASSERT_EQ(g.clicks.size(), 1u);
  EXPECT_EQ(g.clicks[0], std::make_pair(512.0f, 384.0f));
  receive("MOUS", packed("mous_short"));
  EXPECT_EQ(g.clicks.size(), 1u);
}

TEST_F(RemoteInput, MessagesShowForTheirLength) {
  set.text_out = 1;
  receive("MESS", text(std::string(37, 'm')));
  EXPECT_EQ(stl.verbal_string, std::string(37, 'm'));
  // The timeout is a moment on the clock of real_time, so 37 characters sent at 100 stay until
  // 110.625.
  EXPECT_FLOAT_EQ(stl.verbal_timeout - mnw.real_time, 10.625f);
  // The percent signs must come through unchanged; text used as a printf format would read
  // arguments that are not there.
  receive("MESS", text("%s%n %x"));
  EXPECT_EQ(stl.verbal_string, "%s%n %x") << "shown as it came";
  receive("MESS", text(std::string(700, 'z')));
  // Of the 700 characters 499 are kept; the rest is cut off and the message is still shown.
  EXPECT_EQ(stl.verbal_string.size(), 499u);
}

TEST_F(RemoteInput, QuitGoesToEverySlotOnceAndEndsAfterThePass) {
  point(17, listener);
  // The slot has no address text, so it cannot be sent to; it must not keep slot 17 from getting
  // its QUIT.
  net.use_ip[5] = 1;  // in use without an address
  g_done = 0;
  // QUIT comes first and an unknown label after it, so the count of 2 shows that the pass did not
  // stop at the QUIT.
  send({datagram("QUIT", 17), datagram("ZZZZ", 30)});
  EXPECT_EQ(taken(listener), (std::vector<std::string>{"QUIT"}));
  EXPECT_EQ(NET_applied_last_pass(), 2) << "the rest of the ring is applied";
  EXPECT_EQ(g_done, 1);
}

}  // namespace
