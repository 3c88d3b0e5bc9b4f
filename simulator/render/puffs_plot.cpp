// Advancing and drawing the puffs: drift with the wind, slowing, growth,
// fading, the ground, the kinds' own rules, and the camera-facing squares.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"
#include "simulator/render/puffs.h"

// Moves and draws the puffs in one backward sweep over vec_puf. In a frame's first render each
// live puff fades, moves, slows, grows and meets the ground, and is released once too faint; every
// render then draws the visible ones inside the sky box. All squares share one glBegin and glEnd
// pair, so the loop must not change the texture or drawing state. puff_release leaves the array's
// size alone, so it can be called within the sweep.
void plot_puffs() {
  constexpr float DEG = (float)(M_PI / 180.0);
  // every render of the frame draws the puffs; only the first moves them
  const bool advance = frame_render_index == 0;
  const float dt = mnw.prd_FM;
  float wind_x = atm.wind_X_msc, wind_y = atm.wind_Y_msc, wind_z = atm.wind_Z_msc;
  // A horizontal wind under 2 is replaced by a drift of exactly 2 from the set direction,
  // corrected by mag_var; d at 90 degrees gives wind_x = -2 and wind_z = 0.
  if (std::sqrt(wind_x * wind_x + wind_z * wind_z) < 2.0f) {
    const float d = (atm.set_wind_dir_mag[0] - env.mag_var) * DEG;
    wind_x = -2.0f * std::sin(d);
    wind_z = 2.0f * std::cos(d);
  }
  const float drag_nrm = 1 - 2 * dt, drag_rev = 1 - 4 * dt;
  OGL_setstate(0, 1, 3, 5, 8, 11);
  OGL_bind(206, 0);
  glBegin(GL_QUADS);
  for (int n = (int)vec_puf.size() - 1; n >= 0; n--) {
    vec_puf_struct& p = vec_puf[n];
    if (!p.in_play) continue;
    float v_frame = 0;
    if (advance) {
      // Larger puffs fade more slowly: size 1 loses 0.1 a second, size 4 only 0.05.
      p.s_alpha -= 0.1f * dt / std::sqrt(p.s_size);
      // Negated so that a NaN opacity is released too.
      if (!(p.s_alpha >= 0.004f)) {
        puff_release(n);
        continue;
      }
      v_frame = dt * std::sqrt(p.s_vx * p.s_vx + p.s_vy * p.s_vy + p.s_vz * p.s_vz);
      const float drag = (p.s_color >= 26 && p.s_color <= 28) ? drag_rev : drag_nrm;
      p.s_x += (wind_x + p.s_vx) * dt;
      p.s_y += (wind_y + p.s_vy) * dt;
      p.s_z += (wind_z + p.s_vz) * dt;
      p.s_vx *= drag;
      p.s_vy *= drag;
      p.s_vz *= drag;
      // Opacity times size stays constant through the growth: 0.6 at size 1 becomes 0.3 at size 2.
      p.s_alpha *= p.s_size;
      p.s_size += v_frame * p.s_dsize;
      p.s_alpha /= p.s_size;
      if (p.s_y < p.s_miny + p.s_size) {
        p.s_y = p.s_miny + p.s_size;
        // Turns the vertical speed into horizontal speed in a random direction; a draw of 16384
        // gives 180 degrees.
        const int dir = (HL_rand() * 360) / 32768;
        p.s_vx += lookup_sin[dir] * p.s_vy;
        p.s_vz += lookup_cos[dir] * p.s_vy;
        p.s_vy = 2 * dt * p.s_dsize;
        // Codes 20 and 25 move without being drawn until they reach the ground. There they become
        // 24 and 29, which are drawn and lose a further 0.5 of opacity a second.
        if (p.s_color == 20) p.s_color = 24;
        if (p.s_color == 25) p.s_color = 29;
      }
      if (p.s_color == 20 || p.s_color == 25) continue;
      if (p.s_color == 3) {
        p.s_y -= 5 * dt;
        // Colour 3 puts out each of the ten fires within 100 of it.
        for (int f = 0; f < 10; f++) {
          const float dx = scn.firexyz[f][0] - p.s_x, dy = scn.firexyz[f][1] - p.s_y, dz = scn.firexyz[f][2] - p.s_z;
          if (dx * dx + dy * dy + dz * dz < 100.0f * 100.0f) scn.fire_on[f] = 0;
        }
      }
      if (p.s_color == 24 || p.s_color == 29) p.s_alpha -= 0.5f * dt;
      if (p.s_color == 11 || p.s_color == 14) p.s_y += dt;
    } else if (p.s_color == 20 || p.s_color == 25) {
      continue;
    }
    const float pos[3] = {p.s_x, p.s_y, p.s_z};
    bool in = true;
    for (int a = 0; a < 3; a++)
      if (pos[a] < ren.xyz_lo_cone_sky[a] || pos[a] > ren.xyz_hi_cone_sky[a]) in = false;
    if (!in) continue;
    // v_frame is 0 in the later renders, so the puff keeps one angle for the whole frame.
    p.s_rot += 0.25f * v_frame;
    const float phi = (ren.basic_phi + p.s_rot) * DEG, c = std::cos(phi), s = std::sin(phi);
    const int ci = intlim(p.s_color, 0, 93);
    float r = col_rgb[ci][0], g = col_rgb[ci][1], b = col_rgb[ci][2];
    // Codes above 40 keep their own colour whatever the scene's lighting.
    if (p.s_color <= 40) {
      r *= r_manual_lighting;
      g *= g_manual_lighting;
      b *= b_manual_lighting;
    }
    const float a = fltlim(p.s_alpha, 0, 1) * ren.current_alpha;
    if (ren.night_vision_on) {
      g = fltlim(r + g + b, 0, 1);
      r = b = 0;
    }
    if (a <= 0.99f)
      glColor4f(r, g, b, a);
    else
      glColor4f(r, g, b, 1);
    const float S = p.s_size;
    static const float pq[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& k : pq) {
      // Turns the corner by phi, then lays h and v along the camera's right and up directions. At
      // phi = 0 the corner (1, 1) gives h = v = S, so the square is 2 * S wide.
      const float h = S * (k[0] * c + k[1] * s), v = S * (k[1] * c - k[0] * s);
      glTexCoord2f((k[0] + 1) / 2, (k[1] + 1) / 2);
      glVertex3f(p.s_x + h * ren.cos_final_psi - v * ren.sin_final_the * ren.sin_final_psi,
                 p.s_y + v * ren.cos_final_the,
                 p.s_z + v * ren.sin_final_the * ren.cos_final_psi + h * ren.sin_final_psi);
    }
  }
  glEnd();
}
