// The data channels: the table read and set through its output kinds, the
// data-output file, and the channels over the network (records in and out,
// channel selections, the motion-platform message).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "frame/hl_init.h"
#include "frame/hl_lang.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/dataout/dataout.h"
#include "simulator/io/net/network.h"
#include "simulator/ui/set_struct.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

// Stands in a record where a value is to be left alone. Tests fill the other places with it, so
// that just the value under test can change anything.
constexpr float kNo = DATA_NO_VALUE;
using bytes = std::vector<unsigned char>;

// Shifts of 24, 16, 8 and 0 put the highest byte first whatever the machine's own byte order: 12
// becomes 00 00 00 0C.
void put_be(bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back((unsigned char)(v >> s));
}
// The float's bits are copied, not its number converted: 1.0f goes out as 3F 80 00 00. The inner
// call takes the integer overload because u is a uint32_t, so this does not call itself.
void put_be(bytes& b, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  put_be(b, u);
}
// The casts come before the shifts because an unsigned char is otherwise promoted to a signed int,
// and a first byte of 0x80 or more, as in a negative float, would be shifted into its sign bit.
uint32_t get_be(const unsigned char* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}
float get_be_float(const unsigned char* p) {
  const uint32_t u = get_be(p);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

// A "DATA" record on the wire.
bytes record(int channel, std::initializer_list<float> values) {
  bytes b;
  // The cast is needed to compile: a plain int converts equally well to uint32_t and to float,
  // which makes the overloads ambiguous.
  put_be(b, (uint32_t)channel);
  int n = 0;
  for (float v : values) put_be(b, v), n++;
  // Pads to eight values, so a record of up to eight given values is 4 + 8 * 4 = 36 bytes. More
  // than eight are not cut off and would make it longer.
  for (; n < 8; n++) put_be(b, kNo);
  return b;
}

// The program's state is global and outlives a test, so SetUp clears what the tests read or
// switch. A test then drives the real functions and looks at the fields, the two temporary files
// or the datagrams that reach its own socket.
class Data : public ::testing::Test {
 protected:
  std::FILE* log = nullptr;
  std::FILE* out = nullptr;
  int peer = -1;
  void SetUp() override {
    // Static, so the texts are read once per process and not again for each test's new fixture
    // object.
    static bool texts = false;
    if (!texts) {
      LANG_read_texts(std::string(AVIORA_RUN_DIR) + "/Resources/text/english/Aviora.txt");
      texts = true;
    }
    MACIBM_init_tables();
    setenv("AVIORA_NET_PORT", "0", 1);
    std::memset(&net, 0, sizeof net);
    for (auto& f : flt) f = flt_struct{};
    for (auto& v : veh) std::memset((void*)&v, 0, sizeof v);
    std::memset(mnw.Binet, 0, sizeof mnw.Binet);
    std::memset(mnw.Bdisk, 0, sizeof mnw.Bdisk);
    std::memset(mnw.Bgraf, 0, sizeof mnw.Bgraf);
    std::memset(mnw.Breal, 0, sizeof mnw.Breal);
    std::memset(net_data, 0, sizeof(data_struct) * 200);
    mnw.top_win = 0;
    mnw.paused = 0;
    mnw.replay_mode = 0;
    mnw.puff1 = mnw.puff10 = mnw.puff20 = 0;
    mnw.track_net = 0;
    mnw.real_time = 100.0f;
    // Mach is AV_msc over this speed, so it must not be zero: the file test expects a plain
    // 0.00000 for an aircraft standing still.
    con.lcl_a = 340.29f;
    log = std::tmpfile();
    xer = log;
    out = std::tmpfile();
    dat = out;
    NET_reset_for_tests();
    NET_re_init();
    peer = OS_udp_open(0);
    // Comes last, so that an alert raised during the set-up is not counted by the tests that
    // expect none.
    testkit::clear_alerts();
  }
  void TearDown() override {
    OS_udp_close(peer);
    NET_close();
    // The globals are cleared before the files close, so no global is left pointing at a closed
    // file.
    xer = dat = nullptr;
    std::fclose(log);
    std::fclose(out);
  }
  // Reads the whole file from its start, so a second call returns the earlier text again plus what
  // was added. The loop runs to end of file, which is what lets the program write to the same
  // stream afterwards without another seek.
  static std::string text_of(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
  }
  // The record of channel c as it would be sent: its eight values.
  std::vector<float> sent(int c) {
    // Kind 1 builds the channel's record from the current state in net_data[0], overwriting what
    // was there. The check below is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    in_out_dat(1, c, 0);
    EXPECT_EQ(net_data[0].index, c);
    return std::vector<float>(net_data[0].data, net_data[0].data + 8);
  }
  // Received values applied to channel c, as the network's handler does.
  void receive(int c, std::initializer_list<float> values) {
    const bytes r = record(c, values);
    bytes d = {'D', 'A', 'T', 'A', 0};
    d.insert(d.end(), r.begin(), r.end());
    // The payload goes straight into the receive ring, past the socket, and NET_listen handles it
    // before this returns. A test can check the fields at once, without waiting.
    NET_ring_put(d.data(), (int)d.size(), 0x0100007f);
    NET_listen();
  }
  // Slot 20, the data receiver, at the test's socket.
  void receiver_at_peer() {
    net.use_ip[20] = 1;
    // The sizes fit the longest texts with their terminator: 15 characters of a dotted address and
    // 5 digits of a port. Both strings must be in place before update_ip_with_str is called.
    std::snprintf(net.their_ip_str[20], 16, "127.0.0.1");
    std::snprintf(net.their_port_str[20], 6, "%d", OS_udp_port(peer));
    update_ip_with_str(20);
  }
  // Collects until the socket has been quiet for about 100 ms, so every call takes at least that
  // long, even when nothing was sent. A negative count is taken as nothing there yet.
  std::vector<bytes> datagrams_at_peer() {
    std::vector<bytes> got;
    unsigned char buf[4096];
    unsigned addr;
    int port;
    for (int tries = 0; tries < 50; tries++) {
      const int n = OS_udp_receive(peer, buf, sizeof buf, &addr, &port);
      if (n >= 0) {
        got.emplace_back(buf, buf + n);
        // Each arrival restarts the quiet period, so a long series of datagrams is not cut off by
        // the limit of 50 tries.
        tries = 0;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    return got;
  }
};

using DataChannels = Data;

TEST_F(DataChannels, GearRecordSetsTheHandleWholeAndRaisesItsFlagUntilARecordCarriesNothing) {
  receive(12, {1.0f});
  EXPECT_EQ(flt[0].gear_handle, 1.0f);
  EXPECT_EQ(net.getting_gearbrake, 1);
  flt[0].gear_handle = 1.0f;
  flt[0].parkbrake = 0.25f;
  // All eight values are the marker: the fields keep what they had, yet the record still counts,
  // since it lowers the flag the first one raised.
  receive(12, {});
  EXPECT_EQ(flt[0].gear_handle, 1.0f) << "the do-not-apply marker leaves the field";
  EXPECT_EQ(flt[0].parkbrake, 0.25f);
  EXPECT_EQ(net.getting_gearbrake, 0);
}

// What a sender may set is what the program can keep: the flight's clocks
// within eleven days (beyond, a float clock stalls and its whole seconds
// leave the int range), the region's corner in whole degrees (the scenery
// files are named by them).
TEST_F(DataChannels, ClocksAndTheRegionCornerTakeOnlyWhatTheProgramKeeps) {
  mnw.totl_time = mnw.timr_time = 5.0f;
  // The first value is 2^31, one more than the largest int, and the second is larger still. Both
  // clocks must stay at 5.
  receive(1, {2147483648.0f, 3e9f});
  EXPECT_EQ(mnw.totl_time, 5.0f);
  EXPECT_EQ(mnw.timr_time, 5.0f);
  receive(1, {100.0f, 20.0f});
  EXPECT_EQ(mnw.totl_time, 100.0f);
  EXPECT_EQ(mnw.timr_time, 20.0f);
  // The channel is looked up by the address of the field behind its seventh value. The assertion
  // then pins its number, and also catches the -1 left when no row has that field.
  int region = -1;
  for (int c = 0; c < DATA_CHANNELS; c++)
    if (DATA_channel(c)->v[6].f == &env.lat_sou) region = c;
  ASSERT_EQ(region, 18);
  env.lat_sou = 33.0f;
  env.lon_wes = -118.0f;
  // The fraction is dropped towards zero: 34.5 gives 34 and -117.5 gives -117, where rounding down
  // would give -118. The corner starts at other values, so an ignored record would show.
  receive(region, {kNo, kNo, kNo, kNo, kNo, kNo, 34.5f, -117.5f});
  EXPECT_EQ(env.lat_sou, 34.0f);
  EXPECT_EQ(env.lon_wes, -117.0f);
}

TEST_F(DataChannels, RecordsApplyToTheirFieldsOnlyWhereTheyHaveOne) {
  // all eight latitudes, no input flag
  receive(20, {10, 11, 12, 13, 14, 15, 16, 17});
  // This channel spreads over aircraft, not over fields of one: value p belongs to flt[p].
  for (int p = 0; p < 8; p++) EXPECT_EQ(flt[p].dat_lat, 10.0f + (float)p);
  EXPECT_EQ(net.getting_loc_0, 0);
  // an empty slot takes nothing and stays empty
  receive(3, {kNo, 1.5f, kNo, kNo, 7.0f});
  EXPECT_EQ(flt[0].g_nrml, 1.5f);
  EXPECT_EQ(sent(3)[4], 0.0f);
  // numbers outside the table change nothing
  net_data[0] = data_struct{99, {1, 2, 3, 4, 5, 6, 7, 8}};
  // 112 is the first number past the table. The 99 placed in the record beforehand must survive,
  // which shows that nothing was written for these numbers.
  for (int c : {112, 200, -1}) {
    in_out_dat(1, c, 0);
    EXPECT_EQ(net_data[0].index, 99);
  }
  receive(112, {1});
  // On the wire -1 is FF FF FF FF, so it tests a channel number with its top bit set. Refused
  // records are logged, without an alert.
  receive(-1, {1});
  EXPECT_NE(text_of(log).find("its channel is not one of 0 to 111"), std::string::npos);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(DataChannels, ValuesOfPartsTheAircraftLacksAreSentAsZeroAndHugeOnesClamped) {
  veh[0].num_engines = 2;
  // All eight throttles get a value, so the zeros expected from the third on can only come from
  // the engine count of 2.
  for (int e = 0; e < 8; e++) flt[0].CONT_thro_ref[e] = 0.1f * (float)(e + 1);
  const std::vector<float> twin = sent(23);
  EXPECT_FLOAT_EQ(twin[0], 0.1f);
  EXPECT_FLOAT_EQ(twin[1], 0.2f);
  for (int k = 2; k < 8; k++) EXPECT_EQ(twin[k], 0.0f) << k;
  flt[0].ENGN_N1_[0] = 2e10f;
  flt[0].ENGN_N1_[1] = -std::numeric_limits<float>::infinity();
  const std::vector<float> n1 = sent(37);
  // The limit is 9.9e9. Floats of that size are 1024 apart, and 9900000256 is the nearest one.
  // Infinity is clamped like any other large value and keeps its sign.
  EXPECT_EQ(n1[0], 9900000256.0f);
  EXPECT_EQ(n1[1], -9900000256.0f);
}

TEST_F(DataChannels, UnitsAreThePublishedOnes) {
  con.sl_P_pas = 101325.0f;  // the standard sea-level pressure
  // 101325 Pa is 29.92 inches of mercury. Below, 340.29 m/s * 3600 / 1852 is about 661.5 knots.
  EXPECT_NEAR(sent(4)[0], 29.9213f, 0.002f);
  con.lcl_a = 340.29f;  // the standard sea-level speed of sound
  EXPECT_NEAR(sent(5)[6], 661.5f, 0.05f);
  flt[0].AV_msc = 170.145f;
  EXPECT_NEAR(sent(3)[0], 0.5f, 1e-5f);  // Mach
}

// A received value that is not a number or outside what its field takes is
// ignored for that field and raises no flag.
TEST_F(DataChannels, ValuesOutOfRangeAreIgnored) {
  // Each case sends one value that its field must refuse: 95 is past the 90 degrees of a latitude,
  // and -300 is below absolute zero in Celsius. A null flag means there is no flag to check.
  const struct {
    int channel, value;
    float v;
    const int* flag;
    float* field;
  } cases[] = {
      {16, 0, 400.0f, &net.getting_loc_0, &flt[0].the},
      {16, 0, std::numeric_limits<float>::quiet_NaN(), &net.getting_loc_0, &flt[0].the},
      {4, 1, -300.0f, nullptr, &con.sl_T_cel},
      {20, 0, 95.0f, nullptr, &flt[0].dat_lat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    *c.field = 3.0f;
    float v[8];
    for (float& x : v) x = kNo;
    v[c.value] = c.v;
    receive(c.channel, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    EXPECT_EQ(*c.field, 3.0f);
    if (c.flag) {
      EXPECT_EQ(*c.flag, 0);
    }
  }
  // the DME source indexes arrays of six
  nav.DME_01 = 1;
  // 6 is the first index past the end of six entries, so the source stays at 1 and the flag stays
  // down.
  receive(91, {kNo, kNo, kNo, kNo, kNo, 6.0f});
  EXPECT_EQ(nav.DME_01, 1);
  EXPECT_EQ(net.getting_nav_DME, 0);
  nav.DME_01 = 99;  // however it got there, the indexed values stay inside
  nav.dme_dist_nm[5] = 12.0f;
  // The source of 99 was set directly, past the check on received values. Sending limits the index
  // to the last entry, 5, and so reads the 12.0 stored there.
  EXPECT_EQ(sent(91)[1], 12.0f);
  EXPECT_TRUE(testkit::alerts().empty());
}

// Every label: a name, a bar and 16 title cells of 6 characters; a value has
// a title exactly where the table gives it a field.
TEST_F(DataChannels, EveryLabelTitlesExactlyTheValuesWithAField) {
  for (int c = 0; c < DATA_CHANNELS; c++) {
    SCOPED_TRACE(c);
    const data_channel* row = DATA_channel(c);
    ASSERT_NE(row, nullptr);
    const std::string& t = stl.text[row->text];
    const size_t bar = t.rfind('|');
    ASSERT_NE(bar, std::string::npos) << t;
    EXPECT_GT(bar, 0u);
    EXPECT_EQ(t.size() - bar - 1, 96u) << t;
    for (int k = 0; k < 8; k++) {
      // A value owns two cells of six characters, so value k starts 12 * k after the bar. Titles
      // are set to the right in the first five characters, as in " Mach", so the fifth is blank
      // only where there is no title.
      const std::string cell = t.substr(bar + 1 + 12 * k, 5);
      EXPECT_EQ(cell[4] != ' ', row->v[k].where != DW_EMPTY) << "value " << k + 1 << ": " << t;
    }
  }
  std::string r1, r2;
  DATA_titles(3, 0, &r1, &r2);
  EXPECT_EQ(r1, " Mach");
  EXPECT_EQ(r2, "ratio");
}

using DataOutFile = Data;

TEST_F(DataOutFile, HeaderThenTenRowsASecondWhileFlying) {
  mnw.Bdisk[3] = mnw.Bdisk[17] = 1;
  mnw.Bdisk[150] = 1;  // no channel: no cells
  // Must follow the selection, since disk_out is worked out from it: 1 here, 0 in the test with
  // nothing selected.
  set_dataoutput_params();
  EXPECT_EQ(mnw.disk_out, 1);
  flt[0].g_nrml = 12.5f;
  flt[0].g_side = -0.25f;
  flt[0].alpha = 1.0f;
  // one simulated second at 60 passes, the 10-a-second flag on every sixth
  for (int pass = 0; pass < 60; pass++) {
    // True on passes 0, 6, 12 up to 54, which makes ten rows out of sixty passes. The closed
    // network gate, the false below, does not hold the file back.
    mnw.puff10 = pass % 6 == 0;
    DATA_pass(false);
  }
  // Each title pair is 13 characters wide like the numbers under it, with underscores for the
  // blanks. Channel 3 gives four columns and channel 17 five; values without a field get none.
  const std::string header =
      "\n  _Mach,ratio |   norml,____g |   axial,____g |   _side,____g | "
      "  alpha,__deg |   _beta,__deg |   hpath,__deg |   vpath,__deg |   _slip,__deg | \n";
  // The text is compared exactly, including the minus that printf shows for a negative zero in the
  // axial load.
  const std::string row =
      "      0.00000 |      12.50000 |      -0.00000 |      -0.25000 | "
      "      1.00000 |       0.00000 |       0.00000 |       0.00000 |       0.00000 | \n";
  std::string rows;
  for (int k = 0; k < 10; k++) rows += row;
  EXPECT_EQ(text_of(out), header + rows);

  // none paused, replaying or with a window open
  for (int stop = 0; stop < 3; stop++) {
    // One condition at a time, with the 10-a-second flag up, so each of the three must stop the
    // row by itself.
    mnw.paused = stop == 0;
    mnw.replay_mode = stop == 1;
    mnw.top_win = stop == 2 ? 4 : 0;
    mnw.puff10 = 1;
    DATA_pass(false);
  }
  EXPECT_EQ(text_of(out), header + rows);
}

TEST_F(DataOutFile, NothingSelectedWritesNothing) {
  set_dataoutput_params();
  EXPECT_EQ(mnw.disk_out, 0);
  mnw.puff10 = 1;
  for (int pass = 0; pass < 10; pass++) DATA_pass(false);
  EXPECT_EQ(text_of(out), "");
}

using DataNetwork = Data;

TEST_F(DataNetwork, OnlyWholeRecordsOfADataPayloadApply) {
  for (int len : {37, 35}) {
    SCOPED_TRACE(len);
    // Reset for each length, or the 2.0 applied in the first round would still be there in the
    // second.
    flt[0].g_nrml = 0.0f;
    bytes d = {'D', 'A', 'T', 'A', 0};
    const bytes r = record(3, {kNo, 2.0f});
    d.insert(d.end(), r.begin(), r.end());
    // 37 adds a stray byte after a whole record, which still applies. 35 cuts the record's last
    // byte, and then none of its values may apply.
    d.resize(5 + (size_t)len);
    NET_ring_put(d.data(), (int)d.size(), 0x0100007f);
    NET_listen();
    EXPECT_EQ(flt[0].g_nrml, len >= 36 ? 2.0f : 0.0f);
  }
}

TEST_F(DataNetwork, ChannelSelectionsTakeTheLowByteAndLogTheRest) {
  const auto select = [](const char* label, std::vector<uint32_t> list) {
    bytes d(label, label + 4);
    d.push_back(0);
    for (uint32_t v : list) put_be(d, v);
    NET_ring_put(d.data(), (int)d.size(), 0x0100007f);
    NET_listen();
  };
  // The low byte of 256 is 0, so channel 0 is selected. 150 is accepted as a selection although
  // the table has no such channel.
  select("DSEL", {256, 150, 17});
  EXPECT_EQ(mnw.Binet[0], 1);
  EXPECT_EQ(mnw.Binet[17], 1);
  select("USEL", {17});
  EXPECT_EQ(mnw.Binet[17], 0);
  select("DCOC", {5, 230});
  EXPECT_EQ(mnw.Breal[5], 1);
  EXPECT_NE(text_of(log).find("a channel is 200 or more"), std::string::npos);
  // a list of 250 entries: the valid ones applied, no fatal alert
  std::vector<uint32_t> many(250, 9);
  // The last entry is the only 11, so finding channel 11 selected proves that the list was read to
  // its end, past the 200th entry.
  many[249] = 11;
  select("DCOC", many);
  EXPECT_EQ(mnw.Breal[11], 1);
  EXPECT_NE(text_of(log).find("it lists 200 channels or more"), std::string::npos);
  EXPECT_TRUE(testkit::alerts().empty());

  // channel 150 is selected but adds no record: only channels 0 and 17 go out
  receiver_at_peer();
  mnw.Binet[17] = 1;
  DATA_pass(true);
  const std::vector<bytes> got = datagrams_at_peer();
  ASSERT_EQ(got.size(), 1u);
  // A header of 5 bytes and two records of 36. The second record therefore starts at byte 41.
  ASSERT_EQ(got[0].size(), 5u + 2 * 36);
  EXPECT_EQ(get_be(&got[0][5]), 0u);
  EXPECT_EQ(get_be(&got[0][5 + 36]), 17u);
}

TEST_F(DataNetwork, EightyChannelsGoOutInTwoDatagramsEvenPausedOrReplaying) {
  receiver_at_peer();
  for (int c = 0; c < 80; c++) mnw.Binet[c] = 1;
  flt[0].g_nrml = 1.25f;
  mnw.paused = 1;
  DATA_pass(true);
  mnw.paused = 0;
  mnw.replay_mode = 1;
  DATA_pass(true);
  DATA_pass(false);  // the gate is shut: nothing
  const std::vector<bytes> got = datagrams_at_peer();
  ASSERT_EQ(got.size(), 4u);
  for (int k = 0; k < 4; k++) {
    const bytes& d = got[(size_t)k];
    // Each open pass sends 77 records, 5 + 77 * 36 = 2777 bytes, and then the other 3 in 113
    // bytes. Even places in the list are the full datagrams.
    const size_t n = k % 2 == 0 ? 77 : 3;
    ASSERT_EQ(d.size(), 5 + 36 * n);
    EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "DATA");
    EXPECT_EQ(d[4], 20);
    for (size_t r = 0; r < n; r++)
      EXPECT_EQ(get_be(&d[5 + 36 * r]), (k % 2 == 0 ? 0u : 77u) + r) << "channels rising";
  }
  // Skips the header, three records, then the channel number and the first value, 4 bytes each.
  EXPECT_EQ(get_be_float(&got[0][5 + 36 * 3 + 8]), 1.25f);  // channel 3, value 2
}

TEST_F(DataNetwork, GearHandleDownGoesOutAsOneInTheDatagramAndTheFile) {
  receiver_at_peer();
  mnw.Binet[12] = mnw.Bdisk[12] = 1;
  set_dataoutput_params();
  flt[0].gear_handle = 1.0f;  // down
  mnw.puff10 = 1;
  DATA_pass(true);
  const std::vector<bytes> got = datagrams_at_peer();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].size(), 5u + 36u);
  EXPECT_EQ(get_be(&got[0][5]), 12u);
  EXPECT_EQ(get_be_float(&got[0][5 + 4]), 1.0f);
  const std::string row = "      1.00000 |       0.00000 |       0.00000 |       0.00000 | \n";
  const std::string file = text_of(out);
  // Guards the subtraction below: the sizes are unsigned, so with a file shorter than the row it
  // would wrap to a huge position.
  ASSERT_GE(file.size(), row.size());
  EXPECT_EQ(file.substr(file.size() - row.size()), row) << file;
}

using DataMotion = Data;

TEST_F(DataMotion, AttitudeLoadsAndTheLastKeyGoToTheMotionPlatform) {
  net.use_ip[19] = 1;
  std::snprintf(net.their_ip_str[19], 16, "127.0.0.1");
  std::snprintf(net.their_port_str[19], 6, "%d", OS_udp_port(peer));
  update_ip_with_str(19);
  flt[0].the = 5.0f;
  flt[0].psi = 270.0f;
  flt[0].phi = -10.0f;
  // The six numbers all differ, so two fields sent in each other's place would show.
  flt[0].g_side = 0.1f;
  flt[0].g_nrml = 1.2f;
  flt[0].g_axil = -0.3f;
  mnw.key_pressed = 'a';
  motion_platform();
  const std::vector<bytes> got = datagrams_at_peer();
  ASSERT_EQ(got.size(), 1u);
  // Seven floats of 4 bytes, with no channel number in front as a data record has. The key travels
  // as a float too: 'a' arrives as 97.0.
  ASSERT_EQ(got[0].size(), 5u + 28);
  EXPECT_EQ(std::string(got[0].begin(), got[0].begin() + 4), "MOTI");
  const float want[7] = {5.0f, 270.0f, -10.0f, 0.1f, 1.2f, -0.3f, (float)'a'};
  for (int k = 0; k < 7; k++) EXPECT_EQ(get_be_float(&got[0][5 + 4 * k]), want[k]) << k;
}

}  // namespace
