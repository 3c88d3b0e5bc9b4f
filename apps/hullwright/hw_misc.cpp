// The miscellaneous window: the settings with no window of their own
// (movable mass, wing tilt, rocket assist, control mixing and speed limits,
// thrust-vector and differential-throttle authority, automatic systems, speed
// brake and drag chute). Every field is drawn every pass.
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "platform/hl_types.h"


namespace hw_misc {
// Lays out one settings window from a constant table and draws it in a single pass. A row holds
// the field's place and digits, a kind letter, two limits that only the 'r' rows fill (1 to 9999),
// a text number and the way to the value, so a field is moved here and not in the drawing code.
// The window function draws the group frames, then walks the table in order. Rows with an axis
// letter get a label built from their text and that letter, and it depends on the rows before
// them, so their order matters.
const hw_misc_row kRows[FIELDS] = {
    {{{905, 665, 6, 1}, 's', 0, 0, 436, HW_FIELD(mass_shift)}, 0},
    {{{925, 615, 5, 2}, 's', 0, 0, 437, HW_FIELD(mass_shift_dx)}, 0},
    {{{925, 565, 5, 2}, 's', 0, 0, 454, HW_FIELD(mass_shift_dz)}, 0},
    {{{915, 465, 5, 2}, 's', 0, 0, 499, HW_FIELD(wing_tilt_roll)}, 0},
    {{{915, 415, 5, 2}, 's', 0, 0, 522, HW_FIELD(wing_tilt_ptch)}, 0},
    {{{135, 665, 4, 1}, 's', 0, 0, 216, HW_FIELD(jato_Z)}, 'z'},
    {{{135, 615, 4, 1}, 's', 0, 0, 217, HW_FIELD(jato_Y)}, 'y'},
    {{{135, 565, 3, 0}, 'n', 0, 0, 218, HW_FIELD(jato_theta)}, 0},
    {{{135, 515, 7, 0}, 'n', 0, 0, 219, HW_FIELD(jato_thrust)}, 0},
    {{{135, 465, 3, 0}, 'n', 0, 0, 220, HW_FIELD(jato_dur)}, 0},
    {{{135, 415, 4, 2}, 'n', 0, 0, 221, HW_FIELD(jato_sfc)}, 0},
    {{{460, 665, 3, 1}, 's', 0, 0, 222, HW_FIELD(stab_roll)}, 0},
    {{{680, 665, 3, 2}, 's', 0, 0, 464, HW_FIELD(rudd_with_ailn_rat)}, 0},
    {{{460, 615, 3, 1}, 's', 0, 0, 223, HW_FIELD(stab_hdng)}, 0},
    {{{680, 615, 3, 2}, 's', 0, 0, 228, HW_FIELD(elev_with_flap_rat)}, 0},
    {{{460, 565, 3, 1}, 's', 0, 0, 224, HW_FIELD(ail1_pitch)}, 0},
    {{{670, 565, 4, 0}, 'r', 1, 9999, 393, HW_FIELD(ail1_vmax)}, 0},
    {{{460, 515, 3, 1}, 's', 0, 0, 226, HW_FIELD(ail2_pitch)}, 0},
    {{{670, 515, 4, 0}, 'r', 1, 9999, 229, HW_FIELD(ail2_vmax)}, 0},
    {{{460, 465, 3, 1}, 's', 0, 0, 225, HW_FIELD(ail1_flaps)}, 0},
    {{{670, 465, 4, 0}, 'r', 1, 9999, 371, HW_FIELD(spo1_vmax)}, 0},
    {{{460, 415, 3, 1}, 's', 0, 0, 227, HW_FIELD(ail2_flaps)}, 0},
    {{{670, 415, 4, 0}, 'r', 1, 9999, 648, HW_FIELD(spo2_vmax)}, 0},
    {{{610, 315, 3, 1}, 'n', 0, 0, 230, HW_FIELD(tvec_ptch)}, 0},
    {{{610, 265, 3, 1}, 'n', 0, 0, 231, HW_FIELD(tvec_roll)}, 0},
    {{{610, 215, 3, 1}, 'n', 0, 0, 232, HW_FIELD(tvec_hdng)}, 0},
    {{{610, 165, 3, 2}, 'n', 0, 0, 366, HW_FIELD(diff_thro_ptch)}, 0},
    {{{610, 115, 3, 2}, 'n', 0, 0, 367, HW_FIELD(diff_thro_roll)}, 0},
    {{{610, 65, 3, 2}, 'n', 0, 0, 233, HW_FIELD(diff_thro_hdng)}, 0},
    {{{690, 325, 0, 0}, 'b', 0, 0, 332, HW_IFIELD(phase_ptch_tvect_in_at_00)}, 0},
    {{{690, 305, 0, 0}, 'b', 0, 0, 318, HW_IFIELD(phase_ptch_tvect_in_at_90)}, 0},
    {{{690, 275, 0, 0}, 'b', 0, 0, 332, HW_IFIELD(phase_roll_tvect_in_at_00)}, 0},
    {{{690, 255, 0, 0}, 'b', 0, 0, 318, HW_IFIELD(phase_roll_tvect_in_at_90)}, 0},
    {{{690, 225, 0, 0}, 'b', 0, 0, 332, HW_IFIELD(phase_hdng_tvect_in_at_00)}, 0},
    {{{690, 205, 0, 0}, 'b', 0, 0, 318, HW_IFIELD(phase_hdng_tvect_in_at_90)}, 0},
    {{{900, 315, 3, 1}, 'n', 0, 0, 434, HW_FIELD(flap_roll)}, 0},
    {{{900, 265, 3, 1}, 'n', 0, 0, 435, HW_FIELD(flap_ptch)}, 0},
    {{{120, 330, 0, 0}, 'b', 0, 0, 234, HW_IFIELD(sbrk_on_td_EQ)}, 0},
    {{{120, 300, 0, 0}, 'b', 0, 0, 235, HW_IFIELD(fbrk_on_td_EQ)}, 0},
    {{{120, 270, 0, 0}, 'b', 0, 0, 326, HW_IFIELD(revt_on_td_EQ)}, 0},
    {{{275, 330, 0, 0}, 'b', 0, 0, 236, HW_IFIELD(sweep_with_flaps_EQ)}, 0},
    {{{275, 300, 0, 0}, 'b', 0, 0, -1, "|auto wing-sweep with vector", nullptr,
      [](veh_struct& v) { return &v.sweep_with_vect_EQ; }}, 0},
    {{{275, 270, 0, 0}, 'b', 0, 0, 325, HW_IFIELD(flaps_with_gear_EQ)}, 0},
    {{{275, 240, 0, 0}, 'b', 0, 0, 329, HW_IFIELD(flaps_with_vec_EQ)}, 0},
    {{{275, 210, 0, 0}, 'b', 0, 0, 237, HW_IFIELD(slat_with_stall_EQ)}, 0},
    {{{470, 330, 0, 0}, 'b', 0, 0, 319, HW_IFIELD(auto_trim_EQ)}, 0},
    {{{470, 300, 0, 0}, 'b', 0, 0, 238, HW_IFIELD(anti_ice_EQ)}, 0},
    {{{470, 270, 0, 0}, 'b', 0, 0, 239, HW_IFIELD(arresting_EQ)}, 0},
    {{{470, 240, 0, 0}, 'b', 0, 0, 241, HW_IFIELD(warn_gear_EQ)}, 0},
    {{{470, 210, 0, 0}, 'b', 0, 0, 295, HW_IFIELD(warn_lorot_EQ)}, 0},
    {{{160, 115, 4, 1}, 's', 0, 0, 242, HW_FIELD(brake_Z)}, 'z'},
    {{{160, 65, 4, 1}, 's', 0, 0, 243, HW_FIELD(chute_Z)}, 'z'},
    {{{220, 115, 4, 1}, 's', 0, 0, 244, HW_FIELD(brake_Y)}, 'y'},
    {{{220, 65, 4, 1}, 's', 0, 0, 245, HW_FIELD(chute_Y)}, 'y'},
    {{{400, 115, 3, 0}, 'n', 0, 0, 246, HW_FIELD(brake_area)}, 0},
    {{{380, 65, 5, 0}, 'n', 0, 0, 247, HW_FIELD(chute_area)}, 0},
};
}  // namespace hw_misc

// Frames and fields are tied only by their coordinates: a frame moved here leaves its fields
// behind in the table. The frames stack by sums such as 10 + 160 = 170, with the next one starting
// at 180, and the brake and chute rows at y 115 and 65 fall within the first.
void HW_misc_window() {
  HW_panel(10, 10, 490, 160, HW_text(448));
  HW_panel(10, 180, 490, 190, HW_text(447));
  HW_panel(10, 380, 300, -1, HW_text(445));
  HW_panel(510, 10, 285, 360, HW_text(449));
  HW_panel(320, 380, 475, -1, HW_text(446));
  HW_panel(805, 10, -1, 360, HW_text(494));
  HW_panel(805, 380, -1, 140, HW_text(493));
  HW_panel(805, 530, -1, -1, HW_text(649));
  for (const hw_misc::hw_misc_row& m : hw_misc::kRows) {
    if (!m.axis) {
      HW_row(m.row);
      continue;
    }
    // A position: its label names the axis. The second of a pair on one row
    // (the speed brake's and the chute's heights) stands under the first's
    // name, which would otherwise be drawn over the first's digits.
    hw_row r = m.row;
    bool pair = false;
    // Looks only at earlier rows. chute_Y at (220, 65) finds chute_Z at (160, 65), which has the
    // same y and an axis, so they pair if their texts read the same. The texts are compared as
    // strings because the numbers differ (245 and 243). jato_Z and jato_Y, at y 665 and 615, do
    // not pair.
    for (const hw_misc::hw_misc_row* p = hw_misc::kRows; p != &m; p++)
      pair = pair || (p->axis && p->row.at.y == r.at.y && HW_text(p->row.text) == HW_text(r.text));
    r.literal = xyz_name(HW_text(r.text), m.axis);
    // Declared outside the branch below because r.literal may point into it and must stay valid
    // until HW_row returns.
    std::string second;
    if (pair) {
      second = r.literal;
      // Keeps the '|' and what follows it, so "name|rest" becomes "|rest". Without a '|' the whole
      // label is erased.
      second.erase(0, second.find('|'));
      r.literal = second.c_str();
    }
    // With -1 the literal stands in for the text number, as in the table's own wing-sweep row.
    // Only the copy is changed, as the table is const.
    r.text = -1;
    HW_row(r);
  }
}
