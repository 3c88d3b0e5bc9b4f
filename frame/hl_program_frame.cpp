// Compiled once for each program, with its kind defined.
#include "frame/hl_program_frame.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/hl_types.h"

#if defined(HL_PROGRAM_SIMULATOR)
#include "platform/hl_grids.h"
#include "simulator/ui/set_struct.h"
// The values are matched to frame_program's fields by position, so a field inserted in the middle
// of the struct shifts the values after it in every program's branch.
const frame_program FRAME_program = {"Aviora", "Solvanes 7 Aviora.prf", 1, 3, 1, 1, 1, 1, 1, 1, 1};
#elif defined(HL_PROGRAM_AIRCRAFT_EDITOR)
#include "apps/hullwright/set_struct.h"
const frame_program FRAME_program = {"Hullwright", "Solvanes 7 Hullwright.prf", 0, 5, 0, 0, 0, 0,
                                     0, 0, 1};
#elif defined(HL_PROGRAM_SCENERY_EDITOR)
#include "apps/landwright/set_struct.h"
#include "platform/hl_grids.h"
// Of the rows with tex_res 5, this one alone sets land_use.
const frame_program FRAME_program = {"Landwright", "Solvanes 7 Landwright.prf", 0, 5, 0, 0, 0, 1,
                                     0, 0, 1};
#elif defined(HL_PROGRAM_BRIEFING)
#include "apps/metbook/set_struct.h"
// The briefing tool reads the simulator's preferences and writes none of them.
const frame_program FRAME_program = {"Metbook", "Solvanes 7 Aviora.prf", 0, 5, 0, 0, 0, 0,
                                     0, 0, 0};
#elif defined(HL_PROGRAM_AIRFOIL_EDITOR)
#include "apps/wingwright/set_struct.h"
const frame_program FRAME_program = {"Wingwright", "Solvanes 7 Wingwright.prf", 0, 5, 0, 0, 0, 0,
                                     0, 0, 1};
#else
#error "define the program kind"
#endif

// FRAME_zero_program_set clears the record bytewise, so a member such as std::string must stop the
// build here.
static_assert(std::is_trivially_copyable_v<set_struct>);

void FRAME_point_program_buffers() {
#if defined(HL_PROGRAM_SIMULATOR)
  for (int k = 0; k < 9; k++) {
    uintptr_t a = (uintptr_t)cockpit_array_raw[k];
    // Rounds up to a multiple of 16: an address with remainder 4 moves on by 12, and the outer %
    // 16 turns 16 into 0 for one already aligned. Up to 15 elements are skipped, so the raw
    // buffers need that much spare.
    cockpit_array[k] = cockpit_array_raw[k] + ((16 - a % 16) % 16);
  }
#endif
}

void FRAME_zero_program_set() { std::memset((void*)&set, 0, sizeof set); }

// In programs without region grids the body is empty, so the call does nothing.
void FRAME_empty_region_grids() {
#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_SCENERY_EDITOR)
  // The bounds are those of the current env.planet; cells beyond them keep their lists.
  for (int i = 0; i < regn_imax[env.planet]; i++) {
    for (int j = 0; j < regn_jmax[env.planet]; j++) {
      buc_struct& b = buc[i][j];
      b.vec_roads.clear();
      b.vec_trail.clear();
      b.vec_rails.clear();
      b.vec_power.clear();
      b.vec_taxis.clear();
      b.vec_river.clear();
      b.vec_hwy_car.clear();
      b.vec_ins.clear();
    }
  }
  vec_awy.clear();
  vec_fix.clear();
  vec_nav.clear();
  vec_apt.clear();
  vec_any_car.clear();
  vec_rwy_geo.clear();
  vec_puf.clear();
  vec_bro.clear();
  vec_mod.clear();
  // Clears the whole grid whatever the planet; sizeof covers it only while landuse is an array,
  // not a pointer.
  std::memset(landuse, 0, sizeof landuse);
#endif
}
