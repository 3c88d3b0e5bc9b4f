// The geometric steps of the aircraft build: wing-type surfaces with their
// control-surface cuts and hinge lines, body surfaces, normals and size.
#include "simulator/aircraft/acf_geo.h"

#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/aircraft/acf_controls.h"

acf_geo_struct geo[ACF_COUNT];

namespace {

// The section of a wing-type part: chord fraction from the quarter chord
// (aft positive) and thickness fraction (up positive) of its 14 points.
// Points 5 and 8 are the hinge points, placed on the taper line below.
constexpr float kChordFrac[14] = {-0.25f, -0.22f, -0.15f, 0.0f, 0.2f, 0.5f, 0.75f,
                                  0.75f,  0.5f,   0.2f,   0.0f, -0.15f, -0.22f, -0.25f};
constexpr float kThickFrac[14] = {0.0f, 0.2f, 0.4f, 0.5f, 0.5f, 0.0f, 0.0f,
                                  0.0f, 0.0f, -0.5f, -0.5f, -0.4f, -0.2f, -0.0f};

// The control surfaces that cut a section, in the order tested (a later
// kind overrides an earlier one): aileron 1, aileron 2, elevator, rudder, flap.
bool carries(const veh_struct& v, int en, int k, int kind) {
  switch (kind) {
    case 0: return v.ail1[en][k] != 0;
    case 1: return v.ail2[en][k] != 0;
    case 5: return v.elev[en][k] != 0;
    case 6: return v.rudd[en][k] != 0;
    case 7: return v.flap[en][k] != 0;
    default: return false;
  }
}
constexpr int kCutKinds[5] = {0, 1, 5, 6, 7};

int els_of(int p, int en) { return intlim(veh[p].els[en], 0, 10); }

}  // namespace

int geo_sdim(int p, int en) {
  if (en < 44) return 2 * els_of(p, en);
  return f_body_s_DIM(p, en, 0);
}
int geo_rdim(int en) { return f_body_r_DIM(en, 0); }

void geo_wing_surfaces(int p) {
  const veh_struct& v = veh[p];
  acf_geo_struct& g = geo[p];
  const float d2r = con.degtorad;
  for (int en = 0; en < 44; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const int els = els_of(p, en);
    const bool blade = en < 8;
    const float troot = v.afl[en].t_rat[0], ttip = v.afl[en].t_rat[1];
    const float dih = v.dihed1[en] * v.lat_sign[en] * d2r;
    const float sin_dih = std::sin(dih), cos_dih = std::cos(dih);
    for (int k = 0; k < els; k++) {
      const int km = intlim(k - 1, 0, els - 1), kp = intlim(k + 1, 0, els - 1);
      const float w = blade ? v.bladesweep[en][k] : 0.0f;
      const float wm = blade ? v.bladesweep[en][km] : 0.0f, wp = blade ? v.bladesweep[en][kp] : 0.0f;
      const float i = v.incidence[en][k];
      float dim = v.incidence[en][km] - i, dip = v.incidence[en][kp] - i;
      float dwm = wm - w, dwp = wp - w;
      if (k == 0) {
        dim = -dip;
        dwm = -dwp;
      }
      if (k == els - 1) {
        dip = -dim;
        dwp = -dwm;
      }
      float angin1 = i + 0.5f * dim, angin2 = i + 0.5f * dip;
      if (blade) {
        angin1 *= v.prop_dir[en];
        angin2 *= v.prop_dir[en];
      }
      const float sw1 = (w + 0.5f * dwm) * d2r, sw2 = (w + 0.5f * dwp) * d2r;
      const float a1 = angin1 * d2r, a2 = angin2 * d2r;
      const float b0[3] = {get_el_base_loc(p, en, (float)k, 'X'), get_el_base_loc(p, en, (float)k, 'Y'),
                           get_el_base_loc(p, en, (float)k, 'Z')};
      const float b1[3] = {get_el_base_loc(p, en, (float)(k + 1), 'X'),
                           get_el_base_loc(p, en, (float)(k + 1), 'Y'),
                           get_el_base_loc(p, en, (float)(k + 1), 'Z')};
      for (int r = 0; r < 14; r++) {
        float cf0 = kChordFrac[r], cf1 = kChordFrac[r];
        float tf0 = kThickFrac[r], tf1 = kThickFrac[r];
        if (r == 5 || r == 8) {
          for (int kind : kCutKinds) {
            if (!carries(v, en, k, kind)) continue;
            cf0 = 0.75f - control_crat(p, en, (float)k, kind);
            cf1 = 0.75f - control_crat(p, en, (float)(k + 1), kind);
          }
          const float h = (r == 5) ? 0.5f : -0.5f;
          tf0 = interp(0.2f, h, 0.75f, 0.0f, cf0, 1);
          tf1 = interp(0.2f, h, 0.75f, 0.0f, cf1, 1);
        }
        const float fe = (float)els;
        const float chrd1 = interp(0.0f, cf0 * v.Croot[en], fe, cf0 * v.Ctip[en], (float)k, 1);
        const float chrd2 = interp(0.0f, cf1 * v.Croot[en], fe, cf1 * v.Ctip[en], (float)(k + 1), 1);
        const float vert1 = interp(0.0f, tf0 * v.Croot[en] * troot, fe, tf0 * v.Ctip[en] * ttip, (float)k, 1);
        const float vert2 =
            interp(0.0f, tf1 * v.Croot[en] * troot, fe, tf1 * v.Ctip[en] * ttip, (float)(k + 1), 1);
        const float z1 = chrd1 * std::cos(a1) + vert1 * std::sin(a1);
        const float y1 = vert1 * std::cos(a1) - chrd1 * std::sin(a1);
        const float z2 = chrd2 * std::cos(a2) + vert2 * std::sin(a2);
        const float y2 = vert2 * std::cos(a2) - chrd2 * std::sin(a2);
        float* p0 = g.a_xyz[en][2 * k][r];
        p0[0] = b0[0] - z1 * std::sin(sw1) - y1 * sin_dih;
        p0[1] = b0[1] + y1 * cos_dih;
        p0[2] = b0[2] + z1 * std::cos(sw1);
        float* p1 = g.a_xyz[en][2 * k + 1][r];
        p1[0] = b1[0] - z2 * std::sin(sw2) - y2 * sin_dih;
        p1[1] = b1[1] + y2 * cos_dih;
        p1[2] = b1[2] + z2 * std::cos(sw2);
      }
      // The hinge line: midway between the hinge points, or, for a flap
      // that moves aft on tracks, two section thicknesses below them.
      const bool slotted = v.flap[en][k] != 0 && v.flap_type != 0 && v.flap_type != 5;
      for (int t = 2 * k; t <= 2 * k + 1; t++) {
        const float* up = g.a_xyz[en][t][5];
        const float* lo = g.a_xyz[en][t][8];
        for (int a = 0; a < 3; a++) {
          g.co_xyz[en][t][a] = 0.5f * (up[a] + lo[a]);
          if (slotted) g.co_xyz[en][t][a] -= 2.0f * (up[a] - lo[a]);
        }
      }
      // A part of no length has no hinge direction.
      const float scale = (v.semilen_SEG[en] != 0.0f) ? (float)els / v.semilen_SEG[en] : 0.0f;
      for (int a = 0; a < 3; a++)
        g.ca_xyz[en][2 * k][a] = (g.co_xyz[en][2 * k + 1][a] - g.co_xyz[en][2 * k][a]) * scale;
    }
  }
}

void geo_body_surfaces(int p) {
  const veh_struct& v = veh[p];
  acf_geo_struct& g = geo[p];
  for (int en = 44; en <= 66; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const int sdim = geo_sdim(p, en), rdim = geo_rdim(en);
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) {
        g.a_xyz[en][s][r][0] = v.body_X[en][s][r];
        g.a_xyz[en][s][r][1] = v.body_Y[en][s][r];
        g.a_xyz[en][s][r][2] = v.body_Z[en][s][r];
      }
  }
}

namespace {

// Normals of one grid from neighbour differences. Wing-type grids take a
// forward difference around the section (the trailing edge and the last
// point step back); bodies a central one that steps over the doubled top
// and bottom seam points and takes x and y along the body from inside the
// nose and tail, which may collapse to a point. The around-section vector is
// taken at the lower neighbour station.
template <class Point>
void grid_normals(int sdim, int rdim, bool wing, float rfac, Point pt, float (*n)[18][3]) {
  const int rsem = rdim / 2;
  for (int s = 0; s < sdim; s++) {
    for (int r = 0; r < rdim; r++) {
      int rm = intlim(r - 1, 0, rdim - 1), rp = intlim(r + 1, 0, rdim - 1);
      int sxm = intlim(s - 1, 0, sdim - 1), sxp = intlim(s + 1, 0, sdim - 1);
      const int szm = sxm, szp = sxp;
      if (wing) {
        rm = r;
        rp = intlim(r + 1, 0, rdim - 1);
        if (r == rsem - 1) {
          rm = rsem - 2;
          rp = rsem - 1;
        }
        if (r == rdim - 1) {
          rm = rdim - 2;
          rp = rdim - 1;
        }
      } else {
        if (r == rsem - 1) rp++;
        if (r == rsem) rm--;
        if (r == 0) rm = rdim - 2;
        if (r == rdim - 1) rp = 1;
        sxm = intlim(sxm, 1, sdim - 2);
        sxp = intlim(sxp, 1, sdim - 2);
      }
      const float e1[3] = {pt(sxp, rm, 0) - pt(sxm, rm, 0), pt(sxp, rm, 1) - pt(sxm, rm, 1),
                           pt(szp, rm, 2) - pt(szm, rm, 2)};
      const float e2[3] = {rfac * (pt(sxm, rp, 0) - pt(sxm, rm, 0)), rfac * (pt(sxm, rp, 1) - pt(sxm, rm, 1)),
                           rfac * (pt(szm, rp, 2) - pt(szm, rm, 2))};
      find_normal_vects(e1, e2, n[s][r]);
    }
  }
}

}  // namespace

void geo_normals(int p) {
  const veh_struct& v = veh[p];
  acf_geo_struct& g = geo[p];
  for (int en = 0; en <= 72; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const int sdim = geo_sdim(p, en), rdim = geo_rdim(en);
    if (sdim <= 0 || rdim <= 0) continue;
    const bool wing = en < 44;
    const float rfac = (en < 8) ? -1.0f : wing ? -v.lat_sign[en] : 1.0f;
    auto pt = [&](int s, int r, int a) { return g.a_xyz[en][s][r][a]; };
    grid_normals(sdim, rdim, wing, rfac, pt, g.n_xyz[en]);
  }
  for (int w = 0; w < 24; w++) {
    if (!wpn_can_exist(p, w)) continue;
    auto pt = [&](int s, int r, int a) {
      return (a == 0) ? v.body_X[w][s][r] : (a == 1) ? v.body_Y[w][s][r] : v.body_Z[w][s][r];
    };
    grid_normals(12, 18, false, 1.0f, pt, g.wpn_n_xyz[w]);
  }
}

void geo_size(int p) {
  veh_struct& v = veh[p];
  v.size_x = v.size_z = 0.01f;
  for (int en = 8; en <= 43; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const float tip = (float)els_of(p, en);
    const float xr = get_el_base_loc(p, en, 0.0f, 'X'), xt = get_el_base_loc(p, en, tip, 'X');
    const float zr = get_el_base_loc(p, en, 0.0f, 'Z'), zt = get_el_base_loc(p, en, tip, 'Z');
    v.size_x = fltmax3(v.size_x, std::fabs(xr), std::fabs(xt));
    v.size_z = fltmax3(v.size_z, std::fabs(zr - 0.25f * v.Croot[en]), std::fabs(zt - 0.25f * v.Ctip[en]));
    v.size_z = fltmax3(v.size_z, std::fabs(zr + 0.75f * v.Croot[en]), std::fabs(zt + 0.75f * v.Ctip[en]));
  }
  for (int en = 44; en <= 66; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const int sdim = geo_sdim(p, en), rdim = geo_rdim(en);
    const float c = (en >= 53 && en <= 60) ? v.side_cant_init[en - 53] * con.degtorad : 0.0f;
    const float sc = std::sin(c), cc = std::cos(c);
    // Every point of the grid is a corner of some quad.
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) {
        const float bx = v.body_X[en][s][r], bz = v.body_Z[en][s][r];
        const float x = cc * bx + v.Xarm[en] - sc * bz;
        const float z = sc * bx + cc * bz + v.Zarm[en];
        v.size_x = fltmax2(v.size_x, std::fabs(x));
        v.size_z = fltmax2(v.size_z, std::fabs(z));
      }
  }
}
