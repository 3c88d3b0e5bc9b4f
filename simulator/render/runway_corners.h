// Runway corners and airports on the 2-D map: the four corners of a
// runway's paved area (runway and blast pads) with the heading corrected for
// the meridians' convergence, and one airport drawn as its runways or, zoomed
// out, as a symbol, with its name under it. Main thread.
#pragma once

// Unpacks a runway's packed lengths (disp, blast): the whole feet are the own
// end's, the four decimals the reciprocal end's, both back in feet. A
// negative or non-finite value reads as 0 at both ends.
void runway_packed_feet(float packed, float* own_ft, float* other_ft);

// The corners of runway rwy_wrl of airport apt_wrl in degrees and metres, in
// full precision: a float longitude near 120 degrees is only good to about
// half a metre, too coarse for the pavement's edges. Order as below.
void runway_corners(int apt_wrl, int rwy_wrl, double* corner_lat, double* corner_lon,
                    double* corner_ele, float* pix_x, float* pix_y);

// The corners of runway rwy_wrl of airport apt_wrl in degrees and metres:
// 0 and 1 the left and right corners at the runway's own end, 2 and 3 those
// at the reciprocal end, at the outer edges of the blast pads. Also projects
// them onto the map, widening the airport label's bounds; with plot_runways
// it emits them as a quad into the GL quad list the caller has begun.
void plot_build_rwy(int apt_wrl, int rwy_wrl, float* corner_lat, float* corner_lon,
                    float* corner_ele, int plot_runways);

// Draws airport apt_wrl on the map at window pixel (x, y) in colour `color`:
// its runways (from zoom 15) or its symbol, and its name (above zoom 4).
void plot_build_apt(float x, float y, int color, int apt_wrl, int plot_runways, int plot_name);

// A point symbol of the map at (x, y).
void plot_icon(float x, float y, int color, int obj_type, int I);
