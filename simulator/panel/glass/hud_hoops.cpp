// The head-up display's approach boxes and terrain grid, drawn into the 3-D
// scene so that they lie on the real terrain and runways.
#include "simulator/panel/glass/hud_hoops.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/hud_view_dims.h"

namespace {

// The open boxes before one runway end: threshold t, landing heading h.
template <class Out>
void approach_boxes(Out& push, const float* t, float h, float brt) {
  const float nm = con.nmtomtrs;
  // Only level distance from the eye counts here, so the eye's height does not change which runway
  // ends get boxes.
  if (std::hypot(ren.view_xyz[0] - t[0], ren.view_xyz[2] - t[2]) >= 6.0f * nm) return;
  const float s = std::sin(h * con.degtorad), c = std::cos(h * con.degtorad);
  // Boxes stand at 0.1, 0.3 and so on to 2.9 nm before the threshold, fifteen in all.
  for (float d = 0.1f * nm; d <= 3.0f * nm; d += 0.2f * nm) {
    // Half the height is 10 m up to 1000 m out and a hundredth of the distance beyond, about 54 m
    // at 2.9 nm. Half the width is twice that.
    const float a = fltmax2(10.0f, 0.01f * d), w = 2.0f * a;
    // Local z grows southward, so backing off along the landing heading is -sin in x and +cos in
    // z. For heading 0 the box lies south of the threshold. The path climbs 5 m per 100 m.
    const float q[3] = {t[0] - d * s, t[1] + 0.05f * d, t[2] + d * c};
    // The fade follows the distance from the threshold, not from the eye: about 0.48 at 0.1 nm,
    // 0.25 at 1.5 nm and nearly nothing at 2.9 nm.
    const float f = fltlim(0.5f - d * con.mtrstonm / 6.0f, 0.0f, 0.5f);
    const float alpha = ren.current_alpha * f, g = 0.75f * brt;
    const float lt[3] = {q[0] - w * c, q[1] + a, q[2] - w * s}, lb[3] = {q[0] - w * c, q[1] - a, q[2] - w * s};
    const float rt[3] = {q[0] + w * c, q[1] + a, q[2] + w * s}, rb[3] = {q[0] + w * c, q[1] - a, q[2] + w * s};
    push(lt, lb, g, alpha);
    push(rt, rb, g, alpha);
    push(lb, rb, g, alpha);
  }
}

// Every line of the picture handed to push(a, b, g, alpha), in drawing order.
template <class Out>
void hoops_walk(Out&& push) {
  const double px = flt[0].dob_x, pz = flt[0].dob_z;
  // The negated tests also reject a NaN, and the limit keeps the casts to int below within range.
  if (!(std::fabs(px) < 1.0e9) || !(std::fabs(pz) < 1.0e9)) return;
  const float nm = con.nmtomtrs;
  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(ren.ic_plot, ren.jc_plot, (int)px, (int)pz, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, flt[0].psi,
                10.0f * nm);
  float brt = ren.hud_brt;
  if (ren.night_vision_on) brt = fltlim(brt, 0.0f, 1.0f);

  // The grid, brighter within 20 cells of the camera; the window is clamped
  // to the loaded grid, and the grid's own size bounds it again.
  i2 = std::min(i2, GRID_NI - 1);
  j2 = std::min(j2, GRID_NJ - 1);
  // Both loops stop one short of the window's end because each node also reads its neighbours at i
  // + 1 and j + 1.
  for (int i = std::max(i1, 0); i < i2; i++)
    for (int j = std::max(j1, 0); j < j2; j++) {
      const bool near = std::abs(i - ren.ic_plot) < 20 && std::abs(j - ren.jc_plot) < 20;
      const float g = (near ? 0.5f : 0.25f) * brt, alpha = 0.5f * ren.current_alpha;
      push(planexyz[i][j], planexyz[i][j + 1], g, alpha);
      push(planexyz[i][j], planexyz[i + 1][j], g, alpha);
    }

  // The metre box has nothing behind the aircraft, so the 2000 m margin keeps a runway just passed
  // in the picture.
  const auto inside = [&](const float* p) {
    return p[0] >= x1 - 2000.0f && p[0] <= x2 + 2000.0f && p[2] >= z1 - 2000.0f && p[2] <= z2 + 2000.0f;
  };
  const int last = std::min(apt_lcl_max, 299);
  for (apt_lcl = 0; apt_lcl <= last; apt_lcl++) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) continue;
    const std::vector<vec_rwy_struct>& rwys = vec_apt[(size_t)apt_wrl].rwy;
    for (rwy_wrl = 0; rwy_wrl < (int)rwys.size(); rwy_wrl++) {
      const vec_rwy_struct& r = rwys[(size_t)rwy_wrl];
      if (r.num_str[0] == 'x') continue;
      rwy_geo = r.geo_ind;
      // A runway whose geometry lies outside the list has none to draw.
      if (rwy_geo < 0 || rwy_geo >= (int)vec_rwy_geo.size()) continue;
      const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[(size_t)rwy_geo].vec_rwy_pol;
      if (pol.empty()) continue;
      const vec_rwy_pol_struct &F = pol.front(), &L = pol.back();
      // One corner from each end is tested; the runway is dropped only when both lie outside.
      if (!inside(F.xyz[0]) && !inside(L.xyz[1])) continue;
      push(L.xyz[0], L.xyz[1], brt, ren.current_alpha);
      push(L.xyz[1], F.xyz[1], brt, ren.current_alpha);
      push(F.xyz[1], F.xyz[0], brt, ren.current_alpha);
      push(F.xyz[0], L.xyz[0], brt, ren.current_alpha);
      for (int e = 0; e < 2; e++) {
        const vec_rwy_pol_struct& end = e == 0 ? F : L;
        const float t[3] = {(end.xyz[0][0] + end.xyz[1][0]) * 0.5f, (end.xyz[0][1] + end.xyz[1][1]) * 0.5f,
                            (end.xyz[0][2] + end.xyz[1][2]) * 0.5f};
        // The far end lands the opposite way. The sum may pass 360, which is harmless since only
        // its sine and cosine are used.
        approach_boxes(push, t, r.psi_true + (e == 0 ? 0.0f : 180.0f), brt);
      }
    }
  }
  // The loop may stop at entry 299, so the shared cursor is set to the value a full walk would
  // leave.
  apt_lcl = apt_lcl_max + 1;
}

}  // namespace

void hud_hoops_segments(std::vector<hoops_segment>& out) {
  out.clear();
  hoops_walk([&](const float* a, const float* b, float g, float alpha) {
    out.push_back({{a[0], a[1], a[2]}, {b[0], b[1], b[2]}, g, alpha});
  });
}

void HUD_HOOPS_plot() {
  const bool clip = ren.view_type_act == 1500;
  if (clip) {
    const int k = (ren.cockpit_lite_on && ren.view_bmp_avail[8]) ? 8 : 0;
    const float cy = veh[0].HUD_ctr_y[k] - mnw.look_up;
    OGL_scissors((veh[0].HUD_ctr_x - veh[0].HUD_del_x) * ins_size, (cy - veh[0].HUD_del_y) * ins_size,
                 2.0f * veh[0].HUD_del_x * ins_size, 2.0f * veh[0].HUD_del_y * ins_size);
  }
  OGL_setstate(1, 0, 3, 5, 9, 11);
  OGL_setcolorINDEX(45, 1.0f);
  glBegin(GL_LINES);
  // The walk runs between glBegin and glEnd, so it must issue nothing but vertices and their
  // attributes.
  hoops_walk([](const float* a, const float* b, float g, float alpha) {
    glColor4f(0.0f, g, 0.0f, alpha);
    glVertex3fv(a);
    glVertex3fv(b);
  });
  glEnd();
  if (clip) OGL_scissors_end();
}
