// The ECAM rotorcraft page: its five warnings in order, what a warning
// shows, speaks and lights, the quiet window, and the value lines.
#include "simulator/panel/glass/tests/ecam_support.h"

using namespace ecam_support;
using entry_support::slot;

namespace {

// Each test sets the flight and rotor state, calls draw, then reads back what the page recorded:
// texts, value lines, speech and the warning fields.
class EcamRotorcraftPage : public EcamTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so the gear and segment values below stand over whatever it
    // leaves.
    EcamTest::SetUp();
    flt[0].gear_handle = 1.0f;  // down
    veh[0].semilen_SEG[1] = 5.0f;
  }
  // Splits the flapping 0.6 to 0.8 over the two cyclic axes, so the root of their summed squares
  // is the figure passed in: 7.5 gives 4.5 and 6.0, which combine to 7.5 again.
  void rotor(float pitch_deg, float rpm, float flapping) {
    flt[0].POINT_pitch_deg_use[1] = pitch_deg;
    flt[0].POINT_tac_rad[1] = rpm * con.rpmtorsc;
    flt[0].cyclic_elev_blad_alph[1] = flapping * 0.6f;
    flt[0].cyclic_ailn_blad_alph[1] = flapping * 0.8f;
  }
  // Texts and value lines start afresh on each call, but speech is not cleared, so utterances add
  // up over several draws.
  void draw() {
    entry_support::clear();
    values().clear();
    slot(195);
    update_ECAM_display();
  }
  // The label must match with its trailing spaces. A missing line returns a readable text, so the
  // comparison fails with a clear message.
  std::string value_of(const std::string& label) {
    for (const value_call& v : values())
      if (v.label == label) return v.text();
    return "(no line)";
  }
};

TEST_F(EcamRotorcraftPage, TheFirstConditionThatHoldsSetsTheWarning) {
  struct warning_case {
    float pitch, rpm, flapping, kts, gear;
    int level;
    const char* text;
  };
  // Rows sit on both sides of a limit: gear up warns at 80 kt but not at 80.5, gear down at 131
  // but not at 130, and flapping of 6.5 at 60 rpm but not at 40.
  const warning_case cases[] = {
      {7, 200, 8, 60, 0, 1, "Collective High"},  // wins over flapping and gear
      {6, 60, 7.5f, 0, 1, 2, "Flapping Critical"},
      {6, 40, 6.5f, 0, 1, 0, ""},
      {6, 60, 6.5f, 0, 1, 3, "Flapping Warning"},
      {0, 300, 0, 50, 0, 4, "Gear Up"},
      {0, 300, 0, 80, 0, 4, "Gear Up"},
      {0, 300, 0, 80.5f, 0, 0, ""},
      {0, 300, 0, 130, 1, 0, ""},
      {0, 300, 0, 131, 1, 5, "Gear Down"},
  };
  for (const warning_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pitch << " deg " << c.rpm << " rpm " << c.flapping << " flapping "
                                    << c.kts << " kt");
    rotor(c.pitch, c.rpm, c.flapping);
    flt[0].v_ind_kts = c.kts;
    flt[0].gear_handle = c.gear;
    // Without this reset a warning from an earlier row would leave its time behind, and the zero
    // check of a quiet row would fail.
    set.master_caution_timeout = 0.0f;
    draw();
    EXPECT_EQ(set.ecam_warning, c.level);
    if (c.level) {
      EXPECT_EQ(ecam_warn_str(), c.text);
      EXPECT_FLOAT_EQ(set.master_caution_timeout, mnw.totl_time + 0.1f);
    } else {
      EXPECT_EQ(set.master_caution_timeout, 0.0f);
    }
  }
}

TEST_F(EcamRotorcraftPage, AWarningTakesTheWholePageOnEveryPageValue) {
  flt[0].v_ind_kts = 60.0f;
  flt[0].gear_handle = 0.0f;
  // Values with no page of their own, 7 and -2, must warn too. Keep -2 last, as the check after
  // the loop expects it.
  for (int mode : {0, 1, 2, 3, 4, 7, -2}) {
    nav.mode_ecam = mode;
    draw();
    ASSERT_EQ(rec().texts.size(), 1u) << mode;
    EXPECT_EQ(rec().texts[0].s, "Gear Up");
    EXPECT_EQ(rec().texts[0].x, -70.0f);
    EXPECT_EQ(rec().texts[0].y, 40.0f);
    EXPECT_TRUE(values().empty());
  }
  EXPECT_EQ(nav.mode_ecam, -2);  // the page never changes the selection
  // Cleared: the value lines come back and the text is kept for the next.
  flt[0].gear_handle = 1.0f;
  nav.mode_ecam = 0;
  draw();
  EXPECT_EQ(set.ecam_warning, 0);
  EXPECT_EQ(ecam_warn_str(), "Gear Up");
  EXPECT_EQ(values().size(), 9u);
  EXPECT_EQ(rec().text("Gear Up"), nullptr);
}

TEST_F(EcamRotorcraftPage, InsideTheQuietWindowNothingIsRaised) {
  flt[0].v_ind_kts = 60.0f;
  flt[0].gear_handle = 0.0f;
  // A level left from before shows that the draw resets it to 0 rather than leaving it alone.
  set.ecam_warning = 4;
  set.warning_suppress_timeout = mnw.totl_time;  // not yet passed
  // The pulse is on, so the silence comes from the quiet window and not from a missing pulse.
  mnw.puff05 = 1;
  draw();
  EXPECT_EQ(set.ecam_warning, 0);
  EXPECT_TRUE(spoken().empty());
  EXPECT_EQ(set.master_caution_timeout, 0.0f);
  EXPECT_EQ(values().size(), 9u);
}

TEST_F(EcamRotorcraftPage, TheWarningIsSpokenOnEveryPulsedCall) {
  flt[0].v_ind_kts = 60.0f;
  flt[0].gear_handle = 0.0f;
  mnw.puff05 = 0;
  draw();
  draw();
  EXPECT_TRUE(spoken().empty());
  // Two rotorcraft slots drawn in a pulse frame: two utterances.
  mnw.puff05 = 1;
  draw();
  draw();
  ASSERT_EQ(spoken().size(), 2u);
  for (const speech_call& s : spoken()) {
    EXPECT_EQ(s.text, "Gear Up");
    EXPECT_EQ(s.can_write, 0);
  }
  // No power, no page: nothing spoken, the level kept.
  flt[0].ENGN_bat_volt[0] = 0.05f;
  draw();
  EXPECT_EQ(spoken().size(), 2u);
  EXPECT_EQ(set.ecam_warning, 4);
}

TEST_F(EcamRotorcraftPage, ValueLines) {
  flt[0].ENGN_OILP[0] = 0.5f;
  veh[0].max_OILP = 100.0f;
  flt[0].ENGN_bat_amp[0] = 2.0f;
  flt[0].ENGN_MPR[0] = 28.5f;
  flt[0].alpha = -4.0f;
  flt[0].cyclic_elev_command[1] = 3.0f;
  flt[0].vert_disc_cant_vector[1] = 80.0f;  // spindle tilted forward

  nav.mode_ecam = 2;
  draw();
  std::vector<std::string> labels;
  for (const value_call& v : values()) labels.push_back(v.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Engine RPM        ", "Rotor  RPM        ", "Spindle F/A       ",
                                              "Spindle S/S       ", "Rotor Torque      ", "Manifold Pressure ",
                                              "Water Temp        ", "Pitch Hold        "}));
  for (const value_call& v : values()) {
    EXPECT_EQ(v.label.size(), 18u);
    EXPECT_EQ(v.x, -70.0f);
  }
  // Eight lines from 40 down to -30 are seven steps of 10.
  EXPECT_EQ(values().front().y, 40.0f);
  EXPECT_EQ(values().back().y, -30.0f);
  EXPECT_EQ(value_of("Pitch Hold        "), "0000");
  EXPECT_EQ(value_of("Spindle F/A       "), "000.0");
  EXPECT_EQ(value_of("Manifold Pressure "), "028.5");

  struct line_case {
    int page;
    const char* label;
    const char* text;
  };
  // Figures are cut, not rounded: the manifold pressure of 28.5 reads 028.5 on page 2 but 0028
  // here, without decimals.
  const line_case cases[] = {
      {0, "Battery Voltage   ", "0014"},  {0, "Hi Pressure Fuel  ", "0050"},
      {0, "Lo Pressure Fuel  ", "0012"},  {0, "Alternator R Amps ", "0040"},
      {0, "Charging Amps     ", "0080"},  {3, "Airspeed Hold     ", "0000"},
      {3, "Fuse RTA          ", "0000"},  {4, "Manifold Pressure ", "0028"},
  };
  for (const line_case& c : cases) {
    nav.mode_ecam = c.page;
    draw();
    EXPECT_EQ(value_of(c.label), c.text) << c.page << " " << c.label;
  }
  nav.mode_ecam = 4;
  draw();
  // Stops the test here if the count is wrong, before the lines are indexed.
  ASSERT_EQ(values().size(), 6u);
  EXPECT_EQ(values()[2].label, "Engine Power-Trq  ");
  EXPECT_EQ(values()[3].label, "Manifold Pressure ");

  // A stopped rotor: mu against a tip speed of 0.1 m/s.
  nav.mode_ecam = 1;
  flt[0].POINT_tac_rad[1] = 0.0f;
  // 0.01235 over the floor of 0.1 is 0.1235, cut to 0.123.
  flt[0].V_msc = 0.01235f;
  draw();
  EXPECT_EQ(value_of("Mu                "), "0.123");
  // With the length of 5.0 from SetUp the tip moves at -0.005, which is held to -0.1. The negative
  // airspeed over it gives 0.1235 again, as the signs cancel.
  flt[0].POINT_tac_rad[1] = -0.001f;  // turning backwards: -0.1
  flt[0].V_msc = -0.01235f;
  draw();
  EXPECT_EQ(value_of("Mu                "), "0.123");
  // No warning holds and the power is on, so the empty page is due to the page number alone.
  nav.mode_ecam = 9;
  draw();
  EXPECT_TRUE(values().empty());
  EXPECT_TRUE(rec().texts.empty());
}

}  // namespace
