// Snapshots: quantisation, pack and recall, the wire image, peers steered
// toward their snapshots, the replay modes and the ring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/snap.h"
#include "simulator/ui/set_struct.h"

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

namespace {
// The stub below writes these. SetUp resets only the count, so the two coordinates mean something
// only once shift_calls is above 0.
int shift_calls = 0;
double shift_lat = 0, shift_lon = 0;
}  // namespace

// The region shift: records the position it was handed and accepts it.
extern "C" int __wrap__Z23check_for_shift_checkeddd(double lat, double lon) {
  // The __wrap_ prefix is the GNU linker's --wrap convention: calls to the mangled name after it
  // land here. extern "C" keeps this symbol from being mangled a second time.
  shift_calls++;
  shift_lat = lat;
  shift_lon = lon;
  return 1;
}

namespace {

// T is deduced as the whole array for flt and veh, so sizeof covers every element. The assertion
// rejects types for which writing raw zero bytes would be undefined.
template <class T>
void clear(T& record) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

// Gives each test zeroed global records plus the few constants the conversions need. The settings
// record is not cleared here, so a test that depends on it must reset it itself.
class SnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared in place: the records are too large for temporaries on the stack.
    clear(flt);
    clear(veh);
    clear(nav);
    clear(mnw);
    clear(env);
    clear(con);
    con.planet_rad = 6378145.0f;
    con.degtorad = 0.017453292f;
    con.radtodeg = 57.29578f;
    env.lat_sou = 47;
    env.lon_wes = -123;
    for (auto& v : veh) {
      v.throt_max_FWD = 1.0f;
      v.steer_gear = 67;
    }
    shift_calls = 0;
    std::memset(&pat, 0, sizeof pat);
  }
  // The snapshot starts zeroed, so a byte that snap_save leaves alone reads as 0 and not as stack
  // garbage.
  static snap_struct saved(int p) {
    snap_struct s{};
    snap_save(&s, p);
    return s;
  }
  // Plain char may be signed, and without the cast a stored 255 would read as -1.
  static int byte(const snap_struct& s, int en) { return (unsigned char)s.chr_dat[en]; }
};

TEST_F(SnapTest, QuantisesByTheTable) {
  struct Case {
    const char* what;
    // A plain function pointer accepts only lambdas without captures, which is enough because the
    // cases write to globals.
    void (*set)();
    int en, byte;
  } cases[] = {
      {"centred control", [] { flt[0].FC_ptch = 0; }, 2, 128},
      {"full up", [] { flt[0].FC_ptch = 1; }, 2, 255},
      {"full down", [] { flt[0].FC_ptch = -1; }, 2, 0},
      {"heading 359", [] { flt[0].com_ind_mag = 359; }, 27, 254},
      {"heading 360", [] { flt[0].com_ind_mag = 360; }, 27, 255},
      {"full throttle", [] { flt[0].CONT_thro_ref[1] = 1; }, 61, 128},
      {"Mach 3 clamps", [] { flt[0].Mach = 3; }, 28, 255},
      {"climb beyond range", [] { flt[0].vvi_ind_fpm = 9000; }, 29, 255},
      {"NaN", [] { flt[0].Mach = NAN; }, 28, 0},
      {"huge", [] { flt[0].alpha = 1e30f; }, 30, 255},
      {"huge negative", [] { flt[0].alpha = -1e30f; }, 30, 0},
      {"failed system", [] { flt[0].fail_stat[3] = 6; }, 119, 12},
  };
  for (const Case& c : cases) {
    // Run by hand for each case, since the framework calls it only once per test and one case's
    // NaN or 1e30 would otherwise leak into the next.
    SetUp();
    c.set();
    EXPECT_EQ(byte(saved(0), c.en), c.byte) << c.what;
  }
  // Byte 0 marks the slot as used and byte 1 holds the aircraft's index.
  const snap_struct s = saved(3);
  EXPECT_EQ(byte(s, 0), 1);
  EXPECT_EQ(byte(s, 1), 3);
}

TEST_F(SnapTest, FuelFlowIsScaledByTheUsersEngines) {
  veh[0].engn_type[0] = 4;  // a jet
  veh[0].SFC[0] = 0.001f;
  veh[0].thrust_max = 999.0f;  // scale 0.999 + 1
  veh[3].engn_type[0] = 0;
  veh[3].power_max = 1e6f;
  flt[3].ENGN_FF_kgs[0] = 1.0f;
  // Aircraft 3 is saved, but the scale is aircraft 0's: 0.001 * 999 + 1 = 1.999. A flow of 1 kg/s
  // gives 1 / 1.999 * 255 = 127.6, which rounds to 128.
  EXPECT_EQ(byte(saved(3), 92), 128);
}

TEST_F(SnapTest, PackThenRecallStaysWithinOneQuantum) {
  flt_struct& a = flt[0];
  a.dob_lat = 47.5;
  a.dob_lon = -122.3;
  a.dob_ele = 1234.5;
  a.vx = 50, a.vy = -2, a.vz = 10, a.P = 3, a.Q = -4, a.R = 5;
  a.the = 5, a.psi = 270, a.phi = -20;
  a.m_fuel[1] = 300, a.v_ind_kts = 120;
  a.FC_roll = 0.3f, a.flap_rat = 0.5f, a.Mach = 0.42f, a.alpha = 4, a.vvi_ind_fpm = -700;
  a.CONT_thro_ref[0] = 0.8f, a.ENGN_N1_[2] = 95;
  a.fail_stat[0] = 6, a.fail_stat[1] = 1, a.fail_stat[2] = 3;
  veh[0].gear_deploy[68] = 1;
  a.tire_steer[67] = -30;
  nav.Nfreq[0] = 11030, nav.Nfreq[2] = 1250, nav.Nfreq[1] = 10800, nav.Nfreq[3] = 379;
  nav.OBS_mag[1] = 123, nav.baro_setting_HG = 29.92f, nav.mode_hnav = 2;
  nav.has_dme[0] = 1, a.gear_handle = 1, a.tax_lite = 1, set.ann_code[1] = 1;
  mnw.locl_time = 3600, mnw.totl_time = 77;

  const snap_struct s = saved(0);
  // Wipes what was packed, so the values checked below can only come from the recall. The
  // reference a still points at flt[0] and sees them. The constants and the throttle limit stay,
  // as the byte scales need them.
  clear(flt[0]);
  veh[0].gear_deploy[68] = 0;
  nav = nav_struct{};
  set = set_struct{};
  mnw.locl_time = mnw.totl_time = 0;
  // Both ends are the same snapshot, so the fraction of 0.3 blends equal values and only the
  // quantisation error is left to measure.
  snap_recall(s, s, 0.3f);

  EXPECT_EQ(shift_calls, 1);
  EXPECT_DOUBLE_EQ(shift_lat, 47.5);
  EXPECT_NEAR(a.dob_lat, 47.5, 1e-7);
  EXPECT_NEAR(a.dob_lon, -122.3, 1e-7);
  EXPECT_NEAR(a.dob_ele, 1234.5, 1e-3);
  EXPECT_FLOAT_EQ(a.psi, 270);
  EXPECT_FLOAT_EQ(a.phi, -20);
  EXPECT_FLOAT_EQ(a.vx, 50);
  EXPECT_FLOAT_EQ(a.R, 5);
  EXPECT_FLOAT_EQ(a.m_fuel[1], 300);
  EXPECT_FLOAT_EQ(mnw.totl_time, 77);
  // A quantum is the field's range over 255. Flaps at 0.5 make 127.5, stored as 128 and read back
  // as 0.502, which is within 1/255 = 0.0039.
  struct Near {
    const char* what;
    float got, want, quantum;
  } near[] = {
      {"roll control", a.FC_roll, 0.3f, 2.0f / 255},    {"flaps", a.flap_rat, 0.5f, 1.0f / 255},
      {"Mach", a.Mach, 0.42f, 2.0f / 255},               {"alpha", a.alpha, 4, 40.0f / 255},
      {"climb", a.vvi_ind_fpm, -700, 10000.0f / 255},    {"throttle", a.CONT_thro_ref[0], 0.8f, 2.0f / 255},
      {"N1", a.ENGN_N1_[2], 95, 110.0f / 255},           {"gear", veh[0].gear_deploy[68], 1, 1.0f / 255},
      {"steering", a.tire_steer[67], -30, 180.0f / 255}, {"OBS", nav.OBS_mag[1], 123, 360.0f / 255},
      {"baro", nav.baro_setting_HG, 29.92f, 2.0f / 255},
  };
  for (const Near& n : near) EXPECT_NEAR(n.got, n.want, n.quantum) << n.what;
  // Every failure state comes back whole.
  EXPECT_EQ(a.fail_stat[0], 6);
  EXPECT_EQ(a.fail_stat[1], 1);
  EXPECT_EQ(a.fail_stat[2], 3);
  // An ADF at 1,000 kHz and above keeps both frequencies.
  EXPECT_EQ(nav.Nfreq[0], 11030);
  EXPECT_EQ(nav.Nfreq[2], 1250);
  EXPECT_EQ(nav.Nfreq[1], 10800);
  EXPECT_EQ(nav.Nfreq[3], 379);
  EXPECT_EQ(nav.mode_hnav, 2);
  EXPECT_EQ(nav.has_dme[0], 1);
  EXPECT_EQ(nav.has_dme[1], 0);
  EXPECT_EQ(a.gear_handle, 1.0f);
  EXPECT_EQ(a.tax_lite, 1);
  EXPECT_EQ(set.ann_code[1], 1);
  EXPECT_EQ(set.ann_code[0], 0);
}

TEST_F(SnapTest, AnglesAreInterpolatedTheShortWayRound) {
  flt[0].dob_lat = 47.5, flt[0].dob_lon = -122.5;
  flt[0].psi = 350, nav.OBS_mag[0] = 350, nav.hdg_hold_mag = 350, flt[0].com_ind_mag = 350;
  flt[0].phi = 170;
  const snap_struct s1 = saved(0);
  flt[0].psi = 10, nav.OBS_mag[0] = 10, nav.hdg_hold_mag = 10, flt[0].com_ind_mag = 10;
  flt[0].phi = -170;
  const snap_struct s2 = saved(0);
  snap_recall(s1, s2, 0.5f);
  EXPECT_NEAR(std::fmod(flt[0].psi, 360.0f), 0, 1e-3);
  // Halfway from 170 to -170 may come out as +180 or -180, which are the same bank, so the sign is
  // dropped.
  EXPECT_NEAR(std::fabs(flt[0].phi), 180, 1e-3);
  // Quantised ends can put the midpoint just below 360 or just above 0. Adding 180 before fmod and
  // taking it off afterwards maps 359.9 to -0.1, so both sides count as near 0.
  EXPECT_NEAR(std::fmod(nav.OBS_mag[0] + 180, 360.0f) - 180, 0, 360.0f / 255);
  EXPECT_NEAR(std::fmod(nav.hdg_hold_mag + 180, 360.0f) - 180, 0, 360.0f / 255);
  // The compass card is interpolated straight across.
  EXPECT_NEAR(flt[0].com_ind_mag, 180, 360.0f / 255);
}

TEST_F(SnapTest, RefusedAndEmptySnapshotsChangeNothing) {
  flt[0].dob_lat = 47.5, flt[0].dob_lon = -122.5;
  snap_struct good = saved(0);
  struct Case {
    const char* what;
    void (*spoil)(snap_struct&);
  } cases[] = {
      {"empty slot", [](snap_struct& s) { s.chr_dat[0] = 0; }},
      {"aircraft 10", [](snap_struct& s) { s.chr_dat[1] = 10; }},
      {"aircraft 255", [](snap_struct& s) { s.chr_dat[1] = (char)255; }},
      {"latitude NaN", [](snap_struct& s) { s.lat_lon_ele[0] = NAN; }},
      {"latitude 91", [](snap_struct& s) { s.lat_lon_ele[0] = 91; }},
      {"longitude infinite", [](snap_struct& s) { s.lat_lon_ele[1] = INFINITY; }},
  };
  for (const Case& c : cases) {
    snap_struct bad = good;
    c.spoil(bad);
    mnw.totl_time = 5;
    good.lcl_tot_time[1] = 9;
    // The recall copies this field to mnw.totl_time, so an accepted snapshot would turn the 5 into
    // 9. The stub's call count is the second witness.
    bad.lcl_tot_time[1] = 9;
    snap_recall(bad, good, 0.0f);
    snap_recall(bad, bad, 0.5f);
    EXPECT_EQ(mnw.totl_time, 5) << c.what;
    EXPECT_EQ(shift_calls, 0) << c.what;
  }
}

TEST_F(SnapTest, FlagsAreTestedBitByBit) {
  flt[0].dob_lat = 47.5, flt[0].dob_lon = -122.5;
  snap_struct s = saved(0);
  // Bit 26 is the one that must raise onground_any. The other two bits make sure that a merely
  // nonzero word does not raise the remaining flags.
  s.int_sit = (1u << 31) | (1u << 30) | (1u << 26);  // on the ground only
  snap_recall(s, s, 0);
  EXPECT_EQ(flt[0].onground_any, 1);
  EXPECT_EQ(nav.has_dme[0] + nav.has_dme[1] + flt[0].onground_all + flt[0].smoking +
                ren.night_vision_on + set.ann_code[1],
            0);
}

TEST_F(SnapTest, SteeringGearOutOfRangeStaysInsideItsArray) {
  veh[0].steer_gear = 100000;
  flt[0].dob_lat = 47.5, flt[0].dob_lon = -122.5;
  flt[0].tire_steer[72] = 45;
  const snap_struct s = saved(0);
  // The index 100000 is held to element 72 when saving and again when recalling. The angle packs
  // as (45 + 90) / 180 * 255 = 191, and comes back as 44.8.
  EXPECT_NEAR(byte(s, 35), 191, 1);
  flt[0].tire_steer[72] = 0;
  snap_recall(s, s, 0);
  EXPECT_NEAR(flt[0].tire_steer[72], 45, 1);
}

TEST_F(SnapTest, PeersJumpWhenFarAndAreSteeredWhenNear) {
  flt[4].dob_lat = 47.5, flt[4].dob_lon = -122.5, flt[4].dob_ele = 500;
  flt[4].vx = 10;
  const snap_struct s = saved(4);
  // The two offsets, in metres, lie on either side of the distance at which a peer is moved
  // outright instead of steered.
  for (double off : {2000.0, 900.0}) {
    clear(flt[4]);
    flt[4].update_type = 2;
    flt[4].cos_phi = 1;
    double x, y, z;
    xdob_xyz_with_latlonel(&x, &y, &z, 47.5, -122.5, 500);
    flt[4].dob_x = x - off, flt[4].dob_y = y, flt[4].dob_z = z;
    snap_recall(s, s, 0.5f);
    if (off > 1000) {
      EXPECT_NEAR(flt[4].dob_x, x, 1e-6);
      EXPECT_NEAR(flt[4].vx, 10, 1e-2);  // the reported speed, not one toward the old place
    } else {
      EXPECT_NEAR(flt[4].dob_x, x - off, 1e-6);
      // The position stays put and the velocity closes the gap: 900 m over two seconds adds 450
      // m/s to the reported 10.
      EXPECT_NEAR(flt[4].vx, 10 + 450, 1e-2);
    }
  }
  EXPECT_EQ(shift_calls, 0);  // only the user's aircraft moves the region
}

TEST_F(SnapTest, WireImageIsBigEndianAndChecked) {
  flt[2].dob_lat = 1.0;  // 0x3FF0000000000000
  snap_struct s = saved(2);
  s.radio_frqs[0] = 0x01020304;
  unsigned char w[SNAP_WIRE_BYTES];
  // A nonzero fill shows that the last two bytes, 258 and 259, are really written as 0 and not
  // just left over.
  std::memset(w, 0xAA, sizeof w);
  snap_to_wire(s, w);
  // The latitude starts at byte 8 with its most significant byte first, whatever the byte order of
  // the host.
  EXPECT_EQ(w[8], 0x3F);
  EXPECT_EQ(w[9], 0xF0);
  EXPECT_EQ(w[108], 1);
  EXPECT_EQ(w[111], 4);
  EXPECT_EQ(w[137], 2);
  EXPECT_EQ(w[258] | w[259], 0);
  snap_struct back{};
  ASSERT_EQ(snap_from_wire(w, sizeof w, &back), 1);
  // The comparison stops after chr_dat, because padding at the end of the struct has no defined
  // contents.
  EXPECT_EQ(std::memcmp(&back, &s, offsetof(snap_struct, chr_dat) + sizeof s.chr_dat), 0);
  EXPECT_EQ(snap_from_wire(w, sizeof w - 1, &back), 0);
  // Byte 137 is the aircraft index, chr_dat[1]. Ten is one past the last aircraft, so the image is
  // refused although its length is right.
  w[137] = 10;
  EXPECT_EQ(snap_from_wire(w, sizeof w, &back), 0);
}

// A ring of snapshots at 10 s to 20 s, one a second, in slots 0 to 10.
void fill_ring() {
  flt[0].dob_lat = 47.5, flt[0].dob_lon = -122.5;
  // replay_record advances the counter before it writes, so starting on the last slot makes the
  // first record wrap to slot 0.
  pat.cntr_record = PATH_SNAPS - 1;
  for (int k = 0; k <= 10; k++) {
    mnw.totl_time = 10.0f + k;
    // Heading grows by 10 degrees a second from 0 at 10 s, so an interpolated heading tells which
    // time was shown: 45 means 14.5 s.
    flt[0].psi = 10.0f * k;
    replay_record();
  }
}

TEST_F(SnapTest, ReplayModesMoveTheClock) {
  fill_ring();
  ASSERT_EQ(pat.cntr_record, 10);
  mnw.prd_FM = 0.1f;
  // With a 0.1 s frame, modes 2 to 8 move the clock by -0.5, -0.1, -0.02, 0, 0.02, 0.1 and 0.5 s.
  // Modes 1 and 9 send it to the first and last record, yet in that call the heading is still the
  // 50 of 15 s.
  struct Case {
    int mode;
    float from, clock, psi;
    int mode_after;
  } cases[] = {
      {1, 15, 10, 50, 1},    {2, 15, 14.5f, 45, 2}, {3, 15, 14.9f, 49, 3},
      {4, 15, 14.98f, 49.8f, 4}, {5, 15, 15, 50, 5}, {6, 15, 15.02f, 50.2f, 6},
      {7, 15, 15.1f, 51, 7}, {8, 15, 15.5f, 55, 8}, {9, 15, 20, 50, 9},
      {3, 10.05f, 10, 0, 5},    // rewinding past the start stops there
      {8, 19.9f, 20, 0, 5},      // playing past the end stops there
  };
  for (const Case& c : cases) {
    mnw.totl_time = c.from;
    mnw.replay_mode = c.mode;
    // A marker for whether the aircraft was recalled. When mode 8 runs into the end the heading
    // stays 0, though the record at 20 s holds 100, so that call only stops the clock.
    flt[0].psi = 0;
    update_with_replay();
    EXPECT_NEAR(mnw.totl_time, c.clock, 1e-3) << "mode " << c.mode << " from " << c.from;
    EXPECT_NEAR(flt[0].psi, c.psi, 1e-2) << "mode " << c.mode << " from " << c.from;
    EXPECT_EQ(mnw.replay_mode, c.mode_after) << "mode " << c.mode << " from " << c.from;
  }
  EXPECT_FLOAT_EQ(pat.lotime, 10);
  EXPECT_FLOAT_EQ(pat.hitime, 20);
}

TEST_F(SnapTest, EmptyRecordingStopsAtOnce) {
  mnw.prd_FM = 0.1f;
  mnw.totl_time = 5;
  mnw.replay_mode = 7;
  update_with_replay();
  EXPECT_EQ(mnw.replay_mode, 5);
  // The clock still takes its one 0.1 s step before the mode falls back to 5.
  EXPECT_NEAR(mnw.totl_time, 5.1f, 1e-5);
}

TEST_F(SnapTest, RingWrapsWithItsEndMark) {
  flt[0].dob_lat = 47.5, flt[0].dob_lon = -122.5;
  pat.cntr_record = 0;
  for (int k = 0; k < PATH_SNAPS + 5; k++) {
    mnw.totl_time = 0.1f * k;
    replay_record();
  }
  // The first record goes to slot 1, so PATH_SNAPS + 5 of them end on slot 5. Slot 6 is the empty
  // mark between the newest record and the oldest, now in slot 7, which costs the ring one usable
  // slot.
  EXPECT_EQ(pat.cntr_record, 5);
  EXPECT_EQ(pat.snap[6].chr_dat[0], 0);
  EXPECT_EQ(pat.snap[5].chr_dat[0], 1);
  EXPECT_EQ(pat.snap[7].chr_dat[0], 1);
  int valid = 0;
  for (const snap_struct& s : pat.snap) valid += s.chr_dat[0] != 0;
  EXPECT_EQ(valid, PATH_SNAPS - 1);
}

TEST_F(SnapTest, DeadReckoningFollowsVelocityAndRates) {
  flt_struct& a = flt[1];
  // The cleared record holds an all-zero quaternion, which is no rotation at all; 1, 0, 0, 0 is
  // level flight.
  a.q[0] = 1;
  a.vx = 0;
  a.dob_x = 100;
  mnw.prd_FM = 0.02f;
  for (int k = 0; k < 50; k++) update_with_net(1);
  EXPECT_EQ(a.dob_x, 100);
  EXPECT_NEAR(a.phi, 0, 1e-6);
  // Rolling at 90 deg/s for a second, at two frame rates.
  for (float prd : {0.02f, 0.05f}) {
    a.q[0] = 1, a.q[1] = a.q[2] = a.q[3] = 0;
    a.Prad = 90.0f * con.degtorad;
    a.vz = -10;
    a.dob_z = 0;
    mnw.prd_FM = prd;
    // Rounded because 1.0f / prd may fall just short of a whole number, and truncation would then
    // lose a step. Both rates cover one second, in 50 and 20 steps, and must end at the same bank
    // and position.
    for (int k = 0; k < (int)std::lround(1.0f / prd); k++) update_with_net(1);
    EXPECT_NEAR(a.phi, 90, 0.05) << prd;
    EXPECT_NEAR(a.dob_z, -10, 1e-3) << prd;
  }
  // Behind a window the interface period moves it.
  mnw.top_win = 3;
  mnw.prd_UI = 0.5f;
  a.Prad = 0;
  a.dob_z = 0;
  update_with_net(1);
  // -10 m/s over the interface's 0.5 s gives -5 m; the flight period of 0.05 s would give only
  // -0.5.
  EXPECT_NEAR(a.dob_z, -5, 1e-6);
}

}  // namespace
