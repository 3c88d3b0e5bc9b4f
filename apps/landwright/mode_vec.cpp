// Mode 2: linear features. New two-point segments of each of the six lists,
// and selecting, moving, inserting and deleting their points.
#include <vector>

#include "apps/landwright/env_io.h"
#include "apps/landwright/lw_map.h"
#include "apps/landwright/lw_modes.h"
#include "apps/landwright/set_struct.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

constexpr float kJoined = 1.0f, kChainEnd = -999.0f;

// The selected list when the selection names one of its points.
std::vector<vec_lin_struct>* selected_list() {
  if (set.vec_typ_sel < 0 || set.vec_typ_sel > 5) return nullptr;
  std::vector<vec_lin_struct>* L = vector_list(set.vec_typ_sel);
  return set.vec_ind_sel >= 0 && set.vec_ind_sel < (int)L->size() ? L : nullptr;
}

void select_nearest() {
  float best = 9.9e9f;
  for (int k = 0; k < 6; k++) {
    const std::vector<vec_lin_struct>& L = *vector_list(k);
    for (int v = 0; v < (int)L.size(); v++) {
      const float lat = L[(size_t)v].data[0], lon = L[(size_t)v].data[1];
      const float dy = mnw.my - ret_y_pix(lat), dx = mnw.mx - ret_x_pix(lon, lat);
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        set.vec_typ_sel = k;
        set.vec_ind_sel = v;
      }
    }
  }
}

float sign(float x) { return x < 0.0f ? -1.0f : 1.0f; }

void insert_point(std::vector<vec_lin_struct>& L, float mouse_lon) {
  const int s = set.vec_ind_sel;
  const float o = L[(size_t)s].data[1];
  const bool before = s > 0 && L[(size_t)s - 1].data[8] == kJoined &&
                      sign(mouse_lon - o) == sign(L[(size_t)s - 1].data[1] - o);
  const bool after = L[(size_t)s].data[8] == kJoined && s + 1 < (int)L.size() &&
                     sign(mouse_lon - o) == sign(L[(size_t)s + 1].data[1] - o);
  if (!before && !after) return;
  const int a = after ? s : s - 1;  // the new point goes between a and a + 1
  vec_lin_struct p = L[(size_t)a];
  p.data[0] = 0.5f * (L[(size_t)a].data[0] + L[(size_t)a + 1].data[0]);
  p.data[1] = 0.5f * (L[(size_t)a].data[1] + L[(size_t)a + 1].data[1]);
  L.insert(L.begin() + a + 1, p);
}

void delete_point(std::vector<vec_lin_struct>& L) {
  const int s = set.vec_ind_sel;
  // The point before a deleted chain end ends its chain instead, so the
  // chain is not joined to the next one.
  if (L[(size_t)s].data[8] == kChainEnd && s > 0 && L[(size_t)s - 1].data[8] == kJoined)
    L[(size_t)s - 1].data[8] = kChainEnd;
  L.erase(L.begin() + s);
}

}  // namespace

void handle_vec() {
  const bool in_map = mnw.menu_up < 0 && map_has_mouse();
  const bool click = mnw.mouse_clicked && in_map;
  if (click) set.env_dirty = 1;
  static const struct { int tool; float y; int label; } kTools[] = {
      {7, 580, 79},  {8, 540, 72},   {9, 500, 2},   {10, 420, 73}, {11, 380, 74},
      {12, 340, 75}, {13, 300, 76}, {14, 260, 77}, {15, 220, 78}};
  // Entries 0 and 1 of a text table are not labels: move and insert have their own.
  for (const auto& t : kTools) BTN_is_int(26.0f, t.y, &set.vec_mode, t.tool, "|-" + stl.text[t.label]);
  BTN_frame2(15, 10.0f, 120.0f, 231.0f, 76.0f, "");
  for (int k = 0; k < 6; k++) OGL_string(42, 20.0f, 180.0f - 10.0f * k, stl.text[3 + k], 9999.0f, 100);

  const float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
  const int tool = set.vec_mode;
  if (click && tool >= 7 && tool <= 9) select_nearest();
  if (click && tool >= 10 && tool <= 15) {
    // Both points stay inside the file's square, which is all a save takes.
    const float c_lat = fltlim(lat, env.lat_sou + 0.005f, env.lat_sou + 0.995f);
    const float c_lon = fltlim(lon, env.lon_wes, env.lon_wes + 1.0f);
    vec_lin_struct p = {};
    p.data[0] = c_lat + 0.005f;
    p.data[1] = c_lon;
    p.data[8] = kJoined;
    vector_list(tool - 10)->push_back(p);
    p.data[0] = c_lat - 0.005f;
    p.data[8] = kChainEnd;
    vector_list(tool - 10)->push_back(p);
  }
  std::vector<vec_lin_struct>* L = selected_list();
  if (!L) return;
  if (click && tool == 8) insert_point(*L, lon);
  if (click && tool == 9) delete_point(*L);
  if (tool == 7 && mnw.now_dragging && in_map) {
    vec_lin_struct& p = (*L)[(size_t)set.vec_ind_sel];
    p.data[0] = fltlim(lat, env.lat_sou, env.lat_sou + 1.0f);
    p.data[1] = fltlim(lon, env.lon_wes, env.lon_wes + 1.0f);
  }
}
