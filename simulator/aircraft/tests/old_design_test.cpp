// Designs of the older file versions: the conversion of the old record, the
// steering gear settled for older designs, the files of every version and
// byte order as the reader takes them, and the round trip of the generated
// designs through an older file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "platform/hl_inline.h"
#include "platform/records/old_plane.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/tests/acf_test_support.h"
#include "simulator/ui/set_struct.h"
#include "tools/make_aircraft_designs.h"
#include "tools/old_designs.h"

// Checks that aircraft designs stored in older layouts come out as current ones. The conversion
// tests fill the global old record, run ACF_old_to_new and inspect one slot of veh; the steering
// tests build slot 0 by hand and call ACF_update or the gear position functions; the file tests
// write generated bytes to a scratch folder and read them back through IO_acf. The last test reads
// each generated design that fits the old record from its current, 626 and 700 files into three
// slots and compares them byte by byte. The tests share old, veh and the alert list, so what a
// case relies on is cleared or filled first.
[[gnu::weak]] set_struct set;

namespace {

using namespace acf_test;
using fixtures::read_file;
using fixtures::write_file;

void clear_old() { std::memset(static_cast<void*>(&old), 0, sizeof old); }

// --- conversion -------------------------------------------------------------

class OldDesignConversion : public ::testing::Test {
 protected:
  // old outlives each test, so it is zeroed here; a test then sets just the fields that matter to
  // it.
  void SetUp() override {
    init_con();
    clear_old();
    testkit::clear_alerts();
  }
  // The input is whatever stands in old. The result is a reference to the live slot, not a copy,
  // so converting into the same slot again changes what an earlier reference shows.
  const veh_struct& convert(int p = 0) {
    ACF_old_to_new(p);
    return veh[p];
  }
};

// Values below their floor are replaced by a default, not raised to the floor: 0 becomes 999 and
// -1 becomes 0.025. The old HUD codes sit one higher, so 2 is read as 1 and 1 as 0.
TEST_F(OldDesignConversion, FloorsCockpitTypeAndHud) {
  old.Vle_kts = 0.0f;
  old.roll_co = -1.0f;
  old.brake_co = 0.5f;
  old.cockpit_type = 9;
  old.HUD_type = 2;
  const veh_struct& v = convert(0);
  EXPECT_EQ(v.Vle_kts, 999.0f);
  EXPECT_EQ(v.roll_co, 0.025f);
  EXPECT_EQ(v.brake_co, 0.5f);  // above the floor: kept
  EXPECT_EQ(v.cockpit_type, 1);
  EXPECT_EQ(v.draw_geo_frnt_views, 1);
  EXPECT_EQ(v.draw_geo_side_views, 1);
  EXPECT_EQ(v.has_HOOPS_HUD, 1);

  // Without this the first case's speeds and coefficients would be converted again into slot 2.
  clear_old();
  old.cockpit_type = 9;
  old.HUD_type = 1;
  const veh_struct& w = convert(2);
  EXPECT_EQ(w.cockpit_type, 9);  // only the user's aircraft is brought into range
  EXPECT_EQ(w.draw_geo_frnt_views, 0);
  EXPECT_EQ(w.draw_geo_side_views, 0);
  EXPECT_EQ(w.has_HOOPS_HUD, 0);
}

// The new numbering opens gaps, so each run of old parts has its own offset: 20 to 36 move up by
// 8, 37 to 44 by 16, 47 to 51 by 14 and 52 to 56 by 15. The other numbers tried, -1 among them,
// pass through unchanged.
TEST_F(OldDesignConversion, PartsMoveToTheirNewNumbers) {
  const int table[][2] = {{0, 0},   {19, 19}, {20, 28}, {35, 43}, {36, 44}, {37, 53}, {44, 60},
                          {45, 45}, {46, 46}, {47, 61}, {51, 65}, {52, 67}, {56, 71}, {57, 57}, {-1, -1}};
  for (const auto& r : table) EXPECT_EQ(new_en(r[0]), r[1]) << r[0];

  // Fields kept per part have to follow their part: 20 to 28, 36 to 44, 52 to 67. gear_cyc_time
  // counts gears instead, so its entry 0 belongs to old part 52 and lands at 67 too. The single
  // ail1_crat fills both ail1_cratR and ail1_cratT.
  old.part_eq[20] = 1;
  old.Croot[36] = 7.5f;
  old.part_eq[52] = 1;
  old.gear_cyc_time[0] = 6.0f;
  old.inc_vec[20][3] = 1;
  old.mac[20][3] = 2.5f;
  old.ail1_crat = 0.3f;
  std::strcpy(old.Rafl0[20], "thin.afl");
  const veh_struct& v = convert();
  EXPECT_EQ(v.part_eq[28], 1);
  EXPECT_EQ(v.Croot[44], 7.5f);
  EXPECT_EQ(v.part_eq[67], 1);
  EXPECT_EQ(v.gear_cyctim[67], 6.0f);
  EXPECT_EQ(v.inc_vect[28][3], 1);
  EXPECT_EQ(v.mac[28][3], 2.5f);
  EXPECT_EQ(v.ail1_cratR, 0.3f);
  EXPECT_EQ(v.ail1_cratT, 0.3f);
  EXPECT_STREQ(v.Rafl0[28], "thin.afl");
  // No old part lands on 20 to 27. Old part 20 was filled above, so a copy that kept the old index
  // would show here; these parts must be empty yet still name an airfoil.
  for (int n = 20; n <= 27; n++) {
    EXPECT_STREQ(v.Rafl0[n], "NACA 0009 (symmetrical).afl");
    EXPECT_STREQ(v.Tafl1[n], "NACA 0009 (symmetrical).afl");
    EXPECT_EQ(v.part_eq[n], 0);
    EXPECT_EQ(v.Croot[n], 0.0f);
  }
}

TEST_F(OldDesignConversion, TankShares) {
  // Shares that add up to 0.6 come out adding up to one: 0.3 of 0.6 gives 0.5, and 0.2 of 0.6
  // gives a third. A sum of 0.995 is close enough to stay as stored.
  struct row {
    int num_tanks;
    float rat[3];
    int want_tanks;
    float want[3];
  } rows[] = {
      {2, {0.3f, 0.3f, 0.0f}, 2, {0.5f, 0.5f, 0.0f}},
      {2, {0.5f, 0.5f, 0.0f}, 2, {0.5f, 0.5f, 0.0f}},
      {2, {0.5f, 0.495f, 0.0f}, 2, {0.5f, 0.495f, 0.0f}},  // a sum of 0.995: inside
      {3, {0.2f, 0.2f, 0.2f}, 3, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
      {7, {0.2f, 0.2f, 0.2f}, 3, {1.0f / 3, 1.0f / 3, 1.0f / 3}},  // held to three
  };
  for (const row& r : rows) {
    clear_old();
    old.num_tanks = r.num_tanks;
    for (int t = 0; t < 3; t++) old.tank_rat[t] = r.rat[t];
    const veh_struct& v = convert();
    EXPECT_EQ(v.num_tanks, r.want_tanks) << r.num_tanks;
    for (int t = 0; t < 3; t++) EXPECT_FLOAT_EQ(v.tank_rat[t], r.want[t]) << r.num_tanks << " " << t;
  }
  // A record with no tanks still yields one, which takes the whole share and sits at the centre of
  // gravity, here 12.
  clear_old();
  old.cgZ = 12.0f;
  const veh_struct& v = convert();
  EXPECT_EQ(v.num_tanks, 1);
  EXPECT_EQ(v.tank_rat[0], 1.0f);
  EXPECT_EQ(v.tank_Z[0], 12.0f);
}

TEST_F(OldDesignConversion, EnginesThrustPointsAndHandles) {
  // One engine on a twin-rotor kind: two thrust points, linked and clutched.
  old.ac_type = 1;
  // Each case has its own block, since v refers to slot 0 and the next conversion overwrites it.
  old.num_engines = 1;
  {
    const veh_struct& v = convert();
    EXPECT_EQ(v.num_thrustpoints, 2);
    EXPECT_EQ(v.props_linked, 1);
    for (int e = 0; e < 8; e++) EXPECT_EQ(v.prop_clutch_EQ[e], 1) << e;
  }
  // A rotor without a collective takes the last linear throttle handle.
  clear_old();
  old.num_engines = 1;
  old.engn_type[0] = 0;
  old.prop_type[0] = 3;
  // Cleared slots would hold 0, whereas an empty slot is -1 elsewhere in these tests. Two slots
  // then get code 48, to show that just the later one turns into 60.
  for (int& t : old.ins_type) t = -1;
  old.ins_type[3] = 48;
  old.ins_type[7] = 48;
  {
    const veh_struct& v = convert();
    EXPECT_EQ(v.ins_type[3], 48);
    EXPECT_EQ(v.ins_type[7], 60);
    EXPECT_EQ(v.props_linked, 0);
  }
  // A fan leaves the engine count; propeller types are held to what exists,
  // a jet's thrust point gets the jet's.
  clear_old();
  // The fan comes off the engine count but keeps its thrust point: two engines become one engine
  // and two thrust points.
  old.num_engines = 2;
  old.engn_type[0] = 0;
  old.engn_type[1] = 8;
  {
    const veh_struct& v = convert();
    EXPECT_EQ(v.prop_type[1], 6);
    EXPECT_EQ(v.num_engines, 1);
    EXPECT_EQ(v.num_thrustpoints, 2);
  }
  clear_old();
  // 12 is held to 8 and -1 to 0, while the jet's thrust point gets 9. That lies above the limit of
  // 8, so the jet's value must not pass through the same clamp.
  old.num_engines = 3;
  old.prop_type[0] = 12;
  old.prop_type[1] = -1;
  old.engn_type[2] = 4;
  {
    const veh_struct& v = convert();
    EXPECT_EQ(v.prop_type[0], 8);
    EXPECT_EQ(v.prop_type[1], 0);
    EXPECT_EQ(v.prop_type[2], 9);
  }
}

// An old file is outside input: counts beyond their arrays and a rotor
// ratio of zero neither reach past an array nor make a number infinite.
TEST_F(OldDesignConversion, CountsAndRatiosFromAFileAreHeld) {
  // 1000 engines are held to 8, the length of the per-engine loops here, and -4 tanks are raised
  // to 1. With a rotor ratio of zero the gear ratio of 2 is used undivided.
  old.num_engines = 1000;
  old.num_tanks = -4;
  old.ac_type = 2;
  old.gear_rat = 2.0f;
  old.tail_or_main_omegarat = 0.0f;
  for (int& t : old.prop_type) t = 3;
  const veh_struct& v = convert();
  EXPECT_EQ(v.num_engines, 8);
  EXPECT_EQ(v.num_tanks, 1);
  for (int e = 0; e < 8; e++) EXPECT_EQ(v.prop_gear_rat[e], 2.0f) << e;

  // With a usable ratio the second propeller's gearing is divided by it, 2 / 4 = 0.5, while the
  // first keeps 2.
  clear_old();
  old.ac_type = 2;
  old.gear_rat = 2.0f;
  old.tail_or_main_omegarat = 4.0f;
  old.prop_type[1] = 7;
  const veh_struct& w = convert();
  EXPECT_EQ(w.prop_gear_rat[0], 2.0f);
  EXPECT_EQ(w.prop_gear_rat[1], 0.5f);
}

// --- steering gear ------------------------------------------------------------

class SteeringGearUpdate : public ::testing::Test {
 protected:
  // ACF_update works on the slot in place, so a mark left in gear_steers by an earlier case would
  // count as the design's own.
  void SetUp() override {
    init_con();
    std::memset(static_cast<void*>(&veh[0]), 0, sizeof veh[0]);
  }
  // A gear part at z (feet, forward negative) with a vertical leg.
  void gear(int en, float z, int type = 2) {
    // gear_steers is left at zero, so a test that wants a marked gear sets it after this call.
    // Type 2 can be chosen for steering; type 1 is the skid of the table below.
    veh_struct& v = veh[0];
    v.part_eq[en] = 1;
    v.Zarm[en] = z;
    v.Yarm[en] = -3.0f;
    v.gear_leglen[en] = 2.0f;
    v.gear_deploy[en] = 1.0f;
    v.gear_type[en] = type;
  }
};

TEST_F(SteeringGearUpdate, MarkedGearSteers) {
  veh_struct& v = veh[0];
  gear(67, -5.0f);
  gear(68, 1.0f);
  gear(70, 1.0f);
  // Part 67 stands ahead of the other two and would win the automatic choice, so this also shows
  // that one mark switches that choice off. The marked gear starts partly deployed and compressed,
  // with its E angles unlike its N angles, so that the reset and the copy can be seen.
  v.gear_steers[68] = 1;
  v.gear_deploy[68] = 0.3f;
  v.strut_comp[68] = 0.4f;
  v.gear_latE[68] = 3.0f;
  v.gear_lonE[68] = 4.0f;
  v.gear_axiE[68] = 5.0f;
  ACF_update(0);
  EXPECT_EQ(v.steer_gear, 68);
  EXPECT_EQ(v.gear_deploy[68], 1.0f);
  EXPECT_EQ(v.strut_comp[68], 0.0f);
  EXPECT_EQ(v.gear_latN[68], 3.0f);
  EXPECT_EQ(v.gear_lonN[68], 4.0f);
  EXPECT_EQ(v.gear_axiN[68], 5.0f);
  EXPECT_EQ(v.gear_steers[67], 0);  // nothing chosen for the others
  EXPECT_EQ(v.gear_steers[70], 0);

  // Part 68 is still marked from the first pass, so two marks compete here.
  v.gear_steers[70] = 1;
  ACF_update(0);
  EXPECT_EQ(v.steer_gear, 70);  // the highest marked part
}

// With no gear part the update may write steer_gear and nothing else. The whole slot is compared,
// so a stray write anywhere in it fails the test.
TEST_F(SteeringGearUpdate, NoGearLeavesTheDesign) {
  static veh_struct before;
  veh[0].cgZ = 3.0f;
  std::memcpy(static_cast<void*>(&before), &veh[0], sizeof before);
  before.steer_gear = 67;
  ACF_update(0);
  EXPECT_EQ(std::memcmp(&before, &veh[0], sizeof before), 0);
}

// The lone gear steers, whether it stands in front as in the tricycle row or behind as in the tail
// wheel row. If the lone gear is a skid, no other part takes its place.
TEST_F(SteeringGearUpdate, AutomaticChoice) {
  struct row {
    const char* what;
    float z[3];
    int type[3];
    int want[3];
  } rows[] = {
      {"tricycle", {-6.0f, 1.0f, 1.0f}, {2, 2, 2}, {1, 0, 0}},
      {"tail wheel", {-1.0f, -1.0f, 15.0f}, {2, 2, 2}, {0, 0, 1}},
      {"skid in front", {-6.0f, 1.0f, 1.0f}, {1, 2, 2}, {0, 0, 0}},
      {"skid at the tail", {-1.0f, -1.0f, 15.0f}, {2, 2, 1}, {0, 0, 0}},
  };
  for (const row& r : rows) {
    // The fixture calls SetUp once for the whole test, so each row has to clear the slot itself;
    // otherwise the marks set for one row would decide the next.
    SetUp();
    for (int k = 0; k < 3; k++) gear(67 + k, r.z[k], r.type[k]);
    ACF_update(0);
    for (int k = 0; k < 3; k++) EXPECT_EQ(veh[0].gear_steers[67 + k], r.want[k]) << r.what << " part " << 67 + k;
    // steer_gear stays 67 even in the tail wheel row, where part 69 is the one marked. It is the
    // value an unmarked design gets.
    EXPECT_EQ(veh[0].steer_gear, 67) << r.what;
  }
}

// The N angles count in full although the gear is half deployed; deployment only scales the
// strut's compression. Along z the leg reaches sin 30 * 1.5 = 0.75, giving 1.25. Downwards it
// reaches cos 60 * cos 30 * 1.5, about 0.65, giving about -3.65.
TEST_F(SteeringGearUpdate, PositionWithoutDeflection) {
  veh_struct& v = veh[0];
  gear(67, 2.0f);
  v.gear_lonN[67] = 30.0f;
  v.gear_latN[67] = 60.0f;
  v.gear_deploy[67] = 0.5f;
  v.strut_comp[67] = 1.0f;  // the leg is 2 - 0.5 * 1 = 1.5 long
  EXPECT_NEAR(ret_gear_znodef(0, 67), 2.0f - 0.5f * 1.5f, 1e-5f);
  EXPECT_NEAR(ret_gear_ynodef(0, 67), -3.0f - 0.5f * std::cos(30.0 * M_PI / 180) * 1.5f, 1e-5f);
}

// --- files ----------------------------------------------------------------------

class OldDesignFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_program_folder();
    testkit::clear_alerts();
  }
  // The trainer, with what only a version-626 file holds.
  static veh_struct& trainer() {
    // One object serves all calls and is rebuilt from zero each time. Changes a test makes to it
    // are gone at the next call, and a reference held from before sees the rebuilt design.
    static veh_struct v;
    std::memset(static_cast<void*>(&v), 0, sizeof v);
    aircraft_designs::build_trainer(v);
    std::strcpy(v.wpn_name[0], "gun.wpn");
    v.x_wpn_att[0] = 1.5f;
    v.cus_rnd_use[0] = 1;
    return v;
  }
  // The disk calls need the platform's form of the path, while the returned one keeps the
  // program's colons, as set_name_path is given it.
  std::string put(const std::string& name, const std::string& bytes) {
    const std::string path = app_path + "Aircraft:" + name;
    OS_make_folders(platform(path));
    write_file(platform(path), bytes);
    return path;
  }
  int read(int p, const std::string& path) {
    // The fill makes a byte the reader fails to set show up as rubbish instead of a plausible
    // zero. It comes before set_name_path, whose path it would otherwise wipe out.
    std::memset(static_cast<void*>(&veh[p]), 0x5A, sizeof veh[p]);
    set_name_path(p, "design.acf", path);
    return IO_acf(ACF_IO_READ, p, 0);
  }
  std::string dir_;
};

TEST_F(OldDesignFiles, Version600HoldsNothingFromTheWeaponsOn) {
  const veh_struct& v = trainer();
  // The 626 file goes first so that old and slot 0 really hold weapon data. The shorter 600 file
  // must then clear it, not leave it standing.
  ASSERT_EQ(read(0, put("t626.acf", old_designs::old_design_file(v, 626, false))), 1);
  EXPECT_STREQ(veh[0].wpn_name[0], "gun.wpn");
  EXPECT_EQ(veh[0].x_wpn_att[0], 1.5f);
  ASSERT_EQ(read(0, put("t600.acf", old_designs::old_design_file(v, 600, false))), 1);
  const unsigned char* o = reinterpret_cast<const unsigned char*>(&old);
  // The 600 file ends at OLD_600_BODY_BYTES, so the rest of the record has to be zeroed by the
  // reader.
  for (int i = OLD_600_BODY_BYTES; i < OLD_BODY_BYTES; i++) ASSERT_EQ(o[i], 0) << "old record byte " << i;
  EXPECT_STREQ(veh[0].wpn_name[0], "");
  EXPECT_EQ(veh[0].x_wpn_att[0], 0.0f);
  EXPECT_EQ(veh[0].cus_rnd_use[0], 0);
  EXPECT_EQ(veh[0].tow_hook_Y, 0.0f);
  for (int s = 200; s < 300; s++) EXPECT_EQ(veh[0].ins_type[s], -1) << s;
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(OldDesignFiles, BigEndian626ReadsAsTheLittleEndianOne) {
  const veh_struct& v = trainer();
  ASSERT_EQ(read(1, put("little.acf", old_designs::old_design_file(v, 626, false))), 1);
  const std::string big = old_designs::old_design_file(v, 626, true);
  // The first byte tells the byte order. Checking it makes sure the test does not compare two
  // little-endian files.
  ASSERT_EQ(big[0], 'a');
  ASSERT_EQ(read(2, put("big.acf", big)), 1);
  // is_APL and the path are the two fields allowed to differ between the slots, so they are made
  // equal before the byte comparison.
  EXPECT_EQ(veh[2].is_APL, 1);
  veh[2].is_APL = 0;
  std::memcpy(veh[2].path, veh[1].path, sizeof veh[1].path);  // the files' own paths
  EXPECT_EQ(std::memcmp(body_of(1), body_of(2), VEH_BODY_BYTES), 0);
  // Two slots misread in the same way would still match each other, so these names are checked
  // against the design the files were made from.
  EXPECT_STREQ(veh[2].Rafl0[8], v.Rafl0[8]);
  EXPECT_STREQ(veh[2].Tafl1[18], v.Tafl1[18]);
  for (int en = 67; en <= 72; en++) EXPECT_EQ(veh[2].gear_steers[en], veh[1].gear_steers[en]) << en;
  for (int s = 200; s < 300; s++) EXPECT_EQ(veh[2].ins_type[s], -1) << s;
}

TEST_F(OldDesignFiles, Version700InstrumentsAndHud) {
  veh_struct& v = trainer();
  // Codes just outside and inside the range that is folded: 199 becomes 193, while 192 and 206
  // stay as they are.
  v.ins_type[5] = 199;
  v.ins_type[6] = 192;
  v.ins_type[7] = 206;
  v.ins_type[250] = 3;  // a slot the old block has no room for
  v.HUD_del_x = 300.0f;
  v.HUD_del_y = 200.0f;
  for (int hud : {1, 2}) {
    v.has_HOOPS_HUD = hud;
    for (bool big : {false, true}) {
      // The file is read into slot 3. Slot 0 gets a known pattern and a snapshot, to prove that
      // reading another slot leaves the user's aircraft alone.
      std::memset(static_cast<void*>(&veh[0]), 0x21, sizeof veh[0]);
      static veh_struct slot0;
      std::memcpy(static_cast<void*>(&slot0), &veh[0], sizeof slot0);
      ASSERT_EQ(read(3, put("t700.acf", old_designs::old_design_file(v, 700, big))), 1) << hud << big;
      EXPECT_EQ(veh[3].has_HOOPS_HUD, hud - 1) << big;
      EXPECT_EQ(veh[3].ins_type[5], 193);
      EXPECT_EQ(veh[3].ins_type[6], 192);
      EXPECT_EQ(veh[3].ins_type[7], 206);
      EXPECT_EQ(veh[3].ins_x[7], v.ins_x[7]);
      for (int s = 200; s < 300; s++) EXPECT_EQ(veh[3].ins_type[s], -1) << s;
      EXPECT_EQ(std::memcmp(&slot0, &veh[0], sizeof slot0), 0) << "slot 0 touched";
    }
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(OldDesignFiles, OtherVersionsAndDamagedFiles) {
  const veh_struct& v = trainer();
  const std::string good = old_designs::old_design_file(v, 626, false);
  // The version is a four-byte integer right after the byte-order mark, so patching bytes 1 to 4
  // leaves the rest of the file valid.
  auto with_version = [&](int version) {
    std::string f = good;
    std::memcpy(&f[1], &version, 4);
    return f;
  };
  std::string no_zero = good;  // a weapon's name filling its field to the last byte
  // The record starts at byte 5, after the mark and the version. Weapon names are 500 bytes each,
  // so a further 500 reaches the second name, which is filled without a closing zero.
  std::memset(&no_zero[5 + offsetof(OLD_planestruct, wpn_name) + 500], 'B', 500);
  static veh_struct nan_design;
  std::memcpy(static_cast<void*>(&nan_design), &v, sizeof v);
  // Set on a copy, since v is the shared trainer the other rows are built from. The file is
  // written big-endian, so the check has to look at the value after its bytes are put in order:
  // the unswapped bytes would pass as a finite number.
  nan_design.m_max = std::numeric_limits<float>::quiet_NaN();
  struct row {
    const char* what;
    std::string bytes;
    int result;
    const char* says;  // in the message's first line; "" for none
  } rows[] = {
      {"version 625", with_version(625), 0, "does not know"},
      {"version 699", with_version(699), 0, "does not know"},
      {"version 741", with_version(741), 0, "does not know"},
      {"626 one byte short", good.substr(0, good.size() - 1), 0, "cut short"},
      {"600 cut inside", old_designs::old_design_file(v, 600, false).substr(0, 4000), 0, "cut short"},
      {"700 one byte short", old_designs::old_design_file(v, 700, false).substr(0, 647100), 0, "cut short"},
      {"not finite", old_designs::old_design_file(nan_design, 626, true), 0, "not finite"},
      {"text without its zero", no_zero, 1, ""},
  };
  for (const row& r : rows) {
    testkit::clear_alerts();
    const std::string path = put("odd.acf", r.bytes);
    // The reader alone leaves the slot as it was when it reads nothing.
    if (r.result == 0 && std::string(r.says) == "does not know") {
      // OLD_IO_acf is called directly here because IO_acf clears the slot after a failed read, as
      // the m_max check below shows, and that would hide a write by the inner reader.
      std::memset(static_cast<void*>(&veh[4]), 0x5A, sizeof veh[4]);
      static veh_struct before;
      std::memcpy(static_cast<void*>(&before), &veh[4], sizeof before);
      EXPECT_EQ(OLD_IO_acf(path, 4), 0) << r.what;
      EXPECT_EQ(std::memcmp(&before, &veh[4], sizeof before), 0) << r.what;
      // The direct call may have raised its own message, and exactly one is expected from the read
      // that follows.
      testkit::clear_alerts();
    }
    EXPECT_EQ(read(0, path), r.result) << r.what;
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0) << r.what;
    if (*r.says) {
      // This has to stop the test on failure, as the next line looks at the first alert.
      ASSERT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1) << r.what;
      EXPECT_NE(testkit::alerts()[0].line[0].find(r.says), std::string::npos) << testkit::alerts()[0].line[0];
      EXPECT_EQ(veh[0].m_max, 0.0f) << r.what;  // nothing of the design kept
    } else {
      EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 0) << r.what;
      // The last of the 500 bytes is turned into the closing zero, which leaves 499 characters;
      // the design is still accepted without a message.
      EXPECT_EQ(std::strlen(veh[0].wpn_name[1]), 499u) << r.what;
    }
  }
  // The file itself is never changed by reading it.
  const std::string path = put("kept.acf", good);
  read(0, path);
  EXPECT_EQ(read_file(platform(path)), good);
}

// --- round trip -------------------------------------------------------------------

TEST(OldDesignRoundTrip, GeneratedDesignsThroughOlderFiles) {
  scratch_program_folder();
  int designs = 0;
  for (const aircraft_designs::design& d : aircraft_designs::kDesigns) {
    SCOPED_TRACE(d.name);
    static veh_struct built;
    // built is static and reused, so what the previous design set must be cleared before the next
    // one is built.
    std::memset(static_cast<void*>(&built), 0, sizeof built);
    d.build(built);
    // A design the old record cannot hold would differ for that reason alone. The count at the end
    // keeps the test from passing by skipping nearly everything.
    if (!old_designs::fits_old_record(built)) continue;
    designs++;
    testkit::clear_alerts();
    // The current file, read into slot 2.
    std::memcpy(static_cast<void*>(&veh[0]), &built, sizeof built);
    // write_slot0 saves whatever is in slot 0, hence the copy just above.
    const std::string current = write_slot0("Current");
    set_name_path(2, "c.acf", current);
    ASSERT_EQ(IO_acf(ACF_IO_READ, 2, 0), 1);
    // The 626 file, read into slot 1; the 700 file into slot 3.
    const std::string p626 = app_path + "Aircraft:d626.acf", p700 = app_path + "Aircraft:d700.acf";
    write_file(platform(p626), old_designs::old_design_file(built, 626, false));
    write_file(platform(p700), old_designs::old_design_file(built, 700, false));
    set_name_path(1, "c.acf", p626);
    ASSERT_EQ(IO_acf(ACF_IO_READ, 1, 0), 1);
    set_name_path(3, "c.acf", p700);
    ASSERT_EQ(IO_acf(ACF_IO_READ, 3, 0), 1);

    // Every field the old record shares, read back from both.
    static OLD_planestruct from_old, from_current;
    // Both records are compared as raw bytes, so they start from zero; padding or a field left
    // unwritten then cannot count as a difference.
    std::memset(static_cast<void*>(&from_old), 0, sizeof from_old);
    std::memset(static_cast<void*>(&from_current), 0, sizeof from_current);
    ACF_old_fields(veh[1], from_old, true);
    ACF_old_fields(veh[2], from_current, true);
    // What the conversion sets by its rules: the floors, one tank at the
    // least, and with no gear marked as steering the automatic choice.
    if (from_current.Vle_kts < 0.001f) from_current.Vle_kts = 999.0f;
    if (from_current.roll_co < 0.001f) from_current.roll_co = 0.025f;
    if (from_current.brake_co < 0.001f) from_current.brake_co = 0.75f;
    if (from_current.num_tanks == 0) from_current.num_tanks = 1;
    // A mark counts only on a gear part that exists. With none, the 626 reader makes the automatic
    // choice and the current file does not, so that field is taken over instead of compared.
    bool marked = false;
    for (int en = 67; en <= 72; en++) marked = marked || (built.part_eq[en] && built.gear_steers[en]);
    if (!marked) std::memcpy(from_current.gear_steers, from_old.gear_steers, sizeof from_old.gear_steers);
    const unsigned char* a = reinterpret_cast<const unsigned char*>(&from_old);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&from_current);
    int differ = 0;
    // Stopping at five differences keeps one shifted field from flooding the log with a failure
    // for each byte.
    for (int i = 0; i < OLD_BODY_BYTES && differ < 5; i++)
      if (a[i] != b[i]) {
        ADD_FAILURE() << "old record byte " << i << " differs";
        differ++;
      }
    // The values the old record did not have.
    const veh_struct& v = veh[1];
    EXPECT_EQ(v.jett_is_water, 1);
    EXPECT_EQ(v.starter_rat, 1.0f);
    EXPECT_EQ(v.battery_rat, 1.0f);
    EXPECT_EQ(v.idle_rat[0], 1.0f);
    EXPECT_EQ(v.idle_rat[1], 1.0f);
    EXPECT_EQ(v.vect_rate, 15.0f);
    EXPECT_EQ(v.stall_warn_aoa, 10.0f);
    EXPECT_EQ(v.lan_lite_width, 20.0f);
    // This one is derived from the design: with the_eqlbm at 2 it would be -2 - 4 = -6.
    EXPECT_EQ(v.lan_lite_the_ref, -v.the_eqlbm - 4.0f);
    for (int s = 200; s < 300; s++) EXPECT_EQ(v.ins_type[s], -1);
    EXPECT_EQ(v.num_thrustpoints, veh[2].num_thrustpoints);
    EXPECT_EQ(v.has_HOOPS_HUD, veh[2].has_HOOPS_HUD);

    // The 700 file is the current design but for the slots it had no room for.
    static veh_body_struct w700, w740;
    // The adjustments below are made on copies, so the slots keep what was read.
    std::memcpy(&w700, body_of(3), sizeof w700);
    std::memcpy(&w740, body_of(2), sizeof w740);
    for (int s = 200; s < 300; s++) {
      // The 700 reader leaves these slots empty while the current file may fill them, so both
      // sides are set to the same empty state.
      w700.ins_type[s] = w740.ins_type[s] = -1;
      w700.ins_size[s] = w740.ins_size[s] = 0.0f;
      w700.ins_x[s] = w740.ins_x[s] = 0.0f;
      w700.ins_y[s] = w740.ins_y[s] = 0.0f;
    }
    if (!marked) {
      std::memcpy(w740.gear_steers, w700.gear_steers, sizeof w700.gear_steers);
      w740.steer_gear = w700.steer_gear;
    }
    // Nor for what it codes otherwise: its head-up display codes sit one
    // higher, and its systems display is one instrument with its pages.
    if (w740.has_HOOPS_HUD == 1 || w740.has_HOOPS_HUD == 2) w740.has_HOOPS_HUD -= 1;
    // The same folding Version700InstrumentsAndHud checks on reading is applied to the current
    // design: 193 to 205 all become 193.
    for (int s = 0; s < 200; s++)
      if (w740.ins_type[s] >= 193 && w740.ins_type[s] <= 205) w740.ins_type[s] = 193;
    // The slots were read from different files, so names and paths differ. The whole fields are
    // cleared, since bytes left behind a closing zero would be compared too.
    std::memset(w700.name, 0, sizeof w700.name);
    std::memset(w740.name, 0, sizeof w740.name);
    std::memset(w700.path, 0, sizeof w700.path);
    std::memset(w740.path, 0, sizeof w740.path);
    const unsigned char* c = reinterpret_cast<const unsigned char*>(&w700);
    const unsigned char* e = reinterpret_cast<const unsigned char*>(&w740);
    differ = 0;
    for (int i = 0; i < VEH_BODY_BYTES && differ < 5; i++)
      if (c[i] != e[i]) {
        ADD_FAILURE() << "700 body byte " << i << " differs";
        differ++;
      }
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
  }
  EXPECT_GE(designs, 3);
}

}  // namespace
