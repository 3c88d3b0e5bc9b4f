// The synthetic view inset: a small perspective picture of the terrain and
// runways in a panel slot, from the eye along the aircraft's attitude (191),
// from a guided weapon the pilot steers (435), or as a video camera sees it
// (589), with real visibility, a green night mode and image noise.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/glass/hits.h"
#include "simulator/panel/glass/hud_view_dims.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

// Centre of the square steering pad, in slot units before scaling by ins_size.
constexpr float kSteerX = 0.0f, kSteerY = -62.0f;
constexpr float DEG = (float)M_PI / 180.0f;

// Half width, half height and vertical centre of the picture in slot units. The viewport and the
// noise quad both use them, so they must agree.
struct picture {
  float dx, dy, yc;
};
// The weapon's picture spans -34 to 70 vertically, which leaves the steering pad, -77 to -47,
// clear below it.
picture picture_of(int type) {
  if (type == 435) return {74.0f, 52.0f, 18.0f};
  if (type == 589) return {74.0f, 64.0f, 7.0f};
  return {83.0f, 83.0f, 0.0f};
}

// The normal and texture coordinate must come before the vertex, because glVertex takes whatever
// is current. Using i as the coordinate repeats the texture once per cell.
void node(int i, int j, float t) {
  glNormal3fv(planenrml[i][j]);
  glTexCoord2f((float)i, t);
  glVertex3fv(planexyz[i][j]);
}

}  // namespace

// One water corner, land use 14 or 15, makes the whole cell water, so shore cells go to the water
// pass.
bool hits_water_cell(int i, int j) {
  // Corners beyond the grid's last index count as land.
  auto water = [](int a, int b) {
    // This test has to precede the lookup: a cell in the last row or column asks for corners one
    // past the grid.
    if (a < 0 || b < 0 || a >= GRID_NI || b >= GRID_NJ) return false;
    return landuse[a][b] == 14 || landuse[a][b] == 15;
  };
  return water(i, j) || water(i, j + 1) || water(i + 1, j + 1) || water(i + 1, j);
}

// Pass 1 collects water cells and pass 0 all others, so each cell falls to exactly one pass.
// Strips hold node indices with both ends included: land in cells 0 and 1 and water in 2 and 3
// give nodes 0 to 2 in pass 0 and 2 to 4 in pass 1. The shared node 2 leaves no gap between them.
void hits_terrain_strips(int pass, int i1, int j1, int i2, int j2, std::vector<hits_strip>& out) {
  out.clear();
  for (int j = j1; j < j2; j++) {
    int start = -1;
    for (int i = i1; i <= i2; i++) {
      const bool mine = hits_water_cell(i, j) == (pass == 1);
      if (mine && start < 0) start = i;
      // The first cell after a run closes it with its own row.
      if (!mine && start >= 0) {
        out.push_back({j, start, i});
        start = -1;
      }
    }
    // A run still open at the end of the row stops at node i2. One that only began there has a
    // single pair of nodes and so draws no triangle.
    if (start >= 0) out.push_back({j, start, i2});
  }
}

void hits_terrain_pass(int pass, int i1, int j1, int i2, int j2) {
  // The static list keeps its storage between calls, which avoids allocating each frame;
  // hits_terrain_strips empties it first.
  static std::vector<hits_strip> strips;
  hits_terrain_strips(pass, i1, j1, i2, j2, strips);
  for (const hits_strip& s : strips) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = s.first; i <= s.last; i++) {
      node(i, s.j, 0.0f);
      node(i, s.j + 1, 1.0f);
    }
    glEnd();
  }
}

// An eight-cornered ring in the y-z plane, stretched along x. It is left open on the +z side
// between -b2 and b2, which is behind a level view, as OpenGL looks along -z.
void hits_sky_band(float b1, float b2) {
  const float yz[9][2] = {{-b2, b1}, {-b1, b2}, {-b1, -b2}, {-b2, -b1}, {0, -b1},
                          {b2, -b1}, {b1, -b2}, {b1, b2},   {b2, b1}};
  glBegin(GL_QUAD_STRIP);
  for (const auto& p : yz) {
    glVertex3f(2.0f * b1, p[0], p[1]);
    glVertex3f(-2.0f * b1, p[0], p[1]);
  }
  glEnd();
}

// Stations not yet in free flight are only a fallback. The second loop overrides them with one
// flying in action mode 1, and in each loop the highest index wins: 3 and 9 both carried give 9,
// but 3 in flight gives 3. The result is -1 when none qualifies.
int hits_station() {
  int bomb_en = -1;
  for (int w = 0; w < 24; w++) {
    const wpn_struct& p = veh[0].wpn[w];
    if ((p.type == 14 || p.type == 21) && !(p.free_flyer && p.action_mode)) bomb_en = w;
  }
  for (int w = 0; w < 24; w++) {
    const wpn_struct& p = veh[0].wpn[w];
    if ((p.type == 14 || p.type == 21) && p.free_flyer && p.action_mode == 1) bomb_en = w;
  }
  return bomb_en;
}

void update_HITS() {
  if (!set.avionics || !(tot_volt_avail() > 0.1f)) return;
  const float s = ins_size;
  // The mouse position is divided by s below, so a zero or non-finite size has to end here.
  if (!(s > 0.0f) || !std::isfinite(s)) return;
  const float day_lite = (r_manual_lighting + g_manual_lighting + b_manual_lighting) * 0.33f;
  const bool is_camera = ins_type == 435 || ins_type == 589, is_bomb = ins_type == 435;
  // Only the two camera types can turn green; the attitude view keeps its colours in the dark.
  const bool is_nitevis = is_camera && day_lite < 0.5f;

  int bomb_en = -1;
  if (is_bomb) {
    if (!set.bom_armed) return;
    bomb_en = hits_station();
    if (bomb_en < 0) return;
    if (mnw.now_dragging) {
      const float mx = (mnw.mx - mnw.win_x) / s, my = (mnw.my - mnw.win_y) / s;
      if (mx >= kSteerX - 15.0f && mx <= kSteerX + 15.0f && my >= kSteerY - 15.0f && my <= kSteerY + 15.0f) {
        // Full deflection comes 9 units from the centre and the pad reaches 15, so the outer part
        // holds the limit: 4.5 units right gives 0.5. The elevator's sign is reversed, and both
        // keep their last value when the drag ends.
        veh[0].wpn[bomb_en].rudd_rat = fltlim((mx - kSteerX) / 9.0f, -1.0f, 1.0f);
        veh[0].wpn[bomb_en].elev_rat = -fltlim((my - kSteerY) / 9.0f, -1.0f, 1.0f);
      }
    }
  }

  const float nm10 = 10.0f * con.nmtomtrs;
  const float vis = is_camera ? fltlim(finite_or_zero(atm.vis_sky), 0.0f, nm10) : nm10;
  // The distances scale with visibility and depend on each other: terrain is asked for to 1.1 vis,
  // the sky's faces stand at 1.5, and its farthest edge, the root of 1.5 squared plus 0.6 squared,
  // is about 1.62, inside the far plane at 2.
  const float near_dim = 1.0f, geo_dim = 1.1f * vis, bak1 = 1.5f * vis, bak2 = 0.6f * vis, clip_dim = 2.0f * vis;
  const picture pic = picture_of(ins_type);

  float eye[3], phi, the, psi;
  int ci, cj;
  if (is_bomb) {
    const wpn_struct& p = veh[0].wpn[bomb_en];
    eye[0] = p.x, eye[1] = p.y, eye[2] = p.z;
    phi = p.phi_wrl, the = p.the_wrl, psi = p.psi_wrl;
    ci = p.i, cj = p.j;
  } else {
    eye[0] = ren.view_xyz[0], eye[1] = ren.view_xyz[1], eye[2] = ren.view_xyz[2];
    phi = flt[0].phi, the = flt[0].the, psi = flt[0].psi;
    ci = flt[0].i, cj = flt[0].j;
  }
  const double px = is_bomb ? eye[0] : flt[0].dob_x, pz = is_bomb ? eye[2] : flt[0].dob_z;
  // A position or attitude that is no number, or one past any region, has
  // no picture.
  for (double v : {(double)eye[0], (double)eye[1], (double)eye[2], (double)phi, (double)the, (double)psi, px, pz})
    if (!(std::fabs(v) < 1.0e9)) return;
  // The indices are clamped because they go on to choose the part of the terrain grid to draw.
  ci = intlim(ci, 0, GRID_NI - 1);
  cj = intlim(cj, 0, GRID_NJ - 1);

  float brt = ren.ins_brt * (is_camera ? day_lite : 1.0f);
  float sky[3] = {0.7f * brt, 0.8f * brt, 1.0f * brt};
  GLfloat amb[4] = {brt, brt, brt, 1.0f}, dif[4] = {brt, brt, brt, 1.0f};
  if (is_nitevis) {
    sky[0] = sky[2] = 0.0f;
    sky[1] = ren.ins_brt;
    amb[0] = amb[2] = dif[0] = dif[2] = 0.0f;
    amb[1] = dif[1] = ren.ins_brt;
  }
  // Fog has the sky's colour, in night mode as well, so terrain fades out completely by 0.8 vis
  // and its outer edge is not seen.
  const GLfloat fog_col[4] = {sky[0], sky[1], sky[2], 1.0f};
  static const float sinlat = std::sin(30.0f * DEG), coslat = std::cos(30.0f * DEG);
  static const GLfloat light_dir[4] = {sinlat * coslat, coslat * coslat, sinlat, 0.0f};

  int i1, j1, i2, j2;
  float x1, z1, x2, z2;
  HUD_view_dims(ci, cj, (int)px, (int)pz, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, psi, geo_dim);
  i2 = intmin2(i2, GRID_NI - 1);
  j2 = intmin2(j2, GRID_NJ - 1);

  OGL_viewport(3, -1, -1, 1, 1, mnw.win_x - pic.dx * s, mnw.win_y + (pic.yc - pic.dy) * s, mnw.win_x + pic.dx * s,
               mnw.win_y + (pic.yc + pic.dy) * s, near_dim, clip_dim, 1.0f);
  // The matrix calls apply to vertices in reverse order: terrain is moved to the eye first, then
  // turned by heading, pitch and roll. The sky is drawn between these steps because it needs
  // neither heading nor position.
  glRotatef(phi, 0, 0, 1);
  glRotatef(the, -1, 0, 0);

  // The sky-coloured drum round the lateral axis fills the picture and its
  // depth whatever the attitude.
  OGL_setstate(1, 0, 3, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_setcolorRGBA(sky[0], sky[1], sky[2], ren.current_alpha, 1);
  // GL_ALWAYS lets the sky overwrite any depth already in the picture area, which could otherwise
  // hide the terrain. The normal test must be back before the ground is drawn.
  glDepthFunc(GL_ALWAYS);
  hits_sky_band(bak1, bak2);
  glDepthFunc(GL_LEQUAL);

  glRotatef(psi, 0, 1, 0);
  glTranslatef(-eye[0], -eye[1], -eye[2]);
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, fog_col);
  glFogf(GL_FOG_START, 0.4f * vis);
  glFogf(GL_FOG_END, 0.8f * vis);
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  // OpenGL transforms a light's position by the current matrix, so setting it after the view
  // rotations ties the light to the world instead of the aircraft. The fourth component 0 makes it
  // a direction.
  glLightfv(GL_LIGHT0, GL_POSITION, light_dir);

  for (int pass = 0; pass < 2; pass++) {
    OGL_bind(pass == 0 ? 196 : 197, 0);
    hits_terrain_pass(pass, i1, j1, i2, j2);
  }

  // Runways lie on the terrain surface, so the offset keeps the two from flickering through each
  // other; it is switched off again after the loops.
  OGL_poly_offset(1);
  const int last = intmin2(apt_lcl_max, 299);
  // The airport and runway counters are not locals of this function, so the loops leave them
  // changed for whatever reads them next.
  for (apt_lcl = 0; apt_lcl <= last; apt_lcl++) {
    apt_wrl = apt_lcl_to_wrl[apt_lcl];
    if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) continue;
    const std::vector<vec_rwy_struct>& rwys = vec_apt[(size_t)apt_wrl].rwy;
    for (rwy_wrl = (int)rwys.size() - 1; rwy_wrl >= 0; rwy_wrl--) {
      const vec_rwy_struct& r = rwys[(size_t)rwy_wrl];
      if (r.num_str[0] == 'x' || r.surf_tex == 177) continue;
      rwy_geo = r.geo_ind;
      if (rwy_geo < 0 || rwy_geo >= (int)vec_rwy_geo.size()) continue;
      const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[(size_t)rwy_geo].vec_rwy_pol;
      if (pol.empty()) continue;
      const float cx = (pol.front().xyz[0][0] + pol.back().xyz[1][0]) * 0.5f;
      const float cz = (pol.front().xyz[0][2] + pol.back().xyz[1][2]) * 0.5f;
      // The margin is a little over half the runway's length, so one centred outside the area but
      // reaching into it is still drawn: 3000 m allows 1650 m.
      const float m = 0.55f * r.len;
      if (cx >= x1 - m && cx <= x2 + m && cz >= z1 - m && cz <= z2 + m)
        SIM_runway_static(apt_wrl, rwy_wrl, rwy_geo, 0);
    }
  }
  OGL_poly_offset(0);

  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);

  if (is_camera) {
    // The noise moves and scales (one to two repeats) every frame.
    const float sA = flt_rand(0.0f, 1.0f), sB = sA + 1.0f + flt_rand(0.0f, 1.0f);
    const float tA = flt_rand(0.0f, 1.0f), tB = tA + 1.0f + flt_rand(0.0f, 1.0f);
    // Corners relative to the slot origin: exactly the picture.
    const float X1 = -pic.dx * s, X2 = pic.dx * s, Y1 = (pic.yc - pic.dy) * s, Y2 = (pic.yc + pic.dy) * s;
    OGL_2dquad(223, is_nitevis ? 46 : 45, 0.2f, X1, Y1, sA, tA, X1, Y2, sA, tB, X2, Y2, sB, tB, X2, Y1, sB, tA, 1, 5);
  }
}
