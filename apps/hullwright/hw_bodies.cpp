// The body windows: each hands the whole window to the body shape editor
// with the part its tab chooses and the size of that part's grid.
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"

hw_body_grid HW_body_grid(int win, int tab) {
  switch (win) {
    case 611: return {44, 20, 18};
    case 612: return {45 + tab, 12, 18};
    case 613: return {53 + tab, 12, 18};
    default: return {61 + tab, 8, 10};
  }
}

void HW_body_window(int win, int tab) {
  const hw_body_grid g = HW_body_grid(win, tab);
  BODY_update(g.part, g.stations, g.points);
}
