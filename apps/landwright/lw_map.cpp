/*
 * Converts between degrees and screen units for the loaded square, and on that basis draws the
 * editor's map, pans and zooms it and lets airport items be dragged. The ret_ conversions share
 * the offsets map_os_x and map_os_z, the degrees at the rectangle's lower left corner, and the
 * scale map_pix_per_meter, which in spite of its name holds screen units per degree of latitude.
 * plot_2d_map must therefore renew the scale before it converts anything; it then fills plotxyz,
 * which the terrain, grid and labels read. The drag flags and grab offsets carry a held item from
 * one pass to the next.
 */
#include "apps/landwright/lw_map.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "apps/landwright/set_struct.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/terrain.h"

namespace {
void gl_emit(float s, float t, float x, float y) {
  glTexCoord2f(s, t);
  glVertex2f(x, y);
}
}  // namespace

map_emitter map_emit = gl_emit;

// drag_something refuses a new grab while one of these is set, so overlapping items cannot be
// picked up together.
int dragging_twr = 0, dragging_sta = 0, dragging_rwy = 0;
float os_lat_grab = 0.0f, os_lon_grab = 0.0f;

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// A planet number other than 1 falls back to 0, so the per-planet limits are indexed with 0 or 1
// only.
int P() { return env.planet == 1 ? 1 : 0; }

bool mouse_in_map() { return map_has_mouse(); }

// The screen outline of a runway, corners clockwise on the screen: its
// length (feet) along its heading, its width across, at least 4 units wide.
void runway_outline(const vec_rwy_struct& w, float* x, float* y) {
  const float c = std::cos(w.psi_true * kDegToRad), s = std::sin(w.psi_true * kDegToRad);
  // The result is screen units per foot: feet to metres, metres to degrees at 111,120 m each, then
  // the map scale. At 1000 units per degree a 10,000 ft runway comes out about 27 units long,
  // while a width of 150 ft would be 0.4 and is raised to 4.
  const float ft_to_deg = 0.3048f / 111120.0f * mnw.map_pix_per_meter;
  const float half_len = w.len * 0.5f * ft_to_deg, half_wid = fltmax2(w.width * 0.5f * ft_to_deg, 2.0f);
  const float cx = ret_x_pix(w.lon, w.lat), cy = ret_y_pix(w.lat);
  // (ax, ay) points along the heading and (bx, by) to its right, with screen y upwards. For
  // heading 0 the corners run lower left, upper left, upper right, lower right, the clockwise
  // order map_inside_quad needs.
  const float ax = s * half_len, ay = c * half_len, bx = c * half_wid, by = -s * half_wid;
  const float px[4] = {cx - ax - bx, cx + ax - bx, cx + ax + bx, cx - ax + bx};
  const float py[4] = {cy - ay - by, cy + ay - by, cy + ay + by, cy - ay + by};
  for (int k = 0; k < 4; k++) {
    x[k] = px[k];
    y[k] = py[k];
  }
}


}  // namespace

bool map_has_mouse() {
  return flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix);
}

float map_pix_per_degree() {
  // The smaller of the two scales is taken so that the whole region fits both ways at zoom 1; the
  // floor of 1e-6 keeps an empty region from dividing by zero.
  const float w = (mnw.map_x2_pix - mnw.map_x1_pix) / fltmax2(env.hi_x - env.lo_x, 1e-6f);
  const float h = (mnw.map_y2_pix - mnw.map_y1_pix) / fltmax2(env.hi_z - env.lo_z, 1e-6f);
  return fltmin2(w, h) * mnw.map_zoom;
}

float ret_y_pix(float lat) { return (lat - mnw.map_os_z) * mnw.map_pix_per_meter + mnw.map_y1_pix; }

// At latitude 60 a degree of longitude takes half the units it takes at the equator, so a point's
// x cannot be found without its latitude.
float ret_x_pix(float lon, float lat) {
  return (lon - mnw.map_os_x) * mnw.map_pix_per_meter * std::cos(lat * kDegToRad) + mnw.map_x1_pix;
}

float ret_lat(float y) { return (y - mnw.map_y1_pix) / mnw.map_pix_per_meter + mnw.map_os_z; }

// Undoes ret_x_pix, which needs the latitude first; that is why y is passed in along with x.
float ret_lon(float x, float y) {
  return (x - mnw.map_x1_pix) / (std::cos(ret_lat(y) * kDegToRad) * mnw.map_pix_per_meter) +
         mnw.map_os_x;
}

bool map_inside_quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                     float x, float y) {
  // Clockwise on the screen (y up) is clockwise seen from above on (x, -y).
  return inside_cw_reg(x0, -y0, x1, -y1, x, -y, 0.0f) && inside_cw_reg(x1, -y1, x2, -y2, x, -y, 0.0f) &&
         inside_cw_reg(x2, -y2, x3, -y3, x, -y, 0.0f) && inside_cw_reg(x3, -y3, x0, -y0, x, -y, 0.0f);
}

int drag_something(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                   float lat, float lon) {
  if (!mnw.mouse_clicked || set.mainW_tab != 3 || !mouse_in_map()) return 0;
  if (dragging_twr || dragging_sta || dragging_rwy) return 0;
  if (!map_inside_quad(x0, y0, x1, y1, x2, y2, x3, y3, mnw.mx, mnw.my)) return 0;
  // Keeping the distance from item to mouse stops the item from jumping to the pointer: grabbed at
  // 34.52 while standing at 34.50, it stays 0.02 degrees below the mouse.
  os_lat_grab = ret_lat(mnw.my) - lat;
  os_lon_grab = ret_lon(mnw.mx, mnw.my) - lon;
  // apt_wrl must already name the airport being tested; drag_airport_items sets it before it
  // offers any handle.
  set.apt_index = apt_wrl;
  return 1;
}

int dragging_this_apt(int apt) {
  return mnw.now_dragging && set.apt_index == apt && mouse_in_map() ? 1 : 0;
}

void drag_airport_items(int apt) {
  // Letting go is handled ahead of the early returns, so a held item is released even when the
  // zoom or the airport index ends the call on the next line.
  if (!mnw.now_dragging) dragging_twr = dragging_sta = dragging_rwy = 0;
  if (mnw.map_zoom < 15.0f || apt < 0 || apt >= (int)vec_apt.size()) return;
  vec_apt_struct& a = vec_apt[apt];
  apt_wrl = apt;
  // Half the handle's side grows with the root of the zoom, 5 units at zoom 25 and 10 at 100.
  // plot_airport frames the tower with the same size, so the two have to change together.
  const float h = std::sqrt(mnw.map_zoom);
  auto handle = [&](float lat, float lon) {
    const float x = ret_x_pix(lon, lat), y = ret_y_pix(lat);
    return drag_something(x - h, y - h, x - h, y + h, x + h, y + h, x + h, y - h, lat, lon);
  };
  if (handle(a.twr_lat, a.twr_lon)) dragging_twr = 1;
  for (int s = 0; s < (int)a.sta.size(); s++)
    if (handle(a.sta[s].lat, a.sta[s].lon)) {
      dragging_sta = 1;
      set.sta_index = s;
    }
  // Runways are offered last, so a tower or start location lying on top of one wins the click.
  for (int r = 0; r < (int)a.rwy.size(); r++) {
    float x[4], y[4];
    runway_outline(a.rwy[r], x, y);
    if (drag_something(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], a.rwy[r].lat, a.rwy[r].lon)) {
      dragging_rwy = 1;
      set.rwy_index = r;
    }
  }
  if (!dragging_this_apt(apt)) return;
  // The mouse position less the grab offset is the item's new place. It is written straight into
  // the airport's record, and the index tests below guard against a selection that no longer fits
  // the lists.
  const float lat = ret_lat(mnw.my) - os_lat_grab, lon = ret_lon(mnw.mx, mnw.my) - os_lon_grab;
  if (dragging_twr) {
    a.twr_lat = lat;
    a.twr_lon = lon;
  } else if (dragging_sta && set.sta_index >= 0 && set.sta_index < (int)a.sta.size()) {
    a.sta[set.sta_index].lat = lat;
    a.sta[set.sta_index].lon = lon;
  } else if (dragging_rwy && set.rwy_index >= 0 && set.rwy_index < (int)a.rwy.size()) {
    a.rwy[set.rwy_index].lat = lat;
    a.rwy[set.rwy_index].lon = lon;
  }
}

void handle_pan_zoom(int z_type) {
  // This has to be read before the zoom changes: when no scale has been set yet it is computed
  // from the current zoom, and the centring below needs the old value.
  const float old_ppd = mnw.map_pix_per_meter > 0.0f ? mnw.map_pix_per_meter : map_pix_per_degree();
  const float old_zoom = mnw.map_zoom;
  switch (z_type) {
    // The limit is tested before the step, so one step from exactly 5000 still goes through and
    // ends at 5500.
    case 31745: if (mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f; break;
    case 50004: if (mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.01f; break;
    // From exactly 1 a step out gives about 0.91, which the test further down turns into a return
    // to the whole square.
    case 31746: if (mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f; break;
    case 50005: if (mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.01f; break;
    default: break;
  }
  if (mnw.map_zoom != old_zoom) {
    // The map's centre stays where it was.
    const float new_ppd = map_pix_per_degree();
    const float hw = 0.5f * (mnw.map_x2_pix - mnw.map_x1_pix), hh = 0.5f * (mnw.map_y2_pix - mnw.map_y1_pix);
    // East-west distances shrink with the cosine of the centre's latitude.
    const float c = std::cos((mnw.map_os_z + hh / old_ppd) * kDegToRad);
    // Half the rectangle covers fewer degrees after zooming in, and the offset moves by the
    // difference. With 400 units and a scale going from 1000 to 1100 that is 0.036 degrees, or
    // 0.073 for longitude at latitude 60. The floor on the cosine keeps the division finite near
    // the poles.
    mnw.map_os_x += (hw / old_ppd - hw / new_ppd) / fltmax2(c, 1e-3f);
    mnw.map_os_z += hh / old_ppd - hh / new_ppd;
    // The new scale is stored at once, so conversions made before the next drawing agree with the
    // shifted offsets.
    mnw.map_pix_per_meter = new_ppd;
  }
  // Dividing by the zoom keeps a press worth about the same distance on the screen: for a region
  // one degree high it is 0.1 degrees at zoom 1 and 0.02 at zoom 5.
  const float step = 0.1f * (env.hi_z - env.lo_z) / fltmax2(mnw.map_zoom, 1e-3f), fine = 0.1f * step;
  switch (z_type) {
    case 32256: mnw.map_os_z += step; break;
    case 32000: mnw.map_os_z -= step; break;
    case 50000: mnw.map_os_z += fine; break;
    case 50002: mnw.map_os_z -= fine; break;
    case 31488: mnw.map_os_x -= step; break;
    case 31744: mnw.map_os_x += step; break;
    case 50001: mnw.map_os_x -= fine; break;
    case 50003: mnw.map_os_x += fine; break;
    default: break;
  }
  if (mnw.map_zoom < 1.0f) {
    mnw.map_zoom = 1.0f;
    mnw.map_os_x = env.lon_wes;
    mnw.map_os_z = env.lat_sou;
    mnw.map_pix_per_meter = map_pix_per_degree();
  }
  const float wx = env.hi_x - env.lo_x, wz = env.hi_z - env.lo_z;
  // The corner may leave the region by one full width or height at most: for a region from 10 to
  // 11 it stays within 9 to 12.
  mnw.map_os_x = fltlim(mnw.map_os_x, env.lo_x - wx, env.hi_x + wx);
  mnw.map_os_z = fltlim(mnw.map_os_z, env.lo_z - wz, env.hi_z + wz);
}

void terrain_poly_2d_3d(const float* p_xyz, const float (*p_st)[2]) {
  // Steps are counted in floats, so p_xyz must point into a grid with GRID_NJ nodes to a column
  // and must have neighbours at i+1 and j+1.
  const int next_j = 3, next_i = 3 * GRID_NJ;
  const float* n0 = p_xyz;                  // (i, j), corner 0
  const float* n1 = p_xyz + next_j;         // (i, j+1), corner 1
  const float* n2 = p_xyz + next_i + next_j;  // (i+1, j+1), corner 2
  const float* n3 = p_xyz + next_i;         // (i+1, j), corner 3
  const float* tri[6] = {n1, n3, n0, n1, n2, n3};
  const int corner[6] = {1, 3, 0, 1, 2, 3};
  for (int k = 0; k < 6; k++) map_emit(p_st[corner[k]][0], p_st[corner[k]][1], tri[k][0], tri[k][1]);
}

void get_color_sample_255(unsigned char* rgb, int i, int j) {
  // The image has 1024 pixels to a row and four bytes to a pixel, the fourth left unread; pixel
  // (2, 1) starts at byte 4104. Neither index is checked, so the caller keeps them inside the
  // image.
  const unsigned char* p = scratch_array + ((std::size_t)j * 1024 + (std::size_t)i) * 4;
  rgb[0] = p[0];
  rgb[1] = p[1];
  rgb[2] = p[2];
}

void get_color_sample_rat(float* rgb, int i, int j) {
  unsigned char c[3];
  get_color_sample_255(c, i, j);
  for (int k = 0; k < 3; k++) rgb[k] = (float)c[k] / 255.0f;
}

// Cells repeat every 18 texels but only 14 by 16 of each are used; cell (1, 0) covers s 396 to 410
// and t 220 to 236.
void thing_st(int i, int j, float* s1, float* t1, float* s2, float* t2) {
  *s1 = 18.0f * (float)i + 378.0f;
  *s2 = *s1 + 14.0f;
  *t1 = 18.0f * (float)j + 220.0f;
  *t2 = *t1 + 16.0f;
}

int plot_icon(float x, float y, int color, int obj_type, int I) {
  struct cell {
    int type, i, j;
  };
  // Each entry is an object type followed by its icon cell's i and j. Types absent here, such as 4
  // and 7, draw nothing and make the function return 0.
  static const cell kCells[] = {{2, 3, 2},  {3, 1, 0},  {5, 2, 1},   {6, 3, 0},   {8, 3, 1},   {97, 0, 0},
                                {98, 0, 1}, {99, 2, 2}, {102, 4, 2}, {103, 4, 1}, {104, 4, 0}};
  if (obj_type == 100 || obj_type == 101) {
    // The two marker kinds: fixed rectangles, the outer one wider.
    const float w = obj_type == 100 ? 12.0f : 8.0f;
    OGL_framerect(color, 1.0f, x - w * 0.5f, y - 3.0f, w, 6.0f);
    return 1;
  }
  for (const cell& c : kCells) {
    if (c.type != obj_type) continue;
    // A placed custom object close up: its outline, turned by its heading.
    if (obj_type == 8 && I >= 0 && mnw.map_zoom >= 30.0f && I < (int)buc[0][0].vec_ins.size()) {
      const vec_ins_struct& in = buc[0][0].vec_ins[I];
      const float h = 10.0f, a = in.xyzpsi[3] * kDegToRad, cs = std::cos(a), sn = std::sin(a);
      const float px[4] = {-h, -h, h, h}, py[4] = {-h, h, h, -h};
      for (int k = 0; k < 4; k++) {
        const int n = (k + 1) % 4;
        // The corners turn clockwise with the heading: at 90 degrees the point (0, 10) above the
        // centre moves to (10, 0) on its right. Colour 71, which plot_2d_map uses for the selected
        // object, is kept, and other colours become 60.
        OGL_line(color == 71 ? 71 : 60, 1.0f, x + px[k] * cs + py[k] * sn, y - px[k] * sn + py[k] * cs,
                 x + px[n] * cs + py[n] * sn, y - px[n] * sn + py[n] * cs);
      }
      return 1;
    }
    float s1, t1, s2, t2;
    thing_st(c.i, c.j, &s1, &t1, &s2, &t2);
    // The icon is addressed by the middle of its cell: for cell (3, 2) that is s 439, t 264.
    BTN_util_element(x, y, 0.5f * (s1 + s2), 0.5f * (t1 + t2), 7.0f, 8.0f, color);
    return 1;
  }
  return 0;
}

int plot_nav(float x, float y, int color, int nav_type) {
  // Types without a symbol give -1 and return 0 undrawn; type 7 takes the wider marker frame, 8
  // and 9 the narrower one.
  const int icon = nav_type == 2 ? 99 : nav_type == 3 ? 97 : (nav_type == 4 || nav_type == 5) ? 102
                 : nav_type == 6 ? 103 : nav_type == 7 ? 100 : (nav_type == 8 || nav_type == 9) ? 101
                 : nav_type == 12 ? 104 : -1;
  return icon < 0 ? 0 : plot_icon(x, y, color, icon, -1);
}

void plot_airport(int apt) {
  const vec_apt_struct& a = vec_apt[apt];
  // Runway 0 stands for the airport's position, so the caller must not pass an airport without
  // runways.
  const float x = ret_x_pix(a.rwy[0].lon, a.rwy[0].lat), y = ret_y_pix(a.rwy[0].lat);
  if (mnw.map_zoom >= 15.0f) {
    for (const vec_rwy_struct& w : a.rwy) {
      float rx[4], ry[4];
      runway_outline(w, rx, ry);
      for (int k = 0; k < 4; k++) OGL_line(48, 1.0f, rx[k], ry[k], rx[(k + 1) % 4], ry[(k + 1) % 4]);
    }
    for (int s = 0; s < (int)a.sta.size(); s++) {
      const float sx = ret_x_pix(a.sta[s].lon, a.sta[s].lat), sy = ret_y_pix(a.sta[s].lat);
      const float h = a.sta[s].psi * kDegToRad;
      const int col = apt == set.apt_index && s == set.sta_index ? 1 : 9;
      OGL_framerect(col, 1.0f, sx - 3.0f, sy - 3.0f, 6.0f, 6.0f);
      OGL_line(col, 1.0f, sx, sy, sx + 8.0f * std::sin(h), sy + 8.0f * std::cos(h));
    }
    // A tower at exactly (0, 0) counts as not placed and is not drawn.
    if (a.twr_lat != 0.0f || a.twr_lon != 0.0f) {
      const float h = std::sqrt(mnw.map_zoom);
      OGL_framerect(48, 1.0f, ret_x_pix(a.twr_lon, a.twr_lat) - h, ret_y_pix(a.twr_lat) - h, 2 * h, 2 * h);
    }
  } else {
    plot_icon(x, y, 48, 98, -1);
  }
  if (mnw.map_zoom > 4.0f) OGL_string(48, x - 20.0f, y + 10.0f, a.apt_name, 9999.0f, 100);
}

void plot_2d_map(int do_borders) {
  const int imax = file_imax[P()], jmax = file_jmax[P()];
  // Must come before the loops below, since the conversions they call read this scale.
  mnw.map_pix_per_meter = map_pix_per_degree();
  for (int i = 0; i <= imax; i++)
    for (int j = 0; j <= jmax; j++) {
      plotxyz[i][j][0] = ret_x_pix(planelon[i][j], planelat[i][j]) + mnw.win_x;
      plotxyz[i][j][1] = ret_y_pix(planelat[i][j]) + mnw.win_y;
      plotxyz[i][j][2] = 0.0f;
    }
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i <= imax; i++)
    for (int j = 0; j <= jmax; j++) {
      lo = fltmin2(lo, planexyz[i][j][1]);
      hi = fltmax2(hi, planexyz[i][j][1]);
    }
  // Widening the range by a metre each way keeps hi - lo at 2 or more, so a completely flat square
  // does not divide by zero when it is shaded.
  lo -= 1.0f;
  hi += 1.0f;

  OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix,
               mnw.map_y2_pix - mnw.map_y1_pix);
  if (set.show_tex) {
    // The land textures in strips, the file's own textures and the
    // transition layers, as the world view draws them.
    ren.i1_plot = ren.j1_plot = 0;
    ren.i2_plot = imax - 1;
    ren.j2_plot = jmax - 1;
    ren.sha_or_lit_or_sun = ren.plot_sun_reflect = ren.plot_lan_litemap = 0;
    ren.shadow_final_tex = 0;
    ren.ic_plot = 0;  // the strips' texture offsets start from the file's first column
    // land is lit: half ambient, half from the north-west above, as on the simulator's map
    const GLfloat amb[4] = {0.5f, 0.5f, 0.5f, 1.0f}, dif[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    // The last component, 0, makes this a direction and not a place, so the light falls at the
    // same angle across the whole map.
    const GLfloat pos[4] = {-0.55f, 0.55f, -0.55f, 0.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
    terrain_grid_2d_3d(plotxyz, 2, 1, do_borders);
  } else {
    OGL_setstate(0, 0, 0, 1, 0, 0);
    glBegin(GL_QUADS);
    for (int i = 0; i < imax; i++)
      for (int j = 0; j < jmax; j++) {
        const float e[4] = {planexyz[i][j][1], planexyz[i][j + 1][1], planexyz[i + 1][j + 1][1],
                            planexyz[i + 1][j][1]};
        const int u = landuse[i][j];
        if (u == 14 || u == 15) {
          // For land use 14 and 15 the colour depends on level ground: one side whose ends differ
          // by more than 0.5 m selects entry 16, otherwise 18 is used.
          const bool steps = std::fabs(e[0] - e[1]) > 0.5f || std::fabs(e[1] - e[2]) > 0.5f ||
                             std::fabs(e[2] - e[3]) > 0.5f || std::fabs(e[3] - e[0]) > 0.5f;
          const float* c = col_rgb[steps ? 16 : 18];
          glColor4f(c[0], c[1], c[2], 1.0f);
        } else {
          // Mean height sets the green: with heights from 0 to 98 m the range is -1 to 99, and a
          // quad averaging 49 m gets 0.75.
          const float t = ((e[0] + e[1] + e[2] + e[3]) * 0.25f - lo) / (hi - lo);
          glColor4f(0.0f, 0.5f + 0.5f * t, 0.0f, 1.0f);
        }
        glVertex2f(plotxyz[i][j][0], plotxyz[i][j][1]);
        glVertex2f(plotxyz[i][j + 1][0], plotxyz[i][j + 1][1]);
        glVertex2f(plotxyz[i + 1][j + 1][0], plotxyz[i + 1][j + 1][1]);
        glVertex2f(plotxyz[i + 1][j][0], plotxyz[i + 1][j][1]);
      }
    glEnd();
  }

  if (mnw.map_zoom > 4.0f) {
    const int c = set.show_tex ? 15 : 8;
    for (int i = 0; i < imax; i++)
      for (int j = 0; j < jmax; j++) {
        // Each quad draws only its two sides that meet at node (i, j), so a side shared by two
        // quads is not drawn twice.
        OGL_line(c, 0.5f, plotxyz[i][j][0], plotxyz[i][j][1], plotxyz[i][j + 1][0], plotxyz[i][j + 1][1]);
        OGL_line(c, 0.5f, plotxyz[i][j][0], plotxyz[i][j][1], plotxyz[i + 1][j][0], plotxyz[i + 1][j][1]);
      }
  }
  // The selected node is clamped because it may have been chosen on a grid with other limits.
  const int si = intlim(set.map_i_elev, 0, imax), sj = intlim(set.map_j_elev, 0, jmax);
  OGL_framerect(1, 1.0f, plotxyz[si][sj][0] - 4.0f, plotxyz[si][sj][1] - 4.0f, 8.0f, 8.0f);

  if (set.mainW_tab == 0 && mnw.map_zoom > 30.0f) {
    for (int i = 0; i <= imax; i++)
      for (int j = 0; j <= jmax; j++) {
        const float x = plotxyz[i][j][0] + 3.0f, y = plotxyz[i][j][1] + 3.0f;
        if (!flt_box(x, y, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix)) continue;
        if (set.show_texname) OGL_number(45, x, y + 20.0f, landuse[i][j], 4, 0, 101);
        // Heights are held in metres and shown in feet unless unit code 626 is set: 304.8 m reads
        // 1000.
        const float e = set.units == 626 ? planexyz[i][j][1] : planexyz[i][j][1] / 0.3048f;
        OGL_string(48, x, y + 10.0f, "y=", 9999.0f, 100);
        OGL_number(48, x + 14.0f, y + 10.0f, e, 5, 0, 101);
        if (set.show_polynum) {
          OGL_number(45, x, y, i, 3, 0, 101);
          OGL_string(45, x + 22.0f, y, ",", 9999.0f, 100);
          OGL_number(45, x + 28.0f, y, j, 3, 0, 101);
        }
      }
  }

  for (int k = 0; k <= apt_lcl_max && k < 300; k++) {
    const int a = apt_lcl_to_wrl[k];
    // plot_airport reads the first runway, so airports without one are passed over along with
    // indices outside the database.
    if (a < 0 || a >= (int)vec_apt.size() || vec_apt[a].rwy.empty()) continue;
    plot_airport(a);
    // The drag comes after the drawing, so a moved item shows at its new place in the next pass.
    drag_airport_items(a);
  }
  for (int n = 0; n < (int)vec_nav.size(); n++) {
    const vec_nav_struct& v = vec_nav[n];
    if (!v.inreg) continue;
    plot_nav(ret_x_pix(v.lon, v.lat), ret_y_pix(v.lat), n == set.nav_index ? 71 : 48, v.type);
  }
  const std::vector<vec_ins_struct>& ins = buc[0][0].vec_ins;
  for (int k = 0; k < (int)ins.size(); k++) {
    const int m = ins[k].mod;
    // An object whose model index is out of range is skipped before the model list is read.
    if (m < 0 || m >= (int)vec_mod.size()) continue;
    // A custom object whose file is missing still stands where it was put.
    const int type = vec_mod[m].mod_type == -1 && !vec_mod[m].path.empty() ? 8 : vec_mod[m].mod_type;
    if (type < 2 || type > 8) continue;
    const float x = ret_x_pix(ins[k].xyzpsi[0], ins[k].xyzpsi[2]), y = ret_y_pix(ins[k].xyzpsi[2]);
    if (!flt_box(x, y, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix)) continue;
    plot_icon(x, y, set.mainW_tab == 1 && k == set.ins_index ? 71 : 48, type, k);
  }
  const buc_struct& b = buc[0][0];
  const std::vector<vec_lin_struct>* lists[6] = {&b.vec_roads, &b.vec_trail, &b.vec_rails,
                                                 &b.vec_power, &b.vec_taxis, &b.vec_river};
  const int list_col[6] = {0, 9, 1, 8, 15, 16};
  for (int k = 0; k < 6; k++) {
    const std::vector<vec_lin_struct>& l = *lists[k];
    // Writing the test as v + 1 < size keeps an empty list out of the loop; size - 1 would wrap
    // round, being unsigned.
    for (std::size_t v = 0; v + 1 < l.size(); v++) {
      // A negative data[8] marks the last vertex of a chain, so no line joins it to the start of
      // the next one.
      if (l[v].data[8] < 0.0f) continue;
      OGL_line(list_col[k], 1.0f, ret_x_pix(l[v].data[1], l[v].data[0]), ret_y_pix(l[v].data[0]),
               ret_x_pix(l[v + 1].data[1], l[v + 1].data[0]), ret_y_pix(l[v + 1].data[0]));
    }
  }
  OGL_scissors_end();

  // Ticks every k minutes along the bottom and left edges.
  const int k = intlim((int)(4.0f / mnw.map_zoom), 1, 10);
  // The step is 4 minutes at zoom 1 and 2 at zoom 2. Above zoom 4 the division truncates to 0, and
  // the lower limit of 1 is what lets this loop end.
  for (int m = 0; m <= 60; m += k) {
    const float lat = env.lat_sou + (float)m / 60.0f, lon = env.lon_wes + (float)m / 60.0f;
    const float y = ret_y_pix(lat), x = ret_x_pix(lon, env.lat_sou);
    // Clipping has already ended here, so ticks outside the rectangle are left out by these
    // comparisons.
    if (y >= mnw.map_y1_pix && y <= mnw.map_y2_pix) {
      OGL_line(68, 1.0f, mnw.map_x1_pix, y, mnw.map_x1_pix + 6.0f, y);
      OGL_number(68, mnw.map_x1_pix + 8.0f, y - 3.0f, (float)m, 2, 0, 101);
    }
    if (x >= mnw.map_x1_pix && x <= mnw.map_x2_pix) {
      OGL_line(68, 1.0f, x, mnw.map_y1_pix, x, mnw.map_y1_pix + 6.0f);
      OGL_number(68, x + 2.0f, mnw.map_y1_pix + 8.0f, (float)m, 2, 0, 101);
    }
  }
}
