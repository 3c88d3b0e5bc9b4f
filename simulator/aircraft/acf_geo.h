// The drawable geometry of each aircraft slot, built from its design when
// the aircraft is loaded: a grid of surface points with normals and paint
// coordinates for every part, the hinge lines of the control surfaces, the
// normals and paint coordinates of the carried weapons, the aircraft's size
// and its textures. Nothing of it is stored in the design file; it is built
// afresh at every load and only read while the aircraft is drawn.
//
// Part numbers are the design's (0..7 blades, 8..43 wing-type parts, 44..66
// bodies, 67..72 gear legs, which have no surface). Positions are metres in
// aircraft axes (x right, y up, z aft): wing-type parts with their arm, the
// sweep and dihedral the flight record held at the build and the element
// incidence; blades in their hub frame (one blade along +x); bodies in their
// own frame as the design grid holds them.
#pragma once

#include <string>
#include <vector>

#include "platform/hl_types.h"

struct acf_geo_struct {
  float a_xyz[73][20][18][3];  // surface point: part, station, point, x y z
  float n_xyz[73][20][18][3];  // unit normal at each surface point
  float st[73][20][18][2];     // paint coordinate: s across, t down the texture (fractions)
  float co_xyz[44][20][3];     // hinge point of each station of a wing-type part
  float ca_xyz[44][20][3];     // hinge axis of element k, at station 2k only
  float wpn_n_xyz[25][12][18][3];  // normals of each carried weapon's body
  float wpn_st[25][12][18][2];     // paint coordinates in the weapon's own bitmap
};

extern acf_geo_struct geo[ACF_COUNT];

// The paint rectangle of each part, pixels: columns s1..s2 and rows t1..t2
// of its paint sheet (rows counted from the first row the file stores).
struct paint_rect {
  int s1, s2, t1, t2;
};
paint_rect paint_layout(int en);
// Rows of the part's paint sheet: 256 for parts 20..27 and 47..52, else 1024.
int paint_height(int en);

// Builds slot p's geometry, normals, paint coordinates and size. load_tex
// also loads the aircraft's textures and makes its shadow; dump_start
// writes blank paint templates beside the design; touch_up cleans the area
// outside the part outlines of the existing paints.
void load_plane_geo(int load_tex, int dump_start, int touch_up, int p);

// The steps of the build, in the order load_plane_geo runs them.
void geo_wing_surfaces(int p);   // surfaces and hinge lines of parts 0..43
void geo_body_surfaces(int p);   // surfaces of parts 44..66
void geo_normals(int p);         // normals of parts 0..72 and of the weapons
void geo_paint_mapping(int p);   // paint coordinates of parts and weapons
void geo_size(int p);            // size_x and size_z from the design
// The stations and points of a part's grid (weapons: 12 x 18).
int geo_sdim(int p, int en);
int geo_rdim(int en);

// The texture steps (their own file): names, templates and touch-up,
// texture loads, and the shadow (which widens size_x and size_z).
void geo_paint_files(int p, int dump_start, int touch_up);
void geo_load_textures(int p);
// The default legacy panel sheets into textures 470..476, whatever the
// user's aircraft brings (plug-in text in the legacy fonts needs them).
void geo_load_legacy_default_sheets();
void geo_shadow(int p);
// The shadow's pixels before upload: pixDIM x pixDIM RGBA into `rgba`
// (size_x and size_z already widened). pixDIM from the texture setting.
int geo_shadow_dim();
void geo_draw_shadow(int p, int dim, unsigned char* rgba);
// The 3 x 3 smoothing of the shadow's alpha, in place, borders untouched.
void geo_smooth_alpha(unsigned char* rgba, int dim);

// The parts drawn on paint sheet w (0 the paint, 1 paint2) and its rows.
const std::vector<int>& paint_sheet_parts(int w);
int paint_sheet_height(int w);
// Draws one part's paint outline (as below).
void geo_draw_part_outline(int p, int en, bool templ, unsigned char* rgb, int h);
// Draws the paint outlines of the parts of sheet w (0 paint, 1 paint2) into
// a 1024 x h image of 3-byte pixels: template greys when `templ`, else the
// touch-up (outside greyed, hinge lines drawn). Pixels outside the picture
// are skipped.
void geo_draw_paint_outlines(int p, int w, bool templ, unsigned char* rgb, int h);
