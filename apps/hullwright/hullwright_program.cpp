// What Hullwright hands to the frame: its start-up settings, its windows, its
// menu marks and its preference field list.
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"

// The record is cleared with memset and handed to the preference code as one raw block, which is
// sound only for a trivially copyable type; a std::string member, for example, would stop the
// build here.
static_assert(std::is_trivially_copyable_v<set_struct>);

namespace {
// Each row holds the window number, the text entry of its title, then width and height; 0, 0 as
// for window 602 means the whole screen. The window table test repeats these rows, so change both
// together.
const frame_window_entry kWindows[] = {
    {600, 350, 1024, 740}, {601, 383, 1020, 766}, {602, 351, 0, 0},      {604, 353, 1024, 768},
    {605, 352, 417, 466},  {607, 355, 1020, 724}, {608, 386, 1020, 724}, {609, 362, 1020, 724},
    {611, 364, 1024, 768}, {612, 500, 1024, 768}, {613, 365, 1024, 768}, {614, 374, 1024, 768},
    {616, 375, 990, 742},  {618, 376, 1020, 764}, {620, 378, 1006, 660}, {900, 379, 1024, 722},
    {902, 381, 1014, 750}, {903, 380, 1024, 764}, {905, 382, 1020, 740}, {907, 462, 1020, 674},
    {908, 588, 1024, 768},
};
}  // namespace

const frame_program FRAME_program = {"Hullwright", "Solvanes 7 Hullwright.prf", 0, 5, 0, 0, 0, 0,
                                     0, 0, 1, nullptr, kWindows,
                                     (int)(sizeof kWindows / sizeof kWindows[0])};

void FRAME_zero_program_set() { std::memset((void*)&set, 0, sizeof set); }
void FRAME_empty_region_grids() {}

// No menu item carries a mark.
int MENU_check_state(int, int, int) { return -1; }

namespace {

// The block is the record as it lies in memory, without padding.
static_assert(sizeof(set_struct) == 16900);
// These offsets pin the layout of the stored block: a field inserted, resized or moved shifts
// those after it, and the build stops before a preference file could be read into the wrong
// fields.
static_assert(offsetof(set_struct, weapn_path) == 500);
static_assert(offsetof(set_struct, acf_mod) == 1000);
static_assert(offsetof(set_struct, rotate_code) == 1024);
static_assert(offsetof(set_struct, rotate) == 1028);
static_assert(offsetof(set_struct, fuse_zoom) == 1044);
static_assert(offsetof(set_struct, show_panel) == 1048);
static_assert(offsetof(set_struct, interface_x) == 1056);
static_assert(offsetof(set_struct, body_edit_view) == 1064);
static_assert(offsetof(set_struct, has_t_pln_totl_any) == 1076);
static_assert(offsetof(set_struct, body_locked) == 1080);
// The lock flags take 73 * 12 * 18 = 15768 bytes from 1080, so limsW_tab starts at 16848.
static_assert(offsetof(set_struct, limsW_tab) == 1080 + 73 * 12 * 18);
static_assert(offsetof(set_struct, wbldW_tab) == 16896);

// The order of the calls is the order of the data in the file, so a field added in between
// displaces all that follow. Each check comes after the transfer that fills its buffer.
void main_fields(int, int opr) {
  PRF_block_io(&set, sizeof set, opr);
  PRF_check_name(opr, set.weapn_name, sizeof set.weapn_name);
  PRF_check_path(opr, set.weapn_path, sizeof set.weapn_path);
  str_io(1, veh[0].name, opr, sizeof veh[0].name);
  PRF_check_name(opr, veh[0].name, sizeof veh[0].name);
  str_io(1, veh[0].path, opr, sizeof veh[0].path);
  PRF_check_path(opr, veh[0].path, sizeof veh[0].path);
  dob_io(1, &flt[0].dob_x, opr);
  dob_io(1, &flt[0].dob_y, opr);
  dob_io(1, &flt[0].dob_z, opr);
  flt_io(1, &flt[0].the, opr);
  flt_io(1, &flt[0].psi, opr);
  flt_io(1, &flt[0].phi, opr);
}
constexpr int reads_longer = 0, writes_main = 1, has_situations = 0;


}  // namespace

const prf_program PRF_program = {&set,        sizeof set,     reads_longer,
                                 writes_main, has_situations, main_fields};
