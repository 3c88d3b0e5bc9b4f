// What Wingwright hands to the frame: its start-up settings, its windows, its
// menu marks and its preference field list.
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "apps/wingwright/set_struct.h"
#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"

static_assert(std::is_trivially_copyable_v<set_struct>);

const frame_program FRAME_program = {"Wingwright", "Solvanes 7 Wingwright.prf", 0, 5, 0, 0, 0, 0,
                                     0, 0, 1};

void FRAME_zero_program_set() { std::memset((void*)&set, 0, sizeof set); }
void FRAME_empty_region_grids() {}

// No menu item carries a mark.
int MENU_check_state(int, int, int) { return -1; }

namespace {

static_assert(sizeof(set_struct) == 1008);
static_assert(offsetof(set_struct, airfoil_mod) == 4);
static_assert(offsetof(set_struct, C_file) == 8);
static_assert(offsetof(set_struct, C_path) == 508);

void main_fields(int, int opr) {
  PRF_block_io(&set, sizeof set, opr);
  PRF_check_name(opr, set.C_file, sizeof set.C_file);
  PRF_check_path(opr, set.C_path, sizeof set.C_path);
}
constexpr int reads_longer = 0, writes_main = 1, has_situations = 0;

}  // namespace

const prf_program PRF_program = {&set,        sizeof set,     reads_longer,
                                 writes_main, has_situations, main_fields};
