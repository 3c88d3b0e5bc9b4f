// The weapon attachment and weapon editor windows driven by presses on their
// own field tables, over real weapon files in a scratch weapons folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "apps/hullwright/tests/hw_window_drive.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_weapon.h"

namespace {

using namespace hw_weapons;
// The window numbers handed to the drive helpers.
constexpr int ATTACH = 907, EDITOR = 908;

// Stops at the end of the array even when no terminator is found, so a name that fills its array
// is still read within bounds.
std::string name_of(const char* s, size_t size) { return std::string(s, strnlen(s, size)); }

// Slots 0 to 23 of wpn are the attachments on the aircraft; slot 24 is the weapon open in the
// editor window.
class WeaponWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder()));
    wpn_path = app_path + "Weapons:";
    // The program's paths use ':', the folder call needs '/'.
    OS_make_folders(platform(wpn_path));
    // As the program's start sets it: a weapon read or written is unmodified.
    wpn_io_done_hook = [] { set.wpn_mod = 0; };
    set.wdefW_tab = set.wbldW_tab = 0;
  }
  // The hook is global and would otherwise stay set for whatever test runs next.
  void TearDown() override { wpn_io_done_hook = nullptr; }
  static std::string platform(std::string p) {
    for (char& c : p)
      if (c == ':') c = '/';
    return p;
  }
  // A weapon file of kind `type` in the weapons folder, written as the editor writes one.
  void weapon_file(const std::string& name, int type) {
    // Slot 24 serves as scratch space: reset before, so only the kind differs from the base
    // weapon, and reset after, so the test starts with a plain one. Call it before setting up slot
    // 24.
    setup_base_wpn(24);
    v.wpn[24].type = type;
    IO_wpn(1, 0, 24, name, "", 0);
    setup_base_wpn(24);
  }
  // The file's kind: the first int of its body, after the 5-byte header.
  int kind_in(const std::string& name) {
    const std::string b = hw_support::bytes(wpn_path + name);
    // 5 header bytes and 13880 of body. A missing file reads as empty, so it gives -1 like one of
    // the wrong length.
    if (b.size() != 13885) return -1;
    int32_t t = 0;
    // Copied out because offset 5 is not aligned for an int.
    std::memcpy(&t, b.data() + 5, 4);
    return t;
  }
  void press_button(file_button b) { hw_drive::press(EDITOR, kFileButton[b].x, kFileButton[b].y); }
  veh_struct& v = veh[0];
};

TEST_F(WeaponWindows, TheSecondTabShowsSlots12To23OnTheFirstTabsRows) {
  for (int t : {0, 1}) {
    set.wdefW_tab = t;
    for (int row : {0, 5, 11}) {
      // For tab 1 and row 5, en is 17 and other is 5: the same place on screen must edit slot 17
      // and not slot 5.
      const int en = 12 * t + row, other = 12 * (1 - t) + row;
      EXPECT_EQ(slot_spot(en, t, Z).y, slot_spot(row, 0, Z).y);
      EXPECT_TRUE(hw_drive::shows(ATTACH, slot_spot(en, t, Z), &v.z_wpn_att[en])) << en;
      EXPECT_TRUE(hw_drive::shows(ATTACH, slot_spot(en, t, PHI), &v.phi_wpn_att[en])) << en;
      EXPECT_FALSE(hw_drive::shows(ATTACH, slot_spot(en, t, Z), &v.z_wpn_att[other])) << other;
    }
  }
}

// Clearing takes the file name, position and kind, and leaves the three angles, the control and
// the part. Every field starts with a value other than 0, so a field cleared by mistake shows.
TEST_F(WeaponWindows, ClearingKeepsAnglesControlAndPartAndAChosenFileBringsItsKind) {
  weapon_file("bomb.wpn", 19);
  const int en = 3;
  std::snprintf(v.wpn_name[en], sizeof v.wpn_name[en], "old.wpn");
  v.z_wpn_att[en] = 1, v.x_wpn_att[en] = 2, v.y_wpn_att[en] = 3;
  v.psi_wpn_att[en] = 4, v.the_wpn_att[en] = 5, v.phi_wpn_att[en] = 6;
  v.wpn_att_con[en] = 5, v.wpn_att_prt[en] = 8, v.wpn[en].type = 21;
  const hw_spot clear = slot_spot(en, 0, CLEAR);
  hw_drive::press(ATTACH, clear.x, clear.y);
  EXPECT_EQ(name_of(v.wpn_name[en], 500), "");
  EXPECT_EQ(v.z_wpn_att[en] + v.x_wpn_att[en] + v.y_wpn_att[en], 0.0f);
  EXPECT_EQ(v.wpn[en].type, 0);
  EXPECT_EQ(v.psi_wpn_att[en], 4);
  EXPECT_EQ(v.the_wpn_att[en], 5);
  EXPECT_EQ(v.phi_wpn_att[en], 6);
  EXPECT_EQ(v.wpn_att_con[en], 5);
  EXPECT_EQ(v.wpn_att_prt[en], 8);

  const hw_spot file = slot_spot(en, 0, WEAPON_FILE);
  // Only the file name goes into the slot, not the folder; kind 19 can only have come from the
  // file written at the top.
  hw_support::rec().chosen.push_back({"bomb.wpn", wpn_path + "bomb.wpn"});
  hw_drive::press(ATTACH, file.x - 17.0f, file.y + 3.0f);
  EXPECT_EQ(name_of(v.wpn_name[en], 500), "bomb.wpn");
  EXPECT_EQ(v.wpn[en].type, 19);
  // A cancelled dialog reads the slot's file again.
  v.wpn[en].type = 0;
  hw_support::rec().chosen.push_back({"", ""});
  hw_drive::press(ATTACH, file.x - 17.0f, file.y + 3.0f);
  // The cancelled dialog counts too.
  EXPECT_EQ(hw_support::rec().dialogs, 2);
  EXPECT_EQ(v.wpn[en].type, 19);
}

TEST_F(WeaponWindows, ThePartListShowsOnlyForTheControlsFlapToStab) {
  // Slot 14 is the third row of the second tab.
  const int en = 14;
  set.wdefW_tab = 1;
  const hw_spot part = slot_spot(en, 1, PART), con = slot_spot(en, 1, CONTROL);
  const struct {
    int control;
    bool shown;
  } cases[] = {{0, false}, {1, true}, {11, true}, {12, false}, {17, false}};
  // The ends of the range, 1 and 11, and their neighbours 0 and 12 just outside it.
  for (const auto& c : cases) {
    v.wpn_att_con[en] = c.control;
    v.wpn_att_prt[en] = 2;
    // Where the list is not shown the pick hits nothing, so the part stays at 2.
    hw_drive::pick(ATTACH, part.x, part.y, 16);
    EXPECT_EQ(v.wpn_att_prt[en], c.shown ? 16 : 2) << c.control;
  }
  hw_drive::pick(ATTACH, con.x, con.y, 17);
  EXPECT_EQ(v.wpn_att_con[en], 17);
}

TEST_F(WeaponWindows, TheKindDecidesWhichFieldsShow) {
  // The pod, missile and tank rows all edit total_weapon_mass_max, each at its own spot. Where the
  // field appears therefore tells which kind the window takes the weapon for.
  const hw_wpn_row &laser = kTab0[6], &gun = kTab0[10], &pod = kTab0[18], &missile = kTab0[21],
                   &drag = kTab0[24], &cg = kTab0[4], &tank = kTab0[26], &tank_fuel = kTab0[27];
  const struct {
    int type;
    bool laser, gun, pod, missile, tank, fins;
  } cases[] = {
      {1, true, false, false, false, false, false},  {2, true, false, false, false, false, false},
      {3, false, true, false, false, false, false},  {4, false, false, true, false, false, false},
      {8, false, false, false, true, false, true},   {22, false, false, false, true, false, true},
      {23, false, false, false, false, true, true},
  };
  wpn_struct& w = v.wpn[24];
  for (const auto& c : cases) {
    w.type = c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, laser.at, &w.las_range), c.laser) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, gun.at, &w.bul_muzzle_speed), c.gun) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, pod.at, &w.total_weapon_mass_max), c.pod) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, missile.at, &w.total_weapon_mass_max), c.missile) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, drag.at, &w.mis_drag_co), c.missile) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, cg.at, &w.cgZ), c.missile) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, tank.at, &w.total_weapon_mass_max), c.tank) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, tank_fuel.at, &w.fuel_warhead_mass_max), c.tank) << c.type;
    EXPECT_EQ(hw_drive::shows(EDITOR, fin_spot(3, FIN_SEMILEN), &w.mis_fin_semilen[3]), c.fins) << c.type;
    EXPECT_TRUE(hw_drive::shows(EDITOR, kTab0[0].at, &w.added_mass)) << c.type;
    const hw_wpn_row& warhead = kTab0[23];
    w.warhead_type = 0;
    // The warhead list follows the missile kinds: starting from 0, the pick gives 2 for types 8
    // and 22 and changes nothing for the others.
    hw_drive::pick(EDITOR, warhead.at.x, warhead.at.y, 2);
    EXPECT_EQ(w.warhead_type, c.missile ? 2 : 0) << c.type;
    // Drawing and picking must not alter the kind itself.
    EXPECT_EQ(w.type, c.type);
  }
  // A kind button sets the kind.
  hw_drive::box(EDITOR, {kKindX, kKind[4].y, 0, 0});
  // The fifth button sets type 8, so a button's index is not its type number.
  EXPECT_EQ(w.type, 8);
}

// The second value follows the first on each click, except that 90 becomes -90. A click on the
// tens turns 35 into 45 and the second value from 7 into 45; 80 becomes 90 and the second value
// -90.
TEST_F(WeaponWindows, AFirstDihedralOf90MakesTheSecondFinPointDown) {
  wpn_struct& w = v.wpn[24];
  w.type = 9;
  const struct {
    int fin;
    float before, after, second;
  } cases[] = {{0, 80, 90, -90}, {2, 35, 45, 45}, {3, -10, 0, 0}};
  for (const auto& c : cases) {
    w.mis_fin_dihed[c.fin][0] = c.before;
    w.mis_fin_dihed[c.fin][1] = 7;
    hw_drive::digit(EDITOR, fin_spot(c.fin, FIN_DIHED), 0, true);
    EXPECT_FLOAT_EQ(w.mis_fin_dihed[c.fin][0], c.after) << c.fin;
    EXPECT_FLOAT_EQ(w.mis_fin_dihed[c.fin][1], c.second) << c.fin;
  }
}

TEST_F(WeaponWindows, AFinAirfoilNameIsStoredOnlyWhenItFits) {
  wpn_struct& w = v.wpn[24];
  w.type = 14;
  std::snprintf(w.mis_afl[1], sizeof w.mis_afl[1], "old.afl");
  testkit::clear_alerts();
  // Forty letters need 41 bytes with the terminator.
  const std::string too_long(40, 'a');
  for (const std::string& name : {too_long, std::string("fin.afl")}) {
    hw_support::rec().chosen.push_back({name, app_path + "Airfoils:" + name});
    hw_drive::press(EDITOR, fin_foil(1).x - 17.0f, fin_foil(1).y + 3.0f);
  }
  // Two names were chosen and one alert came up, for the long one.
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(name_of(w.mis_afl[1], 40), "fin.afl");
  // Choosing a fin airfoil stores its name and loads no airfoil.
  EXPECT_TRUE(hw_drive::foil_loads().empty());
}

// One weapon taken through the five file actions in turn; each part relies on the name, file and
// counts left by the one before.
TEST_F(WeaponWindows, SaveAsSaveNewAndOpen) {
  auto& r = hw_support::rec();
  wpn_struct& w = v.wpn[24];
  w.type = 15;
  // Save is not there while the weapon has no name: the press writes nothing
  // (a write, even a failed one, would clear the mark the press set).
  hw_drive::strings().clear();
  press_button(SAVE);
  EXPECT_FALSE(hw_drive::drew(HW_text(617)));
  EXPECT_EQ(set.wpn_mod, 1);
  EXPECT_EQ(r.dialogs, 0);
  EXPECT_TRUE(hw_support::bytes(wpn_path + "new.wpn").empty());
  // A cancelled Save As keeps the name empty and writes nothing.
  r.chosen.push_back({"", ""});
  press_button(SAVE_AS);
  EXPECT_EQ(r.dialogs, 1);
  EXPECT_EQ(set.weapn_name[0], 0);
  EXPECT_TRUE(hw_support::bytes(wpn_path + "new.wpn").empty());

  // A name typed without the extension gets it.
  r.chosen.push_back({"new", wpn_path + "new"});
  press_button(SAVE_AS);
  EXPECT_EQ(name_of(set.weapn_name, 500), "new.wpn");
  EXPECT_EQ(kind_in("new.wpn"), 15);
  // Cleared by the hook from SetUp, which runs when the weapon has been written.
  EXPECT_EQ(set.wpn_mod, 0);

  // Save writes at once, and every slot carrying the file takes it.
  for (int en : {2, 7}) std::snprintf(v.wpn_name[en], sizeof v.wpn_name[en], "new.wpn");
  // Slot 4 carries another file, so its kind 1 must survive the save.
  std::snprintf(v.wpn_name[4], sizeof v.wpn_name[4], "other.wpn");
  v.wpn[4].type = 1;
  w.type = 20;
  hw_drive::strings().clear();
  press_button(SAVE);
  EXPECT_TRUE(hw_drive::drew(HW_text(617)));
  // Still the two Save As dialogs: Save asks nothing once the weapon has a name.
  EXPECT_EQ(r.dialogs, 2);
  EXPECT_EQ(kind_in("new.wpn"), 20);
  EXPECT_EQ(v.wpn[2].type, 20);
  EXPECT_EQ(v.wpn[7].type, 20);
  EXPECT_EQ(v.wpn[4].type, 1);
  EXPECT_EQ(set.wpn_mod, 0);

  press_button(NEW);
  EXPECT_EQ(w.type, 0);
  EXPECT_EQ(set.weapn_name[0], 0);
  // A new weapon counts as unsaved from the start.
  EXPECT_EQ(set.wpn_mod, 1);

  r.chosen.push_back({"new.wpn", wpn_path + "new.wpn"});
  press_button(OPEN);
  // New had set the kind to 0, so 20 comes from the file Save wrote.
  EXPECT_EQ(w.type, 20);
  EXPECT_EQ(name_of(set.weapn_name, 500), "new.wpn");
}

// The remaining three tabs of the editor window: 1 for the stages, 2 for guidance, 3 for the body.
TEST_F(WeaponWindows, StagesGuidanceAndBodyTabs) {
  wpn_struct& w = v.wpn[24];
  set.wbldW_tab = 1;
  for (int s = 0; s < 3; s++) {
    EXPECT_TRUE(hw_drive::shows(EDITOR, stage_thrust(s), &w.mis_thrust[s])) << s;
    EXPECT_TRUE(hw_drive::shows(EDITOR, stage_duration(s), &w.mis_duration[s])) << s;
  }
  set.wbldW_tab = 2;
  w.mis_cone_width = 500;
  hw_drive::pass(EDITOR);
  // One pass without a press holds the width to its upper limit, from 500 to 180.
  EXPECT_EQ(w.mis_cone_width, 180);
  EXPECT_TRUE(hw_drive::shows(EDITOR, kGuidance[CRAT_RATE], &w.mis_crat_per_degpersec));
  // Emptied here so that only the pass on the body tab is counted.
  hw_support::rec().bodies.clear();
  set.wbldW_tab = 3;
  hw_drive::pass(EDITOR);
  // Exactly one update in the pass: part 24 with 12 stations of 18 points.
  EXPECT_EQ(hw_support::rec().bodies, (std::vector<std::vector<int>>{{24, 12, 18}}));
}

}  // namespace
