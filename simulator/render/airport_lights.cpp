// The airport pass's lights stage: the beacon on its lattice tower, the
// windsocks, and every light of the runway and approach lighting by its
// light code. Lights burn at night or in poor weather; the glide-slope
// indicators burn always.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/airports.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// Glide-slope indicator thresholds of codes 75..84, degrees.
const float indicator_threshold[10] = {2.5f, 3.5f, 2.6f, 2.9f, 3.1f, 3.4f, 17.0f, 19.0f, 21.0f, 23.0f};

// Only the first cloud layer counts, and its base is measured from the local airport's height, or
// from sea level when there is no local airport.
bool lights_burn() {
  if (ren.lite_rat_on > 0.0f) return true;
  if (atm.vis_rep < 5.0f * con.nmtomtrs) return true;
  float field_h = 0.0f;
  if (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size()) field_h = vec_apt[(size_t)msc.loc_apt_wrl].h;
  return atm.cld_type[0] == 5 && atm.base_h_MSL[0] < field_h + 2000.0f * con.fttomtrs;
}

void plot_beacon(int a, const vec_apt_struct& A, bool burn) {
  double X, Y, Z;
  xdob_xyz_with_latlonel(&X, &Y, &Z, A.bcn_lat, A.bcn_lon, A.h);
  const float x = (float)X, y = (float)Y, z = (float)Z;
  OGL_setstate(0, 0, 3, 4, 8, 10);
  glBegin(GL_LINE_STRIP);
  int seg = 0;
  for (float y0 = y; y0 < y + 20.0f; y0 += 2.0f, seg++) {
    const float w = 0.5f - 0.3f * (y0 - y) / 20.0f, y1 = y0 + 2.0f;
    const float ax = x, az = z + 5 * w, bx = x - 4.33f * w, bz = z - 2.5f * w, cx = x + 4.33f * w,
                cz = z - 2.5f * w;
    OGL_setcolorINDEX(seg == 0 ? 5 : (seg % 2 == 1 ? 4 : 5), 1.0f);
    const float v[10][3] = {{ax, y1, az}, {bx, y0, bz}, {bx, y1, bz}, {cx, y0, cz}, {cx, y1, cz},
                            {ax, y0, az}, {ax, y1, az}, {bx, y1, bz}, {cx, y1, cz}, {ax, y1, az}};
    for (const auto& p : v) glVertex3fv(p);
  }
  glEnd();
  if (!burn) return;
  // The airport's index shifts the phase, so that beacons do not all flash together.
  const float tau = (float)a + mnw.totl_time;
  const float s1 = std::sin(tau), s2 = std::sin(2.0f * tau);
  // Squaring with the sign kept sharpens the flash, 0.5 giving 0.25, while the sign still tells
  // which half of the turn it is and so picks the colour.
  const float rb1 = s1 * std::fabs(s1), rb2 = s2 * std::fabs(s2);
  float r = 1, g = 1, b = 1, inten = std::fabs(rb1);
  switch (A.bcn_typ) {
    case 2:
      if (rb1 < 0) b = 0;
      break;
    case 3:
      if (rb1 < 0) {
        // The second half turn holds two flashes at double rate, yellow while rb2 is positive and
        // then green.
        inten = std::fabs(rb2);
        r = rb2 > 0 ? 1.0f : 0.0f;
        b = 0;
      }
      break;
    case 4:
      if (rb1 < 0) r = b = 0;
      if (rb1 > 0) inten = std::fabs(rb2);
      break;
    case 5: inten = mnw.puff2 ? 1.0f : 0.0f; break;
    default:
      if (rb1 < 0) r = b = 0;
      break;
  }
  util_point_lite_init(set.drawtexlites);
  util_point_lite_draw(x, y + 23.0f, z, r, g, b, flt_seedrand(0.35f, 1.0f, 0) * inten, 4.0f, -1, -1, LITE_PLAIN);
  util_point_lite_close();
}

void plot_windsock(const vec_apt_struct& A, const vec_soc_struct& s) {
  double X, Y, Z;
  xdob_xyz_with_latlonel(&X, &Y, &Z, s.lat, s.lon, A.h);
  glPushMatrix();
  glTranslatef((float)X, (float)Y + 5.0f, (float)Z);
  OGL_setstate(0, 0, 2, 4, 8, 10);
  OGL_setcolorINDEX(8, 1.0f);
  glBegin(GL_LINES);
  OGL_3dline(0, -5, 0, 0, 0, 0);
  glEnd();
  OGL_setstate(0, 1, s.lit ? 3 : 2, 4, 8, 10);
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(193, 0);
  const float windv = std::sqrt(sqr(atm.wind_X_msc) + sqr(atm.wind_Z_msc));
  // The swing grows with the wind, 5 degrees each way at a speed of 10, and is nil in calm air.
  const float osc = windv * 0.5f * std::sin(2.0f * mnw.totl_time);
  const float droop = windsock_droop(windv);
  // Turns the sock's +z axis to the way the wind vector points; the droop then tips it, so that
  // calm air leaves it hanging straight down.
  glRotatef(std::atan2(atm.wind_X_msc, atm.wind_Z_msc) / DEG + osc, 0, 1, 0);
  glRotatef(osc + droop, -1, 0, 0);
  glRotatef(osc, 0, 0, 1);
  // The sock is an open tube whose inside shows through its ends.
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUAD_STRIP);
  for (int deg = 0; deg <= 360; deg += 45) {
    const float a = deg * DEG, sa = std::sin(a), ca = std::cos(a);
    glNormal3f(sa, ca, 0);
    glTexCoord2f(0.75f, deg / 1440.0f + 0.25f);
    glVertex3f(0.8f * sa, 0.8f * ca, 0.5f);
    glTexCoord2f(1.0f, deg / 1440.0f + 0.25f);
    glVertex3f(0.3f * sa, 0.3f * ca, 3.5f);
  }
  glEnd();
  glEnable(GL_CULL_FACE);
  glPopMatrix();
}

void plot_runway_lights(const vec_apt_struct& A, bool burn) {
  // Moves the lights back along the line of sight by a hundredth of the eye's height, 10 m from
  // 1000 m up, so that the depth test finds them in front of the pavement.
  const float light_offset = (ren.view_xyz[1] - ren.local_y_vp) * 0.01f;
  glPushMatrix();
  glTranslatef(-light_offset * ren.sin_final_psi * ren.cos_final_the, -light_offset * ren.sin_final_the,
               light_offset * ren.cos_final_psi * ren.cos_final_the);
  util_point_lite_init(set.drawtexlites);
  for (const vec_rwy_struct& R : A.rwy) {
    if (R.geo_ind < 0 || R.geo_ind >= (int)vec_rwy_geo.size()) continue;
    // Wrapping keeps the test right across north: looking 350 along a runway of 10 gives -20, so
    // end 0 is seen.
    const float d = fltwrap(ren.final_psi - R.psi_true, -180.0f, 180.0f);
    const int end_we_see = std::fabs(d) >= 90.0f ? 1 : 0;
    const float hdg = (end_we_see * 180.0f + R.psi_true) * DEG;
    const auto& lits = vec_rwy_geo[(size_t)R.geo_ind].vec_apt_lit;
    for (int i = 0; i < (int)lits.size(); i++) {
      const vec_apt_lit_struct& L = lits[(size_t)i];
      int code = L.color, vis = 2;
      // Adding 2000 to a code shows the light only to a viewer of end 1, adding 1000 only to one
      // of end 0: 2085 is code 85 for end 1. The larger must be tested first.
      if (code >= 2000) {
        code -= 2000;
        vis = 1;
      }
      if (code >= 1000) {
        code -= 1000;
        vis = 0;
      }
      if (vis != 2 && vis != end_we_see) continue;
      // the colour table has 94 entries: any other code is no light
      if (code < 0 || code > 93) continue;
      const float* p = L.xyz;
      const float steady = flt_seedrand(0.35f, 1.0f, i);
      // Stands before the burn test, which is what keeps the indicators lit by day.
      if (code >= 75 && code <= 84) {
        const float hor = std::sqrt(sqr(ren.view_xyz[0] - p[0]) + sqr(ren.view_xyz[2] - p[2]));
        const float elev = std::atan2(ren.view_xyz[1] - p[1], hor) / DEG;
        const float w = indicator_is_white(code, elev) ? 1.0f : 0.0f;
        util_point_lite_draw(p[0], p[1], p[2], 1.0f, w, w, steady, 2.0f, -1, -1, LITE_GLOW);
        continue;
      }
      if (!burn) continue;
      if (code == 85) {
        // The flash steps 50 m along the runway heading every tenth of a second and starts again
        // after 450 m: at 3.42 s k is 4, which is 200 m in.
        const int k = (int)std::lround(mnw.totl_time * 10.0f) % 10;
        util_point_lite_draw(p[0] + k * 50.0f * std::sin(hdg), p[1], p[2] - k * 50.0f * std::cos(hdg), 1, 1, 1,
                             steady, 3.0f, -1, -1, LITE_GLOW);
      } else if (code == 86) {
        if (mnw.puff2) util_point_lite_draw(p[0], p[1], p[2], 1, 1, 1, steady, 6.0f, -1, -1, LITE_GLOW);
      } else {
        util_point_lite_draw(p[0], p[1], p[2], col_rgb[code][0], col_rgb[code][1], col_rgb[code][2],
                             steady * ren.apt_lite_rat, 1.0f, -1, -1,
                             (code == 87 || code == 88) ? LITE_PLAIN : LITE_GLOW);
      }
    }
  }
  util_point_lite_close();
  glPopMatrix();
}

}  // namespace

// Calm gives -90, a speed of 5 gives -45, and from 10 up the sock stands level.
float windsock_droop(float windv) { return fltlim(windv * 9.0f - 90.0f, -90.0f, 0.0f); }

// Codes that are no indicator give -1, which is not zero and would read as white, so a caller has
// to check the range first. Code 77 turns white at 2.6 degrees and above.
int indicator_is_white(int code, float elevation_deg) {
  if (code < 75 || code > 84) return -1;
  return elevation_deg >= indicator_threshold[code - 75] ? 1 : 0;
}

void plot_airport_lights() {
  const bool burn = lights_burn();
  const int top = intmin2(apt_lcl_max, 299);
  for (int l = 0; l <= top; l++) {
    const int a = apt_lcl_to_wrl[l];
    // range_sweep fills apt_inrange, so it has to run before this stage.
    if (a < 0 || a >= (int)vec_apt.size() || !apt_inrange[l]) continue;
    const vec_apt_struct& A = vec_apt[(size_t)a];
    if (A.apt_type == 20) continue;
    // A beacon with both latitude and longitude at zero means the airport has none.
    if (std::fabs(A.bcn_lat) > 0.01f || std::fabs(A.bcn_lon) > 0.01f) plot_beacon(a, A, burn);
    for (const vec_soc_struct& s : A.soc) plot_windsock(A, s);
    plot_runway_lights(A, burn);
  }
}
