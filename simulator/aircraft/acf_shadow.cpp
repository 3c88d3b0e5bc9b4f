// The aircraft's shadow seen from above: its outline drawn into the alpha
// of an image, and the smoothing of its edges.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "simulator/aircraft/acf_geo.h"

void geo_draw_shadow(int p, int dim, unsigned char* rgba) {
  const veh_struct& v = veh[p];
  const float fd = (float)dim;
  for (int k = 0; k < dim * dim; k++) {
    unsigned char* px = rgba + (std::size_t)k * 4;
    px[0] = px[1] = px[2] = 255;
    px[3] = 0;
  }
  auto col = [&](float x) { return fd * (x / v.size_x * 0.5f + 0.5f); };
  auto row = [&](float z) { return fd * (0.5f - z / v.size_z * 0.5f); };
  auto set = [&](int i, int j) {
    if (i < 0 || i >= dim || j < 0 || j >= dim) return;
    rgba[((std::size_t)j * dim + i) * 4 + 3] = 255;
  };
  const float dis = fltmax2(v.size_x, v.size_z) / fd;
  for (int en = 8; en <= 43; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const float tip = (float)intlim(v.els[en], 0, 10);
    const int ir = (int)col(get_el_base_loc(p, en, 0.0f, 'X')), it = (int)col(get_el_base_loc(p, en, tip, 'X'));
    const float zr = get_el_base_loc(p, en, 0.0f, 'Z'), zt = get_el_base_loc(p, en, tip, 'Z');
    const float le_r = (float)(int)row(zr - 0.25f * v.Croot[en]), le_t = (float)(int)row(zt - 0.25f * v.Ctip[en]);
    const float te_r = (float)(int)row(zr + 0.75f * v.Croot[en]), te_t = (float)(int)row(zt + 0.75f * v.Ctip[en]);
    for (int i = std::min(ir, it); i < std::max(ir, it); i++) {
      const int te = (int)interp((float)ir, te_r, (float)it, te_t, (float)i, 0);
      const int le = (int)interp((float)ir, le_r, (float)it, le_t, (float)i, 0);
      for (int j = te; j < le; j++) set(i, j);
    }
  }
  for (int en = 44; en <= 66; en++) {
    if (!have_this_part(p, en, 6)) continue;
    const int sdim = geo_sdim(p, en), rdim = geo_rdim(en);
    const float c = (en >= 53 && en <= 60) ? v.side_cant_init[en - 53] * con.degtorad : 0.0f;
    const float sc = std::sin(c), cc = std::cos(c);
    auto corner = [&](int s, int r, float* xz) {
      const float bx = v.body_X[en][s][r], bz = v.body_Z[en][s][r];
      xz[0] = col(cc * bx + v.Xarm[en] - sc * bz);
      xz[1] = row(sc * bx + cc * bz + v.Zarm[en]);
    };
    for (int s = 0; s + 1 < sdim; s++) {
      for (int r = 0; r < rdim; r++) {
        const int r2 = intwrap(r + 1, 0, rdim - 1);
        float q[4][2];
        corner(s, r, q[0]);
        corner(s + 1, r, q[1]);
        corner(s + 1, r2, q[2]);
        corner(s, r2, q[3]);
        // The edges tested, corner 1 to 4, 4 to 3, 3 to 2, 2 to 1.
        const int edges[4][2] = {{0, 3}, {3, 2}, {2, 1}, {1, 0}};
        bool collapsed[4];
        int n_collapsed = 0;
        for (int k = 0; k < 4; k++) {
          const float* a = q[edges[k][0]];
          const float* b = q[edges[k][1]];
          collapsed[k] = std::fabs(a[0] - b[0]) < 0.0001f && std::fabs(a[1] - b[1]) < 0.0001f;
          n_collapsed += collapsed[k];
        }
        if (4 - n_collapsed < 3) continue;
        float lo_x = q[0][0], hi_x = q[0][0], lo_z = q[0][1], hi_z = q[0][1];
        for (const auto& c4 : q) {
          lo_x = std::min(lo_x, c4[0]);
          hi_x = std::max(hi_x, c4[0]);
          lo_z = std::min(lo_z, c4[1]);
          hi_z = std::max(hi_z, c4[1]);
        }
        for (int i = (int)lo_x; i <= (int)hi_x; i++)
          for (int j = (int)lo_z; j <= (int)hi_z; j++) {
            bool in = true;
            for (int k = 0; k < 4 && in; k++) {
              if (collapsed[k]) continue;
              const float* a = q[edges[k][0]];
              const float* b = q[edges[k][1]];
              in = inside_cw_reg(a[0], a[1], b[0], b[1], (float)i, (float)j, dis) != 0;
            }
            if (in) set(i, j);
          }
      }
    }
  }
}

void geo_smooth_alpha(unsigned char* rgba, int dim) {
  if (dim < 3) return;
  // Column by column, each column from its first row up, in place: a pixel
  // sees its already smoothed neighbours to the left and below. Four columns
  // are walked together, each two rows behind the one to its left: a pixel
  // still finds its left neighbours smoothed and its right ones not, the
  // four running sums do not wait on one another, and the rows they touch
  // stay in the cache.
  auto a = [&](int i, int j) -> unsigned char& { return rgba[((std::size_t)j * dim + i) * 4 + 3]; };
  constexpr int K = 4;
  for (int i0 = 1; i0 <= dim - 2; i0 += K) {
    const int kn = std::min(K, dim - 1 - i0);
    int below[K];  // the smoothed pixel under the current one, per column
    for (int k = 0; k < kn; k++) below[k] = a(i0 + k, 0);
    for (int t = 1; t <= dim - 2 + 2 * (kn - 1); t++) {
      for (int k = 0; k < kn; k++) {
        const int j = t - 2 * k, i = i0 + k;
        if (j < 1 || j > dim - 2) continue;
        const int sum = a(i - 1, j - 1) + a(i - 1, j) + a(i - 1, j + 1) + below[k] + a(i, j) + a(i, j + 1) +
                        a(i + 1, j - 1) + a(i + 1, j) + a(i + 1, j + 1);
        below[k] = sum / 9;
        a(i, j) = (unsigned char)below[k];
      }
    }
  }
}
