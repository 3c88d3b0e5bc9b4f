// One pan or zoom command applied to whatever view is on the screen: the
// 2-D map while a map window is open, the orbiting camera of the plan
// windows and chase views, the spot and runway views' point, or the zoom and
// look-up mode of the other outside views.
#include <cmath>

#include "platform/hl_types.h"
#include "simulator/render/render_services.h"

namespace {

// Turns one command code into a change of the shared view state in mnw and ren; nothing is drawn
// here. handle_pan_zoom picks a single handler from the open window, or from the view type when no
// window is open, and the handlers ignore codes they have no use for. Orbit and spot movements are
// multiplied by mnw.prd_FM, while map steps and the remaining zoom factors are fixed amounts per
// call.
constexpr int kLeft = 0x7B00, kRight = 0x7C00, kDown = 0x7D00, kUp = 0x7E00;
// These four must stay consecutive, with up first and right last, because is_fine_pan tests them
// as a range.
constexpr int kFineUp = 50000, kFineLeft = 50001, kFineDown = 50002, kFineRight = 50003;
constexpr int kZoomIn = 0x7C01, kZoomOut = 0x7C02, kFineZoomIn = 50004, kFineZoomOut = 50005;
constexpr float kPi = 3.14159265f;

// The centre is worked out with the old scale before the zoom changes, then the offsets are set so
// that it stays put. With a width of 500, a scale of 0.01 and an offset of 0, the centre is at
// 25000 m; at 0.011 the offset becomes about 2273 m.
void pan_zoom_map(int z_type) {
  const float dx_env = env.hi_x - env.lo_x;
  const float dz_env = env.hi_z - env.lo_z;
  const float w = mnw.map_x2_pix - mnw.map_x1_pix;
  const float h = mnw.map_y2_pix - mnw.map_y1_pix;
  const float old_scale = mnw.map_pix_per_meter;
  // A scale of zero (a map never drawn) has no centre to keep.
  const bool have_centre = old_scale > 0.0f;
  const float ctr_x = have_centre ? mnw.map_os_x + (w * 0.5f) / old_scale : 0.0f;
  const float ctr_z = have_centre ? mnw.map_os_z - (h * 0.5f) / old_scale : 0.0f;
  // A pan moves a tenth of the region's height divided by the zoom, or a hundredth for the fine
  // codes, so it covers the same distance on the screen at each zoom. Sideways pans use the height
  // too.
  const float del = 0.1f * dz_env;
  const float sdel = 0.01f * dz_env;

  const float zoom0 = mnw.map_zoom;
  // The limit is tested before the step, so the zoom can end slightly above 5000.
  if (z_type == kZoomIn && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f;
  if (z_type == kFineZoomIn && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.01f;
  if (z_type == kZoomOut && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
  if (z_type == kFineZoomOut && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.01f;
  if (mnw.map_zoom != zoom0 && dx_env > 0.0f && dz_env > 0.0f) {
    const float scale = mnw.map_zoom * std::fmin(w / dx_env, h / dz_env);
    // plot_2d_map works the scale out again from the zoom when it draws; here it is needed to keep
    // the centre.
    mnw.map_pix_per_meter = scale;
    if (have_centre && scale > 0.0f) {
      mnw.map_os_x = ctr_x - (w * 0.5f) / scale;
      mnw.map_os_z = ctr_z + (h * 0.5f) / scale;
    }
  }
  const float zoom = mnw.map_zoom > 0.0f ? mnw.map_zoom : 1.0f;
  switch (z_type) {
    case kLeft: mnw.map_os_x -= del / zoom; break;
    case kFineLeft: mnw.map_os_x -= sdel / zoom; break;
    case kRight: mnw.map_os_x += del / zoom; break;
    case kFineRight: mnw.map_os_x += sdel / zoom; break;
    case kUp: mnw.map_os_z -= del / zoom; break;
    case kFineUp: mnw.map_os_z -= sdel / zoom; break;
    case kDown: mnw.map_os_z += del / zoom; break;
    case kFineDown: mnw.map_os_z += sdel / zoom; break;
    default: break;
  }
  // Zooming out from zoom 1 gives about 0.91 and lands here, which returns the map to the whole
  // region with its south-west corner at the rectangle's lower left.
  if (mnw.map_zoom < 1.0f) {
    mnw.map_zoom = 1.0f;
    mnw.map_os_x = env.lo_x;
    mnw.map_os_z = env.hi_z;
  }
  // The offset may go one region width or height beyond the region, and no further.
  mnw.map_os_x = std::fmin(std::fmax(mnw.map_os_x, env.lo_x - dx_env), env.hi_x + dx_env);
  mnw.map_os_z = std::fmin(std::fmax(mnw.map_os_z, env.lo_z - dz_env), env.hi_z + dz_env);
}

bool is_fine_pan(int z_type) { return z_type >= kFineUp && z_type <= kFineRight; }

void orbit_camera(int z_type, bool plan) {
  // The closer the camera, the faster it turns: the rate is 4 at distance 0, 2.2 at 0.0005 and 0.4
  // from 0.002 outwards.
  float rat = 4.0f - 3.6f * std::sqrt(500.0f * ren.circ_dist);
  rat = std::fmin(std::fmax(rat, 0.4f), 4.0f);
  // In this handler the fine codes turn ten times as far per call as the plain ones.
  if (is_fine_pan(z_type)) rat *= 10.0f;
  const float step = rat * mnw.prd_FM;
  // 81 degrees, so the camera stops short of looking straight down or up.
  const float the_max = 0.45f * kPi;
  if (z_type == kUp || z_type == kFineUp) ren.circ_the_rad = std::fmin(ren.circ_the_rad + step, the_max);
  if (z_type == kDown || z_type == kFineDown) ren.circ_the_rad = std::fmax(ren.circ_the_rad - step, -the_max);
  if (z_type == kLeft || z_type == kFineLeft) ren.circ_psi_rad += step;
  if (z_type == kRight || z_type == kFineRight) ren.circ_psi_rad -= step;
  // One correction brings the angle back into a single turn as long as a step is smaller than a
  // full turn.
  if (ren.circ_psi_rad < 0.0f) ren.circ_psi_rad += 2.0f * kPi;
  if (ren.circ_psi_rad > 2.0f * kPi) ren.circ_psi_rad -= 2.0f * kPi;
  if (plan) {
    if (z_type == kZoomIn) ren.plan_zoom = std::fmin(ren.plan_zoom * 1.05f, 70.0f);
    if (z_type == kZoomOut) ren.plan_zoom = std::fmax(ren.plan_zoom / 1.05f, 7.0f);
  } else {
    // The change depends on the frame time: at prd_FM = 0.05 the distance is multiplied by 0.8
    // going in and by 1.2 going out.
    if (z_type == kZoomIn) ren.circ_dist *= 1.0f - 4.0f * mnw.prd_FM;
    if (z_type == kZoomOut) ren.circ_dist *= 1.0f + 4.0f * mnw.prd_FM;
  }
}

// Left and right go across the line of sight, along (cos psi, sin psi) in x and z; up and down
// change the height only. The fine codes do nothing.
void move_spot(int z_type) {
  const float dt = mnw.prd_FM;
  const float cp = ren.cos_final_psi, sp = ren.sin_final_psi, ct = ren.cos_final_the;
  switch (z_type) {
    case kLeft: ren.spot_x -= 50.0f * cp * ct * dt; ren.spot_z -= 50.0f * sp * ct * dt; break;
    case kRight: ren.spot_x += 50.0f * cp * ct * dt; ren.spot_z += 50.0f * sp * ct * dt; break;
    case kUp: ren.spot_y += 50.0f * ct * dt; break;
    case kDown: ren.spot_y -= 50.0f * ct * dt; break;
    default: break;
  }
}

// The runway view slides its point along and across the runway; x and z
// move at their own rates.
void move_runway_spot(int z_type) {
  // The fields are the factors of cos psi and sin psi in the x movement, then of sin psi and cos
  // psi in the z movement. At psi = 0, kUp changes z alone, by -2 times prd_FM.
  struct step { int code; float fx_cos, fx_sin, fz_sin, fz_cos; };
  static const step steps[] = {
      {kLeft, -4, 0, -2, 0},      {kRight, 4, 0, 2, 0},       {kUp, 0, 4, 0, -2},
      {kDown, 0, -4, 0, 2},       {kFineLeft, -10, 0, -8, 0}, {kFineRight, 10, 0, 8, 0},
      {kFineUp, 0, 10, 0, -8},    {kFineDown, 0, -10, 0, 8},
  };
  const float cp = ren.cos_final_psi, sp = ren.sin_final_psi;
  for (const step& s : steps) {
    if (s.code != z_type) continue;
    ren.spot_x += (s.fx_cos * cp + s.fx_sin * sp) * mnw.prd_FM;
    ren.spot_z += (s.fz_sin * sp + s.fz_cos * cp) * mnw.prd_FM;
  }
}

void zoom_view(int z_type) {
  if (z_type == kZoomIn) ren.zoom_req *= 1.5f;
  if (z_type == kZoomOut) ren.zoom_req *= 0.75f;
  const int v = ren.view_type_act;
  if (v == 1500 || (v >= 1505 && v <= 1511)) {
    // The mode stays within 0 to 2, and up lowers it.
    if (z_type == kUp && mnw.look_up_mode > 0) mnw.look_up_mode -= 1;
    if (z_type == kDown && mnw.look_up_mode < 2) mnw.look_up_mode += 1;
  }
}

}  // namespace

void handle_pan_zoom(int z_type) {
  const int win = mnw.top_win;
  if (win == 16 || win == 19 || win == 23) {
    pan_zoom_map(z_type);
    return;
  }
  if (win == 17 || win == 18) {
    orbit_camera(z_type, true);
    return;
  }
  if (win != 0) return;
  const int v = ren.view_type_act;
  if (v == 1518 || v == 1519 || v == 1520 || v == 1538) {
    orbit_camera(z_type, false);
    return;
  }
  // Both spot views go on to zoom_view, which cannot repeat the move: it acts on zoom codes, and
  // on up and down only in other view types.
  if (v == 1516) move_runway_spot(z_type);
  if (v == 1521) move_spot(z_type);
  zoom_view(z_type);
}
