// The world map: the planet as a globe turning towards the heading and tilt
// the arrow keys set, with every airport, the recorded flight and the user's
// aircraft on it. A click on the globe starts a flight at the nearest
// airport, when one is close enough, or in the air over the clicked point.
#include "simulator/ui/world_map_window.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/records/snap.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

namespace {

constexpr float kNear = 1.0f, kFar = 10.0f, kFog1 = 9.0f, kFog2 = 10.0f;
// Degrees of longitude and latitude a scenery region spans, Earth and Mars.
constexpr float kLonSecs[2] = {3.0f, 6.0f}, kLatSecs[2] = {2.0f, 5.0f};

struct globe_state {
  bool angles_set = false;
  float lon_angle = 0.0f, lat_angle = 0.0f;
  float lat_sel = 0.0f, lon_sel = 0.0f;  // the last point found under the mouse
};
globe_state g;

float wrap180(float a) {
  if (!std::isfinite(a)) return 0.0f;
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

double rad(double deg) { return deg * 0.017453292519943295; }
double deg(double r) { return r * 57.29577951308232; }

// The point of the sphere convention: latitude lat, longitude lon, radius k.
void sphere_vertex(double lat, double lon, double k) {
  const double th = rad(lat + 90.0), ph = rad(lon + 180.0);
  glVertex3f((float)(-k * std::cos(ph) * std::sin(th)), (float)(-k * std::cos(th)),
             (float)(k * std::sin(ph) * std::sin(th)));
}

// The model-view of a marker at (lat, lon, k) that faces the viewer.
void face_viewer_at(double lat, double lon, double k) {
  const double th = rad(lat + 90.0), ph = rad(lon + 180.0);
  glTranslatef((float)(-k * std::cos(ph) * std::sin(th)), (float)(-k * std::cos(th)),
               (float)(k * std::sin(ph) * std::sin(th)));
  glRotatef(-g.lon_angle, 0.0f, 1.0f, 0.0f);
  glRotatef(-g.lat_angle, 1.0f, 0.0f, 0.0f);
}

void turn_towards_target() {
  const float T = ren.circ_psi_rad * con.radtodeg, U = ren.circ_the_rad * con.radtodeg;
  const float dlon = wrap180(T - g.lon_angle);
  const float dlat = fltlim(U - g.lat_angle, -90.0f, 90.0f);
  g.lon_angle = wrap180(g.lon_angle + dlon * mnw.prd_UI * 10.0f);
  g.lat_angle = fltlim(g.lat_angle + dlat * mnw.prd_UI * 10.0f, -90.0f, 90.0f);
}

}  // namespace

// The globe of the planet: a unit sphere textured with the two halves of
// the planet image. Compiled when a globe is first shown after a planet
// load (which drops the list), so a flight that never shows one never
// holds it. The list binds its images itself, so the kit's bind cache plays
// no part in what is compiled.
int planet_map_list() {
  if (ren.DL_planet_map != 0) return ren.DL_planet_map;
  OGL_setstate(1, 1, 3, 4, 9, 11);
  OGL_setcolorINDEX(45, 1.0f);
  ren.DL_planet_map = (int)glGenLists(1);
  glNewList((GLuint)ren.DL_planet_map, GL_COMPILE);
  const float step = 0.0055555557f;  // 1 / 180
  for (int half = 0; half < 2; half++) {
    glBindTexture(GL_TEXTURE_2D, (GLuint)(386 + half));
    const int l0 = half ? 180 : 0;
    const float s_os = (float)half;
    for (int a = 0; a < 180; a++) {
      glBegin(GL_QUAD_STRIP);
      for (int l = l0; l <= l0 + 180; l++) {
        const float s = (float)l * step - s_os;
        const float x0 = -lookup_cos[l] * lookup_sin[a], y0 = -lookup_cos[a], z0 = lookup_sin[l] * lookup_sin[a];
        const float x1 = -lookup_cos[l] * lookup_sin[a + 1], y1 = -lookup_cos[a + 1],
                    z1 = lookup_sin[l] * lookup_sin[a + 1];
        glNormal3f(x0, y0, z0);
        glTexCoord2f(s, (float)a * step);
        glVertex3f(x0, y0, z0);
        glTexCoord2f(s, (float)(a + 1) * step);
        glVertex3f(x1, y1, z1);
      }
      glEnd();
    }
  }
  glEndList();
  return ren.DL_planet_map;
}

namespace {

void globe_and_points() {
  const unsigned char* sky = ren.raw_sky_256[0][5][6][11];
  const float fog[4] = {sky[0] / 255.0f, sky[1] / 255.0f, sky[2] / 255.0f, 1.0f};
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, kFog1);
  glFogf(GL_FOG_END, kFog2);
  const float amb[4] = {0.25f, 0.25f, 0.25f, 1.0f}, dif[4] = {0.75f, 0.75f, 0.75f, 1.0f};
  const float pos[4] = {0.707f, 0.0f, 0.707f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
  glLightfv(GL_LIGHT0, GL_POSITION, pos);
  glTranslatef(0.0f, 0.0f, -10.0f);
  glRotatef(g.lat_angle, 1.0f, 0.0f, 0.0f);
  glRotatef(g.lon_angle, 0.0f, 1.0f, 0.0f);

  const int globe = planet_map_list();
  OGL_setstate(0, 1, 2, 4, 9, 0);
  OGL_setcolorINDEX(45, 1.0f);
  if (globe != 0) {
    glCallList((GLuint)globe);
    OGL_state_changed();
  }

  OGL_setstate(0, 0, 3, 5, 9, 0);
  glBegin(GL_POINTS);
  OGL_setcolorINDEX(45, 0.25f);
  for (const vec_apt_struct& a : vec_apt)
    if (!a.rwy.empty()) sphere_vertex(a.rwy[0].lat, a.rwy[0].lon, 1.0);
  const double R = con.planet_rad > 0.0f ? con.planet_rad : 1.0;
  for (int i = 0; i < PATH_SNAPS; i++) {
    const snap_struct& s = pat.snap[i];
    if (s.chr_dat[0] == 0) continue;
    OGL_setcolorINDEX(i % 2 == 0 ? 19 : 17, 0.5f);
    sphere_vertex(s.lat_lon_ele[0], s.lat_lon_ele[1], (R + s.lat_lon_ele[2]) / R);
  }
  glEnd();
}

void aircraft_and_cursor() {
  const double R = con.planet_rad > 0.0f ? con.planet_rad : 1.0;
  OGL_setstate(1, 1, 3, 5, 9, 0);
  OGL_bind(180, 0);
  OGL_setcolorINDEX(73, 1.0f);
  glPushMatrix();
  face_viewer_at(flt[0].dob_lat, flt[0].dob_lon, (R + flt[0].dob_ele) / R);
  glRotatef(-flt[0].psi, 0.0f, 0.0f, 1.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(-0.02f, -0.02f, 0.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(-0.02f, 0.02f, 0.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(0.02f, 0.02f, 0.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(0.02f, -0.02f, 0.0f);
  glEnd();
  glPopMatrix();

  OGL_setstate(1, 0, 3, 4, 9, 0);
  OGL_setcolorINDEX(54, 1.0f);
  glPushMatrix();
  face_viewer_at(g.lat_sel, g.lon_sel, 1.0);
  glBegin(GL_LINES);
  glVertex3f(-0.02f, 0.0f, 0.0f);
  glVertex3f(0.02f, 0.0f, 0.0f);
  glVertex3f(0.0f, -0.02f, 0.0f);
  glVertex3f(0.0f, 0.02f, 0.0f);
  glEnd();
  glPopMatrix();
}

// Plain degrees, the longitude the short way round.
float degrees_apart(float lat1, float lon1, float lat2, float lon2) {
  const float dlon = wrap180(lon1 - lon2), dlat = lat1 - lat2;
  return std::sqrt(dlon * dlon + dlat * dlat);
}

void start_from_click() {
  const int p = intlim(env.planet, 0, 1);
  float best = 9.9e9f;
  int best_apt = -1;
  for (int i = 0; i < (int)vec_apt.size(); i++) {
    const vec_apt_struct& a = vec_apt[(size_t)i];
    if (a.rwy.empty()) continue;
    const float d = degrees_apart(a.rwy[0].lat, a.rwy[0].lon, g.lat_sel, g.lon_sel);
    if (d < best) {
      best = d;
      best_apt = i;
    }
  }
  if (best_apt >= 0) msc.loc_apt_wrl = best_apt;
  const float snap = 0.5f * std::sqrt(kLonSecs[p] * kLonSecs[p] + kLatSecs[p] * kLatSecs[p]);
  if (best_apt >= 0 && best < snap) {
    MACIBM_startwind(0, "select airport");
    return;
  }
  set.cus_lat = g.lat_sel;
  set.cus_lon = g.lon_sel;
  set.cus_alt = 30000.0f * con.fttomtrs;
  set.cus_psi = 0.0f;
  // A planet window may leave no air at sea level: the plain factor then.
  const float thin = con.sl_r_met > 0.0f ? std::sqrt(1.225f / con.sl_r_met) : 1.0f;
  set.cus_v = veh[0].est_Vs_msc * 4.0f * thin;
  MACIBM_startwind(0, "planet region");
}

}  // namespace

bool world_map_point(float mx, float my, float* lat, float* lon) {
  const float w = mnw.win_dx - 20.0f, h = mnw.win_dy - 40.0f;
  if (w <= 0.0f || h <= 0.0f) return false;
  const float zoom = ren.plan_zoom > 0.0f ? ren.plan_zoom : 1.0f;
  // The ray from the eye through the mouse, in the frustum's own terms.
  const double u = ((mx - 10.0f) / w * 2.0f - 1.0f) / zoom;
  const double v = ((my - 10.0f) / h * 2.0f - 1.0f) * (h / w) / zoom;
  double d[3] = {u, v, -1.0};
  const double o[3] = {0.0, 0.0, 10.0};  // the eye, seen from the globe's centre
  // |o + t d| = 1, the nearer root.
  const double a = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const double b = 2.0 * (o[0] * d[0] + o[1] * d[1] + o[2] * d[2]);
  const double c = o[0] * o[0] + o[1] * o[1] + o[2] * o[2] - 1.0;
  const double disc = b * b - 4.0 * a * c;
  if (disc < 0.0) return false;
  const double t = (-b - std::sqrt(disc)) / (2.0 * a);
  double q[3] = {o[0] + t * d[0], o[1] + t * d[1], o[2] + t * d[2]};
  // Undo the globe's turns: first the tilt about x, then the turn about y.
  const double la = rad(g.lat_angle), lo = rad(g.lon_angle);
  const double y1 = q[1] * std::cos(-la) - q[2] * std::sin(-la);
  const double z1 = q[1] * std::sin(-la) + q[2] * std::cos(-la);
  const double x2 = q[0] * std::cos(-lo) + z1 * std::sin(-lo);
  const double z2 = -q[0] * std::sin(-lo) + z1 * std::cos(-lo);
  const double th = std::acos(std::fmax(-1.0, std::fmin(1.0, -y1)));
  const double ph = std::atan2(z2, -x2);
  *lat = (float)fltlim((float)deg(th) - 90.0f, -90.0f, 90.0f);
  *lon = wrap180((float)deg(ph) - 180.0f);
  return true;
}

float& world_map_lon_angle() { return g.lon_angle; }
float& world_map_lat_angle() { return g.lat_angle; }

void manage_wrl() {
  if (!g.angles_set) {
    const int r1 = HL_rand(), r2 = HL_rand();
    g.lon_angle = (float)r1 * 360.0f / 32767.0f - 180.0f;
    g.lat_angle = (float)r2 * 180.0f / 32767.0f - 90.0f;
    g.angles_set = true;
  }
  BTN_fillwin(1, 15);
  OGL_viewport(3, -1.0f, -1.0f, 1.0f, 1.0f, mnw.win_x + 10.0f, mnw.win_y + 10.0f, mnw.win_x + mnw.win_dx - 10.0f,
               mnw.win_y + mnw.win_dy - 30.0f, kNear, kFar, ren.plan_zoom > 0.0f ? ren.plan_zoom : 1.0f);
  turn_towards_target();
  const bool in_rect = mnw.mx >= 10.0f && mnw.mx <= mnw.win_dx - 10.0f && mnw.my >= 10.0f &&
                       mnw.my <= mnw.win_dy - 30.0f;
  float lat, lon;
  const bool on_globe = in_rect && world_map_point(mnw.mx, mnw.my, &lat, &lon);
  if (on_globe) {
    g.lat_sel = lat;
    g.lon_sel = lon;
  }
  globe_and_points();
  aircraft_and_cursor();
  OGL_setstate(1, 0, 3, 4, 9, 0);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  OGL_scissors_end();
  for (int k = 0; k < 5; k++) OGL_string(42, 20.0f, 60.0f - 10.0f * (float)k, stl.text[250 + k], 9999.0f, 100);
  OGL_number(42, 200.0f, 30.0f, g.lat_sel, 2, 0, 101);
  OGL_number(42, 200.0f, 20.0f, g.lon_sel, 3, 0, 101);
  if (mnw.mouse_clicked && on_globe) start_from_click();
}
