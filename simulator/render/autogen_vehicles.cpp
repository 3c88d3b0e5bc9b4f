// The autogen pass's vehicles and people: the parked cars and the cars
// driving round the road loops of each texture's lists (listed for the car
// pass, which draws them later in the view), the road cars' motion, and the
// cars parked along the edges of the airports near the viewer, each with a
// person beside it.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/render/autogen.h"
#include "simulator/render/scenery.h"
#include "simulator/render/vehicles.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

int planet() { return (env.planet == 1) ? 1 : 0; }

bool is_airport_cell(int i, int j) {
  const int P = planet();
  // Cells outside the region count as open ground; they are never read.
  if (i < 0 || j < 0 || i >= regn_imax[P] || j >= regn_jmax[P] || i >= GRID_NI - 1 || j >= GRID_NJ - 1) return false;
  return is_apt[i][j] != 0;
}

float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }

}  // namespace

void autogen_list_cars(int i, int j, int t, int step) {
  const float* p00 = planexyz[i][j];
  const float* p22 = planexyz[i + 1][j + 1];
  const std::vector<ag_obj_struct>& parked = ag[t][AG_CARS].obj;
  for (int k = 0; k < (int)parked.size(); k += step) {
    const ag_obj_struct& e = parked[(size_t)k];
    float x, z, r;
    if (!autogen_place(i, j, k, e, &x, &z, &r)) continue;
    list_vehicle(vehicle_model_of(i + j + k), x, hs_h(i, j, x, z), z, e.psi, 0, 0, 0);
  }
  const std::vector<ag_obj_struct>& roads = ag[t][AG_ROADS].obj;
  for (int k = 0; k < (int)roads.size(); k += step) {
    const ag_obj_struct& e = roads[(size_t)k];
    const float x = p00[0] + e.act_rat_x * (p22[0] - p00[0]);
    const float z = p00[2] + e.act_rat_z * (p22[2] - p00[2]);
    list_vehicle(vehicle_model_of(i + j + k), x, hs_h(i, j, x, z), z, e.psi, 1, e.act_brake, e.act_blink);
  }
}

void road_car_step(std::vector<ag_obj_struct>& roads, int k, int I, int J, float dt) {
  const int n = (int)roads.size();
  ag_obj_struct& e = roads[(size_t)k];
  const int a = e.act_road;
  if (a < 0 || a >= n) return;
  const int b = roads[(size_t)a].nex_road;
  if (b < 0 || b >= n) return;
  const ag_obj_struct& pa = roads[(size_t)a];
  const ag_obj_struct& pb = roads[(size_t)b];
  const float dx = pb.rat_x - pa.rat_x, dz = pb.rat_z - pa.rat_z;
  // The listed place is the one before this step's move.
  e.act_rat_x = pa.rat_x + (e.act_ratio + e.ran_xz * (2.0f * randrat[randrat_index(I + J + k)] - 1.0f)) * dx;
  e.act_rat_z = pa.rat_z + (e.act_ratio + e.ran_xz * (2.0f * randrat[randrat_index(I + J + k + 1)] - 1.0f)) * dz;
  const float L = std::sqrt(dx * dx + dz * dz);
  if (L == 0.0f) {
    // Two points at one place: the car goes straight on to the next one.
    e.act_road = b;
    e.act_ratio = 0.0f;
    e.act_brake = 0;
    e.act_blink = 1;
    return;
  }
  const float h = std::atan2(dx, dz) * RAD_TO_DEG;
  const float turn = fltlim(wrap180(h - e.psi), -45.0f * dt, 45.0f * dt);
  e.psi = fltwrap(e.psi + turn, 0.0f, 360.0f);

  if (e.act_ratio <= 0.85f) {
    e.act_blink = 1;
  } else {
    const int c = roads[(size_t)b].nex_road;
    const ag_obj_struct& pc = roads[(size_t)((c >= 0 && c < n) ? c : b)];
    const float tau = wrap180(std::atan2(pc.rat_x - pb.rat_x, pc.rat_z - pb.rat_z) * RAD_TO_DEG - h);
    e.act_blink = (tau < 0.0f) ? 0 : 2;
  }

  float step = 15.0f * dt / (L * 500.0f);
  e.act_brake = 0;
  if (e.act_ratio > 0.75f) {
    step *= 1.0f - 3.6f * (e.act_ratio - 0.75f);
    e.act_brake = 1;
  } else if (e.act_ratio < 0.25f) {
    step *= 1.0f + 3.6f * (e.act_ratio - 0.25f);
  }
  e.act_ratio += step;
  if (e.act_ratio > 1.0f) {
    e.act_ratio -= 1.0f;
    e.act_road = b;
  }
}

void autogen_move_road_cars(int I, int J) {
  for (int t = 0; t < AG_SLOTS; t++) {
    std::vector<ag_obj_struct>& roads = ag[t][AG_ROADS].obj;
    for (int k = 0; k < (int)roads.size(); k++) road_car_step(roads, k, I, J, mnw.prd_FM);
  }
}

void autogen_airport_edges() {
  struct side {
    int di, dj;        // the neighbouring cell
    int ai, aj, bi, bj;  // the edge's vertices, from A to B
    float dx, dz, psi;
  };
  static const side sides[4] = {{0, 1, 0, 1, 1, 1, 0.0f, -5.0f, 180.0f},
                                {1, 0, 1, 1, 1, 0, 5.0f, 0.0f, 270.0f},
                                {0, -1, 1, 0, 0, 0, 0.0f, 5.0f, 0.0f},
                                {-1, 0, 0, 0, 0, 1, -5.0f, 0.0f, 90.0f}};
  const ag_window w = autogen_window(4);
  bool state_set = false;
  for (int i = w.i1; i <= w.i2; i++)
    for (int j = w.j1; j <= w.j2; j++) {
      if (!is_airport_cell(i, j) || !ter_inrange[i][j] || poly_is_wet(i, j)) continue;
      const float r = randrat[randrat_index(451 * j + i)];
      for (const side& s : sides) {
        if (is_airport_cell(i + s.di, j + s.dj)) continue;
        if (!state_set) {
          OGL_setstate(0, 1, 2, 4, 8, 10);
          OGL_setcolorINDEX(45, 1.0f);
          state_set = true;
        }
        const float* A = planexyz[i + s.ai][j + s.aj];
        const float* B = planexyz[i + s.bi][j + s.bj];
        const float P[3] = {A[0] + r * (B[0] - A[0]), A[1] + r * (B[1] - A[1]), A[2] + r * (B[2] - A[2])};
        list_vehicle(vehicle_model_of(451 * j + i), P[0] + s.dx, P[1], P[2] + s.dz, s.psi, 0, 0, 1);
        OGL_person(P[0] + 0.2f * s.dx, P[1], P[2] + 0.2f * s.dz, s.psi, 0.0f);
        ag_tally.people++;
      }
    }
}
