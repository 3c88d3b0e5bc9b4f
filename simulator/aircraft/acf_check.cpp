// The design checks: the first entry that makes a design unflyable or
// physically meaningless is reported, and the check stops there.
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_io.h"

namespace {

// One message of the design checks: line is the number handed to the alert beside "IO_ACF", and l1
// to l3 are the sentences shown. An unused l3 is an empty string rather than null.
struct check_text {
  int line;
  const char* l1;
  const char* l2;
  const char* l3;
};

const char* const kNoCutout2 = "Enter a reasonable number (SPECIAL CONTROLS screen) for the maximum speed the ailerons will operate, enter 999 if they ALWAYS function.";
const char* const kNoCutoutSpo = "Enter a reasonable number (SPECIAL CONTROLS screen) for the maximum speed the spoilers will operate, enter 999 if they ALWAYS function.";
const char* const kPhysics = "This defies the immutable laws of physics!";
const char* const kPlease = "Please do not defy the immutable laws of physics!";
const char* const kReverse = "This aircraft has reverse-thrust capability as decided in the ENGINES screen.";
const char* const kSpoilers1 = "This aircraft has spoilers. This is no problem. BUT you have entered a Spoiler Cutout Speed of ZERO!";
const char* const kSpoilers2 = "This means that the spoilers will be INACTIVE at any speed above ZERO knots! In other words, the spoilers will NEVER function!";

// Each enumerator is the row number of its text in kChecks, so a new check needs its name here and
// its row there at the same position. TANKS has to stay last, because the static_assert takes the
// length of the table from it.
enum check_id {
  NO_TAIL, SAME_PITCH, FIXED_PITCH, VNE, EMPTY, MAX, EMPTY_OVER_MAX, JET_AREA, REV_ZERO, FWD_ZERO,
  REV_OVER_FWD, MANIFOLD, RPM_ZERO, IDLE_OVER_RED, POWER, JET_THRUST, ROCKET, AIL1_CUT, AIL2_CUT,
  SPO1_CUT, SPO2_CUT, FLAP_AND_AIL, FLAP_ZERO, TIRES, CG_LOW, CHORD, HUD, TANKS,
};

// Rows are found by position alone. The order follows check_id, not the order in which
// first_failure runs its tests, so moving a row without moving its enumerator would show the wrong
// message.
const check_text kChecks[] = {
    {428, "This plane has no tail number!", "You must have a tail number!", "This is needed for ATC, logbooks, etc."},
    {440, "This design is either a helicopter or a plane with a variable-pitch prop.",
     "The problem is, you have entered the same coarse and fine pitch!", "This will make prop or rotor control impossible!"},
    {441, "This design has a fixed-pitch prop, but you entered different fine and coarse pitches in the props screen!",
     "Duh-OH!", ""},
    {446, "You entered a Vne of zero!", "You need to change this or the plane will over-stress just sitting there!", ""},
    {451, "You have entered an empty weight of zero!", kPhysics, kPlease},
    {452, "You have entered a maximum weight of zero!", kPhysics, kPlease},
    {456, "You have selected an empty weight that is greater than the maximum weight for this airplane!",
     "I know some planes cannot carry much, but this is out of control!", ""},
    {466, "Do not enter zero as a compressor area for a jet engine!", "You are asking for thrust from zero area!",
     "I hate it when my users try to break the laws of physics!"},
    {471, kReverse,
     "But there is a problem: The max THROTTLE available for reverse thrust as decided in the ENGINES screen is ZERO PERCENT! OOPS!",
     "We won't get much reverse thrust when the maximum allowable throttle while in reverse is zero percent!"},
    {475, "Problem: The max THROTTLE available as decided in Hullwright is ZERO PERCENT! OOPS!",
     "Fix this in the ENGINES screen in Hullwright.", "If you are trying to make a glider, enter a number of engines of zero."},
    {480, kReverse,
     "But there is a problem: The max THROTTLE available for reverse thrust as decided in the ENGINES screen is GREATER THAN THE FORWARD THROTTLE! OOPS!",
     "We can't over-torque the engine like that in reverse! Fix this in the ENGINES screen."},
    {486, "You have entered a maximum manifold pressure in the ENGINES screen of 0!",
     "It is not possible for a reciprocating engine to operate at full power with zero manifold pressure!",
     "Enter a correct maximum manifold pressure in the ENGINES screen... probably 29.92 for normally-aspirated engines."},
    {494, "You have entered zero for some of the engine RPM parameters in the ENGINES screen!",
     "Do not tell me the props turn at zero rpm in flight!", ""},
    {497, "You entered an idle rpm greater then the maximum engine rpm in the ENGINES screen!", "That is not possible.",
     "You must fix this."},
    {500, "You requested a reciprocating or turbine engine in the ENGINES screen, but have entered an engine power of zero!",
     "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter that as the engine type.", ""},
    {505, "You requested a jet engine in the ENGINES screen, but have entered an engine thrust of zero!",
     "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as the engine type.", ""},
    {509, "You requested a rocket engine in the ENGINES screen, but have entered an engine thrust of zero!",
     "This is not good. To fly a glider, enter a number of engines of ZERO.", ""},
    {532, "This aircraft has an 'Aileron-1' set of ailerons. This is no problem. BUT you have entered an 'Aileron-1 Cutout Speed' of ZERO!",
     "This means that the ailerons will be INACTIVE at any speed above ZERO knots! In other words, aileron-set 1 will NEVER function!",
     kNoCutout2},
    {537, "This aircraft has an 'Aileron-2' set of ailerons. This is no problem. BUT you have entered an 'Aileron-2 Cutout Speed' of ZERO!",
     "This means that the ailerons will be INACTIVE at any speed above ZERO knots! In other words, aileron-set 2 will NEVER function!",
     kNoCutout2},
    {542, kSpoilers1, kSpoilers2, kNoCutoutSpo},
    {547, kSpoilers1, kSpoilers2, kNoCutoutSpo},
    {554, "You have entered both a flap and aileron for the same section of the wing!",
     "Any given section of the wing may have flaps, or ailerons, but not both!",
     "Make sure no element of any surface has both flaps and ailerons on it."},
    {560, "You have entered a maximum flap deflection of zero! This is illegal!",
     "If you have no flaps (which is just fine) then make sure you have no flap DETENTS as well!!",
     "Fix this in the controls screen of Hullwright"},
    {569, "You have entered some landing gear with tire radii of zero!", "This does not seem to make sense.",
     "Enter landing gear of type NONE for the wheels/skids that you are not using."},
    {573, "Your landing gear is tucked up too close to the CG.", "Or maybe your CG is too low.",
     "At any rate, the CG of the airplane is underground here."},
    {581, "This aircraft has a zero root chord for a flying surface!", "You cannot have an infinetly thin wing! IMPOSSIBLE!",
     "If you enter a SPAN for any flying surface then you must also have a root CHORD!"},
    {590, "You have specified in the Panel screen that you have a HOOPS HUD.",
     "But you have specified a HUD SIZE of ZERO inthat same screen!", "BAD! BAD!"},
    {601, "Look at the WEIGHT AND BALANCE window. Then look at the RATIO of fuel in each fuel tank.",
     "Those numbers indicate the fraction of your total fuel in each tank. Those ratios must all add up to 1.00... right now they do not!",
     "Your fuel must be 100% distributed across the fuel tanks!"},
};
// Catches a row or an enumerator added on one side alone. Two swapped rows still compile, so their
// order has to be compared by eye.
static_assert(sizeof kChecks / sizeof kChecks[0] == TANKS + 1);

// Shows the text of one failed check together with the path of the design, and changes nothing in
// the record. It indexes veh[p] directly and relies on ACF_check having tested the slot number
// first.
void report(int p, int is_batch, check_id id) {
  const check_text& c = kChecks[id];
  std::string fourth;
  // A batch run makes the failure fatal and an interactive one gets a message. The simulator
  // branch below overrides this choice, while the editor and the other programs keep it.
  int type = is_batch ? ALERT_FATAL : ALERT_MESSAGE;
  if (hl_program == PROGRAM_SIMULATOR) {
    // A message: the loader falls back on the default aircraft, so a bad
    // design (one saved in the preferences, say) cannot stop every start.
    fourth = std::string("Fix this problem in Hullwright. The plane in question is: ") + veh[p].path;
    type = ALERT_MESSAGE;
  } else if (hl_program == PROGRAM_AIRCRAFT_EDITOR) {
    fourth = std::string("I CAN READ AND WRITE THE FILE, but you must fix this before you can fly this aircraft in Aviora! ") +
             veh[p].path;
  }
  // In a program that is neither the simulator nor the aircraft editor the fourth sentence stays
  // empty.
  __MACIBM_alert(0, c.l1, c.l2, c.l3, fourth, type, "IO_ACF", c.line);
}

// The engine kinds whose propeller pitch, rpm and power are checked. Kinds 4 to 7 are left out:
// first_failure treats 4 and 5 as jets and 6 and 7 as rockets, and tests their thrust instead.
bool is_prop_kind(int k) { return k == 0 || k == 1 || k == 2 || k == 3 || k == 8; }

// The first failed check, or -1.
int first_failure(int p) {
  // The tests run in a fixed order and the first hit returns, so a design with several faults
  // shows them one at a time, a new one after each correction. Nothing is written to the record.
  const veh_struct& v = veh[p];

  // One character other than a space is enough to pass. The scan ends at the terminator or at the
  // end of the array, so an empty field and a field of spaces both count as blank.
  bool blank = true;
  for (int i = 0; i < (int)sizeof v.tailnum && v.tailnum[i]; i++)
    if (v.tailnum[i] != ' ') blank = false;
  if (blank) return NO_TAIL;

  // Each thrust point's own propeller is tested.
  for (int en = 0; en < intlim(v.num_thrustpoints, 0, 8); en++) {
    if (!is_prop_kind(v.engn_type[en])) continue;
    const int kind = v.prop_type[en];
    const float range = v.max_pitch[en] - v.min_pitch[en];
    // For these propeller kinds the maximum pitch must exceed the minimum by at least 0.01: 10.0
    // and 10.005 count as equal and fail, and so does a maximum below the minimum, whose range is
    // negative.
    if ((kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 7 || kind == 8) && range < 0.01f) return SAME_PITCH;
    if (kind == 0 && range > 0.01f) return FIXED_PITCH;
  }

  if (v.Vne_kts == 0.0f) return VNE;
  if (v.m_empty < 0.01f) return EMPTY;
  // Tested before the comparison with the empty weight, so a design with empty weight 1000 and
  // maximum 0 is told that the maximum is missing, not that the empty weight is too large. Equal
  // weights pass.
  if (v.m_max < 0.01f) return MAX;
  if (v.m_max < v.m_empty) return EMPTY_OVER_MAX;

  // With no engines the loop body never runs, which is how a glider passes with throttle, rpm and
  // power all zero. Apart from the engine type, the values tested belong to the whole aircraft, so
  // one engine of a kind is enough to require them.
  for (int en = 0; en < intlim(v.num_engines, 0, 8); en++) {
    const int k = v.engn_type[en];
    const bool jet = k == 4 || k == 5, recip = k == 0 || k == 1, rocket = k == 6 || k == 7;
    if (jet && v.face_jet < 0.001f) return JET_AREA;
    if (v.rev_thrust_EQ && v.throt_max_REV < 0.005f) return REV_ZERO;
    if (v.throt_max_FWD < 0.005f) return FWD_ZERO;
    // The margin of 0.005 absorbs rounding: with a forward maximum of 1.0, a reverse maximum of
    // 1.004 passes and 1.01 fails.
    if (v.rev_thrust_EQ && v.throt_max_REV > v.throt_max_FWD + 0.005f) return REV_OVER_FWD;
    if (recip && v.MP_max < 0.01f) return MANIFOLD;
    if (is_prop_kind(k)) {
      // Kind 3 may have an idle speed of zero, but its red line and both green limits must still
      // reach 1 like those of the other propeller kinds.
      if ((v.RSC_idlespeed_ENGN < 1.0f && k != 3) || v.RSC_redline_ENGN < 1.0f || v.RSC_mingreen_ENGN < 1.0f ||
          v.RSC_maxgreen_ENGN < 1.0f)
        return RPM_ZERO;
      if (v.RSC_redline_ENGN < v.RSC_idlespeed_ENGN) return IDLE_OVER_RED;
      if (v.power_max < 0.01f) return POWER;
    }
    if (jet && v.thrust_max < 0.01f) return JET_THRUST;
    // All three thrust figures are required; a rocket with one of them left at zero is refused
    // even if the other two are filled in.
    if (rocket && (v.rock_max_sl < 0.01f || v.rock_max_opt < 0.01f || v.rock_max_vac < 0.01f)) return ROCKET;
  }

  // First collects whether any element carries each surface, then tests the cutout speeds once. A
  // cutout speed of zero is therefore accepted on a design that lacks the surface.
  bool ail1 = false, ail2 = false, spo1 = false, spo2 = false;
  for (int part = 8; part <= 27; part++) {
    if (!have_this_part(p, part, 6)) continue;
    // The element count comes from the design, so it is held to 0 to 10 before it is used as an
    // index into the element arrays.
    for (int el = 0; el < intlim(v.els[part], 0, 10); el++) {
      ail1 = ail1 || v.ail1[part][el];
      ail2 = ail2 || v.ail2[part][el];
      spo1 = spo1 || v.spo1[part][el];
      spo2 = spo2 || v.spo2[part][el];
    }
  }
  if (ail1 && v.ail1_vmax < 0.01f) return AIL1_CUT;
  if (ail2 && v.ail2_vmax < 0.01f) return AIL2_CUT;
  if (spo1 && v.spo1_vmax < 0.01f) return SPO1_CUT;
  if (spo2 && v.spo2_vmax < 0.01f) return SPO2_CUT;

  // A second pass rather than a test inside the first, so that a zero cutout speed on any part is
  // reported ahead of an overlap. Only ailerons clash with flaps here; a spoiler on a flapped
  // element passes.
  for (int part = 8; part <= 27; part++) {
    if (!have_this_part(p, part, 6)) continue;
    for (int el = 0; el < intlim(v.els[part], 0, 10); el++)
      if (v.flap[part][el] && (v.ail1[part][el] || v.ail2[part][el])) return FLAP_AND_AIL;
  }

  // The number of detents is itself the index of the last one: with 3 detents the deflection read
  // is flap_dn[3]. The index is held to 7, and a design without flaps or detents skips the test.
  if (v.flapEQ && v.flap_detents > 0 && v.flap_dn[intlim(v.flap_detents, 0, 7)] == 0.0f) return FLAP_ZERO;

  // Parts 67 to 72 are the landing gear, the same range tyre_contact sums over. A part the design
  // does not have may keep a radius of zero.
  for (int part = 67; part <= 72; part++)
    if (have_this_part(p, part, 6) && v.tire_radius[part] < 0.001f) return TIRES;

  if (v.h_eqlbm < 0.01f) return CG_LOW;

  // The range reaches further than the 8 to 27 of the control surface loops, because parts up to
  // 43 need a root chord as well.
  for (int part = 8; part <= 43; part++)
    if (have_this_part(p, part, 6) && v.Croot[part] < 0.01f) return CHORD;

  if (v.has_HOOPS_HUD && (v.HUD_del_x < 1.0f || v.HUD_del_y < 1.0f)) return HUD;

  // Without fuel the ratios do not matter and are not read. Otherwise they must add up to 1 within
  // 0.005: 0.5, 0.25 and 0.25 pass, while three tanks at 0.33 give 0.99 and fail.
  if (v.m_fuel_tot > 0.0f) {
    float sum = 0.0f;
    for (int t = 0; t < intlim(v.num_tanks, 0, 3); t++) sum += v.tank_rat[t];
    if (sum < 0.995f || sum > 1.005f) return TANKS;
  }
  return -1;
}

}  // namespace

// Returns 1 for a design that passes and 0 otherwise. A slot number out of range gives 0 without
// any alert; a failed check gives 0 after its alert.
int ACF_check(int p, int is_batch) {
  if (p < 0 || p >= ACF_COUNT) return 0;
  const int failed = first_failure(p);
  // Zero is a real failure, NO_TAIL, so success has to be the negative value and this test must
  // include 0.
  if (failed >= 0) {
    report(p, is_batch, (check_id)failed);
    return 0;
  }
  // Reached only by a design that passed, so a refused one leaves these flags as they were. Both
  // start at 1 and are cleared by instrument types found in the 300 panel slots: type 90 clears
  // the first, and 528, 479 or 109 the second.
  if (hl_program == PROGRAM_SIMULATOR && p == 0) {
    nav.otto_ah_vac_ele = 1;
    nav.otto_dg_vac_ele = 1;
    for (int i = 0; i < 300; i++) {
      const int t = veh[p].ins_type[i];
      if (t == 90) nav.otto_ah_vac_ele = 0;
      if (t == 528 || t == 479 || t == 109) nav.otto_dg_vac_ele = 0;
    }
  }
  return 1;
}
