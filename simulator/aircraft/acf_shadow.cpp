// The aircraft's shadow seen from above: its outline drawn into the alpha
// of an image, and the smoothing of its edges.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  // sees its already smoothed neighbours to the left and below, and the
  // others as they were. Pixel (i, j) needs column i - 1 done up to row
  // j + 1 and its own column up to row j - 1, so the pixels of a diagonal
  // s = j + 2i can all be smoothed at once, one diagonal after the other.
  //
  // The columns go in bands of kBand. A band, with the finished column to
  // its left and the untouched one to its right, is copied out sheared:
  // column c0 - 1 + q of row j to row j + 2q, place q of the copy. A
  // diagonal is then a row of the copy, and each neighbour of its pixels
  // lies at a fixed place in the rows s - 3 ... s + 3, so a diagonal is a
  // few vector steps. The copy stays in the cache; the band is written
  // back when done.
  constexpr int kBand = 16;  // columns smoothed together
  constexpr int kLead = 7;   // place q of a copied row is at index q + kLead
  constexpr int kRow = 32;   // indices a copied row: a vector step past the band's right
  constexpr int kOff = 3;    // row s of the copy is at s + kOff: row s - 3 exists from s = 0
  constexpr int kAhead = 16; // image rows fetched ahead of their copying out
  const int rows = dim + 2 * (kBand + 1) + 2 * kOff + 1;
  std::vector<uint16_t> copy((std::size_t)rows * kRow, 0);
  auto sheared = [&](int s) { return copy.data() + (std::size_t)(s + kOff) * kRow; };  // index 0 is place -kLead
  auto alpha = [&](int i, int j) -> unsigned char& { return rgba[((std::size_t)j * dim + i) * 4 + 3]; };
  for (int c0 = 1; c0 <= dim - 2; c0 += kBand) {
    const int nq = std::min(kBand, dim - 1 - c0);  // the band is columns c0 ... c0 + nq - 1
    // Image rows are copied out just before the diagonals need them and
    // written back as soon as they are done, so that each stays in the
    // cache in between.
    int copied = 0;  // image rows copied out
    auto copy_out_to = [&](int last) {
      for (; copied <= std::min(last, dim - 1); copied++) {
        const unsigned char* a = &alpha(c0 - 1, copied);
        // Rows lie a page or so apart, too far for the hardware to guess:
        // the band's part of a row some rows ahead is asked for now.
        if (copied + kAhead < dim) {
          const unsigned char* ahead = a + (std::size_t)kAhead * dim * 4;
          __builtin_prefetch(ahead);
          __builtin_prefetch(ahead + 4 * (nq + 1));
        }
        for (int q = 0; q <= nq + 1; q++) sheared(copied + 2 * q)[kLead + q] = a[4 * q];
      }
    };
    // Place q of diagonal s is pixel (c0 - 1 + q, s - 2q): inner for
    // 1 <= q <= nq and 1 <= s - 2q <= dim - 2.
#if defined(__SSE2__)
    // The truncated ninth of a sum up to 2295 is its product with 7282 over 65536.
    const __m128i ninth = _mm_set1_epi16(7282);
    const __m128i places[2] = {_mm_setr_epi16(1, 2, 3, 4, 5, 6, 7, 8), _mm_setr_epi16(9, 10, 11, 12, 13, 14, 15, 16)};
    const __m128i in_band[2] = {_mm_cmpgt_epi16(_mm_set1_epi16((short)(nq + 1)), places[0]),
                                _mm_cmpgt_epi16(_mm_set1_epi16((short)(nq + 1)), places[1])};
    const __m128i top = _mm_set1_epi16((short)(dim - 1)), zero = _mm_setzero_si128();
    auto at = [](const uint16_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); };
    auto at_u = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
#endif
    for (int s = 3; s <= dim - 2 + 2 * nq; s++) {
      // Diagonal s takes image rows up to s + 3.
      copy_out_to(s + 3);
      const uint16_t *m3 = sheared(s - 3), *m2 = sheared(s - 2), *m1 = sheared(s - 1);
      const uint16_t *p1 = sheared(s + 1), *p2 = sheared(s + 2), *p3 = sheared(s + 3);
      uint16_t* c = sheared(s);
#if defined(__SSE2__)
      // The three left neighbours of place q are place q - 1 of the rows
      // below: their sums at every place, moved up one place.
      __m128i left_sum[3];
      for (int v = 0; v < 3; v++) left_sum[v] = _mm_add_epi16(_mm_add_epi16(at(m3 + 8 * v), at(m2 + 8 * v)), at(m1 + 8 * v));
      // Every place of a whole band is inner away from the image's first
      // and last rows: the mean is stored as it is.
      const bool all_inner = nq == kBand && s >= 2 * kBand + 1 && s <= dim;
      const __m128i rows_s = _mm_set1_epi16((short)s);
      for (int v = 1; v <= 2; v++) {
        const __m128i left = _mm_or_si128(_mm_slli_si128(left_sum[v], 2), _mm_srli_si128(left_sum[v - 1], 14));
        const __m128i own = _mm_add_epi16(_mm_add_epi16(at(m1 + 8 * v), at(c + 8 * v)), at(p1 + 8 * v));
        const __m128i right =
            _mm_add_epi16(_mm_add_epi16(at_u(p1 + 8 * v + 1), at_u(p2 + 8 * v + 1)), at_u(p3 + 8 * v + 1));
        const __m128i mean = _mm_mulhi_epu16(_mm_add_epi16(_mm_add_epi16(left, own), right), ninth);
        if (all_inner) {
          _mm_store_si128(reinterpret_cast<__m128i*>(c + 8 * v), mean);
          continue;
        }
        const __m128i j = _mm_sub_epi16(rows_s, _mm_add_epi16(places[v - 1], places[v - 1]));
        const __m128i inner =
            _mm_and_si128(in_band[v - 1], _mm_and_si128(_mm_cmpgt_epi16(j, zero), _mm_cmpgt_epi16(top, j)));
        const __m128i old = at(c + 8 * v);
        _mm_store_si128(reinterpret_cast<__m128i*>(c + 8 * v),
                        _mm_or_si128(_mm_and_si128(inner, mean), _mm_andnot_si128(inner, old)));
      }
#else
      for (int q = std::max(1, (s - dim + 3) / 2); q <= std::min(nq, (s - 1) / 2); q++) {
        const int k = kLead + q;
        c[k] = (uint16_t)((m3[k - 1] + m2[k - 1] + m1[k - 1] + m1[k] + c[k] + p1[k] + p1[k + 1] + p2[k + 1] +
                           p3[k + 1]) / 9);
      }
#endif
      // Image row s - 2nq is done: its last column was on this diagonal.
      const int j = s - 2 * nq;
      if (j >= 1) {
        unsigned char* a = &alpha(c0, j);
        for (int q = 1; q <= nq; q++) a[4 * (q - 1)] = (unsigned char)sheared(j + 2 * q)[kLead + q];
      }
    }
  }
}
