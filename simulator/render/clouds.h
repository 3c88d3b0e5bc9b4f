// The volumetric clouds: an 8 x 8 field of square buckets tiling the sky
// around the region, a density volume filled from the two cloud layers, the
// puffs placed where it is dense, their colours and ground-shadow image,
// the flat sheets and the weather-radar picture made from the same volume.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// One cloud puff, relative to its bucket's south-west corner at sea level.
struct puff_struct {
  float xyzr[4];  // x, height, z (m), radius (m)
  float rgba[4];  // colour from the light walk, alpha from the last drawing
  float dis_sqr_shad;  // squared distance to the light point, m2
  float dis_sqr_view;  // squared distance to the eye at the last drawing, m2
};

struct puff_buck_struct {
  int puff_number = 0;
  int p1 = 0, p2 = 0;  // slice of the light order the colour stage works on
  std::vector<puff_struct> puff;
  std::vector<int32_t> view_index;  // drawing order, farthest first
  std::vector<int32_t> shad_index;  // light order, nearest the light first
  puff_buck_struct() = default;
};

extern puff_buck_struct puff_buck[8][8];
extern const puff_struct zero_puff;

// The ground-shadow textures the clouds own, and the radar picture.
inline constexpr int CLOUD_SHADOW_BUILD_TEX = 421, CLOUD_SHADOW_FINAL_TEX = 422, CLOUD_SHEET_SHADOW_TEX = 423;
inline constexpr int RADAR_TEX = 477;

// Float to int truncating toward zero; NaN gives 0, values beyond the int
// range give its ends.
int cloud_trunc(float v);
// The non-negative remainder of a by n.
inline int cloud_mod(int a, int n) { return ((a % n) + n) % n; }
// The volume cell of a point at east offset X and south offset Z (m) from
// the bucket origin and height h above sea level: x and north cells wrap at
// 255 cells per field width, the level is limited to 0..63. A field of no
// size gives the middle cell.
void cloud_cell(float X, float Z, float h, int* i, int* j, int* k);
// The clamped ratios the rebuild uses: 0.01..9.99, 1 when not finite.
float cloud_ratio(float r);

// Sets the bucket geometry. The cloud shadow textures (421..423) are made
// anew at their next use.
void cloud_init_once();
// Makes the cloud shadow textures, 512 x 512 each, unless they are made
// already: whatever names one of them as a shadow texture calls this first.
// Most flights never cast a cloud shadow, and each texture is a megabyte of
// the driver's memory.
void cloud_shadow_textures();
// Rebuilds the density volume and every bucket's puffs from the settings,
// puts the field back at the region origin and remakes the radar picture.
void cloud_reset_geo();
// Says that the density volume was written from outside the rebuild, so the
// next rebuild empties it first.
void cloud_volume_written();
// The check of every render: rebuilds and recolours what changed settings need.
void cloud_update_vars();
// Forgets every snapshot, so the next check starts over as at program start.
void cloud_forget();

// Draws the flat sheets, the puffs and a lightning bolt in progress.
void cloud_plot();
// Reads where the puff image (texture 206, each of its levels) can show
// anything, so that a puff large on screen is drawn as an octagon holding
// just that part of its square. Call it after the image is loaded; until
// then (or for an image that fills its square) every puff is a square.
void cloud_puff_image_read();
// Forgets what cloud_puff_image_read found: every puff is a square again.
void cloud_puff_image_forget();
// The buckets (i east, j north; any whole numbers) of the range in drawing
// order for a heading octant 1..8: from the far side of the view to the near.
void cloud_bucket_order(int oct, int i_lo, int i_hi, int j_lo, int j_hi, std::vector<std::pair<int, int>>* out);
// Stage 0: the bucket's light order by ascending dis_sqr_shad; stage 1: its
// drawing order by descending dis_sqr_view; other stages nothing.
void cloud_sort_puff(int stage, int bi, int bj);

// One stage of the colour walk and shadow image (all of it with full_reset).
void cloud_reset_colors(int has_3_d_cld, int full_reset);
void shadow_cap1(int first_call);
void shadow_cap2(int final_call);
// The light map of the colour walk: 255 full light, 0 none; [column][row].
extern float shadow_array[512][512];

// The weather-radar picture of the main layer's slice of the volume.
void radar_tex_update();
void radar_tex_plot(float x1_clip, float y1_clip, float x2_clip, float y2_clip, float x1_text,
                    float y1_text, float x2_text, float y2_text, int col, float alpha, float psi);
// The intensity step 0..4 of a density.
int radar_step(float d);
