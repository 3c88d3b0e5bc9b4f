// Airports on the 2-D map: a runway's corners projected and emitted as a
// quad, and one airport drawn as its runways or, zoomed out, as a symbol,
// with its name under it. The corners themselves are world/runway_geo.h.
// Main thread.
#pragma once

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
