// The panel editor's view of the panel and the guides of a drag.
#include <cmath>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_panel.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

// Maps between panel units and screen pixels, keeps the scrolled and zoomed panel over the window,
// and finds the guides a dragged rectangle can snap to. The mappings read the window edges, scroll
// and zoom afresh on each call, so a change to any of them takes effect at once. For guides,
// LOCK_clear and LOCK_add fill the two tables that LOCK_align then searches.
float screen_l = 0, screen_b = 0, screen_r = 1024, screen_t = 768;
float panel_scroll_dx = 0, panel_scroll_dy = 0, panel_scroll_zoom = 1.0f;
std::map<float, pnl_lock> gLockH, gLockV;

float SCREEN_WIDTH() { return screen_r - screen_l; }
float SCREEN_HEIGHT() { return screen_t - screen_b; }
float HSCREEN_WIDTH() { return SCREEN_WIDTH() * 0.5f; }
float HSCREEN_HEIGHT() { return SCREEN_HEIGHT() * 0.5f; }

// Zoom scales about the middle of the window, and the scroll is subtracted afterwards in pixels.
// SCREEN_TO_PANEL_X undoes these steps in reverse, so the two must change together.
float PANEL_TO_SCREEN_X(float x) {
  return (x - HSCREEN_WIDTH()) * panel_scroll_zoom - panel_scroll_dx + screen_l + HSCREEN_WIDTH();
}
float PANEL_TO_SCREEN_Y(float y) {
  return (y - HSCREEN_HEIGHT()) * panel_scroll_zoom - panel_scroll_dy + screen_b + HSCREEN_HEIGHT();
}
float SCREEN_TO_PANEL_X(float x) {
  return HSCREEN_WIDTH() + (x - HSCREEN_WIDTH() + panel_scroll_dx - screen_l) / panel_scroll_zoom;
}
float SCREEN_TO_PANEL_Y(float y) {
  return HSCREEN_HEIGHT() + (y - HSCREEN_HEIGHT() + panel_scroll_dy - screen_b) / panel_scroll_zoom;
}

float BIG_PANEL_CHANGE() { return fltmax2(ren.tex_dy_vis[HW_PANEL_TEX] - 768.0f, 0.0f); }

// Returns 0 for an empty slot and leaves the four outputs unwritten. Edges are cut to whole panel
// units before they are mapped: x 100 and width 33 give left 83 and right 116.
int calc_instrument_position(int en, int* x1, int* y1, int* x2, int* y2) {
  const int t = veh[0].ins_type[en];
  if (t == -1) return 0;
  const float x = veh[0].ins_x[en], y = veh[0].ins_y[en] + BIG_PANEL_CHANGE();
  const float w = ren.tex_dx_vis[HW_INS_TEX + t] * veh[0].ins_size[en];
  const float h = ren.tex_dy_vis[HW_INS_TEX + t] * veh[0].ins_size[en];
  const float left = std::trunc(x - w / 2), bottom = std::trunc(y - h / 2);
  const float right = std::trunc(left + w), top = std::trunc(bottom + h);
  *x1 = (int)PANEL_TO_SCREEN_X(left);
  *x2 = (int)PANEL_TO_SCREEN_X(right);
  *y1 = (int)PANEL_TO_SCREEN_Y(bottom);
  *y2 = (int)PANEL_TO_SCREEN_Y(top);
  return 1;
}

void do_panel_zoom(float inMin, float inFactor, float inMax, float mouse_x, float mouse_y) {
  // The panel point under the mouse is taken at the old zoom, then the scroll absorbs how far it
  // moved. In a 1024 wide window, going from zoom 1 to 2 at mouse x 768 sends that point to 1024,
  // so the scroll grows by 256.
  const float px = SCREEN_TO_PANEL_X(mouse_x), py = SCREEN_TO_PANEL_Y(mouse_y);
  panel_scroll_zoom = fltlim(panel_scroll_zoom * inFactor, inMin, inMax);
  panel_scroll_dx += PANEL_TO_SCREEN_X(px) - mouse_x;
  panel_scroll_dy += PANEL_TO_SCREEN_Y(py) - mouse_y;
  do_panel_constrain();
}

void do_panel_constrain() {
  const float r = PANEL_TO_SCREEN_X(1024.0f);
  if (r < screen_r) panel_scroll_dx -= screen_r - r;
  // The left edge is measured after the right one has moved the scroll, so it wins when the panel
  // is narrower than the window.
  const float l = PANEL_TO_SCREEN_X(0.0f);
  if (l > screen_l) panel_scroll_dx += l - screen_l;
  // The top limit is the height of the texture holding the picture.
  const float t = PANEL_TO_SCREEN_Y(fltmax2(768.0f, ren.tex_dy_tot[HW_PANEL_TEX]));
  if (t < screen_t) panel_scroll_dy -= screen_t - t;
  const float b = PANEL_TO_SCREEN_Y(0.0f);
  if (b > screen_b) panel_scroll_dy += b - screen_b;
}

void LOCK_clear() {
  gLockH.clear();
  gLockV.clear();
}

void LOCK_add(float l, float b, float r, float t) {
  const float h = (l + r) * 0.5f, v = (t + b) * 0.5f;
  // emplace leaves a position already registered as it is.
  gLockH.emplace(l, pnl_lock{{b, t}, 1});
  gLockH.emplace(h, pnl_lock{{b, t}, 2});
  gLockH.emplace(r, pnl_lock{{b, t}, 3});
  gLockV.emplace(b, pnl_lock{{l, r}, 1});
  gLockV.emplace(v, pnl_lock{{l, r}, 2});
  gLockV.emplace(t, pnl_lock{{l, r}, 3});
}

// A centre (kind 2) matches only a centre, while the edges 1 and 3 match each other too.
int LOCK_match(int t1, int t2) { return t1 == t2 || (t1 != 2 && t2 != 2) ? 1 : 0; }

namespace {

// The matches of one axis: edges e[0..2] of kinds 1..3 against `table`.
void align_axis(const float (&e)[3], float across, const std::map<float, pnl_lock>& table,
                float* d, std::vector<pnl_lockresult>& result, float* best) {
  for (int kind = 1; kind <= 3; kind++) {
    const float target = std::trunc(e[kind - 1]);
    for (auto it = table.lower_bound(target - 5.0f); it != table.end() && it->first < target + 5.0f;
         ++it) {
      if (!LOCK_match(it->second.kind, kind)) continue;
      const float dist = std::fabs(it->first - target);
      // A strictly nearer guide discards the earlier matches, and equal ones are added. For target
      // 100, guide 97 sets an offset of -3, then 102 replaces it with 2.
      if (dist < *best) {
        *best = dist;
        result.clear();
        *d = it->first - target;
      }
      if (dist == *best)
        result.emplace_back(it->second.extent.first, it->second.extent.second, across, it->first,
                            it->second.kind);
    }
  }
}

}  // namespace

void LOCK_align(float l, float b, float r, float t, float* dx, float* dy,
                std::vector<pnl_lockresult>& xResult, std::vector<pnl_lockresult>& yResult,
                float* bestH, float* bestV) {
  const float h = (l + r) * 0.5f, v = (t + b) * 0.5f;
  align_axis({l, h, r}, v, gLockH, dx, xResult, bestH);
  align_axis({b, v, t}, h, gLockV, dy, yResult, bestV);
}
