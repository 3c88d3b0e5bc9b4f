// The weapon editor: one weapon file edited on its own in weapon slot 24,
// with its kind, masses and positions, gun or missile data and fins on the
// first tab, the rocket stages, the guidance and the body on the others.
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_weapon.h"

// Fills the last three columns of a row: the accessor for a float, no accessor for an int, and no
// list. The accessor takes the weapon as an argument, so the table is not tied to one slot.
#define WPN_FIELD(field) [](wpn_struct& w) { return &w.field; }, nullptr, 0

namespace hw_weapons {
const hw_spot kFileButton[FILE_BUTTONS] = {{100, 655, 0, 0}, {100, 630, 0, 0}, {100, 605, 0, 0}, {100, 580, 0, 0}};

// Each entry is the value stored in the weapon's type, the height of its button and its caption.
// The types are not consecutive, so an entry's index is not its type. Heights drop by 20 inside a
// group and by 40 between groups.
const hw_kind kKind[kKinds] = {
    {1, 545, 542},  {2, 525, 543},  {3, 485, 589},  {4, 445, 590},  {8, 405, 591},
    {9, 385, 592},  {10, 365, 593}, {14, 325, 594}, {15, 305, 595}, {19, 265, 596},
    {20, 245, 597}, {21, 225, 598}, {22, 205, 619}, {23, 165, 368},
};

constexpr int kAny0 = INT_MIN, kAny1 = INT_MAX;
// The two numbers before the accessor are the lowest and highest weapon type that show the row,
// both included. Rows for different types reuse the same places, as the three around y 515 for
// types 1 to 2, 3 and 4 do, so ranges at one place must not overlap. A field may have several
// rows: conv_range has one for types 1 to 2, one for 3 and one for 4, each with its own caption.
const hw_wpn_row kTab0[kTab0Rows] = {
    {{190, 65, 5, 1}, 'n', 0, 0, 620, 0, kAny0, kAny1, WPN_FIELD(added_mass)},
    {{400, 665, 5, 2}, 's', 0, 0, 544, 'z', kAny0, kAny1, WPN_FIELD(z_wpn_att)},
    {{400, 615, 5, 2}, 's', 0, 0, 545, 'x', kAny0, kAny1, WPN_FIELD(x_wpn_att)},
    {{400, 565, 5, 2}, 's', 0, 0, 546, 'y', kAny0, kAny1, WPN_FIELD(y_wpn_att)},
    {{610, 665, 5, 2}, 's', 0, 0, 547, 'z', 8, 22, WPN_FIELD(cgZ)},
    {{610, 615, 5, 2}, 's', 0, 0, 548, 'y', 8, 22, WPN_FIELD(cgY)},
    {{400, 515, 5, 0}, 's', 0, 0, 621, 0, 1, 2, WPN_FIELD(las_range)},
    {{410, 465, 4, 0}, 's', 0, 0, 622, 0, 1, 2, WPN_FIELD(conv_range)},
    {{420, 515, 3, 0}, 'r', 1, 999, 623, 0, 3, 3, WPN_FIELD(bul_rounds_per_sec)},
    {{400, 465, 5, 0}, 's', 0, 0, 624, 0, 3, 3, WPN_FIELD(bul_rounds)},
    {{410, 415, 4, 0}, 's', 0, 0, 625, 0, 3, 3, WPN_FIELD(bul_muzzle_speed)},
    {{410, 365, 4, 3}, 's', 0, 0, 626, 0, 3, 3, WPN_FIELD(total_weapon_mass_max)},
    {{400, 315, 5, 3}, 's', 0, 0, 627, 0, 3, 3, WPN_FIELD(bul_area)},
    {{410, 265, 4, 0}, 's', 0, 0, 628, 0, 3, 3, WPN_FIELD(conv_range)},
    {{420, 215, 3, 0}, 's', 0, 0, 629, 0, 3, 3, WPN_FIELD(gun_del_psi_deg_max)},
    {{420, 165, 3, 0}, 's', 0, 0, 630, 0, 3, 3, WPN_FIELD(gun_del_the_deg_max)},
    {{420, 515, 3, 0}, 'r', 1, 999, 631, 0, 4, 4, WPN_FIELD(bul_rounds_per_sec)},
    {{400, 465, 5, 0}, 's', 0, 0, 632, 0, 4, 4, WPN_FIELD(bul_rounds)},
    {{400, 415, 5, 2}, 's', 0, 0, 633, 0, 4, 4, WPN_FIELD(total_weapon_mass_max)},
    {{410, 365, 5, 1}, 's', 0, 0, 634, 0, 4, 4, WPN_FIELD(bul_area)},
    {{410, 315, 4, 0}, 's', 0, 0, 635, 0, 4, 4, WPN_FIELD(conv_range)},
    {{390, 515, 6, 0}, 'n', 0, 0, 636, 0, 8, 22, WPN_FIELD(total_weapon_mass_max)},
    {{600, 515, 6, 0}, 'n', 0, 0, 637, 0, 8, 22, WPN_FIELD(fuel_warhead_mass_max)},
    {{860, 515, 0, 0}, 'l', 0, 0, 639, 0, 8, 22, nullptr, [](wpn_struct& w) { return &w.warhead_type; }, 638},
    {{410, 465, 4, 3}, 'n', 0, 0, 640, 0, 8, 22, WPN_FIELD(mis_drag_co)},
    {{600, 465, 6, 0}, 'n', 0, 0, 641, 0, 8, 22, WPN_FIELD(mis_drag_chute_S)},
    {{650, 665, 6, 0}, 'n', 0, 0, 369, 0, 23, 23, WPN_FIELD(total_weapon_mass_max)},
    {{650, 615, 6, 0}, 'n', 0, 0, 370, 0, 23, 23, WPN_FIELD(fuel_warhead_mass_max)},
};

const hw_spot kFin[FIN_FIELDS] = {
    {0, 415, 4, 1}, {0, 365, 4, 1}, {60, 365, 4, 1}, {0, 315, 4, 1},
    {10, 265, 3, 1}, {10, 215, 3, 2}, {60, 215, 3, 1}, {10, 165, 3, 1},
};

// The three rate fields must follow the cone in one run, because the guidance tab finds them as
// CRAT_BORE + k.
const hw_spot kGuidance[GUIDANCE_FIELDS] = {{320, 215, 3, 0}, {260, 165, 5, 4}, {260, 115, 5, 4}, {260, 65, 5, 4}};
}  // namespace hw_weapons

namespace {
using namespace hw_weapons;

// The length is bounded by the array, so a field filled to its last byte without a terminator is
// not read past its end.
std::string text_of(const char* s, size_t size) { return std::string(s, strnlen(s, size)); }

// The name and path a dialog chose, kept when both fit their fields.
bool keep_file(const std::string& file, const std::string& path) {
  // Equality is refused too, which leaves a byte for the terminator. Both lengths are checked
  // before either field is touched, so a refusal leaves the old name and path whole.
  if (file.size() >= sizeof set.weapn_name || path.size() >= sizeof set.weapn_path) return false;
  // Zeroing first supplies the terminator and removes the tail of a longer earlier name.
  std::memset(set.weapn_name, 0, sizeof set.weapn_name);
  std::memset(set.weapn_path, 0, sizeof set.weapn_path);
  std::memcpy(set.weapn_name, file.data(), file.size());
  std::memcpy(set.weapn_path, path.data(), path.size());
  return true;
}

// The folder of a path, its separators the platform's, ending in one.
std::string folder_of(std::string path) {
  // Must run before the search, which looks only for a forward slash. A path such as a/b/c.wpn
  // gives a/b/, and one without a slash gives an empty string.
  set_dir_chars(path);
  const size_t cut = path.find_last_of('/');
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Where a weapon saved under `file` from folder `chosen_path` goes. The
// attachment window finds weapons by name, in the design's own "weapons"
// folder or the program's: saved anywhere else it could never be attached,
// so it lands in the program's, where the next weapon dialog opens too.
std::string weapon_home(const std::string& file, const std::string& chosen_path) {
  const std::string chosen = folder_of(chosen_path);
  const std::string own = folder_of(text_of(veh[0].path, sizeof veh[0].path)) + "weapons/";
  // All sides of the comparison have passed through folder_of or are built on its result, so they
  // are compared in the same form. An empty folder never matches and falls through to the
  // program's folder.
  if (!chosen.empty() && (chosen == folder_of(wpn_path + file) || chosen == own)) return chosen_path;
  wrk_path = wpn_path;
  return wpn_path + file;
}

// The first argument of IO_wpn is 1 to write and 0 to read. The target comes from the set fields,
// so keep_file has to succeed before this is called for a new name.
void write_weapon() {
  IO_wpn(1, 0, 24, text_of(set.weapn_name, sizeof set.weapn_name), text_of(set.weapn_path, sizeof set.weapn_path), 1);
}

void file_buttons() {
  if (BTN_action(kFileButton[NEW].x, kFileButton[NEW].y, 0, 0, HW_text(615))) setup_base_wpn(24);
  if (BTN_action(kFileButton[SAVE_AS].x, kFileButton[SAVE_AS].y, 0, 0, HW_text(616))) {
    // The dialog works on copies: a cancelled one leaves the name and writes nothing.
    std::string file = text_of(set.weapn_name, sizeof set.weapn_name);
    std::string path = text_of(set.weapn_path, sizeof set.weapn_path);
    // The name gets the weapon extension, or the file would not show among weapon files.
    if (dialog_opensave(999, 3, &file, &path)) {
      // The extension goes on both the name and the path, because weapon_home may return the
      // chosen path or build a new one from the name.
      file = HW_with_ext(file, ".wpn");
      if (keep_file(file, weapon_home(file, HW_with_ext(path, ".wpn")))) write_weapon();
    }
  }
  // The name is tested first, so without one the Save button is not even drawn.
  if (set.weapn_name[0] && BTN_action(kFileButton[SAVE].x, kFileButton[SAVE].y, 0, 0, HW_text(617))) write_weapon();
  if (BTN_action(kFileButton[OPEN].x, kFileButton[OPEN].y, 0, 0, HW_text(618))) {
    // A cancelled dialog, or a name or path too long for its field, leaves slot 24 as it was.
    std::string file, path;
    // The opened file is the one Save writes to.
    if (dialog_opensave(998, 3, &file, &path) && keep_file(file, path)) IO_wpn(0, 0, 24, file, path, 1);
  }
}

std::string axis_label(int text, char axis) { return axis ? std::string(xyz_name(HW_text(text), axis)) : HW_text(text); }

void row(const hw_wpn_row& r, wpn_struct& w) {
  // Tested against the type as it is now. The kind buttons are drawn before the rows, so picking
  // another kind changes the rows in the same pass.
  if (w.type < r.type_lo || w.type > r.type_hi) return;
  const std::string label = axis_label(r.text, r.axis);
  // Kinds n and s differ only in the sign flag given to BTN_flt. Kind l goes through the int
  // accessor and the others through the float one, so a row must supply the accessor its kind
  // uses; the other is null.
  switch (r.kind) {
    case 'n':
    case 's': BTN_flt(r.at.x, r.at.y, r.f(w), r.at.dig, r.at.dec, r.kind == 's', label); break;
    case 'r': BTN_flt_range(r.at.x, r.at.y, r.f(w), r.at.dig, r.at.dec, r.lo, r.hi, label); break;
    case 'l': BTN_textlist(r.at.x, r.at.y, r.i(w), HW_list(r.items), label); break;
    default: break;
  }
}

void fins(wpn_struct& w) {
  for (int f = 0; f < 4; f++) {
    // The four fins share one caption entry, and the flags tell label_part which fin is the first
    // and which the last.
    auto label = [&](int text) {
      std::string out;
      label_part(HW_text(text), &out, f == 0, f == 3);
      return out;
    };
    auto num = [&](fin_field k, float* var, int sign, int text) {
      const hw_spot s = fin_spot(f, k);
      return BTN_flt(s.x, s.y, var, s.dig, s.dec, sign, label(text));
    };
    num(FIN_Z, &w.mis_fin_z[f], 1, 549);
    num(FIN_CR, &w.mis_fin_cr[f], 0, 550);
    num(FIN_CT, &w.mis_fin_ct[f], 0, 551);
    num(FIN_SEMILEN, &w.mis_fin_semilen[f], 0, 552);
    num(FIN_SWEEP, &w.mis_fin_sweep[f], 1, 553);
    num(FIN_CONRAT, &w.mis_fin_conrat[f], 0, 554);
    num(FIN_STEER, &w.mis_fin_steer[f], 0, 555);
    if (num(FIN_DIHED, &w.mis_fin_dihed[f][0], 1, 556)) {
      // A pair at 90 degrees is one fin up and one down.
      const float d = w.mis_fin_dihed[f][0];
      // The second angle is rewritten only when the first one changes. An entry of 45 gives 45 and
      // 45, while 90 gives 90 and -90. The tolerance also takes in 89.6, which becomes 89.6 and
      // -89.6; -90 is outside it and is copied unchanged.
      w.mis_fin_dihed[f][1] = std::fabs(d - 90.0f) < 0.5f ? -d : d;
    }
  }
  for (int f = 0; f < 4; f++)
    HW_name_chooser(fin_foil(f).x, fin_foil(f).y, w.mis_afl[f], sizeof w.mis_afl[f], 2, HW_text(642));
}

void weapon_tab(wpn_struct& w) {
  HW_panel(10, 10, 270, -1, HW_text(613));
  HW_panel(290, 10, -1, -1, HW_text(614));
  BTN_frame1(9, 150, 680, 220, 0);
  // Drawn before the file buttons are handled, so a name chosen in this pass appears on the next
  // one.
  OGL_string(40, 50, 677, text_of(set.weapn_name, sizeof set.weapn_name), 9999.0f, 100);
  file_buttons();
  for (const hw_kind& k : kKind) BTN_is_int(kKindX, k.y, &w.type, k.type, HW_text(k.text));
  for (const hw_wpn_row& r : kTab0) row(r, w);
  // This range is one wider than the 8 to 22 of the missile rows: type 23 has its own two mass
  // rows but shares the fins.
  if (w.type >= 8 && w.type <= 23) fins(w);
}

void stages_tab(wpn_struct& w) {
  HW_panel(-1, -1, -1, -1, HW_text(643));
  for (int s = 0; s < 3; s++) {
    std::string thrust, burn;
    label_part(HW_text(557), &thrust, s == 0, s == 2);
    label_part(HW_text(558), &burn, s == 0, s == 2);
    const hw_spot t = stage_thrust(s), d = stage_duration(s);
    BTN_flt(t.x, t.y, &w.mis_thrust[s], t.dig, t.dec, 0, thrust);
    BTN_flt(d.x, d.y, &w.mis_duration[s], d.dig, d.dec, 0, burn);
  }
}

void guidance_tab(wpn_struct& w) {
  HW_panel(-1, -1, -1, -1, HW_text(644));
  const hw_spot& c = kGuidance[CONE];
  BTN_flt_range(c.x, c.y, &w.mis_cone_width, c.dig, c.dec, 0.0f, 180.0f, HW_text(572));
  // The order must match both the spots after CRAT_BORE and the captions 573 to 575, since one
  // index picks all three.
  float* rates[3] = {&w.mis_crat_per_deg_bore, &w.mis_crat_per_degpersec_bore, &w.mis_crat_per_degpersec};
  for (int k = 0; k < 3; k++) {
    const hw_spot& s = kGuidance[CRAT_BORE + k];
    BTN_flt(s.x, s.y, rates[k], s.dig, s.dec, 0, HW_text(573 + k));
  }
}
}  // namespace

void HW_weapon_editor_window(int tab) {
  // The attachment window uses slots 0 to 23, so work on slot 24 leaves the attached weapons
  // alone. A tab number outside 0 to 3 draws nothing.
  wpn_struct& w = veh[0].wpn[24];
  switch (tab) {
    case 0: weapon_tab(w); break;
    case 1: stages_tab(w); break;
    case 2: guidance_tab(w); break;
    case 3: BODY_update(24, 12, 18); break;
    default: break;
  }
}
