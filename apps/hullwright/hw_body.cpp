// Smoothing and copying of the body grids of veh[0]. The grid sizes come from
// the shared size functions; every lock flag is read through HW_node_lock, so
// the fuselage's back stations behave as all others.
#include "apps/hullwright/hw_body.h"

#include <cmath>

#include "apps/hullwright/hw_undo.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"

namespace {

constexpr int PARTS = 73, STATIONS = 20, RADII = 18;
constexpr int LOCK_ROWS = 12, FUSELAGE = 44;
constexpr float PI2 = 6.2831853071795864f;

bool part_ok(int en) { return en >= 0 && en < PARTS; }

// The used corner of a part's grid, never beyond the arrays (a wing part's
// station count follows its element count).
void grid(int en, int is_wpn, int* sdim, int* rdim) {
  *sdim = part_ok(en) ? intmin2(f_body_s_DIM(0, en, is_wpn), STATIONS) : 0;
  *rdim = part_ok(en) ? intmin2(f_body_r_DIM(en, is_wpn), RADII) : 0;
  if (*sdim < 0) *sdim = 0;
  if (*rdim < 0) *rdim = 0;
}

// The lock flags of one body, read once a smoothing: they do not change
// during it. Only the fuselage has lock rows beyond the table's twelve.
struct locks {
  bool at[STATIONS][RADII] = {};
  locks(int en, int sdim, int rdim) {
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) at[s][r] = (s < LOCK_ROWS || en == FUSELAGE) && HW_node_lock(en, s, r) != 0;
  }
};

float& X(int en, int s, int r) { return veh[0].body_X[en][s][r]; }
float& Y(int en, int s, int r) { return veh[0].body_Y[en][s][r]; }
float& Z(int en, int s, int r) { return veh[0].body_Z[en][s][r]; }

// A coordinate that is not a number (from a damaged file) would spread
// through its station's mean height to every node it touches: it becomes 0.
void finite_nodes(int en, int sdim, int rdim) {
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++)
      for (float* v : {&X(en, s, r), &Y(en, s, r), &Z(en, s, r)})
        if (!std::isfinite(*v)) *v = 0;
}

void longitudinal_pass(int en, int sdim, int rdim, const locks& lk) {
  for (int s = 1; s < sdim - 1; s++)
    for (int r = 0; r < rdim; r++) {
      if (lk.at[s][r]) continue;
      const float zb = Z(en, s - 1, r), zt = Z(en, s, r), za = Z(en, s + 1, r);
      if (!(zb < zt && zt < za)) continue;
      const float d = fallout(za - zb, -0.0001f, 0.0001f);
      const float avx = ((zt - zb) * X(en, s + 1, r) + (za - zt) * X(en, s - 1, r)) / d;
      const float avy = ((zt - zb) * Y(en, s + 1, r) + (za - zt) * Y(en, s - 1, r)) / d;
      X(en, s, r) += 0.1f * (avx - X(en, s, r));
      Y(en, s, r) += 0.1f * (avy - Y(en, s, r));
    }
}

// A fifth of the way towards the ellipse through the station's widest node
// and its poles' half distance, about its mean height.
void section_pass(int en, int sdim, int rdim, const locks& lk) {
  if (rdim < 4) return;
  const int half = rdim / 2;
  // Every station samples the same angles: the half ring from the top (0)
  // to the bottom (pi), the mirror radii from pi back to 2 pi.
  float sn[RADII], cs[RADII];
  for (int r = 0; r < rdim; r++) {
    const float ang = PI2 * static_cast<float>(r < half ? r : r - 1) / static_cast<float>(rdim - 2);
    sn[r] = std::sin(ang);
    cs[r] = std::cos(ang);
  }
  for (int s = 0; s < sdim; s++) {
    const float yc = smoothit_ret_y_center(en, s, rdim);
    const float a = X(en, s, (rdim - 2) / 4);
    const float b = 0.5f * (Y(en, s, 0) - Y(en, s, (rdim - 2) / 2));
    for (int r = 0; r < rdim; r++) {
      if (lk.at[s][r]) continue;
      X(en, s, r) = 0.8f * X(en, s, r) + 0.2f * (a * sn[r]);
      Y(en, s, r) = 0.8f * Y(en, s, r) + 0.2f * (yc + b * cs[r]);
    }
  }
}

void restore_size(int en, int sdim, int rdim, float ratio, const locks& lk) {
  for (int s = 0; s < sdim; s++) {
    const float yc = smoothit_ret_y_center(en, s, rdim);
    for (int r = 0; r < rdim; r++) {
      if (lk.at[s][r]) continue;
      Y(en, s, r) = (Y(en, s, r) - yc) * ratio + yc;
      X(en, s, r) *= ratio;
    }
  }
}

// Towards the two straight lines (over the radius number) from the top pole
// to radius rdim/2 and back; both ends of each line stay where they are.
void plane_pass(int en, int sdim, int rdim, const locks& lk) {
  if (rdim < 2) return;
  const int r2 = rdim / 2;
  for (int s = 0; s < sdim; s++) {
    const float z0 = Z(en, s, 0), zh = Z(en, s, r2);
    for (int r = 0; r < rdim; r++) {
      if (lk.at[s][r]) continue;
      if (r <= r2) Z(en, s, r) = 0.8f * Z(en, s, r) + 0.2f * (z0 + (zh - z0) * r / r2);
      if (r >= r2)
        Z(en, s, r) = 0.8f * Z(en, s, r) + 0.2f * (zh + (z0 - zh) * (r - r2) / (rdim - r2));
    }
  }
}

void limit_pass(int en, int sdim, int rdim, const locks& lk) {
  const float lim = std::fabs(veh[0].body_r[en]);
  for (int s = 0; s < sdim; s++)
    for (int r = 0; r < rdim; r++) {
      if (lk.at[s][r]) continue;
      X(en, s, r) = fltlim(X(en, s, r), -lim, lim);
      Y(en, s, r) = fltlim(Y(en, s, r), -lim, lim);
    }
}

float mean_z(int en, int s, int rdim) {
  float sum = 0;
  for (int r = 0; r < rdim; r++) sum += Z(en, s, r);
  return rdim > 0 ? sum / static_cast<float>(rdim) : 0.0f;
}

}  // namespace

float smoothit_ret_y_center(int en, int s, int rdim) {
  if (!part_ok(en) || s < 0 || s >= STATIONS || rdim <= 0) return 0;
  rdim = intmin2(rdim, RADII);
  float sum = 0;
  for (int r = 0; r < rdim; r++) sum += Y(en, s, r);
  return sum / static_cast<float>(rdim);
}

float smoothit_ret_ave_rad(int en, int sdim, int rdim) {
  float sum = 0;
  int n = 0;
  if (part_ok(en)) {
    sdim = intmin2(sdim, STATIONS);
    rdim = intmin2(rdim, RADII);
    for (int s = 1; s < sdim - 1; s++) {
      const float yc = smoothit_ret_y_center(en, s, rdim);
      for (int r = 0; r < rdim; r++, n++) sum += pythag(X(en, s, r), Y(en, s, r) - yc);
    }
  }
  const float mean = n > 0 ? sum / static_cast<float>(n) : 0.0f;
  // A mean that is not a number (a node that is not one) counts as the least.
  return std::isfinite(mean) ? fltlim(mean, 0.01f, 9.9e9f) : 0.01f;
}

void smoothit_main(int en, int full, int is_wpn) {
  UNDO_Command cmd("Smooth body.");
  int sdim = 0, rdim = 0;
  grid(en, is_wpn, &sdim, &rdim);
  const locks lk(en, sdim, rdim);
  finite_nodes(en, sdim, rdim);
  const float ave_rad1 = smoothit_ret_ave_rad(en, sdim, rdim);
  if (full) longitudinal_pass(en, sdim, rdim, lk);
  section_pass(en, sdim, rdim, lk);
  const float ave_rad2 = smoothit_ret_ave_rad(en, sdim, rdim);
  if (full) restore_size(en, sdim, rdim, ave_rad1 / ave_rad2, lk);
  plane_pass(en, sdim, rdim, lk);
  limit_pass(en, sdim, rdim, lk);
  cmd.Commit();
}

void copy_body(int e1, int e2) {
  UNDO_Command cmd("Copy body.");
  if (part_ok(e1) && part_ok(e2)) {
    int sdim = 0, rdim = 0;
    grid(e1, 0, &sdim, &rdim);
    veh[0].body_r[e2] = veh[0].body_r[e1];
    for (int s = 0; s < sdim; s++)
      for (int r = 0; r < rdim; r++) {
        X(e2, s, r) = X(e1, s, r);
        Y(e2, s, r) = Y(e1, s, r);
        Z(e2, s, r) = Z(e1, s, r);
      }
  }
  cmd.Commit();
}

void copy_station(int en, int s_src, int s_dst, int rdim) {
  UNDO_Command cmd("Copy station");
  if (part_ok(en) && s_src >= 0 && s_src < STATIONS && s_dst >= 0 && s_dst < STATIONS) {
    rdim = intmin2(rdim, RADII);
    const float z_src = mean_z(en, s_src, rdim), z_dst = mean_z(en, s_dst, rdim);
    for (int r = 0; r < rdim; r++) {
      X(en, s_dst, r) = X(en, s_src, r);
      Y(en, s_dst, r) = Y(en, s_src, r);
      Z(en, s_dst, r) = Z(en, s_src, r) + (z_dst - z_src);
    }
  }
  cmd.Commit();
}
