// Runway corners and map airports.
#include "simulator/render/runway_corners.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/world/runway_geo.h"

namespace {

// The label bounds of the airport being drawn: the lowest pixel y reached
// and the sum and count of the pixel x values.
float ymin = 0.0f, xsum = 0.0f, vrts = 0.0f;

}  // namespace

void plot_build_rwy(int apt_wrl, int rwy_wrl, float* corner_lat, float* corner_lon,
                    float* corner_ele, int plot_runways) {
  double la[4], lo[4], el[4];
  float px[4], py[4];
  runway_corners(apt_wrl, rwy_wrl, la, lo, el, px, py);
  for (int k = 0; k < 4; k++) {
    corner_lat[k] = (float)la[k];
    corner_lon[k] = (float)lo[k];
    corner_ele[k] = (float)el[k];
    // Adds to the bounds shared with plot_build_apt, which must have reset them for this airport
    // first.
    ymin = fltmin2(ymin, py[k]);
    xsum += px[k];
  }
  vrts += 4.0f;
  // Goes round the outline; taking the corners as 0, 1, 2, 3 would make the quad cross itself.
  if (plot_runways)
    for (int k : {2, 3, 1, 0}) glVertex2f(mnw.win_x + px[k], mnw.win_y + py[k]);
}

void plot_build_apt(float x, float y, int color, int apt_wrl, int plot_runways, int plot_name) {
  // Starting from the airport's own point with a count of 1 keeps the later division valid and
  // places the name even with no runways.
  ymin = y - 12.0f;
  xsum = x;
  vrts = 1.0f;
  const vec_apt_struct& A = vec_apt[apt_wrl];
  if (plot_runways && mnw.map_zoom < 15.0f) {
    plot_icon(x, y, color, 98, 0);
  } else {
    // Without plot_runways the loop below still runs, only to collect the label bounds.
    if (plot_runways) {
      OGL_setstate(1, 0, 3, 4, 9, 0);
      OGL_setcolorINDEX(color, 1.0f);
      glBegin(GL_QUADS);
    }
    float lat[4], lon[4], ele[4];
    for (int r = 0; r < (int)A.rwy.size(); r++) plot_build_rwy(apt_wrl, r, lat, lon, ele, plot_runways);
    if (plot_runways) glEnd();
  }
  if (plot_name && mnw.map_zoom > 4.0f) {
    // Starts the name left of the mean x by 1.5 pixels a character: ten characters begin 15 pixels
    // to the left.
    const float n = (float)A.apt_name.size();
    OGL_string(color, xsum / vrts - 1.5f * n, ymin - 10.0f, A.apt_name, 3.0f * n, 100);
  }
}
