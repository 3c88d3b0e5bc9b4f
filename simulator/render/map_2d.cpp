// The 2-D moving map and its symbols. The map is north-up: world x runs to
// the right, world z (south) runs down the rectangle.
#include "simulator/render/map_2d.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/render/clouds.h"
#include "simulator/render/runway_corners.h"
#include "simulator/render/terrain.h"
#include "simulator/ui/set_struct.h"

// Draws the map in layers from the terrain up in plot_2d_map, which first sets the scale in
// mnw.map_pix_per_meter. map_prepare_grid must run next, because it fills plotxyz and the map_grid
// cell window that the terrain, line and object loops read. World positions become map points
// through proj_x and proj_y, and project_geo turns latitude and longitude into world positions
// first. The results are relative to the window, so code that sends vertices straight to OpenGL
// adds mnw.win_x and mnw.win_y itself. Navaid labels share g_labels, which has to be emptied
// before a frame's first navaid.
map_grid_window map_grid;

namespace {

// The small type's character pitch and the gap between a label's identifier
// and its frequency.
constexpr float kDigitPitch = 6.0f, kLabelGap = 6.0f;
// The navaid label boxes drawn so far this frame.
std::vector<map_label_box> g_labels;

constexpr int kSheet = 468;  // the interface sprite sheet, 512 x 512 texels
// 1 / 512, which turns a texel position on the sheet into a texture coordinate from 0 to 1.
constexpr float kTexel = 0.001953125f;

float proj_x(float x) { return (x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix; }
// mnw.map_os_z is the world z at the rectangle's bottom edge. North is smaller z, hence the minus
// sign: at 0.01 units per metre, a point 1000 m north of that edge lands 10 units above it.
float proj_y(float z) { return mnw.map_y1_pix - (z - mnw.map_os_z) * mnw.map_pix_per_meter; }

// The conversion runs in double, and only the finished world x and z are narrowed to float. The
// height matters to the conversion alone, as y is dropped.
void project_geo(double lat, double lon, double ele, float* xp, float* yp) {
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
  *xp = proj_x((float)x);
  *yp = proj_y((float)z);
}

struct sprite {
  float s1, s2, t1, t2;
};

// One sprite of texture tex at one texel per unit, centred on (x, y),
// turned clockwise by psi degrees, tinted with colour.
void draw_sprite(int tex, const sprite& sp, float a, float b, float x, float y, float psi, int color) {
  // psi is in degrees, and a and b are half the width and half the height. At psi = 90 the
  // sprite's top edge points right, which is east on this map.
  const float c = std::cos(psi * 0.017453292f), s = std::sin(psi * 0.017453292f);
  OGL_2dquad(tex, color, 1.0f, x - a * c - b * s, y - b * c + a * s, sp.s1, sp.t1,
             x - a * c + b * s, y + b * c + a * s, sp.s1, sp.t2, x + a * c + b * s, y + b * c - a * s,
             sp.s2, sp.t2, x + a * c - b * s, y - b * c - a * s, sp.s2, sp.t1, 1, 5);
}

// Takes the sprite's rectangle in texels of the sheet. Its drawn size follows from it, so texels
// 378 to 392 give a symbol 14 units wide.
void draw_sheet_sprite(float s1, float s2, float t1, float t2, float x, float y, float psi, int color) {
  const sprite sp{s1 * kTexel, s2 * kTexel, t1 * kTexel, t2 * kTexel};
  draw_sprite(kSheet, sp, (s2 - s1) * 0.5f, (t2 - t1) * 0.5f, x, y, psi, color);
}

bool water_code(uint16_t lu) { return lu == 14 || lu == 15; }

// One water corner out of four makes the whole cell water. It reads vertices i + 1 and j + 1, so i
// and j must stay below the last vertex index.
bool water_cell(int i, int j) {
  return water_code(landuse[i][j]) || water_code(landuse[i + 1][j]) || water_code(landuse[i][j + 1]) ||
         water_code(landuse[i + 1][j + 1]);
}

int imax() { return regn_imax[env.planet != 0]; }
int jmax() { return regn_jmax[env.planet != 0]; }

// Needs map_prepare_grid to have run for the current scale. Tab 4 goes to the shared terrain
// drawer; the other tabs give each cell one flat colour, and a tab outside 0 to 5 keeps colour 45.
void terrain_layer(int do_borders) {
  const GLfloat amb[4] = {0.5f, 0.5f, 0.5f, 1.0f}, dif[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  // The zero fourth component makes this a directional light, so the shading does not depend on
  // where a cell lies on the map.
  const GLfloat pos[4] = {-0.55f, 0.55f, -0.55f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glLightfv(GL_LIGHT0, GL_POSITION, pos);
  const map_grid_window& g = map_grid;
  const int tab = set.mapW_tab;
  if (tab == 4) {
    // The plot bounds in ren are lent to the map's window for this one call and then put back, so
    // that later readers find their own values again.
    const int s[4] = {ren.i1_plot, ren.j1_plot, ren.i2_plot, ren.j2_plot};
    ren.i1_plot = g.i1, ren.j1_plot = g.j1, ren.i2_plot = g.i2, ren.j2_plot = g.j2;
    terrain_grid_2d_3d(plotxyz, 2, 1, do_borders);
    ren.i1_plot = s[0], ren.j1_plot = s[1], ren.i2_plot = s[2], ren.j2_plot = s[3];
    return;
  }
  OGL_setstate(1, 0, 2, 4, 9, 0);
  OGL_setcolorINDEX(45, 1.0f);
  const float R = con.planet_rad;
  glBegin(GL_QUADS);
  for (int j = g.j1; j <= g.j2; j++) {
    for (int i = g.i1; i <= g.i2; i++) {
      const bool water = water_cell(i, j);
      if (tab == 0 || tab == 1) {
        OGL_setcolorINDEX(map_chart_colour(i, j), 1.0f);
      } else if (tab == 2 || tab == 5) {
        // The mesh is flat-axis x, y, z with the planet's centre at (0, -R, 0), so a cell's
        // elevation is its distance from that centre less R. On an Earth-sized planet, sea level
        // 100 km from the origin has y near -785 m, and raw y would tint it far too low.
        float c[3] = {0, 0, 0};
        for (int k = 0; k < 3; k++)
          c[k] = 0.25f * (planexyz[i][j][k] + planexyz[i + 1][j][k] + planexyz[i][j + 1][k] +
                          planexyz[i + 1][j + 1][k]);
        const float ele = std::sqrt(c[0] * c[0] + (R + c[1]) * (R + c[1]) + c[2] * c[2]) - R;
        if (tab == 2) {
          float rgb[3] = {0, 0, 0};
          map_sectional_rgb(ele, water, rgb);
          OGL_setcolorRGBA(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f, 0);
        } else if (water) {
          OGL_setcolorRGBA(0.5f, 0.5f, 0.5f, 1.0f, 0);
        } else {
          // With a range of 99 to 301 m, a cell at 200 m gets 0.5, the middle of the spectrum. The
          // clamp is needed because the range comes from raw vertex y while ele is measured from
          // the planet's centre.
          const float span = g.max_elev - g.min_elev;
          const float v = span > 0.0f ? (ele - g.min_elev) / span : 0.0f;
          OGL_spectrum_rgb(std::clamp(v, 0.0f, 1.0f));
        }
      } else if (tab == 3) {
        const float v = water ? 0.1f : 0.7f;
        OGL_setcolorRGBA(v, v, v, 1.0f, 0);
      }
      // The corners are visited around the cell's edge. Taking them row by row would make the quad
      // cross itself.
      const int ci[4] = {i, i, i + 1, i + 1}, cj[4] = {j, j + 1, j + 1, j};
      for (int k = 0; k < 4; k++) {
        glNormal3fv(planenrml[ci[k]][cj[k]]);
        glVertex3fv(plotxyz[ci[k]][cj[k]]);
      }
    }
  }
  glEnd();
}

// Walks the buckets inside map_grid once per kind of line, so each kind needs its colour set only
// once and later kinds lie over earlier ones.
void vector_lines() {
  OGL_setstate(1, 0, 3, 5, 9, 0);
  OGL_setcolorINDEX(45, 1.0f);
  // Lines grow more solid as the map is enlarged: alpha is 0.5 at zoom 1, 0.75 at 2.5 and 1 from
  // zoom 4 on.
  const float alpha = std::clamp(0.5f + (mnw.map_zoom - 1.0f) / 6.0f, 0.5f, 1.0f);
  using list = std::vector<vec_lin_struct> buc_struct::*;
  static const struct { list l; int col; } kinds[] = {
      {&buc_struct::vec_roads, 45}, {&buc_struct::vec_trail, 56}, {&buc_struct::vec_rails, 68},
      {&buc_struct::vec_power, 54}, {&buc_struct::vec_taxis, 60}, {&buc_struct::vec_river, 55}};
  const map_grid_window& g = map_grid;
  for (const auto& k : kinds) {
    OGL_setcolorINDEX(k.col, alpha);
    for (int i = g.i1; i < g.i2; i++) {
      for (int j = g.j1; j < g.j2; j++) {
        const std::vector<vec_lin_struct>& v = buc.at(i, j).*(k.l);
        glBegin(GL_LINE_STRIP);
        for (const vec_lin_struct& e : v) {
          const float* d = e.data;
          // The point drawn is midway between the two positions stored in d[0..2] and d[3..5].
          // These are raw OpenGL vertices, so the window's origin is added here.
          glVertex2f(mnw.win_x + proj_x((d[0] + d[3]) * 0.5f), mnw.win_y + proj_y((d[2] + d[5]) * 0.5f));
          // A value of -999 marks the last point of a line. The strip is closed there, since
          // otherwise the next line in the bucket would be joined to this one.
          if (d[8] == -999.0f) {
            glEnd();
            glBegin(GL_LINE_STRIP);
          }
        }
        glEnd();
      }
    }
  }
}

void airways() {
  const int tab = set.mapW_tab;
  for (const vec_awy_struct& a : vec_awy) {
    // Tab 0 shows airways with lohi 1 and tab 1 those with lohi 2. On the other tabs nothing
    // passes this test.
    if (!a.inreg || !((tab == 0 && a.lohi == 1) || (tab == 1 && a.lohi == 2))) continue;
    float x[2], y[2];
    for (int k = 0; k < 2; k++) {
      project_geo(a.lat[k], a.lon[k], 0.0, &x[k], &y[k]);
      x[k] = std::trunc(x[k]);
      y[k] = std::trunc(y[k]);
    }
    OGL_line(66, 0.2f, x[0], y[0], x[1], y[1]);
    if (mnw.map_zoom > 2.0f) {
      const float mx = 0.5f * (x[0] + x[1]), my = 0.5f * (y[0] + y[1]);
      // Half the label's width at 6 units a character, so a name of four characters gives w = 12
      // and a backing box 26 units wide centred on the airway's middle.
      const float w = 3.0f * (float)a.awy_name.size();
      OGL_fillrect(66, 0.3f, mx - w - 1.0f, my - 4.0f, 2.0f * w + 2.0f, 9.0f);
      OGL_string(45, mx - w, my - 3.0f, a.awy_name, 9999.0f, 100);
    }
  }
}

void distance_scale() {
  const float x1 = mnw.map_x1_pix, y1 = mnw.map_y1_pix, x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
  OGL_line(68, 1.0f, x1 + 5.0f, y1 + 5.0f, x2, y1 + 5.0f);
  OGL_line(68, 1.0f, x1 + 5.0f, y1 + 5.0f, x1 + 5.0f, y2);
  // The step between ticks shrinks with zoom but stays a whole number of nautical miles: 10 at
  // zoom 1, 2 at zoom 4, and 1 from there up, where the division would otherwise reach 0 and the
  // loops would never end.
  const int step = std::clamp((int)(10.0f / mnw.map_zoom), 1, 10);
  const float per_nm = con.nmtomtrs * mnw.map_pix_per_meter;
  // Ticks are measured from the rectangle's corner, not from the axis drawn 5 units inside it.
  // Those beyond the rectangle are cut by the scissor that plot_2d_map still holds.
  for (int n = step; n < 180; n += step) {
    const float x = (float)n * per_nm + x1;
    OGL_line(68, 1.0f, x, y1 + 5.0f, x, y1 + 10.0f);
    OGL_number(68, x - 6.0f, y1 + 12.0f, (float)n, 3, 0, 101);
  }
  for (int n = step; n < 120; n += step) {
    const float y = (float)n * per_nm + y1;
    OGL_line(68, 1.0f, x1 + 5.0f, y, x1 + 10.0f, y);
    OGL_number(68, x1 + 12.0f, y - 3.0f, (float)n, 3, 0, 101);
  }
}

}  // namespace

// Starts from the whole mesh and pulls the four bounds in while it scans. The loop conditions read
// those bounds again on each pass, so a bound drawn in also shortens the scan. This relies on i
// rising to the right and j rising up the map.
void map_prepare_grid() {
  map_grid_window& g = map_grid;
  const int im = imax(), jm = jmax();
  g.i1 = 0, g.j1 = 0, g.i2 = im - 1, g.j2 = jm - 1;
  float lo = 9999.0f, hi = -9999.0f;
  const float left = mnw.win_x + mnw.map_x1_pix, right = mnw.win_x + mnw.map_x2_pix;
  const float bottom = mnw.win_y + mnw.map_y1_pix, top = mnw.win_y + mnw.map_y2_pix;
  // Cell i2 uses vertex i2 + 1, so the scan runs one vertex past the last cell, but not past the
  // mesh.
  for (int i = 0; i <= g.i2 + 1 && i <= im; i++) {
    for (int j = g.j1; j <= g.j2 + 1 && j <= jm; j++) {
      float* p = plotxyz[i][j];
      p[0] = mnw.win_x + proj_x(planexyz[i][j][0]);
      p[1] = mnw.win_y + proj_y(planexyz[i][j][2]);
      p[2] = 0.0f;
      lo = std::min(lo, planexyz[i][j][1]);
      hi = std::max(hi, planexyz[i][j][1]);
      // Keeps one vertex of margin outside the left edge: if vertex 7 is the last one left of it,
      // i1 becomes 6. Without a margin, cells crossing the edge could be dropped.
      if (p[0] < left && g.i1 < i - 1) g.i1 = std::min(i - 1, im);
      if (p[1] < bottom && g.j1 < j - 1) g.j1 = std::min(j - 1, jm);
      // If vertex 12 is the first one right of the edge, i2 becomes 14, and the scan still
      // projects vertex 15, which cell 14 needs.
      if (p[0] > right && i + 2 < g.i2) g.i2 = std::max(i + 2, 0);
      if (p[1] > top && j + 2 < g.j2) g.j2 = std::max(j + 2, 0);
    }
  }
  // A rectangle beside the region can push the low bounds past the high
  // ones; the cell loops then simply run empty.
  g.min_elev = lo - 1.0f;
  // The metre added at each end keeps the range at least 2 m wide over flat ground, so tab 5 has a
  // span to divide by.
  g.max_elev = hi + 1.0f;
}

// A water cell counts as coastal when one of the cells in the 3 x 3 block around it is land.
int map_chart_colour(int i, int j) {
  if (!water_cell(i, j)) return 51;
  const map_grid_window& g = map_grid;
  const int ic = imax() - 1, jc = jmax() - 1;
  // Neighbours are held inside the map window and the last cell of the mesh, because water_cell
  // reads one vertex further. At the window's edge a cell may stand in as its own neighbour.
  // std::clamp needs i1 no greater than i2 + 1, which holds for cells reached by the terrain loop.
  const int im1 = std::min(std::clamp(i - 1, g.i1, g.i2 + 1), ic);
  const int ip1 = std::min(std::clamp(i + 1, g.i1, g.i2 + 1), ic);
  const int jm1 = std::min(std::clamp(j - 1, g.j1, g.j2 + 1), jc);
  const int jp1 = std::min(std::clamp(j + 1, g.j1, g.j2 + 1), jc);
  for (int a : {im1, std::min(i, ic), ip1})
    for (int b : {jm1, std::min(j, jc), jp1})
      if (!water_cell(a, b)) return 58;
  return 46;
}

// Bands are tried from the lowest up, and a height equal to a limit belongs to the next band. 500
// m is about 1640 ft, so it takes the second colour; ground below sea level takes the first.
void map_sectional_rgb(float ele, bool water, float rgb[3]) {
  static const struct { float ft; float r, g, b; } bands[] = {
      {1000, 212, 226, 175}, {2000, 188, 205, 154}, {3000, 239, 232, 174},
      {5000, 241, 222, 136}, {7000, 233, 198, 102}, {1e30f, 223, 175, 72}};
  if (water) {
    rgb[0] = 170, rgb[1] = 205, rgb[2] = 220;
    return;
  }
  for (const auto& b : bands) {
    // The last band is accepted without comparing heights, so rgb is filled for land of whatever
    // elevation.
    if (ele < b.ft * con.fttomtrs || b.ft > 1e29f) {
      rgb[0] = b.r, rgb[1] = b.g, rgb[2] = b.b;
      return;
    }
  }
}

// Must be called between glBegin and glEnd, with c rising. A vertex is added only if this snapshot
// and the one before it are recorded, so the first snapshot after a gap is left out and the line
// begins at the second.
void plot_path(int c, float x, float y) {
  // The predecessor wraps around, so snapshot 0 looks back at PATH_SNAPS - 1.
  const int p = (c + PATH_SNAPS - 1) % PATH_SNAPS;
  const bool rec_p = pat.snap[p].chr_dat[0] != 0;
  const bool rec_c = pat.snap[c].chr_dat[0] != 0;
  if (rec_p && rec_c) {
    OGL_setcolorINDEX(c % 3 == 0 ? 19 : 17, 1.0f);
    glVertex2f(mnw.win_x + x, mnw.win_y + y);
  } else if (rec_p != rec_c) {
    // Recording starts or stops here. A new strip keeps the path from jumping straight across the
    // gap.
    glEnd();
    glBegin(GL_LINE_STRIP);
  }
}

// Draws the symbol first and then, for labelled kinds, a box placed by map_place_label. Types
// other than 2 to 9 and 12 raise a fatal alert, so callers must filter them as plot_2d_map does.
void plot_nav(float x, float y, int color, int obj_type, int I) {
  const bool chart = mnw.top_win == 23;
  const vec_nav_struct& n = vec_nav[I];
  struct { float s1, s2, t1, t2, psi; bool on; } sp{0, 0, 0, 0, 0, true};
  switch (obj_type) {
    case 2: sp = {378, 392, 256, 272, 0, true}; break;
    case 3:
      sp = chart ? decltype(sp){378, 392, 274, 290, 0, true} : decltype(sp){306, 377, 219, 290, -env.mag_var, true};
      break;
    case 4: case 5: sp.on = false; break;
    case 6: sp = {396, 410, 238, 254, 0, true}; break;
    case 7: case 8: case 9: sp = {396, 410, 256, 272, n.psi_true, true}; break;
    case 12: sp = {450, 464, 274, 290, 0, true}; break;
    default: APP_alert("Bad plot_nav type!", "", "", "", ALERT_FATAL); return;
  }
  if (obj_type == 4 || obj_type == 5) {
    // The feather points away from the course, towards where the approach
    // comes from.
    const float h = n.psi_true + 180.0f + z_north_os(n.lat, n.lon);
    // The feather is measured in screen units times zoom. Its middle line is shorter than the two
    // sides 4 degrees off it, which gives the far end a notch.
    const float L1 = mnw.map_zoom * (chart ? 55.0f : 25.0f), L2 = mnw.map_zoom * (chart ? 60.0f : 30.0f);
    const float r = 0.017453292f;
    const float p1x = x + L1 * std::sin(h * r), p1y = y + L1 * std::cos(h * r);
    const float p2x = x + L2 * std::sin((h - 4.0f) * r), p2y = y + L2 * std::cos((h - 4.0f) * r);
    const float p3x = x + L2 * std::sin((h + 4.0f) * r), p3y = y + L2 * std::cos((h + 4.0f) * r);
    OGL_line(color, 1.0f, x, y, p1x, p1y);
    OGL_line(color, 1.0f, x, y, p2x, p2y);
    OGL_line(color, 1.0f, x, y, p3x, p3y);
    OGL_line(color, 1.0f, p1x, p1y, p2x, p2y);
    OGL_line(color, 1.0f, p1x, p1y, p3x, p3y);
  }
  if (sp.on) draw_sheet_sprite(sp.s1, sp.s2, sp.t1, sp.t2, x, y, sp.psi, color);
  const bool labelled = obj_type == 2 || obj_type == 3 || obj_type == 12 || (chart && (obj_type == 4 || obj_type == 5));
  if (!labelled) return;
  const float d = chart ? 30.0f : (obj_type == 2 ? 20.0f : 40.0f);
  // The box holds the whole name, and the identifier and frequency beside
  // each other; a box that would cover one already drawn this frame moves
  // down until it is clear.
  const std::string id(n.nav_id, strnlen(n.nav_id, sizeof n.nav_id));
  const map_label_box box = map_place_label(x + d, y - d, n.nav_name, id, obj_type == 2 ? 3 : 6);
  // Undoes the 13 and 10 that map_place_label subtracts, so the text and the leader line follow
  // the box to wherever it was moved.
  const float bx = box.x1 + 13.0f, by = box.y1 + 10.0f;
  if (chart) {
    // The leader starts 8 units out to clear the sprite. Types 4 and 5 have no sprite, so theirs
    // starts at the point itself.
    const float o = (obj_type == 4 || obj_type == 5) ? 0.0f : 8.0f;
    OGL_line(color, 1.0f, x + o, y - o, bx, by);
  }
  const float bw = box.x2 - box.x1, bh = box.y2 - box.y1;
  if (chart || set.mapW_tab == 0 || set.mapW_tab == 1) OGL_fillrect(51, 0.5f, box.x1, box.y1, bw, bh);
  OGL_framerect(color, 1.0f, box.x1, box.y1, bw, bh);
  OGL_string(color, bx - 11.0f, by + 1.0f, n.nav_name, 9999.0f, 100);
  OGL_string(color, bx - 11.0f, by - 8.0f, id, 9999.0f, 100);
  const float fx = bx - 11.0f + str_dx(id) + kLabelGap;
  if (obj_type == 2)
    OGL_number(color, fx, by - 8.0f, (float)n.frq, 3, 0, 101);
  else
    OGL_number(color, fx, by - 8.0f, (float)n.frq / 100.0f, 5, 2, 101);
}

// Without this call before each frame's navaids, a label would collide with its own box from the
// frame before and be pushed down.
void map_forget_labels() { g_labels.clear(); }

// Fixes the width, pulls the box in from the right edge, then looks for free room below. Earlier
// boxes never move, so the order of calls decides who keeps the preferred place.
map_label_box map_place_label(float bx, float by, const std::string& name, const std::string& id, int freq_chars) {
  // Two lines of the small type, 2 units in from the box's left, 4 clear at its right.
  const float w = std::max({63.0f, str_dx(name) + 6.0f, str_dx(id) + kLabelGap + kDigitPitch * (float)freq_chars + 6.0f});
  map_label_box b{bx - 13.0f, by - 10.0f, bx - 13.0f + w, by + 10.0f};
  // A box that would run past the map's right edge, where it would be cut,
  // comes back inside it.
  const float over = b.x2 - (mnw.map_x2_pix - 2.0f);
  if (over > 0.0f && mnw.map_x2_pix > mnw.map_x1_pix) {
    b.x1 -= over;
    b.x2 -= over;
  }
  const auto clear = [&] {
    // Boxes that merely touch count as clear, as the comparisons are strict.
    for (const map_label_box& o : g_labels)
      if (b.x1 < o.x2 && o.x1 < b.x2 && b.y1 < o.y2 && o.y1 < b.y2) return false;
    return true;
  };
  // Each move is the box's height of 20 plus a gap of 2. After eight moves, 176 units down, the
  // box is accepted where it is even if it still overlaps.
  for (int k = 0; k < 8 && !clear(); k++) {
    b.y1 -= 22.0f;
    b.y2 -= 22.0f;
  }
  g_labels.push_back(b);
  return b;
}

void plot_icon(float x, float y, int color, int obj_type, int I) {
  static const struct { int type; float s1, s2, t1, t2; } icons[] = {
      {3, 396, 410, 220, 236},   {97, 378, 392, 220, 236},  {98, 378, 392, 238, 254},
      {99, 414, 428, 256, 272},  {100, 485, 500, 238, 289}, {101, 467, 482, 238, 289},
      {102, 450, 464, 256, 272}, {103, 450, 464, 238, 254}, {104, 450, 464, 220, 236}};
  const auto* it = std::find_if(std::begin(icons), std::end(icons), [&](const auto& e) { return e.type == obj_type; });
  if (it == std::end(icons)) {
    APP_alert("Bad plot_icon type!", "", "", "", ALERT_FATAL);
    return;
  }
  if (obj_type != 99) {
    draw_sheet_sprite(it->s1, it->s2, it->t1, it->t2, x, y, 0.0f, color);
    return;
  }
  if (I < 0 || I >= ACF_COUNT) return;
  // Every aircraft covers 30 x 30 units of area in its own proportions; a
  // design without extents yet is drawn square.
  const float sx = veh[I].size_x, sz = veh[I].size_z;
  const float ratio = (sx > 0.0f && sz > 0.0f) ? sx / sz : 1.0f;
  // a times b is 225 whatever the ratio, which keeps the area at 900. A ratio of 4 gives a = 30
  // and b = 7.5, a sprite of 60 by 15.
  const float a = 15.0f * std::sqrt(ratio), b = 15.0f / std::sqrt(ratio);
  draw_sprite(180 + I, sprite{0.0f, 1.0f, 0.0f, 1.0f}, a, b, x, y, flt[I].psi, color);
  // Range rings and their twelve spokes belong to aircraft 0 in window 19 alone.
  if (I != 0 || mnw.top_win != 19) return;
  const float r = 20.0f * con.nmtomtrs * mnw.map_pix_per_meter;
  OGL_framecircle(63, x, y, r);
  OGL_framecircle(63, x, y, r * 0.5f);
  OGL_string(63, x + 2.0f, y + r + 2.0f, "20 nm", 9999.0f, 100);
  OGL_string(63, x + 2.0f, y + r * 0.5f + 2.0f, "10 nm", 9999.0f, 100);
  for (int t = 0; t < 360; t += 30)
    OGL_line(63, 1.0f, x, y, x + r * lookup_sin[t], y - r * lookup_cos[t]);
}

// The order of the steps is the stacking order on the screen. The scale must be set before
// map_prepare_grid, and the scissor must stay on until the distance scale is drawn.
void plot_2d_map(int do_borders) {
  const int tab = set.mapW_tab;
  const float zoom = mnw.map_zoom;
  const bool draw_tex = tab == 4;
  const bool draw_nav = tab == 0 || tab == 1 || (tab == 2 && zoom > 1.5f);
  const bool draw_roa = tab == 2 || tab == 4;
  const bool draw_obj = zoom > 4.0f && tab != 0 && tab != 1 && tab != 3;
  (void)draw_tex;
  int aptcol = 48, navcol = 48, obscol = 48;
  switch (tab) {
    case 0: case 1: aptcol = 61, navcol = 68, obscol = 68; break;
    case 2: aptcol = 62, navcol = 61, obscol = 66; break;
    case 3: aptcol = navcol = obscol = 63; break;
    case 4: aptcol = 45, navcol = 57, obscol = 51; break;
    case 5: aptcol = navcol = obscol = 68; break;
    default: break;
  }
  // 1. The map's terrain carries no shadows, light maps or sun glint.
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
  ren.plot_lan_litemap = ren.plot_sun_reflect = ren.sha_or_lit_or_sun = 0;
  // 2. The scale.
  const float dx_env = env.hi_x - env.lo_x, dz_env = env.hi_z - env.lo_z;
  const float w = mnw.map_x2_pix - mnw.map_x1_pix, h = mnw.map_y2_pix - mnw.map_y1_pix;
  // The smaller ratio makes the whole region fit at zoom 1. A region 100 km by 50 km in a 500 by
  // 500 rectangle gives 0.005 units per metre, set by its width. An empty region keeps the
  // previous scale.
  if (dx_env > 0.0f && dz_env > 0.0f) mnw.map_pix_per_meter = zoom * std::min(h / dz_env, w / dx_env);
  // 3.-5.
  map_prepare_grid();
  OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, w, h);
  terrain_layer(do_borders);
  // 6. Airports.
  for (apt_lcl = 0; apt_lcl <= apt_lcl_max && apt_lcl < 300; apt_lcl++) {
    // apt_lcl, apt_wrl, rwy_wrl and nav_wrl are shared variables used as loop counters, so a
    // function called from these loops must not change them.
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    // An airport without runways is skipped because its position on the map is that of its first
    // runway.
    if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size() || vec_apt[apt_wrl].rwy.empty()) continue;
    const vec_apt_struct& A = vec_apt[apt_wrl];
    float x, y;
    project_geo(A.rwy[0].lat, A.rwy[0].lon, A.h, &x, &y);
    plot_build_apt(x, y, A.atc_twr ? 66 : aptcol, apt_wrl, 1, 1);
    if (apt_wrl != msc.plt_apt_wrl || (mnw.top_win != 19 && mnw.top_win != 23)) continue;
    // The selected airport's runways get a line reaching 10 nautical miles each way from the
    // runway's own point.
    const float d = 10.0f * con.nmtomtrs * mnw.map_pix_per_meter;
    for (rwy_wrl = 0; rwy_wrl < (int)A.rwy.size(); rwy_wrl++) {
      const vec_rwy_struct& R = A.rwy[rwy_wrl];
      if (R.num_str[0] == 'x') continue;
      float rx, ry;
      project_geo(R.lat, R.lon, A.h, &rx, &ry);
      const float s = std::sin(R.psi_true * 0.017453292f), c = std::cos(R.psi_true * 0.017453292f);
      OGL_line(aptcol, 0.5f, rx + d * s, ry + d * c, rx - d * s, ry - d * c);
    }
  }
  // 7. Navaids.
  map_forget_labels();
  if (draw_nav) {
    for (nav_wrl = 0; nav_wrl < (int)vec_nav.size(); nav_wrl++) {
      const vec_nav_struct& n = vec_nav[nav_wrl];
      const int t = n.type;
      // Window 23 adds types 4 to 9 to the 2, 3 and 12 shown elsewhere. plot_nav handles each type
      // let through here.
      const bool pass = mnw.top_win == 23 ? ((t >= 2 && t <= 9) || t == 12) : (t == 2 || t == 3 || t == 12);
      if (!n.inreg || !pass) continue;
      float x, y;
      project_geo(n.lat, n.lon, n.h, &x, &y);
      plot_nav(x, y, navcol, t, nav_wrl);
    }
  }
  // 8. Objects.
  if (draw_obj) {
    const map_grid_window& g = map_grid;
    for (int i = g.i1; i < g.i2; i++)
      for (int j = g.j1; j < g.j2; j++)
        for (const vec_ins_struct& ins : buc.at(i, j).vec_ins) {
          if (ins.mod < 0 || ins.mod >= (int)vec_mod.size()) continue;
          const int mt = vec_mod[ins.mod].mod_type;
          if (mt != 2 && mt != 3) continue;
          const float x = proj_x(ins.xyzpsi[0]), y = proj_y(ins.xyzpsi[2]);
          if (x >= mnw.map_x1_pix && x <= mnw.map_x2_pix && y >= mnw.map_y1_pix && y <= mnw.map_y2_pix)
            plot_icon(x, y, obscol, 3, 0);
        }
  }
  // 9. Roads, trails, railways, power lines, taxiways, rivers.
  if (draw_roa) vector_lines();
  // 10. Airways.
  airways();
  // 11. Fixes.
  if (draw_nav && zoom > 5.0f) {
    for (const vec_fix_struct& f : vec_fix) {
      if (!f.inreg) continue;
      float x, y;
      project_geo(f.lat, f.lon, 0.0, &x, &y);
      x = std::trunc(x), y = std::trunc(y);
      plot_icon(x, y, navcol, 97, 0);
      OGL_string(navcol, x - 14.0f, y - 13.0f, std::string(f.fix_name, strnlen(f.fix_name, sizeof f.fix_name)), 9999.0f, 100);
    }
  }
  // 12. Ships and platforms; slot 2 is never shown.
  static const int slots[4][2] = {{0, 101}, {1, 100}, {3, 102}, {4, 103}};
  // Each pair holds a slot of env.boat_x and env.boat_z and the icon drawn for it.
  for (const auto& s : slots) {
    if (!ret_xz_inreg(env.boat_x[s[0]], env.boat_z[s[0]])) continue;
    plot_icon(proj_x(env.boat_x[s[0]]), proj_y(env.boat_z[s[0]]), 45, s[1], 0);
  }
  // 13. The fire, unless rain or frost put it out.
  if (scn.fire_avail && con.sl_T_cel > 0.0f && atm.rain_set == 0.0f)
    plot_icon(proj_x(scn.firexyz[0][0]), proj_y(scn.firexyz[0][2]), 45, 104, 0);
  // 14. The weather radar; its drawer releases the scissor.
  if (tab == 3) {
    // The cloud origin is the picture's lower-left corner. Its top lies at a smaller z, so the
    // depth is subtracted.
    radar_tex_plot(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix,
                   proj_x(ren.cld_buc00_origin_x), proj_y(ren.cld_buc00_origin_z),
                   proj_x(ren.cld_buc00_origin_x + ren.all_bucs_dx),
                   proj_y(ren.cld_buc00_origin_z - ren.all_bucs_dz), 45, 0.5f, 0.0f);
    OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, w, h);
  }
  // 15. The flown path.
  OGL_setstate(0, 0, 3, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  glLineWidth(2.0f);
  glBegin(GL_LINE_STRIP);
  for (int k = 0; k < PATH_SNAPS; k++) {
    const double* p = pat.snap[k].lat_lon_ele;
    float x = 0.0f, y = 0.0f;
    // Unrecorded snapshots keep (0, 0), which plot_path never draws; it still has to be called for
    // them to break the strip.
    if (pat.snap[k].chr_dat[0] != 0) project_geo(p[0], p[1], p[2], &x, &y);
    plot_path(k, x, y);
  }
  glEnd();
  glLineWidth(1.0f);
  // 16. Every aircraft.
  for (int p = 0; p < set.numacf && p < ACF_COUNT; p++) {
    // Aircraft 0 is tested first, so it keeps colour 72 even when it is also the one in
    // set.cus_acf_to_place.
    const int col = p == 0 ? 72 : (p == set.cus_acf_to_place ? 73 : 54);
    plot_icon(proj_x((float)flt[p].dob_x), proj_y((float)flt[p].dob_z), col, 99, p);
  }
  // 17. The distance scale; 18. the scissor released.
  distance_scale();
  OGL_scissors_end();
}
