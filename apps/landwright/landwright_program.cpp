// What Landwright hands to the frame: its start-up settings, its windows, its
// menu marks and its preference field list.
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "apps/landwright/set_struct.h"
#include "frame/hl_app.h"
#include "platform/hl_grids.h"
#include "simulator/render/terrain_tex_paths.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"

// FRAME_zero_program_set clears this struct with memset and main_fields passes it on as one raw
// block, so it must stay trivially copyable.
static_assert(std::is_trivially_copyable_v<set_struct>);

set_struct set;

const frame_program FRAME_program = {"Landwright", "Solvanes 7 Landwright.prf", 0, 5, 0, 0, 0, 1,
                                     0, 0, 1, border_get_tex_paths};

void FRAME_zero_program_set() { std::memset((void*)&set, 0, sizeof set); }

void FRAME_empty_region_grids() { empty_region_grids(); }

// Answers 1 for a marked entry, 0 for an unmarked one and -1 for a code that has no mark here;
// with planet 1, code 301 gives 1 and code 300 gives 0.
int MENU_check_state(int, int, int code) {
  auto mark = [](bool on) { return on ? 1 : 0; };
  switch (code) {
    case 616:
      return mark(set.show_tex != 0);
    case 617:
      return mark(set.show_polynum != 0);
    case 618:
      return mark(set.show_texname != 0);
    case 300:
      return mark(env.planet == 0);
    case 301:
      return mark(env.planet == 1);
    case 625:
      return mark(set.units == 625);
    case 626:
      return mark(set.units == 626);
    default:
      return -1;
  }
}

namespace {

// The struct goes through the preference routines as raw bytes, so its size and field places are
// part of the stored layout; dy_tot, at byte 104, begins the last four of the 108.
static_assert(sizeof(set_struct) == 108);
static_assert(offsetof(set_struct, map_tex_app) == 22 * 4);
static_assert(offsetof(set_struct, dx_use) == 23 * 4);
static_assert(offsetof(set_struct, dy_tot) == 26 * 4);

// The order of these calls is the order of the fields: the block, the planet, then the square's
// corner. Moving one changes the layout.
void main_fields(int, int opr) {
  PRF_block_io(&set, sizeof set, opr);
  int_io(1, &env.planet, opr);
  PRF_check_range(opr, env.planet, 0, 1);
  flt_io(1, &env.lat_sou, opr);
  flt_io(1, &env.lon_wes, opr);
}
constexpr int reads_longer = 0, writes_main = 1, has_situations = 0;


}  // namespace

const prf_program PRF_program = {&set,        sizeof set,     reads_longer,
                                 writes_main, has_situations, main_fields};
