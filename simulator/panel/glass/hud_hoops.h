// The head-up display's synthetic picture in the 3-D scene: a wire grid
// over the terrain ahead, the outlines of the runways near it and, on each
// runway end within 6 nm of the eye, open boxes along a glide path.
#pragma once

#include <vector>

// One line of the picture, pure green at strength g, with its alpha.
struct hoops_segment {
  float a[3], b[3];
  float g, alpha;
};

// The picture's lines for this frame, in drawing order: the grid, then each
// runway's outline and boxes. Walks the local airports with the shared
// cursors, leaving apt_lcl at apt_lcl_max + 1. An aircraft position that is
// no number gives no lines.
void hud_hoops_segments(std::vector<hoops_segment>& out);

// Draws the picture with the scene's camera, clipped to the HUD glass in
// view 1500, as one batch of lines.
void HUD_HOOPS_plot();
