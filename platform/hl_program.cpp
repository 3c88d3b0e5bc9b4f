// The part of the program-wide records that differs between programs: the
// shared per-planet constants, the region grids and the simulator's extra
// buffers. This file is compiled once for each program, with its kind defined.
#include <cstring>

#include "platform/hl_types.h"
#include "platform/linux/os_memory.h"

#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_SCENERY_EDITOR)
#include "platform/hl_grids.h"
#endif

#if defined(HL_PROGRAM_SIMULATOR)
const hl_program_kind hl_program = PROGRAM_SIMULATOR;
#elif defined(HL_PROGRAM_AIRCRAFT_EDITOR)
const hl_program_kind hl_program = PROGRAM_AIRCRAFT_EDITOR;
#elif defined(HL_PROGRAM_SCENERY_EDITOR)
const hl_program_kind hl_program = PROGRAM_SCENERY_EDITOR;
#elif defined(HL_PROGRAM_BRIEFING)
const hl_program_kind hl_program = PROGRAM_BRIEFING;
#elif defined(HL_PROGRAM_AIRFOIL_EDITOR)
const hl_program_kind hl_program = PROGRAM_AIRFOIL_EDITOR;
#else
#error "define the program kind"
#endif

const float lat_buff[2] = {0.475f, 1.9f};
const float lon_buff[2] = {0.95f, 2.375f};
const int file_imax[2] = {150, 64};
const int file_jmax[2] = {200, 64};

#if defined(HL_PROGRAM_SCENERY_EDITOR)
// The scenery editor's region is one scenery file.
const int lat_secs[2] = {1, 1};
const int lon_secs[2] = {1, 1};
const float lat_secs_os[2] = {0.5f, 0.5f};
const float lon_secs_os[2] = {0.5f, 0.5f};
const int regn_imax[2] = {150, 64};
const int regn_jmax[2] = {200, 64};
#else
const int lat_secs[2] = {2, 5};
const int lon_secs[2] = {3, 6};
const float lat_secs_os[2] = {1.0f, 2.5f};
const float lon_secs_os[2] = {1.5f, 3.0f};
const int regn_imax[2] = {3 * 150, 6 * 64};
const int regn_jmax[2] = {2 * 200, 5 * 64};
#endif

#if defined(HL_PROGRAM_SIMULATOR)
const float max_vis_ter_mtrs[2] = {46300.0f, 111120.0f};
const float max_vis_ter_nm[2] = {25.0f, 60.0f};
#else
const float max_vis_ter_mtrs[2] = {1852.0f, 1852.0f};
const float max_vis_ter_nm[2] = {1.0f, 1.0f};
#endif

float io_dx = io_x_rgt - io_x_lft;
float io_cx = (io_x_rgt + io_x_lft) * 0.5f;
float io_dy = io_y_top - io_y_bot;
float io_cy = (io_y_top + io_y_bot) * 0.5f;
float map_border_dx = map_border_rigt + map_border_left;
float map_border_dy = map_border_top + map_border_bott;
float max_dis_traff = max_vis_ter_mtrs[0];
float sqr_max_dis_lite = max_vis_ter_mtrs[0] * max_vis_ter_mtrs[0];

#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_SCENERY_EDITOR)
alignas(OS_LARGE_PAGE_BYTES) float planexyz[GRID_NI][GRID_NJ][3];
float planest[GRID_NI][GRID_NJ][4][2];
#if defined(HL_PROGRAM_SIMULATOR)
signed char planest_own[GRID_NI][GRID_NJ];
#endif
uint16_t landuse[GRID_NI][GRID_NJ];
signed char ter_body_id[GRID_NI][GRID_NJ];
signed char is_apt[GRID_NI][GRID_NJ];
// The buckets are never destroyed: the system takes their memory back at
// exit, and a walk over them would only cost every process's end.
constinit buc_grid buc;
alignas(OS_LARGE_PAGE_BYTES) float planenrml[GRID_NI][GRID_NJ][3];
float plotxyz[GRID_NI][GRID_NJ][3];
signed char ter_inrange[GRID_NI][GRID_NJ];
uint16_t PLOT_planetex[GRID_NI][GRID_NJ];
uint16_t BORD_planetex[GRID_NI][GRID_NJ][4];
uint16_t BORD_alphatex[GRID_NI][GRID_NJ][4];
#endif

#if defined(HL_PROGRAM_SIMULATOR)
float parcel_rho[256][64][256];
alignas(OS_LARGE_PAGE_BYTES) unsigned char cockpit_array_raw[9][IMAGE_BUFFER_BYTES + 15];
unsigned char* cockpit_array[9];
#endif

// The buffers filled whole at the start and at every region load (the
// image buffers and the region's position and normal grids) start on
// large-page boundaries and ask for large pages before anything touches
// them: a start took some three thousand page faults filling them.
namespace {
const bool g_large_pages = [] {
  OS_prefer_large_pages(scratch_array_raw, sizeof scratch_array_raw);
#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_SCENERY_EDITOR)
  OS_prefer_large_pages(planexyz, sizeof planexyz);
  OS_prefer_large_pages(planenrml, sizeof planenrml);
#endif
#if defined(HL_PROGRAM_SIMULATOR)
  OS_prefer_large_pages(cockpit_array_raw, sizeof cockpit_array_raw);
#endif
  return true;
}();
}  // namespace

#if defined(HL_PROGRAM_SCENERY_EDITOR)
float planelat[GRID_NI][GRID_NJ], planelon[GRID_NI][GRID_NJ];
int i_in[GRID_NI][GRID_NJ], j_in[GRID_NI][GRID_NJ], tex_polys[GRID_NI][GRID_NJ];
#endif

#if defined(HL_PROGRAM_SIMULATOR) || defined(HL_PROGRAM_SCENERY_EDITOR)
void buc_grid::clear(int ni, int nj) {
  std::size_t kept = 0;
  for (const int k : made_) {
    const int i = k / GRID_NJ, j = k % GRID_NJ;
    if (i < ni && j < nj) {
      delete cells_[i][j];
      cells_[i][j] = nullptr;
    } else {
      made_[kept++] = k;
    }
  }
  made_.resize(kept);
}

void clear_region_buckets(int ni, int nj) { buc.clear(ni, nj); }

// Region grids and the vectors filled with a region, emptied before a new one.
void empty_region_grids() {
  clear_region_buckets(regn_imax[env.planet], regn_jmax[env.planet]);
  vec_awy.clear();
  vec_fix.clear();
  vec_nav.clear();
  vec_apt.clear();
  vec_any_car.clear();
  vec_rwy_geo.clear();
  vec_puf.clear();
  vec_bro.clear();
  vec_mod.clear();
  std::memset(landuse, 0, sizeof landuse);
}
#endif
