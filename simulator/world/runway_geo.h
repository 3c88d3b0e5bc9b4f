// Runway geometry: the four corners of a runway's paved area (runway and
// blast pads) with the heading corrected for the meridians' convergence, and
// the packed lengths of displaced thresholds and blast pads.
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
