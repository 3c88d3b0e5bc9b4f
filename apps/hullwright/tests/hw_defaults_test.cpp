// A new design: its tail number, bodies, view and panel picture, and an
// emptied weapon slot.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_support.h"
#include "frame/hl_bitmap.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

class HullwrightDefaults : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(hw_support::start(testkit::scratch_folder())); }
};

TEST_F(HullwrightDefaults, TailNumbersAreNThreeDigitsTwoCapitalsAndDrawEveryDigitAndLetter) {
  const std::regex form("^N[0-9]{3}[A-Z]{2}$");
  std::set<char> digits, letters;
  char t[40];
  for (int k = 0; k < 1000; k++) {
    HW_new_tail_number(t);
    ASSERT_TRUE(std::regex_match(t, form)) << t;
    EXPECT_EQ(t[6], 0);
    for (int i = 1; i <= 3; i++) digits.insert(t[i]);
    letters.insert(t[4]);
    letters.insert(t[5]);
  }
  EXPECT_EQ(digits.size(), 10u);
  EXPECT_EQ(letters.size(), 26u);
  EXPECT_TRUE(std::regex_match(veh[0].tailnum, form)) << veh[0].tailnum;
}

TEST_F(HullwrightDefaults, NewDesignBodiesViewAndWeaponSlots) {
  set.acf_mod = set.wpn_mod = 1;
  C_to_C("Old.wpn", set.weapn_name);
  veh[0].wpn[24].type = 3;
  setup_base_acf();
  const veh_struct& v = veh[0];
  EXPECT_STREQ(v.name, "Untitled.acf");
  EXPECT_STREQ(v.path, "Untitled.acf");
  EXPECT_EQ(set.acf_mod, 0);
  EXPECT_EQ(set.wpn_mod, 0);
  EXPECT_STREQ(set.weapn_name, "");
  EXPECT_EQ(v.wpn[24].type, 0);
  // Radii: every part with a grid (weapons over parts 0..24) but the three
  // surfaces without elements and the gear.
  for (int en = 0; en < 73; en++) {
    const bool none = (en >= 25 && en <= 27) || en >= 67;
    EXPECT_EQ(v.body_r[en], none ? 0.0f : 2.0f) << en;
  }
  // The fuselage: 20 stations of 18 points, top at both ends of the ring,
  // bottom in its middle.
  for (int s = 0; s < 20; s++) {
    EXPECT_EQ(v.body_Z[44][s][0], (float)s);
    EXPECT_NEAR(v.body_X[44][s][0], 0.0f, 1e-5);
    EXPECT_NEAR(v.body_Y[44][s][0], 2.0f, 1e-5);
    EXPECT_NEAR(v.body_X[44][s][17], 0.0f, 1e-5);
    EXPECT_NEAR(v.body_Y[44][s][17], 2.0f, 1e-5);
    for (int r : {8, 9}) {
      EXPECT_NEAR(v.body_X[44][s][r], 0.0f, 1e-5);
      EXPECT_NEAR(v.body_Y[44][s][r], -2.0f, 1e-5);
    }
  }
  // Blades: weapon shapes in stations 0..11, their own 14-point rings behind.
  for (int en = 0; en < 8; en++)
    for (int s = 12; s < 20; s++) {
      EXPECT_NEAR(v.body_Y[en][s][0], 2.0f, 1e-5);
      EXPECT_NEAR(v.body_Y[en][s][13], 2.0f, 1e-5);
      EXPECT_NEAR(v.body_Y[en][s][6], -2.0f, 1e-5);
      EXPECT_NEAR(v.body_Y[en][s][7], -2.0f, 1e-5);
      EXPECT_EQ(v.body_Y[en][s][14], 0.0f);
    }
  for (int k = 0; k < 8; k++) EXPECT_EQ(v.HUD_ctr_y[k], 590.0f);
  EXPECT_EQ(v.HUD_ctr_y[8], 0.0f);
  EXPECT_EQ(v.part_eq[44], 1);
  for (int en = 67; en <= 69; en++) EXPECT_EQ(v.gear_type[en], 2);
  EXPECT_EQ(v.steer_gear, 67);
  EXPECT_EQ(v.ins_type[0], -1);
  EXPECT_STREQ(v.Rafl0[3], "Thin propeller.afl");
  EXPECT_STREQ(v.Tafl1[9], "Light aircraft wing.afl");
  EXPECT_STREQ(v.Rafl1[30], "Symmetric tail.afl");
  EXPECT_EQ(flt[0].dob_z, -10.0);
  EXPECT_EQ(flt[0].psi, 250.0f);
  EXPECT_EQ(flt[0].phi, -30.0f);
}

TEST_F(HullwrightDefaults, TheEditedWeaponsNewButtonClearsItsNameOnly) {
  C_to_C("Rocket.wpn", set.weapn_name);
  C_to_C("/somewhere/Rocket.wpn", set.weapn_path);
  set.wpn_mod = 1;
  setup_base_wpn(24);
  EXPECT_STREQ(set.weapn_name, "");
  EXPECT_STREQ(set.weapn_path, "/somewhere/Rocket.wpn");
  EXPECT_EQ(set.wpn_mod, 1);
}

// A new design's bare path has no folder of its own: the panel picture is
// its cockpit type's default.
TEST_F(HullwrightDefaults, NewDesignsPanelPictureIsTheGeneralDefault) {
  OGL_texbmp(tex_load, HW_PANEL_TEX, filt_magenta_key, "cockpit:-panels-:Panel_Airliner.png");
  const auto airliner = hw_support::tex_pixels(HW_PANEL_TEX);
  setup_base_acf();
  const auto shown = hw_support::tex_pixels(HW_PANEL_TEX);
  OGL_texbmp(tex_load, HW_PANEL_TEX, filt_magenta_key, "cockpit:-panels-:Panel_General.png");
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(shown == hw_support::tex_pixels(HW_PANEL_TEX));
  EXPECT_FALSE(shown == airliner);
}

}  // namespace
