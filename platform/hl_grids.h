// The region grids: per-vertex arrays indexed [i][j], i east-west and j
// north-south. Only the simulator and the scenery editor have them. The
// simulator dimensions them for the largest region (451 x 401 vertices);
// the scenery editor for one scenery file (151 x 201). A module that indexes
// the grids is therefore compiled for its program, with that program's kind
// defined, like the records module itself.
#pragma once

#include <cstdint>
#include <vector>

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

// Most vertices show their texture whole, corners in this order.
inline constexpr float PLANEST_WHOLE[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
#if defined(HL_PROGRAM_SIMULATOR)
// In the simulator a vertex's planest entry counts only where planest_own is
// set; elsewhere it shows its texture whole. Clearing a region then clears
// this byte grid instead of writing 5.8 MB of corners, most of which no
// region ever reads.
extern signed char planest_own[GRID_NI][GRID_NJ];
inline const float (*planest_of(int i, int j))[2] { return planest_own[i][j] ? planest[i][j] : PLANEST_WHOLE; }
inline float (*planest_set(int i, int j))[2] {
  planest_own[i][j] = 1;
  return planest[i][j];
}
inline void planest_reset(int i, int j) { planest_own[i][j] = 0; }
#else
inline const float (*planest_of(int i, int j))[2] { return planest[i][j]; }
inline float (*planest_set(int i, int j))[2] { return planest[i][j]; }
inline void planest_reset(int i, int j) {
  for (int k = 0; k < 4; k++) planest[i][j][k][0] = PLANEST_WHOLE[k][0], planest[i][j][k][1] = PLANEST_WHOLE[k][1];
}
#endif
extern uint16_t landuse[GRID_NI][GRID_NJ];
extern signed char ter_body_id[GRID_NI][GRID_NJ];
extern signed char is_apt[GRID_NI][GRID_NJ];

// The per-cell buckets of linear features and object instances, held only
// for the cells that have any: most cells of a region carry none, and a
// full grid of empty buckets (33 MB in the simulator) became resident as
// soon as a load looked at every cell. `buc[i][j]` makes a cell's bucket
// on first use, for filling it; `buc.at(i, j)` only reads, and a cell
// without a bucket (or outside the grid) reads as an empty one.
class buc_grid {
 public:
  class row {
   public:
    row(buc_grid* g, int i) : g_(g), i_(i) {}
    buc_struct& operator[](int j) const { return g_->make(i_, j); }

   private:
    buc_grid* g_;
    int i_;
  };
  row operator[](int i) { return row(this, i); }
  const buc_struct& at(int i, int j) const {
    static const buc_struct empty{};
    if (i < 0 || i >= GRID_NI || j < 0 || j >= GRID_NJ || !cells_[i][j]) return empty;
    return *cells_[i][j];
  }
  // The cell's bucket, made empty when it has none yet. Made buckets stay
  // where they are until cleared, so references to them stay valid.
  buc_struct& make(int i, int j) {
    buc_struct*& c = cells_[i][j];
    if (!c) {
      c = new buc_struct();
      made_.push_back(i * GRID_NJ + j);
    }
    return *c;
  }
  // Frees the buckets of rows i < ni and columns j < nj.
  void clear(int ni, int nj);
  // Calls visit(bucket) for every cell that has one.
  template <class Visit>
  void each(Visit visit) {
    for (const int k : made_) visit(*cells_[k / GRID_NJ][k % GRID_NJ]);
  }
  // The number of cells that have a bucket.
  std::size_t made() const { return made_.size(); }

 private:
  buc_struct* cells_[GRID_NI][GRID_NJ] = {};
  std::vector<int> made_;
};
extern buc_grid buc;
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
