// Mode 0: land use and elevation. Seven tools edit the nodes and quads of the
// loaded file while the button is held inside the map: the body id, moving a
// node, its elevation, painting an elevation, putting nodes back on the
// regular grid, turning a custom texture patch and painting land use or a
// custom texture in square patches.
#include <cmath>
#include <string>

#include "apps/common/hl_editor.h"
#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_btn.h"
#include "frame/hl_dialog.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"

// Set by the size buttons, and also by tool 5 to the size of the patch under the mouse.
int tex_app_size = 1;

namespace {

// The elevation that tool 3 spreads, and below it the node and position from which tool 4 lays out
// the others. Both are taken just after the button goes down.
float elev_ref = 0.0f;
int i_ref = 0, j_ref = 0;
float lat_ref = 0.0f, lon_ref = 0.0f;

constexpr float kFarCorner = 533.0f;  // screen units out for the last row and column

// The index is the land-use code, so the order must stay. The texture list shows code c as row c -
// 97, from -97 for code 0 to -1 for code 96.
const char* const kLandUseName[97] = {
    "Mars_(yes_the_planet)", "General_Urban", "Low_Sparse_Grassland", "Coniferous_Forest",
    "Deciduous_Conifer_Forest", "Deciduous_Broadleaf_Forests", "Evergreen_Broadleaf_Forests",
    "Tall_Grasses_and_Shrubs", "Bare_Desert", "Upland_Tundra", "Irrigated_Grassland", "Semi_Desert",
    "Glacier_Ice", "Wooded_Wet_Swamp", "Inland_Water", "Sea_Water", "Shrub_Evergreen",
    "Shrub_Deciduous", "-unused-", "Evergreen_Forest_and_Fields", "Cool_Rain_Forest",
    "Conifer_Boreal_Forest", "Cool_Conifer_Forest", "Cool_Mixed_Forest", "Mixed_Forest",
    "Cool_Broadleaf_Forest", "Deciduous_Broadleaf_Forest", "Conifer_Forest",
    "Montane_Tropical_Forests", "Seasonal_Tropical_Forest", "Cool_Crops_and_Towns",
    "Crops_and_Town", "Dry_Tropical_Woods", "Tropical_Rainforest", "Tropical_Degraded_Forest",
    "Corn_and_Beans_Cropland", "Rice_Paddy_and_Field", "Hot_Irrigated_Cropland",
    "Cool_Irrigated_Cropland", "-unused-", "Cool_Grasses_and_Shrubs", "Hot_Mild_Grasses_and_Shrubs",
    "Cold_Grassland", "Savanna_Woods", "Mire_Bog_Fen", "Marsh_Wetland", "Mediterranean_Scrub",
    "Dry_Woody_Scrub", "-unused-", "-unused-", "Sand_Desert", "Semi_Desert_Shrubs",
    "Semi_Desert_Sage", "Barren_Tundra", "Cool_Southern_Hem_Forest", "Cool_Fields_and_Woods",
    "Forest_and_Field", "Cool_Forest_and_Field", "Fields_and_Woody_Savanna",
    "Succulent_and_Thorn_Scrub", "Small_Leaf_Mixed_Woods", "Deciduous_Mixed_Boreal_Forest",
    "Narrow_Conifers", "Wooded_Tundra", "Heath_Scrub", "-unused-", "-unused-", "-unused-",
    "-unused-", "Polar_and_Alpine_Desert", "-unused-", "-unused-", "Mangrove", "-unused-",
    "-unused-", "-unused-", "Crop_and_Water_Mixtures", "-unused-", "Southern_Hem_Mixed_Forest",
    "Wet_Sclerophylic_Forest", "Urban_Outlay", "Urban_Residential", "Urban_Commercial",
    "Urban_Industrial", "Airport_Premisis", "HITS_EFIS_land  (do not use)",
    "HITS_EFIS_water (do not use)", "-unused-", "-unused-", "Moist_Eucalyptus",
    "Rain_Green_Tropical_Forest", "Woody_Savanna", "Broadleaf_Crops", "Grass_Crops",
    "Crops_Grass_Shrubs", "Evergreen_Tree_Crop", "Deciduous_Tree_Crop"};

int P() { return env.planet == 1 ? 1 : 0; }

// Whether the mouse lies in quad (i, j) of the node screen positions; on the
// last column or row the missing corners stand kFarCorner units out.
bool mouse_in_quad(int i, int j) {
  const int imax = file_imax[P()], jmax = file_jmax[P()];
  const float x0 = plotxyz[i][j][0], y0 = plotxyz[i][j][1];
  float x[4] = {x0, x0, x0, x0}, y[4] = {y0, y0, y0, y0};
  if (i < imax && j < jmax) {
    x[1] = plotxyz[i][j + 1][0], y[1] = plotxyz[i][j + 1][1];
    x[2] = plotxyz[i + 1][j + 1][0], y[2] = plotxyz[i + 1][j + 1][1];
    x[3] = plotxyz[i + 1][j][0], y[3] = plotxyz[i + 1][j][1];
  } else {
    // The missing corners stand out from node (i, j): corner 1 above it,
    // corner 3 to its right, corner 2 above corner 3.
    const bool last_i = i >= imax, last_j = j >= jmax;
    x[1] = last_j ? x0 : plotxyz[i][j + 1][0];
    y[1] = last_j ? y0 + kFarCorner : plotxyz[i][j + 1][1];
    x[3] = last_i ? x0 + kFarCorner : plotxyz[i + 1][j][0];
    y[3] = last_i ? y0 : plotxyz[i + 1][j][1];
    // Corner 2 takes its x from corner 3 and its y from corner 1 when only one of the two
    // directions has run out of nodes.
    x[2] = last_i ? x0 + kFarCorner : x[3];
    y[2] = last_j ? y0 + kFarCorner : y[1];
  }
  // The window's origin is added to the mouse so that it is in the same coordinates as the node
  // positions.
  return map_inside_quad(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], mnw.mx + mnw.win_x,
                         mnw.my + mnw.win_y);
}

}  // namespace

void ENV_pick_node(bool inner) {
  const int imax = file_imax[P()], jmax = file_jmax[P()];
  const float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
  // Nodes run from 0 to imax and jmax inclusive, one more than the quads. The inner range is 1 to
  // imax - 1 and 1 to jmax - 1, which keeps tool 4 from moving nodes off the file's border.
  const int lo = inner ? 1 : 0, di = inner ? 1 : 0;
  float best = 1e30f;
  for (int i = lo; i <= imax - di; i++)
    for (int j = lo; j <= jmax - di; j++) {
      const float d = std::fabs(planelon[i][j] - lon) + std::fabs(planelat[i][j] - lat);
      if (d < best) {
        best = d;
        set.map_i_elev = i;
        set.map_j_elev = j;
      }
    }
}

namespace {

// The corner texture coordinates of rotation state 1..4 for quad (I, J) of a
// patch of m + 1 quads a side.
void state_corners(int state, int I, int J, int m, float (*st)[2]) {
  const float d = 1.0f / (float)(m + 1);
  float c[4][2];
  switch (state) {
    case 4:
      c[0][0] = I * d, c[0][1] = J * d, c[1][0] = I * d, c[1][1] = (J + 1) * d;
      c[2][0] = (I + 1) * d, c[2][1] = (J + 1) * d, c[3][0] = (I + 1) * d, c[3][1] = J * d;
      break;
    case 3:
      c[0][0] = (m - J + 1) * d, c[0][1] = I * d, c[1][0] = (m - J) * d, c[1][1] = I * d;
      c[2][0] = (m - J) * d, c[2][1] = (I + 1) * d, c[3][0] = (m - J + 1) * d, c[3][1] = (I + 1) * d;
      break;
    case 2:
      c[0][0] = (m - I + 1) * d, c[0][1] = (m - J + 1) * d, c[1][0] = (m - I + 1) * d,
      c[1][1] = (m - J) * d;
      c[2][0] = (m - I) * d, c[2][1] = (m - J) * d, c[3][0] = (m - I) * d, c[3][1] = (m - J + 1) * d;
      break;
    default:
      c[0][0] = J * d, c[0][1] = (m - I + 1) * d, c[1][0] = (J + 1) * d, c[1][1] = (m - I + 1) * d;
      c[2][0] = (J + 1) * d, c[2][1] = (m - I) * d, c[3][0] = J * d, c[3][1] = (m - I) * d;
      break;
  }
  for (int k = 0; k < 4; k++) st[k][0] = c[k][0], st[k][1] = c[k][1];
}

int rotation_state(const float (*st)[2]) {
  // Finds the state from the direction in which s changes between corners. A patch is at most 10
  // quads a side, so one quad spans at least 0.1 and the limit of 0.05 tells a real step from
  // rounding.
  if (st[3][0] - st[0][0] > 0.05f) return 4;
  if (st[0][0] - st[1][0] > 0.05f) return 3;
  if (st[0][0] - st[3][0] > 0.05f) return 2;
  return 1;
}

// Tools 5 and 6 on the patch of quads i..pe-1 by j..qe-1 whose south-west
// quad (i, j) holds the mouse.
void patch_at(int i, int j, int pe, int qe, int tool) {
  const int n = tex_app_size;
  for (int p = i; p < pe; p++)
    for (int q = j; q < qe; q++) {
      // Standard land use has no patch layout: each quad shows the whole texture and its place in
      // the patch is 0. Tool 6 judges by what is being painted, tool 5 by what the quad already
      // holds.
      const bool standard = tool == 6 ? set.map_tex_app < 0 : landuse[p][q] < 97;
      i_in[p][q] = standard ? 0 : p - i;
      j_in[p][q] = standard ? 0 : q - j;
      if (tool == 6) {
        // The quad's share of the texture: with patches of 4, the third quad across runs from 0.5
        // to 0.75.
        float s0 = (float)i_in[p][q] / n, t0 = (float)j_in[p][q] / n;
        float s1 = (float)(i_in[p][q] + 1) / n, t1 = (float)(j_in[p][q] + 1) / n;
        if (standard) s0 = t0 = 0.0f, s1 = t1 = 1.0f;
        tex_polys[p][q] = standard ? 0 : n - 1;
        // A negative list row becomes a standard code, so -83 gives 14; a custom row n becomes
        // 1000 + n, so 3 gives 1003. pick_landuse turns this round.
        landuse[p][q] = (uint16_t)(standard ? set.map_tex_app + 97 : set.map_tex_app + 1000);
        const float st[4][2] = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
        for (int c = 0; c < 4; c++) planest[p][q][c][0] = st[c][0], planest[p][q][c][1] = st[c][1];
        // Painting one of the two water codes, 14 or 15, hides the textures; painting anything
        // else shows them.
        set.show_tex = (landuse[p][q] == 14 || landuse[p][q] == 15) ? 0 : 1;
      } else if (mnw.mouse_clicked) {
        const int state = rotation_state(planest[p][q]);
        state_corners(state == 1 ? 4 : state - 1, i_in[p][q], j_in[p][q], tex_polys[p][q],
                      planest[p][q]);
      }
    }
}

// The 5 x 5 candidate quads around the selected node; tool 6 reaches the
// last column and row, tool 5 stops one short.
void texture_patches(int tool) {
  // Li and Lj also end the patch, so one at the border is cut off there, and a hit at i == Li or j
  // == Lj gives an empty range that changes nothing.
  const int Li = file_imax[P()] - (tool == 6 ? 0 : 1), Lj = file_jmax[P()] - (tool == 6 ? 0 : 1);
  const int i1 = intlim(set.map_i_elev - 2, 0, Li), i2 = intlim(set.map_i_elev + 2, 0, Li);
  const int j1 = intlim(set.map_j_elev - 2, 0, Lj), j2 = intlim(set.map_j_elev + 2, 0, Lj);
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++)
      if (mouse_in_quad(i, j))
        patch_at(i, j, intlim(i + tex_app_size, 0, Li), intlim(j + tex_app_size, 0, Lj), tool);
}

void edit_on_map() {
  const int imax = file_imax[P()], jmax = file_jmax[P()];
  const int tool = set.map_mode;
  set.env_dirty = 1;
  // Tools 3 and 4 pick a node in each pass, so a drag runs over many. The others keep the node of
  // the click, so tool 1 drags that same node along.
  if (tool == 3 || tool == 4 || mnw.mouse_clicked) ENV_pick_node(tool == 4);
  const int i = set.map_i_elev, j = set.map_j_elev;
  // The first quarter second after the press only takes the reference values; after that tools 3
  // and 4 write them to the nodes the mouse passes.
  const bool early = mnw.real_time <= mnw.m_down_time + 0.25f;
  switch (tool) {
    case 1:
      // Nodes on the border can slide along it but not leave it, and the four corners stay put, so
      // the file keeps covering exactly its one-degree square.
      planelat[i][j] = j == 0 ? env.lat_sou : j == jmax ? env.lat_sou + 1.0f : ret_lat(mnw.my);
      planelon[i][j] = i == 0      ? env.lon_wes
                       : i == imax ? env.lon_wes + 1.0f
                                   : ret_lon(mnw.mx, mnw.my);
      break;
    case 3:
      if (early)
        elev_ref = planexyz[i][j][1];
      else
        planexyz[i][j][1] = elev_ref;
      break;
    case 4:
      if (early) {
        i_ref = i, j_ref = j, lat_ref = planelat[i][j], lon_ref = planelon[i][j];
      } else {
        // Nodes are laid out from the reference node at the regular spacing: three columns to the
        // east of it is 3 / imax degrees more longitude.
        planelat[i][j] = lat_ref + (float)(j - j_ref) / jmax;
        planelon[i][j] = lon_ref + (float)(i - i_ref) / imax;
      }
      break;
    case 5:
    case 6:
      texture_patches(tool);
      break;
    default:
      break;
  }
}

void texture_list() {
  BTN_frame2(16, 42.0f, 48.0f, 178.0f, 384.0f, "");
  BTN_vert_slider(236.0f, 48.0f, 432.0f, -97, ENV_TEX_SLOTS - 1, &set.tex_list_os);
  // Shows 19 rows, the first at height 416 and the last at 56, and stops early at the end of the
  // custom slots.
  for (int n = set.tex_list_os; n <= set.tex_list_os + 18 && n < ENV_TEX_SLOTS; n++) {
    if (n < -97) continue;
    const float y = 416.0f - 20.0f * (float)(n - set.tex_list_os);
    BTN_is_int(26.0f, y, &set.map_tex_app, n, stl.text[68]);
    const std::string text =
        n < 0 ? std::string(kLandUseName[n + 97]) : std::to_string(n) + ":" + texpath[n];
    OGL_string(40, 52.0f, y, text, 9999.0f, 100);
    // Only custom rows, from 0 up, open the file dialog when their text is clicked. Standard rows
    // are chosen by their button alone.
    if (n >= 0 && mnw.mouse_clicked && mnw.menu_up < 0 &&
        flt_box(mnw.mx, mnw.my, 52.0f, y - 5.0f, 220.0f, y + 10.0f)) {
      std::string file, path;
      if (dialog_opensave(DIALOG_OPEN, 18, &file, &path)) {
        std::string rel;
        rel_abs_custom_file_path(18, &rel, &path, 0);
        // The list keeps the name made by rel_abs_custom_file_path, while the image is loaded from
        // the chosen path. The number 1000 + n is the same one patch_at writes into landuse for
        // this row.
        texpath[n] = rel;
        if (ENV_load_texture) ENV_load_texture(1000 + n, path);
        set.map_tex_app = n;
        set.env_dirty = 1;
      }
    }
  }
}

}  // namespace

// A code outside 0 to 96 gives empty text and not a null pointer, so callers can print the result
// as it is.
const char* ENV_landuse_name(int code) { return code >= 0 && code < 97 ? kLandUseName[code] : ""; }

void handle_env() {
  const int imax = file_imax[P()], jmax = file_jmax[P()];
  static const float kToolY[7] = {590, 570, 550, 520, 500, 470, 450};
  for (int k = 0; k < 7; k++) BTN_is_int(26.0f, kToolY[k], &set.map_mode, k, "|-" + stl.text[9 + k]);
  for (int k = 1; k <= 10; k++) {
    // The tenth button stands 6 further right than the spacing of 40 would put it, 392 and not
    // 386, as its label is wider.
    const float x = k == 10 ? 392.0f : 26.0f + 40.0f * (k - 1);
    const std::string label = std::to_string(k) + "x" + std::to_string(k);
    if (BTN_action(x, 10.0f, tex_app_size == k, 0, label)) tex_app_size = k;
  }
  // The selected node may lie outside this planet's grid, so the fields below work on a limited
  // copy of its indices.
  const int si = intlim(set.map_i_elev, 0, imax), sj = intlim(set.map_j_elev, 0, jmax);
  if (set.map_mode == 0) {
    float v = (float)ter_body_id[si][sj];
    if (BTN_fltij(1.8f, 10.9f, &v, 1, 0, 0, stl.text[69])) {
      // Only the low byte is kept, as a signed number: 200 is stored as -56.
      ter_body_id[si][sj] = (signed char)((int)v & 0xff);
      set.env_dirty = 1;
    }
  }
  if (set.map_mode == 2) {
    const bool metres = set.units == 626;
    // Elevations are stored in metres. With units other than 626 the field works in feet, so 100 m
    // shows as about 328 and is converted back when edited.
    float v = planexyz[si][sj][1] * (metres ? 1.0f : con.mtrstoft);
    if (BTN_fltij(1.8f, 10.9f, &v, 5, 0, 1, stl.text[metres ? 16 : 17])) {
      planexyz[si][sj][1] = metres ? v : v * con.fttomtrs;
      set.env_dirty = 1;
    }
  }
  texture_list();
  // Tool 5 takes the patch size from the quad under the mouse, where it is stored as size less
  // one. This has to come before edit_on_map, so that a click turns the patch at the size it was
  // painted with.
  if (set.map_mode == 5 && map_has_mouse())
    for (int i = 0; i < imax; i++)
      for (int j = 0; j < jmax; j++)
        if (mouse_in_quad(i, j)) tex_app_size = tex_polys[i][j] + 1;
  if (mnw.now_dragging && mnw.menu_up < 0 && map_has_mouse()) edit_on_map();
}

void pick_landuse() {
  if (set.mainW_tab != 0) return;
  const int imax = file_imax[P()], jmax = file_jmax[P()];
  for (int i = 0; i < imax; i++)
    for (int j = 0; j < jmax; j++)
      if (mouse_in_quad(i, j)) {
        const int code = landuse[i][j];
        // Turns a land-use code back into a list row: 14 gives -83 and 1003 gives 3. The same
        // number scrolls the list, so the picked row stands at its top.
        set.tex_list_os = code <= 97 ? code - 97 : code - 1000;
        set.map_tex_app = set.tex_list_os;
      }
}
