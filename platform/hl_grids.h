// The region grids: per-vertex arrays indexed [i][j], i east-west and j
// north-south. Only the simulator and the scenery editor have them. The
// simulator dimensions them for the largest region (451 x 401 vertices);
// the scenery editor for one scenery file (151 x 201). A module that indexes
// the grids is therefore compiled for its program, with that program's kind
// defined, like the records module itself.
#pragma once

#include <cstdint>

#include "platform/hl_types.h"

#if defined(HL_PROGRAM_SCENERY_EDITOR)
inline constexpr int GRID_NI = 151, GRID_NJ = 201;
#elif defined(HL_PROGRAM_SIMULATOR)
inline constexpr int GRID_NI = 451, GRID_NJ = 401;
#else
#error "only the simulator and the scenery editor have region grids"
#endif

extern float planexyz[GRID_NI][GRID_NJ][3];
extern float planest[GRID_NI][GRID_NJ][4][2];
extern uint16_t landuse[GRID_NI][GRID_NJ];
extern signed char ter_body_id[GRID_NI][GRID_NJ];
extern signed char is_apt[GRID_NI][GRID_NJ];
extern buc_struct (&buc)[GRID_NI][GRID_NJ];
extern float planenrml[GRID_NI][GRID_NJ][3];
extern float plotxyz[GRID_NI][GRID_NJ][3];
extern signed char ter_inrange[GRID_NI][GRID_NJ];
extern uint16_t PLOT_planetex[GRID_NI][GRID_NJ];
extern uint16_t BORD_planetex[GRID_NI][GRID_NJ][4];
extern uint16_t BORD_alphatex[GRID_NI][GRID_NJ][4];

#if defined(HL_PROGRAM_SIMULATOR)
// The cloud density volume.
extern float parcel_rho[256][64][256];
// Nine more image buffers for panel images, like scratch_array.
extern unsigned char cockpit_array_raw[9][IMAGE_BUFFER_BYTES + 15];
extern unsigned char* cockpit_array[9];
#endif

#if defined(HL_PROGRAM_SCENERY_EDITOR)
extern float planelat[GRID_NI][GRID_NJ], planelon[GRID_NI][GRID_NJ];
extern int i_in[GRID_NI][GRID_NJ], j_in[GRID_NI][GRID_NJ], tex_polys[GRID_NI][GRID_NJ];
#endif

// Empties the per-cell buckets, the world vectors and the land use of the
// region, ready for a new one.
void empty_region_grids();

// Empties the per-cell buckets of rows i < ni and columns j < nj.
void clear_region_buckets(int ni, int nj);
