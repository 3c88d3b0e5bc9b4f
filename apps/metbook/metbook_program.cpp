// What Metbook hands to the frame: its start-up settings, its windows, its
// menu marks and its preference field list.
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "apps/metbook/set_struct.h"
#include "frame/hl_app.h"
#include "simulator/ui/sim_prefs.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"

static_assert(std::is_trivially_copyable_v<set_struct>);

// The briefing tool reads the simulator's preferences and writes none of them.
const frame_program FRAME_program = {"Metbook", "Solvanes 7 Aviora.prf", 0, 5, 0, 0, 0, 0,
                                     0, 0, 0};

void FRAME_zero_program_set() { std::memset((void*)&set, 0, sizeof set); }
void FRAME_empty_region_grids() {}

// No menu item carries a mark.
int MENU_check_state(int, int, int) { return -1; }

namespace {

// The briefing tool takes the front of the simulator's main preference file,
// storing everything it reads.
void main_fields(int isprf, int opr) { PRF_sim_shared_head(isprf, opr); }
constexpr int reads_longer = 1, writes_main = 0, has_situations = 0;

}  // namespace

const prf_program PRF_program = {&set,        sizeof set,     reads_longer,
                                 writes_main, has_situations, main_fields};
