// The vectoring and rotors window: thrust vectoring (equipment, tilt ranges,
// vector arm, rate) and the rotor controls (cyclic authority, fixed disc
// tilt, flapping arm, delta-3, puffers, collective and cyclic mixing, trim).
#include "apps/hullwright/hw_windows.h"
#include "platform/hl_types.h"


namespace {
// Each minimum and maximum pair shares one caption: the minimum field at x 650 carries the phrase
// and the maximum at x 700 carries only kDeg. Changing one column without the other breaks the
// sentence on screen.
const char kNaceTilt[] = "vector minimum and maximum angles that the nacelle (vector arm) tilts";
const char kDeg[] = "|(deg)";
const char kDiscVector[] = "vector minimum and maximum angles that the thrust vector itself tilts";
const char kWarning[] =
    " { Tilting the rotor disc by a fixed angle, without cyclic input, needs very large forces and does "
    "nothing against the extra lift of the advancing blade. It is here to experiment with, not for a "
    "design meant to fly.";
}  // namespace

namespace hw_vectoring {
// The window compares a row's index with constants such as CYCLIC_ELEV and DISC_ELEV, so the rows
// must stay in the order of those constants. A row moved here alone would get another row's
// caption or clear the wrong pair. The two disc tilt rows have a null literal because their
// captions are put together when the window is drawn.
const hw_row kRows[FIELDS] = {
    {{30, 665, 0, 0}, 'b', 0, 0, 248, HW_IFIELD(vect_EQ)},
    {{30, 615, 0, 0}, 'b', 0, 0, 265, HW_IFIELD(auto_rpm_with_tvec)},
    {{30, 565, 0, 0}, 'b', 0, 0, 342, HW_IFIELD(hide_prop_at_90_vect)},
    {{650, 665, 3, 1}, 's', 0, 0, -1, HW_LFIELD(kNaceTilt, vect_min_nace)},
    {{700, 665, 4, 1}, 's', 0, 0, -1, HW_LFIELD(kDeg, vect_max_nace)},
    {{650, 615, 3, 1}, 's', 0, 0, -1, HW_LFIELD(kDiscVector, vect_min_disc)},
    {{700, 615, 4, 1}, 's', 0, 0, -1, HW_LFIELD(kDeg, vect_max_disc)},
    {{650, 565, 3, 1}, 's', 0, 0, 249, HW_FIELD(vectarmZ)},
    {{700, 565, 3, 1}, 's', 0, 0, 341, HW_FIELD(vectarmY)},
    {{860, 665, 2, 0}, 'n', 0, 0, 508, HW_FIELD(vect_rate)},
    {{180, 465, 3, 1}, 'n', 0, 0, 250, HW_FIELD(cyclic_def_elev)},
    {{230, 465, 3, 1}, 'n', 0, 0, 251, HW_FIELD(cyclic_def_ailn)},
    {{180, 415, 3, 1}, 'n', 0, 0, -1, HW_LFIELD(nullptr, disc_tilt_elev)},
    {{230, 415, 3, 1}, 'n', 0, 0, -1, HW_LFIELD(nullptr, disc_tilt_ailn)},
    {{100, 365, 3, 1}, 'n', 0, 0, 252, HW_FIELD(flap_arm)},
    {{270, 365, 3, 1}, 'n', 0, 0, 253, HW_FIELD(delta3)},
    {{120, 265, 7, 0}, 'n', 0, 0, 254, HW_FIELD(puff_LMN[1])},
    {{120, 215, 7, 0}, 'n', 0, 0, 255, HW_FIELD(puff_LMN[0])},
    {{120, 165, 7, 0}, 'n', 0, 0, 256, HW_FIELD(puff_LMN[2])},
    {{320, 265, 6, 0}, 'n', 0, 0, 257, HW_FIELD(puff_xyz[2])},
    {{320, 215, 6, 0}, 'n', 0, 0, 258, HW_FIELD(puff_xyz[0])},
    {{320, 165, 6, 0}, 'n', 0, 0, 259, HW_FIELD(puff_xyz[1])},
    {{230, 65, 3, 1}, 's', 0, 0, 260, HW_FIELD(stab_delinc_to_Vne)},
    {{630, 465, 3, 1}, 'n', 0, 0, 261, HW_FIELD(tail_with_coll)},
    {{630, 415, 3, 1}, 'n', 0, 0, 262, HW_FIELD(diff_coll_with_roll)},
    {{630, 365, 3, 1}, 'n', 0, 0, 263, HW_FIELD(diff_coll_with_hdng)},
    {{630, 315, 3, 1}, 'n', 0, 0, 330, HW_FIELD(diff_coll_with_ptch)},
    {{630, 265, 3, 1}, 'n', 0, 0, 264, HW_FIELD(diff_cycl_with_hdng_lon)},
    {{630, 215, 3, 1}, 'n', 0, 0, 331, HW_FIELD(diff_cycl_with_hdng_lat)},
    {{630, 115, 3, 1}, 's', 0, 0, 266, HW_FIELD(rotor_trim_max_fwd)},
    {{630, 65, 3, 1}, 's', 0, 0, 267, HW_FIELD(rotor_trim_max_aft)},
};
}  // namespace hw_vectoring

void HW_vectoring_window() {
  using namespace hw_vectoring;
  // The panels are stacked with gaps of 10: 10 + 100 + 10 gives 120, then 120 + 190 + 10 gives
  // 320. A changed height therefore means moving the panels that follow it in the column.
  HW_panel(10, 10, 420, 100, HW_text(453));
  HW_panel(10, 120, 420, 190, HW_text(452));
  HW_panel(10, 320, 420, 190, HW_text(451));
  HW_panel(10, 520, -1, -1, HW_text(450));
  HW_panel(440, 10, -1, 150, HW_text(456));
  HW_panel(440, 170, -1, 340, HW_text(455));
  // Static, so the joined text is built once and the pointer from c_str() stays valid for every
  // row that borrows it.
  static const std::string disc_label =
      std::string("PITCH then ROLL disc tilt WITHOUT cyclic input ") + kWarning;
  static const std::string disc_units = std::string("|(deg, applied by hand to tilt the disc)") + kWarning;
  veh_struct& v = veh[0];
  for (int k = 0; k < FIELDS; k++) {
    // A copy, since kRows is const and the disc tilt captions have to be filled in for this pass.
    hw_row r = kRows[k];
    if (k == DISC_ELEV) r.literal = disc_label.c_str();
    if (k == DISC_AILN) r.literal = disc_units.c_str();
    // Only a row that reports a change goes on to the clearing below; otherwise drawing the cyclic
    // rows would wipe the disc tilt on every pass.
    if (!HW_row(r)) continue;
    // Cyclic control and a fixed disc tilt exclude each other: the fields
    // drawn after the click already show the cleared pair.
    if (k == CYCLIC_ELEV || k == CYCLIC_AILN) v.disc_tilt_elev = v.disc_tilt_ailn = 0;
    // Any change counts, whatever the new value: stepping disc_tilt_elev from 0 to 1 zeroes both
    // cyclic fields. The cyclic rows come earlier in the table, so they show the zeroes only on
    // the next pass.
    if (k == DISC_ELEV || k == DISC_AILN) v.cyclic_def_elev = v.cyclic_def_ailn = 0;
  }
}
